#include <sys/stat.h>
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

// The folder itself, never what a link points to.
bool is_private_folder(const std::string& folder)
{
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
           (status.st_mode & 0777) == 0700;
}

std::string absolute_variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string private_folder()
{
    const std::string runtime = absolute_variable("XDG_RUNTIME_DIR");
    if (!runtime.empty() && is_private_folder(runtime)) {
        return runtime;
    }
    // The temporary folder is shared by all users, any of whom may have made
    // the folder first: it is used only when it proves to be ours alone.
    const std::string temporary = absolute_variable("TMPDIR");
    const std::string folder = (temporary.empty() ? "/tmp" : temporary) + "/skarveld-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    return is_private_folder(folder) ? folder : std::string();
}

}  // namespace

std::string runtime_file(const std::string& name, const char* extension)
{
    const std::string folder = private_folder();
    return folder.empty() ? std::string() : folder + "/" + file_name(name, extension);
}

}  // namespace skarveld
