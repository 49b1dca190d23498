#pragma once

namespace skarveld {

// The simulator module folder this version installs.
inline constexpr const char* kCurrentModule = "Brindlecove_WASM_V2.0.3";

// The copy of the module being made, beside the Community folder's module
// folder, which takes its name once whole: a copy cut short never carries
// the module's name.
inline constexpr const char* kPartialModule = "Brindlecove_WASM_V2.0.3.skarveld-partial";

// A module folder of an earlier version, removed on install, with its log line.
struct EarlierModule {
    const char* folder;
    const char* deletion_line;
};

// In the order they are removed.
inline constexpr EarlierModule kEarlierModules[] = {
    {"Brindlecove_WASM_V1.0", "\n-Brindlecove - Deleting WASM folder-\n"},
    {"Brindlecove_WASM_V1.0.1", "\n-Brindlecove - Deleting WASM folder 1.0.1 -\n"},
    {"Brindlecove_WASM_V1.0.2", "\n-Brindlecove - Deleting WASM folder 1.0.2 -\n"},
    {"Brindlecove_WASM_V1.0.3", "\n-Brindlecove - Deleting WASM folder 1.0.3 -\n"},
    {"Brindlecove_WASM_V1.0.4", "\n-Brindlecove - Deleting WASM folder 1.0.4 -\n"},
    {"Brindlecove_WASM_V1.0.5", "\n-Brindlecove - Deleting WASM folder 1.0.5 -\n"},
    {"Brindlecove_WASM_V1.0.6", "\n-Brindlecove - Deleting WASM folder 1.0.6 -\n"},
    {"Brindlecove_WASM_V1.0.7", "\n-Brindlecove - Deleting WASM folder 1.0.7 -\n"},
    {"Brindlecove_WASM_V1.0.8", "\n-Brindlecove - Deleting WASM folder 1.0.8 -\n"},
    {"Brindlecove_WASM_V1.0.9", "\n-Brindlecove - Deleting WASM folder 1.0.9 -\n"},
    {"Brindlecove_WASM_V2.0.0", "\n-Brindlecove - Deleting WASM folder 2.0.0 -\n"},
    {"Brindlecove_WASM_V2.0.1", "\n-Brindlecove - Deleting WASM folder 2.0.1 -\n"},
    {"Brindlecove_WASM_V2.0.2", "\n-Brindlecove - Deleting WASM folder 2.0.2 -\n"},
};

}  // namespace skarveld
