/*
 * Looks a panel code up in two tables and stops at the first match, so a plain event hides a range
 * containing the same code, and the earlier of two overlapping ranges reacts.
 */
#include "profiles/common/reactions.h"

namespace skarveld {

void react_by_table(ProfileContext& context, int code, std::span<const PlainEvent> plain,
                    std::span<const CodeRange> ranges)
{
    for (const PlainEvent& row : plain) {
        if (row.code == code) {
            context.sim.transmit(row.event, row.data);
            return;
        }
    }
    for (const CodeRange& range : ranges) {
        if (code >= range.first && code <= range.last) {
            range.react(context, code);
            return;
        }
    }
}

}  // namespace skarveld
