#pragma once
#include <condition_variable>
#include <mutex>

namespace skarveld {

// Work that must never be cut in half by the end of the process, such as the
// removal of the installed module: once the gate is closed no such work
// starts, and closing it waits for the work in progress.
class WorkGate {
public:
    // False once the gate is closed: the work must not start.
    bool enter();
    void leave();
    void close();

private:
    std::mutex mutex_;
    std::condition_variable left_;
    int inside_ = 0;
    bool closed_ = false;
};

}  // namespace skarveld
