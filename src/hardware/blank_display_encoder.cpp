#include "hardware/blank_display_encoder.h"

#include <algorithm>
#include <iterator>

#include "hardware/blank_display_slots.h"
#include "hardware/display_efis_slots.h"
#include "hardware/display_resets.h"
#include "hardware/encoder_timing.h"
#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

constexpr int kInputSeen = 1;
constexpr int kFirstStep = 2;
constexpr int kReconciled = 5;

// The steps of statuses 2, 3 and 4 about 0.75, 1.25 and 1.75 s after the
// last input, and every value again at 2.25 s, in tenths of the timer. A step
// is due once the timer has got that far, not only while it passes: between
// two runs (a slow simulation rate, a hitch, the simulator away) the timer
// can move past a moment. A step that ran late holds the next one back for a
// quarter of a second, the least the aircraft ever had to answer a nudge, so
// that late steps never nudge again before it moved; from the full resend on
// the steps that did not run are given up.
constexpr float kStepTimes[] = {7.5f, 12.5f, 17.5f};
constexpr float kStepSpacing = 2.5f;
constexpr float kFullResendAt = 22.5f;

// Knob turns that carry the window's value.
constexpr int kValueCodes[] = {3, 4, 13, 14, 17, 18, 21, 22, 101, 102};
constexpr int kBaroCodes[] = {101, 102};

bool listed(int code, const auto& codes)
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Forgotten values count as changed and go out again at once.
constexpr int kForgotten = 9999;
// Used for the two vertical slots only. Unlike 9999 it lies outside the range in which an FPA is
// sent, so it cannot equal a value due to go out.
constexpr int kForgottenAfterRest = 99999;

void forget_values(DisplayModel& display, int vertical_sentinel)
{
    // Relies on the slots from speed to altitude being numbered without a gap.
    for (int slot = blank_slot::speed; slot <= blank_slot::altitude; ++slot) {
        display.old_blankLCDoutput[static_cast<std::size_t>(slot)] = kForgotten;
    }
    display.old_blankLCDoutput[blank_slot::vertical_speed] = vertical_sentinel;
    display.old_blankLCDoutput[blank_slot::fpa] = vertical_sentinel;
    display.old_output_EFIS[efis_slot::baro_hg] = kForgotten;
    display.old_output_EFIS[efis_slot::baro_hpa] = kForgotten;
}

// A pass with input sets fenix_brute_init_status to 0, which keeps reconcile_due_step() from
// running. The first quiet pass arms it and moves the status from 1 to 2; later quiet passes leave
// the status alone, so finished steps do not start over.
void note_fenix_input(bool input, FenixSchedule& schedule)
{
    if (input) {
        schedule.fenix_brute_init_status = 0;
        schedule.fenix_update_status = kInputSeen;
        return;
    }
    if (schedule.fenix_update_status == kInputSeen) {
        schedule.fenix_update_status = kFirstStep;
    }
    if (schedule.fenix_brute_init_status == 0) {
        schedule.fenix_brute_init_status = 1;
    }
}

// After a knob turn with a value the aircraft is stepped towards the panel;
// after any other input the values are released at the first step.
bool step_due(const FenixSchedule& schedule, float t)
{
    const int status = schedule.fenix_update_status;
    if (status < kFirstStep || status >= kReconciled || t >= kFullResendAt) {
        return false;
    }
    const float at = kStepTimes[status - kFirstStep];
    if (status == kFirstStep) {
        return t >= at;
    }
    return t >= std::max(at, schedule.last_step_at + kStepSpacing);
}

void reconcile_due_step(const BlankEncoderContext& c, float t)
{
    FenixSchedule& schedule = c.schedule;
    if (!step_due(schedule, t)) {
        return;
    }
    const int status = schedule.fenix_update_status;
    schedule.last_step_at = t;
    const int code = c.feedback.LLH;
    if (listed(code, kValueCodes)) {
        c.reconciliation.reconcile(status, listed(code, kBaroCodes), c.encoder.permissions);
        schedule.fenix_update_status = status + 1;
    } else {
        forget_values(c.display, kForgotten);
        c.encoder.permissions = SendPermissions{};
        schedule.fenix_update_status = kReconciled;
    }
}

void synchronise_sides(const BlankEncoderContext& c, float t)
{
    if (!efis_sync_due(c.encoder.sendaltdetect, t, c.options.EFIS_connected.load())) {
        return;
    }
    if (efis_sides(c.options) == EfisSides::both) {
        c.sides.synchronise_sides();
    }
    sendALTINCDETECT(c.panel);
    // Re-armed at once, so that it repeats every ten seconds.
    c.encoder.sendaltdetect = 1;
}

// Every value goes out again 2.25 s after the last input, or at once when
// the timer is already past that, and stays free until the next input; a
// reconciliation step that did not run by then is given up.
void resend_after_rest(DisplayModel& display, EncoderState& encoder, FenixSchedule& schedule, float t)
{
    int& pause = encoder.clock.deltatime_pause;
    if (pause == 0 && t >= kFullResendAt) {
        forget_values(display, kForgottenAfterRest);
        pause = kPauseResent;
        if (schedule.fenix_update_status >= kFirstStep) {
            schedule.fenix_update_status = kReconciled;
        }
    }
    if (pause == kPauseResent) {
        encoder.permissions = SendPermissions{};
    }
}

ScanRange all_on_range(const BlankEncoderContext& c)
{
    const int all_on = c.display.blankLCDoutput[blank_slot::all_on];
    if (all_on_ended(all_on, c.display.old_blankLCDoutput[blank_slot::all_on])) {
        sendaltenable(c.panel);
        reset_blank_output(c.display, c.feedback, c.panel);
        // Stored after the reset, so the change that was just handled does not count as unsent in
        // the scan that follows.
        c.display.old_blankLCDoutput[blank_slot::all_on] = all_on;
    }
    return scan_range(all_on, blank_slot::all_on);
}

}  // namespace

void sendblankLCDvalue(const BlankEncoderContext& c)
{
    start_encoder_run(c.encoder, c.input);
    note_fenix_input(c.input, c.schedule);
    const float t = c.encoder.clock.compare_deltat;
    if (c.schedule.fenix_brute_init_status == 1) {
        reconcile_due_step(c, t);
    }
    synchronise_sides(c, t);
    resend_after_rest(c.display, c.encoder, c.schedule, t);
    const ScanRange range = all_on_range(c);
    DisplayModel& display = c.display;
    send_efis_slots(display.output_EFIS, display.old_output_EFIS,
                    c.encoder.permissions.baro_send, c.panel);
    BlankRun run{display.blankLCDoutput, display.old_blankLCDoutput, c.encoder.permissions,
                 c.encoder.alt_sent_init, c.panel};
    send_blank_slots(run, range);
}

}  // namespace skarveld
