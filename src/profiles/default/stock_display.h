#pragma once
// What the panel shows for the default aircraft, derived from plain values.
#include "hardware/display_model.h"

namespace skarveld {

// The EFIS panel: baro in inHg and hPa, baro mode (2 standard pressure), baro
// unit (0 inHg, 1 hPa), and the lamps.
void process_stock_EFIS(float baroHg, float barohPa, int baromode, int baroselector, int CSTR1, int WPT1,
                        int ARPT1, int VORD1, int NDB1, int fd, int ls, EfisSlots& output_EFIS);

// The FCU: speed in knots, Mach number, altitude in feet, heading in degrees,
// vertical speed in ft/min, then the simulator's and the module's states.
// `EXPEDSTATUS` chooses what the EXPED lamp shows. The approach and
// localizer statuses are kept for the LOC and APPR buttons.
void process_stock(float spd, float mach, float alt, float hdg, float vs, int athr, int gli, int appr,
                   int isinmach, int altdot, int spddot, int hdgdot, int fd, int ap1, int ap2, int trk, int altinc,
                   int spddash, int hdgdash, int vsdash, int ls, int EXPEDSTATUS, OutputSlots& output,
                   int& APPR_STATUS_STOCK, int& LOC_STATUS_STOCK);

}  // namespace skarveld
