/*
 * Turns inotify events on the port folder into arrival and removal notices. The constructor opens
 * the watch and starts the thread only if both the watch and the stop signal can be waited on. The
 * thread sleeps in poll until one of them is ready; the destructor raises the signal, joins the
 * thread and only then closes the descriptor that the thread was reading.
 */
#include "hardware/port_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/thread_name.h"
#include "hardware/port_folder.h"

namespace skarveld {
namespace {

// An entry renamed into place reports IN_MOVED_TO and not IN_CREATE, so both count as an arrival.
constexpr std::uint32_t kArrivals = IN_CREATE | IN_MOVED_TO;
constexpr std::uint32_t kRemovals = IN_DELETE | IN_MOVED_FROM;

int watch_port_folder()
{
    const std::string folder = port_folder();
    // Non-blocking, so that read_events can drain the queue and return to poll instead of hanging
    // in read, where stop_ would go unnoticed.
    const int fd = folder.empty() ? -1 : inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd >= 0 && inotify_add_watch(fd, folder.c_str(), kArrivals | kRemovals) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

PortWatch::PortWatch(Notice notice) : notice_(std::move(notice)), watch_(watch_port_folder())
{
    if (watch_ >= 0 && stop_.waitable() >= 0) {
        thread_ = std::thread([this] { run(); });
    }
}

PortWatch::~PortWatch()
{
    stop_.raise();
    if (thread_.joinable()) {
        thread_.join();
    }
    if (watch_ >= 0) {
        close(watch_);
    }
}

void PortWatch::run()
{
    name_this_thread("port watch");
    pollfd waits[2] = {{watch_, POLLIN, 0}, {static_cast<int>(stop_.waitable()), POLLIN, 0}};
    for (;;) {
        const int ready = poll(waits, 2, -1);
        if (ready < 0 && errno != EINTR) {
            return;
        }
        // Looked at before the folder, so waiting events do not delay the stop.
        if (waits[1].revents != 0) {
            return;
        }
        if (waits[0].revents != 0) {
            read_events();
        }
    }
}

// Each event is a header and its name, NUL-padded; other entries of the
// folder (a link's temporary name) are none of the ports.
void PortWatch::read_events()
{
    alignas(inotify_event) char buffer[4096];
    ssize_t length = 0;
    while ((length = read(watch_, buffer, sizeof buffer)) > 0) {
        const auto end = static_cast<std::size_t>(length);
        for (std::size_t at = 0; at + sizeof(inotify_event) <= end;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            if (at + sizeof event + event.len > end) {
                return;
            }
            const char* name = buffer + at + sizeof event;
            at += sizeof event + event.len;
            // event.len includes the padding: for com5 with a length of 16, strnlen gives 4, and
            // the NULs would otherwise make com_port_number return 0.
            const int port = event.len > 0 ? com_port_number(std::string_view(name, strnlen(name, event.len))) : 0;
            if (port != 0 && (event.mask & (kArrivals | kRemovals)) != 0) {
                notice_((event.mask & kArrivals) != 0 ? PortChange::arrived : PortChange::removed, port);
            }
        }
    }
}

}  // namespace skarveld
