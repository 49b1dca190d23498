#include "soak_causes.h"

namespace skarveld::bench {
namespace {

constexpr std::string_view kConnected = "-Brindlecove - connected Port:";

struct CauseLine {
    std::string_view start;  // of the text between "-Brindlecove - " and " - Port:"
    std::string_view end;
    RecoveryCause cause;
};

constexpr CauseLine kCauseLines[] = {
    {"Port error ", ", panel lost", RecoveryCause::port_error},
    {"Port removal notice", ", panel lost", RecoveryCause::removal_notice},
    {"Port arrival notice", "", RecoveryCause::arrival_notice},
    {"Port back", "", RecoveryCause::port_back},
};

constexpr std::string_view kStart = "-Brindlecove - ";

// The cause that the entry at the start of `entry` names, if it names one.
// Entries follow each other without a line break where the one before
// ended without it ("MSFS ON.").
bool entry_cause(std::string_view entry, RecoveryCause& cause)
{
    const std::size_t port = entry.find(" - Port:");
    const std::size_t line_end = entry.find('\n');
    if (port == std::string_view::npos || port > line_end) {
        return false;
    }
    const std::string_view what = entry.substr(kStart.size(), port - kStart.size());
    for (const CauseLine& row : kCauseLines) {
        if (what.starts_with(row.start) && what.ends_with(row.end)) {
            cause = row.cause;
            return true;
        }
    }
    return false;
}

}  // namespace

const char* cause_name(RecoveryCause cause)
{
    switch (cause) {
    case RecoveryCause::port_error: return "port error at the loss";
    case RecoveryCause::removal_notice: return "removal notice at the loss";
    case RecoveryCause::arrival_notice: return "arrival notice";
    case RecoveryCause::port_back: return "lost port open again";
    case RecoveryCause::presence_rule: return "presence rule";
    }
    return "";
}

RecoveryCause last_recovery_cause(std::string_view log)
{
    const std::size_t found = log.rfind(kConnected);
    if (found == std::string_view::npos) {
        return RecoveryCause::presence_rule;
    }
    const std::size_t before = log.rfind(kConnected, found == 0 ? 0 : found - 1);
    const std::size_t from = before == std::string_view::npos || before == found ? 0 : before;
    const std::string_view between = log.substr(from, found - from);
    RecoveryCause cause = RecoveryCause::presence_rule;
    for (std::size_t at = between.find(kStart); at != std::string_view::npos; at = between.find(kStart, at + 1)) {
        RecoveryCause named{};
        if (entry_cause(between.substr(at), named)) {
            cause = named;
        }
    }
    return cause;
}

}  // namespace skarveld::bench
