/*
 * Feeds timed requests to RequestPacing and checks each verdict: one is served once 5000 ms have
 * passed since the last served, the first dropped in between is told, and later ones are dropped
 * silently.
 */
#include "app/request_pacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skarveld {
namespace {

using V = RequestVerdict;

struct Request {
    int at;  // ms
    RequestVerdict verdict;
};

struct Case {
    const char* id;
    std::vector<Request> requests;
};

const Case kCases[] = {
    {"first-is-served", {{0, V::serve}}},
    {"burst-is-told-once", {{0, V::serve}, {10, V::drop_and_tell}, {20, V::drop}, {4999, V::drop}}},
    {"spacing-ends-the-drops", {{0, V::serve}, {100, V::drop_and_tell}, {5000, V::serve}, {5001, V::drop_and_tell}}},
    // The spacing counts from the last request served, not the last dropped.
    {"drops-do-not-extend-it", {{1000, V::serve}, {5900, V::drop_and_tell}, {6000, V::serve}}},
    {"far-apart-all-served", {{0, V::serve}, {7000, V::serve}, {60000, V::serve}}},
};

TEST(RequestPacing, ServesOneRequestPerSpacingAndTellsTheFirstDropped)
{
    for (const Case& c : kCases) {
        // New for each case, because a verdict depends on the requests before it; the rows list
        // their times in rising order.
        RequestPacing pacing;
        for (const Request& r : c.requests) {
            EXPECT_EQ(pacing.on_request(Millis(r.at)), r.verdict) << c.id << " at " << r.at << " ms";
        }
    }
}

}  // namespace
}  // namespace skarveld
