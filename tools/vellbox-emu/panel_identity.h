#pragma once
#include <string>

#include "panel_state.h"
#include "panel_vocabulary.h"

namespace skarveld::emu {

// Which firmware the panel runs, as its presence answer shows it.
enum class FirmwareKind {
    normal,  // "901;", the firmware the bridge drives
    newer,   // a newer generation, answering with a code from 902 to 999
    other,   // firmware for another interface (SPAD.neXt), 801 to 810
    silent,  // a serial device that never answers
};

// Whether the presence answer carries an EFIS report, and which.
enum class EfisReport { attached, detached, unreported };

// Knob turns of newer firmware carry the window's new value ("3,275;");
// older firmware sends the code alone ("3;").
enum class KnobMode { value, step };

struct PanelConfig {
    FirmwareKind firmware = FirmwareKind::normal;
    int newer_code = 950;  // 902 to 999
    int other_code = 805;  // 801 to 810
    EfisReport efis = EfisReport::attached;
    long build_date = 20241117;  // yyyymmdd
    KnobMode knobs = KnobMode::value;
};

// The panel's answer to a request; empty when it does not answer.
std::string answer(Request request, const PanelConfig& config, const PanelState& state);

// True when the codes lie in the ranges their firmware kinds use.
bool valid_config(const PanelConfig& config);

}  // namespace skarveld::emu
