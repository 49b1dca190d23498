/*
 * Watches a temporary port folder while the test creates, renames and removes entries in it, and
 * checks which notices come out and in what order. The watch's callback adds each notice to a
 * locked list, and the test waits on that list until enough have arrived. A second test points the
 * watch at a folder that does not exist.
 */
#include "hardware/port_watch.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "pty_support.h"

namespace skarveld {
namespace {

struct Heard {
    PortChange change;
    int port;
    bool operator==(const Heard&) const = default;
};

// What the watch told, with a bounded wait for more.
class Notices {
public:
    void add(PortChange change, int port)
    {
        const std::lock_guard lock(mutex_);
        heard_.push_back({change, port});
        changed_.notify_all();
    }
    std::vector<Heard> wait_for(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        // On a timeout the list is returned as it stands, so the comparison in the test fails and
        // shows what did arrive.
        changed_.wait_for(lock, test::kCrossingLimit, [&] { return heard_.size() >= count; });
        return heard_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Heard> heard_;
};

// The port folder's entries as a panel's link makes them: a new name, a
// link renamed over the port's entry, the entry removed. Only com<n> counts.
TEST(PortWatch, TellsOfPortsMadeMovedInAndRemoved)
{
    test::PortFolder folder;
    ASSERT_TRUE(folder.ok());
    // Declared before the watch, so it is destroyed after it and the callback's reference stays
    // valid.
    Notices notices;
    const PortWatch watch([&notices](PortChange change, int port) { notices.add(change, port); });
    ASSERT_TRUE(watch.watching());

    ASSERT_TRUE(folder.link(3, "/dev/null"));
    // "com5.new-1" is not a port name, so creating it gives no notice; the rename to com5 is the
    // arrival, and the later rename to "com5.old" the removal.
    const std::string temporary = folder.entry(5) + ".new-1";
    std::filesystem::create_symlink("/dev/null", temporary);
    std::filesystem::rename(temporary, folder.entry(5));
    std::filesystem::remove(folder.entry(3));
    std::filesystem::rename(folder.entry(5), folder.entry(5) + ".old");

    const std::vector<Heard> expected = {{PortChange::arrived, 3},
                                         {PortChange::arrived, 5},
                                         {PortChange::removed, 3},
                                         {PortChange::removed, 5}};
    EXPECT_EQ(notices.wait_for(expected.size()), expected);
}

TEST(PortWatch, NoFolderNoWatch)
{
    test::EnvGuard missing("SKARVELD_PORT_DIR", "/nonexistent/skarveld-ports");
    const PortWatch watch([](PortChange, int) { ADD_FAILURE() << "no folder, no notice"; });
    EXPECT_FALSE(watch.watching());
}

}  // namespace
}  // namespace skarveld
