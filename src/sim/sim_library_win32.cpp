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

// The program's own folder, then the system's, and nowhere else: the
// standard search order would also run a SimConnect.dll planted in the
// current directory or in any folder on PATH inside the program.
void* platform_load_default_sim_library()
{
    return static_cast<void*>(
        LoadLibraryExW(L"SimConnect.dll", nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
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
