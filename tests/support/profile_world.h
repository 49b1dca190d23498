#pragma once
// A fresh set of everything a profile's functions reach, with recording
// sinks for the panel and the simulator and a fake clock.
#include "profiles/simulator_state.h"
#include "sim/sim_link.h"
#include "support/fake_clock.h"
#include "support/recording_sim.h"
#include "support/recording_sink.h"

namespace skarveld::test {

// What the simulator worker's state reaches outside itself; a base of the
// world so that it exists before the state that refers to it.
struct WorldLinks {
    FakeClock clock;
    RecordingSink panel;
    SimLink link{clock};  // failing dispatches are timed by the world's clock
    RecordingSim sim;
    PanelOptions options;
    SharedFlags flags;
};

struct ProfileWorld : WorldLinks, SimulatorState {
    ProfileWorld() : SimulatorState({panel, sim, link, options, flags, clock}) {}

    // The panel's bytes as one read delivers them, with the first complete
    // message exposed, as the simulator worker's pass does it.
    void panel_sends(std::string_view bytes)
    {
        Indata(parser, bytes);
        process(parser, feedback);
    }
};

}  // namespace skarveld::test
