#pragma once
// Every value a family's intake takes in, pinned by the name it is registered
// under and the member that must hold it. All are fed in one world, each with
// a value of its own, so a row that fills the wrong member, or two rows that
// fill each other's, shows; every other area and simulation variable, fed in
// a fresh world, must reach none of the pinned members. Values reported by
// name feed the derivation tests the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "sim/lvar_data_names.h"
#include "sim/message_builder.h"
#include "sim/registration_tables.h"
#include "sim/simvar_names.h"

namespace skarveld::test {

// The area registered under `name`; a name no area has does not compile.
consteval std::uint32_t area_named(std::string_view name)
{
    for (std::uint32_t row = 0; row < kAreaCount; ++row) {
        if (name == lvardataname[row]) {
            return kFirstArea + row;
        }
    }
    throw "no area is registered under this name";
}

// The data definition of the simulation variable `name`.
consteval std::uint32_t definition_named(std::string_view name)
{
    for (std::uint32_t row = 0; row < kSimvarCount; ++row) {
        if (name == simvarname[row]) {
            return kFirstAutopilotDefinition + row;
        }
    }
    throw "no simulation variable is registered under this name";
}

enum class Source { area, variable };

// A member of a family's state and the value, by its registered name, that
// must fill it.
template <class State>
struct Pin {
    const char* name;  // as registered
    Source source;
    std::uint32_t id;  // area or data definition
    float State::*real = nullptr;
    int State::*whole = nullptr;
};

// One value as the module or the simulator reports it, by name.
struct Reported {
    Source source;
    std::uint32_t id;
    double value;
};

namespace pins_detail {

template <class State, class Member>
consteval Pin<State> pin(const char* name, Source source, std::uint32_t id, Member State::*member)
{
    static_assert(std::is_same_v<Member, float> || std::is_same_v<Member, int>);
    if constexpr (std::is_same_v<Member, float>) {
        return {name, source, id, member, nullptr};
    } else {
        return {name, source, id, nullptr, member};
    }
}

// Distinct for every pin, with a fraction that an int member drops.
constexpr double fed(std::size_t index)
{
    return 1000.75 + 10.0 * static_cast<double>(index);
}

template <class State>
double held(const State& state, const Pin<State>& pin)
{
    return pin.real != nullptr ? static_cast<double>(state.*pin.real) : static_cast<double>(state.*pin.whole);
}

template <class State>
double stored(const Pin<State>& pin, double value)
{
    return pin.real != nullptr ? static_cast<double>(static_cast<float>(value)) : std::trunc(value);
}

template <class State>
bool same_member(const Pin<State>& a, const Pin<State>& b)
{
    return a.real == b.real && a.whole == b.whole;
}

template <class Harness>
void feed(Harness& h, Source source, std::uint32_t id, double value)
{
    if (source == Source::area) {
        h.deliver(client_data_message(area_request(id), value));
    } else {
        h.deliver(float_data_message(id, id, static_cast<float>(value)));
    }
}

template <class State>
bool pinned(std::span<const Pin<State>> pins, Source source, std::uint32_t id)
{
    for (const Pin<State>& pin : pins) {
        if (pin.source == source && pin.id == id) {
            return true;
        }
    }
    return false;
}

// Each pin's member holds its pin's value, converted as its type says; a
// member two pins share holds the later one's.
template <class Harness, class State>
void expect_every_pin_lands(std::span<const Pin<State>> pins)
{
    Harness h;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        feed(h, pins[i].source, pins[i].id, fed(i));
    }
    const State& state = h.states.template of<State>();
    for (std::size_t i = 0; i < pins.size(); ++i) {
        std::size_t last = i;
        for (std::size_t j = i + 1; j < pins.size(); ++j) {
            last = same_member(pins[i], pins[j]) ? j : last;
        }
        EXPECT_EQ(held(state, pins[i]), stored(pins[i], fed(last))) << pins[i].name;
    }
    EXPECT_TRUE(h.sim.events.empty());
}

// No area and no simulation variable but the pinned ones reaches a pinned
// member, nor one of `untouched`: all keep their start value, 0.
template <class Harness, class State>
void expect_no_other_source_reaches(std::span<const Pin<State>> pins, std::span<const Pin<State>> untouched)
{
    Harness h;
    for (std::uint32_t area = kFirstArea; area < kFirstArea + kAreaCount; ++area) {
        if (!pinned(pins, Source::area, area)) {
            feed(h, Source::area, area, 5000.5 + area);
        }
    }
    for (std::uint32_t definition = kFirstAutopilotDefinition; definition <= kLastDefinition; ++definition) {
        if (!pinned(pins, Source::variable, definition)) {
            feed(h, Source::variable, definition, 7000.5 + definition);
        }
    }
    const State& state = h.states.template of<State>();
    for (const std::span<const Pin<State>> list : {pins, untouched}) {
        for (const Pin<State>& pin : list) {
            EXPECT_EQ(held(state, pin), 0.0) << pin.name << " from another source";
        }
    }
}

}  // namespace pins_detail

template <class State, class Member>
consteval Pin<State> area_pin(const char* name, Member State::*member)
{
    return pins_detail::pin(name, Source::area, area_named(name), member);
}

template <class State, class Member>
consteval Pin<State> variable_pin(const char* name, Member State::*member)
{
    return pins_detail::pin(name, Source::variable, definition_named(name), member);
}

consteval Reported area_value(std::string_view name, double value)
{
    return {Source::area, area_named(name), value};
}

consteval Reported variable_value(std::string_view name, double value)
{
    return {Source::variable, definition_named(name), value};
}

// Each value through the profile's intake, in order.
template <class Harness>
void report(Harness& h, std::span<const Reported> values)
{
    for (const Reported& value : values) {
        pins_detail::feed(h, value.source, value.id, value.value);
    }
}

// The family's intake, as `Harness` dispatches it, takes in exactly the
// pinned values, each into its own member; the members of `untouched`
// belong to another variant and stay as they start.
template <class Harness, class State>
void expect_intake_pinned(std::span<const Pin<State>> pins, std::span<const Pin<State>> untouched = {})
{
    pins_detail::expect_every_pin_lands<Harness>(pins);
    pins_detail::expect_no_other_source_reaches<Harness>(pins, untouched);
}

}  // namespace skarveld::test
