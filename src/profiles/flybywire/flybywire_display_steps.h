#pragma once
// Derivation steps both FlyByWire variants share. The variants differ mostly
// in which of the state's values feed a step, so the steps take tables of the
// state's members: the older variant's or the development build's.
#include <array>
#include <cstdint>

#include "hardware/display_model.h"
#include "hardware/panel_options.h"
#include "profiles/flybywire/flybywire_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

constexpr int fbw_lit(bool on)
{
    return on ? 1 : 0;
}

// A flag that sets a slot when it is 0 or 1; any other value leaves the slot.
constexpr void fbw_follow_flag(int flag, int& slot)
{
    if (flag == 0 || flag == 1) {
        slot = flag;
    }
}

// The module's inHg setting in hundredths, rounded to the nearest from its
// product in single precision.
int fbw_inhg_hundredths(float inhg);

// The state's values that feed the FCU windows, dashes, dots and lamps.
struct FbwFcuFields {
    float FlybywireState::*spd;
    float FlybywireState::*hdg;
    float FlybywireState::*alt;
    float FlybywireState::*vs;
    float FlybywireState::*fpa;
    int FlybywireState::*spddash;
    int FlybywireState::*hdgdash;
    int FlybywireState::*vsdash;
    int FlybywireState::*spddot;
    int FlybywireState::*hdgdot;
    int FlybywireState::*altdot;
    int FlybywireState::*ap1;
    int FlybywireState::*ap2;
    int FlybywireState::*appr;
    int FlybywireState::*loc;
    int FlybywireState::*athr;
};

// Every FCU slot but is_mach, trk_fpa_mode, exped and alt_increment, whose
// rules differ between the variants.
void fbw_fcu_slots(const FlybywireState& fbw, const FbwFcuFields& fields, OutputSlots& output);

// What a synchronising event carries.
enum class FbwSyncData {
    zero,
    zero_twice_if_on,  // a toggle: 0, sent once more while the captain's side is on
    captain_on,        // 1 when the captain's side is 1, else 0
};

// A rule that brings the first officer's side in line with the captain's:
// one event per disagreement, the latch holding it back until they agree.
struct FbwSideSync {
    int FlybywireState::*captain;  // null: the rule keeps nothing in step
    int FlybywireState::*first_officer;
    int FlybywireState::*latch;
    std::uint32_t event;
    FbwSyncData data;
};

constexpr FbwSideSync kFbwNoSync{};

// What the EXPED lamp shows under one setting of the key, and what it keeps in step.
struct FbwExpedRule {
    int FlybywireState::*lamp;  // lit when 1; null: dark
    FbwSideSync sync;
};

// The rules for ExpedFunction::exped, fd and ls, in the order of their
// stored values.
using FbwExpedRules = std::array<FbwExpedRule, 3>;

// The take-off configuration darkens the lamp; an unknown function leaves
// it as it is.
void fbw_exped_key(FlybywireState& fbw, const FbwExpedRules& rules, ExpedFunction function, int& lamp, SimSink& sim);

}  // namespace skarveld
