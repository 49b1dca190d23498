#pragma once
// Windows only: the device notices that the system broadcasts to top-level
// windows (WM_DEVICECHANGE), as far as the panel's ports go.
#include <cstdint>
#include <optional>

#include "hardware/port_notice.h"

namespace skarveld {

struct PortEvent {
    PortChange change;
    int port;
};

// The COM port that a WM_DEVICECHANGE with this WPARAM and LPARAM tells of,
// and what became of it: DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE of a
// DBT_DEVTYP_PORT named COM1 to COM256. None for anything else.
std::optional<PortEvent> port_event(std::uintptr_t event, std::intptr_t data);

}  // namespace skarveld
