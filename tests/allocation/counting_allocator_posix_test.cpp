// The replaced global operator new and delete of this binary, and the tests
// that show they count what they should: a counter that missed allocations
// would let the idle pass's test pass whatever the pass does.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <thread>

#include "counting_allocator.h"

namespace skarveld::test {
namespace {

std::atomic<bool> window_open{false};
std::atomic<std::uint64_t> counted{0};
std::atomic<std::size_t> first_size{0};
// Plain thread-local integers: reading them allocates nothing.
thread_local int thread_marks = 0;
// Set by CountingSwitch for its own thread only. It starts false, so a marked thread's allocations
// count until a switch says otherwise.
thread_local bool left_out = false;

// An unmarked thread leaves at the first test without touching the shared atomics. fetch_add
// returns the value before the addition, so just one allocation per window sees 0 and stores its
// size: sizes 24, 40 and 64 give count 3 and first_size 24. Nothing here may allocate, since that
// would re-enter operator new and so this function.
void note(std::size_t size)
{
    if (thread_marks > 0 && !left_out && window_open.load(std::memory_order_relaxed)) {
        if (counted.fetch_add(1) == 0) {
            first_size = size;
        }
        counted_allocation(size);
    }
}

void* allocate(std::size_t size)
{
    note(size);
    // malloc may return null for zero bytes, which or_throw would take for exhausted memory, so
    // one byte is requested; note has already been given the real size of 0.
    return std::malloc(size == 0 ? 1 : size);
}

void* allocate_aligned(std::size_t size, std::align_val_t alignment)
{
    note(size);
    const std::size_t align = static_cast<std::size_t>(alignment);
    void* memory = nullptr;
    // posix_memalign accepts only powers of two that are multiples of the pointer size, so with
    // 8-byte pointers an alignment of 4 is raised to 8 and 64 stays. Failure is a nonzero return,
    // turned here into the null that or_throw and the nothrow forms expect.
    return posix_memalign(&memory, align < sizeof(void*) ? sizeof(void*) : align, size == 0 ? 1 : size) == 0
               ? memory
               : nullptr;
}

void* or_throw(void* memory)
{
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

}  // namespace

// A counter, not a flag, so that marks can nest: counting stops when the last one on the thread is
// gone.
CountedThread::CountedThread() { ++thread_marks; }
CountedThread::~CountedThread() { --thread_marks; }
// The former state is kept and put back, so switches nest and must end in reverse order on their
// own thread. With false then true, left_out goes true, false, then true and false again as they
// end.
CountingSwitch::CountingSwitch(bool counted) : before_(left_out) { left_out = !counted; }
CountingSwitch::~CountingSwitch() { left_out = before_; }

// The tally is cleared before the window opens, so nothing counted is wiped. The state is global:
// a second window made while one is open would restart the first one's count.
AllocationWindow::AllocationWindow()
{
    counted = 0;
    first_size = 0;
    window_open = true;
}

AllocationWindow::~AllocationWindow()
{
    window_open = false;
}

// Counting ends before the totals are read, so allocations the caller makes afterwards, such as
// for failure messages, stay out of them.
AllocationTally AllocationWindow::close()
{
    window_open = false;
    return {counted.load(), first_size.load()};
}

// Keeps the call, and so the debugger's stop, in an optimised build.
volatile std::size_t last_counted_size = 0;

__attribute__((noinline)) void counted_allocation(std::size_t size)
{
    last_counted_size = size;
}

namespace {

// Where the allocations are made, in each case.
enum class Where { counted_thread, unmarked_thread, not_counted, counted_again, other_thread };

TEST(CountingAllocator, CountsOnlyTheCountedThreadsAllocationsInsideTheWindow)
{
    struct Case {
        const char* id;
        Where where;
        bool in_window;
        std::uint64_t expected;
    };
    constexpr Case kCases[] = {
        {"counted", Where::counted_thread, true, 3},
        {"window-closed", Where::counted_thread, false, 0},
        {"thread-not-marked", Where::unmarked_thread, true, 0},
        {"inside-not-counted", Where::not_counted, true, 0},
        {"counted-again-inside-not-counted", Where::counted_again, true, 3},
        {"another-thread", Where::other_thread, true, 0},
    };
    // A plain, an array and an over-aligned allocation, each called directly
    // so that no compiler leaves one out.
    const auto allocate_three = [] {
        ::operator delete(::operator new(24));
        ::operator delete[](::operator new[](40));
        ::operator delete(::operator new(64, std::align_val_t{64}), std::align_val_t{64});
    };
    for (const Case& c : kCases) {
        std::optional<CountedThread> thread_mark;
        if (c.where != Where::unmarked_thread) {
            thread_mark.emplace();
        }
        std::optional<AllocationWindow> window;
        if (c.in_window) {
            window.emplace();
        }
        switch (c.where) {
        case Where::not_counted: {
            const CountingSwitch standing_in(false);
            allocate_three();
            break;
        }
        case Where::counted_again: {
            const CountingSwitch standing_in(false);
            const CountingSwitch called_back(true);
            allocate_three();
            break;
        }
        case Where::other_thread: {
            // The switch covers what this thread allocates to start the other. It is thread-local,
            // so the expected 0 for the three allocations comes from the new thread's own
            // thread_marks of 0.
            const CountingSwitch starting(false);  // the thread's own state
            std::thread(allocate_three).join();
            break;
        }
        default:
            allocate_three();
        }
        const AllocationTally tally = window ? window->close() : AllocationTally{};
        EXPECT_EQ(tally.count, c.expected) << c.id;
        if (c.expected > 0) {
            EXPECT_EQ(tally.first_size, 24u) << c.id;
        }
    }
}

}  // namespace
}  // namespace skarveld::test

void* operator new(std::size_t size) { return skarveld::test::or_throw(skarveld::test::allocate(size)); }
void* operator new[](std::size_t size) { return skarveld::test::or_throw(skarveld::test::allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return skarveld::test::allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return skarveld::test::allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return skarveld::test::or_throw(skarveld::test::allocate_aligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return skarveld::test::or_throw(skarveld::test::allocate_aligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return skarveld::test::allocate_aligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return skarveld::test::allocate_aligned(size, alignment);
}

// free takes memory from both malloc and posix_memalign, so each delete form is the same and needs
// neither size nor alignment. Releases are not counted.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
