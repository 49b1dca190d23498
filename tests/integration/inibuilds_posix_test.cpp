// The iniBuilds aircraft end to end: the double publishes an iniBuilds FCU
// through its module and applies the profile's absolute set events, the
// virtual panel shows it and sends the pilot's inputs, first as newer
// firmware (each step carries the panel's value), then as older firmware
// (steps alone, which the bridge turns into values from its kept copies).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "hardware/panel_commands.h"
#include "panel_rig.h"
#include "support/recording_sink.h"

namespace skarveld {
namespace {

using namespace test;
using namespace std::chrono_literals;

// An iniBuilds A321: the model gives class 1, the FCU speed in area 57 makes
// it iniBuilds (after the default profile has read that area once).
constexpr const char* kA321 =
    "clock realtime 60\n"
    "model \"A21N\"\n"
    "area \"Brindlecove_A320v2_SPD\" 250\n"
    "area \"Brindlecove_A320v2_HDG\" 90\n"
    "area \"Brindlecove_A320v2_ALT\" 10000\n"
    "area \"Brindlecove_A320v2_ANNLT\" 1\n"
    "area \"Brindlecove_A320v2_AP1\" 1\n"
    "area \"Brindlecove_INI_EFIS_BAROMODE_OUT\" 1\n"
    "area \"Brindlecove_INI_ECAM_BAROMODE_OUT\" 1\n"
    "area \"Brindlecove_INI_EFIS_HGHPA_OUT\" 1\n"
    "area \"Brindlecove_INI_ECAM_HGHPA_OUT\" 1\n"
    "simvar \"KOHLSMAN SETTING MB:1\" 1013\n"
    "simvar \"KOHLSMAN SETTING HG:1\" 29.92\n"
    "simvar \"KOHLSMAN SETTING MB:2\" 1013\n"
    "simvar \"KOHLSMAN SETTING HG:2\" 29.92\n";

std::string command(void (*send)(CommandSink&, long), long value)
{
    RecordingSink sink;
    send(sink, value);
    return sink.commands.front();
}

bool shows_fcu(const PanelState& s, long heading)
{
    return s.aircraft_mode == emu::AircraftMode::other_aircraft && !s.all_on &&
           s.windows[emu::speed_window].value == 250 && s.windows[emu::heading_window].value == heading &&
           s.windows[emu::altitude_window].value == 10000 && s.limits.speedlimit == 399 && s.limits.altlimitm == 0;
}

class InibuildsBridge : public BridgeWithPanel {
protected:
    void fly(const std::string& scenario)
    {
        start(scenario.c_str());
        ASSERT_TRUE(panel_shows([](const PanelState& s) { return shows_fcu(s, 90); }))
            << emu::render_panel(panel.state());
        ASSERT_TRUE(rig.log_has("\nINIBUILDS", kPatience)) << rig.log_text();
    }
};

// Newer firmware's values go out as given, older firmware's steps as the
// kept copy stepped; the aircraft moves and the panel is sent its value.
TEST_F(InibuildsBridge, KnobStepsSendAbsoluteValuesAndThePanelFollows)
{
    fly(kA321);
    ASSERT_EQ(panel.turn(emu::Knob::heading, 1), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(383, 91) == 1; }, kPatience));
    EXPECT_TRUE(eventually([&] { return published("Brindlecove_A320v2_HDG") == 91; }, kPatience));

    panel.set_knob_mode(emu::KnobMode::step);
    ASSERT_TRUE(host_sent(command(sendHeading, 91)));
    ASSERT_EQ(panel.turn(emu::Knob::heading, 1), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(383, 92) == 1; }, kPatience));
    EXPECT_TRUE(host_sent(command(sendHeading, 92))) << "the panel follows the aircraft";
    EXPECT_TRUE(panel_shows([](const PanelState& s) { return shows_fcu(s, 92); }))
        << emu::render_panel(panel.state());

    ASSERT_EQ(panel.turn(emu::Knob::speed, -1), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(382, 249) == 1; }, kPatience));
    EXPECT_TRUE(host_sent(command(sendSpeed, 249)));
}

// A barometer the panel reported reaches both sides; an older panel that
// never reported one leaves the aircraft's barometer alone.
TEST_F(InibuildsBridge, BaroKnobSetsBothSidesOnlyWithAReportedSetting)
{
    fly(kA321);
    panel.set_knob_mode(emu::KnobMode::step);
    ASSERT_EQ(panel.turn(emu::Knob::baro, 1), 0);
    panel.set_knob_mode(emu::KnobMode::value);
    ASSERT_EQ(panel.send("101,1015;"), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(444, 16240) == 1 && transmitted(623, 16240) == 1; },
                           kPatience));
    EXPECT_EQ(transmitted(444, 0) + transmitted(623, 0), 0) << "no barometer of 0 hPa";
}

TEST_F(InibuildsBridge, BelugaExpedKeyLightsItsOwnLamp)
{
    fly(std::string(kA321) + "model \"Beluga XL\"\n");
    ASSERT_EQ(panel.press(54), 0);
    EXPECT_TRUE(eventually([&] { return transmitted(653, 1) == 1; }, kPatience));
    EXPECT_TRUE(panel_shows([](const PanelState& s) { return s.lamps[emu::exped]; })) << emu::render_panel(panel.state());
}

// The iniBuilds profile keeps reading its probe: when the aircraft in the
// same session is no longer an iniBuilds one, the default profile takes
// over, and the iniBuilds one comes back with it.
TEST_F(InibuildsBridge, IdentificationGoesOnWhileItServes)
{
    fly(std::string(kA321) +
        "at 4s area \"Brindlecove_A320v2_SPD\" 0\n"
        "at 7s area \"Brindlecove_A320v2_SPD\" 250\n");
    const auto switched = [this] {
        const std::string log = rig.log_text();
        const auto first = log.find("\nINIBUILDS");
        const auto stock = log.find("\nSTOCK/LVFR", first);
        return first != std::string::npos && stock != std::string::npos &&
               log.find("\nINIBUILDS", stock) != std::string::npos;
    };
    EXPECT_TRUE(eventually(switched, 15s)) << rig.log_text();
}

// Two flights in one run: the panel's barometer is turned in the first, and
// the second starts at 16 s at another QNH. The side synchronisation gives
// the aircraft the panel's setting in the first flight only.
class InibuildsSecondFlight : public InibuildsBridge {
protected:
    static constexpr double kNewFlight = 16.0;  // seconds

    double seconds()
    {
        return sim->inspect([](simdouble::SimConnectDouble& sim_double, simdouble::Recorder&) {
            const auto& state = sim_double.world().sim;
            return static_cast<double>(state.frame) / state.frames_per_second;
        });
    }
    // Whether a side synchronisation (event 622) went out from line `from` on
    // and the pass that sent it is over (a dispatch came after it).
    bool synchronised_since(std::size_t from)
    {
        return sim->inspect([&](simdouble::SimConnectDouble&, simdouble::Recorder& recorder) {
            const auto& lines = recorder.lines();
            bool sync = false;
            for (std::size_t i = from; i < lines.size(); ++i) {
                const std::string_view line = lines[i];
                sync = sync || (line.starts_with("SimConnect_TransmitClientEvent") &&
                                line.find("event=622 data=0 ") != line.npos);
                if (sync && line.starts_with("SimConnect_CallDispatch")) {
                    return true;
                }
            }
            return false;
        });
    }
};

TEST_F(InibuildsSecondFlight, ThePanelsOldBarometerIsNotGivenToTheNextFlight)
{
    const std::string at = "at " + std::to_string(static_cast<int>(kNewFlight)) + "s ";
    fly(std::string(kA321) + "title \"iniBuilds A320neo V2\"\n" + at + "restart\n" + at +
        "simvar \"KOHLSMAN SETTING MB:1\" 1002\n" + at + "simvar \"KOHLSMAN SETTING HG:1\" 29.59\n" + at +
        "simvar \"KOHLSMAN SETTING MB:2\" 1002\n" + at + "simvar \"KOHLSMAN SETTING HG:2\" 29.59\n");
    ASSERT_EQ(rig.options.efis_c_status, 0);
    ASSERT_EQ(panel.send("956;"), 0);  // the EFIS panel is attached
    ASSERT_TRUE(panel_shows([](const PanelState& s) { return s.baro.shows_hpa && s.baro.baro_hpa == 1013; }))
        << emu::render_panel(panel.state());
    ASSERT_EQ(panel.turn(emu::Knob::baro, 5), 0);
    constexpr int k1018 = 1018 * 16;
    // The knob's last step, then the side synchronisation five seconds later.
    ASSERT_TRUE(eventually([&] { return transmitted(444, k1018) >= 2 && transmitted(623, k1018) >= 2; },
                           10s));
    ASSERT_LT(seconds(), kNewFlight) << "the first flight's synchronisation came too late for this test";

    ASSERT_TRUE(eventually([&] { return seconds() >= kNewFlight; }, 15s));
    const std::size_t second_flight = recorded();
    EXPECT_TRUE(eventually([&] { return synchronised_since(second_flight); }, 15s));
    EXPECT_EQ(transmitted(444, k1018, second_flight), 0);
    EXPECT_EQ(transmitted(623, k1018, second_flight), 0);
    EXPECT_TRUE(panel_shows([](const PanelState& s) { return s.baro.baro_hpa == 1002; }))
        << emu::render_panel(panel.state());
}

// The first flight start after the simulator quit clears the module's
// presence answer, which the module can give only after the next presence request: the flight start must not be
// taken for a missing module, while a module that is gone is still asked
// about, once.
class InibuildsNewFlight : public InibuildsBridge {
protected:
    void fly_new_flight(const char* at_new_flight, int prompts)
    {
        // The simulator quits and comes back in its menu; the flight that
        // then starts is the first of the new run.
        fly(std::string(kA321) + "simstart flight\nat 3s quit\nat 4s restart\n" + at_new_flight + "at 6s restart\n");
        const auto seconds = [this] {
            return sim->inspect([](simdouble::SimConnectDouble& sim_double, simdouble::Recorder&) {
                const auto& state = sim_double.world().sim;
                return static_cast<double>(state.frame) / state.frames_per_second;
            });
        };
        if (prompts > 0) {
            EXPECT_TRUE(eventually([&] { return rig.desktop.asked.load() >= prompts; }, 20s));
        }
        ASSERT_TRUE(eventually([&] { return seconds() >= 15.0; }, 30s));
        EXPECT_EQ(rig.desktop.asked.load(), prompts) << rig.log_text();
    }
};

TEST_F(InibuildsNewFlight, AModuleThatAnswersIsNeverPromptedAbout)
{
    fly_new_flight("", 0);
}

TEST_F(InibuildsNewFlight, AModuleThatStaysSilentIsPromptedAboutOnce)
{
    fly_new_flight("at 6s module absent\n", 1);
}

}  // namespace
}  // namespace skarveld
