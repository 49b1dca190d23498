/*
 * Creates the pseudo-terminal that stands in for the panel's serial port and keeps a symbolic link
 * to it. open_pty() opens the master, then the slave, and on failure hands the partly filled
 * PtyDevice to close_pty(), which skips descriptors still at -1. The link functions work on paths
 * alone.
 */
#include "pty_device.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

namespace skarveld::emu {
namespace {

// Without raw mode the terminal would echo the panel's own output back to the master, where it
// would be read as host commands.
int set_raw(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        return -1;
    }
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    return tcsetattr(fd, TCSANOW, &tio);
}

int set_flags(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        return -1;
    }
    return fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// The slave must be granted and unlocked before it can be opened.
int open_slave(PtyDevice& pty)
{
    char name[PATH_MAX];
    if (grantpt(pty.master) != 0 || unlockpt(pty.master) != 0 || ptsname_r(pty.master, name, sizeof name) != 0) {
        return -1;
    }
    pty.slave_path = name;
    pty.slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    return pty.slave < 0 ? -1 : set_raw(pty.slave);
}

}  // namespace

int open_pty(PtyDevice& pty)
{
    pty.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (pty.master < 0 || set_flags(pty.master) != 0 || open_slave(pty) != 0) {
        close_pty(pty);
        return -1;
    }
    return 0;
}

void close_pty(PtyDevice& pty)
{
    if (pty.slave >= 0) {
        close(pty.slave);
    }
    if (pty.master >= 0) {
        close(pty.master);
    }
    // Back at -1, the descriptors cannot be closed twice.
    pty = PtyDevice{};
}

int point_link(const std::string& link, const std::string& target)
{
    // The temporary name lies beside the link, because rename() replaces atomically only within
    // one file system.
    const std::string temporary = link + ".new-" + std::to_string(getpid());
    unlink(temporary.c_str());
    if (symlink(target.c_str(), temporary.c_str()) != 0) {
        return -1;
    }
    if (rename(temporary.c_str(), link.c_str()) != 0) {
        unlink(temporary.c_str());
        return -1;
    }
    return 0;
}

void remove_link(const std::string& link, const std::string& target)
{
    char current[PATH_MAX];
    // readlink() adds no terminator, so one byte is kept free for it.
    const ssize_t size = readlink(link.c_str(), current, sizeof current - 1);
    if (size < 0) {
        return;
    }
    current[size] = '\0';
    if (target == current) {
        unlink(link.c_str());
    }
}

}  // namespace skarveld::emu
