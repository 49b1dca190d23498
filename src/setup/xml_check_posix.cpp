/*
 * Runs expat once over the whole text, while two callbacks record the root's name, the element
 * count and any doctype in a Walk local to check_xml.
 */
#include <expat.h>

#include <climits>
#include <memory>

#include "setup/xml_check.h"

namespace skarveld {
namespace {

struct ParserFree {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

struct Walk {
    // Not owned; on_document_type needs it to stop the parse it is called from.
    XML_Parser parser = nullptr;
    XmlOutline outline;
    bool document_type = false;
};

void XMLCALL on_element(void* data, const XML_Char* name, const XML_Char** /*attributes*/)
{
    Walk& walk = *static_cast<Walk*>(data);
    // Start tags arrive in document order, so the first is the root: a holding one b gives root a,
    // elements 2.
    if (walk.outline.elements == 0) {
        walk.outline.root = name;
    }
    ++walk.outline.elements;
}

void XMLCALL on_document_type(void* data, const XML_Char* /*name*/, const XML_Char* /*system_id*/,
                              const XML_Char* /*public_id*/, int /*has_internal_subset*/)
{
    Walk& walk = *static_cast<Walk*>(data);
    walk.document_type = true;
    // XML_FALSE makes the stop final, so XML_Parse returns an error rather than a suspended state.
    XML_StopParser(walk.parser, XML_FALSE);
}

}  // namespace

std::optional<XmlOutline> check_xml(std::string_view utf8)
{
    // XML_Parse takes its length as an int.
    if (utf8.size() > INT_MAX) {
        return std::nullopt;
    }
    // The encoding given here overrides the one the document declares.
    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate("UTF-8"));
    if (!parser) {
        return std::nullopt;
    }
    Walk walk;
    walk.parser = parser.get();
    XML_SetUserData(parser.get(), &walk);
    XML_SetStartElementHandler(parser.get(), on_element);
    XML_SetStartDoctypeDeclHandler(parser.get(), on_document_type);
    // XML_TRUE marks the last piece, so empty or truncated text fails too.
    const bool parsed = XML_Parse(parser.get(), utf8.data(), static_cast<int>(utf8.size()), XML_TRUE) == XML_STATUS_OK;
    if (!parsed || walk.document_type) {
        return std::nullopt;
    }
    return walk.outline;
}

}  // namespace skarveld
