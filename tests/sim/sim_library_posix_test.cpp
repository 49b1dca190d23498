#include <gtest/gtest.h>

#include "sim/sim_library.h"

namespace skarveld {
namespace {

// A library that loads but is not SimConnect, a missing one, and an empty
// name (which dlopen would take for the program itself): none may be used.
TEST(SimLibraryPosix, OnlyALibraryWithEveryFunctionIsKept)
{
    struct Case {
        const char* id;
        const char* path;
    };
    constexpr Case kCases[] = {
        {"other-library", "libm.so.6"},
        {"missing", "/nonexistent/libSimConnect.so"},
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
