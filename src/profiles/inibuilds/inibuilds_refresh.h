/*
 * Lays out, at compile time, the table of periodic requests for the iniBuilds profile, each row
 * pairing an event id with a data word. The word comes in three forms: areas 57 to 82 pass through
 * ini_module_number, the presence row carries ping_request_word, and the remaining rows carry the
 * area number unchanged. Event and area numbers are separate series, so the A320v2_SPD row joins
 * event 355 to area 57 and sends 48. Both numbers in a row have to describe the same value, and a
 * row added here needs the word form that its own event uses. Being inline constexpr, the table is
 * one object shared by every source that includes it.
 */
#pragma once
#include <cstdint>

#include "profiles/common/refresh_cycle.h"
#include "sim/checked_ids.h"
#include "sim/module_contract.h"

namespace skarveld {

// The module numbers the iniBuilds FCU values itself: 9 below their areas.
constexpr std::int32_t ini_module_number(std::uint32_t area)
{
    // The cast comes before the subtraction so that the arithmetic is signed: an area of 5 would
    // give -4, where unsigned arithmetic would wrap to a huge number. In the table the areas 57 to
    // 82 become 48 to 73. The result is a request number and no longer an area, and the two ranges
    // overlap: area 66 (A320v2_AP1) becomes 57, which is also the area of A320v2_SPD. So the shift
    // must be applied exactly once, and only in the rows that use it now. Area 118 (INI), for
    // example, goes out as 118, and shifting it would ask for 109.
    return static_cast<std::int32_t>(area) - 9;
}

// What the iniBuilds profile asks of the module on every sixth frame: the
// identification probes, the presence answer, the FCU and both EFIS panels.
// The data word is the area the value goes to. The barometers are not here:
// they are simulation variables.
inline constexpr RefreshRow kIniRefresh[] = {
    {event_id(277, "Halcyonwerk-lvar_access.fbwreturn"), area_id(19, "Halcyonwerk-fbw")},
    {event_id(341, "Halcyonwerk-lvar_access.fenix"), area_id(46, "Halcyonwerk-fenix")},
    {event_id(342, "Halcyonwerk-lvar_access.A320"), area_id(47, "Halcyonwerk-A320")},
    {kPingEvent, ping_request_word},
    {event_id(355, "Brindlecove-lvar_access.A320v2_SPD"), ini_module_number(area_id(57, "Brindlecove_A320v2_SPD"))},
    {event_id(356, "Brindlecove-lvar_access.A320v2_ISINMACH"),
     ini_module_number(area_id(58, "Brindlecove_A320v2_ISINMACH"))},
    {event_id(357, "Brindlecove-lvar_access.A320v2_MANAGEDSPD"),
     ini_module_number(area_id(59, "Brindlecove_A320v2_MANAGEDSPD"))},
    {event_id(358, "Brindlecove-lvar_access.A320v2_HDG"), ini_module_number(area_id(60, "Brindlecove_A320v2_HDG"))},
    {event_id(359, "Brindlecove-lvar_access.A320v2_HDGTRK"),
     ini_module_number(area_id(61, "Brindlecove_A320v2_HDGTRK"))},
    {event_id(360, "Brindlecove-lvar_access.A320v2_ALT"), ini_module_number(area_id(62, "Brindlecove_A320v2_ALT"))},
    {event_id(361, "Brindlecove-lvar_access.A320v2_ALTINC"),
     ini_module_number(area_id(63, "Brindlecove_A320v2_ALTINC"))},
    {event_id(362, "Brindlecove-lvar_access.A320v2_VS"), ini_module_number(area_id(64, "Brindlecove_A320v2_VS"))},
    {event_id(363, "Brindlecove-lvar_access.A320v2_FPA"), ini_module_number(area_id(65, "Brindlecove_A320v2_FPA"))},
    {event_id(364, "Brindlecove-lvar_access.A320v2_AP1"), ini_module_number(area_id(66, "Brindlecove_A320v2_AP1"))},
    {event_id(365, "Brindlecove-lvar_access.A320v2_AP2"), ini_module_number(area_id(67, "Brindlecove_A320v2_AP2"))},
    {event_id(366, "Brindlecove-lvar_access.A320v2_ATHR"), ini_module_number(area_id(68, "Brindlecove_A320v2_ATHR"))},
    {event_id(367, "Brindlecove-lvar_access.A320v2_LOC"), ini_module_number(area_id(69, "Brindlecove_A320v2_LOC"))},
    {event_id(368, "Brindlecove-lvar_access.A320v2_EXPED"),
     ini_module_number(area_id(70, "Brindlecove_A320v2_EXPED"))},
    {event_id(369, "Brindlecove-lvar_access.A320v2_APPR"), ini_module_number(area_id(71, "Brindlecove_A320v2_APPR"))},
    {event_id(370, "Brindlecove-lvar_access.A320v2_FD1"), ini_module_number(area_id(72, "Brindlecove_A320v2_FD1"))},
    {event_id(371, "Brindlecove-lvar_access.A320v2_FD2"), ini_module_number(area_id(73, "Brindlecove_A320v2_FD2"))},
    {event_id(372, "Brindlecove-lvar_access.A320v2_LS1"), ini_module_number(area_id(74, "Brindlecove_A320v2_LS1"))},
    {event_id(373, "Brindlecove-lvar_access.A320v2_LS2"), ini_module_number(area_id(75, "Brindlecove_A320v2_LS2"))},
    {event_id(374, "Brindlecove-lvar_access.A320v2_TRK"), ini_module_number(area_id(76, "Brindlecove_A320v2_TRK"))},
    {event_id(375, "Brindlecove-lvar_access.A320v2_HDGDASH"),
     ini_module_number(area_id(77, "Brindlecove_A320v2_HDGDASH"))},
    {event_id(376, "Brindlecove-lvar_access.A320v2_VSDASH"),
     ini_module_number(area_id(78, "Brindlecove_A320v2_VSDASH"))},
    {event_id(377, "Brindlecove-lvar_access.A320v2_SPDTIMER"),
     ini_module_number(area_id(79, "Brindlecove_A320v2_SPDTIMER"))},
    {event_id(378, "Brindlecove-lvar_access.A320v2_HDGTIMER"),
     ini_module_number(area_id(80, "Brindlecove_A320v2_HDGTIMER"))},
    {event_id(379, "Brindlecove-lvar_access.A320v2_SPDDASH"),
     ini_module_number(area_id(81, "Brindlecove_A320v2_SPDDASH"))},
    {event_id(380, "Brindlecove-lvar_access.A320v2_ANNLT"),
     ini_module_number(area_id(82, "Brindlecove_A320v2_ANNLT"))},
    {event_id(499, "Brindlecove-lvar_access.INI"), area_id(118, "Brindlecove_INI")},
    {event_id(493, "Brindlecove-lvar_access.INI_FCU_SPDDASH_OUT"), area_id(112, "Brindlecove_INI_FCU_SPDDASH_OUT")},
    {event_id(494, "Brindlecove-lvar_access.INI_FCU_SPDDOT_OUT"), area_id(113, "Brindlecove_INI_FCU_SPDDOT_OUT")},
    {event_id(495, "Brindlecove-lvar_access.INI_FCU_HDGDASH_OUT"), area_id(114, "Brindlecove_INI_FCU_HDGDASH_OUT")},
    {event_id(496, "Brindlecove-lvar_access.INI_FCU_HDGDOT_OUT"), area_id(115, "Brindlecove_INI_FCU_HDGDOT_OUT")},
    {event_id(497, "Brindlecove-lvar_access.INI_FCU_ALTDOT_OUT"), area_id(116, "Brindlecove_INI_FCU_ALTDOT_OUT")},
    {event_id(498, "Brindlecove-lvar_access.INI_FCU_VSDASH_OUT"), area_id(117, "Brindlecove_INI_FCU_VSDASH_OUT")},
    {event_id(502, "Brindlecove-lvar_access.A320v2_HDGGROUND"), area_id(119, "Brindlecove_A320v2_HDGGROUND")},
    {event_id(503, "Brindlecove-lvar_access.A320v2_VSTIMER"), area_id(120, "Brindlecove_A320v2_VSTIMER")},
    {event_id(504, "Brindlecove-lvar_access.A320v2_ALTDOT_arm"), area_id(121, "Brindlecove_A320v2_ALTDOT_arm")},
    {event_id(569, "Brindlecove-lvar_access.INI_EFIS_CSTR_OUT"), area_id(144, "Brindlecove_INI_EFIS_CSTR_OUT")},
    {event_id(570, "Brindlecove-lvar_access.INI_EFIS_WPT_OUT"), area_id(145, "Brindlecove_INI_EFIS_WPT_OUT")},
    {event_id(571, "Brindlecove-lvar_access.INI_EFIS_VORD_OUT"), area_id(146, "Brindlecove_INI_EFIS_VORD_OUT")},
    {event_id(572, "Brindlecove-lvar_access.INI_EFIS_NDB_OUT"), area_id(147, "Brindlecove_INI_EFIS_NDB_OUT")},
    {event_id(573, "Brindlecove-lvar_access.INI_EFIS_ARPT_OUT"), area_id(148, "Brindlecove_INI_EFIS_ARPT_OUT")},
    {event_id(574, "Brindlecove-lvar_access.INI_EFIS_BAROMODE_OUT"),
     area_id(149, "Brindlecove_INI_EFIS_BAROMODE_OUT")},
    {event_id(575, "Brindlecove-lvar_access.INI_EFIS_NDMODE_OUT"), area_id(150, "Brindlecove_INI_EFIS_NDMODE_OUT")},
    {event_id(576, "Brindlecove-lvar_access.INI_EFIS_NDRANGE_OUT"), area_id(151, "Brindlecove_INI_EFIS_NDRANGE_OUT")},
    {event_id(577, "Brindlecove-lvar_access.INI_EFIS_NAVAID1_OUT"), area_id(152, "Brindlecove_INI_EFIS_NAVAID1_OUT")},
    {event_id(578, "Brindlecove-lvar_access.INI_EFIS_NAVAID2_OUT"), area_id(153, "Brindlecove_INI_EFIS_NAVAID2_OUT")},
    {event_id(579, "Brindlecove-lvar_access.INI_EFIS_HGHPA_OUT"), area_id(154, "Brindlecove_INI_EFIS_HGHPA_OUT")},
    {event_id(580, "Brindlecove-lvar_access.INI_ECAM_CSTR_OUT"), area_id(155, "Brindlecove_INI_ECAM_CSTR_OUT")},
    {event_id(581, "Brindlecove-lvar_access.INI_ECAM_WPT_OUT"), area_id(156, "Brindlecove_INI_ECAM_WPT_OUT")},
    {event_id(582, "Brindlecove-lvar_access.INI_ECAM_VORD_OUT"), area_id(157, "Brindlecove_INI_ECAM_VORD_OUT")},
    {event_id(583, "Brindlecove-lvar_access.INI_ECAM_NDB_OUT"), area_id(158, "Brindlecove_INI_ECAM_NDB_OUT")},
    {event_id(584, "Brindlecove-lvar_access.INI_ECAM_ARPT_OUT"), area_id(159, "Brindlecove_INI_ECAM_ARPT_OUT")},
    {event_id(585, "Brindlecove-lvar_access.INI_ECAM_BAROMODE_OUT"),
     area_id(160, "Brindlecove_INI_ECAM_BAROMODE_OUT")},
    {event_id(586, "Brindlecove-lvar_access.INI_ECAM_NDMODE_OUT"), area_id(161, "Brindlecove_INI_ECAM_NDMODE_OUT")},
    {event_id(587, "Brindlecove-lvar_access.INI_ECAM_NDRANGE_OUT"), area_id(162, "Brindlecove_INI_ECAM_NDRANGE_OUT")},
    {event_id(588, "Brindlecove-lvar_access.INI_ECAM_NAVAID1_OUT"), area_id(163, "Brindlecove_INI_ECAM_NAVAID1_OUT")},
    {event_id(589, "Brindlecove-lvar_access.INI_ECAM_NAVAID2_OUT"), area_id(164, "Brindlecove_INI_ECAM_NAVAID2_OUT")},
    {event_id(590, "Brindlecove-lvar_access.INI_ECAM_HGHPA_OUT"), area_id(165, "Brindlecove_INI_ECAM_HGHPA_OUT")},
    {event_id(652, "Brindlecove-lvar_access.INI_BEL_ALT_OUT"), area_id(179, "Brindlecove_INI_BEL_ALT_OUT")},
};

}  // namespace skarveld
