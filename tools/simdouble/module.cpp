/*
 * Plays the module's side of the exchange: the values it starts with, the events that belong to
 * it, and the area it writes in answer to a ping or a refresh request. A refresh is resolved in
 * two steps: the event name gives an area name, from a fixed table or by swapping a prefix, and
 * the data word is then checked against the id registered for that area. State lives in the
 * caller's ModuleState, which the ping changes and a refresh does not.
 */
#include "simdouble/module.h"

#include "sim/module_contract.h"

namespace skarveld::simdouble {
namespace {

// Compared with case, as all event names here are.
constexpr std::string_view kModulePrefixes[] = {"Halcyonwerk-", "Brindlecove-"};
constexpr std::string_view kPingEventName = "Brindlecove-lvar_access.PING";
constexpr std::string_view kPingAreaName = "Brindlecove_PING";
// Newer refresh events name their area: "Brindlecove-lvar_access.X" asks for
// the area "Brindlecove_X".
constexpr std::string_view kNamedRefreshPrefix = "Brindlecove-lvar_access.";
constexpr std::string_view kNamedAreaPrefix = "Brindlecove_";

// Areas not listed have no entry at the start; the reactions read a missing entry as 0.
struct StartValue {
    std::string_view area;
    double value;
};

// The default Airbus: increment 100, selected values shown, V/S window on,
// barometer in hPa.
constexpr StartValue kStartValues[] = {
    {"Halcyonwerk-INC", 100},
    {"Halcyonwerk-SHOWSPD", 1},
    {"Halcyonwerk-SHOWHDG", 1},
    {"Halcyonwerk-VSSTATE", 2},
    {"Brindlecove_FBW_EFIS_BAROSELECTOR_OUT", 1},
};

// Older refresh events, whose names do not follow the areas' names; their
// data word is the area id.
struct RefreshRow {
    std::string_view event;
    std::string_view area;
};

// Matched whole and with case, so the mixed spellings lvar_access and LVAR_ACCESS must stay
// exactly as the client sends them.
constexpr RefreshRow kHalcyonwerkRefresh[] = {
    {"Halcyonwerk-lvar_access.fbwreturn", "Halcyonwerk-fbw"},
    {"Halcyonwerk-lvar_access.fenix", "Halcyonwerk-fenix"},
    {"Halcyonwerk-lvar_access.A320", "Halcyonwerk-A320"},
    {"Halcyonwerk-LVAR_ACCESS.AP1return", "Halcyonwerk-AP1def"},
    {"Halcyonwerk-LVAR_ACCESS.AP2return", "Halcyonwerk-AP2def"},
    {"Halcyonwerk-lvar_access.TRKreturn", "Halcyonwerk-APdef"},
    {"Halcyonwerk-lvar_access.inc", "Halcyonwerk-INC"},
    {"Halcyonwerk-LVAR_ACCESS.SHOWSPD", "Halcyonwerk-SHOWSPD"},
    {"Halcyonwerk-LVAR_ACCESS.SHOWHDG", "Halcyonwerk-SHOWHDG"},
    {"Halcyonwerk-LVAR_ACCESS.VSSTATE", "Halcyonwerk-VSSTATE"},
    {"Halcyonwerk-lvar_access.LSreturn", "Halcyonwerk-LS"},
    {"Halcyonwerk-lvar_access_fbw.SPDreturn", "Halcyonwerk-SPD"},
    {"Halcyonwerk-lvar_access_fbw.HDGreturn", "Halcyonwerk-HDG"},
    {"Halcyonwerk-lvar_access_fbw.VSreturn", "Halcyonwerk-VS"},
    {"Halcyonwerk-lvar_access_fbw.FPAreturn", "Halcyonwerk-FPA"},
    {"Halcyonwerk-lvar_access_fbw.AP1return", "Halcyonwerk-AP1"},
    {"Halcyonwerk-lvar_access_fbw.AP2return", "Halcyonwerk-AP2"},
    {"Halcyonwerk-lvar_access_fbw.TRKreturn", "Halcyonwerk-TRK"},
    {"Halcyonwerk-lvar_access_fbw.THRreturn", "Halcyonwerk-THR"},
    {"Halcyonwerk-lvar_access_fbw.LOCreturn", "Halcyonwerk-LOC"},
    {"Halcyonwerk-lvar_access_fbw.APPRreturn", "Halcyonwerk-APPR"},
    {"Halcyonwerk-lvar_access_fbw.EXPEDreturn", "Halcyonwerk-EXPD"},
    {"Halcyonwerk-lvar_access_fbw.SPDDASHreturn", "Halcyonwerk-SPDDASH"},
    {"Halcyonwerk-lvar_access_fbw.SPDDOTreturn", "Halcyonwerk-SPDDOT"},
    {"Halcyonwerk-lvar_access_fbw.HDGDASHreturn", "Halcyonwerk-HDGDASH"},
    {"Halcyonwerk-lvar_access_fbw.HDGDOTreturn", "Halcyonwerk-HDGDOT"},
    {"Halcyonwerk-lvar_access_fbw.ALTMANreturn", "Halcyonwerk-ALTMAN"},
    {"Halcyonwerk-lvar_access_fbw.VSMANreturn", "Halcyonwerk-VSMAN"},
    {"Halcyonwerk-lvar_access.LS1return", "Halcyonwerk-LS1"},
    {"Halcyonwerk-lvar_access.LS2return", "Halcyonwerk-LS2"},
    {"Halcyonwerk-lvar_access.announ-fbw", "Halcyonwerk-announ-fbw"},
    {"Halcyonwerk-lvar_access.announ-fenix", "Halcyonwerk-announ-fenix"},
    {"Halcyonwerk-lvar_access.fenix_loc", "Halcyonwerk-loc_fenix"},
    {"Halcyonwerk-lvar_access.fenix_trk", "Halcyonwerk-trk_fenix"},
    {"Halcyonwerk-lvar_access.fenix_exped", "Halcyonwerk-EXPED_fenix"},
    {"Halcyonwerk-lvar_access.fenix_speeddot", "Halcyonwerk-speeddot_fenix"},
    {"Halcyonwerk-lvar_access.fenix_ATHR", "Halcyonwerk-ATHR_fenix"},
    {"Halcyonwerk-lvar_access.fenix_AP2", "Halcyonwerk-AP2_fenix"},
    {"Halcyonwerk-lvar_access.fenix_HEADINGDOT", "Halcyonwerk-headingdot_fenix"},
    {"Halcyonwerk-lvar_access.fenix_ALTITUDEDOT", "Halcyonwerk-altitudedot_fenix"},
    {"Halcyonwerk-lvar_access.fenix_APPROACH", "Halcyonwerk-approach_fenix"},
    {"Halcyonwerk-lvar_access.fenix_MACH", "Halcyonwerk-mach_fenix"},
    {"Halcyonwerk-lvar_access.fenix_AP1", "Halcyonwerk-AP1_fenix"},
    {"Halcyonwerk-lvar_access.LS1return-fenix", "Halcyonwerk-LS1-fenix"},
    {"Halcyonwerk-lvar_access.LS2return-fenix", "Halcyonwerk-LS2-fenix"},
    {"Halcyonwerk-lvar_access.FD1return-fenix", "Halcyonwerk-FD1-fenix"},
    {"Halcyonwerk-lvar_access.FD2return-fenix", "Halcyonwerk-FD2-fenix"},
};

// The module numbers some areas its own way: the refresh word is the area
// id plus an offset for these ranges of area ids.
struct Numbering {
    // Both ends belong to the range.
    sc::DWORD first_area;
    sc::DWORD last_area;
    std::int64_t offset;
};

// Area 49 expects word 75 and area 56 word 82; area 57 expects 48 and area 82 expects 73. Words
// can coincide with those of other areas, 48 also being area 48's own, which does no harm because
// the event name picks the area and the word only confirms it.
constexpr Numbering kModuleNumbering[] = {
    {49, 56, +26},  // the Fenix value returns
    {57, 82, -9},   // the iniBuilds A320 values
};

// Works in 64 signed bits, so a negative offset cannot wrap around as it would in unsigned
// arithmetic. The first matching range wins, and ids outside the ranges are their own word.
std::int64_t module_word(sc::DWORD area_id)
{
    for (const Numbering& range : kModuleNumbering) {
        if (area_id >= range.first_area && area_id <= range.last_area) {
            return area_id + range.offset;
        }
    }
    return area_id;
}

// The area a refresh event names, with the word the module expects for it.
std::optional<std::string> refreshed_area(std::string_view event_name)
{
    // The table goes first because its names follow no rule that could be computed.
    for (const RefreshRow& row : kHalcyonwerkRefresh) {
        if (row.event == event_name) {
            return std::string(row.area);
        }
    }
    // Any name with this prefix yields an area, commands included:
    // Brindlecove-lvar_access.A320v2_setSPD becomes Brindlecove_A320v2_setSPD. The registry lookup
    // in module_answer then decides whether such an area exists for the client.
    if (event_name.starts_with(kNamedRefreshPrefix)) {
        return std::string(kNamedAreaPrefix) + std::string(event_name.substr(kNamedRefreshPrefix.size()));
    }
    return std::nullopt;
}

}  // namespace

ModuleState default_module()
{
    ModuleState module;
    for (const StartValue& start : kStartValues) {
        module.values.emplace(start.area, start.value);
    }
    return module;
}

// Covers commands as well as refresh requests; apply_reactions uses it to ignore them while the
// module is not installed.
bool is_module_event(std::string_view event_name)
{
    for (std::string_view prefix : kModulePrefixes) {
        if (event_name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> module_answer(std::string_view event_name, sc::DWORD data, const Registry& registry,
                                         ModuleState& module)
{
    // An absent module stays silent even to the ping, which is how a client can tell that it is
    // missing.
    if (!module.installed) {
        return std::nullopt;
    }
    // Must come before the refresh lookup: the ping's name also carries the named refresh prefix
    // and would otherwise be checked against an area id instead of the ping word.
    if (event_name == kPingEventName) {
        if (static_cast<std::int32_t>(data) != ping_request_word) {
            return std::nullopt;
        }
        module.values[std::string(kPingAreaName)] = ping;
        return std::string(kPingAreaName);
    }
    auto area = refreshed_area(event_name);
    if (!area) {
        return std::nullopt;
    }
    // Null when this client has not registered the area, in which case there is nowhere to write
    // an answer.
    const sc::DWORD* area_id = area_id_of(registry, *area);
    // With the area registered as id 57, only data word 48 gets an answer; 57 itself is refused.
    if (area_id == nullptr || module_word(*area_id) != static_cast<std::int64_t>(data)) {
        return std::nullopt;
    }
    return area;
}

}  // namespace skarveld::simdouble
