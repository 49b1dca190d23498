#pragma once
// Summaries of latency samples, printed as the benchmarks report them.
#include <chrono>
#include <string>
#include <vector>

namespace skarveld::bench {

using Micros = std::chrono::duration<double, std::micro>;

struct LatencySummary {
    std::size_t count = 0;
    double median_us = 0;
    double p99_us = 0;
    double min_us = 0;
    double max_us = 0;
};

// Nearest-rank percentiles; all zero for no samples.
LatencySummary summarize(std::vector<double> samples_us);

// "median 1.23 ms, p99 2.34 ms, min 0.90 ms, max 3.10 ms (300 samples)"
std::string describe(const LatencySummary& summary);

}  // namespace skarveld::bench
