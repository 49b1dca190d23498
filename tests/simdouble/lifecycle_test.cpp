/*
 * Plays sessions against a double whose simulator quits, vanishes, restarts or fails on request,
 * and checks each call's result and messages. A case is a scenario text and a list of steps; run
 * carries out a step, and letters turns the messages received into a short string to compare.
 * Under the stepped clock the outcome depends only on the calls made, while the last test moves a
 * clock by hand to cover real time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "double_session.h"

namespace skarveld::simdouble {
namespace {

using test::Session;

// A small client: SimStart, frames and one float definition.
sc::HRESULT register_client(Session& s)
{
    SimConnectDouble& sim = *s.sim;
    // The results are combined with OR: success is 0, so one failure makes the sum non-zero, and
    // the later calls are still made.
    sc::HRESULT worst = sim.SubscribeToSystemEvent(s.handle, 1, "SimStart");
    worst |= sim.SubscribeToSystemEvent(s.handle, 3, "frame");
    worst |= sim.AddToDataDefinition(s.handle, 54, "AUTOPILOT HEADING LOCK DIR:3", "Degrees",
                                     sc::SIMCONNECT_DATATYPE_FLOAT32, 0, 54);
    worst |= sim.RequestDataOnSimObject(s.handle, 54, 54, 0, sc::SIMCONNECT_PERIOD_SIM_FRAME,
                                        sc::SIMCONNECT_DATA_REQUEST_FLAG_TAGGED, 0, 0, 0);
    return worst;
}

// The received messages as letters: S SimStart, F frame, D simulation
// variable data, C client data, E event notification, Q quit.
std::string letters(const Session& s)
{
    std::string out;
    for (const auto& message : s.received) {
        sc::SIMCONNECT_RECV_EVENT recv{};
        // A message may be shorter than SIMCONNECT_RECV_EVENT, so no more than its own size is
        // copied and the rest of recv stays zero.
        std::memcpy(&recv, message.data(), std::min(message.size(), sizeof recv));
        switch (recv.dwID) {
        case sc::SIMCONNECT_RECV_ID_EVENT:
            // SimStart and event notifications share one dwID. Only the group tells them apart, as
            // system events belong to no group.
            out += recv.uGroupID == sc::SIMCONNECT_RECV_EVENT::UNKNOWN_GROUP ? 'S' : 'E';
            break;
        case sc::SIMCONNECT_RECV_ID_EVENT_FRAME:
            out += 'F';
            break;
        case sc::SIMCONNECT_RECV_ID_SIMOBJECT_DATA:
            out += 'D';
            break;
        case sc::SIMCONNECT_RECV_ID_CLIENT_DATA:
            out += 'C';
            break;
        case sc::SIMCONNECT_RECV_ID_QUIT:
            out += 'Q';
            break;
        default:
            // An unexpected kind of message shows up in the string and fails the comparison.
            out += '?';
            break;
        }
    }
    return out;
}

// end comes first so that its value is 0: steps a case leaves out are zero-initialised and so read
// as end.
enum class Op { end, open, enroll, dispatch, close };

struct Step {
    Op op;
    bool ok;
    const char* letters;  // for dispatch
};

struct Case {
    const char* id;
    const char* scenario;
    // A case may fill all ten places, as "vanish-fails-dispatch" does; the loop then stops at the
    // array's end without meeting Op::end.
    Step steps[10];
};

// The numbers after "at" count dispatches, and also opens tried while no simulator runs; other
// calls do not count. In "quit-then-restart" dispatches 1 to 3 end in the quit, the failing
// dispatch is 4, the failing open 5, and the open at 6 meets the restart. Injected failures lose
// nothing: frames pile up and come with the next good dispatch, "FDFD" after one failure. A
// dispatch without a connection fails by itself and uses up none of them.
constexpr Case kCases[] = {
    {"quit-then-restart",
     "clock step\nat 3 quit\nat 6 restart",
     {{Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "SFD"},
      {Op::dispatch, true, "FD"},
      {Op::dispatch, true, "Q"},
      {Op::dispatch, false, ""},
      {Op::open, false, ""},
      {Op::open, true, ""},
      {Op::enroll, true, ""}}},
    {"restarted-simulator-starts-again",
     "clock step\nat 1 quit\nat 2 restart",
     {{Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "Q"},
      {Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "SFD"},
      {Op::dispatch, true, "FD"}}},
    {"vanish-fails-dispatch",
     "clock step\nat 2 vanish\nat 5 restart",
     {{Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "SFD"},
      {Op::dispatch, false, ""},
      {Op::dispatch, false, ""},
      {Op::enroll, false, ""},
      {Op::open, false, ""},
      {Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "SFD"}}},
    {"new-flight-sends-simstart",
     "clock step\nat 2 restart",
     {{Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "SFD"},
      {Op::dispatch, true, "SFD"},
      {Op::dispatch, true, "FD"}}},
    {"absent-until-started",
     "simulator absent\nclock step\nat 2 restart",
     {{Op::open, false, ""}, {Op::open, true, ""}, {Op::enroll, true, ""}, {Op::dispatch, true, "SFD"}}},
    {"never-started",
     "simulator absent\nclock step",
     {{Op::open, false, ""}, {Op::enroll, false, ""}, {Op::dispatch, false, ""}, {Op::open, false, ""}}},
    {"simstart-only-when-a-flight-starts",
     "clock step\nsimstart flight\nat 3 restart\nat 5 quit\nat 6 restart",
     {{Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "FD"},
      {Op::dispatch, true, "FD"},
      {Op::dispatch, true, "SFD"},
      {Op::dispatch, true, "FD"},
      {Op::dispatch, true, "Q"},
      {Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "FD"}}},
    {"failed-dispatch-keeps-the-messages",
     "clock step\nat 2 fail dispatch 1",
     {{Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "SFD"},
      {Op::dispatch, false, ""},
      {Op::dispatch, true, "FDFD"},
      {Op::dispatch, true, "FD"}}},
    {"failures-hit-only-calls-that-would-succeed",
     "clock step\nfail dispatch 2",
     {{Op::dispatch, false, ""},
      {Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, false, ""},
      {Op::dispatch, false, ""},
      {Op::dispatch, true, "SFDFDFD"},
      {Op::dispatch, true, "FD"}}},
    {"close-and-reopen",
     "clock step",
     {{Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "SFD"},
      {Op::close, true, ""},
      {Op::close, false, ""},
      {Op::dispatch, false, ""},
      {Op::open, true, ""},
      {Op::enroll, true, ""},
      {Op::dispatch, true, "SFD"}}},
};

bool run(Session& s, Op op)
{
    switch (op) {
    case Op::open:
        return s.open() == sc::kResultOk;
    case Op::enroll:
        return register_client(s) == sc::kResultOk;
    case Op::dispatch:
        return s.dispatch() == sc::kResultOk;
    default:
        return s.sim->Close(s.handle) == sc::kResultOk;
    }
}

TEST(Lifecycle, QuitRestartAndVanish)
{
    for (const Case& c : kCases) {
        // A new session for each case, so the step count and the connection start afresh.
        Session s(c.scenario);
        int index = 0;
        for (const Step& step : c.steps) {
            if (step.op == Op::end) {
                break;
            }
            // Cleared by hand because opens, enrolments and closes expect "" and would otherwise
            // show the messages of the step before.
            s.received.clear();
            EXPECT_EQ(run(s, step.op), step.ok) << c.id << " step " << index;
            EXPECT_EQ(letters(s), step.letters) << c.id << " step " << index;
            ++index;
        }
    }
}

// A failure the scenario injects is marked, so a record tells it from a
// simulator that went away.
TEST(Lifecycle, InjectedDispatchFailureIsMarkedInTheRecord)
{
    Session s("clock step\nfail dispatch 1");
    ASSERT_EQ(s.open(), sc::kResultOk);
    ASSERT_EQ(s.dispatch(), sc::kResultFail);
    // 0x80004005 is the general failure code that other failed calls may return too, so the word
    // at the end is what sets this one apart. The next dispatch succeeds with no messages, because
    // this client has subscribed to nothing.
    EXPECT_TRUE(s.recorder.lines().back().ends_with("-> 0x80004005 messages=0 injected")) << s.recorder.lines().back();
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    EXPECT_TRUE(s.recorder.lines().back().ends_with("-> 0x00000000 messages=0")) << s.recorder.lines().back();
}

// In real time the frames follow the clock; a client that stalls gets at
// most a second of frames, but the timeline still runs to the end.
TEST(Lifecycle, RealtimeFramesFollowTheClock)
{
    Session s("clock realtime 30\nat 2s quit");
    ASSERT_EQ(s.open(), sc::kResultOk);
    ASSERT_EQ(register_client(s), sc::kResultOk);
    // At 30 frames a second, frames 1 to 3 start at 34, 67 and 100 ms, so all three are due now.
    // The dispatch after it finds no new time passed and succeeds with nothing.
    s.clock.advance(Millis(100));
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    EXPECT_EQ(letters(s), "SFDFDFD");
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    EXPECT_EQ(letters(s), "");
    s.clock.advance(Millis(1900));
    ASSERT_EQ(s.dispatch(), sc::kResultOk);
    std::string expected;
    // One pair short of the limit, because the quit at 2 s takes the place of the last frame.
    for (std::uint64_t i = 0; i + 1 < kMaxCatchUpFrames; ++i) {
        expected += "FD";
    }
    EXPECT_EQ(letters(s), expected + "Q");
    EXPECT_EQ(s.dispatch(), sc::kResultFail);
    // The scenario has no restart, so the simulator stays away after its quit.
    EXPECT_EQ(s.open(), sc::kResultFail);
}

}  // namespace
}  // namespace skarveld::simdouble
