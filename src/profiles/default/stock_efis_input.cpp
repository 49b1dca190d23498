#include <cstdint>

#include "base/numbers.h"
#include "hardware/panel_options.h"
#include "profiles/common/baro.h"
#include "profiles/common/exped.h"
#include "profiles/common/panel_codes.h"
#include "profiles/default/stock_input.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kBaroMode = event_id(440, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROMODE");
constexpr std::uint32_t kBaroSelector = event_id(441, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BAROSELECTOR");
constexpr std::uint32_t kBaroSet = event_id(444, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET");

constexpr int kStandardPressure = 2;  // baro mode

// What EXPED works as, by its setting; as the take-off configuration it
// does nothing here.
constexpr ExpedEvent kExpedEvents[] = {
    {ExpedFunction::exped, event_id(256, "AP_ATT_HOLD"), 0},
    {ExpedFunction::fd, event_id(322, "TOGGLE_FLIGHT_DIRECTOR"), 1},
    {ExpedFunction::ls, event_id(323, "Halcyonwerk-lvar_access.LS"), 0},
};

// The five EFIS options, in the order the module is told about them.
struct EfisOption {
    int code;
    std::uint32_t event;
    int StockState::*state;
};

constexpr EfisOption kEfisOptions[] = {
    {kCstrButton, event_id(467, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_CSTR"), &StockState::STOCK_EFIS_CSTR},
    {kVordButton, event_id(470, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_VORD"), &StockState::STOCK_EFIS_VORD},
    {kWptButton, event_id(468, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_WPT"), &StockState::STOCK_EFIS_WPT},
    {kNdbButton, event_id(471, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_NDB"), &StockState::STOCK_EFIS_NDB},
    {kArptButton, event_id(469, "Brindlecove-lvar_access.EVENT_STOCK_EFIS_ARPT"), &StockState::STOCK_EFIS_ARPT},
};

// The module's baro values are floats; the panel shows them truncated.
int baro_mode(const StockState& stock)
{
    return truncate_to_int(stock.STOCK_EFIS_BARO_STD);
}

std::int32_t baro_data(float baro_value)
{
    return truncate_to_int(baro_hpa16(baro_value, kPanelBaroReport));
}

}  // namespace

void stock_exped_button(ProfileContext& context, int code)
{
    press_exped_key(context, {kExpedEvents});
}

// The options exclude each other: pressing the one that is on turns all off,
// pressing another turns it on and the rest off.
void stock_efis_option(ProfileContext& context, int code)
{
    const StockState& stock = context.states.of<StockState>();
    bool pressed_was_on = false;
    for (const EfisOption& option : kEfisOptions) {
        pressed_was_on = pressed_was_on || (option.code == code && stock.*option.state == 1);
    }
    for (const EfisOption& option : kEfisOptions) {
        context.sim.transmit(option.event, option.code == code && !pressed_was_on ? 1 : 0);
    }
}

// Pushed leaves standard pressure for QNH and back.
void stock_baro_pushed(ProfileContext& context, int code)
{
    context.sim.transmit(kBaroMode, baro_mode(context.states.of<StockState>()) == 0 ? 1 : 0);
}

// Both directions carry the new setting; at standard pressure there is none.
void stock_baro_knob(ProfileContext& context, int code)
{
    if (baro_mode(context.states.of<StockState>()) == kStandardPressure) {
        return;
    }
    context.sim.transmit(kBaroSet, baro_data(context.feedback.baro_value));
}

// The report of inHg is unit 0, of hPa 1.
void stock_baro_unit_report(ProfileContext& context, int code)
{
    const int unit = code - kBaroUnitAtInhg;
    if (truncate_to_int(context.states.of<StockState>().STOCK_EFIS_BARO_HGHPA) != unit) {
        context.sim.transmit(kBaroSelector, unit);
    }
}

void stock_alt_increment_report(ProfileContext& context, int code)
{
    const int increment = context.states.of<StockState>().ALTINC_STOCK;
    if (code == kAltIncrementAt100 && increment == 1000) {
        context.sim.transmit(event_id(253, "Halcyonwerk-lvar_access.apinc100"), 0);
    } else if (code == kAltIncrementAt1000 && increment == 100) {
        context.sim.transmit(event_id(254, "Halcyonwerk-lvar_access.apinc1000"), 0);
    }
}

}  // namespace skarveld
