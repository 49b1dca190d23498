#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "hardware/inbound_parser.h"
#include "hardware/message_text.h"

namespace skarveld {
namespace {

constexpr unsigned kSeed = 20240611;

// The parser's state is sound whatever arrived: the buffer is terminated
// within its capacity, values are finite and the exposed code is one message.
void expect_sound(const InboundParser& parser, const ValueFeedback& feedback, int iteration)
{
    ASSERT_NE(std::memchr(parser.inDataBuffer, '\0', kInDataCapacity), nullptr) << iteration;
    ASSERT_NE(std::memchr(parser.recvstr, '\0', sizeof parser.recvstr), nullptr) << iteration;
    for (const float value : {feedback.HDG_value, feedback.SPD_value, feedback.ALT_value, feedback.VS_value, feedback.baro_value}) {
        ASSERT_TRUE(std::isfinite(value)) << iteration;
    }
    if (parser.split) {
        ASSERT_EQ(parser.split->find_first_of(";,"), std::string::npos) << iteration;
    }
}

TEST(ParserFuzz, RandomBytesNeverBreakTheParser)
{
    std::mt19937 random(kSeed);
    // Mostly the protocol's own characters, so that framing paths are hit often.
    constexpr char kAlphabet[] = "0123456789;;;,,-+.e \x01\xff";
    InboundParser parser;
    ValueFeedback feedback;
    for (int iteration = 0; iteration < 4000; ++iteration) {
        std::string chunk(random() % 300, '\0');
        for (char& c : chunk) {
            c = random() % 4 == 0 ? static_cast<char>(random()) : kAlphabet[random() % (sizeof kAlphabet - 1)];
        }
        Indata(parser, chunk);
        process(parser, feedback);
        if (random() % 3 != 0) {
            remove_current_message(parser);
        }
        expect_sound(parser, feedback, iteration);
    }
}

struct Sent {
    std::string text;  // without its ';'
    int code;
    std::optional<float> value;
};

Sent random_message(std::mt19937& random)
{
    constexpr int kCodes[] = {1, 3, 4, 13, 14, 17, 18, 21, 22, 50, 95, 101, 102, 901, 956, 20241117};
    Sent sent{"", kCodes[random() % std::size(kCodes)], std::nullopt};
    sent.text = std::to_string(sent.code);
    if (random() % 2 == 0) {
        const int value = static_cast<int>(random() % 200001) - 100000;
        sent.value = static_cast<float>(value);
        sent.text += ',';
        sent.text += std::to_string(value);
    }
    return sent;
}

// The value the parser recorded for a message, if the message carries one.
std::optional<float> recorded_value(const ValueFeedback& feedback, const Sent& sent)
{
    switch (sent.value ? sent.code : 0) {
    case 3: case 4: return feedback.HDG_value;
    case 13: case 14: return feedback.SPD_value;
    case 17: case 18: return feedback.ALT_value;
    case 21: case 22: return feedback.VS_value;
    case 101: case 102: return feedback.baro_value;
    default: return sent.value;
    }
}

// Sends a stream of valid messages in random chunks of up to `max_chunk`
// bytes, with one message read per pass. Every message that comes out must be
// one that was sent, whole, in order, with its value recorded; when the
// reader keeps up none is lost, when it falls behind only whole ones are.
void run_stream(unsigned seed, std::size_t max_chunk, bool reader_keeps_up)
{
    std::mt19937 random(seed);
    std::vector<Sent> sent;
    std::string wire;
    for (int i = 0; i < 3000; ++i) {
        sent.push_back(random_message(random));
        wire += sent.back().text + ";";
    }
    InboundParser parser;
    ValueFeedback feedback;
    std::size_t next_sent = 0;
    std::size_t received = 0;
    std::size_t offset = 0;
    while (offset < wire.size() || parser.inDataBuffer[0] != '\0') {
        const std::size_t size = std::min<std::size_t>(random() % (max_chunk + 1), wire.size() - offset);
        Indata(parser, std::string_view(wire).substr(offset, size));
        offset += size;
        process(parser, feedback);
        if (!parser.split) {
            continue;
        }
        const std::string_view exposed = first_message(parser.inDataBuffer)->text;
        while (next_sent < sent.size() && sent[next_sent].text != exposed) {
            ++next_sent;
        }
        ASSERT_LT(next_sent, sent.size()) << "\"" << exposed << "\" was never sent, after " << received;
        ASSERT_EQ(recorded_value(feedback, sent[next_sent]), sent[next_sent].value) << exposed;
        ASSERT_EQ(remove_current_message(parser), sent[next_sent].code) << exposed;
        ++next_sent;
        ++received;
    }
    if (reader_keeps_up) {
        EXPECT_EQ(received, sent.size());
    } else {
        EXPECT_LT(received, sent.size()) << "the lagging reader should have overflowed the buffer";
    }
}

TEST(ParserFuzz, StreamOfMessagesComesOutWholeAndInOrder)
{
    run_stream(kSeed, 6, true);
}

TEST(ParserFuzz, OverflowingStreamOnlyDropsWholeMessages)
{
    run_stream(kSeed + 1, 80, false);
}

}  // namespace
}  // namespace skarveld
