/*
 * Drives a whole Application through its window-side entry points, with no real window: clicks,
 * key holds of the mouse and typed paths are plain calls, and the front end's answers are recorded
 * in the rig's FakeHost. A rig is filled first, since build() hands its folders, host and search
 * to the application; start() then picks the start page or the operating page from the files
 * found. Results are read back from the window model, the flags shared with the two workers, the
 * options and the files in the temporary directory. What a click does itself is checked at once,
 * while the workers' own signs of life are polled with wait_until.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/application_rig.h"
#include "app/settings_notice.h"
#include "app/work_wait.h"
#include "app/start_page_switch.h"
#include "app/window_changes.h"
#include "app/window_pages.h"
#include "setup/start_page_texts.h"

namespace skarveld {
namespace {

using test::AppRig;
using test::read_file;
using test::wait_until;

// These two flags are the workers' sign that they run. MSFSstartloop and SERIALstartloop are
// already 1 when the click returns, but the threads need time to come up, so this is meant to be
// polled.
bool workers_running(Application& app)
{
    return app.flags().MSFStrend_on == 1 && app.flags().SERIALtrend_on == 1;
}

TEST(Application, WithoutASavedFolderTheStartPageShowsTheDiscovery)
{
    // The rig ships the module but writes no path.txt, and that missing file is what leads start()
    // to the start page.
    AppRig rig;
    Application& app = rig.build();
    app.start();
    // rig.window() applies the posted changes before the model is read; app.window() alone would
    // show the state without them.
    const WindowModel& window = rig.window();
    EXPECT_EQ(window.background, Background::Blankpage);
    EXPECT_TRUE(window.is_visible(Control::Install));
    EXPECT_FALSE(window.is_visible(Control::HardwareLED));
    // No edition in the known folders.
    EXPECT_EQ(window.text_of(Control::Verify), "The MSFS community folder can't be found.");
    EXPECT_EQ(window.text_of(Control::Path), kCommunityNotFound);
    // The whole file is compared, not searched, so any further line logged during this start fails
    // the test as well.
    EXPECT_EQ(read_file(app.files().logpath), "------Brindlecove MSFS Skarveld version 2.2.5 loaded------\n");
    EXPECT_EQ(rig.searches, 0) << "no discovery before the operating page";
    EXPECT_EQ(app.flags().MSFStrend_on, 0);
    EXPECT_EQ(app.flags().MSFSstartloop, 0);
}

TEST(Application, InstallIntoAMissingFolderIsRefusedOnTheStartPage)
{
    AppRig rig;
    Application& app = rig.build();
    app.start();
    // The parent directory exists but "nowhere" was never created in it, so the path is well
    // formed and fails on existence alone.
    app.Path_TextChanged((rig.dir.path() / "nowhere").string());
    app.click(Control::Install);
    const WindowModel& window = rig.window();
    EXPECT_TRUE(window.is_visible(Control::foldernotfound));
    // Install has to stay enabled after the refusal, or the user could not correct the path and
    // try again.
    EXPECT_TRUE(window.install_enabled);
    EXPECT_EQ(window.background, Background::Blankpage);
    EXPECT_EQ(rig.searches, 0);
}

// What the first discovery found, and what the window and flags show for it.
struct FirstDiscoveryCase {
    // Names the row in failure messages, since one test body runs the whole table.
    const char* id;
    DiscoveryResult found;
    // Expected to be 1 for a nonzero port, whether or not an EFIS was found with it.
    int hardwareconnected;
    bool efis_lamp_lit;
};

// Each result is a port followed by the EFIS count or flag: {3, 1} gives connectedPort 3,
// EFIS_connected 1 and a lit EFIS lamp, while {3, 0} leaves the lamp dark though the hardware
// counts as connected. Port 600 must also count as connected and reach connectedPort unchanged.
constexpr FirstDiscoveryCase kFirstDiscoveries[] = {
    {"panel-with-efis", {3, 1}, 1, true},
    {"panel-without-efis", {3, 0}, 1, false},
    {"no-panel", {0, 0}, 0, false},
    {"newer-firmware", {600, 0}, 1, false},
};

TEST(Application, InstallSwitchesPagesRunsTheFirstDiscoveryAndStartsBothWorkers)
{
    for (const FirstDiscoveryCase& c : kFirstDiscoveries) {
        // A fresh rig for each row, because the first discovery runs once per application and the
        // module copied by one row would still lie in the Community folder for the next.
        AppRig rig;
        rig.found = c.found;
        Application& app = rig.build();
        app.start();
        // The path has to be set before the click, as Install works on the path held at that
        // moment.
        app.Path_TextChanged(rig.community());
        app.click(Control::Install);

        // The copy is checked inside the chosen folder under the module's own name, so installing
        // must create that subfolder and not spill the files into Community.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(rig.community()) / test::kModuleFolder)) << c.id;
        // The saved file holds the bare path; a trailing line break would already make this
        // comparison fail.
        EXPECT_EQ(read_file(app.files().pathpath), rig.community()) << c.id;
        // Read without waiting: the search has to be over when click() returns, since the
        // connection flags checked next are taken from its result.
        EXPECT_EQ(rig.searches, 1) << c.id;
        EXPECT_EQ(app.flags().connectedPort, c.found.port) << c.id;
        EXPECT_EQ(app.options().EFIS_connected, c.found.efis) << c.id;
        EXPECT_EQ(app.flags().hardwareconnected, c.hardwareconnected) << c.id;
        EXPECT_EQ(app.window().background, Background::FCU_bkg) << c.id;
        EXPECT_TRUE(app.window().is_visible(Control::Reset)) << c.id;
        EXPECT_FALSE(app.window().is_visible(Control::Install)) << c.id;
        EXPECT_EQ(is_lit(app.window(), Control::EFIS_LED), c.efis_lamp_lit) << c.id;
        EXPECT_EQ(app.window().install_progress, 100) << c.id;
        // The two start flags are set by the page switch itself. That the threads have taken them
        // up is a separate matter, polled at the end of the pass.
        EXPECT_EQ(app.flags().MSFSstartloop, 1) << c.id;
        EXPECT_EQ(app.flags().SERIALstartloop, 1) << c.id;
        EXPECT_TRUE(wait_until([&app] { return workers_running(app); })) << c.id;
    }
}

TEST(Application, ASecondSwitchOnlyReenablesTheRunningWorkers)
{
    AppRig rig;
    rig.found = {3, 0};
    Application& app = rig.build();
    app.start();
    app.Path_TextChanged(rig.community());
    app.click(Control::Install);
    // An assertion that stops the test, because the second switch below means nothing unless both
    // workers already run.
    ASSERT_TRUE(wait_until([&app] { return workers_running(app); }));

    // The simulator worker's way back, as after a Yes to its module prompt.
    app.flags().MSFSstartloop = 0;
    // Both start flags are cleared by hand, so a 1 read after the second switch can only have been
    // set again by it.
    app.flags().SERIALstartloop = 0;
    show_start_page(app.window());
    // Calls the switch directly instead of clicking Install, so no second installation is mixed
    // into what is checked.
    app.changetoscreentwo();

    EXPECT_EQ(rig.searches, 1) << "the first discovery runs once";
    EXPECT_EQ(app.flags().MSFSstartloop, 1);
    EXPECT_EQ(app.flags().SERIALstartloop, 1);
    EXPECT_EQ(app.window().background, Background::FCU_bkg);
    EXPECT_FALSE(app.window().is_visible(Control::Path));
    // Both workers must end within five seconds of being asked, which also shows that the second
    // switch left them stoppable.
    EXPECT_TRUE(app.stop_workers(std::chrono::milliseconds(5000)));
}

TEST(Application, InstalledModuleOpensOnTheOperatingPageWithTheSavedOptions)
{
    AppRig rig;
    rig.found = {7, 1};
    // An empty folder of the right name is enough to count as an installed module here; together
    // with path.txt, which names its parent, it takes start() past the start page.
    std::filesystem::create_directories(std::filesystem::path(rig.community()) / test::kModuleFolder);
    rig.dir.write("start/Brindlecove MSFS 2024/path.txt", rig.community());
    // The saved 3 has to come back both as the option's value and as the Red picture on its
    // control, so loading without redrawing would be noticed.
    rig.dir.write("start/Brindlecove MSFS 2024/expedstatus.txt", "3");
    Application& app = rig.build();
    app.start();

    EXPECT_EQ(app.window().background, Background::FCU_bkg);
    EXPECT_FALSE(app.window().is_visible(Control::Install));
    EXPECT_EQ(app.options().EXPEDSTATUS, 3);
    EXPECT_EQ(app.window().picture_of(Control::to_conf), Picture::Red);
    // Opening directly on the operating page runs the first discovery too, without any click on
    // Install.
    EXPECT_EQ(rig.searches, 1);
    EXPECT_EQ(app.flags().hardwareconnected, 1);
    EXPECT_TRUE(wait_until([&app] { return workers_running(app); }));
}

TEST(Application, ResetDarkensTheLampsAndAsksForANewSetUpAndDiscovery)
{
    AppRig rig;
    // start() is left out, so no worker is running that could take up the requests before they are
    // read below.
    Application& app = rig.build();
    // The lamps are lit first; otherwise the check that they are dark would pass even if Reset did
    // nothing to them.
    for (const Control lamp : kLamps) {
        set_lamp(app.window(), lamp, true);
    }
    // Reset acts on the press. The requests and the dark lamps are checked before release(), which
    // only takes the picture away again.
    app.press(Control::Reset, {});
    for (const Control lamp : kLamps) {
        EXPECT_FALSE(is_lit(app.window(), lamp)) << static_cast<int>(lamp);
    }
    EXPECT_EQ(app.window().picture_of(Control::Reset), Picture::RESET_photo);
    EXPECT_EQ(app.flags().setup_requested, 1);
    EXPECT_EQ(app.flags().old_aircraft, 9) << "the simulator worker's to write";
    EXPECT_EQ(app.flags().rediscovery_requested, 1);
    EXPECT_EQ(app.options().display_reset_requested, 1);
    // With a wait of zero the wake must already be pending when this is called; one that came
    // later would not be seen.
    EXPECT_TRUE(wait_for_work({.wake = app.flags().simulator_wake.waitable()}, std::chrono::microseconds(0)).wake)
        << "the simulator worker is woken for the requests";
    app.release(Control::Reset);
    EXPECT_EQ(app.window().picture_of(Control::Reset), Picture::None);
}

struct NoticeCase {
    const char* id;
    PortChange change;
    int port;
    // Zero means that no request was left, which is why port 0 cannot be passed on as one.
    int arrived;  // the requests the hardware worker finds
    int removed;
};

// Ports 1 to 256 are handed on. The rows take the upper limit and the first value beyond each end:
// 256 arrives as 256, while 0 and 257 leave both requests at zero.
constexpr NoticeCase kNoticeCases[] = {
    {"arrival", PortChange::arrived, 5, 5, 0},
    {"removal", PortChange::removed, 12, 0, 12},
    {"highest-port", PortChange::arrived, 256, 256, 0},
    {"no-port-zero", PortChange::arrived, 0, 0, 0},
    {"beyond-the-ports", PortChange::removed, 257, 0, 0},
};

// The system's word on a port reaches the hardware worker as a request with
// the wake that ends its pause.
TEST(Application, PortNoticesAreHandedToTheHardwareWorker)
{
    for (const NoticeCase& c : kNoticeCases) {
        AppRig rig;
        Application& app = rig.build();
        // The application is not started, so the request stays in the flags for the test to read
        // instead of being taken by a worker.
        app.port_notice(c.change, c.port);
        EXPECT_EQ(app.flags().port_arrived, c.arrived) << c.id;
        EXPECT_EQ(app.flags().port_removed, c.removed) << c.id;
        // At most one of the two expected ports is nonzero, so their sum is nonzero exactly when a
        // request was left: 0 + 12 expects a wake, 0 + 0 expects none. A refused port must not end
        // the pause.
        EXPECT_EQ(app.flags().hardware_wake.pause_token().stop_requested(), c.arrived + c.removed != 0) << c.id;
    }
}

TEST(Application, MinimiseShowsItsPictureWhileHeld)
{
    AppRig rig;
    Application& app = rig.build();
    app.press(Control::Minimize_button, {});
    EXPECT_EQ(app.window().picture_of(Control::Minimize_button), Picture::minimize_photo);
    // Still zero while the button is held: the press changes the picture, the release minimises.
    EXPECT_EQ(rig.host.minimized, 0);
    app.release(Control::Minimize_button);
    EXPECT_EQ(app.window().picture_of(Control::Minimize_button), Picture::None);
    EXPECT_EQ(rig.host.minimized, 1);
}

TEST(Application, CloseAsksTheFrontEndToCloseOnlyOnRelease)
{
    AppRig rig;
    Application& app = rig.build();
    app.press(Control::Close_button, {});
    EXPECT_EQ(app.window().picture_of(Control::Close_button), Picture::close_photo);
    // Neither hiding nor closing may happen on the press, since the user can still lose the mouse
    // and so take the click back.
    EXPECT_FALSE(rig.host.close_requested);
    EXPECT_FALSE(rig.host.hidden);
    app.release(Control::Close_button);
    EXPECT_EQ(app.window().picture_of(Control::Close_button), Picture::None);
    EXPECT_TRUE(rig.host.hidden) << "the window goes at once";
    EXPECT_TRUE(rig.host.close_requested);
}

// The mouse taken away from a held button (Alt+Tab, another window took the
// capture): it lets go without acting.
TEST(Application, HeldButtonWhoseMouseIsTakenAwayDoesNotAct)
{
    for (const Control button : {Control::Close_button, Control::Minimize_button}) {
        AppRig rig;
        Application& app = rig.build();
        app.press(button, {});
        // Takes the place of release(): the picture must be cleared just the same, but the
        // button's action must not follow.
        app.cancel_press(button);
        EXPECT_EQ(app.window().picture_of(button), Picture::None) << control_name(button);
        EXPECT_FALSE(rig.host.close_requested) << control_name(button);
        EXPECT_FALSE(rig.host.hidden) << control_name(button);
        EXPECT_EQ(rig.host.minimized, 0) << control_name(button);
    }
}

// A drag by the label: where the mouse is pressed and moved (in the label,
// which moves with the window) and where the window ends up.
struct DragStep {
    // PressElsewhere is a press on another control, and CaptureLost is the mouse taken away
    // without a release.
    enum Kind { Press, Move, Release, PressElsewhere, CaptureLost } kind;
    Point point;
};

struct DragCase {
    const char* id;
    std::vector<DragStep> steps;
    Point origin;  // the window starts at (200, 300)
    // Counts calls of move_window, not changes of position, so a move by nothing still counts as
    // one.
    int moves;
};

// The window shifts by the mouse point minus the pressed point. Pressed at (100, 10) and moved to
// (130, 25), it goes from (200, 300) by (30, 15) to (230, 315). Moving to (100, 10) next gives a
// shift of (0, 0): the origin stays and the count becomes 2. Pressed at (50, 20) and moved to (10,
// 5), the shift is (-40, -15), giving (160, 285).
const DragCase kDragCases[] = {
    {"no-jump-at-the-first-move", {{DragStep::Press, {100, 10}}, {DragStep::Move, {100, 10}}}, {200, 300}, 1},
    {"follows-the-mouse", {{DragStep::Press, {100, 10}}, {DragStep::Move, {130, 25}}}, {230, 315}, 1},
    // After the window moved, the same mouse position is again the pressed
    // point of the label: the window stays.
    {"settles-under-a-still-mouse",
     {{DragStep::Press, {100, 10}}, {DragStep::Move, {130, 25}}, {DragStep::Move, {100, 10}}},
     {230, 315},
     2},
    {"left-and-up", {{DragStep::Press, {50, 20}}, {DragStep::Move, {10, 5}}}, {160, 285}, 1},
    {"no-drag-without-a-press", {{DragStep::Move, {130, 25}}}, {200, 300}, 0},
    {"release-ends-the-drag", {{DragStep::Press, {100, 10}}, {DragStep::Release, {}}, {DragStep::Move, {130, 25}}},
     {200, 300}, 0},
    {"a-press-elsewhere-drags-nothing", {{DragStep::PressElsewhere, {100, 10}}, {DragStep::Move, {130, 25}}},
     {200, 300}, 0},
    // Alt+Tab mid-drag: the window stays where the drag had taken it.
    {"capture-loss-ends-the-drag",
     {{DragStep::Press, {100, 10}}, {DragStep::Move, {130, 25}}, {DragStep::CaptureLost, {}},
      {DragStep::Move, {160, 40}}},
     {230, 315},
     1},
};

TEST(Application, DraggingTheLabelMovesTheWindowByTheMouseMovement)
{
    for (const DragCase& c : kDragCases) {
        AppRig rig;
        Application& app = rig.build();
        // The steps run in order on one application, so the pressed point kept by one step is what
        // the next is measured against.
        for (const DragStep& step : c.steps) {
            switch (step.kind) {
            case DragStep::Press:
                app.press(Control::movedialog, step.point);
                break;
            case DragStep::Move:
                // A move names no control, so the application itself has to remember whether a
                // drag by the label is under way.
                app.move(step.point);
                break;
            case DragStep::Release:
                app.release(Control::movedialog);
                break;
            case DragStep::PressElsewhere:
                // Any control but the label would do; the press must not leave a drag point behind
                // for the move that follows.
                app.press(Control::Minimize_button, step.point);
                break;
            case DragStep::CaptureLost:
                app.cancel_press(Control::movedialog);
                break;
            }
        }
        EXPECT_EQ(rig.host.origin, c.origin) << c.id << " at " << rig.host.origin.x << "," << rig.host.origin.y;
        EXPECT_EQ(rig.host.moves, c.moves) << c.id;
    }
}

TEST(Application, DisabledInstallButtonIgnoresClicks)
{
    AppRig rig;
    Application& app = rig.build();
    app.start();
    app.Path_TextChanged(rig.community());
    // Set last and directly in the model, with a valid path already in place, so the disabled
    // button is the one thing that can stop the installation.
    app.window().install_enabled = false;
    app.click(Control::Install);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(rig.community()) / test::kModuleFolder));
    EXPECT_EQ(app.window().background, Background::Blankpage);
    EXPECT_EQ(rig.searches, 0);
}

// The failure box answers the user's own click: it belongs to the window,
// which waits for it, so no second click reaches Install meanwhile.
TEST(Application, InstallFailureIsToldInABoxOfTheWindow)
{
    AppRig rig;
    // Removes the module the rig ships, leaving Install a valid target but nothing to copy. That
    // makes the failure come from the installation and not from the path.
    std::filesystem::remove_all(std::filesystem::path(rig.state_folder()) / test::kModuleFolder);
    Application& app = rig.build();
    app.start();
    app.Path_TextChanged(rig.community());
    app.click(Control::Install);
    // Stops the test when no box was shown, as asked[0] is read next.
    ASSERT_EQ(rig.desktop.asked.size(), 1u);
    EXPECT_EQ(rig.desktop.asked[0].owner, PromptOwner::Window);
    EXPECT_TRUE(app.window().install_enabled);
    EXPECT_EQ(app.window().background, Background::Blankpage);
}

// A Community folder that cannot be saved (a folder stands where the file
// goes): the module is installed and the page switches all the same, and the
// window and the log say that the folder is not kept.
TEST(Application, SavedFolderThatCannotBeWrittenIsToldInTheWindowAndTheLog)
{
    AppRig rig;
    // A directory named path.txt makes the write fail whatever rights the test runs with. It must
    // stand there before the installation tries to save.
    std::filesystem::create_directories(rig.state_file("path.txt"));
    Application& app = rig.build();
    app.start();
    app.Path_TextChanged(rig.community());
    app.click(Control::Install);

    EXPECT_EQ(app.window().background, Background::FCU_bkg);
    EXPECT_TRUE(app.window().is_visible(Control::settings_unsaved));
    EXPECT_EQ(app.window().text_of(Control::settings_unsaved), setting_unsaved_text(app.files().pathpath));
    const std::string log = read_file(app.files().logpath);
    // The leading line break demands that the entry starts a line of its own after an earlier one.
    // The search ends at the colon because the reason behind it is left open.
    EXPECT_NE(log.find("\nSETTINGS NOT SAVED: " + app.files().pathpath + ": "), std::string::npos) << log;
}

// The real folders, with the window's close clicked while the module is
// being copied, as when the copy runs the window's messages.
class CloseDuringCopy final : public FolderOps {
public:
    bool is_directory(const std::string& folder) const override { return real().is_directory(folder); }
    bool has_entry(const std::string& folder, std::string_view name) const override
    {
        return real().has_entry(folder, name);
    }
    bool remove_entry(const std::string& folder, std::string_view name) override
    {
        return real().remove_entry(folder, name);
    }
    bool copy_folder_as(const std::string& source, const std::string& destination) override
    {
        // A full click on Close, pressed and released, made before the real copy begins. It runs
        // inside the Install click, on the same thread, so the application is entered again while
        // it is still installing.
        app->press(Control::Close_button, {});
        app->release(Control::Close_button);
        // Recorded here, before the copy goes on, because hiding and closing are expected once the
        // installation is over and could no longer be told apart afterwards.
        closed_during_copy = host->close_requested || host->hidden;
        session_could_end_during_copy = app->may_end_session();
        // The copy is still carried out for real, so the test can check that the module arrived in
        // full despite the click.
        return real().copy_folder_as(source, destination);
    }
    bool rename_entry(const std::string& folder, std::string_view from, std::string_view to) override
    {
        return real().rename_entry(folder, from, to);
    }

    // Not owned, and null until the test sets it: the application can only be built once this
    // object is in the rig. Both pointers must be set before the first copy.
    Application* app = nullptr;
    const test::FakeHost* host = nullptr;
    bool closed_during_copy = false;
    // Starts as the opposite of what the test expects, so the test fails if the copy never ran and
    // nothing was recorded.
    bool session_could_end_during_copy = true;

private:
    static FolderOps& real() { return real_folder_ops(); }
};

TEST(Application, CloseDuringTheInstallationWaitsForItsEnd)
{
    AppRig rig;
    CloseDuringCopy folders;
    // Has to come before build(), which chooses between these operations and the real ones once,
    // when it makes the application.
    rig.folders = &folders;
    Application& app = rig.build();
    folders.app = &app;
    folders.host = &rig.host;
    app.start();
    app.Path_TextChanged(rig.community());
    app.click(Control::Install);

    EXPECT_FALSE(folders.closed_during_copy);
    EXPECT_FALSE(folders.session_could_end_during_copy) << "the system is asked to wait for the copy";
    // True again after the click has returned: the session is held up for the length of the
    // installation and no longer.
    EXPECT_TRUE(app.may_end_session());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(rig.community()) / test::kModuleFolder / "layout.json"));
    EXPECT_EQ(read_file(app.files().pathpath), rig.community()) << "the installation ran to its end";
    // The close clicked during the copy is postponed, not dropped, so both of its effects are
    // there without a second click.
    EXPECT_TRUE(rig.host.hidden);
    EXPECT_TRUE(rig.host.close_requested);
    // A limit of zero leaves no time for threads to wind down, so they have to be finished
    // already.
    EXPECT_TRUE(app.stop_workers(std::chrono::milliseconds(0))) << "the close stopped the workers it started";
}

TEST(Application, FolderPickerReplacesThePathOnlyWhenAFolderWasChosen)
{
    AppRig rig;
    Application& app = rig.build();
    app.start();
    const std::string before = app.window().text_of(Control::Path);
    // The rig's picked folder is unset here, so the fake picker answers as if it had been
    // cancelled.
    app.click(Control::Fileexplorer);
    EXPECT_EQ(rig.host.pickers, 1);
    EXPECT_EQ(app.window().text_of(Control::Path), before) << "cancelled";
    EXPECT_FALSE(rig.host.picker_start.has_value()) << "no edition chosen: where the picker last was";

    // After the Steam button, the picker starts in the roaming folder.
    app.click(Control::Steam);
    // Set after the Steam click, whose own text would otherwise be mixed up with the answer of the
    // picker.
    rig.host.picked = rig.community();
    app.click(Control::Fileexplorer);
    EXPECT_EQ(rig.host.picker_start, (rig.dir.path() / "roaming").string());
    EXPECT_EQ(app.window().text_of(Control::Path), rig.community());
}

TEST(Application, EditionButtonsBehaveAsARadioGroup)
{
    AppRig rig;
    Application& app = rig.build();
    app.start();
    app.click(Control::Steam);
    EXPECT_TRUE(app.window().steam_checked);
    EXPECT_FALSE(app.window().windows_store_checked);
    // The rig installs no edition, so choosing one puts its "not detected" text where a path would
    // stand.
    EXPECT_EQ(app.window().text_of(Control::Path), kSteamNotDetected);

    app.click(Control::WindowsStore);
    EXPECT_FALSE(app.window().steam_checked);
    EXPECT_TRUE(app.window().windows_store_checked);
    EXPECT_EQ(app.window().text_of(Control::Path), kStoreNotDetected);

    // A click on the checked button changes nothing, a typed path included.
    app.Path_TextChanged("D:\\Typed\\Community");
    // Were the click handled as a new choice, it would replace the typed path with
    // kStoreNotDetected.
    app.click(Control::WindowsStore);
    EXPECT_EQ(app.window().text_of(Control::Path), "D:\\Typed\\Community");
}

TEST(Application, SettingsButtonsAndTabsReachTheSettingsHandlers)
{
    AppRig rig;
    Application& app = rig.build();
    // Stands in for a discovery that found an EFIS, as start() is not called and no search runs.
    app.options().EFIS_connected = 1;
    app.click(Control::LS);
    EXPECT_EQ(app.options().EXPEDSTATUS, 2);
    // The setting is written during the click itself, in the same form that is read back at the
    // next start.
    EXPECT_EQ(read_file(rig.state_file("expedstatus.txt")), "2");
    app.click(Control::EFIS_tab);
    EXPECT_EQ(app.window().background, Background::label1);
    EXPECT_TRUE(app.window().is_visible(Control::efis_both));
    app.click(Control::efis_fo);
    // The first officer's button is expected to store 2, which shows that the click reached the
    // handler of the page opened by the tab.
    EXPECT_EQ(app.options().efis_c_status, 2);
    app.click(Control::FCU_tab);
    EXPECT_EQ(app.window().background, Background::FCU_bkg);
}

}  // namespace
}  // namespace skarveld
