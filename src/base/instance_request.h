#pragma once
#include <cstdint>
#include <string>

#include "base/clock.h"

namespace skarveld {

// A request that a later start of the program sends to the running one,
// which the single-instance guard keeps from running itself: a named event
// on Windows, a FIFO in the user's runtime folder on Linux. Requests that
// come while none is being waited for count as one.
class RequestListener {
public:
    explicit RequestListener(const std::string& name);
    ~RequestListener();
    RequestListener(const RequestListener&) = delete;
    RequestListener& operator=(const RequestListener&) = delete;

    // False when the system could not make the request's name; wait then
    // only waits.
    bool listening() const { return handle_ != -1; }
    // Waits up to `timeout` for a request; true when one came.
    bool wait(Millis timeout);

private:
    std::intptr_t handle_ = -1;  // the event HANDLE, or the FIFO's descriptor
    std::string path_;           // the FIFO's, on Linux
};

// Sends the request to the program that listens under `name`; false when
// none does.
bool send_request(const std::string& name);

}  // namespace skarveld
