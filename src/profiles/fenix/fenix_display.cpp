#include <cstdint>

#include "base/numbers.h"
#include "hardware/display_model.h"
#include "hardware/panel_options.h"
#include "profiles/common/baro.h"
#include "profiles/common/efis_side.h"
#include "profiles/common/exped.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/fenix/fenix_sides.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// EFIS.

// Captain first.
constexpr EfisSideFields<FenixState> kSides[] = {
    {{&FenixState::FENIX_EFIS_BARO_HG, &FenixState::FENIX_EFIS_BARO_HPA, &FenixState::FENIX_EFIS_BARO_STD,
      &FenixState::FENIX_EFIS_BARO_MODE},
     {&FenixState::FENIX_FD1, &FenixState::FENIX_LS1, &FenixState::FENIX_EFIS_CSTR, &FenixState::FENIX_EFIS_WPT,
      &FenixState::FENIX_EFIS_VORD, &FenixState::FENIX_EFIS_NDB, &FenixState::FENIX_EFIS_ARPT}},
    {{&FenixState::FENIX_ECAM_BARO_HG, &FenixState::FENIX_ECAM_BARO_HPA, &FenixState::FENIX_ECAM_BARO_STD,
      &FenixState::FENIX_ECAM_BARO_MODE},
     {&FenixState::FENIX_FD2, &FenixState::FENIX_LS2, &FenixState::FENIX_ECAM_CSTR, &FenixState::FENIX_ECAM_WPT,
      &FenixState::FENIX_ECAM_VORD, &FenixState::FENIX_ECAM_NDB, &FenixState::FENIX_ECAM_ARPT}},
};

int inhg_hundredths(float inhg)
{
    return round_to_int(static_cast<double>(inhg) * 100.0);
}

// The module's STD value: 1 shows the setting, any other value STD.
int baro_mode(int standard)
{
    constexpr int kShowsSetting = 1;
    return standard == kShowsSetting ? kBaroModeSetting : kBaroModeStandard;
}

constexpr EfisBaroCoding kFenixBaro{inhg_hundredths, baro_mode, as_published};

// FCU.

constexpr std::uint32_t kSpeedUp = event_id(294, "Halcyonwerk-lvar_access.SPDINC_FENIX");
constexpr std::uint32_t kSpeedDown = event_id(295, "Halcyonwerk-lvar_access.SPDDEC_FENIX");
constexpr std::uint32_t kVerticalUp = event_id(308, "Halcyonwerk-lvar_access.VSINC_FENIX");
constexpr std::uint32_t kVerticalDown = event_id(309, "Halcyonwerk-lvar_access.VSDEC_FENIX");

// A window's range and the slot that shows it. A speed or vertical value
// beyond the range sends the window's step event the way the value went:
// up when it is above, down when it is below.
struct Window {
    int lowest;
    int highest;
    int slot;
};

constexpr Window kHeading{0, 360, blank_slot::heading};
constexpr Window kAltitude{100, 49000, blank_slot::altitude};
constexpr Window kKnots{100, 400, blank_slot::speed};
constexpr Window kMach{10, 99, blank_slot::mach};  // Mach times 100
constexpr Window kVerticalSpeed{-6000, 6000, blank_slot::vertical_speed};
constexpr Window kFlightPath{-9900, 9900, blank_slot::fpa};  // degrees times 1000

// Shows the value when it is in range; a value out of range keeps the slot.
bool show_in_range(const Window& window, int value, BlankSlots& slots)
{
    if (value < window.lowest || value > window.highest) {
        return false;
    }
    slots[window.slot] = value;
    return true;
}

// The speed window's step goes out on every pass while it is out of range.
void speed_window(const FenixState& fenix, int speed, BlankSlots& slots, SimSink& sim)
{
    const Window& window = fenix.FENIX_SPDMACH == 1 ? kMach : kKnots;
    if (show_in_range(window, speed, slots) || fenix.speed_published == 0) {
        return;
    }
    sim.transmit(speed > window.highest ? kSpeedUp : kSpeedDown, 0);
}

// The vertical window's step goes out once per excursion, and never while
// dashed.
void vertical_window(FenixState& fenix, int vertical, BlankSlots& slots, SimSink& sim)
{
    const Window& window = fenix.FENIX_HDGTRK == 0 ? kVerticalSpeed : kFlightPath;
    if (show_in_range(window, vertical, slots)) {
        fenix.update_vs = 0;
        fenix.update_vs2 = 0;
        return;
    }
    const bool above = vertical > window.highest;
    int& sent = above ? fenix.update_vs : fenix.update_vs2;
    if (sent == 0 && fenix.FENIX_VS_DASH == 0) {
        sent = 1;
        sim.transmit(above ? kVerticalUp : kVerticalDown, 0);
    }
}

// Lamps and flags, copied as published.
struct LampRow {
    int slot;
    int FenixState::*source;
};

constexpr LampRow kLamps[] = {
    {blank_slot::speed_dashes, &FenixState::FENIX_SPD_DASH},
    {blank_slot::heading_dashes, &FenixState::FENIX_HDG_DASH},
    {blank_slot::vs_dashes, &FenixState::FENIX_VS_DASH},
    {blank_slot::speed_managed, &FenixState::FENIX_SPDDOT},
    {blank_slot::heading_managed, &FenixState::FENIX_HDGDOT},
    {blank_slot::altitude_managed, &FenixState::FENIX_ALTDOT},
    {blank_slot::is_mach, &FenixState::FENIX_SPDMACH},
    {blank_slot::trk_fpa_mode, &FenixState::FENIX_HDGTRK},
    {blank_slot::ap1, &FenixState::FENIX_AP1},
    {blank_slot::ap2, &FenixState::FENIX_AP2},
    {blank_slot::athr, &FenixState::FENIX_ATHR},
    {blank_slot::loc, &FenixState::FENIX_LOC},
    {blank_slot::appr, &FenixState::FENIX_APPR},
    {blank_slot::alt_increment, &FenixState::FENIX_ALT_INC},
};

// The EXPED lamp shows what the key serves: EXPED, the captain's FD or LS
// (the first officer's then kept in step), or nothing for the take-off
// configuration; an unknown setting leaves the lamp.
void exped_lamp(FenixState& fenix, ExpedFunction function, int& lamp, SimSink& sim)
{
    show_exped_lamp(function, {fenix.FENIX_EXPED, fenix.FENIX_FD1, fenix.FENIX_LS1}, lamp);
    align_served_switch(function, fenix, sim, align_fenix_fd, align_fenix_ls);
}

constexpr int kAllLampsOn = 2;  // the annunciator switch's test position

void process_fenix(FenixState& fenix, float FENIX_ALT, int EXPEDSTATUS, BlankSlots& slots, SimSink& sim)
{
    show_in_range(kHeading, round_to_int(fenix.FENIX_HDG), slots);
    show_in_range(kAltitude, round_to_int(FENIX_ALT), slots);
    speed_window(fenix, round_to_int(fenix.FENIX_SPD), slots, sim);
    vertical_window(fenix, round_to_int(fenix.FENIX_VS), slots, sim);
    for (const LampRow& row : kLamps) {
        slots[row.slot] = fenix.*row.source;
    }
    exped_lamp(fenix, exped_function(EXPEDSTATUS), slots[blank_slot::exped], sim);
    slots[blank_slot::all_on] = fenix.FENIX_ALLON == kAllLampsOn ? 1 : 0;
}

}  // namespace

void fenix_display(ProfileContext& context)
{
    FenixState& fenix = context.states.of<FenixState>();
    show_efis_side(fenix, kSides[efis_side(context.options.efis_c_status.load())], kFenixBaro,
                   context.display.output_EFIS);
    process_fenix(fenix, context.id.FENIX_ALT, context.options.EXPEDSTATUS.load(), context.display.blankLCDoutput,
                  context.sim);
}

}  // namespace skarveld
