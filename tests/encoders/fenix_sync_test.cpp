/*
 * Checks how the Fenix synchronisation closes a gap between the panel's value and the aircraft's:
 * it nudges the aircraft by the difference or, when that is too large, releases a send permission.
 * Tables of cases set the panel's feedback and the aircraft's state, make one call per row and
 * compare the recorded simulator events and the permission bits. Separate tests cover the altitude
 * bounds kept between calls and the reports the baro needs. The fixture holds the state these
 * calls share, so a test must reset whatever could carry over.
 */
#include "profiles/fenix/fenix_sync.h"

#include <gtest/gtest.h>

#include "encoder_harness.h"
#include "sim/aircraft_identification.h"
#include "support/recording_sim.h"

namespace skarveld::test {
namespace {

using Event = RecordingSim::Event;
using Events = std::array<Event, 2>;  // event 0 ends the list

// Drops the entries whose event is 0, so a row can fill one place, both or none and still be
// compared with the recorded vector.
std::vector<Event> listed(const Events& events)
{
    std::vector<Event> list;
    for (const Event& e : events) {
        if (e.event != 0) {
            list.push_back(e);
        }
    }
    return list;
}

// What a case leaves out of the panel's reports.
enum Missing : int {
    kNothingMissing = 0,
    kOldFirmware = 1 << 0,  // no value reports at all
    kNoReport = 1 << 1,     // no value reported for this knob yet
    kNoValueFlag = 1 << 2,  // the last step came without a value
};

// The panel and aircraft numbers go to the speed, heading, altitude and vertical speed alike, and
// LLH alone chooses the knob. An event for another knob therefore fails the row.
struct KnobCase {
    const char* id;
    int LLH;
    int status;
    float panel;     // the window's value as the panel reported it
    float aircraft;  // the aircraft's value
    Events events;
    int released = 0;
    int FENIX_ALT_INC = 0;
    int missing = kNothingMissing;
};

// The nudge is panel minus aircraft: 250 - 247 sends 3. Altitude and vertical speed count in
// hundreds, so 19000 - 20000 sends -10. For speed and heading 19 is still sent, exactly 20 does
// nothing, and 21 is given up at status 3. Headings wrap first: 1 - 358 = -357 becomes 3, and 11 -
// 350 = -339 becomes 21.
constexpr KnobCase kKnobCases[] = {
    {"speed-nudged-up", 13, 2, 250, 247, {{{424, 3}}}},
    {"speed-nudged-down-two-complement", 14, 2, 245, 250, {{{424, -5}}}},
    {"mach-nudged", 13, 4, 79, 78, {{{424, 1}}}},
    {"mach-against-knots-not-nudged", 13, 2, 79, 250, {}},
    {"mach-against-knots-given-up", 13, 3, 79, 250, {}, kSpd | kMach},
    {"speed-given-up-only-at-step-3", 13, 4, 300, 250, {}},
    {"speed-exactly-20", 13, 3, 270, 250, {}},
    {"speed-needs-value-flag", 13, 2, 250, 247, {}, 0, 0, kNoValueFlag},
    {"speed-needs-report", 13, 2, 250, 247, {}, 0, 0, kNoReport},
    {"old-firmware-does-nothing", 13, 3, 79, 250, {}, 0, 0, kOldFirmware},
    {"heading-nudged", 3, 2, 275, 270, {{{425, 5}}}},
    {"heading-19", 4, 3, 251, 270, {{{425, -19}}}},
    {"heading-exactly-20", 3, 3, 290, 270, {}},
    {"heading-21-given-up", 4, 3, 291, 270, {}, kHdg},
    {"heading-needs-value-flag", 3, 2, 275, 270, {}, 0, 0, kNoValueFlag},
    // Round the compass the short way: through north, and 360 as north.
    {"heading-up-through-north", 3, 2, 1, 358, {{{425, 3}}}},
    {"heading-down-through-north", 4, 3, 355, 2, {{{425, -7}}}},
    {"heading-360-is-north", 3, 2, 360, 0, {}},
    {"heading-half-round-given-up", 4, 3, 90, 270, {}, kHdg},
    {"heading-21-through-north-given-up", 3, 3, 11, 350, {}, kHdg},
    {"altitude-1000-ft-steps", 17, 2, 30000, 20000, {{{426, 100}}}, 0, 1},
    {"altitude-100-ft-steps-too-far", 17, 2, 30000, 20000, {}, 0, 0},
    {"altitude-100-ft-steps-given-up", 17, 3, 30000, 20000, {}, kAlt, 0},
    {"altitude-100-ft-steps-nudged", 18, 2, 19000, 20000, {{{426, -10}}}, 0, 0},
    {"altitude-without-value-flag", 17, 2, 20500, 20000, {{{426, 5}}}, 0, 0, kNoValueFlag},
    {"altitude-0-not-nudged", 18, 2, 0, 500, {}, 0, 0},
    {"altitude-needs-report", 17, 2, 20500, 20000, {}, 0, 0, kNoReport},
    {"vs-nudged", 21, 2, 1500, 1200, {{{427, 3}}}},
    {"vs-half-step-not-sent", 21, 2, 1250, 1200, {}},
    {"vs-given-up", 22, 3, -1000, 1200, {}, kVs | kFpa},
    {"fpa-nudged", 22, 2, -2500, -3000, {{{427, 5}}}},
    {"button-does-nothing", 50, 3, 79, 250, {}},
    {"code-beyond-200-does-nothing", 300, 3, 79, 250, {}},
};

class FenixSyncTest : public ::testing::Test {
protected:
    ValueFeedback feedback;
    FenixState fenix;
    float FENIX_ALT = 0.0f;
    FenixBruteForce sync;
    // Starts with no bit set, so a bit found after a call was set by that call.
    SendPermissions permissions = permissions_of(0);
    RecordingSim sim;

    // Made afresh for each call, so that the call sees the values the test has just written.
    FenixView view() const { return {feedback, fenix, FENIX_ALT}; }

    void report(int missing)
    {
        // A named missing part becomes 0 and the others become 1, so a row holds back one
        // condition at a time.
        const int reported = (missing & kNoReport) != 0 ? 0 : 1;
        const int flagged = (missing & kNoValueFlag) != 0 ? 0 : 1;
        feedback.NEW_FIRMWARE = (missing & kOldFirmware) != 0 ? 0 : 1;
        feedback.spd_initial_brute = feedback.hdg_initial_brute = feedback.alt_initial_brute =
            feedback.vs_initial_brute = feedback.baro_initial_brute = reported;
        // Altitude and baro get no such flag here. The altitude row without a value flag still
        // expects its nudge of 5.
        feedback.SPD_value_dash = feedback.HDG_value_dash = feedback.VS_value_dash = flagged;
    }
};

TEST_F(FenixSyncTest, AKnobIsNudgedByItsDifferenceOrGivenUp)
{
    for (const KnobCase& c : kKnobCases) {
        // The synchronisation state is reset with the rest because it keeps altitude bounds from
        // one call to the next, and a row must not inherit those of the row before.
        feedback = ValueFeedback{};
        fenix = FenixState{};
        sync = FenixBruteForce{};
        permissions = permissions_of(0);
        sim.events.clear();
        // Must follow the reset of feedback, which would otherwise wipe the flags set here.
        report(c.missing);
        feedback.LLH = c.LLH;
        feedback.SPD_value = feedback.HDG_value = feedback.ALT_value = feedback.VS_value = c.panel;
        fenix.FENIX_SPD = fenix.FENIX_HDG = fenix.FENIX_VS = c.aircraft;
        FENIX_ALT = c.aircraft;
        fenix.FENIX_ALT_INC = c.FENIX_ALT_INC;

        FENIX_brute_force(c.status, view(), sync, permissions, sim);

        EXPECT_EQ(sim.events, listed(c.events)) << c.id;
        // Compares the whole set of bits, so a permission released without being listed fails too.
        // Speed releases SPD and MACH together, and vertical speed releases VS and FPA.
        EXPECT_EQ(bits_of(permissions), c.released) << c.id;
    }
}

TEST_F(FenixSyncTest, AnUnknownIncrementKeepsTheLastAltitudeBounds)
{
    report(kNothingMissing);
    feedback.LLH = 17;
    feedback.ALT_value = 30000;
    FENIX_ALT = 20000;
    // Increment 1 sets the bounds to 200 steps either way, so (30000 - 20000) / 100 = 100 steps
    // are sent.
    fenix.FENIX_ALT_INC = 1;
    FENIX_brute_force(2, view(), sync, permissions, sim);
    // For 5 the bounds stay as the first call left them. The gap is now (30000 - 25000) / 100 = 50
    // steps, inside 200, so status 3 still nudges and releases nothing.
    fenix.FENIX_ALT_INC = 5;
    FENIX_ALT = 25000;
    FENIX_brute_force(3, view(), sync, permissions, sim);
    EXPECT_EQ(sim.events, (std::vector<Event>{{426, 100}, {426, 50}}));
    EXPECT_EQ(sync.alt_FENIX_scrollacceleration, 200.0f);
    EXPECT_EQ(sync.alt_FENIX_scrollacceleration2, -200.0f);
    EXPECT_EQ(bits_of(permissions), 0);
}

// Each side has its own mode and value, so a row can set the two apart. Status, released and LLH
// default to the common case: status 2, nothing given up, knob code 101.
struct BaroCase {
    const char* id;
    int efis_c_status;
    int captain_mode;  // 0 inHg, 1 hPa
    float captain;     // inHg or hPa by the mode
    int first_officer_mode;
    float first_officer;
    float panel;
    Events events;
    int status = 2;
    int released = 0;
    int LLH = 101;
};

// An efis_c_status of 0 drives both sides, 1 the captain's (event 491) and 2 the first officer's
// (event 556). The panel reports inHg in hundredths, so 2995 against 29.92 is 2995 - 2992 = 3. A
// gap of 1033 - 1013 = 20 does nothing, while 1040 - 1013 = 27 is given up at status 3. The last
// row is 37 off but follows another knob, so it changes nothing.
constexpr BaroCase kBaroCases[] = {
    {"both-sides-hpa", 0, 1, 1013, 1, 1013, 1015, {{{556, 2}, {491, 2}}}},
    {"captain-only", 1, 1, 1013, 1, 1013, 1015, {{{491, 2}}}},
    {"first-officer-from-its-own-setting", 2, 1, 1013, 1, 1010, 1015, {{{556, 5}}}},
    {"inhg-whole-hundredths", 0, 0, 29.92f, 0, 29.92f, 2995, {{{556, 3}, {491, 3}}}},
    {"inhg-down", 1, 0, 29.92f, 0, 29.92f, 2990, {{{491, -2}}}},
    {"inhg-level", 0, 0, 29.92f, 0, 29.92f, 2992, {}},
    {"exactly-20", 0, 1, 1013, 1, 1013, 1033, {}, 3},
    {"given-up", 0, 1, 1013, 1, 1013, 1040, {}, 3, kBaro},
    {"inhg-against-hpa-given-up", 0, 1, 1013, 1, 1013, 2992, {}, 3, kBaro},
    {"down-knob", 0, 1, 1013, 1, 1013, 1003, {{{556, -10}, {491, -10}}}, 2, 0, 102},
    {"only-after-the-baro-knob", 0, 1, 1013, 1, 1013, 1050, {}, 3, 0, 3},
};

TEST_F(FenixSyncTest, TheBaroIsNudgedOnTheSidesThePanelDrives)
{
    for (const BaroCase& c : kBaroCases) {
        feedback = ValueFeedback{};
        sim.events.clear();
        permissions = permissions_of(0);
        report(kNothingMissing);
        feedback.LLH = c.LLH;
        feedback.baro_value = c.panel;
        // The same number goes into the HG and HPA fields of a side, and the mode decides which
        // one counts. Rows overwrite all six fields, so fenix needs no reset here.
        fenix.FENIX_EFIS_BARO_MODE = c.captain_mode;
        fenix.FENIX_EFIS_BARO_HG = c.captain;
        fenix.FENIX_EFIS_BARO_HPA = c.captain;
        fenix.FENIX_ECAM_BARO_MODE = c.first_officer_mode;
        fenix.FENIX_ECAM_BARO_HG = c.first_officer;
        fenix.FENIX_ECAM_BARO_HPA = c.first_officer;

        FENIX_brute_force_EFIS(c.status, view(), c.efis_c_status, sync, permissions, sim);

        // Vector equality includes the order: with both sides driven, 556 must come before 491.
        EXPECT_EQ(sim.events, listed(c.events)) << c.id;
        EXPECT_EQ(bits_of(permissions), c.released) << c.id;
    }
}

TEST_F(FenixSyncTest, TheBaroNeedsAReportFromANewPanel)
{
    report(kNoReport);
    feedback.LLH = 101;
    feedback.baro_value = 1015;
    fenix.FENIX_EFIS_BARO_MODE = 1;
    fenix.FENIX_EFIS_BARO_HPA = 1013;
    FENIX_brute_force_EFIS(2, view(), 0, sync, permissions, sim);
    // This sets the report flags back to 1, so from here on only the old firmware holds the baro
    // back.
    report(kOldFirmware);
    FENIX_brute_force_EFIS(3, view(), 0, sync, permissions, sim);
    // 1050 - 1013 = 37 would be given up at status 3 with a new panel, yet here the permission
    // must stay unreleased.
    feedback.baro_value = 1050;
    FENIX_brute_force_EFIS(3, view(), 0, sync, permissions, sim);
    // Nothing is cleared between the three calls, so these checks cover them all.
    EXPECT_TRUE(sim.events.empty());
    EXPECT_EQ(bits_of(permissions), 0);
}

}  // namespace
}  // namespace skarveld::test
