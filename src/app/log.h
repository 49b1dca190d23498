#pragma once
#include <mutex>
#include <string>
#include <string_view>

#include "app/program_version.h"

namespace skarveld {

inline constexpr const char* version = SKARVELD_VERSION_TEXT;

// The text log. Every entry is one open-append-close under one lock, so
// entries from the three threads never interleave and other programs can read
// the file while the program runs. A file that cannot be opened is skipped
// silently: the program runs on without a log.
class Log {
public:
    explicit Log(std::string path = {}) : path_(std::move(path)) {}

    // Empties the log and writes the start-up line.
    void start();
    void append(std::string_view text);
    const std::string& path() const { return path_; }

private:
    void write(const char* mode, std::string_view text);

    std::string path_;
    std::mutex mutex_;
};

}  // namespace skarveld
