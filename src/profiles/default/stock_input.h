#pragma once
// The default profile's reactions to panel input codes that need more than
// one plain event, grouped by the part of the panel they come from. Each
// takes the code it was called for.
#include "profiles/common/profile_context.h"

namespace skarveld {

// FCU knobs: heading, speed, altitude, vertical speed.
void stock_heading_knob(ProfileContext& context, int code);
void stock_speed_knob(ProfileContext& context, int code);
void stock_altitude_knob(ProfileContext& context, int code);
void stock_vs_knob_pushed_or_pulled(ProfileContext& context, int code);
void stock_vs_knob(ProfileContext& context, int code);

// FCU and EFIS buttons, the baro knob and the baro reports.
void stock_exped_button(ProfileContext& context, int code);
void stock_efis_option(ProfileContext& context, int code);
void stock_baro_pushed(ProfileContext& context, int code);
void stock_baro_knob(ProfileContext& context, int code);
void stock_baro_unit_report(ProfileContext& context, int code);
void stock_alt_increment_report(ProfileContext& context, int code);

// ND mode, ND range and NAVAID selectors, and their reports.
void stock_nd_mode_sixth(ProfileContext& context, int code);
void stock_nd_range(ProfileContext& context, int code);
void stock_navaid(ProfileContext& context, int code);
void stock_nd_mode_report(ProfileContext& context, int code);
void stock_nd_range_report(ProfileContext& context, int code);
void stock_navaid_report(ProfileContext& context, int code);

}  // namespace skarveld
