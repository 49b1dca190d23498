#pragma once
#include "profiles/common/profile_context.h"
#include "sim/sim_message.h"

namespace skarveld {

// The simulator quit (or vanished): the panel is blanked and the connection
// state returns to its start, so the simulator worker reconnects and the
// profile is chosen again from fresh data. Every profile quits this way.
void handle_quit(ProfileContext& context);

// A "SimStart": the first one after a quit begins a new simulator run, so
// the identification, the missing-module prompt and the module's presence
// answer start over. True for that first one; each profile then does its own.
bool handle_first_sim_start(ProfileContext& context);

// Whether a missing presence answer means a missing module: not before the
// module had a fair chance to answer after the answer was cleared (a few
// presence requests, or a few seconds for a simulator whose frames bring no
// module area at all).
bool module_answer_overdue(const ModuleState& module, Millis now);

// A flight starts: the profile is set up again on the next pass, the whole
// display is sent again, and the module is expected to answer from now on.
void handle_flight_start(ProfileContext& context);

// The event hook of the add-on profiles: of the notifications, which include
// the profile's own events coming back, only "SimStart" means something, a
// flight start.
void flight_start_event(const SimMessage& message, ProfileContext& context);

}  // namespace skarveld
