/*
 * Runs the exe.xml changes on real files in temporary folders and compares the bytes on disk, the
 * backup and the number of folder entries with what is expected. Most tests turn the entry on and
 * then off at the same path, so the second call works on the result of the first. Refused input,
 * unusable paths and injected write failures must leave the file's content as it was. The last two
 * tests find the simulator's editions in an EditionTree and pass the result on to
 * apply_start_with_msfs.
 */
#include "setup/exe_xml_apply.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/fault_points.h"
#include "edition_tree.h"
#include "exe_xml_cases.h"
#include "setup/folder_ops.h"
#include "setup_harness.h"

namespace skarveld {
namespace {

using test::exists;
using test::kProgram;
using test::read_file;
using test::TempDir;

// The suffix follows the full file name, extension included: exe.xml becomes
// exe.xml.skarveld-backup.
std::string backup_of(const std::string& path) { return path + std::string(kExeXmlBackupSuffix); }

// Every entry of the folder, so that no temporary file is left behind.
std::size_t entries_in(const TempDir& dir)
{
    std::size_t count = 0;
    // Looks at this folder only, without descending, and does not count the dot entries.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++count;
    }
    return count;
}

TEST(ExeXmlOnDisk, EachFileChangesAsTheEditorSaysAndIsKeptOnce)
{
    for (const test::EditCase& c : test::kEditCases) {
        const test::EditBytes bytes = test::bytes_of(c);
        TempDir dir;
        const std::string path = join_path(dir.str(), "exe.xml");
        // An absent case leaves the folder empty, so turning on has to create the file.
        if (c.stored != test::Stored::Absent) {
            dir.write("exe.xml", bytes.input);
        }
        EXPECT_EQ(change_exe_xml(path, true, c.program), ExeXmlOutcome::InPlace) << c.id;
        EXPECT_EQ(read_file(path), bytes.after_on) << c.id;
        // A backup is due only when an existing file's bytes change. A file that already holds the
        // right entry gets none, and neither does one that was just created.
        const bool changed = c.stored != test::Stored::Absent && bytes.input != bytes.after_on;
        ASSERT_EQ(exists(backup_of(path)), changed) << c.id;
        if (changed) {
            EXPECT_EQ(read_file(backup_of(path)), bytes.input) << c.id;
        }

        EXPECT_EQ(change_exe_xml(path, false, c.program), ExeXmlOutcome::Removed) << c.id;
        EXPECT_EQ(read_file(path), bytes.after_off) << c.id;
        // The first change of a file that was there keeps it as it was; a
        // missing one has nothing to keep until Skarveld's own file changes.
        EXPECT_EQ(read_file(backup_of(path)), c.stored == test::Stored::Absent ? bytes.after_on : bytes.input)
            << c.id;
        // The file and its backup, after both changes.
        EXPECT_EQ(entries_in(dir), 2u) << c.id;
    }
}

TEST(ExeXmlOnDisk, TheBackupIsNeverWrittenAgain)
{
    TempDir dir;
    // The file starts as the bare header, so a backup renewed by a later change would show up as a
    // file with an entry in it.
    const std::string path = dir.write("exe.xml", std::string(kExeXmlHeader)).string();
    ASSERT_EQ(change_exe_xml(path, true, kProgram), ExeXmlOutcome::InPlace);
    ASSERT_EQ(change_exe_xml(path, false, kProgram), ExeXmlOutcome::Removed);
    ASSERT_EQ(change_exe_xml(path, true, "D:\\Moved\\Skarveld.exe"), ExeXmlOutcome::InPlace);
    EXPECT_EQ(read_file(backup_of(path)), kExeXmlHeader);

    // Replaces the backup with content no change could have produced. Its survival shows that an
    // existing backup is kept whatever it contains.
    const std::string older = dir.write("exe.xml.skarveld-backup", "older").string();
    ASSERT_EQ(change_exe_xml(path, false, kProgram), ExeXmlOutcome::Removed);
    EXPECT_EQ(read_file(older), "older");
}

// Malformed keeps its own outcome; any other refusal is reported as Unreadable.
ExeXmlOutcome outcome_of(ExeXmlRefusal refusal)
{
    return refusal == ExeXmlRefusal::Malformed ? ExeXmlOutcome::Malformed : ExeXmlOutcome::Unreadable;
}

TEST(ExeXmlOnDisk, RefusedFilesStayUntouched)
{
    for (const test::RefusedCase& c : test::kRefusedCases) {
        TempDir dir;
        const std::string path = dir.write("exe.xml", std::string(c.input)).string();
        EXPECT_EQ(change_exe_xml(path, true, kProgram), outcome_of(c.refusal)) << c.id;
        // Some files that are refused for adding can still be turned off. Removed is then the
        // answer although the bytes stay the same, so it does not prove that the file was written.
        EXPECT_EQ(change_exe_xml(path, false, kProgram),
                  c.removal_refused ? outcome_of(c.refusal) : ExeXmlOutcome::Removed)
            << c.id;
        EXPECT_EQ(read_file(path), c.input) << c.id;
        EXPECT_EQ(entries_in(dir), 1u) << c.id << ": a backup or temporary file";
    }
    TempDir dir;
    // 5 x 1024 x 1024 is 5,242,880 bytes. The expected outcome is Unreadable and not Malformed,
    // though the content is no XML either.
    const std::string large(5 * 1024 * 1024, '<');
    const std::string path = dir.write("exe.xml", large).string();
    EXPECT_EQ(change_exe_xml(path, true, kProgram), ExeXmlOutcome::Unreadable);
    EXPECT_EQ(read_file(path), large);
    EXPECT_EQ(entries_in(dir), 1u);
}

TEST(ExeXmlOnDisk, WhatCannotBeReadOrWrittenIsTold)
{
    TempDir dir;
    // A folder bearing the file's name: the path exists but cannot be read as a file, which must
    // not be mistaken for a missing file.
    const std::string folder = join_path(dir.str(), "exe.xml");
    std::filesystem::create_directories(std::filesystem::path(folder));
    EXPECT_EQ(change_exe_xml(folder, true, kProgram), ExeXmlOutcome::Unreadable) << "a folder";
    EXPECT_EQ(change_exe_xml(folder, false, kProgram), ExeXmlOutcome::Unreadable) << "a folder";

    // The parent folder does not exist and is not created for the file's sake.
    const std::string nowhere = join_path(dir.str(), "missing/exe.xml");
    EXPECT_EQ(change_exe_xml(nowhere, true, kProgram), ExeXmlOutcome::Unwritable) << "no folder";
    const std::string missing = join_path(dir.str(), "other.xml");
    EXPECT_EQ(change_exe_xml(missing, false, kProgram), ExeXmlOutcome::Removed);
    EXPECT_FALSE(exists(missing)) << "turning off creates no file";

    const std::string file = dir.write("exe.xml.2", std::string(kExeXmlHeader)).string();
    // XML 1.0 does not allow the character U+0001, so this program path cannot be stored. The
    // literal is split because a hex escape takes in all hex digits that follow, and the b would
    // become part of it.
    EXPECT_EQ(change_exe_xml(file, true, "C:\\a\x01" "b.exe"), ExeXmlOutcome::Unwritable);
    EXPECT_EQ(read_file(file), kExeXmlHeader);
}

TEST(ExeXmlOnDisk, EveryFailingWriteLeavesTheFileAsItWas)
{
    // Lets the first write fail, then the second and so on, each time in a new folder, until a
    // round passes in which no failure was injected.
    for (int n = 1;; ++n) {
        TempDir dir;
        const std::string path = dir.write("exe.xml", std::string(kExeXmlHeader)).string();
        arm_fault(FaultPoint::file_write, n);
        const ExeXmlOutcome outcome = change_exe_xml(path, true, kProgram);
        // Asked before the fault point is disarmed. Disarming must come before the second change
        // below, which has to succeed undisturbed.
        const bool injected = fault_injected(FaultPoint::file_write);
        arm_fault(FaultPoint::file_write, 0);
        // A failed write may or may not fail the whole change, so both outcomes are accepted, each
        // with the one file content that belongs to it.
        if (outcome == ExeXmlOutcome::Unwritable) {
            EXPECT_EQ(read_file(path), kExeXmlHeader) << "write " << n;
        } else {
            EXPECT_EQ(outcome, ExeXmlOutcome::InPlace) << "write " << n;
            EXPECT_EQ(read_file(path), test::standard_with_entry()) << "write " << n;
        }
        // Written at all, the backup is whole.
        EXPECT_TRUE(!exists(backup_of(path)) || read_file(backup_of(path)) == kExeXmlHeader) << "write " << n;
        EXPECT_EQ(change_exe_xml(path, true, kProgram), ExeXmlOutcome::InPlace) << "write " << n << ": again";
        EXPECT_EQ(read_file(backup_of(path)), kExeXmlHeader) << "write " << n;
        // No injection means that n is past the last write. Stopping on a failure as well keeps a
        // broken change from looping forever. An end at n = 5 means four writes were made.
        if (!injected || ::testing::Test::HasFailure()) {
            EXPECT_GT(n, 4) << "both the backup and the file were written";
            break;
        }
    }
}

TEST(ExeXmlFiles, AnEditionIsFoundByTheFolderHoldingUserCfg)
{
    test::EditionTree tree;
    tree.add_steam();
    // Store keeps its configuration in LocalCache below the package folder, so the package folder
    // alone does not count as found. Steam's lies directly in the edition folder, which is enough
    // even without a UserCfg.opt.
    tree.add_store();  // the package folder alone, without LocalCache
    auto files = exe_xml_files(tree.known(), real_folder_ops());
    EXPECT_EQ(files[0].edition, MsfsEdition::Steam);
    EXPECT_TRUE(files[0].found);
    EXPECT_EQ(files[0].path, join_path(tree.roaming.str(), "Microsoft Flight Simulator 2024/exe.xml"));
    EXPECT_EQ(files[1].edition, MsfsEdition::Store);
    EXPECT_FALSE(files[1].found);
    // The path is filled in for an edition that was not found, so found has to be checked and not
    // whether the path is empty.
    EXPECT_EQ(files[1].path,
              join_path(tree.local.str(), "Packages/Microsoft.Limitless_8wekyb3d8bbwe/LocalCache/exe.xml"));

    tree.store_user_cfg("");
    EXPECT_TRUE(exe_xml_files(tree.known(), real_folder_ops())[1].found);

    // Without known folders the paths stay empty, so no relative path is built from nothing.
    files = exe_xml_files(KnownFolders{}, real_folder_ops());
    EXPECT_FALSE(files[0].found || files[1].found);
    EXPECT_TRUE(files[0].path.empty() && files[1].path.empty());
}

TEST(ExeXmlFiles, StartWithMsfsChangesEveryEditionFound)
{
    test::EditionTree tree;
    tree.steam_user_cfg("");
    tree.store_user_cfg("");
    const auto files = exe_xml_files(tree.known(), real_folder_ops());
    for (const ExeXmlReport& report : apply_start_with_msfs(files, true, kProgram)) {
        EXPECT_EQ(report.outcome, ExeXmlOutcome::InPlace) << report.path;
        EXPECT_EQ(read_file(report.path), test::standard_with_entry()) << report.path;
    }
    for (const ExeXmlReport& report : apply_start_with_msfs(files, false, kProgram)) {
        EXPECT_EQ(report.outcome, ExeXmlOutcome::Removed) << report.path;
        // Turning off does not delete the file that turning on created; the bare header remains.
        EXPECT_EQ(read_file(report.path), kExeXmlHeader) << report.path;
    }

    test::EditionTree steam_only;
    steam_only.add_steam();
    const auto reports = apply_start_with_msfs(exe_xml_files(steam_only.known(), real_folder_ops()), true, kProgram);
    EXPECT_EQ(reports[0].outcome, ExeXmlOutcome::InPlace);
    EXPECT_EQ(reports[1].outcome, ExeXmlOutcome::NotFound);
    // The missing edition is reported with its path, but nothing is created there.
    EXPECT_FALSE(exists(reports[1].path));
}

}  // namespace
}  // namespace skarveld
