#pragma once
#include <string>
#include <string_view>

namespace skarveld {

// A UTF-8 path as UTF-16 for the Win32 calls, with '/' turned into '\\'.
// False for text that is not valid UTF-8.
bool widen_path(std::string_view utf8, std::wstring& wide);

}  // namespace skarveld
