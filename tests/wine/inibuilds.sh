#!/usr/bin/env bash
# An iniBuilds A321 end to end under Wine and Xvfb: Skarveld.exe with the
# simulator double as SimConnect.dll flying the A321 scenario, the virtual
# panel with its EFIS on COM4. Checks the panel's set-up and windows, knob
# steps of newer firmware (the panel's value goes out as given) and of older
# firmware (the bridge's kept copy, stepped, goes out), the aircraft moving
# and the panel following it, and the barometer reaching both sides. Runs in
# a private mount namespace with every /dev/ttyS* masked and a Wine prefix
# of its own. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/panel_mapping.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/program_run.sh"

SCENARIO=$SKARVELD_ROOT/tools/simdouble/scenarios/inibuilds_a321.txt
PANEL_PORT=4

require_builds inibuilds
[[ -z ${SKARVELD_MASKED_NAMESPACE:-} ]] && ensure_packages Xvfb=xvfb
enter_masked_namespace inibuilds "${BASH_SOURCE[0]}" "$@"
use_private_prefix wineprefix-inibuilds

work=$(mktemp -d)
trap stop_program_run EXIT

launch_with_module inibuilds "$SCENARIO"

# The host sent the panel COMMAND at least once.
host_sent() { grep -qxF "$1" "$work/log.txt" 2>/dev/null; }

check inibuilds-profile-logged wait_for 40 log_has '^INIBUILDS'
check inibuilds-fcu-on-panel wait_for 20 panel_shows '^SPD=250 HDG=0?90 ALT=10000 '
# INI_init's set-up, whole: the highest speed 399, the lowest altitude 0,
# every window enabled, the standard barometer range, one label group.
check inibuilds-panel-setup wait_for 5 panel_received '7, Q399, K100, -99, +10, n49000, b0, [6000, ]-6000, Z9900, X-9900, &, O, I, Y, W, }2799, (3201, $948, =1084, %0,'

# Newer firmware: the step carries the panel's value, sent as it is.
echo 'turn hdg 1' >&7
check inibuilds-new-firmware-value-sent wait_for 10 transmitted_once 383 91
check inibuilds-panel-follows-aircraft wait_for 10 host_sent 'H91,'

# Older firmware: the step alone; the kept copy (91, as the panel was sent)
# is stepped and sent.
echo 'knobs step' >&7
echo 'turn hdg 1' >&7
check inibuilds-old-firmware-kept-value-sent wait_for 10 transmitted_once 383 92
check inibuilds-panel-follows-kept-value wait_for 10 host_sent 'H92,'
echo 'turn spd -1' >&7
check inibuilds-old-firmware-speed wait_for 10 transmitted_once 382 249

# The barometer reported by the panel, in hPa times 16, captain first.
echo 'knobs value' >&7
echo '101,1015;' >&7
check inibuilds-baro-captain wait_for 10 transmitted_once 444 16240
check inibuilds-baro-first-officer wait_for 10 transmitted_once 623 16240

((failures == 0))
