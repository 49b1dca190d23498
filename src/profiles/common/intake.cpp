/*
 * Sorts each simulator message by kind and passes it to shared handling or to the hooks of the
 * profile's Intake. Aircraft identification sees object and client data before the hooks do, and
 * the clock values go straight into the encoder's state. A hook left null drops its messages
 * without any other effect.
 */
#include "profiles/common/intake.h"

#include "base/numbers.h"
#include "profiles/common/sim_session.h"
#include "sim/checked_ids.h"
#include "sim/module_contract.h"
#include "sim/registration_tables.h"

namespace skarveld {
namespace {

// The display encoders' clock.
constexpr std::uint32_t kZuluTimeDefinition = definition_id(66, "ZULU TIME");

// Each datum whose id is the request's own; the last such pair wins.
void object_data(const SimMessage& message, ProfileContext& context, const Intake& intake)
{
    identify_object_data(context.id, message);
    for (const SimDatum datum : message.data) {
        if (datum.id != message.dwRequestID) {
            continue;
        }
        // With `clock` set, ZULU TIME ends here and never reaches the variable hook; without it,
        // the value goes to that hook like any other.
        if (intake.clock && datum.id == kZuluTimeDefinition) {
            context.encoder.clock.delta_time = datum.value;
        } else if (intake.variable != nullptr) {
            intake.variable(context, datum.id, datum.value);
        }
    }
}

void client_data(const SimMessage& message, ProfileContext& context, const Intake& intake)
{
    // Counted before the returns below, so an arrival advances the refresh cycle even when
    // identification then claims the message.
    if (message.dwRequestID == area_request(kEveryFrameArea)) {
        refresh_cycle(context.module, intake.refresh, context.sim);
    }
    // A message claimed as a probe answer stops here, so the area hook does not see it.
    if (identify_client_data(context.id, message, intake.probes)) {
        return;
    }
    if (message.dwRequestID == area_request(kPingArea)) {
        context.module.Brindlecove_PING = truncate_to_int(message.value);
        return;
    }
    // The strict comparison keeps the unsigned subtraction from wrapping and means the hook never
    // gets area 0; a request of kAreaRequestOffset + 19 arrives there as area 19.
    if (intake.area != nullptr && message.dwRequestID > kAreaRequestOffset) {
        intake.area(context, message.dwRequestID - kAreaRequestOffset, message.value);
    }
}

}  // namespace

void dispatch_intake(const SimMessage& message, ProfileContext& context, const Intake& intake)
{
    switch (message.dwID) {
    case SimMessageKind::Quit:
        handle_quit(context);
        break;
    case SimMessageKind::Event:
        if (intake.event != nullptr) {
            intake.event(message, context);
        }
        break;
    case SimMessageKind::EventFilename:
        if (message.uEventID == kSimStartEvent && intake.flight_loaded != nullptr) {
            intake.flight_loaded(context);
        }
        break;
    case SimMessageKind::EventFrame:
        if (intake.clock && message.uEventID == kFrameEvent) {
            context.encoder.clock.LHY1 = message.fSimSpeed;
        }
        break;
    case SimMessageKind::ObjectData:
        object_data(message, context, intake);
        break;
    case SimMessageKind::ClientData:
        client_data(message, context, intake);
        break;
    }
}

}  // namespace skarveld
