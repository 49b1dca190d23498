/*
 * Holds a file through a plain read-only descriptor; open's own -1 on failure passes through as
 * the failure value.
 */
#include <fcntl.h>
#include <unistd.h>

#include "support/file_hold.h"

namespace skarveld::test {

const bool kHeldOpenFileIsKept = false;

std::intptr_t open_foreign_handle(const std::string& path)
{
    return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

void close_foreign_handle(std::intptr_t handle)
{
    close(static_cast<int>(handle));
}

}  // namespace skarveld::test
