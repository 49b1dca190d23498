#include <windows.h>

#include "base/instance_request.h"
#include "base/wide_text.h"

namespace skarveld {

RequestListener::RequestListener(const std::string& name)
{
    // Auto-reset: one wait takes one request, and requests in between merge.
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, utf16_of(name).c_str());
    if (event == nullptr) {
        refusal_ = "its event could not be made";
        return;
    }
    // An event that existed before is another program's, which could set it
    // at will.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(event);
        refusal_ = "its event was made by another program first";
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(event);
}

RequestListener::~RequestListener()
{
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

bool RequestListener::wait(Millis timeout)
{
    if (handle_ == -1) {
        // Uses up the timeout, so a caller that waits in a loop does not spin.
        Sleep(static_cast<DWORD>(timeout.count()));
        return false;
    }
    return WaitForSingleObject(reinterpret_cast<HANDLE>(handle_), static_cast<DWORD>(timeout.count())) ==
           WAIT_OBJECT_0;
}

bool send_request(const std::string& name)
{
    const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, utf16_of(name).c_str());
    if (event == nullptr) {
        return false;
    }
    const bool sent = SetEvent(event) != 0;
    CloseHandle(event);
    return sent;
}

}  // namespace skarveld
