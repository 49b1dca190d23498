#pragma once

namespace skarveld {

// The iniBuilds aircraft's values published by the simulator module.
struct InibuildsState {
    int INI_EFIS_BAROMODE = 0;  // captain barometer mode, 3 = STD
    int INI_ECAM_BAROMODE = 0;  // first officer barometer mode, 3 = STD
    int A320v2_FD1 = 0;         // 1 on
    int A320v2_FD2 = 0;
    int A320v2_LS1 = 0;
    int A320v2_LS2 = 0;
};

}  // namespace skarveld
