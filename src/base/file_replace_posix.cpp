/*
 * Carries out a whole-file replacement with POSIX calls. The descriptor travels in the NewFile
 * from create through write and flush to close, and rename then swaps the names. A failing step
 * hands back its errno, which the table turns into words and a yes or no to another try.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/file_replace_steps.h"

namespace skarveld {
namespace {

constexpr SystemError kErrors[] = {
    {EBUSY, "in use by another program", true},
    {ETXTBSY, "in use by another program", true},
    {EACCES, "access denied", true},
    {EPERM, "not permitted", false},
    {ENOSPC, "the disk is full", false},
    {EDQUOT, "the disk quota is used up", false},
    {ENOENT, "its folder is missing", false},
    {ENOTDIR, "its folder is missing", false},
    {EROFS, "the drive is read-only", false},
    {EIO, "the drive failed", false},
};

int result_of(bool done)
{
    return done ? 0 : errno;
}

}  // namespace

int create_new_file(const std::string& path, NewFile& file)
{
    // O_TRUNC empties a file left by an earlier try, so each try starts from nothing.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    file.handle = fd;
    return 0;
}

int write_new_file(const NewFile& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(static_cast<int>(file.handle), bytes.data(), bytes.size());
        // An interrupted write (EINTR) drops no bytes below, and the loop tries the same ones
        // again.
        if (written < 0 && errno != EINTR) {
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        // A write may take only part: of 10 bytes with 4 written, the last 6 go next.
        bytes.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    return 0;
}

int flush_new_file(const NewFile& file)
{
    return result_of(fsync(static_cast<int>(file.handle)) == 0);
}

int close_new_file(NewFile& file)
{
    const int fd = static_cast<int>(file.handle);
    // Forgotten before the close, so that even a failed close leaves no stale descriptor, whose
    // number the system may hand out again.
    file.handle = -1;
    return result_of(close(fd) == 0);
}

int move_into_place(const std::string& from, const std::string& to)
{
    // A read-only file keeps its content, as it does on Windows; rename
    // alone would replace it.
    struct stat target {};
    if (lstat(to.c_str(), &target) == 0 && S_ISREG(target.st_mode) &&
        (target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return EACCES;
    }
    return result_of(std::rename(from.c_str(), to.c_str()) == 0);
}

void settle_folder_of(const std::string& path)
{
    // The rename is in the folder, which needs its own flush to outlive a
    // power cut.
    const std::size_t slash = path.rfind('/');
    // "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".".
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

std::span<const SystemError> system_errors()
{
    return kErrors;
}

int drive_error()
{
    return EIO;
}

}  // namespace skarveld
