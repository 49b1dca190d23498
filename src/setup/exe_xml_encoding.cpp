#include "setup/exe_xml_encoding.h"

#include <utility>

#include "base/utf8_code_points.h"
#include "setup/windows_1252.h"

namespace skarveld {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

struct EncodingName {
    const char* name;
    XmlEncoding encoding;
};

constexpr EncodingName kEncodingNames[] = {
    {"UTF-8", XmlEncoding::Utf8},
    {"Windows-1252", XmlEncoding::Windows1252},
};

bool is_xml_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Encoding names are compared without regard to letter case.
std::optional<XmlEncoding> named_encoding(std::string_view name)
{
    for (const EncodingName& known : kEncodingNames) {
        const std::string_view expected = known.name;
        bool same = name.size() == expected.size();
        for (std::size_t i = 0; same && i < name.size(); ++i) {
            same = ascii_upper(name[i]) == ascii_upper(expected[i]);
        }
        if (same) {
            return known.encoding;
        }
    }
    return std::nullopt;
}

std::size_t skip_space(std::string_view text, std::size_t at)
{
    while (at < text.size() && is_xml_space(text[at])) {
        ++at;
    }
    return at;
}

// The span of the value of `encoding="..."` in the declaration `<?xml ...?>`
// that opens `text`; {0, 0} when there is no such declaration or it names no
// encoding. A declaration that is not well formed is left to the XML check.
std::pair<std::size_t, std::size_t> declared_encoding(std::string_view text)
{
    constexpr std::string_view kOpen = "<?xml";
    constexpr std::string_view kName = "encoding";
    if (text.substr(0, kOpen.size()) != kOpen || text.size() <= kOpen.size() || !is_xml_space(text[kOpen.size()])) {
        return {0, 0};
    }
    const std::string_view declaration = text.substr(0, text.find("?>"));
    for (std::size_t at = declaration.find(kName); at != std::string_view::npos;
         at = declaration.find(kName, at + 1)) {
        if (!is_xml_space(declaration[at - 1])) {
            continue;
        }
        std::size_t value = skip_space(declaration, at + kName.size());
        if (value >= declaration.size() || declaration[value] != '=') {
            continue;
        }
        value = skip_space(declaration, value + 1);
        if (value >= declaration.size() || (declaration[value] != '"' && declaration[value] != '\'')) {
            continue;
        }
        const std::size_t end = declaration.find(declaration[value], value + 1);
        if (end != std::string_view::npos) {
            return {value + 1, end};
        }
    }
    return {0, 0};
}

bool starts_like_utf16_or_32(std::string_view text)
{
    return text.size() >= 2 && (text[0] == '\0' || text[1] == '\0' || text.substr(0, 2) == "\xFE\xFF" ||
                                text.substr(0, 2) == "\xFF\xFE");
}

void append_as_utf8(std::string& out, std::string_view bytes, XmlEncoding encoding)
{
    if (encoding == XmlEncoding::Utf8) {
        out.append(bytes);
        return;
    }
    for (const char byte : bytes) {
        append_utf8(out, windows_1252_code_point(static_cast<unsigned char>(byte)));
    }
}

// XML's Char production: tab, line feed and carriage return are the only
// control characters; a path holds none of them.
bool may_stand_in_path_text(char32_t c)
{
    return c >= 0x20 && c != 0xFFFE && c != 0xFFFF;
}

void append_character(std::string& out, char32_t c, std::string_view utf8_form, XmlEncoding encoding)
{
    switch (c) {
    case '&':
        out += "&amp;";
        return;
    case '<':
        out += "&lt;";
        return;
    case '>':
        out += "&gt;";
        return;
    default:
        break;
    }
    if (encoding == XmlEncoding::Utf8 || c < 0x80) {
        out.append(utf8_form);
    } else if (const std::optional<unsigned char> byte = windows_1252_byte(c)) {
        out.push_back(static_cast<char>(*byte));
    } else {
        out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
    }
}

}  // namespace

std::optional<ExeXmlForm> exe_xml_form(std::string_view file)
{
    ExeXmlForm form;
    if (file.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        form.bom = kUtf8Mark.size();
    }
    const std::string_view text = file.substr(form.bom);
    if (starts_like_utf16_or_32(text)) {
        return std::nullopt;
    }
    const auto [begin, end] = declared_encoding(text);
    if (begin == end) {
        return form;
    }
    const std::optional<XmlEncoding> encoding = named_encoding(text.substr(begin, end - begin));
    if (!encoding || (form.bom != 0 && *encoding != XmlEncoding::Utf8)) {
        return std::nullopt;
    }
    form.encoding = *encoding;
    form.encoding_name_begin = form.bom + begin;
    form.encoding_name_end = form.bom + end;
    return form;
}

std::string checkable_text(std::string_view file, const ExeXmlForm& form)
{
    std::string text;
    text.reserve(file.size() + file.size() / 4);
    if (form.encoding_name_begin == form.encoding_name_end) {
        append_as_utf8(text, file.substr(form.bom), form.encoding);
        return text;
    }
    append_as_utf8(text, file.substr(form.bom, form.encoding_name_begin - form.bom), form.encoding);
    text += "UTF-8";
    append_as_utf8(text, file.substr(form.encoding_name_end), form.encoding);
    return text;
}

std::optional<std::string> xml_text(std::string_view utf8, XmlEncoding encoding)
{
    std::string out;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t begin = at;
        const std::optional<char32_t> c = next_code_point(utf8, at);
        if (!c || !may_stand_in_path_text(*c)) {
            return std::nullopt;
        }
        append_character(out, *c, utf8.substr(begin, at - begin), encoding);
    }
    return out;
}

}  // namespace skarveld
