#include "app/console/console_program.h"

// The console front end of the Linux build: the same program as the Windows
// window, printing what the window shows and reading typed commands (see
// ConsoleView). Exits with -1 when another instance runs, else 0. With
// --diagnostics (or /diagnostics) it writes the diagnostics report, prints
// where, and exits with 0, or 1 when no report could be written. With
// /startwithmsfs on (or off) it applies the "Start with MSFS" setting and
// exits with 0 when every edition found is as asked, else 1. With /msfs it
// runs as the simulator started it: it exits once the simulator quits.
int main(int argc, char** argv)
{
    return skarveld::console::run_console_program(argc, argv, skarveld::PassPace::on_work);
}
