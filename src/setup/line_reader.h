#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace skarveld {

// Files the set-up reads are a few kilobytes; reading stops here so that a
// huge or endless file cannot stall the window.
inline constexpr std::size_t kMaxReadBytes = 1 << 20;

// Calls `on_line` with every line of `path` that holds at most `max_length`
// characters, without its line end ("\n" or "\r\n"). A longer line is skipped
// whole, so no piece of it passes for a line of its own. Returns false when
// the file cannot be opened.
bool read_lines(const std::string& path, std::size_t max_length,
                const std::function<void(std::string_view)>& on_line);

}  // namespace skarveld
