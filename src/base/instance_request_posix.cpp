#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/instance_request.h"
#include "base/runtime_file.h"

namespace skarveld {
namespace {

bool is_our_fifo(const struct stat& status)
{
    return S_ISFIFO(status.st_mode) && status.st_uid == getuid();
}

// A writer's non-blocking open of a FIFO succeeds only while someone reads it.
bool someone_listens(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
}

// Makes the FIFO at `path`; the refusal when something else holds the name.
const char* make_fifo(const std::string& path)
{
    if (path.empty()) {
        return "no runtime folder private to this user";
    }
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) {
        if (!is_our_fifo(status)) {
            return "its name was taken by something other than this user's FIFO";
        }
        if (someone_listens(path)) {
            return "another program listens on its FIFO";
        }
        // A FIFO left by a program that crashed is made anew.
        unlink(path.c_str());
    }
    if (mkfifo(path.c_str(), 0600) != 0) {
        return errno == EEXIST ? "its FIFO was made by another program first" : "its FIFO could not be made";
    }
    return nullptr;
}

}  // namespace

RequestListener::RequestListener(const std::string& name) : path_(runtime_file(name, ".request"))
{
    if (const char* refusal = make_fifo(path_)) {
        refusal_ = refusal;
        return;
    }
    // Read and write: the FIFO then always has a writer, and poll waits for
    // bytes instead of reporting every sender's hang-up.
    const int fd = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    struct stat status {};
    if (fd >= 0 && fstat(fd, &status) == 0 && is_our_fifo(status)) {
        handle_ = fd;
        return;
    }
    if (fd >= 0) {
        close(fd);
    }
    refusal_ = "its FIFO could not be opened";
}

RequestListener::~RequestListener()
{
    if (handle_ != -1) {
        close(static_cast<int>(handle_));
        unlink(path_.c_str());
    }
}

bool RequestListener::wait(Millis timeout)
{
    pollfd request{static_cast<int>(handle_), POLLIN, 0};
    if (poll(&request, handle_ == -1 ? 0 : 1, static_cast<int>(timeout.count())) <= 0) {
        return false;
    }
    char bytes[64];
    while (read(static_cast<int>(handle_), bytes, sizeof bytes) > 0) {
    }
    return true;
}

bool send_request(const std::string& name)
{
    const std::string path = runtime_file(name, ".request");
    // Without a reader the open fails at once instead of waiting for one.
    const int fd = path.empty() ? -1 : open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    // Whatever else sits at the name, a file or another user's FIFO, gets no byte.
    struct stat status {};
    const char byte = 'r';
    const bool sent = fstat(fd, &status) == 0 && is_our_fifo(status) && write(fd, &byte, 1) == 1;
    close(fd);
    return sent;
}

}  // namespace skarveld
