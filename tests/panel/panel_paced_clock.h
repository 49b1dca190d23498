#pragma once
#include <chrono>
#include <vector>

#include "support/fake_clock.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld::test {

// The fake clock for discovery against virtual panels: a wait costs no fake
// time beyond its length, but each one lasts until every panel has read what
// the host wrote and its answer is on the line, as a real second would.
class PanelPacedClock final : public Clock {
public:
    static constexpr std::chrono::milliseconds kQuiet{30};

    explicit PanelPacedClock(std::vector<const emu::VirtualPanel*> panels) : panels_(std::move(panels)) {}

    Millis now() const override { return fake_.now(); }
    void sleep_for(Millis duration) override
    {
        fake_.sleep_for(duration);
        for (const emu::VirtualPanel* panel : panels_) {
            panel->wait_until_quiet(kQuiet, std::chrono::seconds(5));
        }
    }
    Millis total_slept() const { return fake_.total_slept(); }

private:
    FakeClock fake_;
    std::vector<const emu::VirtualPanel*> panels_;
};

}  // namespace skarveld::test
