#!/usr/bin/env bash
# How the Windows program ends, under Wine and Xvfb, each in a run of its
# own with the module installed, the simulator double as SimConnect.dll and
# the virtual panel on COM4: a close while the panel search probes three
# silent COM ports, a close while a worker's prompt waits for the user, and
# the end of the session. Each time the window is gone at once, the panel
# receives the shutdown sequence and the process ends within a moment; the
# times taken are printed. A drag whose mouse another window takes away
# (WM_CANCELMODE, as Alt+Tab sends) leaves the window where it was. Runs in a
# private mount namespace with every /dev/ttyS* masked and a Wine prefix of
# its own. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/default_airbus.txt
# Generous bounds for a loaded machine; the times taken are printed.
WINDOW_GONE_MS=1000
PROCESS_ENDS_MS=4000

enter_window_test window-close "${BASH_SOURCE[0]}" "$@"

work=
trap stop_program_run EXIT

# new_run NAME: a fresh run of the program, its window placed and painted
# with the hardware lamp lit; sets X and Y.
new_run() {
    launch_with_module "$1" "$SCENARIO"
    check "$1-window-opens" window_appears '^MSFS$' 120
    check "$1-panel-found" wait_for 60 window_settled '^MSFS$' 59 95 green
    read -r X Y _ _ < <(window_origin '^MSFS$')
}
at() { echo $((X + $1)) $((Y + $2)); }
# The close button clicked, with no pause after it: the times below count
# from the click.
click_close() { xdotool mousemove --sync $(at 574 20) click 1; }

# closes_cleanly NAME [WINDOW_MS]: the window went at once, the panel was
# blanked and released, the process ended.
closes_cleanly() {
    check "$1-window-gone-at-once" timed_wait "${2:-$WINDOW_GONE_MS}" window_gone '^MSFS$'
    check "$1-process-ends" timed_wait "$PROCESS_ENDS_MS" program_ended
    check "$1-panel-shut-down" wait_for 5 panel_shut_down
}

# presence_requests N: COM1's silent device has received N presence requests.
presence_requests() { (($(grep -c '^C,$' "$work/silent1-log.txt" 2>/dev/null) >= $1)); }

# 1. A close while the search probes the silent ports: the panel unplugged,
# the search at its loss finds its port gone and goes on to the silent ones;
# meanwhile it is plugged in again behind COM4, which the close reopens to
# blank it.
work=$(mktemp -d)
for number in 1 2 3; do
    start_silent_device "$number" || { echo "FAIL close-search-silent-ports"; exit 1; }
done
new_run close-search
check close-search-first-search-done presence_requests 1
rm -f "$WINEPREFIX/dosdevices/com$PANEL_PORT"
echo unplug >&7
check close-search-searching wait_for 30 presence_requests 2
echo replug >&7
wait_for 5 test -L "$work/panel" && ln -sfn "$(readlink "$work/panel")" "$WINEPREFIX/dosdevices/com$PANEL_PORT"
click_close
closes_cleanly close-search
stop_program_run

# 2. A close while the hardware worker's firmware prompt waits for the user.
work=$(mktemp -d)
panel_options=(--efis attached --build-date 20240101)
new_run close-prompt
check close-prompt-open window_appears '^Firmware update required$' 60
click_close
closes_cleanly close-prompt
stop_program_run

# 3. A drag whose mouse is taken away, then the end of the session.
work=$(mktemp -d)
panel_options=(--efis attached)
new_run close-session
build_window_poke || echo "FAIL close-session-poke-built"
xdotool mousemove --sync $(at 200 20) mousedown 1
xdotool mousemove --sync $(at 220 30)
check close-drag-follows wait_for 5 window_at '^MSFS$' $((X + 20)) $((Y + 10))
window_poke cancelmode MSFS
xdotool mousemove --sync $(at 280 70)
xdotool mouseup 1
check close-drag-ends-with-the-capture holds_for 2 window_at '^MSFS$' $((X + 20)) $((Y + 10))
# The time includes wineboot's own start.
"$WINE" wineboot --end-session >/dev/null 2>&1 &
closes_cleanly close-session "$PROCESS_ENDS_MS"
((failures == 0))
