#!/usr/bin/env bash
# A replugged panel under Wine and Xvfb: Skarveld.exe with the simulator
# double as SimConnect.dll flying the default Airbus, the virtual panel on
# COM3. The panel's pseudo-terminal is closed and opened again behind COM3,
# three times, and once behind COM5. Each close must darken the hardware lamp
# at once (Wine's serial layer fails the port's reads and writes, which the
# program takes as the panel gone), and each reopen must bring the whole
# display back within moments: behind COM3 the program sees its lost port
# open again, behind COM5 it hears of the arrival from the device notice
# that Windows broadcasts and Wine does not, which the test sends itself.
# The times are printed; the checks' bounds are generous for a loaded
# machine, the aim is 1 s to the dark lamp and 3 s to the display. Runs in a
# private mount namespace with every /dev/ttyS* masked and a Wine prefix of
# its own. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/default_airbus.txt
PANEL_PORT=3
OTHER_PORT=5
DARK_MS=3000
DISPLAY_MS=8000
# How long the panel stays away: beyond the search the loss starts at once.
AWAY_SECONDS=2

enter_window_test replug "${BASH_SOURCE[0]}" "$@"

work=$(mktemp -d)
trap stop_program_run EXIT
build_window_poke || echo "FAIL replug-poke-built"

launch_with_module replug "$SCENARIO"
check replug-window-opens window_appears '^MSFS$' 120
check replug-panel-found wait_for 60 window_settled '^MSFS$' 59 95 green
read -r X Y _ _ < <(window_origin '^MSFS$')
hardware_lamp="$((X + 59)) $((Y + 95))"
check replug-aircraft-on-panel wait_for 30 panel_shows 'SPD=250.* HDG=0?90 .*ALT=10000'

lamp_dark() { pixel_is dark $hardware_lamp; }
lamp_lit() { pixel_is green $hardware_lamp; }

# The program sent the panel its whole display (the default Airbus's
# speed, heading and altitude among it) after line FROM of its log.
display_sent_after() {
    local sent
    sent=$(tail -n "+$(($1 + 1))" "$work/log.txt" 2>/dev/null)
    grep -qx 'S250,' <<<"$sent" && grep -Eqx 'H0*90,' <<<"$sent" && grep -qx 'A10000,' <<<"$sent"
}

# Where Wine finds COM<n>: the device the panel's link names now.
point_port() { ln -sfn "$(readlink "$work/panel")" "$WINEPREFIX/dosdevices/com$1"; }

# replug NAME PORT: the pseudo-terminal closed, then a new one behind PORT;
# the lamp's dark time from the close and the display's time from the reopen
# are checked and printed.
dark_times=()
display_times=()
replug() {
    local name=$1 port=$2 start mark
    # The port's name goes with its device, as on Windows: the device path
    # may be another pseudo-terminal's by the time it is opened again.
    rm -f "$WINEPREFIX/dosdevices/com$PANEL_PORT"
    start=$(now_ms)
    echo unplug >&7
    check "$name-lamp-dark" timed_wait "$DARK_MS" lamp_dark
    dark_times+=("$(($(now_ms) - start))")
    sleep "$AWAY_SECONDS"
    mark=$(wc -l <"$work/log.txt")
    start=$(now_ms)
    echo replug >&7
    wait_for 5 test -L "$work/panel" && point_port "$port"
    ((port != PANEL_PORT)) && window_poke arrived MSFS "$port"
    check "$name-display-back" timed_wait "$DISPLAY_MS" display_sent_after "$mark"
    display_times+=("$(($(now_ms) - start))")
    check "$name-lamp-lit" wait_for 5 lamp_lit
}

for round in 1 2 3; do
    replug "replug-com$PANEL_PORT-$round" "$PANEL_PORT"
done
check replug-port-error-logged log_has "Port error [0-9]*, panel lost - Port: $PANEL_PORT -"
check replug-port-back-logged log_has "Port back - Port: $PANEL_PORT -"

replug "replug-com$OTHER_PORT" "$OTHER_PORT"
check replug-arrival-logged log_has "Port arrival notice - Port: $OTHER_PORT -"
check replug-found-on-com5 log_has "connected Port: $OTHER_PORT -"
echo '3,275;' >&7
check replug-knob-reaches-aircraft wait_for 20 panel_shows ' HDG=275 '

echo "replug: lamp dark after ${dark_times[*]} ms; display back after ${display_times[*]} ms" \
    "(COM$PANEL_PORT three times, then COM$OTHER_PORT)"
# What the port said, and what started each search that found the panel.
echo "replug: the program logged" \
    "$(grep -Eo 'Port (error [0-9]+, panel lost|back|arrival notice) - Port: [0-9]+' "$state/Brindlecove_log.txt" |
        sort | uniq -c | sed 's/^ *//' | paste -sd ';')"

# The close blanks and releases the panel on the port it moved to.
click $((X + 574)) $((Y + 20))
check replug-process-ends wait_for 30 program_ended
app_pid=
check replug-panel-shut-down wait_for 5 panel_shut_down
((failures == 0))
