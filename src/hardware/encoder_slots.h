#pragma once
#include <array>
#include <cstddef>

#include "hardware/command_sink.h"

namespace skarveld {

// A slot that is one of two commands by its value: 1 sends `on`, anything
// else `off` (lamps and managed dots).
struct SwitchCommands {
    void (*on)(CommandSink&);
    void (*off)(CommandSink&);
};

// How an encoder sends one slot. `send` returns false when the slot's
// conditions are not met: the slot then stays unmarked and is tried again in
// the next run. Rows that need the altitude sent first since the last profile
// set-up say so in `needs_alt_sent_init`.
template <typename Run>
struct SlotRow {
    bool needs_alt_sent_init;
    bool (*send)(Run& run, const SlotRow& row, int slot);
    SwitchCommands switch_commands{nullptr, nullptr};
};

// Values of `needs_alt_sent_init`.
inline constexpr bool kAfterAltitude = true;
inline constexpr bool kAnyTime = false;

// Walks the slots from `first` up to below `end` and sends each that differs
// from what was last sent; a slot that went out is marked by copying it.
// `alt_sent_init` is read for every slot, since the altitude row sets it.
template <typename Run, std::size_t N>
void scan_slots(const std::array<int, N>& now, std::array<int, N>& sent,
                const std::array<SlotRow<Run>, N>& rows, int first, int end, Run& run,
                const int& alt_sent_init)
{
    for (int slot = first; slot < end; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (now[i] == sent[i]) {
            continue;
        }
        if (rows[i].needs_alt_sent_init && alt_sent_init != 1) {
            continue;
        }
        if (rows[i].send(run, rows[i], slot)) {
            sent[i] = now[i];
        }
    }
}

// While all-on is 1 only its own slot is scanned; otherwise every other slot.
struct ScanRange {
    int ALLONPAUSE;
    int ALLONPAUSEEND;
};

constexpr ScanRange scan_range(int all_on, int all_on_slot)
{
    return all_on == 1 ? ScanRange{all_on_slot, all_on_slot + 1} : ScanRange{0, all_on_slot};
}

// All-on has just ended when it is off now but something else was last sent.
constexpr bool all_on_ended(int all_on, int old_all_on)
{
    return all_on != 1 && old_all_on != all_on;
}

}  // namespace skarveld
