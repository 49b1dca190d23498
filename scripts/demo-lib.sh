# Helpers of scripts/demo: the private world the program runs in, the
# processes the demo starts and stops, and the live screen. Sourced after
# scripts/lib.sh, not run.

DEMO_BUILD=$SKARVELD_ROOT/build/demo
DEMO_LOG=$SKARVELD_ROOT/build/demo.log
DEMO_PILOT=$SKARVELD_ROOT/scripts/demo-pilot.txt
DEMO_PILOT_DOES="turns the HDG, SPD, ALT, V/S and BARO knobs and
                    presses AP1, A/THR, LOC, APPR, FD, CSTR and EXPED"

# The aircraft the demo flies (SKARVELD_DEMO_AIRCRAFT): its scenario, how the
# demo names it and, where the shared one does not suit, its pilot's script.
# DEMO_SCENARIO stays empty for an aircraft it does not know.
DEMO_AIRCRAFT=${SKARVELD_DEMO_AIRCRAFT:-airbus}
DEMO_SCENARIO=
case $DEMO_AIRCRAFT in
airbus)
    DEMO_SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/demo_airbus.txt
    DEMO_AIRCRAFT_NAME="the default Airbus A320neo"
    ;;
a32nx)
    DEMO_SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/demo_a32nx.txt
    DEMO_AIRCRAFT_NAME="the FlyByWire A32NX (a stable release)"
    ;;
fenix)
    DEMO_SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/demo_fenix.txt
    DEMO_AIRCRAFT_NAME="the Fenix A320, which loses every third knob step"
    # Its pilot spins knobs fast and waits, so that the lost steps and their
    # reconciliation can be seen.
    DEMO_PILOT=$SKARVELD_ROOT/scripts/demo-pilot-fenix.txt
    DEMO_PILOT_DOES="spins the HDG, SPD and BARO knobs fast, turns ALT and
                    presses AP1, A/THR, LOC, FD, CSTR and EXPED"
    ;;
inibuilds)
    DEMO_SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/demo_inibuilds.txt
    DEMO_AIRCRAFT_NAME="the iniBuilds A321neo"
    # Its pilot turns knobs first as newer panel firmware does, then as older
    # firmware does, so that the value the bridge sends comes first from the
    # panel, then from the bridge's own copy of the window.
    DEMO_PILOT=$SKARVELD_ROOT/scripts/demo-pilot-inibuilds.txt
    DEMO_PILOT_DOES="turns the HDG, SPD, ALT and BARO knobs as newer
                    firmware does, HDG, SPD and V/S as older firmware does,
                    and presses AP1, A/THR, LOC, FD, CSTR and EXPED"
    ;;
esac
# Where the FlyByWire A32NX keeps its build information in the Community
# folder; a release name with "stable" makes the bridge serve the older
# FlyByWire variant, which a stable release needs.
DEMO_FBW_BUILD_INFO=flybywire-aircraft-a320-neo/a32nx_build_info.json
DEMO_NARRATOR=$SKARVELD_ROOT/scripts/demo-narrate.awk
DEMO_PORT=3
DEMO_WINDOWS_BUILD=$SKARVELD_ROOT/build/demo-windows
DEMO_WINDOWS_LOG=$SKARVELD_ROOT/build/demo-windows.log
DEMO_WINEPREFIX=$SKARVELD_ROOT/build/demo-wineprefix

# Clicks the demo types into the program's window: "seconds|control|what the
# viewer is told".
DEMO_CLICKS=("22|LS|you pick LS as the EXPED key's function on Skarveld's window")

# Every process the demo started, by PID, in the order they are stopped.
demo_pids=()

demo_tty() { [[ -t 1 ]]; }

# bold TEXT / dim TEXT, plain when the output is not a terminal.
style() {
    if demo_tty; then printf '\033[%sm%s\033[0m' "$1" "$2"; else printf '%s' "$2"; fi
}

heading() {
    printf '\n%s\n' "$(style 1 "== $1 ==")"
}

# Builds the three programs without sanitizers; the log is shown only when the
# build fails.
demo_build() {
    local started=$SECONDS
    mkdir -p "$(dirname "$DEMO_LOG")"
    printf 'Building skarveld, the virtual panel and the simulator double in build/demo ... '
    if ! cmake_build "$DEMO_BUILD" "$DEMO_LOG" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKARVELD_SANITIZE=OFF \
             -DSKARVELD_TESTS=OFF -- skarveld vellbox-emu simdouble_library; then
        if ((${interrupted:-0})); then
            echo "interrupted"
        else
            echo "failed:"
            cat "$DEMO_LOG" >&2
        fi
        return 1
    fi
    echo "done in $((SECONDS - started)) s (log: build/demo.log)"
}

# What the Windows window needs, made before the live part: Wine, mingw-w64
# and (without $DISPLAY) Xvfb, a private mount namespace, the Windows build
# in build/demo-windows and a Wine prefix of the demo's own. False, with the
# reason printed, when the window has to be skipped.
demo_prepare_window() {
    local started=$SECONDS
    if ! { ensure_windows_tools && { [[ -n ${DISPLAY:-} ]] || ensure_display_tools; }; } >/dev/null 2>&1; then
        echo "The Windows window is skipped: Wine, mingw-w64 or Xvfb could not be installed."
        return 1
    fi
    if ! unshare -m --propagation private true 2>/dev/null; then
        echo "The Windows window is skipped: it needs a private mount namespace (run as root), so that the"
        echo "program's scan of COM1 to COM256 never reaches a real serial line."
        return 1
    fi
    printf 'Building Skarveld.exe and SimConnect.dll in build/demo-windows ... '
    if ! cmake_build "$DEMO_WINDOWS_BUILD" "$DEMO_WINDOWS_LOG" -DCMAKE_BUILD_TYPE=Release -DSKARVELD_TESTS=OFF \
             -DCMAKE_TOOLCHAIN_FILE="$SKARVELD_ROOT/cmake/mingw-w64-x86_64.cmake" -- Skarveld simdouble_library; then
        echo "failed (log: build/demo-windows.log); the Windows window is skipped."
        return 1
    fi
    echo "done in $((SECONDS - started)) s"
    if [[ ! -f $DEMO_WINEPREFIX/system.reg ]]; then
        echo "Making a Wine prefix in build/demo-wineprefix (once) ..."
        (wine_settings && export WINEPREFIX=$DEMO_WINEPREFIX && make_prefix)
    fi
}

# The Windows program and its own panel beside the native one
# (scripts/demo-window.sh); what it says goes to window.txt.
demo_start_window() {
    setsid bash "$SKARVELD_ROOT/scripts/demo-window.sh" "$work" </dev/null >"$work/window.txt" 2>&1 4>&- &
    demo_pids+=("$!")
}

# The FlyByWire A32NX's package in the Community folder: only its build
# information, as a stable release writes it.
demo_install_a32nx() {
    mkdir -p "$(dirname "$community/$DEMO_FBW_BUILD_INFO")" || return 1
    printf '%s\n' '{' '    "pretty_release_name": "v0.12.0 stable",' '    "version": "0.12.0"' '}' \
        >"$community/$DEMO_FBW_BUILD_INFO"
}

# The private world under $work: a start directory holding the program with
# the double's library beside it, shipping the module and naming a Community
# folder that already holds it (so the program opens on its operating page)
# and, for the A32NX, the aircraft's build information, a port folder, and
# home folders of its own.
demo_world() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/skarveld-demo.XXXXXX") || return 1
    start_dir=$work/start
    state_dir=$start_dir/Brindlecove\ MSFS\ 2024
    community=$work/Community
    mkdir -p "$work/ports" "$work/home" "$work/run" "$community/Brindlecove_WASM_V2.0.3" \
        "$state_dir/Brindlecove_WASM_V2.0.3" || return 1
    chmod 700 "$work/run"
    echo '{"title": "Brindlecove module"}' >"$state_dir/Brindlecove_WASM_V2.0.3/manifest.json"
    cp "$state_dir/Brindlecove_WASM_V2.0.3/manifest.json" "$community/Brindlecove_WASM_V2.0.3/"
    printf '%s' "$community" >"$state_dir/path.txt"
    if [[ $DEMO_AIRCRAFT == a32nx ]]; then
        demo_install_a32nx || return 1
    fi
    cp "$DEMO_BUILD/skarveld" "$DEMO_BUILD/tools/simdouble/libSimConnect.so" "$start_dir/" || return 1
    : >"$work/record.txt"
    : >"$work/bridge.txt"
    : >"$state_dir/Brindlecove_log.txt"
}

# The virtual panel on a pseudo-terminal linked as com<n> in the port folder,
# playing the pilot's script; its trace and one-line display go to
# panel.txt, its drawing to drawing.txt.
demo_start_panel() {
    local i
    setsid "$DEMO_BUILD/tools/vellbox-emu/vellbox-emu" --link "$work/ports/com$DEMO_PORT" --script "$DEMO_PILOT" \
        --state-file "$work/drawing.txt" --show line --trace </dev/null >"$work/panel.txt" 2>&1 &
    demo_pids+=("$!")
    for ((i = 0; i < 50; i++)); do
        [[ -L $work/ports/com$DEMO_PORT ]] && return 0
        sleep 0.1
    done
    echo "the virtual panel did not start:" >&2
    cat "$work/panel.txt" >&2
    return 1
}

# The program itself, in its start directory, with the double as its
# simulator. Its standard input is a pipe the demo types window clicks into.
demo_start_bridge() {
    mkfifo "$work/window.in" || return 1
    exec 4<>"$work/window.in"
    (cd "$start_dir" && exec setsid env SKARVELD_PORT_DIR="$work/ports" HOME="$work/home" \
        XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/run" \
        SIMDOUBLE_SCENARIO="$DEMO_SCENARIO" SIMDOUBLE_RECORD="$work/record.txt" \
        "$start_dir/skarveld" <"$work/window.in" >"$work/bridge.txt" 2>&1 4>&-) &
    bridge_pid=$!
    demo_pids=("$bridge_pid" "${demo_pids[@]}")
    bridge_started=$EPOCHREALTIME
}

# Follows the record, the program's output and log and the panel's trace,
# and turns them into narration lines on descriptor 3.
demo_start_narrator() {
    mkfifo "$work/raw.fifo" "$work/narration.fifo" || return 1
    (cd "$work" && exec setsid tail -n +1 -F record.txt bridge.txt panel.txt window.txt \
        "start/Brindlecove MSFS 2024/Brindlecove_log.txt" >"$work/raw.fifo" 2>/dev/null 4>&-) &
    demo_pids+=("$!")
    setsid mawk -W interactive -f "$DEMO_NARRATOR" <"$work/raw.fifo" >"$work/narration.fifo" 4>&- &
    demo_pids+=("$!")
    exec 3<"$work/narration.fifo"
}

# stop_pid PID SIGNAL: the signal, then up to 15 s for the process to end (the
# Windows window needs a moment to shut Wine down), then SIGKILL.
stop_pid() {
    local pid=$1 signal=$2 i
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    kill "-$signal" "$pid" 2>/dev/null
    for ((i = 0; i < 150; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

# The program first (closing it blanks and releases the panel), then the
# panel, the narration and the Windows window; every one by its PID.
demo_stop_all() {
    local pid
    for pid in "${demo_pids[@]}"; do
        stop_pid "$pid" TERM
    done
    demo_pids=()
    exec 3<&- 4>&- 2>/dev/null
}
