/*
 * Stores one integer in all three fields of a PanelOptions and checks what three reader functions
 * make of it. A table pairs each number with the three expected enum values, and a single loop
 * walks it, naming the row in any failure.
 */
#include "hardware/panel_options.h"

#include <gtest/gtest.h>

#include <climits>

namespace skarveld {
namespace {

// One stored number in all three options: each reads it as its value of
// that number, or as unknown beyond its own values.
struct OptionCase {
    const char* id;
    int stored;
    ExpedFunction exped;
    NdSelector selector;
    EfisSides sides;
};

// The options run out at different numbers: 2 is the first the selector does not know, 3 the first
// for the sides and 4 the first for the exped function. Negative numbers and both int limits must
// read as unknown too.
constexpr OptionCase kOptionCases[] = {
    {"zero", 0, ExpedFunction::exped, NdSelector::standard, EfisSides::both},
    {"one", 1, ExpedFunction::fd, NdSelector::alternative, EfisSides::captain},
    {"two", 2, ExpedFunction::ls, NdSelector::unknown, EfisSides::first_officer},
    {"three", 3, ExpedFunction::takeoff_config, NdSelector::unknown, EfisSides::unknown},
    {"four", 4, ExpedFunction::unknown, NdSelector::unknown, EfisSides::unknown},
    {"minus-one", -1, ExpedFunction::unknown, NdSelector::unknown, EfisSides::unknown},
    {"int-min", INT_MIN, ExpedFunction::unknown, NdSelector::unknown, EfisSides::unknown},
    {"int-max", INT_MAX, ExpedFunction::unknown, NdSelector::unknown, EfisSides::unknown},
};

TEST(PanelOptions, StoredNumbersReadAsTheirMeaningOrUnknown)
{
    for (const OptionCase& c : kOptionCases) {
        PanelOptions options;
        options.EXPEDSTATUS = c.stored;
        options.efis_s_status = c.stored;
        options.efis_c_status = c.stored;
        EXPECT_EQ(exped_function(options), c.exped) << c.id;
        EXPECT_EQ(nd_selector(options), c.selector) << c.id;
        EXPECT_EQ(efis_sides(options), c.sides) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
