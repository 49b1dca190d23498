#pragma once
#include "profiles/common/profile_context.h"
#include "sim/sim_message.h"

namespace skarveld {

// A profile's reaction to one panel input code.
using ProfileReaction = void (*)(ProfileContext& context, int inCase);
// A profile's handler of one simulator message.
using ProfileDispatch = void (*)(const SimMessage& message, ProfileContext& context);

// The panel's housekeeping codes a profile answers: every profile answers the
// presence check (kPresenceReply) and the EFIS reports (kEfisAttached,
// kEfisDetached); the profiles that drive the display also resend it on
// request (kDisplayResendRequest).
enum class Housekeeping { PanelOnly, WithDisplay };

struct ProfileInput {
    Housekeeping housekeeping = Housekeeping::PanelOnly;
    ProfileReaction reaction = nullptr;  // the profile's own codes; none for the unsupported profile
    ProfileDispatch dispatch = nullptr;
};

// The step every profile's loop is built on: takes at most one panel message
// (only while the panel is connected), stores a build date, answers the
// housekeeping codes, hands every other code to the profile's reaction, pumps
// the simulator connection once and pauses 1 ms (the program waits there for
// work instead: the panel's bytes, the simulator's messages, a wake request).
void input_step(ProfileContext& context, const ProfileInput& input);

// One dispatch of the pending simulator messages into `dispatch`, only while
// connected. A connection that breaks without QUIT is handled as a QUIT.
void pump_simulator(ProfileContext& context, ProfileDispatch dispatch);

}  // namespace skarveld
