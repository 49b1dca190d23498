#include <cstdlib>
#include <memory>

#include "app/application.h"
#include "app/console/console_desktop.h"
#include "app/console/console_output.h"
#include "app/console/console_view.h"
#include "app/diagnostics_command.h"
#include "base/single_instance.h"

// The console front end of the Linux build: the same program as the Windows
// window, printing what the window shows and reading typed commands (see
// ConsoleView). Exits with -1 when another instance runs, else 0. With
// --diagnostics (or /diagnostics) it writes the diagnostics report, prints
// where, and exits with 0, or 1 when no report could be written.
int main(int argc, char** argv)
{
    using namespace skarveld;
    console::ConsoleOutput out;
    const SingleInstance guard;
    if (argc > 1 && asks_for_diagnostics(argv[1])) {
        const DiagnosticsOutcome outcome = diagnostics_command(guard.already_running(), real_clock());
        out.write(outcome.message + "\n");
        return outcome.written ? 0 : 1;
    }
    if (guard.already_running()) {
        out.write("Error: Application is already running\n\nOnly instance open at a time.\n");
        return -1;
    }
    console::ConsoleView view(out);
    if (!view.open()) {
        out.write("Error: the console cannot wait for input\n");
        return 1;
    }
    console::ConsoleDesktop desktop(out);
    auto app = std::make_unique<Application>(
        system_setup(view, view.poster(), desktop, [&out](std::string_view text) { out.write(text); }));
    view.attach(*app);
    app->start();
    view.run();
    // A worker still waiting on the user in a prompt ends with the process.
    if (!app->stop_workers(Millis{10000})) {
        std::_Exit(0);
    }
    return 0;
}
