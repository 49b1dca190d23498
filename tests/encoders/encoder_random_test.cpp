/*
 * Feeds ordinary values, edge cases and nonsense to the encoders for 4000 passes and checks that
 * what they send still follows the panel protocol. Garbage draws the inputs from one seeded
 * generator. A pass writes them into a ProfileWorld that lives for the whole test, puts a chunk
 * through the parser, runs one of the two display encoders and then EFIS_both. The clock's bounds
 * and the recorded commands are checked last, and the recordings are cleared before the next pass.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "encoder_harness.h"
#include "hardware/blank_display_encoder.h"
#include "hardware/display_encoder.h"
#include "profiles/common/profile_pass.h"
#include "profiles/fenix/fenix_sync.h"
#include "profiles/profile_table.h"
#include "support/profile_world.h"

namespace skarveld::test {
namespace {

// Values from the profiles, the panel and the simulator arrive unchecked:
// ordinary ones, edges and nonsense, in any mix.
class Garbage {
public:
    explicit Garbage(std::uint32_t seed) : random_(seed) {}

    // A third of the draws are edges, a third are 0 to 3 and the rest span the whole int range.
    // Full-range draws alone would almost never give a small number such as a mode of 0 or 1.
    int integer()
    {
        constexpr int kEdges[] = {0, 1, 2, 3, 9, 100, 999, 1000, 6100, 9999, 99999,
                                  -1, -6100, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()};
        switch (pick(3)) {
        case 0:
            return kEdges[pick(std::size(kEdges))];
        case 1:
            return static_cast<int>(pick(4));
        default:
            return static_cast<int>(random_());
        }
    }

    float real()
    {
        constexpr float kEdges[] = {0.0f,
                                    -0.0f,
                                    1.0f,
                                    0.5f,
                                    4.0f,
                                    29.92f,
                                    1013.0f,
                                    -1e30f,
                                    1e30f,
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};
        // Even odds for an edge, because the uniform range below cannot give NaN, an infinity or
        // 1e30 and has next to no chance of giving exactly zero.
        if (pick(2) == 0) {
            return kEdges[pick(std::size(kEdges))];
        }
        return std::uniform_real_distribution<float>(-100000.0f, 100000.0f)(random_);
    }

    std::string chunk()
    {
        // 1e39 lies beyond the largest float, about 3.4e38, and nan and -inf are spellings that
        // some number parsers accept, so the values to decode go beyond ordinary digits.
        constexpr const char* kMessages[] = {"", "", "", "3,275;", "13;", "17,1e39;",
                                             "101,nan;", "21,-99999999;", "50;", "901;",
                                             "956;", "999;", "102,2992;", "4,-inf;"};
        // Three chunks in four come from the list. Raw bytes would rarely form a whole message, so
        // without the list little would get past the parser.
        if (pick(4) != 0) {
            return kMessages[pick(std::size(kMessages))];
        }
        // Raw text is 0 to 39 bytes long. Its bytes run from 1 to 255, so it holds no NUL but can
        // hold stray digits, commas and semicolons.
        std::string text(pick(40), 'x');
        for (char& c : text) {
            c = static_cast<char>(1 + pick(255));
        }
        return text;
    }

    // Gives 0 to n - 1, as the distribution includes both its bounds. n must be at least 1: with 0
    // the unsigned n - 1 would wrap to the largest size_t.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

private:
    // All draws share this one sequence, so adding, removing or reordering a draw changes the
    // values that follow it.
    std::mt19937 random_;
};

// Every command is one token of the protocol: a sign, at most its width of
// digits, and the closing comma.
void expect_protocol_commands(const std::vector<std::string>& commands, int iteration)
{
    // "S250," passes with five characters and one comma at the end, while "S2,0," would fail on
    // its second comma. An ASSERT leaves only this helper, so the caller's loop goes on to its
    // next pass.
    for (const std::string& c : commands) {
        ASSERT_GE(c.size(), 2u) << iteration;
        ASSERT_LE(c.size(), 8u) << iteration << " " << c;
        ASSERT_EQ(c.back(), ',') << iteration << " " << c;
        ASSERT_EQ(std::count(c.begin(), c.end(), ','), 1) << iteration << " " << c;
    }
}

TEST(EncoderRandomInput, NoValueFromOutsideBreaksTheEncoders)
{
    // The fixed seed lets a rerun with the same standard library reach a failing pass again under
    // the same number.
    Garbage garbage(20241117);
    ProfileWorld world;
    DisplayModel& display = world.display;
    EncoderState& encoder = world.encoder;
    FenixSchedule schedule;
    ShownValues& shown = world.shown;
    InboundParser& parser = world.parser;
    ValueFeedback& feedback = world.feedback;
    PanelOptions& options = world.options;
    FlybywireState& flybywire = world.states.of<FlybywireState>();
    FenixState& fenix = world.states.of<FenixState>();
    float FENIX_ALT = 0.0f;
    FenixBruteForce sync;
    RecordingSink& panel = world.panel;
    RecordingSim& sim = world.sim;

    for (int i = 0; i < 4000; ++i) {
        // About three slots in four keep what earlier passes left in them, so the encoders meet
        // partly changed displays and not just wholly new ones.
        for (int& slot : display.output) {
            if (garbage.pick(4) == 0) {
                slot = garbage.integer();
            }
        }
        for (int& slot : display.blankLCDoutput) {
            if (garbage.pick(4) == 0) {
                slot = garbage.integer();
            }
        }
        for (int& slot : display.output_EFIS) {
            if (garbage.pick(4) == 0) {
                slot = garbage.integer();
            }
        }
        encoder.clock.delta_time = garbage.real();
        encoder.clock.LHY1 = garbage.real();
        feedback.SPD_value = garbage.real();
        feedback.HDG_value = garbage.real();
        feedback.baro_value = garbage.real();
        feedback.LLH = garbage.integer();
        feedback.NEW_FIRMWARE = static_cast<int>(garbage.pick(2));
        // A value counts as reported when its flag is 1. The Fenix reconciliation sends no nudge
        // for an unreported value, so random flags here would often close the paths under test.
        feedback.spd_initial_brute = feedback.hdg_initial_brute = feedback.alt_initial_brute =
            feedback.vs_initial_brute = feedback.baro_initial_brute = 1;
        fenix.FENIX_SPD = garbage.real();
        fenix.FENIX_HDG = garbage.real();
        fenix.FENIX_VS = garbage.real();
        fenix.FENIX_ALT_INC = garbage.integer();
        fenix.FENIX_EFIS_BARO_HG = garbage.real();
        fenix.FENIX_EFIS_BARO_MODE = garbage.integer();
        FENIX_ALT = garbage.real();
        flybywire.FBW_EFIS_L_BARO = garbage.real();
        flybywire.FBW_EFIS_R_BARO = garbage.real();
        options.EFIS_connected = static_cast<int>(garbage.pick(2));
        options.efis_c_status = garbage.integer();
        // Masking with 7 brings any int into 0 to 7, negative ones too: -1 becomes 7. The result
        // chooses the profile below.
        world.id.aircraft = garbage.integer() & 7;
        world.id.FBW_380 = garbage.integer();
        world.id.FBW_320 = garbage.integer();
        world.states.of<FlybywireState>().FBW_ver_dev = garbage.integer();
        panel_pass(parser, feedback, garbage.chunk());

        const Profile& profile = profile_entry(world.id.aircraft);
        // Built anew in each pass because the aircraft, and with it the profile, may have changed.
        ProfileSideSync sides(profile, world.context);
        const bool input = panel_input_arrived(parser);
        // Both encoders work on the same display, clock and feedback, so each can meet state that
        // the other left behind.
        if (garbage.pick(2) == 0) {
            display.selected_vertical_speed = garbage.real();
            sendvalue({display, encoder, shown, feedback, input, options, sides, panel});
        } else {
            FenixReconciliation reconciliation({feedback, fenix, FENIX_ALT}, sync, options, sim);
            sendblankLCDvalue({display, encoder, schedule, feedback, input, options, sides, reconciliation, panel});
        }
        EFIS_both(profile, world.context);

        const float t = encoder.clock.compare_deltat;
        // Comparisons with NaN are false, so this also fails when a NaN from delta_time or LHY1
        // has reached the clock.
        ASSERT_TRUE(t >= 0.0f && t < 100.0f) << i << " " << t;
        ASSERT_TRUE(encoder.clock.deltatime_onedec >= 0 && encoder.clock.deltatime_onedec < 100)
            << i;
        // Checked after both the display encoder and EFIS_both have run, and cleared straight away
        // so that a failure names the pass that sent the command.
        expect_protocol_commands(panel.commands, i);
        panel.commands.clear();
        sim.events.clear();
    }
}

}  // namespace
}  // namespace skarveld::test
