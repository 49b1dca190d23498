#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "sim/simconnect_abi.h"

namespace skarveld::simdouble {

namespace sc = skarveld::simconnect;
using Steady = std::chrono::steady_clock;

// Raises the event a client gave SimConnect_Open: on Linux the handle's value
// is an eventfd (it gets an 8-byte 1 added), on Windows an event (SetEvent).
void raise_client_event(sc::HANDLE event);

// Readies the signalling thread: on Linux it is named "simdouble frame" (so
// that CPU figures can tell the double's own thread from the client's), and
// its timers are made exact, so a frame's signal comes when the frame starts
// as the simulator's would, not up to the default 50 us slack later.
void prepare_frame_thread();

// Keeps the library loaded while the signalling thread runs, and lets it go.
// On Windows a client that unloads it without closing would otherwise hang:
// the unload holds the loader lock, which the thread's exit needs.
void* hold_library();
void release_library(void* held);

// Holds the signalling thread until a time or until it is woken; a wake stays
// until reset, so one that comes before the sleep is not lost.
class FrameSleeper {
public:
    FrameSleeper();
    ~FrameSleeper();
    FrameSleeper(const FrameSleeper&) = delete;
    FrameSleeper& operator=(const FrameSleeper&) = delete;

    // False when woken, true once `deadline` has passed.
    bool sleep_until(Steady::time_point deadline);
    void wake();
    void reset();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The client's event, raised as the real library raises it: at every frame
// boundary of the realtime clock (the simulator has messages each visual
// frame) and whenever the double says messages are waiting. A thread of its
// own sleeps from frame to frame; it knows only the start time and the frame
// rate, never the world.
class ClientEvent {
public:
    // Frame k begins at `start` + frame_start_ms(k) of the steady clock, the
    // clock the library and the bridge's real clock run on.
    ClientEvent(Steady::time_point start, double frames_per_second);
    ~ClientEvent();
    ClientEvent(const ClientEvent&) = delete;
    ClientEvent& operator=(const ClientEvent&) = delete;

    // Raises `event` now and at every frame boundary from now on, in place of
    // any event before it.
    void start(sc::HANDLE event);
    // No raise after this returns: the client may close its event.
    void stop();
    bool started() const { return thread_.joinable(); }
    // Raises the event now, when started, unless a raise since the client's
    // last dispatch is still waiting for it: that dispatch delivers all.
    void raise_once();
    // The client dispatches now: the next raise_once() signals again.
    void dispatching();

private:
    // Ends the thread; stop() also lets the library go.
    void halt();
    void run();
    Steady::time_point next_frame_start(Steady::time_point now) const;

    const Steady::time_point start_;
    const double frames_per_second_;
    std::mutex mutex_;  // over event_ and every raise
    sc::HANDLE event_ = nullptr;
    bool raised_ = false;  // by raise_once(), since the last dispatch
    FrameSleeper sleeper_;
    std::thread thread_;
    void* held_ = nullptr;
};

}  // namespace skarveld::simdouble
