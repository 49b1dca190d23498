/*
 * Puts injectable failures in front of the platform layer and builds the simpler calls on top.
 * SendData goes through SendBytes to WritePort, and ReciveData through ReadAvailable to ReadPort,
 * so an injected failure reaches their callers too.
 */
#include "hardware/serial_port.h"

#include <cstring>

#include "base/fault_points.h"

namespace skarveld {

PortHandle OpenPort(int port)
{
    return fault_due(FaultPoint::port_open) ? kNoPort : platform_open_port(port);
}

namespace {

// An injected failure is a passing one: the device stays.
constexpr PortError kInjected{PortFailure::transient, 0};

}  // namespace

PortOutcome WritePort(PortHandle h, const char* bytes, std::size_t size)
{
    // An injected failure returns before the platform call, so no byte is sent.
    return fault_due(FaultPoint::port_write) ? PortOutcome{-1, kInjected} : platform_send_bytes(h, bytes, size);
}

int SendBytes(PortHandle h, const char* bytes, std::size_t size)
{
    return WritePort(h, bytes, size).count;
}

// A failed read takes nothing: the bytes wait for the next one.
PortOutcome ReadPort(PortHandle h, char* buffer, int max_length)
{
    if (fault_due(FaultPoint::port_read)) {
        if (buffer != nullptr && max_length >= 0) {
            // Keeps the buffer terminated at the count, here 0, as a real read does.
            buffer[0] = '\0';
        }
        return {0, kInjected};
    }
    return platform_read_available(h, buffer, max_length);
}

int ReadAvailable(PortHandle h, char* buffer, int max_length)
{
    return ReadPort(h, buffer, max_length).count;
}

bool port_opens(int port)
{
    const PortHandle h = OpenPort(port);
    // The handle is a plain value, so it can still be tested after the close.
    ClosePort(h);
    return !h.is_none();
}

int SendData(PortHandle h, const char* text)
{
    // Checked here because strlen needs a real string.
    if (text == nullptr) {
        return -1;
    }
    return SendBytes(h, text, std::strlen(text));
}

int ReciveData(PortHandle h, char* buffer, int max_length)
{
    return ReadAvailable(h, buffer, max_length) > 0 ? 1 : 0;
}

}  // namespace skarveld
