#include "profiles/default/stock_display.h"

#include <cmath>

#include "profiles/default/stock_profile.h"
#include "base/numbers.h"

namespace skarveld {
namespace {

// The panel's angle window reaches 9.9 degrees; a derived angle of exactly
// 10 degrees either way is shown at that limit.
constexpr int kFpaShownLimit = 9900;
constexpr int kFpaTenDegrees = 10000;

// One degree of flight path is taken as 600 ft/min, shown in whole tenths.
int flight_path_angle(float vs)
{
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
        output[out_slot::vertical_speed] = 0;
        break;
    case 0:
        output[out_slot::vs_mode] = 1;
        break;
    default:
        break;
    }
}

// The EXPED lamp shows what the EXPED button was set to work as.
void exped_lamp(int EXPEDSTATUS, int fd, int ls, int& slot)
{
    switch (EXPEDSTATUS) {
    case 0:
    case 3:
        slot = 0;
        break;
    case 1:
        slot = lit(fd == 1);
        break;
    case 2:
        slot = lit(ls == 1);
        break;
    default:
        break;
    }
}

}  // namespace

void process_stock_EFIS(float baroHg, float barohPa, int baromode, int baroselector, int CSTR1, int WPT1,
                        int ARPT1, int VORD1, int NDB1, int fd, int ls, EfisSlots& output_EFIS)
{
    using namespace efis_slot;
    output_EFIS[baro_hg] = round_to_int(static_cast<double>(baroHg) * 100.0);
    output_EFIS[baro_hpa] = round_to_int(barohPa);
    output_EFIS[baro_mode] = baromode;
    output_EFIS[efis_fd] = fd;
    output_EFIS[efis_ls] = ls;
    output_EFIS[efis_cstr] = CSTR1;
    output_EFIS[efis_wpt] = WPT1;
    output_EFIS[efis_vord] = VORD1;
    output_EFIS[efis_ndb] = NDB1;
    output_EFIS[efis_arpt] = ARPT1;
    output_EFIS[baro_unit] = baroselector;
}

void process_stock(float spd, float mach, float alt, float hdg, float vs, int athr, int gli, int appr,
                   int isinmach, int altdot, int spddot, int hdgdot, int fd, int ap1, int ap2, int trk, int altinc,
                   int spddash, int hdgdash, int vsdash, int ls, int EXPEDSTATUS, OutputSlots& output,
                   int& APPR_STATUS_STOCK, int& LOC_STATUS_STOCK)
{
    approach_lamps(appr, gli, output, APPR_STATUS_STOCK, LOC_STATUS_STOCK);
    output[out_slot::speed] = round_to_int(spd);
    output[out_slot::mach] = round_to_int(static_cast<double>(mach) * 100.0);
    output[out_slot::heading] = round_to_int(hdg);
    output[out_slot::altitude] = round_to_int(alt);
    output[out_slot::vertical_speed] = round_to_int(vs);
    output[out_slot::fpa] = flight_path_angle(vs);
    output[out_slot::speed_dashes] = lit(spddash == 0);
    // The approach mode guides the heading itself.
    output[out_slot::heading_dashes] = lit(hdgdash == 0 || APPR_STATUS_STOCK == 1);
    output[out_slot::is_mach] = lit(isinmach != 0);
    managed_dot(spddot, output[out_slot::speed_managed]);
    if (hdgdot == 2 || LOC_STATUS_STOCK == 1 || APPR_STATUS_STOCK == 1) {
        output[out_slot::heading_managed] = 1;
    } else {
        managed_dot(hdgdot, output[out_slot::heading_managed]);
    }
    managed_dot(altdot, output[out_slot::altitude_managed]);
    vertical_mode(vsdash, output);
    output[out_slot::trk_fpa_mode] = lit(trk == 1);
    output[out_slot::ap1] = lit(ap1 == 1);
    output[out_slot::ap2] = lit(ap2 == 1);
    output[out_slot::athr] = lit(athr == 1);
    exped_lamp(EXPEDSTATUS, fd, ls, output[out_slot::exped]);
    output[out_slot::alt_increment] = altinc;
    output[out_slot::all_on] = 0;
}

void stock_display(ProfileContext& context)
{
    StockState& s = context.states.stock;
    process_stock_EFIS(s.STOCK_EFIS_BARO_HG, s.STOCK_EFIS_BARO_HPA, truncate_to_int(s.STOCK_EFIS_BARO_STD),
                       truncate_to_int(s.STOCK_EFIS_BARO_HGHPA), s.STOCK_EFIS_CSTR, s.STOCK_EFIS_WPT,
                       s.STOCK_EFIS_ARPT, s.STOCK_EFIS_VORD, s.STOCK_EFIS_NDB, s.FD_STOCK, s.LS_STOCK,
                       context.display.output_EFIS);
    process_stock(s.SPD_STOCK, s.MACH_STOCK, s.ALT_STOCK, s.HDG_STOCK, s.VS_STOCK, s.ATHR_STOCK, s.GLI_STOCK,
                  s.APPR_STOCK, s.ISINMACH_STOCK, s.ALTDOT_STOCK, s.SPDDOT_STOCK, s.HDGDOT_STOCK, s.FD_STOCK,
                  s.AP1_STOCK, s.AP2_STOCK, s.TRK_STOCK, s.ALTINC_STOCK, s.SPDDASH_STOCK, s.HDGDASH_STOCK,
                  s.VSDASH_STOCK, s.LS_STOCK, context.options.EXPEDSTATUS.load(), context.display.output,
                  s.APPR_STATUS_STOCK, s.LOC_STATUS_STOCK);
}

}  // namespace skarveld
