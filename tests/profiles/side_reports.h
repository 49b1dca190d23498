#pragma once
// Both EFIS sides reported through a family's intake, every value its own:
// the side the option chooses shows its own values only, each in its slot.
#include <gtest/gtest.h>

#include <span>

#include "hardware/display_model.h"
#include "intake_pins.h"

namespace skarveld::test {

// `World` is a family's harness whose `passes(1)` runs its derivation.
template <class World>
void expect_each_side_shown(std::span<const Reported> sides, const EfisSlots& captain,
                            const EfisSlots& first_officer)
{
    const struct {
        const char* id;
        int efis_c_status;
        const EfisSlots& expected;
    } kCases[] = {
        {"both-sides-show-captain", 0, captain},
        {"captain", 1, captain},
        {"first-officer", 2, first_officer},
    };
    for (const auto& c : kCases) {
        World w;
        report(w, sides);
        w.options.efis_c_status = c.efis_c_status;
        w.passes(1);
        EXPECT_EQ(w.display.output_EFIS, c.expected) << c.id;
    }
}

}  // namespace skarveld::test
