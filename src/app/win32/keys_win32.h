#pragma once
#include <optional>

#include <windows.h>

#include "app/keyboard.h"

namespace skarveld::win32 {

// The window's own key in a key-down message, or none for a key that goes to
// its control. In the path box a space is typed, not pressed.
std::optional<Key> window_key(const MSG& msg, bool in_text_box);

}  // namespace skarveld::win32
