/*
 * Keeps recent traffic in a fixed set of slots used as a ring, guarded by one mutex. An added
 * record either counts as a repeat on the newest slot or claims slots through take_slot, which
 * overwrites the oldest once the ring is full. Reading copies the slots in age order and leaves
 * the wording to traffic_lines.
 */
#include "base/traffic_ring.h"

#include <algorithm>

#include "base/traffic_text.h"

namespace skarveld {

// At least one slot, because the index arithmetic takes remainders by the slot count.
TrafficRing::TrafficRing(std::size_t capacity) : slots_(capacity == 0 ? 1 : capacity) {}

void TrafficRing::add(TrafficRecord record, std::string_view bytes)
{
    record.cut = bytes.size() > kTrafficTextLength;
    bytes = bytes.substr(0, kTrafficTextLength);
    record.at = std::chrono::steady_clock::now();
    record.last = record.at;
    const std::lock_guard lock(mutex_);
    if (repeats_newest(record)) {
        TrafficRecord& newest = slots_[(next_ + slots_.size() - 1) % slots_.size()];
        ++newest.repeats;
        newest.last = record.at;
        return;
    }
    TrafficRecord* slot = &take_slot();
    *slot = record;
    // A run longer than a slot goes on in the slots after it, each marked
    // as the continuation of the one before.
    for (;;) {
        // A run of 100 bytes takes four slots: 32, 32, 32 and 4.
        const std::size_t length = std::min(bytes.size(), kTrafficSlotBytes);
        std::copy_n(bytes.data(), length, slot->bytes.data());
        slot->length = static_cast<std::uint8_t>(length);
        bytes.remove_prefix(length);
        if (bytes.empty()) {
            return;
        }
        slot = &take_slot();
        *slot = TrafficRecord{.kind = TrafficKind::bytes_continued, .at = record.at};
    }
}

bool TrafficRing::repeats_newest(const TrafficRecord& record) const
{
    if (record.kind != TrafficKind::refresh_list || count_ == 0) {
        return false;
    }
    const TrafficRecord& newest = slots_[(next_ + slots_.size() - 1) % slots_.size()];
    return newest.kind == record.kind && newest.id == record.id && newest.data == record.data &&
           newest.outcome == record.outcome;
}

// The caller holds mutex_, as next_ and count_ move here.
TrafficRecord& TrafficRing::take_slot()
{
    TrafficRecord& slot = slots_[next_];
    next_ = (next_ + 1) % slots_.size();
    if (count_ < slots_.size()) {
        ++count_;
    }
    return slot;
}

std::vector<std::string> TrafficRing::lines() const
{
    std::vector<TrafficRecord> kept;
    {
        const std::lock_guard lock(mutex_);
        kept.reserve(count_);
        // With 250 slots and next_ at 7, a full ring starts at slot 7, one holding 7 records at
        // slot 0.
        const std::size_t first = (next_ + slots_.size() - count_) % slots_.size();
        for (std::size_t i = 0; i < count_; ++i) {
            kept.push_back(slots_[(first + i) % slots_.size()]);
        }
    }
    // Worded after the lock is released, so a report does not hold up threads that add.
    return traffic_lines(kept, start_);
}

}  // namespace skarveld
