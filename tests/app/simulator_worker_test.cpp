#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "app/library_notice.h"
#include "app/simulator_worker.h"
#include "app/work_pace.h"
#include "hardware/panel_commands.h"
#include "hardware_worker_harness.h"
#include "profiles/default/stock_profile.h"
#include "sim/module_contract.h"
#include "simdouble/library_paths.h"
#include "support/in_process_double.h"
#include "support/profile_world.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

// The double runs one frame per dispatch; the default Airbus is identified
// from its first frames.
constexpr const char* kDefaultAirbus = "clock step\n";

// The worker over a fresh world: the operating page is active, the panel's
// bytes are handed to the parser directly (the port is never opened), the
// clock is fake and the simulator is the double, in-process.
struct WorkerRig {
    WorkerRig() { world.flags.MSFSstartloop = 1; }

    // Has to come before the first step of a test that needs a simulator. It returns void because
    // ASSERT_TRUE needs that; a failed assertion leaves this helper, not the test that called it.
    void simulator(const char* scenario)
    {
        sim = std::make_unique<test::InProcessDouble>(scenario, world.clock);
        ASSERT_TRUE(world.link.attach(sim->api()));
    }
    void steps(int count)
    {
        for (int step = 0; step < count; ++step) {
            worker.step();
        }
    }
    // Steps until `done` holds; false after `limit` steps.
    template <class Done>
    bool step_until(Done done, int limit = 5000)
    {
        for (int step = 0; step < limit && !done(); ++step) {
            worker.step();
        }
        return done();
    }
    // MSFSON alone is not enough: the first pass after connecting sets up the unsupported profile,
    // and the real aircraft follows once it has been identified.
    bool connected_with(int aircraft)
    {
        return step_until([&] { return world.flags.MSFSON == 1 && world.flags.old_aircraft == aircraft; });
    }
    std::string log_text() const { return test::read_file(log.path()); }
    // Searching goes on behind each match, so matches do not overlap. Callers put the leading "\n"
    // in `line` to match from the start of a log line.
    int count_in_log(const std::string& line) const
    {
        const std::string text = log_text();
        int count = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) {
            ++count;
        }
        return count;
    }
    // What the default aircraft's set-up sends, on a fresh world.
    static std::vector<std::string> default_set_up()
    {
        test::ProfileWorld fresh;
        stock_init(fresh.context);
        return fresh.panel.commands;
    }

    // The order matters: `io` is built from the members above it, and `worker` from `world` and
    // `io`.
    test::ProfileWorld world;
    test::TempDir dir;
    Log log{(dir.path() / "log.txt").string()};
    PanelPort port;
    test::ImmediatePoster window;
    test::ScriptedDesktop desktop;
    SharedText WASM_folder;
    int removed = 0;
    SimulatorWorkerIo io{world.link, port, log, window, desktop, WASM_folder, [this] { ++removed; }, {}};
    SimulatorWorker worker{world.context, io};
    std::unique_ptr<test::InProcessDouble> sim;
};

// Each test gets a new fixture object and with it a new rig, so flags, log and clock do not carry
// over. The test bodies are derived classes and reach the rig's members by name.
class SimulatorWorkerTest : public ::testing::Test, protected WorkerRig {};

TEST_F(SimulatorWorkerTest, LogsEachConnectionChangeOnceAndSetsTheProfileUpOnEachChange)
{
    simulator("clock step\nat 20 quit\n");
    world.flags.hardwareconnected = 1;

    ASSERT_TRUE(step_until([&] { return world.flags.MSFSON == 1; }));
    EXPECT_EQ(sim->calls("SimConnect_MapClientEventToSimEvent"), 543) << "registered on connecting";
    // Set between connecting and the first pass, so that the 0 expected below can only come from
    // the profile's set-up.
    world.encoder.alt_sent_init = 1;
    steps(1);
    EXPECT_EQ(world.flags.old_aircraft, kUnsupportedProfile) << "set up on the first pass";
    EXPECT_EQ(world.encoder.alt_sent_init, 0) << "cleared at every set-up";

    ASSERT_TRUE(connected_with(kDefaultProfile)) << log_text();
    EXPECT_EQ(window.model.picture_of(Control::AddonLED), Picture::Green);

    ASSERT_TRUE(step_until([&] { return world.flags.MSFSON == 0; })) << "the scenario's quit";
    // Many more passes after the quit: the exact log text then shows that "MSFS OFF." is written
    // on the change and not on every pass.
    steps(3000);
    EXPECT_EQ(log_text(), "\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR\nMSFS OFF.");
    EXPECT_EQ(window.model.picture_of(Control::AddonLED), Picture::None);
    EXPECT_FALSE(world.link.connected());
}

TEST_F(SimulatorWorkerTest, PanelThatReturnsGetsTheProfileSetUpAgain)
{
    simulator(kDefaultAirbus);
    world.flags.hardwareconnected = 1;
    ASSERT_TRUE(connected_with(kDefaultProfile));
    steps(5);

    world.flags.hardwareconnected = 0;
    // Cleared only once the panel is away, so what is recorded from here belongs to its absence
    // and its return.
    world.panel.commands.clear();
    steps(50);
    EXPECT_TRUE(world.panel.commands.empty()) << "nothing is sent while the panel is away";
    EXPECT_EQ(count_in_log("\nSTOCK/LVFR"), 1);

    // One step is enough: the worker notices the change from 0 to 1 by itself and runs the set-up
    // in that same pass, with the aircraft unchanged.
    world.flags.hardwareconnected = 1;
    steps(1);
    EXPECT_EQ(count_in_log("\nSTOCK/LVFR"), 2);
    const std::vector<std::string> set_up = default_set_up();
    ASSERT_GE(world.panel.commands.size(), set_up.size());
    // Only the first commands are compared, because the same step may already send display values
    // behind the set-up.
    EXPECT_EQ(std::vector<std::string>(world.panel.commands.begin(), world.panel.commands.begin() + set_up.size()),
              set_up)
        << "the profile's set-up, then the display";
}

// Unplugging cuts the panel's line anywhere, so the parser may keep the
// first half of a knob message; the panel that comes back starts a new line,
// and its first message must reach the simulator as it was sent, not joined
// to that half.
TEST_F(SimulatorWorkerTest, PanelThatReturnsStartsANewLine)
{
    simulator(kDefaultAirbus);
    world.flags.hardwareconnected = 1;
    ASSERT_TRUE(connected_with(kDefaultProfile));
    // No ";" ends this message, so it stays in the parser. Without a new line at the panel's
    // return, the next message would be read as "17,103117,12000;".
    world.panel_sends("17,1031");
    steps(5);
    world.flags.hardwareconnected = 0;
    steps(5);
    world.flags.hardwareconnected = 1;
    steps(1);
    // The step before runs the set-up again; clearing here leaves only the writes caused by the
    // knob message.
    world.sim.writes.clear();

    world.panel_sends("17,12000;");
    steps(5);

    const std::vector<test::RecordingSim::Write> altitude = {{57, 12000.0f}};
    EXPECT_EQ(world.sim.writes, altitude);
}

// A panel lost in the middle of a flood of knob messages: what the worker
// had read and not handled goes with it, so nothing is left that would pass
// for work and keep the worker's pauses from waiting; none of it reaches
// the simulator.
TEST_F(SimulatorWorkerTest, PanelLostInAFloodLeavesNothingBehind)
{
    simulator(kDefaultAirbus);
    world.flags.hardwareconnected = 1;
    ASSERT_TRUE(connected_with(kDefaultProfile));
    world.sim.writes.clear();
    world.panel_sends("17,1000;17,2000;17,3000;");
    world.flags.hardwareconnected = 0;
    steps(3);
    EXPECT_STREQ(world.parser.inDataBuffer, "");
    EXPECT_TRUE(world.sim.writes.empty());
}

TEST_F(SimulatorWorkerTest, WithoutThePanelOnlyTheLogAndTheLampFollowTheProfile)
{
    simulator(kDefaultAirbus);
    world.flags.hardwareconnected = 0;
    // The opposite of the test with a panel: the set-up would clear this to 0, so the 1 found at
    // the end shows that it did not run, although the log names the profile.
    world.encoder.alt_sent_init = 1;
    world.panel_sends("901;");
    ASSERT_TRUE(connected_with(kDefaultProfile));
    steps(20);

    EXPECT_EQ(log_text(), "\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR");
    EXPECT_EQ(window.model.picture_of(Control::AddonLED), Picture::Green);
    EXPECT_TRUE(world.panel.commands.empty());
    EXPECT_EQ(world.encoder.alt_sent_init, 1);
    EXPECT_STREQ(world.parser.inDataBuffer, "901;") << "the panel's messages wait for the panel";
    EXPECT_GT(sim->calls("SimConnect_CallDispatch"), 20) << "the simulator is still pumped";
}

// No simulator: refused opens are paced while the panel is still served on
// every pass, and the worker pauses in every pass.
TEST_F(SimulatorWorkerTest, RefusedConnectionIsRetriedAtAPaceWhileThePanelIsServed)
{
    struct Case {
        const char* id;
        int hardwareconnected;
        int MSFSstartloop;
        Millis pause;  // of each step
    };
    constexpr Case kCases[] = {
        {"panel", 1, 1, Millis(1)},
        {"no-panel", 0, 1, kIdlePause},
        {"start-page", 1, 0, kIdlePause},
    };
    // Every case has its own world and worker, but all write to the rig's log, which is why "MSFS
    // OFF." is counted three times at the end.
    for (const Case& c : kCases) {
        test::ProfileWorld fresh;
        SimulatorWorkerIo fresh_io{fresh.link, port, log, window, desktop, WASM_folder, {}, {}};
        SimulatorWorker idle{fresh.context, fresh_io};
        test::InProcessDouble absent{"simulator absent\nclock step\n", fresh.clock};
        ASSERT_TRUE(fresh.link.attach(absent.api())) << c.id;
        fresh.flags.hardwareconnected = c.hardwareconnected;
        fresh.flags.MSFSstartloop = c.MSFSstartloop;
        // Must be back at 0 in every case: an identification left over from before does not
        // outlast a refused connection.
        fresh.id.acf = 3;
        fresh.panel_sends("956;");

        for (int step = 0; step < 1000; ++step) {
            idle.step();
        }

        const Millis elapsed = fresh.clock.now();
        EXPECT_EQ(elapsed, c.pause * 1000) << c.id;
        // Rounded up, because the first attempt is made at time 0 and the last step starts before
        // `elapsed`. With a retry time of 300 ms, for example, 1000 ms would hold attempts at 0,
        // 300, 600 and 900, which is 1000 / 300 = 3 and one more for the remainder.
        EXPECT_EQ(absent.calls("SimConnect_Open"), elapsed / kOpenRetry + (elapsed % kOpenRetry > Millis(0) ? 1 : 0))
            << c.id;
        EXPECT_EQ(fresh.id.acf, 0) << c.id;
        // "956;" was handed to the parser in every case, but it is taken in only with the panel
        // connected and the operating page active.
        EXPECT_EQ(fresh.options.EFIS_connected, c.hardwareconnected == 1 && c.MSFSstartloop == 1 ? 1 : 0) << c.id;
    }
    EXPECT_EQ(count_in_log("\nMSFS OFF."), 3) << "once for each worker";
}

// A library that is not there is not a simulator that is not running: the
// log says so once, the window while it lasts, the module lamp stays dark as
// before; a library copied in later is taken up at the next attempt.
TEST_F(SimulatorWorkerTest, MissingLibraryIsToldOnceAndOneCopiedInLaterIsTakenUp)
{
    // The path is fixed now while the file is copied there only later, so the link has to try to
    // load it again instead of remembering the first failure.
    const std::filesystem::path library = dir.path() / sim_library_file();
    SimLink missing_link{library.string(), world.clock};
    SimulatorWorkerIo missing_io{missing_link, port, log, window, desktop, WASM_folder, {}, {}};
    SimulatorWorker missing{world.context, missing_io};
    world.flags.hardwareconnected = 1;

    for (int step = 0; step < 2000; ++step) {
        missing.step();
    }
    ASSERT_GE(world.clock.now(), kOpenRetry * 4) << "several attempts";
    // The whole log is compared: the notice comes before "MSFS OFF.", and several failed attempts
    // have added nothing more.
    EXPECT_EQ(log_text(), std::string("\n").append(library_missing_text()).append("\nMSFS OFF."));
    EXPECT_TRUE(window.model.is_visible(Control::simconnect_missing));
    EXPECT_EQ(window.model.picture_of(Control::AddonLED), Picture::None);
    EXPECT_EQ(world.flags.MSFSON, 0);

    std::filesystem::copy_file(SIMDOUBLE_LIBRARY_PATH, library);
    // The lambda puts the bounded loop and its final check into one expression, so that the
    // message is attached to the result.
    EXPECT_TRUE([&] {
        for (int step = 0; step < 5000 && window.model.is_visible(Control::simconnect_missing); ++step) {
            missing.step();
        }
        return !window.model.is_visible(Control::simconnect_missing);
    }()) << "the notice goes once the library loads";
    EXPECT_EQ(missing_link.library_state(), SimLibraryState::Loaded);
    EXPECT_EQ(count_in_log(library_missing_text()), 1);
}

TEST_F(SimulatorWorkerTest, ModulePromptAnswers)
{
    struct Case {
        const char* id;
        PromptAnswer answer;
        const char* log_line;
        int MSFSstartloop;
        int SERIALstartloop;
        int removed;
        Background background;
    };
    // Yes takes the user back to installing: both loops stop, the folder is removed and the start
    // page appears. No leaves the loops and the page as they were.
    constexpr Case kCases[] = {
        {"yes", PromptAnswer::Yes, "\nRE-INSTALL WASM FOLDER\nMSFS restart is NEEDED.", 0, 0, 1, Background::Blankpage},
        {"no", PromptAnswer::No, "\nWASM NOTFOUND\nIGNORED WASM WARNING", 1, 1, 0, Background::FCU_bkg},
    };
    for (const Case& c : kCases) {
        test::ProfileWorld fresh;
        test::TempDir folder;
        Log fresh_log{(folder.path() / "log.txt").string()};
        test::ImmediatePoster fresh_window;
        // The page is filled beforehand, so that Yes has something to clear and No something to
        // keep.
        fresh_window.model.background = Background::FCU_bkg;
        fresh_window.model.show(Control::AddonLED);
        fresh_window.model.show(Control::efis_both);
        test::ScriptedDesktop answering;
        answering.answers.push_back(c.answer);
        int fresh_removed = 0;
        SimulatorWorkerIo fresh_io{fresh.link, port, fresh_log, fresh_window, answering, WASM_folder,
                                   [&fresh_removed] { ++fresh_removed; }, {}};
        SimulatorWorker prompting{fresh.context, fresh_io};
        test::InProcessDouble running{kDefaultAirbus, fresh.clock};
        ASSERT_TRUE(fresh.link.attach(running.api())) << c.id;
        fresh.flags.hardwareconnected = 1;
        fresh.flags.MSFSstartloop = 1;
        fresh.flags.SERIALstartloop = 1;
        // The aircraft has to be identified first, so that the log lines up to STOCK/LVFR come
        // before the prompt's.
        for (int step = 0; step < 50 && fresh.flags.old_aircraft != kDefaultProfile; ++step) {
            prompting.step();
        }

        // A flight started and the module's presence answer never came.
        fresh.module.WASM_detection = 1;
        // Many passes with the module still silent, yet one prompt only: WASM_notfound_prompt is 1
        // after it was shown. The size is asserted before asked[0] is used.
        for (int step = 0; step < 20; ++step) {
            prompting.step();
        }

        ASSERT_EQ(answering.asked.size(), 1u) << c.id;
        const Prompt& asked = answering.asked[0];
        EXPECT_EQ(asked.caption, "Brindlecove WASM plugin not detected") << c.id;
        EXPECT_EQ(asked.text,
                  "Brindlecove WASM module is not detected.\n\nPlease restart MSFS after installing the WASM "
                  "module.\n\nDo you want to select the community directory again?.")
            << c.id;
        EXPECT_EQ(asked.buttons, PromptButtons::YesNo) << c.id;
        EXPECT_EQ(asked.icon, PromptIcon::Warning) << c.id;
        EXPECT_EQ(test::read_file(fresh_log.path()), std::string("\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR") + c.log_line)
            << c.id;
        EXPECT_EQ(fresh.flags.MSFSstartloop, c.MSFSstartloop) << c.id;
        EXPECT_EQ(fresh.flags.SERIALstartloop, c.SERIALstartloop) << c.id;
        EXPECT_EQ(fresh_removed, c.removed) << c.id;
        EXPECT_EQ(fresh_window.model.background, c.background) << c.id;
        EXPECT_EQ(fresh_window.model.is_visible(Control::AddonLED), c.answer == PromptAnswer::No) << c.id;
        EXPECT_EQ(fresh_window.model.is_visible(Control::efis_both), c.answer == PromptAnswer::No) << c.id;
        EXPECT_EQ(fresh_window.model.is_visible(Control::Install), c.answer == PromptAnswer::Yes) << c.id;
        EXPECT_FALSE(fresh_window.model.is_visible(Control::foldernotfound)) << c.id;
        EXPECT_EQ(fresh_window.model.picture_of(Control::AddonLED), Picture::None) << c.id;
        EXPECT_EQ(fresh.module.WASM_notfound_prompt, 1) << c.id;
    }
}

// After No the prompt stays away even in a new simulator run, and the lamp
// stays dark at later set-ups while the module does not answer.
TEST_F(SimulatorWorkerTest, DeclinedPromptNeverReturnsAndKeepsTheLampDark)
{
    simulator(kDefaultAirbus);
    world.flags.hardwareconnected = 1;
    desktop.answers.push_back(PromptAnswer::No);
    ASSERT_TRUE(connected_with(kDefaultProfile));
    world.module.WASM_detection = 1;
    steps(2);
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_EQ(worker.state().WASM_ignore, 1);

    world.module.WASM_notfound_prompt = 0;
    world.flags.setup_requested = 1;
    steps(2);
    EXPECT_EQ(desktop.asked.size(), 1u);
    EXPECT_EQ(window.model.picture_of(Control::AddonLED), Picture::None);

    world.module.Brindlecove_PING = ping;
    world.flags.setup_requested = 1;
    steps(2);
    EXPECT_EQ(window.model.picture_of(Control::AddonLED), Picture::Green) << "the module answered after all";
}

TEST_F(SimulatorWorkerTest, ModuleThatAnswersRaisesNoPrompt)
{
    simulator(kDefaultAirbus);
    world.flags.hardwareconnected = 1;
    ASSERT_TRUE(connected_with(kDefaultProfile));
    world.module.WASM_detection = 1;
    world.module.Brindlecove_PING = ping;
    steps(20);
    EXPECT_TRUE(desktop.asked.empty());
}

// The check runs once for each new connection, with the folder of the time.
TEST_F(SimulatorWorkerTest, BuildInformationIsReadOnEveryNewConnection)
{
    simulator("clock step\nat 20 quit\nat 30 restart\n");
    test::TempDir community;
    const std::string file = "flybywire-aircraft-a320-neo/a32nx_build_info.json";
    community.write(file, "{\n    \"pretty_release_name\": \"v0.13.0 stable\",\n");
    WASM_folder.set(community.str());
    world.flags.hardwareconnected = 1;

    ASSERT_TRUE(connected_with(kDefaultProfile));
    EXPECT_EQ(world.states.of<FlybywireState>().FBW_ver_dev, 0);
    community.write(file, "{\n    \"pretty_release_name\": \"v0.14.0-dev\",\n");
    steps(5);
    EXPECT_EQ(world.states.of<FlybywireState>().FBW_ver_dev, 0) << "not read again while connected";

    ASSERT_TRUE(step_until([&] { return world.flags.MSFSON == 0; }));
    ASSERT_TRUE(step_until([&] { return world.flags.MSFSON == 1; }));
    EXPECT_EQ(world.states.of<FlybywireState>().FBW_ver_dev, 1);
    EXPECT_EQ(count_in_log("\nMSFS ON."), 2);
    EXPECT_EQ(count_in_log("\nMSFS OFF."), 1);
}

// The development flag picks the newer FlyByWire variant for the A32NX
// alone: an A380 or another FlyByWire aircraft keeps the older one, whose
// intake takes the selected altitude from its simulation variable and whose
// derivation shows it. A Community folder without build information raises
// the flag.
TEST(SimulatorWorkerVariants, TheDevelopmentFlagServesOnlyTheA32nxWithTheNewerVariant)
{
    struct Case {
        const char* id;
        const char* model;
        float ALT_FBW;
        int altitude_shown;
    };
    constexpr Case kCases[] = {
        {"a380", "ATCCOM.AC_MODEL A388.0.text", 37000.0f, 37000},
        {"other-flybywire-aircraft", "A330", 37000.0f, 37000},
        {"a32nx", "A20N", 0.0f, 0},
    };
    for (const Case& c : kCases) {
        WorkerRig rig;
        rig.WASM_folder.set(rig.dir.str());
        const std::string scenario = std::string("clock step\nmodel \"") + c.model +
                                     "\"\narea \"Halcyonwerk-fbw\" 1\n"
                                     "simvar \"AUTOPILOT ALTITUDE LOCK VAR:3\" 37000\n";
        rig.simulator(scenario.c_str());
        rig.world.flags.hardwareconnected = 1;
        ASSERT_TRUE(rig.connected_with(kFlyByWireProfile)) << c.id;
        rig.steps(20);
        EXPECT_EQ(rig.world.states.of<FlybywireState>().FBW_ver_dev, 1) << c.id;
        EXPECT_EQ(rig.world.states.of<FlybywireState>().ALT_FBW, c.ALT_FBW) << c.id;
        EXPECT_EQ(rig.world.display.output[out_slot::altitude], c.altitude_shown) << c.id;
    }
}

// A set-up asked for while the worker sets the profile up, between its
// comparison of the aircraft and its note of the profile set up (here at the
// module lamp the set-up shows), as Reset or a panel found again may come:
// the next pass sets the profile up again, and only that one.
TEST(SimulatorWorkerSetUp, RequestRaisedDuringASetUpIsServedByTheNextPass)
{
    struct Case {
        const char* id;
        int hardwareconnected;
    };
    constexpr Case kCases[] = {{"panel", 1}, {"no-panel", 0}};
    for (const Case& c : kCases) {
        WorkerRig rig;
        rig.simulator(kDefaultAirbus);
        rig.world.flags.hardwareconnected = c.hardwareconnected;
        ASSERT_TRUE(rig.connected_with(kDefaultProfile)) << c.id;
        rig.steps(5);
        const int set_ups = rig.count_in_log("\nSTOCK/LVFR");
        int raised = 0;
        rig.window.after_post = [&] {
            if (raised++ == 0) {
                rig.world.flags.setup_requested = 1;
            }
        };

        rig.world.flags.setup_requested = 1;
        rig.steps(1);
        ASSERT_EQ(raised, 1) << c.id << ": the set-up shows the lamp";
        EXPECT_EQ(rig.count_in_log("\nSTOCK/LVFR"), set_ups + 1) << c.id;
        EXPECT_EQ(rig.world.flags.setup_requested, 1) << c.id << ": the request raised meanwhile is kept";

        rig.steps(5);
        EXPECT_EQ(rig.count_in_log("\nSTOCK/LVFR"), set_ups + 2) << c.id << ": served once";
        EXPECT_EQ(rig.world.flags.setup_requested, 0) << c.id;
        EXPECT_EQ(rig.world.flags.old_aircraft, kDefaultProfile) << c.id;
    }
}

TEST_F(SimulatorWorkerTest, DisplayResetAskedByAnotherThreadHappensInTheNextStep)
{
    simulator("simulator absent\nclock step\n");
    world.display.old_output.fill(0);
    world.feedback.NEW_FIRMWARE = 1;
    // The request is a flag that the worker clears once it is done. It is served even when no
    // simulator can be reached, as here.
    world.options.display_reset_requested = 1;
    steps(1);
    EXPECT_EQ(world.display.old_output, kOutputSentinels);
    EXPECT_EQ(world.feedback.NEW_FIRMWARE, 0);
    EXPECT_EQ(world.options.display_reset_requested, 0);
}

// The window asks; the worker runs the active profile's immediate side
// synchronisation in its next step.
TEST_F(SimulatorWorkerTest, SideSynchronisationAskedByTheWindowIsTheActiveProfiles)
{
    simulator(kDefaultAirbus);
    world.flags.hardwareconnected = 0;
    world.options.EFIS_connected = 1;
    ASSERT_TRUE(connected_with(kDefaultProfile));
    // Drops what connecting and the set-up sent, so that the pair found below comes from the
    // request.
    world.sim.events.clear();
    world.options.efis_both_requested = 1;
    steps(1);
    const std::vector<test::RecordingSim::Event> side_sync = {{527, 0}, {528, 0}};
    // The two events must follow each other directly, but others may come before or after them in
    // the same step.
    EXPECT_TRUE(std::search(world.sim.events.begin(), world.sim.events.end(), side_sync.begin(),
                            side_sync.end()) != world.sim.events.end());
    EXPECT_EQ(world.options.efis_both_requested, 0);
}

// What the panel was sent from the moment a case is about.
enum class Sent {
    nothing,
    set_up_and_display,  // the default profile's set-up, then every window again
    blanking_only,       // the quit's blanking, and nothing after it
};

// Gives the text of a single command by sending it to a sink of its own; `send` must send at least
// one. The arguments must match the sender's parameter types exactly, hence 10000L for a long.
template <class... Args>
std::string command(void (*send)(CommandSink&, Args...), Args... args)
{
    test::RecordingSink sink;
    send(sink, args...);
    return sink.commands.front();
}

// The set-up must appear as one unbroken run, and the display values are searched from its start
// onwards; values sent before it do not count. The blanking is compared as a whole, so a single
// command behind it fails the case.
bool sent_as(Sent expected, const std::vector<std::string>& sent)
{
    test::RecordingSink blanking;
    sendSimulatorQuitSequence(blanking);
    const std::vector<std::string> set_up = WorkerRig::default_set_up();
    const auto set_up_at = std::search(sent.begin(), sent.end(), set_up.begin(), set_up.end());
    const auto after_set_up = [&](const std::string& value) {
        return set_up_at != sent.end() && std::find(set_up_at, sent.end(), value) != sent.end();
    };
    switch (expected) {
    case Sent::nothing:
        return sent.empty();
    case Sent::blanking_only:
        return sent == blanking.commands;
    // The module's refresh requests go to the recording sink, so its window
    // states never arrive: speed and heading stay dashed.
    case Sent::set_up_and_display:
        return after_set_up(command(sendAlt, 10000L)) && after_set_up(command(sendSpeedDashed)) &&
               after_set_up(command(sendHeadingDashed));
    }
    return false;
}

// The panel's commands from `from` on.
std::vector<std::string> sent_since(const WorkerRig& rig, std::size_t from)
{
    const std::vector<std::string>& all = rig.world.panel.commands;
    // `from` is limited to the current size, so a list that has become shorter gives an empty
    // result instead of an iterator past the end.
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
}

// A flight starts without the module while no panel is attached: the check
// and its prompt run in the pass without a panel, and nothing goes out.
std::vector<std::string> prompt_without_panel(WorkerRig& rig)
{
    EXPECT_TRUE(rig.step_until([&] { return !rig.desktop.asked.empty(); }));
    rig.steps(50);
    return rig.world.panel.commands;
}

// Yes sends the user to the start page; once the operating page is back, the
// prompt waits for the next simulator run, and comes with its flight.
std::vector<std::string> prompt_in_next_run(WorkerRig& rig)
{
    EXPECT_TRUE(rig.step_until([&] { return !rig.desktop.asked.empty(); }));
    rig.world.flags.MSFSstartloop = 1;
    // The flight start cleared the presence answer: the prompt waits out the
    // module's chance to answer, seconds of passes of a millisecond each.
    EXPECT_TRUE(rig.step_until([&] {
        rig.world.clock.advance(Millis{1});
        return rig.desktop.asked.size() == 2;
    }));
    const std::size_t from = rig.world.panel.commands.size();
    rig.steps(20);
    return sent_since(rig, from);
}

std::vector<std::string> panel_returns(WorkerRig& rig)
{
    EXPECT_TRUE(rig.connected_with(kDefaultProfile));
    rig.steps(20);
    rig.world.flags.hardwareconnected = 0;
    rig.steps(20);
    // Taken before the panel is back, because the set-up goes out in the very first step after
    // that. The 300 steps leave time for the display to follow.
    const std::size_t from = rig.world.panel.commands.size();
    rig.world.flags.hardwareconnected = 1;
    rig.steps(300);
    return sent_since(rig, from);
}

std::vector<std::string> new_connection(WorkerRig& rig)
{
    EXPECT_TRUE(rig.connected_with(kDefaultProfile));
    EXPECT_TRUE(rig.step_until([&] { return rig.world.flags.MSFSON == 0; }));
    // Taken after the quit, so its blanking is not counted as part of the new connection's
    // commands.
    const std::size_t from = rig.world.panel.commands.size();
    EXPECT_TRUE(rig.connected_with(kDefaultProfile));
    rig.steps(300);
    return sent_since(rig, from);
}

// Every pass asks for the whole display again (999), so a display pass
// after the quit's blanking would have something to send.
std::vector<std::string> quit_pass(WorkerRig& rig)
{
    EXPECT_TRUE(rig.connected_with(kDefaultProfile));
    for (int step = 0; step < 1000; ++step) {
        rig.world.panel_sends("999;");
        // Taken anew before each step, so the result holds the commands of the quitting pass
        // alone.
        const std::size_t from = rig.world.panel.commands.size();
        rig.worker.step();
        if (rig.world.flags.MSFSON == 0) {
            return sent_since(rig, from);
        }
    }
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and an empty list is returned.
    ADD_FAILURE() << "no quit";
    return {};
}

struct EdgeCase {
    const char* id;
    const char* scenario;
    int hardwareconnected;
    PromptAnswer answer;  // to every prompt
    std::vector<std::string> (*drive)(WorkerRig& rig);  // the panel's commands from the case's moment
    Sent sent;
    std::size_t prompts;
    Picture lamp;
    const char* log;
};

const EdgeCase kEdgeCases[] = {
    {"prompt-without-panel", "clock step\nmodule absent\nat 30 restart\n", 0, PromptAnswer::No,
     prompt_without_panel, Sent::nothing, 1, Picture::None,
     "\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR\nWASM NOTFOUND\nIGNORED WASM WARNING\nSTOCK/LVFR"},
    {"prompt-again-next-run",
     "clock step\nmodule absent\nat 30 restart\nat 200 quit\nat 210 restart\nat 240 restart\n", 1,
     PromptAnswer::Yes, prompt_in_next_run, Sent::nothing, 2, Picture::None,
     "\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR\nRE-INSTALL WASM FOLDER\nMSFS restart is NEEDED.\nSTOCK/LVFR"
     "\nMSFS OFF.\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR\nSTOCK/LVFR\nRE-INSTALL WASM FOLDER\nMSFS restart is NEEDED."},
    {"display-when-the-panel-returns", kDefaultAirbus, 1, PromptAnswer::No, panel_returns,
     Sent::set_up_and_display, 0, Picture::Green, "\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR\nSTOCK/LVFR"},
    {"display-after-a-new-connection", "clock step\nat 100 quit\nat 110 restart\n", 1, PromptAnswer::No,
     new_connection, Sent::set_up_and_display, 0, Picture::Green,
     "\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR\nMSFS OFF.\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR"},
    {"nothing-after-the-quit-blanking", "clock step\nat 100 quit\n", 1, PromptAnswer::No, quit_pass,
     Sent::blanking_only, 0, Picture::Green, "\nMSFS ON.\nUNSUPPORTED\nSTOCK/LVFR"},
};

// The main loop's edge cases, each from a fresh start to its outcome.
TEST(SimulatorWorkerEdges, PromptsLampLogAndWhatThePanelGets)
{
    for (const EdgeCase& c : kEdgeCases) {
        WorkerRig rig;
        rig.simulator(c.scenario);
        rig.world.flags.hardwareconnected = c.hardwareconnected;
        // Two answers cover the case with the most prompts; the cases with fewer leave the rest
        // unused.
        rig.desktop.answers.assign(2, c.answer);

        // The drive function must run before anything is compared, since the prompts, the lamp and
        // the log are read in the state it leaves behind.
        const std::vector<std::string> sent = c.drive(rig);

        std::string sent_text;
        for (const std::string& one : sent) {
            sent_text += one;
        }
        EXPECT_TRUE(sent_as(c.sent, sent)) << c.id << ": " << sent_text;
        EXPECT_EQ(rig.desktop.asked.size(), c.prompts) << c.id;
        EXPECT_EQ(rig.window.model.picture_of(Control::AddonLED), c.lamp) << c.id;
        EXPECT_EQ(rig.log_text(), c.log) << c.id;
    }
}

TEST_F(SimulatorWorkerTest, RunsOnItsThreadUntilStopped)
{
    simulator(kDefaultAirbus);
    world.flags.hardwareconnected = 0;
    std::stop_source stop;
    std::thread thread([&] { worker.OnDoWork(stop.get_token()); });
    for (int wait = 0; wait < 5000 && world.flags.MSFSON != 1; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(world.flags.MSFSON, 1);
    stop.request_stop();
    thread.join();
    EXPECT_EQ(world.flags.MSFStrend_on, 1);
    EXPECT_FALSE(world.link.connected()) << "the connection is closed on the way out";
}

// The program's pace: without a simulator or a panel the worker waits for
// work, here for up to a minute. A stop is such work: the worker ends at once.
TEST(SimulatorWorkerStop, AStopEndsAPauseThatOnlyWorkEnds)
{
    test::ProfileWorld world;
    world.flags.MSFSstartloop = 1;
    PanelPort port;
    WorkPace pace{real_clock(), {port, world.link, world.flags}, PassPace::on_work, Millis(60000)};
    SimulatorState state{{world.panel, world.sim, world.link, world.options, world.flags, pace}};
    test::TempDir dir;
    Log log{(dir.path() / "log.txt").string()};
    test::ImmediatePoster window;
    test::ScriptedDesktop desktop;
    SharedText WASM_folder;
    SimulatorWorkerIo io{world.link, port, log, window, desktop, WASM_folder, {}, {}};
    SimulatorWorker worker{state.context, io};
    test::InProcessDouble absent{"simulator absent\nclock step\n", world.clock};
    ASSERT_TRUE(world.link.attach(absent.api()));

    std::stop_source stop;
    auto run = std::async(std::launch::async, [&] { worker.OnDoWork(stop.get_token()); });
    for (int wait = 0; wait < 5000 && world.flags.MSFStrend_on != 1; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stop.request_stop();
    EXPECT_TRUE(run.wait_for(std::chrono::seconds(5)) == std::future_status::ready) << "still waiting after the stop";
}

}  // namespace
}  // namespace skarveld
