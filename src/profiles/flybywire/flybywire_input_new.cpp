#include "profiles/flybywire/flybywire_input_new.h"

#include <cstdint>

#include "base/numbers.h"
#include "profiles/common/fcu_knobs.h"
#include "profiles/common/input_step.h"
#include "profiles/common/reactions.h"
#include "profiles/flybywire/flybywire_input.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kAltitudeSet = event_id(727, "Brindlecove-lvar_access.EVENT_FBW_FCU_ALT_SET");
constexpr std::uint32_t kIncrementSet = event_id(728, "Brindlecove-lvar_access.EVENT_FBW_FCU_ALT_INC_SET");

// The module's altitude increment.
constexpr int kHundreds = 0;
constexpr int kThousands = 1;

constexpr PlainEvent kPlainEvents[] = {
    {59, kIncrementSet, kHundreds},
    {60, kIncrementSet, kThousands},
};

// The rows of fbw_reaction react exactly as in the older variant.
constexpr CodeRange kReactions[] = {
    {1, 4, fbw_reaction},
    {11, 16, fbw_reaction},
    {17, 18, fbw_new_altitude_knob},
    {19, 22, fbw_reaction},
    {50, 53, fbw_reaction},
    {54, 54, fbw_new_exped_button},
    {55, 58, fbw_reaction},
    {61, 61, fbw_reaction},
    {62, 68, fbw_new_efis_button},
    {69, 70, fbw_new_efis_each_side},
    {71, 75, fbw_new_nd_mode},
    {76, 76, fbw_new_nd_mode_sixth},
    {77, 88, fbw_new_selector},
    {94, 95, fbw_new_baro_unit_report},
    {98, 99, fbw_new_alt_increment_report},
    {101, 102, fbw_new_baro_knob},
    {103, 104, fbw_new_efis_each_side},
    {950, 954, fbw_new_selector_report},
    {955, 955, fbw_new_nd_mode_sixth_report},
    {960, 965, fbw_new_selector_report},
    {970, 972, fbw_new_selector_report},
    {980, 982, fbw_new_selector_report},
};

constexpr IncrementReport kIncrementReports[] = {
    {98, kThousands, kIncrementSet, kHundreds},
    {99, kHundreds, kIncrementSet, kThousands},
};

}  // namespace

// Newer firmware's value goes as it came; with older firmware the turn steps
// from the altitude the aircraft's FCU shows.
void fbw_new_altitude_knob(ProfileContext& context, int code)
{
    float altitude = context.feedback.ALT_value;
    if (context.feedback.NEW_FIRMWARE == 0) {
        const FlybywireState& fbw = context.states.flybywire;
        context.shown.altitude = stepped_altitude(fbw.FBW_FCU_ALT, code, fbw.FBW_FCU_ALT_INC == kThousands);
        altitude = context.shown.altitude;
    }
    context.sim.transmit(kAltitudeSet, truncate_to_int(altitude));
}

void fbw_new_alt_increment_report(ProfileContext& context, int code)
{
    fbw_increment_report(context, code, kIncrementReports, context.states.flybywire.FBW_FCU_ALT_INC);
}

void fbw_new_reaction(ProfileContext& context, int code)
{
    react_by_table(context, code, kPlainEvents, kReactions);
}

void loop_fbw_new(ProfileContext& context)
{
    input_step(context, {Housekeeping::WithDisplay, &fbw_new_reaction, &dispatchRoutinefbw_new});
}

}  // namespace skarveld
