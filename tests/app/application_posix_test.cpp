#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/application.h"
#include "app/application_rig.h"
#include "app/window_pages.h"
#include "hardware/pty_support.h"
#include "setup/start_page_texts.h"
#include "simdouble/library_paths.h"
#include "support/env_guard.h"

namespace skarveld {
namespace {

using test::AppRig;
using test::read_file;
using test::wait_until;

constexpr const char* kShutdown = "g,p,u,l,r,e,t,c,<,";

// The simulator double flying without the module, chosen for the test's
// lifetime.
test::EnvGuard fly_without_module(AppRig& rig)
{
    return {"SIMDOUBLE_SCENARIO", rig.dir.write("module_missing.txt", "module absent\nat 1s restart\n").string()};
}

// The program against the double flying without the module, installed from
// the start page.
Application& install_without_module(AppRig& rig)
{
    Application& app = rig.build(SIMDOUBLE_LIBRARY_PATH);
    app.start();
    app.Path_TextChanged(rig.community());
    app.click(Control::Install);
    return app;
}

// The panel's pseudo-terminal as COM3.
struct PanelOnCom3 {
    bool ok() { return ports.ok() && panel.ok() && ports.link(3, panel.path()); }

    test::PortFolder ports;
    test::Pty panel;
};

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Both workers run and use the panel port; the close button stops them
// before the panel's shutdown sequence, so nothing follows the release.
TEST(ApplicationOnPosix, CloseStopsTheWorkersThenShutsThePanelDown)
{
    PanelOnCom3 com3;
    ASSERT_TRUE(com3.ok());
    AppRig rig;
    rig.found = {3, 0};
    Application& app = rig.build();
    app.start();
    app.Path_TextChanged(rig.community());
    app.click(Control::Install);
    app.port().replace(OpenPort(3));
    ASSERT_TRUE(app.port().is_open());
    ASSERT_TRUE(wait_until([&app] { return app.flags().SERIALtrend_on == 1; }));

    app.press(Control::Close_button, {});
    app.release(Control::Close_button);

    const std::string received = com3.panel.read_from_port(1 << 16, std::chrono::milliseconds(600));
    EXPECT_TRUE(ends_with(received, kShutdown)) << received;
    EXPECT_FALSE(app.port().is_open());
    EXPECT_TRUE(rig.host.close_requested);
    EXPECT_TRUE(app.stop_workers(std::chrono::milliseconds(0))) << "the workers were already stopped";
}

// The panel on COM3 found by the first discovery, and a later search that
// runs until the close stops it, as a search over silent ports would.
// The simulator quits after a connection of this run: a program the
// simulator started leaves with it as its close button does, the panel
// blanked and released; one started by hand stays.
TEST(ApplicationOnPosix, StartedByTheSimulatorItLeavesWithIt)
{
    struct Case {
        const char* id;
        bool started_by_simulator;
    };
    constexpr Case kCases[] = {{"by-simulator", true}, {"by-hand", false}};
    for (const Case& c : kCases) {
        PanelOnCom3 com3;
        ASSERT_TRUE(com3.ok()) << c.id;
        AppRig rig;
        rig.found = {3, 0};
        rig.started_by_simulator = c.started_by_simulator;
        const test::EnvGuard scenario{"SIMDOUBLE_SCENARIO", rig.dir.write("quit.txt", "at 1s quit\n").string()};
        Application& app = install_without_module(rig);
        app.port().replace(OpenPort(3));
        ASSERT_TRUE(wait_until([&app] { return app.flags().MSFSON == 1; })) << c.id;
        ASSERT_TRUE(wait_until([&app] { return app.flags().MSFSON == 0; })) << c.id;
        const bool closed = wait_until(
            [&rig] {
                rig.window();
                return rig.host.close_requested.load();
            },
            std::chrono::milliseconds(c.started_by_simulator ? 5000 : 500));
        EXPECT_EQ(closed, c.started_by_simulator) << c.id;
        if (c.started_by_simulator) {
            const std::string received = com3.panel.read_from_port(1 << 16, std::chrono::milliseconds(600));
            EXPECT_TRUE(ends_with(received, kShutdown)) << c.id << ": " << received;
            EXPECT_FALSE(app.port().is_open()) << c.id;
            EXPECT_TRUE(rig.host.hidden) << c.id;
        }
    }
}

TEST(ApplicationOnPosix, CloseDuringASearchStopsItAndStillShutsThePanelDown)
{
    PanelOnCom3 com3;
    ASSERT_TRUE(com3.ok());
    AppRig rig;
    std::atomic<bool> searching{false};
    rig.search_override = [&searching](PanelPort& port, Discovery&, Clock&, const std::stop_token& stop,
                                       const SearchReason&) {
        if (!port.is_open()) {
            port.replace(OpenPort(3));
            return DiscoveryResult{3, 0};
        }
        port.closeSerial();
        searching = true;
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return DiscoveryResult{};
    };
    Application& app = rig.build();
    app.start();
    // Unanswered checks that make the hardware worker search at its first pass.
    app.flags().hardwarecheckfail = 2;
    app.Path_TextChanged(rig.community());
    app.click(Control::Install);
    ASSERT_TRUE(wait_until([&searching] { return searching.load(); }));

    app.press(Control::Close_button, {});
    app.release(Control::Close_button);

    EXPECT_TRUE(rig.host.hidden);
    EXPECT_TRUE(rig.host.close_requested);
    EXPECT_TRUE(app.stop_workers(std::chrono::milliseconds(0))) << "the search and both workers ended";
    EXPECT_EQ(app.flags().connectedPort, 3) << "the cut search left the panel found before";
    const std::string received = com3.panel.read_from_port(1 << 16, std::chrono::milliseconds(600));
    EXPECT_TRUE(ends_with(received, kShutdown)) << received;
    EXPECT_FALSE(app.port().is_open());
}

// The module prompt open on the simulator worker when the window closes: the
// close does not wait for the user, and an answer given afterwards removes
// nothing, since the process ends with it.
TEST(ApplicationOnPosix, CloseWithAWorkerPromptOpenLeavesTheModuleWhole)
{
    AppRig rig;
    rig.desktop.hold();
    rig.desktop.answers.push_back(PromptAnswer::Yes);
    const test::EnvGuard scenario = fly_without_module(rig);
    Application& app = install_without_module(rig);
    const auto module = std::filesystem::path(rig.community()) / test::kModuleFolder;
    ASSERT_TRUE(wait_until([&rig] { return rig.desktop.open_prompts() == 1; }, std::chrono::milliseconds(15000)));

    app.press(Control::Close_button, {});
    app.release(Control::Close_button);
    EXPECT_TRUE(rig.host.hidden);
    EXPECT_TRUE(rig.host.close_requested);
    EXPECT_FALSE(app.stop_workers(std::chrono::milliseconds(0))) << "the simulator worker waits on the user";

    rig.desktop.let_answer();
    ASSERT_TRUE(wait_until([&app] {
        return read_file(app.files().logpath).find("\nRE-INSTALL WASM FOLDER") != std::string::npos;
    })) << "the answer reached the worker";
    EXPECT_TRUE(app.stop_workers(std::chrono::milliseconds(5000)));
    EXPECT_TRUE(std::filesystem::exists(module / "layout.json"));
}

// The simulator double without the module, where a flight starts once the
// default aircraft's profile is set up: the simulator worker's prompt is
// answered Yes, the module is removed and the window goes back to its start
// page, refilled by the discovery; Install then brings it back to the
// operating page without starting new workers.
TEST(ApplicationOnPosix, ModulePromptYesReturnsToTheStartPageForANewInstall)
{
    AppRig rig;
    rig.found = {0, 0};
    rig.desktop.answers.push_back(PromptAnswer::Yes);
    const test::EnvGuard scenario = fly_without_module(rig);
    Application& app = install_without_module(rig);
    const auto module = std::filesystem::path(rig.community()) / test::kModuleFolder;
    ASSERT_TRUE(std::filesystem::exists(module));

    ASSERT_TRUE(wait_until([&app] { return app.flags().MSFSstartloop == 0; }, std::chrono::milliseconds(15000)))
        << "log: " << read_file(app.files().logpath);
    ASSERT_EQ(rig.desktop.asked.size(), 1u);
    EXPECT_EQ(rig.desktop.asked[0].caption, "Brindlecove WASM plugin not detected");
    EXPECT_EQ(rig.desktop.asked[0].owner, PromptOwner::None) << "a worker's prompt leaves the window free";
    EXPECT_FALSE(std::filesystem::exists(module));
    EXPECT_NE(read_file(app.files().logpath).find("\nRE-INSTALL WASM FOLDER\nMSFS restart is NEEDED."),
              std::string::npos);
    EXPECT_EQ(app.flags().SERIALstartloop, 0);
    ASSERT_TRUE(wait_until([&rig] { return rig.window().background == Background::Blankpage; }));
    const WindowModel& window = rig.window();
    EXPECT_TRUE(window.is_visible(Control::Install));
    EXPECT_FALSE(window.is_visible(Control::Reset));
    EXPECT_EQ(window.text_of(Control::Path), kCommunityNotFound);
    EXPECT_EQ(window.text_of(Control::Verify), "The MSFS community folder can't be found.");

    app.Path_TextChanged(rig.community());
    app.click(Control::Install);
    EXPECT_TRUE(std::filesystem::exists(module));
    EXPECT_EQ(app.window().background, Background::FCU_bkg);
    EXPECT_EQ(app.flags().MSFSstartloop, 1);
    EXPECT_EQ(app.flags().SERIALstartloop, 1);
    EXPECT_EQ(rig.searches, 1) << "the workers run on; no second first discovery";
}

}  // namespace
}  // namespace skarveld
