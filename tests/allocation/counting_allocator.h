#pragma once
// The heap allocations of chosen threads, counted while a window is open.
// The binary that includes this replaces the global operator new and delete
// (counting_allocator_posix_test.cpp): each forwards to malloc and free, as
// the sanitizers allow, and counts on the way.
#include <cstddef>
#include <cstdint>

namespace skarveld::test {

// Marks the current thread as one whose allocations count, for its lifetime.
class CountedThread {
public:
    CountedThread();
    ~CountedThread();
    CountedThread(const CountedThread&) = delete;
    CountedThread& operator=(const CountedThread&) = delete;
};

// On a counted thread, whether allocations count during its lifetime: not
// for code that stands in for another party's (the simulator's library),
// and again where that party calls back into the code under test.
class CountingSwitch {
public:
    explicit CountingSwitch(bool counted);
    ~CountingSwitch();
    CountingSwitch(const CountingSwitch&) = delete;
    CountingSwitch& operator=(const CountingSwitch&) = delete;

private:
    bool before_;
};

struct AllocationTally {
    std::uint64_t count = 0;
    std::size_t first_size = 0;  // the size of the first one counted
};

// Counts the counted threads' allocations from its making until `close`, which
// returns the tally. A debugger that breaks on counted_allocation stops at
// each one counted, with the caller on the stack.
class AllocationWindow {
public:
    AllocationWindow();
    ~AllocationWindow();
    AllocationWindow(const AllocationWindow&) = delete;
    AllocationWindow& operator=(const AllocationWindow&) = delete;
    AllocationTally close();
};

void counted_allocation(std::size_t size);

}  // namespace skarveld::test
