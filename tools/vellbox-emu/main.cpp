/*
 * Runs the emulator from the command line to shutdown. Options and script are checked before the
 * panel or the log is opened, then the inputs run until SIGINT or SIGTERM puts a byte in a pipe
 * whose read end run_inputs watches. The exit code is 2 for bad options or a bad script, 1 when
 * setup fails and 0 otherwise.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "emu_console.h"
#include "emu_options.h"
#include "panel_input.h"
#include "virtual_panel.h"

namespace {

int stop_pipe[2] = {-1, -1};

// write is among the calls allowed in a signal handler, and the non-blocking pipe keeps it from
// hanging when full. A byte lost that way doesn't matter, as the earlier ones already make the
// pipe readable.
void on_stop_signal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(stop_pipe[1], &byte, 1);
}

int install_stop_signals()
{
    if (pipe2(stop_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return -1;
    }
    struct sigaction action = {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0 ? 0 : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace skarveld::emu;
    EmuOptions options;
    std::string error;
    const OptionsStatus status = parse_options(std::vector<std::string>(argv + 1, argv + argc), options, error);
    if (status == OptionsStatus::help) {
        std::fputs(help_text().c_str(), stdout);
        return 0;
    }
    std::vector<InputLine> script;
    if (status == OptionsStatus::error || (!options.script.empty() && !load_script(options.script, script, error))) {
        std::fprintf(stderr, "vellbox-emu: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (install_stop_signals() != 0) {
        std::perror("vellbox-emu: signals");
        return 1;
    }
    VirtualPanel panel(options.config);
    Reporter reporter(options);
    panel.set_observer([&reporter](const PanelEvent& event) { reporter.report(event); });
    // The log and the first state are written before the panel starts, and a failure in begin
    // skips start.
    if (reporter.begin(panel.state()) != 0 || panel.start(options.link) != 0) {
        std::fprintf(stderr, "vellbox-emu: cannot open the pseudo-terminal, the link or the log file\n");
        return 1;
    }
    reporter.say("vellbox-emu: pty " + panel.device_path() + (options.link.empty() ? "" : " link " + options.link));
    run_inputs(panel, script, stop_pipe[0], reporter);
    panel.stop();
    reporter.write_state(panel.state());
    return 0;
}
