/*
 * Reduces a set of latency samples in microseconds to a few order statistics and formats them in
 * milliseconds.
 */
#include "latency_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace skarveld::bench {
namespace {

double rank(const std::vector<double>& sorted, double percentile)
{
    // The rank counts from 1: the median of 5 samples is ceil(2.5) = 3, so sorted[2]. The clamp
    // needs at least one sample, which summarize ensures by returning early.
    const auto index = static_cast<std::size_t>(std::ceil(percentile / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(index, 1, sorted.size()) - 1];
}

}  // namespace

LatencySummary summarize(std::vector<double> samples_us)
{
    LatencySummary summary;
    if (samples_us.empty()) {
        return summary;
    }
    // The samples were taken by value, so sorting leaves the caller's order as it was.
    std::sort(samples_us.begin(), samples_us.end());
    summary.count = samples_us.size();
    summary.median_us = rank(samples_us, 50);
    summary.p99_us = rank(samples_us, 99);
    summary.min_us = samples_us.front();
    summary.max_us = samples_us.back();
    return summary;
}

std::string describe(const LatencySummary& summary)
{
    char text[160];
    std::snprintf(text, sizeof text, "median %.2f ms, p99 %.2f ms, min %.2f ms, max %.2f ms (%zu samples)",
                  summary.median_us / 1000, summary.p99_us / 1000, summary.min_us / 1000, summary.max_us / 1000,
                  summary.count);
    return text;
}

}  // namespace skarveld::bench
