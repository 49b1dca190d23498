#pragma once
#include "hardware/command_sink.h"

namespace skarveld {

// Every command the panel understands, one function per command, each sent
// as one write. Valued commands send "<letter><argument>," with the argument
// in decimal within the width the protocol gives it (3 characters for speed,
// 5 for altitude, ...); an argument wider than its width is saturated to the
// nearest value that fits, so the command keeps its comma and the panel shows
// the closest value it can.

// The panel release command, sent by PanelPort::closeSerial before the port closes.
inline constexpr char kReleaseCommand[] = "<,";

// Presence, identification and link control.
void sendCheckHardware(CommandSink& sink);
void sendbuilddate(CommandSink& sink);
void resetall_FCU(CommandSink& sink);
void sendLCDOff(CommandSink& sink);
void sendALLon(CommandSink& sink);
void sendMSFSdef(CommandSink& sink);
void sendMSFSdefn(CommandSink& sink);
void sendaltround(CommandSink& sink);
void sendaltroundn(CommandSink& sink);
void sendALTINCDETECT(CommandSink& sink);
// Four strings of '0' and '1' joined after a percent sign; at most 18
// characters in all, longer label text is cut to 18.
void labelsetting(CommandSink& sink, const char* group1, const char* group2, const char* group3,
                  const char* group4);

// Window values.
void sendSpeed(CommandSink& sink, long speed);    // knots
void sendMach(CommandSink& sink, long mach);      // Mach times 100
void sendHeading(CommandSink& sink, long head);   // degrees; 360 is sent as 0
void sendAlt(CommandSink& sink, long alt);        // feet; negative altitudes are not sent
void sendVS(CommandSink& sink, long vs);          // feet per minute
void sendFPA(CommandSink& sink, long fpa);        // degrees times 1000
void sendaltinc(CommandSink& sink, long altinc);  // feet, 100 or 1000

// Window states.
void sendSpeedDashed(CommandSink& sink);
void sendMachDashed(CommandSink& sink);
void sendHeadingDashed(CommandSink& sink);
void sendVSDashed(CommandSink& sink);
void sendFPADashed(CommandSink& sink);
void sendSpeedManaged(CommandSink& sink);
void sendSpeedSelected(CommandSink& sink);
void sendHeadingManaged(CommandSink& sink);
void sendHeadingSelected(CommandSink& sink);
void sendAltManaged(CommandSink& sink);
void sendAltSelected(CommandSink& sink);
void sendspeedenable(CommandSink& sink);
void sendspeeddisable(CommandSink& sink);
void sendheadingenable(CommandSink& sink);
void sendheadingdisable(CommandSink& sink);
void sendaltenable(CommandSink& sink);
void sendaltdisable(CommandSink& sink);
void sendvsenable(CommandSink& sink);
void sendvsdisable(CommandSink& sink);

// Lamps.
void sendAP1On(CommandSink& sink);
void sendAP1Off(CommandSink& sink);
void sendAP2On(CommandSink& sink);
void sendAP2Off(CommandSink& sink);
void sendATOn(CommandSink& sink);
void sendATOff(CommandSink& sink);
void sendLocOn(CommandSink& sink);
void sendLocOff(CommandSink& sink);
void sendExpdOn(CommandSink& sink);
void sendExpdOff(CommandSink& sink);
void sendApprOn(CommandSink& sink);
void sendApprOff(CommandSink& sink);

// Knob limits, sent by the profile set-up.
void sendspeedlimit(CommandSink& sink, long speedlimit);    // knots
void sendspeedlimitm(CommandSink& sink, long speedlimitm);  // knots
void sendmachlimit(CommandSink& sink, long machlimit);      // Mach times 100
void sendmachlimitm(CommandSink& sink, long machlimitm);    // Mach times 100
void sendaltlimit(CommandSink& sink, long altlimit);        // feet
void sendaltlimitm(CommandSink& sink, long altlimitm);      // feet
void sendvslimit(CommandSink& sink, long vslimit);          // feet per minute
void sendvslimitm(CommandSink& sink, long vslimitm);        // feet per minute
void sendfpalimit(CommandSink& sink, long fpalimit);        // degrees times 1000
void sendfpalimitm(CommandSink& sink, long fpalimitm);      // degrees times 1000
void sendBARO_maxhg(CommandSink& sink, long value);         // inHg times 100
void sendBARO_minhg(CommandSink& sink, long value);         // inHg times 100
void sendBARO_maxhpa(CommandSink& sink, long value);        // hPa
void sendBARO_minhpa(CommandSink& sink, long value);        // hPa

// EFIS panel.
void sendEFISFDOn(CommandSink& sink, long lamp);  // 0 or 1
void sendEFISLSOn(CommandSink& sink, long lamp);
void sendEFISCSTROn(CommandSink& sink, long lamp);
void sendEFISWPTOn(CommandSink& sink, long lamp);
void sendEFISVORDOn(CommandSink& sink, long lamp);
void sendEFISNDBOn(CommandSink& sink, long lamp);
void sendEFISARPTOn(CommandSink& sink, long lamp);
void sendBAROMODE(CommandSink& sink, long mode);      // one digit, 2 is standard pressure
void sendBARO_enable(CommandSink& sink, long on);     // 1 shown, 0 blank
void sendBARO_HG(CommandSink& sink, long value);      // inHg times 100
void sendBARO_hPa(CommandSink& sink, long value);     // hPa

// Vocabulary of the panel that no flow of the system sends today.
void sendblankmach(CommandSink& sink);
void sendblankspeed(CommandSink& sink);
void sendblankVS(CommandSink& sink);
void sendblankFPA(CommandSink& sink);
void sendnth(CommandSink& sink);

// Sequences shared by several flows.
// Simulator quit: windows disabled, displays off, lamps off, reset all.
void sendSimulatorQuitSequence(CommandSink& sink);
// Window close, without the release command that closeSerial sends afterwards.
void sendWindowCloseSequence(CommandSink& sink);
// All windows disabled and every segment lit.
void sendAllOnSequence(CommandSink& sink);
// Set-up of the unsupported profile: default-aircraft mode off, label group
// "0", then the all-on sequence.
void sendUnsupportedSetup(CommandSink& sink);

}  // namespace skarveld
