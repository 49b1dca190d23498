#pragma once
#include <string>
#include <string_view>

#include "base/clock.h"

namespace skarveld {

// What became of a replacement.
struct ReplaceStatus {
    bool ok = true;
    std::string reason;  // why the old content stayed, in a few words; empty when ok
};

// Replaces the content of the file at `path` (UTF-8) with `bytes`, whole or
// not at all: they go to a file beside it, flushed to the disk, which then
// takes its place. A write cut short (a full disk, a failing drive, the
// program ended, the power lost) leaves the old content, never an empty or
// half-written file that would read as a different setting. A file that
// another program holds for a moment (a scanner, an indexer) or that refuses
// access is tried again over about a second, waiting on `clock`.
ReplaceStatus replace_file(const std::string& path, std::string_view bytes, Clock& clock);

}  // namespace skarveld
