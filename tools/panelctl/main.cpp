/*
 * Checks the arguments, searches for the panel, reports what was found and plays the display steps
 * on it. Arguments come first because the search can take seconds, and a typing error should show
 * before that wait.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "base/clock.h"
#include "display_sequence.h"
#include "hardware/discovery.h"
#include "hardware/panel_port.h"

namespace {

void usage(std::FILE* out)
{
    std::fprintf(out,
                 "Usage: panelctl [ITEM=VALUE ...]\n"
                 "Finds the Vellbox panel on COM1..COM256 as the bridge does (two one-second waits per\n"
                 "existing port), prints \"port <n> efis <0|1>\" or \"result <code>\" (600 newer firmware,\n"
                 "700 SPAD.neXt firmware, 0 nothing), then sends the display items in order and releases\n"
                 "the panel. Exit status 0 when the panel was found, 1 when not, 2 on bad arguments.\n"
                 "Items: %s\n",
                 skarveld::panelctl::display_item_names().c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace skarveld;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        usage(stdout);
        return 0;
    }
    std::vector<panelctl::DisplayStep> steps;
    std::string error;
    if (!panelctl::parse_display_steps(args, steps, error)) {
        std::fprintf(stderr, "panelctl: %s\n", error.c_str());
        usage(stderr);
        return 2;
    }
    PanelPort port;
    Discovery discovery;
    const int result = initSerial(port, discovery, real_clock());
    // initSerial's result is a port number or a code, and the open port tells which it is.
    if (!port.is_open()) {
        std::printf("result %d\n", result);
        return 1;
    }
    std::printf("port %d efis %d\n", result, return_efis(discovery));
    // Output to a pipe is buffered, so without this flush a reader could see the port line only
    // after the display had changed.
    std::fflush(stdout);
    panelctl::send_display_steps(port, steps);
    // The panel is released only after the last step is sent.
    port.closeSerial();
    return 0;
}
