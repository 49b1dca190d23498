#include "hardware/display_efis_slots.h"

#include "hardware/encoder_slots.h"
#include "hardware/panel_commands.h"

namespace skarveld {
namespace {

constexpr int kStandardPressure = 2;
constexpr int kForgotten = 9999;

struct EfisRun {
    const EfisSlots& now;
    EfisSlots& sent;
    int baro_send;
    CommandSink& panel;
};
using EfisRow = SlotRow<EfisRun>;

// The baro value in the unit the window shows; nothing for an unknown unit.
bool send_baro_in_unit(const EfisRun& run)
{
    switch (run.now[efis_slot::baro_unit]) {
    case 0:
        sendBARO_HG(run.panel, run.now[efis_slot::baro_hg]);
        return true;
    case 1:
        sendBARO_hPa(run.panel, run.now[efis_slot::baro_hpa]);
        return true;
    default:
        return false;
    }
}

bool baro_shown(const EfisRun& run)
{
    return run.now[efis_slot::baro_mode] != kStandardPressure;
}

// Slots baro_hg and baro_hpa carry the numbers of their units (0 inHg,
// 1 hPa): each goes out only while its unit is the one shown.
bool send_baro_value(EfisRun& run, const EfisRow&, int slot)
{
    if (run.now[efis_slot::baro_unit] != slot || !baro_shown(run) || run.baro_send != 1) {
        return false;
    }
    return send_baro_in_unit(run);
}

// Standard pressure blanks the window and forgets the value, so that leaving
// it shows the value again.
bool send_baro_mode(EfisRun& run, const EfisRow&, int)
{
    if (!baro_shown(run)) {
        run.sent[efis_slot::baro_hg] = kForgotten;
        run.sent[efis_slot::baro_hpa] = kForgotten;
        sendBARO_enable(run.panel, 0);
        sendBAROMODE(run.panel, kStandardPressure);
        return true;
    }
    send_baro_in_unit(run);
    sendBARO_enable(run.panel, 1);
    sendBAROMODE(run.panel, run.now[efis_slot::baro_mode]);
    return true;
}

bool send_baro_unit(EfisRun& run, const EfisRow&, int)
{
    return baro_shown(run) && send_baro_in_unit(run);
}

constexpr void (*kEfisLamps[])(CommandSink&, long) = {
    sendEFISFDOn,  sendEFISLSOn,  sendEFISCSTROn, sendEFISWPTOn,
    sendEFISVORDOn, sendEFISNDBOn, sendEFISARPTOn,
};

bool send_efis_lamp(EfisRun& run, const EfisRow&, int slot)
{
    kEfisLamps[slot - efis_slot::efis_fd](run.panel, run.now[static_cast<std::size_t>(slot)]);
    return true;
}

constexpr std::array<EfisRow, efis_slot::count> kEfisRows = {{
    {false, send_baro_value},
    {false, send_baro_value},
    {false, send_baro_mode},
    {false, send_efis_lamp},
    {false, send_efis_lamp},
    {false, send_efis_lamp},
    {false, send_efis_lamp},
    {false, send_efis_lamp},
    {false, send_efis_lamp},
    {false, send_efis_lamp},
    {false, send_baro_unit},
}};

}  // namespace

void send_efis_slots(const EfisSlots& output_EFIS, EfisSlots& old_output_EFIS, int baro_send,
                     CommandSink& panel)
{
    EfisRun run{output_EFIS, old_output_EFIS, baro_send, panel};
    constexpr int kAlwaysSent = 1;
    scan_slots(output_EFIS, old_output_EFIS, kEfisRows, 0, efis_slot::count, run, kAlwaysSent);
}

}  // namespace skarveld
