#pragma once
// The knob messages the soak sends, and what became of them. Each is an
// altitude knob message with a value of its own ("17,10000;", "17,10001;",
// ...), so every altitude write in the double's call record names the
// message it came from. Nine bytes each, so the program's reads of the line
// end in the middle of messages as they would with a real panel's mix. The program handles the panel's messages one at a
// time, in the order they arrive, so the messages of a burst that reach the
// simulator are its first ones, all of them unless the panel or the
// simulator went away before the program had handled the rest.
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "record_follower.h"
#include "vellbox-emu/virtual_panel.h"

namespace skarveld::bench {

struct KnobTally {
    long sent = 0;             // while both the panel and the simulator were there
    long sent_while_down = 0;  // while the simulator was down
    long delivered = 0;        // written to the simulator
    long cut_off = 0;          // not handled when the panel or the simulator went away
    long lost = 0;             // sent while both were there, never written, nothing went away
    long stray = 0;            // writes of no message sent, out of order, or sent while the simulator was down
    std::vector<std::string> faults;  // the first few lost or stray ones, described
};

class KnobLedger {
public:
    // The values, in feet, below the knob's ceiling.
    static constexpr long kFirstValue = 10000;
    static constexpr long kLastValue = 48999;

    enum class Expect {
        delivered,  // both the panel and the simulator are there
        nothing,    // the simulator is down: the program must drop them
    };

    explicit KnobLedger(RecordFollower& record) : record_(record) {}

    // The messages sent from now on belong to a new burst.
    void begin(Expect expect);
    // Writes the burst's next `count` messages to the panel's line at once;
    // false when the panel refused them (unplugged) or the values ran out.
    bool send(emu::VirtualPanel& panel, long count);
    // The panel or the simulator goes away: the end of the burst being sent
    // may be cut off. Send nothing more of it.
    void disrupted();
    // Waits until the current burst's last message reached the simulator;
    // the burst is over either way, and a later disruption excuses nothing of it.
    bool wait_delivered(std::chrono::milliseconds timeout);
    // The altitude the aircraft holds now: the last one written, or the scenario's.
    long aircraft_altitude();
    KnobTally tally();

    // One burst, as the tally reads it.
    struct Burst {
        long first = 0;  // value of its first message
        long count = 0;
        Expect expect = Expect::delivered;
        bool cut = false;
        bool open = true;  // still being sent
        std::size_t record_from = 0;  // the record's length when it began
    };

private:
    void scan();

    RecordFollower& record_;
    std::vector<Burst> bursts_;
    long next_value_ = kFirstValue;
    std::size_t scanned_ = 0;    // record lines read
    std::vector<long> writes_;   // altitude written, in call order
};

}  // namespace skarveld::bench
