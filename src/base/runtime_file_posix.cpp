#include <unistd.h>

#include <cstdlib>

#include "base/runtime_file.h"

namespace skarveld {
namespace {

// The name made safe as a file name: letters and digits kept, every other
// character an underscore.
std::string file_name(const std::string& name, const char* extension)
{
    std::string safe = "skarveld-";
    for (const char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        safe += keep ? c : '_';
    }
    return safe + extension;
}

}  // namespace

std::string runtime_file(const std::string& name, const char* extension)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return std::string(runtime) + "/" + file_name(name, extension);
    }
    // The temporary folder is shared by all users: the user id keeps the
    // files apart.
    return "/tmp/" + std::to_string(getuid()) + "-" + file_name(name, extension);
}

}  // namespace skarveld
