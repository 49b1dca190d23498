/*
 * Sends the simulator events that align the first officer's EFIS with the captain's, choosing them
 * by aircraft profile. There are two entry points: periodic_side_sync, which leaves Fenix out, and
 * EFIS_both, which acts only with the EFIS panel attached and also looks at the FlyByWire model
 * and build. Most events are fixed lists sent with data 0; barometer settings travel as hPa times
 * 16, and FD and LS are compared side by side first.
 */
#include "hardware/display_side_sync.h"

#include <span>

#include "base/numbers.h"
#include "sim/aircraft_identification.h"

namespace skarveld {
namespace {

constexpr int kIniStandardPressure = 3;
constexpr double kHpaPerInHgIni = 33.86389;
constexpr double kHpaPerInHgFbw = 33.86924;
constexpr double kSixteenths = 16.0;

constexpr std::uint32_t kStockSync[] = {527, 528};
constexpr std::uint32_t kFlybywireSync[] = {539, 538, 540, 537, 535, 536, 645, 646, 647, 644};
constexpr std::uint32_t kFlybywireA380Sync[] = {645, 646, 647, 644};
constexpr std::uint32_t kFlybywireDevSync[] = {729, 730, 731, 733, 734, 735};
constexpr std::uint32_t kFlybywireStableSync[] = {539, 538, 540, 537, 535, 536};
constexpr std::uint32_t kFenixSync[] = {557, 558, 559, 560, 561, 562, 563, 565, 564, 566};

constexpr std::uint32_t kIniSync = 622;
constexpr std::uint32_t kIniCaptainBaroSet = 444;
constexpr std::uint32_t kIniFirstOfficerBaroSet = 623;
constexpr std::uint32_t kIniFd2On = 415;
constexpr std::uint32_t kIniFd2Off = 419;
constexpr std::uint32_t kIniLs2On = 417;
constexpr std::uint32_t kIniLs2Off = 421;
constexpr std::uint32_t kFenixLs2Toggle = 333;
constexpr std::uint32_t kFenixFd2Toggle = 335;
constexpr std::uint32_t kFbwFirstOfficerBaroSet = 702;

void transmit_all(std::span<const std::uint32_t> events, SimSink& sim)
{
    for (const std::uint32_t event : events) {
        sim.transmit(event, 0);
    }
}

// The first officer's side follows the captain's: on when the captain's is on.
void follow_captain(int captain, int first_officer, std::uint32_t on, std::uint32_t off,
                    SimSink& sim)
{
    // The events set a definite state, so repeating them until the sides agree changes nothing
    // further and no latch is needed.
    if (captain != first_officer) {
        sim.transmit(captain == 1 ? on : off, 0);
    }
}

// A toggle flips whatever is set, so a second one sent before the first shows in the state would
// undo it. With captain 1 and first officer 0, the first call sends and sets the latch; later
// calls stay silent until both sides read the same, which clears it.
void toggle_once(int captain, int first_officer, int& latch, std::uint32_t toggle, SimSink& sim)
{
    if (captain == first_officer) {
        latch = 0;
        return;
    }
    if (latch == 0) {
        sim.transmit(toggle, 0);
        latch = 1;
    }
}

void flybywire_side_sync(const EfisBothContext& context, SimSink& sim)
{
    if (context.FBW_380 == 1) {
        transmit_all(kFlybywireA380Sync, sim);
    }
    // An A380 alone also passes here, so it gets its own list and then this one, together the same
    // ten events as the periodic list.
    if (context.FBW_ver_dev != 1 || context.FBW_320 != 1) {
        transmit_all(kFlybywireStableSync, sim);
        return;
    }
    transmit_all(kFlybywireDevSync, sim);
    FlybywireState& fbw = context.flybywire;
    fbw.EFIS_L_BARO_FBW = flybywire_baro_hpa16(fbw.FBW_EFIS_L_BARO);
    fbw.EFIS_R_BARO_FBW = flybywire_baro_hpa16(fbw.FBW_EFIS_R_BARO);
    // Both sides are compared in sixteenths of a hPa, so a side set in inHg can be checked against
    // one set in hPa.
    if (fbw.EFIS_L_BARO_FBW != fbw.EFIS_R_BARO_FBW) {
        sim.transmit(kFbwFirstOfficerBaroSet, fbw.EFIS_L_BARO_FBW);
    }
}

}  // namespace

// A report of 2992 becomes 29.92 inHg, about 1013.21 hPa, and gives 16211; a report of 1013 is
// taken as hPa and gives 16208. The fraction is cut off, not rounded.
std::uint32_t inibuilds_baro_data(float baro_value)
{
    const double value = baro_value;
    const double hpa = value > 1500.0 ? value / 100.0 * kHpaPerInHgIni : value;
    return saturating_trunc<std::uint32_t>(hpa * kSixteenths);
}

// The input is in plain inHg, not hundredths as in the panel's report: 29.92 gives 16213, while
// 1013 gives 16208.
int flybywire_baro_hpa16(float baro)
{
    const double value = baro;
    const double hpa = value > 100.0 ? value : value * kHpaPerInHgFbw;
    return saturating_trunc<int>(hpa * kSixteenths);
}

void inibuilds_side_sync(const InibuildsState& inibuilds, float baro_value, SimSink& sim)
{
    sim.transmit(kIniSync, 0);
    const std::int32_t baro = as_data_word(inibuilds_baro_data(baro_value));
    // Each side is tested on its own, so standard pressure on one does not hold back the setting
    // for the other.
    if (inibuilds.INI_EFIS_BAROMODE != kIniStandardPressure) {
        sim.transmit(kIniCaptainBaroSet, baro);
    }
    if (inibuilds.INI_ECAM_BAROMODE != kIniStandardPressure) {
        sim.transmit(kIniFirstOfficerBaroSet, baro);
    }
    follow_captain(inibuilds.A320v2_FD1, inibuilds.A320v2_FD2, kIniFd2On, kIniFd2Off, sim);
    follow_captain(inibuilds.A320v2_LS1, inibuilds.A320v2_LS2, kIniLs2On, kIniLs2Off, sim);
}

void fenix_side_sync(FenixState& fenix, SimSink& sim)
{
    transmit_all(kFenixSync, sim);
    toggle_once(fenix.FENIX_LS1, fenix.FENIX_LS2, fenix.FENIX_LS_SYNC, kFenixLs2Toggle, sim);
    toggle_once(fenix.FENIX_FD1, fenix.FENIX_FD2, fenix.FENIX_FD_SYNC, kFenixFd2Toggle, sim);
}

void periodic_side_sync(int aircraft, const InibuildsState& inibuilds, float baro_value,
                        SimSink& sim)
{
    switch (aircraft) {
    case kIniBuildsProfile:
        inibuilds_side_sync(inibuilds, baro_value, sim);
        break;
    case kFlyByWireProfile:
        transmit_all(kFlybywireSync, sim);
        break;
    case kDefaultProfile:
        transmit_all(kStockSync, sim);
        break;
    // Fenix and unsupported aircraft get no periodic events.
    default:
        break;
    }
}

void EFIS_both(const EfisBothContext& context, const PanelOptions& options, SimSink& sim)
{
    if (options.EFIS_connected.load() != 1) {
        return;
    }
    switch (context.aircraft) {
    case kIniBuildsProfile:
        inibuilds_side_sync(context.inibuilds, context.baro_value, sim);
        break;
    case kFenixProfile:
        fenix_side_sync(context.fenix, sim);
        break;
    case kFlyByWireProfile:
        flybywire_side_sync(context, sim);
        break;
    case kDefaultProfile:
        transmit_all(kStockSync, sim);
        break;
    default:
        break;
    }
}

}  // namespace skarveld
