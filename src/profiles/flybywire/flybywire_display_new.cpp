// The newer variant's derivation: the A32NX development build publishes each
// EFIS value per side and the FCU's values ready to show.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/numbers.h"
#include "profiles/flybywire/flybywire_display.h"
#include "profiles/flybywire/flybywire_display_steps.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// EFIS.

constexpr float kHpaAbove = 100.0f;  // a barometer value above it is hPa, otherwise inHg

// The module's barometer unit and the encoder's; any other unit selects neither.
constexpr int kModuleHpa = 1;
constexpr int kModuleInhg = 2;
constexpr int kShowHpa = 1;
constexpr int kShowInhg = 0;
constexpr int kShowNoBaro = -1;

constexpr std::size_t kLampCount = efis_slot::efis_arpt - efis_slot::efis_fd + 1;

// One side's values, captain first.
struct EfisSide {
    float FlybywireState::*baro;
    int FlybywireState::*baromode;
    int FlybywireState::*hghpa;
    std::array<int FlybywireState::*, kLampCount> lamps;  // efis_fd to efis_arpt, in slot order
};

constexpr EfisSide kSides[] = {
    {&FlybywireState::FBW_EFIS_L_BARO,
     &FlybywireState::FBW_EFIS_L_BAROMODE,
     &FlybywireState::FBW_EFIS_L_HGHPA,
     {&FlybywireState::FBW_EFIS_L_FD, &FlybywireState::FBW_EFIS_L_LS, &FlybywireState::FBW_EFIS_L_CSTR,
      &FlybywireState::FBW_EFIS_L_WPT, &FlybywireState::FBW_EFIS_L_VOR, &FlybywireState::FBW_EFIS_L_NDB,
      &FlybywireState::FBW_EFIS_L_ARPT}},
    {&FlybywireState::FBW_EFIS_R_BARO,
     &FlybywireState::FBW_EFIS_R_BAROMODE,
     &FlybywireState::FBW_EFIS_R_HGHPA,
     {&FlybywireState::FBW_EFIS_R_FD, &FlybywireState::FBW_EFIS_R_LS, &FlybywireState::FBW_EFIS_R_CSTR,
      &FlybywireState::FBW_EFIS_R_WPT, &FlybywireState::FBW_EFIS_R_VOR, &FlybywireState::FBW_EFIS_R_NDB,
      &FlybywireState::FBW_EFIS_R_ARPT}},
};

// Only the number of the value's own unit: the other unit's keeps what it
// last showed. A value that is not a number counts as inHg.
void baro_number(float baro, EfisSlots& output_EFIS)
{
    if (baro > kHpaAbove) {
        output_EFIS[efis_slot::baro_hpa] = round_to_int(baro);
    } else {
        output_EFIS[efis_slot::baro_hg] = round_to_int(baro * 100.0f);
    }
}

constexpr int baro_unit(int hghpa)
{
    if (hghpa == kModuleHpa) {
        return kShowHpa;
    }
    return hghpa == kModuleInhg ? kShowInhg : kShowNoBaro;
}

// FCU.

constexpr FbwFcuFields kFcuFields{
    .spd = &FlybywireState::FBW_FCU_SPD,
    .hdg = &FlybywireState::FBW_FCU_HDG,
    .alt = &FlybywireState::FBW_FCU_ALT,
    // One value for both windows: ft/min in HDG-V/S, degrees in TRK-FPA.
    .vs = &FlybywireState::FBW_FCU_VS,
    .fpa = &FlybywireState::FBW_FCU_VS,
    .spddash = &FlybywireState::FBW_FCU_SPD_DASH,
    .hdgdash = &FlybywireState::FBW_FCU_HDG_DASH,
    .vsdash = &FlybywireState::FBW_FCU_VS_DASH,
    .spddot = &FlybywireState::FBW_FCU_SPD_DOT,
    .hdgdot = &FlybywireState::FBW_FCU_HDG_DOT,
    .altdot = &FlybywireState::FBW_FCU_ALT_DOT,
    .ap1 = &FlybywireState::FBW_FCU_AP1,
    .ap2 = &FlybywireState::FBW_FCU_AP2,
    .appr = &FlybywireState::FBW_FCU_APPR,
    .loc = &FlybywireState::FBW_FCU_LOC,
    .athr = &FlybywireState::FBW_FCU_ATHR,
};

// The module brings the first officer's FD or LS to the captain's itself.
constexpr FbwExpedRules kExpedRules{{
    {&FlybywireState::FBW_FCU_EXPED, kFbwNoSync},
    {&FlybywireState::FBW_EFIS_L_FD,
     {&FlybywireState::FBW_EFIS_L_FD, &FlybywireState::FBW_EFIS_R_FD, &FlybywireState::FBW_FD_SYNC,
      event_id(733, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_FD"), FbwSyncData::zero}},
    {&FlybywireState::FBW_EFIS_L_LS,
     {&FlybywireState::FBW_EFIS_L_LS, &FlybywireState::FBW_EFIS_R_LS, &FlybywireState::FBW_LS_SYNC,
      event_id(734, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_LS"), FbwSyncData::zero}},
}};

constexpr int kSmallIncrement = 100;  // feet
constexpr int kLargeIncrement = 1000;

}  // namespace

void process_fbw_EFIS_new(const FlybywireState& fbw, int efis_c_status, EfisSlots& output_EFIS)
{
    const EfisSide& side = kSides[fbw_efis_side(efis_c_status)];
    baro_number(fbw.*side.baro, output_EFIS);
    output_EFIS[efis_slot::baro_unit] = baro_unit(fbw.*side.hghpa);
    output_EFIS[efis_slot::baro_mode] = fbw.*side.baromode;
    for (std::size_t lamp = 0; lamp < kLampCount; ++lamp) {
        output_EFIS[efis_slot::efis_fd + lamp] = fbw.*side.lamps[lamp];
    }
}

void process_fbw_new(FlybywireState& fbw, int EXPEDSTATUS, OutputSlots& output, SimSink& sim)
{
    fbw_fcu_slots(fbw, kFcuFields, output);
    // The module's values arrive ready: the flags need not wait for the values.
    output[out_slot::is_mach] = fbw_lit(fbw.FBW_FCU_SPD_MACH != 0);
    fbw_follow_flag(fbw.FBW_FCU_HDG_TRK, output[out_slot::trk_fpa_mode]);
    fbw_exped_key(fbw, kExpedRules, exped_function(EXPEDSTATUS), output[out_slot::exped], sim);
    output[out_slot::alt_increment] = fbw.FBW_FCU_ALT_INC == 1 ? kLargeIncrement : kSmallIncrement;
}

void fbw_new_display(ProfileContext& context)
{
    FlybywireState& fbw = context.states.flybywire;
    process_fbw_EFIS_new(fbw, context.options.efis_c_status.load(), context.display.output_EFIS);
    process_fbw_new(fbw, context.options.EXPEDSTATUS.load(), context.display.output, context.sim);
}

}  // namespace skarveld
