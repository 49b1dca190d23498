# The demo's live screen: the virtual panel's drawing on top, the narration
# below, redrawn a few times a second on a terminal; on anything else the
# narration lines are printed as they come. Sourced by scripts/demo after
# demo-lib.sh, not run.

# Narration kinds: the label shown and its colour.
declare -A kind_label=([pilot]="pilot" [tosim]="to sim" [panel]="panel" [sim]="sim" [app]="app" [link]="link")
declare -A kind_colour=([pilot]="33" [tosim]="36" [panel]="32" [sim]="35" [app]="94" [link]="90")

narration=()    # formatted lines, oldest first
timed_at=()     # milliseconds after the program started
timed_kind=()
timed_text=()
timed_control=()  # a control to type into the window, or empty
next_timed=0
next_draw=0
narration_open=1
partial=
ms=0

# Sets $ms to the milliseconds since the program started.
tick() {
    local now=${EPOCHREALTIME/./} started=${bridge_started/./}
    ms=$(((now - started) / 1000))
}

# "22.5" -> 22500
seconds_to_ms() {
    local whole=${1%%.*} fraction=000
    [[ $1 == *.* ]] && fraction=${1#*.}000
    echo $((10#${whole:-0} * 1000 + 10#${fraction:0:3}))
}

# The timed events: the scenario's commented timed lines, and the window
# clicks, in time order.
load_timed() {
    local line entry rows=()
    while IFS= read -r line; do
        if [[ $line =~ ^at\ ([0-9.]+)s\ [^#]*#\ *(.*)$ ]]; then
            rows+=("$(seconds_to_ms "${BASH_REMATCH[1]}")|sim||${BASH_REMATCH[2]}")
        fi
    done <"$DEMO_SCENARIO"
    for entry in "${DEMO_CLICKS[@]}"; do
        IFS='|' read -r seconds control text <<<"$entry"
        rows+=("$(seconds_to_ms "$seconds")|app|$control|$text")
    done
    while IFS='|' read -r at kind control text; do
        timed_at+=("$at")
        timed_kind+=("$kind")
        timed_control+=("$control")
        timed_text+=("$text")
    done < <(printf '%s\n' "${rows[@]}" | sort -t '|' -k1,1n)
}

# Lines wait here a moment, so that a cause (what the pilot did, what
# happened in the simulator) is told before the bridge's reaction even when
# the files were read the other way round.
queue_ms=()
queue_kind=()
queue_text=()
kHoldMs=150

add_line() {
    local kind=$1 text=$2 at i n=${#queue_ms[@]}
    tick
    at=$ms
    i=$n
    if [[ $kind == pilot || $kind == sim ]]; then
        while ((i > 0)) && [[ ${queue_kind[i - 1]} != pilot && ${queue_kind[i - 1]} != sim ]]; do
            i=$((i - 1))
        done
        ((i < n)) && at=${queue_ms[i]}
    fi
    queue_ms=("${queue_ms[@]:0:i}" "$at" "${queue_ms[@]:i}")
    queue_kind=("${queue_kind[@]:0:i}" "$kind" "${queue_kind[@]:i}")
    queue_text=("${queue_text[@]:0:i}" "$text" "${queue_text[@]:i}")
}

# Shows the queued lines older than the hold, or all of them.
flush_lines() {
    local all=${1:-} line label
    tick
    while ((${#queue_ms[@]} > 0)) && [[ -n $all ]] || ((${#queue_ms[@]} > 0 && queue_ms[0] + kHoldMs <= ms)); do
        label=${kind_label[${queue_kind[0]}]:-${queue_kind[0]}}
        printf -v line '%4d.%d  %-7s %s' $((queue_ms[0] / 1000)) $((queue_ms[0] % 1000 / 100)) "$label" "${queue_text[0]}"
        if demo_tty; then
            narration+=("${queue_kind[0]}|$line")
            # Only what fits a screen is kept.
            ((${#narration[@]} > 200)) && narration=("${narration[@]:100}")
        else
            echo "$line"
        fi
        queue_ms=("${queue_ms[@]:1}")
        queue_kind=("${queue_kind[@]:1}")
        queue_text=("${queue_text[@]:1}")
    done
}

fire_timed() {
    tick
    while ((next_timed < ${#timed_at[@]} && timed_at[next_timed] <= ms)); do
        if [[ -n ${timed_control[next_timed]} ]]; then
            echo "${timed_control[next_timed]}" >&4
        fi
        add_line "${timed_kind[next_timed]}" "${timed_text[next_timed]}"
        next_timed=$((next_timed + 1))
    done
}

# Reads the narration for up to a tenth of a second.
read_narration() {
    local line status
    ((narration_open)) || { sleep 0.1; return; }
    IFS= read -r -t 0.1 -u 3 line
    status=$?
    if ((status == 0)); then
        line=$partial$line
        partial=
        add_line "${line%%$'\t'*}" "${line#*$'\t'}"
    elif ((status > 128)); then
        partial+=$line
    else
        narration_open=0
    fi
}

screen_size() {
    local size
    size=$(stty size </dev/tty 2>/dev/null) || size="24 80"
    read -r rows cols <<<"$size"
    ((rows >= 10 && cols >= 40)) || { rows=24; cols=80; }
}

draw() {
    tick
    next_draw=$((ms + 200))
    demo_tty || return 0
    local rows cols drawing=() frame used room i entry kind text n
    screen_size
    mapfile -t drawing <"$work/drawing.txt" 2>/dev/null
    n=${#drawing[@]}
    frame=$'\033[H'
    printf -v text ' Skarveld demo   %d s of %d s   Ctrl-C ends it' $((ms / 1000)) "$DEMO_SECONDS"
    frame+=$'\033[7m'"${text:0:cols}"$'\033[0m\033[K\n'
    frame+=$'\033[1m The virtual Vellbox panel\033[0m\033[K\n'
    used=3
    # The drawing when the terminal has room for it, else its one-line form.
    if ((n >= 17 && rows >= 34 && cols >= 78)); then
        for ((i = 0; i < 14; i++)); do
            frame+="${drawing[i]:0:cols}"$'\033[K\n'
        done
        used=$((used + 14))
    elif ((n > 0)); then
        frame+=" ${drawing[n - 1]:0:cols-1}"$'\033[K\n'
        used=$((used + 1))
    fi
    frame+=$'\033[K\n\033[1m What Skarveld does\033[0m\033[K\n'
    used=$((used + 2))
    room=$((rows - used - 1))
    for ((i = ${#narration[@]} - room; i < ${#narration[@]}; i++)); do
        ((i < 0)) && continue
        entry=${narration[i]}
        kind=${entry%%|*}
        text=${entry#*|}
        frame+=$'\033['"${kind_colour[$kind]:-0}m${text:0:cols}"$'\033[0m\033[K\n'
    done
    printf '%s\033[J' "$frame"
}

screen_begin() {
    load_timed
    if demo_tty; then
        printf '\033[2J\033[H\033[?25l'
    else
        heading "Live (seconds since skarveld started)"
    fi
}

screen_restore() {
    demo_tty && printf '\033[?25h'
    return 0
}

screen_step() {
    fire_timed
    read_narration
    flush_lines
    tick
    ((ms >= next_draw)) && draw
}

# Runs the live part for the given seconds, or until Ctrl-C or the program
# ends by itself.
screen_run() {
    local limit=$(($1 * 1000))
    tick
    while ((interrupted == 0 && ms < limit)); do
        if ! kill -0 "$bridge_pid" 2>/dev/null; then
            add_line app "skarveld ended by itself"
            break
        fi
        screen_step
    done
}

# drain_while SECONDS COMMAND...: keeps the screen going while COMMAND
# succeeds, for at most SECONDS.
drain_while() {
    local deadline
    tick
    deadline=$((ms + $1 * 1000))
    shift
    while "$@" && ((ms < deadline)); do
        screen_step
    done
}

running() { kill -0 "$1" 2>/dev/null; }
narration_running() { ((narration_open)); }

# Closes the program as its close button does (it blanks and releases the
# panel) while the screen still shows it, then stops the panel and the
# narration and shows the last lines.
screen_finish() {
    local pid
    add_line app "the demo closes skarveld (as the window's close button does)"
    kill -INT "$bridge_pid" 2>/dev/null
    drain_while 6 running "$bridge_pid"
    drain_while 1 true
    for pid in "${demo_pids[@]:1:2}"; do
        stop_pid "$pid" INT
    done
    drain_while 3 narration_running
    flush_lines all
    draw
    demo_stop_all
    screen_restore
}

# Figures from the record and the panel's trace.
demo_summary() {
    local calls dispatches writes events lost
    calls=$(grep -c '^SimConnect_' "$work/record.txt")
    dispatches=$(grep -c '^SimConnect_CallDispatch' "$work/record.txt")
    writes=$(grep -c '^SimConnect_SetDataOnSimObject' "$work/record.txt")
    events=$(grep -c '^SimConnect_TransmitClientEvent' "$work/record.txt")
    if ! demo_tty && [[ -s $work/drawing.txt ]]; then
        echo "The panel at the end:"
        cat "$work/drawing.txt"
    fi
    echo "SimConnect calls recorded by the simulator double: $calls"
    echo "  message pumps (SimConnect_CallDispatch):  $dispatches"
    echo "  events transmitted (refresh cycle included): $events"
    echo "  variable writes:                          $writes"
    # Only an aircraft that loses knob steps (the Fenix) has these.
    lost=$(grep -c '^SimConnect_TransmitClientEvent .* lost$' "$work/record.txt")
    if ((lost > 0)); then
        echo "  knob steps the aircraft lost:             $lost"
        echo "  update events that made them up:          $(grep -cE \
            '^SimConnect_TransmitClientEvent .*event_name="[^"]*(UPDATE_FENIX|BARO_BRUTEFORCE)"' "$work/record.txt")"
    fi
    echo "Messages the panel sent: $(grep -o '^-> .*' "$work/panel.txt" | tr -cd ';' | wc -c)," \
         "commands it received: $(grep -c '^<- ' "$work/panel.txt")"
    echo "Skarveld's log:"
    grep -v '^$' "$state_dir/Brindlecove_log.txt" | sed 's/^/  /'
    ((interrupted)) && echo "(ended early by Ctrl-C)"
    return 0
}
