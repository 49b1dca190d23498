#!/usr/bin/env bash
# The Windows program end to end, under Wine and Xvfb: Skarveld.exe with the
# simulator double as SimConnect.dll beside it and the virtual panel on COM4.
# Without a saved folder it opens on its start page with the Steam edition's
# Community folder found; a click on Install puts the module there, the
# window switches to its operating page, lights its lamps and bridges the
# default aircraft both ways; a second instance is refused with -1; the drag
# label moves the window exactly with the mouse; the keyboard moves a visible
# focus and presses the focused control; the close button shuts the panel
# down. Every look at the screen waits, with a bound, for what it expects.
# Screenshots of both pages land in build/artifacts/. Runs in a
# private mount namespace with every /dev/ttyS* masked (the program scans
# COM1..COM256) and a Wine prefix of its own. Prints PASS/FAIL lines.
# SKARVELD_NATIVE_BUILD and SKARVELD_WINDOWS_BUILD choose other build trees.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

enter_window_test window "${BASH_SOURCE[0]}" "$@"

work=$(mktemp -d)
build_window_poke || echo "FAIL window-poke-built"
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
launch_with_panel window
check window-opens window_appears '^MSFS$' 90
# The window placed and painted before its origin is taken: the Install
# button left of its caption, whose glyphs depend on the fonts.
check window-start-page-drawn wait_for 20 window_settled '^MSFS$' 465 269 green
read -r X Y _ _ < <(window_origin '^MSFS$')

# Client positions of the controls the test uses (the window's layout).
at() { echo $((X + $1)) $((Y + $2)); }
install_button=$(at 465 269)
hardware_lamp=$(at 59 95)
module_lamp=$(at 59 135)
efis_lamp=$(at 59 175)
efis_tab=$(at 499 78)
fcu_tab=$(at 365 78)
ls_button=$(at 365 200)
reset_button=$(at 92 263)

take_screenshot "$ARTIFACTS/window-start-page.png" "$X" "$Y"
check window-icon-in-the-executable test "$(window_poke icons MSFS)" = 1
check window-icon-on-the-window window_has_icon '^MSFS$'
# What screen readers are given for the painted controls.
check window-start-page-named names_listed 'Steam edition, checked|Button|shown' \
    'Browse for the Community folder|Button|shown' 'Install|Button|shown' 'Close|Button|shown' \
    'Reset|Button|hidden'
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
check window-operating-page-named wait_for 5 names_listed 'LS, selected|Button|shown' \
    'FCU settings, selected|Button|shown' 'Vellbox FCU lamp, lit|Static|shown' 'Steam edition, checked|Button|hidden'

# The keyboard: Tab reaches Reset, the tabs, EXPED and FD in reading order,
# with a ring around the focused one; Space presses it; Shift+Tab goes back.
press_keys '^MSFS$' Tab Tab Tab Tab Tab
check window-keyboard-focus-ring-shown wait_for 5 pixel_is cyan $(at 432 150)
take_screenshot "$ARTIFACTS/window-keyboard-focus.png" "$X" "$Y"
press_keys '^MSFS$' space
check window-keyboard-space-presses wait_for 10 file_is "$state/expedstatus.txt" 1
press_keys '^MSFS$' shift+Tab Return
check window-keyboard-shift-tab-and-enter wait_for 10 file_is "$state/expedstatus.txt" 0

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
check window-drag-moves-exactly wait_for 5 window_at '^MSFS$' $((X + 40)) $((Y + 30))
X=$((X + 40))
Y=$((Y + 30))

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
