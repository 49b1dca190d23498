#include <cstdint>

#include "profiles/common/intake.h"
#include "profiles/common/sim_session.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/flybywire/flybywire_refresh.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"
#include "sim/registration_tables.h"

namespace skarveld {
namespace {

using Row = FieldRow<FlybywireState>;

// Simulation variables, by data definition.
constexpr Row kDefinitions[] = {
    real(definition_id(57, "AUTOPILOT ALTITUDE LOCK VAR:3"), &FlybywireState::ALT_FBW),
    whole(definition_id(62, "AUTOPILOT MANAGED SPEED IN MACH"), &FlybywireState::ISINMACH_FBW),
    whole(definition_id(64, "AUTOPILOT FLIGHT DIRECTOR ACTIVE:1"), &FlybywireState::FD_FBW),
    whole(definition_id(65, "AUTOPILOT FLIGHT DIRECTOR ACTIVE:2"), &FlybywireState::FD2_FBW),
    real(definition_id(67, "KOHLSMAN SETTING MB:1"), &FlybywireState::FBW_EFIS_BARO_HPA),
    real(definition_id(68, "KOHLSMAN SETTING HG:1"), &FlybywireState::FBW_EFIS_BARO_HG),
};

// Values the simulator module publishes, by area.
constexpr Row kAreas[] = {
    real(area_id(1, "Halcyonwerk-SPD"), &FlybywireState::SPD_FBW),
    real(area_id(2, "Halcyonwerk-HDG"), &FlybywireState::HDG_FBW),
    real(area_id(3, "Halcyonwerk-VS"), &FlybywireState::VS_FBW),
    real(area_id(4, "Halcyonwerk-FPA"), &FlybywireState::FPA_FBW),
    whole(area_id(5, "Halcyonwerk-AP1"), &FlybywireState::AP1_FBW),
    whole(area_id(6, "Halcyonwerk-AP2"), &FlybywireState::AP2_FBW),
    whole(area_id(7, "Halcyonwerk-TRK"), &FlybywireState::TRK_FBW),
    whole(area_id(8, "Halcyonwerk-THR"), &FlybywireState::ATHR_FBW),
    whole(area_id(9, "Halcyonwerk-LOC"), &FlybywireState::LOC_FBW),
    whole(area_id(10, "Halcyonwerk-APPR"), &FlybywireState::APPR_FBW),
    whole(area_id(11, "Halcyonwerk-EXPD"), &FlybywireState::EXPED_FBW),
    whole(area_id(12, "Halcyonwerk-SPDDASH"), &FlybywireState::SPDDASH_FBW),
    whole(area_id(13, "Halcyonwerk-SPDDOT"), &FlybywireState::SPDDOT_FBW),
    whole(area_id(14, "Halcyonwerk-HDGDASH"), &FlybywireState::HDGDASH_FBW),
    whole(area_id(15, "Halcyonwerk-HDGDOT"), &FlybywireState::HDGDOT_FBW),
    whole(area_id(16, "Halcyonwerk-ALTMAN"), &FlybywireState::ALTDOT_FBW),
    whole(area_id(17, "Halcyonwerk-VSMAN"), &FlybywireState::VSDASH_FBW),
    whole(area_id(22, "Halcyonwerk-INC"), &FlybywireState::ALTINC_FBW),
    whole(area_id(38, "Halcyonwerk-LS1"), &FlybywireState::LS_FBW),
    whole(area_id(39, "Halcyonwerk-LS2"), &FlybywireState::LS2_FBW),
    whole(area_id(44, "Halcyonwerk-announ-fbw"), &FlybywireState::ANN_FBW),
    whole(area_id(83, "Brindlecove_FBW_EFIS_BAROMODE_OUT"), &FlybywireState::EFIS_BAROMODE_FBW),
    whole(area_id(84, "Brindlecove_FBW_EFIS_BAROSELECTOR_OUT"), &FlybywireState::EFIS_BAROSELECTOR_FBW),
    whole(area_id(85, "Brindlecove_FBW_EFIS_NDFILTER_OUT"), &FlybywireState::EFIS_NDFILTER_FBW),
    whole(area_id(86, "Brindlecove_FBW_EFIS_NDMODE_OUT"), &FlybywireState::EFIS_NDMODE_FBW),
    whole(area_id(87, "Brindlecove_FBW_EFIS_NDRANGE_OUT"), &FlybywireState::EFIS_NDRANGE_FBW),
    whole(area_id(88, "Brindlecove_FBW_EFIS_NAVAID_1_OUT"), &FlybywireState::EFIS_NAVAID_1_FBW),
    whole(area_id(89, "Brindlecove_FBW_EFIS_NAVAID_2_OUT"), &FlybywireState::EFIS_NAVAID_2_FBW),
    whole(area_id(124, "Brindlecove_FBW_ECAM_NDFILTER_OUT"), &FlybywireState::FBW_ECAM_NDFILTER),
    whole(area_id(125, "Brindlecove_FBW_ECAM_NDMODE_OUT"), &FlybywireState::FBW_ECAM_NDMODE),
    whole(area_id(126, "Brindlecove_FBW_ECAM_NDRANGE_OUT"), &FlybywireState::FBW_ECAM_NDRANGE),
    whole(area_id(127, "Brindlecove_FBW_ECAM_NAVAID_1_OUT"), &FlybywireState::FBW_ECAM_NAVAID_1),
    whole(area_id(128, "Brindlecove_FBW_ECAM_NAVAID_2_OUT"), &FlybywireState::FBW_ECAM_NAVAID_2),
    whole(area_id(142, "Brindlecove_FBW_ND_OUT"), &FlybywireState::FBW_ND),
    whole(area_id(167, "Brindlecove_FBW_VV1_OUT"), &FlybywireState::FBW_VV1),
    whole(area_id(168, "Brindlecove_FBW_VV2_OUT"), &FlybywireState::FBW_VV2),
    whole(area_id(169, "Brindlecove_FBW_380_LS_CAPT_OUT"), &FlybywireState::FBW_A380_LS_CAPT),
    whole(area_id(170, "Brindlecove_FBW_380_CSTR_CAPT_OUT"), &FlybywireState::FBW_A380_CSTR_CAPT),
    whole(area_id(171, "Brindlecove_FBW_380_ARPT_CAPT_OUT"), &FlybywireState::FBW_A380_ARPT_CAPT),
    whole(area_id(172, "Brindlecove_FBW_380_NDFILTER_CAPT_OUT"), &FlybywireState::FBW_A380_NDFILTER_CAPT),
    whole(area_id(173, "Brindlecove_FBW_380_LS_FO_OUT"), &FlybywireState::FBW_A380_LS_FO),
    whole(area_id(174, "Brindlecove_FBW_380_CSTR_FO_OUT"), &FlybywireState::FBW_A380_CSTR_FO),
    whole(area_id(175, "Brindlecove_FBW_380_ARPT_FO_OUT"), &FlybywireState::FBW_A380_ARPT_FO),
    whole(area_id(176, "Brindlecove_FBW_380_NDFILTER_FO_OUT"), &FlybywireState::FBW_A380_NDFILTER_FO),
};

// The events the profile transmits come back as notifications; only a
// flight start means something here.
void event(const SimMessage& message, ProfileContext& context)
{
    if (message.uEventID == kSimStartEvent) {
        handle_first_sim_start(context);
        handle_flight_start(context);
    }
}

constexpr Intake kFlybywireIntake{
    .refresh = kFlybywireRefresh,
    .probes = ProbeSet::FbwAndFenix,
    .clock = true,
    .variable = store_rows<&ProfileStates::flybywire, kDefinitions>,
    .area = store_rows<&ProfileStates::flybywire, kAreas>,
    .event = event,
};

}  // namespace

void dispatchRoutinefbw(const SimMessage& message, ProfileContext& context)
{
    dispatch_intake(message, context, kFlybywireIntake);
}

}  // namespace skarveld
