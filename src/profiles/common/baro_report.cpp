#include "profiles/common/baro_report.h"

#include <cmath>

namespace skarveld {
namespace {

// Settings closer than half the finest step, a hundredth of an inch of
// mercury, are one setting: the aircraft may keep the reported setting in
// its own unit and rounding.
constexpr double kSameSetting = 0.5 * 0.3386389;  // hPa

bool same(double a, double b)
{
    return std::fabs(a - b) < kSameSetting;
}

bool side_keeps_report(float at_report, float now, double reported_hpa)
{
    return same(now, at_report) || same(now, reported_hpa);
}

}  // namespace

bool baro_report_stands(ValueFeedback& feedback, const BaroSides& at_report, const BaroSides& aircraft,
                        double reported_hpa)
{
    if (feedback.baro_initial_brute != 1 || feedback.baro_superseded != 0) {
        return false;
    }
    if (side_keeps_report(at_report.first_officer, aircraft.first_officer, reported_hpa) &&
        side_keeps_report(at_report.captain, aircraft.captain, reported_hpa)) {
        return true;
    }
    feedback.baro_superseded = 1;
    return false;
}

}  // namespace skarveld
