#!/usr/bin/env bash
# A FlyByWire A32NX development build end to end under Wine and Xvfb:
# Skarveld.exe with the simulator double as SimConnect.dll flying the
# development-build scenario, the virtual panel with its EFIS on COM4, and
# the module already in the saved Community folder, where the A32NX has no
# build information, so the newer variant of the FlyByWire profile serves
# it. Checks the panel's set-up with this build's wider barometer range and
# its FCU, an altitude knob turn through this build's altitude set event and
# back, and a barometer turn reaching both sides, through the double's
# record. Runs in a private mount namespace with every /dev/ttyS* masked and
# a Wine prefix of its own. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/panel_mapping.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/program_run.sh"

SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/flybywire_a320_dev.txt
PANEL_PORT=4

require_builds flybywire-dev
[[ -z ${SKARVELD_MASKED_NAMESPACE:-} ]] && ensure_packages Xvfb=xvfb
enter_masked_namespace flybywire-dev "${BASH_SOURCE[0]}" "$@"
use_private_prefix wineprefix-flybywire-dev

work=$(mktemp -d)
trap stop_program_run EXIT

# No build information beside the module: a development build.
launch_with_module flybywire-dev "$SCENARIO"

check flybywire-dev-profile-logged wait_for 40 log_has '^FBW/HEADWIND/Horizon SIM'
check flybywire-dev-fcu-on-panel wait_for 20 panel_shows '^SPD=250 HDG=0?90 ALT=10000 V/S=-+ .* baro=1013'
# fbw_init's set-up, whole, with the development build's barometer range.
check flybywire-dev-panel-setup wait_for 5 panel_received '7, Q399, K100, -99, +10, n49000, b100, [6000, ]-6000, Z9900, X-9900, &, O, I, Y, W, }2200, (3248, $745, =1100, %0,'

# An altitude knob turn carrying its value: this build sets the altitude
# through the module, which publishes it for the panel.
echo '17,10100;' >&7
check flybywire-dev-altitude-knob-sent wait_for 10 transmitted_once 727 10100
check flybywire-dev-altitude-knob-shown wait_for 10 panel_shows ' ALT=10100 '

# A barometer turn with both sides chosen (the default): the first
# officer's and the captain's set event, each with 1014 hPa x 16.
echo '101,1014;' >&7
check flybywire-dev-baro-first-officer wait_for 10 transmitted_once 702 16224
check flybywire-dev-baro-captain wait_for 10 transmitted_once 701 16224
check flybywire-dev-baro-shown wait_for 10 panel_shows ' baro=1014'

((failures == 0))
