#include "profiles/default/stock_fields.h"

#include "profiles/common/field_rows.h"

namespace skarveld {
namespace {

using Row = FieldRow<StockState>;

// Simulation variables, by data definition.
constexpr Row kDefinitions[] = {
    real(52, &StockState::SPD_STOCK),           // AUTOPILOT AIRSPEED HOLD VAR:1
    real(53, &StockState::MACH_STOCK),          // AUTOPILOT MACH HOLD VAR:1
    real(54, &StockState::HDG_STOCK),           // AUTOPILOT HEADING LOCK DIR:3
    whole(55, &StockState::APPR_STOCK),           // AUTOPILOT APPROACH HOLD
    whole(56, &StockState::GLI_STOCK),            // AUTOPILOT GLIDESLOPE HOLD
    real(57, &StockState::ALT_STOCK),           // AUTOPILOT ALTITUDE LOCK VAR:3
    whole(58, &StockState::ALTDOT_STOCK),         // AUTOPILOT ALTITUDE SLOT INDEX
    whole(59, &StockState::SPDDOT_STOCK),         // AUTOPILOT SPEED SLOT INDEX
    whole(60, &StockState::HDGDOT_STOCK),         // AUTOPILOT HEADING SLOT INDEX
    real(61, &StockState::VS_STOCK),            // AUTOPILOT VERTICAL HOLD VAR:3
    whole(62, &StockState::ISINMACH_STOCK),       // AUTOPILOT MANAGED SPEED IN MACH
    whole(63, &StockState::ATHR_STOCK),           // AUTOPILOT THROTTLE ARM
    whole(64, &StockState::FD_STOCK),             // AUTOPILOT FLIGHT DIRECTOR ACTIVE:1
    real(67, &StockState::STOCK_EFIS_BARO_HPA), // KOHLSMAN SETTING MB:1
    real(68, &StockState::STOCK_EFIS_BARO_HG),  // KOHLSMAN SETTING HG:1
};

// Values the simulator module publishes, by area.
constexpr Row kAreas[] = {
    whole(18, &StockState::AP1_STOCK),
    whole(20, &StockState::AP2_STOCK),
    whole(21, &StockState::TRK_STOCK),
    whole(22, &StockState::ALTINC_STOCK),
    whole(23, &StockState::SPDDASH_STOCK),
    whole(24, &StockState::HDGDASH_STOCK),
    whole(25, &StockState::VSDASH_STOCK),
    whole(37, &StockState::LS_STOCK),
    real(83, &StockState::STOCK_EFIS_BARO_STD),
    real(84, &StockState::STOCK_EFIS_BARO_HGHPA),
    whole(90, &StockState::STOCK_EFIS_CSTR),
    whole(91, &StockState::STOCK_EFIS_WPT),
    whole(92, &StockState::STOCK_EFIS_ARPT),
    whole(93, &StockState::STOCK_EFIS_VORD),
    whole(94, &StockState::STOCK_EFIS_NDB),
    whole(95, &StockState::STOCK_EFIS_NDMODE),
    whole(96, &StockState::STOCK_EFIS_NDRANGE),
    whole(97, &StockState::STOCK_EFIS_NAVAID_1),
    whole(98, &StockState::STOCK_EFIS_NAVAID_2),
    whole(122, &StockState::STOCK_ECAM_NAVAID_1),
    whole(123, &StockState::STOCK_ECAM_NAVAID_2),
};

}  // namespace

// A further variable takes a row in the table and a member in the state, with no new code here.
// Definition 53 with 0.78 finds the real row of MACH_STOCK and leaves 0.78 there, while definition
// 55 with 1.0 finds the whole row of APPR_STOCK and leaves 1.
bool store_stock_variable(StockState& stock, std::uint32_t definition, float value)
{
    return store_field<StockState>(stock, kDefinitions, definition, value);
}

// The number is meaningful only together with its source: 58 is the altitude slot index as a
// definition but matches no area, so passing it here stores nothing and gives false.
bool store_stock_area(StockState& stock, std::uint32_t area, double value)
{
    // The value comes as a double, but only the baro mode and baro unit rows keep a fraction; code
    // that needs those two as whole numbers truncates them when it reads them.
    return store_field<StockState>(stock, kAreas, area, value);
}

}  // namespace skarveld
