#!/usr/bin/env bash
# The installer end to end, under Wine and Xvfb, in a Wine prefix made fresh
# for the run and removed after it: scripts/package builds the installer with
# the simulator double as its SimConnect.dll, signed by a stand-in signing
# command (the uninstaller inside it too); a silent install lays out the
# program, its module, the shortcuts, the uninstall entry and the roaming
# folder; the installed program, started as its Start-menu shortcut says
# (its target in its working directory, read from the shortcut), keeps its
# log and settings in the roaming folder, installs the module into the
# Community folder and reaches its operating page; while it runs, the silent
# installer and uninstaller change nothing and fail. A second account (its
# own roaming folder, which the installer never saw, and Program Files
# read-only) starts the installed program from another current directory:
# the program sets up that account's state folder, keeps its log and the
# Community folder there across two starts and writes nothing under Program
# Files. A repair keeps the settings; a repair with /STARTWITHMSFS puts
# Skarveld's entry in the Steam edition's exe.xml beside another add-on's;
# the silent uninstaller takes that entry out, leaving the file's bytes as
# they were, removes the program and keeps the settings, or removes them too
# with /REMOVESETTINGS.
# A screenshot of the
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
run_installer() { timeout 120 "$WINE" "$(windows_path "$installer")" /S "$@" && session_ended; }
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

# The stand-in signer records each file and appends a mark to it, as a
# signature is appended.
SIGNATURE=skarveld-test-signature
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\nprintf %s >>"$1"\n' "$work/signed.txt" "$SIGNATURE" >"$work/sign.sh"
chmod +x "$work/sign.sh"
installer=$(SKARVELD_SIGN_COMMAND=$work/sign.sh "$SKARVELD_ROOT/scripts/package" --build "$WINDOWS_BUILD" \
    --simconnect "$DLL" --output "$work" 2>"$work/package.txt")
check installer-package-built test -f "$installer"
[[ -f $installer ]] || { cat "$work/package.txt" >&2; exit 1; }
version=${installer##*Skarveld-Setup-}
version=${version%.exe}
echo "installer $(basename "$installer"): $(stat -c %s "$installer") bytes" >&2
signed_last() { [[ $(tail -c ${#SIGNATURE} "$1") == "$SIGNATURE" ]]; }
check installer-signing-command-runs-twice eval \
    '[[ $(wc -l <"$work/signed.txt") == 2 && $(tail -n 1 "$work/signed.txt") == "$installer" ]] && signed_last "$installer"'

check installer-runs-silently run_installer
check installer-lays-out-program installed_program_present
check installer-uninstaller-signed signed_last "$installed/Uninstall.exe"
check installed-program-long-path-aware grep -aq '<longPathAware[^<]*>true</longPathAware>' "$installed/Skarveld.exe"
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
saved=$(windows_path "$community")
check installed-saves-folder-in-roaming-folder wait_for 10 file_is "$state/path.txt" "$saved"
check installed-operating-page wait_for 10 names_listed 'Reset|Button|shown' \
    'Browse for the Community folder|Button|hidden'
# The panel found on COM4, and the double beside the installed program
# connected with the module in place.
check installed-lamps-lit wait_for 30 eval 'pixel_is green $(at 59 95) && pixel_is green $(at 59 135)'
take_screenshot "$ARTIFACTS/installed-window.png" "$X" "$Y"

# While it runs, a silent installer or uninstaller ends with a failure and
# leaves every file, and the uninstall entry, as it was. The uninstaller runs
# in place, so that its exit code is its own: "_?=" takes the folder
# unquoted, which only a batch file passes as it is.
install_snapshot() { find "$installed" -printf '%P %i %s %C@\n' | sort; }
printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$install_folder" "$install_folder" \
    >"$work/uninstall_in_place.bat"
# exits_with CODE COMMAND...: COMMAND ends with exit code CODE.
exits_with() {
    local code=$1
    shift
    "$@"
    [[ $? == "$code" ]]
}
before=$(install_snapshot)
check installer-refuses-while-running exits_with 2 timeout 120 "$WINE" "$(windows_path "$installer")" /S
check uninstaller-refuses-while-running exits_with 2 \
    timeout 120 "$WINE" cmd /c "$(windows_path "$work/uninstall_in_place.bat")"
check installation-untouched-while-running eval \
    '[[ $(install_snapshot) == "$before" ]] && "$WINE" reg query "$uninstall_key" >/dev/null 2>&1'
check installed-program-runs-on kill -0 "$app_pid"
click $(at 574 20)
check installed-program-closes wait_for 30 program_ended
app_pid=

# A second account: its roaming folder, moved by the "User Shell Folders"
# value, holds only the simulator's configuration, and Program Files is
# read-only as it is for a normal user (a read-only mount: the test runs as
# root, whom no permission stops).
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
second=$WINEPREFIX/drive_c/users/Second/AppData/Roaming
second_state=$second/Brindlecove\ MSFS\ 2024
mkdir -p "$second/Microsoft Flight Simulator 2024"
cp "$roaming/Microsoft Flight Simulator 2024/UserCfg.opt" "$second/Microsoft Flight Simulator 2024/"
"$WINE" reg add "$shell_folders" /v AppData /t REG_EXPAND_SZ /d 'C:\users\Second\AppData\Roaming' /f >/dev/null 2>&1
session_ended
mount --bind "$installed" "$installed" && mount -o remount,bind,ro "$installed"
check second-account-program-files-read-only eval '! touch "$installed/probe" 2>/dev/null'
current=$work/elsewhere
mkdir -p "$current"
before=$(install_snapshot)
first_log=$(cat "$state/Brindlecove_log.txt")

# Two starts from another current directory: the first sets up the state
# folder and installs, the second opens on the operating page by the saved
# folder.
launch
app_pid=$!
check second-account-window-opens window_appears '^MSFS$' 90
check second-account-start-page wait_for 20 window_settled '^MSFS$' 465 269 green
check second-account-state-folder-set-up eval \
    '[[ -d $second/Brindlecove && $(head -n 1 "$second_state/Brindlecove_log.txt") == "------Brindlecove MSFS Skarveld version $version loaded------" ]]'
read -r X Y _ _ < <(window_origin '^MSFS$')
click $(at 465 269)
check second-account-saves-folder wait_for 30 file_is "$second_state/path.txt" "$saved"
check second-account-operating-page wait_for 10 names_listed 'Reset|Button|shown'
click $(at 574 20)
check second-account-first-start-closes wait_for 30 program_ended
printf 'from the first start\n' >>"$second_state/Brindlecove_log.txt"
launch
app_pid=$!
check second-account-second-start-opens window_appears '^MSFS$' 90
check second-account-keeps-the-folder wait_for 20 names_listed 'Reset|Button|shown' \
    'Browse for the Community folder|Button|hidden'
check second-account-log-started-again eval \
    '! grep -q "from the first start" "$second_state/Brindlecove_log.txt" && [[ $(head -n 1 "$second_state/Brindlecove_log.txt") == "------Brindlecove MSFS Skarveld version $version loaded------" ]]'
read -r X Y _ _ < <(window_origin '^MSFS$')
click $(at 574 20)
check second-account-second-start-closes wait_for 30 program_ended
app_pid=
check second-account-nothing-under-program-files eval '[[ $(install_snapshot) == "$before" ]]'
check second-account-first-account-untouched eval \
    '[[ $(cat "$state/Brindlecove_log.txt") == "$first_log" ]] && file_is "$state/path.txt" "$saved"'

# Back to the first account, with Program Files writable again.
umount "$installed"
"$WINE" reg add "$shell_folders" /v AppData /t REG_EXPAND_SZ /d '%USERPROFILE%\AppData\Roaming' /f >/dev/null 2>&1
session_ended

# A repair over the installation, then the uninstaller as Apps & Features
# runs it quietly.
echo 2 >"$state/expedstatus.txt"
check installer-repair-keeps-settings eval 'run_installer && settings_are "$saved" 2'

# "Start with MSFS" asked of a silent install: the program puts its entry
# beside another add-on's in the Steam edition's exe.xml; the uninstaller
# takes Skarveld's out and leaves every other byte.
steam_xml=$roaming/Microsoft\ Flight\ Simulator\ 2024/exe.xml
printf '%s\r\n' '<?xml version="1.0" encoding="Windows-1252"?>' \
    '<SimBase.Document Type="Launch" version="1,0">' '  <Descr>Launch</Descr>' '  <Launch.Addon>' \
    '    <Name>Other add-on</Name>' '    <Path>C:\Other\other.exe</Path>' '  </Launch.Addon>' \
    '</SimBase.Document>' >"$steam_xml"
cp "$steam_xml" "$work/exe.xml.before"
check installer-start-with-msfs eval 'run_installer /STARTWITHMSFS &&
    grep -qF "<Path>$install_folder\\Skarveld.exe</Path>" "$steam_xml" &&
    grep -qF "<CommandLine>/msfs</CommandLine>" "$steam_xml" && grep -qF "<Name>Other add-on</Name>" "$steam_xml" &&
    file_is "$state/startwithmsfs.txt" 1'
check uninstaller-runs-silently run_uninstaller
check uninstaller-removes-program program_removed
check uninstaller-takes-out-the-entry-alone cmp -s "$steam_xml" "$work/exe.xml.before"
check uninstaller-keeps-settings settings_are "$saved" 2

run_installer
check uninstaller-removes-settings-when-asked eval \
    'run_uninstaller /REMOVESETTINGS && program_removed && [[ ! -e $state && ! -e $roaming/Brindlecove &&
       -f $roaming/Microsoft\ Flight\ Simulator\ 2024/UserCfg.opt ]]'
((failures == 0))
