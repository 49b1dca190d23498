#!/usr/bin/env bash
# scripts/check-layers against small trees of its own: a clean tree passes,
# and each planted fault fails it with exactly one line, naming the fault.
# Prints "PASS layers self-test <case>" or "FAIL layers self-test <case>".
set -uo pipefail
check=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-layers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Adds lines to a file of a tree, making its folder if need be.
plant() {
    local tree=$1 file=$2
    shift 2
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "$@" >>"$tree/$file"
}

# The build's lists as the project writes them, and some spelt otherwise;
# app reaches base only through the folders it links.
clean_lists() {
    plant "$1" CMakeLists.txt \
        'set(skarveld_deps_base "")' \
        'set (skarveld_deps_hardware base)' \
        'SET( skarveld_deps_sim' \
        '     base  # the clock' \
        ')' \
        $'set(skarveld_deps_setup\t"base")' \
        'set(skarveld_deps_profiles base hardware sim)' \
        'set(skarveld_deps_app profiles setup)'
}

clean_sources() {
    local tree=$1
    plant "$tree" src/base/clock.h '#pragma once' '#include <cstdint>' '// Never #include "app/main.h" here.'
    plant "$tree" src/hardware/port.h '#include "base/clock.h"'
    plant "$tree" src/sim/link.h '#include <base/clock.h>'
    plant "$tree" src/setup/files.h '#include "base/clock.h"'
    plant "$tree" src/profiles/common/knobs.h '#include "hardware/port.h"' '#include <sim/link.h>'
    plant "$tree" src/profiles/fenix/fenix_state.h '#include "profiles/common/knobs.h"'
    plant "$tree" src/profiles/fenix/fenix_input.cpp '#include "fenix_state.h"' '#include "profiles/profile_states.h"'
    plant "$tree" src/profiles/default/stock_state.h '#include "../common/knobs.h"'
    plant "$tree" src/profiles/profile_states.h \
        '#include "profiles/default/stock_state.h"' '#include "profiles/fenix/fenix_state.h"'
    plant "$tree" src/app/main.cpp '#include "base/clock.h"' '#include "setup/files.h"' \
        '#include "profiles/profile_states.h"' '#include "app/program_version.h"'
}

clean_tree() {
    clean_lists "$1"
    clean_sources "$1"
}

# id | file | line planted in it | what the one FAIL line must contain
faults=(
    'upward|src/base/up.cpp|#include "hardware/port.h"|src/base/up.cpp:1 includes hardware/port.h'
    'sideways|src/setup/files.cpp|#include "sim/link.h"|src/setup/files.cpp:1 includes sim/link.h'
    'not-linked-below|src/profiles/fenix/fenix_files.cpp|#include "setup/files.h"|fenix_files.cpp:1 includes setup/'
    'spaced|src/sim/link.cpp|#  include "profiles/profile_states.h"|src/sim/link.cpp:1 includes profiles/'
    'hash-spaced|src/sim/link.cpp|# include "app/main.h"|src/sim/link.cpp:1 includes app/'
    $'tabbed|src/setup/files.cpp|\t#\tinclude\t"app/main.h"|src/setup/files.cpp:1 includes app/'
    'angle|src/hardware/port.cpp|#include <app/main.h>|src/hardware/port.cpp:1 includes app/'
    'relative-up|src/base/clock.cpp|#include "../hardware/port.h"|src/base/clock.cpp:1 includes hardware/port.h'
    'cross-family|src/profiles/default/stock.cpp|#include "profiles/fenix/fenix_state.h"|stock.cpp:1 includes profiles/fenix/'
    'cross-family-relative|src/profiles/default/stock.cpp|#include "../fenix/fenix_state.h"|stock.cpp:1 includes profiles/fenix/'
    'common-to-family|src/profiles/common/knobs.cpp|#include "profiles/fenix/fenix_state.h"|knobs.cpp:1 includes profiles/fenix/'
    'common-to-seam|src/profiles/common/knobs.cpp|#include "profiles/profile_states.h"|knobs.cpp:1 includes profiles/profile_states.h'
    'family-to-top|src/profiles/fenix/fenix_table.cpp|#include "profiles/profile_table.h"|fenix_table.cpp:1 includes profiles/profile_table.h'
    'folder-without-list|src/extra/extra.h|#include "base/clock.h"|src/extra/ has no skarveld_deps_extra'
    'unknown-link|CMakeLists.txt|set(skarveld_deps_app profiles setup net)|skarveld_deps_app names net'
)

pass() { echo "PASS layers self-test $1"; }
fail() {
    echo "FAIL layers self-test $1: $2"
    sed 's/^/    /' "$work/out"
}

# Runs the check on a tree, its output in $work/out; returns its status.
run_check() {
    "$check" "$1" >"$work/out" 2>&1
}

expect_clean() {
    local tree=$work/clean
    clean_tree "$tree"
    if run_check "$tree" && [[ $(cat "$work/out") == "PASS layers" ]]; then
        pass clean
    else
        fail clean "the clean tree did not pass alone"
    fi
}

# expect_fault ID TREE TEXT: the check fails the tree with one line holding TEXT.
expect_fault() {
    local id=$1 tree=$2 text=$3
    if run_check "$tree"; then
        fail "$id" "passed"
    elif [[ $(grep -c '^FAIL layers' "$work/out") != 1 ]] || grep -q '^PASS' "$work/out"; then
        fail "$id" "not exactly one FAIL line"
    elif ! grep -qF -- "$text" "$work/out"; then
        fail "$id" "no line with: $text"
    else
        pass "$id"
    fi
}

expect_planted_faults() {
    local row id file line text tree
    for row in "${faults[@]}"; do
        IFS='|' read -r id file line text <<<"$row"
        tree=$work/$id
        clean_tree "$tree"
        plant "$tree" "$file" "$line"
        expect_fault "$id" "$tree" "$text"
    done
}

expect_missing_lists() {
    local tree=$work/no-lists
    clean_sources "$tree"
    plant "$tree" CMakeLists.txt 'project(Skarveld)'
    expect_fault no-lists "$tree" "no set(skarveld_deps_<folder> ...)"
}

expect_clean
expect_planted_faults
expect_missing_lists
