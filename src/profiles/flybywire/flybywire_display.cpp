#include "profiles/flybywire/flybywire_display.h"

#include <cstdint>
#include <span>

#include "base/numbers.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

int lit(bool on)
{
    return on ? 1 : 0;
}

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
        output_EFIS[slot] = lit(slot == row->lamp);
    }
}

enum Side : int { kCaptain, kFirstOfficer };

// The values that feed one side's lamps, captain first.
struct EfisSide {
    int FlybywireState::*fd;
    int FlybywireState::*ls;
    int FlybywireState::*filter;
};
constexpr EfisSide kSides[] = {
    {&FlybywireState::FD_FBW, &FlybywireState::LS_FBW, &FlybywireState::EFIS_NDFILTER_FBW},
    {&FlybywireState::FD2_FBW, &FlybywireState::LS2_FBW, &FlybywireState::FBW_ECAM_NDFILTER},
};

// The A380's own values; its FD lamp is the captain's on both sides.
struct A380Side {
    int FlybywireState::*ls;
    int FlybywireState::*cstr;
    int FlybywireState::*arpt;
    int FlybywireState::*filter;
};
constexpr A380Side kA380Sides[] = {
    {&FlybywireState::FBW_A380_LS_CAPT, &FlybywireState::FBW_A380_CSTR_CAPT, &FlybywireState::FBW_A380_ARPT_CAPT,
     &FlybywireState::FBW_A380_NDFILTER_CAPT},
    {&FlybywireState::FBW_A380_LS_FO, &FlybywireState::FBW_A380_CSTR_FO, &FlybywireState::FBW_A380_ARPT_FO,
     &FlybywireState::FBW_A380_NDFILTER_FO},
};

void a380_lamps(const FlybywireState& fbw, const A380Side& side, EfisSlots& output_EFIS)
{
    output_EFIS[efis_slot::efis_fd] = fbw.FD_FBW;
    output_EFIS[efis_slot::efis_ls] = fbw.*side.ls;
    output_EFIS[efis_slot::efis_cstr] = fbw.*side.cstr;
    output_EFIS[efis_slot::efis_arpt] = fbw.*side.arpt;
    apply_filter(kA380Filter, fbw.*side.filter, output_EFIS);
}

void a32x_lamps(const FlybywireState& fbw, const EfisSide& side, const FilterCoding& coding,
                EfisSlots& output_EFIS)
{
    output_EFIS[efis_slot::efis_fd] = fbw.*side.fd;
    output_EFIS[efis_slot::efis_ls] = fbw.*side.ls;
    apply_filter(coding, fbw.*side.filter, output_EFIS);
}

// FCU windows.

constexpr float kDashedSpeed = -1.0f;
constexpr float kVsShownLimit = 9900.0f;  // ft/min; beyond it the window keeps its value
constexpr double kFpaShownLimit = 9.9;    // degrees, compared in double precision

// The module reports knots from 100 up and Mach as a fraction below 1.
void speed_slots(float spd, int isinmach, OutputSlots& output)
{
    output[out_slot::speed] = spd >= 100.0f && spd < 1000.0f ? round_to_int(spd) : 0;
    output[out_slot::mach] = spd >= 0.0f && spd < 1.0f ? round_to_int(spd * 100.0f) : 0;
    // The Mach flag and the speed arrive apart: the unit changes only once the
    // value agrees with it, so a knots value is never shown as Mach.
    if (isinmach == 0 && (spd >= 100.0f || spd == kDashedSpeed)) {
        output[out_slot::is_mach] = 0;
    } else if (isinmach != 0 && spd < 1.0f) {
        output[out_slot::is_mach] = 1;
    }
}

void vertical_slots(float vs, float fpa, OutputSlots& output)
{
    if (vs >= -kVsShownLimit && vs <= kVsShownLimit) {
        output[out_slot::vertical_speed] = round_to_int(vs);
    }
    const double angle = fpa;
    if (angle >= -kFpaShownLimit && angle <= kFpaShownLimit) {
        output[out_slot::fpa] = round_to_int(fpa * 1000.0f);
    }
}

void managed_dots(const FlybywireState& fbw, const FbwAircraft& aircraft, OutputSlots& output)
{
    // The A380's FCU shows no managed dots.
    if (aircraft.FBW_380 == 1) {
        output[out_slot::speed_managed] = 0;
        output[out_slot::heading_managed] = 0;
        output[out_slot::altitude_managed] = 0;
        return;
    }
    output[out_slot::speed_managed] = lit(fbw.SPDDOT_FBW == 1);
    output[out_slot::heading_managed] = lit(fbw.HDGDOT_FBW == 1);
    if (fbw.ALTDOT_FBW == 0 || fbw.ALTDOT_FBW == 1) {
        output[out_slot::altitude_managed] = fbw.ALTDOT_FBW;
    }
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

void lamps(const FlybywireState& fbw, OutputSlots& output)
{
    output[out_slot::ap1] = lit(fbw.AP1_FBW == 1);
    output[out_slot::ap2] = lit(fbw.AP2_FBW == 1);
    output[out_slot::appr] = lit(fbw.APPR_FBW == 1);
    output[out_slot::loc] = lit(fbw.LOC_FBW == 1);
    output[out_slot::athr] = lit(fbw.ATHR_FBW != 0);
}

// The EXPED key and the sides it keeps in step.

constexpr std::uint32_t kFlightDirectorToggle = event_id(322, "TOGGLE_FLIGHT_DIRECTOR");
constexpr std::uint32_t kA380VvSync = event_id(627, "Brindlecove-lvar_access.EVENT_FBW_VV2");

// One side's LS against the other's, and the event that brings them together.
struct LsSync {
    int FlybywireState::*captain;
    int FlybywireState::*first_officer;
    std::uint32_t event;
};
constexpr LsSync kLsSync{&FlybywireState::LS_FBW, &FlybywireState::LS2_FBW,
                         event_id(327, "Halcyonwerk-lvar_access.LS2")};
constexpr LsSync kA380LsSync{&FlybywireState::FBW_A380_LS_CAPT, &FlybywireState::FBW_A380_LS_FO,
                             event_id(644, "Brindlecove-lvar_access.EVENT_FBW_380_LS_SYNC")};

// True once per disagreement of the two sides: the latch holds until they agree.
bool sync_due(int captain, int first_officer, int& latch)
{
    if (captain == first_officer) {
        latch = 0;
        return false;
    }
    if (latch != 0) {
        return false;
    }
    latch = 1;
    return true;
}

void exped_as_exped(FlybywireState& fbw, const FbwAircraft& aircraft, int& slot, SimSink& sim)
{
    if (aircraft.FBW_380 != 1) {
        slot = lit(fbw.EXPED_FBW == 1);
        return;
    }
    slot = 0;
    if (sync_due(fbw.FBW_VV1, fbw.FBW_VV2, fbw.FBW_VV_SYNC)) {
        sim.transmit(kA380VvSync, lit(fbw.FBW_VV1 == 1));
    }
}

void exped_as_fd(FlybywireState& fbw, int& slot, SimSink& sim)
{
    slot = lit(fbw.FD_FBW == 1);
    if (!sync_due(fbw.FD_FBW, fbw.FD2_FBW, fbw.FBW_FD_SYNC)) {
        return;
    }
    sim.transmit(kFlightDirectorToggle, 0);
    // Twice when the captain's FD is on.
    if (fbw.FD_FBW != 0) {
        sim.transmit(kFlightDirectorToggle, 0);
    }
}

void exped_as_ls(FlybywireState& fbw, const FbwAircraft& aircraft, int& slot, SimSink& sim)
{
    const LsSync& ls = aircraft.FBW_380 == 1 ? kA380LsSync : kLsSync;
    slot = lit(fbw.*ls.captain == 1);
    if (sync_due(fbw.*ls.captain, fbw.*ls.first_officer, fbw.FBW_LS_SYNC)) {
        sim.transmit(ls.event, 0);
    }
}

void exped_key(FlybywireState& fbw, const FbwAircraft& aircraft, int EXPEDSTATUS, int& slot, SimSink& sim)
{
    switch (EXPEDSTATUS) {
    case 0:
        exped_as_exped(fbw, aircraft, slot, sim);
        break;
    case 1:
        exped_as_fd(fbw, slot, sim);
        break;
    case 2:
        exped_as_ls(fbw, aircraft, slot, sim);
        break;
    case 3:
        slot = 0;
        break;
    default:
        break;
    }
}

}  // namespace

void process_fbw_EFIS(const FlybywireState& fbw, const FbwAircraft& aircraft, int efis_c_status,
                      EfisSlots& output_EFIS)
{
    // Both numbers always: the encoder shows the one the unit selects.
    output_EFIS[efis_slot::baro_hg] = round_to_int(fbw.FBW_EFIS_BARO_HG * 100.0f);
    output_EFIS[efis_slot::baro_hpa] = round_to_int(fbw.FBW_EFIS_BARO_HPA);
    output_EFIS[efis_slot::baro_unit] = fbw.EFIS_BAROSELECTOR_FBW;
    output_EFIS[efis_slot::baro_mode] = fbw.EFIS_BAROMODE_FBW;
    const Side side = efis_c_status == 2 ? kFirstOfficer : kCaptain;
    if (aircraft.FBW_380 == 1) {
        a380_lamps(fbw, kA380Sides[side], output_EFIS);
    } else {
        a32x_lamps(fbw, kSides[side], aircraft.FBW_320 == 1 ? kA320Filter : kOtherFilter, output_EFIS);
    }
}

void process_fbw(FlybywireState& fbw, const FbwAircraft& aircraft, int EXPEDSTATUS, OutputSlots& output,
                 SimSink& sim)
{
    speed_slots(fbw.SPD_FBW, fbw.ISINMACH_FBW, output);
    // No range check: a dashed heading of -1 reaches the encoder as -1.
    output[out_slot::heading] = round_to_int(fbw.HDG_FBW);
    output[out_slot::altitude] = round_to_int(fbw.ALT_FBW);
    vertical_slots(fbw.VS_FBW, fbw.FPA_FBW, output);
    output[out_slot::speed_dashes] = lit(fbw.SPDDASH_FBW != 0);
    output[out_slot::heading_dashes] = lit(fbw.HDGDASH_FBW == 1);
    managed_dots(fbw, aircraft, output);
    output[out_slot::vs_mode] = lit(fbw.VSDASH_FBW != 0);
    trk_fpa(fbw.TRK_FBW, output);
    lamps(fbw, output);
    exped_key(fbw, aircraft, EXPEDSTATUS, output[out_slot::exped], sim);
    output[out_slot::alt_increment] = fbw.ALTINC_FBW;
    // The annunciator switch at 0 is the lamp test.
    output[out_slot::all_on] = lit(fbw.ANN_FBW == 0);
}

void fbw_display(ProfileContext& context)
{
    FlybywireState& fbw = context.states.flybywire;
    const FbwAircraft aircraft{.FBW_320 = context.id.FBW_320, .FBW_380 = context.id.FBW_380};
    process_fbw_EFIS(fbw, aircraft, context.options.efis_c_status.load(), context.display.output_EFIS);
    process_fbw(fbw, aircraft, context.options.EXPEDSTATUS.load(), context.display.output, context.sim);
}

}  // namespace skarveld
