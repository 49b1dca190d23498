/*
 * Checks a pass over the EFIS slots, in which a value that differs from the last one sent goes out
 * and is marked, unless its unit, the STD mode or a missing permission holds it back. Entering STD
 * also overwrites the marks of both baro values, so they count as unsent afterwards. The first
 * test covers single passes through a table; the second follows one state into STD and out again.
 */
#include "hardware/display_efis_slots.h"

#include <gtest/gtest.h>

#include "encoder_harness.h"
#include "support/recording_sink.h"

namespace skarveld::test {
namespace {

using namespace efis_slot;

// Baro 29.92 inHg (1013 hPa) shown in inHg, every lamp off.
constexpr EfisSlots kShown = {2992, 1013, 0, 0, 0, 0, 0, 0, 0, 0, 0};

struct Case {
    const char* id;
    SlotValues settled;
    SlotValues changed;
    const char* sent;
    // Changed slots that must keep their old mark; -1 matches no slot.
    std::array<int, 2> unmarked = {-1, -1};
    // Marks that the pass itself overwrites. 9999 differs from the shown 2992 and 1013, so both
    // values become due again.
    SlotValues forgotten = {};
    int baro_send = 1;
};

// With baro_send 0 a new inHg value waits, yet a new mode still sends _2992 along with it. An
// unknown unit such as 4 drops the value from a mode change but not the mode. Lamp commands are a
// prefix followed by the state, so efis_fd sends 51 for on and 50 for off.
constexpr Case kCases[] = {
    {"baro-inhg", {}, {{{baro_hg, 2990}}}, "_2990,"},
    {"baro-inhg-waits-permission", {}, {{{baro_hg, 2990}}}, "", {baro_hg, -1}, {}, 0},
    {"baro-inhg-waits-its-unit", {{{baro_unit, 1}}}, {{{baro_hg, 2990}}}, "", {baro_hg, -1}},
    {"baro-inhg-waits-in-std", {{{baro_mode, 2}}}, {{{baro_hg, 2990}}}, "", {baro_hg, -1}},
    {"baro-hpa", {{{baro_unit, 1}}}, {{{baro_hpa, 1015}}}, "#1015,"},
    {"baro-hpa-waits-its-unit", {}, {{{baro_hpa, 1015}}}, "", {baro_hpa, -1}},
    {"std-blanks-and-forgets", {}, {{{baro_mode, 2}}}, "{0,@2,", {},
     {{{baro_hg, 9999}, {baro_hpa, 9999}}}},
    {"mode-shows-value-without-permission", {}, {{{baro_mode, 1}}}, "_2992,{1,@1,", {}, {}, 0},
    {"mode-in-hpa", {{{baro_unit, 1}}}, {{{baro_mode, 1}}}, "#1013,{1,@1,"},
    {"mode-unknown-unit", {{{baro_unit, 4}}}, {{{baro_mode, 1}}}, "{1,@1,"},
    {"fd-on", {}, {{{efis_fd, 1}}}, "51,"},
    {"fd-off", {{{efis_fd, 1}}}, {{{efis_fd, 0}}}, "50,"},
    {"ls", {}, {{{efis_ls, 1}}}, "41,"},
    {"cstr", {}, {{{efis_cstr, 1}}}, "31,"},
    {"wpt", {}, {{{efis_wpt, 1}}}, "21,"},
    {"vord", {}, {{{efis_vord, 1}}}, "11,"},
    {"ndb", {}, {{{efis_ndb, 1}}}, "01,"},
    {"arpt", {}, {{{efis_arpt, 1}}}, "!1,"},
    {"unit-to-hpa", {}, {{{baro_unit, 1}}}, "#1013,"},
    {"unit-to-inhg", {{{baro_unit, 1}}}, {{{baro_unit, 0}}}, "_2992,"},
    {"unit-waits-in-std", {{{baro_mode, 2}}}, {{{baro_unit, 1}}}, "", {baro_unit, -1}},
    {"unit-unknown-waits", {}, {{{baro_unit, 3}}}, "", {baro_unit, -1}},
    {"slot-order", {}, {{{efis_arpt, 1}, {baro_hg, 2980}, {efis_fd, 1}}}, "_2980,51,!1,"},
};

TEST(EfisSlots, EachRowSendsMarksAndForgetsAsItsConditionsSay)
{
    for (const Case& c : kCases) {
        EfisSlots now = kShown;
        assign(now, c.settled);
        // Taken before the changes, so the settled values count as sent and cause no commands.
        EfisSlots sent = now;
        assign(now, c.changed);
        EfisSlots expected = sent;
        for (const SlotValue& v : c.changed) {
            if (v.slot >= 0 && v.slot != c.unmarked[0] && v.slot != c.unmarked[1]) {
                expected[static_cast<std::size_t>(v.slot)] = v.value;
            }
        }
        // Applied after the changes, since entering STD alters marks of slots that the row does
        // not change itself.
        assign(expected, c.forgotten);
        RecordingSink panel;

        send_efis_slots(now, sent, c.baro_send, panel);

        EXPECT_EQ(panel.commands, commands_of(c.sent)) << c.id;
        EXPECT_EQ(sent, expected) << c.id;
    }
}

TEST(EfisSlots, LeavingStdShowsTheValueInTheCurrentUnitAgain)
{
    EfisSlots now = kShown;
    EfisSlots sent = now;
    RecordingSink panel;
    now[baro_mode] = 2;
    send_efis_slots(now, sent, 1, panel);
    now[baro_mode] = 0;
    send_efis_slots(now, sent, 1, panel);
    // The forgotten value goes out from its own slot and again with the mode;
    // the hPa slot waits for its unit.
    EXPECT_EQ(panel.commands, commands_of("{0,@2,_2992,_2992,{1,@0,"));
    EXPECT_EQ(sent[baro_hpa], 9999);
    panel.commands.clear();
    now[baro_unit] = 1;
    send_efis_slots(now, sent, 1, panel);
    // #1013 comes twice: from the hPa slot, whose mark is still 9999 and whose unit is now shown,
    // and from the change of unit.
    EXPECT_EQ(panel.commands, commands_of("#1013,#1013,"));
}

}  // namespace
}  // namespace skarveld::test
