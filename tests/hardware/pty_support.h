#pragma once
// Real pseudo-terminals and a private port folder for the serial tests: a
// pty's slave is the "COM port", the test holds its master as the device.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "support/env_guard.h"

namespace skarveld::test {

// How long a test waits for bytes to cross a pty before it gives up; only a
// broken implementation ever waits this long.
inline constexpr std::chrono::milliseconds kCrossingLimit{3000};

class Pty {
public:
    Pty()
    {
        termios raw{};
        cfmakeraw(&raw);
        char name[256] = {};
        if (openpty(&master_, &slave_, name, &raw, nullptr) == 0) {
            path_ = name;
        }
    }
    ~Pty()
    {
        if (master_ >= 0) {
            close(master_);
        }
        close(slave_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return !path_.empty(); }
    // The device goes away: the master closes, and every descriptor of the
    // port's line hangs up.
    void hang_up()
    {
        close(master_);
        master_ = -1;
    }
    const std::string& path() const { return path_; }
    int master() const { return master_; }
    // The test's own descriptor of the slave: keeps the pty alive while the
    // port under test is closed, and shows what waits in its input queue.
    int slave() const { return slave_; }

    void write_to_port(std::string_view bytes) const
    {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = write(master_, bytes.data() + written, bytes.size() - written);
            if (n <= 0) {
                return;
            }
            written += static_cast<std::size_t>(n);
        }
    }

    int waiting_at_port() const
    {
        int count = 0;
        return ioctl(slave_, TIOCINQ, &count) == 0 ? count : -1;
    }

    // Waits until `count` bytes written to the master are readable at the port.
    bool wait_at_port(int count) const
    {
        const auto deadline = std::chrono::steady_clock::now() + kCrossingLimit;
        while (waiting_at_port() < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Reads what the port wrote, until `count` bytes or `limit` has passed.
    std::string read_from_port(std::size_t count, std::chrono::milliseconds limit = kCrossingLimit) const
    {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (text.size() < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd readable{master_, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
                break;
            }
            char buffer[512];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

// A temporary port folder named by SKARVELD_PORT_DIR for the test's lifetime.
class PortFolder {
public:
    PortFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "skarveld-ports-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
        setting_.emplace("SKARVELD_PORT_DIR", path_);
    }
    ~PortFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PortFolder(const PortFolder&) = delete;
    PortFolder& operator=(const PortFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    std::string entry(int number) const { return path_ + "/com" + std::to_string(number); }
    // Makes COM<number> name `target`, as a dosdevices entry does.
    bool link(int number, const std::string& target) const { return symlink(target.c_str(), entry(number).c_str()) == 0; }

private:
    std::string path_;
    std::optional<EnvGuard> setting_;
};

// True when some open descriptor holds the port's exclusive claim.
inline bool port_is_held(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

}  // namespace skarveld::test
