#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "double_session.h"
#include "simdouble/module.h"

namespace skarveld::simdouble::test {

// A run of the bridge's area ids, both ends included.
struct AreaRange {
    std::uint32_t first;
    std::uint32_t last;
};

// The data word of a refresh request: the area id, 26 above it for the
// Fenix FCU value returns, 9 below it for the iniBuilds FCU values.
inline sc::DWORD refresh_word(std::uint32_t area)
{
    if (area >= 49 && area <= 56) {
        return area + 26;
    }
    return area >= 57 && area <= 82 ? area - 9 : area;
}

inline void map_areas(std::span<const AreaRange> ranges, Registry& registry)
{
    for (const AreaRange& range : ranges) {
        for (std::uint32_t area = range.first; area <= range.last; ++area) {
            registry.area_names[area] = std::string(bridge_area(area));
        }
    }
}

// The mapped areas that no bridge event makes the module publish.
inline std::vector<std::string> areas_without_refresh(const Registry& registry)
{
    std::vector<std::string> missing;
    ModuleState module = default_module();
    for (const auto& [area, name] : registry.area_names) {
        bool answered = false;
        for (std::uint32_t event = kFirstEvent; event < kFirstEvent + kEventCount && !answered; ++event) {
            answered = module_answer(bridge_event(event), refresh_word(area), registry, module) == name;
        }
        if (!answered) {
            missing.push_back(name);
        }
    }
    return missing;
}

}  // namespace skarveld::simdouble::test
