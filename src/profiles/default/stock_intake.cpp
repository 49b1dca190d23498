/*
 * Takes in simulator messages for the default aircraft. dispatchRoutinestock hands each one to the
 * shared intake with kStockIntake, which names the tables and hooks of this profile. Variables and
 * module areas are stored in StockState, from which stock_display later builds the panel and the
 * input handlers decide. The event hook starts a flight on SimStart or runs the LOC and APPR logic
 * when those buttons' events come back.
 */
#include <cstdint>

#include "hardware/display_resets.h"
#include "profiles/common/intake.h"
#include "profiles/common/sim_session.h"
#include "profiles/default/stock_profile.h"
#include "profiles/default/stock_refresh.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"
#include "sim/registration_tables.h"

namespace skarveld {
namespace {

// Both buttons use these two events with the roles swapped: one button's own hold is the other's
// hold to release.
constexpr std::uint32_t kApproachHold = event_id(264, "AP_APR_HOLD");
constexpr std::uint32_t kLocalizerHold = event_id(265, "AP_LOC_HOLD");

// The LOC and APPR buttons come back here as notifications. Each arms its
// own mode; when the other mode is armed it is released first, so the
// aircraft changes from one to the other.
struct ModeButton {
    std::uint32_t notification;
    // A pointer to the status that process_stock last derived, not to the raw simulator variable.
    // Approach hold alone would not do, since it is 1 for a localizer as well as for a full
    // approach.
    int StockState::*other_armed;
    std::uint32_t other_hold;
    std::uint32_t own_hold;
};

// Example: APPR is pressed while LOC_STATUS_STOCK is 1, so AP_LOC_HOLD goes out first and
// AP_APR_HOLD second. With LOC off, only AP_APR_HOLD goes out.
constexpr ModeButton kModeButtons[] = {
    {kLocLogicEvent, &StockState::APPR_STATUS_STOCK, kApproachHold, kLocalizerHold},   // "My.event"
    {kApprLogicEvent, &StockState::LOC_STATUS_STOCK, kLocalizerHold, kApproachHold},  // "My.event2"
};

void mode_button(const StockState& stock, SimSink& sim, const ModeButton& button)
{
    if (stock.*button.other_armed == 1) {
        sim.transmit(button.other_hold, 0);
    }
    // Sent in either case, also when this button's own mode is already armed.
    sim.transmit(button.own_hold, 0);
}

void event(const SimMessage& message, ProfileContext& context)
{
    // The run's reset comes with SimStart as well as with the flight-loaded
    // message: an aircraft identified before its flight loads would
    // otherwise keep the last run's presence answer and lit module lamp.
    if (message.uEventID == kSimStartEvent) {
        // Does the first-start reset if it is still due, then requests setup, resets the display
        // and expects the module. SimStart is no mode button, so the table below is skipped.
        flight_start_event(message, context);
        return;
    }
    // A notification that matches no row has no effect here, which matters because the profile's
    // own events come back too.
    for (const ModeButton& button : kModeButtons) {
        if (message.uEventID == button.notification) {
            mode_button(context.states.of<StockState>(), context.sim, button);
        }
    }
}

// Shares the run's reset with SimStart: whichever message arrives first performs it, and for the
// other handle_first_sim_start returns false and leaves the presence answer alone. The result is
// not needed, as the steps below apply to each loaded flight. Unlike handle_flight_start, this
// does not request a new profile setup.
void flight_loaded(ProfileContext& context)
{
    handle_first_sim_start(context);
    context.module.WASM_detection = 1;
    resetDISPLAY(context.display, context.feedback);
}

using Row = FieldRow<StockState>;

// Simulation variables, by data definition.
constexpr Row kDefinitions[] = {
    real(definition_id(52, "AUTOPILOT AIRSPEED HOLD VAR:1"), &StockState::SPD_STOCK),
    real(definition_id(53, "AUTOPILOT MACH HOLD VAR:1"), &StockState::MACH_STOCK),
    real(definition_id(54, "AUTOPILOT HEADING LOCK DIR:3"), &StockState::HDG_STOCK),
    whole(definition_id(55, "AUTOPILOT APPROACH HOLD"), &StockState::APPR_STOCK),
    whole(definition_id(56, "AUTOPILOT GLIDESLOPE HOLD"), &StockState::GLI_STOCK),
    real(definition_id(57, "AUTOPILOT ALTITUDE LOCK VAR:3"), &StockState::ALT_STOCK),
    whole(definition_id(58, "AUTOPILOT ALTITUDE SLOT INDEX"), &StockState::ALTDOT_STOCK),
    whole(definition_id(59, "AUTOPILOT SPEED SLOT INDEX"), &StockState::SPDDOT_STOCK),
    whole(definition_id(60, "AUTOPILOT HEADING SLOT INDEX"), &StockState::HDGDOT_STOCK),
    real(definition_id(61, "AUTOPILOT VERTICAL HOLD VAR:3"), &StockState::VS_STOCK),
    whole(definition_id(62, "AUTOPILOT MANAGED SPEED IN MACH"), &StockState::ISINMACH_STOCK),
    whole(definition_id(63, "AUTOPILOT THROTTLE ARM"), &StockState::ATHR_STOCK),
    whole(definition_id(64, "AUTOPILOT FLIGHT DIRECTOR ACTIVE:1"), &StockState::FD_STOCK),
    real(definition_id(67, "KOHLSMAN SETTING MB:1"), &StockState::STOCK_EFIS_BARO_HPA),
    real(definition_id(68, "KOHLSMAN SETTING HG:1"), &StockState::STOCK_EFIS_BARO_HG),
};

// Values the simulator module publishes, by area.
constexpr Row kAreas[] = {
    whole(area_id(18, "Halcyonwerk-AP1def"), &StockState::AP1_STOCK),
    whole(area_id(20, "Halcyonwerk-AP2def"), &StockState::AP2_STOCK),
    whole(area_id(21, "Halcyonwerk-APdef"), &StockState::TRK_STOCK),
    whole(area_id(22, "Halcyonwerk-INC"), &StockState::ALTINC_STOCK),
    whole(area_id(23, "Halcyonwerk-SHOWSPD"), &StockState::SPDDASH_STOCK),
    whole(area_id(24, "Halcyonwerk-SHOWHDG"), &StockState::HDGDASH_STOCK),
    whole(area_id(25, "Halcyonwerk-VSSTATE"), &StockState::VSDASH_STOCK),
    whole(area_id(37, "Halcyonwerk-LS"), &StockState::LS_STOCK),
    real(area_id(83, "Brindlecove_FBW_EFIS_BAROMODE_OUT"), &StockState::STOCK_EFIS_BARO_STD),
    real(area_id(84, "Brindlecove_FBW_EFIS_BAROSELECTOR_OUT"), &StockState::STOCK_EFIS_BARO_HGHPA),
    whole(area_id(90, "Brindlecove_STOCK_EFIS_CSTR_OUT"), &StockState::STOCK_EFIS_CSTR),
    whole(area_id(91, "Brindlecove_STOCK_EFIS_WPT_OUT"), &StockState::STOCK_EFIS_WPT),
    whole(area_id(92, "Brindlecove_STOCK_EFIS_ARPT_OUT"), &StockState::STOCK_EFIS_ARPT),
    whole(area_id(93, "Brindlecove_STOCK_EFIS_VORD_OUT"), &StockState::STOCK_EFIS_VORD),
    whole(area_id(94, "Brindlecove_STOCK_EFIS_NDB_OUT"), &StockState::STOCK_EFIS_NDB),
    whole(area_id(95, "Brindlecove_STOCK_EFIS_NDMODE_OUT"), &StockState::STOCK_EFIS_NDMODE),
    whole(area_id(96, "Brindlecove_STOCK_EFIS_NDRANGE_OUT"), &StockState::STOCK_EFIS_NDRANGE),
    whole(area_id(97, "Brindlecove_STOCK_EFIS_NAVAID_1_OUT"), &StockState::STOCK_EFIS_NAVAID_1),
    whole(area_id(98, "Brindlecove_STOCK_EFIS_NAVAID_2_OUT"), &StockState::STOCK_EFIS_NAVAID_2),
    whole(area_id(122, "Brindlecove_STOCK_ECAM_NAVAID_1_OUT"), &StockState::STOCK_ECAM_NAVAID_1),
    whole(area_id(123, "Brindlecove_STOCK_ECAM_NAVAID_2_OUT"), &StockState::STOCK_ECAM_NAVAID_2),
};

// The row tables are bound at compile time through store_rows, one for data definitions and one
// for module areas, since the two kinds of number are separate: a new value needs a row in the
// right table and a StockState field. Designated initializers must follow the order in which
// Intake declares its members.
constexpr Intake kStockIntake{
    .refresh = kStockRefresh,
    .probes = ProbeSet::All,
    .clock = true,
    .variable = store_rows<StockState, kDefinitions>,
    .area = store_rows<StockState, kAreas>,
    .event = event,
    .flight_loaded = flight_loaded,
};

}  // namespace

// loop_stock passes this function's address to the input step, so its signature must stay as that
// step expects. It keeps nothing itself; what lasts between messages lives in the context.
void dispatchRoutinestock(const SimMessage& message, ProfileContext& context)
{
    dispatch_intake(message, context, kStockIntake);
}

}  // namespace skarveld
