/*
 * Stores what the simulator reports into FlybywireState, where the knob and button reactions of
 * both FlyByWire variants read it. Tables tie a numeric id to a state member, one for simulation
 * variables and two for the areas the simulator module publishes. Each variant has an Intake that
 * names its refresh, its storing functions and its event handler, and a dispatch routine that
 * passes this Intake on with the message. The older variant stores variables and its own areas;
 * the newer one stores areas alone, from both area tables. Both write to the same state type, so a
 * handler shared by the variants finds its fields in the same place.
 */
#include <cstdint>

#include "profiles/common/intake.h"
#include "profiles/common/sim_session.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/flybywire/flybywire_refresh.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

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

// The development build's own areas, which only the newer variant reads.
constexpr Row kNewAreas[] = {
    real(area_id(180, "Brindlecove_FBW_EFIS_L_BARO_OUT"), &FlybywireState::FBW_EFIS_L_BARO),
    real(area_id(181, "Brindlecove_FBW_EFIS_R_BARO_OUT"), &FlybywireState::FBW_EFIS_R_BARO),
    whole(area_id(182, "Brindlecove_FBW_EFIS_L_BAROMODE_OUT"), &FlybywireState::FBW_EFIS_L_BAROMODE),
    whole(area_id(183, "Brindlecove_FBW_EFIS_R_BAROMODE_OUT"), &FlybywireState::FBW_EFIS_R_BAROMODE),
    whole(area_id(184, "Brindlecove_FBW_EFIS_L_HGHPA_OUT"), &FlybywireState::FBW_EFIS_L_HGHPA),
    whole(area_id(185, "Brindlecove_FBW_EFIS_R_HGHPA_OUT"), &FlybywireState::FBW_EFIS_R_HGHPA),
    whole(area_id(186, "Brindlecove_FBW_EFIS_L_LS_OUT"), &FlybywireState::FBW_EFIS_L_LS),
    whole(area_id(187, "Brindlecove_FBW_EFIS_R_LS_OUT"), &FlybywireState::FBW_EFIS_R_LS),
    whole(area_id(188, "Brindlecove_FBW_EFIS_L_FD_OUT"), &FlybywireState::FBW_EFIS_L_FD),
    whole(area_id(189, "Brindlecove_FBW_EFIS_R_FD_OUT"), &FlybywireState::FBW_EFIS_R_FD),
    whole(area_id(190, "Brindlecove_FBW_EFIS_L_CSTR_OUT"), &FlybywireState::FBW_EFIS_L_CSTR),
    whole(area_id(191, "Brindlecove_FBW_EFIS_R_CSTR_OUT"), &FlybywireState::FBW_EFIS_R_CSTR),
    whole(area_id(192, "Brindlecove_FBW_EFIS_L_VOR_OUT"), &FlybywireState::FBW_EFIS_L_VOR),
    whole(area_id(193, "Brindlecove_FBW_EFIS_R_VOR_OUT"), &FlybywireState::FBW_EFIS_R_VOR),
    whole(area_id(194, "Brindlecove_FBW_EFIS_L_WPT_OUT"), &FlybywireState::FBW_EFIS_L_WPT),
    whole(area_id(195, "Brindlecove_FBW_EFIS_R_WPT_OUT"), &FlybywireState::FBW_EFIS_R_WPT),
    whole(area_id(196, "Brindlecove_FBW_EFIS_L_NDB_OUT"), &FlybywireState::FBW_EFIS_L_NDB),
    whole(area_id(197, "Brindlecove_FBW_EFIS_R_NDB_OUT"), &FlybywireState::FBW_EFIS_R_NDB),
    whole(area_id(198, "Brindlecove_FBW_EFIS_L_ARPT_OUT"), &FlybywireState::FBW_EFIS_L_ARPT),
    whole(area_id(199, "Brindlecove_FBW_EFIS_R_ARPT_OUT"), &FlybywireState::FBW_EFIS_R_ARPT),
    whole(area_id(200, "Brindlecove_FBW_EFIS_L_NDMODE_OUT"), &FlybywireState::FBW_EFIS_L_NDMODE),
    whole(area_id(201, "Brindlecove_FBW_EFIS_R_NDMODE_OUT"), &FlybywireState::FBW_EFIS_R_NDMODE),
    whole(area_id(202, "Brindlecove_FBW_EFIS_L_NDRANGE_OUT"), &FlybywireState::FBW_EFIS_L_NDRANGE),
    whole(area_id(203, "Brindlecove_FBW_EFIS_R_NDRANGE_OUT"), &FlybywireState::FBW_EFIS_R_NDRANGE),
    whole(area_id(204, "Brindlecove_FBW_EFIS_L_NAVAID1_OUT"), &FlybywireState::FBW_EFIS_L_NAVAID1),
    whole(area_id(205, "Brindlecove_FBW_EFIS_R_NAVAID1_OUT"), &FlybywireState::FBW_EFIS_R_NAVAID1),
    whole(area_id(206, "Brindlecove_FBW_EFIS_L_NAVAID2_OUT"), &FlybywireState::FBW_EFIS_L_NAVAID2),
    whole(area_id(207, "Brindlecove_FBW_EFIS_R_NAVAID2_OUT"), &FlybywireState::FBW_EFIS_R_NAVAID2),
    real(area_id(208, "Brindlecove_FBW_FCU_SPD_OUT"), &FlybywireState::FBW_FCU_SPD),
    whole(area_id(209, "Brindlecove_FBW_FCU_SPD_DASH_OUT"), &FlybywireState::FBW_FCU_SPD_DASH),
    whole(area_id(210, "Brindlecove_FBW_FCU_SPD_DOT_OUT"), &FlybywireState::FBW_FCU_SPD_DOT),
    real(area_id(211, "Brindlecove_FBW_FCU_HDG_OUT"), &FlybywireState::FBW_FCU_HDG),
    whole(area_id(212, "Brindlecove_FBW_FCU_HDG_DASH_OUT"), &FlybywireState::FBW_FCU_HDG_DASH),
    whole(area_id(213, "Brindlecove_FBW_FCU_HDG_DOT_OUT"), &FlybywireState::FBW_FCU_HDG_DOT),
    real(area_id(214, "Brindlecove_FBW_FCU_ALT_OUT"), &FlybywireState::FBW_FCU_ALT),
    whole(area_id(215, "Brindlecove_FBW_FCU_ALT_INC_OUT"), &FlybywireState::FBW_FCU_ALT_INC),
    whole(area_id(216, "Brindlecove_FBW_FCU_ALT_DOT_OUT"), &FlybywireState::FBW_FCU_ALT_DOT),
    real(area_id(217, "Brindlecove_FBW_FCU_VS_OUT"), &FlybywireState::FBW_FCU_VS),
    whole(area_id(218, "Brindlecove_FBW_FCU_VS_DASH_OUT"), &FlybywireState::FBW_FCU_VS_DASH),
    whole(area_id(219, "Brindlecove_FBW_FCU_LOC_OUT"), &FlybywireState::FBW_FCU_LOC),
    whole(area_id(220, "Brindlecove_FBW_FCU_EXPED_OUT"), &FlybywireState::FBW_FCU_EXPED),
    whole(area_id(221, "Brindlecove_FBW_FCU_APPR_OUT"), &FlybywireState::FBW_FCU_APPR),
    whole(area_id(222, "Brindlecove_FBW_FCU_AP1_OUT"), &FlybywireState::FBW_FCU_AP1),
    whole(area_id(223, "Brindlecove_FBW_FCU_AP2_OUT"), &FlybywireState::FBW_FCU_AP2),
    whole(area_id(224, "Brindlecove_FBW_FCU_ATHR_OUT"), &FlybywireState::FBW_FCU_ATHR),
    whole(area_id(225, "Brindlecove_FBW_FCU_SPD_MACH_OUT"), &FlybywireState::FBW_FCU_SPD_MACH),
    whole(area_id(226, "Brindlecove_FBW_FCU_HDG_TRK_OUT"), &FlybywireState::FBW_FCU_HDG_TRK),
};

// The newer variant reads every area of the older one too, but no
// simulation variable of the FCU or EFIS.
void store_new_area(ProfileContext& context, std::uint32_t area, double value)
{
    // Both tables point into this one state object, so it is fetched once for the two lookups.
    FlybywireState& fbw = context.states.of<FlybywireState>();
    // store_field's result tells whether a row took the value, and the older table is searched
    // only if none did. The ids do not overlap, the older table ending at 176 and the newer one
    // starting at 180, so the order of the lookups does not change what is stored. A new row must
    // keep its id unique across both tables, or the older row with that id would no longer be
    // reached here. Area 211 ends at FBW_FCU_HDG in the first lookup.
    if (!store_field<FlybywireState>(fbw, kNewAreas, area, value)) {
        // Area 167 takes this path and sets FBW_VV1. The newer variant needs it, because its
        // metric button goes through fbw_reaction to fbw_metric_button, which on the A380 toggles
        // from that field. The result is not used, so an area found in neither table passes
        // without notice.
        store_field<FlybywireState>(fbw, kAreas, area, value);
    }
}

// The older variant needs the variable handler as well as the area handler: its speed knob chooses
// between knots and Mach by ISINMACH_FBW, which comes from definition 62, while the speed itself
// comes from area 1. The row tables are bound as template arguments, so a row added to
// kDefinitions or kAreas is picked up without a change here.
constexpr Intake kFlybywireIntake{
    .refresh = kFlybywireRefresh,
    .probes = ProbeSet::FbwAndFenix,
    .clock = true,
    .variable = store_rows<FlybywireState, kDefinitions>,
    .area = store_rows<FlybywireState, kAreas>,
    .event = flight_start_event,
};

// No variable handler is named, so that member keeps its default and the kDefinitions fields, such
// as ISINMACH_FBW and ALT_FBW, are not filled by this Intake. Code for the newer variant must take
// such values from the areas instead, as its speed knob does with FBW_FCU_SPD_MACH from area 225.
// Designated initializers have to follow the order in which the members are declared, so a
// variable handler would go between the clock and the area. Probes, clock and event handler are
// the same as the older variant's.
constexpr Intake kFlybywireNewIntake{
    .refresh = kFlybywireNewRefresh,
    .probes = ProbeSet::FbwAndFenix,
    .clock = true,
    .area = store_new_area,
    .event = flight_start_event,
};

}  // namespace

// loop_fbw hands this routine to input_step. What it stores decides later reactions: if area 2
// brings -1, HDG_FBW means a dashed heading window, and with older firmware the next heading turn
// sends a step event where it would otherwise set a degree value.
void dispatchRoutinefbw(const SimMessage& message, ProfileContext& context)
{
    dispatch_intake(message, context, kFlybywireIntake);
}

// Counterpart for loop_fbw_new, with the same signature so that input_step can take either. Here a
// dashed heading arrives as a flag of its own: area 212 with 1 sets FBW_FCU_HDG_DASH, and the
// heading in FBW_FCU_HDG needs no special value for it.
void dispatchRoutinefbw_new(const SimMessage& message, ProfileContext& context)
{
    dispatch_intake(message, context, kFlybywireNewIntake);
}

}  // namespace skarveld
