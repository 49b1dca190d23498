/*
 * Checks the exact text that the panel command functions write. A table pairs a small function
 * that issues one command or sequence with the bytes expected from it; sent_by runs that function
 * against a recording sink and joins what was sent, and the single test compares the two. The
 * commands share one form: a prefix, an optional number or label, and a closing comma. Since the
 * joined text keeps the order of sending, the rows for sequences also fix the order of their
 * commands.
 */
#include "hardware/panel_commands.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "support/recording_sink.h"

namespace skarveld {
namespace {

using Send = void (*)(CommandSink&);

// A row stands alone: it gets its own sink and depends on no row before it, so rows can be added
// or moved freely. The id appears in the failure message and is the quickest way to find the row,
// because all of them run inside one test.
struct Case {
    const char* id;
    // A plain function pointer, so the lambdas in the table must not capture anything. That is
    // also what allows the table to be constexpr; arguments are therefore written into the lambda
    // bodies.
    Send send;
    // The commands sent, in order, separated by single spaces.
    std::string_view expected;
};

// Several commands become one string, for example "g, p, u," for three of them: the commas belong
// to the commands and the spaces are added here. An extra, missing or reordered command therefore
// changes the result.
std::string sent_by(Send send)
{
    test::RecordingSink sink;
    send(sink);
    std::string all;
    for (const auto& command : sink.commands) {
        // The space goes in front of every command but the first. With nothing sent the result
        // stays empty, which is how the row for altitude -100 states that no command may go out.
        all += (all.empty() ? "" : " ") + command;
    }
    return all;
}

// Numbers are clamped to a fixed count of characters, and a minus sign uses one of them. Speed has
// three, so 1000 becomes 999 and -100 becomes -99; sendVS has six, giving 999999 and -99999. An
// EFIS lamp has a single digit, so 12 becomes 9 and -1 becomes 0. Heading 360 is sent as 0, yet
// larger headings clamp to 999 instead of wrapping. Label groups are joined and cut to 18
// characters: four groups of six lose the last one, and null groups add nothing.
constexpr Case kCases[] = {
    // Presence, identification and link control.
    {"check-hardware", [](CommandSink& s) { sendCheckHardware(s); }, "C,"},
    {"build-date", [](CommandSink& s) { sendbuilddate(s); }, "9,"},
    {"reset-all", [](CommandSink& s) { resetall_FCU(s); }, "c,"},
    {"lcd-off", [](CommandSink& s) { sendLCDOff(s); }, "g,"},
    {"all-on", [](CommandSink& s) { sendALLon(s); }, "N,"},
    {"default-mode-on", [](CommandSink& s) { sendMSFSdef(s); }, "8,"},
    {"default-mode-off", [](CommandSink& s) { sendMSFSdefn(s); }, "7,"},
    {"alt-round", [](CommandSink& s) { sendaltround(s); }, "&,"},
    {"alt-round-off", [](CommandSink& s) { sendaltroundn(s); }, "^,"},
    {"alt-inc-detect", [](CommandSink& s) { sendALTINCDETECT(s); }, "6,"},
    {"label-single-group", [](CommandSink& s) { labelsetting(s, "0", "", "", ""); }, "%0,"},
    {"label-a380-20-chars", [](CommandSink& s) { labelsetting(s, "11101", "10000", "11100", "011"); },
     "%111011000011100011,"},
    {"label-too-long-cut-to-18",
     [](CommandSink& s) { labelsetting(s, "111111", "000000", "111111", "000000"); }, "%111111000000111111,"},
    {"label-null-groups", [](CommandSink& s) { labelsetting(s, "1", nullptr, nullptr, "0"); }, "%10,"},
    // Window values.
    {"speed", [](CommandSink& s) { sendSpeed(s, 250); }, "S250,"},
    {"mach", [](CommandSink& s) { sendMach(s, 78); }, "M78,"},
    {"heading", [](CommandSink& s) { sendHeading(s, 275); }, "H275,"},
    {"heading-0", [](CommandSink& s) { sendHeading(s, 0); }, "H0,"},
    {"heading-360", [](CommandSink& s) { sendHeading(s, 360); }, "H0,"},
    {"alt", [](CommandSink& s) { sendAlt(s, 35000); }, "A35000,"},
    {"alt-0", [](CommandSink& s) { sendAlt(s, 0); }, "A0,"},
    {"alt-negative-not-sent", [](CommandSink& s) { sendAlt(s, -100); }, ""},
    {"vs-negative", [](CommandSink& s) { sendVS(s, -6000); }, "V-6000,"},
    {"vs-zero", [](CommandSink& s) { sendVS(s, 0); }, "V0,"},
    {"fpa-minus-3-degrees", [](CommandSink& s) { sendFPA(s, -3000); }, "F-3000,"},
    {"alt-increment", [](CommandSink& s) { sendaltinc(s, 1000); }, "B1000,"},
    // Window states.
    {"speed-dashed", [](CommandSink& s) { sendSpeedDashed(s); }, "d,"},
    {"mach-dashed", [](CommandSink& s) { sendMachDashed(s); }, "D,"},
    {"heading-dashed", [](CommandSink& s) { sendHeadingDashed(s); }, "h,"},
    {"vs-dashed", [](CommandSink& s) { sendVSDashed(s); }, "v,"},
    {"fpa-dashed", [](CommandSink& s) { sendFPADashed(s); }, "f,"},
    {"speed-managed", [](CommandSink& s) { sendSpeedManaged(s); }, "z,"},
    {"speed-selected", [](CommandSink& s) { sendSpeedSelected(s); }, "x,"},
    {"heading-managed", [](CommandSink& s) { sendHeadingManaged(s); }, "m,"},
    {"heading-selected", [](CommandSink& s) { sendHeadingSelected(s); }, "s,"},
    {"alt-managed", [](CommandSink& s) { sendAltManaged(s); }, "a,"},
    {"alt-selected", [](CommandSink& s) { sendAltSelected(s); }, "q,"},
    {"speed-enable", [](CommandSink& s) { sendspeedenable(s); }, "I,"},
    {"speed-disable", [](CommandSink& s) { sendspeeddisable(s); }, "i,"},
    {"heading-enable", [](CommandSink& s) { sendheadingenable(s); }, "O,"},
    {"heading-disable", [](CommandSink& s) { sendheadingdisable(s); }, "o,"},
    {"alt-enable", [](CommandSink& s) { sendaltenable(s); }, "Y,"},
    {"alt-disable", [](CommandSink& s) { sendaltdisable(s); }, "y,"},
    {"vs-enable", [](CommandSink& s) { sendvsenable(s); }, "W,"},
    {"vs-disable", [](CommandSink& s) { sendvsdisable(s); }, "w,"},
    // Lamps.
    {"ap1-on", [](CommandSink& s) { sendAP1On(s); }, "P,"},
    {"ap1-off", [](CommandSink& s) { sendAP1Off(s); }, "p,"},
    {"ap2-on", [](CommandSink& s) { sendAP2On(s); }, "U,"},
    {"ap2-off", [](CommandSink& s) { sendAP2Off(s); }, "u,"},
    {"athr-on", [](CommandSink& s) { sendATOn(s); }, "T,"},
    {"athr-off", [](CommandSink& s) { sendATOff(s); }, "t,"},
    {"loc-on", [](CommandSink& s) { sendLocOn(s); }, "L,"},
    {"loc-off", [](CommandSink& s) { sendLocOff(s); }, "l,"},
    {"exped-on", [](CommandSink& s) { sendExpdOn(s); }, "E,"},
    {"exped-off", [](CommandSink& s) { sendExpdOff(s); }, "e,"},
    {"appr-on", [](CommandSink& s) { sendApprOn(s); }, "R,"},
    {"appr-off", [](CommandSink& s) { sendApprOff(s); }, "r,"},
    // Knob limits, with the values the profiles send.
    {"speed-limit", [](CommandSink& s) { sendspeedlimit(s, 399); }, "Q399,"},
    {"speed-limit-low", [](CommandSink& s) { sendspeedlimitm(s, 100); }, "K100,"},
    {"mach-limit", [](CommandSink& s) { sendmachlimit(s, 99); }, "-99,"},
    {"mach-limit-low", [](CommandSink& s) { sendmachlimitm(s, 10); }, "+10,"},
    {"alt-limit", [](CommandSink& s) { sendaltlimit(s, 49000); }, "n49000,"},
    {"alt-limit-low", [](CommandSink& s) { sendaltlimitm(s, 100); }, "b100,"},
    {"vs-limit", [](CommandSink& s) { sendvslimit(s, 6000); }, "[6000,"},
    {"vs-limit-low", [](CommandSink& s) { sendvslimitm(s, -6000); }, "]-6000,"},
    {"fpa-limit", [](CommandSink& s) { sendfpalimit(s, 9900); }, "Z9900,"},
    {"fpa-limit-low", [](CommandSink& s) { sendfpalimitm(s, -9900); }, "X-9900,"},
    {"baro-max-hg", [](CommandSink& s) { sendBARO_maxhg(s, 3201); }, "(3201,"},
    {"baro-min-hg", [](CommandSink& s) { sendBARO_minhg(s, 2799); }, "}2799,"},
    {"baro-max-hpa", [](CommandSink& s) { sendBARO_maxhpa(s, 1084); }, "=1084,"},
    {"baro-min-hpa", [](CommandSink& s) { sendBARO_minhpa(s, 948); }, "$948,"},
    // EFIS panel.
    {"efis-fd-on", [](CommandSink& s) { sendEFISFDOn(s, 1); }, "51,"},
    {"efis-fd-off", [](CommandSink& s) { sendEFISFDOn(s, 0); }, "50,"},
    {"efis-ls", [](CommandSink& s) { sendEFISLSOn(s, 1); }, "41,"},
    {"efis-cstr", [](CommandSink& s) { sendEFISCSTROn(s, 1); }, "31,"},
    {"efis-wpt", [](CommandSink& s) { sendEFISWPTOn(s, 0); }, "20,"},
    {"efis-vord", [](CommandSink& s) { sendEFISVORDOn(s, 1); }, "11,"},
    {"efis-ndb", [](CommandSink& s) { sendEFISNDBOn(s, 1); }, "01,"},
    {"efis-arpt", [](CommandSink& s) { sendEFISARPTOn(s, 1); }, "!1,"},
    {"baro-mode-std", [](CommandSink& s) { sendBAROMODE(s, 2); }, "@2,"},
    {"baro-enable", [](CommandSink& s) { sendBARO_enable(s, 1); }, "{1,"},
    {"baro-hg-2992", [](CommandSink& s) { sendBARO_HG(s, 2992); }, "_2992,"},
    {"baro-hpa-1013", [](CommandSink& s) { sendBARO_hPa(s, 1013); }, "#1013,"},
    // Vocabulary no flow sends.
    {"blank-mach", [](CommandSink& s) { sendblankmach(s); }, "G,"},
    {"blank-speed", [](CommandSink& s) { sendblankspeed(s); }, "k,"},
    {"blank-vs", [](CommandSink& s) { sendblankVS(s); }, "j,"},
    {"blank-fpa", [](CommandSink& s) { sendblankFPA(s); }, "J,"},
    {"nth", [](CommandSink& s) { sendnth(s); }, "(,"},
    // Sequences.
    {"simulator-quit", [](CommandSink& s) { sendSimulatorQuitSequence(s); },
     "o, i, y, w, g, p, u, l, r, e, t, c,"},
    {"window-close", [](CommandSink& s) { sendWindowCloseSequence(s); }, "g, p, u, l, r, e, t, c,"},
    {"all-on-sequence", [](CommandSink& s) { sendAllOnSequence(s); }, "i, o, y, w, N,"},
    {"unsupported-setup", [](CommandSink& s) { sendUnsupportedSetup(s); }, "7, %0, o, i, y, w, N,"},
    // Arguments wider than their width saturate to the widest value that fits.
    {"speed-too-high", [](CommandSink& s) { sendSpeed(s, 1000); }, "S999,"},
    {"speed-too-low", [](CommandSink& s) { sendSpeed(s, -100); }, "S-99,"},
    {"heading-too-high", [](CommandSink& s) { sendHeading(s, LONG_MAX); }, "H999,"},
    {"alt-too-high", [](CommandSink& s) { sendAlt(s, 100000); }, "A99999,"},
    {"alt-limit-too-low", [](CommandSink& s) { sendaltlimitm(s, -10000); }, "b-9999,"},
    {"vs-long-max", [](CommandSink& s) { sendVS(s, LONG_MAX); }, "V999999,"},
    {"vs-long-min", [](CommandSink& s) { sendVS(s, LONG_MIN); }, "V-99999,"},
    {"fpa-widest-fits", [](CommandSink& s) { sendFPA(s, -99999); }, "F-99999,"},
    {"alt-inc-too-high", [](CommandSink& s) { sendaltinc(s, 10000); }, "B9999,"},
    {"baro-hg-too-low", [](CommandSink& s) { sendBARO_HG(s, -5000); }, "_-999,"},
    {"efis-lamp-too-high", [](CommandSink& s) { sendEFISFDOn(s, 12); }, "59,"},
    {"efis-lamp-negative", [](CommandSink& s) { sendEFISLSOn(s, -1); }, "40,"},
};

// Upper and lower case letters are different commands, often the on and off of the same lamp or
// window, so the comparison has to be exact. The sequence rows depend on order as well:
// sendAllOnSequence starts with "i, o," while sendUnsupportedSetup has "o, i,", and the window
// close sequence equals the simulator quit sequence without its first four commands.
TEST(PanelCommands, SendExactBytes)
{
    for (const Case& c : kCases) {
        // A mismatch does not end the loop, so one run lists every row that differs.
        EXPECT_EQ(sent_by(c.send), c.expected) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
