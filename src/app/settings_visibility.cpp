/*
 * Decides by table which settings buttons are visible from the selected tab and the presence of
 * the EFIS panel. `update_settings_visibility` finds the matching row, and `apply` carries out its
 * FCU and EFIS columns on the window model.
 */
#include "app/settings_visibility.h"

#include <span>

#include "app/settings.h"

namespace skarveld {
namespace {

enum class Visibility { Keep, Show, Hide };

struct VisibilityRow {
    SettingsMoment moment;
    bool efis_attached;
    bool efis_tab;
    Visibility fcu;
    Visibility efis;
};

using enum Visibility;
// Two moments times two flags make eight cases with one row each, so the lookup finds exactly one.
// Example: at a Check with the EFIS attached but its tab not selected, the FCU buttons are shown
// and the EFIS ones left as they are.
constexpr VisibilityRow kRows[] = {
    {SettingsMoment::Check, true, true, Hide, Show},
    {SettingsMoment::Check, true, false, Show, Keep},
    {SettingsMoment::Check, false, false, Show, Hide},
    {SettingsMoment::Check, false, true, Hide, Hide},
    {SettingsMoment::Rediscovery, true, true, Keep, Show},
    {SettingsMoment::Rediscovery, true, false, Keep, Keep},
    {SettingsMoment::Rediscovery, false, false, Show, Hide},
    {SettingsMoment::Rediscovery, false, true, Hide, Hide},
};

void apply(WindowModel& window, std::span<const Control> group, Visibility visibility)
{
    if (visibility == Show) {
        show_settings(window, group);
    } else if (visibility == Hide) {
        hide_settings(window, group);
    }
}

}  // namespace

void update_settings_visibility(WindowModel& window, SettingsMoment moment, bool efis_attached, bool efis_tab)
{
    for (const VisibilityRow& row : kRows) {
        if (row.moment == moment && row.efis_attached == efis_attached && row.efis_tab == efis_tab) {
            apply(window, kFcuSettings, row.fcu);
            apply(window, kEfisSettings, row.efis);
            return;
        }
    }
}

}  // namespace skarveld
