/*
 * Builds the notice for a setting that could not be written, and sets its text before showing it.
 */
#include "app/settings_notice.h"

#include <utility>

namespace skarveld {

std::string setting_unsaved_text(const std::string& file)
{
    // "C:\a\b.txt" splits at index 4 and gives "C:\a"; a bare name stays whole.
    const std::size_t slash = file.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? file : file.substr(0, slash);
    return "Settings cannot be saved and last until Skarveld closes: " + folder + " cannot be written.";
}

void tell_setting_unsaved(WindowModel& window, const std::string& file)
{
    std::string text = setting_unsaved_text(file);
    window.set_text(Control::settings_unsaved, std::move(text));
    window.show(Control::settings_unsaved);
}

}  // namespace skarveld
