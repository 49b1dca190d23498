/*
 * Turns a raw device broadcast into a port event, checking the event, the header and the name in
 * turn, so that no field is read before the data is known to hold it.
 */
#include <windows.h>
#include <dbt.h>

#include <cstddef>
#include <string>

#include "app/device_change.h"

namespace skarveld {

std::optional<PortEvent> port_event(std::uintptr_t event, std::intptr_t data)
{
    if ((event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) || data == 0) {
        return std::nullopt;
    }
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
    constexpr std::size_t kNameAt = offsetof(DEV_BROADCAST_PORT_W, dbcp_name);
    // Also keeps the unsigned subtraction below from wrapping on a short size.
    if (header->dbch_size < kNameAt || header->dbch_devicetype != DBT_DEVTYP_PORT) {
        return std::nullopt;
    }
    // The name ends at its NUL or at the size the sender gave, whichever is first.
    const auto* port = reinterpret_cast<const DEV_BROADCAST_PORT_W*>(data);
    // With the name at byte 12, a size of 22 leaves room for 5 characters: "COM7" and its NUL.
    const std::size_t room = (header->dbch_size - kNameAt) / sizeof(wchar_t);
    std::string name;
    for (std::size_t i = 0; i < room && port->dbcp_name[i] != L'\0'; ++i) {
        const wchar_t c = port->dbcp_name[i];
        // A plain cast would keep only the low byte and turn U+0137 into '7', a false port digit.
        name += c < 0x80 ? static_cast<char>(c) : '?';
    }
    const int number = com_port_number(name);
    if (number == 0) {
        return std::nullopt;
    }
    return PortEvent{event == DBT_DEVICEARRIVAL ? PortChange::arrived : PortChange::removed, number};
}

}  // namespace skarveld
