#pragma once
// What started the search that found the panel again, as the program's log
// tells it: the line of the search's cause, where the program logs one, is
// the last before "connected Port"; searches by the presence rule (after the
// loss, and every third period) log none.
#include <cstddef>
#include <string_view>

namespace skarveld::bench {

enum class RecoveryCause {
    port_error,      // the search at the loss the port's own error told of
    removal_notice,  // the search at the loss the system's removal notice told of
    arrival_notice,  // the search the system's arrival notice started
    port_back,       // the search started when the lost port opened again
    presence_rule,   // the search at the presence rule's loss, or a periodic one
};
inline constexpr std::size_t kRecoveryCauses = 5;

const char* cause_name(RecoveryCause cause);

// The cause of the search behind the log's last "connected Port" line,
// looking back to the one before it.
RecoveryCause last_recovery_cause(std::string_view log);

}  // namespace skarveld::bench
