#include <windows.h>

#include <climits>
#include <new>
#include <string>

#include "hardware/serial_port.h"

namespace skarveld {
namespace {

HANDLE handle_of(PortHandle h) { return reinterpret_cast<HANDLE>(h.os); }

// Time-outs of a freshly opened port, in milliseconds.
constexpr COMMTIMEOUTS kOpenTimeouts{
    .ReadIntervalTimeout = 50,
    .ReadTotalTimeoutMultiplier = 10,
    .ReadTotalTimeoutConstant = 50,
    .WriteTotalTimeoutMultiplier = 10,
    .WriteTotalTimeoutConstant = 50,
};

// A read returns at once with whatever is buffered. The write time-outs set
// here stay in force for every later write on the port.
constexpr COMMTIMEOUTS kReadNowTimeouts{
    .ReadIntervalTimeout = MAXDWORD,
    .ReadTotalTimeoutMultiplier = 0,
    .ReadTotalTimeoutConstant = 0,
    .WriteTotalTimeoutMultiplier = MAXDWORD,
    .WriteTotalTimeoutConstant = MAXDWORD,
};

// The events a port reports: bytes arriving.
constexpr DWORD kPortEvents = EV_RXCHAR;

enum class Pending { Wait, Cancel };

// Runs one read or write that `start` begins on the overlapped port and
// waits for its end, so it blocks under the port's time-outs as a call on a
// port opened without FILE_FLAG_OVERLAPPED would. With Pending::Cancel an
// operation that did not end at once is cancelled instead: Wine keeps an
// overlapped read pending until a byte comes, whatever the time-outs say.
// The error it failed with, 0 when it worked; `done` is the count transferred.
template <typename Start>
DWORD transfer(HANDLE port, Pending pending, DWORD& done, Start start)
{
    done = 0;
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (overlapped.hEvent == nullptr) {
        return GetLastError();
    }
    BOOL ok = start(&overlapped);
    DWORD error = ok ? 0 : GetLastError();
    const bool started = ok || error == ERROR_IO_PENDING;
    const bool cancelled = !ok && started && pending == Pending::Cancel && CancelIoEx(port, &overlapped);
    if (started) {
        ok = GetOverlappedResult(port, &overlapped, &done, TRUE);
        error = ok ? 0 : GetLastError();
        // What a cancelled operation moved before it ended still counts.
        if (!ok && cancelled && error == ERROR_OPERATION_ABORTED) {
            error = 0;
        }
    }
    CloseHandle(overlapped.hEvent);
    return error;
}

PortError error_of(DWORD code)
{
    return {port_failure(code), code};
}

// A cancelled wait, or one whose port was closed, ends at once; only a
// broken driver keeps one longer than this.
constexpr DWORD kWaitEndLimitMs = 1000;

// Errors a port's handle gives once its device has gone.
constexpr DWORD kRemovalErrors[] = {
    // A removed USB serial device, on Windows.
    ERROR_ACCESS_DENIED,
    ERROR_BAD_COMMAND,
    ERROR_OPERATION_ABORTED,
    ERROR_DEVICE_REMOVED,
    // A pseudo-terminal whose other end closed, under Wine.
    ERROR_NOT_READY,
    ERROR_BROKEN_PIPE,
    // Serial drivers for a device that stopped or went.
    ERROR_GEN_FAILURE,
    ERROR_DEVICE_NOT_CONNECTED,
    ERROR_INVALID_HANDLE,
};

}  // namespace

PortFailure port_failure(unsigned long os_error)
{
    for (const DWORD code : kRemovalErrors) {
        if (code == os_error) {
            return PortFailure::removed;
        }
    }
    return PortFailure::transient;
}

// One WaitCommEvent at a time, with the event it sets. Kept on the heap so
// that a wait the OS never ends can be left to it (see end_wait).
struct PortArrivalState {
    OVERLAPPED overlapped{};
    HANDLE event = nullptr;
    DWORD events = 0;
    // The port of a WaitCommEvent not yet collected; null when none.
    HANDLE waiting_on = nullptr;
};

namespace {

PortArrivalState* new_arrival_state()
{
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (event == nullptr) {
        return nullptr;
    }
    auto* state = new (std::nothrow) PortArrivalState;
    if (state == nullptr) {
        CloseHandle(event);
        return nullptr;
    }
    state->event = event;
    return state;
}

bool is_set(HANDLE event) { return WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }

// Collects the outstanding wait, cancelling it unless it has already ended.
// False when it did not end in time: the OS may still write into the state
// and set its event, so the state must be neither reused nor freed.
bool end_wait(PortArrivalState& state)
{
    if (state.waiting_on == nullptr) {
        return true;
    }
    if (!is_set(state.event)) {
        // Windows ends the wait on the cancel; Wine's wait ignores it but
        // ends once the mask is set again, to the one the port has. Both
        // fail harmlessly when the port was closed meanwhile: closing it
        // ends the wait with an error all the same.
        CancelIoEx(state.waiting_on, &state.overlapped);
        SetCommMask(state.waiting_on, kPortEvents);
        if (WaitForSingleObject(state.event, kWaitEndLimitMs) != WAIT_OBJECT_0) {
            return false;
        }
    }
    // With the event set this returns at once, without using the handle.
    DWORD ignored = 0;
    GetOverlappedResult(state.waiting_on, &state.overlapped, &ignored, TRUE);
    state.waiting_on = nullptr;
    return true;
}

// Frees the state once no wait can write into it; one whose wait did not end
// is left allocated, event and all.
void release_arrival_state(PortArrivalState* state)
{
    if (state != nullptr && end_wait(*state)) {
        CloseHandle(state->event);
        delete state;
    }
}

}  // namespace

PortHandle platform_open_port(int port)
{
    const std::wstring name = L"\\\\.\\COM" + std::to_wstring(port);
    // Overlapped, so a wait for bytes can be pending while the port is used.
    HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return kNoPort;
    }
    COMMTIMEOUTS timeouts = kOpenTimeouts;
    if (!SetCommTimeouts(h, &timeouts) || !SetCommMask(h, kPortEvents)) {
        CloseHandle(h);
        return kNoPort;
    }
    // Bytes that waited while nobody had the port open belong to nobody and
    // must not pass as a probe answer.
    PurgeComm(h, PURGE_RXCLEAR);
    return PortHandle{reinterpret_cast<std::intptr_t>(h)};
}

int SetPortBoudRate(PortHandle h, int rate)
{
    DCB state{};
    state.DCBlength = sizeof state;
    if (h.is_none() || rate <= 0 || !GetCommState(handle_of(h), &state)) {
        return 0;
    }
    state.BaudRate = static_cast<DWORD>(rate);
    return SetCommState(handle_of(h), &state) ? 1 : 0;
}

PortOutcome platform_send_bytes(PortHandle h, const char* bytes, std::size_t size)
{
    if (h.is_none() || bytes == nullptr || size > INT_MAX) {
        return {-1, {}};
    }
    const HANDLE port = handle_of(h);
    DWORD written = 0;
    const DWORD error = transfer(port, Pending::Wait, written, [&](OVERLAPPED* overlapped) {
        return WriteFile(port, bytes, static_cast<DWORD>(size), nullptr, overlapped);
    });
    return error == 0 ? PortOutcome{static_cast<int>(written), {}} : PortOutcome{-1, error_of(error)};
}

PortOutcome platform_read_available(PortHandle h, char* buffer, int max_length)
{
    if (buffer == nullptr || max_length < 0) {
        return {};
    }
    buffer[0] = '\0';
    if (h.is_none() || max_length == 0) {
        return {};
    }
    COMMTIMEOUTS timeouts = kReadNowTimeouts;
    if (!SetCommTimeouts(handle_of(h), &timeouts)) {
        return {0, error_of(GetLastError())};
    }
    const HANDLE port = handle_of(h);
    DWORD read = 0;
    const DWORD error = transfer(port, Pending::Cancel, read, [&](OVERLAPPED* overlapped) {
        return ReadFile(port, buffer, static_cast<DWORD>(max_length), nullptr, overlapped);
    });
    if (error != 0 || read > static_cast<DWORD>(max_length)) {
        read = 0;
    }
    buffer[read] = '\0';
    return {static_cast<int>(read), error == 0 ? PortError{} : error_of(error)};
}

void ClosePort(PortHandle h)
{
    if (!h.is_none()) {
        CloseHandle(handle_of(h));
    }
}

PortArrival::PortArrival() = default;

PortArrival::~PortArrival()
{
    release_arrival_state(state_);
}

std::intptr_t PortArrival::arm(PortHandle h, PortError* error)
{
    PortError ignored;
    PortError& failure = error != nullptr ? *error : ignored;
    failure = {};
    const HANDLE port = handle_of(h);
    if (state_ != nullptr && state_->waiting_on != nullptr) {
        if (!h.is_none() && state_->waiting_on == port && !is_set(state_->event)) {
            return reinterpret_cast<std::intptr_t>(state_->event);
        }
        if (!end_wait(*state_)) {
            state_ = nullptr;  // left to the OS, see release_arrival_state
        }
    }
    if (h.is_none()) {
        return -1;
    }
    if (state_ == nullptr && (state_ = new_arrival_state()) == nullptr) {
        return -1;
    }
    PortArrivalState& state = *state_;
    const auto waitable = reinterpret_cast<std::intptr_t>(state.event);
    ResetEvent(state.event);
    // A wait ends only for bytes that arrive after the last one ended, so
    // bytes that already wait make the waitable ready now.
    COMSTAT queue{};
    DWORD errors = 0;
    if (!ClearCommError(port, &errors, &queue)) {
        failure = error_of(GetLastError());
        return -1;
    }
    if (queue.cbInQue > 0) {
        SetEvent(state.event);
        return waitable;
    }
    state.overlapped = OVERLAPPED{};
    state.overlapped.hEvent = state.event;
    if (WaitCommEvent(port, &state.events, &state.overlapped)) {
        SetEvent(state.event);
        return waitable;
    }
    if (const DWORD refused = GetLastError(); refused != ERROR_IO_PENDING) {
        failure = error_of(refused);
        return -1;
    }
    state.waiting_on = port;
    return waitable;
}

}  // namespace skarveld
