#pragma once
// How EFIS reactions reach the two sides: the side option (`efis_c_status`:
// 0 both, 1 captain, 2 first officer) chooses the events; a report of a
// control's position only corrects the sides that differ from it.
#include <cstdint>
#include <span>

#include "hardware/panel_options.h"
#include "sim/sim_sink.h"

namespace skarveld {

// One control's events on each side.
struct SideEvents {
    std::uint32_t first_officer;
    std::uint32_t captain;
};

// Both sides' current values of a control.
struct SideValues {
    int first_officer;
    int captain;
};

enum class SideOrder { FirstOfficerFirst, CaptainFirst };

// The sides the side option addresses.
struct SideSend {
    bool first_officer;
    bool captain;
};

SideSend sides_of(const PanelOptions& options);

// Side rule: the first officer's event only on that side, the captain's only
// on the captain's, otherwise both, by default the first officer's first.
void send_to_sides(const PanelOptions& options, const SideEvents& events, std::int32_t data, SimSink& sim,
                   SideOrder order = SideOrder::FirstOfficerFirst);

// The events of the sides `to` chooses, by default the first officer's first;
// for rules that choose the sides otherwise.
void send_to(const SideSend& to, const SideEvents& events, std::int32_t data, SimSink& sim,
             SideOrder order = SideOrder::FirstOfficerFirst);

// Report rule: as the side rule, but a side gets its event only when its
// current value differs from the reported `position`.
void report_to_sides(const PanelOptions& options, const SideEvents& events, const SideValues& now,
                     int position, SimSink& sim, SideOrder order = SideOrder::FirstOfficerFirst);

// Both sides toggled when they agree, otherwise only the captain's, which
// brings the two back together; the first officer's event goes first.
void toggle_both_agreeing(const SideEvents& events, const SideValues& now, SimSink& sim);

// A side synchronisation's list of events, each with data 0, in order.
void transmit_all(std::span<const std::uint32_t> events, SimSink& sim);

}  // namespace skarveld
