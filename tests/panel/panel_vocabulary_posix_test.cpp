/*
 * Checks how the panel's text commands, each closed by a comma, change a PanelState. For an
 * accepted command, a prelude builds a starting state, a copy of it is edited by the table row's
 * own function, and the command is applied to the first one. The two are compared whole, so a
 * command that also touches a field it does not own fails. Refused commands run against a state
 * full of set values that has to come out unchanged, and a short test covers the request some
 * commands hand back.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "vellbox-emu/panel_render.h"
#include "vellbox-emu/panel_vocabulary.h"

namespace skarveld::emu {
namespace {

// The state after a run of commands that must all be understood.
PanelState after(std::string_view commands)
{
    PanelState state;
    while (!commands.empty()) {
        // The comma belongs to the command, so each piece is cut at comma + 1: "S250,z," gives
        // "S250," and then "z,". The string has to end in a comma, because the loop ends only when
        // the last cut has emptied it.
        const auto comma = commands.find(',');
        // Not an ASSERT, since gtest's fatal checks need a function returning void. A refused
        // set-up command is reported with its text and the loop goes on.
        EXPECT_EQ(apply_command(state, commands.substr(0, comma + 1)).status, CommandStatus::applied)
            << "set-up command " << commands.substr(0, comma + 1);
        commands.remove_prefix(comma + 1);
    }
    return state;
}

// Returns a reference, so an assignment through it in a row of kCases changes the state the row
// was given, not a copy.
Window& W(PanelState& s, WindowId id)
{
    return s.windows[id];
}

using Expect = void (*)(PanelState&);

struct Case {
    const char* id;
    // Run through after(), so these must be valid commands themselves. They give the tested
    // command something to undo, as "P," does for "p,"; empty means a default panel.
    const char* before;
    const char* command;
    Expect expect;  // what the command changes in the state after `before`
};

// Each function names the fields that change and leaves out what the prelude already set: "H0,"
// after "H275," names only value, as show is Show::value by then. The first character is the
// command even when it is a digit or sign: "51," is command 5 with argument 1, "-99," is command -
// with a limit of positive 99, and "]-6000," is command ] with -6000. Rows starting from "g," or
// "N," pin side effects: a value or an enable turns lcd_on back on, while a lamp command leaves it
// off, yet does end all_on.
constexpr Case kCases[] = {
    {"speed", "", "S250,", [](PanelState& s) { W(s, speed_window).value = 250; W(s, speed_window).show = Show::value; }},
    {"speed-negative", "", "S-99,", [](PanelState& s) { W(s, speed_window).value = -99; W(s, speed_window).show = Show::value; }},
    {"mach", "S250,", "M78,", [](PanelState& s) { W(s, speed_window).second_value = 78; W(s, speed_window).second_format = true; }},
    {"speed-after-mach", "M78,", "S250,", [](PanelState& s) { W(s, speed_window).value = 250; W(s, speed_window).second_format = false; }},
    {"heading", "", "H275,", [](PanelState& s) { W(s, heading_window).value = 275; W(s, heading_window).show = Show::value; }},
    {"heading-zero", "H275,", "H0,", [](PanelState& s) { W(s, heading_window).value = 0; }},
    {"altitude", "", "A49000,", [](PanelState& s) { W(s, altitude_window).value = 49000; W(s, altitude_window).show = Show::value; }},
    {"vs", "", "V-6000,", [](PanelState& s) { W(s, vertical_window).value = -6000; W(s, vertical_window).show = Show::value; }},
    {"fpa", "", "F-3000,", [](PanelState& s) {
         // The vertical window holds both readings at once: V writes value and F writes
         // second_value. After "F-3000,V1200," value is 1200 and second_value is still -3000,
         // which is why the vs-after-fpa row does not name it.
         W(s, vertical_window).second_value = -3000;
         // Tells which reading the window is on: "F", "f," and "J," set it, "V" and "v," clear it.
         W(s, vertical_window).second_format = true;
         W(s, vertical_window).show = Show::value;
     }},
    {"vs-after-fpa", "F-3000,", "V1200,", [](PanelState& s) { W(s, vertical_window).value = 1200; W(s, vertical_window).second_format = false; }},
    {"altinc", "", "B1000,", [](PanelState& s) { s.altinc = 1000; }},

    {"speed-dashes", "S250,", "d,", [](PanelState& s) { W(s, speed_window).show = Show::dashes; }},
    {"mach-dashes", "S250,", "D,", [](PanelState& s) { W(s, speed_window).show = Show::dashes; W(s, speed_window).second_format = true; }},
    {"heading-dashes", "H275,", "h,", [](PanelState& s) { W(s, heading_window).show = Show::dashes; }},
    {"vs-dashes", "F-3000,", "v,", [](PanelState& s) { W(s, vertical_window).show = Show::dashes; W(s, vertical_window).second_format = false; }},
    {"fpa-dashes", "V1200,", "f,", [](PanelState& s) { W(s, vertical_window).show = Show::dashes; W(s, vertical_window).second_format = true; }},
    {"speed-blank", "S250,", "k,", [](PanelState& s) { W(s, speed_window).show = Show::blank; }},
    {"mach-blank", "S250,", "G,", [](PanelState& s) { W(s, speed_window).show = Show::blank; W(s, speed_window).second_format = true; }},
    {"vs-blank", "V1200,", "j,", [](PanelState& s) { W(s, vertical_window).show = Show::blank; }},
    {"fpa-blank", "V1200,", "J,", [](PanelState& s) { W(s, vertical_window).show = Show::blank; W(s, vertical_window).second_format = true; }},

    {"speed-managed", "", "z,", [](PanelState& s) { W(s, speed_window).managed = true; }},
    {"speed-selected", "z,", "x,", [](PanelState& s) { W(s, speed_window).managed = false; }},
    {"heading-managed", "", "m,", [](PanelState& s) { W(s, heading_window).managed = true; }},
    {"heading-selected", "m,", "s,", [](PanelState& s) { W(s, heading_window).managed = false; }},
    {"altitude-managed", "", "a,", [](PanelState& s) { W(s, altitude_window).managed = true; }},
    {"altitude-selected", "a,", "q,", [](PanelState& s) { W(s, altitude_window).managed = false; }},
    {"speed-disable", "", "i,", [](PanelState& s) { W(s, speed_window).enabled = false; }},
    {"speed-enable", "i,", "I,", [](PanelState& s) { W(s, speed_window).enabled = true; }},
    {"heading-disable", "", "o,", [](PanelState& s) { W(s, heading_window).enabled = false; }},
    {"heading-enable", "o,", "O,", [](PanelState& s) { W(s, heading_window).enabled = true; }},
    {"altitude-disable", "", "y,", [](PanelState& s) { W(s, altitude_window).enabled = false; }},
    {"altitude-enable", "y,", "Y,", [](PanelState& s) { W(s, altitude_window).enabled = true; }},
    {"vertical-disable", "", "w,", [](PanelState& s) { W(s, vertical_window).enabled = false; }},
    {"vertical-enable", "w,", "W,", [](PanelState& s) { W(s, vertical_window).enabled = true; }},

    {"ap1-on", "", "P,", [](PanelState& s) { s.lamps[ap1] = true; }},
    {"ap1-off", "P,", "p,", [](PanelState& s) { s.lamps[ap1] = false; }},
    {"ap2-on", "", "U,", [](PanelState& s) { s.lamps[ap2] = true; }},
    {"ap2-off", "U,", "u,", [](PanelState& s) { s.lamps[ap2] = false; }},
    {"athr-on", "", "T,", [](PanelState& s) { s.lamps[athr] = true; }},
    {"athr-off", "T,", "t,", [](PanelState& s) { s.lamps[athr] = false; }},
    {"loc-on", "", "L,", [](PanelState& s) { s.lamps[loc] = true; }},
    {"loc-off", "L,", "l,", [](PanelState& s) { s.lamps[loc] = false; }},
    {"exped-on", "", "E,", [](PanelState& s) { s.lamps[exped] = true; }},
    {"exped-off", "E,", "e,", [](PanelState& s) { s.lamps[exped] = false; }},
    {"appr-on", "", "R,", [](PanelState& s) { s.lamps[appr] = true; }},
    {"appr-off", "R,", "r,", [](PanelState& s) { s.lamps[appr] = false; }},

    {"speedlimit", "", "Q990,", [](PanelState& s) { s.limits.speedlimit = 990; }},
    {"speedlimitm", "", "K0,", [](PanelState& s) { s.limits.speedlimitm = 0; }},
    {"machlimit", "", "-99,", [](PanelState& s) { s.limits.machlimit = 99; }},
    {"machlimitm", "", "+0,", [](PanelState& s) { s.limits.machlimitm = 0; }},
    {"altlimit", "", "n49000,", [](PanelState& s) { s.limits.altlimit = 49000; }},
    {"altlimitm", "", "b0,", [](PanelState& s) { s.limits.altlimitm = 0; }},
    {"vslimit", "", "[6000,", [](PanelState& s) { s.limits.vslimit = 6000; }},
    {"vslimitm", "", "]-6000,", [](PanelState& s) { s.limits.vslimitm = -6000; }},
    {"fpalimit", "", "Z9900,", [](PanelState& s) { s.limits.fpalimit = 9900; }},
    {"fpalimitm", "", "X-9900,", [](PanelState& s) { s.limits.fpalimitm = -9900; }},
    {"baro-maxhg", "", "(3248,", [](PanelState& s) { s.limits.baro_maxhg = 3248; }},
    {"baro-minhg", "", "}2200,", [](PanelState& s) { s.limits.baro_minhg = 2200; }},
    {"baro-maxhpa", "", "=1100,", [](PanelState& s) { s.limits.baro_maxhpa = 1100; }},
    {"baro-minhpa", "", "$745,", [](PanelState& s) { s.limits.baro_minhpa = 745; }},

    {"efis-fd-on", "", "51,", [](PanelState& s) { s.efis_lamps[efis_fd] = true; }},
    {"efis-fd-off", "51,", "50,", [](PanelState& s) { s.efis_lamps[efis_fd] = false; }},
    {"efis-ls", "", "41,", [](PanelState& s) { s.efis_lamps[efis_ls] = true; }},
    {"efis-cstr", "", "31,", [](PanelState& s) { s.efis_lamps[efis_cstr] = true; }},
    {"efis-wpt", "", "21,", [](PanelState& s) { s.efis_lamps[efis_wpt] = true; }},
    {"efis-vord", "", "11,", [](PanelState& s) { s.efis_lamps[efis_vord] = true; }},
    {"efis-ndb", "", "01,", [](PanelState& s) { s.efis_lamps[efis_ndb] = true; }},
    {"efis-arpt-on", "", "!1,", [](PanelState& s) { s.efis_lamps[efis_arpt] = true; }},
    {"efis-arpt-off", "!1,", "!0,", [](PanelState& s) { s.efis_lamps[efis_arpt] = false; }},
    {"baro-mode", "", "@2,", [](PanelState& s) { s.baro.baro_mode = 2; }},
    {"baro-enable", "", "{1,", [](PanelState& s) { s.baro.enabled = true; }},
    {"baro-blank", "{1,", "{0,", [](PanelState& s) { s.baro.enabled = false; }},
    {"baro-hg", "#1013,", "_2992,", [](PanelState& s) { s.baro.baro_hg = 2992; s.baro.shows_hpa = false; }},
    {"baro-hpa", "_2992,", "#1013,", [](PanelState& s) { s.baro.baro_hpa = 1013; s.baro.shows_hpa = true; }},

    {"labels-one-group", "", "%0,", [](PanelState& s) { s.labels = "0"; }},
    {"labels-a380", "%0,", "%111011000011100011,", [](PanelState& s) { s.labels = "111011000011100011"; }},
    {"default-mode", "", "8,", [](PanelState& s) { s.aircraft_mode = AircraftMode::default_aircraft; }},
    {"other-mode", "8,", "7,", [](PanelState& s) { s.aircraft_mode = AircraftMode::other_aircraft; }},
    {"rounding-on", "", "&,", [](PanelState& s) { s.alt_rounding = true; }},
    {"rounding-off", "&,", "^,", [](PanelState& s) { s.alt_rounding = false; }},

    {"lcd-off", "S250,", "g,", [](PanelState& s) { s.lcd_on = false; }},
    {"value-wakes-lcd", "g,", "H275,", [](PanelState& s) { s.lcd_on = true; W(s, heading_window).value = 275; W(s, heading_window).show = Show::value; }},
    {"enable-wakes-lcd", "g,", "Y,", [](PanelState& s) { s.lcd_on = true; }},
    {"lamp-keeps-lcd-off", "g,", "P,", [](PanelState& s) { s.lamps[ap1] = true; }},
    {"all-on", "i,o,y,w,", "N,", [](PanelState& s) { s.all_on = true; }},
    {"disable-keeps-all-on", "N,", "w,", [](PanelState& s) { W(s, vertical_window).enabled = false; }},
    {"value-ends-all-on", "N,", "S250,", [](PanelState& s) { s.all_on = false; W(s, speed_window).value = 250; W(s, speed_window).show = Show::value; }},
    {"lamp-ends-all-on", "N,", "p,", [](PanelState& s) { s.all_on = false; }},
    {"all-on-wakes-lcd", "g,", "N,", [](PanelState& s) { s.all_on = true; s.lcd_on = true; }},
    {"reset-all", "S250,z,P,51,{1,_2992,Q300,%0,8,&,B1000,g,<,", "c,", [](PanelState& s) { s = PanelState{}; }},
    {"release", "S250,", "<,", [](PanelState& s) { s.released = true; }},
    {"command-after-release", "<,", "P,", [](PanelState& s) { s.released = false; s.lamps[ap1] = true; }},
    {"presence-keeps-release", "<,", "C,", [](PanelState&) {}},
    {"build-date-request", "S250,", "9,", [](PanelState&) {}},
    {"alt-inc-request", "S250,", "6,", [](PanelState&) {}},
    {"nothing", "S250,", "(,", [](PanelState&) {}},
};

TEST(PanelVocabulary, EveryCommandChangesExactlyItsPart)
{
    for (const Case& c : kCases) {
        PanelState state = after(c.before);
        // Has to be copied after the prelude and before the command. Taken later, it would already
        // contain any side effect, and the comparison would pass.
        PanelState expected = state;
        // Rows with an empty function leave the copy as it was, so "C," after "<," must keep
        // released set.
        c.expect(expected);
        EXPECT_EQ(apply_command(state, c.command).status, CommandStatus::applied) << c.id;
        // EXPECT_TRUE on its own would print just false, so both states are rendered into the
        // message to make the differing field visible.
        EXPECT_TRUE(state == expected) << c.id << "\n got:\n"
                                       << render_panel(state) << render_line(state) << "\n want:\n"
                                       << render_panel(expected) << render_line(expected);
    }
}

// apply_command is given no channel to answer on, so it names the wanted answer in its result.
// Commands that just change the display, and the release "<,", report Request::none.
TEST(PanelVocabulary, RequestsAreReportedForAnswering)
{
    struct Request_case {
        const char* command;
        Request request;
    };
    constexpr Request_case kRequests[] = {
        {"C,", Request::presence}, {"9,", Request::build_date}, {"6,", Request::alt_inc_detect},
        {"S250,", Request::none},  {"<,", Request::none},
    };
    for (const auto& r : kRequests) {
        PanelState state;
        EXPECT_EQ(apply_command(state, r.command).request, r.request) << r.command;
    }
}

struct Rejected {
    const char* id;
    // A view and not a C string, because one row starts with a NUL byte: with its length of 2
    // given it stays two characters, where a const char* would read as empty.
    std::string_view command;
    // Unknown is for a first character that is no command. Malformed is for a known command with a
    // bad argument, a missing comma, or nothing before the comma.
    CommandStatus status;
};

// Width counts the minus sign: speed takes three characters, so "-99" passes in kCases while
// "-100" and "1000" fail here. A number has one accepted spelling, without leading zeros, a plus
// sign or "-0". A lamp command refuses an argument ("P1,"), and an EFIS lamp needs a 0 or 1.
// Labels are binary digits, at least one; 18 pass in kCases and a longer row fails.
constexpr Rejected kRejected[] = {
    {"speed-wider-than-3", "S1000,", CommandStatus::malformed},
    {"speed-negative-wider-than-3", "S-100,", CommandStatus::malformed},
    {"altitude-wider-than-5", "A100000,", CommandStatus::malformed},
    {"vs-wider-than-6", "V-100000,", CommandStatus::malformed},
    {"leading-zero", "S007,", CommandStatus::malformed},
    {"minus-zero", "H-0,", CommandStatus::malformed},
    {"plus-sign", "S+25,", CommandStatus::malformed},
    {"lone-minus", "V-,", CommandStatus::malformed},
    {"value-missing", "S,", CommandStatus::malformed},
    {"argument-on-lamp", "P1,", CommandStatus::malformed},
    {"space-in-value", "H 27,", CommandStatus::malformed},
    {"efis-lamp-two", "52,", CommandStatus::malformed},
    {"efis-lamp-missing", "5,", CommandStatus::malformed},
    {"baro-mode-two-digits", "@10,", CommandStatus::malformed},
    {"labels-empty", "%,", CommandStatus::malformed},
    {"labels-19", "%0000000000000000000,", CommandStatus::malformed},
    {"labels-not-binary", "%012,", CommandStatus::malformed},
    {"unknown-letter", "?,", CommandStatus::unknown},
    {"unknown-nul", std::string_view("\0,", 2), CommandStatus::unknown},
    {"unknown-newline", "\n,", CommandStatus::unknown},
    {"no-comma", "S250", CommandStatus::malformed},
    {"comma-only", ",", CommandStatus::malformed},
    {"empty", "", CommandStatus::malformed},
};

TEST(PanelVocabulary, RejectedCommandsLeaveTheStateAlone)
{
    // Windows, lamps, baro and labels hold set values here. On a default state, a refused command
    // that cleared one of them would go unseen.
    const PanelState busy = after("S250,H275,A12000,V-1200,z,P,51,{1,_2992,%0,");
    for (const Rejected& r : kRejected) {
        PanelState state = busy;
        EXPECT_EQ(apply_command(state, r.command).status, r.status) << r.id;
        // The status alone is not enough: "S1000," could be refused after its first digits were
        // stored, and only this comparison shows it.
        EXPECT_TRUE(state == busy) << r.id;
    }
}

}  // namespace
}  // namespace skarveld::emu
