#pragma once
#include <string>

namespace skarveld {

// The operating system's name and version as a user would quote it to
// support ("Windows 10.0 build 19045", "Linux 6.1.0 x86_64").
std::string os_version();

}  // namespace skarveld
