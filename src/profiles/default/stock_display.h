#pragma once
// What the panel shows for the default aircraft, derived from its state.
#include "hardware/display_model.h"
#include "profiles/default/stock_state.h"

namespace skarveld {

// The EFIS panel: baro in inHg and hPa, baro mode (2 standard pressure), baro
// unit (0 inHg, 1 hPa), and the lamps.
void process_stock_EFIS(const StockState& stock, EfisSlots& output_EFIS);

// The FCU. `EXPEDSTATUS` chooses what the EXPED lamp shows. The approach and
// localizer statuses are recorded in `stock` for the LOC and APPR buttons.
void process_stock(StockState& stock, int EXPEDSTATUS, OutputSlots& output);

}  // namespace skarveld
