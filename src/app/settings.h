#pragma once
#include <span>

#include "app/file_locations.h"
#include "app/window_model.h"
#include "base/clock.h"
#include "base/shared_flags.h"
#include "hardware/panel_options.h"
#include "setup/setup_io.h"

namespace skarveld {

// The two settings groups of the operating page, one per tab.
inline constexpr Control kFcuSettings[] = {Control::FD, Control::LS, Control::Default, Control::to_conf};
inline constexpr Control kEfisSettings[] = {Control::efis_def, Control::efis_alt, Control::efis_capt,
                                            Control::efis_fo, Control::efis_both};

void show_settings(WindowModel& window, std::span<const Control> group);
void hide_settings(WindowModel& window, std::span<const Control> group);

// A button of an option and the stored value it stands for.
struct OptionButton {
    Control control;
    int value;
};

// Each option's buttons stand for its values in order, from 0.
inline constexpr OptionButton kExpedButtons[] = {
    {Control::Default, stored_value(ExpedFunction::exped)},
    {Control::FD, stored_value(ExpedFunction::fd)},
    {Control::LS, stored_value(ExpedFunction::ls)},
    {Control::to_conf, stored_value(ExpedFunction::takeoff_config)},
};
inline constexpr OptionButton kSelectorButtons[] = {
    {Control::efis_def, stored_value(NdSelector::standard)},
    {Control::efis_alt, stored_value(NdSelector::alternative)},
};
inline constexpr OptionButton kSideButtons[] = {
    {Control::efis_both, stored_value(EfisSides::both)},
    {Control::efis_capt, stored_value(EfisSides::captain)},
    {Control::efis_fo, stored_value(EfisSides::first_officer)},
};

// What the settings handlers change; they run on the window thread, which
// owns the window model.
struct SettingsContext {
    WindowModel& window;
    PanelOptions& options;  // the three options, `s_changed`, `EFIS_connected`, the side request
    SharedFlags& flags;     // `EFIS_tab_status`, `MSFSON`
    const FileLocations& files;
    Clock& clock = real_clock();  // the waits of a write that another program holds up
    TextSink log = {};            // where an option file that could not be written is told
};

// Restores the options from their files when the operating page opens; the
// EXPED option's button is selected at once, the EFIS ones when their tab opens.
void EXPEDpreviousstatus(SettingsContext& context);

// Selection handlers: mark the button, set its option and rewrite the option's
// file; a file that cannot be written is told in the window and the log.
void DEF_CheckedChanged(SettingsContext& context);
void FD_CheckedChanged(SettingsContext& context);
void LS_CheckedChanged(SettingsContext& context);
void to_conf_CheckedChanged(SettingsContext& context);
void efis_def_CheckedChanged(SettingsContext& context);
void efis_alt_CheckedChanged(SettingsContext& context);
void efis_both_CheckedChanged(SettingsContext& context);
void efis_capt_CheckedChanged(SettingsContext& context);
void efis_fo_CheckedChanged(SettingsContext& context);

// The handler of whichever settings button `control` is, for views that
// route every click through one call; false when `control` is no setting.
bool select_setting(SettingsContext& context, Control control);

// A click on a settings button: its handler runs unless the button is the
// one selected already, as a checked radio button raises no change. False
// when `control` is no setting.
bool click_setting(SettingsContext& context, Control control);

void FCU_tab_Click(SettingsContext& context);
void EFIS_tab_Click(SettingsContext& context);

}  // namespace skarveld
