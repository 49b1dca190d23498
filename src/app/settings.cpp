/*
 * Applies the settings buttons to the window, the shared options and the option files. Clicks,
 * named handlers and tab openings all end in `select`, which marks the button, stores its value,
 * raises any follow-up request and rewrites the file. `EXPEDpreviousstatus` must run before a tab
 * opens, because the tabs mark whatever the option variables hold and write that back.
 */
#include "app/settings.h"

#include <atomic>
#include <string>

#include "app/option_file.h"
#include "app/settings_notice.h"

namespace skarveld {
namespace {

// One option: its buttons, its variable and its file.
struct OptionGroup {
    std::span<const OptionButton> buttons;
    // Member pointers let one `select` serve each option, whichever variable and path it uses.
    std::atomic<int> PanelOptions::*variable;
    std::string FileLocations::*file;
};

constexpr OptionGroup kExpedOption{kExpedButtons, &PanelOptions::EXPEDSTATUS, &FileLocations::expedpath};
constexpr OptionGroup kSelectorOption{kSelectorButtons, &PanelOptions::efis_s_status, &FileLocations::efis_spath};
constexpr OptionGroup kSideOption{kSideButtons, &PanelOptions::efis_c_status, &FileLocations::efis_cpath};

// The last button stands for the option's highest value.
int highest_value(const OptionGroup& group)
{
    // Holds only while the button tables stay in ascending order; `EXPEDpreviousstatus` uses it as
    // the limit above which a stored number is read as 0.
    return group.buttons.back().value;
}

constexpr const OptionGroup* kOptions[] = {&kExpedOption, &kSelectorOption, &kSideOption};

void select(SettingsContext& context, const OptionGroup& group, const OptionButton& chosen)
{
    // Repainting the whole group leaves one red button, which `click_setting` relies on to
    // recognise the current choice.
    for (const OptionButton& button : group.buttons) {
        context.window.set_picture(button.control, button.control == chosen.control ? Picture::Red : Picture::None);
    }
    context.options.*group.variable = chosen.value;
    // Compared by address, so callers must pass the `kOptions` objects themselves; a copy would
    // never match.
    if (&group == &kSelectorOption) {
        // The profiles bring the aircraft's ND selector in line once.
        context.options.s_changed = 1;
    }
    if (chosen.control == Control::efis_both && context.flags.MSFSON == 1) {
        // The simulator worker owns the display model and runs the side synchronisation in its pass.
        context.options.efis_both_requested = 1;
        // Raised after the request is stored, so the woken worker finds it already set.
        context.flags.simulator_wake.raise();
    }
    // The new value is already in effect here; a failed write leaves the selection standing and
    // only the file behind.
    const std::string& file = context.files.*group.file;
    // No file is named where the selections are kept in memory only.
    if (!file.empty() && !write_option_file(file, chosen.value, context.clock, context.log).ok) {
        tell_setting_unsaved(context.window, file);
    }
}

// Selects the button standing for the option's current value.
void select_current(SettingsContext& context, const OptionGroup& group)
{
    // Restoring goes through `select` too, so it rewrites the file and repeats the follow-up
    // requests. A value without a button changes nothing.
    const int value = context.options.*group.variable;
    for (const OptionButton& button : group.buttons) {
        if (button.value == value) {
            select(context, group, button);
            return;
        }
    }
}

}  // namespace

void show_settings(WindowModel& window, std::span<const Control> group)
{
    for (const Control control : group) {
        window.show(control);
    }
}

void hide_settings(WindowModel& window, std::span<const Control> group)
{
    for (const Control control : group) {
        window.hide(control);
    }
}

bool select_setting(SettingsContext& context, Control control)
{
    for (const OptionGroup* group : kOptions) {
        for (const OptionButton& button : group->buttons) {
            if (button.control == control) {
                select(context, *group, button);
                return true;
            }
        }
    }
    return false;
}

bool click_setting(SettingsContext& context, Control control)
{
    if (context.window.picture_of(control) == Picture::Red) {
        return true;
    }
    return select_setting(context, control);
}

void DEF_CheckedChanged(SettingsContext& context) { select_setting(context, Control::Default); }
void FD_CheckedChanged(SettingsContext& context) { select_setting(context, Control::FD); }
void LS_CheckedChanged(SettingsContext& context) { select_setting(context, Control::LS); }
void to_conf_CheckedChanged(SettingsContext& context) { select_setting(context, Control::to_conf); }
void efis_def_CheckedChanged(SettingsContext& context) { select_setting(context, Control::efis_def); }
void efis_alt_CheckedChanged(SettingsContext& context) { select_setting(context, Control::efis_alt); }
void efis_both_CheckedChanged(SettingsContext& context) { select_setting(context, Control::efis_both); }
void efis_capt_CheckedChanged(SettingsContext& context) { select_setting(context, Control::efis_capt); }
void efis_fo_CheckedChanged(SettingsContext& context) { select_setting(context, Control::efis_fo); }

// Loads all three variables first, so the EFIS options hold their stored values before their tab
// is opened. A missing EXPED file reads as 0, and the selection then writes that 0 out.
void EXPEDpreviousstatus(SettingsContext& context)
{
    for (const OptionGroup* group : kOptions) {
        context.options.*group->variable = read_option_file(context.files.*group->file, highest_value(*group));
    }
    select_current(context, kExpedOption);
}

void FCU_tab_Click(SettingsContext& context)
{
    context.window.background = Background::FCU_bkg;
    context.flags.EFIS_tab_status = 0;
    hide_settings(context.window, kEfisSettings);
    show_settings(context.window, kFcuSettings);
    select_current(context, kExpedOption);
}

void EFIS_tab_Click(SettingsContext& context)
{
    context.window.background = Background::label1;
    context.flags.EFIS_tab_status = 1;
    // Without a connected EFIS the buttons stay hidden, yet both options are still selected below,
    // so their marks are right once the buttons are shown.
    if (context.options.EFIS_connected == 1) {
        show_settings(context.window, kEfisSettings);
    } else {
        hide_settings(context.window, kEfisSettings);
    }
    hide_settings(context.window, kFcuSettings);
    select_current(context, kSelectorOption);
    select_current(context, kSideOption);
}

}  // namespace skarveld
