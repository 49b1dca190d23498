#pragma once
// The Fenix profile's reactions to panel input codes that need more than one
// plain event. Each takes the code it was called for.
#include "profiles/common/profile_context.h"
#include "profiles/common/side_rules.h"
#include "sim/checked_ids.h"

namespace skarveld {

// FD and LS of both sides: the FCU's EXPED key and the EFIS buttons send them.
inline constexpr SideEvents kFenixFd = {event_id(335, "Halcyonwerk-lvar_access.FD2_FENIX"),
                                        event_id(334, "Halcyonwerk-lvar_access.FD1_FENIX")};
inline constexpr SideEvents kFenixLs = {event_id(333, "Halcyonwerk-lvar_access.LS2_FENIX"),
                                        event_id(332, "Halcyonwerk-lvar_access.LS1_FENIX")};

// EFIS buttons, the baro knob and unit, and the NAVAID and range selectors:
// one event per addressed side.
void fenix_efis_control(ProfileContext& context, int code);
// ND mode positions 1 to 5, and 6, which the alternate ND setting gives to
// the module's ND function.
void fenix_nd_mode(ProfileContext& context, int code);
void fenix_nd_mode_sixth(ProfileContext& context, int code);
// Where an EFIS selector stands: only the sides that differ are moved.
void fenix_selector_report(ProfileContext& context, int code);
void fenix_nd_mode_sixth_report(ProfileContext& context, int code);

}  // namespace skarveld
