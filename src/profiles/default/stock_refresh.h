#pragma once
#include "profiles/common/refresh_cycle.h"
#include "sim/checked_ids.h"
#include "sim/module_contract.h"

namespace skarveld {

// What the default profile asks of the module on every sixth frame: the
// identification probes, the presence answer, and every cockpit value the
// simulator's variables do not carry. The data word is the area the value
// goes to, except for FENIX_ALT_RETURN and A320v2_SPD, which the module
// numbers itself.
inline constexpr RefreshRow kStockRefresh[] = {
    {event_id(499, "Brindlecove-lvar_access.INI"), area_id(118, "Brindlecove_INI")},
    {event_id(277, "Halcyonwerk-lvar_access.fbwreturn"), area_id(19, "Halcyonwerk-fbw")},
    {event_id(341, "Halcyonwerk-lvar_access.fenix"), area_id(46, "Halcyonwerk-fenix")},
    {event_id(342, "Halcyonwerk-lvar_access.A320"), area_id(47, "Halcyonwerk-A320")},
    {event_id(260, "Halcyonwerk-LVAR_ACCESS.AP1return"), area_id(18, "Halcyonwerk-AP1def")},
    {event_id(261, "Halcyonwerk-LVAR_ACCESS.AP2return"), area_id(20, "Halcyonwerk-AP2def")},
    {event_id(278, "Halcyonwerk-lvar_access.TRKreturn"), area_id(21, "Halcyonwerk-APdef")},
    {event_id(279, "Halcyonwerk-lvar_access.inc"), area_id(22, "Halcyonwerk-INC")},
    {event_id(280, "Halcyonwerk-LVAR_ACCESS.SHOWSPD"), area_id(23, "Halcyonwerk-SHOWSPD")},
    {event_id(281, "Halcyonwerk-LVAR_ACCESS.SHOWHDG"), area_id(24, "Halcyonwerk-SHOWHDG")},
    {event_id(282, "Halcyonwerk-LVAR_ACCESS.VSSTATE"), area_id(25, "Halcyonwerk-VSSTATE")},
    {event_id(321, "Halcyonwerk-lvar_access.LSreturn"), area_id(37, "Halcyonwerk-LS")},
    {kPingEvent, ping_request_word},  // "Brindlecove-lvar_access.PING"
    {event_id(349, "Brindlecove-lvar_access.FENIX_ALT_RETURN"), 77},
    {event_id(428, "Brindlecove-lvar_access.FBW_EFIS_BAROMODE_OUT"),
     area_id(83, "Brindlecove_FBW_EFIS_BAROMODE_OUT")},
    {event_id(429, "Brindlecove-lvar_access.FBW_EFIS_BAROSELECTOR_OUT"),
     area_id(84, "Brindlecove_FBW_EFIS_BAROSELECTOR_OUT")},
    {event_id(445, "Brindlecove-lvar_access.STOCK_EFIS_CSTR_OUT"),
     area_id(90, "Brindlecove_STOCK_EFIS_CSTR_OUT")},
    {event_id(446, "Brindlecove-lvar_access.STOCK_EFIS_WPT_OUT"),
     area_id(91, "Brindlecove_STOCK_EFIS_WPT_OUT")},
    {event_id(447, "Brindlecove-lvar_access.STOCK_EFIS_ARPT_OUT"),
     area_id(92, "Brindlecove_STOCK_EFIS_ARPT_OUT")},
    {event_id(448, "Brindlecove-lvar_access.STOCK_EFIS_VORD_OUT"),
     area_id(93, "Brindlecove_STOCK_EFIS_VORD_OUT")},
    {event_id(449, "Brindlecove-lvar_access.STOCK_EFIS_NDB_OUT"),
     area_id(94, "Brindlecove_STOCK_EFIS_NDB_OUT")},
    {event_id(450, "Brindlecove-lvar_access.STOCK_EFIS_NDMODE_OUT"),
     area_id(95, "Brindlecove_STOCK_EFIS_NDMODE_OUT")},
    {event_id(451, "Brindlecove-lvar_access.STOCK_EFIS_NDRANGE_OUT"),
     area_id(96, "Brindlecove_STOCK_EFIS_NDRANGE_OUT")},
    {event_id(452, "Brindlecove-lvar_access.STOCK_EFIS_NAVAID_1_OUT"),
     area_id(97, "Brindlecove_STOCK_EFIS_NAVAID_1_OUT")},
    {event_id(453, "Brindlecove-lvar_access.STOCK_EFIS_NAVAID_2_OUT"),
     area_id(98, "Brindlecove_STOCK_EFIS_NAVAID_2_OUT")},
    {event_id(355, "Brindlecove-lvar_access.A320v2_SPD"), 48},
    {event_id(505, "Brindlecove-lvar_access.STOCK_ECAM_NAVAID_1_OUT"),
     area_id(122, "Brindlecove_STOCK_ECAM_NAVAID_1_OUT")},
    {event_id(506, "Brindlecove-lvar_access.STOCK_ECAM_NAVAID_2_OUT"),
     area_id(123, "Brindlecove_STOCK_ECAM_NAVAID_2_OUT")},
};

}  // namespace skarveld
