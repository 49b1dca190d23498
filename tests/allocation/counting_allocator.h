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

// On a counted thread, the allocations made in its lifetime are not counted:
// the code that stands in for another party's (the simulator's library).
class NotCounted {
public:
    NotCounted();
    ~NotCounted();
    NotCounted(const NotCounted&) = delete;
    NotCounted& operator=(const NotCounted&) = delete;

private:
    bool before_;
};

// Inside a NotCounted stretch, counts again for its lifetime: the other
// party calling back into the code under test.
class Counted {
public:
    Counted();
    ~Counted();
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    bool before_;
};

struct AllocationTally {
    std::uint64_t count = 0;
    std::size_t first_size = 0;  // the size of the first one counted
};

// Counts the counted threads' allocations from `open` until `close`, which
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
