/*
 * Builds messages with the message builder, damages some of them, decodes them and checks the
 * verdict and the decoded fields. Two tables drive the verdict tests: one hands over buffers as
 * the builders leave them, the other mostly adds bytes behind the message. Three sizes matter
 * throughout: the length the message claims in dwSize, the length of the buffer, and the length
 * its datum count implies. The other tests read fields back, and since datum text points into the
 * decoded buffer, a test that reads datums keeps that buffer in a named variable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sim/message_builder.h"
#include "sim/sim_message.h"

namespace skarveld {
namespace {

using namespace skarveld::test;

// The vector's length plays the part of the size the dispatch reports, so a test changes that size
// by growing or cutting the vector and dwSize by rewriting the first four bytes.
SimDecode decode(const Bytes& bytes, SimMessage& out)
{
    return decode_sim_message(bytes.data(), bytes.size(), out);
}

// A message whose header claims one size while the dispatch reports another.
Bytes lying_size(Bytes bytes, std::uint32_t claimed)
{
    // dwSize is the first field, so its four bytes are overwritten in place and the vector keeps
    // its length. The message must hold at least four bytes.
    std::memcpy(bytes.data(), &claimed, sizeof claimed);
    return bytes;
}

// The message in a longer buffer, as the library may hand it over: `extra`
// bytes follow it, and its dwSize still counts only the message.
Bytes padded(Bytes bytes, std::size_t extra, unsigned char fill = 0xFF)
{
    // dwSize is left alone, so the added bytes lie outside the message. The default 0xFF makes a
    // stray read show up as a huge id or count, where zeros could pass for a terminator or an
    // empty value.
    bytes.insert(bytes.end(), extra, fill);
    return bytes;
}

// One datum of each width: 40 header bytes, 4 + 256 for the string and 4 + 4 for the float, 308 in
// all. A reader must step by the right width to find id 52 at offset 300.
Bytes two_datums()
{
    Bytes bytes = data_header(8, 50, 2);
    put_string_datum(bytes, 50, "A320");
    put_float_datum(bytes, 52, 250.0f);
    // Appending a datum does not update dwSize, so it is set last, once the length is final.
    return sized(bytes);
}

// 256 characters fill the whole field and leave no room for a terminator; 255 is the longest text
// that passes.
Bytes unterminated_string()
{
    return string_data_message(50, 50, std::string(256, 'X'));
}

Bytes second_datum_id_cut()
{
    Bytes bytes = data_header(8, 52, 2);
    put_float_datum(bytes, 52, 1.0f);
    // Only two of the four bytes of the second id are there. dwSize counts them (40 + 8 + 2 = 50),
    // so the sizes agree and only the check before reading an id can reject the message.
    bytes.insert(bytes.end(), {53, 0});
    return sized(bytes);
}

// A datum carries no length of its own, so after an unknown id the start of the next one cannot be
// known. The whole message is expected to be rejected, although the datum behind it is valid.
Bytes unknown_datum_first()
{
    Bytes bytes = data_header(8, 52, 2);
    put_float_datum(bytes, 999, 1.0f);
    put_float_datum(bytes, 52, 2.0f);
    return sized(bytes);
}

struct Case {
    const char* id;
    // A plain function pointer, so the table's lambdas cannot capture anything; each message is
    // built when its case runs.
    Bytes (*build)();
    SimDecode expected;
};

// What the decoder must say about each message; every Malformed case is one
// way a real or hostile sender could make a reader run past the end.
const Case kCases[] = {
    {"quit", [] { return quit_message(); }, SimDecode::Ok},
    {"event", [] { return event_message(240); }, SimDecode::Ok},
    {"event-short", [] { return truncated(event_message(240), 20); }, SimDecode::Malformed},
    {"event-size-below-report", [] { return lying_size(event_message(240), 20); }, SimDecode::Malformed},
    {"event-size-above-report", [] { return lying_size(event_message(240), 4096); }, SimDecode::Malformed},
    {"filename", [] { return filename_message(1); }, SimDecode::Ok},
    {"filename-without-name", [] { return truncated(filename_message(1), 24); }, SimDecode::Malformed},
    {"frame", [] { return frame_message(30.0f, 2.0f); }, SimDecode::Ok},
    {"frame-without-speed", [] { return truncated(frame_message(30.0f, 2.0f), 28); }, SimDecode::Malformed},
    {"float-datum", [] { return float_data_message(52, 52, 250.0f); }, SimDecode::Ok},
    {"string-datum", [] { return string_data_message(50, 50, "A20N"); }, SimDecode::Ok},
    {"two-datums", two_datums, SimDecode::Ok},
    {"no-datums", [] { return sized(data_header(8, 52, 0)); }, SimDecode::Malformed},
    {"no-datums-full-header", [] { return with_define_count(float_data_message(52, 52, 1.0f), 0); },
     SimDecode::Ok},
    {"trailing-bytes", [] { Bytes b = float_data_message(52, 52, 1.0f); b.resize(b.size() + 8); return sized(b); },
     SimDecode::Ok},
    {"count-beyond-data", [] { return with_define_count(float_data_message(52, 52, 1.0f), 2); },
     SimDecode::Malformed},
    {"count-huge", [] { return with_define_count(float_data_message(52, 52, 1.0f), 0xFFFFFFFFu); },
     SimDecode::Malformed},
    {"float-value-cut", [] { return truncated(float_data_message(52, 52, 1.0f), 46); }, SimDecode::Malformed},
    {"datum-id-cut", second_datum_id_cut, SimDecode::Malformed},
    {"string-cut", [] { return truncated(string_data_message(50, 50, "A320"), 44 + 100); }, SimDecode::Malformed},
    {"string-unterminated", unterminated_string, SimDecode::Malformed},
    {"string-255-chars", [] { return string_data_message(51, 51, std::string(255, 'T')); }, SimDecode::Ok},
    {"unknown-datum", unknown_datum_first, SimDecode::Malformed},
    {"client-data", [] { return client_data_message(119, 1.0); }, SimDecode::Ok},
    {"client-data-cut", [] { return truncated(client_data_message(119, 1.0), 47); }, SimDecode::Malformed},
    {"exception-ignored", [] { return event_message(0, 0, 1); }, SimDecode::Ignored},
    {"open-ignored", [] { return sized(header(2)); }, SimDecode::Ignored},
    {"unknown-kind-ignored", [] { return sized(header(12345)); }, SimDecode::Ignored},
    {"header-cut", [] { return truncated(quit_message(), 11); }, SimDecode::Malformed},
    {"empty", [] { return Bytes{}; }, SimDecode::Malformed},
};

// The cuts sit right at the edges: a float message is 40 + 8 = 48 bytes, so 46 leaves half of the
// value, and client data cut to 47 lacks the last byte of its double. A count of 0 passes with
// datum bytes behind the header but not with the 40 header bytes alone.
TEST(DecodeSimMessage, AcceptsWhatFitsAndRejectsWhatRunsPastItsEnd)
{
    for (const Case& c : kCases) {
        const Bytes bytes = c.build();
        SimMessage message;
        // An expectation rather than an assertion, so one wrong verdict does not hide the cases
        // after it.
        EXPECT_EQ(decode(bytes, message), c.expected) << c.id;
    }
}

// A second datum that lies in the buffer but past the message's end.
Bytes second_datum_past_the_end()
{
    // dwSize stays at 48 while the count says 2 and the buffer grows to 56. A reader bounded by
    // the buffer would accept the second datum.
    const Bytes one = float_data_message(52, 52, 250.0f);
    Bytes bytes = with_define_count(one, 2);
    put_float_datum(bytes, 53, 0.8f);
    return bytes;
}

// A string field that the message cuts short and the buffer completes.
Bytes string_field_past_the_end()
{
    // The cut leaves 144 bytes, and 156 zeros bring the buffer back to the full 300, terminator
    // included. Only dwSize tells that the field is incomplete.
    return padded(truncated(string_data_message(50, 50, "A320"), 44 + 100), 156, 0);
}

// The buffer may be longer than the message; the message's own size decides
// what is read, so whatever follows it can neither complete nor spoil it.
const Case kBufferCases[] = {
    {"quit", [] { return padded(quit_message(), 4); }, SimDecode::Ok},
    {"event", [] { return padded(event_message(240), 16); }, SimDecode::Ok},
    {"frame", [] { return padded(frame_message(30.0f, 2.0f), 1); }, SimDecode::Ok},
    {"tagged", [] { return padded(two_datums(), 64); }, SimDecode::Ok},
    {"client-data", [] { return padded(client_data_message(119, 1.0), 8); }, SimDecode::Ok},
    {"event-cut-inside", [] { return padded(truncated(event_message(240), 20), 4); }, SimDecode::Malformed},
    {"client-data-cut-inside", [] { return padded(truncated(client_data_message(119, 1.0), 44), 4); },
     SimDecode::Malformed},
    {"datum-past-the-end", second_datum_past_the_end, SimDecode::Malformed},
    {"string-field-past-the-end", string_field_past_the_end, SimDecode::Malformed},
    {"size-below-header", [] { return lying_size(padded(quit_message(), 12), 8); }, SimDecode::Malformed},
    {"size-zero", [] { return lying_size(padded(event_message(240), 4), 0); }, SimDecode::Malformed},
    {"size-beyond-buffer", [] { return lying_size(padded(event_message(240), 4), 29); }, SimDecode::Malformed},
};

// The claim is checked from both sides: 8 is less than the 12-byte header, and 29 is one more than
// the 24 + 4 bytes of a padded event.
TEST(DecodeSimMessage, BufferLongerThanTheMessageIsReadOnlyUpToItsSize)
{
    for (const Case& c : kBufferCases) {
        const Bytes bytes = c.build();
        SimMessage message;
        EXPECT_EQ(decode(bytes, message), c.expected) << c.id;
    }
}

TEST(DecodeSimMessage, FieldsOfAPaddedMessageComeFromTheMessage)
{
    SimMessage message;
    // The buffer is a temporary that is gone after this line, so only plain fields are read from
    // the message below.
    ASSERT_EQ(decode(padded(client_data_message(148, 12.5), 8), message), SimDecode::Ok);
    EXPECT_EQ(message.dwRequestID, 148u);
    EXPECT_EQ(message.value, 12.5);

    const Bytes tagged = padded(two_datums(), 300);
    ASSERT_EQ(decode(tagged, message), SimDecode::Ok);
    std::vector<std::uint32_t> ids;
    for (const SimDatum datum : message.data) {
        ids.push_back(datum.id);
    }
    // Exactly two ids: the 300 bytes of padding would have room for more datums if the count or
    // dwSize were ignored.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{50, 52}));
}

TEST(DecodeSimMessage, NullMessageIsMalformed)
{
    SimMessage message;
    // The size is plausible on purpose, so that a size check alone cannot reject the call.
    EXPECT_EQ(decode_sim_message(nullptr, 64, message), SimDecode::Malformed);
}

TEST(DecodeSimMessage, EventFields)
{
    // One message object serves all four decodes, so each must overwrite what the one before left
    // in the fields checked here.
    SimMessage message;
    ASSERT_EQ(decode(event_message(251, 7), message), SimDecode::Ok);
    EXPECT_EQ(message.dwID, SimMessageKind::Event);
    EXPECT_EQ(message.uEventID, 251u);

    ASSERT_EQ(decode(filename_message(1), message), SimDecode::Ok);
    EXPECT_EQ(message.dwID, SimMessageKind::EventFilename);
    EXPECT_EQ(message.uEventID, 1u);

    ASSERT_EQ(decode(frame_message(29.5f, 4.0f), message), SimDecode::Ok);
    EXPECT_EQ(message.dwID, SimMessageKind::EventFrame);
    EXPECT_EQ(message.uEventID, 3u);
    EXPECT_EQ(message.fSimSpeed, 4.0f);

    ASSERT_EQ(decode(quit_message(), message), SimDecode::Ok);
    EXPECT_EQ(message.dwID, SimMessageKind::Quit);
}

TEST(DecodeSimMessage, ClientDataCarriesItsRequestAndFloat)
{
    SimMessage message;
    // The number is odd and above 2^30, where a float steps by 128, so the exact comparison holds
    // only if the double is never narrowed.
    ASSERT_EQ(decode(client_data_message(148, 1347374663.0), message), SimDecode::Ok);
    EXPECT_EQ(message.dwID, SimMessageKind::ClientData);
    EXPECT_EQ(message.dwRequestID, 148u);
    EXPECT_EQ(message.value, 1347374663.0);

    // NaN is a valid payload to the decoder, so whoever uses the value must deal with it. It never
    // equals itself, hence isnan.
    ASSERT_EQ(decode(client_data_message(151, std::nan("")), message), SimDecode::Ok);
    EXPECT_TRUE(std::isnan(message.value));
}

// A float between two strings makes the reader change its step twice: the datums start at 40, 300
// and 308.
TEST(DecodeSimMessage, TaggedDatumsInOrderWithValuesAndBoundedText)
{
    Bytes bytes = data_header(8, 50, 3);
    put_string_datum(bytes, 50, "ATCCOM.AC_MODEL A320.0.text");
    put_float_datum(bytes, 54, 275.5f);
    put_string_datum(bytes, 51, std::string(255, 'T'));
    bytes = sized(bytes);

    SimMessage message;
    ASSERT_EQ(decode(bytes, message), SimDecode::Ok);
    EXPECT_EQ(message.dwID, SimMessageKind::ObjectData);
    EXPECT_EQ(message.dwRequestID, 50u);
    ASSERT_EQ(message.data.size(), 3u);
    // The copied datums still point into bytes, which outlives them here.
    std::vector<SimDatum> datums;
    for (const SimDatum datum : message.data) {
        datums.push_back(datum);
    }
    ASSERT_EQ(datums.size(), 3u);
    EXPECT_EQ(datums[0].id, 50u);
    EXPECT_EQ(datums[0].text, "ATCCOM.AC_MODEL A320.0.text");
    EXPECT_EQ(datums[1].id, 54u);
    EXPECT_EQ(datums[1].value, 275.5f);
    EXPECT_TRUE(datums[1].text.empty());
    EXPECT_EQ(datums[2].id, 51u);
    EXPECT_EQ(datums[2].text, std::string(255, 'T'));
}

// The text stops at the first terminator; what follows in the field is not part of it.
TEST(DecodeSimMessage, TextEndsAtTheFirstTerminator)
{
    // The explicit length of 12 keeps the inner terminator and the text behind it; without it the
    // string would end at A320.
    Bytes bytes = string_data_message(50, 50, std::string("A320\0garbage", 12));
    SimMessage message;
    ASSERT_EQ(decode(bytes, message), SimDecode::Ok);
    EXPECT_EQ((*message.data.begin()).text, "A320");
}

}  // namespace
}  // namespace skarveld
