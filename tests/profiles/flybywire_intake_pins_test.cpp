// Every value the FlyByWire intakes take in, by the name it is registered
// under, and the member that holds it: the older variant's areas and
// simulation variables, and the development build's own areas, which the
// newer variant reads besides the older areas and instead of the variables.
#include <gtest/gtest.h>

#include <vector>

#include "flybywire_harness.h"
#include "intake_pins.h"

namespace skarveld::test {
namespace {

using S = FlybywireState;
using Pins = std::span<const Pin<S>>;

// A row pairs the registered text of an area with the state member its value must reach. The
// compiler checks only that the member exists, so a swapped pair shows up at run time alone.
// Several names do not resemble their member and have to be read as a pair: Halcyonwerk-THR fills
// ATHR_FBW, Halcyonwerk-ALTMAN fills ALTDOT_FBW, Halcyonwerk-VSMAN fills VSDASH_FBW and
// Halcyonwerk-INC fills ALTINC_FBW. Both tests below expect these 44 rows, so a change here is
// felt by the older and the newer variant alike.
constexpr Pin<S> kAreaPins[] = {
    area_pin("Halcyonwerk-SPD", &S::SPD_FBW),
    area_pin("Halcyonwerk-HDG", &S::HDG_FBW),
    area_pin("Halcyonwerk-VS", &S::VS_FBW),
    area_pin("Halcyonwerk-FPA", &S::FPA_FBW),
    area_pin("Halcyonwerk-AP1", &S::AP1_FBW),
    area_pin("Halcyonwerk-AP2", &S::AP2_FBW),
    area_pin("Halcyonwerk-TRK", &S::TRK_FBW),
    area_pin("Halcyonwerk-THR", &S::ATHR_FBW),
    area_pin("Halcyonwerk-LOC", &S::LOC_FBW),
    area_pin("Halcyonwerk-APPR", &S::APPR_FBW),
    area_pin("Halcyonwerk-EXPD", &S::EXPED_FBW),
    area_pin("Halcyonwerk-SPDDASH", &S::SPDDASH_FBW),
    area_pin("Halcyonwerk-SPDDOT", &S::SPDDOT_FBW),
    area_pin("Halcyonwerk-HDGDASH", &S::HDGDASH_FBW),
    area_pin("Halcyonwerk-HDGDOT", &S::HDGDOT_FBW),
    area_pin("Halcyonwerk-ALTMAN", &S::ALTDOT_FBW),
    area_pin("Halcyonwerk-VSMAN", &S::VSDASH_FBW),
    area_pin("Halcyonwerk-INC", &S::ALTINC_FBW),
    area_pin("Halcyonwerk-LS1", &S::LS_FBW),
    area_pin("Halcyonwerk-LS2", &S::LS2_FBW),
    area_pin("Halcyonwerk-announ-fbw", &S::ANN_FBW),
    area_pin("Brindlecove_FBW_EFIS_BAROMODE_OUT", &S::EFIS_BAROMODE_FBW),
    area_pin("Brindlecove_FBW_EFIS_BAROSELECTOR_OUT", &S::EFIS_BAROSELECTOR_FBW),
    area_pin("Brindlecove_FBW_EFIS_NDFILTER_OUT", &S::EFIS_NDFILTER_FBW),
    area_pin("Brindlecove_FBW_EFIS_NDMODE_OUT", &S::EFIS_NDMODE_FBW),
    area_pin("Brindlecove_FBW_EFIS_NDRANGE_OUT", &S::EFIS_NDRANGE_FBW),
    area_pin("Brindlecove_FBW_EFIS_NAVAID_1_OUT", &S::EFIS_NAVAID_1_FBW),
    area_pin("Brindlecove_FBW_EFIS_NAVAID_2_OUT", &S::EFIS_NAVAID_2_FBW),
    area_pin("Brindlecove_FBW_ECAM_NDFILTER_OUT", &S::FBW_ECAM_NDFILTER),
    area_pin("Brindlecove_FBW_ECAM_NDMODE_OUT", &S::FBW_ECAM_NDMODE),
    area_pin("Brindlecove_FBW_ECAM_NDRANGE_OUT", &S::FBW_ECAM_NDRANGE),
    area_pin("Brindlecove_FBW_ECAM_NAVAID_1_OUT", &S::FBW_ECAM_NAVAID_1),
    area_pin("Brindlecove_FBW_ECAM_NAVAID_2_OUT", &S::FBW_ECAM_NAVAID_2),
    area_pin("Brindlecove_FBW_ND_OUT", &S::FBW_ND),
    area_pin("Brindlecove_FBW_VV1_OUT", &S::FBW_VV1),
    area_pin("Brindlecove_FBW_VV2_OUT", &S::FBW_VV2),
    area_pin("Brindlecove_FBW_380_LS_CAPT_OUT", &S::FBW_A380_LS_CAPT),
    area_pin("Brindlecove_FBW_380_CSTR_CAPT_OUT", &S::FBW_A380_CSTR_CAPT),
    area_pin("Brindlecove_FBW_380_ARPT_CAPT_OUT", &S::FBW_A380_ARPT_CAPT),
    area_pin("Brindlecove_FBW_380_NDFILTER_CAPT_OUT", &S::FBW_A380_NDFILTER_CAPT),
    area_pin("Brindlecove_FBW_380_LS_FO_OUT", &S::FBW_A380_LS_FO),
    area_pin("Brindlecove_FBW_380_CSTR_FO_OUT", &S::FBW_A380_CSTR_FO),
    area_pin("Brindlecove_FBW_380_ARPT_FO_OUT", &S::FBW_A380_ARPT_FO),
    area_pin("Brindlecove_FBW_380_NDFILTER_FO_OUT", &S::FBW_A380_NDFILTER_FO),
};

// The number after a colon is the variable's index and belongs to the name: the two flight
// director rows differ in nothing else, yet must reach FD_FBW and FD2_FBW. The barometer setting
// comes twice, in MB and in HG, because each unit has a member of its own. One test expects these
// rows, while the other passes them as the foreign ones.
constexpr Pin<S> kVariablePins[] = {
    variable_pin("AUTOPILOT ALTITUDE LOCK VAR:3", &S::ALT_FBW),
    variable_pin("AUTOPILOT MANAGED SPEED IN MACH", &S::ISINMACH_FBW),
    variable_pin("AUTOPILOT FLIGHT DIRECTOR ACTIVE:1", &S::FD_FBW),
    variable_pin("AUTOPILOT FLIGHT DIRECTOR ACTIVE:2", &S::FD2_FBW),
    variable_pin("KOHLSMAN SETTING MB:1", &S::FBW_EFIS_BARO_HPA),
    variable_pin("KOHLSMAN SETTING HG:1", &S::FBW_EFIS_BARO_HG),
};

// Left is the captain's side, right the first officer's.
constexpr Pin<S> kDevelopmentPins[] = {
    area_pin("Brindlecove_FBW_EFIS_L_BARO_OUT", &S::FBW_EFIS_L_BARO),
    area_pin("Brindlecove_FBW_EFIS_R_BARO_OUT", &S::FBW_EFIS_R_BARO),
    area_pin("Brindlecove_FBW_EFIS_L_BAROMODE_OUT", &S::FBW_EFIS_L_BAROMODE),
    area_pin("Brindlecove_FBW_EFIS_R_BAROMODE_OUT", &S::FBW_EFIS_R_BAROMODE),
    area_pin("Brindlecove_FBW_EFIS_L_HGHPA_OUT", &S::FBW_EFIS_L_HGHPA),
    area_pin("Brindlecove_FBW_EFIS_R_HGHPA_OUT", &S::FBW_EFIS_R_HGHPA),
    area_pin("Brindlecove_FBW_EFIS_L_LS_OUT", &S::FBW_EFIS_L_LS),
    area_pin("Brindlecove_FBW_EFIS_R_LS_OUT", &S::FBW_EFIS_R_LS),
    area_pin("Brindlecove_FBW_EFIS_L_FD_OUT", &S::FBW_EFIS_L_FD),
    area_pin("Brindlecove_FBW_EFIS_R_FD_OUT", &S::FBW_EFIS_R_FD),
    area_pin("Brindlecove_FBW_EFIS_L_CSTR_OUT", &S::FBW_EFIS_L_CSTR),
    area_pin("Brindlecove_FBW_EFIS_R_CSTR_OUT", &S::FBW_EFIS_R_CSTR),
    area_pin("Brindlecove_FBW_EFIS_L_VOR_OUT", &S::FBW_EFIS_L_VOR),
    area_pin("Brindlecove_FBW_EFIS_R_VOR_OUT", &S::FBW_EFIS_R_VOR),
    area_pin("Brindlecove_FBW_EFIS_L_WPT_OUT", &S::FBW_EFIS_L_WPT),
    area_pin("Brindlecove_FBW_EFIS_R_WPT_OUT", &S::FBW_EFIS_R_WPT),
    area_pin("Brindlecove_FBW_EFIS_L_NDB_OUT", &S::FBW_EFIS_L_NDB),
    area_pin("Brindlecove_FBW_EFIS_R_NDB_OUT", &S::FBW_EFIS_R_NDB),
    area_pin("Brindlecove_FBW_EFIS_L_ARPT_OUT", &S::FBW_EFIS_L_ARPT),
    area_pin("Brindlecove_FBW_EFIS_R_ARPT_OUT", &S::FBW_EFIS_R_ARPT),
    area_pin("Brindlecove_FBW_EFIS_L_NDMODE_OUT", &S::FBW_EFIS_L_NDMODE),
    area_pin("Brindlecove_FBW_EFIS_R_NDMODE_OUT", &S::FBW_EFIS_R_NDMODE),
    area_pin("Brindlecove_FBW_EFIS_L_NDRANGE_OUT", &S::FBW_EFIS_L_NDRANGE),
    area_pin("Brindlecove_FBW_EFIS_R_NDRANGE_OUT", &S::FBW_EFIS_R_NDRANGE),
    area_pin("Brindlecove_FBW_EFIS_L_NAVAID1_OUT", &S::FBW_EFIS_L_NAVAID1),
    area_pin("Brindlecove_FBW_EFIS_R_NAVAID1_OUT", &S::FBW_EFIS_R_NAVAID1),
    area_pin("Brindlecove_FBW_EFIS_L_NAVAID2_OUT", &S::FBW_EFIS_L_NAVAID2),
    area_pin("Brindlecove_FBW_EFIS_R_NAVAID2_OUT", &S::FBW_EFIS_R_NAVAID2),
    area_pin("Brindlecove_FBW_FCU_SPD_OUT", &S::FBW_FCU_SPD),
    area_pin("Brindlecove_FBW_FCU_SPD_DASH_OUT", &S::FBW_FCU_SPD_DASH),
    area_pin("Brindlecove_FBW_FCU_SPD_DOT_OUT", &S::FBW_FCU_SPD_DOT),
    area_pin("Brindlecove_FBW_FCU_HDG_OUT", &S::FBW_FCU_HDG),
    area_pin("Brindlecove_FBW_FCU_HDG_DASH_OUT", &S::FBW_FCU_HDG_DASH),
    area_pin("Brindlecove_FBW_FCU_HDG_DOT_OUT", &S::FBW_FCU_HDG_DOT),
    area_pin("Brindlecove_FBW_FCU_ALT_OUT", &S::FBW_FCU_ALT),
    area_pin("Brindlecove_FBW_FCU_ALT_INC_OUT", &S::FBW_FCU_ALT_INC),
    area_pin("Brindlecove_FBW_FCU_ALT_DOT_OUT", &S::FBW_FCU_ALT_DOT),
    area_pin("Brindlecove_FBW_FCU_VS_OUT", &S::FBW_FCU_VS),
    area_pin("Brindlecove_FBW_FCU_VS_DASH_OUT", &S::FBW_FCU_VS_DASH),
    area_pin("Brindlecove_FBW_FCU_LOC_OUT", &S::FBW_FCU_LOC),
    area_pin("Brindlecove_FBW_FCU_EXPED_OUT", &S::FBW_FCU_EXPED),
    area_pin("Brindlecove_FBW_FCU_APPR_OUT", &S::FBW_FCU_APPR),
    area_pin("Brindlecove_FBW_FCU_AP1_OUT", &S::FBW_FCU_AP1),
    area_pin("Brindlecove_FBW_FCU_AP2_OUT", &S::FBW_FCU_AP2),
    area_pin("Brindlecove_FBW_FCU_ATHR_OUT", &S::FBW_FCU_ATHR),
    area_pin("Brindlecove_FBW_FCU_SPD_MACH_OUT", &S::FBW_FCU_SPD_MACH),
    area_pin("Brindlecove_FBW_FCU_HDG_TRK_OUT", &S::FBW_FCU_HDG_TRK),
};

// Builds one list out of two, because a span can view only one unbroken block and the arrays are
// separate objects. Rows keep their order and are not compared, so a name present in both lists
// would appear twice. Taking spans lets arrays of different lengths in without a template, and an
// empty list on either side is fine.
std::vector<Pin<S>> joined(Pins first, Pins second)
{
    // The rows are copied, so the result does not depend on the spans it was built from.
    std::vector<Pin<S>> all(first.begin(), first.end());
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

// The development build's areas are the newer variant's alone.
TEST(FbwIntakePins, EveryValueLandsInItsOwnMemberAndNoOtherReachesThem)
{
    // The first list is what the harness's intake has to take in, here 44 areas and 6 variables,
    // and the second is what must leave the state alone. The joined vector is a temporary that the
    // span merely views. It lives until the end of this full expression, which covers the whole
    // call, but a span stored in a variable first would be left pointing at freed memory.
    expect_intake_pinned<FbwHarness>(Pins(joined(kAreaPins, kVariablePins)), Pins(kDevelopmentPins));
}

// The FCU and EFIS simulation variables are the older variant's alone.
TEST(FbwNewIntakePins, EveryValueLandsInItsOwnMemberAndNoOtherReachesThem)
{
    // The same check with the roles of two lists exchanged: the development areas move to the
    // expected side, making 91 rows with the older areas, and the variables become the foreign
    // ones. A value added to one variant therefore has to be placed in the list that gives the
    // right answer for both tests. A row in kAreaPins is expected of both variants, one in
    // kVariablePins is refused by the newer, and one in kDevelopmentPins is refused by the older.
    expect_intake_pinned<FbwNewHarness>(Pins(joined(kAreaPins, kDevelopmentPins)), Pins(kVariablePins));
}

}  // namespace
}  // namespace skarveld::test
