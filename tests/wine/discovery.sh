#!/usr/bin/env bash
# Under Wine, the Windows panelctl.exe finds the virtual panel through a COM
# mapping, reads its EFIS report and drives its windows and lamps. Runs in a
# private mount namespace where every /dev/ttyS* is /dev/null, so the scan of
# COM1..COM256 never writes to a real serial line. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

EMU=$NATIVE_BUILD/tools/vellbox-emu/vellbox-emu
PANELCTL=$WINDOWS_BUILD/tools/panelctl/panelctl.exe

if [[ ! -x $EMU || ! -f $PANELCTL ]]; then
    echo "missing $EMU or $PANELCTL: build build/native and build/windows first" >&2
    echo "FAIL discovery-builds"
    exit 1
fi

if [[ -z ${SKARVELD_DISCOVERY_NAMESPACE:-} ]]; then
    if ! unshare -m --propagation private true; then
        echo "FAIL discovery-namespace"
        exit 1
    fi
    export SKARVELD_DISCOVERY_NAMESPACE=1
    exec unshare -m --propagation private bash "${BASH_SOURCE[0]}" "$@"
fi
for line in /dev/ttyS*; do
    if [[ -e $line ]] && ! mount --bind /dev/null "$line"; then
        echo "FAIL discovery-mask-serial-lines"
        exit 1
    fi
done

wine_env
# A prefix of its own: the port table below must not reach other Wine tests,
# and its wineserver must run inside this namespace.
export WINEPREFIX=$SKARVELD_ROOT/build/wineprefix-discovery
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot --init >/dev/null 2>&1
    wineserver -w
fi

work=$(mktemp -d)
emu_pid=
stop_emulator() {
    if [[ -n $emu_pid ]]; then
        kill -TERM "$emu_pid" 2>/dev/null
        wait "$emu_pid" 2>/dev/null
        emu_pid=
    fi
}
trap 'stop_emulator; rm -rf "$work"' EXIT

# Wine's port table: COM<n> is the given device, every other number is
# disabled with an empty string (no number at all for n = 0). Wine maps its
# ports from this table when a session starts, so the session is let end.
map_port() {
    local number=$1 device=${2:-} reg=$work/ports.reg i
    {
        printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\r\n'
        for ((i = 1; i <= 256; i++)); do
            if ((i == number)); then
                printf '"COM%d"="%s"\r\n' "$i" "$device"
            else
                printf '"COM%d"=""\r\n' "$i"
            fi
        done
    } >"$reg"
    "$WINE" regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1
    wineserver -w
}

# Starts the virtual panel with the given options and maps its device as
# COM<number>: in the port table and as the dosdevices link. Its log and
# state land in $work.
start_panel() {
    local number=$1 i device
    shift
    rm -f "$work/log.txt" "$work/state.txt" "$work/panel"
    "$EMU" --link "$work/panel" --log-file "$work/log.txt" --state-file "$work/state.txt" --show none "$@" \
        </dev/null >"$work/emu.txt" 2>&1 &
    emu_pid=$!
    for ((i = 0; i < 50; i++)); do
        [[ -L $work/panel ]] && break
        sleep 0.1
    done
    device=$(readlink "$work/panel") || return 1
    map_port "$number" "$device"
    ln -sfn "$device" "$WINEPREFIX/dosdevices/com$number"
}

# Leaves no device of this run in the prefix's port table or links.
unmap_ports() {
    map_port 0
    rm -f "$WINEPREFIX"/dosdevices/com[0-9]*
}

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

failures=0
check() {
    local name=$1
    shift
    if "$@"; then
        echo "PASS $name"
    else
        echo "FAIL $name"
        failures=$((failures + 1))
    fi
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
