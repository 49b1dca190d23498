#!/usr/bin/env bash
# Under Wine, the Windows panelctl.exe finds the virtual panel through a COM
# mapping, reads its EFIS report and drives its windows and lamps. Runs in a
# private mount namespace where every /dev/ttyS* is /dev/null, so the scan of
# COM1..COM256 never writes to a real serial line. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/panel_mapping.sh"

EMU=$NATIVE_BUILD/tools/vellbox-emu/vellbox-emu
PANELCTL=$WINDOWS_BUILD/tools/panelctl/panelctl.exe

if [[ ! -x $EMU || ! -f $PANELCTL ]]; then
    echo "missing $EMU or $PANELCTL: build build/native and build/windows first" >&2
    echo "FAIL discovery-builds"
    exit 1
fi

enter_masked_namespace discovery "${BASH_SOURCE[0]}" "$@"
use_private_prefix wineprefix-discovery

work=$(mktemp -d)
trap 'stop_emulator; rm -rf "$work"' EXIT

# try_panel NUMBER EMULATOR-OPTIONS... -- PANELCTL-ARGUMENTS...: runs
# panelctl.exe against a virtual panel mapped as COM<NUMBER>, with what it
# printed in $out (empty when the panel could not be mapped).
try_panel() {
    local number=$1 options=()
    shift
    while [[ $# -gt 0 && $1 != -- ]]; do
        options+=("$1")
        shift
    done
    shift
    out=
    if start_panel "$number" "${options[@]}"; then
        out=$(timeout 120 "$WINE" "$PANELCTL" "$@" 2>/dev/null | tr -d '\r')
    fi
    stop_emulator
}

expected_log='C,
S250,
H275,
A12000,
V-1200,
z,
a,
P,
T,
<,'
expected_state='SPD=250* HDG=275 ALT=12000* V/S=-1200 lamps=AP1,A/THR efis=- baro=off released'

# The panel with its EFIS attached, driven with a short display sequence.
try_panel 3 --efis attached -- speed=250 heading=275 altitude=12000 vs=-1200 spd-dot=1 alt-dot=1 ap1=1 athr=1
check discovery-finds-com3-efis-attached test "$out" = "port 3 efis 1"
check discovery-display-commands-received test "$(cat "$work/log.txt")" = "$expected_log"
check discovery-display-state test "$(tail -n 1 "$work/state.txt")" = "$expected_state"

# A two-digit port number, with the EFIS detached.
try_panel 12 --efis detached --
check discovery-finds-com12-efis-detached test "$out" = "port 12 efis 0"

# A panel with newer firmware is reported, never driven.
try_panel 5 --firmware newer --code 950 -- speed=250
check discovery-newer-firmware-600 test "$out" = "result 600"
check discovery-newer-firmware-not-driven test "$(cat "$work/log.txt")" = "C,"

check discovery-panel-link-removed test ! -e "$work/panel"
unmap_ports
((failures == 0))
