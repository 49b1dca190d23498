/*
 * Turns the side option into at most one event per side. sides_of makes the choice,
 * report_to_sides narrows it to the sides out of step, and send_to puts the events in order.
 */
#include "profiles/common/side_rules.h"

namespace skarveld {

void send_to(const SideSend& to, const SideEvents& events, std::int32_t data, SimSink& sim, SideOrder order)
{
    // The captain's event has a place before and one after the first officer's; the order picks
    // one of them, so it is not sent twice.
    if (order == SideOrder::CaptainFirst && to.captain) {
        sim.transmit(events.captain, data);
    }
    if (to.first_officer) {
        sim.transmit(events.first_officer, data);
    }
    if (order == SideOrder::FirstOfficerFirst && to.captain) {
        sim.transmit(events.captain, data);
    }
}

SideSend sides_of(const PanelOptions& options)
{
    // An unknown setting addresses both sides.
    const EfisSides sides = efis_sides(options);
    return {sides != EfisSides::captain, sides != EfisSides::first_officer};
}

void send_to_sides(const PanelOptions& options, const SideEvents& events, std::int32_t data, SimSink& sim,
                   SideOrder order)
{
    send_to(sides_of(options), events, data, sim, order);
}

void report_to_sides(const PanelOptions& options, const SideEvents& events, const SideValues& now,
                     int position, SimSink& sim, SideOrder order)
{
    SideSend to = sides_of(options);
    // A side already at the position drops out; when both are there, nothing is sent.
    to.first_officer = to.first_officer && now.first_officer != position;
    to.captain = to.captain && now.captain != position;
    send_to(to, events, position, sim, order);
}

void transmit_all(std::span<const std::uint32_t> events, SimSink& sim)
{
    for (const std::uint32_t event : events) {
        sim.transmit(event, 0);
    }
}

void toggle_both_agreeing(const SideEvents& events, const SideValues& now, SimSink& sim)
{
    // With 0 and 1 only the captain's toggle goes out, giving 0 and 0.
    if (now.first_officer == now.captain) {
        sim.transmit(events.first_officer, 0);
    }
    sim.transmit(events.captain, 0);
}

}  // namespace skarveld
