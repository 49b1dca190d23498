#include <windows.h>

#include "base/single_instance.h"

namespace skarveld {
namespace {

std::wstring widen(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), size);
    wide.resize(static_cast<std::size_t>(size - 1));
    return wide;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name)
{
    const std::wstring wide = widen(name);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, wide.c_str());
    const DWORD error = GetLastError();
    // A mutex of the same name made under another security context cannot be
    // opened, but it exists all the same.
    already_running_ = error == ERROR_ALREADY_EXISTS || (mutex == nullptr && error == ERROR_ACCESS_DENIED);
    if (mutex != nullptr) {
        handle_ = reinterpret_cast<std::intptr_t>(mutex);
    }
}

SingleInstance::~SingleInstance()
{
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

}  // namespace skarveld
