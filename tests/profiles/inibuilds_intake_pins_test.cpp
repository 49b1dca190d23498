// Every value the iniBuilds intake takes in, by the name it is registered
// under, and the member that holds it: the barometers from the simulation
// variables, the rest from the module, the captain's side from its EFIS
// values and the first officer's from its ECAM values.
#include <gtest/gtest.h>

#include "inibuilds_harness.h"
#include "intake_pins.h"

namespace skarveld::test {
namespace {

using S = InibuildsState;
using Pins = std::span<const Pin<S>>;

// The heading dashes come in two areas, the later message winning.
constexpr Pin<S> kPins[] = {
    variable_pin("KOHLSMAN SETTING MB:1", &S::INI_EFIS_BARO_HPA),
    variable_pin("KOHLSMAN SETTING HG:1", &S::INI_EFIS_BARO_HG),
    variable_pin("KOHLSMAN SETTING MB:2", &S::INI_ECAM_BARO_HPA),
    variable_pin("KOHLSMAN SETTING HG:2", &S::INI_ECAM_BARO_HG),
    area_pin("Brindlecove_A320v2_ISINMACH", &S::A320v2_ISINMACH),
    area_pin("Brindlecove_A320v2_MANAGEDSPD", &S::A320v2_MANAGEDSPD),
    area_pin("Brindlecove_A320v2_HDG", &S::A320v2_HDG),
    area_pin("Brindlecove_A320v2_HDGTRK", &S::A320v2_HDGTRK),
    area_pin("Brindlecove_A320v2_ALT", &S::A320v2_ALT),
    area_pin("Brindlecove_A320v2_ALTINC", &S::A320v2_ALTINC),
    area_pin("Brindlecove_A320v2_VS", &S::A320v2_VS),
    area_pin("Brindlecove_A320v2_FPA", &S::A320v2_FPA),
    area_pin("Brindlecove_A320v2_AP1", &S::A320v2_AP1),
    area_pin("Brindlecove_A320v2_AP2", &S::A320v2_AP2),
    area_pin("Brindlecove_A320v2_ATHR", &S::A320v2_ATHR),
    area_pin("Brindlecove_A320v2_LOC", &S::A320v2_LOC),
    area_pin("Brindlecove_A320v2_EXPED", &S::A320v2_EXPED),
    area_pin("Brindlecove_A320v2_APPR", &S::A320v2_APPR),
    area_pin("Brindlecove_A320v2_FD1", &S::A320v2_FD1),
    area_pin("Brindlecove_A320v2_FD2", &S::A320v2_FD2),
    area_pin("Brindlecove_A320v2_LS1", &S::A320v2_LS1),
    area_pin("Brindlecove_A320v2_LS2", &S::A320v2_LS2),
    area_pin("Brindlecove_A320v2_TRK", &S::A320v2_TRK),
    area_pin("Brindlecove_A320v2_HDGDASH", &S::A320v2_HDGDASH),
    area_pin("Brindlecove_A320v2_SPDDASH", &S::A320v2_SPD_dash_update),
    area_pin("Brindlecove_A320v2_ANNLT", &S::A320v2_ANNLT),
    area_pin("Brindlecove_INI_FCU_SPDDASH_OUT", &S::A320v2_SPDDASH),
    area_pin("Brindlecove_INI_FCU_SPDDOT_OUT", &S::A320v2_SPDDOT),
    area_pin("Brindlecove_INI_FCU_HDGDASH_OUT", &S::A320v2_HDGDASH),
    area_pin("Brindlecove_INI_FCU_HDGDOT_OUT", &S::A320v2_HDGDOT),
    area_pin("Brindlecove_INI_FCU_ALTDOT_OUT", &S::A320v2_ALTDOT),
    area_pin("Brindlecove_INI_FCU_VSDASH_OUT", &S::A320v2_VSDASH),
    area_pin("Brindlecove_INI_EFIS_CSTR_OUT", &S::INI_EFIS_CSTR),
    area_pin("Brindlecove_INI_EFIS_WPT_OUT", &S::INI_EFIS_WPT),
    area_pin("Brindlecove_INI_EFIS_VORD_OUT", &S::INI_EFIS_VORD),
    area_pin("Brindlecove_INI_EFIS_NDB_OUT", &S::INI_EFIS_NDB),
    area_pin("Brindlecove_INI_EFIS_ARPT_OUT", &S::INI_EFIS_ARPT),
    area_pin("Brindlecove_INI_EFIS_BAROMODE_OUT", &S::INI_EFIS_BAROMODE),
    area_pin("Brindlecove_INI_EFIS_NDMODE_OUT", &S::INI_EFIS_NDMODE),
    area_pin("Brindlecove_INI_EFIS_NDRANGE_OUT", &S::INI_EFIS_NDRANGE),
    area_pin("Brindlecove_INI_EFIS_NAVAID1_OUT", &S::INI_EFIS_NAVAID1),
    area_pin("Brindlecove_INI_EFIS_NAVAID2_OUT", &S::INI_EFIS_NAVAID2),
    area_pin("Brindlecove_INI_EFIS_HGHPA_OUT", &S::INI_EFIS_HGHPA),
    area_pin("Brindlecove_INI_ECAM_CSTR_OUT", &S::INI_ECAM_CSTR),
    area_pin("Brindlecove_INI_ECAM_WPT_OUT", &S::INI_ECAM_WPT),
    area_pin("Brindlecove_INI_ECAM_VORD_OUT", &S::INI_ECAM_VORD),
    area_pin("Brindlecove_INI_ECAM_NDB_OUT", &S::INI_ECAM_NDB),
    area_pin("Brindlecove_INI_ECAM_ARPT_OUT", &S::INI_ECAM_ARPT),
    area_pin("Brindlecove_INI_ECAM_BAROMODE_OUT", &S::INI_ECAM_BAROMODE),
    area_pin("Brindlecove_INI_ECAM_NDMODE_OUT", &S::INI_ECAM_NDMODE),
    area_pin("Brindlecove_INI_ECAM_NDRANGE_OUT", &S::INI_ECAM_NDRANGE),
    area_pin("Brindlecove_INI_ECAM_NAVAID1_OUT", &S::INI_ECAM_NAVAID1),
    area_pin("Brindlecove_INI_ECAM_NAVAID2_OUT", &S::INI_ECAM_NAVAID2),
    area_pin("Brindlecove_INI_ECAM_HGHPA_OUT", &S::INI_ECAM_HGHPA),
    area_pin("Brindlecove_INI_ND_OUT", &S::INI_ND),
    area_pin("Brindlecove_INI_BEL_ALT_OUT", &S::INI_BEL_ALT),
};

// Passing takes both halves of the check. In the first, each row's value is fed in table order,
// row i carrying 1000.75 + 10 * i, and no simulator event may result. A320v2_HDGDASH is filled by
// two rows, at indexes 23 and 28, fed 1230.75 and 1280.75; both rows then expect the later value,
// cut to 1280 if the member is an int. Both rows must stay: without one, its area would count as a
// foreign source in the second half, and the member would no longer read 0 there.
TEST(IniIntakePins, EveryValueLandsInItsOwnMemberAndNoOtherReachesThem)
{
    // The array is wrapped in Pins because a template cannot deduce State from a plain array where
    // it expects a span; IniHarness has to be named, since no argument carries it. The second
    // argument is left at its empty default, so no members beyond the table are checked for
    // staying at 0. A newly taken in value therefore needs its own row: a source without one is
    // noticed only when it writes to a member already listed. Foreign areas are fed 5000.5 plus
    // their id, which stays nonzero even in an int member, so such a write shows.
    expect_intake_pinned<IniHarness>(Pins(kPins));
}

}  // namespace
}  // namespace skarveld::test
