#include "app/console/console_program.h"

// The console program with the simulator worker's old pace of a 1 ms pause
// per pass, for the benchmarks that set the two paces side by side in the
// real process. Built here only; the shipped program always waits for work.
int main(int argc, char** argv)
{
    return skarveld::console::run_console_program(argc, argv, skarveld::PassPace::fixed_1ms);
}
