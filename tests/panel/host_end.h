#pragma once
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

namespace skarveld::test {

// The host's side of a virtual panel's device, opened like a serial port:
// raw and non-blocking.
class HostEnd {
public:
    explicit HostEnd(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
        termios tio{};
        if (fd_ >= 0 && tcgetattr(fd_, &tio) == 0) {
            cfmakeraw(&tio);
            tcsetattr(fd_, TCSANOW, &tio);
        }
    }
    ~HostEnd()
    {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    HostEnd(const HostEnd&) = delete;
    HostEnd& operator=(const HostEnd&) = delete;

    bool is_open() const { return fd_ >= 0; }

    // Writes everything, waiting while the line is full; false on an error.
    bool write_all(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(count));
                continue;
            }
            if (count < 0 && errno != EAGAIN) {
                return false;
            }
            pollfd pfd{fd_, POLLOUT, 0};
            poll(&pfd, 1, 1000);
        }
        return true;
    }

    // Reads until the bytes read end with `expected`, or `timeout` passes;
    // returns everything read.
    std::string read_until(std::string_view expected, std::chrono::milliseconds timeout)
    {
        std::string got;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (got.size() < expected.size() || got.compare(got.size() - expected.size(), expected.size(), expected) != 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                break;
            }
            pollfd pfd{fd_, POLLIN, 0};
            if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            if (read_some(got) <= 0) {
                break;
            }
        }
        return got;
    }

    // Whatever has arrived, without waiting.
    std::string read_now()
    {
        std::string got;
        while (read_some(got) > 0) {
        }
        return got;
    }

    // The result of one read: the count, 0 at end of file, -1 with errno.
    ssize_t read_some(std::string& into)
    {
        char chunk[512];
        const ssize_t count = ::read(fd_, chunk, sizeof chunk);
        if (count > 0) {
            into.append(chunk, static_cast<std::size_t>(count));
        }
        return count;
    }

private:
    int fd_;
};

}  // namespace skarveld::test
