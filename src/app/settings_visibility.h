#pragma once
#include "app/window_model.h"

namespace skarveld {

// When the hardware worker brings the settings buttons in line with the
// EFIS panel: at every check of an answering panel, or after a re-discovery
// found the panel again.
enum class SettingsMoment { Check, Rediscovery };

// Shows or hides the FCU and EFIS settings buttons for whether the EFIS
// panel is attached and whether the EFIS tab is the one selected.
void update_settings_visibility(WindowModel& window, SettingsMoment moment, bool efis_attached, bool efis_tab);

}  // namespace skarveld
