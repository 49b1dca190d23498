/*
 * Converts between UTF-8 and code points one character at a time, with both directions driven by
 * the table kForms, indexed by sequence length minus one. Decoding picks the form from the lead
 * byte, gathers six bits from each continuation byte and checks the result before it moves the
 * caller's position. Encoding picks the form from the code point's size and fills the bytes from
 * the last to the first.
 */
#include "base/utf8_code_points.h"

#include <iterator>

namespace skarveld {
namespace {

// Per length of a sequence: the lead byte's mask of payload bits and the
// smallest code point it may carry (a smaller one is overlong).
struct SequenceForm {
    // A lead byte belongs to the form when its bits under lead_mask equal lead_value; the bits
    // outside the mask are payload.
    unsigned char lead_mask;
    unsigned char lead_value;
    char32_t lowest;
};

constexpr SequenceForm kForms[] = {
    {0x80, 0x00, 0x0},
    {0xE0, 0xC0, 0x80},
    {0xF0, 0xE0, 0x800},
    {0xF8, 0xF0, 0x10000},
};

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<char32_t> next_code_point(std::string_view utf8, std::size_t& at)
{
    if (at >= utf8.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(utf8[at]);
    for (std::size_t length = 1; length <= std::size(kForms); ++length) {
        const SequenceForm& form = kForms[length - 1];
        if ((lead & form.lead_mask) != form.lead_value) {
            continue;
        }
        if (utf8.size() - at < length) {
            return std::nullopt;
        }
        // For E2 82 AC the lead gives 0x2, then 0x82, then 0x20AC.
        char32_t code_point = lead & static_cast<unsigned char>(~form.lead_mask);
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(utf8[at + i]);
            if (!is_continuation(byte)) {
                return std::nullopt;
            }
            code_point = (code_point << 6) | (byte & 0x3F);
        }
        const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
        // C0 80 would decode to 0, below the two-byte form's 0x80, and is refused as overlong.
        if (code_point < form.lowest || code_point > 0x10FFFF || surrogate) {
            return std::nullopt;
        }
        at += length;
        return code_point;
    }
    // No form matched: a continuation byte standing first, or a lead from F8 up.
    return std::nullopt;
}

void append_utf8(std::string& text, char32_t code_point)
{
    if (code_point < 0x80) {
        text.push_back(static_cast<char>(code_point));
        return;
    }
    std::size_t length = code_point < 0x800 ? 2 : code_point < 0x10000 ? 3 : 4;
    const SequenceForm& form = kForms[length - 1];
    char bytes[4];
    // The low six bits go last: 0x20AC gives AC, then 82, and the 0x2 left over joins the lead as
    // E2.
    for (std::size_t i = length - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80 | (code_point & 0x3F));
        code_point >>= 6;
    }
    bytes[0] = static_cast<char>(form.lead_value | code_point);
    text.append(bytes, length);
}

}  // namespace skarveld
