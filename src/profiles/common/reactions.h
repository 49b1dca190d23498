#pragma once
// A profile's reactions to panel input codes as tables: controls that map to
// one event, and ranges of codes handled by one function.
#include <cstdint>
#include <span>

#include "profiles/common/panel_codes.h"
#include "profiles/common/profile_context.h"

namespace skarveld {

struct PlainEvent {
    int code;
    std::uint32_t event;
    std::int32_t data;
};

using CodeReaction = void (*)(ProfileContext& context, int code);

struct CodeRange {
    int first;
    int last;
    CodeReaction react;
};

// The rows for every position of a selector, moved and reported.
constexpr CodeRange inputs_of(const SelectorSpan& selector, CodeReaction react)
{
    return {selector.first_input, selector.last_input(), react};
}

constexpr CodeRange reports_of(const SelectorSpan& selector, CodeReaction react)
{
    return {selector.first_report, selector.last_report(), react};
}

// Reacts to `code` by the first row that has it, plain events first; codes
// no row has change nothing.
void react_by_table(ProfileContext& context, int code, std::span<const PlainEvent> plain,
                    std::span<const CodeRange> ranges);

// A profile's reaction by its tables, as the input step takes it.
template <const auto& Plain, const auto& Ranges>
void react_with(ProfileContext& context, int code)
{
    react_by_table(context, code, Plain, Ranges);
}

}  // namespace skarveld
