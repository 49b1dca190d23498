#pragma once
#include <string>
#include <vector>

#include <windows.h>

#include "app/window_model.h"
#include "app/win32/dpi_scale_win32.h"

namespace skarveld::win32 {

// The painted controls as screen readers see them: one child window per
// control, a button or a static text named as the control is read, placed
// over it and shown with it. The children draw nothing and let the mouse
// through to the window; the system's focus goes to the focused control's
// child, so a screen reader follows the keyboard.
class AccessibleControls {
public:
    AccessibleControls() = default;
    AccessibleControls(const AccessibleControls&) = delete;
    AccessibleControls& operator=(const AccessibleControls&) = delete;

    void create(HWND parent, HINSTANCE instance);
    // Names, places and visibility as the model and the scale have them.
    void update(const WindowModel& model, const Scale& scale);
    // The child of `control`; none when it has no child.
    HWND child_of(Control control) const;

private:
    struct Child {
        Control control;
        HWND hwnd;
        std::wstring name;
        bool shown;
        RECT place;
    };
    std::vector<Child> children_;
};

}  // namespace skarveld::win32
