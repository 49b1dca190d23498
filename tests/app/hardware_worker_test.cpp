/*
 * Drives a HardwareWorker pass by pass against scripted discovery, prompts and clocks, then checks
 * the parsing of the download page addresses. A test sets the shared flags and queues discovery
 * results and prompt answers, runs passes, and reads back lamps, log, commands and requests. The
 * counter `hardwarecheckfail` carries state from one pass to the next: the value found at the
 * start of a pass decides between a plain check, a loss and a periodic search. Results must
 * therefore be queued before the pass that searches, in the order of the searches. Two tests run
 * the worker's whole loop on a clock that can be stopped, to cover the pauses between passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/hardware_worker.h"
#include "app/settings.h"
#include "app/work_wait.h"
#include "hardware_worker_harness.h"
#include "support/fake_clock.h"
#include "support/recording_sink.h"
#include "support/stopping_clock.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using namespace std::chrono_literals;
using test::FakeClock;
using test::ImmediatePoster;
using test::read_file;
using test::RecordingSink;
using test::ScriptedDesktop;
using test::ScriptedDiscovery;
using test::TempDir;
using test::WorkerRig;
using test::kFirmwarePage;
using test::kSoftwarePage;

// A pass over an answering panel sends the presence request "C," and, while no build date is
// known, also "9,". Three passes give three such pairs, in that order.
TEST(HardwareWorker, AnsweringPanelIsCheckedEveryTenSecondsAndAskedForItsBuildDateUntilItArrives)
{
    WorkerRig rig;
    rig.panel_at(4, 1);
    for (int pass = 0; pass < 3; ++pass) {
        rig.answered_pass();
        EXPECT_EQ(rig.period(), kPeriodAnswering) << "pass " << pass;
    }
    EXPECT_EQ(rig.panel.commands, (std::vector<std::string>{"C,", "9,", "C,", "9,", "C,", "9,"}));

    // This date is exactly the firmware floor, so it brings up no prompt. The command list is
    // cleared so that the next comparison covers the two later passes alone.
    rig.flags.builddate = 20241117;
    rig.panel.commands.clear();
    rig.answered_pass();
    rig.answered_pass();
    EXPECT_EQ(rig.panel.commands, (std::vector<std::string>{"C,", "C,"}));

    EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::Green);
    EXPECT_EQ(rig.lamp(Control::EFIS_LED), Picture::Green);
    EXPECT_EQ(rig.flags.hardwareconnected, 1);
    EXPECT_EQ(rig.discovery.calls, 0);
}

// The answered pass leaves no request outstanding, so the three silent passes start at the counts
// 0, 1 and 2. The one that starts at 2 declares the loss and makes the first search within the
// same pass.
TEST(HardwareWorker, SilentPanelIsLostOnTheThirdPassThenSearchedForEveryThirdPeriod)
{
    WorkerRig rig;
    rig.panel_at(4, 1);
    rig.answered_pass();
    for (int pass = 1; pass <= 2; ++pass) {
        rig.worker.pass();
        EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::Green) << "unanswered pass " << pass;
        EXPECT_EQ(rig.discovery.calls, 0) << "unanswered pass " << pass;
    }

    rig.worker.pass();
    EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::None);
    EXPECT_EQ(rig.lamp(Control::EFIS_LED), Picture::None);
    EXPECT_EQ(rig.flags.hardwareconnected, 0);
    EXPECT_EQ(rig.flags.connectedPort, 0);
    EXPECT_EQ(rig.options.EFIS_connected, 0);
    EXPECT_EQ(rig.period(), kPeriodSearching);
    EXPECT_EQ(rig.discovery.calls, 1);

    // Searches on the counts 6, 9 and 12, none in between; the lamps stay dark.
    std::vector<int> searched_at;
    for (int pass = 0; pass < 10; ++pass) {
        // Read before the pass, because the pass counts its own request: the search depends on the
        // value it starts with, and reading afterwards would report 7, 10 and 13. The loop starts
        // at 3, left by the loss, and its ten passes cover 3 to 12.
        const int count = rig.flags.hardwarecheckfail;
        const int before = rig.discovery.calls;
        rig.worker.pass();
        if (rig.discovery.calls != before) {
            searched_at.push_back(count);
        }
        EXPECT_EQ(rig.period(), kPeriodSearching) << "count " << count;
    }
    EXPECT_EQ(searched_at, (std::vector<int>{6, 9, 12}));
    EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::None);
    EXPECT_EQ(rig.flags.hardwareconnected, 0);
    // 1 answered pass, 2 silent ones, the loss and 10 searching passes make 14. Requests go on
    // while no port is connected, and both kinds are sent since no build date ever arrives.
    EXPECT_EQ(rig.panel.commands.size(), 2u * 14) << "a presence and a build-date request on each of the 14 passes";
}

// Reset makes the next pass search again, also when the reply to the last
// presence request clears the count in between; the request is taken once.
TEST(HardwareWorker, ResetSearchesAgainThoughAPresenceReplyFollowsIt)
{
    WorkerRig rig;
    rig.panel_at(4);
    rig.discovery.results = {{4, 0}};
    rig.answered_pass();
    rig.press_reset();
    // Plays the late presence reply. With the count at 0 nothing in the counter calls for a
    // search, so the one expected below can come only from the request that Reset left in the
    // flags.
    rig.flags.hardwarecheckfail = 0;
    rig.answered_pass();
    EXPECT_EQ(rig.discovery.calls, 1);
    EXPECT_EQ(rig.flags.rediscovery_requested, 0);
    EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::Green);
    // A second pass without a new Reset shows that the request was used up: the number of searches
    // stays at 1.
    rig.answered_pass();
    EXPECT_EQ(rig.discovery.calls, 1);
}

// One way of finding the panel again. `found` holds the port and then whether an EFIS panel is
// attached; `efis_lamp` is the lamp right after the finding pass, which can differ from the one a
// pass later.
struct FoundCase {
    const char* id;
    int searches;  // the search that finds the panel: 1 is the one at the loss
    DiscoveryResult found;
    Picture efis_lamp;
};

// A missing EFIS panel shows white only if the search at the loss finds the port; a periodic
// search leaves that lamp dark. The two detached rows differ in just this.
constexpr FoundCase kFoundCases[] = {
    {"at-loss-efis-detached-shows-white", 1, {5, 0}, Picture::White},
    {"at-loss-efis-attached", 1, {5, 1}, Picture::Green},
    {"periodic-efis-detached-dark", 3, {12, 0}, Picture::None},
    {"periodic-efis-attached", 2, {256, 1}, Picture::Green},
};

TEST(HardwareWorker, PanelFoundAgainIsLoggedSetUpAgainAndSentInFull)
{
    for (const FoundCase& c : kFoundCases) {
        WorkerRig rig;
        rig.panel_at(0);
        // A value the worker must leave alone. It asks for a new setup through `setup_requested`
        // instead of writing this field itself.
        rig.flags.old_aircraft = 1;
        // An empty result means nothing was found. For `searches` = 3 two empty results go first,
        // so the loss and the first periodic search fail and the third search returns COM12.
        for (int search = 1; search < c.searches; ++search) {
            rig.discovery.results.push_back({});
        }
        rig.discovery.results.push_back(c.found);

        ASSERT_TRUE(rig.passes_until_search(c.searches)) << c.id;
        EXPECT_EQ(rig.log_text(), "-Brindlecove - connected Port: " + std::to_string(c.found.port) + " -\n") << c.id;
        EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::Green) << c.id;
        EXPECT_EQ(rig.lamp(Control::EFIS_LED), c.efis_lamp) << c.id;
        EXPECT_EQ(rig.flags.connectedPort, c.found.port) << c.id;
        EXPECT_EQ(rig.options.EFIS_connected, c.found.efis) << c.id;
        EXPECT_EQ(rig.flags.hardwareconnected, 1) << c.id;
        EXPECT_TRUE(take_request(rig.flags.setup_requested)) << c.id;
        EXPECT_EQ(rig.flags.old_aircraft, 1) << c.id << ": the simulator worker's to write";
        EXPECT_TRUE(take_request(rig.options.display_reset_requested)) << c.id;
        // A timeout of zero makes this a look and not a wait: the wake must have been raised
        // already during the pass.
        EXPECT_TRUE(wait_for_work({.wake = rig.flags.simulator_wake.waitable()}, 0ms).wake)
            << c.id << ": the simulator worker is woken for the requests";
        EXPECT_EQ(rig.period(), kPeriodFound) << c.id;
        EXPECT_EQ(rig.flags.hardwarecheckfail, 1) << c.id << ": cleared, then this pass's request counted";

        // The next pass finds it answering.
        rig.answered_pass();
        EXPECT_EQ(rig.period(), kPeriodAnswering) << c.id;
        // White lasts for one pass only. The next ordinary check turns it dark when no EFIS panel
        // is attached, and green stays green.
        EXPECT_EQ(rig.lamp(Control::EFIS_LED), c.found.efis == 1 ? Picture::Green : Picture::None) << c.id;
    }
}

// `prompted` holds for dates below the floor, and `ends` only where the prompt was also answered
// Yes.
struct BuildDateCase {
    const char* id;
    int date;
    PromptAnswer answer;
    bool prompted;
    bool ends;
};

// The floor is 20241117: 20241116, one below it, prompts, while the floor itself does not. The
// last two rows queue a Yes that must stay unused.
constexpr BuildDateCase kBuildDateCases[] = {
    {"old-firmware-declined", 20241116, PromptAnswer::No, true, false},
    {"old-firmware-accepted", 20241116, PromptAnswer::Yes, true, true},
    {"much-older-accepted", 20230101, PromptAnswer::Yes, true, true},
    {"floor", 20241117, PromptAnswer::Yes, false, false},
    {"newer", 20250301, PromptAnswer::Yes, false, false},
};

TEST(HardwareWorker, BuildDateIsLoggedShownAndCheckedAgainstTheFirmwareFloorOnce)
{
    for (const BuildDateCase& c : kBuildDateCases) {
        WorkerRig rig;
        rig.panel_at(3);
        rig.desktop.answers = {c.answer};
        rig.flags.builddate = c.date;

        const WorkerStep first = rig.answered_pass();
        // After an accepted update no further pass is made and the first step stands in for the
        // second. Otherwise the second pass shows that the date is handled once: the log below
        // must still hold a single line and the desktop a single prompt.
        const WorkerStep second = c.ends ? first : rig.answered_pass();

        const std::string date = std::to_string(c.date);
        EXPECT_EQ(rig.log_text(), "\nBuild date: " + date + "\n") << c.id;
        EXPECT_EQ(rig.window.model.text_of(Control::firmwareversion), "FCU firmware build date:" + date) << c.id;
        EXPECT_TRUE(rig.window.model.is_visible(Control::firmwareversion)) << c.id;
        ASSERT_EQ(rig.desktop.asked.size(), c.prompted ? 1u : 0u) << c.id;
        if (c.prompted) {
            const Prompt& p = rig.desktop.asked[0];
            EXPECT_EQ(p.caption, "Firmware update required") << c.id;
            // Compared byte for byte: the escapes are UTF-8 curly quotes and no-break spaces, so
            // plain quotes or spaces in the product's text would fail here.
            EXPECT_EQ(p.text,
                      "This Skarveld version requires new firmware.\nSkarveld will now quit to download the "
                      "installer, please click \xE2\x80\x9CYes\xE2\x80\x9D to proceed or "
                      "\xE2\x80\x9CNo\xE2\x80\x9D\xC2\xA0to\xC2\xA0"
                      "cancel. ")
                << c.id;
            EXPECT_EQ(p.buttons, PromptButtons::YesNo) << c.id;
            EXPECT_EQ(p.icon, PromptIcon::Warning) << c.id;
        }
        EXPECT_EQ(first, c.ends ? WorkerStep::End : WorkerStep::Continue) << c.id;
        EXPECT_EQ(second, first) << c.id;
        EXPECT_EQ(rig.desktop.opened, c.ends ? std::vector<std::string>{kFirmwarePage} : std::vector<std::string>{})
            << c.id;
        if (!c.ends) {
            // 1 marks the date as dealt with. A later pass neither logs it nor prompts for it,
            // although 1 is far below the floor.
            EXPECT_EQ(rig.flags.builddate, 1) << c.id;
        }
    }
}

TEST(HardwareWorker, AcceptedFirmwareUpdateEndsTheRunAndClosesTheWindow)
{
    WorkerRig rig;
    rig.panel_at(3);
    rig.desktop.answers = {PromptAnswer::Yes};
    rig.flags.builddate = 20241001;
    // The stop source is a temporary, gone once the call returns its token, so no stop can ever be
    // requested. The run can return only because the accepted prompt ends it.
    rig.worker.OnDoWork1(std::stop_source().get_token());
    EXPECT_EQ(rig.closes, 1);
    EXPECT_EQ(rig.flags.SERIALtrend_on, 1);
    EXPECT_EQ(rig.desktop.opened, std::vector<std::string>{kFirmwarePage});
    // The ending step leaves the loop before its pause.
    EXPECT_EQ(rig.clock.total_slept(), 0ms);
}

// Builds its own worker because the one in the rig uses the rig's clock, while this run needs a
// clock that requests the stop itself. Without a simulator the period is 10 s.
TEST(HardwareWorker, RunLoopPausesForThePeriodAndAStopEndsThePause)
{
    WorkerRig rig;
    rig.panel_at(4);
    rig.flags.MSFSON = 0;
    std::stop_source stop;
    test::StoppingClock clock(stop, 25s);
    HardwareWorker worker({rig.flags, rig.options, rig.panel, rig.log, rig.window, rig.desktop, clock,
                           [&rig](const SearchReason& reason) { return rig.discovery.next(reason); }, DownloadPages{},
                           [&rig] { ++rig.closes; }, {}, {}});
    worker.OnDoWork1(stop.get_token());
    // Passes at 0, 10 and 20 s; the stop at 25 s ends the third pause.
    EXPECT_EQ(std::count(rig.panel.commands.begin(), rig.panel.commands.end(), "C,"), 3);
    EXPECT_EQ(clock.now(), 25s);
    // A requested stop ends the run without closing the window, unlike an accepted firmware
    // update, which closes it once.
    EXPECT_EQ(rig.closes, 0);
    EXPECT_EQ(rig.flags.SERIALtrend_on, 1);
}

// On the program's clock too: a close does not wait out a pause of seconds.
TEST(HardwareWorker, AStopEndsThePauseOfTheRealClockAtOnce)
{
    WorkerRig rig;
    rig.panel_at(4);
    rig.flags.MSFSON = 0;  // a pause of 10 s after each pass
    std::stop_source stop;
    HardwareWorker worker({rig.flags, rig.options, rig.panel, rig.log, rig.window, rig.desktop, real_clock(),
                           [&rig](const SearchReason& reason) { return rig.discovery.next(reason); }, DownloadPages{},
                           [&rig] { ++rig.closes; }, {}, {}});
    // `run` is declared after the worker and the stop source, so it is destroyed first. The future
    // of a std::async task waits for that task in its destructor, which keeps the worker alive
    // until its loop has returned.
    auto run = std::async(std::launch::async, [&] { worker.OnDoWork1(stop.get_token()); });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Waits until the run has raised its flag, for at most five seconds, so that the stop meets a
    // loop already under way.
    while (rig.flags.SERIALtrend_on != 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    stop.request_stop();
    // Five seconds is well short of the 10 s pause, so a stop that went unnoticed until the pause
    // ran out would time out here.
    EXPECT_TRUE(run.wait_for(5s) == std::future_status::ready) << "still pausing after the stop";
}

// Firmware the worker must not drive. Discovery reports it through `code` in place of a port
// number, and the same code is logged and kept as `connectedPort`.
struct FirmwareCase {
    const char* id;
    int code;
    const char* log_line;
    const char* caption;
    const char* text;
    PromptButtons buttons;
    PromptAnswer settles;  // the answer after which the periodic search no longer asks
    const char* page;      // opened on that answer
};

// The first row offers a choice and opens a page on Yes. The second can only be acknowledged and
// opens nothing, hence its null page.
constexpr FirmwareCase kFirmwareCases[] = {
    {"newer", 600, "-Brindlecove - Newer Vellbox firmware detected - Port: 600 -\n", "Skarveld update required",
     "Please update Skarveld, click \xE2\x80\x9CYes\xE2\x80\x9D to proceed to download and "
     "installation\xC2\xA0instructions.",
     PromptButtons::YesNo, PromptAnswer::Yes, kSoftwarePage},
    {"spad-next", 700, "-Brindlecove - SPAD.neXt firmware detected - Port: 700 -\n", "SPAD.neXt firmware detected",
     "SPAD.neXt firmware detected, please upload Vellbox stock firmware", PromptButtons::Ok, PromptAnswer::Ok,
     nullptr},
};

// A search made at a loss or by Reset prompts each time, whatever was answered before. That
// differs from the periodic search, which stops asking once the prompt is settled.
TEST(HardwareWorker, IncompatibleFirmwareIsReportedAtEveryLossEvenWhenAnswered)
{
    for (const FirmwareCase& c : kFirmwareCases) {
        WorkerRig rig;
        // The first discovery saw the incompatible panel: the lamp is lit at first.
        rig.panel_at(c.code);
        // Three results and three answers for three searches: one at the loss and one for each of
        // the two Resets.
        rig.discovery.results = {{c.code, 0}, {c.code, 0}, {c.code, 0}};
        rig.desktop.answers = {c.settles, c.settles, c.settles};
        rig.worker.pass();
        EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::Green) << c.id;

        ASSERT_TRUE(rig.passes_until_search(1)) << c.id;
        EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::None) << c.id;
        EXPECT_EQ(rig.flags.hardwareconnected, 0) << c.id;
        // No periodic search while the incompatible panel is known.
        for (int pass = 0; pass < 12; ++pass) {
            // With no panel known, twelve passes after a loss would take in the searches on the
            // counts 6, 9 and 12. Here the code kept in `connectedPort` holds them off, and the
            // number of searches stays at 1.
            rig.worker.pass();
        }
        EXPECT_EQ(rig.discovery.calls, 1) << c.id;
        EXPECT_EQ(rig.lamp(Control::HardwareLED), Picture::None) << c.id;

        // Starts at 2 because the loss made search number 1, so `reset` is also the expected total
        // after each press.
        for (int reset = 2; reset <= 3; ++reset) {
            rig.press_reset();
            rig.worker.pass();
            EXPECT_EQ(rig.discovery.calls, reset) << c.id;
        }
        EXPECT_EQ(rig.log_count(c.log_line), 3) << c.id;
        ASSERT_EQ(rig.desktop.asked.size(), 3u) << c.id;
        for (const Prompt& p : rig.desktop.asked) {
            EXPECT_EQ(p.caption, c.caption) << c.id;
            EXPECT_EQ(p.text, c.text) << c.id;
            EXPECT_EQ(p.buttons, c.buttons) << c.id;
            EXPECT_EQ(p.icon, PromptIcon::Warning) << c.id;
        }
        EXPECT_EQ(rig.desktop.opened.size(), c.page ? 3u : 0u) << c.id;
        EXPECT_EQ(rig.flags.connectedPort, c.code) << c.id;
        EXPECT_EQ(rig.flags.old_aircraft, 9) << c.id << ": never driven";
    }
}

// Six results serve three rounds of two searches. For code 600 the first round is declined, the
// second accepted and the third silent, which makes two prompts; for 700 the single Ok settles it
// in the first round. The log line still appears in all three.
TEST(HardwareWorker, PeriodicSearchAsksAboutIncompatibleFirmwareUntilTheUserAnswered)
{
    for (const FirmwareCase& c : kFirmwareCases) {
        WorkerRig rig;
        rig.panel_at(0);
        // Each round: the loss finds nothing, the next periodic search finds the incompatible panel.
        for (int round = 0; round < 3; ++round) {
            rig.discovery.results.push_back({});
            rig.discovery.results.push_back({c.code, 0});
        }
        // A Yes/No prompt declined first keeps asking; the answer that settles it ends the asking.
        const bool can_decline = c.buttons == PromptButtons::YesNo;
        if (can_decline) {
            rig.desktop.answers = {PromptAnswer::No, c.settles};
        } else {
            rig.desktop.answers = {c.settles};
        }
        for (int round = 0; round < 3; ++round) {
            if (round > 0) {
                // While an incompatible panel is known no periodic search runs, so a later round
                // needs a Reset. That search finds nothing, which lets the periodic ones start
                // again.
                rig.press_reset();
            }
            // Each round ends on its second search: totals of 2, 4 and 6 for rounds 0, 1 and 2.
            ASSERT_TRUE(rig.passes_until_search(2 * round + 2)) << c.id << " round " << round;
        }
        const std::size_t prompts = can_decline ? 2u : 1u;
        EXPECT_EQ(rig.desktop.asked.size(), prompts) << c.id;
        EXPECT_EQ(rig.log_count(c.log_line), 3) << c.id << ": logged at every discovery";
        // The declined prompt opens nothing and the settling one opens the page once, so the list
        // holds one entry at most.
        EXPECT_EQ(rig.desktop.opened, c.page ? std::vector<std::string>{c.page} : std::vector<std::string>{})
            << c.id;
    }
}

TEST(HardwareWorker, PausedWhileTheModulePromptIsOpen)
{
    WorkerRig rig;
    rig.panel_at(4);
    rig.flags.SERIALstartloop = 0;
    // A date below the floor would bring up the firmware prompt if the paused pass looked at it.
    // It stays pending and does so on the first pass after the pause.
    rig.flags.builddate = 20241116;
    // The counts at which a running worker would do a plain check, declare a loss and make a
    // periodic search. While paused, none of them may act or change the count.
    for (const int count : {0, 2, 6}) {
        rig.flags.hardwarecheckfail = count;
        rig.worker.pass();
        EXPECT_EQ(rig.flags.hardwarecheckfail, count);
    }
    EXPECT_TRUE(rig.panel.commands.empty());
    EXPECT_EQ(rig.discovery.calls, 0);
    EXPECT_EQ(rig.window.posts, 0);
    EXPECT_TRUE(rig.desktop.asked.empty());
    EXPECT_EQ(rig.period(), kPeriodSearching);

    // Answered: the checks resume.
    rig.flags.SERIALstartloop = 1;
    // The loop left 6 here. From 0 the resumed pass is a plain check, and it sends "C," alone
    // because a build date is already known.
    rig.flags.hardwarecheckfail = 0;
    rig.worker.pass();
    EXPECT_EQ(rig.panel.commands, std::vector<std::string>{"C,"});
    EXPECT_EQ(rig.desktop.asked.size(), 1u);
}

// A panel is declared lost once a pass starts at the count 2. As silent passes off the operating
// page leave the count at 0, they bring no loss nearer.
TEST(HardwareWorker, UnansweredRequestsAreCountedOnlyWhileTheOperatingPageIsActive)
{
    WorkerRig rig;
    rig.panel_at(4);
    rig.flags.MSFSstartloop = 0;
    rig.worker.pass();
    rig.worker.pass();
    EXPECT_EQ(rig.flags.hardwarecheckfail, 0);
    rig.flags.MSFSstartloop = 1;
    rig.worker.pass();
    EXPECT_EQ(rig.flags.hardwarecheckfail, 1);
}

// The state before one pass, what a search in that pass would find, and the period expected while
// the simulator runs. Without the simulator the expected period is the same for each row.
struct PeriodCase {
    const char* id;
    int count;  // hardwarecheckfail before the pass
    int port;   // connectedPort before the pass
    DiscoveryResult found;
    int period_with_simulator;
};

// Count 2 with a port is the loss, 6 without one is a periodic search, and 4 falls between
// searches. The rows at 0 and 4 make no search, so their empty result plays no part.
constexpr PeriodCase kPeriodCases[] = {
    {"answering", 0, 4, {}, kPeriodAnswering},
    {"lost-nothing-found", 2, 4, {}, kPeriodSearching},
    {"lost-found-again", 2, 4, {4, 0}, kPeriodFound},
    {"searching-between-searches", 4, 0, {}, kPeriodSearching},
    {"periodic-search-finds", 6, 0, {7, 1}, kPeriodFound},
};

TEST(HardwareWorker, WithoutSimulatorThePeriodIsTenSecondsInEveryState)
{
    for (const PeriodCase& c : kPeriodCases) {
        for (const int msfs_on : {1, 0}) {
            WorkerRig rig;
            rig.panel_at(c.port);
            rig.flags.MSFSON = msfs_on;
            rig.flags.hardwarecheckfail = c.count;
            rig.discovery.results = {c.found};
            rig.worker.pass();
            EXPECT_EQ(rig.period(), msfs_on == 1 ? c.period_with_simulator : kPeriodNoSimulator)
                << c.id << " MSFSON " << msfs_on;
        }
    }
}

// What a pass does to a group of settings buttons: leave it as it was, show it or hide it.
enum class Shown { Keep, Yes, No };

struct VisibilityCase {
    const char* id;
    bool rediscovery;  // else the check of an answering panel
    int efis;
    int tab;
    Shown fcu;
    Shown efis_settings;
};

// Tab 1 is the EFIS tab and 0 the FCU tab. Without an EFIS panel its settings are hidden on both
// tabs; with one they appear on its own tab and are otherwise left as they were. FCU settings
// follow the tab, except that a search which finds an EFIS panel does not touch them.
constexpr VisibilityCase kVisibilityCases[] = {
    {"check-efis-on-efis-tab", false, 1, 1, Shown::No, Shown::Yes},
    {"check-efis-on-fcu-tab", false, 1, 0, Shown::Yes, Shown::Keep},
    {"check-no-efis-on-fcu-tab", false, 0, 0, Shown::Yes, Shown::No},
    {"check-no-efis-on-efis-tab", false, 0, 1, Shown::No, Shown::No},
    {"found-efis-on-efis-tab", true, 1, 1, Shown::Keep, Shown::Yes},
    {"found-efis-on-fcu-tab", true, 1, 0, Shown::Keep, Shown::Keep},
    {"found-no-efis-on-fcu-tab", true, 0, 0, Shown::Yes, Shown::No},
    {"found-no-efis-on-efis-tab", true, 0, 1, Shown::No, Shown::No},
};

bool expected_shown(Shown rule, bool before)
{
    return rule == Shown::Keep ? before : rule == Shown::Yes;
}

TEST(HardwareWorker, SettingsButtonsFollowTheEfisPanelAndTheTab)
{
    for (const VisibilityCase& c : kVisibilityCases) {
        // Both starting states are needed to tell Keep from a change: buttons that start hidden
        // and end hidden would satisfy No and Keep alike. A fresh rig provides the hidden start.
        for (const bool before : {true, false}) {
            WorkerRig rig;
            if (before) {
                show_settings(rig.window.model, kFcuSettings);
                show_settings(rig.window.model, kEfisSettings);
            }
            rig.flags.EFIS_tab_status = c.tab;
            if (c.rediscovery) {
                rig.panel_at(0);
                // 6 without a connected port makes the next pass a periodic search, so the result
                // queued below is used at once.
                rig.flags.hardwarecheckfail = 6;
                rig.discovery.results = {{9, c.efis}};
            } else {
                rig.panel_at(9, c.efis);
            }
            rig.worker.pass();
            // Confirms that the intended path ran: one search for a rediscovery row, none for a
            // check. Otherwise the visibility results would belong to the wrong rule.
            ASSERT_EQ(rig.discovery.calls, c.rediscovery ? 1 : 0) << c.id;
            for (const Control control : kFcuSettings) {
                EXPECT_EQ(rig.window.model.is_visible(control), expected_shown(c.fcu, before))
                    << c.id << " FCU setting " << static_cast<int>(control) << " shown before " << before;
            }
            for (const Control control : kEfisSettings) {
                EXPECT_EQ(rig.window.model.is_visible(control), expected_shown(c.efis_settings, before))
                    << c.id << " EFIS setting " << static_cast<int>(control) << " shown before " << before;
            }
        }
    }
}

// The tab is the window thread's: a change posted before a tab click but run
// after it follows the tab the user now sees.
TEST(HardwareWorker, SettingsChangeFollowsTheTabWhenItRuns)
{
    // Holds the posted changes until the test runs them, which leaves room to switch the tab in
    // between. An immediate poster would apply them within the pass.
    struct DeferredPoster final : WindowPoster {
        void post(WindowChange change) override { pending.push_back(std::move(change)); }
        std::vector<WindowChange> pending;
    } poster;
    WorkerRig rig;
    rig.panel_at(9, 0);
    HardwareWorker worker({rig.flags, rig.options, rig.panel, rig.log, poster, rig.desktop, rig.clock,
                           [&rig](const SearchReason& reason) { return rig.discovery.next(reason); }, DownloadPages{},
                           {}, {}, {}});
    worker.pass();
    rig.flags.EFIS_tab_status = 1;
    // Shown on purpose, so that only the pending changes can hide them. A change that had fixed
    // the tab when it was posted would follow the FCU tab and leave them visible.
    show_settings(rig.window.model, kFcuSettings);
    for (const WindowChange& change : poster.pending) {
        change(rig.window.model);
    }
    for (const Control control : kFcuSettings) {
        EXPECT_FALSE(rig.window.model.is_visible(control)) << static_cast<int>(control);
    }
}

// File content and the two addresses expected from it; a key without an acceptable value yields
// its default.
struct PagesCase {
    const char* id;
    const char* text;
    const char* firmware;
    const char* software;
};

constexpr const char* kFw = kDefaultFirmwarePage;
constexpr const char* kSw = kDefaultSoftwarePage;

constexpr PagesCase kPagesCases[] = {
    {"empty", "", kFw, kSw},
    {"both", "firmware=https://a.example/fw\nsoftware=http://b.example/sw?x=1#top\n", "https://a.example/fw",
     "http://b.example/sw?x=1#top"},
    {"crlf-and-spaces", "  firmware = https://a.example/fw \r\n", "https://a.example/fw", kSw},
    {"scheme-any-case", "software=HTTPS://B.example/", kFw, "HTTPS://B.example/"},
    {"last-valid-wins", "firmware=https://one.example\nfirmware=https://two.example\nfirmware=ftp://x",
     "https://two.example", kSw},
    {"unknown-keys-and-comments", "# pages\nFIRMWARE=https://a.example\nmanual=https://m.example\nnoequals", kFw, kSw},
    {"file-scheme", "firmware=file:///C:/Windows/System32/calc.exe", kFw, kSw},
    {"bare-program", "firmware=calc.exe\nsoftware=cmd /c del x", kFw, kSw},
    {"javascript", "software=javascript:alert(1)", kFw, kSw},
    {"no-host", "firmware=https://\nsoftware=https:///path", kFw, kSw},
    {"space-inside", "firmware=https://a.example/x y", kFw, kSw},
    {"shell-characters", "firmware=https://a.example/\"&calc\nsoftware=https://a.example/|x", kFw, kSw},
    {"control-character", "firmware=https://a.example/\x01", kFw, kSw},
    {"non-ascii", "firmware=https://\xC3\xA9.example/", kFw, kSw},
    {"empty-value", "firmware=\nsoftware=", kFw, kSw},
};

TEST(DownloadPages, OnlyWebAddressesReplaceTheDefaults)
{
    for (const PagesCase& c : kPagesCases) {
        const DownloadPages pages = parse_download_pages(c.text);
        EXPECT_EQ(pages.firmware, c.firmware) << c.id;
        EXPECT_EQ(pages.software, c.software) << c.id;
    }
    // 18 characters of address and 3000 of filling make 3018, which is over the accepted length,
    // so the default stays.
    const std::string long_address = "https://a.example/" + std::string(3000, 'x');
    EXPECT_EQ(parse_download_pages("firmware=" + long_address).firmware, kFw);
    // The explicit length of 29 counts 27 characters of text, the zero byte and the x. Without it
    // the string would end at the zero byte and leave an acceptable address, and the test would no
    // longer cover an embedded zero.
    EXPECT_EQ(parse_download_pages(std::string("firmware=https://a.example/\0x", 29)).firmware, kFw);
}

TEST(DownloadPages, ReadFromTheStateFolder)
{
    TempDir dir;
    FileLocations files;
    // The pages file is looked up in the folder of this path, so the path only has to name a file
    // there; expedstatus.txt itself is never written.
    files.expedpath = dir.str() + "/expedstatus.txt";
    EXPECT_EQ(read_download_pages(files).firmware, kFw) << "missing file";

    dir.write("download_pages.txt", "firmware=https://a.example/fw\nsoftware=https://b.example/sw\n");
    const DownloadPages pages = read_download_pages(files);
    EXPECT_EQ(pages.firmware, "https://a.example/fw");
    EXPECT_EQ(pages.software, "https://b.example/sw");

    // Oversized: its end may be cut off, so none of it counts.
    dir.write("download_pages.txt", "firmware=https://a.example/fw\n" + std::string(20000, '#'));
    // The file is 30 bytes of valid line and 20000 of filling. The line at its start would be
    // accepted on its own, so the default here shows that the size rejects the whole file.
    EXPECT_EQ(read_download_pages(files).firmware, kFw);
}

}  // namespace
}  // namespace skarveld
