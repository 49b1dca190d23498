/*
 * One constant table feeds both functions: default_aircraft() copies its rows into the two maps of
 * SimVars, and var_kind() searches the same rows. A variable added to the table so gets its start
 * value and becomes known in one step. Names are compared whole, with case and index, so each
 * index needs a row of its own.
 */
#include "simdouble/simvars.h"

namespace skarveld::simdouble {
namespace {

// Only the value that fits `kind` is read; the other one is ignored.
struct KnownVar {
    std::string_view name;
    VarKind kind;
    double number;
    std::string_view text;
};

// Every simulation variable the double simulates, with the default Airbus's
// start value; a definition naming any other variable gets no data.
constexpr KnownVar kKnownVars[] = {
    {"ATC TYPE", VarKind::text, 0, "TT:ATCCOM.ATC_NAME AIRBUS.0.text"},
    {"ATC HEAVY", VarKind::number, 0, ""},
    {"ATC NAME", VarKind::text, 0, "Airbus"},
    {"ATC MODEL", VarKind::text, 0, "ATCCOM.AC_MODEL_A320.0.text"},
    {"TITLE", VarKind::text, 0, "Airbus A320neo"},
    {"AUTOPILOT AIRSPEED HOLD VAR:1", VarKind::number, 250, ""},
    {"AUTOPILOT MACH HOLD VAR:1", VarKind::number, 0.78, ""},
    {"AUTOPILOT HEADING LOCK DIR:3", VarKind::number, 90, ""},
    {"AUTOPILOT APPROACH HOLD", VarKind::number, 0, ""},
    {"AUTOPILOT GLIDESLOPE HOLD", VarKind::number, 0, ""},
    {"AUTOPILOT ALTITUDE LOCK VAR:3", VarKind::number, 10000, ""},
    {"AUTOPILOT ALTITUDE SLOT INDEX", VarKind::number, 1, ""},
    {"AUTOPILOT SPEED SLOT INDEX", VarKind::number, 1, ""},
    {"AUTOPILOT HEADING SLOT INDEX", VarKind::number, 1, ""},
    {"AUTOPILOT VERTICAL HOLD VAR:3", VarKind::number, 0, ""},
    {"AUTOPILOT MANAGED SPEED IN MACH", VarKind::number, 0, ""},
    {"AUTOPILOT THROTTLE ARM", VarKind::number, 0, ""},
    {"AUTOPILOT FLIGHT DIRECTOR ACTIVE:1", VarKind::number, 1, ""},
    {"AUTOPILOT FLIGHT DIRECTOR ACTIVE:2", VarKind::number, 1, ""},
    {"AUTOPILOT ATTITUDE HOLD", VarKind::number, 0, ""},
    {"AUTOPILOT MASTER", VarKind::number, 0, ""},
    {"ZULU TIME", VarKind::number, 43200, ""},
    {"KOHLSMAN SETTING MB:1", VarKind::number, 1013.25, ""},
    {"KOHLSMAN SETTING HG:1", VarKind::number, 29.92, ""},
    {"KOHLSMAN SETTING MB:2", VarKind::number, 1013.25, ""},
    {"KOHLSMAN SETTING HG:2", VarKind::number, 29.92, ""},
};

}  // namespace

SimVars default_aircraft()
{
    SimVars vars;
    for (const KnownVar& var : kKnownVars) {
        if (var.kind == VarKind::number) {
            // emplace keeps the first of two rows with the same name and kind, and var_kind()
            // stops at the first match too, so both agree on duplicates.
            vars.numbers.emplace(var.name, var.number);
        } else {
            vars.strings.emplace(var.name, var.text);
        }
    }
    return vars;
}

// Asks the table, not a live SimVars, so a variable that a scenario sets does not become known by
// that. `AUTOPILOT ALTITUDE LOCK VAR:3` is found, while the same name with `:1` gives nullopt.
std::optional<VarKind> var_kind(std::string_view name)
{
    for (const KnownVar& var : kKnownVars) {
        if (var.name == name) {
            return var.kind;
        }
    }
    return std::nullopt;
}

}  // namespace skarveld::simdouble
