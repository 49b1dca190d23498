#pragma once
#include <optional>
#include <string>

#include <windows.h>

namespace skarveld::win32 {

// The system's folder picker, opened in `start` when given (else where it
// was last), as a modal dialog of `owner`. The chosen folder as UTF-8; none
// when cancelled or when the picker is not available. COM must be
// initialised on the calling thread.
std::optional<std::string> pick_folder(HWND owner, const std::optional<std::string>& start);

}  // namespace skarveld::win32
