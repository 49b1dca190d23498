#pragma once
#include "profiles/common/profile_context.h"

namespace skarveld {

// One profile as the simulator worker drives it. The worker finds the row of
// the active profile number and never names a profile itself.
struct ProfileEntry {
    const char* log_line;  // appended at every set-up
    bool module_lamp;      // at set-up the module lamp shows the module's presence; false: dark
    void (*init)(ProfileContext& context);     // the set-up sent to the panel
    void (*loop)(ProfileContext& context);     // input step, reactions, one pump, 1 ms pause
    void (*display)(ProfileContext& context);  // derivation and encoder after the loop; null for none
};

// The row of profile number `aircraft`; a number without a row gets the
// unsupported profile's.
const ProfileEntry& profile_entry(int aircraft);

}  // namespace skarveld
