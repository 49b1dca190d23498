#include "profiles/fenix/fenix_sync.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "base/numbers.h"
#include "profiles/common/panel_codes.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr float kNudgeRange = 20.0f;
constexpr int kGiveUpStatus = 3;

constexpr std::uint32_t kSpeedUpdate[] = {event_id(424, "Brindlecove-lvar_access.EVENT_SPDUPDATE_FENIX")};
constexpr std::uint32_t kHeadingUpdate[] = {event_id(425, "Brindlecove-lvar_access.EVENT_HDGUPDATE_FENIX")};
constexpr std::uint32_t kAltitudeUpdate[] = {event_id(426, "Brindlecove-lvar_access.EVENT_ALTUPDATE_FENIX")};
constexpr std::uint32_t kVerticalUpdate[] = {event_id(427, "Brindlecove-lvar_access.EVENT_VSUPDATE_FENIX")};
constexpr std::uint32_t kCaptainBaroUpdate =
    event_id(491, "Brindlecove-lvar_access.EVENT_FENIX_BARO_BRUTEFORCE");
constexpr std::uint32_t kFirstOfficerBaroUpdate =
    event_id(556, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_BRUTEFORCE");
constexpr std::uint32_t kBaroCaptain[] = {kCaptainBaroUpdate};
constexpr std::uint32_t kBaroFirstOfficer[] = {kFirstOfficerBaroUpdate};
constexpr std::uint32_t kBaroBothSides[] = {kFirstOfficerBaroUpdate, kCaptainBaroUpdate};

// One knob's reconciliation: the difference in steps and whether a nudge is
// possible at all (the panel reported a value that compares with the
// aircraft's).
struct Knob {
    bool may_nudge;
    float delta;
    float lower;
    float upper;
    std::span<const std::uint32_t> events;
};

// Sends the nudge when the difference lies strictly inside the range and is
// at least one whole step; tells whether the panel's value is given up.
bool settle(const Knob& knob, int status, SimSink& sim)
{
    if (knob.may_nudge && knob.lower < knob.delta && knob.delta < knob.upper) {
        const std::int32_t steps = saturating_trunc<std::int32_t>(knob.delta);
        if (steps != 0) {
            for (const std::uint32_t event : knob.events) {
                sim.transmit(event, steps);
            }
        }
    }
    return status == kGiveUpStatus && (knob.delta > knob.upper || knob.delta < knob.lower);
}

// Only a panel with value reports, after a knob or button input, is
// reconciled: from the heading knob's turns to 89, or from 100 to 200, which
// leaves out the last input's start value.
bool reconcilable(const ValueFeedback& feedback)
{
    const int code = feedback.LLH;
    const bool input_code = (code >= kHeadingKnobUp && code <= 89) || (code >= 100 && code <= 200);
    return input_code && feedback.NEW_FIRMWARE == 1;
}

float difference(float panel, double aircraft, double scale)
{
    return narrow_to_float((static_cast<double>(panel) - aircraft) / scale);
}

// The shortest way round the compass, -180 to below 180 degrees: the panel
// at 001 is three degrees right of the aircraft at 358.
float heading_difference(float panel, float aircraft)
{
    constexpr double kFullCircle = 360.0;
    double turn = std::fmod(static_cast<double>(panel) - static_cast<double>(aircraft), kFullCircle);
    if (turn >= kFullCircle / 2) {
        turn -= kFullCircle;
    } else if (turn < -kFullCircle / 2) {
        turn += kFullCircle;
    }
    return narrow_to_float(turn);
}

// Below 100 a speed is a Mach number times 100, from 100 on knots.
bool same_speed_scale(float panel, float aircraft)
{
    return (panel < 100.0f && aircraft < 100.0f) || (panel >= 100.0f && aircraft >= 100.0f);
}

// The altitude steps of the aircraft's increment switch bound the nudge; an
// unknown switch position keeps the last bounds.
void set_altitude_bounds(int FENIX_ALT_INC, FenixBruteForce& sync)
{
    if (FENIX_ALT_INC == 1) {
        sync.alt_FENIX_scrollacceleration = 200.0f;
        sync.alt_FENIX_scrollacceleration2 = -200.0f;
    } else if (FENIX_ALT_INC == 0) {
        sync.alt_FENIX_scrollacceleration = 20.0f;
        sync.alt_FENIX_scrollacceleration2 = -20.0f;
    }
}

Knob nudge_knob(bool may_nudge, float delta, std::span<const std::uint32_t> events)
{
    return Knob{may_nudge, delta, -kNudgeRange, kNudgeRange, events};
}

// The side the panel drives; the first officer's setting is the reference
// when it drives that side alone.
struct BaroSide {
    float hg;
    float hpa;
    int mode;  // 0 inHg, 1 hPa
    std::span<const std::uint32_t> events;
};

// An unknown side setting drives both, as both sides do.
BaroSide baro_side(const FenixState& fenix, EfisSides sides)
{
    switch (sides) {
    case EfisSides::first_officer:
        return {fenix.FENIX_ECAM_BARO_HG, fenix.FENIX_ECAM_BARO_HPA, fenix.FENIX_ECAM_BARO_MODE,
                kBaroFirstOfficer};
    case EfisSides::captain:
        return {fenix.FENIX_EFIS_BARO_HG, fenix.FENIX_EFIS_BARO_HPA, fenix.FENIX_EFIS_BARO_MODE,
                kBaroCaptain};
    case EfisSides::both:
    case EfisSides::unknown:
        break;
    }
    return {fenix.FENIX_EFIS_BARO_HG, fenix.FENIX_EFIS_BARO_HPA, fenix.FENIX_EFIS_BARO_MODE, kBaroBothSides};
}

}  // namespace

void FENIX_brute_force(int status, const FenixView& view, FenixBruteForce& sync,
                       SendPermissions& permissions, SimSink& sim)
{
    const ValueFeedback& p = view.feedback;
    if (!reconcilable(p)) {
        return;
    }
    const FenixState& fenix = view.fenix;
    sync.delta_SPD = difference(p.SPD_value, fenix.FENIX_SPD, 1.0);
    sync.delta_HDG = heading_difference(p.HDG_value, fenix.FENIX_HDG);
    sync.delta_ALT = difference(p.ALT_value, view.FENIX_ALT, 100.0);
    sync.delta_VS = difference(p.VS_value, fenix.FENIX_VS, 100.0);
    switch (p.LLH) {
    case kSpeedKnobUp:
    case kSpeedKnobDown: {
        const bool may = p.spd_initial_brute == 1 && p.SPD_value_dash == 1 &&
                         same_speed_scale(p.SPD_value, fenix.FENIX_SPD);
        if (settle(nudge_knob(may, sync.delta_SPD, kSpeedUpdate), status, sim)) {
            permissions.SPD_send = 1;
            permissions.MACH_send = 1;
        }
        break;
    }
    case kHeadingKnobUp:
    case kHeadingKnobDown: {
        const bool may = p.hdg_initial_brute == 1 && p.HDG_value_dash == 1;
        if (settle(nudge_knob(may, sync.delta_HDG, kHeadingUpdate), status, sim)) {
            permissions.HDG_send = 1;
        }
        break;
    }
    case kAltitudeKnobUp:
    case kAltitudeKnobDown: {
        set_altitude_bounds(fenix.FENIX_ALT_INC, sync);
        const Knob knob{p.alt_initial_brute == 1 && p.ALT_value != 0.0f, sync.delta_ALT,
                        sync.alt_FENIX_scrollacceleration2, sync.alt_FENIX_scrollacceleration,
                        kAltitudeUpdate};
        if (settle(knob, status, sim)) {
            permissions.ALT_send = 1;
        }
        break;
    }
    case kVsKnobUp:
    case kVsKnobDown: {
        const bool may = p.vs_initial_brute == 1 && p.VS_value_dash == 1;
        if (settle(nudge_knob(may, sync.delta_VS, kVerticalUpdate), status, sim)) {
            permissions.VS_send = 1;
            permissions.FPA_send = 1;
        }
        break;
    }
    default:
        break;
    }
}

void FENIX_brute_force_EFIS(int status, const FenixView& view, int efis_c_status,
                            FenixBruteForce& sync, SendPermissions& permissions, SimSink& sim)
{
    const ValueFeedback& p = view.feedback;
    if (!reconcilable(p)) {
        return;
    }
    const BaroSide side = baro_side(view.fenix, efis_sides(efis_c_status));
    // The panel counts inHg in whole hundredths; the aircraft's float only
    // approximates them, and 29.92 times 100 would fall just short of 2992.
    const double aircraft = side.mode == 0 ? std::round(static_cast<double>(side.hg) * 100.0)
                                           : static_cast<double>(side.hpa);
    sync.delta_baro = difference(p.baro_value, aircraft, 1.0);
    if (p.LLH != kBaroKnobUp && p.LLH != kBaroKnobDown) {
        return;
    }
    const bool comparable = (p.baro_value / 100.0f < 100.0f && side.hg < 100.0f) ||
                            (p.baro_value >= 100.0f && side.hpa >= 100.0f);
    const bool may = p.baro_initial_brute == 1 && comparable;
    if (settle(nudge_knob(may, sync.delta_baro, side.events), status, sim)) {
        permissions.baro_send = 1;
    }
}

void FenixReconciliation::reconcile(int status, bool baro, SendPermissions& permissions)
{
    FENIX_brute_force(status, view_, sync_, permissions, sim_);
    if (baro) {
        FENIX_brute_force_EFIS(status, view_, options_.efis_c_status.load(), sync_, permissions,
                               sim_);
    }
}

}  // namespace skarveld
