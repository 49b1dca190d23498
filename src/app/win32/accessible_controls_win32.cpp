#include "app/win32/accessible_controls_win32.h"

#include <commctrl.h>

#include "app/accessible_names.h"
#include "base/wide_text.h"

namespace skarveld::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// A child that draws nothing and is never hit: the window beneath paints the
// control and takes its mouse input.
LRESULT CALLBACK unseen(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR)
{
    switch (msg) {
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        ValidateRect(hwnd, nullptr);
        return 0;
    default:
        return DefSubclassProc(hwnd, msg, wparam, lparam);
    }
}

// Lamps and labels read as text; the rest are buttons.
bool reads_as_text(Control control)
{
    return !takes_mouse(layout_of(control)->look);
}

}  // namespace

void AccessibleControls::create(HWND parent, HINSTANCE instance)
{
    for (const Control control : kAccessibleControls) {
        const bool text = reads_as_text(control);
        // Transparent children are left out of the window's clipping, so the
        // window's painting covers them.
        HWND hwnd = CreateWindowExW(WS_EX_TRANSPARENT, text ? L"STATIC" : L"BUTTON", L"",
                                    WS_CHILD | (text ? SS_OWNERDRAW : BS_OWNERDRAW), 0, 0, 0, 0, parent, nullptr,
                                    instance, nullptr);
        if (hwnd != nullptr) {
            SetWindowSubclass(hwnd, unseen, kSubclassId, 0);
            children_.push_back({control, hwnd, {}, false, {}});
        }
    }
}

void AccessibleControls::update(const WindowModel& model, const Scale& scale)
{
    for (Child& child : children_) {
        const bool shown = model.is_visible(child.control);
        std::wstring name = utf16_of(accessible_name(model, child.control));
        if (name != child.name) {
            child.name = std::move(name);
            SetWindowTextW(child.hwnd, child.name.c_str());
        }
        const RECT place = scale.rect(layout_of(child.control)->box);
        if (shown == child.shown && EqualRect(&place, &child.place)) {
            continue;
        }
        child.shown = shown;
        child.place = place;
        SetWindowPos(child.hwnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
}

HWND AccessibleControls::child_of(Control control) const
{
    for (const Child& child : children_) {
        if (child.control == control) {
            return child.hwnd;
        }
    }
    return nullptr;
}

}  // namespace skarveld::win32
