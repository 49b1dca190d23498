#pragma once
#include <cstdint>
#include <string>

#include "base/clock.h"

namespace skarveld {

// A request that a later start of the program sends to the running one,
// which the single-instance guard keeps from running itself: a named event
// on Windows, a FIFO in the user's private runtime folder on Linux
// (runtime_file). Requests that come while none is being waited for count
// as one. A name that another program made first is refused, never served:
// whoever made it could otherwise ask at will.
class RequestListener {
public:
    explicit RequestListener(const std::string& name);
    ~RequestListener();
    RequestListener(const RequestListener&) = delete;
    RequestListener& operator=(const RequestListener&) = delete;

    // False when the request's name was refused or could not be made; wait
    // then only waits.
    bool listening() const { return handle_ != -1; }
    // Why not, in a few words for the log; empty while listening.
    const std::string& refusal() const { return refusal_; }
    // Waits up to `timeout` for a request; true when one came.
    bool wait(Millis timeout);

private:
    std::intptr_t handle_ = -1;  // the event HANDLE, or the FIFO's descriptor
    std::string path_;           // the FIFO's, on Linux
    std::string refusal_;
};

// Sends the request to the program that listens under `name`; false when
// none does. On Linux only a FIFO of this user's gets it.
bool send_request(const std::string& name);

}  // namespace skarveld
