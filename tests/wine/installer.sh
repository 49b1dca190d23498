#!/usr/bin/env bash
# The installer end to end, under Wine and Xvfb, in a Wine prefix made fresh
# for the run and removed after it: scripts/package builds the installer with
# the simulator double as its SimConnect.dll; a silent install lays out the
# program, its module, the shortcuts, the uninstall entry and the roaming
# folder; the installed program, started as its Start-menu shortcut says
# (its target in its working directory, read from the shortcut), keeps its
# log and settings in the roaming folder, installs the module into the
# Community folder and reaches its operating page; a repair keeps the
# settings; the silent uninstaller removes the program and keeps the
# settings, or removes them too with /REMOVESETTINGS. A screenshot of the
# installed window lands in build/artifacts/installed-window.png. Runs in a
# private mount namespace with every /dev/ttyS* masked (the program scans
# COM1..COM256) and the virtual panel on COM4. Prints PASS/FAIL lines.
# SKARVELD_NATIVE_BUILD and SKARVELD_WINDOWS_BUILD choose other build trees.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

[[ -z ${SKARVELD_MASKED_NAMESPACE:-} ]] && rm -rf "$(private_prefix wineprefix-installer)"
enter_window_test installer "${BASH_SOURCE[0]}" "$@"

work=$(mktemp -d)
cleanup() {
    stop_program_run
    timeout 30 wineserver -w
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
build_window_poke || echo "FAIL installer-poke-built"
build_windows_tool shortcut_read -municode -lole32 -luuid || echo "FAIL installer-shortcut-reader-built"

install_folder='C:\Program Files\Brindlecove Skarveld'
installed=$WINEPREFIX/drive_c/Program\ Files/Brindlecove\ Skarveld
start_menu_link=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Skarveld.lnk
desktop_link=$WINEPREFIX/drive_c/users/Public/Desktop/Skarveld.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brindlecove Skarveld'
roaming=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | grep -v /Public/ | head -n 1)
state=$roaming/Brindlecove\ MSFS\ 2024

# The installer and the uninstaller end before the prefix's session does;
# the uninstaller runs from a copy of itself that it starts and leaves.
session_ended() { timeout 90 wineserver -w; }
run_installer() { timeout 120 "$WINE" "$(windows_path "$installer")" /S && session_ended; }
run_uninstaller() { "$WINE" "$install_folder\\Uninstall.exe" /S "$@" && session_ended; }

# shortcut_starts LINK: the shortcut starts the installed program in the
# installation folder.
shortcut_starts() {
    [[ $("$WINE" "$work/shortcut_read.exe" "$(windows_path "$1")" 2>/dev/null | tr -d '\r') == \
        "$install_folder\\Skarveld.exe"$'\n'"$install_folder" ]]
}

# registered VALUE...: the uninstall entry holds each "NAME TYPE DATA" line.
registered() {
    local entry line
    entry=$("$WINE" reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | sed -E 's/^ +//; s/ {4}/ /g')
    for line; do
        grep -qxF "$line" <<<"$entry" || return 1
    done
}

installed_program_present() {
    cmp -s "$EXE" "$installed/Skarveld.exe" && cmp -s "$DLL" "$installed/SimConnect.dll" &&
        [[ -f $installed/Uninstall.exe ]] &&
        diff -r "$TEST_MODULE" "$installed/Brindlecove MSFS 2024/Brindlecove_WASM_V2.0.3" >/dev/null
}

# Nothing of the program is left: files, shortcuts, uninstall entry.
program_removed() {
    [[ ! -e $installed && ! -e $start_menu_link && ! -e $desktop_link ]] &&
        ! "$WINE" reg query "$uninstall_key" >/dev/null 2>&1
}

# settings_are PATH EXPED: the roaming folder holds the program's files with
# the saved Community folder PATH and the EXPED setting EXPED.
settings_are() {
    [[ -d $roaming/Brindlecove && -f $state/Brindlecove_log.txt ]] &&
        file_is "$state/path.txt" "$1" && file_is "$state/expedstatus.txt" "$2"
}

installer=$("$SKARVELD_ROOT/scripts/package" --build "$WINDOWS_BUILD" --simconnect "$DLL" --output "$work" \
    2>"$work/package.txt")
check installer-package-built test -f "$installer"
[[ -f $installer ]] || { cat "$work/package.txt" >&2; exit 1; }
version=${installer##*Skarveld-Setup-}
version=${version%.exe}
echo "installer $(basename "$installer"): $(stat -c %s "$installer") bytes" >&2

check installer-runs-silently run_installer
check installer-lays-out-program installed_program_present
check installer-start-menu-shortcut-starts-in-folder shortcut_starts "$start_menu_link"
check installer-desktop-shortcut-starts-in-folder shortcut_starts "$desktop_link"
check installer-registers-uninstaller registered "DisplayName REG_SZ Brindlecove Skarveld" \
    "DisplayVersion REG_SZ $version" "Publisher REG_SZ Brindlecove" \
    "DisplayIcon REG_SZ $install_folder\\Skarveld.exe,0" "InstallLocation REG_SZ $install_folder" \
    "UninstallString REG_SZ \"$install_folder\\Uninstall.exe\"" \
    "QuietUninstallString REG_SZ \"$install_folder\\Uninstall.exe\" /S" \
    "NoModify REG_DWORD 0x1" "NoRepair REG_DWORD 0x1"
check installer-prepares-roaming-folder settings_are 94340634 0

# The Steam edition's configuration names the package folder, whose
# Community folder is empty.
community=$work/packages/Community
mkdir -p "$community" "$roaming/Microsoft Flight Simulator 2024"
printf 'Version 1\r\nInstalledPackagesPath "%s"\r\n' "$(windows_path "$work/packages")" \
    >"$roaming/Microsoft Flight Simulator 2024/UserCfg.opt"

# The program as the Start-menu shortcut starts it.
{ read -r program && read -r folder; } < <("$WINE" "$work/shortcut_read.exe" "$(windows_path "$start_menu_link")" |
    tr -d '\r')
start=$("$WINE" winepath -u "$folder" 2>/dev/null)
launch_with_panel installer
check installed-window-opens window_appears '^MSFS$' 90
check installed-start-page-drawn wait_for 20 window_settled '^MSFS$' 465 269 green
read -r X Y _ _ < <(window_origin '^MSFS$')
at() { echo $((X + $1)) $((Y + $2)); }
check installed-log-in-roaming-folder eval \
    '[[ $(head -n 1 "$state/Brindlecove_log.txt") == "------Brindlecove MSFS Skarveld version $version loaded------" &&
       ! -e $installed/Brindlecove\ MSFS\ 2024/Brindlecove_log.txt ]]'

click $(at 465 269)
check installed-installs-module wait_for 30 diff -r "$TEST_MODULE" "$community/Brindlecove_WASM_V2.0.3"
check installed-saves-folder-in-roaming-folder wait_for 10 file_is "$state/path.txt" "$(windows_path "$community")"
check installed-operating-page wait_for 10 names_listed 'Reset|Button|shown' \
    'Browse for the Community folder|Button|hidden'
# The panel found on COM4, and the double beside the installed program
# connected with the module in place.
check installed-lamps-lit wait_for 30 eval 'pixel_is green $(at 59 95) && pixel_is green $(at 59 135)'
take_screenshot "$ARTIFACTS/installed-window.png" "$X" "$Y"
click $(at 574 20)
check installed-program-closes wait_for 30 program_ended
app_pid=

# A repair over the installation, then the uninstaller as Apps & Features
# runs it quietly.
echo 2 >"$state/expedstatus.txt"
saved=$(windows_path "$community")
check installer-repair-keeps-settings eval 'run_installer && settings_are "$saved" 2'
check uninstaller-runs-silently run_uninstaller
check uninstaller-removes-program program_removed
check uninstaller-keeps-settings settings_are "$saved" 2

run_installer
check uninstaller-removes-settings-when-asked eval \
    'run_uninstaller /REMOVESETTINGS && program_removed && [[ ! -e $state && ! -e $roaming/Brindlecove &&
       -f $roaming/Microsoft\ Flight\ Simulator\ 2024/UserCfg.opt ]]'
((failures == 0))
