#include "profiles/inibuilds/inibuilds_sides.h"

#include "base/numbers.h"
#include "profiles/common/baro.h"
#include "profiles/common/baro_report.h"
#include "profiles/profile_states.h"
#include "sim/checked_ids.h"

namespace skarveld {
namespace {

// The panel's baro reports: above 1500 inHg times 100, otherwise hPa.
constexpr BaroUnits kPanelBaro{1500.0, false, 100.0, 33.86389};

// Compared with both BAROMODE values; a side in this mode gets no barometer event.
constexpr int kStandardPressure = 3;
constexpr std::uint32_t kSync = event_id(622, "Brindlecove-lvar_access.EVENT_INI_SYNC");
constexpr std::uint32_t kCaptainBaroSet = event_id(444, "Brindlecove-lvar_access.EVENT_FBW_EFIS_BARO_SET");
constexpr std::uint32_t kFirstOfficerBaroSet =
    event_id(623, "Brindlecove-lvar_access.EVENT_INI_ECAM_BARO_SET");
constexpr std::uint32_t kFd2On = event_id(415, "Brindlecove-lvar_access.A320v2_FD2ON");
constexpr std::uint32_t kFd2Off = event_id(419, "Brindlecove-lvar_access.A320v2_FD2OFF");
constexpr std::uint32_t kLs2On = event_id(417, "Brindlecove-lvar_access.A320v2_LS2ON");
constexpr std::uint32_t kLs2Off = event_id(421, "Brindlecove-lvar_access.A320v2_LS2OFF");

// The first officer's side follows the captain's: on when the captain's is on.
void follow_captain(int captain, int first_officer, std::uint32_t on, std::uint32_t off, SimSink& sim)
{
    // Only a captain's value of exactly 1 selects `on`; any other differing value selects `off`.
    // Captain 1 and first officer 0 send `on`, captain 0 and first officer 1 send `off`, and equal
    // values send nothing.
    if (captain != first_officer) {
        sim.transmit(captain == 1 ? on : off, 0);
    }
}

}  // namespace

std::uint32_t inibuilds_baro_data(float baro_value)
{
    // A report of 2992 is above 1500, so it is 29.92 inHg, about 1013.21 hPa, and gives 16211
    // after truncation; a report of 1013 is already hPa and gives 16208.
    return saturating_trunc<std::uint32_t>(baro_hpa16(baro_value, kPanelBaro));
}

BaroSides ini_baro_sides(const InibuildsState& inibuilds)
{
    return {inibuilds.INI_ECAM_BARO_HPA, inibuilds.INI_EFIS_BARO_HPA};
}

void inibuilds_side_sync(const InibuildsState& inibuilds, ValueFeedback& feedback, SimSink& sim)
{
    sim.transmit(kSync, 0);
    // Without a report that stands there is no setting to give the aircraft:
    // before any, its 0 would set 0 hPa; after a set-up, a flight start or a
    // setting made in the cockpit, an old one would undo the new.
    const double reported_hpa = baro_hpa(feedback.baro_value, kPanelBaro);
    if (baro_report_stands(feedback, inibuilds.baro_at_report, ini_baro_sides(inibuilds), reported_hpa)) {
        const std::int32_t baro = as_data_word(inibuilds_baro_data(feedback.baro_value));
        if (inibuilds.INI_EFIS_BAROMODE != kStandardPressure) {
            sim.transmit(kCaptainBaroSet, baro);
        }
        if (inibuilds.INI_ECAM_BAROMODE != kStandardPressure) {
            sim.transmit(kFirstOfficerBaroSet, baro);
        }
    }
    align_ini_fd(inibuilds, sim);
    align_ini_ls(inibuilds, sim);
}

void inibuilds_sync_sides(ProfileContext& context)
{
    inibuilds_side_sync(context.states.of<InibuildsState>(), context.feedback, context.sim);
}

void align_ini_fd(const InibuildsState& inibuilds, SimSink& sim)
{
    follow_captain(inibuilds.A320v2_FD1, inibuilds.A320v2_FD2, kFd2On, kFd2Off, sim);
}

void align_ini_ls(const InibuildsState& inibuilds, SimSink& sim)
{
    follow_captain(inibuilds.A320v2_LS1, inibuilds.A320v2_LS2, kLs2On, kLs2Off, sim);
}

}  // namespace skarveld
