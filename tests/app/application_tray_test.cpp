/*
 * Checks the setting that starts the program with the simulator and the commands of the tray menu,
 * again on an Application without a real window. The helper prepares an installed module and a
 * Steam folder, so that start() opens the operating page and exe.xml has a place to go. Each
 * setting is followed through the window model to its own file in the state folder, and the start
 * setting on to exe.xml. Files that stand for a saved setting have to be written before the
 * application is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/application_rig.h"
#include "app/keyboard.h"
#include "setup/exe_xml_edit.h"

namespace skarveld {
namespace {

using test::AppRig;
using test::read_file;
using test::wait_until;

// The rig's program on its operating page, with the module in place and
// the Steam edition's folder beside UserCfg.opt.
Application& on_operating_page(AppRig& rig)
{
    // The module folder and the path.txt naming its parent are both needed for start() to open the
    // operating page.
    std::filesystem::create_directories(std::filesystem::path(rig.community()) / test::kModuleFolder);
    // Stands for an installed Steam edition. Without it the setting would have no folder to write
    // exe.xml in.
    std::filesystem::create_directories(rig.dir.path() / "roaming" / "Microsoft Flight Simulator 2024");
    rig.dir.write("start/Brindlecove MSFS 2024/path.txt", rig.community());
    Application& app = rig.build();
    app.start();
    // The rig owns the application, so the reference holds as long as the rig does and build() is
    // not called again.
    return app;
}

std::string steam_xml(const AppRig& rig)
{
    // The rig never creates this file, so when it exists, the application wrote it.
    return (rig.dir.path() / "roaming" / "Microsoft Flight Simulator 2024" / "exe.xml").string();
}

// The check box is reached by Tab after the FCU settings and turned over by
// Space, as by a click; each turn is kept in its file and changes exe.xml.
TEST(ApplicationStartWithMsfs, TheCheckBoxTurnsTheSettingOverByKeyAndClick)
{
    AppRig rig;
    Application& app = on_operating_page(rig);
    ASSERT_TRUE(app.window().is_visible(Control::StartwithMSFS));
    EXPECT_FALSE(app.window().start_with_msfs_checked);
    EXPECT_FALSE(std::filesystem::exists(steam_xml(rig)));

    app.focus(Control::to_conf);
    app.key(Key::Tab);
    // Stops the test if Tab went elsewhere, because Space acts on the focused control and would
    // turn over something else.
    ASSERT_EQ(app.window().focused, Control::StartwithMSFS);
    app.key(Key::Space);
    EXPECT_TRUE(app.window().start_with_msfs_checked);
    EXPECT_EQ(read_file(rig.state_file("startwithmsfs.txt")), "1");
    const std::string on = read_file(steam_xml(rig));
    // Counts the entries instead of looking for one, so a doubled entry fails too.
    EXPECT_EQ(count_skarveld_entries(on), 1u);
    EXPECT_NE(on.find(test::kProgramPath), std::string::npos);
    EXPECT_EQ(app.window().text_of(Control::StartwithMSFS_status), "In place for Steam.");

    app.click(Control::StartwithMSFS);
    EXPECT_FALSE(app.window().start_with_msfs_checked);
    // Turning the setting off stores "0" and does not just remove the file.
    EXPECT_EQ(read_file(rig.state_file("startwithmsfs.txt")), "0");
    EXPECT_EQ(count_skarveld_entries(read_file(steam_xml(rig))), 0u);
    EXPECT_FALSE(app.window().is_visible(Control::StartwithMSFS_status));
}

TEST(ApplicationStartWithMsfs, TheSavedSettingIsShownWhenTheOperatingPageOpens)
{
    AppRig rig;
    // Written before the helper runs, because the helper also builds and starts the application.
    rig.dir.write("start/Brindlecove MSFS 2024/startwithmsfs.txt", "1");
    Application& app = on_operating_page(rig);
    EXPECT_TRUE(app.window().start_with_msfs_checked);
    // No click was made: the start alone puts the entry into exe.xml when the saved setting is on.
    EXPECT_EQ(count_skarveld_entries(read_file(steam_xml(rig))), 1u);
    EXPECT_EQ(app.window().text_of(Control::StartwithMSFS_status), "In place for Steam.");
}

TEST(ApplicationTray, TheMenusItemsShowReportToggleAndExit)
{
    AppRig rig;
    Application& app = on_operating_page(rig);

    app.tray_command(TrayCommand::Show);
    EXPECT_EQ(rig.host.shown, 1);

    EXPECT_FALSE(app.minimizes_to_tray());
    // The item turns the option over, here from off to on, and saves it at once.
    app.tray_command(TrayCommand::MinimizeToTray);
    EXPECT_TRUE(app.minimizes_to_tray());
    EXPECT_EQ(read_file(rig.state_file("minimizetotray.txt")), "1");

    app.tray_command(TrayCommand::Diagnostics);
    ASSERT_EQ(rig.desktop.asked.size(), 1u);
    // Only the fixed beginning is looked for, as the report's path follows it.
    EXPECT_NE(rig.desktop.asked[0].text.find("Diagnostics report written: "), std::string::npos)
        << rig.desktop.asked[0].text;
    EXPECT_TRUE(std::filesystem::exists(rig.state_file("Brindlecove_diagnostics.txt")));

    app.tray_command(TrayCommand::Exit);
    // Exit has the same two effects on the front end as releasing the Close button.
    EXPECT_TRUE(rig.host.hidden);
    EXPECT_TRUE(rig.host.close_requested);
}

// The option is kept across starts.
TEST(ApplicationTray, MinimisingToTheNotificationAreaIsReadFromItsFile)
{
    struct Case {
        const char* id;
        const char* stored;  // nullptr: no file
        bool on;
    };
    // Only "1" turns the option on; a missing file and an unknown value such as "7" both count as
    // off.
    constexpr Case kCases[] = {{"missing", nullptr, false}, {"off", "0", false}, {"on", "1", true}, {"bad", "7", false}};
    for (const Case& c : kCases) {
        AppRig rig;
        if (c.stored != nullptr) {
            rig.dir.write("start/Brindlecove MSFS 2024/minimizetotray.txt", c.stored);
        }
        // start() is not called, so the option must already be read while the application is
        // built.
        EXPECT_EQ(rig.build().minimizes_to_tray(), c.on) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
