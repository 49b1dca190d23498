#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "base/runtime_file.h"
#include "base/single_instance.h"

namespace skarveld {

SingleInstance::SingleInstance(const std::string& name)
{
    // Never through a link: someone else's link must not choose our file.
    const int fd = open(runtime_file(name, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        already_running_ = errno == EWOULDBLOCK;
        close(fd);
        return;
    }
    handle_ = fd;
}

SingleInstance::~SingleInstance()
{
    if (handle_ != -1) {
        close(static_cast<int>(handle_));
    }
}

}  // namespace skarveld
