/*
 * Presses panel codes on a Fenix harness and compares the simulator events that follow, as {event,
 * data} pairs in the order sent. Most tests are tables for run_all, where a row names a case,
 * prepares the options and the FenixState, lists the codes and gives the events expected from them
 * together. Plain keys map straight to events, while report codes are first compared with the
 * state, so the preparation decides whether anything is sent.
 */
#include <gtest/gtest.h>

#include "fenix_harness.h"
#include "hardware/display_model.h"

namespace skarveld::test {
namespace {

// A pointer to this one instantiation has its parameter type fixed, which is what lets the tests
// pass a bare braced table.
constexpr auto run_all = &run_cases<FenixHarness>;

// The event numbers do not rise with the codes: 1, 2, 3, 4 give 301, 300, 298, 299, so they cannot
// be computed as an offset. In the last row a single event from one of its codes fails the case.
TEST(FenixInput, FcuPlainControls)
{
    run_all({
        {"hdg-push-pull-steps", nothing, {"1", "2", "3", "4"}, {{301, 0}, {300, 0}, {298, 0}, {299, 0}}},
        {"spd-push-pull-steps", nothing, {"11", "12", "13", "14"}, {{297, 0}, {296, 0}, {294, 0}, {295, 0}}},
        {"alt-push-pull-steps", nothing, {"15", "16", "17", "18"}, {{307, 0}, {306, 0}, {304, 0}, {305, 0}}},
        // Knob values the panel sends along change nothing: one step each.
        {"steps-ignore-values", nothing, {"3,275", "17,12000"}, {{298, 0}, {304, 0}}},
        {"vs-push-pull-steps", nothing, {"19", "20", "21", "22"}, {{311, 0}, {310, 0}, {308, 0}, {309, 0}}},
        {"ap-athr-loc", nothing, {"50", "51", "52", "53"}, {{315, 0}, {316, 0}, {317, 0}, {318, 0}}},
        {"appr-mach-trk-metric", nothing, {"55", "56", "57", "58"}, {{320, 0}, {313, 0}, {312, 0}, {314, 0}}},
        {"alt-increment-switch", nothing, {"59", "60"}, {{303, 0}, {302, 0}}},
        {"no-reaction", nothing, {"5", "10", "23", "49", "89", "93", "96", "97", "100", "105", "958", "966", "983"},
         {}},
    });
}

// Codes 98 and 99 report a switch position and send an event only if the aircraft stands at the
// other increment. At 100 ft, 98 is silent although key 59 sends 303 there. An increment of 2
// matches neither position, so both reports stay silent.
TEST(FenixInput, AltIncrementReports)
{
    const auto at_1000 = [](FenixHarness& h) { h.fenix().FENIX_ALT_INC = 1; };
    run_all({
        {"98-aircraft-at-100", nothing, {"98"}, {}},
        {"98-aircraft-at-1000", at_1000, {"98"}, {{303, 0}}},
        {"99-aircraft-at-100", nothing, {"99"}, {{302, 0}}},
        {"99-aircraft-at-1000", at_1000, {"99"}, {}},
        {"unknown-increment", [](FenixHarness& h) { h.fenix().FENIX_ALT_INC = 2; }, {"98", "99"}, {}},
    });
}

// Pushing or pulling forces both vertical windows out again.
TEST(FenixInput, VsKnobPushOrPullResendsTheVerticalWindows)
{
    for (const char* code : {"19", "20"}) {
        FenixHarness h;
        // With both arrays equal at the start, a 99999 found afterwards can only come from the key
        // press.
        h.display.old_blankLCDoutput = h.display.blankLCDoutput;
        h.encoder.permissions.VS_send = 0;
        h.press(code);
        EXPECT_EQ(h.encoder.permissions.VS_send, 1) << code;
        EXPECT_EQ(h.display.old_blankLCDoutput[blank_slot::vertical_speed], 99999) << code;
        EXPECT_EQ(h.display.old_blankLCDoutput[blank_slot::fpa], 99999) << code;
        // The altitude slot shows that the press does not mark the whole array for resending.
        EXPECT_EQ(h.display.old_blankLCDoutput[blank_slot::altitude], 0) << code;
    }
}

void exped_as_fd_sides_on(FenixHarness& h)
{
    h.options.EXPEDSTATUS = 1;
    h.fenix().FENIX_FD1 = 1;
    h.fenix().FENIX_FD2 = 1;
}

// EXPEDSTATUS decides what key 54 does: 319 by default, FD for 1, LS for 2, 621 for 3 and nothing
// for other values. For FD and LS, sides that agree get both events, first officer's first; sides
// that differ get just the captain's, 334 or 332, whichever side is on.
TEST(FenixInput, ExpedKey)
{
    const auto as_ls = [](FenixHarness& h) { h.options.EXPEDSTATUS = 2; };
    run_all({
        {"exped", nothing, {"54"}, {{319, 0}}},
        {"fd-sides-agree", exped_as_fd_sides_on, {"54"}, {{335, 0}, {334, 0}}},
        {"fd-sides-differ", [](FenixHarness& h) {
             h.options.EXPEDSTATUS = 1;
             h.fenix().FENIX_FD1 = 1;
         },
         {"54"}, {{334, 0}}},
        {"ls-sides-agree", as_ls, {"54"}, {{333, 0}, {332, 0}}},
        {"ls-sides-differ", [](FenixHarness& h) {
             h.options.EXPEDSTATUS = 2;
             h.fenix().FENIX_LS2 = 1;
         },
         {"54"}, {{332, 0}}},
        // FD and LS ignore the EFIS side option.
        {"fd-whatever-side", [](FenixHarness& h) {
             // With the first officer's side chosen, code 62 would send 335 alone; key 54 must
             // still send both.
             exped_as_fd_sides_on(h);
             first_officer(h);
         },
         {"54"}, {{335, 0}, {334, 0}}},
        {"take-off-config", [](FenixHarness& h) { h.options.EXPEDSTATUS = 3; }, {"54"}, {{621, 0}}},
        {"unknown-setting", [](FenixHarness& h) { h.options.EXPEDSTATUS = 4; }, {"54"}, {}},
        {"negative-setting", [](FenixHarness& h) { h.options.EXPEDSTATUS = -1; }, {"54"}, {}},
    });
}

// Without a chosen side both sides get the event, the first officer's first, except FD and LS,
// where the captain's leads. Apart from FD and LS, the first officer's number is the captain's
// plus 65, as in 490 and 555. Event 566 follows a baro pull, push or unit change only when both
// sides were served.
TEST(FenixInput, EfisControlsBySide)
{
    // Range data is the code minus 80, so 85 sends 5. The navaid positions are not in code order:
    // 77, 78, 79 send 1, 0, 2.
    run_all({
        {"chrono-both", nothing, {"61"}, {{555, 0}, {490, 0}}},
        {"chrono-captain", captain, {"61"}, {{490, 0}}},
        {"chrono-first-officer", first_officer, {"61"}, {{555, 0}}},
        {"fd-ls-both-captain-first", nothing, {"62", "63"}, {{334, 0}, {335, 0}, {332, 0}, {333, 0}}},
        {"fd-ls-first-officer", first_officer, {"62", "63"}, {{335, 0}, {333, 0}}},
        {"filters-captain", captain, {"64", "65", "66", "67", "68"},
         {{481, 0}, {482, 0}, {484, 0}, {485, 0}, {483, 0}}},
        {"filters-first-officer", first_officer, {"64", "65", "66", "67", "68"},
         {{546, 0}, {547, 0}, {549, 0}, {550, 0}, {548, 0}}},
        {"baro-pull-both-syncs", nothing, {"69"}, {{544, 0}, {479, 0}, {566, 0}}},
        {"baro-pull-captain", captain, {"69"}, {{479, 0}}},
        {"baro-push-both-syncs", nothing, {"70"}, {{543, 0}, {478, 0}, {566, 0}}},
        {"baro-push-first-officer", first_officer, {"70"}, {{543, 0}}},
        {"baro-unit-both-syncs", nothing, {"103", "104"},
         {{545, 0}, {480, 0}, {566, 0}, {545, 1}, {480, 1}, {566, 0}}},
        {"baro-unit-captain", captain, {"104"}, {{480, 1}}},
        {"baro-knob-both-no-sync", nothing, {"101", "102"}, {{541, 0}, {476, 0}, {542, 0}, {477, 0}}},
        {"baro-knob-first-officer", first_officer, {"101", "102"}, {{541, 0}, {542, 0}}},
        {"nd-range-ends", captain, {"80", "85"}, {{487, 0}, {487, 5}}},
        {"nd-range-both", nothing, {"82"}, {{552, 2}, {487, 2}}},
        {"navaid-1-positions", first_officer, {"77", "78", "79"}, {{553, 1}, {553, 0}, {553, 2}}},
        {"navaid-2-positions", captain, {"86", "87", "88"}, {{489, 1}, {489, 0}, {489, 2}}},
    });
}

// Codes 71 to 75 stand for modes 0 to 4, and in the alternate setting event 500 with data 1
// follows the mode. Code 76 repeats mode 4 by default; in the alternate setting it sends only
// event 500, with 2 for the first officer and 0 otherwise.
TEST(FenixInput, NdModeSelector)
{
    const auto alternate_captain = [](FenixHarness& h) {
        alternate_nd(h);
        captain(h);
    };
    const auto alternate_first_officer = [](FenixHarness& h) {
        alternate_nd(h);
        first_officer(h);
    };
    run_all({
        {"positions-1-and-5-both", nothing, {"71", "75"}, {{551, 0}, {486, 0}, {551, 4}, {486, 4}}},
        {"position-3-alternate-hands-back", alternate_captain, {"73"}, {{486, 2}, {500, 1}}},
        {"position-1-alternate-both", alternate_nd, {"71"}, {{551, 0}, {486, 0}, {500, 1}}},
        {"sixth-default-is-mode-4", nothing, {"76"}, {{551, 4}, {486, 4}}},
        {"sixth-default-captain", captain, {"76"}, {{486, 4}}},
        {"sixth-alternate-first-officer", alternate_first_officer, {"76"}, {{500, 2}}},
        {"sixth-alternate-captain", alternate_captain, {"76"}, {{500, 0}}},
        {"sixth-alternate-both", alternate_nd, {"76"}, {{500, 0}}},
    });
}

// Reports move only the sides that differ, the first officer's first, and
// never sync the barometers.
TEST(FenixInput, SelectorReports)
{
    // FENIX_EFIS_ fields belong to the captain and FENIX_ECAM_ fields to the first officer. Report
    // 972 asks for position 2, so a first officer already at 2 gets nothing and the captain gets
    // {488, 2}.
    run_all({
        {"baro-unit-both-differ", [](FenixHarness& h) {
             h.fenix().FENIX_ECAM_BARO_MODE = 1;
             h.fenix().FENIX_EFIS_BARO_MODE = 1;
         },
         {"94"}, {{545, 0}, {480, 0}}},
        {"baro-unit-both-agree", nothing, {"94"}, {}},
        {"baro-unit-first-officer", first_officer, {"95"}, {{545, 1}}},
        {"nd-mode-captain-differs", [](FenixHarness& h) { h.fenix().FENIX_EFIS_NDMODE = 3; }, {"950"}, {{486, 0}}},
        {"nd-mode-5-both", nothing, {"954"}, {{551, 4}, {486, 4}}},
        {"nd-mode-no-nd-function", alternate_nd, {"952"}, {{551, 2}, {486, 2}}},
        {"nd-range-captain-agrees", [](FenixHarness& h) {
             // The first officer's range still differs from 2, but that side is not chosen and
             // must not be moved.
             captain(h);
             h.fenix().FENIX_EFIS_NDRANGE = 2;
         },
         {"962"}, {}},
        {"nd-range-captain-differs", captain, {"965"}, {{487, 5}}},
        {"navaid-1-captain-differs", [](FenixHarness& h) { h.fenix().FENIX_ECAM_NAVAID_1 = 2; }, {"972"},
         {{488, 2}}},
        {"navaid-1-first-position", nothing, {"970"}, {{553, 1}, {488, 1}}},
        {"navaid-1-second-position-agrees", nothing, {"971"}, {}},
        {"navaid-2-captain-agrees", [](FenixHarness& h) {
             // Report 980 stands for position 1, not 0, so this value already agrees.
             captain(h);
             h.fenix().FENIX_EFIS_NAVAID_2 = 1;
         },
         {"980"}, {}},
        {"navaid-2-captain-differs", captain, {"980"}, {{489, 1}}},
        {"navaid-2-first-officer", first_officer, {"982"}, {{554, 2}}},
    });
}

// In the alternate setting, report 955 checks two things: FENIX_ND against 2 for the first officer
// or 0 otherwise, then the mode of each chosen side against 4. Each mismatch sends its own event,
// the function first.
TEST(FenixInput, SixthNdModeReport)
{
    run_all({
        {"default-setting-nothing", nothing, {"955"}, {}},
        {"captain", [](FenixHarness& h) {
             alternate_nd(h);
             captain(h);
             h.fenix().FENIX_ND = 1;
         },
         {"955"}, {{500, 0}, {486, 4}}},
        {"first-officer-in-place", [](FenixHarness& h) {
             alternate_nd(h);
             first_officer(h);
             h.fenix().FENIX_ND = 2;
             h.fenix().FENIX_ECAM_NDMODE = 4;
         },
         {"955"}, {}},
        {"first-officer-function-off", [](FenixHarness& h) {
             alternate_nd(h);
             first_officer(h);
         },
         {"955"}, {{500, 2}, {551, 4}}},
        {"both-function-in-place", [](FenixHarness& h) {
             alternate_nd(h);
             h.fenix().FENIX_ECAM_NDMODE = 4;
         },
         {"955"}, {{486, 4}}},
    });
}

// Build dates are stored and trigger nothing; the code after the range is
// an ordinary, unknown one.
TEST(FenixInput, BuildDateTokens)
{
    // Both ends of the range count as build dates.
    const struct {
        const char* token;
        int builddate;
    } cases[] = {{"20230000", 20230000}, {"30000000", 30000000}, {"30000001", 0}};
    for (const auto& c : cases) {
        // A shared harness would still hold 30000000 when the last token expects 0.
        FenixHarness h;
        h.press(c.token);
        EXPECT_EQ(h.flags.builddate, c.builddate) << c.token;
        EXPECT_TRUE(h.sim.events.empty()) << c.token;
    }
}

}  // namespace
}  // namespace skarveld::test
