#include "setup/exe_xml_layout.h"

namespace skarveld {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kAddon = "Launch.Addon";

enum class Markup { Text, Passed, StartTag, EmptyTag, EndTag };

// One piece of the text: character data, markup passed over (a comment, a
// CDATA section, a processing instruction) or a tag. `end` is kNone when
// the piece is left open or cannot be followed.
struct Token {
    Markup kind = Markup::Text;
    std::size_t end = kNone;
    std::string_view name;  // of a start or empty-element tag
};

bool starts(std::string_view file, std::size_t at, std::string_view prefix)
{
    return file.substr(at, prefix.size()) == prefix;
}

std::size_t past(std::string_view file, std::size_t at, std::string_view close)
{
    const std::size_t found = file.find(close, at);
    return found == kNone ? kNone : found + close.size();
}

// The end of a start tag, past quoted attribute values, which may hold '>'.
std::size_t start_tag_end(std::string_view file, std::size_t at)
{
    for (std::size_t i = at + 1; i < file.size(); ++i) {
        const char c = file[i];
        if (c == '"' || c == '\'') {
            i = file.find(c, i + 1);
            if (i == kNone) {
                return kNone;
            }
        } else if (c == '>') {
            return i + 1;
        }
    }
    return kNone;
}

Token tag_at(std::string_view file, std::size_t at)
{
    const std::size_t end = start_tag_end(file, at);
    if (end == kNone) {
        return {};
    }
    const std::size_t name_end = file.find_first_of(" \t\r\n/>", at + 1);
    const Markup kind = file[end - 2] == '/' ? Markup::EmptyTag : Markup::StartTag;
    return {kind, end, file.substr(at + 1, name_end - (at + 1))};
}

Token token_at(std::string_view file, std::size_t at)
{
    if (file[at] != '<') {
        const std::size_t end = file.find('<', at);
        return {Markup::Text, end == kNone ? file.size() : end, {}};
    }
    if (starts(file, at, "<!--")) {
        return {Markup::Passed, past(file, at + 4, "-->"), {}};
    }
    if (starts(file, at, "<![CDATA[")) {
        return {Markup::Passed, past(file, at + 9, "]]>"), {}};
    }
    if (starts(file, at, "<?")) {
        return {Markup::Passed, past(file, at + 2, "?>"), {}};
    }
    if (starts(file, at, "<!")) {
        // A document type declaration.
        return {};
    }
    if (starts(file, at, "</")) {
        return {Markup::EndTag, past(file, at + 2, ">"), {}};
    }
    return tag_at(file, at);
}

// Walks the tags, keeping the depth and whether a Launch.Addon or one of its
// fields is open; only the root, its children and the entries' fields are
// noted.
class LayoutReader {
public:
    explicit LayoutReader(std::string_view file) : file_(file) {}

    std::optional<ExeXmlLayout> read(std::size_t from)
    {
        for (std::size_t at = from; at < file_.size();) {
            const Token token = token_at(file_, at);
            if (token.end == kNone || (token.kind == Markup::EndTag && depth_ == 0)) {
                return std::nullopt;
            }
            const bool whole = token.kind == Markup::EndTag ? close(at, token.end) : open(at, token);
            if (whole) {
                return only_misc_after(token.end) ? std::optional(layout_) : std::nullopt;
            }
            at = token.end;
        }
        return std::nullopt;
    }

private:
    // After the root only comments, processing instructions and white
    // space may follow, each complete.
    bool only_misc_after(std::size_t at) const
    {
        while (at < file_.size()) {
            const Token token = token_at(file_, at);
            if (token.end == kNone || (token.kind != Markup::Text && token.kind != Markup::Passed)) {
                return false;
            }
            at = token.end;
        }
        return true;
    }

    // True once the root is read whole.
    bool open(std::size_t at, const Token& token)
    {
        if (token.kind != Markup::StartTag && token.kind != Markup::EmptyTag) {
            return false;
        }
        const bool empty = token.kind == Markup::EmptyTag;
        if (depth_ == 0) {
            layout_.root = token.name;
            layout_.root_empty_tag = empty;
            layout_.root_end_tag = token.end;
            layout_.first_child = token.end;
        } else if (depth_ == 1) {
            open_child(at, token, empty);
        } else if (depth_ == 2 && in_addon_) {
            open_field(at, token, empty);
        }
        if (!empty) {
            ++depth_;
        }
        return depth_ == 0;
    }

    void open_child(std::size_t at, const Token& token, bool empty)
    {
        if (!child_seen_) {
            child_seen_ = true;
            layout_.first_child = at;
        }
        in_addon_ = token.name == kAddon && !empty;
        if (token.name == kAddon) {
            layout_.addons.push_back({{at, token.end}, token.end, {}});
        }
    }

    void open_field(std::size_t at, const Token& token, bool empty)
    {
        in_field_ = !empty;
        layout_.addons.back().fields.push_back({token.name, {at, token.end}, {token.end, token.end}, empty});
    }

    // True once the root is read whole.
    bool close(std::size_t at, std::size_t end)
    {
        --depth_;
        if (depth_ == 0) {
            layout_.root_end_tag = at;
            if (!child_seen_) {
                layout_.first_child = at;
            }
            return true;
        }
        if (depth_ == 1 && in_addon_) {
            AddonEntry& addon = layout_.addons.back();
            addon.element.end = end;
            addon.end_tag = at;
            in_addon_ = false;
        } else if (depth_ == 2 && in_field_) {
            AddonField& field = layout_.addons.back().fields.back();
            field.content.end = at;
            field.element.end = end;
            in_field_ = false;
        }
        return false;
    }

    std::string_view file_;
    ExeXmlLayout layout_;
    std::size_t depth_ = 0;
    bool child_seen_ = false;
    bool in_addon_ = false;
    bool in_field_ = false;
};

}  // namespace

std::optional<ExeXmlLayout> read_layout(std::string_view file, std::size_t from)
{
    return LayoutReader(file).read(from);
}

}  // namespace skarveld
