#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/hardware_worker.h"
#include "hardware_worker_harness.h"
#include "panel/panel_paced_clock.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld {
namespace {

using namespace std::chrono_literals;
using test::read_file;
using test::TempDir;

// The virtual panel linked as com3 in a private port folder that the
// product's serial layer reads.
class PanelOnCom3 {
public:

    bool start() { return panel.start((dir_.path() / "com3").string()) == 0; }
    // True once the panel has received `count` presence requests.
    bool received_requests(std::size_t count)
    {
        return panel.wait_for(
            [count](const emu::PanelState&, const emu::CommandLog& log) {
                std::size_t requests = 0;
                for (const emu::CommandRecord& record : log) {
                    requests += record.text == "C," ? 1 : 0;
                }
                return requests >= count;
            },
            5s);
    }

    emu::VirtualPanel panel;

private:
    TempDir dir_;
    test::EnvGuard port_dir_{"SKARVELD_PORT_DIR", dir_.str()};
};

// The worker over the real panel port and discovery: the panel is unplugged,
// the worker notices, searches, and finds it again when it is plugged back.
TEST(HardwareWorkerWithVirtualPanel, FindsTheUnpluggedPanelAgainOnItsPort)
{
    PanelOnCom3 com3;
    ASSERT_TRUE(com3.start());
    TempDir dir;
    SharedFlags flags;
    PanelOptions options;
    PanelPort port;
    Discovery discovery;
    Log log(dir.str() + "/log.txt");
    test::ImmediatePoster window;
    test::ScriptedDesktop desktop;
    test::PanelPacedClock clock({&com3.panel});
    HardwareWorker worker({flags, options, port, log, window, desktop, clock,
                           [&](const SearchReason& reason) { return discover_panel(port, discovery, clock, {}, reason); },
                           DownloadPages{}, {}, [&port] { return port.port_errors(); }, port_opens});
    flags.SERIALstartloop = 1;
    flags.MSFSstartloop = 1;
    flags.MSFSON = 1;

    // The window's first discovery, then a check the panel answers.
    const DiscoveryResult first = discover_panel(port, discovery, clock, {});
    ASSERT_EQ(first.port, 3);
    flags.connectedPort = first.port;
    options.EFIS_connected = first.efis;
    worker.pass();
    flags.hardwarecheckfail = 0;
    EXPECT_TRUE(com3.received_requests(2)) << "the discovery's request and the worker's";
    EXPECT_EQ(window.model.picture_of(Control::EFIS_LED), Picture::Green);

    ASSERT_EQ(com3.panel.unplug(), 0);
    for (int pass = 0; pass < 3; ++pass) {
        worker.pass();
    }
    EXPECT_EQ(flags.hardwareconnected, 0);
    EXPECT_EQ(flags.connectedPort, 0);
    EXPECT_EQ(window.model.picture_of(Control::HardwareLED), Picture::None);

    ASSERT_EQ(com3.panel.replug(), 0);
    for (int pass = 0; pass < 4 && flags.hardwareconnected == 0; ++pass) {
        worker.pass();
    }
    EXPECT_EQ(flags.connectedPort, 3);
    EXPECT_EQ(flags.hardwareconnected, 1);
    EXPECT_EQ(options.EFIS_connected, 1);
    EXPECT_EQ(window.model.picture_of(Control::HardwareLED), Picture::Green);
    // The unplugged pseudo-terminal hangs up: its port's writes fail with EIO.
    EXPECT_EQ(read_file(log.path()),
              "-Brindlecove - Port error 5, panel lost - Port: 3 -\n-Brindlecove - connected Port: 3 -\n");

    worker.pass();
    EXPECT_TRUE(com3.received_requests(4)) << "the search's request and the next check reach the panel";
}

}  // namespace
}  // namespace skarveld
