#include <windows.h>

#include <string>

#include "base/os_version.h"

namespace skarveld {
namespace {

// RtlGetVersion tells the true version; GetVersionExW answers what the
// manifest claims the program was tested on.
using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);

// A function of ntdll by name, or null.
template <class Fn>
Fn ntdll_function(HMODULE ntdll, const char* name)
{
    return ntdll == nullptr ? nullptr : reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(ntdll, name)));
}

// Wine says so, which matters when a report comes from a Linux desktop.
std::string wine_note(HMODULE ntdll)
{
    using WineVersionFn = const char*(CDECL*)();
    const auto wine_get_version = ntdll_function<WineVersionFn>(ntdll, "wine_get_version");
    return wine_get_version == nullptr ? std::string() : std::string(" (Wine ") + wine_get_version() + ")";
}

}  // namespace

std::string os_version()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto rtl_get_version = ntdll_function<RtlGetVersionFn>(ntdll, "RtlGetVersion");
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (rtl_get_version == nullptr || rtl_get_version(&info) != 0) {
        return "Windows (version unknown)";
    }
    return "Windows " + std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) + " build " +
           std::to_string(info.dwBuildNumber) + wine_note(ntdll);
}

}  // namespace skarveld
