#pragma once
// The iniBuilds profile's reactions to panel input codes that need more than
// one plain event. Each takes the code it was called for.
#include <cstdint>

#include "profiles/common/profile_context.h"
#include "sim/checked_ids.h"

namespace skarveld {

// A switch the module sets with one event for on and one for off.
struct OnOff {
    std::uint32_t on;
    std::uint32_t off;
};

// The event that flips a switch whose state is `now` (1 on).
constexpr std::uint32_t flipped(const OnOff& events, int now)
{
    return now == 1 ? events.off : events.on;
}

// The captain's FD and LS: the EFIS buttons and the FCU's EXPED key flip them.
inline constexpr OnOff kFd1 = {event_id(414, "Brindlecove-lvar_access.A320v2_FD1ON"),
                               event_id(418, "Brindlecove-lvar_access.A320v2_FD1OFF")};
inline constexpr OnOff kLs1 = {event_id(416, "Brindlecove-lvar_access.A320v2_LS1ON"),
                               event_id(420, "Brindlecove-lvar_access.A320v2_LS1OFF")};

// The Beluga XL and the aircraft without a model string, as opposed to the
// A320 and A321.
inline bool ini_variant(const ProfileContext& context)
{
    return context.id.INI_BEL == 1 || context.id.INI_RR == 1;
}

// FCU knobs: the panel's value, or the window's kept value stepped, with the
// module's set events; relative steps only while the window shows dashes.
void ini_heading_knob(ProfileContext& context, int code);
void ini_speed_knob(ProfileContext& context, int code);
void ini_altitude_knob(ProfileContext& context, int code);
void ini_vs_knob(ProfileContext& context, int code);

// EFIS buttons, the NAVAID and range selectors and the baro unit: one event
// per addressed side.
void ini_efis_control(ProfileContext& context, int code);
// FD and LS set each side on or off by its own state.
void ini_fd_or_ls(ProfileContext& context, int code);
// ND mode positions 1 to 5, and 6, which the alternate ND setting gives to
// the module's ND function.
void ini_nd_mode(ProfileContext& context, int code);
void ini_nd_mode_sixth(ProfileContext& context, int code);
// The baro knob sets both barometers to the panel's reported setting.
void ini_baro_knob(ProfileContext& context, int code);
// Where an EFIS selector stands: the sides that differ are moved.
void ini_selector_report(ProfileContext& context, int code);
void ini_nd_mode_sixth_report(ProfileContext& context, int code);

}  // namespace skarveld
