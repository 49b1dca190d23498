#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace skarveld {

// The simulator's own exe.xml is under a kilobyte, and an entry a few
// hundred bytes; a larger file than this is refused untouched, so that a
// huge one cannot stall the window (nor reach Wine's XmlLite, which fails on
// a comment of some 400,000 characters).
inline constexpr std::size_t kExeXmlMaxBytes = 256 * 1024;

// Skarveld's entry is the Launch.Addon of this Name.
inline constexpr std::string_view kSkarveldEntryName = "Brindlecove Skarveld";

// The entry's command line: it tells Skarveld that the simulator started it.
inline constexpr std::string_view kStartedBySimulatorSwitch = "/msfs";

// What a missing or empty exe.xml is given before Skarveld's entry: the form
// the simulator writes.
inline constexpr std::string_view kExeXmlHeader =
    "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n"
    "<SimBase.Document Type=\"Launch\" version=\"1,0\">\r\n"
    "  <Descr>Launch</Descr>\r\n"
    "  <Filename>EXE.xml</Filename>\r\n"
    "  <Disabled>False</Disabled>\r\n"
    "  <Launch.ManualLoad>False</Launch.ManualLoad>\r\n"
    "</SimBase.Document>\r\n";

enum class ExeXmlRefusal {
    None,
    Malformed,           // not well-formed XML with a SimBase.Document root, or an empty root element
    TooLarge,            // more than kExeXmlMaxBytes
    UnreadableEncoding,  // neither UTF-8 nor Windows-1252
    UnusablePath,        // the program's path is not UTF-8 or holds a control character
};

// An edit of exe.xml's bytes: the file's new content, or why it is refused
// (the file then stays as it is).
struct ExeXmlEdit {
    ExeXmlRefusal refusal = ExeXmlRefusal::None;
    std::string bytes;
};

// The edits change the text in place: every other entry, comment, the
// declaration, the line ends, the indentation and a byte-order mark stay as
// they are; the file is checked by the XML parser before and after. Adding
// and then removing gives back the bytes of a file that had no entry of
// Skarveld's.

// Puts Skarveld's entry in place with `program_path` (UTF-8) and the
// switch, enabled: a new entry goes before the root's end tag, on a line of
// its own, indented as the file's other entries; an entry already there has
// only its Disabled, Path and CommandLine texts changed, and any further one
// is removed. A missing file's content is empty.
ExeXmlEdit add_skarveld_entry(std::string_view file, std::string_view program_path);

// Takes out every entry of Skarveld's with the line break and indentation
// before it.
ExeXmlEdit remove_skarveld_entry(std::string_view file);

// How many entries of Skarveld's the file holds; 0 for a file refused.
std::size_t count_skarveld_entries(std::string_view file);

}  // namespace skarveld
