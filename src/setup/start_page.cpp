/*
 * Turns the discovery results into what the start page shows. DisplayVersionDetected reduces the
 * flags to a number from 0 to 3, which picks a row of texts, button checks and path source. Button
 * changes go through check_edition_buttons, whose handlers record the selected edition in
 * DiscoveryState and supply text for the path box. browse_start_folder later reads that selection
 * to choose where the folder picker opens.
 */
#include "setup/start_page.h"

#include <iterator>

#include "setup/start_page_texts.h"

namespace skarveld {
namespace {

// One row per value of `MSFSversiondetected`.
struct Display {
    const char* Verify;
    const char* Caution;
    bool Steam;
    bool WindowsStore;
    std::string DiscoveryState::*path;  // shown in the path box, or
    const char* fixed_path;             // this text when no edition was found
};

// Indexed directly by the result of version_detected, so the row order must match its numbers: 0
// both, 1 Store, 2 Steam, 3 none.
constexpr Display kDisplays[] = {
    {kBothDetected, kVerifyCaution, false, true, &DiscoveryState::MSpath, nullptr},
    {kStoreDetected, kVerifyCaution, false, true, &DiscoveryState::MSpath, nullptr},
    {kSteamDetected, kVerifyCaution, true, false, &DiscoveryState::steampath, nullptr},
    {kNoneDetected, kLocateCaution, false, false, nullptr, kCommunityNotFound},
};

using Handler = std::string (*)(DiscoveryState&, const TextSink&);

struct Button {
    bool StartPage::*checked;
    Handler handler;
};

// The order matches the `wanted` array in check_edition_buttons, which pairs the two by index.
constexpr Button kButtons[] = {
    {&StartPage::Steam, STEAM_CheckedChanged},
    {&StartPage::WindowsStore, WINDOWS_CheckedChanged},
};

int version_detected(const DiscoveryState& state)
{
    // Either source is enough: an edition counts as detected by its scanned folder or by its
    // UserCfg one.
    const bool steam = state.STEAMdetected == 1 || state.STEAMdetected_u_l == 1;
    const bool store = state.WSdetected == 1 || state.WSdetected_u_l == 1;
    if (steam && store) {
        return 0;
    }
    if (store) {
        return 1;
    }
    return steam ? 2 : 3;
}

void trace_flag(const TextSink& trace, const char* label, int flag)
{
    emit(trace, std::string(label) + true_false(flag == 1) + " \n");
}

}  // namespace

void DisplayVersionDetected(DiscoveryState& state, StartPage& page, const TextSink& trace)
{
    trace_flag(trace, "STEAM found: ", state.STEAMdetected);
    trace_flag(trace, "WS found: ", state.WSdetected);
    trace_flag(trace, "STEAM UserCfg found: ", state.STEAMdetected_u);
    trace_flag(trace, "WS UserCfg found: ", state.WSdetected_u);
    state.MSFSversiondetected = version_detected(state);
    if (state.MSFSversiondetected != 3) {
        if (state.STEAMdetected_u_l == 1) {
            state.steampath = state.steampath_UserCfg;
        }
        if (state.WSdetected_u_l == 1) {
            state.MSpath = state.MSpath_UserCfg;
        }
    }
    const Display& row = kDisplays[state.MSFSversiondetected];
    page.Verify = row.Verify;
    page.Caution = row.Caution;
    // This must come before the path is set, because the handlers write page.Path too. With Steam
    // known only from UserCfg, its handler returns the "not detected" text, and the row's path
    // then replaces it.
    check_edition_buttons(state, page, row.Steam, row.WindowsStore, trace);
    page.Path = row.path != nullptr ? state.*row.path : row.fixed_path;
}

void fill_start_page(DiscoveryState& state, StartPage& page, const TextSink& trace)
{
    DisplayVersionDetected(state, page, trace);
    const bool found = state.WSdetected == 1 || state.STEAMdetected == 1;
    // Only the verify text and the path are replaced; the caution and the button checks stay as
    // the display row set them.
    if (!found && (!state.appdata || !state.localappdata)) {
        page.Verify = kNoAppdata;
        page.Path = kCommunityNotFound;
    }
}

std::string STEAM_CheckedChanged(DiscoveryState& state, const TextSink& trace)
{
    // This is set on unchecking too, so the handler that runs last decides the selection.
    state.MSFSversionselected = 1;
    emit(trace, "Steam version selected\n");
    return state.STEAMdetected == 1 ? state.steampath : kSteamNotDetected;
}

std::string WINDOWS_CheckedChanged(DiscoveryState& state, const TextSink& trace)
{
    state.MSFSversionselected = 2;
    emit(trace, "Windows version selected\n");
    return state.WSdetected == 1 ? state.MSpath : kStoreNotDetected;
}

void check_edition_buttons(DiscoveryState& state, StartPage& page, bool Steam, bool WindowsStore,
                           const TextSink& trace)
{
    const bool wanted[] = {Steam, WindowsStore};
    // Two passes, losing buttons first. Going from Steam to Store, the first pass unchecks Steam
    // and sets the selection to 1; the second checks Store and sets it to 2, leaving the Store
    // text in the path box. In the opposite order the selection would end on the edition just
    // left.
    for (const bool gaining : {false, true}) {
        for (std::size_t i = 0; i < std::size(kButtons); ++i) {
            bool& checked = page.*kButtons[i].checked;
            // A button already in the wanted state raises no handler, so repeating a call with the
            // same checks changes nothing.
            if (checked != wanted[i] && wanted[i] == gaining) {
                checked = wanted[i];
                page.Path = kButtons[i].handler(state, trace);
            }
        }
    }
}

std::optional<std::string> browse_start_folder(const DiscoveryState& state)
{
    if (state.MSFSversionselected == 1 && state.appdata) {
        return state.appdatapath;
    }
    if (state.MSFSversionselected == 2 && state.localappdata) {
        return state.localdatapath;
    }
    return std::nullopt;
}

}  // namespace skarveld
