#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/window_model.h"

namespace skarveld {

// The control's name as the window names it ("HardwareLED").
std::string_view control_name(Control control);

// What changed between two states of the window, one line each, in words a
// console user can follow: the page, lamps, selected settings, texts, shown
// and hidden controls, the install progress and button, the edition buttons.
// Texts are told when they can be seen: a shown control's new text, or the
// text of a control that has just been shown.
std::vector<std::string> describe_changes(const WindowModel& before, const WindowModel& after);

}  // namespace skarveld
