/*
 * Runs send_blank_slots on a display model (now), a copy of what was last sent (sent) and a
 * recording panel, then checks both the commands that went out and the slots marked as sent. A
 * slot is due while the two copies differ. If its conditions do not hold, nothing goes out and the
 * last-sent copy keeps its old value, so later runs try again. The rules that show in a single run
 * are rows of one table; two further tests cover state carried from one run to the next.
 */
#include "hardware/blank_display_slots.h"

#include <gtest/gtest.h>

#include "encoder_harness.h"
#include "support/recording_sink.h"

namespace skarveld::test {
namespace {

using namespace blank_slot;

// Knots, HDG-V/S, every window with a value, 100-ft steps.
constexpr BlankSlots kShown = {0,   0,  0,  0,     0,    0,     0, 0, 0, 0, 0,
                               0,   0,  0,  250,   78,   90,    10000, 1200, -3000, 0, 0};

// One run: settled is in the model and in the last-sent copy, changed is in the model only, so the
// changed slots are the ones due. A new row has to put a precondition such as dashes in settled,
// or it would send commands of its own.
struct Case {
    const char* id;
    SlotValues settled;
    SlotValues changed;
    // The expected commands in order, joined, each with its closing comma. An empty string expects
    // a silent run.
    const char* sent;
    // The changed slot that must keep its old last-sent value because it could not go out; -1
    // means that every changed slot is marked.
    int unmarked = -1;
    // A bit mask, so kAllGranted & ~kSpd takes away just the speed permission.
    int permissions = kAllGranted;
    // With 0 the altitude has not gone out yet, which holds back dashes, dots and speed, but not
    // the altitude itself, the appr lamp or the altitude step.
    int alt_sent_init = 1;
};

// Rows worth tracing: a heading of 360 goes out as H0, while the last-sent copy holds 360, so it
// is not sent again. A vertical speed of 6000 goes out and 6100 waits; for fpa the edge lies
// between 9999 and 10000. An alt_increment of 1 gives B1000, while 0 and 7 both give B100. Dashes
// or format slots with a value other than 0 or 1 send nothing and stay unmarked. The last row
// lists its slots out of order to show that the scan order decides: P, S260, V700.
constexpr Case kCases[] = {
    {"speed-dashes", {}, {{{speed_dashes, 1}}}, "i,d,"},
    {"mach-dashes", {{{is_mach, 1}}}, {{{speed_dashes, 1}}}, "i,D,"},
    {"speed-value", {{{speed_dashes, 1}}}, {{{speed_dashes, 0}}}, "I,S250,"},
    {"mach-value", {{{speed_dashes, 1}, {is_mach, 1}}}, {{{speed_dashes, 0}}}, "I,M78,"},
    {"speed-dashes-unknown", {}, {{{speed_dashes, 7}}}, "", speed_dashes},
    {"speed-dashes-wait-altitude", {}, {{{speed_dashes, 1}}}, "", speed_dashes, kAllGranted, 0},
    {"heading-dashes", {}, {{{heading_dashes, 1}}}, "o,h,"},
    {"heading-value", {{{heading_dashes, 1}}}, {{{heading_dashes, 0}}}, "O,H90,"},
    {"heading-dashes-unknown", {}, {{{heading_dashes, -1}}}, "", heading_dashes},
    {"vs-dashes", {}, {{{vs_dashes, 1}}}, "w,v,"},
    {"fpa-dashes", {{{trk_fpa_mode, 1}}}, {{{vs_dashes, 1}}}, "w,f,"},
    {"vs-value", {{{vs_dashes, 1}}}, {{{vs_dashes, 0}}}, "W,V1200,"},
    {"fpa-value", {{{vs_dashes, 1}, {trk_fpa_mode, 1}}}, {{{vs_dashes, 0}}}, "W,F-3000,"},
    {"vs-dashes-unknown", {}, {{{vs_dashes, 2}}}, "", vs_dashes},
    {"speed-dot", {}, {{{speed_managed, 1}}}, "z,"},
    {"heading-dot", {{{heading_managed, 1}}}, {{{heading_managed, 0}}}, "s,"},
    {"altitude-dot", {}, {{{altitude_managed, 1}}}, "a,"},
    {"dot-waits-altitude", {}, {{{altitude_managed, 1}}}, "", altitude_managed, kAllGranted, 0},
    {"mach-format-dashed", {{{speed_dashes, 1}}}, {{{is_mach, 1}}}, "D,"},
    {"knots-format-dashed", {{{speed_dashes, 1}, {is_mach, 1}}}, {{{is_mach, 0}}}, "d,"},
    {"mach-format-value", {}, {{{is_mach, 1}}}, "M78,"},
    {"knots-format-value", {{{is_mach, 1}}}, {{{is_mach, 0}}}, "S250,"},
    {"mach-format-unknown-dashes", {{{speed_dashes, 5}}}, {{{is_mach, 1}}}, "", is_mach},
    {"fpa-format-dashed", {{{vs_dashes, 1}}}, {{{trk_fpa_mode, 1}}}, "f,"},
    {"vs-format-dashed", {{{vs_dashes, 1}, {trk_fpa_mode, 1}}}, {{{trk_fpa_mode, 0}}}, "v,"},
    {"fpa-format-value", {}, {{{trk_fpa_mode, 1}}}, "F-3000,"},
    {"vs-format-value", {{{trk_fpa_mode, 1}}}, {{{trk_fpa_mode, 0}}}, "V1200,"},
    {"trk-format-unknown-dashes", {{{vs_dashes, 9}}}, {{{trk_fpa_mode, 1}}}, "", trk_fpa_mode},
    {"ap1", {}, {{{ap1, 1}}}, "P,"},
    {"ap2", {}, {{{ap2, 1}}}, "U,"},
    {"athr", {}, {{{athr, 1}}}, "T,"},
    {"loc", {}, {{{loc, 1}}}, "L,"},
    {"exped", {{{exped, 1}}}, {{{exped, 0}}}, "e,"},
    {"appr", {}, {{{appr, 1}}}, "R,", -1, 0, 0},
    {"speed", {}, {{{speed, 251}}}, "S251,"},
    {"speed-waits-mach", {{{is_mach, 1}}}, {{{speed, 251}}}, "", speed},
    {"speed-waits-unknown-format", {{{is_mach, 2}}}, {{{speed, 251}}}, "", speed},
    {"speed-waits-dashes", {{{speed_dashes, 1}}}, {{{speed, 251}}}, "", speed},
    {"speed-waits-permission", {}, {{{speed, 251}}}, "", speed, kAllGranted & ~kSpd},
    {"speed-waits-altitude", {}, {{{speed, 251}}}, "", speed, kAllGranted, 0},
    {"mach", {{{is_mach, 1}}}, {{{mach, 80}}}, "M80,"},
    {"mach-waits-knots", {}, {{{mach, 80}}}, "", mach},
    {"mach-waits-unknown-format", {{{is_mach, 2}}}, {{{mach, 80}}}, "", mach},
    {"mach-waits-permission", {{{is_mach, 1}}}, {{{mach, 80}}}, "", mach, kAllGranted & ~kMach},
    {"heading", {}, {{{heading, 360}}}, "H0,"},
    {"heading-waits-dashes", {{{heading_dashes, 1}}}, {{{heading, 91}}}, "", heading},
    {"heading-waits-permission", {}, {{{heading, 91}}}, "", heading, kAllGranted & ~kHdg},
    {"altitude", {}, {{{altitude, 11000}}}, "A11000,", -1, kAllGranted, 0},
    {"altitude-waits-permission", {}, {{{altitude, 11000}}}, "", altitude, kAllGranted & ~kAlt},
    {"vs-6000", {}, {{{vertical_speed, 6000}}}, "V6000,"},
    {"vs--6000", {}, {{{vertical_speed, -6000}}}, "V-6000,"},
    {"vs-6100-never-sent", {}, {{{vertical_speed, 6100}}}, "", vertical_speed},
    {"vs--6100-never-sent", {}, {{{vertical_speed, -6100}}}, "", vertical_speed},
    {"vs-waits-trk", {{{trk_fpa_mode, 1}}}, {{{vertical_speed, 800}}}, "", vertical_speed},
    {"vs-waits-unknown-format", {{{trk_fpa_mode, 2}}}, {{{vertical_speed, 800}}}, "", vertical_speed},
    {"vs-waits-dashes", {{{vs_dashes, 1}}}, {{{vertical_speed, 800}}}, "", vertical_speed},
    {"vs-waits-permission", {}, {{{vertical_speed, 800}}}, "", vertical_speed,
     kAllGranted & ~kVs},
    {"fpa-9999", {{{trk_fpa_mode, 1}}}, {{{fpa, 9999}}}, "F9999,"},
    {"fpa--9999", {{{trk_fpa_mode, 1}}}, {{{fpa, -9999}}}, "F-9999,"},
    {"fpa-10000-never-sent", {{{trk_fpa_mode, 1}}}, {{{fpa, 10000}}}, "", fpa},
    {"fpa-waits-hdg-vs", {}, {{{fpa, -2000}}}, "", fpa},
    {"fpa-waits-unknown-format", {{{trk_fpa_mode, 2}}}, {{{fpa, -2000}}}, "", fpa},
    {"fpa-waits-permission", {{{trk_fpa_mode, 1}}}, {{{fpa, -2000}}}, "", fpa,
     kAllGranted & ~kFpa},
    {"step-1000", {}, {{{alt_increment, 1}}}, "B1000,", -1, 0, 0},
    {"step-100", {{{alt_increment, 1}}}, {{{alt_increment, 0}}}, "B100,"},
    {"step-other-is-100", {}, {{{alt_increment, 7}}}, "B100,"},
    {"slot-order", {}, {{{vertical_speed, 700}, {ap1, 1}, {speed, 260}}}, "P,S260,V700,"},
};

TEST(BlankSlots, EachRowSendsAndMarksAsItsConditionsSay)
{
    // Each row builds its own model, copy and panel, so no row depends on the one before it.
    for (const Case& c : kCases) {
        BlankSlots now = kShown;
        assign(now, c.settled);
        // Must be copied between the two assigns: earlier, the settled slots would be due as well;
        // later, nothing would be.
        BlankSlots sent = now;
        assign(now, c.changed);
        BlankSlots expected = sent;
        for (const SlotValue& v : c.changed) {
            // Unused entries of the list have a negative slot, which the cast below would turn
            // into a huge index.
            if (v.slot >= 0 && v.slot != c.unmarked) {
                expected[static_cast<std::size_t>(v.slot)] = v.value;
            }
        }
        const SendPermissions permissions = permissions_of(c.permissions);
        int alt_sent_init = c.alt_sent_init;
        RecordingSink panel;
        BlankRun run{now, sent, permissions, alt_sent_init, panel};

        // The end of the range is exclusive, so the all_on slot itself is not scanned.
        send_blank_slots(run, {0, all_on});

        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the id tells
        // which row failed.
        EXPECT_EQ(panel.commands, commands_of(c.sent)) << c.id;
        EXPECT_EQ(sent, expected) << c.id;
    }
}

// A value over the limit is neither cut down to 6000 nor marked as sent, so the slot stays due
// until the model returns to a value that can go.
TEST(BlankSlots, AVerticalSpeedBeyondThePanelLimitStaysUnsentRunAfterRun)
{
    BlankSlots now = kShown;
    BlankSlots sent = now;
    now[vertical_speed] = 6100;
    const SendPermissions permissions;
    int alt_sent_init = 1;
    RecordingSink panel;
    BlankRun run{now, sent, permissions, alt_sent_init, panel};
    // Three runs, because a slot wrongly handled in one run might show only in the next.
    for (int i = 0; i < 3; ++i) {
        send_blank_slots(run, {0, all_on});
    }
    EXPECT_TRUE(panel.commands.empty());
    EXPECT_EQ(sent[vertical_speed], 1200);
    // The run refers to this model, so it sees the new value without being rebuilt; 5900 differs
    // from the last-sent 1200 and is within the limit.
    now[vertical_speed] = 5900;
    send_blank_slots(run, {0, all_on});
    EXPECT_EQ(panel.commands, commands_of("V5900,"));
}

TEST(BlankSlots, TheAltitudeComesFirstAfterASetUp)
{
    BlankSlots now = kShown;
    // No sentinel equals the value of its slot in kShown, so every slot is due.
    BlankSlots sent = kBlankSentinels;
    const SendPermissions permissions;
    int alt_sent_init = 0;
    RecordingSink panel;
    BlankRun run{now, sent, permissions, alt_sent_init, panel};
    send_blank_slots(run, {0, all_on});
    // The lamps and B100 do not wait for the altitude. V1200 goes out in the same run because its
    // slot comes after the altitude; the slots before it that need the altitude are held until the
    // next run.
    EXPECT_EQ(panel.commands, commands_of("p,u,t,l,e,r,A10000,V1200,B100,"));
    panel.commands.clear();
    send_blank_slots(run, {0, all_on});
    // S250 appears three times because speed_dashes, is_mach and speed each send it in their own
    // turn. V1200 comes from vs_dashes and trk_fpa_mode only, as the vertical_speed slot was
    // marked in the first run.
    EXPECT_EQ(panel.commands, commands_of("I,S250,O,H90,W,V1200,x,s,q,S250,V1200,S250,H90,"));
}

}  // namespace
}  // namespace skarveld::test
