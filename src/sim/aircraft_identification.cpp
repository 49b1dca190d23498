/*
 * Turns simulator messages into a profile number in two stages. Object data sets the class and
 * variant flags from the model and title strings, and client data sets the probe values;
 * select_aircraft then combines class and probes into `aircraft`. Everything is kept in one
 * AircraftIdentification passed by reference, so a value stays in force until a later message or a
 * reset replaces it. The title rule reads INI_RR, which the model rule sets, so a title counts
 * only after an empty model string has been applied.
 */
#include "sim/aircraft_identification.h"

#include "sim/module_contract.h"
#include "sim/registration_tables.h"
#include "base/numbers.h"

namespace skarveld {
namespace {

using Flag = int AircraftIdentification::*;

// apply_model clears these flags before it raises one, so at most one is set afterwards. A variant
// used in kModels but left out of this list would stay raised when the model changes.
constexpr Flag kVariantFlags[] = {
    &AircraftIdentification::LVFR_330, &AircraftIdentification::FBW_380, &AircraftIdentification::FBW_320,
    &AircraftIdentification::INI_BEL,  &AircraftIdentification::INI_RR,
};

// Lies outside the classes 0 to 4, so it cannot be confused with a real one.
constexpr int kKeepClass = -1;

struct ModelRow {
    std::string_view model;
    Flag variant;  // the one variant flag raised, or none
    int acf;       // the class, or kKeepClass
};

// Tested in this order, first match wins. The first six rows are the
// variants; a model matching none of them clears every variant flag, which
// is what a row without a variant does below.
constexpr ModelRow kModels[] = {
    {"ATCCOM.AC_MODEL_A330.0.text", &AircraftIdentification::LVFR_330, 3},
    {"ATCCOM.AC_MODEL A388.0.text", &AircraftIdentification::FBW_380, 1},
    {"ATCCOM.AC_MODEL A380.0.text", &AircraftIdentification::FBW_380, 1},
    {"A20N", &AircraftIdentification::FBW_320, 1},
    {"Beluga XL", &AircraftIdentification::INI_BEL, 1},
    {"", &AircraftIdentification::INI_RR, kKeepClass},
    {"ATCCOM.AC_MODEL_A320.0.text", nullptr, 3},
    {"ATCCOM.AC_MODEL A320.0.text", nullptr, 3},
    {"ATCCOM.AC_MODEL_A21N.0.text", nullptr, 3},
    {"ATCCOM.AC_MODEL_A318.0.text", nullptr, 3},
    {"ATCCOM.AC_MODEL_A319.0.text", nullptr, 3},
    {"ATCCOM.AC_MODEL A319.0.text", nullptr, 3},
    {"ATCCOM.AC_MODEL_A321.0.text", nullptr, 3},
    {"ATCCOM.AC_MODEL A321.0.text", nullptr, 3},
    {"ATCCOM.AC_MODEL_A20N.0.text", &AircraftIdentification::FBW_320, 1},
    {"ATCCOM.AC_MODEL A310.0.text", nullptr, 0},
    {"A21N", nullptr, 1},
    {"A319", nullptr, 1},
    {"A318", nullptr, 1},
    {"A330", nullptr, 2},
    {"A321", nullptr, 3},
    {"A320", nullptr, 4},
};

// Titles that make an aircraft with an empty model string a class-1 one.
constexpr std::string_view kA330Titles[] = {
    "A330-200 (RR)",     "A330-300 (GE)",     "A330-300 (RR)",    "A330-200 (GE)",     "A330-200 VIP (GE)",
    "A330-200 VIP (RR)", "A330-300P2F (GE)",  "A330-300P2F (RR)", "A330-300 VIP (GE)", "A330-300 VIP (RR)",
};

// Compares whole strings, not prefixes: "A320" finds the class 4 row, while
// "ATCCOM.AC_MODEL_A320.0.text" finds a class 3 row. The pointer refers to the static table and is
// null when no row matches.
const ModelRow* find_model(std::string_view model)
{
    for (const ModelRow& row : kModels) {
        if (row.model == model) {
            return &row;
        }
    }
    return nullptr;
}

bool is_a330_title(std::string_view title)
{
    for (std::string_view known : kA330Titles) {
        if (known == title) {
            return true;
        }
    }
    return false;
}

// Runs `rule` on every datum of the message whose id is `definition`, when
// the message answers that definition's request.
template <class Rule>
void for_each_datum(const SimMessage& message, std::uint32_t definition, Rule rule)
{
    // Registration uses the definition id as request id and as datum id, so one number serves for
    // both tests.
    if (message.dwRequestID != definition) {
        return;
    }
    for (const SimDatum datum : message.data) {
        if (datum.id == definition) {
            rule(datum.text);
        }
    }
}

// The order of the tests is the priority: FlyByWire, then iniBuilds, then Fenix. With fbwlvar 0
// and both other flags 1, the result is kIniBuildsProfile.
int select_for_class_1(const AircraftIdentification& id)
{
    if (id.fbwlvar == 1) {
        return kFlyByWireProfile;
    }
    if (id.inibuilds_a320 == 1) {
        return kIniBuildsProfile;
    }
    if (id.atc_fnx_or_lvfr == 1) {
        return kFenixProfile;
    }
    // apply_fenix_probe stores only 0 or 1; for another value the current profile would be kept.
    return id.atc_fnx_or_lvfr == 0 ? kDefaultProfile : id.aircraft;
}

// Class 3 looks at the Fenix flag alone, so fbwlvar 1 with atc_fnx_or_lvfr 0 still gives
// kDefaultProfile.
int select_for_class_3(const AircraftIdentification& id)
{
    if (id.atc_fnx_or_lvfr == 1) {
        return kFenixProfile;
    }
    return id.atc_fnx_or_lvfr == 0 ? kDefaultProfile : id.aircraft;
}

}  // namespace

void apply_model(AircraftIdentification& id, std::string_view model)
{
    for (Flag flag : kVariantFlags) {
        id.*flag = 0;
    }
    const ModelRow* row = find_model(model);
    // An unknown model ends with every variant flag at 0 and class 0, which select_aircraft turns
    // into kUnsupportedProfile.
    if (row == nullptr) {
        id.acf = 0;
        return;
    }
    if (row->variant != nullptr) {
        id.*(row->variant) = 1;
    }
    // The empty model keeps the previous class until the title rule sets it.
    if (row->acf != kKeepClass) {
        id.acf = row->acf;
    }
}

void apply_title(AircraftIdentification& id, std::string_view title)
{
    if (id.INI_RR == 1) {
        id.acf = is_a330_title(title) ? 1 : 0;
    }
}

void apply_fbw_probe(AircraftIdentification& id, double value)
{
    id.fbwlvar = truncate_to_int(value);
}

// The flags follow the stored 32-bit values; NaN compares false.
void apply_fenix_probe(AircraftIdentification& id, double value)
{
    id.FENIX_ALT = narrow_to_float(value);
    id.atc_fnx_or_lvfr = id.FENIX_ALT > 0.0f ? 1 : 0;
}

void apply_inibuilds_probe(AircraftIdentification& id, double value)
{
    id.A320v2_SPD = narrow_to_float(value);
    // Tests for inequality, so a negative speed raises the flag too, as would a stored NaN, unlike
    // the Fenix test above.
    id.inibuilds_a320 = id.A320v2_SPD != 0.0f ? 1 : 0;
}

void identify_object_data(AircraftIdentification& id, const SimMessage& message)
{
    if (message.dwID != SimMessageKind::ObjectData) {
        return;
    }
    // A message has one request id, so at most one of these two calls has an effect. The title
    // rule therefore works with the INI_RR left by an earlier model message.
    for_each_datum(message, kAtcModelDefinition, [&id](std::string_view text) { apply_model(id, text); });
    for_each_datum(message, kTitleDefinition, [&id](std::string_view text) { apply_title(id, text); });
}

bool identify_client_data(AircraftIdentification& id, const SimMessage& message, ProbeSet probes)
{
    if (message.dwID != SimMessageKind::ClientData) {
        return false;
    }
    if (message.dwRequestID == area_request(kFbwProbeArea)) {
        apply_fbw_probe(id, message.value);
        return true;
    }
    if (message.dwRequestID == area_request(kFenixProbeArea)) {
        apply_fenix_probe(id, message.value);
        return true;
    }
    // With ProbeSet::FbwAndFenix an area 57 message falls through to false, and inibuilds_a320
    // keeps its last value.
    if (message.dwRequestID == area_request(kIniBuildsProbeArea) && probes == ProbeSet::All) {
        apply_inibuilds_probe(id, message.value);
        return true;
    }
    return false;
}

void select_aircraft(AircraftIdentification& id)
{
    switch (id.acf) {
    case 0:
        id.aircraft = kUnsupportedProfile;
        break;
    case 1:
        id.aircraft = select_for_class_1(id);
        break;
    case 2:
        id.aircraft = kFlyByWireProfile;
        break;
    case 3:
        id.aircraft = select_for_class_3(id);
        break;
    case 4:
        // Class 4 never yields the default profile: without the FlyByWire probe at exactly 1 it is
        // taken as Fenix.
        id.aircraft = id.fbwlvar == 1 ? kFlyByWireProfile : kFenixProfile;
        break;
    default:
        break;
    }
}

void reset_on_quit(AircraftIdentification& id)
{
    // Variant flags and probe values are left as they are. Setting MSFS_started to 0 is what lets
    // the next reset_on_sim_start take effect.
    id.acf = 0;
    id.aircraft = kUnsupportedProfile;
    id.MSFS_started = 0;
}

void reset_on_failed_connection(AircraftIdentification& id)
{
    // MSFS_started stays untouched, so a failed attempt does not change whether the next
    // "SimStart" resets.
    id.acf = 0;
    id.aircraft = kUnsupportedProfile;
}

bool reset_on_sim_start(AircraftIdentification& id)
{
    // The initial value 2 returns here as well, so a "SimStart" before the first QUIT resets
    // nothing. After a reset the value is 1, and further ones return false until another QUIT.
    if (id.MSFS_started != 0) {
        return false;
    }
    id.acf = 0;
    id.aircraft = kUnsupportedProfile;
    id.MSFS_started = 1;
    return true;
}

}  // namespace skarveld
