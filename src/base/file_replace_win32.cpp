/*
 * Carries out a whole-file replacement with Win32 calls. The handle travels in the NewFile as an
 * integer from create through write and flush to close, and only then is the file moved over the
 * old one. A failing step returns its GetLastError code, or one chosen here when no system call
 * failed; the table gives the code its words and tells whether another try may help.
 */
#include <windows.h>

#include <algorithm>

#include "base/file_replace_steps.h"
#include "base/wide_text.h"

namespace skarveld {
namespace {

constexpr SystemError kErrors[] = {
    {ERROR_SHARING_VIOLATION, "in use by another program", true},
    {ERROR_LOCK_VIOLATION, "locked by another program", true},
    {ERROR_ACCESS_DENIED, "access denied (read-only, or held by another program)", true},
    {ERROR_DISK_FULL, "the disk is full", false},
    {ERROR_HANDLE_DISK_FULL, "the disk is full", false},
    {ERROR_PATH_NOT_FOUND, "its folder is missing", false},
    {ERROR_FILE_NOT_FOUND, "its folder is missing", false},
    {ERROR_INVALID_NAME, "the name is not valid", false},
    {ERROR_WRITE_PROTECT, "the drive is write-protected", false},
    {ERROR_WRITE_FAULT, "the drive failed", false},
};

// The most one WriteFile call takes.
constexpr std::size_t kLargestWrite = 1u << 30;

HANDLE handle_of(const NewFile& file)
{
    return reinterpret_cast<HANDLE>(file.handle);
}

int result_of(BOOL done)
{
    // Read straight after the call, as a later system call may overwrite the code.
    return done ? 0 : static_cast<int>(GetLastError());
}

}  // namespace

int create_new_file(const std::string& path, NewFile& file)
{
    std::wstring wide;
    if (path.empty() || !widen_path(path, wide)) {
        return ERROR_INVALID_NAME;
    }
    // CREATE_ALWAYS empties a file left by an earlier try, so each try starts from nothing.
    const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return static_cast<int>(GetLastError());
    }
    file.handle = reinterpret_cast<std::intptr_t>(handle);
    return 0;
}

int write_new_file(const NewFile& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        // Capped before the cast, as a DWORD cannot hold sizes from 4 GiB up: 2.5 GiB goes out as
        // 1, 1 and 0.5 GiB.
        const DWORD part = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        if (!WriteFile(handle_of(file), bytes.data(), part, &written, nullptr)) {
            return static_cast<int>(GetLastError());
        }
        // A success that wrote nothing would otherwise keep the loop going without end.
        if (written == 0) {
            return ERROR_WRITE_FAULT;
        }
        bytes.remove_prefix(written);
    }
    return 0;
}

int flush_new_file(const NewFile& file)
{
    // MOVEFILE_WRITE_THROUGH flushes the move, not the moved file's content.
    return result_of(FlushFileBuffers(handle_of(file)));
}

int close_new_file(NewFile& file)
{
    const HANDLE handle = handle_of(file);
    file.handle = -1;
    return result_of(CloseHandle(handle));
}

int move_into_place(const std::string& from, const std::string& to)
{
    std::wstring wide_from;
    std::wstring wide_to;
    if (from.empty() || to.empty() || !widen_path(from, wide_from) || !widen_path(to, wide_to)) {
        return ERROR_INVALID_NAME;
    }
    // Windows refuses to replace a read-only file; asked first, so that every
    // system that runs the program (Wine among them) keeps it alike.
    const DWORD attributes = GetFileAttributesW(wide_to.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the read-only one too, so it is ruled out first;
    // otherwise a target that does not exist yet would be refused.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        // The table marks this code as passing, so the move is tried again before the refusal
        // stands.
        return ERROR_ACCESS_DENIED;
    }
    // Written through: the call returns once the new name is on the disk.
    return result_of(
        MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

void settle_folder_of(const std::string&)
{
    // The move was written through.
}

std::span<const SystemError> system_errors()
{
    return kErrors;
}

int drive_error()
{
    return ERROR_WRITE_FAULT;
}

}  // namespace skarveld
