// The simulator worker's pause between passes ends on work, not on a clock:
// each wait here could last a minute, so a test that ends at all shows the
// wait ended on the work it was given.
#include "app/work_pace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "hardware/pty_support.h"
#include "sim/registration.h"
#include "support/fake_clock.h"
#include "support/in_process_double.h"

namespace skarveld::test {
namespace {

using namespace std::chrono_literals;

constexpr Millis kForever{60000};  // longer than any test may take
constexpr Millis kPassPause{1};
constexpr auto kPatience = 30s;

// A pause run on another thread; `ended` says whether it ended in time.
class Pause {
public:
    explicit Pause(WorkPace& pace) : done_(std::async(std::launch::async, [&pace] { pace.sleep_for(kPassPause); })) {}
    bool ended() { return done_.wait_for(kPatience) == std::future_status::ready; }

private:
    std::future<void> done_;
};

struct PaceWorld {
    PortFolder ports;
    Pty pty;
    PanelPort port;
    SimLink link;
    SharedFlags flags;
    InboundParser parser;
    WorkPace pace{real_clock(), {port, link, flags}, PassPace::on_work, kForever};

    PaceWorld() { pace.watch(parser); }

    void attach_panel()
    {
        ASSERT_TRUE(ports.ok() && pty.ok());
        ASSERT_TRUE(ports.link(3, pty.path()));
        port.replace(OpenPort(3));
        ASSERT_TRUE(port.is_open());
        flags.hardwareconnected = 1;
    }

    // Connected through `sim`, a double in step mode, which never raises the
    // message signal itself: the test does.
    void connect(InProcessDouble& sim)
    {
        ASSERT_TRUE(link.attach(sim.api()));
        ASSERT_EQ(link.open(), SimStatus::Ok);
        flags.MSFSON = 1;
    }
};

TEST(WorkPace, PanelBytesEndThePause)
{
    PaceWorld w;
    w.attach_panel();
    Pause pause(w.pace);
    w.pty.write_to_port("3,91;");
    EXPECT_TRUE(pause.ended());
}

TEST(WorkPace, AWakeRequestEndsThePause)
{
    PaceWorld w;
    Pause pause(w.pace);
    w.flags.simulator_wake.raise();
    EXPECT_TRUE(pause.ended());
}

// A message already read waits for the next pass, which follows at once.
TEST(WorkPace, AMessageAlreadyReadIsNotWaitedFor)
{
    PaceWorld w;
    Indata(w.parser, "13,251;14,250;");
    Pause pause(w.pace);
    EXPECT_TRUE(pause.ended());
}

// The library's message signal is trusted once it has been seen on the
// connection; then the pause waits for it, and a message ends it.
TEST(WorkPace, ASimulatorMessageEndsThePauseOnceTheLibrarySignals)
{
    FakeClock double_clock;
    InProcessDouble sim("clock step\n", double_clock);
    PaceWorld w;
    w.connect(sim);
    // Not yet trusted: the pause is as short as asked, signal or not.
    EXPECT_TRUE(Pause(w.pace).ended());
    w.link.messages().raise();
    EXPECT_TRUE(Pause(w.pace).ended());
    Pause trusted(w.pace);
    w.link.messages().raise();
    EXPECT_TRUE(trusted.ended());
}

// The pause lies between the pump and the display pass: what the pump has
// just delivered goes on to the panel without waiting for more work.
TEST(WorkPace, MessagesJustDeliveredAreNotWaitedFor)
{
    FakeClock double_clock;
    InProcessDouble sim("clock step\n", double_clock);
    PaceWorld w;
    w.connect(sim);
    w.link.messages().raise();
    ASSERT_TRUE(Pause(w.pace).ended());  // the library's signal, once seen, is trusted
    register_all(w.link);
    ASSERT_EQ(w.link.dispatch([](const SimMessage&, void*) {}, nullptr), SimStatus::Ok);
    ASSERT_GT(w.link.delivered(), 0u);
    EXPECT_TRUE(Pause(w.pace).ended());
}

// A panel unplugged while its port is open: the line reports the hang-up at
// once and for ever, on a pseudo-terminal as readable too though its reads
// return nothing. That is no work; a pause that took it for work would
// return at once, and the worker would spin until the panel is given up.
TEST(WorkPace, APortWhosePanelWentAwayIsNoWork)
{
    PortFolder ports;
    auto pty = std::make_unique<Pty>();
    ASSERT_TRUE(ports.ok() && pty->ok());
    ASSERT_TRUE(ports.link(3, pty->path()));
    PanelPort port;
    port.replace(OpenPort(3));
    ASSERT_TRUE(port.is_open());
    pty.reset();

    const Woken woken = wait_for_work({port.arm_arrival(), -1, -1}, 50ms);

    EXPECT_FALSE(woken.port);
}

TEST(WorkPace, TheFixedPaceSleepsAsAsked)
{
    FakeClock clock;
    PanelPort port;
    SimLink link;
    SharedFlags flags;
    WorkPace pace(clock, {port, link, flags}, PassPace::fixed_1ms);
    pace.sleep_for(kPassPause);
    EXPECT_EQ(clock.total_slept(), kPassPause);
}

}  // namespace
}  // namespace skarveld::test
