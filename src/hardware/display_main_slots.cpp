/*
 * Sends the changed slots of `output` to the panel and records in run.shown what each window now
 * displays. send_output_slots gives scan_slots a table with one handler per slot; false from a
 * handler leaves the slot waiting, true reports it as dealt with. Value handlers need a permission
 * and, apart from the altitude, a window that currently shows that kind of value, whereas the
 * dashes and mode handlers redraw their window without asking for permission. Handlers also
 * influence each other through run.sent: overwriting another slot's record there makes that slot
 * go out again when its own conditions allow.
 */
#include "hardware/display_main_slots.h"

#include "hardware/encoder_switches.h"
#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

using namespace out_slot;
using OutputRow = SlotRow<OutputRun>;

// A forgotten slot counts as changed and goes out again.
constexpr int kForgotten = 999;
constexpr int kForgottenByMode = 9999;

int value(const OutputRun& run, Index slot)
{
    return run.now[slot];
}

// Touches only the record of what was sent; no command goes out here. The slot's own handler still
// checks permission, dashes and mode, so a forgotten slot may wait for many scans before it is
// sent.
void forget(OutputRun& run, Index slot)
{
    run.sent[slot] = kForgotten;
}

bool in_trk_fpa(const OutputRun& run)
{
    return value(run, trk_fpa_mode) == 1;
}

bool in_mach(const OutputRun& run)
{
    return value(run, is_mach) == 1;
}

// The vertical window shows a value in modes 0 and 2.
bool vertical_value_shown(const OutputRun& run)
{
    const int mode = value(run, vs_mode);
    return mode == 0 || mode == 2;
}

// Sending and recording belong together in the show_ functions, so that run.shown stays in step
// with the number last sent.
void show_speed(OutputRun& run)
{
    const int speed_knots = value(run, speed);
    sendSpeed(run.panel, speed_knots);
    run.shown.speed = static_cast<float>(speed_knots);
}

void show_mach(OutputRun& run)
{
    const int mach_value = value(run, mach);
    sendMach(run.panel, mach_value);
    run.shown.mach = static_cast<float>(mach_value);
}

// The heading window shows a track in TRK-FPA.
void keep_heading_or_track(OutputRun& run)
{
    // Only the record changes, no command is sent. A slot value of 270 is stored as the track when
    // trk_fpa_mode is 1 and as the heading otherwise; the other field keeps its earlier number.
    const auto shown = static_cast<float>(value(run, heading));
    (in_trk_fpa(run) ? run.shown.track : run.shown.heading) = shown;
}

void show_heading(OutputRun& run)
{
    sendHeading(run.panel, value(run, heading));
    keep_heading_or_track(run);
    // Takes the number in either mode, unlike the separate heading and track fields.
    run.shown.heading_or_track = static_cast<float>(value(run, heading));
}

void keep_vertical_speed(OutputRun& run)
{
    const auto shown = static_cast<float>(value(run, vertical_speed));
    run.shown.vertical_speed = shown;
    run.shown.vertical_speed_now = shown;
    // Each of keep_vertical_speed and keep_fpa clears the other's current field, so at most one of
    // the two is non-zero afterwards. A vertical speed of 1200 leaves vertical_speed_now at 1200
    // and fpa_now at 0, while run.shown.fpa keeps the last angle.
    run.shown.fpa_now = 0.0f;
}

void keep_fpa(OutputRun& run)
{
    const auto angle = static_cast<float>(value(run, fpa));
    run.shown.fpa = angle;
    run.shown.vertical_speed_now = 0.0f;
    run.shown.fpa_now = angle;
}

bool send_speed(OutputRun& run, const OutputRow&, int)
{
    // Speed and Mach share one window, and the opposite in_mach tests here and in send_mach let at
    // most one of them write to it. With is_mach 1 a changed speed stays pending until the window
    // is back in knots.
    if (run.permissions.SPD_send != 1 || value(run, speed_dashes) != 0 || in_mach(run)) {
        return false;
    }
    show_speed(run);
    return true;
}

bool send_mach(OutputRun& run, const OutputRow&, int)
{
    if (run.permissions.MACH_send != 1 || value(run, speed_dashes) != 0 || !in_mach(run)) {
        return false;
    }
    show_mach(run);
    return true;
}

bool send_heading(OutputRun& run, const OutputRow&, int)
{
    if (run.permissions.HDG_send != 1 || value(run, heading_dashes) != 0) {
        return false;
    }
    show_heading(run);
    return true;
}

// The altitude opens the way for the other windows after a profile set-up.
// The stepping base follows what the panel shows, so a negative altitude,
// which the panel is not sent, leaves it alone.
bool send_altitude(OutputRun& run, const OutputRow&, int)
{
    if (run.permissions.ALT_send != 1) {
        return false;
    }
    const int feet = value(run, altitude);
    sendAlt(run.panel, feet);
    run.alt_sent_init = 1;
    // Recorded whatever the sign, unlike the stepping base below. With -200 feet altitude_sent
    // becomes -200, while shown.altitude stays at, say, 300.
    run.shown.altitude_sent = static_cast<float>(feet);
    if (feet >= 0) {
        run.shown.altitude = static_cast<float>(feet);
    }
    return true;
}

bool send_vertical_speed(OutputRun& run, const OutputRow&, int)
{
    if (run.permissions.VS_send != 1 || !vertical_value_shown(run) || in_trk_fpa(run)) {
        return false;
    }
    sendVS(run.panel, value(run, vertical_speed));
    keep_vertical_speed(run);
    return true;
}

bool send_fpa(OutputRun& run, const OutputRow&, int)
{
    if (run.permissions.FPA_send != 1 || !vertical_value_shown(run) || !in_trk_fpa(run)) {
        return false;
    }
    sendFPA(run.panel, value(run, fpa));
    keep_fpa(run);
    // Remembers the vertical speed selected at the moment this row sends an angle. keep_fpa does
    // not do this, so an angle sent by vertical_value leaves the field alone.
    run.shown.vertical_speed_at_angle = run.selected_vertical_speed;
    return true;
}

// Dashes or value in the speed window, in knots or Mach. After a value the
// plain value slot is forgotten so that it follows at once; which one is
// the only difference between the two rows that call this.
void speed_window(OutputRun& run, Index forgotten_after_speed)
{
    if (value(run, speed_dashes) == 1) {
        sendspeeddisable(run.panel);
        if (in_mach(run)) {
            sendMachDashed(run.panel);
            run.shown.mach_shown = 0;
        } else {
            sendSpeedDashed(run.panel);
            run.shown.speed_shown = 0;
        }
        // Both values are forgotten because the window shows neither now. While the dashes last,
        // send_speed and send_mach refuse their slots, so the forgotten values stay pending until
        // the dashes end.
        forget(run, speed);
        forget(run, mach);
        return;
    }
    sendspeedenable(run.panel);
    if (in_mach(run)) {
        show_mach(run);
        run.shown.mach_shown = 1;
        forget(run, speed);
    } else {
        show_speed(run);
        run.shown.speed_shown = 1;
        // From send_speed_dashes this is the speed itself, which send_speed then repeats once
        // SPD_send allows it. From send_is_mach it is the Mach slot, which waits in knots and is
        // due again when Mach returns.
        forget(run, forgotten_after_speed);
    }
}

bool send_speed_dashes(OutputRun& run, const OutputRow&, int)
{
    speed_window(run, speed);
    return true;
}

bool send_is_mach(OutputRun& run, const OutputRow&, int)
{
    speed_window(run, mach);
    return true;
}

bool send_heading_dashes(OutputRun& run, const OutputRow&, int)
{
    // Inverts the slot: dashes 1 gives shown 0, and any other value gives shown 1.
    const int shown = value(run, heading_dashes) == 1 ? 0 : 1;
    if (shown == 0) {
        sendheadingdisable(run.panel);
        sendHeadingDashed(run.panel);
    } else {
        sendheadingenable(run.panel);
        show_heading(run);
    }
    // Heading and track share the window, so both flags change together whichever of the two is
    // displayed.
    run.shown.heading_shown = shown;
    run.shown.track_shown = shown;
    return true;
}

void vertical_dashes(OutputRun& run)
{
    sendvsdisable(run.panel);
    if (in_trk_fpa(run)) {
        sendFPADashed(run.panel);
        run.shown.fpa_shown = 0;
    } else {
        sendVSDashed(run.panel);
        run.shown.vertical_speed_shown = 0;
    }
    // With dashes no vertical value is current, so both current fields go to zero. The last
    // displayed vertical_speed and fpa are kept.
    run.shown.vertical_speed_now = 0.0f;
    run.shown.fpa_now = 0.0f;
    forget(run, vertical_speed);
    forget(run, fpa);
}

// The enabled vertical window with its value; the other kind of value is
// forgotten so that it goes out when the mode changes back.
void vertical_value(OutputRun& run)
{
    sendvsenable(run.panel);
    if (in_trk_fpa(run)) {
        sendFPA(run.panel, value(run, fpa));
        run.shown.fpa_shown = 1;
        keep_fpa(run);
        forget(run, vertical_speed);
    } else {
        sendVS(run.panel, value(run, vertical_speed));
        run.shown.vertical_speed_shown = 1;
        keep_vertical_speed(run);
        forget(run, fpa);
    }
}

// Mode 2 shows the value but lets the knob work only in TRK-FPA.
void vertical_value_trk_only(OutputRun& run)
{
    if (in_trk_fpa(run)) {
        sendvsenable(run.panel);
        sendFPA(run.panel, value(run, fpa));
        run.shown.fpa_shown = 1;
        // Written directly instead of through keep_fpa, so the vertical_speed_now and fpa_now
        // fields are not touched in mode 2.
        run.shown.fpa = static_cast<float>(value(run, fpa));
    } else {
        sendvsdisable(run.panel);
        sendVS(run.panel, value(run, vertical_speed));
        run.shown.vertical_speed_shown = 1;
        run.shown.vertical_speed = static_cast<float>(value(run, vertical_speed));
    }
}

bool send_vs_mode(OutputRun& run, const OutputRow&, int)
{
    switch (value(run, vs_mode)) {
    case 3:
        // Mode 3 only disables the window and sends no content. vertical_value_shown is false in
        // this mode, so the plain V/S and FPA rows wait as well.
        sendvsdisable(run.panel);
        break;
    case 2:
        vertical_value_trk_only(run);
        break;
    case 1:
        vertical_dashes(run);
        break;
    default:
        vertical_value(run);
        break;
    }
    return true;
}

bool send_trk_fpa_mode(OutputRun& run, const OutputRow&, int)
{
    switch (value(run, vs_mode)) {
    case 2:
        if (in_trk_fpa(run)) {
            sendvsenable(run.panel);
            // Mode 2 sends no value from here. The overwritten record makes the FPA slot count as
            // changed, and send_fpa sends it when FPA_send is 1; the V/S branch below relies on
            // send_vertical_speed and VS_send in the same way.
            run.sent[fpa] = kForgottenByMode;
        } else {
            sendvsdisable(run.panel);
            run.sent[vertical_speed] = kForgottenByMode;
        }
        break;
    case 1:
        vertical_dashes(run);
        break;
    default:
        vertical_value(run);
        // A change of mode turns the same heading slot from a heading into a track or back, so the
        // number is filed again under its new meaning. A heading of 90 is also recorded as track
        // 90 on entering TRK-FPA, without a heading command.
        keep_heading_or_track(run);
        break;
    }
    return true;
}

// Only the two steps of the knob exist; another value waits.
bool send_alt_increment(OutputRun& run, const OutputRow&, int)
{
    // The slot holds the step itself, so it can be passed on unchanged once it is known to be 100
    // or 1000.
    const int step = value(run, alt_increment);
    if (step != 1000 && step != 100) {
        return false;
    }
    sendaltinc(run.panel, step);
    return true;
}

bool send_all_on(OutputRun& run, const OutputRow&, int)
{
    sendAllOnSequence(run.panel);
    return true;
}

// Rows are matched to slots by position and must follow the order of the out_slot indices. A
// swapped pair would still compile, but each slot would then trigger the other's handler. The
// altitude row has to stay kAnyTime, since its handler sets the flag that the kAfterAltitude rows
// depend on.
constexpr std::array<OutputRow, out_slot::count> kOutputRows = {{
    {kAfterAltitude, send_speed},
    {kAfterAltitude, send_mach},
    {kAfterAltitude, send_heading},
    {kAnyTime, send_altitude},
    {kAfterAltitude, send_vertical_speed},
    {kAfterAltitude, send_fpa},
    {kAfterAltitude, send_speed_dashes},
    {kAfterAltitude, send_heading_dashes},
    {kAfterAltitude, send_vs_mode},
    {kAfterAltitude, send_switch<OutputRun>, kSpeedDot},
    {kAfterAltitude, send_switch<OutputRun>, kHeadingDot},
    {kAfterAltitude, send_switch<OutputRun>, kAltitudeDot},
    {kAfterAltitude, send_is_mach},
    {kAfterAltitude, send_trk_fpa_mode},
    {kAnyTime, send_switch<OutputRun>, kAp1Lamp},
    {kAnyTime, send_switch<OutputRun>, kAp2Lamp},
    {kAnyTime, send_switch<OutputRun>, kAthrLamp},
    {kAnyTime, send_switch<OutputRun>, kLocLamp},
    {kAnyTime, send_switch<OutputRun>, kExpedLamp},
    {kAnyTime, send_switch<OutputRun>, kApprLamp},
    {kAnyTime, send_alt_increment},
    {kAnyTime, send_all_on},
}};

}  // namespace

void send_output_slots(OutputRun& run, ScanRange range)
{
    // The caller chooses the bounds: sendvalue derives them from the all_on slot, so that nothing
    // else goes out while all segments are lit.
    scan_slots(run.now, run.sent, kOutputRows, range.ALLONPAUSE, range.ALLONPAUSEEND, run,
               run.alt_sent_init);
}

}  // namespace skarveld
