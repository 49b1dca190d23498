#include <gtest/gtest.h>

#include "app/diagnostics_command.h"

namespace skarveld {
namespace {

// The switch as a user types it, in any case; nothing else asks for a report.
TEST(DiagnosticsCommand, TheSwitchIsTakenInAnyCase)
{
    struct Case {
        const char* id;
        const char* argument;
        bool asks;
    };
    constexpr Case kCases[] = {
        {"windows", "/diagnostics", true},
        {"windows-upper", "/DIAGNOSTICS", true},
        {"windows-mixed", "/Diagnostics", true},
        {"linux", "--diagnostics", true},
        {"linux-mixed", "--Diagnostics", true},
        {"single-dash", "-diagnostics", false},
        {"shortened", "/diag", false},
        {"longer", "/diagnosticsx", false},
        {"no-switch", "diagnostics", false},
        {"empty", "", false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(asks_for_diagnostics(c.argument), c.asks) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
