#include "hardware/encoder_timing.h"

#include <cmath>

namespace skarveld {
namespace {

constexpr int kDialTenths = 100;

// Tenths of a second of ZULU TIME on the ten-second dial; any float the
// simulator sends, however large or malformed, lands on the dial.
int dial_tenths(float delta_time)
{
    double tenths = std::trunc(static_cast<double>(delta_time) * 10.0);
    if (!std::isfinite(tenths)) {
        return 0;
    }
    return static_cast<int>(std::fmod(std::fabs(tenths), kDialTenths));
}

// Until the first frame event the simulator has not told its rate, and it
// may send nonsense: simulator time then counts as real time, which keeps
// the timer finite and moving.
double simulation_rate(float LHY1)
{
    return std::isfinite(LHY1) && LHY1 > 0.0f ? LHY1 : 1.0;
}

void note_input(bool input, EncoderState& state)
{
    if (input) {
        state.permissions = SendPermissions{0, 0, 0, 0, 0, 0, 0};
        state.sendaltdetect = 0;
        state.clock.deltatime_pause = 1;
        state.clock.compare_deltat = 0.0f;
        return;
    }
    if (state.clock.deltatime_pause == 1) {
        state.clock.deltatime_pause = 0;
    }
    if (state.sendaltdetect == 0) {
        state.sendaltdetect = 1;
    }
}

// The rate is positive, so the timer only moves forward and stays within
// 0 to below 100.
void advance_timer(EncoderClock& clock)
{
    int elapsed = clock.deltatime_onedec - clock._time;
    if (elapsed < 0) {
        elapsed = kDialTenths - (clock._time - clock.deltatime_onedec);
    }
    double t = clock.compare_deltat + elapsed / simulation_rate(clock.LHY1);
    if (t >= kDialTenths) {
        t = 0.0;
    }
    clock.compare_deltat = static_cast<float>(t);
    clock._time = clock.deltatime_onedec;
}

}  // namespace

void start_encoder_run(EncoderState& state, bool input)
{
    state.clock.deltatime_onedec = dial_tenths(state.clock.delta_time);
    note_input(input, state);
    advance_timer(state.clock);
}

void end_hold_back(EncoderState& state)
{
    state.permissions = SendPermissions{};
    state.clock.deltatime_pause = kPauseResent;
}

bool efis_sync_due(int& sendaltdetect, float t, int EFIS_connected)
{
    if (sendaltdetect < 1 || EFIS_connected != 1) {
        return false;
    }
    if (sendaltdetect == 1 && kEfisSyncArm.contains(t)) {
        sendaltdetect = 2;
    }
    return sendaltdetect == 2 && kEfisSyncFire.contains(t);
}

}  // namespace skarveld
