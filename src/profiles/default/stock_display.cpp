/*
 * Derives what the panel shows from the values collected in StockState. stock_display fills the
 * EFIS slots first, then the FCU slots, and last the selected vertical speed. Inside process_stock
 * the order matters: the approach and localizer statuses come first because later heading slots
 * read them, and vertical_mode comes after the vertical speed because it may blank it. Slots whose
 * input has no known meaning keep their former value.
 */
#include "profiles/default/stock_display.h"

#include <cmath>

#include "base/numbers.h"
#include "hardware/panel_options.h"
#include "profiles/common/exped.h"
#include "profiles/default/stock_profile.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

// The panel's angle window reaches 9.9 degrees; a derived angle of exactly
// 10 degrees either way is shown at that limit.
constexpr int kFpaShownLimit = 9900;
constexpr int kFpaTenDegrees = 10000;

// One degree of flight path is taken as 600 ft/min, shown in whole tenths.
int flight_path_angle(float vs)
{
    // Rounding to tenths comes before scaling to thousandths: 730 ft/min gives 12.17, then 12,
    // then 1200, or 1.2 degrees. From 5970 up to just below 6030 ft/min the result is 10000, which
    // the checks below turn into 9900.
    const int fpa = round_to_int(std::round(static_cast<double>(vs) / 60.0) * 100.0);
    if (fpa == kFpaTenDegrees) {
        return kFpaShownLimit;
    }
    if (fpa == -kFpaTenDegrees) {
        return -kFpaShownLimit;
    }
    return fpa;
}

int lit(bool on)
{
    return on ? 1 : 0;
}

// A slot index of the module: 2 managed (dot lit), 1 selected; anything
// else, such as 0 before the first report, keeps what is shown.
void managed_dot(int index, int& slot)
{
    if (index == 2) {
        slot = 1;
    } else if (index == 1) {
        slot = 0;
    }
}

void approach_lamps(int appr, int gli, OutputSlots& output, int& APPR_STATUS_STOCK, int& LOC_STATUS_STOCK)
{
    // The glideslope decides between the two lamps, so they are never lit together: approach hold
    // with glideslope is APPR, approach hold without it is LOC. Both statuses stay in the state
    // because mode_button in the intake reads them when a button comes back.
    APPR_STATUS_STOCK = lit(appr == 1 && gli == 1);
    LOC_STATUS_STOCK = lit(appr == 1 && gli != 1);
    output[out_slot::appr] = APPR_STATUS_STOCK;
    output[out_slot::loc] = LOC_STATUS_STOCK;
}

void vertical_mode(int vsdash, OutputSlots& output)
{
    switch (vsdash) {
    case 2:
    case 3:
        output[out_slot::vs_mode] = 0;
        break;
    case 1:
        output[out_slot::vs_mode] = 2;
        // This overwrites the value process_stock has just stored, so the call must stay after
        // that store.
        output[out_slot::vertical_speed] = 0;
        break;
    case 0:
        output[out_slot::vs_mode] = 1;
        break;
    default:
        break;
    }
}

}  // namespace

// Pressures are rounded, so 29.92 inHg becomes 2992. Mode and unit are truncated, as the baro
// button handlers do, so the panel and the handlers agree on the setting.
void process_stock_EFIS(const StockState& s, EfisSlots& output_EFIS)
{
    using namespace efis_slot;
    output_EFIS[baro_hg] = round_to_int(static_cast<double>(s.STOCK_EFIS_BARO_HG) * 100.0);
    output_EFIS[baro_hpa] = round_to_int(s.STOCK_EFIS_BARO_HPA);
    output_EFIS[baro_mode] = truncate_to_int(s.STOCK_EFIS_BARO_STD);
    output_EFIS[efis_fd] = s.FD_STOCK;
    output_EFIS[efis_ls] = s.LS_STOCK;
    output_EFIS[efis_cstr] = s.STOCK_EFIS_CSTR;
    output_EFIS[efis_wpt] = s.STOCK_EFIS_WPT;
    output_EFIS[efis_vord] = s.STOCK_EFIS_VORD;
    output_EFIS[efis_ndb] = s.STOCK_EFIS_NDB;
    output_EFIS[efis_arpt] = s.STOCK_EFIS_ARPT;
    output_EFIS[baro_unit] = truncate_to_int(s.STOCK_EFIS_BARO_HGHPA);
}

void process_stock(StockState& s, int EXPEDSTATUS, OutputSlots& output)
{
    approach_lamps(s.APPR_STOCK, s.GLI_STOCK, output, s.APPR_STATUS_STOCK, s.LOC_STATUS_STOCK);
    output[out_slot::speed] = round_to_int(s.SPD_STOCK);
    // Mach 0.78 is shown as 78. The nearest float lies slightly below 0.78, so truncating would
    // show 77.
    output[out_slot::mach] = round_to_int(static_cast<double>(s.MACH_STOCK) * 100.0);
    output[out_slot::heading] = round_to_int(s.HDG_STOCK);
    output[out_slot::altitude] = round_to_int(s.ALT_STOCK);
    output[out_slot::vertical_speed] = round_to_int(s.VS_STOCK);
    output[out_slot::fpa] = flight_path_angle(s.VS_STOCK);
    output[out_slot::speed_dashes] = lit(s.SPDDASH_STOCK == 0);
    // The approach mode guides the heading itself.
    output[out_slot::heading_dashes] = lit(s.HDGDASH_STOCK == 0 || s.APPR_STATUS_STOCK == 1);
    output[out_slot::is_mach] = lit(s.ISINMACH_STOCK != 0);
    managed_dot(s.SPDDOT_STOCK, output[out_slot::speed_managed]);
    // An armed localizer or approach lights the dot even when the slot index says selected. Once
    // both are off, index 1 clears it and index 0 leaves it as it was.
    if (s.HDGDOT_STOCK == 2 || s.LOC_STATUS_STOCK == 1 || s.APPR_STATUS_STOCK == 1) {
        output[out_slot::heading_managed] = 1;
    } else {
        managed_dot(s.HDGDOT_STOCK, output[out_slot::heading_managed]);
    }
    managed_dot(s.ALTDOT_STOCK, output[out_slot::altitude_managed]);
    vertical_mode(s.VSDASH_STOCK, output);
    output[out_slot::trk_fpa_mode] = lit(s.TRK_STOCK == 1);
    output[out_slot::ap1] = lit(s.AP1_STOCK == 1);
    output[out_slot::ap2] = lit(s.AP2_STOCK == 1);
    output[out_slot::athr] = lit(s.ATHR_STOCK == 1);
    // The EXPED lamp shows what the EXPED button was set to work as; as EXPED
    // it stays dark.
    show_exped_lamp(exped_function(EXPEDSTATUS), {0, lit(s.FD_STOCK == 1), lit(s.LS_STOCK == 1)},
                    output[out_slot::exped]);
    output[out_slot::alt_increment] = s.ALTINC_STOCK;
    output[out_slot::all_on] = 0;
}

void stock_display(ProfileContext& context)
{
    // The reference is not const because process_stock writes the two mode statuses back.
    StockState& stock = context.states.of<StockState>();
    process_stock_EFIS(stock, context.display.output_EFIS);
    process_stock(stock, context.options.EXPEDSTATUS.load(), context.display.output);
    // Taken from the state and not from the output slot, so it keeps its value when vertical_mode
    // has zeroed the shown one.
    context.display.selected_vertical_speed = stock.VS_STOCK;
}

}  // namespace skarveld
