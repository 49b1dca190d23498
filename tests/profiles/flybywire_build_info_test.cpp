/*
 * Checks how the FlyByWire build info file is turned into a development flag: 0 for a stable
 * release line in the expected place, 1 for anything else, including a missing file. Each case
 * writes its own file below a temporary community folder and reads it back through the path
 * helper.
 */
#include <gtest/gtest.h>

#include <string>

#include "profiles/flybywire/flybywire_build_info.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

// The four leading spaces matter, because the key has to start at offset 5 behind its quote. In
// the case that puts a brace right before this text, the offset counts from after the brace, the
// first word, and the result is still 0. These strings must stay above the case table, which is
// built from them at start-up in order of definition.
const std::string kRelease = R"(    "pretty_release_name": "v0.13.0 stable",)";
const std::string kDevelopment = R"(    "pretty_release_name": "v0.14.0-dev.abc1234",)";

struct Case {
    const char* id;
    std::string content;  // none: no file
    bool exists;
    int FBW_ver_dev;
};

// Built once: the long lines are large.
const Case kCases[] = {
    {"stable-at-offset-5", "{\n" + kRelease + "\n}\n", true, 0},
    {"development-build", "{\n" + kDevelopment + "\n}\n", true, 1},
    {"indented-by-two", "{\n  \"pretty_release_name\": \"v0.13.0 stable\",\n}\n", true, 1},
    {"first-release-line-decides", "{\n" + kDevelopment + "\n" + kRelease + "\n}\n", true, 1},
    {"crlf-line-ends", "{\r\n" + kRelease + "\r\n}\r\n", true, 0},
    {"after-the-first-word-on-its-line", "{" + kRelease + "\n}\n", true, 0},
    {"first-word-after-blank-lines", "\n\n  {\n" + kRelease + "\n", true, 0},
    {"release-line-is-the-first-word", kRelease.substr(4) + "\n}\n", true, 1},
    {"no-release-line", "{\n    \"version\": \"0.13.0\",\n}\n", true, 1},
    {"empty-file", "", true, 1},
    {"missing-file", "", false, 1},
    {"long-line-before-release", "{\n" + std::string(100000, 'x') + "\n" + kRelease + "\n", true, 0},
    {"enormous-line", "{\n" + std::string(3 << 20, ' ') + kRelease + "\n", true, 1},
    {"release-line-beyond-the-read-limit", "{\n" + std::string(2 << 20, '\n') + kRelease + "\n", true, 1},
};

TEST(BuildInfo, StableReleaseLineGivesZeroAnythingElseOne)
{
    for (const Case& c : kCases) {
        // A new folder per case keeps an earlier file from being found by the missing-file case.
        test::TempDir community;
        if (c.exists) {
            community.write("flybywire-aircraft-a320-neo/a32nx_build_info.json", c.content);
        }
        EXPECT_EQ(read_fbw_ver_dev(fbw_build_info_path(community.str())), c.FBW_ver_dev) << c.id;
    }
}

TEST(BuildInfo, FolderWithTrailingSeparatorNamesTheSameFile)
{
    test::TempDir community;
    community.write("flybywire-aircraft-a320-neo/a32nx_build_info.json", "{\n" + kRelease + "\n");
    EXPECT_EQ(read_fbw_ver_dev(fbw_build_info_path(community.str() + "/")), 0);
}

}  // namespace
}  // namespace skarveld
