#include "simdouble/cockpit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skarveld::simdouble {
namespace {

enum class Effect {
    toggle,     // 0 <-> 1
    set,        // = amount
    from_data,  // = signed data word x amount
    add,        // += amount, kept within [low, high]
    add_wrap,   // += amount, modulo high
    loc_hold,   // localizer only, or off when it is already on
    apr_hold,   // localizer and glideslope, or off when both are on
};

enum class Store { simvar, module };

struct Reaction {
    std::string_view event;
    Effect effect;
    Store store;
    std::string_view target;
    double amount;
    double low;
    double high;
};

constexpr std::string_view kHeading = "AUTOPILOT HEADING LOCK DIR:3";
constexpr std::string_view kSpeed = "AUTOPILOT AIRSPEED HOLD VAR:1";
constexpr std::string_view kMach = "AUTOPILOT MACH HOLD VAR:1";
constexpr std::string_view kAltitude = "AUTOPILOT ALTITUDE LOCK VAR:3";
constexpr std::string_view kVerticalSpeed = "AUTOPILOT VERTICAL HOLD VAR:3";
constexpr std::string_view kApproach = "AUTOPILOT APPROACH HOLD";
constexpr std::string_view kGlideslope = "AUTOPILOT GLIDESLOPE HOLD";
// One hectopascal in inches of mercury, and the module's baro word: hPa x 16.
constexpr double kHpaPerInHg = 33.86389;
constexpr double kBaroWordPerHpa = 16;

// Several rows may share an event; all of them apply, in table order.
constexpr Reaction kReactions[] = {
    {"HEADING_BUG_INC", Effect::add_wrap, Store::simvar, kHeading, 1, 0, 360},
    {"HEADING_BUG_DEC", Effect::add_wrap, Store::simvar, kHeading, -1, 0, 360},
    {"AP_SPD_VAR_INC", Effect::add, Store::simvar, kSpeed, 1, 100, 399},
    {"AP_SPD_VAR_DEC", Effect::add, Store::simvar, kSpeed, -1, 100, 399},
    {"AP_MACH_VAR_INC", Effect::add, Store::simvar, kMach, 0.01, 0.10, 0.99},
    {"AP_MACH_VAR_DEC", Effect::add, Store::simvar, kMach, -0.01, 0.10, 0.99},
    {"AP_ALT_VAR_INC", Effect::add, Store::simvar, kAltitude, 100, 100, 49000},
    {"AP_ALT_VAR_DEC", Effect::add, Store::simvar, kAltitude, -100, 100, 49000},
    {"AP_VS_VAR_INC", Effect::add, Store::simvar, kVerticalSpeed, 100, -6000, 6000},
    {"AP_VS_VAR_DEC", Effect::add, Store::simvar, kVerticalSpeed, -100, -6000, 6000},
    {"AUTO_THROTTLE_ARM", Effect::toggle, Store::simvar, "AUTOPILOT THROTTLE ARM", 0, 0, 0},
    {"TOGGLE_FLIGHT_DIRECTOR", Effect::toggle, Store::simvar, "AUTOPILOT FLIGHT DIRECTOR ACTIVE:1", 0, 0, 0},
    {"AP_ATT_HOLD", Effect::toggle, Store::simvar, "AUTOPILOT ATTITUDE HOLD", 0, 0, 0},
    {"AP_MASTER", Effect::toggle, Store::simvar, "AUTOPILOT MASTER", 0, 0, 0},
    {"AP_LOC_HOLD", Effect::loc_hold, Store::simvar, kApproach, 0, 0, 0},
    {"AP_APR_HOLD", Effect::apr_hold, Store::simvar, kApproach, 0, 0, 0},
    {"Halcyonwerk-lvar_access.AP1", Effect::toggle, Store::module, "Halcyonwerk-AP1def", 0, 0, 0},
    {"Halcyonwerk-lvar_access.ap2", Effect::toggle, Store::module, "Halcyonwerk-AP2def", 0, 0, 0},
    {"Halcyonwerk-lvar_access.trk", Effect::toggle, Store::module, "Halcyonwerk-APdef", 0, 0, 0},
    {"Halcyonwerk-lvar_access.LS", Effect::toggle, Store::module, "Halcyonwerk-LS", 0, 0, 0},
    {"Halcyonwerk-lvar_access.apinc100", Effect::set, Store::module, "Halcyonwerk-INC", 100, 0, 0},
    {"Halcyonwerk-lvar_access.apinc1000", Effect::set, Store::module, "Halcyonwerk-INC", 1000, 0, 0},
    {"Halcyonwerk-lvar_access.showh", Effect::set, Store::module, "Halcyonwerk-SHOWHDG", 1, 0, 0},
    {"Halcyonwerk-lvar_access.shows", Effect::set, Store::module, "Halcyonwerk-SHOWSPD", 1, 0, 0},
    {"Halcyonwerk-lvar_access.VSZERO", Effect::set, Store::module, "Halcyonwerk-VSSTATE", 1, 0, 0},
    {"Halcyonwerk-lvar_access.VSZERO", Effect::set, Store::simvar, kVerticalSpeed, 0, 0, 0},
    {"Halcyonwerk-lvar_access.VSHOLD", Effect::set, Store::module, "Halcyonwerk-VSSTATE", 2, 0, 0},
    {"Halcyonwerk-lvar_access.MANAGEDHDG", Effect::set, Store::simvar, "AUTOPILOT HEADING SLOT INDEX", 2, 0, 0},
    {"Halcyonwerk-lvar_access.SELECTEDHDG", Effect::set, Store::simvar, "AUTOPILOT HEADING SLOT INDEX", 1, 0, 0},
    {"Halcyonwerk-lvar_access.MANAGEDSPEED", Effect::set, Store::simvar, "AUTOPILOT SPEED SLOT INDEX", 2, 0, 0},
    {"Halcyonwerk-lvar_access.SELECTEDSPEED", Effect::set, Store::simvar, "AUTOPILOT SPEED SLOT INDEX", 1, 0, 0},
    {"Halcyonwerk-lvar_access.MANAGEDALT", Effect::set, Store::simvar, "AUTOPILOT ALTITUDE SLOT INDEX", 2, 0, 0},
    {"Halcyonwerk-lvar_access.SELECTEDALT", Effect::set, Store::simvar, "AUTOPILOT ALTITUDE SLOT INDEX", 1, 0, 0},
    {"Halcyonwerk-lvar_access.mach", Effect::toggle, Store::simvar, "AUTOPILOT MANAGED SPEED IN MACH", 0, 0, 0},
    {"Brindlecove-lvar_access.EVENT_SPDSETDEF", Effect::from_data, Store::simvar, kSpeed, 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_MACHSETDEF", Effect::from_data, Store::simvar, kMach, 0.01, 0, 0},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET", Effect::from_data, Store::simvar, "KOHLSMAN SETTING MB:1",
     1 / kBaroWordPerHpa, 0, 0},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET", Effect::from_data, Store::simvar, "KOHLSMAN SETTING HG:1",
     1 / kBaroWordPerHpa / kHpaPerInHg, 0, 0},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_BAROMODE_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR", Effect::from_data, Store::module,
     "Brindlecove_FBW_EFIS_BAROSELECTOR_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_CSTR", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_CSTR_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_WPT", Effect::from_data, Store::module, "Brindlecove_STOCK_EFIS_WPT_OUT",
     1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_ARPT", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_ARPT_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_VORD", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_VORD_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDB", Effect::from_data, Store::module, "Brindlecove_STOCK_EFIS_NDB_OUT",
     1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDMODE", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_NDMODE_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDRANGE", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_NDRANGE_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NAVAID_1", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_NAVAID_1_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_EFIS_NAVAID_2", Effect::from_data, Store::module,
     "Brindlecove_STOCK_EFIS_NAVAID_2_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_ECAM_NAVAID_1", Effect::from_data, Store::module,
     "Brindlecove_STOCK_ECAM_NAVAID_1_OUT", 1, 0, 0},
    {"Brindlecove-lvar_access.EVENT_STOCK_ECAM_NAVAID_2", Effect::from_data, Store::module,
     "Brindlecove_STOCK_ECAM_NAVAID_2_OUT", 1, 0, 0},
};

double& value_of(const Reaction& row, SimVars& vars, ModuleState& module)
{
    auto& values = row.store == Store::simvar ? vars.numbers : module.values;
    auto found = values.find(row.target);
    if (found == values.end()) {
        found = values.emplace(std::string(row.target), 0.0).first;
    }
    return found->second;
}

// The approach mode as the Airbus shows it: localizer alone is APPROACH HOLD
// without GLIDESLOPE HOLD; the full approach has both.
void set_approach(SimVars& vars, bool approach, bool glideslope)
{
    vars.numbers[std::string(kApproach)] = approach ? 1 : 0;
    vars.numbers[std::string(kGlideslope)] = glideslope ? 1 : 0;
}

void apply_approach(Effect effect, SimVars& vars)
{
    const bool approach = vars.numbers[std::string(kApproach)] == 1;
    const bool glideslope = vars.numbers[std::string(kGlideslope)] == 1;
    if (effect == Effect::loc_hold) {
        set_approach(vars, !(approach && !glideslope), false);
        return;
    }
    const bool full_approach = !(approach && glideslope);
    set_approach(vars, full_approach, full_approach);
}

void apply_row(const Reaction& row, sc::DWORD data, SimVars& vars, ModuleState& module)
{
    if (row.effect == Effect::loc_hold || row.effect == Effect::apr_hold) {
        apply_approach(row.effect, vars);
        return;
    }
    double& value = value_of(row, vars, module);
    switch (row.effect) {
    case Effect::toggle:
        value = value == 0 ? 1 : 0;
        break;
    case Effect::set:
        value = row.amount;
        break;
    case Effect::from_data:
        value = static_cast<std::int32_t>(data) * row.amount;
        break;
    case Effect::add:
        value = std::clamp(value + row.amount, row.low, row.high);
        break;
    default:
        value = std::fmod(std::fmod(value + row.amount, row.high) + row.high, row.high);
        break;
    }
}

}  // namespace

void apply_event(std::string_view event_name, sc::DWORD data, SimVars& vars, ModuleState& module)
{
    if (is_module_event(event_name) && !module.installed) {
        return;
    }
    for (const Reaction& row : kReactions) {
        if (row.event == event_name) {
            apply_row(row, data, vars, module);
        }
    }
}

}  // namespace skarveld::simdouble
