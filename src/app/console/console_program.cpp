/*
 * Takes the program from its arguments to its exit code. The one-shot commands answer and return
 * before a view exists, so they work whether or not another instance runs. Otherwise the view, the
 * desktop and the application are built in that order, because the application holds references to
 * the first two, and the view's loop then runs on this thread until the window closes.
 */
#include "app/console/console_program.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include <memory>
#include <string_view>
#include <utility>

#include "app/application.h"
#include "app/console/console_desktop.h"
#include "app/console/console_output.h"
#include "app/console/console_view.h"
#include "app/diagnostics_command.h"
#include "app/start_command.h"
#include "base/single_instance.h"
#include "hardware/port_watch.h"

namespace skarveld::console {

int run_console_program(int argc, char** argv, PassPace pace)
{
    ConsoleOutput out;
    const SingleInstance guard;
    // Skips the program's own name; with an argc of 0 the minimum is 0 and the list is simply
    // empty.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const StartCommand command = start_command(arguments);
    switch (command.kind) {
    case StartKind::Diagnostics: {
        const DiagnosticsOutcome outcome = diagnostics_command(guard.already_running(), real_clock());
        out.write(outcome.message + "\n");
        return outcome.written ? 0 : 1;
    }
    case StartKind::StartWithMsfs: {
        const StartWithMsfsOutcome outcome = start_with_msfs_command(command.start_with_msfs);
        out.write(outcome.message + "\n");
        return outcome.done ? 0 : 1;
    }
    case StartKind::Refused:
        out.write("Error: /startwithmsfs takes on or off\n");
        return 2;
    case StartKind::Window:
        break;
    }
    if (guard.already_running()) {
        out.write("Error: Application is already running\n\nOnly instance open at a time.\n");
        return -1;
    }
    ConsoleView view(out);
    if (!view.open()) {
        out.write("Error: the console cannot wait for input\n");
        return 1;
    }
    ConsoleDesktop desktop(out);
    ApplicationSetup setup =
        system_setup(view, view.poster(), desktop, [&out](std::string_view text) { out.write(text); });
    setup.pace = pace;
    setup.started_by_simulator = command.by_simulator;
    auto app = std::make_unique<Application>(std::move(setup));
    // The view reaches the window model through the application, so it must be attached before
    // start() can change or refresh the page.
    view.attach(*app);
    // Ports arriving and going reach the hardware worker from the port folder.
    const PortWatch ports([&app](PortChange change, int port) { app->port_notice(change, port); });
    app->start();
    view.run();
    // A worker still waiting on the user in a prompt ends with the process.
    if (!app->stop_workers(Millis{10000})) {
        // Leaves without running destructors: the application's threads join when destroyed, so a
        // normal return would wait for the worker that has just overrun its ten seconds.
        std::_Exit(0);
    }
    return 0;
}

}  // namespace skarveld::console
