#pragma once

namespace skarveld {

// The periodic EFIS side synchronisation, which brings the first officer's
// side in line with the captain's while one EFIS panel drives both. The
// encoders decide when it is due; the active profile decides what goes to
// the simulator.
class SideSync {
public:
    virtual ~SideSync() = default;
    virtual void synchronise_sides() = 0;
};

}  // namespace skarveld
