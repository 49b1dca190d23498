#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skarveld {

// What a real XML parser found in a document: the system's XmlLite on
// Windows, expat elsewhere.
struct XmlOutline {
    std::string root;  // the root element's name as written, prefix included
    std::size_t elements = 0;
};

// Parses `utf8` as one whole XML document in UTF-8 (the caller converts a
// file of another encoding first, and its declaration with it). None when
// the parser refuses it, when it holds a document type declaration (whose
// entities could put elements where no reading of the text sees them), or
// when the parser cannot be had.
std::optional<XmlOutline> check_xml(std::string_view utf8);

}  // namespace skarveld
