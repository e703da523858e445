#!/usr/bin/env bash
# Installs what the build and the test command need (Debian packages) and builds the project into
# build/. clang, its sanitizer runtime and the symbolizer (llvm) are for the test command's
# sanitizer tree (scripts/test.sh); git, time and sudo for the commands the scripts call (the
# format check's file list, scripts/ci-zeit.sh, an install by another user than root).
# Safe to run again: installs only what is missing, and the build is incremental. Arguments are
# passed on to CMake when it sets up build/ (scripts/test.sh passes -DKV_FENSTERTESTS and
# -DKV_TESTPROGRAMME).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake ninja-build g++ pkg-config ccache libsqlite3-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core qt6-translations-l10n clang-format
          poppler-utils libzip-dev libdeflate-dev libexpat1-dev libssl-dev libidn2-dev python3 pmccabe lld
          clang libclang-rt-dev llvm git time sudo)
missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Line tables only (-g1) instead of full debug information: backtraces and the sanitizer's
# reports keep file and line, the debugger loses local variables; the compiler spends about a
# fifth less on the program's code. KV_VOLLE_DEBUGINFO=1 keeps -g for a debugging session;
# KV_DEBUGINFO names other flags, KV_OPTIMIERUNG another optimisation than -O2 (the test command
# builds at -O1 without debug information: -O1 -g0).
debuginfo=${KV_DEBUGINFO:--g1}
[ "${KV_VOLLE_DEBUGINFO:-0}" = 1 ] && debuginfo=-g
optimierung=${KV_OPTIMIERUNG:--O2}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$optimierung $debuginfo -DNDEBUG" "$@" >/dev/null
cmake --build build -j"$(nproc)"
