/*
 * Runs the shared tables and a few generated files through adding, removing and counting
 * Skarveld's entry, and compares whole files byte for byte. An edit returns either bytes or a
 * refusal; `edited` checks for the refusal and hands the bytes on, so that edits can be chained.
 * Apart from the tables, the tests cover the standard header, the size bound and program paths
 * that cannot be written as XML text.
 */
#include "setup/exe_xml_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "exe_xml_cases.h"

namespace skarveld {
namespace {

using test::kProgram;
using test::kRefusedCases;

// The bytes of an edit that must not be refused.
std::string edited(const ExeXmlEdit& edit, const char* id, const char* step)
{
    // Not fatal: on a refusal the bytes are still returned, so the caller's comparison fails as
    // well and names the same row.
    EXPECT_EQ(edit.refusal, ExeXmlRefusal::None) << id << ": " << step;
    return edit.bytes;
}

TEST(ExeXml, EachRealWorldFileIsEditedByteForByte)
{
    for (const test::EditCase& c : test::kEditCases) {
        const test::EditBytes bytes = test::bytes_of(c);
        const std::string on = edited(add_skarveld_entry(bytes.input, c.program), c.id, "on");
        EXPECT_EQ(on, bytes.after_on) << c.id;
        EXPECT_EQ(count_skarveld_entries(on), 1u) << c.id;
        // The second add gets the output of the first, so it must recognise its own entry in each
        // layout and encoding.
        EXPECT_EQ(edited(add_skarveld_entry(on, c.program), c.id, "on again"), on) << c.id << ": on twice";
        EXPECT_EQ(edited(remove_skarveld_entry(on), c.id, "off"), bytes.after_off) << c.id << ": on then off";
        // Removing from an empty input must leave it empty and not create the standard file, which
        // is what adding does.
        EXPECT_EQ(edited(remove_skarveld_entry(bytes.input), c.id, "off only"),
                  bytes.input.empty() ? "" : bytes.after_off)
            << c.id;
    }
}

TEST(ExeXml, TheStandardFileIsTheSimulatorsForm)
{
    constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n";
    EXPECT_EQ(kExeXmlHeader.substr(0, kDeclaration.size()), kDeclaration);
    EXPECT_NE(kExeXmlHeader.find("\r\n<SimBase.Document Type=\"Launch\" version=\"1,0\">\r\n"), std::string_view::npos);
    // Starts at 1 because each step looks one byte back; the declaration check above already
    // settles the first byte.
    for (std::size_t at = 1; at < kExeXmlHeader.size(); ++at) {
        EXPECT_TRUE(kExeXmlHeader[at] != '\n' || kExeXmlHeader[at - 1] == '\r') << "a line end at " << at;
    }
    EXPECT_EQ(count_skarveld_entries(kExeXmlHeader), 0u);
    EXPECT_EQ(edited(remove_skarveld_entry(kExeXmlHeader), "standard", "off"), kExeXmlHeader);
}

TEST(ExeXml, RefusedFilesGiveNoBytes)
{
    for (const test::RefusedCase& c : kRefusedCases) {
        const ExeXmlEdit on = add_skarveld_entry(c.input, kProgram);
        EXPECT_EQ(on.refusal, c.refusal) << c.id;
        EXPECT_TRUE(on.bytes.empty()) << c.id;
        const ExeXmlEdit off = remove_skarveld_entry(c.input);
        if (c.removal_refused) {
            EXPECT_EQ(off.refusal, c.refusal) << c.id << ": off";
        } else {
            EXPECT_EQ(edited(off, c.id, "off"), c.input) << c.id;
        }
        // A refused file counts as holding no entry, even where Skarveld's name stands in it.
        EXPECT_EQ(count_skarveld_entries(c.input), 0u) << c.id;
    }
}

// A well-formed file of `size` bytes: the standard one with a long comment.
std::string file_of_size(std::size_t size)
{
    std::string file(kExeXmlHeader);
    const std::size_t comment = size - file.size();
    // The comment marks take 4 + 3 = 7 bytes, so 10 bytes to fill give three `x`. `size` must
    // exceed the header by at least 7, or the unsigned subtraction wraps round. A run of `x` holds
    // no double hyphen, which keeps the comment well formed.
    file.insert(file.find("<SimBase"), "<!--" + std::string(comment - 7, 'x') + "-->");
    return file;
}

TEST(ExeXml, FilesPastTheBoundAreRefusedWhateverTheyHold)
{
    const std::string large = file_of_size(5 * 1024 * 1024);
    EXPECT_EQ(add_skarveld_entry(large, kProgram).refusal, ExeXmlRefusal::TooLarge);
    EXPECT_EQ(remove_skarveld_entry(large).refusal, ExeXmlRefusal::TooLarge);

    // The bound itself is still allowed: a file of exactly this size can be read and edited.
    const std::string at_bound = file_of_size(kExeXmlMaxBytes);
    EXPECT_EQ(edited(remove_skarveld_entry(at_bound), "at-bound", "off"), at_bound);
    EXPECT_EQ(add_skarveld_entry(at_bound, kProgram).refusal, ExeXmlRefusal::TooLarge)
        << "the entry would take it past the bound, where it could not be read back";
    // The standard entry takes 215 bytes, so 1024 bytes of room are enough for it.
    const std::string below = file_of_size(kExeXmlMaxBytes - 1024);
    const std::string on = edited(add_skarveld_entry(below, kProgram), "below-bound", "on");
    EXPECT_EQ(edited(remove_skarveld_entry(on), "below-bound", "off"), below);
}

struct PathCase {
    const char* id;
    std::string_view program;
};

// The last four are broken UTF-8: a lone Windows-1252 byte, a lead byte with nothing after it, an
// encoded U+D800, and a slash spelt in two bytes.
constexpr PathCase kUnusablePaths[] = {
    {"empty", ""},
    {"control-character", "C:\\a\x01" "b\\Skarveld.exe"},
    {"line-break", "C:\\a\nb\\Skarveld.exe"},
    {"not-utf8", "C:\\Caf\xE9\\Skarveld.exe"},
    {"cut-short", "C:\\Caf\xC3"},
    {"surrogate", "C:\\\xED\xA0\x80\\Skarveld.exe"},
    {"overlong-slash", "C:\\\xC0\xAF" "Skarveld.exe"},
};

TEST(ExeXml, AProgramPathThatIsNoXmlTextIsRefused)
{
    for (const PathCase& c : kUnusablePaths) {
        EXPECT_EQ(add_skarveld_entry(kExeXmlHeader, c.program).refusal, ExeXmlRefusal::UnusablePath) << c.id;
    }
    // Beyond the Basic Multilingual Plane: a reference of its own in Windows-1252, itself in UTF-8.
    const std::string music = edited(add_skarveld_entry(kExeXmlHeader, "C:\\\xF0\x9D\x84\x9E\\S.exe"), "music", "on");
    EXPECT_NE(music.find("<Path>C:\\&#119070;\\S.exe</Path>"), std::string::npos) << music;
    // With neither a mark nor a declaration the file counts as UTF-8.
    const std::string utf8_file = "<SimBase.Document>\n</SimBase.Document>\n";
    const std::string in_utf8 = edited(add_skarveld_entry(utf8_file, "C:\\\xF0\x9D\x84\x9E\\S.exe"), "music", "utf-8");
    EXPECT_NE(in_utf8.find("<Path>C:\\\xF0\x9D\x84\x9E\\S.exe</Path>"), std::string::npos) << in_utf8;
}

}  // namespace
}  // namespace skarveld
