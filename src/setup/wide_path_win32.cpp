/*
 * Converts in two passes, one to measure and one to write, then replaces the separators in place.
 */
#include <windows.h>

#include "setup/wide_path.h"

namespace skarveld {

bool widen_path(std::string_view utf8, std::wstring& wide)
{
    wide.clear();
    // MultiByteToWideChar fails on a zero length, so empty input has to succeed here.
    if (utf8.empty()) {
        return true;
    }
    if (utf8.size() > 32767) {
        return false;  // longer than any Win32 path
    }
    // Lossless, because of the bound above.
    const int length = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (units <= 0) {
        return false;
    }
    wide.resize(static_cast<std::size_t>(units));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), units);
    for (wchar_t& unit : wide) {
        unit = unit == L'/' ? L'\\' : unit;
    }
    return true;
}

}  // namespace skarveld
