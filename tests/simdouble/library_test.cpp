/*
 * Checks how the double gets its scenario, first through library_scenario directly and then
 * through the built library. The second test sets the environment, loads the library, makes a
 * short run of client calls and unloads it. It then compares the messages collected in g_received
 * and the text of the record file with that run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sim/sim_library.h"
#include "simdouble/library_paths.h"
#include "simdouble/library_scenario.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace skarveld::simdouble {
namespace {

namespace sc = skarveld::simconnect;

TEST(LibraryScenario, UnreadableScenarioMeansNoSimulatorAndSaysWhy)
{
    skarveld::test::TempDir dir;
    Recorder recorder;
    const auto bad = dir.write("bad.txt", "clock step\nfly\n");
    const Scenario broken = library_scenario(bad.string(), recorder);
    EXPECT_FALSE(broken.simulator_running);
    // The faulty statement is on the second line of the file, and the one recorded line must name
    // both the path and that line.
    ASSERT_EQ(recorder.lines().size(), 1u);
    EXPECT_EQ(recorder.lines()[0], "# scenario " + bad.string() + " line 2: unknown statement 'fly'");

    const Scenario missing = library_scenario((dir.path() / "none.txt").string(), recorder);
    EXPECT_FALSE(missing.simulator_running);

    const Scenario standard = library_scenario("", recorder);
    EXPECT_TRUE(standard.simulator_running);
    EXPECT_EQ(standard.clock, ClockMode::realtime);
    // The missing file added the second line; the empty path gives the standard scenario and
    // records nothing.
    EXPECT_EQ(recorder.lines().size(), 2u);
}

// Global because the test passes a null context to CallDispatch, so collect has no other way to
// reach its store.
std::vector<std::vector<std::byte>> g_received;

void SKARVELD_SIMCONNECT_CALL collect(sc::SIMCONNECT_RECV* data, sc::DWORD size, void*)
{
    // The bytes are copied because the test looks at them only after the library is unloaded.
    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    g_received.emplace_back(bytes, bytes + size);
}

// The built SimConnect.dll or libSimConnect.so, bound by the bridge's own
// loader: its scenario and record come from the environment, as in an
// end-to-end run. The library reads them at its first call, so this is the
// only test that loads it.
TEST(Library, BoundLikeTheRealLibraryItServesTheScenarioAndRecords)
{
    skarveld::test::TempDir dir;
    const auto scenario = dir.write("scenario.txt", "clock step\nmodel \"A20N\"\n");
    const std::string record = (dir.path() / "calls.txt").string();
    const skarveld::test::EnvGuard scenario_setting("SIMDOUBLE_SCENARIO", scenario.string());
    const skarveld::test::EnvGuard record_setting("SIMDOUBLE_RECORD", record);

    SimLibrary library;
    ASSERT_TRUE(load_sim_library(library, SIMDOUBLE_LIBRARY_PATH)) << SIMDOUBLE_LIBRARY_PATH;
    const SimConnectApi& api = library.api;
    sc::HANDLE handle = nullptr;
    ASSERT_EQ(api.Open(&handle, "Brindlecove", nullptr, 0, nullptr, 0), sc::kResultOk);
    EXPECT_EQ(api.SubscribeToSystemEvent(handle, 1, "SimStart"), sc::kResultOk);
    EXPECT_EQ(api.AddToDataDefinition(handle, 50, "ATC MODEL", nullptr, sc::SIMCONNECT_DATATYPE_STRING256, 0, 50),
              sc::kResultOk);
    EXPECT_EQ(api.RequestDataOnSimObject(handle, 50, 50, 0, sc::SIMCONNECT_PERIOD_SIM_FRAME,
                                         sc::SIMCONNECT_DATA_REQUEST_FLAG_TAGGED, 0, 0, 0),
              sc::kResultOk);
    EXPECT_EQ(api.CallDispatch(handle, collect, nullptr), sc::kResultOk);
    // A null handle must fail and deliver nothing, or the count of two messages below would be
    // exceeded.
    EXPECT_EQ(api.CallDispatch(nullptr, collect, nullptr), sc::kResultFail);
    EXPECT_EQ(api.Close(handle), sc::kResultOk);
    unload_sim_library(library);

    ASSERT_EQ(g_received.size(), 2u);
    // 40 bytes of object data header, 4 of datum id for the tagged format and 256 of text make
    // 300. The text therefore starts 4 bytes past kObjectDataOffset.
    EXPECT_EQ(g_received[1].size(), 300u);
    EXPECT_STREQ(reinterpret_cast<const char*>(g_received[1].data() + sc::kObjectDataOffset + 4), "A20N");

    const std::string lines = skarveld::test::read_file(record);
    // Position 0 means that the record starts with the Open call, with no scenario error ahead of
    // it.
    EXPECT_EQ(lines.rfind("SimConnect_Open handle_out=set name=\"Brindlecove\"", 0), 0u) << lines;
    EXPECT_NE(lines.find("SimConnect_CallDispatch handle=1 callback=set context=null -> 0x00000000 messages=2\n"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("SimConnect_Close handle=1 -> 0x00000000\n"), std::string::npos) << lines;
}

}  // namespace
}  // namespace skarveld::simdouble
