// The newer variant's derivation: the A32NX development build publishes each
// EFIS value per side and the FCU's values ready to show.
#include <cstdint>

#include "profiles/common/baro.h"
#include "profiles/common/efis_side.h"
#include "profiles/flybywire/flybywire_display.h"
#include "profiles/flybywire/flybywire_display_steps.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// EFIS.

constexpr float kHpaAbove = 100.0f;  // a barometer value above it is hPa, otherwise inHg

// The module's barometer unit in the slot's terms; any other unit selects neither.
int baro_unit(int hghpa)
{
    constexpr int kModuleHpa = 1;
    constexpr int kModuleInhg = 2;
    if (hghpa == kModuleHpa) {
        return kBaroUnitHpa;
    }
    return hghpa == kModuleInhg ? kBaroUnitInhg : kBaroUnitNone;
}

constexpr EfisBaroCoding kBaroCoding{fbw_inhg_hundredths, as_published, baro_unit, kHpaAbove};

// One value per side for both units; captain first.
constexpr EfisSideFields<FlybywireState> kSides[] = {
    {{&FlybywireState::FBW_EFIS_L_BARO, nullptr, &FlybywireState::FBW_EFIS_L_BAROMODE,
      &FlybywireState::FBW_EFIS_L_HGHPA},
     {&FlybywireState::FBW_EFIS_L_FD, &FlybywireState::FBW_EFIS_L_LS, &FlybywireState::FBW_EFIS_L_CSTR,
      &FlybywireState::FBW_EFIS_L_WPT, &FlybywireState::FBW_EFIS_L_VOR, &FlybywireState::FBW_EFIS_L_NDB,
      &FlybywireState::FBW_EFIS_L_ARPT}},
    {{&FlybywireState::FBW_EFIS_R_BARO, nullptr, &FlybywireState::FBW_EFIS_R_BAROMODE,
      &FlybywireState::FBW_EFIS_R_HGHPA},
     {&FlybywireState::FBW_EFIS_R_FD, &FlybywireState::FBW_EFIS_R_LS, &FlybywireState::FBW_EFIS_R_CSTR,
      &FlybywireState::FBW_EFIS_R_WPT, &FlybywireState::FBW_EFIS_R_VOR, &FlybywireState::FBW_EFIS_R_NDB,
      &FlybywireState::FBW_EFIS_R_ARPT}},
};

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
    show_efis_side(fbw, kSides[efis_side(efis_c_status)], kBaroCoding, output_EFIS);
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
    FlybywireState& fbw = context.states.of<FlybywireState>();
    process_fbw_EFIS_new(fbw, context.options.efis_c_status.load(), context.display.output_EFIS);
    process_fbw_new(fbw, context.options.EXPEDSTATUS.load(), context.display.output, context.sim);
    context.display.selected_vertical_speed = fbw.VS_FBW;
}

}  // namespace skarveld
