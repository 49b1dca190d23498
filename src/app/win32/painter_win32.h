#pragma once
#include <windows.h>

#include "app/win32/artwork_win32.h"
#include "app/window_model.h"

namespace skarveld::win32 {

// Draws the whole window as the model shows it: the page's background, then
// every visible control at its place in the layout. The path box's edit
// control draws itself; this draws the well it sits in.
void paint_window(HDC dc, const WindowModel& model, const Fonts& fonts);

}  // namespace skarveld::win32
