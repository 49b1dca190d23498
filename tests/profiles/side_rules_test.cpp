/*
 * Checks the two ways a panel setting reaches the captain's and first officer's events:
 * send_to_sides sends regardless of the present state, while report_to_sides first compares each
 * side. Both let efis_c_status choose the sides.
 */
#include "profiles/common/side_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/recording_sim.h"

namespace skarveld::test {
namespace {

using Event = RecordingSim::Event;

constexpr SideEvents kNavaid{525, 474};  // first officer, captain

// Setting 1 means captain, 2 first officer, and anything else both, as 7 shows.
TEST(SideRules, SelectorGoesToTheSidesTheOptionChooses)
{
    const struct {
        const char* id;
        int efis_c_status;
        std::vector<Event> events;
    } kCases[] = {
        {"both-first-officer-first", 0, {{525, 2}, {474, 2}}},
        {"captain", 1, {{474, 2}}},
        {"first-officer", 2, {{525, 2}}},
        {"unknown-setting-is-both", 7, {{525, 2}, {474, 2}}},
    };
    for (const auto& c : kCases) {
        PanelOptions options;
        options.efis_c_status = c.efis_c_status;
        RecordingSim sim;
        send_to_sides(options, kNavaid, 2, sim);
        EXPECT_EQ(sim.events, c.events) << c.id;
    }
}

// The reported value is 1 and SideValues lists the first officer first. With {1, 0} only the
// captain's 474 is sent; with {0, 1} and the captain chosen nothing is, since the differing side
// is not selected. The order argument matters only when both sides are sent.
TEST(SideRules, ReportCorrectsOnlyTheSidesThatDiffer)
{
    const struct {
        const char* id;
        int efis_c_status;
        SideValues now;
        SideOrder order;
        std::vector<Event> events;
    } kCases[] = {
        {"both-differ", 0, {0, 0}, SideOrder::FirstOfficerFirst, {{525, 1}, {474, 1}}},
        {"both-differ-captain-first", 0, {0, 0}, SideOrder::CaptainFirst, {{474, 1}, {525, 1}}},
        {"first-officer-agrees", 0, {1, 0}, SideOrder::FirstOfficerFirst, {{474, 1}}},
        {"captain-agrees", 0, {0, 1}, SideOrder::CaptainFirst, {{525, 1}}},
        {"both-agree", 0, {1, 1}, SideOrder::FirstOfficerFirst, {}},
        {"captain-only-differs-elsewhere", 1, {0, 1}, SideOrder::FirstOfficerFirst, {}},
        {"first-officer-only", 2, {0, 0}, SideOrder::CaptainFirst, {{525, 1}}},
    };
    for (const auto& c : kCases) {
        PanelOptions options;
        options.efis_c_status = c.efis_c_status;
        RecordingSim sim;
        report_to_sides(options, kNavaid, c.now, 1, sim, c.order);
        EXPECT_EQ(sim.events, c.events) << c.id;
    }
}

}  // namespace
}  // namespace skarveld::test
