#!/usr/bin/env bash
# The Windows module removal meets a link under a module name in the Community
# folder. Wine cannot make junctions, but shows a Unix symbolic link as a
# reparse point: lay one out, let setup_tests.exe install over it, and check
# from this side that the folder it points to is untouched.
# Prints "PASS setup-links" or "FAIL setup-links".
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

exe=${SETUP_TESTS_EXE:-$WINDOWS_BUILD/tests/setup_tests.exe}
if [[ ! -f $exe ]]; then
    echo "no $exe"
    echo "FAIL setup-links"
    exit 0
fi
wine_env

name=skarveld-links-$$
root=$WINEPREFIX/drive_c/$name
mkdir -p "$root/Community" "$root/precious"
printf keep >"$root/precious/keep.txt"
ln -s "$root/precious" "$root/Community/Brindlecove_WASM_V1.0.3"

log=$(mktemp)
SKARVELD_LINK_COMMUNITY="C:\\$name\\Community" SKARVELD_LINK_KEEP="C:\\$name\\precious\\keep.txt" \
    timeout 300 "$WINE" "$exe" --gtest_filter=Win32Links.PreparedLinkIsNeverFollowed >"$log" 2>&1
status=$?
cat "$log"

if [[ $status -eq 0 ]] && grep -q '^\[  PASSED  \] 1 test' "$log" &&
    [[ $(cat "$root/precious/keep.txt" 2>/dev/null) == keep ]]; then
    echo "PASS setup-links"
else
    echo "FAIL setup-links"
fi
# The link first, so nothing is removed through it.
rm -f "$root/Community/Brindlecove_WASM_V1.0.3"
rm -rf "$root" "$log"
