#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <string>

#include "hardware/port_folder.h"
#include "hardware/serial_port.h"

namespace skarveld {
namespace {

int fd_of(PortHandle h) { return static_cast<int>(h.os); }

// Byte-transparent like a Windows COM port: no line editing, echo, signals,
// CR/LF mapping or software flow control, and reads that never wait. Byte
// size, parity and stop bits stay as the driver reports them.
bool make_raw(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        return false;
    }
    settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    settings.c_cflag |= CREAD | CLOCAL;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

struct Speed {
    int rate;
    speed_t code;
};

constexpr Speed kSpeeds[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
                             {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};

// A full output queue is waited for as long as the Windows write time-outs
// of a freshly opened port allow: 10 ms a byte plus 50 ms.
std::chrono::milliseconds write_budget(std::size_t size)
{
    return std::chrono::milliseconds(50 + 10 * static_cast<long long>(size));
}

// Errors after which the descriptor leads nowhere: the line hung up (a
// pseudo-terminal whose other end closed, a USB adapter unplugged) or the
// device went away.
constexpr int kRemovalErrors[] = {EIO, ENXIO, ENODEV, EBADF, EPIPE};

PortOutcome failed(int count, int error)
{
    return {count, {port_failure(static_cast<unsigned long>(error)), static_cast<unsigned long>(error)}};
}

// A hung-up line reads as empty, and polls as hung up for good. It counts as
// EIO, the error its writes get.
PortOutcome empty_read(int fd)
{
    pollfd line{fd, POLLIN, 0};
    if (poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        return failed(0, EIO);
    }
    return {};
}

}  // namespace

PortFailure port_failure(unsigned long os_error)
{
    const bool removal = std::find(std::begin(kRemovalErrors), std::end(kRemovalErrors),
                                   static_cast<int>(os_error)) != std::end(kRemovalErrors);
    return removal ? PortFailure::removed : PortFailure::transient;
}

PortHandle platform_open_port(int port)
{
    const std::string folder = port_folder();
    if (folder.empty()) {
        return kNoPort;
    }
    const std::string path = folder + "/com" + std::to_string(port);
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return kNoPort;
    }
    // Not shared, like a COM port on Windows: a second opener is refused.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || !make_raw(fd)) {
        close(fd);
        return kNoPort;
    }
    // Bytes that waited while nobody had the port open belong to nobody: a
    // real serial line drops them, and they must not pass as a probe answer.
    tcflush(fd, TCIFLUSH);
    return PortHandle{fd};
}

int SetPortBoudRate(PortHandle h, int rate)
{
    const auto speed = std::find_if(std::begin(kSpeeds), std::end(kSpeeds), [rate](const Speed& s) { return s.rate == rate; });
    termios settings{};
    if (h.is_none() || speed == std::end(kSpeeds) || tcgetattr(fd_of(h), &settings) != 0) {
        return 0;
    }
    if (cfsetispeed(&settings, speed->code) != 0 || cfsetospeed(&settings, speed->code) != 0) {
        return 0;
    }
    return tcsetattr(fd_of(h), TCSANOW, &settings) == 0 ? 1 : 0;
}

PortOutcome platform_send_bytes(PortHandle h, const char* bytes, std::size_t size)
{
    if (h.is_none() || bytes == nullptr || size > INT_MAX) {
        return {-1, {}};
    }
    const auto deadline = std::chrono::steady_clock::now() + write_budget(size);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd_of(h), bytes + written, size - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            return failed(-1, errno);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd writable{fd_of(h), POLLOUT, 0};
        poll(&writable, 1, static_cast<int>(left.count()));
    }
    return {static_cast<int>(written), {}};
}

PortOutcome platform_read_available(PortHandle h, char* buffer, int max_length)
{
    if (buffer == nullptr || max_length < 0) {
        return {};
    }
    buffer[0] = '\0';
    if (h.is_none() || max_length == 0) {
        return {};
    }
    ssize_t n = 0;
    do {
        n = read(fd_of(h), buffer, static_cast<std::size_t>(max_length));
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
        buffer[n] = '\0';
        return {static_cast<int>(n), {}};
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        return failed(0, errno);
    }
    return empty_read(fd_of(h));
}

void ClosePort(PortHandle h)
{
    if (!h.is_none()) {
        close(fd_of(h));
    }
}

// The descriptor itself polls readable while bytes wait: nothing to keep.
PortArrival::PortArrival() = default;

PortArrival::~PortArrival() = default;

std::intptr_t PortArrival::arm(PortHandle h, PortError* error)
{
    if (error != nullptr) {
        *error = {};
    }
    return h.os;
}

}  // namespace skarveld
