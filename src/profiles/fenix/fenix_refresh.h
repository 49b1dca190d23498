/*
 * Lists the module requests of the Fenix profile as a compile-time table, each row pairing an
 * event with the data word sent along with it. Outside the ping row and the eight FCU value and
 * dash rows, the word is the area number unchanged. The captain's EFIS rows and the first
 * officer's ECAM rows run through the same thirteen values in the same order, so the two blocks
 * can be checked against each other row by row. An event and its word belong together: paired with
 * another row's area, a value would arrive in the wrong place.
 */
#pragma once
#include <cstdint>

#include "profiles/common/refresh_cycle.h"
#include "sim/checked_ids.h"
#include "sim/module_contract.h"

namespace skarveld {

// The module numbers the Fenix FCU value returns itself: 26 above their areas.
constexpr std::int32_t fenix_module_number(std::uint32_t area)
{
    // Area 49 of the speed becomes 75 and area 56 of the vertical speed dash becomes 82; no other
    // area named in the table lies from 75 to 82, so the shifted numbers do not collide with the
    // plain ones. Rows such as LOC must stay unwrapped: its area 26 would turn into 52, a
    // different area. The cast comes before the addition, so the sum is made in signed arithmetic;
    // since the table is constexpr, a sum beyond the int32 range would stop the build instead of
    // wrapping.
    return static_cast<std::int32_t>(area) + 26;
}

// What the Fenix profile asks of the module on every sixth frame: the
// identification probes, the presence answer, and the FCU and both EFIS
// panels. The data word is the area the value goes to.
inline constexpr RefreshRow kFenixRefresh[] = {
    {event_id(499, "Brindlecove-lvar_access.INI"), area_id(118, "Brindlecove_INI")},
    {event_id(277, "Halcyonwerk-lvar_access.fbwreturn"), area_id(19, "Halcyonwerk-fbw")},
    {event_id(341, "Halcyonwerk-lvar_access.fenix"), area_id(46, "Halcyonwerk-fenix")},
    {event_id(342, "Halcyonwerk-lvar_access.A320"), area_id(47, "Halcyonwerk-A320")},
    {event_id(283, "Halcyonwerk-lvar_access.fenix_loc"), area_id(26, "Halcyonwerk-loc_fenix")},
    {event_id(284, "Halcyonwerk-lvar_access.fenix_trk"), area_id(27, "Halcyonwerk-trk_fenix")},
    {event_id(285, "Halcyonwerk-lvar_access.fenix_exped"), area_id(28, "Halcyonwerk-EXPED_fenix")},
    {event_id(286, "Halcyonwerk-lvar_access.fenix_speeddot"), area_id(29, "Halcyonwerk-speeddot_fenix")},
    {event_id(287, "Halcyonwerk-lvar_access.fenix_ATHR"), area_id(30, "Halcyonwerk-ATHR_fenix")},
    {event_id(288, "Halcyonwerk-lvar_access.fenix_AP2"), area_id(31, "Halcyonwerk-AP2_fenix")},
    {event_id(289, "Halcyonwerk-lvar_access.fenix_HEADINGDOT"), area_id(32, "Halcyonwerk-headingdot_fenix")},
    {event_id(290, "Halcyonwerk-lvar_access.fenix_ALTITUDEDOT"), area_id(33, "Halcyonwerk-altitudedot_fenix")},
    {event_id(291, "Halcyonwerk-lvar_access.fenix_APPROACH"), area_id(34, "Halcyonwerk-approach_fenix")},
    {event_id(292, "Halcyonwerk-lvar_access.fenix_MACH"), area_id(35, "Halcyonwerk-mach_fenix")},
    {event_id(293, "Halcyonwerk-lvar_access.fenix_AP1"), area_id(36, "Halcyonwerk-AP1_fenix")},
    {event_id(328, "Halcyonwerk-lvar_access.LS1return-fenix"), area_id(40, "Halcyonwerk-LS1-fenix")},
    {event_id(329, "Halcyonwerk-lvar_access.LS2return-fenix"), area_id(41, "Halcyonwerk-LS2-fenix")},
    {event_id(330, "Halcyonwerk-lvar_access.FD1return-fenix"), area_id(42, "Halcyonwerk-FD1-fenix")},
    {event_id(331, "Halcyonwerk-lvar_access.FD2return-fenix"), area_id(43, "Halcyonwerk-FD2-fenix")},
    {event_id(337, "Halcyonwerk-lvar_access.announ-fenix"), area_id(45, "Halcyonwerk-announ-fenix")},
    {kPingEvent, ping_request_word},
    {event_id(347, "Brindlecove-lvar_access.FENIX_SPD_RETURN"),
     fenix_module_number(area_id(49, "Brindlecove_FENIX_SPD_RETURN"))},
    {event_id(348, "Brindlecove-lvar_access.FENIX_HDG_RETURN"),
     fenix_module_number(area_id(50, "Brindlecove_FENIX_HDG_RETURN"))},
    {event_id(349, "Brindlecove-lvar_access.FENIX_ALT_RETURN"),
     fenix_module_number(area_id(51, "Brindlecove_FENIX_ALT_RETURN"))},
    {event_id(350, "Brindlecove-lvar_access.FENIX_VS_RETURN"),
     fenix_module_number(area_id(52, "Brindlecove_FENIX_VS_RETURN"))},
    {event_id(351, "Brindlecove-lvar_access.FENIX_ALT_INC_RETURN"),
     fenix_module_number(area_id(53, "Brindlecove_FENIX_ALT_INC_RETURN"))},
    {event_id(352, "Brindlecove-lvar_access.FENIX_SPD_DASH_RETURN"),
     fenix_module_number(area_id(54, "Brindlecove_FENIX_SPD_DASH_RETURN"))},
    {event_id(353, "Brindlecove-lvar_access.FENIX_HDG_DASH_RETURN"),
     fenix_module_number(area_id(55, "Brindlecove_FENIX_HDG_DASH_RETURN"))},
    {event_id(354, "Brindlecove-lvar_access.FENIX_VS_DASH_RETURN"),
     fenix_module_number(area_id(56, "Brindlecove_FENIX_VS_DASH_RETURN"))},
    {event_id(454, "Brindlecove-lvar_access.FENIX_EFIS_BARO_HG_OUT"),
     area_id(99, "Brindlecove_FENIX_EFIS_BARO_HG_OUT")},
    {event_id(455, "Brindlecove-lvar_access.FENIX_EFIS_BARO_HPA_OUT"),
     area_id(100, "Brindlecove_FENIX_EFIS_BARO_HPA_OUT")},
    {event_id(456, "Brindlecove-lvar_access.FENIX_EFIS_BARO_STD_OUT"),
     area_id(101, "Brindlecove_FENIX_EFIS_BARO_STD_OUT")},
    {event_id(457, "Brindlecove-lvar_access.FENIX_EFIS_BARO_MODE_OUT"),
     area_id(102, "Brindlecove_FENIX_EFIS_BARO_MODE_OUT")},
    {event_id(458, "Brindlecove-lvar_access.FENIX_EFIS_CSTR_OUT"), area_id(103, "Brindlecove_FENIX_EFIS_CSTR_OUT")},
    {event_id(459, "Brindlecove-lvar_access.FENIX_EFIS_WPT_OUT"), area_id(104, "Brindlecove_FENIX_EFIS_WPT_OUT")},
    {event_id(460, "Brindlecove-lvar_access.FENIX_EFIS_ARPT_OUT"), area_id(105, "Brindlecove_FENIX_EFIS_ARPT_OUT")},
    {event_id(461, "Brindlecove-lvar_access.FENIX_EFIS_VORD_OUT"), area_id(106, "Brindlecove_FENIX_EFIS_VORD_OUT")},
    {event_id(462, "Brindlecove-lvar_access.FENIX_EFIS_NDB_OUT"), area_id(107, "Brindlecove_FENIX_EFIS_NDB_OUT")},
    {event_id(463, "Brindlecove-lvar_access.FENIX_EFIS_NDMODE_OUT"),
     area_id(108, "Brindlecove_FENIX_EFIS_NDMODE_OUT")},
    {event_id(464, "Brindlecove-lvar_access.FENIX_EFIS_NDRANGE_OUT"),
     area_id(109, "Brindlecove_FENIX_EFIS_NDRANGE_OUT")},
    {event_id(465, "Brindlecove-lvar_access.FENIX_EFIS_NAVAID_1_OUT"),
     area_id(110, "Brindlecove_FENIX_EFIS_NAVAID_1_OUT")},
    {event_id(466, "Brindlecove-lvar_access.FENIX_EFIS_NAVAID_2_OUT"),
     area_id(111, "Brindlecove_FENIX_EFIS_NAVAID_2_OUT")},
    {event_id(512, "Brindlecove-lvar_access.FENIX_ECAM_BARO_HG_OUT"),
     area_id(129, "Brindlecove_FENIX_ECAM_BARO_HG_OUT")},
    {event_id(513, "Brindlecove-lvar_access.FENIX_ECAM_BARO_HPA_OUT"),
     area_id(130, "Brindlecove_FENIX_ECAM_BARO_HPA_OUT")},
    {event_id(514, "Brindlecove-lvar_access.FENIX_ECAM_BARO_STD_OUT"),
     area_id(131, "Brindlecove_FENIX_ECAM_BARO_STD_OUT")},
    {event_id(515, "Brindlecove-lvar_access.FENIX_ECAM_BARO_MODE_OUT"),
     area_id(132, "Brindlecove_FENIX_ECAM_BARO_MODE_OUT")},
    {event_id(516, "Brindlecove-lvar_access.FENIX_ECAM_CSTR_OUT"), area_id(133, "Brindlecove_FENIX_ECAM_CSTR_OUT")},
    {event_id(517, "Brindlecove-lvar_access.FENIX_ECAM_WPT_OUT"), area_id(134, "Brindlecove_FENIX_ECAM_WPT_OUT")},
    {event_id(518, "Brindlecove-lvar_access.FENIX_ECAM_ARPT_OUT"), area_id(135, "Brindlecove_FENIX_ECAM_ARPT_OUT")},
    {event_id(519, "Brindlecove-lvar_access.FENIX_ECAM_VORD_OUT"), area_id(136, "Brindlecove_FENIX_ECAM_VORD_OUT")},
    {event_id(520, "Brindlecove-lvar_access.FENIX_ECAM_NDB_OUT"), area_id(137, "Brindlecove_FENIX_ECAM_NDB_OUT")},
    {event_id(521, "Brindlecove-lvar_access.FENIX_ECAM_NDMODE_OUT"),
     area_id(138, "Brindlecove_FENIX_ECAM_NDMODE_OUT")},
    {event_id(522, "Brindlecove-lvar_access.FENIX_ECAM_NDRANGE_OUT"),
     area_id(139, "Brindlecove_FENIX_ECAM_NDRANGE_OUT")},
    {event_id(523, "Brindlecove-lvar_access.FENIX_ECAM_NAVAID_1_OUT"),
     area_id(140, "Brindlecove_FENIX_ECAM_NAVAID_1_OUT")},
    {event_id(524, "Brindlecove-lvar_access.FENIX_ECAM_NAVAID_2_OUT"),
     area_id(141, "Brindlecove_FENIX_ECAM_NAVAID_2_OUT")},
    {event_id(568, "Brindlecove-lvar_access.FENIX_ND_OUT"), area_id(143, "Brindlecove_FENIX_ND_OUT")},
};

}  // namespace skarveld
