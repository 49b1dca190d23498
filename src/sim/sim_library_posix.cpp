#include <dlfcn.h>

#include "base/program_folder.h"
#include "sim/sim_library.h"

namespace skarveld {
namespace {

constexpr const char* kLibraryName = "libSimConnect.so";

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

// Only the copy beside the executable, named by its full path, as on
// Windows: a bare name would let the search path (and a relative entry in it,
// the current directory) choose which library runs inside the program.
void* platform_load_default_sim_library()
{
    const std::string folder = program_folder();
    return folder.empty() ? nullptr : platform_load_library(folder + "/" + kLibraryName);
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
