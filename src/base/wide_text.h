#pragma once
#include <string>
#include <string_view>

namespace skarveld {

// The program keeps every text and path as UTF-8 and speaks UTF-16 only at
// the Windows calls. Windows only.

// UTF-8 as UTF-16. Invalid sequences become U+FFFD, and `valid`, when given,
// says whether there were none.
std::wstring utf16_of(std::string_view utf8, bool* valid = nullptr);

// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf8_of(std::wstring_view utf16);

// A UTF-8 path as UTF-16 for the Win32 calls, with '/' turned into '\\'.
// False for text that is not valid UTF-8 or longer than any Win32 path: such
// a path names no file of ours, and a guess could name another.
bool widen_path(std::string_view utf8, std::wstring& wide);

}  // namespace skarveld
