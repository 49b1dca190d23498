/*
 * Sends numbered altitude messages in bursts and works out afterwards what became of them. Values
 * keep rising from burst to burst, so a written altitude is enough to find its message. A burst is
 * opened by begin, extended by send, and either marked as cut by disrupted or closed by
 * wait_delivered. The tally then replays the successful altitude writes, in record order, through
 * a Matcher, which counts each as delivered or stray and derives the missing messages from the
 * gaps.
 */
#include "knob_ledger.h"

#include <algorithm>

#include "bench_setup.h"

namespace skarveld::bench {
namespace {

constexpr std::size_t kMaxFaults = 10;

using Burst = KnobLedger::Burst;

std::string burst_text(long first, long count)
{
    std::string text;
    for (long value = first; value < first + count; ++value) {
        text += "17," + std::to_string(value) + ";";
    }
    return text;
}

void note(KnobTally& tally, std::string fault)
{
    // Only the descriptions are limited; the counters in the tally go on counting.
    if (tally.faults.size() < kMaxFaults) {
        tally.faults.push_back(std::move(fault));
    }
}

// What the writes of one burst came to.
struct Handled {
    long count = 0;    // its messages written
    long highest = 0;  // messages up to the last one written
};

// The written altitudes, matched to the bursts they belong to.
class Matcher {
public:
    Matcher(const std::vector<Burst>& bursts, KnobTally& tally)
        : bursts_(bursts), tally_(tally), handled_(bursts.size())
    {
    }

    void take(long value)
    {
        // Bursts are ordered by first value, so the candidate is the one before the first that
        // starts above the value: with bursts 10000..10004 and 10005..10007, 10006 gives index 1.
        // Below the first burst the index wraps around, so the begin() test has to come before
        // bursts_[index] is read.
        const auto after = std::upper_bound(bursts_.begin(), bursts_.end(), value,
                                            [](long v, const Burst& burst) { return v < burst.first; });
        const std::size_t index = static_cast<std::size_t>(after - bursts_.begin()) - 1;
        if (after == bursts_.begin() || value >= bursts_[index].first + bursts_[index].count) {
            stray("a write of " + std::to_string(value) + " matches no message sent");
            return;
        }
        // Values must strictly rise, so a repeated write is stray as well as a late one.
        if (value <= previous_) {
            stray("a write of " + std::to_string(value) + " came after " + std::to_string(previous_));
            return;
        }
        previous_ = value;
        if (bursts_[index].expect == KnobLedger::Expect::nothing) {
            stray("message " + std::to_string(value) + " was sent while the simulator was down, yet written");
            return;
        }
        ++tally_.delivered;
        ++handled_[index].count;
        handled_[index].highest = value - bursts_[index].first + 1;
    }

    void settle()
    {
        for (std::size_t i = 0; i < bursts_.size(); ++i) {
            settle(bursts_[i], handled_[i]);
        }
    }

private:
    void stray(std::string fault)
    {
        ++tally_.stray;
        note(tally_, std::move(fault));
    }

    void settle(const Burst& burst, const Handled& handled)
    {
        if (burst.expect == KnobLedger::Expect::nothing) {
            tally_.sent_while_down += burst.count;
            return;
        }
        tally_.sent += burst.count;
        // If a burst of five from 10000 has writes 10000, 10001 and 10003, count is 3 and highest
        // 4: one gap and a tail of one. A gap is lost even in a cut burst, because a later message
        // got through; only the tail can be excused.
        const long gaps = handled.highest - handled.count;
        const long tail = burst.count - handled.highest;
        const std::string of = " of the burst " + std::to_string(burst.first) + ".." +
                               std::to_string(burst.first + burst.count - 1);
        if (gaps > 0) {
            tally_.lost += gaps;
            note(tally_, std::to_string(gaps) + " messages missing before " +
                             std::to_string(burst.first + handled.highest - 1) + of);
        }
        if (tail > 0 && burst.cut) {
            tally_.cut_off += tail;
        } else if (tail > 0) {
            tally_.lost += tail;
            note(tally_, "the last " + std::to_string(tail) + " messages" + of + " never written");
        }
    }

    const std::vector<Burst>& bursts_;
    KnobTally& tally_;
    std::vector<Handled> handled_;
    long previous_ = 0;
};

}  // namespace

void KnobLedger::begin(Expect expect)
{
    bursts_.push_back({next_value_, 0, expect, false, true, record_.size()});
}

bool KnobLedger::send(emu::VirtualPanel& panel, long count)
{
    // The range is checked before the panel is asked, so no value above kLastValue goes out. A
    // refused send leaves next_value_ and the burst's count alone, and the next send starts at the
    // same value.
    if (bursts_.empty() || next_value_ + count - 1 > kLastValue || panel.send(burst_text(next_value_, count)) != 0) {
        return false;
    }
    next_value_ += count;
    bursts_.back().count += count;
    return true;
}

void KnobLedger::disrupted()
{
    if (!bursts_.empty() && bursts_.back().open) {
        bursts_.back().cut = true;
    }
}

bool KnobLedger::wait_delivered(std::chrono::milliseconds timeout)
{
    if (bursts_.empty()) {
        return true;
    }
    Burst& burst = bursts_.back();
    burst.open = false;
    if (burst.count == 0) {
        return true;
    }
    const long last = burst.first + burst.count - 1;
    const auto is_last = [last](std::string_view line) {
        return is_altitude_write(line) && succeeded(line) && written_value(line) == last;
    };
    return record_.wait_for(burst.record_from, is_last, timeout) >= 0;
}

long KnobLedger::aircraft_altitude()
{
    scan();
    return writes_.empty() ? kDefaultAltitude : writes_.back();
}

KnobTally KnobLedger::tally()
{
    // Each call judges all writes afresh. Messages of an uncut burst that are still on their way
    // count as lost, so wait for delivery first.
    scan();
    KnobTally tally;
    Matcher matcher(bursts_, tally);
    for (const long value : writes_) {
        matcher.take(value);
    }
    matcher.settle();
    return tally;
}

void KnobLedger::scan()
{
    // The end is fixed on entry and scanned_ is kept between calls, so lines added meanwhile wait
    // for the next scan and none is read twice.
    for (const std::size_t end = record_.size(); scanned_ < end; ++scanned_) {
        const RecordLine line = record_.line(scanned_);
        if (is_altitude_write(line.text) && succeeded(line.text)) {
            writes_.push_back(written_value(line.text));
        }
    }
}

}  // namespace skarveld::bench
