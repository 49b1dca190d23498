# Shared helpers of the scripts: dependency installation and the two builds.
# Sourced, not run.

SKARVELD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NATIVE_BUILD=$SKARVELD_ROOT/build/native
WINDOWS_BUILD=$SKARVELD_ROOT/build/windows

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
    ensure_packages cmake=cmake g++=g++ make=make ninja=ninja-build \
        /usr/include/gtest/gtest.h=libgtest-dev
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

build_native() {
    cmake -S "$SKARVELD_ROOT" -B "$NATIVE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSKARVELD_SANITIZE="${SKARVELD_SANITIZE:-ON}" >/dev/null
    cmake --build "$NATIVE_BUILD" -- -k 0 >"$NATIVE_BUILD.log" 2>&1 || { cat "$NATIVE_BUILD.log" >&2; return 1; }
}

build_windows() {
    cmake -S "$SKARVELD_ROOT" -B "$WINDOWS_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$SKARVELD_ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
    cmake --build "$WINDOWS_BUILD" -- -k 0 >"$WINDOWS_BUILD.log" 2>&1 || { cat "$WINDOWS_BUILD.log" >&2; return 1; }
}

# Builds benchmark targets without sanitizers or tests in the build folder
# $1 (the benchmarks' own figures must not pay for checks), logging to $2.
build_benchmarks() {
    local dir=$1 log=$2
    shift 2
    { cmake -S "$SKARVELD_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DSKARVELD_SANITIZE=OFF -DSKARVELD_TESTS=OFF &&
      cmake --build "$dir" --target "$@" -j "${SKARVELD_JOBS:-2}"; } >"$log" 2>&1
}

# A private, headless Wine prefix under build/, created once.
wine_env() {
    export WINEPREFIX=$SKARVELD_ROOT/build/wineprefix
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINE=/usr/lib/wine/wine64
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        mkdir -p "$WINEPREFIX"
        "$WINE" wineboot --init >/dev/null 2>&1
        wineserver -w
    fi
}
