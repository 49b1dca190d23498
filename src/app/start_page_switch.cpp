#include "app/start_page_switch.h"

#include "app/window_pages.h"

namespace skarveld {
namespace {

// Operating-page controls that appear after the switch to it: the EFIS
// settings with their tab, the build date with the panel's report, the
// words beside "Start with MSFS" once there is something to say.
constexpr Control kLaterOperatingControls[] = {
    Control::efis_alt, Control::efis_def, Control::efis_fo, Control::efis_capt, Control::efis_both,
    Control::firmwareversion, Control::StartwithMSFS_status,
};

}  // namespace

void show_start_page(WindowModel& model)
{
    model.background = Background::Blankpage;
    for (const Control control : kStartPageControls) {
        model.show(control);
    }
    // The label only answers an Install into a folder that does not exist.
    model.hide(Control::foldernotfound);
    model.install_progress = 0;
    model.install_enabled = true;
    for (const Control control : kOperatingPageControls) {
        model.hide(control);
    }
    for (const Control control : kLaterOperatingControls) {
        model.hide(control);
    }
}

}  // namespace skarveld
