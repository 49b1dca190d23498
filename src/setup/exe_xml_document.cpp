/*
 * Checks that exe.xml is a launch list that can be edited, and supplies the text tools for
 * changing it. read_exe_xml applies its tests in order, size, encoding, layout, then the parser,
 * and fills the document only when all pass. Edits are byte spans into the original text, which
 * apply_edits joins with the untouched parts.
 */
#include "setup/exe_xml_document.h"

#include <algorithm>

#include "setup/xml_check.h"

namespace skarveld {
namespace {

constexpr std::string_view kRoot = "SimBase.Document";

bool is_xml_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

ExeXmlRefusal read_exe_xml(std::string_view file, ExeXmlDocument& document)
{
    if (file.size() > kExeXmlMaxBytes) {
        return ExeXmlRefusal::TooLarge;
    }
    const std::optional<ExeXmlForm> form = exe_xml_form(file);
    if (!form) {
        return ExeXmlRefusal::UnreadableEncoding;
    }
    // No XML document holds a NUL. The markup is followed before the parser
    // reads the file, so that only a document whose every tag, comment and
    // declaration is complete reaches it: Wine's XmlLite loops or aborts at
    // the end of one cut short.
    std::optional<ExeXmlLayout> layout = read_layout(file, form->bom);
    // The order of the tests counts: `layout` is checked before it is dereferenced, and the parser
    // comes last.
    if (file.find('\0') != std::string_view::npos || !layout || layout->root != kRoot ||
        !exe_xml_accepted(file, *form)) {
        return ExeXmlRefusal::Malformed;
    }
    document = {file, *form, std::move(*layout)};
    return ExeXmlRefusal::None;
}

bool exe_xml_accepted(std::string_view file, const ExeXmlForm& form)
{
    const std::optional<XmlOutline> outline = check_xml(checkable_text(file, form));
    return outline && outline->root == kRoot;
}

std::string apply_edits(std::string_view file, std::vector<TextEdit> edits)
{
    // At the same start an insertion, whose span is empty, goes before a replacement; the other
    // way round `at` would already lie past its begin and the subtraction below would wrap. Spans
    // must not overlap for the same reason.
    std::sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) {
        return a.span.begin < b.span.begin || (a.span.begin == b.span.begin && a.span.end < b.span.end);
    });
    std::string out;
    out.reserve(file.size() + 512);
    std::size_t at = 0;
    for (const TextEdit& edit : edits) {
        // With "abcdef", replacing 1 to 3 by "X" and inserting "Y" at 4 gives "a", "X", "d", "Y",
        // "ef".
        out.append(file.substr(at, edit.span.begin - at));
        out += edit.text;
        at = edit.span.end;
    }
    out.append(file.substr(at));
    return out;
}

std::size_t space_before(std::string_view file, std::size_t at)
{
    while (at > 0 && is_xml_space(file[at - 1])) {
        --at;
    }
    return at;
}

std::string_view line_end_of(std::string_view file)
{
    const std::size_t at = file.find_first_of("\r\n");
    // The first line break decides for the whole file; a file without one gets "\r\n".
    if (at == std::string_view::npos || file.substr(at, 2) == "\r\n") {
        return "\r\n";
    }
    return file.substr(at, 1);
}

std::optional<std::string_view> indent_at(std::string_view file, std::size_t at)
{
    const std::size_t start = space_before(file, at);
    const std::string_view space = file.substr(start, at - start);
    const std::size_t line_break = space.find_last_of("\r\n");
    // No line break before `at` means it shares its line with other markup, which differs from an
    // empty indent at a line's start. In "<a>\n  <b/>" position 6 gives two spaces.
    if (line_break == std::string_view::npos) {
        return std::nullopt;
    }
    return space.substr(line_break + 1);
}

}  // namespace skarveld
