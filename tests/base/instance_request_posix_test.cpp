#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/instance_request.h"
#include "base/runtime_file.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

namespace fs = std::filesystem;

// What another program left at the request's name before the listener came.
enum class Squat { stale_own_fifo, file, folder, link_to_a_fifo, other_users_fifo };

struct Case {
    const char* id;
    Squat squat;
    bool served;  // the listener makes the name its own
};

constexpr Case kCases[] = {
    // A FIFO of this user's that nobody reads is left by a program that crashed.
    {"stale-own-fifo", Squat::stale_own_fifo, true},
    {"file", Squat::file, false},
    {"folder", Squat::folder, false},
    {"link-to-a-fifo", Squat::link_to_a_fifo, false},
    {"other-users-fifo", Squat::other_users_fifo, false},
};

// What the squatter left, with its end of a FIFO it reads, as one that
// wants the requests would.
struct Squatter {
    bool made = false;  // false when this user cannot make it so (only root can give a FIFO away)
    int reader = -1;
    ~Squatter()
    {
        if (reader >= 0) {
            close(reader);
        }
    }
    bool read_from(const fs::path& fifo)
    {
        reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        return reader >= 0;
    }
    // Bytes that reached the squatter, or its file.
    std::size_t received(const fs::path& at) const
    {
        return reader >= 0 ? static_cast<std::size_t>(std::max<ssize_t>(0, read(reader, buffer, sizeof buffer)))
                           : static_cast<std::size_t>(fs::file_size(at));
    }
    mutable char buffer[16];
};

void squat(Squatter& squatter, const fs::path& at, Squat squat, const fs::path& elsewhere)
{
    switch (squat) {
    case Squat::stale_own_fifo:
        squatter.made = mkfifo(at.c_str(), 0600) == 0;
        break;
    case Squat::file:
        std::ofstream(at) << "";
        squatter.made = true;
        break;
    case Squat::folder:
        squatter.made = fs::create_directory(at);
        break;
    case Squat::link_to_a_fifo:
        fs::create_symlink(elsewhere, at);
        squatter.made = mkfifo(elsewhere.c_str(), 0600) == 0 && squatter.read_from(elsewhere);
        break;
    case Squat::other_users_fifo:
        squatter.made = mkfifo(at.c_str(), 0622) == 0 && chown(at.c_str(), getuid() + 1, getgid()) == 0 &&
                        squatter.read_from(at);
        break;
    }
}

// The listener serves only a FIFO it made itself, and the sender writes into
// nothing else: a name that held something else stays as it was.
TEST(InstanceRequestPosix, OnlyAFifoOfItsOwnIsServed)
{
    for (const Case& c : kCases) {
        test::TempDir dir;
        const fs::path run = dir.path() / "run";
        fs::create_directory(run);
        chmod(run.c_str(), 0700);
        const test::EnvGuard xdg("XDG_RUNTIME_DIR", run.string());
        const std::string name = std::string("Local\\test-") + c.id;
        const fs::path at = runtime_file(name, ".request");
        Squatter squatter;
        squat(squatter, at, c.squat, dir.path() / "elsewhere.fifo");
        if (!squatter.made) {
            continue;
        }

        {
            RequestListener listener(name);
            EXPECT_EQ(listener.listening(), c.served) << c.id;
            EXPECT_EQ(listener.refusal().empty(), c.served) << c.id << ": " << listener.refusal();
            if (c.served) {
                ASSERT_TRUE(send_request(name)) << c.id;
                EXPECT_TRUE(listener.wait(Millis(5000))) << c.id;
                continue;
            }
            EXPECT_FALSE(send_request(name)) << c.id;
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(at))) << c.id << ": a refused name is left where it was";
        if (c.squat != Squat::folder) {
            EXPECT_EQ(squatter.received(at), 0u) << c.id << ": the sender wrote into it";
        }
    }
}

// A program that reads a FIFO of this user's, the name's sender would
// reach: a second listener leaves it to that program.
TEST(InstanceRequestPosix, ALiveListenersFifoIsNotMadeAnew)
{
    test::TempDir dir;
    const fs::path run = dir.path() / "run";
    fs::create_directory(run);
    chmod(run.c_str(), 0700);
    const test::EnvGuard xdg("XDG_RUNTIME_DIR", run.string());
    const fs::path at = runtime_file("live", ".request");
    ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
    const int reader = open(at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    const RequestListener listener("live");
    EXPECT_FALSE(listener.listening());
    ASSERT_TRUE(send_request("live"));
    char byte = 0;
    EXPECT_EQ(read(reader, &byte, 1), 1) << "the first reader still gets the requests";
    close(reader);
}

}  // namespace
}  // namespace skarveld
