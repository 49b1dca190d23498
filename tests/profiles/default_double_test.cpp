// The default profile against the simulator double in this process: the
// double's default Airbus reacts to the profile's events and writes by name,
// and its values come back through the profile's intake to the display.
#include <string>

#include "default_harness.h"
#include "sim/module_contract.h"
#include "sim/registration.h"
#include "support/in_process_double.h"

namespace skarveld::test {
namespace {

using namespace out_slot;

constexpr char kScenario[] = R"(clock step
simvar "AUTOPILOT AIRSPEED HOLD VAR:1" 250
simvar "AUTOPILOT HEADING LOCK DIR:3" 90
simvar "AUTOPILOT ALTITUDE LOCK VAR:3" 10000
simvar "AUTOPILOT HEADING SLOT INDEX" 1
simvar "KOHLSMAN SETTING MB:1" 1013.25
area "Halcyonwerk-INC" 100
area "Halcyonwerk-SHOWSPD" 1
area "Halcyonwerk-SHOWHDG" 1
area "Halcyonwerk-VSSTATE" 2
area "Brindlecove_FBW_EFIS_BAROSELECTOR_OUT" 1
)";

// Every frame of the double is one pass: input step with one pump, then the
// display derivation.
class StockWithDouble : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.link.attach(sim.api()));
        ASSERT_EQ(h.link.open(), SimStatus::Ok);
        register_all(h.link);
        h.flags.MSFSON = 1;
        h.flags.hardwareconnected = 1;
        passes(8);
    }

    void passes(int count)
    {
        for (int pass = 0; pass < count; ++pass) {
            process(h.parser, h.feedback);
            loop_stock(live);
            stock_display(live);
        }
    }

    void press(const std::string& message)
    {
        h.panel_sends(message + ";");
        passes(3);
    }

    StockHarness h;
    InProcessDouble sim{kScenario, h.clock};
    // Events and writes go to the simulator itself.
    ProfileContext live{h.panel,   h.link,    h.link, h.parser, h.feedback, h.display, h.encoder, h.shown,
                        h.options, h.flags, h.id,   h.module, h.states,  h.clock};
};

TEST_F(StockWithDouble, ShowsTheAircraftsValues)
{
    EXPECT_EQ(h.display.output[speed], 250);
    EXPECT_EQ(h.display.output[heading], 90);
    EXPECT_EQ(h.display.output[altitude], 10000);
    EXPECT_EQ(h.display.output[speed_dashes], 0);
    EXPECT_EQ(h.display.output[heading_dashes], 0);
    EXPECT_EQ(h.display.output[vs_mode], 0);
    EXPECT_EQ(h.display.output[alt_increment], 100);
    EXPECT_EQ(h.display.output_EFIS[efis_slot::baro_hpa], 1013);
    EXPECT_EQ(h.display.output_EFIS[efis_slot::baro_unit], 1);
    EXPECT_EQ(h.module.Brindlecove_PING, ping) << "the refresh list reached the module";
    EXPECT_GT(h.encoder.clock.delta_time, 0.0f) << "the encoder's clock follows the simulator";
}

TEST_F(StockWithDouble, KnobsChangeTheAircraft)
{
    press("3,275");
    EXPECT_EQ(h.display.output[heading], 275);
    press("3");
    EXPECT_EQ(h.display.output[heading], 276);
    press("17,12000");
    EXPECT_EQ(h.display.output[altitude], 12000);
    press("13,300");
    EXPECT_EQ(h.display.output[speed], 300);
    press("60");
    passes(6);
    EXPECT_EQ(h.display.output[alt_increment], 1000);
}

// LOC arms the localizer; APPR then changes it to the approach, and LOC
// back to the localizer alone.
TEST_F(StockWithDouble, LocAndApprChangeBetweenModes)
{
    press("53");
    EXPECT_EQ(h.display.output[loc], 1);
    EXPECT_EQ(h.display.output[appr], 0);
    press("55");
    EXPECT_EQ(h.display.output[loc], 0);
    EXPECT_EQ(h.display.output[appr], 1);
    EXPECT_EQ(h.display.output[heading_dashes], 1);
    press("53");
    EXPECT_EQ(h.display.output[loc], 1);
    EXPECT_EQ(h.display.output[appr], 0);
}

}  // namespace
}  // namespace skarveld::test
