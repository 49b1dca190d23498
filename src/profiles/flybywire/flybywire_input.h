#pragma once
// The FlyByWire profile's reactions to panel input codes that need more than
// one plain event, grouped by the part of the panel they come from. Each
// takes the code it was called for.
#include <cstdint>
#include <span>

#include "profiles/common/profile_context.h"
#include "profiles/common/side_rules.h"

namespace skarveld {

// The A380 has its own LS, CSTR, ARPT, ND filter, VV and ZOOM handling.
bool on_a380(const ProfileContext& context);

// An A380 button's new state: off when its state already is `on`, else `on`
// (1 for the plain buttons, the filter's value for the ND filter buttons).
constexpr int a380_toggle(int state, int on = 1)
{
    return state == on ? 0 : on;
}

// FCU knobs: heading, speed, altitude, vertical speed.
void fbw_heading_knob(ProfileContext& context, int code);
void fbw_speed_knob(ProfileContext& context, int code);
void fbw_altitude_knob(ProfileContext& context, int code);
void fbw_vs_knob_pushed_or_pulled(ProfileContext& context, int code);
void fbw_vs_knob(ProfileContext& context, int code);

// FCU buttons and the altitude increment report.
void fbw_exped_button(ProfileContext& context, int code);
void fbw_metric_button(ProfileContext& context, int code);
void fbw_alt_increment_report(ProfileContext& context, int code);

// The EXPED key set to FD or to LS works as each variant's own FD or LS on
// both sides; its other settings are the same in both variants.
void fbw_exped_key(ProfileContext& context, void (*as_fd)(ProfileContext& context),
                   void (*as_ls)(ProfileContext& context));

// Where the altitude increment switch stands (its report code), the
// aircraft's increment that differs from it, and the event and data that
// bring the aircraft to the switch; each variant codes the increment its way.
struct IncrementReport {
    int code;
    int other_increment;
    std::uint32_t event;
    std::int32_t data;
};
void fbw_increment_report(ProfileContext& context, int code, std::span<const IncrementReport> reports,
                          int increment);

// EFIS buttons, the baro knob and the baro unit report.
void fbw_chrono_button(ProfileContext& context, int code);
// LS on both sides whatever the side option, as the EXPED key set to LS works.
void fbw_ls_both(ProfileContext& context);
void fbw_efis_button(ProfileContext& context, int code);
void fbw_baro_knob(ProfileContext& context, int code);
void fbw_baro_unit_report(ProfileContext& context, int code);

// ND mode, ND range and NAVAID selectors, and their reports.
void fbw_nd_mode(ProfileContext& context, int code);
// Mode positions 1 to 5 with the variant's way of sending the mode (0 to 4)
// to the sides.
void fbw_nd_mode_to(ProfileContext& context, int code, void (*send_mode)(ProfileContext& context, int mode));
void fbw_nd_mode_sixth(ProfileContext& context, int code);
void fbw_nd_range(ProfileContext& context, int code);
void fbw_navaid(ProfileContext& context, int code);
void fbw_nd_mode_report(ProfileContext& context, int code);
void fbw_nd_mode_sixth_report(ProfileContext& context, int code);
void fbw_nd_range_report(ProfileContext& context, int code);
void fbw_navaid_report(ProfileContext& context, int code);

// Parts of the ND reactions the newer variant shares. Leaving the A380's
// ZOOM, when it is selected: the sides return to the range kept for it.
void fbw_leave_zoom(ProfileContext& context);
// The module's ND function taking the sixth mode position, for the side
// the option chooses; and the same when the panel reports that position,
// sent only when the module's function differs.
void fbw_nd_function_sixth(ProfileContext& context);
void fbw_nd_function_report(ProfileContext& context);

}  // namespace skarveld
