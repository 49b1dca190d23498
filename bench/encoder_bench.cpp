// Cost of one run of each display encoder, idle and with every slot changed.
// The main loop runs an encoder about a thousand times a second, so the idle
// figure is what the bridge pays all the time.
#include <chrono>
#include <cstdio>
#include <string_view>

#include "hardware/blank_display_encoder.h"
#include "hardware/display_encoder.h"
#include "hardware/display_resets.h"
#include "profiles/fenix/fenix_sides.h"
#include "profiles/fenix/fenix_sync.h"

namespace {

using namespace skarveld;

// Counts what would go to the panel and the simulator.
struct CountingSink final : CommandSink {
    long commands = 0;
    void send(std::string_view) override { ++commands; }
};
struct CountingSim final : SimSink {
    long events = 0;
    void transmit(std::uint32_t, std::int32_t) override { ++events; }
    void set_float(std::uint32_t, float) override {}
};

constexpr OutputSlots kShown = {250, 78, 90, 10000, 1200, -3000, 0, 0, 0, 0, 0,
                                0,   0,  0,  1,     0,    1,     0, 0, 0, 100, 0};
constexpr BlankSlots kBlankShown = {0, 0, 0, 0, 0, 0, 0,   0,  1,   0,     1,
                                    0, 0, 0, 250, 78, 270, 10000, 1200, -3000, 0, 0};
constexpr EfisSlots kEfisShown = {2992, 1013, 0, 1, 0, 0, 0, 0, 0, 0, 0};

// A side synchronisation of ten events and two toggles, the longest a
// profile sends.
struct FenixSides final : SideSync {
    FenixSides(FenixState& state, SimSink& sink) : fenix(state), sim(sink) {}
    void synchronise_sides() override { fenix_side_sync(fenix, sim); }
    FenixState& fenix;
    SimSink& sim;
};

struct World {
    DisplayModel display;
    EncoderState encoder;
    FenixSchedule schedule;
    ShownValues shown;
    InboundParser parser;
    ValueFeedback feedback;
    PanelOptions options;
    FenixState fenix;
    float FENIX_ALT = 10000.0f;
    FenixBruteForce sync;
    CountingSink panel;
    CountingSim sim;
    double zulu = 43200.0;

    World()
    {
        display.output = kShown;
        display.blankLCDoutput = kBlankShown;
        display.output_EFIS = kEfisShown;
        encoder.clock.LHY1 = 1.0f;
        options.EFIS_connected = 1;
    }

    // One pass a millisecond, as the main loop runs.
    void tick()
    {
        zulu += 0.001;
        encoder.clock.delta_time = static_cast<float>(zulu);
    }

    void sendvalue_once()
    {
        tick();
        FenixSides sides(fenix, sim);
        sendvalue({display, encoder, shown, feedback, panel_input_arrived(parser), options, sides, panel});
    }

    void blank_once()
    {
        tick();
        FenixReconciliation reconciliation({feedback, fenix, FENIX_ALT}, sync, options, sim);
        FenixSides sides(fenix, sim);
        sendblankLCDvalue({display, encoder, schedule, feedback, panel_input_arrived(parser), options, sides,
                           reconciliation, panel});
    }
};

template <typename Run>
void measure(const char* name, int runs, Run run)
{
    World world;
    for (int i = 0; i < 1000; ++i) {
        run(world, i);
    }
    world.panel.commands = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        run(world, i);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double ns = std::chrono::duration<double, std::nano>(elapsed).count() / runs;
    // A thousand runs a second: the share of one core they take.
    const double core_share = ns * 1000.0 / 1e9 * 100.0;
    std::printf("%-38s %9.1f ns/run  %7.4f %% of a core at 1000 runs/s  %6.1f commands/run\n",
                name, ns, core_share, static_cast<double>(world.panel.commands) / runs);
}

}  // namespace

int main()
{
    constexpr int kIdleRuns = 2'000'000;
    constexpr int kBusyRuns = 200'000;
    measure("sendvalue, nothing changed", kIdleRuns,
            [](World& w, int) { w.sendvalue_once(); });
    measure("sendvalue, everything changed", kBusyRuns, [](World& w, int) {
        resetDISPLAY(w.display, w.feedback);
        w.sendvalue_once();
    });
    measure("sendblankLCDvalue, nothing changed", kIdleRuns,
            [](World& w, int) { w.blank_once(); });
    measure("sendblankLCDvalue, everything changed", kBusyRuns, [](World& w, int) {
        resetDISPLAY(w.display, w.feedback);
        w.blank_once();
    });
    return 0;
}
