#pragma once
#include <string>
#include <string_view>

namespace skarveld {

// Paths in the set-up are UTF-8 text; the platform layer converts them.

// `folder` followed by `relative` (written with '/'), joined with the system's
// separator; no separator is doubled when the folder already ends in one, so a
// typed trailing backslash still names the same folder.
std::string join_path(std::string_view folder, std::string_view relative);

// One entry name: not empty, no separator, not "." or "..", no NUL. Only such
// names are ever removed from a folder.
bool is_plain_name(std::string_view name);

// A path the folder operations accept: absolute on this system and free of
// NUL. A relative path would depend on whatever the current directory is.
bool usable_path(std::string_view path);

}  // namespace skarveld
