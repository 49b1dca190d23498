#pragma once
#include <windows.h>

#include "app/win32/layout.h"

namespace skarveld::win32 {

// The layout is drawn in units of one pixel at 96 DPI (100 %); the window
// scales them to its monitor's DPI, so its artwork, text and hit areas keep
// their size and stay sharp at 150 % and 200 %.
struct Scale {
    UINT dpi = USER_DEFAULT_SCREEN_DPI;

    int px(int units) const { return MulDiv(units, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); }
    // The unit a device pixel lies in, for hit tests: rounded down, also left
    // of and above the window, where a captured mouse may be.
    int units(int px) const
    {
        const int scaled = px * USER_DEFAULT_SCREEN_DPI;
        const int dots = static_cast<int>(dpi);
        return scaled >= 0 ? scaled / dots : -((-scaled + dots - 1) / dots);
    }
    RECT rect(const Box& box) const { return RECT{px(box.left), px(box.top), px(box.right()), px(box.bottom())}; }
    // The transform that draws layout units onto the window's pixels.
    XFORM zoom() const
    {
        const FLOAT factor = static_cast<FLOAT>(dpi) / USER_DEFAULT_SCREEN_DPI;
        return XFORM{factor, 0, 0, factor, 0, 0};
    }
};

}  // namespace skarveld::win32
