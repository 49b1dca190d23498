#include "app/start_page_switch.h"

namespace skarveld {
namespace {

constexpr Control kStartPageControls[] = {
    Control::WASM_label1, Control::Verify, Control::Caution,      Control::install_progress, Control::Fileexplorer,
    Control::Install,     Control::Path,   Control::Steam,        Control::WindowsStore,
};

constexpr Control kOperatingPageControls[] = {
    Control::FD,        Control::Default,   Control::LS,       Control::HardwareLED, Control::AddonLED,
    Control::Reset,     Control::EFIS_tab,  Control::FCU_tab,  Control::efis_alt,    Control::efis_def,
    Control::efis_fo,   Control::efis_capt, Control::efis_both, Control::to_conf,    Control::EFIS_LED,
    Control::firmwareversion,
};

}  // namespace

void show_start_page(WindowModel& model)
{
    model.background = Background::Blankpage;
    for (const Control control : kStartPageControls) {
        model.show(control);
    }
    model.install_progress = 0;
    model.install_enabled = true;
    for (const Control control : kOperatingPageControls) {
        model.hide(control);
    }
}

}  // namespace skarveld
