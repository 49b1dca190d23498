#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "hardware/panel_port.h"

namespace skarveld {

// Capacity of the accumulation buffer, its terminating NUL included.
inline constexpr std::size_t kInDataCapacity = 2560;

// The panel's messages as they arrive: one chunk per pass, accumulated, and
// the first complete message exposed with its value feedback recorded.
struct InboundParser {
    // Received text
    char recvstr[kChunkSize + 1] = {};        // the chunk read in this pass; empty when nothing arrived
    char inDataBuffer[kInDataCapacity] = {};  // unread text, NUL-terminated; the first message is the current one
    int discarding = 0;                       // 1 while the rest of a message that did not fit is dropped

    // The current message
    std::optional<std::string> split;  // its code text (before the comma); none when no complete message waits
    int inCase = 0;                    // code of the message the profile loop removed in this pass
    int LLH = 777;                     // last user-input code: at most 89, or 100 to 899

    // Value feedback
    int NEW_FIRMWARE = 0;  // 1 once a value-carrying code arrived with a value
    float HDG_value = 0;   // degrees
    float SPD_value = 0;   // knots, or Mach times 100
    float ALT_value = 0;   // feet
    float VS_value = 0;    // feet per minute, or flight path angle in degrees times 1000
    float baro_value = 0;  // hPa, or inHg times 100
    int HDG_value_dash = 0;
    int SPD_value_dash = 0;
    int VS_value_dash = 0;
    int hdg_initial_brute = 0;
    int spd_initial_brute = 0;
    int alt_initial_brute = 0;
    int vs_initial_brute = 0;
    int baro_initial_brute = 0;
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

// Exposes the first complete message: records its value feedback and sets
// `split` to its code text, or none when no message is complete. A message
// whose ';' has not arrived yet waits for it, so it is never taken torn.
void process(InboundParser& parser);

// Records the value feedback of one message (without its ';').
void value_feedback(InboundParser& parser, std::string_view message);

// Removes the exposed message from `inDataBuffer` (with any empty messages
// before it and its ';'), sets `inCase` to its code and returns it; `split`
// becomes none. With no message exposed nothing is removed and `inCase` is 0.
int remove_current_message(InboundParser& parser);

}  // namespace skarveld
