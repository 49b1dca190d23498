#pragma once

namespace skarveld {

// Texts of the start page, in UTF-8. "\xC2\xA0" is a no-break space (U+00A0),
// kept apart in its own literal so no letter after it joins the escape.

inline constexpr const char* kBothDetected = "Steam and Windows Store are detected.";
inline constexpr const char* kStoreDetected = "Windows Store Version is detected.";
inline constexpr const char* kSteamDetected = "Steam Version is detected.";
inline constexpr const char* kNoneDetected = "The MSFS community folder can't be found.";
inline constexpr const char* kVerifyCaution = "Caution: Verify the correct Community location or modify before install.";
inline constexpr const char* kLocateCaution = "Please locate in the following section.";
inline constexpr const char* kNoAppdata = "Can't locate Appdata folder. Please manually select the path.";
inline constexpr const char* kCommunityNotFound =
    "Unable to locate MSFS Community folder. Please manually select it here if you are using boxed edition or "
    "have custom"
    "\xC2\xA0"
    "location.";
inline constexpr const char* kSteamNotDetected =
    "Not detected, please select the community folder if you are using"
    "\xC2\xA0"
    "Steam"
    "\xC2\xA0"
    "install.";
inline constexpr const char* kStoreNotDetected =
    "Not detected, please select the community folder if you are using"
    "\xC2\xA0"
    "Microsoft store or xbox"
    "\xC2\xA0"
    "install.";

// The label shown when Install is given a folder that does not exist.
inline constexpr const char* kFoldernotfound =
    "Folder"
    "\xC2\xA0"
    "not"
    "\xC2\xA0"
    "found.";

}  // namespace skarveld
