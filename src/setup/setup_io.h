#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace skarveld {

class FolderOps;

// Receives one text: a console trace line, or one log entry.
using TextSink = std::function<void(std::string_view)>;

// Writes to a sink that may be absent; the trace is off unless a front end
// attaches one.
inline void emit(const TextSink& sink, std::string_view text)
{
    if (sink) {
        sink(text);
    }
}

inline const char* true_false(bool value)
{
    return value ? "true" : "false";
}

// What the set-up reaches outside itself. The window passes the real folders,
// the real clock and its log; tests pass temporary folders, a fake clock and
// recorders.
struct SetupIo {
    FolderOps& files;
    Clock& clock;
    TextSink log;    // the program's log, one entry per call
    TextSink trace;  // diagnostics; empty means off
};

// The outcome of a folder operation that can fail for good.
struct SetupStatus {
    bool ok = true;
    std::string message;  // plain words for the user when not ok
};

}  // namespace skarveld
