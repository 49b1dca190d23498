#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/exe_xml_edit.h"
#include "setup/exe_xml_encoding.h"
#include "setup/exe_xml_layout.h"

namespace skarveld {

// An exe.xml the editor accepted: its bytes, their encoding and where its
// parts lie.
struct ExeXmlDocument {
    std::string_view file;
    ExeXmlForm form;
    ExeXmlLayout layout;
};

// Reads `file` for an edit: bounded, in an encoding the editor writes,
// accepted by the XML parser with SimBase.Document as its root.
ExeXmlRefusal read_exe_xml(std::string_view file, ExeXmlDocument& document);

// Whether the XML parser accepts `file` of that form with its root.
bool exe_xml_accepted(std::string_view file, const ExeXmlForm& form);

// A change of the text: the bytes of `span` replaced by `text`.
struct TextEdit {
    TextSpan span;
    std::string text;
};

// `file` with the edits made; they do not overlap.
std::string apply_edits(std::string_view file, std::vector<TextEdit> edits);

// Where the white space (XML's: space, tab, CR, LF) ending at `at` starts.
std::size_t space_before(std::string_view file, std::size_t at);

// The file's line end: that of its first line; CRLF, the simulator's, for
// a file of one line.
std::string_view line_end_of(std::string_view file);

// The indentation of the element at `at`: the white space between the line
// break before it and it; none when it does not start a line.
std::optional<std::string_view> indent_at(std::string_view file, std::size_t at);

}  // namespace skarveld
