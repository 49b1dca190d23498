#pragma once
// The panel's input codes, each defined once: action codes report that the
// user operated a control, report codes where a switch or selector stands,
// the housekeeping codes concern the panel itself.

namespace skarveld {

// FCU knobs: pushed, pulled, turned up (clockwise) and down. The turns
// carry the window's new value with newer firmware.
inline constexpr int kHeadingKnobPushed = 1;
inline constexpr int kHeadingKnobPulled = 2;
inline constexpr int kHeadingKnobUp = 3;
inline constexpr int kHeadingKnobDown = 4;
inline constexpr int kSpeedKnobPushed = 11;
inline constexpr int kSpeedKnobPulled = 12;
inline constexpr int kSpeedKnobUp = 13;
inline constexpr int kSpeedKnobDown = 14;
inline constexpr int kAltitudeKnobPushed = 15;
inline constexpr int kAltitudeKnobPulled = 16;
inline constexpr int kAltitudeKnobUp = 17;
inline constexpr int kAltitudeKnobDown = 18;
inline constexpr int kVsKnobPushed = 19;
inline constexpr int kVsKnobPulled = 20;
inline constexpr int kVsKnobUp = 21;
inline constexpr int kVsKnobDown = 22;

// FCU buttons; what EXPED works as is a setting of the window.
inline constexpr int kAp1Button = 50;
inline constexpr int kAp2Button = 51;
inline constexpr int kAthrButton = 52;
inline constexpr int kLocButton = 53;
inline constexpr int kExpedButton = 54;
inline constexpr int kApprButton = 55;
inline constexpr int kSpdMachButton = 56;
inline constexpr int kTrkFpaButton = 57;  // HDG-V/S / TRK-FPA
inline constexpr int kMetricAltButton = 58;

// EFIS buttons and the BARO knob.
inline constexpr int kChronoButton = 61;
inline constexpr int kFdButton = 62;
inline constexpr int kLsButton = 63;
inline constexpr int kCstrButton = 64;
inline constexpr int kWptButton = 65;
inline constexpr int kVordButton = 66;
inline constexpr int kNdbButton = 67;
inline constexpr int kArptButton = 68;
inline constexpr int kBaroKnobPulled = 69;
inline constexpr int kBaroKnobPushed = 70;
inline constexpr int kBaroKnobUp = 101;
inline constexpr int kBaroKnobDown = 102;

// A switch or rotary selector whose positions' input codes form one run and
// their report codes another, position 1 first.
struct SelectorSpan {
    int first_input;  // input code of position 1
    int positions;
    int first_report;  // report code of position 1

    // The codes of a position counted from 1.
    constexpr int input(int position) const { return first_input + position - 1; }
    constexpr int report(int position) const { return first_report + position - 1; }
    constexpr int last_input() const { return input(positions); }
    constexpr int last_report() const { return report(positions); }
    constexpr bool has_input(int code) const { return code >= first_input && code <= last_input(); }
    constexpr bool has_report(int code) const { return code >= first_report && code <= last_report(); }
    // The input code of the position a report code reports.
    constexpr int input_reported(int report_code) const { return first_input + (report_code - first_report); }
    // The span of the first `count` positions alone.
    constexpr SelectorSpan first(int count) const { return {first_input, count, first_report}; }
};

inline constexpr SelectorSpan kAltIncrementSwitch{59, 2, 98};  // 100 ft, 1000 ft
inline constexpr SelectorSpan kNdModeSelector{71, 6, 950};
inline constexpr SelectorSpan kNavaid1Selector{77, 3, 970};
inline constexpr SelectorSpan kNdRangeSelector{80, 6, 960};
inline constexpr SelectorSpan kNavaid2Selector{86, 3, 980};
inline constexpr SelectorSpan kBaroUnitSelector{103, 2, 94};  // inHg, hPa

// The two-position ones by name.
inline constexpr int kAltIncrementTo100 = kAltIncrementSwitch.input(1);
inline constexpr int kAltIncrementTo1000 = kAltIncrementSwitch.input(2);
inline constexpr int kAltIncrementAt100 = kAltIncrementSwitch.report(1);
inline constexpr int kAltIncrementAt1000 = kAltIncrementSwitch.report(2);
inline constexpr int kBaroUnitToInhg = kBaroUnitSelector.input(1);
inline constexpr int kBaroUnitToHpa = kBaroUnitSelector.input(2);
inline constexpr int kBaroUnitAtInhg = kBaroUnitSelector.report(1);
inline constexpr int kBaroUnitAtHpa = kBaroUnitSelector.report(2);

// Housekeeping: the presence check's answer, the EFIS panel attached and
// detached, and the panel asking for the whole display again.
inline constexpr int kPresenceReply = 901;
inline constexpr int kEfisAttached = 956;
inline constexpr int kEfisDetached = 957;
inline constexpr int kDisplayResendRequest = 999;

}  // namespace skarveld
