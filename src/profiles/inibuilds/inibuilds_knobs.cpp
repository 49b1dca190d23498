#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/knobs.h"
#include "profiles/inibuilds/inibuilds_input.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

using Kept = ShownValues;

// The module's set events take whole knots or Mach times 100, degrees,
// feet, ft/min or degrees times 1000.
constexpr std::uint32_t kSetManagedSpeed = event_id(381, "Brindlecove-lvar_access.A320v2_setSPDDASH");
constexpr std::uint32_t kSetSpeed = event_id(382, "Brindlecove-lvar_access.A320v2_setSPD");
constexpr std::uint32_t kSetHeading = event_id(383, "Brindlecove-lvar_access.A320v2_setHDG");
constexpr std::uint32_t kSetAltitude = event_id(384, "Brindlecove-lvar_access.A320v2_setALT");
constexpr std::uint32_t kSetTrack = event_id(385, "Brindlecove-lvar_access.A320v2_setTRK");
constexpr std::uint32_t kSetVs = event_id(386, "Brindlecove-lvar_access.A320v2_setVS");
constexpr std::uint32_t kSetFpa = event_id(387, "Brindlecove-lvar_access.A320v2_setFPA");

// While a window shows dashes there is no value to set: the module steps it.
constexpr Steps kSpeedSteps = {event_id(388, "Brindlecove-lvar_access.A320v2_SPDINC"),
                               event_id(389, "Brindlecove-lvar_access.A320v2_SPDDEC")};
constexpr Steps kHeadingSteps = {event_id(390, "Brindlecove-lvar_access.A320v2_HDGINC"),
                                 event_id(391, "Brindlecove-lvar_access.A320v2_HDGDEC")};
constexpr Steps kVerticalSteps = {event_id(394, "Brindlecove-lvar_access.A320v2_VSINC"),
                                  event_id(395, "Brindlecove-lvar_access.A320v2_VSDEC")};

constexpr int kVerticalWindowDisabled = 3;  // A320v2_VSDASH
constexpr float kThousand = 1000.0f;

// One step of a window's value and its range; a wrapping range comes back in
// from the other end, any other stops at its ends.
struct Range {
    float step;
    float lowest;
    float highest;
    bool wraps = false;
};

constexpr Range kCompass = {1.0f, 0.0f, 360.0f, true};
constexpr Range kKnots = {1.0f, 100.0f, 399.0f};
constexpr Range kMachTimes100 = {1.0f, 10.0f, 99.0f};
constexpr Range kFeetPerMinute = {100.0f, -6000.0f, 6000.0f};
constexpr Range kDegreesTimes1000 = {100.0f, -9900.0f, 9900.0f};
constexpr Range kHundredFeet = {100.0f, 0.0f, 49000.0f};
constexpr Range kThousandFeet = {kThousand, 0.0f, 49000.0f};

// A window in one mode: its set event, the value the encoder last showed in
// it and whether that was a value rather than dashes, its range, and the
// module's relative steps.
struct Window {
    std::uint32_t set;
    float Kept::*kept;
    int Kept::*shows_value;
    Range range;
    Steps relative;
    // Managed speed steps from the aircraft's preset speed instead, which
    // follows each set at once, while the kept speed waits for the encoder.
    float InibuildsState::*steps_from = nullptr;
};

constexpr Window kHeading = {kSetHeading, &Kept::heading, &Kept::heading_shown, kCompass, kHeadingSteps};
constexpr Window kTrack = {kSetTrack, &Kept::track, &Kept::track_shown, kCompass, kHeadingSteps};
constexpr Window kMach = {kSetSpeed, &Kept::mach, &Kept::mach_shown, kMachTimes100, kSpeedSteps};
constexpr Window kSelectedSpeed = {kSetSpeed, &Kept::speed, &Kept::speed_shown, kKnots, kSpeedSteps};
constexpr Window kManagedSpeed = {kSetManagedSpeed, &Kept::speed, &Kept::speed_shown,
                                  kKnots, kSpeedSteps, &InibuildsState::A320v2_SPD_dash_update};
constexpr Window kVerticalSpeed = {kSetVs, &Kept::vertical_speed, &Kept::vertical_speed_shown, kFeetPerMinute,
                                   kVerticalSteps};
constexpr Window kPathAngle = {kSetFpa, &Kept::fpa, &Kept::fpa_shown, kDegreesTimes1000,
                               kVerticalSteps};

// One step from `from`, then into the range in any case, so that even a kept
// value far outside it sends a value within; a value that is no number
// counts as 0.
float turned(float from, int code, const Range& range)
{
    float to = (std::isfinite(from) ? from : 0.0f) + (turned_up(code) ? range.step : -range.step);
    const float span = range.highest - range.lowest;
    if (range.wraps && to > range.highest) {
        to -= span;
    } else if (range.wraps && to < range.lowest) {
        to += span;
    }
    return std::clamp(to, range.lowest, range.highest);
}

// Without a value from the panel: the kept value stepped and set while the
// window shows one, the module's own step while it shows dashes. The kept
// value keeps the step until the encoder overwrites it.
void turn_window(ProfileContext& context, const Window& window, int code)
{
    if (context.shown.*window.shows_value != 1) {
        context.sim.transmit(step_event(window.relative, code), 0);
        return;
    }
    float& kept = context.shown.*window.kept;
    const float from = window.steps_from != nullptr ? context.states.of<InibuildsState>().*window.steps_from : kept;
    kept = turned(from, code, window.range);
    context.sim.transmit(window.set, truncate_to_int(kept));
}

// A knob whose panel value goes to the window's own set event, as reported.
void turn_knob(ProfileContext& context, const Window& window, float ValueFeedback::*value,
               int ValueFeedback::*value_flag, int code)
{
    if (value_came_with(context.feedback, value_flag)) {
        context.sim.transmit(window.set, truncate_to_int(context.feedback.*value));
        return;
    }
    turn_window(context, window, code);
}

// The panel's speed goes to the managed preset only in knots. Up and down
// test the module's flags differently (1 against not 0); both are kept, so a
// flag of another value still picks the same event as it always did.
std::uint32_t panel_speed_event(const InibuildsState& ini, int code)
{
    const bool up = turned_up(code);
    const bool mach = up ? ini.A320v2_ISINMACH == 1 : ini.A320v2_ISINMACH != 0;
    const bool managed = up ? ini.A320v2_MANAGEDSPD != 0 : ini.A320v2_MANAGEDSPD == 1;
    return managed && !mach ? kSetManagedSpeed : kSetSpeed;
}

const Window& speed_window(const InibuildsState& ini)
{
    if (ini.A320v2_ISINMACH == 1) {
        return kMach;
    }
    return ini.A320v2_MANAGEDSPD == 1 ? kManagedSpeed : kSelectedSpeed;
}

}  // namespace

void ini_heading_knob(ProfileContext& context, int code)
{
    const Window& window = context.states.of<InibuildsState>().A320v2_HDGTRK == 1 ? kTrack : kHeading;
    turn_knob(context, window, &ValueFeedback::HDG_value, &ValueFeedback::HDG_value_dash, code);
}

void ini_speed_knob(ProfileContext& context, int code)
{
    const InibuildsState& ini = context.states.of<InibuildsState>();
    if (value_came_with(context.feedback, &ValueFeedback::SPD_value_dash)) {
        context.sim.transmit(panel_speed_event(ini, code), truncate_to_int(context.feedback.SPD_value));
        return;
    }
    turn_window(context, speed_window(ini), code);
}

// The altitude window always shows a value. Newer firmware's last reported
// altitude is sent even with a turn that carried none.
void ini_altitude_knob(ProfileContext& context, int code)
{
    if (context.feedback.NEW_FIRMWARE != 0) {
        context.sim.transmit(kSetAltitude, truncate_to_int(context.feedback.ALT_value));
        return;
    }
    const bool thousands = context.states.of<InibuildsState>().A320v2_ALTINC == 1;
    float& kept = context.shown.altitude_sent;
    // In 1000-ft steps the window lands on whole thousands.
    const float from = thousands ? std::round(kept / kThousand) * kThousand : kept;
    kept = turned(from, code, thousands ? kThousandFeet : kHundredFeet);
    context.sim.transmit(kSetAltitude, truncate_to_int(kept));
}

// A disabled flight path angle window takes nothing, not even relative steps.
void ini_vs_knob(ProfileContext& context, int code)
{
    const InibuildsState& ini = context.states.of<InibuildsState>();
    const bool angle = ini.A320v2_HDGTRK != 0;
    if (angle && ini.A320v2_VSDASH == kVerticalWindowDisabled) {
        return;
    }
    turn_knob(context, angle ? kPathAngle : kVerticalSpeed, &ValueFeedback::VS_value, &ValueFeedback::VS_value_dash,
              code);
}

}  // namespace skarveld
