#!/usr/bin/env bash
# The Windows program for a user whose names are not ASCII, under Wine and
# Xvfb: the roaming folder moved to "C:\Profils\José Łucja\AppData\Roaming"
# by the "User Shell Folders" registry value, holding the state folder the
# installer puts there; the program in and started from "Départ Ærø", and the
# simulator's packages in "Spël 旅", named by the Steam edition's
# UserCfg.opt in the roaming folder. A first run empties the log there,
# reads the option files, installs by Enter in the path box, saves the
# folder and writes an option; a second run finds the module through the
# saved folder and opens on its operating page, a Yes to the module prompt
# removes the installed module and nothing else, and once installed again
# the program opens the software page named by download_pages.txt there.
# Screenshots land in build/artifacts/. Runs in a private mount namespace
# with every /dev/ttyS* masked and a Wine prefix of its own. Prints
# PASS/FAIL lines.
set -uo pipefail
# Wine names Unix files in the locale's character set.
export LC_ALL=C.UTF-8
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

USER_NAME='José Łucja'
SOFTWARE_PAGE=http://127.0.0.1:9/skarveld-profile

enter_window_test window-profile "${BASH_SOURCE[0]}" "$@"

work=$(mktemp -d)
trap stop_program_run EXIT
build_window_poke || echo "FAIL profile-poke-built"

# The roaming folder under the accented user name, with the installer's
# state folder: no folder saved yet, the options at T.O CONFIG, ALTERNATE
# and F/O, and the download pages.
roaming=$WINEPREFIX/drive_c/Profils/$USER_NAME/AppData/Roaming
rm -rf "$WINEPREFIX/drive_c/Profils"
"$WINE" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
    /v AppData /t REG_EXPAND_SZ /d "C:\\Profils\\$USER_NAME\\AppData\\Roaming" /f >/dev/null 2>&1
roaming_state=$roaming/Brindlecove\ MSFS\ 2024
mkdir -p "$roaming/Brindlecove" "$roaming_state"
printf 'from an earlier run\n' >"$roaming_state/Brindlecove_log.txt"
printf 94340634 >"$roaming_state/path.txt"
printf 3 >"$roaming_state/expedstatus.txt"
printf 1 >"$roaming_state/efis_seletor.txt"
printf 2 >"$roaming_state/efis_control.txt"
printf 'software=%s\n' "$SOFTWARE_PAGE" >"$roaming_state/download_pages.txt"

# The start directory that ships the module, and the Steam edition naming
# the package folder.
prepare_start_directory 'Départ Ærø' 'Spël 旅'
mkdir -p "$roaming/Microsoft Flight Simulator 2024"
printf 'Version 1\r\nInstalledPackagesPath "%s"\r\n' "$(windows_path "$work/Spël 旅")" \
    >"$roaming/Microsoft Flight Simulator 2024/UserCfg.opt"

# The web pages the program opens are kept, not browsed.
printf '#!/bin/sh\nprintf %%s "$1" >"%s"\n' "$work/browser.txt" >"$work/browser.sh"
chmod +x "$work/browser.sh"
"$WINE" reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser.sh" /f >/dev/null 2>&1
wineserver -w

roaming_log_is() { file_is "$roaming_state/Brindlecove_log.txt" "$1"; }
roaming_log_has() { grep -q "$1" "$roaming_state/Brindlecove_log.txt" 2>/dev/null; }
at() { echo $((X + $1)) $((Y + $2)); }
# window_shows NAME DX DY KIND: with the window's origin as it is now.
window_shows() { wait_for 30 window_settled '^MSFS$' "$@"; }

# 1. The first run: the start page, an install by the keyboard.
launch_with_panel profile
check profile-opens window_appears '^MSFS$' 90
check profile-start-page-drawn window_shows 465 269 green
read -r X Y _ _ < <(window_origin '^MSFS$')
check profile-log-emptied-in-roaming wait_for 10 roaming_log_is "------Brindlecove MSFS Skarveld version 2.2.5 loaded------"
take_screenshot "$ARTIFACTS/window-profile-start-page.png" "$X" "$Y"

# Steam, Microsoft Store, the path box; Enter there installs.
press_keys '^MSFS$' Tab Tab Tab Return
check profile-enter-installs-into-the-usercfg-folder wait_for 30 test -f "$community/Brindlecove_WASM_V2.0.3/layout.json"
check profile-saved-folder-written wait_for 10 file_is "$roaming_state/path.txt" "$(windows_path "$community")"
check profile-install-logged wait_for 10 roaming_log_has 'Installing WASM folder'
check profile-exped-option-read window_shows 445 200 red
click $(at 499 78)
check profile-efis-options-read eval 'window_shows 445 145 red && window_shows 398 221 red'
take_screenshot "$ARTIFACTS/window-profile-efis-tab.png" "$X" "$Y"
click $(at 365 78)
click $(at 365 200)
check profile-option-written wait_for 10 file_is "$roaming_state/expedstatus.txt" 2
click $(at 574 20)
check profile-first-run-ends wait_for 30 program_ended

# 2. The second run: straight to the operating page by the saved folder; a
# panel with newer firmware, and a flight without the module.
stop_emulator
start_panel "$PANEL_PORT" --firmware newer || { echo "FAIL profile-panel-mapped-again"; exit 1; }
printf 'module absent\nat 1s restart\n' >"$work/module_absent.txt"
export SIMDOUBLE_SCENARIO
SIMDOUBLE_SCENARIO=$(windows_path "$work/module_absent.txt")
launch
app_pid=$!
check profile-saved-folder-read window_shows 311 200 red
read -r X Y _ _ < <(window_origin '^MSFS$')
take_screenshot "$ARTIFACTS/window-profile-operating-page.png" "$X" "$Y"
check profile-module-prompt window_appears '^Brindlecove WASM plugin not detected$' 60
check profile-module-prompt-answered answer_prompt yes 'Brindlecove WASM plugin not detected'
check profile-reinstall-removes-the-module wait_for 20 test ! -e "$community/Brindlecove_WASM_V2.0.3"
check profile-reinstall-keeps-the-shipped-module test -f "$state/Brindlecove_WASM_V2.0.3/layout.json"
check profile-reinstall-logged wait_for 10 roaming_log_has 'RE-INSTALL WASM FOLDER'
check profile-start-page-again window_shows 465 269 green
# Installed again by the keyboard; the hardware worker then resumes and finds
# the panel's newer firmware.
press_keys '^MSFS$' Tab Tab Tab Return
check profile-installed-again wait_for 30 test -f "$community/Brindlecove_WASM_V2.0.3/layout.json"
check profile-software-prompt window_appears '^Skarveld update required$' 60
check profile-software-prompt-answered answer_prompt yes 'Skarveld update required'
check profile-download-page-from-roaming wait_for 30 file_is "$work/browser.txt" "$SOFTWARE_PAGE"
click $(at 574 20)
check profile-second-run-ends wait_for 30 program_ended
((failures == 0))
