// Time from the last of ten fast knob steps to agreement, against a Fenix
// A320 that loses every third step: the panel (newer firmware) turns a knob
// ten steps at once and shows its own value; the bridge's value
// reconciliation makes up the lost steps, and the spin counts as agreed once
// the aircraft is at the panel's value and the bridge has sent the panel
// that value again (about 2.25 s, when the bridge resends every value). The worker runs with the in-process double on the wall
// clock and the virtual panel on a pty. Spins alternate up and down, so the
// windows stay in range. Usage: reconcile_bench [spins per knob, default 50].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bridge_process.h"
#include "hardware/command_sink.h"
#include "hardware/panel_commands.h"
#include "in_process_bridge.h"
#include "latency_stats.h"
#include "vellbox-emu/virtual_panel.h"

namespace {

using namespace skarveld;
using namespace skarveld::bench;
using namespace std::chrono_literals;

constexpr auto kPatience = 10s;

// The panel's command for one window value, as the bridge writes it.
struct CommandText final : CommandSink {
    std::string text;
    void send(std::string_view command) override { text.assign(command); }
};

struct KnobSpin {
    const char* name;
    emu::Knob knob;
    long (*shown)(const emu::PanelState& state);  // the panel's value of the window
    void (*show)(CommandSink& panel, long value);  // the bridge's command for it
    const char* area;                              // what the aircraft publishes
};

constexpr KnobSpin kKnobs[] = {
    {"heading", emu::Knob::heading, [](const emu::PanelState& s) { return s.windows[emu::heading_window].value; },
     sendHeading, "Brindlecove_FENIX_HDG_RETURN"},
    {"speed", emu::Knob::speed, [](const emu::PanelState& s) { return s.windows[emu::speed_window].value; },
     sendSpeed, "Brindlecove_FENIX_SPD_RETURN"},
    {"altitude", emu::Knob::altitude, [](const emu::PanelState& s) { return s.windows[emu::altitude_window].value; },
     sendAlt, "Brindlecove_FENIX_ALT_RETURN"},
    {"baro", emu::Knob::baro, [](const emu::PanelState& s) { return s.baro.baro_hpa; }, sendBARO_hPa,
     "Brindlecove_FENIX_EFIS_BARO_HPA_OUT"},
};

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Times from the last step to agreement: when the aircraft reached the
// panel's value, and when the bridge had sent the panel that value; negative
// when that does not happen within the patience.
struct Agreement {
    double aircraft_us = -1;
    double panel_us = -1;
};

// Ten steps in `direction`, and the times to agreement.
Agreement spin_once(InProcessBridge& bridge, emu::VirtualPanel& panel, const KnobSpin& spin, int direction)
{
    Agreement agreement;
    const std::size_t sent_before = panel.commands().size();
    if (panel.turn(spin.knob, 10 * direction) != 0) {
        return agreement;
    }
    const auto turned = std::chrono::steady_clock::now();
    const auto since_turn = [turned] { return Micros(std::chrono::steady_clock::now() - turned).count(); };
    const long target = spin.shown(panel.state());
    while (bridge.published(spin.area) != static_cast<double>(target)) {
        if (std::chrono::steady_clock::now() - turned > kPatience) {
            return agreement;
        }
        std::this_thread::sleep_for(1ms);
    }
    agreement.aircraft_us = since_turn();
    CommandText command;
    spin.show(command, target);
    const bool sent = panel.wait_for(
        [&](const emu::PanelState&, const emu::CommandLog& log) {
            for (std::size_t i = sent_before; i < log.size(); ++i) {
                if (log[i].text == command.text) {
                    return true;
                }
            }
            return false;
        },
        kPatience);
    agreement.panel_us = sent ? since_turn() : -1;
    return agreement;
}

}  // namespace

int main(int argc, char** argv)
{
    const long spins = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 50;
    if (spins < 1 || spins > 10000) {
        std::fprintf(stderr, "usage: reconcile_bench [spins per knob, 1 to 10000]\n");
        return 2;
    }
    InProcessBridge bridge(PassPace::on_work);
    emu::VirtualPanel panel;
    if (panel.start(bridge.port_link()) != 0 || !bridge.start(read_file(shipped_scenario("fenix_a320_lossy.txt")))) {
        std::fprintf(stderr, "cannot start the panel or the worker\n");
        return 1;
    }
    if (!panel.wait_for([](const emu::PanelState& s, const emu::CommandLog&) { return s.limits.speedlimit == 400; },
                        20s)) {
        std::fprintf(stderr, "the panel never showed the Fenix\n");
        return 1;
    }
    std::printf("last of ten fast steps -> agreement, Fenix losing every third step\n");
    for (const KnobSpin& spin : kKnobs) {
        std::vector<double> aircraft;
        std::vector<double> shown;
        for (long i = 0; i < spins; ++i) {
            const Agreement t = spin_once(bridge, panel, spin, i % 2 == 0 ? 1 : -1);
            if (t.aircraft_us < 0 || t.panel_us < 0) {
                std::fprintf(stderr, "%s spin %ld never agreed: aircraft %g, panel %ld\n", spin.name, i,
                             bridge.published(spin.area), spin.shown(panel.state()));
                return 1;
            }
            aircraft.push_back(t.aircraft_us);
            shown.push_back(t.panel_us);
        }
        std::printf("  %-9s aircraft at the panel's value: %s\n", spin.name, describe(summarize(aircraft)).c_str());
        std::printf("  %-9s value sent to the panel again:  %s\n", "", describe(summarize(shown)).c_str());
    }
    return 0;
}
