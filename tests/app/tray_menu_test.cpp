/*
 * Fixes the wording of the tray tooltip by setting a WindowModel's page, panel lamp, simulator
 * flag and profile by hand and comparing what tray_tooltip makes of them. A table covers the
 * wording, and a second test covers a profile name too long to fit.
 */
#include "app/tray_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "app/window_pages.h"

namespace skarveld {
namespace {

struct TooltipCase {
    const char* id;
    bool operating;
    bool panel;
    bool simulator;
    const char* profile;
    const char* tooltip;
};

// The profile is told only while the simulator is connected: panel-only carries FENIX and still
// expects none. In odd-name the tab and both UTF-8 bytes of the accented letter become one
// question mark each.
constexpr TooltipCase kTooltipCases[] = {
    {"start-page", false, false, false, "", "Brindlecove Skarveld\nThe simulator module is not installed yet."},
    {"nothing-yet", true, false, false, "",
     "Brindlecove Skarveld\nPanel: not found\nSimulator: not connected\nProfile: none"},
    {"panel-only", true, true, false, "FENIX",
     "Brindlecove Skarveld\nPanel: connected\nSimulator: not connected\nProfile: none"},
    {"flying", true, true, true, "FBW/HEADWIND/Horizon SIM",
     "Brindlecove Skarveld\nPanel: connected\nSimulator: connected\nProfile: FBW/HEADWIND/Horizon SIM"},
    {"no-panel", true, false, true, "INIBUILDS",
     "Brindlecove Skarveld\nPanel: not found\nSimulator: connected\nProfile: INIBUILDS"},
    {"odd-name", true, true, true, "A\tB\xC3\xA9",
     "Brindlecove Skarveld\nPanel: connected\nSimulator: connected\nProfile: A?B??"},
};

TEST(TrayMenu, TheTooltipSaysPanelSimulatorAndProfileInWords)
{
    for (const TooltipCase& c : kTooltipCases) {
        WindowModel window;
        build_window(window);
        if (c.operating) {
            show_operating_page(window);
        }
        set_lamp(window, Control::HardwareLED, c.panel);
        window.simulator_connected = c.simulator;
        window.profile = c.profile;
        EXPECT_EQ(tray_tooltip(window), c.tooltip) << c.id;
    }
}

TEST(TrayMenu, ALongProfileNameKeepsTheTooltipWithinItsRoom)
{
    WindowModel window;
    build_window(window);
    show_operating_page(window);
    window.simulator_connected = true;
    window.profile = std::string(500, 'X');
    const std::string tooltip = tray_tooltip(window);
    EXPECT_LE(tooltip.size(), kTrayTooltipMost);
    // Dropping the name altogether would also meet the length limit, so the beginning of it must
    // still be there.
    EXPECT_NE(tooltip.find("Profile: XXXX"), std::string::npos);
}

}  // namespace
}  // namespace skarveld
