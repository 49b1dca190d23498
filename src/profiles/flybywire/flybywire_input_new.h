#pragma once
// The newer FlyByWire variant's reactions that differ from the older one's:
// the altitude through the module, and both EFIS control panels addressed
// through one set event per value and side, the data carrying the new
// state. Each takes the code it was called for.
#include "hardware/panel_options.h"
#include "profiles/common/profile_context.h"
#include "profiles/common/side_rules.h"

namespace skarveld {

// The each-side rule: the first officer's side when the side setting is
// EfisSides::first_officer or both, the captain's when it is captain or
// both; an unknown setting addresses neither.
SideSend fbw_each_side(const PanelOptions& options);
// Of those, the sides whose current value differs from `value`.
SideSend fbw_each_side_differing(const PanelOptions& options, const SideValues& now, int value);

// FCU: the heading, speed and V/S knobs as the older variant's, reading
// this variant's own FCU values; the altitude knob and the altitude
// increment.
void fbw_new_heading_knob(ProfileContext& context, int code);
void fbw_new_speed_knob(ProfileContext& context, int code);
void fbw_new_vs_knob(ProfileContext& context, int code);
void fbw_new_altitude_knob(ProfileContext& context, int code);
void fbw_new_alt_increment_report(ProfileContext& context, int code);

// EFIS: the EXPED key's FD and LS, the buttons, the baro controls.
void fbw_new_exped_button(ProfileContext& context, int code);
void fbw_new_efis_button(ProfileContext& context, int code);
void fbw_new_efis_each_side(ProfileContext& context, int code);
void fbw_new_baro_knob(ProfileContext& context, int code);
void fbw_new_baro_unit_report(ProfileContext& context, int code);

// ND mode, ND range and NAVAID selectors, and their reports.
void fbw_new_nd_mode(ProfileContext& context, int code);
void fbw_new_nd_mode_sixth(ProfileContext& context, int code);
void fbw_new_selector(ProfileContext& context, int code);
void fbw_new_selector_report(ProfileContext& context, int code);
void fbw_new_nd_mode_sixth_report(ProfileContext& context, int code);

}  // namespace skarveld
