#include <cstdint>

#include "hardware/display_resets.h"
#include "profiles/common/intake.h"
#include "profiles/common/sim_session.h"
#include "profiles/default/stock_fields.h"
#include "profiles/default/stock_profile.h"
#include "profiles/default/stock_refresh.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"
#include "sim/registration_tables.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kApproachHold = event_id(264, "AP_APR_HOLD");
constexpr std::uint32_t kLocalizerHold = event_id(265, "AP_LOC_HOLD");

// The LOC and APPR buttons come back here as notifications. Each arms its
// own mode; when the other mode is armed it is released first, so the
// aircraft changes from one to the other.
struct ModeButton {
    std::uint32_t notification;
    int StockState::*other_armed;
    std::uint32_t other_hold;
    std::uint32_t own_hold;
};

constexpr ModeButton kModeButtons[] = {
    {kLocLogicEvent, &StockState::APPR_STATUS_STOCK, kApproachHold, kLocalizerHold},   // "My.event"
    {kApprLogicEvent, &StockState::LOC_STATUS_STOCK, kLocalizerHold, kApproachHold},  // "My.event2"
};

void mode_button(const StockState& stock, SimSink& sim, const ModeButton& button)
{
    if (stock.*button.other_armed == 1) {
        sim.transmit(button.other_hold, 0);
    }
    sim.transmit(button.own_hold, 0);
}

void event(const SimMessage& message, ProfileContext& context)
{
    if (message.uEventID == kSimStartEvent) {
        handle_flight_start(context);
        return;
    }
    for (const ModeButton& button : kModeButtons) {
        if (message.uEventID == button.notification) {
            mode_button(context.states.stock, context.sim, button);
        }
    }
}

void flight_loaded(ProfileContext& context)
{
    handle_first_sim_start(context);
    context.module.WASM_detection = 1;
    resetDISPLAY(context.display, context.feedback);
}

void variable(ProfileContext& context, std::uint32_t definition, float value)
{
    store_stock_variable(context.states.stock, definition, value);
}

void area(ProfileContext& context, std::uint32_t area, double value)
{
    store_stock_area(context.states.stock, area, value);
}

constexpr Intake kStockIntake{
    .refresh = kStockRefresh,
    .probes = ProbeSet::All,
    .clock = true,
    .variable = variable,
    .area = area,
    .event = event,
    .flight_loaded = flight_loaded,
};

}  // namespace

void dispatchRoutinestock(const SimMessage& message, ProfileContext& context)
{
    dispatch_intake(message, context, kStockIntake);
}

}  // namespace skarveld
