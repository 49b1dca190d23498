/*
 * Checks how the default profile turns a StockState into the values for the panel. Most tests fill
 * a state, run one pass of process_stock or process_stock_EFIS and compare output slots; the last
 * two run stock_display and stock_init through a harness that records panel commands and simulator
 * events. Some slots keep their value from the pass before when an input has no meaning for them,
 * so a case can set one slot in advance. The two approach statuses live in the state itself and
 * are carried in and out beside the slots.
 */
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "default_harness.h"
#include "profiles/default/stock_display.h"

namespace skarveld::test {
namespace {

using namespace out_slot;

// NaN, infinity and huge values have no int to convert to, and a plain cast of them is undefined.
// The cases expect 0 for NaN and kIntMax for too large.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();

// The FCU as the simulator and the module report it: knots, HDG-V/S, every
// window with a value, nothing managed yet.
struct Fcu {
    // The defaults let a case name only what it changes. The designated initializers in kCases
    // must follow this declaration order, so moving a field here can stop cases from compiling.
    float spd = 250.0f, mach = 0.78f, alt = 10000.0f, hdg = 90.0f, vs = 0.0f;
    int athr = 0, gli = 0, appr = 0, isinmach = 0, altdot = 0, spddot = 0, hdgdot = 0, fd = 0, ap1 = 0, ap2 = 0,
        trk = 0, altinc = 100, spddash = 1, hdgdash = 1, vsdash = 2, ls = 0, EXPEDSTATUS = 0;
};

struct SlotValue {
    int slot = -1;  // -1: unused
    int value = 0;
};

struct Case {
    const char* id;
    Fcu fcu;
    // Up to three slots are checked; what the pass writes elsewhere is ignored by this case.
    std::array<SlotValue, 3> expected;
    // The seed tells writing from keeping: speed-dot-selected starts at 1 and must end at 0, while
    // speed-dot-0-keeps starts at 1 and must still be 1. From a zeroed slot the first would pass
    // even if nothing were written.
    SlotValue before = {};  // a slot's value from the previous pass
};

// The angles fit vs / 60, rounded half away from zero, times 100: 2950 gives 49.17, so 4900, and
// 30 gives 0.5, so 100. Only a result of exactly 10000 or -10000 is pulled in to 9900 or -9900;
// 6030 gives 100.5 and stays 10100. In the vertical window, state 1 zeroes vertical_speed but not
// fpa, so 1500 still yields 2500. EXPEDSTATUS decides what lights the exped lamp: fd for 1, ls for
// 2, nothing for 0 or 3, and 4 leaves it alone.
constexpr Case kCases[] = {
    // Flight path angle from the vertical speed, and its two limit values.
    {"fpa-one-degree", {.vs = 600.0f}, {{{fpa, 1000}}}},
    {"fpa-rounds-down", {.vs = 2950.0f}, {{{fpa, 4900}}}},
    {"fpa-half-away-up", {.vs = 30.0f}, {{{fpa, 100}}}},
    {"fpa-half-away-down", {.vs = -30.0f}, {{{fpa, -100}}}},
    {"fpa-10000-shown-9900", {.vs = 6000.0f}, {{{fpa, 9900}}}},
    {"fpa-minus-10000-shown-minus-9900", {.vs = -6000.0f}, {{{fpa, -9900}}}},
    {"fpa-10100-unclamped", {.vs = 6030.0f}, {{{fpa, 10100}}}},
    {"fpa-minus-10100-unclamped", {.vs = -6030.0f}, {{{fpa, -10100}}}},
    {"fpa-nan", {.vs = kNaN}, {{{fpa, 0}, {vertical_speed, 0}}}},
    {"fpa-infinite-saturates", {.vs = kInf}, {{{fpa, kIntMax}, {vertical_speed, kIntMax}}}},
    // Values rounded half away from zero.
    {"mach-0.8", {.mach = 0.8f}, {{{mach, 80}}}},
    {"mach-0.785", {.mach = 0.785f}, {{{mach, 79}}}},
    {"speed-250.5", {.spd = 250.5f}, {{{speed, 251}}}},
    {"speed-nan", {.spd = kNaN}, {{{speed, 0}}}},
    {"heading-359.5", {.hdg = 359.5f}, {{{heading, 360}}}},
    {"altitude-huge", {.alt = 1e30f}, {{{altitude, kIntMax}}}},
    {"vs-negative-half", {.vs = -1500.5f}, {{{vertical_speed, -1501}}}},
    // LOC and APPR lamps.
    {"localizer-only", {.gli = 0, .appr = 1}, {{{loc, 1}, {appr, 0}, {heading_managed, 1}}}},
    {"approach", {.gli = 1, .appr = 1}, {{{loc, 0}, {appr, 1}, {heading_managed, 1}}}},
    {"approach-dashes-heading", {.gli = 1, .appr = 1, .hdgdash = 1}, {{{heading_dashes, 1}}}},
    {"localizer-keeps-heading-value", {.gli = 0, .appr = 1, .hdgdash = 1}, {{{heading_dashes, 0}}}},
    {"glideslope-alone", {.gli = 1, .appr = 0}, {{{loc, 0}, {appr, 0}, {heading_managed, 0}}}},
    {"approach-value-2-is-not-on", {.gli = 1, .appr = 2}, {{{loc, 0}, {appr, 0}}}},
    // Dashes.
    {"speed-dashes", {.spddash = 0}, {{{speed_dashes, 1}}}},
    {"speed-value", {.spddash = 1}, {{{speed_dashes, 0}}}},
    {"heading-dashes", {.hdgdash = 0}, {{{heading_dashes, 1}}}},
    {"heading-value", {.hdgdash = 2}, {{{heading_dashes, 0}}}},
    {"is-mach", {.isinmach = 2}, {{{is_mach, 1}}}},
    // Managed dots: 2 lit, 1 dark, anything else keeps the last pass.
    {"speed-dot-managed", {.spddot = 2}, {{{speed_managed, 1}}}},
    {"speed-dot-selected", {.spddot = 1}, {{{speed_managed, 0}}}, {speed_managed, 1}},
    {"speed-dot-0-keeps", {.spddot = 0}, {{{speed_managed, 1}}}, {speed_managed, 1}},
    {"speed-dot-3-keeps", {.spddot = 3}, {{{speed_managed, 1}}}, {speed_managed, 1}},
    {"heading-dot-managed", {.hdgdot = 2}, {{{heading_managed, 1}}}},
    {"heading-dot-selected", {.hdgdot = 1}, {{{heading_managed, 0}}}, {heading_managed, 1}},
    {"heading-dot-0-keeps", {.hdgdot = 0}, {{{heading_managed, 1}}}, {heading_managed, 1}},
    {"heading-dot-localizer-wins", {.appr = 1, .hdgdot = 1}, {{{heading_managed, 1}}}},
    {"altitude-dot-managed", {.altdot = 2}, {{{altitude_managed, 1}}}},
    {"altitude-dot-selected", {.altdot = 1}, {{{altitude_managed, 0}}}, {altitude_managed, 1}},
    {"altitude-dot-0-keeps", {.altdot = 0}, {{{altitude_managed, 1}}}, {altitude_managed, 1}},
    // Vertical window mode.
    {"vs-state-2-value", {.vsdash = 2}, {{{vs_mode, 0}}}, {vs_mode, 1}},
    {"vs-state-3-value", {.vsdash = 3}, {{{vs_mode, 0}}}, {vs_mode, 1}},
    {"vs-state-1-zero-in-mode-2", {.vs = 1500.0f, .vsdash = 1}, {{{vs_mode, 2}, {vertical_speed, 0}, {fpa, 2500}}}},
    {"vs-state-0-dashes", {.vsdash = 0}, {{{vs_mode, 1}}}},
    {"vs-state-4-keeps", {.vsdash = 4}, {{{vs_mode, 3}}}, {vs_mode, 3}},
    // Modes and lamps: only 1 is on.
    {"trk-fpa", {.trk = 1}, {{{trk_fpa_mode, 1}}}},
    {"trk-2-is-hdg-vs", {.trk = 2}, {{{trk_fpa_mode, 0}}}},
    {"ap1", {.ap1 = 1}, {{{ap1, 1}, {ap2, 0}, {athr, 0}}}},
    {"ap2", {.ap2 = 1}, {{{ap2, 1}, {ap1, 0}}}},
    {"athr", {.athr = 1}, {{{athr, 1}}}},
    // The EXPED lamp by what the button works as.
    {"exped-as-exped", {.fd = 1, .ls = 1, .EXPEDSTATUS = 0}, {{{exped, 0}}}, {exped, 1}},
    {"exped-as-fd-on", {.fd = 1, .EXPEDSTATUS = 1}, {{{exped, 1}}}},
    {"exped-as-fd-off", {.fd = 0, .ls = 1, .EXPEDSTATUS = 1}, {{{exped, 0}}}},
    {"exped-as-ls-on", {.fd = 0, .ls = 1, .EXPEDSTATUS = 2}, {{{exped, 1}}}},
    {"exped-as-ls-off", {.fd = 1, .ls = 0, .EXPEDSTATUS = 2}, {{{exped, 0}}}},
    {"exped-take-off", {.fd = 1, .ls = 1, .EXPEDSTATUS = 3}, {{{exped, 0}}}, {exped, 1}},
    {"exped-unknown-keeps", {.fd = 0, .EXPEDSTATUS = 4}, {{{exped, 1}}}, {exped, 1}},
    // Increment and all-on.
    {"increment", {.altinc = 1000}, {{{alt_increment, 1000}}}},
    {"all-on-off", {}, {{{all_on, 0}}}, {all_on, 1}},
};

// The profile's state holding the FCU's values.
StockState stock_of(const Fcu& f)
{
    // The two approach statuses are not part of Fcu; derive() adds them. EXPEDSTATUS is left out
    // too, as it is an argument of process_stock and not profile state.
    StockState s;
    s.SPD_STOCK = f.spd;
    s.MACH_STOCK = f.mach;
    s.ALT_STOCK = f.alt;
    s.HDG_STOCK = f.hdg;
    s.VS_STOCK = f.vs;
    s.ATHR_STOCK = f.athr;
    s.GLI_STOCK = f.gli;
    s.APPR_STOCK = f.appr;
    s.ISINMACH_STOCK = f.isinmach;
    s.ALTDOT_STOCK = f.altdot;
    s.SPDDOT_STOCK = f.spddot;
    s.HDGDOT_STOCK = f.hdgdot;
    s.FD_STOCK = f.fd;
    s.AP1_STOCK = f.ap1;
    s.AP2_STOCK = f.ap2;
    s.TRK_STOCK = f.trk;
    s.ALTINC_STOCK = f.altinc;
    s.SPDDASH_STOCK = f.spddash;
    s.HDGDASH_STOCK = f.hdgdash;
    s.VSDASH_STOCK = f.vsdash;
    s.LS_STOCK = f.ls;
    return s;
}

// Runs one pass. The slots come in by value as the previous pass left them and go back changed, so
// the caller's copy survives. The statuses are references because the pass both receives and
// rewrites them.
OutputSlots derive(const Fcu& f, OutputSlots output, int& appr_status, int& loc_status)
{
    StockState stock = stock_of(f);
    stock.APPR_STATUS_STOCK = appr_status;
    stock.LOC_STATUS_STOCK = loc_status;
    process_stock(stock, f.EXPEDSTATUS, output);
    appr_status = stock.APPR_STATUS_STOCK;
    loc_status = stock.LOC_STATUS_STOCK;
    return output;
}

TEST(StockDisplay, SlotRules)
{
    for (const Case& c : kCases) {
        OutputSlots before{};
        if (c.before.slot >= 0) {
            before[c.before.slot] = c.before.value;
        }
        int appr_status = 0;
        int loc_status = 0;
        const OutputSlots output = derive(c.fcu, before, appr_status, loc_status);
        for (const SlotValue& e : c.expected) {
            // Entries a case does not fill keep slot -1, which would be out of range as an index.
            if (e.slot >= 0) {
                EXPECT_EQ(output[e.slot], e.value) << c.id << " slot " << e.slot;
            }
        }
    }
}

// The statuses the LOC and APPR buttons read follow the lamps, and a pass
// without approach clears what an earlier pass set.
TEST(StockDisplay, ApproachStatusesFollowEveryPass)
{
    struct StatusCase {
        const char* id;
        int appr;
        int gli;
        int APPR_STATUS_STOCK;
        int LOC_STATUS_STOCK;
    };
    // Here appr comes before gli, the reverse of Fcu. In the last row gli is 1 without appr, and
    // neither status may be set.
    constexpr StatusCase kStatusCases[] = {
        {"approach", 1, 1, 1, 0},
        {"localizer", 1, 0, 0, 1},
        {"none", 0, 1, 0, 0},
    };
    for (const StatusCase& c : kStatusCases) {
        // Both start at 1, so an expected 0 proves that the pass cleared the status and did not
        // just leave it.
        int appr_status = 1;
        int loc_status = 1;
        derive({.gli = c.gli, .appr = c.appr}, {}, appr_status, loc_status);
        EXPECT_EQ(appr_status, c.APPR_STATUS_STOCK) << c.id;
        EXPECT_EQ(loc_status, c.LOC_STATUS_STOCK) << c.id;
    }
}

// The EFIS values in the order baro mode, baro unit, CSTR, WPT, ARPT, VOR.D,
// NDB, FD, LS.
StockState efis_state(float hg, float hpa, std::array<int, 9> v)
{
    StockState s;
    s.STOCK_EFIS_BARO_HG = hg;
    s.STOCK_EFIS_BARO_HPA = hpa;
    // Mode and unit are floats in the state, unlike the switches below, hence the casts.
    s.STOCK_EFIS_BARO_STD = static_cast<float>(v[0]);
    s.STOCK_EFIS_BARO_HGHPA = static_cast<float>(v[1]);
    s.STOCK_EFIS_CSTR = v[2];
    s.STOCK_EFIS_WPT = v[3];
    s.STOCK_EFIS_ARPT = v[4];
    s.STOCK_EFIS_VORD = v[5];
    s.STOCK_EFIS_NDB = v[6];
    s.FD_STOCK = v[7];
    s.LS_STOCK = v[8];
    return s;
}

TEST(StockDisplay, EfisSlotsWithRoundedBaro)
{
    EfisSlots efis{};
    // 30.125 and 1012.5 are exact in a float, so both land on a true half, 3012.5 and 1012.5, and
    // must round up to 3013 and 1013.
    process_stock_EFIS(efis_state(30.125f, 1012.5f, {1, 1, 1, 0, 1, 0, 1, 0, 1}), efis);
    EXPECT_EQ(efis, (EfisSlots{3013, 1013, 1, 0, 1, 1, 0, 0, 1, 1, 1}));

    // Unit and switches are the reverse of the call before, so each is seen both on and off. -0.5
    // must become -1, away from zero. The slots are being reused, so values left from the first
    // call would show.
    process_stock_EFIS(efis_state(29.92f, -0.5f, {2, 0, 0, 1, 0, 1, 0, 1, 0}), efis);
    EXPECT_EQ(efis, (EfisSlots{2992, -1, 2, 1, 0, 0, 1, 1, 0, 0, 0}));

    process_stock_EFIS(efis_state(kNaN, kInf, {}), efis);
    EXPECT_EQ(efis[efis_slot::baro_hg], 0);
    EXPECT_EQ(efis[efis_slot::baro_hpa], kIntMax);
}

// The wrapper hands every state field to its own parameter.
TEST(StockDisplay, WrapperPassesTheProfileState)
{
    StockHarness h;
    StockState& s = h.stock();
    // The numbers differ from one another, so two parameters swapped in the wrapper would put a
    // wrong value in a slot.
    s.SPD_STOCK = 251.0f;
    s.MACH_STOCK = 0.79f;
    s.ALT_STOCK = 12000.0f;
    s.HDG_STOCK = 91.0f;
    s.VS_STOCK = -1200.0f;
    s.ATHR_STOCK = 1;
    s.APPR_STOCK = 1;
    s.GLI_STOCK = 0;
    s.ISINMACH_STOCK = 1;
    s.ALTDOT_STOCK = 2;
    s.SPDDOT_STOCK = 1;
    s.HDGDOT_STOCK = 1;
    s.FD_STOCK = 0;
    s.LS_STOCK = 1;
    s.AP2_STOCK = 1;
    s.TRK_STOCK = 1;
    s.ALTINC_STOCK = 1000;
    s.SPDDASH_STOCK = 0;
    s.HDGDASH_STOCK = 1;
    s.VSDASH_STOCK = 0;
    s.STOCK_EFIS_BARO_HG = 29.92f;
    s.STOCK_EFIS_BARO_HPA = 1013.0f;
    // Mode and unit are cut, not rounded: 2.7 must give 2 and 1.9 must give 1.
    s.STOCK_EFIS_BARO_STD = 2.7f;
    s.STOCK_EFIS_BARO_HGHPA = 1.9f;
    s.STOCK_EFIS_CSTR = 1;
    s.STOCK_EFIS_ARPT = 1;
    s.STOCK_EFIS_NDB = 1;
    h.options.EXPEDSTATUS = 2;
    // Set in advance because SPDDOT_STOCK of 1 has to clear it; this shows that the wrapper works
    // on the display's own slots.
    h.display.output[speed_managed] = 1;

    stock_display(h.context);

    // The whole array is compared. -1200 gives an angle of -2000, and vertical_speed keeps its
    // value although VSDASH_STOCK of 0 asks for dashes. The exped slot is lit through LS_STOCK, as
    // EXPEDSTATUS is 2.
    EXPECT_EQ(h.display.output,
              (OutputSlots{251, 79, 91, 12000, -1200, -2000, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1000, 0}));
    EXPECT_EQ(h.display.output_EFIS, (EfisSlots{2992, 1013, 2, 0, 1, 1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(s.LOC_STATUS_STOCK, 1);
    EXPECT_EQ(s.APPR_STATUS_STOCK, 0);
    // stock_display only fills the slots; sending commands or raising simulator events here would
    // be an error.
    EXPECT_TRUE(h.panel.commands.empty());
    EXPECT_TRUE(h.sim.events.empty());
}

TEST(StockInit, SetUpCommandsInOrder)
{
    StockHarness h;
    stock_init(h.context);
    const std::vector<std::string> expected = {
        "8,",     "Q990,", "K0,",  "-99,",   "+0,",   "n49000,", "b100,",  "[6000,", "]-6000,",
        "Z9900,", "X-9900,", "^,", "O,",     "I,",    "Y,",      "W,",     "}2799,", "(3201,",
        "$948,",  "=1084,", "%0,",
    };
    // Comparing the full list fixes the order and also catches an extra or repeated command. "8,"
    // goes first, choosing the default aircraft mode before the limits, the window enables and the
    // labels are sent.
    EXPECT_EQ(h.panel.commands, expected);
    EXPECT_TRUE(h.sim.events.empty());
}

}  // namespace
}  // namespace skarveld::test
