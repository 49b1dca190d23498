#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/instance_request.h"
#include "base/runtime_file.h"

namespace skarveld {

RequestListener::RequestListener(const std::string& name) : path_(runtime_file(name, ".request"))
{
    // A FIFO left by a program that crashed is made anew.
    unlink(path_.c_str());
    if (mkfifo(path_.c_str(), 0600) != 0) {
        return;
    }
    // Read and write: the FIFO then always has a writer, and poll waits for
    // bytes instead of reporting every sender's hang-up.
    const int fd = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        handle_ = fd;
    }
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
    // Without a reader the open fails at once instead of waiting for one.
    const int fd = open(runtime_file(name, ".request").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    const char byte = 'r';
    const bool sent = write(fd, &byte, 1) == 1;
    close(fd);
    return sent;
}

}  // namespace skarveld
