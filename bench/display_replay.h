#pragma once
// What the panel would show had it been switched on afresh at a chosen
// moment: the commands it received since then, applied to a panel at
// power-on. So a display counts as drawn again only when the program sent
// all of it after a disruption, never because the virtual panel still holds
// the values it showed before.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "record_follower.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld::bench {

class DisplayReplay {
public:
    // For VirtualPanel::set_observer; the replay must outlive the panel's loop.
    std::function<void(const emu::PanelEvent&)> observer();

    // Starts again from a panel at power-on.
    void mark();

    // Waits until the replayed panel satisfies `shows` (which may read other
    // state: it is asked again at least every 20 ms), or `deadline`. Returns
    // when the panel received the command that completed it.
    std::optional<SteadyTime> wait_until(const std::function<bool(const emu::PanelState&)>& shows,
                                         SteadyTime deadline);

    // Waits for the first presence request since the mark.
    std::optional<SteadyTime> wait_for_presence_request(SteadyTime deadline);

private:
    void take(const emu::PanelEvent& event);

    std::mutex mutex_;
    std::condition_variable changed_;
    emu::PanelState state_;
    SteadyTime changed_at_{};
    std::optional<SteadyTime> presence_at_;
};

}  // namespace skarveld::bench
