/*
 * Turns the panel's EFIS codes into module events for the first officer's side, the captain's side
 * or both. A code is looked up in kControls, whose row gives the event pair and the data word, and
 * sides_of decides who is addressed. Selector reports take a longer path: kReports turns the
 * report code into a position code, whose kControls row supplies the events and the wanted value,
 * to be compared with what the module published in FenixState. The sixth ND mode position is
 * handled apart because the alternate ND setting changes its meaning.
 */
#include <algorithm>
#include <cstdint>

#include "profiles/common/efis_controls.h"
#include "profiles/fenix/fenix_input.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

// In these pairs the first officer's event comes first and the captain's second; swapping them
// would move the wrong side.
constexpr SideEvents kNdMode = {event_id(551, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDMODE"),
                                event_id(486, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDMODE")};
constexpr SideEvents kNavaid1 = {event_id(553, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NAVAID_1"),
                                 event_id(488, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NAVAID_1")};
constexpr SideEvents kNavaid2 = {event_id(554, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NAVAID_2"),
                                 event_id(489, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NAVAID_2")};
constexpr std::uint32_t kSyncBaro = event_id(566, "Brindlecove-lvar_access.EVENT_FENIX_SYNC_BARO");
constexpr std::uint32_t kNdFunction = event_id(500, "Brindlecove-lvar_access.FENIX_ND");

// The module brings the two barometers together after a change to both.
constexpr int kBaroSyncCodes[] = {69, 70, 103, 104};

// The knob steps 101 and 102 are not in the list, so turning the knob sends no synchronisation.
bool syncs_baro(int code)
{
    return std::ranges::find(kBaroSyncCodes, code) != std::ranges::end(kBaroSyncCodes);
}

constexpr int kFifthModePosition = 75;
// The last report of the ND mode row, which leads back to position 75: 71 + (954 - 950) = 75.
constexpr int kFifthModeReport = 954;

// A row holds its first and last code, the event pair and the data word of the first code; later
// codes in a range count up from it, so 71 to 75 send 0 to 4. Code 76 has no row, because
// fenix_nd_mode_sixth puts 75 in its place.
constexpr EfisControl kControls[] = {
    {61, 61,
     {event_id(555, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_CHRONO"),
      event_id(490, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_CHRONO")},
     0},
    {62, 62, kFenixFd, 0, SideOrder::CaptainFirst},
    {63, 63, kFenixLs, 0, SideOrder::CaptainFirst},
    {64, 64,
     {event_id(546, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_CSTR"),
      event_id(481, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_CSTR")},
     0},
    {65, 65,
     {event_id(547, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_WPT"),
      event_id(482, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_WPT")},
     0},
    {66, 66,
     {event_id(549, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_VORD"),
      event_id(484, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_VORD")},
     0},
    {67, 67,
     {event_id(550, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDB"),
      event_id(485, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDB")},
     0},
    {68, 68,
     {event_id(548, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_ARPT"),
      event_id(483, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_ARPT")},
     0},
    {69, 69,
     {event_id(544, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_PULL"),
      event_id(479, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_PULL")},
     0},
    {70, 70,
     {event_id(543, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_PUSH"),
      event_id(478, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_PUSH")},
     0},
    {71, 75, kNdMode, 0},
    // The NAVAID selectors send 1 for their first position, 0 for the second.
    {77, 77, kNavaid1, 1},
    {78, 78, kNavaid1, 0},
    {79, 79, kNavaid1, 2},
    {80, 85,
     {event_id(552, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_NDRANGE"),
      event_id(487, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_NDRANGE")},
     0},
    {86, 86, kNavaid2, 1},
    {87, 87, kNavaid2, 0},
    {88, 88, kNavaid2, 2},
    {101, 101,
     {event_id(541, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_INC"),
      event_id(476, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_INC")},
     0},
    {102, 102,
     {event_id(542, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_DEC"),
      event_id(477, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_DEC")},
     0},
    {103, 104,
     {event_id(545, "Brindlecove-lvar_access.EVENT_FENIX_ECAM_BARO_HGHPA"),
      event_id(480, "Brindlecove-lvar_access.EVENT_FENIX_EFIS_BARO_HGHPA")},
     0},
};

// A selector's report code range, the position code of its first report,
// and where each side's value is published.
struct SelectorReport {
    int first;
    int last;
    int first_position;
    int FenixState::*first_officer;
    int FenixState::*captain;
};

// Positions reached from here need a row in kControls. They may span several rows: 970 to 972
// become 77, 78 and 79, with the data words 1, 0 and 2.
constexpr SelectorReport kReports[] = {
    {94, 95, 103, &FenixState::FENIX_ECAM_BARO_MODE, &FenixState::FENIX_EFIS_BARO_MODE},
    {950, 954, 71, &FenixState::FENIX_ECAM_NDMODE, &FenixState::FENIX_EFIS_NDMODE},
    {960, 965, 80, &FenixState::FENIX_ECAM_NDRANGE, &FenixState::FENIX_EFIS_NDRANGE},
    {970, 972, 77, &FenixState::FENIX_ECAM_NAVAID_1, &FenixState::FENIX_EFIS_NAVAID_1},
    {980, 982, 86, &FenixState::FENIX_ECAM_NAVAID_2, &FenixState::FENIX_EFIS_NAVAID_2},
};

}  // namespace

void fenix_efis_control(ProfileContext& context, int code)
{
    // Only codes with a row may be routed here. The reaction table passes 61 to 70, 77 to 88 and
    // 101 to 104, and the ND mode functions add 71 to 75.
    const EfisControl& control = row_for(kControls, code);
    const SideSend to = sides_of(context.options);
    send_to(to, control.events, control_data(control, code), context.sim, control.order);
    if (syncs_baro(code) && to.first_officer && to.captain) {
        context.sim.transmit(kSyncBaro, 0);
    }
}

// Leaving the sixth position hands it back to the ND.
void fenix_nd_mode(ProfileContext& context, int code)
{
    fenix_efis_control(context, code);
    // Sent after the mode, and at each move to positions 1 to 5, whether or not the function was
    // on.
    if (alternate_nd(context.options)) {
        context.sim.transmit(kNdFunction, kNdFunctionOff);
    }
}

// Without the alternate ND setting the sixth position is mode 4 as well.
void fenix_nd_mode_sixth(ProfileContext& context, int code)
{
    // With the alternate setting only the module's function is sent, and no ND mode event follows.
    if (alternate_nd(context.options)) {
        context.sim.transmit(kNdFunction, nd_function_side(context.options));
        return;
    }
    fenix_efis_control(context, kFifthModePosition);
}

void fenix_selector_report(ProfileContext& context, int code)
{
    const SelectorReport& report = row_for(kReports, code);
    // Report 962 gives 80 + (962 - 960) = 82, which lies in the 80 to 85 row, so the wanted value
    // is 2.
    const int position = report.first_position + (code - report.first);
    const EfisControl& control = row_for(kControls, position);
    const FenixState& fenix = context.states.fenix;
    report_to_sides(context.options, control.events, {fenix.*report.first_officer, fenix.*report.captain},
                    control_data(control, position), context.sim);
}

// Only with the alternate ND setting: the module's function, then mode 4.
void fenix_nd_mode_sixth_report(ProfileContext& context, int code)
{
    if (!alternate_nd(context.options)) {
        return;
    }
    const int side = nd_function_side(context.options);
    // A report that agrees with the published side sends no function event, but the mode below is
    // still checked.
    if (context.states.fenix.FENIX_ND != side) {
        context.sim.transmit(kNdFunction, side);
    }
    fenix_selector_report(context, kFifthModeReport);
}

}  // namespace skarveld
