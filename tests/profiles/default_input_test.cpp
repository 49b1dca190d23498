/*
 * Feeds panel messages to the default profile and checks what leaves it for the simulator. Most
 * tests are tables: a row names the case, prepares the harness, lists the messages in order, then
 * the events expected as number and data and the writes expected as definition and value. run_case
 * plays a row through the panel, and messages of one row share state, so a later one can depend on
 * an earlier. The profile also reads the aircraft's last reported values and the shown values,
 * which is why many rows set those first. The last tests drive the harness by hand to look at
 * display and range state.
 */
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "default_harness.h"
#include "support/input_cases.h"

namespace skarveld::test {
namespace {

using Case = InputCase<StockHarness>;

TEST(StockInput, PlainControls)
{
    // The ND modes send 472 with the message number minus 71, so 73 gives 2. Several numbers in
    // the last row sit right beside handled ones, such as 5 after 4, 23 after 22 and 105 after
    // 104, so a range check widened by one fails here.
    const Case cases[] = {
        {"hdg-push", nothing, {"1"}, {{239, 0}}},
        {"hdg-pull", nothing, {"2"}, {{238, 0}}},
        {"spd-push", nothing, {"11"}, {{246, 0}}},
        {"spd-pull", nothing, {"12"}, {{245, 0}}},
        {"alt-push", nothing, {"15"}, {{248, 0}}},
        {"alt-pull", nothing, {"16"}, {{247, 0}}},
        {"ap1", nothing, {"50"}, {{242, 0}}},
        {"ap2", nothing, {"51"}, {{241, 0}}},
        {"athr", nothing, {"52"}, {{252, 0}}},
        {"loc", nothing, {"53"}, {{240, 0}}},
        {"appr", nothing, {"55"}, {{251, 0}}},
        {"spd-mach", nothing, {"56"}, {{255, 0}}},
        {"hdg-trk", nothing, {"57"}, {{257, 0}}},
        {"increment-100", nothing, {"59"}, {{253, 0}}},
        {"increment-1000", nothing, {"60"}, {{254, 0}}},
        {"fd", nothing, {"62"}, {{322, 1}}},
        {"ls", nothing, {"63"}, {{323, 0}}},
        {"baro-pulled-std", nothing, {"69"}, {{440, 2}}},
        {"nd-modes-1-to-5", nothing, {"71", "72", "73", "74", "75"},
         {{472, 0}, {472, 1}, {472, 2}, {472, 3}, {472, 4}}},
        {"baro-unit-inhg", nothing, {"103"}, {{441, 0}}},
        {"baro-unit-hpa", nothing, {"104"}, {{441, 1}}},
        {"no-reaction", nothing, {"58", "61", "955", "5", "23", "89", "100", "105", "900", "1000", "30000001"}, {}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

TEST(StockInput, HeadingAndSpeedKnobs)
{
    // A turn sends 344 for heading or 343 for speed first. A heading value is then written to
    // definition 54, while a speed value travels as event data, 422 in knots or 423 in Mach.
    // Without a value a single step event follows, even when NEW_FIRMWARE is set: the value in the
    // message decides, not the flag.
    const Case cases[] = {
        {"heading-value", nothing, {"3,275"}, {{344, 0}}, {{54, 275.0f}}},
        {"heading-down-value", nothing, {"4,274"}, {{344, 0}}, {{54, 274.0f}}},
        {"heading-old-up", nothing, {"3"}, {{344, 0}, {236, 0}}},
        {"heading-old-down", nothing, {"4"}, {{344, 0}, {237, 0}}},
        // A turn without value after one with a value steps the simulator.
        {"heading-value-then-none", nothing, {"3,275", "3"}, {{344, 0}, {344, 0}, {236, 0}}, {{54, 275.0f}}},
        {"speed-knots-value", nothing, {"13,250"}, {{343, 0}, {422, 250}}},
        {"speed-mach-value", [](StockHarness& h) { h.stock().ISINMACH_STOCK = 1; }, {"14,78"}, {{343, 0}, {423, 78}}},
        {"speed-old-up", nothing, {"13"}, {{343, 0}, {234, 0}}},
        {"speed-old-down", nothing, {"14"}, {{343, 0}, {235, 0}}},
        {"mach-old-up", [](StockHarness& h) { h.stock().ISINMACH_STOCK = 1; }, {"13"}, {{343, 0}, {258, 0}}},
        {"mach-old-down", [](StockHarness& h) { h.stock().ISINMACH_STOCK = 1; }, {"14"}, {{343, 0}, {259, 0}}},
        {"speed-firmware-but-no-value", [](StockHarness& h) { h.feedback.NEW_FIRMWARE = 1; }, {"13"},
         {{343, 0}, {234, 0}}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

TEST(StockInput, AltitudeKnob)
{
    // Altitude turns send no event, just a write to definition 57. Without a value the profile
    // computes the target itself from the shown altitude and the increment, and an increment of 0
    // counts as 100.
    const Case cases[] = {
        {"value", nothing, {"17,12000"}, {}, {{57, 12000.0f}}},
        {"value-down", nothing, {"18,11900"}, {}, {{57, 11900.0f}}},
        {"old-1000-to-limit", [](StockHarness& h) {
             // 48500 plus 1000 would be 49500, so the write stops at 49000, and a second turn
             // stays there.
             h.stock().ALTINC_STOCK = 1000;
             h.shown.altitude = 48500.0f;
         },
         {"17", "17"}, {}, {{57, 49000.0f}, {57, 49000.0f}}},
        {"old-100-to-limit", [](StockHarness& h) {
             // 150 minus 100 would be 50, below the lowest target of 100.
             h.stock().ALTINC_STOCK = 100;
             h.shown.altitude = 150.0f;
         },
         {"18", "18"}, {}, {{57, 100.0f}, {57, 100.0f}}},
        {"old-1000-down", [](StockHarness& h) {
             // The turns build on each other without a report from the simulator in between: 5000
             // down to 4000, then up to 5000 and 6000. The shown altitude must therefore follow
             // the write at once.
             h.stock().ALTINC_STOCK = 1000;
             h.shown.altitude = 5000.0f;
         },
         {"18", "17", "17"}, {}, {{57, 4000.0f}, {57, 5000.0f}, {57, 6000.0f}}},
        {"old-unknown-increment-steps-100", [](StockHarness& h) { h.shown.altitude = 5000.0f; }, {"17"}, {},
         {{57, 5100.0f}}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

TEST(StockInput, VerticalSpeedKnob)
{
    // The knob handler reads the mode from the derived display output, not from the intake. In
    // this mode the rows fit a factor of 0.6 rounded to whole hundreds, halves away from zero:
    // 2500 gives 1500, and -250 gives -150 and so -200. Turns without a value send 243 or 244 with
    // new firmware; otherwise the profile steps the shown value by 100 within plus and minus 6000,
    // taking NaN as 0.
    const auto trk_fpa = [](StockHarness& h) { h.display.output[out_slot::trk_fpa_mode] = 1; };
    const Case cases[] = {
        {"vs-value", nothing, {"21,1500"}, {{249, 0}}, {{61, 1500.0f}}},
        {"fpa-value-minus-3000", trk_fpa, {"21,-3000"}, {{249, 0}}, {{61, -1800.0f}}},
        {"fpa-value-2500", trk_fpa, {"22,2500"}, {{249, 0}}, {{61, 1500.0f}}},
        {"fpa-value-half-away", trk_fpa, {"22,-250"}, {{249, 0}}, {{61, -200.0f}}},
        {"firmware-but-no-value", [](StockHarness& h) { h.feedback.NEW_FIRMWARE = 1; }, {"21", "22"},
         {{249, 0}, {243, 0}, {249, 0}, {244, 0}}},
        {"old-up-to-limit", [](StockHarness& h) { h.shown.vertical_speed_at_angle = 5950.0f; }, {"21", "21"},
         {{249, 0}, {249, 0}}, {{61, 6000.0f}, {61, 6000.0f}}},
        {"old-down-to-limit", [](StockHarness& h) { h.shown.vertical_speed_at_angle = -5950.0f; }, {"22", "22"},
         {{249, 0}, {249, 0}}, {{61, -6000.0f}, {61, -6000.0f}}},
        {"old-from-nan", [](StockHarness& h) { h.shown.vertical_speed_at_angle = std::numeric_limits<float>::quiet_NaN(); },
         {"21"}, {{249, 0}}, {{61, 100.0f}}},
        {"pushed", nothing, {"19"}, {{250, 0}}},
        {"pulled", nothing, {"20"}, {{249, 0}}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

// Pushing or pulling resends the vertical window at once.
TEST(StockInput, VsKnobPushedResendsTheVerticalWindow)
{
    StockHarness h;
    // Equal copies mean nothing is waiting to be sent, so a 999 found afterwards comes from the
    // press.
    h.display.old_output = h.display.output;
    h.encoder.permissions.VS_send = 0;
    h.press("19");
    EXPECT_EQ(h.encoder.permissions.VS_send, 1);
    EXPECT_EQ(h.display.old_output[out_slot::vertical_speed], 999);
    EXPECT_EQ(h.display.old_output[out_slot::fpa], 999);
    // An untouched slot proves that the press marks the vertical window alone and not the whole
    // display.
    EXPECT_EQ(h.display.old_output[out_slot::speed], 0);
}

TEST(StockInput, ExpedAndEfisButtons)
{
    // EXPEDSTATUS picks what button 54 does: 1 and 2 send the same events as the buttons 62 and
    // 63, and values outside 0 to 2 send nothing. A filter button sends all five filter events
    // with at most one set to 1, so switching WPT on also clears CSTR, and pressing the active one
    // clears all. A baro push gives 1 from 0, and 0 from 1 or 2.
    const Case cases[] = {
        {"exped-as-exped", [](StockHarness& h) { h.options.EXPEDSTATUS = 0; }, {"54"}, {{256, 0}}},
        {"exped-as-fd", [](StockHarness& h) { h.options.EXPEDSTATUS = 1; }, {"54"}, {{322, 1}}},
        {"exped-as-ls", [](StockHarness& h) { h.options.EXPEDSTATUS = 2; }, {"54"}, {{323, 0}}},
        {"exped-take-off-nothing", [](StockHarness& h) { h.options.EXPEDSTATUS = 3; }, {"54"}, {}},
        {"exped-unknown-nothing", [](StockHarness& h) { h.options.EXPEDSTATUS = -1; }, {"54"}, {}},
        {"wpt-on-turns-all-off", [](StockHarness& h) { h.stock().STOCK_EFIS_WPT = 1; }, {"65"},
         {{467, 0}, {470, 0}, {468, 0}, {471, 0}, {469, 0}}},
        {"wpt-off-turns-it-on", [](StockHarness& h) { h.stock().STOCK_EFIS_CSTR = 1; }, {"65"},
         {{467, 0}, {470, 0}, {468, 1}, {471, 0}, {469, 0}}},
        {"cstr-on", nothing, {"64"}, {{467, 1}, {470, 0}, {468, 0}, {471, 0}, {469, 0}}},
        {"vord-on", nothing, {"66"}, {{467, 0}, {470, 1}, {468, 0}, {471, 0}, {469, 0}}},
        {"ndb-on", nothing, {"67"}, {{467, 0}, {470, 0}, {468, 0}, {471, 1}, {469, 0}}},
        {"arpt-on-turns-all-off", [](StockHarness& h) { h.stock().STOCK_EFIS_ARPT = 1; }, {"68"},
         {{467, 0}, {470, 0}, {468, 0}, {471, 0}, {469, 0}}},
        {"baro-pushed-from-qnh", nothing, {"70"}, {{440, 1}}},
        {"baro-pushed-from-qfe", [](StockHarness& h) { h.stock().STOCK_EFIS_BARO_STD = 1.0f; }, {"70"}, {{440, 0}}},
        {"baro-pushed-from-std", [](StockHarness& h) { h.stock().STOCK_EFIS_BARO_STD = 2.0f; }, {"70"}, {{440, 0}}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

TEST(StockInput, BaroKnob)
{
    // The value tells the unit, not the message number: up to 2000 it is hPa, above that
    // hundredths of inHg. The event carries sixteenths of a hPa, cut to a whole number: 1013 times
    // 16 is 16208, and 20.01 inHg is about 677.617 hPa, so 10841.87 becomes 10841.
    const Case cases[] = {
        {"inhg-2992", nothing, {"101,2992"}, {{444, 16211}}},
        {"hpa-1013", nothing, {"102,1013"}, {{444, 16208}}},
        {"hpa-2000-boundary", nothing, {"101,2000"}, {{444, 32000}}},
        {"inhg-2001", nothing, {"101,2001"}, {{444, 10841}}},
        {"std-ignores", [](StockHarness& h) { h.stock().STOCK_EFIS_BARO_STD = 2.0f; }, {"101,2992", "102,1013"}, {}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

TEST(StockInput, NdSelectors)
{
    // On this aircraft a range position counts from 4 instead of 0, so 80 sends 4 and 85 sends 9.
    // The sixth mode position sends range 3 instead of a mode, and range reports stay silent until
    // a real range position such as 82 arrives.
    const auto a330 = [](StockHarness& h) { h.id.LVFR_330 = 1; };
    const Case cases[] = {
        {"sixth-mode-position", nothing, {"76"}, {{472, 4}}},
        {"ranges", nothing, {"80", "83", "85"}, {{473, 0}, {473, 3}, {473, 5}}},
        {"a330-ranges", a330, {"80", "85"}, {{473, 4}, {473, 9}}},
        // The sixth position holds its range until a range position comes.
        {"a330-sixth-holds-range", a330, {"76", "960", "965", "82", "963"},
         {{473, 3}, {473, 6}, {473, 7}}},
        {"range-report-differs", [](StockHarness& h) { h.stock().STOCK_EFIS_NDRANGE = 2; }, {"962", "965"},
         {{473, 5}}},
        {"a330-range-report", [](StockHarness& h) {
             // With the offset of 4, report 962 names range 6, which the aircraft already has, so
             // just 960 sends.
             h.id.LVFR_330 = 1;
             h.stock().STOCK_EFIS_NDRANGE = 6;
         },
         {"962", "960"}, {{473, 4}}},
        {"mode-report", [](StockHarness& h) { h.stock().STOCK_EFIS_NDMODE = 2; }, {"952", "953", "950"},
         {{472, 3}, {472, 0}}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

TEST(StockInput, RangeReportKeepsTheRangeItNamed)
{
    StockHarness h;
    h.id.LVFR_330 = 1;
    h.press("76");
    // The report sends nothing while the sixth position holds, but its range is still remembered:
    // 964 minus 960 plus 4 is 8. The turn to 81 then stores 5 and ends the hold.
    h.press("964");
    EXPECT_EQ(h.stock().A330_range, 8);
    EXPECT_EQ(h.stock().A330_range_save, 1);
    h.press("81");
    EXPECT_EQ(h.stock().A330_range, 5);
    EXPECT_EQ(h.stock().A330_range_save, 0);
}

void both_sides(StockHarness& h)
{
    // 0 addresses both sides, 1 the captain and 2 the first officer.
    h.options.efis_c_status = 0;
}
void captain(StockHarness& h)
{
    h.options.efis_c_status = 1;
}
void first_officer(StockHarness& h)
{
    h.options.efis_c_status = 2;
}

TEST(StockInput, NavaidSides)
{
    // Events 474 and 475 are the captain's, 525 and 526 the first officer's; with both sides the
    // first officer's goes first. Turning a selector sends even if the aircraft already agrees,
    // while the reports 970 to 972 and 980 to 982 send just where the value differs.
    const Case cases[] = {
        {"navaid-1-both", both_sides, {"77"}, {{525, 0}, {474, 0}}},
        {"navaid-1-captain", captain, {"78"}, {{474, 1}}},
        {"navaid-1-first-officer", first_officer, {"79"}, {{525, 2}}},
        {"navaid-2-both", both_sides, {"88"}, {{526, 2}, {475, 2}}},
        {"navaid-2-captain", captain, {"86"}, {{475, 0}}},
        {"navaid-2-first-officer", first_officer, {"87"}, {{526, 1}}},
        {"navaid-selector-sends-even-when-same", both_sides, {"77"}, {{525, 0}, {474, 0}}},
        {"report-970-captain-differs-only", [](StockHarness& h) { h.stock().STOCK_EFIS_NAVAID_1 = 2; }, {"970"},
         {{474, 0}}},
        {"report-971-both-differ", both_sides, {"971"}, {{525, 1}, {474, 1}}},
        {"report-972-first-officer-same", [](StockHarness& h) {
             first_officer(h);
             h.stock().STOCK_ECAM_NAVAID_1 = 2;
         },
         {"972"}, {}},
        {"report-972-first-officer-ignores-captain", [](StockHarness& h) {
             first_officer(h);
             // The captain's 0 differs from the reported 2 as well, yet no 474 may follow.
             h.stock().STOCK_EFIS_NAVAID_1 = 0;
         },
         {"972"}, {{525, 2}}},
        {"report-980-captain", [](StockHarness& h) {
             captain(h);
             h.stock().STOCK_EFIS_NAVAID_2 = 1;
         },
         {"980", "981"}, {{475, 0}}},
        {"report-982-first-officer-differs", [](StockHarness& h) {
             first_officer(h);
             h.stock().STOCK_ECAM_NAVAID_2 = 1;
         },
         {"982"}, {{526, 2}}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

TEST(StockInput, SwitchReports)
{
    // A report repeats a switch position, so it sends just when the aircraft disagrees. An
    // increment of 0 means no data has come yet; a report must not act on it, or it would override
    // the aircraft before its real setting is known.
    const Case cases[] = {
        {"inhg-report-while-hpa", [](StockHarness& h) { h.stock().STOCK_EFIS_BARO_HGHPA = 1.0f; }, {"94"}, {{441, 0}}},
        {"inhg-report-while-inhg", nothing, {"94"}, {}},
        {"hpa-report-while-inhg", nothing, {"95"}, {{441, 1}}},
        {"hpa-report-while-hpa", [](StockHarness& h) { h.stock().STOCK_EFIS_BARO_HGHPA = 1.0f; }, {"95"}, {}},
        {"increment-100-report-while-1000", [](StockHarness& h) { h.stock().ALTINC_STOCK = 1000; }, {"98", "99"},
         {{253, 0}}},
        {"increment-1000-report-while-100", [](StockHarness& h) { h.stock().ALTINC_STOCK = 100; }, {"98", "99"},
         {{254, 0}}},
        {"increment-reports-before-data", nothing, {"98", "99"}, {}},
    };
    for (const Case& c : cases) {
        run_case(c);
    }
}

// The panel asks for the whole display: this profile drives it, so every
// slot is sent again.
TEST(StockInput, DisplayRequestResendsEverything)
{
    StockHarness h;
    // Both copies start equal, so the sentinels can come from the request alone.
    h.display.old_output = h.display.output;
    h.display.old_output_EFIS = h.display.output_EFIS;
    h.press("999");
    EXPECT_EQ(h.display.old_output, kOutputSentinels);
    EXPECT_EQ(h.display.old_output_EFIS, kEfisSentinels);
    EXPECT_TRUE(h.sim.events.empty());
}

// One message per pass: the second waits for the next pass.
TEST(StockInput, OneMessagePerPass)
{
    StockHarness h;
    h.flags.hardwareconnected = 1;
    h.panel_sends("50;51;");
    loop_stock(h.context);
    EXPECT_EQ(h.sim.events, (Events{{242, 0}}));
    // 51 is still waiting after the first pass; this call lets the parser take it up for the next
    // one.
    process(h.parser, h.feedback);
    loop_stock(h.context);
    EXPECT_EQ(h.sim.events, (Events{{242, 0}, {241, 0}}));
}

}  // namespace
}  // namespace skarveld::test
