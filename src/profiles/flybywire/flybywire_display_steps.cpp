/*
 * Fills the FCU slots and serves the EXPED key for both variants, reading whichever state members
 * the caller's tables name. One entry point writes windows, dashes, dots and lamps and sends
 * nothing; the other sets a single lamp and may send a sync event. Slots carry over between calls,
 * since several steps leave a slot alone when its value is out of range.
 */
#include "profiles/flybywire/flybywire_display_steps.h"

#include <cstddef>

#include "base/numbers.h"

namespace skarveld {
namespace {

constexpr float kVsShownLimit = 9900.0f;  // ft/min; beyond it the window keeps its value
constexpr double kFpaShownLimit = 9.9;    // degrees, compared in double precision

// The module reports knots from 100 up and Mach as a fraction below 1.
void speed_windows(float spd, OutputSlots& output)
{
    // Knots and Mach share one input, so at most one slot is nonzero: 250 gives speed 250 and mach
    // 0, 0.78 gives speed 0 and mach 78. A dashed -1 zeroes both.
    output[out_slot::speed] = spd >= 100.0f && spd < 1000.0f ? round_to_int(spd) : 0;
    output[out_slot::mach] = spd >= 0.0f && spd < 1.0f ? round_to_int(spd * 100.0f) : 0;
}

void vertical_windows(float vs, float fpa, OutputSlots& output)
{
    if (vs >= -kVsShownLimit && vs <= kVsShownLimit) {
        output[out_slot::vertical_speed] = round_to_int(vs);
    }
    const double angle = fpa;
    // The slot holds thousandths of a degree. When vs and fpa name the same member, 1500 ft/min
    // fails this test and the old angle stays, while -3.0 degrees fills both slots, as -3 and
    // -3000.
    if (angle >= -kFpaShownLimit && angle <= kFpaShownLimit) {
        output[out_slot::fpa] = round_to_int(fpa * 1000.0f);
    }
}

void dashes(const FlybywireState& fbw, const FbwFcuFields& fields, OutputSlots& output)
{
    output[out_slot::speed_dashes] = fbw_lit(fbw.*fields.spddash != 0);
    output[out_slot::heading_dashes] = fbw_lit(fbw.*fields.hdgdash == 1);
    output[out_slot::vs_mode] = fbw_lit(fbw.*fields.vsdash != 0);
}

void managed_dots(const FlybywireState& fbw, const FbwFcuFields& fields, OutputSlots& output)
{
    output[out_slot::speed_managed] = fbw_lit(fbw.*fields.spddot == 1);
    output[out_slot::heading_managed] = fbw_lit(fbw.*fields.hdgdot == 1);
    // Unlike the two dots above, which go dark on any value but 1, this one keeps its state on a
    // value other than 0 or 1.
    fbw_follow_flag(fbw.*fields.altdot, output[out_slot::altitude_managed]);
}

void lamps(const FlybywireState& fbw, const FbwFcuFields& fields, OutputSlots& output)
{
    output[out_slot::ap1] = fbw_lit(fbw.*fields.ap1 == 1);
    output[out_slot::ap2] = fbw_lit(fbw.*fields.ap2 == 1);
    output[out_slot::appr] = fbw_lit(fbw.*fields.appr == 1);
    output[out_slot::loc] = fbw_lit(fbw.*fields.loc == 1);
    output[out_slot::athr] = fbw_lit(fbw.*fields.athr != 0);
}

// True once per disagreement of the two sides: the latch holds until they agree.
bool sync_due(int captain, int first_officer, int& latch)
{
    // Agreement rearms the latch. Without the latch, the event would go out again on each call
    // until the sides matched.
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

void keep_in_step(FlybywireState& fbw, const FbwSideSync& sync, SimSink& sim)
{
    // The null test must come first: kFbwNoSync has null members, and reading through them is
    // undefined.
    if (sync.captain == nullptr || !sync_due(fbw.*sync.captain, fbw.*sync.first_officer, fbw.*sync.latch)) {
        return;
    }
    const int captain = fbw.*sync.captain;
    sim.transmit(sync.event, sync.data == FbwSyncData::captain_on ? fbw_lit(captain == 1) : 0);
    // With zero_twice_if_on, captain on and first officer off sends two events; captain off and
    // first officer on sends one.
    if (sync.data == FbwSyncData::zero_twice_if_on && captain != 0) {
        sim.transmit(sync.event, 0);
    }
}

}  // namespace

void fbw_fcu_slots(const FlybywireState& fbw, const FbwFcuFields& fields, OutputSlots& output)
{
    speed_windows(fbw.*fields.spd, output);
    // No range check: a dashed heading of -1 reaches the encoder as -1.
    output[out_slot::heading] = round_to_int(fbw.*fields.hdg);
    output[out_slot::altitude] = round_to_int(fbw.*fields.alt);
    vertical_windows(fbw.*fields.vs, fbw.*fields.fpa, output);
    dashes(fbw, fields, output);
    managed_dots(fbw, fields, output);
    lamps(fbw, fields, output);
    // The annunciator switch at 0 is the lamp test.
    output[out_slot::all_on] = fbw_lit(fbw.ANN_FBW == 0);
}

void fbw_exped_key(FlybywireState& fbw, const FbwExpedRules& rules, ExpedFunction function, int& lamp, SimSink& sim)
{
    if (function == ExpedFunction::takeoff_config) {
        lamp = 0;
        return;
    }
    if (function == ExpedFunction::unknown) {
        return;
    }
    // The stored value indexes the array unchecked, so a function without a rule must return
    // before this line.
    const FbwExpedRule& rule = rules[static_cast<std::size_t>(stored_value(function))];
    lamp = rule.lamp == nullptr ? 0 : fbw_lit(fbw.*rule.lamp == 1);
    keep_in_step(fbw, rule.sync, sim);
}

int fbw_inhg_hundredths(float inhg)
{
    return round_to_int(inhg * 100.0f);
}

}  // namespace skarveld
