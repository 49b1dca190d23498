#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/application_rig.h"
#include "app/window_pages.h"
#include "hardware/pty_support.h"
#include "setup/start_page_texts.h"

namespace skarveld {
namespace {

using test::AppRig;
using test::read_file;
using test::wait_until;

constexpr const char* kShutdown = "g,p,u,l,r,e,t,c,<,";

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Both workers run and use the panel port; the close button stops them
// before the panel's shutdown sequence, so nothing follows the release.
TEST(ApplicationOnPosix, CloseStopsTheWorkersThenShutsThePanelDown)
{
    test::PortFolder ports;
    test::Pty panel;
    ASSERT_TRUE(ports.ok() && panel.ok());
    ASSERT_TRUE(ports.link(3, panel.path()));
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

    const std::string received = panel.read_from_port(1 << 16, std::chrono::milliseconds(600));
    EXPECT_TRUE(ends_with(received, kShutdown)) << received;
    EXPECT_FALSE(app.port().is_open());
    EXPECT_TRUE(rig.host.close_requested);
    EXPECT_TRUE(app.stop_workers(std::chrono::milliseconds(0))) << "the workers were already stopped";
}

// The simulator double without the module, where a flight starts once the
// default aircraft's profile is set up: the simulator worker's prompt is
// answered Yes, the module is removed and the window goes back to its start
// page, refilled by the discovery; Install then brings it back to the
// operating page without starting new workers.
TEST(ApplicationOnPosix, ModulePromptYesReturnsToTheStartPageForANewInstall)
{
    AppRig rig;
    const auto scenario = rig.dir.write("module_missing.txt", "module absent\nat 1s restart\n");
    setenv("SIMDOUBLE_SCENARIO", scenario.c_str(), 1);
    rig.found = {0, 0};
    rig.desktop.answers.push_back(PromptAnswer::Yes);
    Application& app = rig.build(SIMDOUBLE_LIBRARY_PATH);
    app.start();
    app.Path_TextChanged(rig.community());
    app.click(Control::Install);
    const auto module = std::filesystem::path(rig.community()) / test::kModuleFolder;
    ASSERT_TRUE(std::filesystem::exists(module));

    ASSERT_TRUE(wait_until([&app] { return app.flags().MSFSstartloop == 0; }, std::chrono::milliseconds(15000)))
        << "log: " << read_file(app.files().logpath);
    ASSERT_EQ(rig.desktop.asked.size(), 1u);
    EXPECT_EQ(rig.desktop.asked[0].caption, "Brindlecove WASM plugin not detected");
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
    unsetenv("SIMDOUBLE_SCENARIO");
}

}  // namespace
}  // namespace skarveld
