#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "hardware/panel_port.h"
#include "hardware/value_feedback.h"

namespace skarveld {

// Capacity of the accumulation buffer, its terminating NUL included.
inline constexpr std::size_t kInDataCapacity = 2560;

// The panel's messages as they arrive: one chunk per pass, accumulated, and
// the first complete message exposed. The value feedback it carries is kept
// apart, in ValueFeedback, for the profiles and encoders that read it.
struct InboundParser {
    // Received text
    char recvstr[kChunkSize + 1] = {};        // the chunk read in this pass; empty when nothing arrived
    char inDataBuffer[kInDataCapacity] = {};  // unread text, NUL-terminated; the first message is the current one
    int discarding = 0;                       // 1 while the rest of a message that did not fit is dropped
    int dropped = 0;                          // messages dropped for want of room since the last `process`

    // The current message
    std::optional<std::string> split;  // its code text (before the comma); none when no complete message waits
    int inCase = 0;                    // code of the message the profile loop removed in this pass
};

// The firmware build date (yyyymmdd) arrives as a message code in this range.
inline constexpr int kFirstBuildDate = 20230000;
inline constexpr int kLastBuildDate = 30000000;

constexpr bool is_build_date(int code)
{
    return code >= kFirstBuildDate && code <= kLastBuildDate;
}

// Reads what the panel sent into `recvstr` and appends it to `inDataBuffer`.
void Indata(InboundParser& parser, PanelPort& port);
// The same for a chunk already received, taken as one read delivers it: at
// most 256 bytes, without NUL bytes.
void Indata(InboundParser& parser, std::string_view chunk);

// What `process` found.
enum class Parsed {
    Waiting,  // no complete message: nothing buffered, or one still without its ';'
    Message,  // a message is exposed, with its code
    Dropped,  // none is exposed, and a message too long for the buffer was dropped
};

struct ParseOutcome {
    Parsed what = Parsed::Waiting;
    int code = 0;  // the exposed message's code
    bool operator==(const ParseOutcome&) const = default;
};

// Exposes the first complete message: records its value feedback and sets
// `split` to its code text, or none when no message is complete. A message
// whose ';' has not arrived yet waits for it, so it is never taken torn.
ParseOutcome process(InboundParser& parser, ValueFeedback& feedback);

// Whether the chunk of this pass holds the user's input: one that starts with
// '9' holds presence replies and state reports. The encoders hold window
// values back after input.
bool panel_input_arrived(const InboundParser& parser);

// Removes the exposed message from `inDataBuffer` (with any empty messages
// before it and its ';'), sets `inCase` to its code and returns it; `split`
// becomes none. With no message exposed nothing is removed and `inCase` is 0.
int remove_current_message(InboundParser& parser);

}  // namespace skarveld
