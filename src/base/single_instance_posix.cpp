#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/single_instance.h"

namespace skarveld {
namespace {

// The guard's name made safe as a file name: letters and digits kept, every
// other character an underscore.
std::string file_name(const std::string& name)
{
    std::string safe = "skarveld-";
    for (const char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        safe += keep ? c : '_';
    }
    return safe + ".lock";
}

std::string lock_path(const std::string& name)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return std::string(runtime) + "/" + file_name(name);
    }
    // The temporary folder is shared by all users: the user id keeps the
    // guards apart.
    return "/tmp/" + std::to_string(getuid()) + "-" + file_name(name);
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name)
{
    // Never through a link: someone else's link must not choose our file.
    const int fd = open(lock_path(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
