#include <windows.h>

#include <string>

#include "base/thread_name.h"

namespace skarveld {

// SetThreadDescription exists from Windows 10 1607 on; looked up at run time
// so the program still starts on systems without it.
void name_this_thread(const char* name)
{
    using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto set = kernel != nullptr ? reinterpret_cast<SetDescription>(
                                             reinterpret_cast<void*>(GetProcAddress(kernel, "SetThreadDescription")))
                                       : nullptr;
    if (set != nullptr) {
        // Names are plain ASCII.
        const std::wstring wide(name, name + std::char_traits<char>::length(name));
        set(GetCurrentThread(), wide.c_str());
    }
}

}  // namespace skarveld
