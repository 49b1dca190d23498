/*
 * Runs the compiler in syntax-only mode once per probe and checks both its exit status and its
 * messages. The call under test reaches the probe source through the CHECKED_ID macro, and
 * compile_probe hands back the status with everything printed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// A mismatched id and name must stop the build, and for the reason the
// compiler names: each call is compiled on its own in the probe source.
namespace {

struct Probe {
    const char* call;
    const char* error;  // expected in the compiler's output; null when the call compiles
};
constexpr const char* kMismatch = "name differs from the one registered under this id";
constexpr const char* kOutside = "id outside its name table";
// The first row must compile. It shows that the command, include path and probe source work, so
// the failures of the other rows come from their ids.
constexpr Probe kProbes[] = {
    {R"(event_id(239, "Halcyonwerk-lvar_access.MANAGEDHDG"))", nullptr},
    {R"(event_id(239, "Halcyonwerk-lvar_access.SELECTEDHDG"))", kMismatch},
    {R"(event_id(744, "AP_ALT_VAR_INC"))", kOutside},
    {R"(area_id(19, "Halcyonwerk-SPD"))", kMismatch},
    {R"(area_id(0, "Halcyonwerk-SPD"))", kOutside},
    {R"(definition_id(49, "ATC MODEL"))", kMismatch},
    {R"(definition_id(53, "AUTOPILOT AIRSPEED HOLD VAR:1"))", kMismatch},
    {R"(definition_id(71, "KOHLSMAN SETTING HG:2"))", kOutside},
};

struct Compilation {
    int status;
    std::string output;
};

Compilation compile_probe(const std::string& call)
{
    // The single quotes keep the blanks, parentheses and double quotes of the call in one shell
    // argument, so a call must not contain a single quote. Errors go to stderr, and 2>&1 brings
    // them into the pipe.
    const std::string command = std::string(SKARVELD_CXX_COMPILER) + " -std=c++20 -fsyntax-only -I" +
                                SKARVELD_SOURCE_DIR "/src '-DCHECKED_ID=" + call + "' " SKARVELD_CHECKED_ID_PROBE
                                " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        // This fails every row: the status is not 0, and the text contains neither expected
        // message.
        return {-1, "popen failed"};
    }
    Compilation result{0, ""};
    char buffer[4096];
    // Lines longer than the buffer arrive in pieces and are joined again by appending.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.output += buffer;
    }
    // pclose returns a wait status, not the plain exit code, so callers compare it only with 0.
    result.status = pclose(pipe);
    return result;
}

TEST(CheckedIdsCompile, OnlyIdsUnderTheirRegisteredNameCompile)
{
    for (const Probe& probe : kProbes) {
        SCOPED_TRACE(probe.call);
        const Compilation compilation = compile_probe(probe.call);
        if (probe.error == nullptr) {
            EXPECT_EQ(compilation.status, 0) << compilation.output;
        } else {
            EXPECT_NE(compilation.status, 0);
            EXPECT_NE(compilation.output.find(probe.error), std::string::npos) << compilation.output;
        }
    }
}

}  // namespace
