#include "app/keyboard.h"

#include <algorithm>
#include <iterator>

namespace skarveld {
namespace {

constexpr int kOrderSize = static_cast<int>(std::size(kTabOrder));

// The focus's place in the order; one before the first (or after the last,
// going backwards) when there is none.
int place_of(std::optional<Control> from, bool backwards)
{
    const auto* found = from ? std::find(std::begin(kTabOrder), std::end(kTabOrder), *from) : std::end(kTabOrder);
    if (found == std::end(kTabOrder)) {
        return backwards ? kOrderSize : -1;
    }
    return static_cast<int>(found - std::begin(kTabOrder));
}

}  // namespace

bool takes_focus(const WindowModel& window, Control control)
{
    return window.is_visible(control) && (control != Control::Install || window.install_enabled);
}

std::optional<Control> next_focus(const WindowModel& window, std::optional<Control> from, bool backwards)
{
    const int step = backwards ? kOrderSize - 1 : 1;
    const int start = place_of(from, backwards);
    for (int i = 1; i <= kOrderSize; ++i) {
        const Control candidate = kTabOrder[(start + kOrderSize + i * step) % kOrderSize];
        if (takes_focus(window, candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace skarveld
