/*
 * Checks how the packages folder is read from UserCfg.opt. installed_packages_path judges one line
 * and read_installed_packages_path applies that to a file, where the last valid line wins. Lines
 * over 1023 characters are skipped whole and reading stops at kMaxReadBytes. Fixed tables cover
 * the known edge cases, and random text checks that a folder, if one is given, is well formed.
 */
#include "setup/user_cfg.h"

#include <gtest/gtest.h>

#include <random>

#include "setup/line_reader.h"
#include "setup/path_text.h"
#include "support/temp_dir.h"

namespace skarveld {
namespace {

using test::TempDir;

struct LineCase {
    const char* id;
    std::string_view line;
    const char* expected;  // nullptr: the line names no folder
};

// The key must start the line and end there, with white space or a quote next; PathNextBoot and
// PathX are other keys. The value runs from the first quote to the last, so "D:\a"b" # note gives
// D:\a"b and drops the note. A single quote is first and last at once and encloses nothing.
constexpr LineCase kLineCases[] = {
    {"plain", R"(InstalledPackagesPath "D:\MSFS 2024")", R"(D:\MSFS 2024)"},
    {"tab", "InstalledPackagesPath\t\"D:\\Packages\"", R"(D:\Packages)"},
    {"quote-right-after-key", R"(InstalledPackagesPath"D:\Packages")", R"(D:\Packages)"},
    {"first-and-last-quote", R"(InstalledPackagesPath "D:\a"b" # note)", R"(D:\a"b)"},
    {"next-boot", R"(InstalledPackagesPathNextBoot "E:\Next")", nullptr},
    {"longer-key", R"(InstalledPackagesPathX "E:\x")", nullptr},
    {"key-only", "InstalledPackagesPath", nullptr},
    {"leading-space", R"( InstalledPackagesPath "D:\x")", nullptr},
    {"other-key", R"(Version "1.2.3")", nullptr},
    {"lower-case-key", R"(installedpackagespath "D:\x")", nullptr},
    {"no-quote", R"(InstalledPackagesPath D:\x)", nullptr},
    {"one-quote", R"(InstalledPackagesPath "D:\x)", nullptr},
    {"empty-value", R"(InstalledPackagesPath "")", nullptr},
    {"control-character", "InstalledPackagesPath \"D:\\x\x01y\"", nullptr},
    {"nul-in-value", std::string_view("InstalledPackagesPath \"D:\\x\0y\"", 29), nullptr},
    {"empty", "", nullptr},
};

TEST(UserCfg, OnlyTheWholeKeyWithAQuotedValueNamesAFolder)
{
    for (const LineCase& c : kLineCases) {
        const std::optional<std::string> got = installed_packages_path(c.line);
        if (c.expected == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.id << ": " << got.value_or("");
        } else {
            EXPECT_EQ(got.value_or("<none>"), c.expected) << c.id;
        }
    }
}

struct FileCase {
    const char* id;
    std::string content;
    std::optional<std::string> expected;
};

TEST(UserCfg, LastPackageLineOfTheFileWins)
{
    const std::string long_line = "InstalledPackagesPath \"" + std::string(1100, 'L') + "\"";
    // The key starts a new 1023-character piece of an over-long line.
    const std::string key_in_long_line = std::string(1023, ' ') + R"(InstalledPackagesPath "X:\piece")";
    // The key, a space and the opening quote take 23 characters and the closing quote 1, so 999
    // more make exactly 1023. The case with 1000 is one too long. The line end does not count,
    // since this line is kept with \r\n after it.
    const std::string longest_kept = "InstalledPackagesPath \"" + std::string(999, 'K') + "\"";
    const FileCase cases[] = {
        {"several-then-next-boot",
         "Version 1\nInstalledPackagesPath \"C:\\First\"\r\nInstalledPackagesPath \"D:\\Second\"\r\n"
         "InstalledPackagesPathNextBoot \"E:\\Next\"\r\n",
         "D:\\Second"},
        {"last-line-without-line-end", "InstalledPackagesPath \"C:\\a\"\nInstalledPackagesPath \"C:\\b\"", "C:\\b"},
        {"malformed-last-line-keeps-earlier", "InstalledPackagesPath \"C:\\a\"\nInstalledPackagesPath \"C:\\b\n",
         "C:\\a"},
        {"over-long-line-skipped", "InstalledPackagesPath \"C:\\a\"\n" + long_line + "\n", "C:\\a"},
        {"no-piece-of-a-long-line", "InstalledPackagesPath \"C:\\a\"\n" + key_in_long_line + "\n", "C:\\a"},
        {"1023-characters-kept", longest_kept + "\r\n", std::string(999, 'K')},
        {"1024-characters-skipped", "InstalledPackagesPath \"" + std::string(1000, 'K') + "\"\r\n", std::nullopt},
        {"none", "Version 1\nGraphics {\n}\n", std::nullopt},
    };
    for (const FileCase& c : cases) {
        TempDir dir;
        const std::string file = dir.write("UserCfg.opt", c.content).string();
        EXPECT_EQ(read_installed_packages_path(file), c.expected) << c.id;
    }
    // Ties the numbers written into the cases to the real limit. If the limit changes, this fails
    // and the lengths above have to be worked out again.
    ASSERT_EQ(longest_kept.size(), kUserCfgLineLength);
    EXPECT_FALSE(read_installed_packages_path(join_path(TempDir().str(), "UserCfg.opt")).has_value()) << "missing";
}

TEST(UserCfg, ReadingStopsAtTheSizeLimit)
{
    TempDir dir;
    std::string content = "InstalledPackagesPath \"C:\\early\"\n";
    // The line ends alone use up the limit, so the next line starts beyond it. Were it read, it
    // would win as the last valid line and give C:\beyond.
    content += std::string(kMaxReadBytes, '\n');
    content += "InstalledPackagesPath \"C:\\beyond\"\n";
    const std::string file = dir.write("UserCfg.opt", content).string();

    EXPECT_EQ(read_installed_packages_path(file).value_or("<none>"), "C:\\early");
}

// Random text built from the pieces that matter: whatever it holds, reading
// ends, and a folder it yields is clean text from between two quotes.
class RandomText {
public:
    // Joins 0 to 39 pieces. Empty text is a possible result and has to be handled too.
    std::string next()
    {
        std::string text;
        const int count = static_cast<int>(random_() % 40);
        for (int i = 0; i < count; ++i) {
            text += pieces_[random_() % std::size(pieces_)];
        }
        return text;
    }

private:
    // The NUL needs the count form, since a plain "\0" literal would become an empty string. Two
    // runs of 700 characters on one line pass the 1023 limit, while one alone can stay below it.
    const std::string pieces_[13] = {"InstalledPackagesPath", "NextBoot", "\"", " ", "\t", "\n", "\r\n", "C:\\x",
                                     std::string(1, '\0'), "\x01", std::string(700, 'a'), "\xC2\xA0", "\xFF"};
    // The fixed seed gives the same texts on each run, so a reported round number is enough to
    // find a failure again.
    std::mt19937 random_{20241117};
};

// No folder is a valid answer to random text; only a folder that is given gets checked.
void expect_clean(const std::optional<std::string>& folder, int round)
{
    if (folder) {
        EXPECT_FALSE(folder->empty()) << "round " << round;
        // The length 4 is needed because the set holds a NUL, which would otherwise end it after
        // \r.
        EXPECT_EQ(folder->find_first_of(std::string("\n\r\0\x01", 4)), std::string::npos) << "round " << round;
        EXPECT_LE(folder->size(), kUserCfgLineLength) << "round " << round;
    }
}

TEST(UserCfg, RandomInputNeverYieldsBrokenFolders)
{
    RandomText random;
    for (int round = 0; round < 3000; ++round) {
        const std::string line = random.next();
        const std::optional<std::string> folder = installed_packages_path(line);
        expect_clean(folder, round);
        if (folder) {
            // A folder needs two different quotes in its line. With one quote, or none, both
            // searches return the same position.
            EXPECT_NE(line.find('"'), line.rfind('"')) << "round " << round;
        }
    }
    TempDir dir;
    for (int round = 0; round < 30; ++round) {
        const std::string file = dir.write("UserCfg.opt", random.next()).string();
        expect_clean(read_installed_packages_path(file), round);
    }
}

}  // namespace
}  // namespace skarveld
