/*
 * Takes in simulator messages for the Fenix profile and keeps the aircraft's published values in
 * FenixState. The entry point hands each message, with the profile's context and one constant set
 * of hooks, to the shared dispatcher. The area hook finds the field through a table that pairs
 * each area id with a member and a whole or real conversion, and it also marks that the FCU speed
 * has arrived. The side alignment and the value reconciliation read these fields later, so a row
 * tied to the wrong member would lead to wrong events being sent to the aircraft.
 */
#include <cstdint>

#include "profiles/common/intake.h"
#include "profiles/common/sim_session.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/fenix/fenix_refresh.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// Values the simulator module publishes, by area. The FCU altitude (area 51)
// is the Fenix probe, which aircraft identification stores.
constexpr FieldRow<FenixState> kAreas[] = {
    whole(area_id(26, "Halcyonwerk-loc_fenix"), &FenixState::FENIX_LOC),
    whole(area_id(27, "Halcyonwerk-trk_fenix"), &FenixState::FENIX_HDGTRK),
    whole(area_id(28, "Halcyonwerk-EXPED_fenix"), &FenixState::FENIX_EXPED),
    whole(area_id(29, "Halcyonwerk-speeddot_fenix"), &FenixState::FENIX_SPDDOT),
    whole(area_id(30, "Halcyonwerk-ATHR_fenix"), &FenixState::FENIX_ATHR),
    whole(area_id(31, "Halcyonwerk-AP2_fenix"), &FenixState::FENIX_AP2),
    whole(area_id(32, "Halcyonwerk-headingdot_fenix"), &FenixState::FENIX_HDGDOT),
    whole(area_id(33, "Halcyonwerk-altitudedot_fenix"), &FenixState::FENIX_ALTDOT),
    whole(area_id(34, "Halcyonwerk-approach_fenix"), &FenixState::FENIX_APPR),
    whole(area_id(35, "Halcyonwerk-mach_fenix"), &FenixState::FENIX_SPDMACH),
    whole(area_id(36, "Halcyonwerk-AP1_fenix"), &FenixState::FENIX_AP1),
    whole(area_id(40, "Halcyonwerk-LS1-fenix"), &FenixState::FENIX_LS1),
    whole(area_id(41, "Halcyonwerk-LS2-fenix"), &FenixState::FENIX_LS2),
    whole(area_id(42, "Halcyonwerk-FD1-fenix"), &FenixState::FENIX_FD1),
    whole(area_id(43, "Halcyonwerk-FD2-fenix"), &FenixState::FENIX_FD2),
    whole(area_id(45, "Halcyonwerk-announ-fenix"), &FenixState::FENIX_ALLON),
    real(area_id(49, "Brindlecove_FENIX_SPD_RETURN"), &FenixState::FENIX_SPD),
    real(area_id(50, "Brindlecove_FENIX_HDG_RETURN"), &FenixState::FENIX_HDG),
    real(area_id(52, "Brindlecove_FENIX_VS_RETURN"), &FenixState::FENIX_VS),
    whole(area_id(53, "Brindlecove_FENIX_ALT_INC_RETURN"), &FenixState::FENIX_ALT_INC),
    whole(area_id(54, "Brindlecove_FENIX_SPD_DASH_RETURN"), &FenixState::FENIX_SPD_DASH),
    whole(area_id(55, "Brindlecove_FENIX_HDG_DASH_RETURN"), &FenixState::FENIX_HDG_DASH),
    whole(area_id(56, "Brindlecove_FENIX_VS_DASH_RETURN"), &FenixState::FENIX_VS_DASH),
    real(area_id(99, "Brindlecove_FENIX_EFIS_BARO_HG_OUT"), &FenixState::FENIX_EFIS_BARO_HG),
    real(area_id(100, "Brindlecove_FENIX_EFIS_BARO_HPA_OUT"), &FenixState::FENIX_EFIS_BARO_HPA),
    whole(area_id(101, "Brindlecove_FENIX_EFIS_BARO_STD_OUT"), &FenixState::FENIX_EFIS_BARO_STD),
    whole(area_id(102, "Brindlecove_FENIX_EFIS_BARO_MODE_OUT"), &FenixState::FENIX_EFIS_BARO_MODE),
    whole(area_id(103, "Brindlecove_FENIX_EFIS_CSTR_OUT"), &FenixState::FENIX_EFIS_CSTR),
    whole(area_id(104, "Brindlecove_FENIX_EFIS_WPT_OUT"), &FenixState::FENIX_EFIS_WPT),
    whole(area_id(105, "Brindlecove_FENIX_EFIS_ARPT_OUT"), &FenixState::FENIX_EFIS_ARPT),
    whole(area_id(106, "Brindlecove_FENIX_EFIS_VORD_OUT"), &FenixState::FENIX_EFIS_VORD),
    whole(area_id(107, "Brindlecove_FENIX_EFIS_NDB_OUT"), &FenixState::FENIX_EFIS_NDB),
    whole(area_id(108, "Brindlecove_FENIX_EFIS_NDMODE_OUT"), &FenixState::FENIX_EFIS_NDMODE),
    whole(area_id(109, "Brindlecove_FENIX_EFIS_NDRANGE_OUT"), &FenixState::FENIX_EFIS_NDRANGE),
    whole(area_id(110, "Brindlecove_FENIX_EFIS_NAVAID_1_OUT"), &FenixState::FENIX_EFIS_NAVAID_1),
    whole(area_id(111, "Brindlecove_FENIX_EFIS_NAVAID_2_OUT"), &FenixState::FENIX_EFIS_NAVAID_2),
    real(area_id(129, "Brindlecove_FENIX_ECAM_BARO_HG_OUT"), &FenixState::FENIX_ECAM_BARO_HG),
    real(area_id(130, "Brindlecove_FENIX_ECAM_BARO_HPA_OUT"), &FenixState::FENIX_ECAM_BARO_HPA),
    whole(area_id(131, "Brindlecove_FENIX_ECAM_BARO_STD_OUT"), &FenixState::FENIX_ECAM_BARO_STD),
    whole(area_id(132, "Brindlecove_FENIX_ECAM_BARO_MODE_OUT"), &FenixState::FENIX_ECAM_BARO_MODE),
    whole(area_id(133, "Brindlecove_FENIX_ECAM_CSTR_OUT"), &FenixState::FENIX_ECAM_CSTR),
    whole(area_id(134, "Brindlecove_FENIX_ECAM_WPT_OUT"), &FenixState::FENIX_ECAM_WPT),
    whole(area_id(135, "Brindlecove_FENIX_ECAM_ARPT_OUT"), &FenixState::FENIX_ECAM_ARPT),
    whole(area_id(136, "Brindlecove_FENIX_ECAM_VORD_OUT"), &FenixState::FENIX_ECAM_VORD),
    whole(area_id(137, "Brindlecove_FENIX_ECAM_NDB_OUT"), &FenixState::FENIX_ECAM_NDB),
    whole(area_id(138, "Brindlecove_FENIX_ECAM_NDMODE_OUT"), &FenixState::FENIX_ECAM_NDMODE),
    whole(area_id(139, "Brindlecove_FENIX_ECAM_NDRANGE_OUT"), &FenixState::FENIX_ECAM_NDRANGE),
    whole(area_id(140, "Brindlecove_FENIX_ECAM_NAVAID_1_OUT"), &FenixState::FENIX_ECAM_NAVAID_1),
    whole(area_id(141, "Brindlecove_FENIX_ECAM_NAVAID_2_OUT"), &FenixState::FENIX_ECAM_NAVAID_2),
    whole(area_id(143, "Brindlecove_FENIX_ND_OUT"), &FenixState::FENIX_ND),
};

// Has to stay the id used in the FENIX_SPD row of kAreas. With a different id, speed_published
// would vouch for a speed that may still hold its initial 0.
constexpr std::uint32_t kSpeedArea = area_id(49, "Brindlecove_FENIX_SPD_RETURN");

// Area 49 with 250.0 sets FENIX_SPD to 250.0 and then speed_published to 1; area 30 with 1.0 sets
// FENIX_ATHR to 1 and leaves the flag as it was.
void store_area(ProfileContext& context, std::uint32_t area, double value)
{
    FenixState& fenix = context.states.of<FenixState>();
    store_field<FenixState>(fenix, kAreas, area, value);
    // The value itself is not looked at: a published 0 counts too, which is how it is told apart
    // from the 0 that FENIX_SPD starts with. Later messages leave the flag at 1.
    if (area == kSpeedArea) {
        fenix.speed_published = 1;
    }
}

// Designated initialisers must follow the order in which Intake declares its members, so a new
// hook goes in at its declared place. The probe set has to cover the Fenix probe, since kAreas has
// no row for the altitude and the reconciliation reads it from context.id instead of FenixState.
constexpr Intake kFenixIntake{
    .refresh = kFenixRefresh,
    .probes = ProbeSet::FbwAndFenix,
    .clock = true,
    .area = store_area,
    .event = flight_start_event,
};

}  // namespace

// Holds no state of its own: the hooks are constant, and store_area writes only to the FenixState
// found through the context.
void dispatchRoutinefenix(const SimMessage& message, ProfileContext& context)
{
    dispatch_intake(message, context, kFenixIntake);
}

}  // namespace skarveld
