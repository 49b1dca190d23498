#!/usr/bin/env bash
# The Windows program end to end, under Wine and Xvfb: Skarveld.exe with the
# simulator double as SimConnect.dll beside it and the virtual panel on COM4.
# Without a saved folder it opens on its start page with the Steam edition's
# Community folder found; a click on Install puts the module there, the
# window switches to its operating page, lights its lamps and bridges the
# default aircraft both ways; a second instance is refused with -1; the drag
# label moves the window exactly with the mouse; the close button shuts the
# panel down. Screenshots of both pages land in build/artifacts/. Runs in a
# private mount namespace with every /dev/ttyS* masked (the program scans
# COM1..COM256) and a Wine prefix of its own. Prints PASS/FAIL lines.
# SKARVELD_NATIVE_BUILD and SKARVELD_WINDOWS_BUILD choose other build trees.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/panel_mapping.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/program_run.sh"

ARTIFACTS=$SKARVELD_ROOT/build/artifacts
PANEL_PORT=4

require_builds window
if [[ -z ${SKARVELD_MASKED_NAMESPACE:-} ]]; then
    ensure_display_tools
    ensure_packages xdotool=xdotool /usr/bin/convert=imagemagick
fi
enter_masked_namespace window "${BASH_SOURCE[0]}" "$@"
use_private_prefix wineprefix-window

work=$(mktemp -d)
edition=
cleanup() {
    stop_program_run
    [[ -n $edition ]] && rm -rf "$edition"
}
trap cleanup EXIT

# The program's start directory ships the module; the Community folder is
# empty; the Steam edition's configuration names the package folder.
prepare_start_directory
roaming=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming 2>/dev/null | grep -v /Public/ | head -n 1)
edition=$roaming/Microsoft\ Flight\ Simulator\ 2024
mkdir -p "$edition"
printf 'Version 1\r\nInstalledPackagesPath "%s"\r\n' "$(windows_path "$work/packages")" >"$edition/UserCfg.opt"

# The panel with its EFIS, taking typed inputs from descriptor 7.
open_panel_input
start_panel "$PANEL_PORT" --efis attached || { echo "FAIL window-panel-mapped"; exit 1; }
start_screen || { echo "FAIL window-screen"; exit 1; }

launch
app_pid=$!
check window-opens window_appears '^MSFS$' 90
read -r X Y _ _ < <(window_origin '^MSFS$')

# Client positions of the controls the test uses (the window's layout).
at() { echo $((X + $1)) $((Y + $2)); }
# The Install button left of its caption, whose glyphs depend on the fonts.
install_button=$(at 465 269)
hardware_lamp=$(at 59 95)
module_lamp=$(at 59 135)
efis_lamp=$(at 59 175)
efis_tab=$(at 499 78)
fcu_tab=$(at 365 78)
ls_button=$(at 365 200)
reset_button=$(at 92 263)

take_screenshot "$ARTIFACTS/window-start-page.png" "$X" "$Y"
check window-start-page-drawn wait_for 10 pixel_is green $install_button
check window-start-page-log test "$(head -c 60 "$state/Brindlecove_log.txt")" = "------Brindlecove MSFS Skarveld version 2.2.5 loaded------"

click $install_button
check window-install-copies-module wait_for 30 test -f "$community/Brindlecove_WASM_V2.0.3/layout.json"
check window-install-saves-folder wait_for 10 file_is "$state/path.txt" "$(windows_path "$community")"
check window-hardware-lamp-lit wait_for 30 pixel_is green $hardware_lamp
check window-efis-lamp-lit wait_for 10 pixel_is green $efis_lamp
check window-module-lamp-lit wait_for 30 pixel_is green $module_lamp

# The default aircraft's autopilot on the panel, then a heading knob turn
# through the simulator and back.
check window-bridges-aircraft-to-panel wait_for 30 panel_shows 'SPD=250.* HDG=0?90 .*ALT=10000'
echo '3,275;' >&7
check window-bridges-knob-to-aircraft wait_for 20 panel_shows ' HDG=275 '
# The hardware worker reports the panel's build date at its next period.
check window-build-date-logged wait_for 20 log_has 'Build date: 20241117'
sleep 1
take_screenshot "$ARTIFACTS/window-operating-page.png" "$X" "$Y"

# Reset darkens the three lamps; the profile is set up again at once, which
# relights the module lamp, and the hardware worker finds the panel again
# within its period.
xdotool mousemove --sync $reset_button mousedown 1
sleep 0.5
check window-reset-darkens-lamps wait_for 5 eval 'pixel_is dark $hardware_lamp && pixel_is dark $efis_lamp'
xdotool mouseup 1
check window-reset-rediscovers-panel wait_for 20 pixel_is green $hardware_lamp
check window-reset-relights-module-lamp wait_for 20 pixel_is green $module_lamp

click $efis_tab
sleep 1
take_screenshot "$ARTIFACTS/window-efis-tab.png" "$X" "$Y"
click $fcu_tab
click $ls_button
check window-setting-saved wait_for 10 file_is "$state/expedstatus.txt" 2

# A second instance is refused with its message box, and exits with -1.
launch
second_pid=$!
check window-second-instance-box window_appears '^Error$' 60
take_screenshot "$ARTIFACTS/window-second-instance.png" $(window_origin '^Error$')
dismiss_window '^Error$'
second_status=124
if wait_for 30 process_ended "$second_pid"; then
    wait "$second_pid"
    second_status=$?
fi
check window-second-instance-exits-minus-one test "$second_status" = 255
check window-first-instance-runs-on kill -0 "$app_pid"

# A drag by the title moves the window by exactly the mouse movement.
drag $(at 200 20) 40 30
read -r X2 Y2 _ _ < <(window_origin '^MSFS$')
check window-drag-moves-exactly test "$X2,$Y2" = "$((X + 40)),$((Y + 30))"
X=$X2
Y=$Y2

click $(at 574 20)
app_status=124
if wait_for 30 process_ended "$app_pid"; then
    wait "$app_pid"
    app_status=$?
fi
app_pid=
check window-close-exits-zero test "$app_status" = 0
check window-close-shuts-panel-down test "$(tail -n 9 "$work/log.txt" | tr -d '\n')" = "g,p,u,l,r,e,t,c,<,"
((failures == 0))
