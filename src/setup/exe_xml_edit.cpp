#include "setup/exe_xml_edit.h"

#include <array>
#include <vector>

#include "setup/exe_xml_document.h"

namespace skarveld {
namespace {

constexpr std::string_view kDefaultIndent = "  ";

// One field of Skarveld's entry with the text it is given.
struct Field {
    std::string_view name;
    std::string text;
};

// In the order a new entry is written; an entry found keeps its Name.
using EntryFields = std::array<Field, 4>;
constexpr std::size_t kKeptFields = 1;

std::string_view trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t\r\n") + 1 - begin);
}

std::string_view text_of(std::string_view file, TextSpan span)
{
    return file.substr(span.begin, span.end - span.begin);
}

bool is_skarveld_entry(std::string_view file, const AddonEntry& entry)
{
    for (const AddonField& field : entry.fields) {
        if (field.name == "Name") {
            return !field.empty_tag && trimmed(text_of(file, field.content)) == kSkarveldEntryName;
        }
    }
    return false;
}

std::vector<const AddonEntry*> skarveld_entries(const ExeXmlDocument& document)
{
    std::vector<const AddonEntry*> found;
    for (const AddonEntry& entry : document.layout.addons) {
        if (is_skarveld_entry(document.file, entry)) {
            found.push_back(&entry);
        }
    }
    return found;
}

std::string element(const Field& field)
{
    std::string text;
    text.append("<").append(field.name).append(">").append(field.text);
    text.append("</").append(field.name).append(">");
    return text;
}

// The entry with the line break and indentation before it, which is what
// an insertion adds.
TextEdit removal(std::string_view file, const AddonEntry& entry)
{
    return {{space_before(file, entry.element.begin), entry.element.end}, {}};
}

// How the file indents the root's children, and the children of an entry.
struct Indents {
    std::string entry;
    std::string field;
};

Indents indents_of(const ExeXmlDocument& document)
{
    const std::string_view file = document.file;
    const ExeXmlLayout& layout = document.layout;
    const bool has_child = layout.first_child != layout.root_end_tag;
    Indents indents;
    const std::optional<std::string_view> child_indent = has_child ? indent_at(file, layout.first_child) : std::nullopt;
    indents.entry = std::string(child_indent.value_or(kDefaultIndent));
    indents.field = indents.entry + std::string(indents.entry.empty() ? kDefaultIndent : indents.entry);
    for (const AddonEntry& entry : layout.addons) {
        if (!entry.fields.empty()) {
            if (const auto indent = indent_at(file, entry.fields.front().element.begin)) {
                indents.field = std::string(*indent);
                break;
            }
        }
    }
    return indents;
}

// A whole entry, inserted after the root's last child.
TextEdit insertion(const ExeXmlDocument& document, const EntryFields& fields)
{
    const std::string_view line_end = line_end_of(document.file);
    const Indents indents = indents_of(document);
    std::string text = std::string(line_end) + indents.entry + "<Launch.Addon>";
    for (const Field& field : fields) {
        text += std::string(line_end) + indents.field + element(field);
    }
    text += std::string(line_end) + indents.entry + "</Launch.Addon>";
    const std::size_t at = space_before(document.file, document.layout.root_end_tag);
    return {{at, at}, text};
}

// The field's text set to the wanted one, if it differs.
void update_field(std::string_view file, const AddonField& found, const Field& wanted, std::vector<TextEdit>& edits)
{
    if (found.empty_tag) {
        edits.push_back({found.element, element(wanted)});
    } else if (text_of(file, found.content) != wanted.text) {
        edits.push_back({found.content, wanted.text});
    }
}

// The entry's fields set, the missing ones added after its last field.
void update_entry(const ExeXmlDocument& document, const AddonEntry& entry, const EntryFields& fields,
                  std::vector<TextEdit>& edits)
{
    const std::string_view file = document.file;
    std::string field_indent = indents_of(document).field;
    const auto own_indent = entry.fields.empty() ? std::nullopt : indent_at(file, entry.fields.front().element.begin);
    if (own_indent) {
        field_indent = std::string(*own_indent);
    }
    std::string missing;
    for (std::size_t i = kKeptFields; i < fields.size(); ++i) {
        bool present = false;
        for (const AddonField& found : entry.fields) {
            if (found.name == fields[i].name) {
                update_field(file, found, fields[i], edits);
                present = true;
            }
        }
        if (!present) {
            missing += std::string(line_end_of(file)) + field_indent + element(fields[i]);
        }
    }
    if (!missing.empty()) {
        const std::size_t at = space_before(file, entry.end_tag);
        edits.push_back({{at, at}, missing});
    }
}

// The edited file, checked again; unchanged when there is nothing to edit.
// A file the edit takes past the bound would be refused from then on.
ExeXmlEdit finish(const ExeXmlDocument& document, std::vector<TextEdit> edits)
{
    if (edits.empty()) {
        return {ExeXmlRefusal::None, std::string(document.file)};
    }
    std::string edited = apply_edits(document.file, std::move(edits));
    if (edited.size() > kExeXmlMaxBytes) {
        return {ExeXmlRefusal::TooLarge, {}};
    }
    if (!exe_xml_accepted(edited, document.form)) {
        return {ExeXmlRefusal::Malformed, {}};
    }
    return {ExeXmlRefusal::None, std::move(edited)};
}

}  // namespace

ExeXmlEdit add_skarveld_entry(std::string_view file, std::string_view program_path)
{
    ExeXmlDocument document;
    const ExeXmlRefusal refusal = read_exe_xml(file.empty() ? kExeXmlHeader : file, document);
    if (refusal != ExeXmlRefusal::None) {
        return {refusal, {}};
    }
    std::optional<std::string> path = xml_text(program_path, document.form.encoding);
    if (!path || path->empty()) {
        return {ExeXmlRefusal::UnusablePath, {}};
    }
    const EntryFields fields = {{{"Name", std::string(kSkarveldEntryName)},
                                 {"Disabled", "False"},
                                 {"Path", std::move(*path)},
                                 {"CommandLine", std::string(kStartedBySimulatorSwitch)}}};
    const std::vector<const AddonEntry*> entries = skarveld_entries(document);
    std::vector<TextEdit> edits;
    if (entries.empty()) {
        if (document.layout.root_empty_tag) {
            return {ExeXmlRefusal::Malformed, {}};
        }
        edits.push_back(insertion(document, fields));
    } else {
        update_entry(document, *entries.front(), fields, edits);
        for (std::size_t i = 1; i < entries.size(); ++i) {
            edits.push_back(removal(document.file, *entries[i]));
        }
    }
    return finish(document, std::move(edits));
}

ExeXmlEdit remove_skarveld_entry(std::string_view file)
{
    if (file.empty()) {
        return {};
    }
    ExeXmlDocument document;
    const ExeXmlRefusal refusal = read_exe_xml(file, document);
    if (refusal != ExeXmlRefusal::None) {
        return {refusal, {}};
    }
    std::vector<TextEdit> edits;
    for (const AddonEntry* entry : skarveld_entries(document)) {
        edits.push_back(removal(document.file, *entry));
    }
    return finish(document, std::move(edits));
}

std::size_t count_skarveld_entries(std::string_view file)
{
    ExeXmlDocument document;
    return read_exe_xml(file, document) == ExeXmlRefusal::None ? skarveld_entries(document).size() : 0;
}

}  // namespace skarveld
