/*
 * Feeds command lines to parse_options and compares the status, the error text and the resulting
 * panel configuration. One table covers accepted, refused and help lines; a second test covers the
 * paths, the display options and the help text. Lines are written as single strings and split into
 * words first, as a shell would do for simple arguments.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "vellbox-emu/emu_options.h"

namespace skarveld::emu {
namespace {

// Splits at whitespace and knows no quoting, so an argument in these tests can't contain a space.
// An empty line gives no words.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// The defaults are the configuration expected when an option is absent, so a row names just what
// its arguments change, plus the fields before it.
struct Case {
    const char* args;
    OptionsStatus status;
    FirmwareKind firmware = FirmwareKind::normal;
    int newer_code = 950;
    int other_code = 805;
    EfisReport efis = EfisReport::attached;
    long build_date = 20241117;
    KnobMode knobs = KnobMode::value;
};

// The code goes to the field of the chosen firmware: with other and 810, other_code becomes 810
// and newer_code stays 950. A code without a firmware is refused, yet it may stand before the
// firmware option, so the pair can be judged only after both are read. The 20-digit code is too
// large for a 64-bit integer and must be an error, not a wrapped number.
constexpr Case kCases[] = {
    {"", OptionsStatus::run},
    {"--firmware newer --code 905", OptionsStatus::run, FirmwareKind::newer, 905},
    {"--code 999 --firmware newer", OptionsStatus::run, FirmwareKind::newer, 999},
    {"--firmware=other --code=810", OptionsStatus::run, FirmwareKind::other, 950, 810},
    {"--firmware silent --efis detached --knobs step", OptionsStatus::run, FirmwareKind::silent, 950, 805,
     EfisReport::detached, 20241117, KnobMode::step},
    {"--efis unreported --build-date 20241116", OptionsStatus::run, FirmwareKind::normal, 950, 805,
     EfisReport::unreported, 20241116},
    {"--firmware newer --code 901", OptionsStatus::error},
    {"--firmware other --code 811", OptionsStatus::error},
    {"--firmware newer --code 99999999999999999999", OptionsStatus::error},
    {"--code 905", OptionsStatus::error},
    {"--firmware ancient", OptionsStatus::error},
    {"--build-date 2024-11-17", OptionsStatus::error},
    {"--build-date -1", OptionsStatus::error},
    {"--link", OptionsStatus::error},
    {"--show sideways", OptionsStatus::error},
    {"--bogus 1", OptionsStatus::error},
    {"--link /tmp/com3 --help", OptionsStatus::help},
};

TEST(EmuOptions, ParsesEveryOptionAndRefusesBadOnes)
{
    for (const Case& c : kCases) {
        EmuOptions options;
        std::string error;
        EXPECT_EQ(parse_options(words(c.args), options, error), c.status) << c.args;
        // An error text must be there exactly when the status is error; help leaves it empty too.
        EXPECT_EQ(error.empty(), c.status != OptionsStatus::error) << c.args << ": " << error;
        // After help or an error the configuration is not compared, so those rows leave the
        // remaining fields at their defaults.
        if (c.status != OptionsStatus::run) {
            continue;
        }
        const PanelConfig& config = options.config;
        EXPECT_EQ(config.firmware, c.firmware) << c.args;
        EXPECT_EQ(config.newer_code, c.newer_code) << c.args;
        EXPECT_EQ(config.other_code, c.other_code) << c.args;
        EXPECT_EQ(config.efis, c.efis) << c.args;
        EXPECT_EQ(config.build_date, c.build_date) << c.args;
        EXPECT_EQ(config.knobs, c.knobs) << c.args;
    }
}

TEST(EmuOptions, PathsAndDisplay)
{
    EmuOptions options;
    std::string error;
    // The trace option takes no value and ends the line, so it must not ask for another word.
    ASSERT_EQ(parse_options(words("--link /p/com3 --script s.txt --state-file st --log-file lg --show full --trace"),
                            options, error),
              OptionsStatus::run)
        << error;
    EXPECT_EQ(options.link, "/p/com3");
    EXPECT_EQ(options.script, "s.txt");
    EXPECT_EQ(options.state_file, "st");
    EXPECT_EQ(options.log_file, "lg");
    EXPECT_EQ(options.show, ShowMode::full);
    EXPECT_TRUE(options.trace);
    EXPECT_NE(help_text().find("--firmware"), std::string::npos);
    EXPECT_NE(help_text().find("nd-range-1..6"), std::string::npos);
}

}  // namespace
}  // namespace skarveld::emu
