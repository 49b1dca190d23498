#pragma once

namespace skarveld {

// Whether each window value may be sent; cleared by every panel input and
// granted again by the encoders' time windows or the Fenix reconciliation.
struct SendPermissions {
    int SPD_send = 1;
    int MACH_send = 1;
    int HDG_send = 1;
    int ALT_send = 1;
    int VS_send = 1;
    int FPA_send = 1;
    int baro_send = 1;
};

// Real time since the last panel input, read from the simulator's clock.
// `deltatime_pause` once every value went out again after a rest: the values
// stay free until the next input.
inline constexpr int kPauseResent = 2;

struct EncoderClock {
    float delta_time = 0.0f;       // ZULU TIME, seconds; written by the profiles' intake
    int deltatime_onedec = 0;      // tenths of a second on a dial that wraps every 10 s
    int _time = 0;                 // deltatime_onedec of the previous run
    float LHY1 = 0.0f;             // simulation rate; written by the profiles' intake
    float compare_deltat = 5.0f;   // tenths of real time since the last input, 0 to below 100
    int deltatime_pause = 0;       // 1 in a run that saw input; kPauseResent after a full resend
};

// State of the two display encoders that persists between runs.
struct EncoderState {
    EncoderClock clock;
    SendPermissions permissions;
    int sendaltdetect = 0;  // EFIS synchronisation: 0 idle, 1 armed, 2 due
    int alt_sent_init = 0;  // 1 once the altitude went out since the last profile set-up
    int output_delay = 0;   // the active profile's pacing value, set at its set-up
};

// The Fenix reconciliation schedule of the blank-display encoder.
struct FenixSchedule {
    int fenix_update_status = 0;      // 1 input, 2 to 4 reconciliation steps due, 5 done
    int fenix_brute_init_status = 0;  // 0 during input, 1 otherwise
    float last_step_at = 0.0f;        // timer tenths at the last reconciliation step
};

}  // namespace skarveld
