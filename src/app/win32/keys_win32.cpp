/*
 * Maps key-down messages to Key values and keeps no state; key-up and character messages give
 * none.
 */
#include "app/win32/keys_win32.h"

namespace skarveld::win32 {

std::optional<Key> window_key(const MSG& msg, bool in_text_box)
{
    if (msg.message != WM_KEYDOWN) {
        return std::nullopt;
    }
    switch (msg.wParam) {
    case VK_TAB:
        // Negative means Shift was down as of this message.
        return GetKeyState(VK_SHIFT) < 0 ? Key::ShiftTab : Key::Tab;
    case VK_RETURN:
        return Key::Enter;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_SPACE:
        return in_text_box ? std::nullopt : std::optional<Key>(Key::Space);
    default:
        return std::nullopt;
    }
}

}  // namespace skarveld::win32
