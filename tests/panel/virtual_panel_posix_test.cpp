/*
 * Exercises the virtual panel alone, with a HostEnd playing the host on the other side of its
 * pseudo-terminal. Bytes written by the host become commands that change the panel's state and log
 * and may bring an answer; turns and presses on the panel travel the other way as messages. The
 * panel works concurrently with the test, so a check first waits for a state, for expected bytes
 * or for the line to fall quiet. Where several commands are sent, the wait is mostly for the
 * effect of the last one, which shows that those before it were handled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "host_end.h"
#include "support/temp_dir.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld::emu {
namespace {

using namespace std::chrono_literals;
using test::HostEnd;

constexpr auto kPatience = 5s;  // never reached unless something is broken
constexpr auto kQuiet = 50ms;

// Marks each command that was not applied with a leading "!", so one comparison checks text, order
// and status: a refused "xyz," becomes "!xyz,".
std::vector<std::string> texts(const std::vector<CommandRecord>& records)
{
    std::vector<std::string> out;
    for (const auto& r : records) {
        out.push_back(r.status == CommandStatus::applied ? r.text : std::string("!") + r.text);
    }
    return out;
}

struct AnswerCase {
    const char* id;
    PanelConfig config;
    const char* request;
    const char* answer;  // empty: the panel stays silent
};

// Leaves the other settings at their defaults, so the rows that use it also pin those defaults,
// such as the build date 20241117.
PanelConfig with(FirmwareKind firmware, EfisReport efis = EfisReport::attached)
{
    PanelConfig config;
    config.firmware = firmware;
    config.efis = efis;
    return config;
}

// The reply to "C," is 901 for normal firmware, followed by 956 or 957 when it reports the EFIS as
// attached or detached. Newer and other firmware send their own configured number alone, and other
// firmware ignores "9," and "6,".
const AnswerCase kAnswers[] = {
    {"efis-attached", with(FirmwareKind::normal), "C,", "901;956;"},
    {"efis-detached", with(FirmwareKind::normal, EfisReport::detached), "C,", "901;957;"},
    {"efis-unreported", with(FirmwareKind::normal, EfisReport::unreported), "C,", "901;"},
    {"newer", {FirmwareKind::newer, 905}, "C,", "905;"},
    {"other", {FirmwareKind::other, 950, 810}, "C,", "810;"},
    {"silent", with(FirmwareKind::silent), "C,", ""},
    {"build-date", with(FirmwareKind::normal), "9,", "20241117;"},
    {"build-date-set", {FirmwareKind::normal, 950, 805, EfisReport::attached, 20241116}, "9,", "20241116;"},
    {"build-date-newer", with(FirmwareKind::newer), "9,", "20241117;"},
    {"build-date-other", with(FirmwareKind::other), "9,", ""},
    {"alt-inc-switch", with(FirmwareKind::normal), "6,", "98;"},
    {"alt-inc-other", with(FirmwareKind::other), "6,", ""},
    {"display-command", with(FirmwareKind::normal), "S250,", ""},
};

TEST(VirtualPanel, AnswersAsItsFirmwareDoes)
{
    for (const AnswerCase& c : kAnswers) {
        VirtualPanel panel(c.config);
        ASSERT_EQ(panel.start(), 0) << c.id;
        HostEnd host(panel.device_path());
        ASSERT_TRUE(host.write_all(c.request)) << c.id;
        // Some rows expect no answer, so there are no bytes to wait for. The log entry shows that
        // the request was read, and the quiet line after it that an answer would have arrived;
        // without the first wait, a line not yet used could pass for quiet.
        ASSERT_TRUE(panel.wait_for([](const PanelState&, const CommandLog& log) { return !log.empty(); }, kPatience)) << c.id;
        ASSERT_TRUE(panel.wait_until_quiet(kQuiet, kPatience)) << c.id;
        EXPECT_EQ(host.read_now(), c.answer) << c.id;
    }
}

class PanelOnPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(panel.start(link), 0);
        host = std::make_unique<HostEnd>(link);
        ASSERT_TRUE(host->is_open());
    }

    // Takes a plain function pointer, so only lambdas without captures fit.
    bool wait_state(bool (*condition)(const PanelState&))
    {
        return panel.wait_for([condition](const PanelState& s, const CommandLog&) { return condition(s); }, kPatience);
    }

    // `link` is built from `dir`, so it must come after it. Destruction runs backwards: the host
    // closes its end, then the panel goes, and the folder last.
    test::TempDir dir;
    std::string link = (dir.path() / "com3").string();
    VirtualPanel panel;
    std::unique_ptr<HostEnd> host;
};

TEST_F(PanelOnPty, CommandsSplitAcrossWritesOrMergedInOneApplyInOrder)
{
    std::vector<std::string> observed;
    for (const char* piece : {"S2", "50,H27", "5,A12000,V-1200,P,51,x", "yz,%0,"}) {
        ASSERT_TRUE(host->write_all(piece));
        // The pause lets the panel read one piece before the next is written; otherwise the pieces
        // could merge and the split commands would go untested.
        ASSERT_TRUE(panel.wait_until_quiet(10ms, kPatience));
    }
    // "%0," is the last command, so its label shows that all the others have been handled.
    ASSERT_TRUE(wait_state([](const PanelState& s) { return s.labels == "0"; }));
    const PanelState state = panel.state();
    EXPECT_EQ(state.windows[speed_window].value, 250);
    EXPECT_EQ(state.windows[heading_window].value, 275);
    EXPECT_EQ(state.windows[altitude_window].value, 12000);
    EXPECT_EQ(state.windows[vertical_window].value, -1200);
    EXPECT_TRUE(state.lamps[ap1]);
    EXPECT_TRUE(state.efis_lamps[efis_fd]);
    EXPECT_EQ(texts(panel.commands()),
              (std::vector<std::string>{"S250,", "H275,", "A12000,", "V-1200,", "P,", "51,", "!xyz,", "%0,"}));
}

TEST_F(PanelOnPty, InputsReachTheHostAndMoveTheWindows)
{
    ASSERT_TRUE(host->write_all("H275,#1013,"));
    ASSERT_TRUE(wait_state([](const PanelState& s) { return s.baro.baro_hpa == 1013; }));

    ASSERT_EQ(panel.turn(Knob::heading, 2), 0);
    // In this mode each step sends the new value, so two steps from 275 give 276 and 277.
    EXPECT_EQ(host->read_until("3,276;3,277;", kPatience), "3,276;3,277;");
    EXPECT_EQ(panel.state().windows[heading_window].value, 277);

    ASSERT_EQ(panel.turn(Knob::baro, -1), 0);
    EXPECT_EQ(host->read_until("102,1012;", kPatience), "102,1012;");

    ASSERT_EQ(panel.press(50), 0);
    // Raw text goes to the host as it stands and does not move the heading window, which still
    // shows 277 at the end.
    ASSERT_EQ(panel.send("3,275;"), 0);
    EXPECT_EQ(host->read_until("50;3,275;", kPatience), "50;3,275;");

    // In step mode a turn sends only its direction, here "4;" for one step down, and the window
    // stays for the host to change.
    panel.set_knob_mode(KnobMode::step);
    ASSERT_EQ(panel.turn(Knob::heading, -1), 0);
    EXPECT_EQ(host->read_until("4;", kPatience), "4;");
    EXPECT_EQ(panel.state().windows[heading_window].value, 277);
}

TEST_F(PanelOnPty, AltitudeSwitchIsReportedAndSurvivesResetAll)
{
    InputLine line;
    std::string error;
    ASSERT_EQ(parse_input_line("press alt-1000", line, error), LineStatus::action);
    ASSERT_EQ(panel.perform(line.action), 0);
    EXPECT_EQ(host->read_until("60;", kPatience), "60;");
    // Both commands go in one write, so the switch is asked about after the reset. An untouched
    // panel answers "98;", so "99;" means that the pressed position was kept.
    ASSERT_TRUE(host->write_all("c,6,"));
    EXPECT_EQ(host->read_until("99;", kPatience), "99;");
}

TEST_F(PanelOnPty, UnplugTakesTheDeviceAwayAndReplugBringsANewOne)
{
    ASSERT_TRUE(host->write_all("S250,"));
    ASSERT_TRUE(wait_state([](const PanelState& s) { return s.windows[speed_window].value == 250; }));

    ASSERT_EQ(panel.unplug(), 0);
    EXPECT_FALSE(panel.plugged());
    // symlink_status looks at the link itself; a plain exists() would follow it and also call a
    // dangling link absent.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    std::string ignored;
    // End of file (0) and an error (-1) both count as dead.
    EXPECT_LT(host->read_some(ignored), 1) << "the old device must be dead";
    EXPECT_EQ(panel.send("50;"), -1);
    EXPECT_EQ(panel.turn(Knob::heading, 1), -1);
    EXPECT_EQ(panel.unplug(), -1);

    ASSERT_EQ(panel.replug(), 0);
    EXPECT_EQ(panel.replug(), -1);
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), panel.device_path());
    // The fixture's host still holds the old device, so the new one has to be opened through the
    // link.
    HostEnd again(link);
    ASSERT_TRUE(again.write_all("C,"));
    EXPECT_EQ(again.read_until("901;956;", kPatience), "901;956;");
    // The panel keeps what it showed, as a panel on its own power would.
    EXPECT_EQ(panel.state().windows[speed_window].value, 250);
}

TEST_F(PanelOnPty, ReplugIntoAnotherSocketPointsTheNewLink)
{
    ASSERT_EQ(panel.unplug(), 0);
    const std::string other = link + "-other";
    ASSERT_EQ(panel.replug(other), 0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link))) << "the old socket stays empty";
    EXPECT_EQ(std::filesystem::read_symlink(other).string(), panel.device_path());
    HostEnd there(other);
    ASSERT_TRUE(there.write_all("C,"));
    EXPECT_EQ(there.read_until("901;956;", kPatience), "901;956;");

    ASSERT_EQ(panel.unplug(), 0);
    // Without an argument, replug uses the socket of the last replug, not the one given to start.
    ASSERT_EQ(panel.replug(), 0);
    EXPECT_EQ(std::filesystem::read_symlink(other).string(), panel.device_path()) << "later replugs keep the socket";
}

TEST_F(PanelOnPty, SilentPanelAppliesCommandsAndAnswersNothing)
{
    panel.set_silent(true);
    ASSERT_TRUE(host->write_all("C,S250,9,"));
    ASSERT_TRUE(wait_state([](const PanelState& s) { return s.windows[speed_window].value == 250; }));
    // "S250," stands before "9,", so its effect does not show that "9," was read; the quiet line
    // covers that.
    ASSERT_TRUE(panel.wait_until_quiet(Millis(50), kPatience));
    std::string heard;
    EXPECT_LT(host->read_some(heard), 1) << heard;

    panel.set_silent(false);
    ASSERT_TRUE(host->write_all("C,"));
    EXPECT_EQ(host->read_until("901;956;", kPatience), "901;956;");
}

TEST_F(PanelOnPty, RandomBytesNeverStopThePanel)
{
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(64 * 1024, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    ASSERT_TRUE(host->write_all(noise));
    // The leading comma ends whatever unfinished command the noise left, so that "S250," is read
    // as a command of its own.
    ASSERT_TRUE(host->write_all(",S250,"));
    ASSERT_TRUE(wait_state([](const PanelState& s) { return s.windows[speed_window].value == 250; }));
    for (const CommandRecord& record : panel.commands()) {
        ASSERT_LE(record.text.size(), CommandFramer::kMaxCommand);
    }
    // Noise may contain requests by chance. Their answers are dropped here, and the search below
    // tolerates any that still come in before the expected one.
    host->read_now();
    ASSERT_TRUE(host->write_all("C,"));
    EXPECT_NE(host->read_until("901;956;", kPatience).find("901;956;"), std::string::npos);
}

TEST_F(PanelOnPty, LogKeepsTheNewestCommandsWhenFull)
{
    std::string burst;
    for (std::size_t i = 0; i < VirtualPanel::kMaxLog + 5; ++i) {
        burst += "(,";
    }
    ASSERT_TRUE(host->write_all(burst + "%1,"));
    ASSERT_TRUE(panel.wait_for([](const PanelState& s, const CommandLog&) { return s.labels == "1"; }, 30s));
    EXPECT_EQ(panel.commands().size(), VirtualPanel::kMaxLog);
    // The burst holds kMaxLog + 5 commands and "%1," is one more, so six had to make room.
    EXPECT_EQ(panel.dropped_commands(), 6u);
    EXPECT_EQ(panel.commands().back().text, "%1,");
}

TEST_F(PanelOnPty, ObserverSeesCommandsAndAnswers)
{
    // The observer is set while the panel is stopped. Starting again brings a new device, hence a
    // new host end below.
    panel.stop();
    std::mutex mutex;
    std::vector<std::string> received;
    std::string sent;
    panel.set_observer([&](const PanelEvent& event) {
        std::lock_guard lock(mutex);
        for (const auto& r : event.received) {
            received.push_back(r.text);
        }
        sent += event.sent;
    });
    ASSERT_EQ(panel.start(link), 0);
    HostEnd fresh(link);
    ASSERT_TRUE(fresh.write_all("P,C,"));
    EXPECT_EQ(fresh.read_until("901;956;", kPatience), "901;956;");
    // The answer at the host does not show that the observer has been told, so the line is left to
    // fall quiet before the lists are compared.
    ASSERT_TRUE(panel.wait_until_quiet(kQuiet, kPatience));
    std::lock_guard lock(mutex);
    EXPECT_EQ(received, (std::vector<std::string>{"P,", "C,"}));
    EXPECT_EQ(sent, "901;956;");
}

TEST(VirtualPanelLink, ReplacesAStaleEntryAndRemovesItsOwnOnStop)
{
    test::TempDir dir;
    const auto link = dir.path() / "com7";
    // A link to a device that does not exist, as left by a panel that never cleaned up; start must
    // replace it instead of failing on the taken name.
    std::filesystem::create_symlink("/dev/nonexistent", link);
    {
        VirtualPanel panel;
        ASSERT_EQ(panel.start(link.string()), 0);
        EXPECT_EQ(std::filesystem::read_symlink(link).string(), panel.device_path());
        EXPECT_EQ(panel.start(link.string()), -1) << "already running";
        panel.stop();
        // A second stop has nothing left to do and must do no harm.
        panel.stop();
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    }
    VirtualPanel nowhere;
    EXPECT_EQ(nowhere.start((dir.path() / "missing-folder" / "com1").string()), -1);
    EXPECT_EQ(nowhere.unplug(), -1);
}

TEST(VirtualPanelWait, ConditionThatNeverHoldsTimesOut)
{
    VirtualPanel panel;
    ASSERT_EQ(panel.start(), 0);
    // No command was sent, so the lamp stays dark and the wait has to end by its time limit with
    // false.
    EXPECT_FALSE(panel.wait_for([](const PanelState& s, const CommandLog&) { return s.lamps[ap1]; }, 50ms));
}

}  // namespace
}  // namespace skarveld::emu
