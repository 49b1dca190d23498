/*
 * Runs the product's discovery through its serial layer against virtual panels linked into a
 * private port folder. Most of it is a table: for each row the panels are started, initSerial
 * probes the ports, and its result, the EFIS state, the commands received and the fake time slept
 * are compared with the row. The paced clock holds plain pointers to the panels, so a test adds
 * its panels first and builds the clock afterwards. The other tests drive a found port, unplug and
 * replug its panel, and measure the waits on the real clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "hardware/discovery.h"
#include "hardware/panel_commands.h"
#include "hardware/panel_port.h"
#include "panel_paced_clock.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld::emu {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 5s;

struct Port {
    int number = 0;  // 0 ends the list
    PanelConfig config;
};

constexpr PanelConfig kAttached{};
// The two numbers are the replies of newer and of other firmware; normal firmware answers 901
// instead, so here they only fill the places before the EFIS report.
constexpr PanelConfig kDetached{FirmwareKind::normal, 950, 805, EfisReport::detached};
constexpr PanelConfig kUnreported{FirmwareKind::normal, 950, 805, EfisReport::unreported};
constexpr PanelConfig kNewer905{FirmwareKind::newer, 905};
constexpr PanelConfig kNewer950{FirmwareKind::newer, 950};
constexpr PanelConfig kOther805{FirmwareKind::other, 950, 805};
constexpr PanelConfig kSilent{FirmwareKind::silent};

// What probing a panel costs in fake time: a second before the request, then
// the wait for the answer, which ends at the first look (10 ms) for the
// presence reply with its EFIS report, after 50 ms without a byte (the look
// at 70 ms) for an answer of one message, and after a second for silence.
constexpr Millis kTwoMessages{1010};
constexpr Millis kOneMessage{1070};
constexpr Millis kNoAnswer{2000};

struct Case {
    const char* id;
    // Slots that a row leaves out are value-initialised to number 0 and skipped, so "no-port"
    // starts no panel.
    Port ports[4];
    int efis_before;
    // The number of the panel's port, 1 to 256; without a panel, 600 if a newer firmware answered,
    // 700 if only another one did, and 0 if nothing did.
    int result;
    // 1 for attached and 0 for detached; a panel that reports neither leaves the value of
    // `efis_before` standing.
    int efis;
    Millis slept;
};

// Waits add up over the ports probed: in "several-ports" the silent com1 costs 2000 ms, com2 and
// com3 1070 ms each and com7 1010 ms, 5150 ms in all.
constexpr Case kCases[] = {
    {"panel-efis-attached", {{4, kAttached}}, 0, 4, 1, kTwoMessages},
    {"panel-efis-detached", {{4, kDetached}}, 1, 4, 0, kTwoMessages},
    {"panel-efis-unreported-keeps-attached", {{4, kUnreported}}, 1, 4, 1, kOneMessage},
    {"panel-efis-unreported-keeps-detached", {{4, kUnreported}}, 0, 4, 0, kOneMessage},
    {"panel-after-newer-firmware", {{2, kNewer905}, {5, kAttached}}, 0, 5, 1, kOneMessage + kTwoMessages},
    {"first-panel-wins", {{1, kDetached}, {2, kAttached}}, 1, 1, 0, kTwoMessages},
    {"silent-port-skipped", {{1, kSilent}, {3, kDetached}}, 1, 3, 0, kNoAnswer + kTwoMessages},
    {"newer-wins-over-other", {{2, kOther805}, {3, kNewer950}}, 0, 600, 0, kOneMessage * 2},
    {"other-firmware-only", {{2, kOther805}}, 0, 700, 0, kOneMessage},
    {"silent-only", {{1, kSilent}}, 0, 0, 0, kNoAnswer},
    {"no-port", {}, 1, 0, 1, Millis(0)},
    {"several-ports", {{1, kSilent}, {2, kOther805}, {3, kNewer950}, {7, kAttached}}, 0, 7, 1,
     kNoAnswer + kOneMessage * 2 + kTwoMessages},
    {"last-port", {{256, kDetached}}, 1, 256, 0, kTwoMessages},
};

// Virtual panels linked as com<n> in a fresh port folder that the product's
// serial layer reads.
class PortFolder {
public:

    VirtualPanel& add(int number, const PanelConfig& config)
    {
        // Held by pointer, so the references returned here and the pointers given to the clock
        // stay valid when the vector grows.
        panels_.push_back(std::make_unique<VirtualPanel>(config));
        EXPECT_EQ(panels_.back()->start(link(number)), 0) << "com" << number;
        return *panels_.back();
    }
    std::string link(int number) const { return (dir_.path() / ("com" + std::to_string(number))).string(); }
    std::vector<const VirtualPanel*> panels() const
    {
        std::vector<const VirtualPanel*> all;
        for (const auto& p : panels_) {
            all.push_back(p.get());
        }
        return all;
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    // The order matters: the environment guard reads the folder's path, and on destruction the
    // panels go first, while their folder still exists.
    test::TempDir dir_;
    test::EnvGuard port_dir_{"SKARVELD_PORT_DIR", dir_.str()};
    std::vector<std::unique_ptr<VirtualPanel>> panels_;
};

std::vector<std::string> received(const VirtualPanel& panel)
{
    std::vector<std::string> texts;
    for (const auto& record : panel.commands()) {
        texts.push_back(record.text);
    }
    return texts;
}

TEST(DiscoveryWithVirtualPanels, FindsThePanelOrNamesWhatAnswered)
{
    for (const Case& c : kCases) {
        PortFolder folder;
        std::vector<std::pair<int, VirtualPanel*>> panels;
        for (const Port& port : c.ports) {
            if (port.number != 0) {
                panels.emplace_back(port.number, &folder.add(port.number, port.config));
            }
        }
        // A folder entry that is no serial device costs nothing.
        std::filesystem::create_symlink("/dev/null", folder.path() / "com9");
        // Built only now because panels() is a snapshot: a panel added later would not be waited
        // for.
        test::PanelPacedClock clock(folder.panels());
        PanelPort port;
        Discovery discovery{c.efis_before};

        EXPECT_EQ(initSerial(port, discovery, clock), c.result) << c.id;
        EXPECT_EQ(return_efis(discovery), c.efis) << c.id;
        // The codes 600 and 700 are no port numbers, so the port must be left closed for them as
        // it is for 0.
        EXPECT_EQ(port.is_open(), c.result >= 1 && c.result <= 256) << c.id;

        for (const auto& [number, panel] : panels) {
            // Ports are tried in rising order up to the first panel. In "first-panel-wins" com1
            // gets one "C," and com2 nothing; when no panel is found, every port has been asked
            // once.
            const bool reached = c.result > 256 || c.result == 0 || number <= c.result;
            EXPECT_EQ(received(*panel), reached ? std::vector<std::string>{"C,"} : std::vector<std::string>{})
                << c.id << " com" << number;
        }
        EXPECT_EQ(clock.total_slept(), c.slept) << c.id;
    }
}

TEST(DiscoveryWithVirtualPanels, FoundPortDrivesThePanelAndReleasesIt)
{
    PortFolder folder;
    folder.add(2, kNewer905);
    VirtualPanel& panel = folder.add(3, kAttached);
    test::PanelPacedClock clock(folder.panels());
    PanelPort port;
    Discovery discovery;
    ASSERT_EQ(initSerial(port, discovery, clock), 3);

    sendSpeed(port, 250);
    sendHeading(port, 360);
    sendAP1On(port);
    sendEFISFDOn(port, 1);
    // The EFIS lamp belongs to the last command sent, so once it is lit the earlier commands have
    // been applied too and the heading can be read without another wait.
    EXPECT_TRUE(panel.wait_for(
        [](const PanelState& s, const CommandLog&) {
            return s.windows[speed_window].value == 250 && s.lamps[ap1] && s.efis_lamps[efis_fd];
        },
        kPatience));
    // A heading of 360 is shown as 0.
    EXPECT_EQ(panel.state().windows[heading_window].value, 0);

    port.closeSerial();
    EXPECT_TRUE(panel.wait_for([](const PanelState& s, const CommandLog&) { return s.released; }, kPatience));
    EXPECT_FALSE(port.is_open());
}

TEST(DiscoveryWithVirtualPanels, FindsThePanelAgainAfterItWasUnplugged)
{
    PortFolder folder;
    VirtualPanel& panel = folder.add(3, kAttached);
    test::PanelPacedClock clock(folder.panels());
    PanelPort port;
    Discovery discovery;
    ASSERT_EQ(initSerial(port, discovery, clock), 3);

    ASSERT_EQ(panel.unplug(), 0);
    // The port still holds the vanished device, so it is closed before discovery starts again with
    // the same objects.
    port.closeSerial();
    EXPECT_EQ(initSerial(port, discovery, clock), 0) << "no device while unplugged";

    ASSERT_EQ(panel.replug(), 0);
    EXPECT_EQ(initSerial(port, discovery, clock), 3);
    // A command that arrives shows that the port works again, beyond the number that discovery
    // returned.
    sendAltManaged(port);
    EXPECT_TRUE(panel.wait_for([](const PanelState& s, const CommandLog&) { return s.windows[altitude_window].managed; },
                               kPatience));
}

// The only test that spends real seconds: the waits of discovery as they are.
TEST(DiscoveryWithVirtualPanels, RealOneSecondWaits)
{
    PortFolder folder;
    folder.add(1, kNewer905);
    folder.add(2, kDetached);
    PanelPort port;
    Discovery discovery{1};
    const Millis start = real_clock().now();
    EXPECT_EQ(initSerial(port, discovery, real_clock()), 2);
    // Only a lower bound, since the time spent waiting for answers comes on top and varies with
    // the machine.
    EXPECT_GE(real_clock().now() - start, Millis(2000)) << "two ports, a one-second wait before each request";
    EXPECT_EQ(return_efis(discovery), 0);
}

}  // namespace
}  // namespace skarveld::emu
