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
trap 'rm -f "$kv_zeiten" "$kv_zeiten.s"' EXIT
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
    asan_bauen() {
        cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=${KV_ASAN_FLAGS:--O0 -g0} -DNDEBUG" \
            -DKV_ASAN=ON -DKV_CHECK_FREES=ON -DKV_BUILD_BENCH=OFF -DKV_UNITY_BATCH=24 >/dev/null || return 1
        # The window and dialog test programs: every test program that links Qt's widgets (so a
        # new one is never left out) and the inheritance module's dialog tests, as the tree's
        # set-up lists them (tests/Testprogramme.cmake).
        fensterprogramme=()
        while read -r programm art _; do
            [ "$art" != fenster ] || fensterprogramme+=("$programm")
        done <build-asan/testprogramme.txt
        [ "${#fensterprogramme[@]}" -gt 0 ] || { echo "build-asan/testprogramme.txt nennt kein Fensterprogramm." >&2; return 1; }
        cmake --build build-asan -j"$(nproc)" --target test_memory test_varnel test_varnel_rauch "${fensterprogramme[@]}"
    }
    # The window programs side by side, as many as there are cores, the largest first (so the long
    # ones do not start last); the log of one that fails is shown.
    asan_fenstertests() {
        local rc=0
        mkdir -p build-asan/fenstertests
        while read -r _ art pfad; do
            [ "$art" = fenster ] || continue
            [ -x "$pfad" ] || { echo "$pfad fehlt im Baum build-asan/." >&2; return 1; }
            echo "$(stat -c %s "$pfad") $pfad"
        done <build-asan/testprogramme.txt | sort -rn | cut -d' ' -f2- | tr '\n' '\0' |
            xargs -0 -P "$(nproc)" -I{} sh -c 'log="build-asan/fenstertests/$(basename "$1").log"; "$1" >"$log" 2>&1 || { cat "$log"; echo "Fenstertest $(basename "$1") fehlgeschlagen." >&2; exit 1; }' _ {} || rc=1
        return "$rc"
    }
    # The host's tests in as many parts as there are cores, side by side (Google Test's shards
    # of each binary); the log of a part that fails is shown.
    asan_hosttests() {
        local teile rc=0 i pids=()
        teile=$(nproc)
        for ((i = 0; i < teile; i++)); do
            (
                for t in test_varnel test_varnel_rauch; do
                    GTEST_TOTAL_SHARDS=$teile GTEST_SHARD_INDEX=$i ASAN_OPTIONS=verify_asan_link_order=0 \
                        "build-asan/tests/host/varnel/$t" || exit 1
                done
            ) >"build-asan/hosttests-$i.log" 2>&1 &
            pids+=("$!")
        done
        for ((i = 0; i < teile; i++)); do
            if ! wait "${pids[$i]}"; then
                rc=1
                cat "build-asan/hosttests-$i.log"
            fi
        done
        return "$rc"
    }
    # The memory, dialog and host tests check for leaks at their end (the host's also in every
    # program they start, whose status then fails the test). A record's text values sit at unaligned
    # offsets, so the checker looks for pointers there too; what the system's libraries keep for
    # the whole process is named in scripts/lsan-unterdrueckt.txt.
    export LSAN_OPTIONS="use_unaligned=1:suppressions=$PWD/scripts/lsan-unterdrueckt.txt:print_suppressions=0"
    if schritt "Speichertest bauen" asan_bauen; then
        KV_LEAK_CHECK=1 schritt "Speichertest" build-asan/tests/db/memory/test_memory || status=1
        # The window and dialog tests of both modules and of the outside layers: memory used after
        # it was freed (a window that outlives its dialog), and memory never given back.
        schritt "Fenstertests (${#fensterprogramme[@]} Programme)" asan_fenstertests || status=1
        # The host's tests: the windows driven offscreen, then the program itself started by the
        # smoke and closing runs, whose test aid is preloaded ahead of the sanitizer's runtime
        # (hence no check of the library order); memory never given back as well.
        schritt "Hosttests" asan_hosttests || status=1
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
