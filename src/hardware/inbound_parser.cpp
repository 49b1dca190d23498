#include "hardware/inbound_parser.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "hardware/message_text.h"

namespace skarveld {
namespace {

std::size_t buffered_length(const InboundParser& parser)
{
    const char* end = std::find(parser.inDataBuffer, parser.inDataBuffer + kInDataCapacity - 1, '\0');
    return static_cast<std::size_t>(end - parser.inDataBuffer);
}

std::string_view buffered(const InboundParser& parser)
{
    return std::string_view(parser.inDataBuffer, buffered_length(parser));
}

// Where the unfinished message at the end of the buffer starts.
std::size_t end_of_last_message(std::string_view text)
{
    const std::size_t semicolon = text.rfind(';');
    return semicolon == std::string_view::npos ? 0 : semicolon + 1;
}

// Appends received text. When it does not all fit, whole messages are kept:
// the complete messages already buffered are never touched, the message
// that overflows is dropped entirely (its head already buffered, and its
// tail up to its ';' as it arrives), and the messages after it are taken
// again as far as they fit. No message is ever cut or joined to another.
void append_chunk(InboundParser& parser, std::string_view chunk)
{
    std::size_t length = buffered_length(parser);
    for (const char c : chunk) {
        if (parser.discarding != 0) {
            // Still inside a dropped message: its ';' ends the drop.
            parser.discarding = c == ';' ? 0 : 1;
        } else if (length + 1 < kInDataCapacity) {
            // Room left: keep the byte.
            parser.inDataBuffer[length++] = c;
        } else {
            // Full: drop the unfinished message at the end and the rest of it.
            length = end_of_last_message(std::string_view(parser.inDataBuffer, length));
            ++parser.dropped;
            parser.discarding = c == ';' ? 0 : 1;
        }
    }
    parser.inDataBuffer[length] = '\0';
}

// Whether a whole chunk can be read now. While complete messages fill the
// buffer, the bytes behind them wait in the port, so a burst is worked off
// without losing a message; a buffer holding no complete message (an
// overlong one) is still read, and the overflow rule drops that message.
bool can_take_chunk(const InboundParser& parser)
{
    const std::string_view text = buffered(parser);
    if (text.size() + kChunkSize < kInDataCapacity) {
        return true;
    }
    const auto message = first_message(text);
    return !message || !message->terminated;
}

}  // namespace

void Indata(InboundParser& parser, PanelPort& port)
{
    parser.recvstr[0] = '\0';
    if (!can_take_chunk(parser)) {
        return;
    }
    port.receiveData(parser.recvstr);
    append_chunk(parser, parser.recvstr);
}

void Indata(InboundParser& parser, std::string_view chunk)
{
    copy_without_nul(parser.recvstr, chunk.substr(0, kChunkSize));
    append_chunk(parser, parser.recvstr);
}

ParseOutcome process(InboundParser& parser, ValueFeedback& feedback)
{
    parser.split.reset();
    const bool dropped = std::exchange(parser.dropped, 0) != 0;
    const auto message = first_message(buffered(parser));
    if (!message || !message->terminated) {
        // Nothing complete yet: an unfinished message waits for its ';'.
        return {dropped ? Parsed::Dropped : Parsed::Waiting};
    }
    value_feedback(feedback, message->text);
    parser.split = std::string(code_text(message->text));
    return {Parsed::Message, leading_code(*parser.split)};
}

bool panel_input_arrived(const InboundParser& parser)
{
    return parser.recvstr[0] != '\0' && parser.recvstr[0] != '9';
}

int remove_current_message(InboundParser& parser)
{
    if (!parser.split) {
        parser.inCase = 0;
        return parser.inCase;
    }
    const std::string_view text = buffered(parser);
    const auto message = first_message(text);
    const std::size_t removed = message ? message->end : text.size();
    std::memmove(parser.inDataBuffer, parser.inDataBuffer + removed, text.size() - removed + 1);
    parser.inCase = leading_code(*parser.split);
    parser.split.reset();
    return parser.inCase;
}

}  // namespace skarveld
