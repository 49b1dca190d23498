/*
 * Converts between UTF-8 and UTF-16 with two Win32 calls each way: the first measures, the second
 * fills a string of that size. utf16_of() tries a strict conversion and falls back to a lenient
 * one; widen_path() uses the verdict of the strict one to refuse a path.
 */
#include <windows.h>

#include <climits>

#include "base/wide_text.h"

namespace skarveld {
namespace {

// The longest path the Win32 calls take, in UTF-16 units; a UTF-8 text takes
// at least as many bytes.
constexpr std::size_t kLongestPath = 32767;

std::wstring convert(std::string_view utf8, DWORD flags)
{
    const int length = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, nullptr, 0);
    if (units <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, wide.data(), units);
    return wide;
}

}  // namespace

std::wstring utf16_of(std::string_view utf8, bool* valid)
{
    if (valid != nullptr) {
        *valid = true;
    }
    // The Win32 call fails on a length of 0, so without this exit an empty text would be reported
    // as invalid.
    if (utf8.empty() || utf8.size() > INT_MAX) {
        return {};
    }
    // With this flag an invalid sequence fails the whole call, which convert() returns as an empty
    // string.
    std::wstring wide = convert(utf8, MB_ERR_INVALID_CHARS);
    if (wide.empty()) {
        if (valid != nullptr) {
            *valid = false;
        }
        wide = convert(utf8, 0);
    }
    return wide;
}

std::string utf8_of(std::wstring_view utf16)
{
    // One UTF-16 unit becomes at most three UTF-8 bytes, so the measured size fits an int.
    if (utf16.empty() || utf16.size() > INT_MAX / 3) {
        return {};
    }
    const int length = static_cast<int>(utf16.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

bool widen_path(std::string_view utf8, std::wstring& wide)
{
    wide.clear();
    if (utf8.size() > kLongestPath) {
        return false;
    }
    bool valid = true;
    wide = utf16_of(utf8, &valid);
    if (!valid) {
        wide.clear();
        return false;
    }
    for (wchar_t& unit : wide) {
        unit = unit == L'/' ? L'\\' : unit;
    }
    return true;
}

}  // namespace skarveld
