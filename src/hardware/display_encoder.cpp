#include "hardware/display_encoder.h"

#include "hardware/display_efis_slots.h"
#include "hardware/display_main_slots.h"
#include "hardware/display_resets.h"
#include "hardware/encoder_timing.h"
#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

// Window values return half a second after the last input, or a second when
// the panel reported the value with it; altitude and baro wait a second. In
// tenths of a second of the timer. The wait is over once the timer has got
// that far, not only while it passes: between two runs (the simulator or the
// panel away) the timer can move past the whole stretch at once, and the
// values would then wait up to ten seconds for the dial to come round.
constexpr float kQuickWait = 5.0f;
constexpr float kLateWait = 10.0f;

float wait_after(bool value_reported)
{
    return value_reported ? kLateWait : kQuickWait;
}

// A pair of permissions returns together, and only when both were taken.
void grant_pair(int& first, int& second)
{
    if (first == 0 && second == 0) {
        first = 1;
        second = 1;
    }
}

void grant_permissions(float t, const ValueFeedback& feedback, SendPermissions& permissions)
{
    if (t >= wait_after(feedback.SPD_value_dash != 0)) {
        grant_pair(permissions.SPD_send, permissions.MACH_send);
    }
    if (t >= wait_after(feedback.HDG_value_dash != 0)) {
        permissions.HDG_send = 1;
    }
    if (t >= wait_after(feedback.VS_value != 0.0f)) {
        grant_pair(permissions.VS_send, permissions.FPA_send);
    }
    if (t >= kLateWait) {
        permissions.ALT_send = 1;
        permissions.baro_send = 1;
    }
}

void synchronise_sides(const EncoderContext& c, float t)
{
    if (!efis_sync_due(c.encoder.sendaltdetect, t, c.options.EFIS_connected.load())) {
        return;
    }
    if (efis_sides(c.options) == EfisSides::both) {
        c.sides.synchronise_sides();
    }
    sendALTINCDETECT(c.panel);
    c.encoder.sendaltdetect = 0;
}

// While all segments are lit nothing else goes out; when that ends the
// altitude window returns and the whole display is sent again.
ScanRange all_on_range(const EncoderContext& c)
{
    const int all_on = c.display.output[out_slot::all_on];
    if (all_on_ended(all_on, c.display.old_output[out_slot::all_on])) {
        sendaltenable(c.panel);
        reset_default_output(c.display);
        c.display.old_output[out_slot::all_on] = all_on;
    }
    return scan_range(all_on, out_slot::all_on);
}

}  // namespace

void sendvalue(const EncoderContext& c)
{
    start_encoder_run(c.encoder, c.input);
    const float t = c.encoder.clock.compare_deltat;
    if (c.encoder.clock.deltatime_pause == 0) {
        grant_permissions(t, c.feedback, c.encoder.permissions);
    }
    synchronise_sides(c, t);
    const ScanRange range = all_on_range(c);
    DisplayModel& display = c.display;
    send_efis_slots(display.output_EFIS, display.old_output_EFIS,
                    c.encoder.permissions.baro_send, c.panel);
    OutputRun run{display.output, display.old_output, c.encoder.permissions,
                  c.encoder.alt_sent_init, c.shown, display.selected_vertical_speed, c.panel};
    send_output_slots(run, range);
}

}  // namespace skarveld
