# Helpers of the Wine tests that put the virtual panel on a COM port: a
# private mount namespace where every /dev/ttyS* is /dev/null (so a scan of
# COM1..COM256 never writes to a real serial line), a private Wine prefix,
# and the panel's device mapped as COM<n>. Sourced after scripts/lib.sh, not
# run; the caller sets $EMU and $work.

# enter_masked_namespace NAME SCRIPT ARGUMENTS...: runs SCRIPT again inside a
# private mount namespace and masks the serial lines there; prints
# "FAIL NAME-namespace" or "FAIL NAME-mask-serial-lines" and exits when it
# cannot.
enter_masked_namespace() {
    local name=$1 script=$2 line
    shift 2
    if [[ -z ${SKARVELD_MASKED_NAMESPACE:-} ]]; then
        if ! unshare -m --propagation private true; then
            echo "FAIL $name-namespace"
            exit 1
        fi
        export SKARVELD_MASKED_NAMESPACE=1
        exec unshare -m --propagation private bash "$script" "$@"
    fi
    for line in /dev/ttyS*; do
        if [[ -e $line ]] && ! mount --bind /dev/null "$line"; then
            echo "FAIL $name-mask-serial-lines"
            exit 1
        fi
    done
}

# private_prefix NAME: the folder of a test's own Wine prefix, under build/
# (or under $SKARVELD_WINE_PREFIXES, so that two runs of the suite never
# share one).
private_prefix() { echo "${SKARVELD_WINE_PREFIXES:-$SKARVELD_ROOT/build}/$1"; }

# use_private_prefix NAME: the test's own prefix, made once. Its port table
# must not reach other Wine tests, and its wineserver must run inside the
# test's namespace.
use_private_prefix() {
    wine_settings
    WINEPREFIX=$(private_prefix "$1")
    export WINEPREFIX
    make_prefix
}

emu_pid=
silent_pids=()
stop_emulator() {
    local pid
    for pid in $emu_pid "${silent_pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    emu_pid=
    silent_pids=()
}

# The devices mapped as COM ports, by number.
declare -A port_devices=()

# Wine's port table: COM<n> is the given device, every other number is
# disabled with an empty string (no number at all for n = 0). Wine maps its
# ports from this table when a session starts, so the session is let end.
map_port() {
    local number=$1 device=${2:-}
    port_devices=()
    ((number > 0)) && port_devices[$number]=$device
    write_port_table
}

write_port_table() {
    local reg=$work/ports.reg number mapped=()
    for number in "${!port_devices[@]}"; do
        mapped+=("$number" "${port_devices[$number]}")
    done
    wine_port_table "$reg" "${mapped[@]}"
    "$WINE" regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1
    wineserver -w
}

# add_port NUMBER DEVICE: maps one more device, keeping the others.
add_port() {
    port_devices[$1]=$2
    write_port_table
    ln -sfn "$2" "$WINEPREFIX/dosdevices/com$1"
}

# start_silent_device NUMBER: a device on COM<number> that never answers,
# as a modem or a foreign serial device does; what it receives lands in
# $work/silent<number>-log.txt.
start_silent_device() {
    local number=$1 link=$work/silent$1 i
    "$EMU" --link "$link" --log-file "$work/silent$number-log.txt" --firmware silent --show none \
        </dev/null >"$work/silent$number.txt" 2>&1 &
    silent_pids+=($!)
    for ((i = 0; i < 50; i++)); do
        [[ -L $link ]] && break
        sleep 0.1
    done
    [[ -L $link ]] && add_port "$number" "$(readlink "$link")"
}

# Starts the virtual panel with the given options and maps its device as
# COM<number>: in the port table and as the dosdevices link. Its log and
# state land in $work; it reads typed inputs from $panel_input when set.
start_panel() {
    local number=$1 i device
    shift
    rm -f "$work/log.txt" "$work/state.txt" "$work/panel"
    "$EMU" --link "$work/panel" --log-file "$work/log.txt" --state-file "$work/state.txt" --show none "$@" \
        <"${panel_input:-/dev/null}" >"$work/emu.txt" 2>&1 &
    emu_pid=$!
    for ((i = 0; i < 50; i++)); do
        [[ -L $work/panel ]] && break
        sleep 0.1
    done
    device=$(readlink "$work/panel") || return 1
    # The panel of an earlier start leaves the table; silent devices stay.
    [[ -n ${panel_number:-} ]] && unset "port_devices[$panel_number]"
    panel_number=$number
    add_port "$number" "$device"
}

# Leaves no device of this run in the prefix's port table or links.
unmap_ports() {
    map_port 0
    rm -f "$WINEPREFIX"/dosdevices/com[0-9]*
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
