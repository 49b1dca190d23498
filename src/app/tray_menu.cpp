#include "app/tray_menu.h"

#include "app/window_pages.h"

namespace skarveld {
namespace {

constexpr const char* kTitle = "Brindlecove Skarveld";
// Room left for the profile's name beside the fixed words.
constexpr std::size_t kProfileMost = 40;

std::string profile_words(const WindowModel& window)
{
    if (!window.simulator_connected || window.profile.empty()) {
        return "none";
    }
    std::string name = window.profile.substr(0, kProfileMost);
    for (char& c : name) {
        // A name is the profile table's; anything unprintable is not shown as it is.
        if (c < ' ' || c > '~') {
            c = '?';
        }
    }
    return name;
}

}  // namespace

std::string tray_tooltip(const WindowModel& window)
{
    if (window.background == Background::Blankpage) {
        return std::string(kTitle) + "\nThe simulator module is not installed yet.";
    }
    return std::string(kTitle) + "\nPanel: " + (is_lit(window, Control::HardwareLED) ? "connected" : "not found") +
           "\nSimulator: " + (window.simulator_connected ? "connected" : "not connected") +
           "\nProfile: " + profile_words(window);
}

}  // namespace skarveld
