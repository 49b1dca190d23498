#!/usr/bin/env bash
# The Fenix A320 end to end under Wine and Xvfb against an aircraft that
# loses knob steps: Skarveld.exe with the simulator double as SimConnect.dll
# flying the lossy Fenix scenario (every third step event is lost), the
# virtual panel with its EFIS on COM4 turning its knobs itself and reporting
# each step with its value. Fast spins of the heading, speed, altitude and
# baro knobs must end with the aircraft at the panel's value: an update event
# makes up the lost steps, and the panel is then sent the aircraft's value,
# which it only shows when the two agree. Runs in a private mount namespace
# with every /dev/ttyS* masked and a Wine prefix of its own. Prints PASS/FAIL
# lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/panel_mapping.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/program_run.sh"

SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/fenix_a320_lossy.txt
PANEL_PORT=4

require_builds fenix
[[ -z ${SKARVELD_MASKED_NAMESPACE:-} ]] && ensure_packages Xvfb=xvfb
enter_masked_namespace fenix "${BASH_SOURCE[0]}" "$@"
use_private_prefix wineprefix-fenix

work=$(mktemp -d)
trap stop_program_run EXIT

launch_with_module fenix "$SCENARIO"

# Transmissions of EVENT with any data, by the double's record.
sent_count() { grep -Ec "^SimConnect_TransmitClientEvent .* event=$1 " "$work/record.txt" 2>/dev/null; }
sent_more_than() { (($(sent_count "$1") > $2)); }

# The host sent the panel COMMAND (the aircraft's value) at least once.
host_sent() { grep -qxF "$1" "$work/log.txt" 2>/dev/null; }

# spin NAME KNOB SHOWN UPDATE: ten fast steps up; the update event UPDATE
# makes up the lost ones and the panel is sent SHOWN, the agreed value.
spin() {
    local updates_before
    updates_before=$(sent_count "$4")
    echo "turn $2 10" >&7
    check "fenix-$1-reconciled" wait_for 10 sent_more_than "$4" "$updates_before"
    check "fenix-$1-aircraft-agrees" wait_for 10 host_sent "$3"
}

check fenix-profile-logged wait_for 40 log_has '^FENIX'
check fenix-fcu-on-panel wait_for 20 panel_shows '^SPD=250 HDG=0?90 ALT=10000 '
# fenix_init's set-up, whole: the highest speed 400, only the altitude
# window enabled, the wide barometer range and the single label group.
check fenix-panel-setup wait_for 5 panel_received 'Q400, K100, -99, +10, n49000, b100, [6000, ]-6000, Z9900, X-9900, &, 7, o, i, Y, w, }2200, (3248, $745, =1100, %0,'

spin heading hdg 'H100,' 425
# The first spin lost its 3rd, 6th and 9th step.
check fenix-heading-three-steps-made-up wait_for 5 transmitted_once 425 3
spin speed spd 'S260,' 424
spin altitude-100 alt 'A11000,' 426
spin baro baro '#1023,' 491

# The increment switch at 1000 ft: the aircraft and then the panel follow.
echo 'press alt-1000' >&7
check fenix-increment-1000 wait_for 10 host_sent 'B1000,'
spin altitude-1000 alt 'A21000,' 426

((failures == 0))
