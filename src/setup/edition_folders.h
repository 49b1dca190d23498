#pragma once

namespace skarveld {

// Each edition's own folder, the one holding UserCfg.opt and exe.xml,
// relative to its application data folder (roaming for Steam, local for the
// Microsoft Store).
inline constexpr const char* kSteamEditionFolder = "Microsoft Flight Simulator 2024";
inline constexpr const char* kStoreEditionFolder = "Packages/Microsoft.Limitless_8wekyb3d8bbwe/LocalCache";

}  // namespace skarveld
