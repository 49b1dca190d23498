// Every value the default aircraft's intake takes in, by the name it is
// registered under, and the member that holds it.
#include <gtest/gtest.h>

#include "default_harness.h"
#include "intake_pins.h"

namespace skarveld::test {
namespace {

using S = StockState;
using Pins = std::span<const Pin<S>>;

// A row ties a registered name to a pointer to the member it fills, with variable_pin for
// simulation variables and area_pin for module areas. The names can't be derived from the members:
// APdef fills TRK_STOCK, and the first officer's navaids sit in the ECAM members. The index after
// the colon is part of the name, so heading slot 3 is another variable than slot 1. A value that
// is renamed or moved to another member needs its row changed too.
constexpr Pin<S> kPins[] = {
    variable_pin("AUTOPILOT AIRSPEED HOLD VAR:1", &S::SPD_STOCK),
    variable_pin("AUTOPILOT MACH HOLD VAR:1", &S::MACH_STOCK),
    variable_pin("AUTOPILOT HEADING LOCK DIR:3", &S::HDG_STOCK),
    variable_pin("AUTOPILOT APPROACH HOLD", &S::APPR_STOCK),
    variable_pin("AUTOPILOT GLIDESLOPE HOLD", &S::GLI_STOCK),
    variable_pin("AUTOPILOT ALTITUDE LOCK VAR:3", &S::ALT_STOCK),
    variable_pin("AUTOPILOT ALTITUDE SLOT INDEX", &S::ALTDOT_STOCK),
    variable_pin("AUTOPILOT SPEED SLOT INDEX", &S::SPDDOT_STOCK),
    variable_pin("AUTOPILOT HEADING SLOT INDEX", &S::HDGDOT_STOCK),
    variable_pin("AUTOPILOT VERTICAL HOLD VAR:3", &S::VS_STOCK),
    variable_pin("AUTOPILOT MANAGED SPEED IN MACH", &S::ISINMACH_STOCK),
    variable_pin("AUTOPILOT THROTTLE ARM", &S::ATHR_STOCK),
    variable_pin("AUTOPILOT FLIGHT DIRECTOR ACTIVE:1", &S::FD_STOCK),
    variable_pin("KOHLSMAN SETTING MB:1", &S::STOCK_EFIS_BARO_HPA),
    variable_pin("KOHLSMAN SETTING HG:1", &S::STOCK_EFIS_BARO_HG),
    area_pin("Halcyonwerk-AP1def", &S::AP1_STOCK),
    area_pin("Halcyonwerk-AP2def", &S::AP2_STOCK),
    area_pin("Halcyonwerk-APdef", &S::TRK_STOCK),
    area_pin("Halcyonwerk-INC", &S::ALTINC_STOCK),
    area_pin("Halcyonwerk-SHOWSPD", &S::SPDDASH_STOCK),
    area_pin("Halcyonwerk-SHOWHDG", &S::HDGDASH_STOCK),
    area_pin("Halcyonwerk-VSSTATE", &S::VSDASH_STOCK),
    area_pin("Halcyonwerk-LS", &S::LS_STOCK),
    area_pin("Brindlecove_FBW_EFIS_BAROMODE_OUT", &S::STOCK_EFIS_BARO_STD),
    area_pin("Brindlecove_FBW_EFIS_BAROSELECTOR_OUT", &S::STOCK_EFIS_BARO_HGHPA),
    area_pin("Brindlecove_STOCK_EFIS_CSTR_OUT", &S::STOCK_EFIS_CSTR),
    area_pin("Brindlecove_STOCK_EFIS_WPT_OUT", &S::STOCK_EFIS_WPT),
    area_pin("Brindlecove_STOCK_EFIS_ARPT_OUT", &S::STOCK_EFIS_ARPT),
    area_pin("Brindlecove_STOCK_EFIS_VORD_OUT", &S::STOCK_EFIS_VORD),
    area_pin("Brindlecove_STOCK_EFIS_NDB_OUT", &S::STOCK_EFIS_NDB),
    area_pin("Brindlecove_STOCK_EFIS_NDMODE_OUT", &S::STOCK_EFIS_NDMODE),
    area_pin("Brindlecove_STOCK_EFIS_NDRANGE_OUT", &S::STOCK_EFIS_NDRANGE),
    area_pin("Brindlecove_STOCK_EFIS_NAVAID_1_OUT", &S::STOCK_EFIS_NAVAID_1),
    area_pin("Brindlecove_STOCK_EFIS_NAVAID_2_OUT", &S::STOCK_EFIS_NAVAID_2),
    area_pin("Brindlecove_STOCK_ECAM_NAVAID_1_OUT", &S::STOCK_ECAM_NAVAID_1),
    area_pin("Brindlecove_STOCK_ECAM_NAVAID_2_OUT", &S::STOCK_ECAM_NAVAID_2),
};

// Many members share a type, so swapping two of them, say AP1_STOCK and AP2_STOCK, still compiles
// and shows up just at run time. The field table of the intake test works with numbers; this one
// goes by name and so also covers the registration.
TEST(StockIntakePins, EveryValueLandsInItsOwnMemberAndNoOtherReachesThem)
{
    // The span views kPins without copying it, which is fine because the table lives as long as
    // the program.
    expect_intake_pinned<StockHarness>(Pins(kPins));
}

}  // namespace
}  // namespace skarveld::test
