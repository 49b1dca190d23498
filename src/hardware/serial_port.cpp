/*
 * Puts fault points in front of the platform's open, write and read: a due fault reports failure
 * without touching the port. SendData and ReciveData go through these wrappers, so they fail the
 * same way.
 */
#include "hardware/serial_port.h"

#include <cstring>

#include "base/fault_points.h"

namespace skarveld {

PortHandle OpenPort(int port)
{
    return fault_due(FaultPoint::port_open) ? kNoPort : platform_open_port(port);
}

int SendBytes(PortHandle h, const char* bytes, std::size_t size)
{
    return fault_due(FaultPoint::port_write) ? -1 : platform_send_bytes(h, bytes, size);
}

// A failed read takes nothing: the bytes wait for the next one.
int ReadAvailable(PortHandle h, char* buffer, int max_length)
{
    if (fault_due(FaultPoint::port_read)) {
        // A max_length of 0 still leaves room for the terminator, as the buffer holds one byte
        // more.
        if (buffer != nullptr && max_length >= 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    return platform_read_available(h, buffer, max_length);
}

int SendData(PortHandle h, const char* text)
{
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
