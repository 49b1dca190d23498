#pragma once
#include "profiles/common/refresh_cycle.h"
#include "sim/module_contract.h"

namespace skarveld {

// What the default profile asks of the module on every sixth frame: the
// identification probes, the presence answer, and every cockpit value the
// simulator's variables do not carry. The data word is the area the value
// goes to, except for FENIX_ALT_RETURN and A320v2_SPD, which the module
// numbers itself.
inline constexpr RefreshRow kStockRefresh[] = {
    {499, 118},                       // "Brindlecove-lvar_access.INI"
    {277, 19},                        // "Halcyonwerk-lvar_access.fbwreturn"
    {341, 46},                        // "Halcyonwerk-lvar_access.fenix"
    {342, 47},                        // "Halcyonwerk-lvar_access.A320"
    {260, 18},                        // "Halcyonwerk-LVAR_ACCESS.AP1return"
    {261, 20},                        // "Halcyonwerk-LVAR_ACCESS.AP2return"
    {278, 21},                        // "Halcyonwerk-lvar_access.TRKreturn"
    {279, 22},                        // "Halcyonwerk-lvar_access.inc"
    {280, 23},                        // "Halcyonwerk-LVAR_ACCESS.SHOWSPD"
    {281, 24},                        // "Halcyonwerk-LVAR_ACCESS.SHOWHDG"
    {282, 25},                        // "Halcyonwerk-LVAR_ACCESS.VSSTATE"
    {321, 37},                        // "Halcyonwerk-lvar_access.LSreturn"
    {kPingEvent, ping_request_word},  // "Brindlecove-lvar_access.PING"
    {349, 77},                        // "Brindlecove-lvar_access.FENIX_ALT_RETURN"
    {428, 83},                        // "Brindlecove-lvar_access.FBW_EFIS_BAROMODE_OUT"
    {429, 84},                        // "Brindlecove-lvar_access.FBW_EFIS_BAROSELECTOR_OUT"
    {445, 90},                        // "Brindlecove-lvar_access.STOCK_EFIS_CSTR_OUT"
    {446, 91},                        // "Brindlecove-lvar_access.STOCK_EFIS_WPT_OUT"
    {447, 92},                        // "Brindlecove-lvar_access.STOCK_EFIS_ARPT_OUT"
    {448, 93},                        // "Brindlecove-lvar_access.STOCK_EFIS_VORD_OUT"
    {449, 94},                        // "Brindlecove-lvar_access.STOCK_EFIS_NDB_OUT"
    {450, 95},                        // "Brindlecove-lvar_access.STOCK_EFIS_NDMODE_OUT"
    {451, 96},                        // "Brindlecove-lvar_access.STOCK_EFIS_NDRANGE_OUT"
    {452, 97},                        // "Brindlecove-lvar_access.STOCK_EFIS_NAVAID_1_OUT"
    {453, 98},                        // "Brindlecove-lvar_access.STOCK_EFIS_NAVAID_2_OUT"
    {355, 48},                        // "Brindlecove-lvar_access.A320v2_SPD"
    {505, 122},                       // "Brindlecove-lvar_access.STOCK_ECAM_NAVAID_1_OUT"
    {506, 123},                       // "Brindlecove-lvar_access.STOCK_ECAM_NAVAID_2_OUT"
};

}  // namespace skarveld
