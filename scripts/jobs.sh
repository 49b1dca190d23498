# Timed steps and lanes of background jobs, for scripts/test. Sourced after
# lib.sh, not run. Every step appends "SECONDS NAME" to $TIMINGS.

TIMINGS=$SKARVELD_ROOT/build/logs/timings.txt
# The last whole run's timings, kept outside the logs, which each run clears.
LAST_TIMINGS=$SKARVELD_ROOT/build/timings-last.txt

now_us() { echo "${EPOCHREALTIME/./}"; }

# timed NAME COMMAND...: runs the command and records its wall time under
# NAME; returns the command's status. One short append per step, so steps
# that end at the same time in other lanes never mix their lines.
timed() {
    local name=$1 start status elapsed
    shift
    start=$(now_us)
    "$@"
    status=$?
    elapsed=$(($(now_us) - start))
    printf '%6d.%d  %s\n' $((elapsed / 1000000)) $((elapsed % 1000000 / 100000)) "$name" >>"$TIMINGS"
    return "$status"
}

# The five slowest steps, slowest first.
slowest_steps() {
    echo "slowest steps (all in build/logs/timings.txt):"
    sort -rn "$TIMINGS" | head -n 5 | awk '{ seconds = $1; $1 = ""; printf "  %7.1f s %s\n", seconds, $0 }'
}

keep_timings() { cp "$TIMINGS" "$LAST_TIMINGS"; }

# longest_first PREFIX: the names on standard input, ordered by the seconds
# the step "PREFIX<name>" took in the last run, longest first; names the last
# run did not time come first, in their order.
longest_first() {
    local prefix=$1 name seconds
    while IFS= read -r name; do
        seconds=$(awk -v step="$prefix$name" '{ time = $1; $1 = ""; if (substr($0, 2) == step) print time }' \
            "$LAST_TIMINGS" 2>/dev/null | tail -n 1)
        printf '%s\t%s\n' "${seconds:-999999}" "$name"
    done | sort -t$'\t' -k1,1 -rn -s | cut -f2
}

# niced COMMAND...: the command (a function too) at a lower priority.
niced() {
    (
        renice -n 10 -p "$BASHPID" >/dev/null
        "$@"
    )
}

# in_lanes COUNT COMMAND...: runs COMMAND once for each line of standard
# input (the line as its last argument), COUNT at a time, and waits for all.
# The lines are taken in order, so the longest work listed first ends first.
# A subshell of its own, so that it waits for its own jobs only.
in_lanes() (
    count=$1
    running=0
    shift
    while IFS= read -r item; do
        if ((running >= count)); then
            wait -n
            running=$((running - 1))
        fi
        "$@" "$item" &
        running=$((running + 1))
    done
    wait
)
