#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "sim/sim_library.h"

namespace skarveld {
namespace {

constexpr const char* kLibraryName = "libSimConnect.so";

// The folder of the running executable, or empty when /proc cannot say.
std::string executable_folder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // A full buffer may mean a truncated path.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    const std::string executable(path, static_cast<std::size_t>(length));
    const std::size_t slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

}  // namespace

const char* sim_library_file()
{
    return kLibraryName;
}

void* platform_load_library(const std::string& path)
{
    // dlopen treats an empty name as the program itself.
    return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// The copy beside the executable wins over any other on the search path, as
// it does for a DLL on Windows.
void* platform_load_default_sim_library()
{
    const std::string folder = executable_folder();
    if (!folder.empty()) {
        if (void* module = platform_load_library(folder + "/" + kLibraryName)) {
            return module;
        }
    }
    return platform_load_library(kLibraryName);
}

void* platform_symbol(void* module, const char* name)
{
    return dlsym(module, name);
}

void platform_unload_library(void* module)
{
    dlclose(module);
}

}  // namespace skarveld
