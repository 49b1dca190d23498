# Shared helpers of the scripts: dependency installation and the two builds.
# Sourced, not run.

SKARVELD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NATIVE_BUILD=$SKARVELD_ROOT/build/native
WINDOWS_BUILD=$SKARVELD_ROOT/build/windows
FUZZ_BUILD=$SKARVELD_ROOT/build/fuzz

# Installs the Debian packages whose marker command or file is missing; quiet
# and idempotent.
ensure_packages() {
    local missing=() pair marker package
    for pair in "$@"; do
        marker=${pair%%=*}
        package=${pair#*=}
        if [[ $marker == /* ]]; then
            [[ -e $marker ]] || missing+=("$package")
        else
            command -v "$marker" >/dev/null 2>&1 || missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    echo "installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq >/dev/null
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

ensure_native_tools() {
    ensure_packages cmake=cmake g++=g++ make=make ninja=ninja-build ccache=ccache \
        /usr/include/gtest/gtest.h=libgtest-dev /usr/include/expat.h=libexpat1-dev
    # Debian's clang and its libFuzzer runtime, for the fuzz targets (scripts/fuzz).
    ensure_packages clang++=clang \
        /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a=libclang-rt-14-dev
}

ensure_windows_tools() {
    ensure_packages x86_64-w64-mingw32-g++-posix=g++-mingw-w64-x86-64-posix \
        x86_64-w64-mingw32-gcc-posix=gcc-mingw-w64-x86-64-posix \
        x86_64-w64-mingw32-windres=binutils-mingw-w64-x86-64 \
        /usr/src/googletest/CMakeLists.txt=googletest \
        /usr/lib/wine/wine64=wine64 wineserver=wine
}

# Debian's NSIS, which builds the installer (scripts/package).
ensure_packaging_tools() {
    ensure_packages makensis=nsis
}

ensure_display_tools() {
    ensure_packages Xvfb=xvfb xwd=x11-apps convert=imagemagick
}

# The compiler cache: outside the clone, so that a later clone on this
# machine reuses it, and bounded. Paths inside the clone are hashed relative
# to it, so another clone's objects match; the precompiled test headers are
# cached too. The depend mode spares a miss the extra preprocessor run.
use_compiler_cache() {
    [[ -n ${CCACHE_DIR:-} ]] && return 0
    ensure_packages ccache=ccache
    export CCACHE_DIR=${SKARVELD_CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/skarveld-ccache}
    export CCACHE_MAXSIZE=${SKARVELD_CCACHE_SIZE:-4G}
    export CCACHE_BASEDIR=$SKARVELD_ROOT
    export CCACHE_NOHASHDIR=1
    export CCACHE_DEPEND=1
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
}

# cmake_build DIR LOG [CMAKE-OPTION...] [-- TARGET...]: configures the tree
# DIR with Ninja and the compiler cache and builds it (all of it, or the
# targets) on every core, its output in LOG. Goes on past a failing step, so
# that the log shows every error at once.
cmake_build() {
    local dir=$1 log=$2 options=() targets=()
    shift 2
    while (($#)) && [[ $1 != -- ]]; do
        options+=("$1")
        shift
    done
    (($#)) && shift
    (($#)) && targets=(--target "$@")
    use_compiler_cache
    mkdir -p "$(dirname "$log")"
    { cmake -S "$SKARVELD_ROOT" -B "$dir" -G Ninja -DCMAKE_C_COMPILER_LAUNCHER=ccache \
          -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${options[@]}" &&
      cmake --build "$dir" "${targets[@]}" -j "${SKARVELD_JOBS:-$(nproc)}" -- -k 0; } >"$log" 2>&1
}

# The native tree with the sanitizers: the suite, the tools, the benchmarks.
build_native() {
    cmake_build "$NATIVE_BUILD" "${1:-$NATIVE_BUILD.log}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSKARVELD_SANITIZE="${SKARVELD_SANITIZE:-ON}"
}

build_windows() {
    cmake_build "$WINDOWS_BUILD" "${1:-$WINDOWS_BUILD.log}" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$SKARVELD_ROOT/cmake/mingw-w64-x86_64.cmake"
}

# The libFuzzer targets, with clang and the sanitizers. The compiler cache
# cannot see the coverage ignore list, so its content joins the hash.
build_fuzz() {
    CCACHE_EXTRAFILES=$SKARVELD_ROOT/tests/fuzz/coverage_ignore.txt cmake_build "$FUZZ_BUILD" "${1:-$FUZZ_BUILD.log}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSKARVELD_SANITIZE=ON -DSKARVELD_FUZZ=ON \
        -- fuzz_targets
}

# build_benchmarks DIR LOG TARGET...: benchmark targets without sanitizers or
# tests (the benchmarks' own figures must not pay for checks).
build_benchmarks() {
    local dir=$1 log=$2
    shift 2
    cmake_build "$dir" "$log" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKARVELD_SANITIZE=OFF -DSKARVELD_TESTS=OFF \
        -- "$@"
}

# The settings of every Wine run here: quiet, headless, no browser engines.
wine_settings() {
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINE=/usr/lib/wine/wine64
}

# wine_port_table FILE [NUMBER DEVICE]...: Wine's port table as a registry
# file: the COM ports given, every other number disabled with an empty string.
wine_port_table() {
    local file=$1 i
    declare -A devices=()
    shift
    while (($# >= 2)); do
        devices[$1]=$2
        shift 2
    done
    {
        printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\r\n'
        for ((i = 1; i <= 256; i++)); do
            printf '"COM%d"="%s"\r\n' "$i" "${devices[$i]:-}"
        done
    } >"$file"
}

# Makes a new prefix at $WINEPREFIX for the tests: no COM port (a scan never
# reaches the machine's own serial lines), and no window manager expected
# (the tests' X servers run none: Wine maps, hides and moves windows itself).
new_wine_prefix() {
    local ports
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot --init >/dev/null 2>&1
    ports=$(mktemp --suffix=.reg)
    wine_port_table "$ports"
    "$WINE" regedit /S "Z:${ports//\//\\}" >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
    rm -f "$ports"
    [[ -f $WINEPREFIX/system.reg ]]
}

# Makes $WINEPREFIX unless it is there: a copy of the run's template
# ($SKARVELD_WINE_TEMPLATE, see make_wine_template), else a new prefix.
make_prefix() {
    [[ -f $WINEPREFIX/system.reg ]] && return 0
    if [[ -f ${SKARVELD_WINE_TEMPLATE:-}/system.reg ]]; then
        rm -rf "$WINEPREFIX"
        mkdir -p "$(dirname "$WINEPREFIX")"
        cp -a "$SKARVELD_WINE_TEMPLATE" "$WINEPREFIX"
    else
        new_wine_prefix
    fi
}

# make_wine_template LOG: the run's template prefix, made anew in
# build/wine-template, which make_prefix copies from then on.
make_wine_template() {
    wine_settings
    export SKARVELD_WINE_TEMPLATE=$SKARVELD_ROOT/build/wine-template
    rm -rf "$SKARVELD_WINE_TEMPLATE"
    WINEPREFIX=$SKARVELD_WINE_TEMPLATE new_wine_prefix >"$1" 2>&1
}

# The shared private, headless Wine prefix under build/, made once.
wine_env() {
    wine_settings
    export WINEPREFIX=$SKARVELD_ROOT/build/wineprefix
    make_prefix
}
