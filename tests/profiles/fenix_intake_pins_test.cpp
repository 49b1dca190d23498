// Every value the Fenix intake takes in, by the name it is registered under,
// and the member that holds it: the captain's side from the module's EFIS
// values, the first officer's from its ECAM values. No simulation variable
// is among them: the Fenix cockpit reaches the profile only through the
// module.
#include <gtest/gtest.h>

#include "fenix_harness.h"
#include "intake_pins.h"

namespace skarveld::test {
namespace {

using S = FenixState;
using Pins = std::span<const Pin<S>>;

// Each row ties a registered name to one member, and no name or member occurs twice. The names
// follow several patterns, with hyphens, underscores, and _RETURN or _OUT endings, so a new row
// needs the exact spelling and cannot be derived from its neighbours. FD and LS depart from the
// EFIS and ECAM naming: their sides are told apart by the numbers 1 and 2. The altitude has no row
// because the display reads it from the shared ids and not from FenixState, the type these pins
// point into.
constexpr Pin<S> kPins[] = {
    area_pin("Halcyonwerk-loc_fenix", &S::FENIX_LOC),
    area_pin("Halcyonwerk-trk_fenix", &S::FENIX_HDGTRK),
    area_pin("Halcyonwerk-EXPED_fenix", &S::FENIX_EXPED),
    area_pin("Halcyonwerk-speeddot_fenix", &S::FENIX_SPDDOT),
    area_pin("Halcyonwerk-ATHR_fenix", &S::FENIX_ATHR),
    area_pin("Halcyonwerk-AP2_fenix", &S::FENIX_AP2),
    area_pin("Halcyonwerk-headingdot_fenix", &S::FENIX_HDGDOT),
    area_pin("Halcyonwerk-altitudedot_fenix", &S::FENIX_ALTDOT),
    area_pin("Halcyonwerk-approach_fenix", &S::FENIX_APPR),
    area_pin("Halcyonwerk-mach_fenix", &S::FENIX_SPDMACH),
    area_pin("Halcyonwerk-AP1_fenix", &S::FENIX_AP1),
    area_pin("Halcyonwerk-LS1-fenix", &S::FENIX_LS1),
    area_pin("Halcyonwerk-LS2-fenix", &S::FENIX_LS2),
    area_pin("Halcyonwerk-FD1-fenix", &S::FENIX_FD1),
    area_pin("Halcyonwerk-FD2-fenix", &S::FENIX_FD2),
    area_pin("Halcyonwerk-announ-fenix", &S::FENIX_ALLON),
    area_pin("Brindlecove_FENIX_SPD_RETURN", &S::FENIX_SPD),
    area_pin("Brindlecove_FENIX_HDG_RETURN", &S::FENIX_HDG),
    area_pin("Brindlecove_FENIX_VS_RETURN", &S::FENIX_VS),
    area_pin("Brindlecove_FENIX_ALT_INC_RETURN", &S::FENIX_ALT_INC),
    area_pin("Brindlecove_FENIX_SPD_DASH_RETURN", &S::FENIX_SPD_DASH),
    area_pin("Brindlecove_FENIX_HDG_DASH_RETURN", &S::FENIX_HDG_DASH),
    area_pin("Brindlecove_FENIX_VS_DASH_RETURN", &S::FENIX_VS_DASH),
    area_pin("Brindlecove_FENIX_EFIS_BARO_HG_OUT", &S::FENIX_EFIS_BARO_HG),
    area_pin("Brindlecove_FENIX_EFIS_BARO_HPA_OUT", &S::FENIX_EFIS_BARO_HPA),
    area_pin("Brindlecove_FENIX_EFIS_BARO_STD_OUT", &S::FENIX_EFIS_BARO_STD),
    area_pin("Brindlecove_FENIX_EFIS_BARO_MODE_OUT", &S::FENIX_EFIS_BARO_MODE),
    area_pin("Brindlecove_FENIX_EFIS_CSTR_OUT", &S::FENIX_EFIS_CSTR),
    area_pin("Brindlecove_FENIX_EFIS_WPT_OUT", &S::FENIX_EFIS_WPT),
    area_pin("Brindlecove_FENIX_EFIS_ARPT_OUT", &S::FENIX_EFIS_ARPT),
    area_pin("Brindlecove_FENIX_EFIS_VORD_OUT", &S::FENIX_EFIS_VORD),
    area_pin("Brindlecove_FENIX_EFIS_NDB_OUT", &S::FENIX_EFIS_NDB),
    area_pin("Brindlecove_FENIX_EFIS_NDMODE_OUT", &S::FENIX_EFIS_NDMODE),
    area_pin("Brindlecove_FENIX_EFIS_NDRANGE_OUT", &S::FENIX_EFIS_NDRANGE),
    area_pin("Brindlecove_FENIX_EFIS_NAVAID_1_OUT", &S::FENIX_EFIS_NAVAID_1),
    area_pin("Brindlecove_FENIX_EFIS_NAVAID_2_OUT", &S::FENIX_EFIS_NAVAID_2),
    area_pin("Brindlecove_FENIX_ECAM_BARO_HG_OUT", &S::FENIX_ECAM_BARO_HG),
    area_pin("Brindlecove_FENIX_ECAM_BARO_HPA_OUT", &S::FENIX_ECAM_BARO_HPA),
    area_pin("Brindlecove_FENIX_ECAM_BARO_STD_OUT", &S::FENIX_ECAM_BARO_STD),
    area_pin("Brindlecove_FENIX_ECAM_BARO_MODE_OUT", &S::FENIX_ECAM_BARO_MODE),
    area_pin("Brindlecove_FENIX_ECAM_CSTR_OUT", &S::FENIX_ECAM_CSTR),
    area_pin("Brindlecove_FENIX_ECAM_WPT_OUT", &S::FENIX_ECAM_WPT),
    area_pin("Brindlecove_FENIX_ECAM_ARPT_OUT", &S::FENIX_ECAM_ARPT),
    area_pin("Brindlecove_FENIX_ECAM_VORD_OUT", &S::FENIX_ECAM_VORD),
    area_pin("Brindlecove_FENIX_ECAM_NDB_OUT", &S::FENIX_ECAM_NDB),
    area_pin("Brindlecove_FENIX_ECAM_NDMODE_OUT", &S::FENIX_ECAM_NDMODE),
    area_pin("Brindlecove_FENIX_ECAM_NDRANGE_OUT", &S::FENIX_ECAM_NDRANGE),
    area_pin("Brindlecove_FENIX_ECAM_NAVAID_1_OUT", &S::FENIX_ECAM_NAVAID_1),
    area_pin("Brindlecove_FENIX_ECAM_NAVAID_2_OUT", &S::FENIX_ECAM_NAVAID_2),
    area_pin("Brindlecove_FENIX_ND_OUT", &S::FENIX_ND),
};

// Guards the wiring between names and members, which the compiler cannot check: two members of the
// same type could trade places and the code would still build. The display tests would miss some
// such mix-ups, since they do not look at the ND mode, ND range or navaid values listed here. A
// value added to the intake needs its row in the table as well.
TEST(FenixIntakePins, EveryValueLandsInItsOwnMemberAndNoOtherReachesThem)
{
    // The harness type brings the Fenix loop and dispatch routine with it, so the pins are checked
    // against this profile's own intake. The array is handed over as a span of rows.
    expect_intake_pinned<FenixHarness>(Pins(kPins));
}

}  // namespace
}  // namespace skarveld::test
