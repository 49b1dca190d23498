#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/fcu_knobs.h"
#include "profiles/common/knobs.h"
#include "profiles/flybywire/flybywire_input.h"
#include "profiles/flybywire/flybywire_input_new.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// The module's setters take whole numbers: knots or Mach times 100, degrees,
// ft/min or tenths of a degree.
constexpr std::uint32_t kSpeedSet = event_id(338, "Halcyonwerk-lvar_access_fbw.SPDDEC");
constexpr std::uint32_t kHeadingSet = event_id(339, "Halcyonwerk-lvar_access_fbw.HDGDEC");
constexpr std::uint32_t kVerticalSet = event_id(340, "Halcyonwerk-lvar_access_fbw.VSDEC");
constexpr std::uint32_t kVsZero = event_id(219, "Halcyonwerk-lvar_access_fbw.VSZERO");
constexpr std::uint32_t kVsHold = event_id(218, "Halcyonwerk-lvar_access_fbw.VSHOLD");

// While a window shows dashes the aircraft's own step events select it.
constexpr Steps kHeadingSteps = {event_id(205, "A32NX.FCU_HDG_INC"), event_id(206, "HEADING_BUG_DEC")};
constexpr Steps kSpeedSteps = {event_id(203, "AP_SPD_VAR_INC"), event_id(204, "AP_SPD_VAR_DEC")};
constexpr Steps kVsSteps = {event_id(212, "AP_VS_VAR_INC"), event_id(213, "AP_VS_VAR_DEC")};

constexpr float kDashed = -1.0f;  // the module's speed and heading while their window shows dashes
constexpr float kFullCircle = 360.0f;
constexpr double kPanelAnglePerTenth = 100.0;  // the panel's angles are degrees times 1000

// A value the display encoder keeps and the older firmware's turns step, in
// the module's units: `panel_units` of the shown value make one.
struct Running {
    float ShownValues::*shown;
    float step;
    float lowest;
    float highest;
    float panel_units = 1.0f;
};

constexpr Running kKnots{&ShownValues::speed, 1.0f, 100.0f, 399.0f};
constexpr Running kMach{&ShownValues::mach, 1.0f, 10.0f, 99.0f};  // times 100
constexpr Running kVerticalSpeed{&ShownValues::vertical_speed_now, 100.0f, -6000.0f, 6000.0f};
// Tenths of a degree; the panel counts degrees times 1000.
constexpr Running kPathAngle{&ShownValues::fpa_now, 1.0f, -99.0f, 99.0f, static_cast<float>(kPanelAnglePerTenth)};

bool new_firmware(const ProfileContext& context)
{
    return context.feedback.NEW_FIRMWARE != 0;
}

// Whether the turn sets a value rather than stepping the aircraft: newer
// firmware says so with the turn, with older the aircraft's window shows one.
bool sets_value(const ProfileContext& context, int ValueFeedback::*dash, bool aircraft_shows_value)
{
    return new_firmware(context) ? context.feedback.*dash != 0 : aircraft_shows_value;
}

void step_aircraft(ProfileContext& context, const Steps& steps, int code)
{
    context.sim.transmit(step_event(steps, code), 0);
}

std::int32_t step_running(ProfileContext& context, const Running& running, int code)
{
    float& shown = context.shown.*running.shown;
    const float from = std::trunc(shown / running.panel_units);
    const float to = stepped(from, running.step, code, running.lowest, running.highest);
    shown = to * running.panel_units;
    return truncate_to_int(to);
}

// One degree round the compass; a heading that is no number counts as 0.
float turned_heading(float heading, int code)
{
    const float from = std::isfinite(heading) ? heading : 0.0f;
    if (turned_up(code)) {
        const float up = from + 1.0f;
        return up >= kFullCircle ? 0.0f : up;
    }
    const float down = from - 1.0f;
    return down < 0.0f ? kFullCircle - 1.0f : down;
}

// What the knobs read of the aircraft's FCU; each variant reads it from the
// values its module is asked for.
struct FcuReading {
    bool heading_dashed;
    bool speed_dashed;
    bool in_mach;
    bool trk_fpa;
    float vertical;  // ft/min, or degrees in TRK-FPA; the module reports exactly 0 while it holds no target
};

FcuReading older_reading(const FlybywireState& fbw)
{
    const bool trk_fpa = fbw.TRK_FBW != 0;
    return {fbw.HDG_FBW == kDashed, fbw.SPD_FBW == kDashed, fbw.ISINMACH_FBW != 0, trk_fpa,
            trk_fpa ? fbw.FPA_FBW : fbw.VS_FBW};
}

// The flags as the display derivation reads them.
FcuReading newer_reading(const FlybywireState& fbw)
{
    return {fbw.FBW_FCU_HDG_DASH == 1, fbw.FBW_FCU_SPD_DASH != 0, fbw.FBW_FCU_SPD_MACH != 0, fbw.FBW_FCU_HDG_TRK == 1,
            fbw.FBW_FCU_VS};
}

void heading_knob(ProfileContext& context, const FcuReading& fcu, int code)
{
    if (!sets_value(context, &ValueFeedback::HDG_value_dash, !fcu.heading_dashed)) {
        step_aircraft(context, kHeadingSteps, code);
        return;
    }
    float heading = context.feedback.HDG_value;
    if (!new_firmware(context)) {
        float& shown = context.shown.heading_or_track;
        shown = turned_heading(shown, code);
        heading = shown;
    }
    context.sim.transmit(kHeadingSet, truncate_to_int(heading));
}

void speed_knob(ProfileContext& context, const FcuReading& fcu, int code)
{
    if (!sets_value(context, &ValueFeedback::SPD_value_dash, !fcu.speed_dashed)) {
        step_aircraft(context, kSpeedSteps, code);
        return;
    }
    if (!new_firmware(context)) {
        context.sim.transmit(kSpeedSet, step_running(context, fcu.in_mach ? kMach : kKnots, code));
        return;
    }
    // Only while the speed last shown is of the mode's kind (knots from 100
    // up, Mach times 100 below 100), so that a value of the other kind
    // never sets the speed.
    const bool shown_in_mode = fcu.in_mach ? context.shown.mach < 100.0f : context.shown.speed >= 100.0f;
    if (shown_in_mode) {
        context.sim.transmit(kSpeedSet, truncate_to_int(context.feedback.SPD_value));
    }
}

void vs_knob(ProfileContext& context, const FcuReading& fcu, int code)
{
    if (!sets_value(context, &ValueFeedback::VS_value_dash, fcu.vertical != 0.0f)) {
        step_aircraft(context, kVsSteps, code);
        return;
    }
    if (!new_firmware(context)) {
        context.sim.transmit(kVerticalSet, step_running(context, fcu.trk_fpa ? kPathAngle : kVerticalSpeed, code));
        return;
    }
    const double value = context.feedback.VS_value;
    context.sim.transmit(kVerticalSet, truncate_to_int(fcu.trk_fpa ? value / kPanelAnglePerTenth : value));
}

const FlybywireState& fbw_of(const ProfileContext& context)
{
    return context.states.of<FlybywireState>();
}

}  // namespace

void fbw_heading_knob(ProfileContext& context, int code)
{
    heading_knob(context, older_reading(fbw_of(context)), code);
}

void fbw_speed_knob(ProfileContext& context, int code)
{
    speed_knob(context, older_reading(fbw_of(context)), code);
}

void fbw_altitude_knob(ProfileContext& context, int code)
{
    altitude_knob(context, code, fbw_of(context).ALTINC_FBW);
}

// Pushed levels off, pulled holds the vertical speed.
void fbw_vs_knob_pushed_or_pulled(ProfileContext& context, int code)
{
    vs_knob_pushed_or_pulled(context, code, kVsZero, kVsHold);
}

void fbw_vs_knob(ProfileContext& context, int code)
{
    vs_knob(context, older_reading(fbw_of(context)), code);
}

void fbw_new_heading_knob(ProfileContext& context, int code)
{
    heading_knob(context, newer_reading(fbw_of(context)), code);
}

void fbw_new_speed_knob(ProfileContext& context, int code)
{
    speed_knob(context, newer_reading(fbw_of(context)), code);
}

void fbw_new_vs_knob(ProfileContext& context, int code)
{
    vs_knob(context, newer_reading(fbw_of(context)), code);
}

}  // namespace skarveld
