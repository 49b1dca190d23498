// The module's events fall in two kinds: refresh events, which the profiles'
// refresh lists send to have a value published, and commands, which operate
// the cockpit. A command in a refresh list would work the cockpit six times
// a second; a refresh event missing from every list leaves its area stale.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string_view>

#include "profiles/default/stock_refresh.h"
#include "profiles/fenix/fenix_refresh.h"
#include "profiles/flybywire/flybywire_refresh.h"
#include "profiles/inibuilds/inibuilds_refresh.h"
#include "profiles/unsupported/unsupported_refresh.h"
#include "sim/lvar_event_names.h"

namespace skarveld {
namespace {

struct IdRange {
    std::uint32_t first;
    std::uint32_t last;
};

// The command events, as runs of event ids: the module's events that no
// refresh list sends.
constexpr IdRange kCommandEvents[] = {
    {207, 211}, {214, 220}, {222, 225}, {238, 239}, {241, 242}, {245, 250}, {253, 255},
    {257, 257}, {275, 276}, {294, 320}, {323, 323}, {326, 327}, {332, 335}, {338, 340},
    {343, 344}, {346, 346}, {381, 427}, {435, 441}, {444, 444}, {467, 492}, {500, 501},
    {525, 566}, {591, 623}, {626, 627}, {636, 647}, {650, 651}, {653, 653}, {701, 743},
};

bool is_module_event(std::string_view name)
{
    return name.starts_with("Halcyonwerk-") || name.starts_with("Brindlecove-");
}

std::set<std::uint32_t> refresh_events()
{
    std::set<std::uint32_t> events;
    const std::span<const RefreshRow> lists[] = {kStockRefresh, kFlybywireRefresh, kFlybywireNewRefresh,
                                                 kFenixRefresh, kIniRefresh,        kUnsupportedRefresh};
    for (const std::span<const RefreshRow> list : lists) {
        for (const RefreshRow& row : list) {
            events.insert(row.event);
        }
    }
    return events;
}

TEST(ModuleEvents, CommandsAreTheModuleEventsThatNoRefreshListSends)
{
    std::set<std::uint32_t> expected;
    for (const IdRange& range : kCommandEvents) {
        for (std::uint32_t event = range.first; event <= range.last; ++event) {
            expected.insert(event);
        }
    }
    ASSERT_EQ(expected.size(), 290u);

    const std::set<std::uint32_t> refresh = refresh_events();
    std::set<std::uint32_t> commands;
    for (std::uint32_t event = kFirstEvent; event < kFirstEvent + kEventCount; ++event) {
        const std::string_view name = lvareventname[event - kFirstEvent];
        if (is_module_event(name) && !refresh.contains(event)) {
            commands.insert(event);
        }
    }
    EXPECT_EQ(commands, expected);
    for (const std::uint32_t event : refresh) {
        EXPECT_TRUE(is_module_event(lvareventname[event - kFirstEvent])) << event << " is not the module's";
    }
}

}  // namespace
}  // namespace skarveld
