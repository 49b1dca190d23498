#pragma once
#include <cstdint>
#include <string_view>

#include "profiles/common/profile_context.h"

namespace skarveld {

// What a profile learns of a new connection to the simulator.
struct Connection {
    std::string_view community_folder;  // where the module is installed
};

// One profile as the simulator worker drives it: each profile defines its
// entry in its own folder, the profile table lists them by profile number,
// and nothing outside the profile's folder names it.
struct Profile {
    const char* name = "";     // logged at every set-up and named in the diagnostics report
    bool module_lamp = false;   // at set-up the module lamp shows the module's presence; false: dark
    void (*init)(ProfileContext& context) = nullptr;     // the set-up sent to the panel
    void (*loop)(ProfileContext& context) = nullptr;     // input step, reactions, one pump, the pause
    // The display derivation after the loop; none for a profile that drives
    // no windows, whose pass then ends with the loop.
    void (*display)(ProfileContext& context) = nullptr;
    // The display encoder that sends the model the derivation filled.
    void (*encode)(const Profile& profile, ProfileContext& context) = nullptr;
    int output_delay = 0;  // the encoder's pacing value, set at every set-up
    // The side synchronisation the encoder sends when it finds it due, and
    // the immediate one the EFIS side option asks for; none: nothing.
    void (*side_sync)(ProfileContext& context) = nullptr;
    void (*efis_both)(ProfileContext& context) = nullptr;
    // The module's ND function event that ND_sync resets after an ND setting
    // change; 0: none.
    std::uint32_t nd_reset_event = 0;
    // A profile with variants serves the one this chooses; none: itself.
    const Profile& (*variant)(const ProfileContext& context) = nullptr;
    // Work of the profile's own at every new connection, before its first
    // pass: what it reads from the simulator's files; none: nothing.
    void (*on_connect)(ProfileContext& context, const Connection& connection) = nullptr;
};

// A profile number (`aircraft`, chosen by aircraft identification) and the
// entry that serves it.
struct ProfileRow {
    int aircraft;
    const Profile* entry;
};

// A family as the family list names it: its state, its profile number and
// its entry.
template <class FamilyState, int Aircraft, const Profile& Entry>
struct FamilyOf {
    using State = FamilyState;
    static constexpr int aircraft = Aircraft;
    static constexpr const Profile* entry = &Entry;
};

}  // namespace skarveld
