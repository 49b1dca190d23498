#pragma once
// The panel's baro report says what the aircraft's barometer should be only
// until something else sets it: a set-up or a flight start (resetDISPLAY
// marks the report superseded), or the aircraft's own setting moving to
// another value (a cockpit knob, a new flight's QNH). From then on nothing
// holds the aircraft to the old report until the panel reports again.
#include "hardware/value_feedback.h"

namespace skarveld {

// Both sides' barometer settings, hPa.
struct BaroSides {
    float first_officer = 0.0f;
    float captain = 0.0f;
};

// Whether the report, `reported_hpa`, still stands: there is one, nothing
// superseded it, and each side holds either the setting it had when the
// panel reported (`at_report`: the report has not reached it) or the
// reported one. A side holding anything else was set by other means, which
// supersedes the report.
bool baro_report_stands(ValueFeedback& feedback, const BaroSides& at_report, const BaroSides& aircraft,
                        double reported_hpa);

}  // namespace skarveld
