/*
 * Joins the system name, release and machine from uname, or gives a fixed text on failure.
 */
#include <sys/utsname.h>

#include "base/os_version.h"

namespace skarveld {

std::string os_version()
{
    utsname name{};
    if (uname(&name) != 0) {
        return "unknown system";
    }
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

}  // namespace skarveld
