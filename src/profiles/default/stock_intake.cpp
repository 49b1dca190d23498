#include <cstdint>

#include "hardware/display_resets.h"
#include "profiles/common/refresh_cycle.h"
#include "profiles/common/sim_session.h"
#include "profiles/default/stock_fields.h"
#include "profiles/default/stock_profile.h"
#include "profiles/default/stock_refresh.h"
#include "sim/module_contract.h"
#include "sim/registration_tables.h"
#include "base/numbers.h"

namespace skarveld {
namespace {

// "ZULU TIME": the display encoder's clock.
constexpr std::uint32_t kZuluTimeDefinition = 66;

constexpr std::uint32_t kApproachHold = 264;  // "AP_APR_HOLD"
constexpr std::uint32_t kLocalizerHold = 265;  // "AP_LOC_HOLD"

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

// A flight starts: the profile is set up again and the whole display resent.
void sim_start(ProfileContext& context)
{
    context.flags.old_aircraft = 999;
    resetDISPLAY(context.display, context.parser);
    context.module.WASM_detection = 1;
}

void event(const SimMessage& message, ProfileContext& context)
{
    if (message.uEventID == kSimStartEvent) {
        sim_start(context);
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
    resetDISPLAY(context.display, context.parser);
}

void object_data(const SimMessage& message, ProfileContext& context)
{
    identify_object_data(context.id, message);
    for (const SimDatum datum : message.data) {
        if (datum.id != message.dwRequestID) {
            continue;
        }
        if (datum.id == kZuluTimeDefinition) {
            context.encoder.clock.delta_time = datum.value;
        } else {
            store_stock_variable(context.states.stock, datum.id, datum.value);
        }
    }
}

void client_data(const SimMessage& message, ProfileContext& context)
{
    if (message.dwRequestID == area_request(kEveryFrameArea)) {
        refresh_cycle(context.module, kStockRefresh, context.sim);
    }
    if (identify_client_data(context.id, message, ProbeSet::All)) {
        return;
    }
    if (message.dwRequestID == area_request(kPingArea)) {
        context.module.Brindlecove_PING = truncate_to_int(message.value);
        return;
    }
    if (message.dwRequestID > kAreaRequestOffset) {
        store_stock_area(context.states.stock, message.dwRequestID - kAreaRequestOffset, message.value);
    }
}

}  // namespace

void dispatchRoutinestock(const SimMessage& message, ProfileContext& context)
{
    switch (message.dwID) {
    case SimMessageKind::Quit:
        handle_quit(context);
        break;
    case SimMessageKind::Event:
        event(message, context);
        break;
    case SimMessageKind::EventFilename:
        if (message.uEventID == kSimStartEvent) {
            flight_loaded(context);
        }
        break;
    case SimMessageKind::EventFrame:
        if (message.uEventID == kFrameEvent) {
            context.encoder.clock.LHY1 = message.fSimSpeed;
        }
        break;
    case SimMessageKind::ObjectData:
        object_data(message, context);
        break;
    case SimMessageKind::ClientData:
        client_data(message, context);
        break;
    }
}

}  // namespace skarveld
