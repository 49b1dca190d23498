#pragma once
// What the FCU's EXPED key does and what its lamp shows, by what the key was
// set to work as (`exped_function`).
#include <cstdint>
#include <span>

#include "hardware/panel_options.h"
#include "profiles/common/profile_context.h"
#include "profiles/common/side_rules.h"
#include "sim/sim_sink.h"

namespace skarveld {

// An event the key sends under one setting.
struct ExpedEvent {
    ExpedFunction function;
    std::uint32_t event;
    std::int32_t data;
};

// A family's key: the events of its settings, and what it does as FD and as
// LS where that is more than an event; none: the events there too.
struct ExpedKey {
    std::span<const ExpedEvent> events;
    void (*as_fd)(ProfileContext& context) = nullptr;
    void (*as_ls)(ProfileContext& context) = nullptr;
};

// The key pressed: what its setting makes it; an unknown setting does nothing.
void press_exped_key(ProfileContext& context, const ExpedKey& key);

// A switch of both sides that the key toggles together, and where each
// side's state is published.
template <class State>
struct SideToggle {
    SideEvents events;
    int State::*first_officer;
    int State::*captain;
};

// As an ExpedKey's FD or LS: both sides toggled (toggle_both_agreeing).
template <class State, const SideToggle<State>& Toggle>
void toggle_both(ProfileContext& context)
{
    const State& state = own_state<State>(context.states);
    toggle_both_agreeing(Toggle.events, {state.*Toggle.first_officer, state.*Toggle.captain}, context.sim);
}

// What the lamp shows under each setting that can light it.
struct ExpedLampSources {
    int exped;
    int fd;  // the captain's FD
    int ls;  // the captain's LS
};

// The lamp of the function the key serves; the take-off configuration
// darkens it, an unknown setting leaves it as it is.
void show_exped_lamp(ExpedFunction function, const ExpedLampSources& sources, int& lamp);

// While the key serves FD or LS, the first officer's switch of that kind is
// brought to the captain's by `align_fd` or `align_ls`.
template <class State>
void align_served_switch(ExpedFunction function, State& state, SimSink& sim, void (*align_fd)(State&, SimSink&),
                         void (*align_ls)(State&, SimSink&))
{
    if (function == ExpedFunction::fd) {
        align_fd(state, sim);
    } else if (function == ExpedFunction::ls) {
        align_ls(state, sim);
    }
}

}  // namespace skarveld
