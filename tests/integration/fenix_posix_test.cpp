// The Fenix A320 end to end against an aircraft that loses knob steps: the
// double moves the Fenix FCU one detent per step event but loses every third
// one, the virtual panel (newer firmware) spins a knob ten steps fast and
// shows its own value, and the bridge's value reconciliation has to bring the
// aircraft to the panel's value, which the panel is then sent again.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "hardware/panel_commands.h"
#include "panel_rig.h"
#include "support/recording_sink.h"

namespace skarveld {
namespace {

using namespace test;
using namespace std::chrono_literals;

// A Fenix A320 at 250 kt, heading 90, 10000 ft, lamps bright.
#define FENIX_FCU                                          \
    "model \"ATCCOM.AC_MODEL_A320.0.text\"\n"              \
    "area \"Brindlecove_FENIX_ALT_RETURN\" 10000\n"        \
    "area \"Brindlecove_FENIX_SPD_RETURN\" 250\n"          \
    "area \"Brindlecove_FENIX_HDG_RETURN\" 90\n"           \
    "area \"Brindlecove_FENIX_VS_DASH_RETURN\" 1\n"        \
    "area \"Halcyonwerk-announ-fenix\" 1\n"

constexpr const char* kLossyFenix =
    "clock realtime 60\n"
    "lose steps 3\n" FENIX_FCU
    "area \"Halcyonwerk-AP1_fenix\" 1\n"
    "area \"Brindlecove_FENIX_EFIS_BARO_HPA_OUT\" 1013\n"
    "area \"Brindlecove_FENIX_EFIS_BARO_HG_OUT\" 29.92\n"
    "area \"Brindlecove_FENIX_EFIS_BARO_STD_OUT\" 1\n"
    "area \"Brindlecove_FENIX_EFIS_BARO_MODE_OUT\" 1\n"
    "area \"Brindlecove_FENIX_ECAM_BARO_HPA_OUT\" 1013\n"
    "area \"Brindlecove_FENIX_ECAM_BARO_HG_OUT\" 29.92\n"
    "area \"Brindlecove_FENIX_ECAM_BARO_STD_OUT\" 1\n"
    "area \"Brindlecove_FENIX_ECAM_BARO_MODE_OUT\" 1\n";

// Reconciliation ends about 1.75 s after the last turn and the panel gets
// every value again at about 2.25 s; the rest is slack for a loaded machine.
constexpr auto kAgreement = 8s;

std::string command(void (*send)(CommandSink&, long), long value)
{
    RecordingSink sink;
    send(sink, value);
    return sink.commands.front();
}

bool shows_fenix_fcu(const PanelState& s)
{
    return s.aircraft_mode == emu::AircraftMode::other_aircraft && !s.all_on &&
           s.windows[emu::speed_window].value == 250 && s.windows[emu::heading_window].value == 90 &&
           s.windows[emu::altitude_window].value == 10000 && s.limits.speedlimit == 400 &&
           s.limits.baro_minhg == 2200;
}

// One knob spun ten steps up: the window the module publishes for it, and
// the command that shows the new value on the panel.
struct Spin {
    const char* id;
    emu::Knob knob;
    const char* area;
    double target;
    void (*show)(CommandSink&, long);
    int update_event;
};

class FenixBridge : public BridgeWithPanel {
protected:
    void fly()
    {
        start(kLossyFenix);
        ASSERT_TRUE(panel_shows(shows_fenix_fcu)) << emu::render_panel(panel.state());
        ASSERT_TRUE(rig.log_has("\nFENIX", kPatience)) << rig.log_text();
    }

    // Updates of `event` with any data the double recorded.
    int updates(int event)
    {
        const std::string call = "event=" + std::to_string(event) + " ";
        return sim->inspect([&call](simdouble::SimConnectDouble&, simdouble::Recorder& recorder) {
            int count = 0;
            for (const std::string_view line : recorder.lines()) {
                count += line.starts_with("SimConnect_TransmitClientEvent") && line.find(call) != std::string_view::npos;
            }
            return count;
        });
    }

    void spin_and_agree(const Spin& spin)
    {
        ASSERT_EQ(panel.turn(spin.knob, 10), 0) << spin.id;
        const std::string shown = command(spin.show, std::lround(spin.target));
        EXPECT_TRUE(eventually([&] { return published(spin.area) == spin.target; }, kAgreement))
            << spin.id << ": the aircraft is at " << published(spin.area);
        EXPECT_TRUE(host_sent(shown)) << spin.id << ": " << shown << " never sent";
        EXPECT_GE(updates(spin.update_event), 1) << spin.id << ": no step was lost and reconciled";
    }
};

TEST_F(FenixBridge, FastSpinsLosingStepsEndWithTheAircraftAtThePanelsValue)
{
    fly();
    const Spin kSpins[] = {
        {"heading", emu::Knob::heading, "Brindlecove_FENIX_HDG_RETURN", 100, sendHeading, 425},
        {"speed", emu::Knob::speed, "Brindlecove_FENIX_SPD_RETURN", 260, sendSpeed, 424},
        {"altitude-100", emu::Knob::altitude, "Brindlecove_FENIX_ALT_RETURN", 11000, sendAlt, 426},
        {"baro", emu::Knob::baro, "Brindlecove_FENIX_EFIS_BARO_HPA_OUT", 1023, sendBARO_hPa, 491},
    };
    for (const Spin& spin : kSpins) {
        spin_and_agree(spin);
    }
    // The first spin lost its 3rd, 6th and 9th step, and one update made them up.
    EXPECT_EQ(transmitted(425, 3), 1);

    // The increment switch to 1000 ft reaches the aircraft, which then steps
    // by 1000 ft as the panel does.
    ASSERT_EQ(panel.press(60), 0);
    ASSERT_TRUE(eventually([&] { return published("Brindlecove_FENIX_ALT_INC_RETURN") == 1; }, kPatience));
    ASSERT_TRUE(panel_shows([](const PanelState& s) { return s.altinc == 1000; }));
    spin_and_agree({"altitude-1000", emu::Knob::altitude, "Brindlecove_FENIX_ALT_RETURN", 21000, sendAlt, 426});
}

bool shows_values(const PanelState& s)
{
    for (const int window : {emu::speed_window, emu::heading_window, emu::altitude_window}) {
        if (s.windows[window].show != emu::Show::value) {
            return false;
        }
    }
    return s.windows[emu::speed_window].value == 250 && s.windows[emu::altitude_window].value == 10000;
}

// The simulator quits half a second after a knob turn and is back half a
// minute later, which the encoder's clock, turning every ten seconds, cannot
// tell from a moment: the windows must not wait for it to come round.
TEST_F(FenixBridge, AQuitJustAfterATurnLeavesNoWindowDarkAfterTheReturn)
{
    start("clock realtime 60\n" FENIX_FCU
          "at 6s quit\n"
          "at 36s restart\n");
    ASSERT_TRUE(panel_shows(shows_values)) << emu::render_panel(panel.state());
    const auto seconds = [this] {
        return sim->inspect([](simdouble::SimConnectDouble& sim_double, simdouble::Recorder&) {
            const auto& state = sim_double.world().sim;
            return static_cast<double>(state.frame) / state.frames_per_second;
        });
    };
    ASSERT_TRUE(eventually([&] { return seconds() >= 5.5; }, 10s));
    ASSERT_EQ(panel.turn(emu::Knob::heading, 1), 0);
    ASSERT_TRUE(eventually([&] { return received_blanking(panel); }, 10s)) << "the quit blanks the panel";
    ASSERT_FALSE(shows_values(panel.state()));

    const auto connected = [this] {
        return sim->inspect([](simdouble::SimConnectDouble& sim_double, simdouble::Recorder&) {
            return sim_double.world().connection.link == simdouble::Link::open;
        });
    };
    ASSERT_TRUE(eventually([&] { return seconds() >= 36.0 && connected(); }, 45s));
    EXPECT_TRUE(panel.wait_for([](const PanelState& state, const emu::CommandLog&) { return shows_values(state); },
                               1s))
        << emu::render_panel(panel.state());
}

// Whether `parts` occur in `text` in this order.
bool in_order(const std::string& text, std::initializer_list<const char*> parts)
{
    std::size_t at = 0;
    for (const char* part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos) {
            return false;
        }
        at += 1;
    }
    return true;
}

// Identification goes on while the Fenix profile serves: other aircraft
// loaded in the same simulator session take over, and the Fenix comes back.
TEST_F(FenixBridge, AnotherAircraftInTheSameSessionSwitchesTheProfile)
{
    start((std::string(kLossyFenix) +
           "at 3s model \"A21N\"\n"
           "at 3s area \"Brindlecove_FENIX_ALT_RETURN\" 0\n"
           "at 6s model \"ATCCOM.AC_MODEL_A320.0.text\"\n"
           "at 6s area \"Brindlecove_FENIX_ALT_RETURN\" 10000\n"
           "at 9s model \"A20N\"\n"
           "at 9s area \"Halcyonwerk-fbw\" 1\n")
              .c_str());
    // The A320 model is the default Airbus's until the Fenix probe arrives.
    const auto switched = [this] {
        return in_order(rig.log_text(),
                        {"\nFENIX", "\nSTOCK/LVFR", "\nFENIX", "\nFBW/HEADWIND/Horizon SIM"});
    };
    EXPECT_TRUE(eventually(switched, 20s)) << rig.log_text();
}

}  // namespace
}  // namespace skarveld
