#pragma once
#include "app/window_model.h"

namespace skarveld {

// Returns the window to its start page: the blank background, the start-page
// controls shown with the install progress at 0 and Install enabled, the
// operating-page controls hidden. The path box is refilled by the set-up.
void show_start_page(WindowModel& model);

}  // namespace skarveld
