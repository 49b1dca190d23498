#include <gtest/gtest.h>

#include "sim/sim_library.h"

namespace skarveld {
namespace {

// A DLL that loads but is not SimConnect, a missing one, and an empty name:
// none may be used.
TEST(SimLibraryWin32, OnlyALibraryWithEveryFunctionIsKept)
{
    struct Case {
        const char* id;
        const char* path;
    };
    constexpr Case kCases[] = {
        {"other-library", "kernel32.dll"},
        {"missing", "C:\\nonexistent\\SimConnect.dll"},
        {"empty-name", ""},
    };
    for (const Case& c : kCases) {
        SimLibrary library;
        EXPECT_FALSE(load_sim_library(library, c.path)) << c.id;
        EXPECT_EQ(library.module, nullptr) << c.id;
        EXPECT_FALSE(api_complete(library.api)) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
