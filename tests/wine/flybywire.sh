#!/usr/bin/env bash
# A stable FlyByWire A32NX end to end under Wine and Xvfb: Skarveld.exe with
# the simulator double as SimConnect.dll flying the stable A32NX scenario,
# the virtual panel with its EFIS on COM4, and the module already in the
# saved Community folder beside the A32NX's build information, so the
# program opens on its operating page and serves the aircraft with the
# older variant of the FlyByWire profile. Checks the panel's set-up and
# windows, a heading knob turn both ways, an EFIS filter button on both
# sides and the ND mode report rule, through the double's record. Runs in a
# private mount namespace with every /dev/ttyS* masked and a Wine prefix of
# its own. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/panel_mapping.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/program_run.sh"

SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/flybywire_a320_stable.txt
PANEL_PORT=4

require_builds flybywire
[[ -z ${SKARVELD_MASKED_NAMESPACE:-} ]] && ensure_packages Xvfb=xvfb
enter_masked_namespace flybywire "${BASH_SOURCE[0]}" "$@"
use_private_prefix wineprefix-flybywire

work=$(mktemp -d)
trap stop_program_run EXIT

# The module is already in the saved Community folder, with the A32NX's
# build information naming a stable release.
launch_with_module flybywire "$SCENARIO" "v0.12.0 stable"

# The ND mode's events, first officer's (531) and captain's (436), any data.
nd_mode_events() {
    grep -Ec '^SimConnect_TransmitClientEvent .* event=(531|436) ' "$work/record.txt" 2>/dev/null
}

check flybywire-profile-logged wait_for 40 log_has '^FBW/HEADWIND/Horizon SIM'
check flybywire-fcu-on-panel wait_for 20 panel_shows '^SPD=250 HDG=0?90 ALT=10000 '
# fbw_init's set-up, whole: the FCU's knob limits, the standard barometer
# range (the stable build's; the development build's is wider) and the
# single label group.
check flybywire-panel-setup wait_for 5 panel_received '7, Q399, K100, -99, +10, n49000, b100, [6000, ]-6000, Z9900, X-9900, &, O, I, Y, W, }2799, (3201, $948, =1084, %0,'

# A heading knob turn carrying its value, through the aircraft and back.
echo '3,91;' >&7
check flybywire-heading-knob-sent wait_for 10 transmitted_once 339 91
check flybywire-heading-knob-shown wait_for 10 panel_shows ' HDG=0?91 '

# CSTR with both sides chosen (the default): first officer's and captain's
# filter, each with the A320's CSTR code.
echo '64;' >&7
check flybywire-cstr-first-officer wait_for 10 transmitted_once 530 1
check flybywire-cstr-captain wait_for 10 transmitted_once 435 1

# ND mode reports: position 3 is the aircraft's on both sides and must send
# nothing; position 1 differs on both. The panel's messages are handled in
# order, so once position 1's events are there, position 3's would be too.
echo '953;951;' >&7
check flybywire-nd-report-differs-sent eval 'wait_for 10 transmitted_once 531 1 && wait_for 10 transmitted_once 436 1'
check flybywire-nd-report-equal-not-sent test "$(nd_mode_events)" = 2

((failures == 0))
