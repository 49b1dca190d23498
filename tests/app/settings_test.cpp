/*
 * Calls the settings handlers directly and checks the three places a choice shows up: the option's
 * value, the red mark on its button and the single digit in its file. SettingsRig ties a fresh
 * window, options, flags and file paths together in one SettingsContext, which the handlers
 * receive. The button table drives several tests, through the handlers themselves, through
 * select_setting and through click_setting. Later tests read the files back as a restart does,
 * with good and malformed content, and open the tabs, which select the stored options again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/settings_notice.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using test::read_file;
using test::TempDir;

// The buttons of all three options together, so a test can also see whether a handler touched the
// buttons of an option that is not its own.
constexpr Control kAllSettings[] = {Control::FD,       Control::LS,       Control::Default,
                                    Control::to_conf,  Control::efis_def, Control::efis_alt,
                                    Control::efis_capt, Control::efis_fo, Control::efis_both};

// The window thread's view of the settings: a window, the options and the
// three files in a fresh state folder.
struct SettingsRig {
    // In `folder`, or in the rig's own fresh folder.
    explicit SettingsRig(const std::string& folder = {}) : files(in(folder.empty() ? dir.str() : folder)) {}

    // Static because it runs while the rig is still being constructed, before `files` and the
    // members after it exist.
    static FileLocations in(const std::string& folder)
    {
        FileLocations f;
        f.expedpath = folder + "/expedstatus.txt";
        f.efis_spath = folder + "/efis_seletor.txt";
        f.efis_cpath = folder + "/efis_control.txt";
        return f;
    }
    Picture picture(Control c) const { return window.picture_of(c); }

    // Must stay above `files`, whose initializer calls dir.str(): members are constructed in the
    // order of their declaration.
    TempDir dir;
    WindowModel window;
    PanelOptions options;
    SharedFlags flags;
    FileLocations files;
    std::string logged;
    // Tests change options and flags after this is built and expect the handlers to see the
    // change. The lambda keeps `this`, so a copied or moved rig would go on logging into the first
    // one.
    SettingsContext context{window, options, flags, files, real_clock(), [this](std::string_view text) { logged += text; }};
};

// The member pointers name an option and a file path without naming a rig, so one loop body can
// apply each row to a new rig.
struct ButtonCase {
    const char* id;
    void (*handler)(SettingsContext&);
    Control control;
    std::atomic<int> PanelOptions::*option;
    std::string FileLocations::*file;
    int value;
    bool raises_s_changed;
    bool requests_side_sync;  // with the simulator connected
};

// Each option numbers its buttons from 0, and that number is also the digit in its file:
// EXPEDSTATUS runs from 0 to 3, efis_s_status from 0 to 1, efis_c_status from 0 to 2. Only the two
// efis_s_status rows raise s_changed, and only efis_both asks for the side synchronisation.
constexpr ButtonCase kButtonCases[] = {
    {"Default", DEF_CheckedChanged, Control::Default, &PanelOptions::EXPEDSTATUS, &FileLocations::expedpath, 0, false,
     false},
    {"FD", FD_CheckedChanged, Control::FD, &PanelOptions::EXPEDSTATUS, &FileLocations::expedpath, 1, false, false},
    {"LS", LS_CheckedChanged, Control::LS, &PanelOptions::EXPEDSTATUS, &FileLocations::expedpath, 2, false, false},
    {"to_conf", to_conf_CheckedChanged, Control::to_conf, &PanelOptions::EXPEDSTATUS, &FileLocations::expedpath, 3,
     false, false},
    {"efis_def", efis_def_CheckedChanged, Control::efis_def, &PanelOptions::efis_s_status, &FileLocations::efis_spath,
     0, true, false},
    {"efis_alt", efis_alt_CheckedChanged, Control::efis_alt, &PanelOptions::efis_s_status, &FileLocations::efis_spath,
     1, true, false},
    {"efis_both", efis_both_CheckedChanged, Control::efis_both, &PanelOptions::efis_c_status,
     &FileLocations::efis_cpath, 0, false, true},
    {"efis_capt", efis_capt_CheckedChanged, Control::efis_capt, &PanelOptions::efis_c_status,
     &FileLocations::efis_cpath, 1, false, false},
    {"efis_fo", efis_fo_CheckedChanged, Control::efis_fo, &PanelOptions::efis_c_status, &FileLocations::efis_cpath, 2,
     false, false},
};

// Which option a settings button belongs to: its position in this list.
int option_of(Control control)
{
    const std::span<const OptionButton> options[] = {kExpedButtons, kSelectorButtons, kSideButtons};
    for (int option = 0; option < 3; ++option) {
        for (const OptionButton& button : options[option]) {
            if (button.control == control) {
                return option;
            }
        }
    }
    // Reached for a control in none of the lists. Two such controls would compare as belonging to
    // the same option.
    return -1;
}

void write_text(const std::string& path, const std::string& text)
{
    // Binary mode keeps the bytes of the malformed cases as they are, line ends included. The
    // temporary stream closes at the end of the statement, so the text is in the file before a
    // handler reads it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Settings, EachButtonMarksItselfSetsItsOptionAndRewritesItsFileWithOneDigit)
{
    for (const ButtonCase& c : kButtonCases) {
        for (const int msfs_on : {1, 0}) {
            SettingsRig rig;
            rig.flags.MSFSON = msfs_on;
            // No row expects 7, so the right value afterwards can only come from the handler.
            rig.options.*c.option = 7;
            // Longer than the digit to be written: a handler that overwrote just the first byte
            // would leave "0333" and a line end instead of "0".
            write_text(rig.files.*c.file, "3333\n");
            for (const Control control : kAllSettings) {
                // With every button marked beforehand, both mistakes show: a mark not cleared
                // within the option, and one cleared in another option.
                rig.window.set_picture(control, Picture::Red);
            }

            c.handler(rig.context);

            EXPECT_EQ(rig.options.*c.option, c.value) << c.id;
            EXPECT_EQ(read_file(rig.files.*c.file), std::to_string(c.value)) << c.id;
            for (const Control control : kAllSettings) {
                // For FD this expects Default, LS and to_conf to be cleared, while FD itself and
                // the five EFIS buttons stay red.
                const Picture expected =
                    control == c.control || option_of(control) != option_of(c.control) ? Picture::Red : Picture::None;
                EXPECT_EQ(rig.picture(control), expected) << c.id << " control " << static_cast<int>(control);
            }
            EXPECT_EQ(rig.options.s_changed, c.raises_s_changed ? 1 : 0) << c.id;
            EXPECT_EQ(rig.options.efis_both_requested, c.requests_side_sync && msfs_on == 1 ? 1 : 0)
                << c.id << " MSFSON " << msfs_on;
        }
    }
}

TEST(Settings, SelectByControlReachesTheSameHandlersAndRefusesOtherControls)
{
    for (const ButtonCase& c : kButtonCases) {
        SettingsRig rig;
        rig.options.*c.option = 7;
        EXPECT_TRUE(select_setting(rig.context, c.control)) << c.id;
        EXPECT_EQ(rig.options.*c.option, c.value) << c.id;
        EXPECT_EQ(rig.picture(c.control), Picture::Red) << c.id;
    }
    SettingsRig rig;
    // Reset and the EFIS tab are controls but not settings, so the call has to return false and
    // leave neither a mark nor a file behind.
    EXPECT_FALSE(select_setting(rig.context, Control::Reset));
    EXPECT_FALSE(select_setting(rig.context, Control::EFIS_tab));
    EXPECT_EQ(rig.picture(Control::Reset), Picture::None);
    EXPECT_FALSE(std::filesystem::exists(rig.files.expedpath));
}

// A click on the button already selected raises no change: its option, its
// file and the requests it would make stay as they are.
TEST(Settings, ClickOnTheSelectedButtonDoesNothing)
{
    for (const ButtonCase& c : kButtonCases) {
        SettingsRig rig;
        // With the simulator connected, a second run of the efis_both handler would raise its
        // request again and be noticed below.
        rig.flags.MSFSON = 1;
        ASSERT_TRUE(click_setting(rig.context, c.control)) << c.id;
        ASSERT_EQ(read_file(rig.files.*c.file), std::to_string(c.value)) << c.id;
        // Clears what the first click raised, so that anything found later comes from the second
        // click.
        rig.options.s_changed = 0;
        rig.options.efis_both_requested = 0;
        // With the file gone, a rewrite shows even though it would hold the same digit.
        std::filesystem::remove(rig.files.*c.file);

        // True says that the control is a setting, not that something changed; Reset gets false at
        // the end of the test.
        EXPECT_TRUE(click_setting(rig.context, c.control)) << c.id;

        EXPECT_FALSE(std::filesystem::exists(rig.files.*c.file)) << c.id << ": the file was written again";
        EXPECT_EQ(rig.options.s_changed, 0) << c.id;
        EXPECT_EQ(rig.options.efis_both_requested, 0) << c.id;
        EXPECT_EQ(rig.picture(c.control), Picture::Red) << c.id;
    }
    SettingsRig rig;
    EXPECT_FALSE(click_setting(rig.context, Control::Reset));
}

// The option changes all the same; the window says it is not kept and names
// the folder, and the log tells each write that failed, with its reason (a
// tab click rewrites its options' files).
TEST(Settings, FileThatCannotBeWrittenStillSetsTheOptionAndIsTold)
{
    TempDir dir;
    // The parent folder exists but this one is not created, so each write fails. A check further
    // down makes sure that saving does not create it either.
    SettingsRig rig(dir.str() + "/missing folder");
    EXPECT_FALSE(rig.window.is_visible(Control::settings_unsaved));
    LS_CheckedChanged(rig.context);
    EXPECT_TRUE(rig.window.is_visible(Control::settings_unsaved));
    EXPECT_EQ(rig.window.text_of(Control::settings_unsaved), setting_unsaved_text(rig.files.expedpath));
    FCU_tab_Click(rig.context);
    efis_fo_CheckedChanged(rig.context);
    EFIS_tab_Click(rig.context);

    EXPECT_EQ(rig.options.EXPEDSTATUS, 2);
    EXPECT_EQ(rig.options.efis_c_status, 2);
    EXPECT_EQ(rig.picture(Control::LS), Picture::Red);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing folder"));
    EXPECT_TRUE(rig.window.is_visible(Control::settings_unsaved));
    EXPECT_EQ(rig.window.text_of(Control::settings_unsaved),
              "Settings cannot be saved and last until Skarveld closes: " + dir.str() + "/missing folder cannot be written.");
    const std::string reason = ": its folder is missing";
    // These two files belong to the buttons pressed, so their lines must be there. The selector's
    // file is written only through the tab click; its line is accepted below but not demanded.
    for (const std::string& file : {rig.files.expedpath, rig.files.efis_cpath}) {
        EXPECT_NE(rig.logged.find("\nSETTINGS NOT SAVED: " + file + reason), std::string::npos) << file;
    }
    // Strikes out every expected line, however often it occurs, and requires that nothing is left
    // over. A repeated failure therefore passes, while any other text in the log fails.
    std::string rest = rig.logged;
    for (const std::string& file : {rig.files.expedpath, rig.files.efis_cpath, rig.files.efis_spath}) {
        const std::string line = "\nSETTINGS NOT SAVED: " + file + reason;
        for (std::size_t at = rest.find(line); at != std::string::npos; at = rest.find(line)) {
            rest.erase(at, line.size());
        }
    }
    EXPECT_EQ(rest, "") << "only the failed writes are told";
}

TEST(Settings, FileThatIsWrittenTellsNothing)
{
    SettingsRig rig;
    // Together with the tab click this writes all three files: LS its own, the EFIS tab those of
    // its two options.
    LS_CheckedChanged(rig.context);
    EFIS_tab_Click(rig.context);
    EXPECT_FALSE(rig.window.is_visible(Control::settings_unsaved));
    EXPECT_EQ(rig.logged, "");
}

struct RestartCase {
    const char* id;
    void (*exped)(SettingsContext&);
    Control exped_button;
    int exped_value;
    void (*selector)(SettingsContext&);
    Control selector_button;
    void (*side)(SettingsContext&);
    Control side_button;
};

// Between them the four rows press each of the nine buttons at least once.
constexpr RestartCase kRestartCases[] = {
    {"default-def-both", DEF_CheckedChanged, Control::Default, 0, efis_def_CheckedChanged, Control::efis_def,
     efis_both_CheckedChanged, Control::efis_both},
    {"fd-alt-capt", FD_CheckedChanged, Control::FD, 1, efis_alt_CheckedChanged, Control::efis_alt,
     efis_capt_CheckedChanged, Control::efis_capt},
    {"ls-def-fo", LS_CheckedChanged, Control::LS, 2, efis_def_CheckedChanged, Control::efis_def,
     efis_fo_CheckedChanged, Control::efis_fo},
    {"to_conf-alt-fo", to_conf_CheckedChanged, Control::to_conf, 3, efis_alt_CheckedChanged, Control::efis_alt,
     efis_fo_CheckedChanged, Control::efis_fo},
};

TEST(Settings, RestartRestoresEveryOptionAndSelectsItsButton)
{
    for (const RestartCase& c : kRestartCases) {
        // Declared outside the inner block because it has to outlive the first rig: its files are
        // all that passes from the first run to the second.
        TempDir folder;
        {
            SettingsRig first(folder.str());
            c.exped(first.context);
            c.selector(first.context);
            c.side(first.context);
        }
        SettingsRig second(folder.str());
        second.options.EFIS_connected = 1;
        // Reads all three files but marks only the EXPED button, and writes that option's digit
        // back.
        EXPEDpreviousstatus(second.context);
        EXPECT_EQ(second.options.EXPEDSTATUS, c.exped_value) << c.id;
        EXPECT_EQ(second.picture(c.exped_button), Picture::Red) << c.id;
        EXPECT_EQ(read_file(second.files.expedpath), std::to_string(c.exped_value)) << c.id;
        // The EFIS buttons are marked when their tab opens.
        EXPECT_EQ(second.picture(c.selector_button), Picture::None) << c.id;
        EFIS_tab_Click(second.context);
        EXPECT_EQ(second.picture(c.selector_button), Picture::Red) << c.id;
        EXPECT_EQ(second.picture(c.side_button), Picture::Red) << c.id;
    }
}

struct MalformedCase {
    const char* id;
    std::optional<std::string> content;  // the same in all three files; none: no files
    int exped, selector, side;
};

// One content goes into all three files, so a row shows the different ranges: "3" is valid for
// EXPED but gives 0 for the two EFIS options, and "2" is too high for the selector alone. The
// strings with a NUL need an explicit length, or they would end at it, and "\0" "2" is split
// because "\02" would be a single octal escape. In the read-limit row the 1 is byte 64 and the 2
// byte 65: a number that may go on counts as 0, not as 1.
const MalformedCase kMalformedCases[] = {
    {"missing", std::nullopt, 0, 0, 0},
    {"empty", "", 0, 0, 0},
    {"letters", "x", 0, 0, 0},
    {"one", "1", 1, 1, 1},
    {"whitespace-around", " \t\r\n2\r\n", 2, 0, 2},
    {"digit-then-text", "2abc", 2, 0, 2},
    {"leading-zeros", "0001", 1, 1, 1},
    {"three-out-of-range-for-efis", "3", 3, 0, 0},
    {"out-of-range", "7", 0, 0, 0},
    {"negative", "-1", 0, 0, 0},
    {"plus-sign", "+2", 0, 0, 0},
    {"huge-number", "99999999999999999999999", 0, 0, 0},
    {"nul-first", std::string("\0" "2", 2), 0, 0, 0},
    {"word-beyond-first-bytes", std::string(70, ' ') + "1", 0, 0, 0},
    {"number-cut-by-read-limit", std::string(63, ' ') + "12", 0, 0, 0},
    {"binary", std::string("\xff\xfe\x00\x01", 4), 0, 0, 0},
};

TEST(Settings, MalformedFilesLeaveTheOptionsAtZero)
{
    for (const MalformedCase& c : kMalformedCases) {
        SettingsRig rig;
        // The options start at valid values other than 0, so a 0 afterwards was put there by the
        // read and is not just a leftover.
        rig.options.EXPEDSTATUS = 2;
        rig.options.efis_s_status = 1;
        rig.options.efis_c_status = 1;
        if (c.content) {
            for (const std::string* path : {&rig.files.expedpath, &rig.files.efis_spath, &rig.files.efis_cpath}) {
                write_text(*path, *c.content);
            }
        }
        EXPEDpreviousstatus(rig.context);
        EXPECT_EQ(rig.options.EXPEDSTATUS, c.exped) << c.id;
        EXPECT_EQ(rig.options.efis_s_status, c.selector) << c.id;
        EXPECT_EQ(rig.options.efis_c_status, c.side) << c.id;
        // Indexing by value works only while kExpedButtons lists its buttons in the order of their
        // values, Default first and to_conf last.
        EXPECT_EQ(rig.picture(kExpedButtons[c.exped].control), Picture::Red) << c.id;
        // Holds for missing files too: the call then creates the file with "0" in it.
        EXPECT_EQ(read_file(rig.files.expedpath), std::to_string(c.exped)) << c.id << ": written back whole";
    }
}

TEST(Settings, EfisTabShowsItsButtonsOnlyWithTheEfisPanelAndKeepsTheOptions)
{
    for (const int efis : {1, 0}) {
        SettingsRig rig;
        rig.options.EFIS_connected = efis;
        rig.options.efis_s_status = 1;
        rig.options.efis_c_status = 2;
        rig.options.EXPEDSTATUS = 3;
        // Puts the FCU settings on show first; otherwise the check that the EFIS tab hides them
        // would pass without the tab doing anything.
        show_settings(rig.window, kFcuSettings);

        EFIS_tab_Click(rig.context);
        const std::string id = "EFIS " + std::to_string(efis);
        EXPECT_EQ(rig.window.background, Background::label1) << id;
        EXPECT_EQ(rig.flags.EFIS_tab_status, 1) << id;
        for (const Control control : kFcuSettings) {
            EXPECT_FALSE(rig.window.is_visible(control)) << id << " " << static_cast<int>(control);
        }
        for (const Control control : kEfisSettings) {
            // Without the EFIS panel the buttons stay hidden, yet the checks below still expect
            // their options kept and their marks set.
            EXPECT_EQ(rig.window.is_visible(control), efis == 1) << id << " " << static_cast<int>(control);
        }
        EXPECT_EQ(rig.options.efis_s_status, 1) << id;
        EXPECT_EQ(rig.options.efis_c_status, 2) << id;
        EXPECT_EQ(rig.picture(Control::efis_alt), Picture::Red) << id;
        EXPECT_EQ(rig.picture(Control::efis_fo), Picture::Red) << id;
        EXPECT_EQ(rig.options.s_changed, 1) << id << ": opening the tab selects the ND setting";

        FCU_tab_Click(rig.context);
        EXPECT_EQ(rig.window.background, Background::FCU_bkg) << id;
        EXPECT_EQ(rig.flags.EFIS_tab_status, 0) << id;
        for (const Control control : kFcuSettings) {
            EXPECT_TRUE(rig.window.is_visible(control)) << id << " " << static_cast<int>(control);
        }
        for (const Control control : kEfisSettings) {
            EXPECT_FALSE(rig.window.is_visible(control)) << id << " " << static_cast<int>(control);
        }
        // Nothing in this test pressed to_conf. The FCU tab marks it from the stored EXPEDSTATUS
        // of 3.
        EXPECT_EQ(rig.picture(Control::to_conf), Picture::Red) << id;
        EXPECT_EQ(rig.options.EXPEDSTATUS, 3) << id;
    }
}

TEST(Settings, EfisTabWithBothSidesRequestsTheSideSynchronisationOnlyWithTheSimulator)
{
    for (const int msfs_on : {1, 0}) {
        SettingsRig rig;
        rig.options.EFIS_connected = 1;
        rig.flags.MSFSON = msfs_on;
        // No side button is pressed here. The fresh rig's side option stands for both sides, and
        // opening the tab selects it, with the same request and the same file write as a press on
        // efis_both.
        EFIS_tab_Click(rig.context);
        EXPECT_EQ(rig.picture(Control::efis_both), Picture::Red) << "MSFSON " << msfs_on;
        EXPECT_EQ(rig.options.efis_both_requested, msfs_on) << "MSFSON " << msfs_on;
        EXPECT_EQ(read_file(rig.files.efis_cpath), "0") << "MSFSON " << msfs_on;
    }
}

}  // namespace
}  // namespace skarveld
