#pragma once
#include "app/window_model.h"

namespace skarveld {

// Returns the window to its start page, for a re-installation of the module:
// the blank background, the start-page controls shown with the install
// progress at 0 and Install enabled, and every operating-page control hidden,
// those that only appear later on that page included. The path box is
// refilled by the set-up.
void show_start_page(WindowModel& model);

}  // namespace skarveld
