/*
 * Checks the Windows rules for absolute paths, an installation below a non-ASCII folder, and the
 * treatment of reparse points. One link test makes a junction itself through make_junction and is
 * skipped where that fails; the other needs a link prepared outside and named by environment
 * variables. Both then install and check that the files behind the link are unchanged. windows.h
 * comes first because winioctl.h uses its types.
 */
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "base/wide_text.h"
#include "setup/folder_ops.h"
#include "setup/saved_folder.h"
#include "setup/system_paths.h"
#include "setup_harness.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;
using test::exists;
using test::InstallHarness;
using test::make_folder_with_file;
using test::read_file;

TEST(Win32Paths, AbsoluteMeansADriveOrAShare)
{
    struct Case {
        const char* path;
        bool absolute;
    };
    // "C:Users" depends on the current directory of drive C and "\Users" on the current drive, so
    // neither is absolute. The last row is three backslashes and an x, which leaves the server
    // name empty.
    constexpr Case cases[] = {
        {"C:\\Users", true}, {"c:/Users", true},  {"\\\\server\\share", true}, {"//server/share", true},
        {"C:Users", false},  {"\\Users", false}, {"Users", false},            {"", false},
        {"\\\\\\x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_absolute_path(c.path), c.absolute) << c.path;
    }
}

// A user name outside ASCII: the module installs under it all the same.
TEST(Win32Paths, NonAsciiFoldersWork)
{
    InstallHarness h;
    // A two-byte and a three-byte UTF-8 sequence, written as escapes so that the source file's
    // encoding has no say.
    const std::string user = join_path(h.dir.str(), "Jos\xC3\xA9 \xE6\x97\x85");
    const std::string community = join_path(user, "Community");
    // Moves the saved-folder file below the same user folder, so it too is written and read
    // through a non-ASCII path.
    h.paths.pathpath = join_path(user, "path.txt");
    std::wstring wide;
    ASSERT_TRUE(widen_path(community, wide));
    // Created from wide text, because a narrow string may be taken in the active code page rather
    // than as UTF-8.
    fs::create_directories(fs::path(wide));
    std::wstring old_wide;
    ASSERT_TRUE(widen_path(join_path(community, "Brindlecove_WASM_V1.0.9"), old_wide));
    fs::create_directories(fs::path(old_wide));

    const InstallResult result = h.install(community);

    EXPECT_EQ(result.outcome, InstallOutcome::Installed) << result.message;
    EXPECT_FALSE(fs::exists(fs::path(old_wide)));
    EXPECT_TRUE(real_folder_ops().has_entry(community, "Brindlecove_WASM_V2.0.3"));
    EXPECT_EQ(read_saved_folder(h.paths.pathpath), community);
}

// The mount-point reparse data of a junction, as FSCTL_SET_REPARSE_POINT takes it.
struct MountPoint {
    DWORD ReparseTag;
    WORD ReparseDataLength;
    WORD Reserved;
    // Offsets and lengths are in bytes, not characters, and offsets count from the start of
    // PathBuffer.
    WORD SubstituteNameOffset;
    WORD SubstituteNameLength;
    WORD PrintNameOffset;
    WORD PrintNameLength;
    // Holds both names with their terminators. The first is four characters longer than the
    // target, so a target of t characters needs 2t + 6 places and may have at most 509.
    WCHAR PathBuffer[1024];
};

// Makes `link` a junction to `target`; false where the system cannot.
bool make_junction(const std::wstring& link, const std::wstring& target)
{
    // A junction is an empty directory with reparse data attached, so the directory comes first.
    // An existing entry of that name makes this fail.
    if (!CreateDirectoryW(link.c_str(), nullptr)) {
        return false;
    }
    // Backup semantics are needed to open a directory at all, and the reparse flag opens the entry
    // itself rather than what it leads to.
    HANDLE handle = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    // The substitute name has to be in the NT form with this prefix; the print name stays the
    // plain path.
    const std::wstring substitute = L"\\??\\" + target;
    MountPoint data{};
    data.ReparseTag = IO_REPARSE_TAG_MOUNT_POINT;
    data.SubstituteNameLength = static_cast<WORD>(substitute.size() * sizeof(WCHAR));
    // The print name starts after the substitute name and its terminator. For the target C:\t, the
    // substitute name takes 16 bytes, so the print name starts at 18 and is 8 long.
    data.PrintNameOffset = static_cast<WORD>(data.SubstituteNameLength + sizeof(WCHAR));
    data.PrintNameLength = static_cast<WORD>(target.size() * sizeof(WCHAR));
    std::memcpy(data.PathBuffer, substitute.c_str(), data.SubstituteNameLength + sizeof(WCHAR));
    std::memcpy(reinterpret_cast<char*>(data.PathBuffer) + data.PrintNameOffset, target.c_str(),
                data.PrintNameLength + sizeof(WCHAR));
    // The 8 covers the four offset and length fields before PathBuffer. For C:\t this gives 8 + 18
    // + 8 + 2 = 36.
    data.ReparseDataLength = static_cast<WORD>(8 + data.PrintNameOffset + data.PrintNameLength + sizeof(WCHAR));
    DWORD returned = 0;
    // The length field leaves out the tag, itself and the reserved field, which are 8 bytes more:
    // 44 in that example.
    const BOOL made = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, &data, data.ReparseDataLength + 8, nullptr,
                                      0, &returned, nullptr);
    // The handle was opened without sharing, so it must be closed before the directory can be
    // removed below.
    CloseHandle(handle);
    const DWORD attributes = GetFileAttributesW(link.c_str());
    // The attribute is checked as well as the call's result, and on failure the directory is taken
    // away so that no ordinary folder stays under the link's name.
    if (!made || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        RemoveDirectoryW(link.c_str());
        return false;
    }
    return true;
}

TEST(Win32Links, JunctionUnderAModuleNameIsRemovedNotFollowed)
{
    InstallHarness h;
    const std::string precious = join_path(h.dir.str(), "precious");
    make_folder_with_file(precious, "keep.txt", "keep");
    std::wstring link;
    std::wstring target;
    ASSERT_TRUE(widen_path(h.in_community("Brindlecove_WASM_V1.0.3"), link));
    ASSERT_TRUE(widen_path(precious, target));
    if (!make_junction(link, target)) {
        GTEST_SKIP() << "this system cannot create a junction (Wine answers FSCTL_SET_REPARSE_POINT with "
                        "ERROR_NOT_SUPPORTED)";
    }

    const InstallResult result = h.install(h.community);

    EXPECT_EQ(result.outcome, InstallOutcome::Installed) << result.message;
    EXPECT_FALSE(exists(h.in_community("Brindlecove_WASM_V1.0.3")));
    EXPECT_EQ(read_file(join_path(precious, "keep.txt")), "keep");
}

// Run by tests/wine/setup_links.sh, which lays a Unix symbolic link under a
// module name in a Community folder; Wine shows it as a reparse point.
TEST(Win32Links, PreparedLinkIsNeverFollowed)
{
    const char* community = std::getenv("SKARVELD_LINK_COMMUNITY");
    const char* keep = std::getenv("SKARVELD_LINK_KEEP");
    if (community == nullptr || keep == nullptr) {
        GTEST_SKIP() << "needs a link laid out by tests/wine/setup_links.sh";
    }
    const std::string link = join_path(community, "Brindlecove_WASM_V1.0.3");
    std::wstring wide_link;
    ASSERT_TRUE(widen_path(link, wide_link));
    const DWORD attributes = GetFileAttributesW(wide_link.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    // Without this, an ordinary folder under that name would let the test pass without any link
    // being tried.
    ASSERT_NE(attributes & FILE_ATTRIBUTE_REPARSE_POINT, 0u) << "the prepared entry is no reparse point";
    InstallHarness h;

    const InstallResult result = h.install(community);

    // Removed as a link, or reported as not removable; never followed.
    EXPECT_EQ(read_file(keep), "keep");
    // Success and the link's absence must go together: an installation may not report success with
    // the link still there, nor failure once it is gone.
    EXPECT_EQ(result.outcome == InstallOutcome::Installed, !exists(link)) << result.message;
    if (result.outcome == InstallOutcome::Failed) {
        // The message has to name the entry, so the user knows which one to remove by hand.
        EXPECT_NE(result.message.find(link), std::string::npos) << result.message;
    }
}

}  // namespace
}  // namespace skarveld
