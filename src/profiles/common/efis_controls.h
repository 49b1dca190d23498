#pragma once
// What the profiles' EFIS reactions share: tables of controls by code range,
// each sending one event per side, and the module's ND function, which can
// take over the ND mode selector's sixth position.
#include <cstddef>
#include <cstdint>

#include "hardware/panel_options.h"
#include "profiles/common/panel_codes.h"
#include "profiles/common/side_rules.h"

namespace skarveld {

// One EFIS control's codes and what they send to each side: the first code
// sends `data`, each later one of a selector one more.
struct EfisControl {
    int first;
    int last;
    SideEvents events;
    std::int32_t data;
    SideOrder order = SideOrder::FirstOfficerFirst;
};

constexpr std::int32_t control_data(const EfisControl& control, int code)
{
    return control.data + (code - control.first);
}

// The first row `holds` accepts; the reaction tables call a row's reaction
// only for codes that have one, so the first row is never reached by mistake.
template <typename Row, std::size_t N, typename Holds>
const Row& first_row(const Row (&rows)[N], Holds holds)
{
    for (const Row& row : rows) {
        if (holds(row)) {
            return row;
        }
    }
    return rows[0];
}

// The row whose `first` to `last` holds `code`.
template <typename Row, std::size_t N>
const Row& row_for(const Row (&rows)[N], int code)
{
    return first_row(rows, [code](const Row& row) { return code >= row.first && code <= row.last; });
}

// The same for rows of selectors (a `codes` span each) by their input codes
// and by their report codes.
template <typename Row, std::size_t N>
const Row& row_selecting(const Row (&rows)[N], int code)
{
    return first_row(rows, [code](const Row& row) { return row.codes.has_input(code); });
}

template <typename Row, std::size_t N>
const Row& row_reporting(const Row (&rows)[N], int code)
{
    return first_row(rows, [code](const Row& row) { return row.codes.has_report(code); });
}

// A selector with one event per side, and where each side's position is
// published in a family's state.
template <class State>
struct SideSelector {
    SelectorSpan codes;
    SideEvents events;
    int State::*first_officer;
    int State::*captain;
};

// A selector whose events come from a family's EFIS controls: where each
// side's position is published, and which side a report moves first.
template <class State>
struct SelectorReport {
    SelectorSpan codes;
    int State::*first_officer;
    int State::*captain;
    SideOrder order = SideOrder::FirstOfficerFirst;
};

// Both sides' positions of a SideSelector or SelectorReport row.
template <class State, class Row>
SideValues side_values(const State& state, const Row& selector)
{
    return {state.*selector.first_officer, state.*selector.captain};
}

// A selector of `rows` moved: its position, 0 for the first, to the sides the
// side option addresses.
template <class State, std::size_t N>
void send_selected(const PanelOptions& options, const SideSelector<State> (&rows)[N], int code, SimSink& sim)
{
    const SideSelector<State>& selector = row_selecting(rows, code);
    send_to_sides(options, selector.events, code - selector.codes.first_input, sim);
}

// The module's ND function: 1 leaves the sixth mode position to the ND; 0
// and 2 give it to the captain's or the first officer's side.
inline constexpr int kNdFunctionOff = 1;
inline constexpr int kNdFunctionCaptain = 0;
inline constexpr int kNdFunctionFirstOfficer = 2;

// The alternate ND setting gives the sixth position to the ND function.
bool alternate_nd(const PanelOptions& options);

// The ND function's value for the sides the side option addresses.
int nd_function_side(const PanelOptions& options);

}  // namespace skarveld
