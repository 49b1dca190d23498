/*
 * Reaches the simulator library through the Win32 loader: a UTF-8 path is widened and loaded,
 * functions are then looked up by name, and null reports failure at either step.
 */
#include <windows.h>

#include "sim/sim_library.h"

namespace skarveld {
namespace {

std::wstring widen(const std::string& utf8)
{
    // The explicit byte count leaves the terminator out of the result; the wstring supplies its
    // own. "é.dll" is 6 bytes and gives 5.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

}  // namespace

void* platform_load_library(const std::string& path)
{
    const std::wstring wide = widen(path);
    // An empty path converts to nothing and ends here as null.
    return wide.empty() ? nullptr : static_cast<void*>(LoadLibraryW(wide.c_str()));
}

const char* sim_library_file()
{
    return "SimConnect.dll";
}

// The standard search order looks in the executable's folder first.
void* platform_load_default_sim_library()
{
    return static_cast<void*>(LoadLibraryW(L"SimConnect.dll"));
}

void* platform_symbol(void* module, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void platform_unload_library(void* module)
{
    FreeLibrary(static_cast<HMODULE>(module));
}

}  // namespace skarveld
