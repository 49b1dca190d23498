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
constexpr int kResentAfterRest = 2;

struct ReconciliationStep {
    TimerWindow window;
    int status;
};

// About 0.75, 1.25 and 1.75 s after the last input.
constexpr ReconciliationStep kSteps[] = {
    {{7.5f, 10.0f}, 2},
    {{12.5f, 15.0f}, 3},
    {{17.5f, 20.0f}, 4},
};

constexpr TimerWindow kFullResend{22.5f, 25.0f};

// Knob turns that carry the window's value.
constexpr int kValueCodes[] = {3, 4, 13, 14, 17, 18, 21, 22, 101, 102};
constexpr int kBaroCodes[] = {101, 102};

bool listed(int code, const auto& codes)
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Forgotten values count as changed and go out again at once.
constexpr int kForgotten = 9999;
constexpr int kForgottenAfterRest = 99999;

void forget_values(DisplayModel& display, int vertical_sentinel)
{
    for (int slot = blank_slot::speed; slot <= blank_slot::altitude; ++slot) {
        display.old_blankLCDoutput[static_cast<std::size_t>(slot)] = kForgotten;
    }
    display.old_blankLCDoutput[blank_slot::vertical_speed] = vertical_sentinel;
    display.old_blankLCDoutput[blank_slot::fpa] = vertical_sentinel;
    display.old_output_EFIS[efis_slot::baro_hg] = kForgotten;
    display.old_output_EFIS[efis_slot::baro_hpa] = kForgotten;
}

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
void reconcile_due_step(const BlankEncoderContext& c, float t)
{
    FenixSchedule& schedule = c.schedule;
    for (const ReconciliationStep& step : kSteps) {
        if (!step.window.contains(t) || schedule.fenix_update_status != step.status) {
            continue;
        }
        const int code = c.feedback.LLH;
        if (listed(code, kValueCodes)) {
            c.reconciliation.reconcile(step.status, listed(code, kBaroCodes),
                                       c.encoder.permissions);
            schedule.fenix_update_status = step.status + 1;
        } else {
            forget_values(c.display, kForgotten);
            c.encoder.permissions = SendPermissions{};
            schedule.fenix_update_status = kReconciled;
        }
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

// Every value goes out again 2.25 s after the last input, and stays free
// until the next input.
void resend_after_rest(DisplayModel& display, EncoderState& encoder, float t)
{
    int& pause = encoder.clock.deltatime_pause;
    if (pause == 0 && kFullResend.contains(t)) {
        forget_values(display, kForgottenAfterRest);
        pause = kResentAfterRest;
    }
    if (pause == kResentAfterRest) {
        encoder.permissions = SendPermissions{};
    }
}

ScanRange all_on_range(const BlankEncoderContext& c)
{
    const int all_on = c.display.blankLCDoutput[blank_slot::all_on];
    if (all_on_ended(all_on, c.display.old_blankLCDoutput[blank_slot::all_on])) {
        sendaltenable(c.panel);
        reset_blank_output(c.display, c.feedback, c.panel);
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
    resend_after_rest(c.display, c.encoder, t);
    const ScanRange range = all_on_range(c);
    DisplayModel& display = c.display;
    send_efis_slots(display.output_EFIS, display.old_output_EFIS,
                    c.encoder.permissions.baro_send, c.panel);
    BlankRun run{display.blankLCDoutput, display.old_blankLCDoutput, c.encoder.permissions,
                 c.encoder.alt_sent_init, c.panel};
    send_blank_slots(run, range);
}

}  // namespace skarveld
