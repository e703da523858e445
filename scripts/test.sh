#!/usr/bin/env bash
# Set up, build, run the tests, run the window and dialog test programs under the address sanitizer
# and the memory and host tests once more there, have LibreOffice open the explanations documents
# where it is installed, then check the formatting of the sources (scripts/format-check.sh).
# KV_ASAN_CHECK=0 skips the sanitizer run (the window programs then run in the first tree),
# KV_FORMAT_CHECK=0 the formatting check. Fails if any of them fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step prints its time on the clock and the processor time of what it ran, as a line
# "Schritt <name>: ..." (scripts/ci-zeit.sh collects them).
kv_zeiten=$(mktemp)
kv_tmp=""
trap 'rm -f "$kv_zeiten" "$kv_zeiten.s"; [ -z "$kv_tmp" ] || rm -rf "$kv_tmp"' EXIT
kv_cpu() {
    # `times` in this shell, not in a subshell (a subshell's children are not ours): its second
    # line holds the user and system time of the finished children.
    times >"$kv_zeiten"
    awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.1f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$kv_zeiten" >"$kv_zeiten.s"
}
schritt() {
    local name=$1 t0=$SECONDS rc=0 c0 c1
    shift
    kv_cpu
    c0=$(cat "$kv_zeiten.s")
    "$@" || rc=$?
    kv_cpu
    c1=$(cat "$kv_zeiten.s")
    echo "Schritt $name: $((SECONDS - t0)) s, Prozessorzeit $(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.0f", b - a }') s$([ "$rc" -eq 0 ] || echo ", fehlgeschlagen ($rc)")" >&2
    return "$rc"
}
# The window and dialog test programs run in the sanitizer step (each of them, built in its own
# tree); the first tree then leaves them out, so they are not built and run twice. Without that
# step the first tree builds and runs them.
fenstertests=OFF
[ "${KV_ASAN_CHECK:-1}" != "0" ] || fenstertests=ON
schritt "Einrichten und Bauen" bash scripts/setup.sh -DKV_FENSTERTESTS=$fenstertests
export QT_QPA_PLATFORM=offscreen
# The tests' temporary files go to a memory file system where one has room: their databases sync
# every save, and on a disk the waits for it left the cores idle (about a quarter of the tests'
# time on two cores). KV_TEST_TMPDIR names another folder; without such room /tmp stays.
if [ -n "${KV_TEST_TMPDIR:-}" ]; then
    export TMPDIR=$KV_TEST_TMPDIR
elif [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(df -k --output=avail /dev/shm 2>/dev/null | tail -1)" -ge 4194304 ] 2>/dev/null; then
    kv_tmp=$(mktemp -d /dev/shm/kv-tests.XXXXXX)
    # As /tmp: the tests that run a program as an unprivileged user reach their folders here.
    chmod 1777 "$kv_tmp"
    export TMPDIR=$kv_tmp
fi
status=0
schritt "Tests" ctest --test-dir build --output-on-failure -j"$(nproc)" || status=$?
# The memory test once more under the address sanitizer and the check of every free against its
# origin, with the check of what is left at the end, and every window and dialog test program and
# the host's tests (its windows, the smoke run and the closing runs of the program as built) under
# the address sanitizer: in a tree of its own, building only what they need (KV_ASAN_CHECK=0 skips
# it).
if [ "${KV_ASAN_CHECK:-1}" != "0" ]; then
    # The memory checks need no speed and no debug information: unoptimised, without debug
    # information and with batches twice as large, this second tree takes about half the
    # processor time it took at -O1 with line tables (the reports then name functions, not lines;
    # KV_ASAN_FLAGS="-O1 -g1" gives lines back).
    # The tree is built with clang where it is installed: unoptimised and instrumented, it compiles
    # this code in a little over half the processor time gcc takes. KV_ASAN_CXX names another
    # compiler; a tree set up with another one starts afresh.
    asan_bauen() {
        local cxx
        cxx=${KV_ASAN_CXX:-$(command -v clang++ || command -v g++)}
        if [ -f build-asan/CMakeCache.txt ] && [ "$(cat build-asan/kv-compiler 2>/dev/null)" != "$cxx" ]; then
            rm -rf build-asan
        fi
        cmake -S . -B build-asan -G Ninja "-DCMAKE_CXX_COMPILER=$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=${KV_ASAN_FLAGS:--O0 -g0} -DNDEBUG" \
            -DKV_ASAN=ON -DKV_CHECK_FREES=ON -DKV_BUILD_BENCH=OFF -DKV_UNITY_BATCH=24 >/dev/null || return 1
        echo "$cxx" >build-asan/kv-compiler
        # The window and dialog test programs: every test program that links Qt's widgets (so a
        # new one is never left out) and the inheritance module's dialog tests, as the tree's
        # set-up lists them (tests/Testprogramme.cmake).
        fensterprogramme=()
        fensterprogramme_pfade=()
        while read -r programm art pfad; do
            [ "$art" = fenster ] || continue
            fensterprogramme+=("$programm")
            fensterprogramme_pfade+=("$pfad")
        done <build-asan/testprogramme.txt
        [ "${#fensterprogramme[@]}" -gt 0 ] || { echo "build-asan/testprogramme.txt nennt kein Fensterprogramm." >&2; return 1; }
        cmake --build build-asan -j"$(nproc)" --target test_memory test_varnel test_varnel_rauch "${fensterprogramme[@]}"
    }
    # The window programs and the host's tests in one queue, as many side by side as there are
    # cores, so that neither waits for the other's last programs: first the host's tests in parts
    # (Google Test's shards, twice as many as cores; they run longest), then the window programs
    # whole, the largest first. The log of one that fails is shown; every log stays in
    # build-asan/testlogs/. The host's test aid is preloaded ahead of the sanitizer's runtime in
    # the programs its tests start, hence no check of the library order for the host's tests.
    asan_fenster_und_hosttests() {
        local teile i t pfad
        teile=$((2 * $(nproc)))
        rm -rf build-asan/testlogs
        mkdir -p build-asan/testlogs
        for pfad in "${fensterprogramme_pfade[@]}"; do
            [ -x "$pfad" ] || { echo "$pfad fehlt im Baum build-asan/." >&2; return 1; }
        done
        {
            for t in test_varnel test_varnel_rauch; do
                for ((i = 0; i < teile; i++)); do
                    printf '%s\0%s\0%s\0' "build-asan/tests/host/varnel/$t" "$teile" "$i"
                done
            done
            for pfad in "${fensterprogramme_pfade[@]}"; do
                echo "$(stat -c %s "$pfad") $pfad"
            done | sort -rn | while read -r _ pfad; do printf '%s\0%s\0%s\0' "$pfad" 1 0; done
        } | xargs -0 -n 3 -P "$(nproc)" sh -c '
            name=$(basename "$1"); log="build-asan/testlogs/$name-$(($3 + 1))von$2.log"
            case "$1" in */host/*) export ASAN_OPTIONS=verify_asan_link_order=0 ;; esac
            GTEST_TOTAL_SHARDS=$2 GTEST_SHARD_INDEX=$3 "$1" >"$log" 2>&1 ||
                { cat "$log"; echo "$name (Teil $(($3 + 1)) von $2) fehlgeschlagen." >&2; exit 1; }' _
    }
    # The memory, dialog and host tests check for leaks at their end (the host's also in every
    # program they start, whose status then fails the test). A record's text values sit at unaligned
    # offsets, so the checker looks for pointers there too; what the system's libraries keep for
    # the whole process is named in scripts/lsan-unterdrueckt.txt.
    export LSAN_OPTIONS="use_unaligned=1:suppressions=$PWD/scripts/lsan-unterdrueckt.txt:print_suppressions=0"
    if schritt "Speichertest bauen" asan_bauen; then
        KV_LEAK_CHECK=1 schritt "Speichertest" build-asan/tests/db/memory/test_memory || status=1
        # The window and dialog tests of both modules and of the outside layers: memory used after
        # it was freed (a window that outlives its dialog), and memory never given back. The
        # host's tests: the windows driven offscreen, then the program itself started by the
        # smoke and closing runs; memory never given back as well.
        schritt "Fenster- und Hosttests (${#fensterprogramme[@]} Fensterprogramme)" asan_fenster_und_hosttests || status=1
    else
        status=1
    fi
fi
# Where an office suite is installed, it opens every explanations document and the calculation
# job's documents (scripts/check-erlaeuterungen-libreoffice.sh); without one the step is skipped.
if command -v soffice >/dev/null; then
    schritt "LibreOffice-Prüfung" bash scripts/check-erlaeuterungen-libreoffice.sh || status=1
else
    echo "LibreOffice-Prüfung übersprungen: soffice ist nicht installiert." >&2
fi
if [ "${KV_FORMAT_CHECK:-1}" != "0" ]; then
    schritt "Formatprüfung" bash scripts/format-check.sh || status=1
fi
exit "$status"
