#include "hardware/serial_port.h"

#include <cstring>

namespace skarveld {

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
