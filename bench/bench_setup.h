#pragma once
// What every bridge benchmark does first: the program in its private world,
// the virtual panel on the port the program finds, and the wait until the
// program has set the default Airbus up on the panel.
#include <chrono>
#include <string>

#include "bridge_process.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld::bench {

// The panel's port: the program probes COM1 upwards.
inline constexpr int kPanelPort = 3;

// The benchmarks that compare the simulator worker's paces run both, in
// this order.
inline constexpr PassPace kBothPaces[] = {PassPace::on_work, PassPace::fixed_1ms};

// "waiting for work" or "1 ms pace".
const char* pace_name(PassPace pace);

// Links the panel as the program's COM port and starts it; false (with a
// message on stderr) when it cannot.
bool attach_panel(emu::VirtualPanel& panel, const BridgeProcess& bridge);

// Starts the program; false (with a message on stderr) when it cannot.
bool start_bridge(BridgeProcess& bridge);

// The shipped scenario's altitude, feet.
inline constexpr long kDefaultAltitude = 10000;

// Whether `state` shows the default Airbus of the shipped scenario (250 kt,
// heading 090) at `altitude`.
bool shows_default_airbus(const emu::PanelState& state, long altitude = kDefaultAltitude);

// True once the panel shows the default Airbus of the shipped scenario
// (250 kt, heading 090, 10000 ft).
bool wait_for_default_airbus(const emu::VirtualPanel& panel, std::chrono::milliseconds timeout);

// Prints why a benchmark could not run, with what the program printed.
int give_up(const std::string& why, const BridgeProcess& bridge);

}  // namespace skarveld::bench
