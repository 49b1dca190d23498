/*
 * Turns changed `blankLCDoutput` slots into panel commands through a table with one handler row
 * per slot. send_blank_slots hands that table to scan_slots; a handler returns true when it has
 * sent its slot and false when the slot has to wait. The dashes and format handlers go through
 * show_window, which redraws a window from the current slots. The plain value handlers are
 * stricter: they also ask for a send permission and, except for the altitude, a window without
 * dashes. Sending the altitude sets alt_sent_init, which the scan receives for the rows marked
 * kAfterAltitude.
 */
#include "hardware/blank_display_slots.h"

#include "hardware/encoder_switches.h"
#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

using namespace blank_slot;
using BlankRow = SlotRow<BlankRun>;

// The panel's own knob limits; the aircraft may publish values beyond them.
constexpr int kVerticalSpeedLimit = 6000;
constexpr int kFpaLimit = 9999;

int value(const BlankRun& run, Index slot)
{
    return run.now[slot];
}

// Only 1 selects Mach. The window functions use this as a plain either-or choice, while send_speed
// asks in_knots and so needs an explicit 0.
bool in_mach(const BlankRun& run)
{
    return value(run, is_mach) == 1;
}

bool in_trk_fpa(const BlankRun& run)
{
    return value(run, trk_fpa_mode) == 1;
}

// The knots and V/S rows wait for their own format: a format slot with a
// value other than 0 or 1 is no format at all.
bool in_knots(const BlankRun& run)
{
    return value(run, is_mach) == 0;
}

bool in_hdg_vs(const BlankRun& run)
{
    return value(run, trk_fpa_mode) == 0;
}

void speed_dashed(BlankRun& run)
{
    (in_mach(run) ? sendMachDashed : sendSpeedDashed)(run.panel);
}

void speed_value(BlankRun& run)
{
    if (in_mach(run)) {
        sendMach(run.panel, value(run, mach));
    } else {
        sendSpeed(run.panel, value(run, speed));
    }
}

void heading_dashed(BlankRun& run)
{
    sendHeadingDashed(run.panel);
}

void heading_value(BlankRun& run)
{
    sendHeading(run.panel, value(run, heading));
}

void vertical_dashed(BlankRun& run)
{
    (in_trk_fpa(run) ? sendFPADashed : sendVSDashed)(run.panel);
}

void vertical_value(BlankRun& run)
{
    if (in_trk_fpa(run)) {
        sendFPA(run.panel, value(run, fpa));
    } else {
        sendVS(run.panel, value(run, vertical_speed));
    }
}

// A window whose dashes slot says dashes (1) or value (0); with any other
// value nothing is known and the slot waits.
struct Window {
    // Index of the dashes slot, not its value: show_window reads the value from run.now on each
    // call.
    Index dashes;
    void (*disable)(CommandSink&);
    void (*enable)(CommandSink&);
    // The content functions take the whole run because the speed and vertical windows read their
    // format slot to choose the command, and a shown value has to be looked up as well.
    void (*dashed)(BlankRun&);
    void (*shown)(BlankRun&);
};

// Each window is described once and shared by its rows: the speed window serves send_speed_dashes
// and send_is_mach, the vertical one send_vs_dashes and send_trk_fpa_mode.
constexpr Window kSpeedWindow{speed_dashes, sendspeeddisable, sendspeedenable, speed_dashed,
                              speed_value};
constexpr Window kHeadingWindow{heading_dashes, sendheadingdisable, sendheadingenable,
                                heading_dashed, heading_value};
constexpr Window kVerticalWindow{vs_dashes, sendvsdisable, sendvsenable, vertical_dashed,
                                 vertical_value};

// `with_state` also sends the window's enable state, for the dashes rows;
// the format rows (Mach, TRK-FPA) send only the content.
bool show_window(BlankRun& run, const Window& window, bool with_state)
{
    // Permissions are not consulted here, so a change of dashes or format reaches the panel even
    // while the value row is still held back. With speed_dashes 0 and is_mach going from 0 to 1,
    // send_is_mach sends the Mach number although MACH_send may be 0.
    switch (value(run, window.dashes)) {
    case 1:
        if (with_state) {
            window.disable(run.panel);
        }
        window.dashed(run);
        return true;
    case 0:
        if (with_state) {
            window.enable(run.panel);
        }
        window.shown(run);
        return true;
    default:
        return false;
    }
}

bool send_speed_dashes(BlankRun& run, const BlankRow&, int)
{
    return show_window(run, kSpeedWindow, true);
}

bool send_heading_dashes(BlankRun& run, const BlankRow&, int)
{
    return show_window(run, kHeadingWindow, true);
}

bool send_vs_dashes(BlankRun& run, const BlankRow&, int)
{
    return show_window(run, kVerticalWindow, true);
}

bool send_is_mach(BlankRun& run, const BlankRow&, int)
{
    return show_window(run, kSpeedWindow, false);
}

bool send_trk_fpa_mode(BlankRun& run, const BlankRow&, int)
{
    return show_window(run, kVerticalWindow, false);
}

bool send_speed(BlankRun& run, const BlankRow&, int)
{
    // All three conditions must hold. With is_mach 0, speed_dashes 0 and SPD_send 0 the slot
    // waits, and a later scan can send whatever speed is current by then.
    if (!in_knots(run) || value(run, speed_dashes) != 0 || run.permissions.SPD_send != 1) {
        return false;
    }
    sendSpeed(run.panel, value(run, speed));
    return true;
}

bool send_mach(BlankRun& run, const BlankRow&, int)
{
    if (!in_mach(run) || value(run, speed_dashes) != 0 || run.permissions.MACH_send != 1) {
        return false;
    }
    sendMach(run.panel, value(run, mach));
    return true;
}

bool send_heading(BlankRun& run, const BlankRow&, int)
{
    if (run.permissions.HDG_send != 1 || value(run, heading_dashes) != 0) {
        return false;
    }
    sendHeading(run.panel, value(run, heading));
    return true;
}

bool send_altitude(BlankRun& run, const BlankRow&, int)
{
    if (run.permissions.ALT_send != 1) {
        return false;
    }
    sendAlt(run.panel, value(run, altitude));
    // Set only once an altitude has gone out, as this opens the kAfterAltitude rows. The altitude
    // row itself is kAnyTime; if it waited for the flag too, nothing here could ever set it.
    run.alt_sent_init = 1;
    return true;
}

// Both ends are included: with a limit of 6000, -6000 and 6000 pass and 6001 does not.
bool within(int v, int limit)
{
    return -limit <= v && v <= limit;
}

bool send_vertical_speed(BlankRun& run, const BlankRow&, int)
{
    // A value beyond the knob limit is neither clamped nor sent: at 6500 the slot waits until the
    // aircraft publishes something from -6000 to 6000.
    if (!in_hdg_vs(run) || run.permissions.VS_send != 1 || value(run, vs_dashes) != 0 ||
        !within(value(run, vertical_speed), kVerticalSpeedLimit)) {
        return false;
    }
    sendVS(run.panel, value(run, vertical_speed));
    return true;
}

bool send_fpa(BlankRun& run, const BlankRow&, int)
{
    // trk_fpa_mode cannot be 0 and 1 at once, so at most one of send_vertical_speed and send_fpa
    // passes for the same slots.
    if (!in_trk_fpa(run) || run.permissions.FPA_send != 1 || value(run, vs_dashes) != 0 ||
        !within(value(run, fpa), kFpaLimit)) {
        return false;
    }
    sendFPA(run.panel, value(run, fpa));
    return true;
}

bool send_alt_increment(BlankRun& run, const BlankRow&, int)
{
    // The slot is a flag rather than the step itself: 1 gives 1000 and any other value gives 100,
    // so this row never waits.
    sendaltinc(run.panel, value(run, alt_increment) == 1 ? 1000 : 100);
    return true;
}

bool send_all_on(BlankRun& run, const BlankRow&, int)
{
    sendAllOnSequence(run.panel);
    return true;
}

// A row's position is its slot number, so the rows must stay in the order of the blank_slot
// indices. std::array rejects a surplus row at compile time but accepts a missing one. The third
// field tells send_switch which dot or lamp the row drives; the other handlers ignore their row.
constexpr std::array<BlankRow, blank_slot::count> kBlankRows = {{
    {kAfterAltitude, send_speed_dashes},
    {kAfterAltitude, send_heading_dashes},
    {kAfterAltitude, send_vs_dashes},
    {kAfterAltitude, send_switch<BlankRun>, kSpeedDot},
    {kAfterAltitude, send_switch<BlankRun>, kHeadingDot},
    {kAfterAltitude, send_switch<BlankRun>, kAltitudeDot},
    {kAfterAltitude, send_is_mach},
    {kAfterAltitude, send_trk_fpa_mode},
    {kAnyTime, send_switch<BlankRun>, kAp1Lamp},
    {kAnyTime, send_switch<BlankRun>, kAp2Lamp},
    {kAnyTime, send_switch<BlankRun>, kAthrLamp},
    {kAnyTime, send_switch<BlankRun>, kLocLamp},
    {kAnyTime, send_switch<BlankRun>, kExpedLamp},
    {kAnyTime, send_switch<BlankRun>, kApprLamp},
    {kAfterAltitude, send_speed},
    {kAfterAltitude, send_mach},
    {kAfterAltitude, send_heading},
    {kAnyTime, send_altitude},
    {kAfterAltitude, send_vertical_speed},
    {kAfterAltitude, send_fpa},
    {kAnyTime, send_alt_increment},
    {kAnyTime, send_all_on},
}};

}  // namespace

void send_blank_slots(BlankRun& run, ScanRange range)
{
    // The two range members are the bounds of the scan, standing where send_efis_slots passes 0
    // and its slot count.
    scan_slots(run.now, run.sent, kBlankRows, range.ALLONPAUSE, range.ALLONPAUSEEND, run,
               run.alt_sent_init);
}

}  // namespace skarveld
