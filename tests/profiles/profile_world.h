#pragma once
// A fresh set of everything a profile's functions reach, with recording
// sinks for the panel and the simulator and a fake clock.
#include "profiles/common/profile_context.h"
#include "support/fake_clock.h"
#include "support/recording_sim.h"
#include "support/recording_sink.h"

namespace skarveld::test {

struct ProfileWorld {
    RecordingSink panel;
    SimLink link;
    RecordingSim sim;
    InboundParser parser;
    DisplayModel display;
    EncoderState encoder;
    DisplaySideValues side;
    PanelOptions options;
    SharedFlags flags;
    AircraftIdentification id;
    ModuleState module;
    ProfileStates states;
    FakeClock clock;
    ProfileContext context{panel, link, sim, parser, display, encoder, side, options, flags, id, module, states, clock};

    // The panel's bytes as one read delivers them, with the first complete
    // message exposed, as the simulator worker's pass does it.
    void panel_sends(std::string_view bytes)
    {
        Indata(parser, bytes);
        process(parser);
    }
};

}  // namespace skarveld::test
