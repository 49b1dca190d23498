// The Windows build against the simulator double built as SimConnect.dll,
// found by the product's own search for "SimConnect.dll": the worker
// connects, registers, identifies the scenario's aircraft through the
// module's probe, and survives the simulator's quit and restart.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bridge_rig.h"
#include "simdouble/library_paths.h"
#include "support/env_guard.h"

namespace skarveld {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 15s;

// A Fenix A320: first taken for the default Airbus by its model string,
// then recognised by the Fenix probe that the module publishes on request.
constexpr const char* kScenario =
    "clock realtime 60\n"
    "model \"ATCCOM.AC_MODEL_A320.0.text\"\n"
    "area \"Brindlecove_FENIX_ALT_RETURN\" 5000\n"
    "at 3s quit\n"
    "at 4s restart\n";

// The folder of the built double joins the DLL search path, as an installed
// SimConnect.dll would be found.
bool add_double_folder_to_search()
{
    const std::string library = SIMDOUBLE_LIBRARY_PATH;
    const std::string folder = library.substr(0, library.find_last_of("/\\"));
    const std::wstring wide(folder.begin(), folder.end());
    return SetDllDirectoryW(wide.c_str()) != 0;
}

TEST(SimConnectDll, WorkerIdentifiesTheAircraftAndSurvivesQuitAndRestart)
{
    test::TempDir dir;
    const auto scenario = dir.write("fenix_quit_restart.txt", kScenario);
    const test::EnvGuard scenario_setting("SIMDOUBLE_SCENARIO", scenario.string());
    ASSERT_TRUE(add_double_folder_to_search());

    test::BridgeRig rig(false);
    rig.start();
    ASSERT_TRUE(rig.log_has("\nMSFS ON.", kPatience)) << rig.log_text();
    EXPECT_TRUE(test::eventually([&] { return rig.flags.old_aircraft == kFenixProfile; }, kPatience))
        << rig.log_text();
    EXPECT_TRUE(rig.log_has("\nSTOCK/LVFR\nFENIX", kPatience)) << rig.log_text();
    EXPECT_EQ(rig.window.model().picture_of(Control::AddonLED), Picture::Green);

    EXPECT_TRUE(rig.log_has("\nMSFS OFF.\nMSFS ON.", kPatience)) << rig.log_text();
    EXPECT_TRUE(test::eventually([&] { return rig.flags.MSFSON == 1 && rig.flags.old_aircraft == kFenixProfile; },
                                 kPatience))
        << rig.log_text();
    rig.stop();
    EXPECT_FALSE(rig.link.connected());
}

}  // namespace
}  // namespace skarveld
