/*
 * Turns copied traffic records into report lines. traffic_lines walks the records once, taking a
 * head record together with the continuation records behind it, and builds the line from the time
 * stamp, the record's words, its bytes, a cut mark, the outcome and the repeat count, in that
 * order. The helpers hold no state and each supply one of those pieces.
 */
#include "base/traffic_text.h"

#include <cstdio>
#include <string_view>

namespace skarveld {
namespace {

using Steady = std::chrono::steady_clock;

void append_printable(std::string& line, std::string_view bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5C, so that a literal backslash in the traffic cannot
        // be taken for the start of an escape.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            line += c;
        } else {
            // Backslash, x, two hex digits and the closing null.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        }
    }
}

std::string seconds(Steady::duration since_start)
{
    // Whole milliseconds, the rest dropped: 12045 ms becomes "12.045", the %03 keeping the zero
    // after the point.
    const long long elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%lld.%03lld", elapsed / 1000, elapsed % 1000);
    return stamp;
}

// The words for how the call went, after the record's own.
std::string outcome_words(const TrafficRecord& record)
{
    switch (record.outcome) {
    case TrafficOutcome::done:
        return {};
    case TrafficOutcome::done_after_refusal:
        return " (refused once, made again)";
    case TrafficOutcome::refused:
        // For a refresh list `data` counts the refused rows, so the words continue the sentence
        // begun in record_words: "refresh list of 40 events, 3 of them refused".
        return record.kind == TrafficKind::refresh_list ? ", " + std::to_string(record.data) + " of them refused"
                                                         : " refused";
    case TrafficOutcome::not_connected:
        return " not sent: no connection";
    case TrafficOutcome::write_failed:
        return " (write failed)";
    }
    return {};
}

// The record's line after its time stamp, its bytes still to come.
std::string record_words(const TrafficRecord& record)
{
    switch (record.kind) {
    case TrafficKind::panel_write:
        return "panel> ";
    case TrafficKind::panel_read:
        return "panel< ";
    case TrafficKind::event_sent:
        return "sim> event " + std::to_string(record.id) + " data " + std::to_string(record.data);
    case TrafficKind::refresh_list:
        return "sim> refresh list of " + std::to_string(record.id) + " events";
    case TrafficKind::variable_write:
        // std::to_string writes a float with six decimals, so 1.5 reads "1.500000".
        return "sim> set " + std::to_string(record.id) + " to " + std::to_string(record.value);
    case TrafficKind::connected:
        return "sim> connected";
    case TrafficKind::closed:
        return "sim> closed";
    case TrafficKind::event_received:
        return "sim< event " + std::to_string(record.id);
    case TrafficKind::quit:
        return "sim< quit";
    case TrafficKind::bytes_continued:
        return {};
    }
    return {};
}

// A view into the record itself, valid only while the record lives; `length` keeps the unused end
// of the array out.
std::string_view bytes_of(const TrafficRecord& record)
{
    return {record.bytes.data(), record.length};
}

}  // namespace

std::vector<std::string> traffic_lines(std::span<const TrafficRecord> records, Steady::time_point start)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    // The ring may have overwritten a run's first slot and kept its later ones; without their head
    // they have no kind or time to print.
    while (i < records.size() && records[i].kind == TrafficKind::bytes_continued) {
        ++i;
    }
    while (i < records.size()) {
        const TrafficRecord& record = records[i];
        std::string line = seconds(record.at - start) + " " + record_words(record);
        append_printable(line, bytes_of(record));
        // Steps past the head first, then over its continuations, which leaves i on the next head
        // or at the end.
        for (++i; i < records.size() && records[i].kind == TrafficKind::bytes_continued; ++i) {
            append_printable(line, bytes_of(records[i]));
        }
        // The cut mark and the repeat count come from the head, since continuation records carry
        // only bytes and a time.
        if (record.cut) {
            line += "...";
        }
        line += outcome_words(record);
        if (record.repeats > 1) {
            line += " (sent " + std::to_string(record.repeats) + " times, the last at " +
                    seconds(record.last - start) + ")";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace skarveld
