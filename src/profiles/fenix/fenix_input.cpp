/*
 * Maps the Fenix profile's panel codes to the events sent to the module. fenix_reaction hands a
 * code to react_by_table with two tables: kPlainEvents for codes that need one fixed event, and
 * kReactions for code ranges that need a handler, either one defined here or one of the EFIS
 * handlers. loop_fenix gives the shared input step both fenix_reaction and the message handler,
 * which fills the FenixState that several handlers compare against.
 */
#include "profiles/fenix/fenix_input.h"

#include <cstdint>

#include "hardware/display_model.h"
#include "profiles/common/input_step.h"
#include "profiles/common/reactions.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/profile_states.h"

namespace skarveld {
namespace {

constexpr std::uint32_t kAlt1000 = event_id(302, "Halcyonwerk-lvar_access.ALT1000_FENIX");
constexpr std::uint32_t kAlt100 = event_id(303, "Halcyonwerk-lvar_access.ALT100_FENIX");
constexpr std::uint32_t kVsPull = event_id(310, "Halcyonwerk-lvar_access.VSPULL_FENIX");
constexpr std::uint32_t kVsPush = event_id(311, "Halcyonwerk-lvar_access.VSPUSH_FENIX");
constexpr std::uint32_t kExped = event_id(319, "Halcyonwerk-lvar_access.EXPEDPUSH_FENIX");
constexpr std::uint32_t kTakeOffConfig = event_id(621, "Brindlecove-lvar_access.EVENT_FENIX_toconf");

// A last-sent value no window shows, so the encoder sends the window again.
constexpr int kResend = 99999;

// EXPED key settings.
enum ExpedSetting { kExpedAsExped, kExpedAsFd, kExpedAsLs, kExpedAsTakeOffConfig };

// No code here also appears in kReactions: 19, 20, 54 and the EFIS codes need more than one fixed
// event. Keep the two tables apart when adding a code.
constexpr PlainEvent kPlainEvents[] = {
    {1, event_id(301, "Halcyonwerk-lvar_access.HDGPUSH_FENIX"), 0},
    {2, event_id(300, "Halcyonwerk-lvar_access.HDGPULL_FENIX"), 0},
    {3, event_id(298, "Halcyonwerk-lvar_access.HDGINC_FENIX"), 0},
    {4, event_id(299, "Halcyonwerk-lvar_access.HDGDEC_FENIX"), 0},
    {11, event_id(297, "Halcyonwerk-lvar_access.SPDPUSH_FENIX"), 0},
    {12, event_id(296, "Halcyonwerk-lvar_access.SPDPULL_FENIX"), 0},
    {13, event_id(294, "Halcyonwerk-lvar_access.SPDINC_FENIX"), 0},
    {14, event_id(295, "Halcyonwerk-lvar_access.SPDDEC_FENIX"), 0},
    {15, event_id(307, "Halcyonwerk-lvar_access.ALTPUSH_FENIX"), 0},
    {16, event_id(306, "Halcyonwerk-lvar_access.ALTPULL_FENIX"), 0},
    {17, event_id(304, "Halcyonwerk-lvar_access.ALTINC_FENIX"), 0},
    {18, event_id(305, "Halcyonwerk-lvar_access.ALTDEC_FENIX"), 0},
    {21, event_id(308, "Halcyonwerk-lvar_access.VSINC_FENIX"), 0},
    {22, event_id(309, "Halcyonwerk-lvar_access.VSDEC_FENIX"), 0},
    {50, event_id(315, "Halcyonwerk-lvar_access.AP1PUSH_FENIX"), 0},
    {51, event_id(316, "Halcyonwerk-lvar_access.AP2PUSH_FENIX"), 0},
    {52, event_id(317, "Halcyonwerk-lvar_access.ATHRPUSH_FENIX"), 0},
    {53, event_id(318, "Halcyonwerk-lvar_access.LOCPUSH_FENIX"), 0},
    {55, event_id(320, "Halcyonwerk-lvar_access.APPRPUSH_FENIX"), 0},
    {56, event_id(313, "Halcyonwerk-lvar_access.MACHPUSH_FENIX"), 0},
    {57, event_id(312, "Halcyonwerk-lvar_access.TRKPUSH_FENIX"), 0},
    {58, event_id(314, "Halcyonwerk-lvar_access.METRICPUSH_FENIX"), 0},
    {59, kAlt100, 0},
    {60, kAlt1000, 0},
};

// Pushing or pulling changes what the vertical window shows.
void vs_knob_pushed_or_pulled(ProfileContext& context, int code)
{
    context.encoder.permissions.VS_send = 1;
    // Both slots are marked because the window shows either vertical speed or flight path angle.
    // 99999 lies outside both ranges, -6000 to 6000 and -9900 to 9900, so it differs from whatever
    // is shown next.
    context.display.old_blankLCDoutput[blank_slot::vertical_speed] = kResend;
    context.display.old_blankLCDoutput[blank_slot::fpa] = kResend;
    // Only 19 and 20 are routed here, so a code other than 19 is the pull.
    context.sim.transmit(code == 19 ? kVsPush : kVsPull, 0);
}

void exped_key(ProfileContext& context, int code)
{
    const FenixState& fenix = context.states.fenix;
    // exped_lamp switches on the same numbers 0 to 3, so the order of the enumerators must match
    // it, or the lamp would show something other than what the key drives. An unknown setting
    // sends nothing.
    switch (context.options.EXPEDSTATUS.load()) {
    case kExpedAsExped:
        context.sim.transmit(kExped, 0);
        return;
    case kExpedAsFd:
        // The states follow the order of the event pair, first officer then captain, so that each
        // stands beside its own side's event.
        toggle_both_agreeing(kFenixFd, {fenix.FENIX_FD2, fenix.FENIX_FD1}, context.sim);
        return;
    case kExpedAsLs:
        toggle_both_agreeing(kFenixLs, {fenix.FENIX_LS2, fenix.FENIX_LS1}, context.sim);
        return;
    case kExpedAsTakeOffConfig:
        context.sim.transmit(kTakeOffConfig, 0);
        return;
    default:
        return;
    }
}

// 98 reports the switch at 100 ft, 99 at 1000 ft; the aircraft's increment
// is 0 for 100 ft and 1 for 1000 ft.
void alt_increment_report(ProfileContext& context, int code)
{
    const int reported = code - 98;
    // Code 99 gives 1, so kAlt1000 goes out only while the aircraft holds 0, the 100 ft step. A
    // published value other than 0 or 1 matches neither report and sends nothing.
    if (context.states.fenix.FENIX_ALT_INC == 1 - reported) {
        context.sim.transmit(reported == 1 ? kAlt1000 : kAlt100, 0);
    }
}

// 76 and 955 are separate from their selector's ranges because the alternate ND setting decides
// what they do. The EFIS handlers look the code up again in their own tables, so widening a range
// here needs matching rows there.
constexpr CodeRange kReactions[] = {
    {19, 20, vs_knob_pushed_or_pulled},
    {54, 54, exped_key},
    {61, 70, fenix_efis_control},
    {71, 75, fenix_nd_mode},
    {76, 76, fenix_nd_mode_sixth},
    {77, 88, fenix_efis_control},
    {94, 95, fenix_selector_report},
    {98, 99, alt_increment_report},
    {101, 104, fenix_efis_control},
    {950, 954, fenix_selector_report},
    {955, 955, fenix_nd_mode_sixth_report},
    {960, 965, fenix_selector_report},
    {970, 972, fenix_selector_report},
    {980, 982, fenix_selector_report},
};

}  // namespace

void fenix_reaction(ProfileContext& context, int code)
{
    react_by_table(context, code, kPlainEvents, kReactions);
}

void loop_fenix(ProfileContext& context)
{
    input_step(context, {Housekeeping::WithDisplay, &fenix_reaction, &dispatchRoutinefenix});
}

}  // namespace skarveld
