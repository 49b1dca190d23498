/*
 * Serving is spaced by `kReportSpacing` from the last request served, so dropped ones never
 * postpone the next: after one at 0 ms, 4999 is dropped and 5000 served.
 */
#include "app/request_pacing.h"

namespace skarveld {

RequestVerdict RequestPacing::on_request(Millis now)
{
    if (!served_ || now - *served_ >= kReportSpacing) {
        served_ = now;
        told_ = false;
        return RequestVerdict::serve;
    }
    if (told_) {
        return RequestVerdict::drop;
    }
    told_ = true;
    return RequestVerdict::drop_and_tell;
}

}  // namespace skarveld
