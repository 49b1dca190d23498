#include <windows.h>

#include <climits>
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

}  // namespace

PortHandle OpenPort(int port)
{
    const std::wstring name = L"\\\\.\\COM" + std::to_wstring(port);
    HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return kNoPort;
    }
    COMMTIMEOUTS timeouts = kOpenTimeouts;
    if (!SetCommTimeouts(h, &timeouts) || !SetCommMask(h, EV_RXCHAR)) {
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

int SendBytes(PortHandle h, const char* bytes, std::size_t size)
{
    if (h.is_none() || bytes == nullptr || size > INT_MAX) {
        return -1;
    }
    DWORD written = 0;
    if (!WriteFile(handle_of(h), bytes, static_cast<DWORD>(size), &written, nullptr)) {
        return -1;
    }
    return static_cast<int>(written);
}

int ReadAvailable(PortHandle h, char* buffer, int max_length)
{
    if (buffer == nullptr || max_length < 0) {
        return 0;
    }
    buffer[0] = '\0';
    COMMTIMEOUTS timeouts = kReadNowTimeouts;
    if (h.is_none() || max_length == 0 || !SetCommTimeouts(handle_of(h), &timeouts)) {
        return 0;
    }
    DWORD read = 0;
    if (!ReadFile(handle_of(h), buffer, static_cast<DWORD>(max_length), &read, nullptr) ||
        read > static_cast<DWORD>(max_length)) {
        read = 0;
    }
    buffer[read] = '\0';
    return static_cast<int>(read);
}

void ClosePort(PortHandle h)
{
    if (!h.is_none()) {
        CloseHandle(handle_of(h));
    }
}

}  // namespace skarveld
