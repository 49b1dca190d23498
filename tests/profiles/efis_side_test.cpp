/*
 * Checks how one side's barometer, mode, unit and lamps reach the EFIS display slots. The first
 * test covers the choice of side, the second a reading written directly, and the third a table of
 * member pointers that picks the values out of a family's state. Both slot tests start from slots
 * filled with 77, so a 77 in an expectation means the slot was left alone.
 */
#include "profiles/common/efis_side.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/numbers.h"

namespace skarveld::test {
namespace {

constexpr int kEarlier = 77;  // what every slot showed before

// A coding whose every step leaves its mark, so a value taken by the wrong
// step or the wrong slot shows.
constexpr EfisBaroCoding kMarked{
    [](float inhg) { return truncate_to_int(static_cast<double>(inhg) * 100.0); },
    [](int mode) { return mode + 10; },
    [](int unit) { return unit + 20; },
    100.0f,
};

EfisSlots earlier()
{
    EfisSlots slots;
    slots.fill(kEarlier);
    return slots;
}

TEST(EfisSide, TheSideOptionChoosesTheSide)
{
    // Of the values tried, 2 alone gives the first officer; 0, 1, 3 and -1 all end at the captain.
    const struct {
        const char* id;
        int efis_c_status;
        EfisSide side;
    } kCases[] = {
        {"both-show-captain", 0, kEfisCaptain},
        {"captain", 1, kEfisCaptain},
        {"first-officer", 2, kEfisFirstOfficer},
        {"unknown-shows-captain", 3, kEfisCaptain},
        {"negative-shows-captain", -1, kEfisCaptain},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(efis_side(c.efis_c_status), c.side) << c.id;
    }
}

TEST(EfisSide, ReadingFillsTheSlots)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr EfisLamps kAllLamps{1, 0, 1, 0, 1, 0, 1};
    // With two numbers present each goes to its own slot and the 100 split plays no part, so an
    // hPa value of 29.4 still shows as 29. With the second number missing, the size of the first
    // decides: 1013.4 is above 100 and fills the hPa slot, while exactly 100 counts as inHg and
    // gives 10000. NaN is not above the split either, so it becomes 0 in the inHg slot. An empty
    // lamp differs from a lamp at 0: it keeps its slot.
    const struct {
        const char* id;
        EfisReading reading;
        EfisSlots expected;  // baro_hg, baro_hpa, baro_mode, fd, ls, cstr, wpt, vord, ndb, arpt, baro_unit
    } kCases[] = {
        {"two-values-both-numbers", {29.92f, 1013.6f, 1, 0, kAllLamps}, {2992, 1014, 11, 1, 0, 1, 0, 1, 0, 1, 20}},
        {"two-values-hpa-below-split", {29.92f, 29.4f, 2, 1, kAllLamps}, {2992, 29, 12, 1, 0, 1, 0, 1, 0, 1, 21}},
        {"one-value-hpa-keeps-inhg", {1013.4f, {}, 1, 1, kAllLamps}, {77, 1013, 11, 1, 0, 1, 0, 1, 0, 1, 21}},
        {"one-value-inhg-keeps-hpa", {29.92f, {}, 2, 0, kAllLamps}, {2992, 77, 12, 1, 0, 1, 0, 1, 0, 1, 20}},
        {"one-value-at-split-is-inhg", {100.0f, {}, 1, 0, kAllLamps}, {10000, 77, 11, 1, 0, 1, 0, 1, 0, 1, 20}},
        {"one-value-nan-is-inhg", {kNaN, {}, 1, 0, kAllLamps}, {0, 77, 11, 1, 0, 1, 0, 1, 0, 1, 20}},
        {"missing-lamps-keep-their-slots",
         {29.92f, 1013.0f, 1, 0, {1, {}, {}, 0, {}, {}, 1}},
         {2992, 1013, 11, 1, 77, 77, 0, 77, 77, 1, 20}},
    };
    for (const auto& c : kCases) {
        EfisSlots slots = earlier();
        show_efis_reading(c.reading, kMarked, slots);
        EXPECT_EQ(slots, c.expected) << c.id;
    }
}

// A family's state in miniature: the first officer's values apart from the captain's.
struct TwoSides {
    float capt_hg = 29.92f;
    float capt_hpa = 1013.2f;
    // A single number for both units: 1016 lies above the split of 100, so it must land in the hPa
    // slot and leave the inHg slot at 77.
    float fo_baro = 1016.0f;
    int capt_mode = 1;
    int fo_mode = 2;
    int capt_unit = 0;
    int fo_unit = 1;
    int capt_fd = 1;
    int capt_ls = 0;
    int fo_fd = 0;
    int fo_ls = 1;
    int fo_arpt = 1;
};

TEST(EfisSide, TheTableChoosesTheValuesAndLeavesTheRestToTheFamily)
{
    // Indexed by EfisSide below, so the captain's row has to stay first. Pointers left out of a
    // row and pointers written as nullptr mean the same: the slot belongs to the family and is
    // kept.
    constexpr EfisSideFields<TwoSides> kSides[] = {
        {{&TwoSides::capt_hg, &TwoSides::capt_hpa, &TwoSides::capt_mode, &TwoSides::capt_unit},
         {&TwoSides::capt_fd, &TwoSides::capt_ls}},
        {{&TwoSides::fo_baro, nullptr, &TwoSides::fo_mode, &TwoSides::fo_unit},
         {&TwoSides::fo_fd, &TwoSides::fo_ls, nullptr, nullptr, nullptr, nullptr, &TwoSides::fo_arpt}},
    };
    const struct {
        const char* id;
        EfisSide side;
        EfisSlots expected;
    } kCases[] = {
        {"captain-two-values", kEfisCaptain, {2992, 1013, 11, 1, 0, 77, 77, 77, 77, 77, 20}},
        {"first-officer-one-value", kEfisFirstOfficer, {77, 1016, 12, 0, 1, 77, 77, 77, 77, 1, 21}},
    };
    for (const auto& c : kCases) {
        EfisSlots slots = earlier();
        show_efis_side(TwoSides{}, kSides[c.side], kMarked, slots);
        EXPECT_EQ(slots, c.expected) << c.id;
    }
}

}  // namespace
}  // namespace skarveld::test
