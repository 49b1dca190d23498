/*
 * Checks the text record that the SimConnect double keeps of the calls made on it. The first two
 * tests drive the double through a Session and compare the lines its recorder holds; the last two
 * use a Recorder alone to check its file and its memory copy. The session is opened before the
 * other calls, which pass its handle, so the open is the first recorded line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "double_session.h"
#include "support/temp_dir.h"

namespace skarveld::simdouble {
namespace {

using test::Session;

TEST(Recording, EveryCallIsOneStableLineInCallOrder)
{
    Session s("clock step");
    ASSERT_EQ(s.open(), sc::kResultOk);
    SimConnectDouble& sim = *s.sim;
    sim.SubscribeToSystemEvent(s.handle, 1, "SimStart");
    sim.AddToDataDefinition(s.handle, 50, "ATC MODEL", nullptr, sc::SIMCONNECT_DATATYPE_STRING256, 0, 50);
    sim.AddToDataDefinition(s.handle, 54, "AUTOPILOT HEADING LOCK DIR:3", "Degrees", sc::SIMCONNECT_DATATYPE_FLOAT32,
                            0.5f, 54);
    sim.MapClientEventToSimEvent(s.handle, 212, "AP_VS_VAR_INC");
    // The value is passed as the unsigned 4294965496 and recorded as signed, -1800. The event name
    // at the end of the line comes from the mapping of 212 above, so that call has to come first.
    sim.TransmitClientEvent(s.handle, 0, 212, static_cast<sc::DWORD>(-1800), 1, 16);
    float heading = 275.5f;
    sim.SetDataOnSimObject(s.handle, 54, 0, 0, 0, sizeof heading, &heading);
    // The quote and the newline must come out escaped, or this call would spill over its line. A
    // refused call is recorded too.
    sim.SubscribeToSystemEvent(s.handle, 9, "Sim\"Stop\n");
    s.dispatch();
    sim.Close(s.handle);

    // Window, callback, context and data pointers appear as set or null, since addresses would
    // change from run to run.
    const std::vector<std::string> expected = {
        "SimConnect_Open handle_out=set name=\"Brindlecove\" window=null user_event=0 event_handle=null config=0 -> "
        "0x00000000 handle=1",
        "SimConnect_SubscribeToSystemEvent handle=1 event=1 name=\"SimStart\" -> 0x00000000",
        "SimConnect_AddToDataDefinition handle=1 define=50 name=\"ATC MODEL\" unit=null type=9 epsilon=0 datum=50 -> "
        "0x00000000",
        "SimConnect_AddToDataDefinition handle=1 define=54 name=\"AUTOPILOT HEADING LOCK DIR:3\" unit=\"Degrees\" "
        "type=3 epsilon=0.5 datum=54 -> 0x00000000",
        "SimConnect_MapClientEventToSimEvent handle=1 event=212 name=\"AP_VS_VAR_INC\" -> 0x00000000",
        "SimConnect_TransmitClientEvent handle=1 object=0 event=212 data=-1800 group=1 flags=16 -> 0x00000000 "
        "event_name=\"AP_VS_VAR_INC\"",
        "SimConnect_SetDataOnSimObject handle=1 define=54 object=0 flags=0 count=0 unit_size=4 data=set -> 0x00000000 "
        "value=275.5",
        "SimConnect_SubscribeToSystemEvent handle=1 event=9 name=\"Sim\\\"Stop\\x0A\" -> 0x80004005",
        "SimConnect_CallDispatch handle=1 callback=set context=set -> 0x00000000 messages=1",
        "SimConnect_Close handle=1 -> 0x00000000",
    };
    EXPECT_EQ(s.recorder.lines(), expected);
}

// A name without a terminator is shown up to SimConnect's limit and refused.
TEST(Recording, UnterminatedNameIsCutAtTheLimit)
{
    Session s("clock step");
    ASSERT_EQ(s.open(), sc::kResultOk);
    // None of the 300 characters is zero, so the double has to stop by itself after 256.
    const std::vector<char> name(300, 'x');
    EXPECT_EQ(s.sim->MapClientEventToSimEvent(s.handle, 201, name.data()), sc::kResultFail);
    const std::string expected = "SimConnect_MapClientEventToSimEvent handle=1 event=201 name=\"" +
                                 std::string(256, 'x') + "\"... -> 0x80004005";
    EXPECT_EQ(s.recorder.lines().back(), expected);
}

TEST(Recording, FileGetsEachLineAtOnceAndKeepsEarlierRuns)
{
    skarveld::test::TempDir dir;
    const std::string path = (dir.path() / "calls.txt").string();
    {
        Recorder first(path, false);
        first.add("one");
        first.add("two");
        // Read while the recorder is still open, so a line held back in a buffer would be missing
        // here.
        EXPECT_EQ(skarveld::test::read_file(path), "one\ntwo\n");
        EXPECT_TRUE(first.lines().empty());
    }
    Recorder second(path);
    second.add("three");
    EXPECT_EQ(skarveld::test::read_file(path), "one\ntwo\nthree\n");
    EXPECT_EQ(second.lines(), std::vector<std::string>{"three"});
}

TEST(Recording, UnwritablePathKeepsTheMemoryCopy)
{
    skarveld::test::TempDir dir;
    // Nothing creates the directory, so the file cannot be opened.
    Recorder recorder((dir.path() / "missing" / "calls.txt").string());
    EXPECT_FALSE(recorder.has_file());
    recorder.add("line");
    EXPECT_EQ(recorder.lines(), std::vector<std::string>{"line"});
}

}  // namespace
}  // namespace skarveld::simdouble
