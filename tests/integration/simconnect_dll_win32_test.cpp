// The Windows build against the simulator double built as SimConnect.dll,
// found by the product's own search for "SimConnect.dll", which looks only
// beside the program and in the system folder: the worker
// connects, registers, identifies the scenario's aircraft through the
// module's probe, and survives the simulator's quit and restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "base/program_folder.h"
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

// The built double beside this test program while the test runs, as the
// installer puts SimConnect.dll beside Skarveld.exe.
class DoubleBesideProgram {
public:
    DoubleBesideProgram()
    {
        const std::string folder = program_folder();
        beside_ = std::filesystem::path(std::u8string(folder.begin(), folder.end())) / "SimConnect.dll";
        std::error_code error;
        copied_ = std::filesystem::copy_file(SIMDOUBLE_LIBRARY_PATH, beside_,
                                             std::filesystem::copy_options::overwrite_existing, error);
    }
    ~DoubleBesideProgram()
    {
        std::error_code ignored;
        std::filesystem::remove(beside_, ignored);
    }
    DoubleBesideProgram(const DoubleBesideProgram&) = delete;
    DoubleBesideProgram& operator=(const DoubleBesideProgram&) = delete;
    bool copied() const { return copied_; }

private:
    std::filesystem::path beside_;
    bool copied_ = false;
};

TEST(SimConnectDll, WorkerIdentifiesTheAircraftAndSurvivesQuitAndRestart)
{
    test::TempDir dir;
    const auto scenario = dir.write("fenix_quit_restart.txt", kScenario);
    const test::EnvGuard scenario_setting("SIMDOUBLE_SCENARIO", scenario.string());
    const DoubleBesideProgram library;
    ASSERT_TRUE(library.copied());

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
