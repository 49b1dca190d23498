#pragma once
// The report's text of the traffic records, made only when a report is
// written.
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "base/traffic_ring.h"

namespace skarveld {

// One line per record of `records` (oldest first), its continued bytes
// joined to it; continued bytes whose record was overwritten are left out.
// Each line starts with the seconds from `start` to the record.
std::vector<std::string> traffic_lines(std::span<const TrafficRecord> records,
                                       std::chrono::steady_clock::time_point start);

}  // namespace skarveld
