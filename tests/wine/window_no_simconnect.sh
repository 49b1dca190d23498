#!/usr/bin/env bash
# The Windows program without SimConnect.dll beside it, under Wine and Xvfb,
# started in another current directory that holds one (the double): that one
# is never loaded, as a planted library must not be. With the module
# installed it opens on its operating page, its log and state in its own
# folder, and finds the virtual panel on COM4 as always, and both its log
# (once, however often the connection is tried) and its window say that the
# library is missing and what to do; the module lamp stays dark. The notice is checked as a screen
# reader finds it and by its red text on the screen; the screenshot is
# build/artifacts/window-no-simconnect.png. Runs in a private mount namespace
# with every /dev/ttyS* masked and a Wine prefix of its own. Prints PASS/FAIL
# lines. SKARVELD_NATIVE_BUILD and SKARVELD_WINDOWS_BUILD choose other build
# trees.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

NOTICE="SimConnect.dll is missing or cannot be loaded. Reinstall Skarveld, or copy SimConnect.dll from the MSFS SDK into Skarveld's program folder."

enter_window_test window-no-simconnect "${BASH_SOURCE[0]}" "$@"

work=$(mktemp -d)
trap stop_program_run EXIT
build_window_poke || echo "FAIL no-simconnect-poke-built"

# The module already in the saved Community folder; the library only in the
# current directory, whose calls the double would record.
prepare_start_directory
current=$work/current
mkdir -p "$current"
mv "$start/SimConnect.dll" "$current/"
export SIMDOUBLE_RECORD
SIMDOUBLE_RECORD=$(windows_path "$work/record.txt")
cp -r "$state/Brindlecove_WASM_V2.0.3" "$community/"
windows_path "$community" >"$state/path.txt"
launch_with_panel no-simconnect

check no-simconnect-window-opens window_appears '^MSFS$' 90
check no-simconnect-operating-page wait_for 60 window_settled '^MSFS$' 59 95 green
read -r X Y _ _ < <(window_origin '^MSFS$')

# The count of the notice's red pixels in its box (client 116,302 462x30).
red_pixels() {
    xwd -root -silent | convert xwd:- -crop "462x30+$((X + 116))+$((Y + 302))" +repage -depth 8 txt:- |
        awk -F'[(),]' 'NR > 1 && $3 > 150 && $3 >= $4 + 60 && $3 >= $5 + 60 { n++ } END { print n + 0 }'
}
notice_drawn() { (($(red_pixels) > 100)); }
log_count() { grep -cF "$NOTICE" "$state/Brindlecove_log.txt" 2>/dev/null; }
log_once() { [[ $(log_count) == 1 ]]; }

check no-simconnect-logged wait_for 20 log_once
check no-simconnect-notice-drawn wait_for 20 notice_drawn
check no-simconnect-notice-named wait_for 10 names_listed "$NOTICE|Static|shown"
check no-simconnect-module-lamp-dark pixel_is dark $((X + 59)) $((Y + 135))
check no-simconnect-panel-served wait_for 30 log_has 'Build date: 20241117'
take_screenshot "$ARTIFACTS/window-no-simconnect.png" "$X" "$Y"
# The connection is tried every quarter second; the log tells it once.
check no-simconnect-logged-once holds_for 3 log_once
check no-simconnect-planted-library-not-loaded test ! -e "$work/record.txt"
check no-simconnect-log-keeps-its-lines test "$(head -c 60 "$state/Brindlecove_log.txt")" = \
    "------Brindlecove MSFS Skarveld version 2.2.5 loaded------"

click $((X + 574)) $((Y + 20))
check no-simconnect-closes wait_for 30 program_ended
((failures == 0))
