#!/usr/bin/env bash
# The Windows program beside the demo: Skarveld.exe under Wine, with the
# simulator double as SimConnect.dll beside it flying the same scenario, and a
# second virtual panel on COM4. That panel has no pilot: the program's probe
# wants the presence answer as the first message on the line, and under Wine
# a knob message sent while the port is closed waits there for the next
# probe. It runs in a private mount namespace where
# every /dev/ttyS* is /dev/null (the program probes COM1 to COM256, which
# under Wine include the machine's real serial lines) with a Wine prefix of
# its own. The window shows on $DISPLAY, or on a private Xvfb, and then a
# screenshot is kept in build/artifacts/demo-window.png every few seconds.
# Started by scripts/demo (demo_start_window) with the demo's temporary
# folder; runs until SIGTERM and then stops what it started.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$SKARVELD_ROOT/scripts/demo-lib.sh"
source "$SKARVELD_ROOT/tests/wine/lib/panel_mapping.sh"
source "$SKARVELD_ROOT/tests/wine/lib/screen.sh"

EMU=$DEMO_BUILD/tools/vellbox-emu/vellbox-emu
SCREENSHOT=$SKARVELD_ROOT/build/artifacts/demo-window.png
WINDOW_PORT=4

enter_masked_namespace demo-window "${BASH_SOURCE[0]}" "$@"
use_private_prefix "$(basename "$DEMO_WINEPREFIX")"

work=$1/windows
app_pid=
stopping=0
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    wineserver -k 2>/dev/null
    stop_emulator
    stop_screen
    unmap_ports
    [[ ${SKARVELD_DEMO_KEEP:-0} == 1 ]] || rm -rf "$work"
}
trap cleanup EXIT
trap 'stopping=1' TERM INT

windows_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# The same world as the native program's, in Windows paths.
start=$work/start
state=$start/Brindlecove\ MSFS\ 2024
community=$work/Community
mkdir -p "$state/Brindlecove_WASM_V2.0.3" "$community/Brindlecove_WASM_V2.0.3"
printf '%s' "$(windows_path "$community")" >"$state/path.txt"
if [[ $DEMO_AIRCRAFT == a32nx ]]; then
    demo_install_a32nx
fi
cp "$DEMO_WINDOWS_BUILD/Skarveld.exe" "$DEMO_WINDOWS_BUILD/tools/simdouble/SimConnect.dll" "$start/"

if ! start_panel "$WINDOW_PORT" --efis attached; then
    echo "Windows program: the virtual panel could not be mapped as COM$WINDOW_PORT"
    exit 1
fi
on_xvfb=0
if [[ -z ${DISPLAY:-} ]]; then
    start_screen || { echo "Windows program: Xvfb did not start"; exit 1; }
    on_xvfb=1
fi

(cd "$start" && SIMDOUBLE_SCENARIO=$(windows_path "$DEMO_SCENARIO") exec "$WINE" "$start/Skarveld.exe") \
    >"$work/wine.txt" 2>&1 &
app_pid=$!
if ((on_xvfb)); then
    echo "Windows program: Skarveld.exe runs under Wine on a virtual display; its screen goes to build/artifacts/demo-window.png"
else
    echo "Windows program: Skarveld.exe runs under Wine on $DISPLAY, with its own virtual panel on COM$WINDOW_PORT"
fi
while ((stopping == 0)) && kill -0 "$app_pid" 2>/dev/null; do
    sleep 1
    if ((on_xvfb && SECONDS % 5 == 0)); then
        mkdir -p "$(dirname "$SCREENSHOT")"
        xwd -root -silent 2>/dev/null | convert xwd:- "$SCREENSHOT" 2>/dev/null
    fi
done
