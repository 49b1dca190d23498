#!/usr/bin/env bash
# "Start with MSFS" under Wine and Xvfb, with the module installed, the
# simulator double as SimConnect.dll and the virtual panel on COM4, and both
# editions' folders in the prefix. 1. Ticked in the window, the setting puts
# Skarveld's entry in both editions' exe.xml and says so beside the box. 2.
# Started as the simulator starts it, Skarveld.exe /msfs from another
# current directory reaches its operating page with no window shown and its
# icon held by the notification area (Wine 8 draws no tray on an X screen
# without one; the screenshot build/artifacts/start-with-msfs-tray.png shows
# the screen without the window; an icon the shell forgot comes back at
# Explorer's TaskbarCreated), and once the double
# quits it sends the panel's shutdown sequence and ends. 3. Skarveld.exe
# /startwithmsfs off, as the uninstaller runs it, takes both entries out.
# Runs in a private mount namespace with every /dev/ttyS* masked and a Wine
# prefix of its own. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

enter_window_test start-with-msfs "${BASH_SOURCE[0]}" "$@"

work=
trap stop_program_run EXIT
user=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData | grep -v /Public/ | head -n 1)
steam_xml=$user/Roaming/Microsoft\ Flight\ Simulator\ 2024/exe.xml
store_xml=$user/Local/Packages/Microsoft.Limitless_8wekyb3d8bbwe/LocalCache/exe.xml
mkdir -p "$(dirname "$steam_xml")" "$(dirname "$store_xml")"
rm -f "$steam_xml" "$store_xml" "$steam_xml.skarveld-backup" "$store_xml.skarveld-backup"

# entries FILE: how many entries of Skarveld's FILE holds.
entries() { grep -c '<Name>Brindlecove Skarveld</Name>' "$1" 2>/dev/null; }
# entry_in_place FILE: one entry, with the program's path and the switch.
entry_in_place() {
    [[ $(entries "$1") == 1 ]] && grep -qF "<Path>$(windows_path "$program")</Path>" "$1" &&
        grep -qF '<CommandLine>/msfs</CommandLine>' "$1"
}

# The window's icon is in the notification area: the shell holds it.
tray_icon_present() { "$WINE" "$work/window_poke.exe" tray MSFS >/dev/null 2>&1; }

# 1. By hand: the box ticked on the operating page.
work=$(mktemp -d)
build_window_poke || echo "FAIL start-with-msfs-poke-built"
launch_with_module start-with-msfs-on "$SKARVELD_ROOT/tools/simdouble/scenarios/default_airbus.txt"
check start-with-msfs-window-opens window_appears '^MSFS$' 90
check start-with-msfs-operating-page wait_for 60 window_settled '^MSFS$' 59 95 green
check start-with-msfs-box-named names_listed 'Start with MSFS, not checked|Button|shown'
read -r X Y _ _ < <(window_origin '^MSFS$')
click $((X + 307)) $((Y + 258))
check start-with-msfs-on-writes-both wait_for 10 eval 'entry_in_place "$steam_xml" && entry_in_place "$store_xml"'
check start-with-msfs-on-shown wait_for 10 names_listed 'Start with MSFS, checked|Button|shown' \
    'In place for Steam and Microsoft Store.|Static|shown'
check start-with-msfs-setting-kept file_is "$state/startwithmsfs.txt" 1
take_screenshot "$ARTIFACTS/start-with-msfs-window.png" "$X" "$Y"
click $((X + 574)) $((Y + 20))
check start-with-msfs-by-hand-closes wait_for 30 program_ended
app_pid=
saved_state=$(mktemp -d)
cp -r "$start" "$saved_state/"
stop_program_run

# 2. As the simulator starts it: /msfs, from another current directory.
work=$(mktemp -d)
build_window_poke || echo "FAIL start-with-msfs-poke-built"
printf 'at 12s quit\n' >"$work/quit.txt"
mv "$saved_state/start" "$work/start"
rmdir "$saved_state"
current=$work/elsewhere
mkdir -p "$current"
program_arguments=(/msfs)
launch_with_module start-with-msfs-by-simulator "$work/quit.txt"
current=
program_arguments=()
# The children of a hidden window all read as hidden; their names say the
# page: the lamps lit by the panel and the module, and the box checked.
check by-simulator-operating-page wait_for 60 names_listed 'Vellbox FCU lamp, lit|Static|hidden' \
    'Simulator module lamp, lit|Static|hidden' 'Start with MSFS, checked|Button|hidden'
check by-simulator-entry-follows-the-program eval 'entry_in_place "$steam_xml" && entry_in_place "$store_xml"'
check by-simulator-no-window-shown holds_for 2 window_gone '^MSFS$'
check by-simulator-tray-icon tray_icon_present
# Explorer restarted: the icon it forgot is put back at its broadcast.
check by-simulator-tray-icon-forgotten eval 'window_poke traydrop MSFS && ! tray_icon_present'
check by-simulator-tray-icon-back eval 'window_poke taskbarcreated MSFS && tray_icon_present'
# Without a tray on the X screen Wine's shell keeps the icon unseen: the
# screenshot shows the whole screen without the window.
mkdir -p "$ARTIFACTS"
xwd -root -silent | convert xwd:- "$ARTIFACTS/start-with-msfs-tray.png"
check by-simulator-leaves-with-the-simulator wait_for 30 program_ended
check by-simulator-panel-shut-down wait_for 5 panel_shut_down
check by-simulator-window-never-shown window_gone '^MSFS$'

# 3. As the uninstaller runs it.
(cd "$work" && exec "$WINE" "$program" /startwithmsfs off) >>"$work/wine.txt" 2>&1
check start-with-msfs-off-exits-0 test $? == 0
check start-with-msfs-off-takes-both-out eval '[[ $(entries "$steam_xml") == 0 && $(entries "$store_xml") == 0 ]]'
check start-with-msfs-off-kept file_is "$state/startwithmsfs.txt" 0
((failures == 0))
