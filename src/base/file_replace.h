#pragma once
#include <string>
#include <string_view>

namespace skarveld {

// Replaces the content of the file at `path` (UTF-8) with `bytes`, whole or
// not at all: they go to a file beside it, which then takes its place. A
// write cut short (a full disk, a failing drive, the program ended) leaves
// the old content, never an empty or half-written file that would read as
// a different setting. False when the old content stayed.
bool replace_file(const std::string& path, std::string_view bytes);

}  // namespace skarveld
