// The inbound panel parser fed a byte stream in chunks the input chooses.
//
// Input: records of two control bytes and a chunk. The first control byte
// and the top bit of the second give the chunk's length (0 to 256 bytes,
// shorter at the end of the input); the second's low two bits how many
// passes follow the chunk, its bit 2 whether each pass removes the exposed
// message (the reader keeps up) or leaves it (the reader lags), and its bits
// 3 to 6 how many more times the chunk and its passes repeat, so that a
// short input can fill and overflow the buffer.
//
// Properties: the buffer stays terminated within its capacity; an exposed
// message is shorter than the buffer and is one that was sent, whole and in
// order, with its code as the text reads; a message left in place is exposed
// again unchanged; the values recorded are finite and the last input code in
// its range; while nothing overflowed no message is lost, and after the
// input every complete message has come out.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "hardware/inbound_parser.h"
#include "hardware/message_text.h"

namespace skarveld::fuzz {
namespace {

// The messages the parser took, split at their ';' (empty ones left out, as
// the parser skips them), and which of them may come out next.
class SentMessages {
public:
    void took(std::string_view chunk)
    {
        for (const char c : chunk) {
            if (c != ';') {
                partial_ += c;
            } else if (!partial_.empty()) {
                complete_.push_back(std::move(partial_));
                partial_.clear();
            }
        }
    }

    // Checks one exposed message against what was sent: while nothing was
    // dropped it must be the next one, else one of the following ones.
    void exposed(std::string_view text, bool anything_dropped)
    {
        if (exposed_again_) {
            FUZZ_CHECK(text == complete_[next_]);
            return;
        }
        if (anything_dropped) {
            while (next_ < complete_.size() && complete_[next_] != text) {
                ++next_;
            }
        }
        FUZZ_CHECK(next_ < complete_.size());
        if (next_ < complete_.size()) {
            FUZZ_CHECK(complete_[next_] == text);
        }
        exposed_again_ = true;
    }

    void removed()
    {
        exposed_again_ = false;
        ++next_;
    }

    bool all_out() const { return next_ >= complete_.size(); }

private:
    std::vector<std::string> complete_;
    std::string partial_;
    std::size_t next_ = 0;
    bool exposed_again_ = false;  // the exposed message was left in place
};

std::string_view buffered(const InboundParser& parser)
{
    return std::string_view(parser.inDataBuffer, std::strlen(parser.inDataBuffer));
}

void check_sound(const InboundParser& parser, const ValueFeedback& feedback)
{
    FUZZ_CHECK(std::memchr(parser.inDataBuffer, '\0', kInDataCapacity) != nullptr);
    FUZZ_CHECK(std::memchr(parser.recvstr, '\0', sizeof parser.recvstr) != nullptr);
    for (const float value : {feedback.HDG_value, feedback.SPD_value, feedback.ALT_value, feedback.VS_value,
                              feedback.baro_value}) {
        FUZZ_CHECK(std::isfinite(value));
    }
    FUZZ_CHECK(feedback.LLH == 777 || feedback.LLH <= 89 || (feedback.LLH >= 100 && feedback.LLH <= 899));
    for (const int flag : {feedback.NEW_FIRMWARE, feedback.HDG_value_dash, feedback.SPD_value_dash,
                           feedback.VS_value_dash, feedback.hdg_initial_brute, feedback.spd_initial_brute,
                           feedback.alt_initial_brute, feedback.vs_initial_brute, feedback.baro_initial_brute}) {
        FUZZ_CHECK(flag == 0 || flag == 1);
    }
}

struct Run {
    InboundParser parser;
    ValueFeedback feedback;
    SentMessages sent;
    bool anything_dropped = false;

    void chunk(std::string_view bytes)
    {
        Indata(parser, bytes);
        const std::size_t taken = std::strlen(parser.recvstr);
        FUZZ_CHECK(taken <= bytes.size() && taken <= static_cast<std::size_t>(kChunkSize));
        FUZZ_CHECK(panel_input_arrived(parser) == (taken != 0 && parser.recvstr[0] != '9'));
        sent.took(std::string_view(parser.recvstr, taken));
        anything_dropped = anything_dropped || parser.dropped != 0;
        check_sound(parser, feedback);
    }

    // One pass: process, and the removal if the reader keeps up. False when
    // no message was exposed.
    bool pass(bool remove)
    {
        const ParseOutcome outcome = process(parser, feedback);
        FUZZ_CHECK(parser.dropped == 0);
        check_sound(parser, feedback);
        const auto first = first_message(buffered(parser));
        if (outcome.what != Parsed::Message) {
            FUZZ_CHECK(!parser.split.has_value());
            FUZZ_CHECK(!first || !first->terminated);
            return false;
        }
        FUZZ_CHECK(parser.split.has_value() && first && first->terminated);
        if (!parser.split || !first) {
            return false;
        }
        // Never longer than the buffer can hold with its ';' and NUL.
        FUZZ_CHECK(first->text.size() + 2 <= kInDataCapacity);
        FUZZ_CHECK(*parser.split == code_text(first->text));
        FUZZ_CHECK(parser.split->find_first_of(";,") == std::string::npos);
        FUZZ_CHECK(outcome.code == leading_code(*parser.split));
        sent.exposed(first->text, anything_dropped);
        if (remove) {
            const std::size_t before = buffered(parser).size();
            FUZZ_CHECK(remove_current_message(parser) == outcome.code);
            FUZZ_CHECK(parser.inCase == outcome.code && !parser.split);
            FUZZ_CHECK(buffered(parser).size() + first->text.size() + 1 <= before);
            sent.removed();
        }
        return true;
    }
};

}  // namespace
}  // namespace skarveld::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace skarveld;
    fuzz::Input input(data, size);
    fuzz::Run run;
    while (!input.empty()) {
        const std::uint8_t length = input.byte();
        const std::uint8_t control = input.byte();
        const std::string_view chunk = input.bytes(static_cast<std::size_t>(length) + (control >> 7));
        const bool remove = (control & 4) != 0;
        for (int repeat = 0; repeat <= ((control >> 3) & 15); ++repeat) {
            run.chunk(chunk);
            for (int pass = 0; pass < (control & 3); ++pass) {
                run.pass(remove);
            }
        }
    }
    // At the end, the messages still buffered are the next ones sent, in
    // order: a few come out through the parser, the rest are read straight
    // from the buffer (draining a full buffer pass by pass would cost more
    // than all the rest of a run). None is lost unless the buffer overflowed.
    for (int pass = 0; pass < 8 && run.pass(true); ++pass) {
    }
    std::string_view rest = fuzz::buffered(run.parser);
    while (const auto message = first_message(rest)) {
        if (!message->terminated) {
            break;
        }
        run.sent.exposed(message->text, run.anything_dropped);
        run.sent.removed();
        rest.remove_prefix(message->end);
    }
    FUZZ_CHECK(run.anything_dropped || run.sent.all_out());
    return 0;
}
