#include "profiles/flybywire/flybywire_display.h"

#include <cstdint>
#include <span>

#include "profiles/common/efis_side.h"
#include "profiles/flybywire/flybywire_display_steps.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// EFIS lamps.

constexpr int kNoLamp = -1;  // a filter value that clears every lamp of its coding

// An ND filter value and the lamp it lights; the other lamps of the coding go dark.
struct FilterRow {
    int value;
    int lamp;
};

struct FilterCoding {
    std::span<const FilterRow> rows;  // a value not listed leaves the lamps as they are
    int first;                        // the slots the filter governs, first to last
    int last;
};

constexpr FilterRow kA320Rows[] = {
    {0, kNoLamp}, {1, efis_slot::efis_cstr}, {2, efis_slot::efis_vord},
    {4, efis_slot::efis_wpt}, {8, efis_slot::efis_ndb}, {16, efis_slot::efis_arpt},
};
constexpr FilterRow kOtherRows[] = {
    {0, kNoLamp}, {1, efis_slot::efis_cstr}, {2, efis_slot::efis_vord},
    {3, efis_slot::efis_wpt}, {4, efis_slot::efis_ndb}, {5, efis_slot::efis_arpt},
};
// The A380 reports CSTR and ARPT apart, so its filter covers three lamps.
constexpr FilterRow kA380Rows[] = {
    {0, kNoLamp}, {1, efis_slot::efis_wpt}, {2, efis_slot::efis_vord}, {3, efis_slot::efis_ndb},
};
constexpr FilterCoding kA320Filter{kA320Rows, efis_slot::efis_cstr, efis_slot::efis_arpt};
constexpr FilterCoding kOtherFilter{kOtherRows, efis_slot::efis_cstr, efis_slot::efis_arpt};
constexpr FilterCoding kA380Filter{kA380Rows, efis_slot::efis_wpt, efis_slot::efis_ndb};

const FilterRow* find_filter(const FilterCoding& coding, int filter)
{
    for (const FilterRow& row : coding.rows) {
        if (row.value == filter) {
            return &row;
        }
    }
    return nullptr;
}

void apply_filter(const FilterCoding& coding, int filter, EfisSlots& output_EFIS)
{
    const FilterRow* row = find_filter(coding, filter);
    if (row == nullptr) {
        return;
    }
    for (int slot = coding.first; slot <= coding.last; ++slot) {
        output_EFIS[slot] = fbw_lit(slot == row->lamp);
    }
}

// One side: the values the EFIS slots take as published, and the ND filter
// that lights the lamps it governs.
struct FbwEfisSide {
    EfisSideFields<FlybywireState> fields;
    int FlybywireState::*filter;
};

// The barometer is the same on both sides, in both numbers always: the
// encoder shows the one the unit selects.
constexpr EfisBaroFields<FlybywireState> kBaro{&FlybywireState::FBW_EFIS_BARO_HG, &FlybywireState::FBW_EFIS_BARO_HPA,
                                               &FlybywireState::EFIS_BAROMODE_FBW,
                                               &FlybywireState::EFIS_BAROSELECTOR_FBW};

// Captain first.
constexpr FbwEfisSide kSides[] = {
    {{kBaro, {&FlybywireState::FD_FBW, &FlybywireState::LS_FBW}}, &FlybywireState::EFIS_NDFILTER_FBW},
    {{kBaro, {&FlybywireState::FD2_FBW, &FlybywireState::LS2_FBW}}, &FlybywireState::FBW_ECAM_NDFILTER},
};

// The A380's own values; its FD lamp is the captain's on both sides.
constexpr FbwEfisSide kA380Sides[] = {
    {{kBaro,
      {&FlybywireState::FD_FBW, &FlybywireState::FBW_A380_LS_CAPT, &FlybywireState::FBW_A380_CSTR_CAPT, nullptr,
       nullptr, nullptr, &FlybywireState::FBW_A380_ARPT_CAPT}},
     &FlybywireState::FBW_A380_NDFILTER_CAPT},
    {{kBaro,
      {&FlybywireState::FD_FBW, &FlybywireState::FBW_A380_LS_FO, &FlybywireState::FBW_A380_CSTR_FO, nullptr,
       nullptr, nullptr, &FlybywireState::FBW_A380_ARPT_FO}},
     &FlybywireState::FBW_A380_NDFILTER_FO},
};

constexpr EfisBaroCoding kFbwBaro{fbw_inhg_hundredths, as_published, as_published};

// FCU.

constexpr float kDashedSpeed = -1.0f;

constexpr FbwFcuFields kFcuFields{
    .spd = &FlybywireState::SPD_FBW,
    .hdg = &FlybywireState::HDG_FBW,
    .alt = &FlybywireState::ALT_FBW,
    .vs = &FlybywireState::VS_FBW,
    .fpa = &FlybywireState::FPA_FBW,
    .spddash = &FlybywireState::SPDDASH_FBW,
    .hdgdash = &FlybywireState::HDGDASH_FBW,
    .vsdash = &FlybywireState::VSDASH_FBW,
    .spddot = &FlybywireState::SPDDOT_FBW,
    .hdgdot = &FlybywireState::HDGDOT_FBW,
    .altdot = &FlybywireState::ALTDOT_FBW,
    .ap1 = &FlybywireState::AP1_FBW,
    .ap2 = &FlybywireState::AP2_FBW,
    .appr = &FlybywireState::APPR_FBW,
    .loc = &FlybywireState::LOC_FBW,
    .athr = &FlybywireState::ATHR_FBW,
};

// The Mach flag and the speed arrive apart: the unit changes only once the
// value agrees with it, so a knots value is never shown as Mach.
void is_mach_once_agreeing(float spd, int isinmach, OutputSlots& output)
{
    if (isinmach == 0 && (spd >= 100.0f || spd == kDashedSpeed)) {
        output[out_slot::is_mach] = 0;
    } else if (isinmach != 0 && spd < 1.0f) {
        output[out_slot::is_mach] = 1;
    }
}

// The A380's FCU shows no managed dots.
void no_managed_dots(OutputSlots& output)
{
    output[out_slot::speed_managed] = 0;
    output[out_slot::heading_managed] = 0;
    output[out_slot::altitude_managed] = 0;
}

// The mode changes only once the old mode's value has cleared, so that the
// new mode never shows the old mode's number.
void trk_fpa(int trk, OutputSlots& output)
{
    if (trk == 1 && output[out_slot::vertical_speed] == 0) {
        output[out_slot::trk_fpa_mode] = 1;
    } else if (trk == 0 && output[out_slot::fpa] == 0) {
        output[out_slot::trk_fpa_mode] = 0;
    }
}

// The EXPED key and the sides it keeps in step.

constexpr std::uint32_t kFlightDirectorToggle = event_id(322, "TOGGLE_FLIGHT_DIRECTOR");

constexpr FbwExpedRule kFdRule{
    &FlybywireState::FD_FBW,
    {&FlybywireState::FD_FBW, &FlybywireState::FD2_FBW, &FlybywireState::FBW_FD_SYNC, kFlightDirectorToggle,
     FbwSyncData::zero_twice_if_on},
};

constexpr FbwExpedRules kExpedRules{{
    {&FlybywireState::EXPED_FBW, kFbwNoSync},
    kFdRule,
    {&FlybywireState::LS_FBW,
     {&FlybywireState::LS_FBW, &FlybywireState::LS2_FBW, &FlybywireState::FBW_LS_SYNC,
      event_id(327, "Halcyonwerk-lvar_access.LS2"), FbwSyncData::zero}},
}};

// The A380's EXPED key keeps the VV sides in step and its own LS values.
constexpr FbwExpedRules kA380ExpedRules{{
    {nullptr,
     {&FlybywireState::FBW_VV1, &FlybywireState::FBW_VV2, &FlybywireState::FBW_VV_SYNC,
      event_id(627, "Brindlecove-lvar_access.EVENT_FBW_VV2"), FbwSyncData::captain_on}},
    kFdRule,
    {&FlybywireState::FBW_A380_LS_CAPT,
     {&FlybywireState::FBW_A380_LS_CAPT, &FlybywireState::FBW_A380_LS_FO, &FlybywireState::FBW_LS_SYNC,
      event_id(644, "Brindlecove-lvar_access.EVENT_FBW_380_LS_SYNC"), FbwSyncData::zero}},
}};

}  // namespace

void process_fbw_EFIS(const FlybywireState& fbw, const FbwAircraft& aircraft, int efis_c_status,
                      EfisSlots& output_EFIS)
{
    const bool a380 = aircraft.FBW_380 == 1;
    const FbwEfisSide& side = (a380 ? kA380Sides : kSides)[efis_side(efis_c_status)];
    show_efis_side(fbw, side.fields, kFbwBaro, output_EFIS);
    const FilterCoding& coding = a380 ? kA380Filter : aircraft.FBW_320 == 1 ? kA320Filter : kOtherFilter;
    apply_filter(coding, fbw.*side.filter, output_EFIS);
}

void process_fbw(FlybywireState& fbw, const FbwAircraft& aircraft, int EXPEDSTATUS, OutputSlots& output,
                 SimSink& sim)
{
    const bool a380 = aircraft.FBW_380 == 1;
    fbw_fcu_slots(fbw, kFcuFields, output);
    is_mach_once_agreeing(fbw.SPD_FBW, fbw.ISINMACH_FBW, output);
    if (a380) {
        no_managed_dots(output);
    }
    trk_fpa(fbw.TRK_FBW, output);
    fbw_exped_key(fbw, a380 ? kA380ExpedRules : kExpedRules, exped_function(EXPEDSTATUS), output[out_slot::exped],
                  sim);
    output[out_slot::alt_increment] = fbw.ALTINC_FBW;
}

void fbw_display(ProfileContext& context)
{
    FlybywireState& fbw = context.states.of<FlybywireState>();
    const FbwAircraft aircraft{.FBW_320 = context.id.FBW_320, .FBW_380 = context.id.FBW_380};
    process_fbw_EFIS(fbw, aircraft, context.options.efis_c_status.load(), context.display.output_EFIS);
    process_fbw(fbw, aircraft, context.options.EXPEDSTATUS.load(), context.display.output, context.sim);
    context.display.selected_vertical_speed = fbw.VS_FBW;
}

}  // namespace skarveld
