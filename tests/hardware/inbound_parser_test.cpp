/*
 * Checks the inbound text protocol from raw chunks to recorded panel state, with no port involved.
 * Indata appends a chunk to the parser's buffer, process exposes the first complete message and
 * records its effect in ValueFeedback, and remove_current_message then takes that message out; the
 * order matters, because removal acts only on what process exposed. Some tests call value_feedback
 * directly with a message that has no closing semicolon, while others drive whole passes and watch
 * what stays buffered. Tables of cases cover ordinary messages and odd ones, and the last tests
 * cover full buffers, outcomes and input detection.
 */
#include "hardware/inbound_parser.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace skarveld {
namespace {

// One pass of the main loop as far as the parser goes: read, expose, remove.
// Returns the code removed, or nothing when no message was complete.
std::optional<int> pass(InboundParser& parser, ValueFeedback& feedback, std::string_view chunk)
{
    // Reading comes first, so a chunk that completes a message lets that message out in the same
    // pass.
    Indata(parser, chunk);
    const ParseOutcome outcome = process(parser, feedback);
    // Waiting and Dropped both end here: neither may leave a message exposed, or a later removal
    // would take text that was never reported.
    if (outcome.what != Parsed::Message) {
        EXPECT_FALSE(parser.split.has_value());
        return std::nullopt;
    }
    const int removed = remove_current_message(parser);
    EXPECT_EQ(removed, outcome.code);
    return removed;
}

struct ValueCase {
    const char* id;
    std::string_view message;
    // Pointers to members let one test body check every window: each row names the fields its
    // message must change.
    float ValueFeedback::*value;
    float expected;
    int ValueFeedback::*dash;  // null: the window has no dash flag
    int ValueFeedback::*initial_brute;
};

// Codes come in pairs per window, such as 3 and 4 for HDG_value. Text that is no finite number
// gives 0, a number too large for a float stops at FLT_MAX, and reading ends at a second comma, so
// "13,250,7" records 250.
constexpr ValueCase kValueCases[] = {
    {"heading-up", "3,275", &ValueFeedback::HDG_value, 275.0f, &ValueFeedback::HDG_value_dash,
     &ValueFeedback::hdg_initial_brute},
    {"heading-down", "4,90", &ValueFeedback::HDG_value, 90.0f, &ValueFeedback::HDG_value_dash,
     &ValueFeedback::hdg_initial_brute},
    {"speed-up", "13,250", &ValueFeedback::SPD_value, 250.0f, &ValueFeedback::SPD_value_dash,
     &ValueFeedback::spd_initial_brute},
    {"speed-mach", "14,78", &ValueFeedback::SPD_value, 78.0f, &ValueFeedback::SPD_value_dash,
     &ValueFeedback::spd_initial_brute},
    {"altitude-up", "17,35000", &ValueFeedback::ALT_value, 35000.0f, nullptr, &ValueFeedback::alt_initial_brute},
    {"altitude-down", "18,100", &ValueFeedback::ALT_value, 100.0f, nullptr, &ValueFeedback::alt_initial_brute},
    {"vs-negative", "21,-1200", &ValueFeedback::VS_value, -1200.0f, &ValueFeedback::VS_value_dash,
     &ValueFeedback::vs_initial_brute},
    {"fpa-fraction", "22,-3.5", &ValueFeedback::VS_value, -3.5f, &ValueFeedback::VS_value_dash,
     &ValueFeedback::vs_initial_brute},
    {"baro-inhg", "101,2992", &ValueFeedback::baro_value, 2992.0f, nullptr, &ValueFeedback::baro_initial_brute},
    {"baro-hpa", "102,1013", &ValueFeedback::baro_value, 1013.0f, nullptr, &ValueFeedback::baro_initial_brute},
    {"empty-value", "3,", &ValueFeedback::HDG_value, 0.0f, &ValueFeedback::HDG_value_dash,
     &ValueFeedback::hdg_initial_brute},
    {"junk-value", "13,abc", &ValueFeedback::SPD_value, 0.0f, &ValueFeedback::SPD_value_dash,
     &ValueFeedback::spd_initial_brute},
    {"inf-value", "17,inf", &ValueFeedback::ALT_value, 0.0f, nullptr, &ValueFeedback::alt_initial_brute},
    {"nan-value", "21,nan", &ValueFeedback::VS_value, 0.0f, &ValueFeedback::VS_value_dash,
     &ValueFeedback::vs_initial_brute},
    {"huge-value", "3,99999999999999999999999999999999999999999999", &ValueFeedback::HDG_value, FLT_MAX,
     &ValueFeedback::HDG_value_dash, &ValueFeedback::hdg_initial_brute},
    {"second-comma-ignored", "13,250,7", &ValueFeedback::SPD_value, 250.0f, &ValueFeedback::SPD_value_dash,
     &ValueFeedback::spd_initial_brute},
};

TEST(ValueFeedback, ValueCodesRecordTheirWindow)
{
    for (const ValueCase& c : kValueCases) {
        // A fresh object per case keeps flags set by one message from satisfying the checks of the
        // next.
        ValueFeedback feedback;
        value_feedback(feedback, c.message);
        EXPECT_EQ(feedback.*(c.value), c.expected) << c.id;
        EXPECT_EQ(feedback.*(c.initial_brute), 1) << c.id;
        EXPECT_EQ(feedback.NEW_FIRMWARE, 1) << c.id;
        // The altitude and baro rows hold a null member pointer here, and applying one is
        // undefined behaviour.
        if (c.dash != nullptr) {
            EXPECT_EQ(feedback.*(c.dash), 1) << c.id;
        }
        // The other windows are left alone.
        const int others = feedback.hdg_initial_brute + feedback.spd_initial_brute + feedback.alt_initial_brute +
                           feedback.vs_initial_brute + feedback.baro_initial_brute;
        // The sum includes the window under test, whose flag was just checked to be 1, so a total
        // of 1 leaves nothing for the other four.
        EXPECT_EQ(others, 1) << c.id;
    }
}

TEST(ValueFeedback, HugeValueOfFiveThousandDigitsSaturates)
{
    ValueFeedback feedback;
    // The sign must survive saturation: the result is the lowest finite float, not minus infinity
    // and not FLT_MAX.
    value_feedback(feedback, "21,-" + std::string(5000, '7'));
    EXPECT_EQ(feedback.VS_value, -FLT_MAX);
}

TEST(ValueFeedback, ValueCodeWithoutValueClearsEveryDashFlagOnly)
{
    constexpr std::string_view kOldFirmware[] = {"3", "4", "13", "14", "17", "18", "21", "22", "101", "102"};
    for (const std::string_view message : kOldFirmware) {
        // Starting from 0 and from 1 shows that the field is left alone; a single start value
        // could not tell that from being overwritten with the same value.
        for (const int new_firmware : {0, 1}) {
            ValueFeedback feedback;
            feedback.NEW_FIRMWARE = new_firmware;
            // All three flags start raised because a bare code clears them together, whichever
            // window it belongs to: "3" also lowers the speed and vertical speed flags.
            feedback.HDG_value_dash = feedback.SPD_value_dash = feedback.VS_value_dash = 1;
            feedback.HDG_value = 123.0f;
            value_feedback(feedback, message);
            EXPECT_EQ(feedback.HDG_value_dash + feedback.SPD_value_dash + feedback.VS_value_dash, 0) << message;
            EXPECT_EQ(feedback.NEW_FIRMWARE, new_firmware) << message;
            EXPECT_EQ(feedback.HDG_value, 123.0f) << message;
            EXPECT_EQ(feedback.hdg_initial_brute + feedback.alt_initial_brute + feedback.baro_initial_brute, 0) << message;
        }
    }
}

// Only a baro report with its value makes the panel's setting current again.
TEST(ValueFeedback, ABaroReportWithItsValueEndsItsSupersession)
{
    // Both the code and the value count: "101" lacks the value and "3,90" belongs to another
    // window, so each leaves the mark at 1.
    constexpr struct {
        std::string_view message;
        int superseded;
    } kCases[] = {
        {"101,2992", 0}, {"102,1013", 0}, {"101", 1}, {"102", 1}, {"3,90", 1}, {"17,10000", 1}, {"50", 1},
    };
    for (const auto& c : kCases) {
        ValueFeedback feedback;
        feedback.baro_superseded = 1;
        value_feedback(feedback, c.message);
        EXPECT_EQ(feedback.baro_superseded, c.superseded) << c.message;
    }
}

struct CodeCase {
    const char* id;
    std::string_view message;
    int LLH;  // starting from 777
    bool value_flags_untouched;
};

// An expected 777 means the code was not recorded. The rows sit on the edges of the ranges: 89 is
// recorded but 90 is not, 899 is but 900 is not. Text without a number is recorded as 0, and a
// code too large for an int leaves the field unchanged.
constexpr CodeCase kCodeCases[] = {
    {"button", "50", 50, true},
    {"last-low-code", "89", 89, true},
    {"state-report-90", "90", 777, true},
    {"state-report-95", "95", 777, true},
    {"state-report-99", "99", 777, true},
    {"baro-unit-selector", "103", 103, true},
    {"last-high-code", "899", 899, true},
    {"panel-900", "900", 777, true},
    {"presence", "901", 777, true},
    {"efis-attached", "956", 777, true},
    {"redisplay", "999", 777, true},
    {"build-date", "20241117", 777, true},
    {"huge-code", "99999999999999", 777, true},
    {"knob-with-value", "3,275", 3, false},
    {"no-number", "abc", 0, true},
    {"non-value-code-with-comma", "50,12", 50, true},
};

TEST(ValueFeedback, LastUserInputCode)
{
    for (const CodeCase& c : kCodeCases) {
        ValueFeedback feedback;
        value_feedback(feedback, c.message);
        EXPECT_EQ(feedback.LLH, c.LLH) << c.id;
        // NEW_FIRMWARE turns 1 only when a value code comes with its comma, so "50,12" leaves it
        // at 0.
        EXPECT_EQ(feedback.NEW_FIRMWARE == 0, c.value_flags_untouched) << c.id;
    }
}

struct FramingCase {
    const char* id;
    std::string_view buffer;
    const char* split;  // null: none
    std::string_view left_after_removal;
};

// The exposed text stops at the comma, yet removal takes the message through its semicolon:
// "13,250;3;" exposes "13" and leaves "3;". Empty messages go only together with a real one behind
// them, so ";;;" alone stays in the buffer.
constexpr FramingCase kFramingCases[] = {
    {"empty", "", nullptr, ""},
    {"only-semicolons", ";;;", nullptr, ";;;"},
    {"code-alone", "901;", "901", ""},
    {"code-text-before-comma", "13,250;3;", "13", "3;"},
    {"leading-semicolon-removed-too", ";3;", "3", ""},
    {"empty-messages-before", ";;;21,-1200;95;", "21", "95;"},
    {"unfinished-waits", "13,25", nullptr, "13,25"},
    {"finished-before-unfinished", "3;13,2", "3", "13,2"},
};

TEST(Process, ExposesTheFirstCompleteMessage)
{
    for (const FramingCase& c : kFramingCases) {
        InboundParser parser;
        ValueFeedback feedback;
        Indata(parser, c.buffer);
        process(parser, feedback);
        // Stops the test on a mismatch, before a missing message could be compared with its
        // expected text.
        ASSERT_EQ(parser.split.has_value(), c.split != nullptr) << c.id;
        if (parser.split) {
            EXPECT_EQ(*parser.split, c.split) << c.id;
            remove_current_message(parser);
        }
        EXPECT_EQ(std::string_view(parser.inDataBuffer), c.left_after_removal) << c.id;
    }
}

TEST(Process, BurstIsWorkedOffOneMessagePerPass)
{
    InboundParser parser;
    ValueFeedback feedback;
    EXPECT_EQ(pass(parser, feedback, "13,250;3;"), 13);
    EXPECT_EQ(feedback.SPD_value, 250.0f);
    EXPECT_EQ(feedback.SPD_value_dash, 1);
    EXPECT_EQ(feedback.LLH, 13);
    // The empty chunk adds nothing; "3;" was still buffered from the first read.
    EXPECT_EQ(pass(parser, feedback, ""), 3);
    EXPECT_EQ(feedback.LLH, 3);
    EXPECT_EQ(feedback.HDG_value_dash, 0);
    EXPECT_EQ(pass(parser, feedback, ""), std::nullopt);
    EXPECT_EQ(parser.inDataBuffer[0], '\0');
}

TEST(Process, MessageSplitAcrossReadsIsTakenWhole)
{
    InboundParser parser;
    ValueFeedback feedback;
    EXPECT_EQ(pass(parser, feedback, "13,2"), std::nullopt);
    // The partial "13,2" must not be recorded as speed 2; nothing takes effect before the
    // semicolon arrives.
    EXPECT_EQ(feedback.SPD_value_dash, 0);
    EXPECT_EQ(pass(parser, feedback, "50;1"), 13);
    EXPECT_EQ(feedback.SPD_value, 250.0f);
    // The "1" left over from the previous chunk joins "4,90;" to form "14,90;", hence code 14 and
    // not 4.
    EXPECT_EQ(pass(parser, feedback, "4,90;"), 14);
    EXPECT_EQ(feedback.SPD_value, 90.0f);
}

TEST(Process, BuildDateIsRemovedAsItsCode)
{
    InboundParser parser;
    ValueFeedback feedback;
    EXPECT_EQ(pass(parser, feedback, "20241117;"), 20241117);
    // inCase still holds the code after the message has been removed, so callers can test it later
    // in the pass.
    EXPECT_EQ(parser.inCase, 20241117);
    EXPECT_EQ(feedback.LLH, 777);
    EXPECT_TRUE(is_build_date(parser.inCase));
    // Both ends of the range count as build dates: 20230000 and 30000000 are in, their outer
    // neighbours are out.
    EXPECT_TRUE(is_build_date(20230000));
    EXPECT_TRUE(is_build_date(30000000));
    EXPECT_FALSE(is_build_date(30000001));
    EXPECT_FALSE(is_build_date(20229999));
}

TEST(Process, RemovalTakesOnlyTheExposedMessage)
{
    InboundParser parser;
    ValueFeedback feedback;
    Indata(parser, "1;2;");
    EXPECT_EQ(remove_current_message(parser), 0) << "nothing exposed yet";
    EXPECT_STREQ(parser.inDataBuffer, "1;2;");
    process(parser, feedback);
    EXPECT_EQ(remove_current_message(parser), 1);
    EXPECT_FALSE(parser.split.has_value());
    EXPECT_EQ(remove_current_message(parser), 0) << "a second removal in the same pass";
    EXPECT_STREQ(parser.inDataBuffer, "2;");
}

TEST(Indata, ChunkIsKeptForTheRestOfThePass)
{
    InboundParser parser;
    // The explicit length of 4 carries the NUL and the "9" behind it; built from the literal
    // alone, the view would end after "3".
    Indata(parser, std::string_view("3\0;9", 4));
    EXPECT_STREQ(parser.recvstr, "3;9") << "NUL bytes are dropped, the rest kept";
    // An empty read clears recvstr, which holds the latest chunk only, while inDataBuffer keeps
    // accumulating.
    Indata(parser, "");
    EXPECT_STREQ(parser.recvstr, "");
    EXPECT_STREQ(parser.inDataBuffer, "3;9");
    const std::string long_read(300, '1');
    Indata(parser, long_read);
    EXPECT_EQ(std::string_view(parser.recvstr).size(), 256u) << "one read delivers at most 256 bytes";
}

// Everything that comes out of a buffer that had to drop text, in order.
std::vector<int> drain(InboundParser& parser, ValueFeedback& feedback)
{
    std::vector<int> codes;
    // The loop tests for presence, not for a nonzero code, so a message with code 0 would not end
    // it. Any pass without a message does, including one that reports Dropped.
    while (const auto code = pass(parser, feedback, "")) {
        codes.push_back(*code);
    }
    return codes;
}

TEST(Capacity, FullBufferDropsTheMessageThatDoesNotFitWhole)
{
    InboundParser parser;
    ValueFeedback feedback;
    std::string full;
    while (full.size() + 2 < kInDataCapacity) {
        full += "1;";
    }
    // Fed in pieces because a single call takes in only a limited number of bytes and would lose
    // the rest.
    for (std::size_t i = 0; i < full.size(); i += kChunkSize) {
        Indata(parser, std::string_view(full).substr(i, kChunkSize));
    }
    Indata(parser, "3,275;");  // only its first byte would fit
    EXPECT_EQ(std::string_view(parser.inDataBuffer), full) << "the torn head is not kept";
    // The pass reads before it removes, so "5;" meets a full buffer and is lost; taking out "1;"
    // afterwards frees the two bytes that "7;" needs.
    EXPECT_EQ(pass(parser, feedback, "5;"), 1) << "room for one more message after this pass";
    Indata(parser, "7;");
    const std::vector<int> codes = drain(parser, feedback);
    // One "1" has left and "7" has joined, so the count equals the number of messages first
    // stored.
    ASSERT_EQ(codes.size(), full.size() / 2);
    EXPECT_EQ(codes[codes.size() - 2], 1);
    EXPECT_EQ(codes.back(), 7) << "5 arrived while the buffer was full";
    EXPECT_EQ(feedback.HDG_value_dash, 0) << "the dropped 3,275 never surfaces";
}

TEST(Capacity, OverlongMessageIsDroppedUpToItsEnd)
{
    InboundParser parser;
    ValueFeedback feedback;
    const std::string noise(3000, 'x');
    for (std::size_t i = 0; i < noise.size(); i += kChunkSize) {
        Indata(parser, std::string_view(noise).substr(i, kChunkSize));
    }
    Indata(parser, "3;4;");
    EXPECT_EQ(drain(parser, feedback), std::vector<int>{4}) << "\"xxx...3\" is one message and goes";
}

// A message without a number reports code 0, so only the Message outcome separates it from having
// nothing to report.
TEST(Process, SaysWhatItFound)
{
    constexpr struct {
        const char* id;
        const char* chunk;
        ParseOutcome outcome;
    } kCases[] = {
        {"nothing", "", {Parsed::Waiting}},
        {"only-semicolons", ";;", {Parsed::Waiting}},
        {"unfinished", "13,25", {Parsed::Waiting}},
        {"message", "13,250;3;", {Parsed::Message, 13}},
        {"no-number-is-code-0", "abc;", {Parsed::Message, 0}},
        {"build-date", "20241117;", {Parsed::Message, 20241117}},
    };
    for (const auto& c : kCases) {
        InboundParser parser;
        ValueFeedback feedback;
        Indata(parser, c.chunk);
        EXPECT_EQ(process(parser, feedback), c.outcome) << c.id;
    }
}

TEST(Process, SaysOnceThatAnOverlongMessageWasDropped)
{
    InboundParser parser;
    ValueFeedback feedback;
    // One chunk more than the whole buffer, with no semicolon anywhere, so the text cannot be
    // held.
    const std::string noise(kInDataCapacity + kChunkSize, 'x');
    for (std::size_t i = 0; i < noise.size(); i += kChunkSize) {
        Indata(parser, std::string_view(noise).substr(i, kChunkSize));
    }
    EXPECT_EQ(process(parser, feedback).what, Parsed::Dropped);
    EXPECT_EQ(process(parser, feedback).what, Parsed::Waiting);
    Indata(parser, "x;5;");
    // The drop lasts until the message's own semicolon, even after it was reported, so "x" is not
    // taken as a message. The extra parentheses keep the macro from splitting its arguments at the
    // comma inside the braces.
    EXPECT_EQ(process(parser, feedback), (ParseOutcome{Parsed::Message, 5})) << "its end came with x;";
}

TEST(Indata, PanelReportsStartingWith9AreNoInput)
{
    constexpr struct {
        const char* chunk;
        bool input;
    } kCases[] = {
        {"3,275;", true}, {"50;", true}, {"901;", false}, {"956;3,275;", false},
        {"99;", false},   {"957;", false}, {"", false},
    };
    // process is not called here: the answer depends on Indata alone. In "956;3,275;" the leading
    // report decides, although a knob message follows it.
    for (const auto& c : kCases) {
        InboundParser parser;
        Indata(parser, c.chunk);
        EXPECT_EQ(panel_input_arrived(parser), c.input) << c.chunk;
    }
}

}  // namespace
}  // namespace skarveld
