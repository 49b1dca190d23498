/*
 * Builds the spoken text for a painted control from two parts: a name, then a suffix for its
 * state. Both are worked out from the window model at each call and nothing is cached, so the text
 * is as current as the model passed in.
 */
#include "app/accessible_names.h"

#include "app/window_pages.h"

namespace skarveld {
namespace {

// Names of controls whose face shows a sign or nothing to read.
struct FixedName {
    Control control;
    const char* name;
};

constexpr FixedName kFixedNames[] = {
    {Control::Steam, "Steam edition"},
    {Control::WindowsStore, "Microsoft Store edition"},
    {Control::Fileexplorer, "Browse for the Community folder"},
    {Control::Reset, "Reset"},
    {Control::FCU_tab, "FCU settings"},
    {Control::EFIS_tab, "EFIS settings"},
    {Control::Minimize_button, "Minimise"},
    {Control::Close_button, "Close"},
    {Control::HardwareLED, "Vellbox FCU lamp"},
    {Control::AddonLED, "Simulator module lamp"},
    {Control::EFIS_LED, "EFIS panel lamp"},
};

// The fixed table wins over the control's own text, which is used only when no row matches.
std::string base_name(const WindowModel& window, Control control)
{
    for (const FixedName& entry : kFixedNames) {
        if (entry.control == control) {
            return entry.name;
        }
    }
    return window.text_of(control);
}

bool is_lamp(Control control)
{
    for (const Control lamp : kLamps) {
        if (lamp == control) {
            return true;
        }
    }
    return false;
}

// The state a screen reader adds to the name; empty for none.
const char* state_of(const WindowModel& window, Control control)
{
    // Lamps are settled before the switch, so they never reach its default, which judges by
    // picture.
    if (is_lamp(control)) {
        return is_lit(window, control) ? ", lit" : ", dark";
    }
    switch (control) {
    case Control::Steam:
        return window.steam_checked ? ", checked" : "";
    case Control::WindowsStore:
        return window.windows_store_checked ? ", checked" : "";
    case Control::StartwithMSFS:
        return window.start_with_msfs_checked ? ", checked" : ", not checked";
    case Control::Install:
        return window.install_enabled ? "" : ", unavailable";
    case Control::FCU_tab:
        // The window has one background at a time, so at most one of the two tabs is reported as
        // selected.
        return window.background == Background::FCU_bkg ? ", selected" : "";
    case Control::EFIS_tab:
        return window.background == Background::label1 ? ", selected" : "";
    default:
        return window.picture_of(control) == Picture::Red ? ", selected" : "";
    }
}

}  // namespace

std::string accessible_name(const WindowModel& window, Control control)
{
    // Each non-empty suffix brings its own comma and space, so "LS" with a red picture becomes
    // "LS, selected".
    return base_name(window, control) + state_of(window, control);
}

}  // namespace skarveld
