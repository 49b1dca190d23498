# What the Wine tests of the window source: the suite's helpers, the port
# mapping, the screen and the program's run, with the folder of the
# screenshots and the virtual panel's COM port. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/panel_mapping.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/program_run.sh"

ARTIFACTS=$SKARVELD_ROOT/build/artifacts
PANEL_PORT=4
