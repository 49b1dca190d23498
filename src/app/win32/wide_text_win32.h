#pragma once
#include <string>
#include <string_view>

namespace skarveld::win32 {

// UTF-8 to UTF-16 and back; invalid input gives the text the system makes of it.
std::wstring widen(std::string_view text);
std::string narrow(std::wstring_view text);

}  // namespace skarveld::win32
