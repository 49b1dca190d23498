#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace skarveld {

// A stretch of a file's bytes, [begin, end).
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// An element directly inside a Launch.Addon: <Name>, <Path>, ...
struct AddonField {
    std::string_view name;
    TextSpan element;         // from its start tag to the end of its end tag
    TextSpan content;         // between the tags
    bool empty_tag = false;   // written <Path/>
};

// A Launch.Addon directly inside the root.
struct AddonEntry {
    TextSpan element;
    std::size_t end_tag = 0;  // where </Launch.Addon> starts; element.end for <Launch.Addon/>
    std::vector<AddonField> fields;
};

// Where the parts an edit touches lie in the text of exe.xml.
struct ExeXmlLayout {
    std::string_view root;
    bool root_empty_tag = false;       // <SimBase.Document/>: no children, no end tag
    std::size_t root_end_tag = 0;      // where the root's end tag starts
    std::size_t first_child = 0;       // the root's first child element; root_end_tag when it has none
    std::vector<AddonEntry> addons;    // in the order of the file
};

// Follows the markup of `file` from `from` (past a byte-order mark) to the
// root's end. Meant for a document the XML check accepted; none for text
// whose markup cannot be followed (a tag or comment left open, a document
// type declaration, no root).
std::optional<ExeXmlLayout> read_layout(std::string_view file, std::size_t from);

}  // namespace skarveld
