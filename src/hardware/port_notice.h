#pragma once
#include <string_view>

namespace skarveld {

// What the system said about a COM port.
enum class PortChange { arrived, removed };

// The COM port a device name ends in, in any case ("COM5", "\\.\COM12",
// "com3"); 0 when it names none from 1 to 256.
int com_port_number(std::string_view name);

}  // namespace skarveld
