#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "setup/setup_io.h"

namespace skarveld {

class FolderOps;

// How often a removal or a copy is tried before the user is told it failed.
inline constexpr int kFolderAttempts = 5;

// Removes the entry `name` from `folder`, waiting `pause` after each try and
// enumerating again, until it is gone or kFolderAttempts tries have failed.
// `before_try` runs before every try (log lines, progress). True once gone.
bool remove_until_gone(FolderOps& files, Clock& clock, const std::string& folder, std::string_view name,
                       Millis pause, const std::function<void()>& before_try);

// The message for a module folder that would not go away.
std::string removal_failure(const std::string& folder, std::string_view name, bool earlier_version);

// 1 when the current module folder is in the saved folder, else 0.
int detectexistingWASMfolder(const std::string& pathpath, const FolderOps& files, const TextSink& trace);

// Removes the current module folder from the saved folder, for a
// re-installation; the simulator worker calls it. A saved folder that is not
// an existing directory leaves nothing to do.
SetupStatus delete_wrong_WASM(const std::string& pathpath, SetupIo& io);

}  // namespace skarveld
