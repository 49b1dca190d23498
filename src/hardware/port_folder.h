#pragma once
#include <string>

namespace skarveld {

// Linux: the folder whose entries com<n> name the COM ports, as Wine's
// dosdevices do: $SKARVELD_PORT_DIR, else $HOME/.skarveld/dosdevices, read
// on every call; empty when neither is set.
std::string port_folder();

}  // namespace skarveld
