# Helpers of the Wine tests that run Skarveld.exe itself: the builds it
# needs, its start directory with the module it ships, the panel's typed
# input, the launch and the cleanup. Sourced after scripts/lib.sh,
# panel_mapping.sh and screen.sh, not run; the caller sets $work.

# This folder, with the sources of the tests' own tools.
SKARVELD_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# require_builds NAME: sets $EMU, $EXE and $DLL (SKARVELD_NATIVE_BUILD and
# SKARVELD_WINDOWS_BUILD choose other build trees); prints
# "FAIL NAME-builds" and exits when one is missing.
require_builds() {
    local built
    NATIVE_BUILD=${SKARVELD_NATIVE_BUILD:-$NATIVE_BUILD}
    WINDOWS_BUILD=${SKARVELD_WINDOWS_BUILD:-$WINDOWS_BUILD}
    EMU=$NATIVE_BUILD/tools/vellbox-emu/vellbox-emu
    EXE=$WINDOWS_BUILD/Skarveld.exe
    DLL=$WINDOWS_BUILD/tools/simdouble/SimConnect.dll
    for built in "$EMU" "$EXE" "$DLL"; do
        if [[ ! -f $built ]]; then
            echo "missing $built: build build/native and build/windows first" >&2
            echo "FAIL $1-builds"
            exit 1
        fi
    done
}

# enter_window_test NAME SCRIPT [ARGUMENTS...]: the builds and the tools a
# run of the window needs, then SCRIPT again inside a private mount
# namespace with the Wine prefix wineprefix-NAME.
enter_window_test() {
    local name=$1
    require_builds "$name"
    if [[ -z ${SKARVELD_MASKED_NAMESPACE:-} ]]; then
        ensure_display_tools
        ensure_packages xdotool=xdotool /usr/bin/convert=imagemagick
    fi
    enter_masked_namespace "$@"
    use_private_prefix "wineprefix-$name"
}

# The Unix path as Wine's Z: drive names it.
windows_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# The repository's stand-in for the simulator module.
TEST_MODULE=$SKARVELD_ROOT/tools/test-module/Brindlecove_WASM_V2.0.3

# prepare_start_directory [START [PACKAGES]]: the program $program in its
# start directory $start ($work/START, "start" by default), its own folder,
# with the double beside it as its SimConnect.dll and the state folder $state
# shipping the module; an empty Community folder $community in
# $work/PACKAGES ("packages"). The program runs in the current directory
# $current, the start directory unless the test moves it.
prepare_start_directory() {
    start=$work/${1:-start}
    state=$start/Brindlecove\ MSFS\ 2024
    community=$work/${2:-packages}/Community
    program=$start/Skarveld.exe
    current=$start
    mkdir -p "$state" "$community"
    cp "$EXE" "$DLL" "$start/"
    cp -r "$TEST_MODULE" "$state/"
}

# Typed inputs for the panel go to descriptor 7; start_panel reads them.
open_panel_input() {
    mkfifo "$work/panel-input"
    exec 7<>"$work/panel-input"
    panel_input=$work/panel-input
}

# Starts $program with the arguments $program_arguments (none unless the
# test sets them) in the current directory $current (else its start
# directory) in the background ($! is its PID); Wine's output goes to
# $work/wine.txt.
program_arguments=()
launch() {
    (cd "${current:-$start}" && exec "$WINE" "$program" "${program_arguments[@]}") >>"$work/wine.txt" 2>&1 &
}

# The virtual panel's options in the runs below.
panel_options=(--efis attached)

# launch_with_module NAME SCENARIO [RELEASE]: Skarveld.exe from its start
# directory with the module already in the saved Community folder, the
# double flying SCENARIO and recording to $work/record.txt, and the panel
# ($panel_options) on COM$PANEL_PORT taking typed inputs; sets $app_pid. With
# RELEASE the Community folder also holds the FlyByWire A32NX's build
# information with that release line. Prints "FAIL NAME-panel-mapped" or
# "FAIL NAME-screen" and exits when the panel or the screen cannot start.
launch_with_module() {
    local name=$1 scenario=$2 release=${3:-} aircraft
    prepare_start_directory
    cp -r "$state/Brindlecove_WASM_V2.0.3" "$community/"
    if [[ -n $release ]]; then
        aircraft=$community/flybywire-aircraft-a320-neo
        mkdir -p "$aircraft"
        printf '{\n    "pretty_release_name": "%s",\n}\n' "$release" >"$aircraft/a32nx_build_info.json"
    fi
    windows_path "$community" >"$state/path.txt"
    # The double reads both paths through the C runtime, so Windows paths.
    export SIMDOUBLE_SCENARIO SIMDOUBLE_RECORD
    SIMDOUBLE_SCENARIO=$(windows_path "$scenario")
    SIMDOUBLE_RECORD=$(windows_path "$work/record.txt")
    launch_with_panel "$name"
}

# launch_with_panel NAME: the panel ($panel_options) on COM$PANEL_PORT taking
# typed inputs, the screen, and Skarveld.exe from its start directory; sets
# $app_pid. Prints "FAIL NAME-panel-mapped" or "FAIL NAME-screen" and exits
# when the panel or the screen cannot start.
launch_with_panel() {
    open_panel_input
    start_panel "$PANEL_PORT" "${panel_options[@]}" || { echo "FAIL $1-panel-mapped"; exit 1; }
    start_screen || { echo "FAIL $1-screen"; exit 1; }
    launch
    app_pid=$!
}

# The program's process ended, and it was the last of its Wine session.
program_ended() { process_ended "$app_pid"; }

# The panel's last nine commands are the program's shutdown sequence.
panel_shut_down() {
    [[ $(tail -n 9 "$work/log.txt" 2>/dev/null | tr -d '\n') == "g,p,u,l,r,e,t,c,<," ]]
}

# build_windows_tool NAME [OPTIONS...]: the Windows tool lib/NAME.c as
# $work/NAME.exe.
build_windows_tool() {
    local name=$1
    shift
    x86_64-w64-mingw32-gcc-posix -O2 -o "$work/$name.exe" "$SKARVELD_LIB/$name.c" "$@"
}

# The tool that pokes the window (lib/window_poke.c).
build_window_poke() { build_windows_tool window_poke -lshell32; }
window_poke() { "$WINE" "$work/window_poke.exe" "$@" 2>/dev/null | tr -d '\r'; }

# names_listed LINE...: every line is among the main window's children as
# screen readers find them ("name|class|shown").
names_listed() {
    local names line
    names=$(window_poke names MSFS)
    for line; do
        grep -qxF "$line" <<<"$names" || return 1
    done
}

# answer_prompt BUTTON TITLE: presses the button of a worker's prompt; true
# once the box is gone.
answer_prompt() {
    window_poke "$1" "$2"
    wait_for 10 window_gone "^$2\$"
}

# transmitted EVENT DATA: how many times the program sent EVENT with DATA,
# by the double's record.
transmitted() {
    grep -c "^SimConnect_TransmitClientEvent .* event=$1 data=$2 " "$work/record.txt" 2>/dev/null
}
transmitted_once() { [[ $(transmitted "$1" "$2") == 1 ]]; }

# The panel received these commands in this order; the hardware worker's
# presence checks may fall in between.
panel_received() {
    awk -v wanted="$1" 'BEGIN { n = split(wanted, want, " "); i = 1 }
        i <= n && $0 == want[i] { i++ }
        END { exit i <= n }' "$work/log.txt" 2>/dev/null
}

# The panel's last drawn line matches the extended regular expression.
panel_shows() { grep -Eq "$1" <(tail -n 1 "$work/state.txt" 2>/dev/null); }

# The program's log holds the text.
log_has() { grep -q "$1" "$state/Brindlecove_log.txt" 2>/dev/null; }

# Ends the program (when $app_pid is set), the prefix's Wine session, the
# panel and the screen, and removes the port mapping and $work.
# Once only: a script that runs the program several times calls it after
# each run and again on exit.
app_pid=
stop_program_run() {
    [[ -n ${work:-} && -d $work ]] || return 0
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    app_pid=
    wineserver -k 2>/dev/null
    stop_emulator
    stop_screen
    { exec 7>&-; } 2>/dev/null
    unmap_ports
    rm -rf "$work"
    work=
}
