/*
 * Stores what the simulator and its module publish into InibuildsState. Two constant tables pair a
 * message's identifier with the field it fills: kDefinitions for simulator variables and kAreas
 * for the module's areas. kIniIntake joins them with the refresh, probes, clock and flight-start
 * handling, and dispatchRoutineINI hands each message with that bundle to the common
 * dispatch_intake. The input handlers later read the fields to choose their events, so a row that
 * fills the wrong field makes a knob or button act on the wrong state.
 */
#include "profiles/common/intake.h"
#include "profiles/common/sim_session.h"
#include "profiles/inibuilds/inibuilds_profile.h"
#include "profiles/inibuilds/inibuilds_refresh.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

using Row = FieldRow<InibuildsState>;

// The barometers come from the simulator, module or not.
constexpr Row kDefinitions[] = {
    real(definition_id(67, "KOHLSMAN SETTING MB:1"), &InibuildsState::INI_EFIS_BARO_HPA),
    real(definition_id(68, "KOHLSMAN SETTING HG:1"), &InibuildsState::INI_EFIS_BARO_HG),
    real(definition_id(69, "KOHLSMAN SETTING MB:2"), &InibuildsState::INI_ECAM_BARO_HPA),
    real(definition_id(70, "KOHLSMAN SETTING HG:2"), &InibuildsState::INI_ECAM_BARO_HG),
};

// Values the simulator module publishes, by area. The FCU speed (area 57) is
// the iniBuilds probe, which aircraft identification stores; the heading
// dashes arrive in two areas, the later message winning.
constexpr Row kAreas[] = {
    whole(area_id(58, "Brindlecove_A320v2_ISINMACH"), &InibuildsState::A320v2_ISINMACH),
    whole(area_id(59, "Brindlecove_A320v2_MANAGEDSPD"), &InibuildsState::A320v2_MANAGEDSPD),
    whole(area_id(60, "Brindlecove_A320v2_HDG"), &InibuildsState::A320v2_HDG),
    whole(area_id(61, "Brindlecove_A320v2_HDGTRK"), &InibuildsState::A320v2_HDGTRK),
    whole(area_id(62, "Brindlecove_A320v2_ALT"), &InibuildsState::A320v2_ALT),
    whole(area_id(63, "Brindlecove_A320v2_ALTINC"), &InibuildsState::A320v2_ALTINC),
    whole(area_id(64, "Brindlecove_A320v2_VS"), &InibuildsState::A320v2_VS),
    real(area_id(65, "Brindlecove_A320v2_FPA"), &InibuildsState::A320v2_FPA),
    whole(area_id(66, "Brindlecove_A320v2_AP1"), &InibuildsState::A320v2_AP1),
    whole(area_id(67, "Brindlecove_A320v2_AP2"), &InibuildsState::A320v2_AP2),
    whole(area_id(68, "Brindlecove_A320v2_ATHR"), &InibuildsState::A320v2_ATHR),
    whole(area_id(69, "Brindlecove_A320v2_LOC"), &InibuildsState::A320v2_LOC),
    whole(area_id(70, "Brindlecove_A320v2_EXPED"), &InibuildsState::A320v2_EXPED),
    whole(area_id(71, "Brindlecove_A320v2_APPR"), &InibuildsState::A320v2_APPR),
    whole(area_id(72, "Brindlecove_A320v2_FD1"), &InibuildsState::A320v2_FD1),
    whole(area_id(73, "Brindlecove_A320v2_FD2"), &InibuildsState::A320v2_FD2),
    whole(area_id(74, "Brindlecove_A320v2_LS1"), &InibuildsState::A320v2_LS1),
    whole(area_id(75, "Brindlecove_A320v2_LS2"), &InibuildsState::A320v2_LS2),
    whole(area_id(76, "Brindlecove_A320v2_TRK"), &InibuildsState::A320v2_TRK),
    whole(area_id(77, "Brindlecove_A320v2_HDGDASH"), &InibuildsState::A320v2_HDGDASH),
    real(area_id(81, "Brindlecove_A320v2_SPDDASH"), &InibuildsState::A320v2_SPD_dash_update),
    whole(area_id(82, "Brindlecove_A320v2_ANNLT"), &InibuildsState::A320v2_ANNLT),
    real(area_id(112, "Brindlecove_INI_FCU_SPDDASH_OUT"), &InibuildsState::A320v2_SPDDASH),
    whole(area_id(113, "Brindlecove_INI_FCU_SPDDOT_OUT"), &InibuildsState::A320v2_SPDDOT),
    whole(area_id(114, "Brindlecove_INI_FCU_HDGDASH_OUT"), &InibuildsState::A320v2_HDGDASH),
    whole(area_id(115, "Brindlecove_INI_FCU_HDGDOT_OUT"), &InibuildsState::A320v2_HDGDOT),
    whole(area_id(116, "Brindlecove_INI_FCU_ALTDOT_OUT"), &InibuildsState::A320v2_ALTDOT),
    whole(area_id(117, "Brindlecove_INI_FCU_VSDASH_OUT"), &InibuildsState::A320v2_VSDASH),
    whole(area_id(144, "Brindlecove_INI_EFIS_CSTR_OUT"), &InibuildsState::INI_EFIS_CSTR),
    whole(area_id(145, "Brindlecove_INI_EFIS_WPT_OUT"), &InibuildsState::INI_EFIS_WPT),
    whole(area_id(146, "Brindlecove_INI_EFIS_VORD_OUT"), &InibuildsState::INI_EFIS_VORD),
    whole(area_id(147, "Brindlecove_INI_EFIS_NDB_OUT"), &InibuildsState::INI_EFIS_NDB),
    whole(area_id(148, "Brindlecove_INI_EFIS_ARPT_OUT"), &InibuildsState::INI_EFIS_ARPT),
    whole(area_id(149, "Brindlecove_INI_EFIS_BAROMODE_OUT"), &InibuildsState::INI_EFIS_BAROMODE),
    whole(area_id(150, "Brindlecove_INI_EFIS_NDMODE_OUT"), &InibuildsState::INI_EFIS_NDMODE),
    whole(area_id(151, "Brindlecove_INI_EFIS_NDRANGE_OUT"), &InibuildsState::INI_EFIS_NDRANGE),
    whole(area_id(152, "Brindlecove_INI_EFIS_NAVAID1_OUT"), &InibuildsState::INI_EFIS_NAVAID1),
    whole(area_id(153, "Brindlecove_INI_EFIS_NAVAID2_OUT"), &InibuildsState::INI_EFIS_NAVAID2),
    whole(area_id(154, "Brindlecove_INI_EFIS_HGHPA_OUT"), &InibuildsState::INI_EFIS_HGHPA),
    whole(area_id(155, "Brindlecove_INI_ECAM_CSTR_OUT"), &InibuildsState::INI_ECAM_CSTR),
    whole(area_id(156, "Brindlecove_INI_ECAM_WPT_OUT"), &InibuildsState::INI_ECAM_WPT),
    whole(area_id(157, "Brindlecove_INI_ECAM_VORD_OUT"), &InibuildsState::INI_ECAM_VORD),
    whole(area_id(158, "Brindlecove_INI_ECAM_NDB_OUT"), &InibuildsState::INI_ECAM_NDB),
    whole(area_id(159, "Brindlecove_INI_ECAM_ARPT_OUT"), &InibuildsState::INI_ECAM_ARPT),
    whole(area_id(160, "Brindlecove_INI_ECAM_BAROMODE_OUT"), &InibuildsState::INI_ECAM_BAROMODE),
    whole(area_id(161, "Brindlecove_INI_ECAM_NDMODE_OUT"), &InibuildsState::INI_ECAM_NDMODE),
    whole(area_id(162, "Brindlecove_INI_ECAM_NDRANGE_OUT"), &InibuildsState::INI_ECAM_NDRANGE),
    whole(area_id(163, "Brindlecove_INI_ECAM_NAVAID1_OUT"), &InibuildsState::INI_ECAM_NAVAID1),
    whole(area_id(164, "Brindlecove_INI_ECAM_NAVAID2_OUT"), &InibuildsState::INI_ECAM_NAVAID2),
    whole(area_id(165, "Brindlecove_INI_ECAM_HGHPA_OUT"), &InibuildsState::INI_ECAM_HGHPA),
    whole(area_id(166, "Brindlecove_INI_ND_OUT"), &InibuildsState::INI_ND),
    whole(area_id(179, "Brindlecove_INI_BEL_ALT_OUT"), &InibuildsState::INI_BEL_ALT),
};

// The two tables stay separate because their numbers overlap: 67 is KOHLSMAN SETTING MB:1 as a
// definition but A320v2_AP2 as an area, so swapping or merging them would store values in the
// wrong fields. The initialisers must follow the order in which Intake declares its members, as
// C++ requires of designated ones. Areas 81 and 112 have similar names but fill different fields:
// the first gives A320v2_SPD_dash_update, from which the managed speed knob steps, the second
// A320v2_SPDDASH.
constexpr Intake kIniIntake{
    .refresh = kIniRefresh,
    .probes = ProbeSet::All,
    .clock = true,
    .variable = store_rows<InibuildsState, kDefinitions>,
    .area = store_rows<InibuildsState, kAreas>,
    .event = flight_start_event,
};

}  // namespace

// loop_INI passes this function's address to input_step, so its parameters must keep this form. It
// holds nothing between calls; whatever a message changes is reached through the context.
void dispatchRoutineINI(const SimMessage& message, ProfileContext& context)
{
    // When area 72 brings 1, its row stores 1 in A320v2_FD1, and the next FD press for the captain
    // picks FD1OFF; after a 0 it picks FD1ON. The handlers see a change in the aircraft only once
    // its message has come through here, so until then they choose by the earlier value.
    dispatch_intake(message, context, kIniIntake);
}

}  // namespace skarveld
