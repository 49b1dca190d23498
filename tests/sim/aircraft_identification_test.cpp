/*
 * Checks how model, title and probe values become an aircraft class (acf) and a profile
 * (aircraft). The apply functions each record one input in an AircraftIdentification, and
 * select_aircraft then derives the profile from what they left, so it has to run after them.
 * Further tests cover the resets around QUIT and SimStart. The last two send whole messages from
 * message_builder.h through the decoder and the identify functions, which must pick the right rule
 * by message kind and id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "sim/aircraft_identification.h"
#include "sim/message_builder.h"

namespace skarveld {
namespace {

using namespace skarveld::test;

// NaN compares unequal to every number, itself included, so it shows how each probe's test is
// phrased: the fbw and Fenix probes must read it as absent, the iniBuilds probe as present.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One aircraft as the simulator and the module describe it, and what the
// bridge must make of it. `title` null: no title message arrives.
struct Case {
    const char* id;
    const char* model;
    const char* title;
    // The marker counts by its whole part: 1.9 is taken as 1, 0.99 as 0, and 1e30 is no marker
    // either.
    double fbw;    // area 19
    // Counts when it is above zero after narrowing to float: 1e-60 becomes 0 and does not count,
    // 1e300 does, and -500 does not.
    double fenix;  // area 51
    // Counts when it differs from zero, so a speed of 250, a Mach number of 0.78 and NaN all
    // count, while -0.0 equals zero and does not.
    double ini;    // area 57
    int acf;
    int aircraft;
};

// The class limits which probes matter. In class 1 the fbw marker wins over iniBuilds, and
// iniBuilds over Fenix: with Fenix at 100 and iniBuilds at 250 the result is kIniBuildsProfile. In
// class 4 the absence of the fbw marker alone gives kFenixProfile. Models and titles must match
// exactly, so "a320", "A320 " and "A330-300 (RR) " with its trailing blank end up in class 0.
constexpr Case kCases[] = {
    {"a320-fbw-marker", "A320", nullptr, 1, 0, 0, 4, kFlyByWireProfile},
    {"a320-without-marker-is-fenix", "A320", nullptr, 0, 0, 0, 4, kFenixProfile},
    {"a320-fenix-probe-irrelevant", "A320", nullptr, 0, 1200, 0, 4, kFenixProfile},
    {"a21n-plain-default", "A21N", nullptr, 0, 0, 0, 1, kDefaultProfile},
    {"a21n-inibuilds-probe", "A21N", nullptr, 0, 0, 250, 1, kIniBuildsProfile},
    {"a21n-inibuilds-mach", "A21N", nullptr, 0, 0, 0.78, 1, kIniBuildsProfile},
    {"a21n-fbw-beats-inibuilds", "A21N", nullptr, 1, 0, 250, 1, kFlyByWireProfile},
    {"a21n-inibuilds-beats-fenix", "A21N", nullptr, 0, 100, 250, 1, kIniBuildsProfile},
    {"a319-fenix-probe", "A319", nullptr, 0, 5000, 0, 1, kFenixProfile},
    {"a318", "A318", nullptr, 0, 0, 0, 1, kDefaultProfile},
    {"lvfr-a330-default", "ATCCOM.AC_MODEL_A330.0.text", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"lvfr-a330-fenix-positive", "ATCCOM.AC_MODEL_A330.0.text", nullptr, 0, 100, 0, 3, kFenixProfile},
    {"a388", "ATCCOM.AC_MODEL A388.0.text", nullptr, 1, 0, 0, 1, kFlyByWireProfile},
    {"a380", "ATCCOM.AC_MODEL A380.0.text", nullptr, 1, 0, 0, 1, kFlyByWireProfile},
    {"a20n-short", "A20N", nullptr, 1, 0, 0, 1, kFlyByWireProfile},
    {"a20n-long", "ATCCOM.AC_MODEL_A20N.0.text", nullptr, 1, 0, 0, 1, kFlyByWireProfile},
    {"beluga", "Beluga XL", nullptr, 0, 0, 300, 1, kIniBuildsProfile},
    {"stock-a320-long", "ATCCOM.AC_MODEL_A320.0.text", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"stock-a320-blank", "ATCCOM.AC_MODEL A320.0.text", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"stock-a21n", "ATCCOM.AC_MODEL_A21N.0.text", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"stock-a318", "ATCCOM.AC_MODEL_A318.0.text", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"stock-a319", "ATCCOM.AC_MODEL_A319.0.text", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"stock-a319-blank", "ATCCOM.AC_MODEL A319.0.text", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"stock-a321", "ATCCOM.AC_MODEL_A321.0.text", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"stock-a321-blank-fenix", "ATCCOM.AC_MODEL A321.0.text", nullptr, 0, 10, 0, 3, kFenixProfile},
    {"a310-never", "ATCCOM.AC_MODEL A310.0.text", nullptr, 1, 100, 250, 0, kUnsupportedProfile},
    {"a330-fbw-class", "A330", nullptr, 0, 0, 0, 2, kFlyByWireProfile},
    {"a321-default", "A321", nullptr, 0, 0, 0, 3, kDefaultProfile},
    {"a321-fenix", "A321", nullptr, 0, 1, 0, 3, kFenixProfile},
    {"empty-model-a330-title", "", "A330-300 (RR)", 0, 0, 0, 1, kDefaultProfile},
    {"empty-model-vip-title", "", "A330-300 VIP (GE)", 0, 0, 0, 1, kDefaultProfile},
    {"empty-model-other-title", "", "A330-300 (RR) ", 0, 0, 0, 0, kUnsupportedProfile},
    {"empty-model-no-title-keeps-class", "", nullptr, 0, 0, 0, 0, kUnsupportedProfile},
    {"lower-case", "a320", nullptr, 1, 0, 0, 0, kUnsupportedProfile},
    {"trailing-blank", "A320 ", nullptr, 1, 0, 0, 0, kUnsupportedProfile},
    {"leading-blank", " A21N", nullptr, 0, 0, 0, 0, kUnsupportedProfile},
    {"prefix-only", "ATCCOM.AC_MODEL_A330", nullptr, 0, 0, 0, 0, kUnsupportedProfile},
    {"unknown", "B738", nullptr, 0, 0, 0, 0, kUnsupportedProfile},
    {"title-ignored-with-model", "A21N", "Some other title", 0, 0, 0, 1, kDefaultProfile},
    {"fbw-marker-truncated", "A320", nullptr, 1.9, 0, 0, 4, kFlyByWireProfile},
    {"fbw-marker-below-one", "A320", nullptr, 0.99, 0, 0, 4, kFenixProfile},
    {"fbw-marker-huge", "A320", nullptr, 1e30, 0, 0, 4, kFenixProfile},
    {"fbw-marker-nan", "A320", nullptr, kNaN, 0, 0, 4, kFenixProfile},
    {"fenix-nan", "A321", nullptr, 0, kNaN, 0, 3, kDefaultProfile},
    {"fenix-negative", "A321", nullptr, 0, -500, 0, 3, kDefaultProfile},
    {"fenix-tiny-rounds-to-zero", "A321", nullptr, 0, 1e-60, 0, 3, kDefaultProfile},
    {"fenix-huge", "A321", nullptr, 0, 1e300, 0, 3, kFenixProfile},
    {"inibuilds-negative-zero", "A21N", nullptr, 0, 0, -0.0, 1, kDefaultProfile},
    {"inibuilds-nan-is-not-zero", "A21N", nullptr, 0, 0, kNaN, 1, kIniBuildsProfile},
};

TEST(AircraftIdentification, ClassAndProfileForEachAircraft)
{
    for (const Case& c : kCases) {
        AircraftIdentification id;
        apply_model(id, c.model);
        // Skipping the call is not the same as passing an empty title: without a title message, an
        // empty model must leave the class at its initial 0.
        if (c.title != nullptr) {
            apply_title(id, c.title);
        }
        apply_fbw_probe(id, c.fbw);
        apply_fenix_probe(id, c.fenix);
        apply_inibuilds_probe(id, c.ini);
        // The profile is computed here from the stored class and probe results; called earlier, it
        // would miss the values of this case.
        select_aircraft(id);
        EXPECT_EQ(id.acf, c.acf) << c.id;
        EXPECT_EQ(id.aircraft, c.aircraft) << c.id;
    }
}

struct VariantCase {
    const char* id;
    const char* model;
    // Expected flags after the model is applied. A row has at most one 1, and "A320" and "B738"
    // have none because they are not variants tracked here.
    int LVFR_330, FBW_380, FBW_320, INI_BEL, INI_RR;
};
constexpr VariantCase kVariantCases[] = {
    {"lvfr", "ATCCOM.AC_MODEL_A330.0.text", 1, 0, 0, 0, 0},
    {"a388", "ATCCOM.AC_MODEL A388.0.text", 0, 1, 0, 0, 0},
    {"a380", "ATCCOM.AC_MODEL A380.0.text", 0, 1, 0, 0, 0},
    {"a20n", "A20N", 0, 0, 1, 0, 0},
    {"a20n-long", "ATCCOM.AC_MODEL_A20N.0.text", 0, 0, 1, 0, 0},
    {"beluga", "Beluga XL", 0, 0, 0, 1, 0},
    {"empty", "", 0, 0, 0, 0, 1},
    {"a320", "A320", 0, 0, 0, 0, 0},
    {"unknown", "B738", 0, 0, 0, 0, 0},
};

// Each model is applied after one that raised every other flag, so a flag
// left standing shows.
TEST(AircraftIdentification, ModelRaisesOneVariantFlagAndClearsTheOthers)
{
    for (const VariantCase& c : kVariantCases) {
        AircraftIdentification id;
        // With all five flags at 1 beforehand, each 0 in the row can only come from apply_model
        // clearing it; "B738" must clear all five.
        id.LVFR_330 = id.FBW_380 = id.FBW_320 = id.INI_BEL = id.INI_RR = 1;
        apply_model(id, c.model);
        EXPECT_EQ(id.LVFR_330, c.LVFR_330) << c.id;
        EXPECT_EQ(id.FBW_380, c.FBW_380) << c.id;
        EXPECT_EQ(id.FBW_320, c.FBW_320) << c.id;
        EXPECT_EQ(id.INI_BEL, c.INI_BEL) << c.id;
        EXPECT_EQ(id.INI_RR, c.INI_RR) << c.id;
    }
}

// The empty model leaves the class to the title; the title only counts
// while the latest model was empty.
TEST(AircraftIdentification, TitleRuleFollowsTheLatestModel)
{
    AircraftIdentification id;
    apply_model(id, "A330");
    apply_model(id, "");
    EXPECT_EQ(id.acf, 2) << "empty model keeps the class";
    // The model is still empty, so the title decides, and a listed one moves the class from 2 to
    // 1.
    apply_title(id, "A330-200 (GE)");
    EXPECT_EQ(id.acf, 1);
    // An unlisted title sets the class to 0 instead of leaving the 1 from the title before it.
    apply_title(id, "Cessna 172");
    EXPECT_EQ(id.acf, 0);
    apply_model(id, "A330");
    apply_title(id, "Cessna 172");
    EXPECT_EQ(id.acf, 2) << "a title after a non-empty model changes nothing";
}

TEST(AircraftIdentification, ProbesStoreTheNarrowedValues)
{
    AircraftIdentification id;
    apply_fenix_probe(id, 12000.0);
    apply_inibuilds_probe(id, 0.78);
    // 12000 is exact in a float but 0.78 is not, so the expected speed is written 0.78f; comparing
    // with the double 0.78 would fail.
    EXPECT_EQ(id.FENIX_ALT, 12000.0f);
    EXPECT_EQ(id.A320v2_SPD, 0.78f);
    apply_fenix_probe(id, 1e300);
    // 1e300 is beyond the float range and is kept as infinity, which is still above zero, so the
    // flag on the next check is 1.
    EXPECT_TRUE(std::isinf(id.FENIX_ALT));
    EXPECT_EQ(id.atc_fnx_or_lvfr, 1);
}

TEST(AircraftIdentification, SelectionKeepsTheProfileForAnUnknownClass)
{
    AircraftIdentification id;
    id.aircraft = kFenixProfile;
    // 7 and -1 lie outside the classes 0 to 4 of the table above. The profile set beforehand must
    // survive both, so an unknown class does not fall back to kUnsupportedProfile.
    id.acf = 7;
    select_aircraft(id);
    EXPECT_EQ(id.aircraft, kFenixProfile);
    id.acf = -1;
    select_aircraft(id);
    EXPECT_EQ(id.aircraft, kFenixProfile);
}

TEST(AircraftIdentification, QuitThenFirstSimStartResetOnce)
{
    AircraftIdentification id;
    apply_model(id, "A21N");
    select_aircraft(id);
    EXPECT_FALSE(reset_on_sim_start(id)) << "no QUIT yet";
    EXPECT_EQ(id.aircraft, kDefaultProfile);

    // QUIT clears class and profile at once and sets MSFS_started to 0, which is what lets the
    // next SimStart reset a second time.
    reset_on_quit(id);
    EXPECT_EQ(id.acf, 0);
    EXPECT_EQ(id.aircraft, kUnsupportedProfile);
    EXPECT_EQ(id.MSFS_started, 0);

    // The aircraft is identified again between QUIT and SimStart, so that the reset has a class
    // and a profile to clear.
    apply_model(id, "A21N");
    select_aircraft(id);
    EXPECT_TRUE(reset_on_sim_start(id));
    EXPECT_EQ(id.acf, 0);
    EXPECT_EQ(id.aircraft, kUnsupportedProfile);
    EXPECT_EQ(id.MSFS_started, 1);

    apply_model(id, "A21N");
    select_aircraft(id);
    EXPECT_FALSE(reset_on_sim_start(id)) << "only the first SimStart after a QUIT resets";
    EXPECT_EQ(id.aircraft, kDefaultProfile);

    // A failed connection clears class and profile as QUIT does, but leaves MSFS_started at 1.
    reset_on_failed_connection(id);
    EXPECT_EQ(id.acf, 0);
    EXPECT_EQ(id.aircraft, kUnsupportedProfile);
    EXPECT_EQ(id.MSFS_started, 1);
}

// Decodes a built message and fails the running test if the decoder rejects it. EXPECT is used
// because the ASSERT macros cannot return from a function with a result. The buffers callers pass
// are temporaries that live until the end of the calling statement, which covers the identify call
// around it.
SimMessage decoded(const Bytes& bytes)
{
    SimMessage message;
    EXPECT_EQ(decode_sim_message(bytes.data(), bytes.size(), message), SimDecode::Ok);
    return message;
}

// Only a datum of the request's own id counts, as the dispatch functions read them.
TEST(AircraftIdentification, ObjectDataRunsTheStringRulesOnMatchingDatums)
{
    AircraftIdentification id;
    identify_object_data(id, decoded(string_data_message(50, 50, "A330")));
    EXPECT_EQ(id.acf, 2);
    // The first number is the request and the second the datum. Both name a known string here, but
    // they differ, so the class stays at 2.
    identify_object_data(id, decoded(string_data_message(51, 50, "A21N")));
    EXPECT_EQ(id.acf, 2) << "model datum in the title request";
    identify_object_data(id, decoded(string_data_message(49, 49, "A21N")));
    EXPECT_EQ(id.acf, 2) << "ATC NAME is not the model";
    // An empty model has to come first, otherwise the title that follows would be ignored.
    identify_object_data(id, decoded(string_data_message(50, 50, "")));
    identify_object_data(id, decoded(string_data_message(51, 51, "A330-300P2F (RR)")));
    EXPECT_EQ(id.acf, 1);
    // The request number equals that of the model, so only the message kind tells the two apart.
    identify_object_data(id, decoded(client_data_message(50, 1.0)));
    EXPECT_EQ(id.acf, 1) << "client data is not object data";
}

TEST(AircraftIdentification, ClientDataFeedsTheProbesOfTheProfile)
{
    AircraftIdentification id;
    // Request numbers are the area plus 100: 119 carries area 19, 151 area 51 and 157 area 57.
    EXPECT_TRUE(identify_client_data(id, decoded(client_data_message(119, 1.0)), ProbeSet::FbwAndFenix));
    EXPECT_EQ(id.fbwlvar, 1);
    EXPECT_TRUE(identify_client_data(id, decoded(client_data_message(151, 3000.0)), ProbeSet::FbwAndFenix));
    EXPECT_EQ(id.atc_fnx_or_lvfr, 1);
    EXPECT_FALSE(identify_client_data(id, decoded(client_data_message(157, 250.0)), ProbeSet::FbwAndFenix));
    EXPECT_EQ(id.inibuilds_a320, 0) << "area 57 only reaches the default and iniBuilds profiles";
    EXPECT_TRUE(identify_client_data(id, decoded(client_data_message(157, 250.0)), ProbeSet::All));
    EXPECT_EQ(id.inibuilds_a320, 1);
    // Area 48 feeds no probe, so the result is false even with every probe enabled.
    EXPECT_FALSE(identify_client_data(id, decoded(client_data_message(148, 1.0)), ProbeSet::All));
    // This has the request number of the fbw probe but arrives as object data, so it must be
    // refused.
    EXPECT_FALSE(identify_client_data(id, decoded(float_data_message(119, 52, 1.0f)), ProbeSet::All));
}

}  // namespace
}  // namespace skarveld
