/*
 * Checks the start-with-MSFS setting at two levels. The table test feeds made-up per-edition
 * outcomes to the functions that word the status line and decide whether the request succeeded.
 * The other tests use StartWithRig to lay out editions in temporary folders, act through a
 * StartWithMsfsContext, then compare the window model, the stored setting and the exe.xml files on
 * disk. Each rig gets its own folders, so entries from one case cannot leak into the next.
 */
#include "app/start_with_msfs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "setup/edition_tree.h"
#include "setup/exe_xml_edit.h"
#include "setup/folder_ops.h"
#include "setup/path_text.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using test::read_file;
using test::TempDir;

// Neither path contains a character that XML has to escape, so the tests can search the raw
// exe.xml text for it. Neither is part of the other, so finding kMoved proves that the entry was
// rewritten.
constexpr const char* kProgram = "C:\\Program Files\\Brindlecove Skarveld\\Skarveld.exe";
constexpr const char* kMoved = "D:\\Tools\\Skarveld\\Skarveld.exe";

constexpr ExeXmlOutcome kIn = ExeXmlOutcome::InPlace;
constexpr ExeXmlOutcome kOut = ExeXmlOutcome::Removed;
constexpr ExeXmlOutcome kNone = ExeXmlOutcome::NotFound;

struct TextCase {
    const char* id;
    bool on;
    ExeXmlOutcome steam;
    ExeXmlOutcome store;
    const char* text;
    // Turning on is done when at least one edition is in place and none refused; NotFound beside a
    // success does no harm. Turning off is also done when no edition was found, since there is
    // nothing to take out. One refusal makes either request not done: Steam InPlace with Store
    // Malformed gives false, although the text still reports Steam as in place.
    bool done;
};

// A successful "off" has empty text, while a failed one names only the edition that refused. With
// Steam Removed and Store Unreadable, the text goes straight from "Not taken out." to the
// Microsoft Store reason and leaves Steam unmentioned.
constexpr TextCase kTextCases[] = {
    {"on-both", true, kIn, kIn, "In place for Steam and Microsoft Store.", true},
    {"on-steam-only", true, kIn, kNone, "In place for Steam.", true},
    {"on-store-only", true, kNone, kIn, "In place for Microsoft Store.", true},
    {"on-none-found", true, kNone, kNone, "Not in place: no edition of MSFS 2024 was found.", false},
    {"on-malformed-beside", true, kIn, ExeXmlOutcome::Malformed,
     "In place for Steam. Microsoft Store: exe.xml is malformed, left as it was.", false},
    {"on-unreadable-only", true, ExeXmlOutcome::Unreadable, kNone,
     "Not in place. Steam: exe.xml cannot be read, left as it was.", false},
    {"on-both-refused", true, ExeXmlOutcome::Unwritable, ExeXmlOutcome::Malformed,
     "Not in place. Steam: exe.xml cannot be written, left as it was. Microsoft Store: exe.xml is malformed, "
     "left as it was.",
     false},
    {"off-both", false, kOut, kOut, "", true},
    {"off-none-found", false, kNone, kNone, "", true},
    {"off-refused", false, kOut, ExeXmlOutcome::Unreadable,
     "Not taken out. Microsoft Store: exe.xml cannot be read, left as it was.", false},
};

TEST(StartWithMsfs, WordsSayForWhichEditionsAndWhyNot)
{
    for (const TextCase& c : kTextCases) {
        // The outer braces are for std::array, the next pair for the array inside it, and the
        // innermost for each report.
        const std::array<ExeXmlReport, 2> reports{{{MsfsEdition::Steam, "steam", c.steam},
                                                   {MsfsEdition::Store, "store", c.store}}};
        EXPECT_EQ(start_with_msfs_text(reports, c.on), c.text) << c.id;
        EXPECT_EQ(start_with_msfs_done(reports, c.on), c.done) << c.id;
    }
}

// The window thread's view of the setting: a window, the setting's file in
// a fresh state folder, and the editions `steam` and `store` laid out.
struct StartWithRig {
    StartWithRig(bool steam, bool store)
    {
        files.startwithmsfspath = join_path(state.str(), "startwithmsfs.txt");
        if (steam) {
            editions.add_steam();
        }
        if (store) {
            // Creates the folder but no exe.xml, so the Store entry in the on/off test has to go
            // into a newly made file.
            std::filesystem::create_directories(std::filesystem::path(store_folder()));
        }
    }
    std::string store_folder() const
    {
        return join_path(editions.local.str(), "Packages/Microsoft.Limitless_8wekyb3d8bbwe/LocalCache");
    }
    std::string steam_xml() const
    {
        return join_path(editions.roaming.str(), "Microsoft Flight Simulator 2024/exe.xml");
    }
    std::string store_xml() const { return join_path(store_folder(), "exe.xml"); }
    // The tests read rig.window after acting through the context, so the context works on the
    // rig's own window and must not outlive the rig. Passing another program path imitates the
    // same installation started from a different place.
    StartWithMsfsContext context(const char* program = kProgram)
    {
        return {window, files, exe_xml_files(editions.known(), real_folder_ops()), program};
    }
    // A missing exe.xml counts as zero entries, so callers can ask about an edition that was never
    // laid out without reading a file that is not there.
    std::size_t entries(const std::string& path) const
    {
        return std::filesystem::exists(std::filesystem::path(path)) ? count_skarveld_entries(read_file(path)) : 0;
    }

    TempDir state;
    test::EditionTree editions;
    FileLocations files;
    WindowModel window;
};

struct EditionCase {
    const char* id;
    bool steam;
    bool store;
    const char* shown_on;
};

constexpr EditionCase kEditionCases[] = {
    {"both", true, true, "In place for Steam and Microsoft Store."},
    {"steam", true, false, "In place for Steam."},
    {"store", false, true, "In place for Microsoft Store."},
    {"none", false, false, "Not in place: no edition of MSFS 2024 was found."},
};

TEST(StartWithMsfs, OnPutsTheEntryInEveryEditionFoundAndOffTakesItOut)
{
    for (const EditionCase& c : kEditionCases) {
        StartWithRig rig(c.steam, c.store);
        StartWithMsfsContext context = rig.context();
        // The handler takes no wanted value: it flips the current state. A new window starts
        // unchecked, so this first call turns the setting on and the identical second call below
        // turns it off.
        StartwithMSFS_CheckedChanged(context);
        EXPECT_TRUE(rig.window.start_with_msfs_checked) << c.id;
        EXPECT_EQ(read_file(rig.files.startwithmsfspath), "1") << c.id;
        EXPECT_EQ(rig.entries(rig.steam_xml()), c.steam ? 1u : 0u) << c.id;
        EXPECT_EQ(rig.entries(rig.store_xml()), c.store ? 1u : 0u) << c.id;
        EXPECT_TRUE(rig.window.is_visible(Control::StartwithMSFS_status)) << c.id;
        EXPECT_EQ(rig.window.text_of(Control::StartwithMSFS_status), c.shown_on) << c.id;
        if (c.steam) {
            EXPECT_NE(read_file(rig.steam_xml()).find(kProgram), std::string::npos) << c.id;
        }

        StartwithMSFS_CheckedChanged(context);
        EXPECT_FALSE(rig.window.start_with_msfs_checked) << c.id;
        EXPECT_EQ(read_file(rig.files.startwithmsfspath), "0") << c.id;
        EXPECT_EQ(rig.entries(rig.steam_xml()), 0u) << c.id;
        EXPECT_EQ(rig.entries(rig.store_xml()), 0u) << c.id;
        // After a clean removal there is nothing to tell, so the status line is hidden, even in
        // the "none" case where no edition existed.
        EXPECT_FALSE(rig.window.is_visible(Control::StartwithMSFS_status)) << c.id;
    }
}

TEST(StartWithMsfs, AMalformedFileIsLeftAsItWasAndTold)
{
    StartWithRig rig(true, true);
    const std::string malformed = "<SimBase.Document><Launch.Addon>";
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the setting code opens it. Binary mode keeps the bytes exact for the
        // comparisons below.
        std::ofstream(std::filesystem::path(rig.store_xml()), std::ios::binary) << malformed;
    }
    StartWithMsfsContext context = rig.context();
    set_start_with_msfs(context, true);
    EXPECT_EQ(read_file(rig.store_xml()), malformed);
    // One edition's refusal must not stop the other from getting its entry.
    EXPECT_EQ(rig.entries(rig.steam_xml()), 1u);
    EXPECT_EQ(rig.window.text_of(Control::StartwithMSFS_status),
              "In place for Steam. Microsoft Store: exe.xml is malformed, left as it was.");
    // Turning off meets the same malformed file. The Steam entry can go, but the Store refusal
    // keeps a message on display, unlike a clean "off".
    set_start_with_msfs(context, false);
    EXPECT_EQ(read_file(rig.store_xml()), malformed);
    EXPECT_EQ(rig.window.text_of(Control::StartwithMSFS_status),
              "Not taken out. Microsoft Store: exe.xml is malformed, left as it was.");
}

// The setting as its file says when the operating page opens; on, the entry
// follows the program to where it is now, and no other is added.
TEST(StartWithMsfs, RestoredFromItsFileFollowingAMovedProgram)
{
    struct Case {
        const char* id;
        const char* stored;  // nullptr: no file
        bool on;
    };
    // Only "1" restores the setting as on. A missing file, "x" and "2" all count as off.
    constexpr Case kCases[] = {{"missing", nullptr, false}, {"off", "0", false}, {"on", "1", true},
                               {"garbage", "x", false},     {"out-of-range", "2", false}};
    for (const Case& c : kCases) {
        StartWithRig rig(true, false);
        StartWithMsfsContext first = rig.context();
        // Leaves an entry for kProgram in exe.xml and a stored setting, which the lines below then
        // remove or overwrite for the case at hand.
        set_start_with_msfs(first, true);
        if (c.stored == nullptr) {
            std::filesystem::remove(std::filesystem::path(rig.files.startwithmsfspath));
        } else {
            rig.state.write("startwithmsfs.txt", c.stored);
        }
        // Clears the checked state and status left by the first call, so whatever the window shows
        // afterwards comes from the restore.
        rig.window = WindowModel{};
        StartWithMsfsContext moved = rig.context(kMoved);
        restore_start_with_msfs(moved);
        EXPECT_EQ(rig.window.start_with_msfs_checked, c.on) << c.id;
        const std::string xml = read_file(rig.steam_xml());
        // The count is one in the off cases too: restoring an off setting leaves an existing entry
        // alone instead of taking it out. With "1" the path changes to kMoved and the count stays
        // at one; with "0" the entry is still there without kMoved.
        EXPECT_EQ(count_skarveld_entries(xml), 1u) << c.id;
        EXPECT_EQ(xml.find(kMoved) != std::string::npos, c.on) << c.id;
        EXPECT_EQ(rig.window.is_visible(Control::StartwithMSFS_status), c.on) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
