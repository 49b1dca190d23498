#pragma once
#include <optional>

#include "base/clock.h"

namespace skarveld {

// Diagnostics requests closer together than this after one served are
// dropped: each report hashes the module folders on the window thread.
inline constexpr Millis kReportSpacing{5000};

enum class RequestVerdict {
    serve,
    drop_and_tell,  // the first one dropped since the last served: told in the log
    drop,
};

// Serves at most one diagnostics request per kReportSpacing.
class RequestPacing {
public:
    RequestVerdict on_request(Millis now);

private:
    std::optional<Millis> served_;
    bool told_ = false;
};

}  // namespace skarveld
