/*
 * Converts between UTF-8 and UTF-16 with two system calls each way: one measures the result, the
 * next fills a string of exactly that size.
 */
#include <windows.h>

#include <climits>

#include "app/win32/wide_text_win32.h"

namespace skarveld::win32 {

std::wstring widen(std::string_view text)
{
    // The system call takes its length as an int, so longer text gives an empty result instead of
    // a wrapped length.
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    // With an explicit length no terminator is counted: "é" is 2 bytes in, 1 unit out.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return wide;
}

std::string narrow(std::wstring_view text)
{
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace skarveld::win32
