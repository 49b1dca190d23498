#pragma once
#include "hardware/encoder_state.h"

namespace skarveld {

// A half-open stretch of the encoder timer, in tenths of a second.
struct TimerWindow {
    float from;
    float to;
    constexpr bool contains(float t) const { return from <= t && t < to; }
};

// The EFIS synchronisation arms four seconds after the last input and fires
// a second later, then every ten seconds while the panel stays idle.
inline constexpr TimerWindow kEfisSyncArm{40.0f, 50.0f};
inline constexpr TimerWindow kEfisSyncFire{50.0f, 60.0f};

// The first steps of every encoder run: read the dial from ZULU TIME, note
// whether the panel sent input in this pass (clearing every permission if
// so), and advance the timer by the real time that passed.
void start_encoder_run(EncoderState& state, bool input);

// A new connection to the simulator: what the panel shows is the aircraft as
// it is now, so no value waits for the input of an earlier connection. The
// timer cannot tell: the simulator's clock it reads turns every ten seconds,
// and a gap of any length moves it by less.
void end_hold_back(EncoderState& state);

// Arms the EFIS synchronisation and tells whether it is due in this run.
bool efis_sync_due(int& sendaltdetect, float t, int EFIS_connected);

}  // namespace skarveld
