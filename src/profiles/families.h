#pragma once
// Every aircraft family with a folder of its own, listed once: the profile
// table takes their entries from this list and ProfileStates their states.
// A new family brings its folder and one name here; which aircraft it
// serves is aircraft identification's rule.
#include <array>
#include <tuple>

#include "profiles/default/stock_profile.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/inibuilds/inibuilds_profile.h"

namespace skarveld {

template <class... Family>
struct FamilyList {
    using States = std::tuple<typename Family::State...>;
    static constexpr std::array<ProfileRow, sizeof...(Family)> rows{{{Family::aircraft, Family::entry}...}};
};

using Families = FamilyList<StockFamily, FlybywireFamily, FenixFamily, InibuildsFamily>;

}  // namespace skarveld
