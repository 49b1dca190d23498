#!/usr/bin/env bash
# Skarveld.exe /diagnostics under Wine and Xvfb, with the simulator double as
# SimConnect.dll flying the default Airbus and the virtual panel with its
# EFIS on COM4, the module installed in the saved Community folder. Every
# start is made in another current directory than the program's folder, as
# from the Run box or a command prompt. First with no program running: a diagnostic session of its own writes
# Brindlecove_diagnostics.txt beside the log, without a window and without
# touching the log, and a box names the file; it finds the module shipped
# beside the program. Then with the program running:
# the second start asks it for its report, which holds the live connection,
# the aircraft and the traffic it has seen. The executable's version resource
# names the product, the company and the version the report gives. The
# running program's report is kept as build/artifacts/diagnostics-report.txt.
# Runs in a private mount namespace with every /dev/ttyS* masked and a Wine
# prefix of its own. Prints PASS/FAIL lines. SKARVELD_NATIVE_BUILD and
# SKARVELD_WINDOWS_BUILD choose other build trees.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/default_airbus.txt
BOX='^Brindlecove Skarveld diagnostics$'

enter_window_test diagnostics "${BASH_SOURCE[0]}" "$@"

work=$(mktemp -d)
trap stop_program_run EXIT
build_windows_tool file_version -lversion || echo "FAIL diagnostics-file-version-built"

prepare_start_directory
current=$work/elsewhere
mkdir -p "$current"
cp -r "$state/Brindlecove_WASM_V2.0.3" "$community/"
windows_path "$community" >"$state/path.txt"
printf 2 >"$state/expedstatus.txt"
printf 'from an earlier run\n' >"$state/Brindlecove_log.txt"
export SIMDOUBLE_SCENARIO SIMDOUBLE_RECORD
SIMDOUBLE_SCENARIO=$(windows_path "$SCENARIO")
SIMDOUBLE_RECORD=$(windows_path "$work/record.txt")
report=$state/Brindlecove_diagnostics.txt

# diagnose NAME [SWITCH]: Skarveld.exe /diagnostics (or SWITCH) in the
# current directory; its box is answered and it must exit with 0.
diagnose() {
    local pid status=124
    (cd "$current" && exec "$WINE" "$program" "${2:-/diagnostics}") >>"$work/wine.txt" 2>&1 &
    pid=$!
    check "$1-box" window_appears "$BOX" 90
    dismiss_window "$BOX"
    if wait_for 30 process_ended "$pid"; then
        wait "$pid"
        status=$?
    fi
    check "$1-exits-zero" test "$status" = 0
}

# report_has LINE...: every line is a whole line of the report.
report_has() {
    local line
    for line; do
        grep -qxF "$line" "$report" 2>/dev/null || { echo "  missing: $line" >&2; return 1; }
    done
}
# report_has_traffic PATTERN...: every extended regular expression matches
# a line of the report.
report_has_traffic() {
    local pattern
    for pattern; do
        grep -Eq "$pattern" "$report" 2>/dev/null || { echo "  no traffic: $pattern" >&2; return 1; }
    done
}
sections_in_order() {
    [[ $(grep -E '^\[.*\]$' "$report" | tr '\n' ' ') == \
        "[Program] [System] [Files] [Simulator module] [Ports probed] [Panel] [Simulator] [Settings] [Panel traffic] [Simulator traffic] " ]] &&
        [[ $(tail -n 1 "$report") == "--- end of report ---" ]]
}
content_line() { sed -n "s/^$1 module content: //p" "$report"; }

open_panel_input
start_panel "$PANEL_PORT" "${panel_options[@]}" || { echo "FAIL diagnostics-panel-mapped"; exit 1; }
start_screen || { echo "FAIL diagnostics-screen"; exit 1; }

diagnose diagnostics-session
check diagnostics-session-sections sections_in_order
check diagnostics-session-facts report_has 'Brindlecove Skarveld version 2.2.5' \
    'Gathered by a diagnostic session, as no program was running' \
    "Saved Community folder (path.txt): $(windows_path "$community")" \
    'COM4: 901;956;' 'Panel: on COM4' 'Firmware build date: 20241117' 'EFIS panel: attached' \
    'SimConnect library: loaded' 'Simulator: running: a connection was made' 'EXPED key function: LS'
check diagnostics-session-system grep -q '^Windows [0-9]' "$report"
check diagnostics-session-shipped-module-beside-the-program report_has \
    "Shipped module folder: $(windows_path "$start" | tr '\\' /)\\Brindlecove MSFS 2024\\Brindlecove_WASM_V2.0.3"
check diagnostics-session-installed-module-matches-shipped \
    eval '[[ $(content_line Shipped) == fnv1a64* && $(content_line Shipped) == "$(content_line Installed)" ]]'
check diagnostics-session-traffic eval 'grep -q " panel> 9,$" "$report" && grep -q " sim> connected$" "$report"'
check diagnostics-session-leaves-log file_is "$state/Brindlecove_log.txt" 'from an earlier run'

launch
app_pid=$!
check diagnostics-program-runs window_appears '^MSFS$' 90
check diagnostics-program-flies wait_for 60 panel_shows 'SPD=250.* HDG=0?90 .*ALT=10000'
echo '3,275;' >&7
check diagnostics-program-knob wait_for 20 panel_shows ' HDG=275 '
rm -f "$report"
# A Windows switch in any case.
diagnose diagnostics-request /DIAGNOSTICS
check diagnostics-request-sections sections_in_order
check diagnostics-request-facts report_has 'Gathered by the running program' 'SimConnect library: loaded' \
    'Simulator: connected' 'Aircraft profile: STOCK/LVFR' 'EFIS panel: attached'
# The knob's own traffic: the panel's message, the heading display event and
# the heading written as the panel reported it.
check diagnostics-request-traffic report_has_traffic ' panel< .*3,275;' ' sim> event 344 data 0$' ' sim> set 54 to 275\.'
check diagnostics-program-keeps-running kill -0 "$app_pid"
# A sample for the user guide and for support.
mkdir -p "$ARTIFACTS" && cp "$report" "$ARTIFACTS/diagnostics-report.txt"

version_info=$("$WINE" "$work/file_version.exe" "$(windows_path "$program")" 2>/dev/null | tr -d '\r')
version_has() { grep -qxF "$1" <<<"$version_info"; }
check diagnostics-version-product version_has 'ProductName=Brindlecove Skarveld'
check diagnostics-version-company version_has 'CompanyName=Brindlecove'
check diagnostics-version-matches-report eval \
    'version_has "ProductVersion=$(sed -n "s/^Brindlecove Skarveld version //p" "$report")" &&
     version_has "FileVersion=2.2.5" && version_has "Fixed=2.2.5.0"'

click_close() {
    local X Y
    read -r X Y _ _ < <(window_origin '^MSFS$') && click $((X + 574)) $((Y + 20))
}
click_close
check diagnostics-program-closes wait_for 30 program_ended
((failures == 0))
