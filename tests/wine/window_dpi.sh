#!/usr/bin/env bash
# The Windows program at 100 %, 150 % and 200 % under Wine and Xvfb, each
# scale set by the LogPixels registry value, which Wine gives a program that
# declares itself aware of the monitor's DPI: the window takes the scaled
# size, its artwork, text and lamps are drawn at that scale (screenshots of
# both pages in build/artifacts/), its hit areas scale with it (Install, the
# EFIS tab and a setting are clicked where they are drawn) and the keyboard
# focus ring follows. Runs in a private mount namespace with every
# /dev/ttyS* masked and a Wine prefix of its own. Prints PASS/FAIL lines.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_run.sh"

enter_window_test window-dpi "${BASH_SOURCE[0]}" "$@"

work=
trap stop_program_run EXIT
roaming=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming 2>/dev/null | grep -v /Public/ | head -n 1)
edition=$roaming/Microsoft\ Flight\ Simulator\ 2024

# Layout units (pixels at 100 %) as screen pixels of the window at $PERCENT,
# rounded as the program rounds them.
px() { echo $((($1 * PERCENT + 50) / 100)); }
at() { echo $((X + $(px "$1"))) $((Y + $(px "$2"))); }

for PERCENT in 100 150 200; do
    name=dpi-$PERCENT
    # Wine reads the DPI when its session starts; the last one has ended.
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * PERCENT / 100)) /f \
        >/dev/null 2>&1
    wineserver -w
    work=$(mktemp -d)
    prepare_start_directory
    mkdir -p "$edition"
    printf 'Version 1\r\nInstalledPackagesPath "%s"\r\n' "$(windows_path "$work/packages")" >"$edition/UserCfg.opt"
    launch_with_panel "$name"

    check "$name-start-page-drawn" wait_for 60 window_settled '^MSFS$' "$(px 465)" "$(px 269)" green
    # Wine's own words, when the program did not come up.
    window_present '^MSFS$' || tail -n 20 "$work/wine.txt" >&2
    read -r X Y WIDTH HEIGHT < <(window_origin '^MSFS$')
    check "$name-window-scaled" test "$WIDTH x $HEIGHT" = "$(px 597) x $(px 335)"
    take_screenshot "$ARTIFACTS/window-$name-start-page.png" "$X" "$Y" "$WIDTH" "$HEIGHT"

    click $(at 465 269)
    check "$name-install-hit" wait_for 30 test -f "$community/Brindlecove_WASM_V2.0.3/layout.json"
    check "$name-lamps-drawn" wait_for 30 pixel_is green $(at 59 95)
    check "$name-efis-lamp-drawn" wait_for 10 pixel_is green $(at 59 175)
    take_screenshot "$ARTIFACTS/window-$name-operating-page.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
    click $(at 499 78)
    check "$name-efis-tab-hit" wait_for 10 pixel_is red $(at 490 225)
    click $(at 440 225)
    check "$name-setting-hit" wait_for 10 file_is "$state/efis_control.txt" 2
    # The keyboard's focus ring around the EFIS tab: Reset, FCU, EFIS.
    press_keys '^MSFS$' Tab Tab Tab
    check "$name-focus-ring" wait_for 5 pixel_is cyan $(at 432 78)
    take_screenshot "$ARTIFACTS/window-$name-efis-tab.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
    click $(at 574 20)
    check "$name-closes" wait_for 30 program_ended
    stop_program_run
done
((failures == 0))
