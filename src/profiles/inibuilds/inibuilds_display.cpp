#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "hardware/display_model.h"
#include "hardware/panel_options.h"
#include "profiles/common/baro.h"
#include "profiles/common/efis_side.h"
#include "profiles/common/exped.h"
#include "profiles/inibuilds/inibuilds_profile.h"
#include "profiles/inibuilds/inibuilds_sides.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// EFIS.

// Captain first.
constexpr EfisSideFields<InibuildsState> kSides[] = {
    {{&InibuildsState::INI_EFIS_BARO_HG, &InibuildsState::INI_EFIS_BARO_HPA, &InibuildsState::INI_EFIS_BAROMODE,
      &InibuildsState::INI_EFIS_HGHPA},
     {&InibuildsState::A320v2_FD1, &InibuildsState::A320v2_LS1, &InibuildsState::INI_EFIS_CSTR,
      &InibuildsState::INI_EFIS_WPT, &InibuildsState::INI_EFIS_VORD, &InibuildsState::INI_EFIS_NDB,
      &InibuildsState::INI_EFIS_ARPT}},
    {{&InibuildsState::INI_ECAM_BARO_HG, &InibuildsState::INI_ECAM_BARO_HPA, &InibuildsState::INI_ECAM_BAROMODE,
      &InibuildsState::INI_ECAM_HGHPA},
     {&InibuildsState::A320v2_FD2, &InibuildsState::A320v2_LS2, &InibuildsState::INI_ECAM_CSTR,
      &InibuildsState::INI_ECAM_WPT, &InibuildsState::INI_ECAM_VORD, &InibuildsState::INI_ECAM_NDB,
      &InibuildsState::INI_ECAM_ARPT}},
};

// The aircraft's inHg setting in whole hundredths, rounded down as its own
// display does. The tolerance keeps a setting that the 32-bit float holds
// just below a hundredth (29.99 as 29.98999...) at that hundredth.
int inhg_hundredths(float inhg)
{
    constexpr double kFloatTolerance = 1e-3;  // hundredths
    return truncate_to_int(std::floor(static_cast<double>(inhg) * 100.0 + kFloatTolerance));
}

int baro_mode(int module_mode)
{
    constexpr int kStandardPressure = 3;  // the module's baro mode for STD
    return module_mode == kStandardPressure ? kBaroModeStandard : kBaroModeSetting;
}

constexpr EfisBaroCoding kIniBaro{inhg_hundredths, baro_mode, as_published};

// FCU.

constexpr std::uint32_t kSetVs = event_id(386, "Brindlecove-lvar_access.A320v2_setVS");
constexpr std::uint32_t kSetFpa = event_id(387, "Brindlecove-lvar_access.A320v2_setFPA");

constexpr int lit(bool on)
{
    return on ? 1 : 0;
}

// The speed window in knots, from the selected speed or, while managed, the
// preset; anything outside 100 to 399 knots (no number included) shows 0.
int knots_shown(const InibuildsState& ini, float A320v2_SPD)
{
    const float speed = ini.A320v2_MANAGEDSPD == 0 ? A320v2_SPD : ini.A320v2_SPD_dash_update;
    return speed >= 100.0f && speed < 400.0f ? truncate_to_int(std::floor(speed)) : 0;
}

// A Mach number as a fraction, in hundredths; anything else shows 0.
int mach_shown(float A320v2_SPD)
{
    return A320v2_SPD >= 0.0f && A320v2_SPD < 1.0f ? round_to_int(static_cast<double>(A320v2_SPD) * 100.0) : 0;
}

// Degrees to degrees times 1000, in steps of a tenth.
int fpa_shown(float A320v2_FPA)
{
    return truncate_to_int(std::round(static_cast<double>(A320v2_FPA) * 10.0) * 100.0);
}

// The EXPED lamp shows what the key serves: EXPED (or, on the two variants,
// their own lamp), the captain's FD or LS (the first officer's then set to
// it), or nothing for the take-off configuration; an unknown setting leaves
// the lamp.
void exped_lamp(const InibuildsState& ini, const AircraftIdentification& id, ExpedFunction function, int& lamp,
                SimSink& sim)
{
    const int exped = lit(id.INI_BEL == 1 || id.INI_RR == 1 ? ini.INI_BEL_ALT == 1 : ini.A320v2_EXPED == 1);
    show_exped_lamp(function, {exped, lit(ini.A320v2_FD1 == 1), lit(ini.A320v2_LS1 == 1)}, lamp);
    align_served_switch(function, ini, sim, align_ini_fd, align_ini_ls);
}

// A vertical value beyond the window's range is set back to its limit on
// every pass while it stays there.
void vertical_limits(const InibuildsState& ini, SimSink& sim)
{
    constexpr int kVsLimit = 6000;      // ft/min
    constexpr float kFpaLimit = 9.9f;   // degrees
    constexpr int kFpaLimitData = 9900;  // degrees times 1000
    if (ini.A320v2_VS < -kVsLimit || ini.A320v2_VS > kVsLimit) {
        sim.transmit(kSetVs, ini.A320v2_VS < 0 ? -kVsLimit : kVsLimit);
    }
    if (ini.A320v2_FPA < -kFpaLimit || ini.A320v2_FPA > kFpaLimit) {
        sim.transmit(kSetFpa, ini.A320v2_FPA < 0.0f ? -kFpaLimitData : kFpaLimitData);
    }
}

void process_INI(const InibuildsState& ini, const AircraftIdentification& id, int EXPEDSTATUS, OutputSlots& output,
                 SimSink& sim)
{
    const bool track = ini.A320v2_HDGTRK == 1;
    output[out_slot::all_on] = lit(ini.A320v2_ANNLT == 0);
    output[out_slot::alt_increment] = ini.A320v2_ALTINC == 1 ? 1000 : 100;
    output[out_slot::altitude] = ini.A320v2_ALT;
    output[out_slot::is_mach] = lit(ini.A320v2_ISINMACH != 0);
    output[out_slot::speed_managed] = ini.A320v2_SPDDOT;
    output[out_slot::speed_dashes] = truncate_to_int(ini.A320v2_SPDDASH);
    output[out_slot::speed] = knots_shown(ini, id.A320v2_SPD);
    output[out_slot::mach] = mach_shown(id.A320v2_SPD);
    output[out_slot::heading] = track ? ini.A320v2_TRK : ini.A320v2_HDG;
    output[out_slot::heading_managed] = ini.A320v2_HDGDOT;
    output[out_slot::heading_dashes] = ini.A320v2_HDGDASH;
    output[out_slot::altitude_managed] = ini.A320v2_ALTDOT;
    output[out_slot::trk_fpa_mode] = lit(track);
    output[out_slot::vs_mode] = ini.A320v2_VSDASH;
    output[out_slot::vertical_speed] = ini.A320v2_VS;
    output[out_slot::fpa] = fpa_shown(ini.A320v2_FPA);
    output[out_slot::ap1] = lit(ini.A320v2_AP1 == 1);
    output[out_slot::ap2] = lit(ini.A320v2_AP2 == 1);
    output[out_slot::appr] = lit(ini.A320v2_APPR == 1);
    output[out_slot::loc] = lit(ini.A320v2_LOC == 1);
    output[out_slot::athr] = lit(ini.A320v2_ATHR != 0);
    exped_lamp(ini, id, exped_function(EXPEDSTATUS), output[out_slot::exped], sim);
    vertical_limits(ini, sim);
}

}  // namespace

void ini_display(ProfileContext& context)
{
    const InibuildsState& ini = context.states.of<InibuildsState>();
    process_INI(ini, context.id, context.options.EXPEDSTATUS.load(), context.display.output, context.sim);
    show_efis_side(ini, kSides[efis_side(context.options.efis_c_status.load())], kIniBaro, context.display.output_EFIS);
    context.display.selected_vertical_speed = static_cast<float>(ini.A320v2_VS);
}

}  // namespace skarveld
