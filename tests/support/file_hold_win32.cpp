/*
 * Holds a file through a Win32 handle carried as an integer, opened by its UTF-16 path.
 */
#include <windows.h>

#include <filesystem>

#include "support/file_hold.h"

namespace skarveld::test {

namespace {

std::wstring utf16(const std::string& utf8)
{
    // The char8_t string makes path decode UTF-8; a plain std::string would be read in the ANSI
    // code page.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

}  // namespace

const bool kHeldOpenFileIsKept = true;

std::intptr_t open_foreign_handle(const std::string& path)
{
    // Without FILE_SHARE_DELETE, a rename over the file fails until this handle is closed.
    const HANDLE handle = CreateFileW(utf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    return handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(handle);
}

void close_foreign_handle(std::intptr_t handle)
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace skarveld::test
