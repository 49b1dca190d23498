/*
 * Turns each call into a short text command, a letter, an optional decimal argument and a comma,
 * and hands it to the sink. Fixed commands are passed as literals, while valued ones go through
 * send_valued, which takes letter and width from a ValuedCommand constant and limits the argument
 * before formatting it. The sequences at the end send several commands in a set order. Nothing is
 * remembered between calls, so repeating a call repeats the command, and the order of calls is the
 * order in which the sink gets them.
 */
#include "hardware/panel_commands.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <string_view>

namespace skarveld {
namespace {

// A valued command: its letter and the size of the buffer the panel's
// protocol gives it, counting the letter, the comma and a terminating NUL.
struct ValuedCommand {
    // Case matters: 'S' carries a speed value, while "s," is the selected-heading command.
    char letter;
    int buffer;
};

// Exponent 0 gives 1, which saturate needs for one-character arguments: their lower bound becomes
// -(1 - 1) = 0.
constexpr long long power_of_ten(int exponent)
{
    long long result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= 10;
    }
    return result;
}

// The argument is cut to the widest value its width can show rather than
// truncated digit by digit: a truncated text would lose its comma, merge
// with the next command and show a different number; the nearest value that
// fits keeps the framing and the closest reading.
long long saturate(long value, int width)
{
    const long long highest = power_of_ten(width) - 1;
    // The minus sign uses up one character, so the negative range is a digit shorter. Width 3
    // allows -99 to 999, and width 1 allows 0 to 9 with no negative value at all.
    const long long lowest = -(power_of_ten(width - 1) - 1);
    return std::clamp(static_cast<long long>(value), lowest, highest);
}

void send_valued(CommandSink& sink, ValuedCommand command, long value)
{
    // What remains after the letter, the comma and the NUL: a buffer of 8 leaves 5 characters, so
    // altitude 35000 goes out as "A35000," and 120000 as "A99999,".
    const int width = command.buffer - 3;
    char text[24];
    text[0] = command.letter;
    // The widest argument in the tables below has 6 characters, so the conversion always fits. The
    // last byte is held back from to_chars so that the comma has a place after the digits.
    char* end = std::to_chars(text + 1, text + sizeof text - 1, saturate(value, width)).ptr;
    *end = ',';
    // The length is passed explicitly and no NUL is written; the NUL only counts in the protocol's
    // buffer size.
    sink.send(std::string_view(text, static_cast<std::size_t>(end + 1 - text)));
}

void send_all(CommandSink& sink, std::span<const std::string_view> commands)
{
    // Commands are sent one at a time rather than joined, which keeps one write per command in
    // sequences too.
    for (const std::string_view command : commands) {
        sink.send(command);
    }
}

// Buffer sizes fix the ranges: 6 allows -99 to 999, 9 allows -99999 to 999999, and the 7 of the
// altitude increment leaves four characters, just enough for 1000.
constexpr ValuedCommand kSpeed{'S', 6};
constexpr ValuedCommand kMach{'M', 6};
constexpr ValuedCommand kHeading{'H', 6};
constexpr ValuedCommand kAlt{'A', 8};
constexpr ValuedCommand kVS{'V', 9};
constexpr ValuedCommand kFPA{'F', 9};
constexpr ValuedCommand kAltInc{'B', 7};

// A limit has the same buffer size as the value it belongs to, so both saturate at the same point;
// keep them equal when changing one. '-' and '+' are command letters here, not signs: a Mach limit
// of 82 is sent as "-82,".
constexpr ValuedCommand kSpeedLimit{'Q', 6};
constexpr ValuedCommand kSpeedLimitM{'K', 6};
constexpr ValuedCommand kMachLimit{'-', 6};
constexpr ValuedCommand kMachLimitM{'+', 6};
constexpr ValuedCommand kAltLimit{'n', 8};
constexpr ValuedCommand kAltLimitM{'b', 8};
constexpr ValuedCommand kVSLimit{'[', 9};
constexpr ValuedCommand kVSLimitM{']', 9};
constexpr ValuedCommand kFPALimit{'Z', 9};
constexpr ValuedCommand kFPALimitM{'X', 9};
constexpr ValuedCommand kBaroMaxHg{'(', 7};
constexpr ValuedCommand kBaroMinHg{'}', 7};
constexpr ValuedCommand kBaroMaxHpa{'=', 7};
constexpr ValuedCommand kBaroMinHpa{'$', 7};

// Digits serve as command letters too: lamp value 1 for FD is sent as "51,", letter '5' followed
// by argument 1.
constexpr ValuedCommand kEfisFD{'5', 4};
constexpr ValuedCommand kEfisLS{'4', 4};
constexpr ValuedCommand kEfisCSTR{'3', 4};
constexpr ValuedCommand kEfisWPT{'2', 4};
constexpr ValuedCommand kEfisVORD{'1', 4};
constexpr ValuedCommand kEfisNDB{'0', 4};
constexpr ValuedCommand kEfisARPT{'!', 4};
constexpr ValuedCommand kBaroMode{'@', 4};
constexpr ValuedCommand kBaroEnable{'{', 4};
// Four characters hold either unit: 29.92 inHg arrives as 2992 and is sent as "_2992,", and 1013
// hPa as "#1013,".
constexpr ValuedCommand kBaroHg{'_', 7};
constexpr ValuedCommand kBaroHpa{'#', 7};

// Room for the label text: the 21-byte buffer less the percent sign, the comma and the NUL.
constexpr std::size_t kLabelWidth = 18;

// From "g," onwards this equals kWindowCloseSequence, with four window-disable commands in front.
// A change to the shared part belongs in both arrays, and "c,", the reset, comes last in each.
constexpr std::string_view kSimulatorQuitSequence[] = {"o,", "i,", "y,", "w,", "g,", "p,",
                                                       "u,", "l,", "r,", "e,", "t,", "c,"};
constexpr std::string_view kWindowCloseSequence[] = {"g,", "p,", "u,", "l,", "r,", "e,", "t,", "c,"};
constexpr std::string_view kAllOnSequence[] = {"i,", "o,", "y,", "w,", "N,"};
// Holds the same five commands as kAllOnSequence; only the order of the first two differs.
constexpr std::string_view kUnsupportedWindows[] = {"o,", "i,", "y,", "w,", "N,"};

}  // namespace

void sendCheckHardware(CommandSink& sink) { sink.send("C,"); }
void sendbuilddate(CommandSink& sink) { sink.send("9,"); }
void resetall_FCU(CommandSink& sink) { sink.send("c,"); }
void sendLCDOff(CommandSink& sink) { sink.send("g,"); }
void sendALLon(CommandSink& sink) { sink.send("N,"); }
void sendMSFSdef(CommandSink& sink) { sink.send("8,"); }
void sendMSFSdefn(CommandSink& sink) { sink.send("7,"); }
void sendaltround(CommandSink& sink) { sink.send("&,"); }
void sendaltroundn(CommandSink& sink) { sink.send("^,"); }
void sendALTINCDETECT(CommandSink& sink) { sink.send("6,"); }

void labelsetting(CommandSink& sink, const char* group1, const char* group2, const char* group3,
                  const char* group4)
{
    // Room for the percent sign, 18 label characters and the comma; the text is sent by length and
    // needs no NUL.
    char text[kLabelWidth + 2];
    std::size_t length = 0;
    text[length++] = '%';
    for (const char* group : {group1, group2, group3, group4}) {
        // A null group counts as empty, since building a string_view from a null pointer is
        // undefined.
        const std::string_view part = group != nullptr ? group : "";
        // `length` already includes the percent sign, hence the + 1. With groups of 10 and 12
        // characters, the first brings `length` to 11 and the second is cut to 19 - 11 = 8; later
        // groups then add nothing.
        const std::size_t taken = std::min(part.size(), kLabelWidth + 1 - length);
        std::memcpy(text + length, part.data(), taken);
        length += taken;
    }
    text[length++] = ',';
    sink.send(std::string_view(text, length));
}

void sendSpeed(CommandSink& sink, long speed) { send_valued(sink, kSpeed, speed); }
void sendMach(CommandSink& sink, long mach) { send_valued(sink, kMach, mach); }
// Only 360 itself becomes 0. No modulo is taken, so other values meet just the width limit.
void sendHeading(CommandSink& sink, long head) { send_valued(sink, kHeading, head == 360 ? 0 : head); }
void sendAlt(CommandSink& sink, long alt)
{
    // The width limit would not stop a negative altitude: -500 fits in five characters and would
    // be sent as "A-500,".
    if (alt < 0) {
        return;
    }
    send_valued(sink, kAlt, alt);
}
void sendVS(CommandSink& sink, long vs) { send_valued(sink, kVS, vs); }
void sendFPA(CommandSink& sink, long fpa) { send_valued(sink, kFPA, fpa); }
void sendaltinc(CommandSink& sink, long altinc) { send_valued(sink, kAltInc, altinc); }

void sendSpeedDashed(CommandSink& sink) { sink.send("d,"); }
void sendMachDashed(CommandSink& sink) { sink.send("D,"); }
void sendHeadingDashed(CommandSink& sink) { sink.send("h,"); }
void sendVSDashed(CommandSink& sink) { sink.send("v,"); }
void sendFPADashed(CommandSink& sink) { sink.send("f,"); }
// The managed and selected commands, like the lamp commands below, are stored as pairs in
// encoder_switches.h and called with the sink alone, so their signatures must stay alike.
void sendSpeedManaged(CommandSink& sink) { sink.send("z,"); }
void sendSpeedSelected(CommandSink& sink) { sink.send("x,"); }
void sendHeadingManaged(CommandSink& sink) { sink.send("m,"); }
void sendHeadingSelected(CommandSink& sink) { sink.send("s,"); }
void sendAltManaged(CommandSink& sink) { sink.send("a,"); }
void sendAltSelected(CommandSink& sink) { sink.send("q,"); }
void sendspeedenable(CommandSink& sink) { sink.send("I,"); }
void sendspeeddisable(CommandSink& sink) { sink.send("i,"); }
void sendheadingenable(CommandSink& sink) { sink.send("O,"); }
void sendheadingdisable(CommandSink& sink) { sink.send("o,"); }
void sendaltenable(CommandSink& sink) { sink.send("Y,"); }
void sendaltdisable(CommandSink& sink) { sink.send("y,"); }
void sendvsenable(CommandSink& sink) { sink.send("W,"); }
void sendvsdisable(CommandSink& sink) { sink.send("w,"); }

// Upper case lights a lamp and lower case puts it out. The off letters are repeated as literals in
// the quit and close sequences, so a changed letter must be changed there as well.
void sendAP1On(CommandSink& sink) { sink.send("P,"); }
void sendAP1Off(CommandSink& sink) { sink.send("p,"); }
void sendAP2On(CommandSink& sink) { sink.send("U,"); }
void sendAP2Off(CommandSink& sink) { sink.send("u,"); }
void sendATOn(CommandSink& sink) { sink.send("T,"); }
void sendATOff(CommandSink& sink) { sink.send("t,"); }
void sendLocOn(CommandSink& sink) { sink.send("L,"); }
void sendLocOff(CommandSink& sink) { sink.send("l,"); }
void sendExpdOn(CommandSink& sink) { sink.send("E,"); }
void sendExpdOff(CommandSink& sink) { sink.send("e,"); }
void sendApprOn(CommandSink& sink) { sink.send("R,"); }
void sendApprOff(CommandSink& sink) { sink.send("r,"); }

void sendspeedlimit(CommandSink& sink, long speedlimit) { send_valued(sink, kSpeedLimit, speedlimit); }
void sendspeedlimitm(CommandSink& sink, long speedlimitm) { send_valued(sink, kSpeedLimitM, speedlimitm); }
void sendmachlimit(CommandSink& sink, long machlimit) { send_valued(sink, kMachLimit, machlimit); }
void sendmachlimitm(CommandSink& sink, long machlimitm) { send_valued(sink, kMachLimitM, machlimitm); }
void sendaltlimit(CommandSink& sink, long altlimit) { send_valued(sink, kAltLimit, altlimit); }
void sendaltlimitm(CommandSink& sink, long altlimitm) { send_valued(sink, kAltLimitM, altlimitm); }
void sendvslimit(CommandSink& sink, long vslimit) { send_valued(sink, kVSLimit, vslimit); }
void sendvslimitm(CommandSink& sink, long vslimitm) { send_valued(sink, kVSLimitM, vslimitm); }
void sendfpalimit(CommandSink& sink, long fpalimit) { send_valued(sink, kFPALimit, fpalimit); }
void sendfpalimitm(CommandSink& sink, long fpalimitm) { send_valued(sink, kFPALimitM, fpalimitm); }
void sendBARO_maxhg(CommandSink& sink, long value) { send_valued(sink, kBaroMaxHg, value); }
void sendBARO_minhg(CommandSink& sink, long value) { send_valued(sink, kBaroMinHg, value); }
void sendBARO_maxhpa(CommandSink& sink, long value) { send_valued(sink, kBaroMaxHpa, value); }
void sendBARO_minhpa(CommandSink& sink, long value) { send_valued(sink, kBaroMinHpa, value); }

// The lamp value is not reduced to 0 or 1: anything from 0 to 9 passes unchanged, larger values
// become 9 and negative ones 0.
void sendEFISFDOn(CommandSink& sink, long lamp) { send_valued(sink, kEfisFD, lamp); }
void sendEFISLSOn(CommandSink& sink, long lamp) { send_valued(sink, kEfisLS, lamp); }
void sendEFISCSTROn(CommandSink& sink, long lamp) { send_valued(sink, kEfisCSTR, lamp); }
void sendEFISWPTOn(CommandSink& sink, long lamp) { send_valued(sink, kEfisWPT, lamp); }
void sendEFISVORDOn(CommandSink& sink, long lamp) { send_valued(sink, kEfisVORD, lamp); }
void sendEFISNDBOn(CommandSink& sink, long lamp) { send_valued(sink, kEfisNDB, lamp); }
void sendEFISARPTOn(CommandSink& sink, long lamp) { send_valued(sink, kEfisARPT, lamp); }
void sendBAROMODE(CommandSink& sink, long mode) { send_valued(sink, kBaroMode, mode); }
void sendBARO_enable(CommandSink& sink, long on) { send_valued(sink, kBaroEnable, on); }
void sendBARO_HG(CommandSink& sink, long value) { send_valued(sink, kBaroHg, value); }
void sendBARO_hPa(CommandSink& sink, long value) { send_valued(sink, kBaroHpa, value); }

void sendblankmach(CommandSink& sink) { sink.send("G,"); }
void sendblankspeed(CommandSink& sink) { sink.send("k,"); }
void sendblankVS(CommandSink& sink) { sink.send("j,"); }
void sendblankFPA(CommandSink& sink) { sink.send("J,"); }
// Has the same letter as kBaroMaxHg; only the absent argument tells the two commands apart.
void sendnth(CommandSink& sink) { sink.send("(,"); }

void sendSimulatorQuitSequence(CommandSink& sink) { send_all(sink, kSimulatorQuitSequence); }
void sendWindowCloseSequence(CommandSink& sink) { send_all(sink, kWindowCloseSequence); }
void sendAllOnSequence(CommandSink& sink) { send_all(sink, kAllOnSequence); }
void sendUnsupportedSetup(CommandSink& sink)
{
    sendMSFSdefn(sink);
    // Empty groups add nothing, so this sends just "%0,".
    labelsetting(sink, "0", "", "", "");
    send_all(sink, kUnsupportedWindows);
}

}  // namespace skarveld
