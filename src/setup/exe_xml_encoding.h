#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skarveld {

// The encodings exe.xml is found in and written back in.
enum class XmlEncoding { Utf8, Windows1252 };

// How a file is encoded, so that an edit writes in the same way.
struct ExeXmlForm {
    XmlEncoding encoding = XmlEncoding::Utf8;
    std::size_t bom = 0;  // bytes of a UTF-8 byte-order mark at the start
    // Where the declaration names the encoding; both 0 when it names none.
    std::size_t encoding_name_begin = 0;
    std::size_t encoding_name_end = 0;
};

// The encoding of `file`, from its byte-order mark and its XML declaration
// (none of them: UTF-8). None for a file in any other encoding (UTF-16 among
// them) and for a UTF-8 mark before a declaration naming another.
std::optional<ExeXmlForm> exe_xml_form(std::string_view file);

// The file as the XML check reads it: in UTF-8, without the mark, its
// declaration naming UTF-8.
std::string checkable_text(std::string_view file, const ExeXmlForm& form);

// `utf8` as an element's text in a file of `encoding`: '&', '<' and '>'
// escaped, each character the encoding cannot hold as a character reference
// (`&#NNNN;`). None for text that is not UTF-8 or holds a character no XML
// document may carry (control characters among them).
std::optional<std::string> xml_text(std::string_view utf8, XmlEncoding encoding);

}  // namespace skarveld
