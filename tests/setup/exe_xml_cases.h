/*
 * Holds the byte-exact inputs and results for tests that add Skarveld's entry to exe.xml and take
 * it out again, with helpers that join them into whole files. An edited file is kept in pieces, so
 * that one row yields three texts through `bytes_of`: the stored input, the file with the entry
 * on, and the file with it off again. A second table pairs files that must be refused with the
 * refusal expected for each. Bytes outside ASCII are written as escapes, so the encoding this
 * header is saved in cannot change what a test feeds in.
 */
#pragma once
// exe.xml files as they are found on pilots' machines, each with the bytes
// Skarveld's entry must leave: turned on, then off again.
#include <string>
#include <string_view>

#include "setup/exe_xml_edit.h"

namespace skarveld::test {

// Plain ASCII with nothing to escape, so it reads the same in a Windows-1252 file and in a UTF-8
// one. Rows about encoding or escaping bring a path of their own.
constexpr std::string_view kProgram = "C:\\Program Files\\Brindlecove Skarveld\\Skarveld.exe";

// The standard file, cut where entries go.
constexpr std::string_view kStandardTail = "</SimBase.Document>\r\n";
// Cut by length alone: the header has to end in exactly `kStandardTail`, or head, entry and tail
// would not join into a whole file. The head follows a change to the header by itself, but the
// tail is a copy and has to be changed by hand.
constexpr std::string_view kStandardHead = kExeXmlHeader.substr(0, kExeXmlHeader.size() - kStandardTail.size());
// What a new entry looks like in the standard file: two spaces a level, CRLF line ends, and the
// fields in the order Name, Disabled, Path, CommandLine.
constexpr std::string_view kStandardEntry =
    "  <Launch.Addon>\r\n"
    "    <Name>Brindlecove Skarveld</Name>\r\n"
    "    <Disabled>False</Disabled>\r\n"
    "    <Path>C:\\Program Files\\Brindlecove Skarveld\\Skarveld.exe</Path>\r\n"
    "    <CommandLine>/msfs</CommandLine>\r\n"
    "  </Launch.Addon>\r\n";

// `bytes_of` turns Absent and Empty alike into an empty input and uses the row's own pieces only
// for Written. A value added here would count as empty too, unless `bytes_of` is changed with it.
enum class Stored { Absent, Empty, Written };

// The file is `head`, what it holds of Skarveld's (`entry_before`, nothing
// for most) and `tail`: turned on, `entry_before` gives way to
// `entry_after`; turned off again, the file is `head` and `tail` alone.
struct EditCase {
    // Printed with the failed checks, so it has to be unique for the row to be found.
    const char* id;
    Stored stored;  // Absent and Empty files get the standard one
    // In the file's own encoding. These bytes must come through both edits untouched; for Absent
    // and Empty rows they belong to the file that gets created.
    std::string_view head;
    // May hold more than one entry: `entries-missing-fields-and-twice` has two here and a single
    // one in `entry_after`.
    std::string_view entry_before;
    // Where `head` ends in a line break, this piece closes with one; where `head` ends on a tag,
    // as in `one-line`, it opens with one instead. The break therefore goes away with the entry,
    // and `head` and `tail` meet as they did before.
    std::string_view entry_after;
    std::string_view tail;
    // The same form whatever encoding the file has; the editor converts it. In
    // `windows-1252-accented` the bytes C3 AB become the single byte EB, the euro sign E2 82 AC
    // becomes 80, and Cyrillic letters, which that code page lacks, become numbered references
    // such as 1044. `byte-order-mark-utf8` takes the same path over unchanged.
    std::string_view program;  // UTF-8
};

// `comments-crlf-tabs` hides a Launch.Addon tag in a comment, a `>` in an attribute and angle
// brackets in CDATA, none of which may be taken for a tag. Layout follows the file, be it LF with
// four spaces or CRLF with tabs; `one-line` has none to follow and gets CRLF with two spaces. An
// entry already there keeps its place and field order, missing fields go after those it has, and a
// second entry is dropped. One accented name is split into two literals because the `e` after
// `\xE9` would be read as another hex digit.
constexpr EditCase kEditCases[] = {
    {"absent", Stored::Absent, kStandardHead, "", kStandardEntry, kStandardTail, kProgram},
    {"empty", Stored::Empty, kStandardHead, "", kStandardEntry, kStandardTail, kProgram},
    {"standard-header", Stored::Written, kStandardHead, "", kStandardEntry, kStandardTail, kProgram},
    {"entry-already-there", Stored::Written, kStandardHead, kStandardEntry, kStandardEntry, kStandardTail, kProgram},
    {"two-other-add-ons-lf-four-spaces", Stored::Written,
     "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\n"
     "<SimBase.Document Type=\"Launch\" version=\"1,0\">\n"
     "    <Descr>Launch</Descr>\n"
     "    <Filename>EXE.xml</Filename>\n"
     "    <Disabled>False</Disabled>\n"
     "    <Launch.ManualLoad>False</Launch.ManualLoad>\n"
     "    <Launch.Addon>\n"
     "        <Name>Flight Tracker</Name>\n"
     "        <Disabled>False</Disabled>\n"
     "        <Path>C:\\Tools\\Tracker\\tracker.exe</Path>\n"
     "    </Launch.Addon>\n"
     "    <Launch.Addon>\n"
     "        <Name>Weather Engine</Name>\n"
     "        <Disabled>True</Disabled>\n"
     "        <Path>D:\\Weather\\engine.exe</Path>\n"
     "        <CommandLine>-silent -port 5000</CommandLine>\n"
     "    </Launch.Addon>\n",
     "",
     "    <Launch.Addon>\n"
     "        <Name>Brindlecove Skarveld</Name>\n"
     "        <Disabled>False</Disabled>\n"
     "        <Path>C:\\Program Files\\Brindlecove Skarveld\\Skarveld.exe</Path>\n"
     "        <CommandLine>/msfs</CommandLine>\n"
     "    </Launch.Addon>\n",
     "</SimBase.Document>\n", kProgram},
    {"comments-crlf-tabs", Stored::Written,
     "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n"
     "<!-- Edited by hand: keep the order -->\r\n"
     "<SimBase.Document Type=\"Launch\" version=\"1,0\">\r\n"
     "\t<Descr>Launch</Descr>\r\n"
     "\t<Disabled>False</Disabled>\r\n"
     "\t<!-- traffic <Launch.Addon> -->\r\n"
     "\t<Launch.Addon note=\"a > b\">\r\n"
     "\t\t<Name>Traffic</Name>\r\n"
     "\t\t<Path><![CDATA[C:\\Traffic\\<live>.exe]]></Path>\r\n"
     "\t</Launch.Addon>\r\n"
     "\t<?tool keep?>\r\n"
     "\t<!-- end of list -->\r\n",
     "",
     "\t<Launch.Addon>\r\n"
     "\t\t<Name>Brindlecove Skarveld</Name>\r\n"
     "\t\t<Disabled>False</Disabled>\r\n"
     "\t\t<Path>C:\\Program Files\\Brindlecove Skarveld\\Skarveld.exe</Path>\r\n"
     "\t\t<CommandLine>/msfs</CommandLine>\r\n"
     "\t</Launch.Addon>\r\n",
     "</SimBase.Document>\r\n", kProgram},
    {"byte-order-mark-utf8", Stored::Written,
     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
     "<SimBase.Document Type=\"Launch\" version=\"1,0\">\r\n"
     "  <Descr>Launch</Descr>\r\n"
     "  <Launch.Addon>\r\n"
     "    <Name>Caf\xC3\xA9 Radio</Name>\r\n"
     "    <Path>C:\\Caf\xC3\xA9\\radio.exe</Path>\r\n"
     "  </Launch.Addon>\r\n",
     "",
     "  <Launch.Addon>\r\n"
     "    <Name>Brindlecove Skarveld</Name>\r\n"
     "    <Disabled>False</Disabled>\r\n"
     "    <Path>C:\\Users\\Zo\xC3\xAB\\\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0 \xE2\x82\xAC\\Skarveld.exe</Path>\r\n"
     "    <CommandLine>/msfs</CommandLine>\r\n"
     "  </Launch.Addon>\r\n",
     "</SimBase.Document>\r\n", "C:\\Users\\Zo\xC3\xAB\\\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0 \xE2\x82\xAC\\Skarveld.exe"},
    {"windows-1252-accented", Stored::Written,
     "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n"
     "<SimBase.Document Type=\"Launch\" version=\"1,0\">\r\n"
     "  <Descr>Launch</Descr>\r\n"
     "  <Launch.Addon>\r\n"
     "    <Name>M\xE9t\xE9o R\xE9" "elle \x80</Name>\r\n"
     "    <Disabled>False</Disabled>\r\n"
     "    <Path>C:\\Program Files\\M\xE9t\xE9o\\m\xE9t\xE9o.exe</Path>\r\n"
     "  </Launch.Addon>\r\n",
     "",
     "  <Launch.Addon>\r\n"
     "    <Name>Brindlecove Skarveld</Name>\r\n"
     "    <Disabled>False</Disabled>\r\n"
     "    <Path>C:\\Users\\Zo\xEB\\&#1044;&#1080;&#1084;&#1072; \x80\\Skarveld.exe</Path>\r\n"
     "    <CommandLine>/msfs</CommandLine>\r\n"
     "  </Launch.Addon>\r\n",
     "</SimBase.Document>\r\n", "C:\\Users\\Zo\xC3\xAB\\\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0 \xE2\x82\xAC\\Skarveld.exe"},
    {"entry-with-old-path-updated-in-place", Stored::Written,
     "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n"
     "<SimBase.Document Type=\"Launch\" version=\"1,0\">\r\n"
     "  <Launch.Addon>\r\n"
     "    <Name>Flight Tracker</Name>\r\n"
     "  </Launch.Addon>\r\n",
     "  <Launch.Addon>\r\n"
     "    <Disabled>True</Disabled>\r\n"
     "    <Name>Brindlecove Skarveld</Name>\r\n"
     "    <Path>D:\\Old place\\Skarveld.exe</Path>\r\n"
     "    <CommandLine></CommandLine>\r\n"
     "  </Launch.Addon>\r\n",
     "  <Launch.Addon>\r\n"
     "    <Disabled>False</Disabled>\r\n"
     "    <Name>Brindlecove Skarveld</Name>\r\n"
     "    <Path>C:\\Program Files\\Brindlecove Skarveld\\Skarveld.exe</Path>\r\n"
     "    <CommandLine>/msfs</CommandLine>\r\n"
     "  </Launch.Addon>\r\n",
     "  <Launch.Addon>\r\n"
     "    <Name>Weather Engine</Name>\r\n"
     "  </Launch.Addon>\r\n"
     "</SimBase.Document>\r\n",
     kProgram},
    {"entries-missing-fields-and-twice", Stored::Written, "<SimBase.Document Type=\"Launch\" version=\"1,0\">",
     "\n\t<Launch.Addon>\n"
     "\t\t<Name>Brindlecove Skarveld</Name>\n"
     "\t\t<Path/>\n"
     "\t</Launch.Addon>\n"
     "\t<Launch.Addon>\n"
     "\t\t<Name>Brindlecove Skarveld</Name>\n"
     "\t\t<Path>E:\\Copy\\Skarveld.exe</Path>\n"
     "\t</Launch.Addon>",
     "\n\t<Launch.Addon>\n"
     "\t\t<Name>Brindlecove Skarveld</Name>\n"
     "\t\t<Path>C:\\Sims &amp; Tools\\Skarveld.exe</Path>\n"
     "\t\t<Disabled>False</Disabled>\n"
     "\t\t<CommandLine>/msfs</CommandLine>\n"
     "\t</Launch.Addon>",
     "\n</SimBase.Document>", "C:\\Sims & Tools\\Skarveld.exe"},
    {"one-line", Stored::Written, "<SimBase.Document Type=\"Launch\" version=\"1,0\"><Descr>Launch</Descr>", "",
     "\r\n"
     "  <Launch.Addon>\r\n"
     "    <Name>Brindlecove Skarveld</Name>\r\n"
     "    <Disabled>False</Disabled>\r\n"
     "    <Path>C:\\a&lt;b&gt;\\Skarveld.exe</Path>\r\n"
     "    <CommandLine>/msfs</CommandLine>\r\n"
     "  </Launch.Addon>",
     "</SimBase.Document>", "C:\\a<b>\\Skarveld.exe"},
};

inline std::string standard_with_entry()
{
    // String views cannot be joined with `+`, so each piece becomes a string first.
    return std::string(kStandardHead) + std::string(kStandardEntry) + std::string(kStandardTail);
}

// A case's file as stored, turned on, and turned off after that.
struct EditBytes {
    std::string input;
    std::string after_on;
    // Turning off removes the entry, not the file: for Absent and Empty rows this is the standard
    // file without an entry, not the empty input again.
    std::string after_off;
};

// Where `entry_before` equals `entry_after`, as in `entry-already-there`, `input` and `after_on`
// come out the same, which makes the row a check that adding changes nothing. The results own
// their bytes and do not depend on the row's views.
inline EditBytes bytes_of(const EditCase& c)
{
    const std::string head(c.head);
    const std::string tail(c.tail);
    const std::string input = c.stored == Stored::Written ? head + std::string(c.entry_before) + tail : std::string();
    return {input, head + std::string(c.entry_after) + tail, head + tail};
}

struct RefusedCase {
    const char* id;
    // Needs an explicit length if the bytes hold a nul, since a view made from a bare literal
    // stops at the first one.
    std::string_view input;
    // Expected when adding, and when removing too if `removal_refused` is set.
    ExeXmlRefusal refusal;
    bool removal_refused;  // removing has nothing to refuse in an empty root
};

// Several rows name Skarveld inside a broken tree, where a plain text search would report an
// entry. The lengths given by hand are 18 + 1 + 19 = 38 bytes for the nul between the two tags,
// and 2 + 8 = 10 for the UTF-16 mark and four characters. The ISO-8859-1 row is well formed, so
// its encoding alone gets it refused. In the last row the UTF-8 mark contradicts the declaration,
// and neither is believed over the other.
constexpr RefusedCase kRefusedCases[] = {
    {"malformed-no-end-tag",
     "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n"
     "<SimBase.Document Type=\"Launch\" version=\"1,0\">\r\n"
     "  <Launch.Addon>\r\n"
     "    <Name>Brindlecove Skarveld</Name>\r\n"
     "  </Launch.Addon>\r\n",
     ExeXmlRefusal::Malformed, true},
    {"malformed-crossed-tags",
     "<SimBase.Document><Launch.Addon><Name>Brindlecove Skarveld</Launch.Addon></Name></SimBase.Document>",
     ExeXmlRefusal::Malformed, true},
    {"malformed-two-roots", "<SimBase.Document></SimBase.Document><SimBase.Document></SimBase.Document>",
     ExeXmlRefusal::Malformed, true},
    {"malformed-other-root",
     "<Document Type=\"Launch\"><Launch.Addon><Name>Brindlecove Skarveld</Name></Launch.Addon></Document>",
     ExeXmlRefusal::Malformed, true},
    {"malformed-document-type",
     "<!DOCTYPE SimBase.Document [<!ENTITY e \"<Launch.Addon/>\">]>\n<SimBase.Document>&e;</SimBase.Document>",
     ExeXmlRefusal::Malformed, true},
    {"malformed-white-space-only", "\r\n  \r\n", ExeXmlRefusal::Malformed, true},
    {"malformed-mark-only", "\xEF\xBB\xBF", ExeXmlRefusal::Malformed, true},
    {"malformed-cut-short-declaration", "<?xml", ExeXmlRefusal::Malformed, true},
    {"malformed-cut-short-after-root", "<SimBase.Document></SimBase.Document>\r\n<!-- x",
     ExeXmlRefusal::Malformed, true},
    {"malformed-nul", std::string_view("<SimBase.Document>\0</SimBase.Document>", 38), ExeXmlRefusal::Malformed,
     true},
    {"empty-root-element", "<?xml version=\"1.0\"?>\r\n<SimBase.Document Type=\"Launch\"/>\r\n",
     ExeXmlRefusal::Malformed, false},
    {"utf-16", std::string_view("\xFF\xFE<\0S\0i\0m\0", 10), ExeXmlRefusal::UnreadableEncoding, true},
    {"iso-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SimBase.Document></SimBase.Document>",
     ExeXmlRefusal::UnreadableEncoding, true},
    {"mark-against-declaration",
     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"Windows-1252\"?><SimBase.Document></SimBase.Document>",
     ExeXmlRefusal::UnreadableEncoding, true},
};

}  // namespace skarveld::test
