/*
 * Launches the program with a virtual panel attached and waits for the expected display, with
 * start failures told on stderr and through the return value. The panel's link path comes from
 * BridgeProcess and exists as soon as that object has built its folders, so the panel can be
 * attached before the program starts.
 */
#include "bench_setup.h"

#include <cstdio>

namespace skarveld::bench {

const char* pace_name(PassPace pace)
{
    return pace == PassPace::fixed_1ms ? "1 ms pace" : "waiting for work";
}

bool attach_panel(emu::VirtualPanel& panel, const BridgeProcess& bridge)
{
    if (panel.start(bridge.port_link(kPanelPort)) != 0) {
        std::fprintf(stderr, "cannot start the virtual panel\n");
        return false;
    }
    return true;
}

bool start_bridge(BridgeProcess& bridge)
{
    if (!bridge.ready() || bridge.start() != 0) {
        std::fprintf(stderr, "cannot start %s in a private world\n", SKARVELD_PROGRAM);
        return false;
    }
    return true;
}

bool shows_default_airbus(const emu::PanelState& state, long altitude)
{
    return state.aircraft_mode == emu::AircraftMode::default_aircraft &&
           state.windows[emu::speed_window].value == 250 && state.windows[emu::heading_window].value == 90 &&
           state.windows[emu::altitude_window].value == altitude;
}

bool wait_for_default_airbus(const emu::VirtualPanel& panel, std::chrono::milliseconds timeout)
{
    // The command log is ignored; the altitude takes its default, 10000.
    return panel.wait_for([](const emu::PanelState& state, const emu::CommandLog&) { return shows_default_airbus(state); },
                          timeout);
}

int give_up(const std::string& why, const BridgeProcess& bridge)
{
    // Reads the output file now, so call this before the bridge object, whose destructor deletes
    // the file, goes away.
    std::fprintf(stderr, "%s\nthe program printed:\n%s\n", why.c_str(), bridge.output().c_str());
    return 1;
}

}  // namespace skarveld::bench
