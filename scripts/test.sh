#!/usr/bin/env bash
# Set up and build the program (build/, as scripts/setup.sh builds it) and run the tests of that
# tree that are no test program (the checks of the sources and the build, the benches' short runs,
# the compile tests of record declarations); then, in a tree of its own built with the address
# sanitizer and its leak check, every test program once: the memory test, the window and dialog
# programs, the host's tests and every other (the computations', the calculation job's, the
# storage layer's); have LibreOffice open the explanations documents where it is installed, then
# check the formatting of the sources (scripts/format-check.sh). KV_ASAN_CHECK=0 skips the
# sanitizer tree (every test program then runs in build/), KV_FORMAT_CHECK=0 the formatting
# check. Fails if any of them fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step prints its time on the clock and the processor time of what it ran, as a line
# "Schritt <name>: ..." (scripts/ci-zeit.sh collects them).
kv_zeiten=$(mktemp)
kv_tmp=""
kv_lsan=""
trap 'rm -f "$kv_zeiten" "$kv_zeiten.s" $kv_lsan; [ -z "$kv_tmp" ] || rm -rf "$kv_tmp"' EXIT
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
# Every test program runs in the sanitizer step (built in its own tree); the first tree then
# leaves them out, so none is compiled and run twice: building and running them there as well
# took about half the command's processor time. Without that step the first tree builds and runs
# them all.
testprogramme=OFF
[ "${KV_ASAN_CHECK:-1}" != "0" ] || testprogramme=ON
# The checks run with the Debian python3 the set-up installs, where it is: a version manager's
# wrapper ahead of it in PATH costs about a second of processor time per start, and the checks
# start it about a hundred times.
kv_python=python3
[ ! -x /usr/bin/python3 ] || kv_python=/usr/bin/python3
# The first tree is built here for its checks and the benches' short runs, which read no debug
# information and check what the benches print, not how fast: it is built without debug
# information (KV_DEBUGINFO) and at -O1 (KV_OPTIMIERUNG; the program's large batches compile in
# about a third less processor time than at -O2), with batches twice as large (the sanitizer
# tree's size, so both trees batch the sources alike): most of a batch's compile time goes into the
# headers it reads. scripts/setup.sh alone builds at -O2 with line tables.
# Measured apart on a loaded machine (two cores each, side by side, without the compiler cache):
# unoptimised it took 753 s of processor time against 801 s at -O1, but its tests 278 s against
# 242 s, so it stays at -O1. The libraries' headers precompiled, as in the sanitizer tree, cost gcc
# more than they saved (994 s against 918 s at -O1). clang with them took about three quarters of
# gcc's time, but clang 14 compiles the check box rows that must not compile
# (tests/App/Steuern/shared/compile) and words the errors of nineteen other compile tests
# otherwise than they read, so the tree stays with gcc.
schritt "Einrichten und Bauen" env KV_OPTIMIERUNG=-O1 KV_DEBUGINFO=-g0 bash scripts/setup.sh -DKV_FENSTERTESTS=$testprogramme \
    -DKV_TESTPROGRAMME=$testprogramme -DKV_UNITY_BATCH=24 "-DPython3_EXECUTABLE=$(command -v "$kv_python")"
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
# Every test program writes its results as XML there (tests/Testprogramme.cmake); after the run
# each skipped test is named with its reason: ctest shows a program's output only when it fails.
rm -rf build/testergebnisse
schritt "Tests" ctest --test-dir build --output-on-failure -j"$(nproc)" || status=$?
# The result files are checked against the tests that write one: a program that wrote none is named.
"$kv_python" scripts/uebersprungen.py --ctest build build/testergebnisse || status=1
# The memory test under the address sanitizer and the check of every free against its origin,
# with the check of what is left at the end, and every window and dialog test program, the host's
# tests (its windows, the smoke run and the closing runs of the program as built) and every other
# test program (the computations, the calculation job with the programs it starts, the storage
# layer) under the address sanitizer: in a tree of its own, building only what they need
# (KV_ASAN_CHECK=0 skips it).
if [ "${KV_ASAN_CHECK:-1}" != "0" ]; then
    # The memory checks need no speed and no debug information: unoptimised, without debug
    # information and with batches twice as large, this second tree takes about half the
    # processor time it took at -O1 with line tables (the reports then name functions, not lines;
    # KV_ASAN_FLAGS="-O1 -g1" gives lines back).
    # The headers every test program reads (Google Test, the standard library's, Qt's widgets and
    # test library) are compiled once for all of them (KV_TEST_PCH, with clang only; see
    # tests/Testprogramme.cmake): the test programs then compile in about two thirds of the
    # processor time. Optimising the libraries (-O1, test code unoptimised) made the heavy tests
    # run up to a third faster but cost about as much more in their compile: the tree stays -O0.
    # The tree is built with clang where it is installed: unoptimised and instrumented, it compiles
    # this code in a little over half the processor time gcc takes. KV_ASAN_CXX names another
    # compiler; a tree set up with another one starts afresh.
    # Tried and not taken (cold, two rounds, no gain beyond the load's spread): batches of 48
    # (whole targets do not compile: a helper of one test file hides another file's); the
    # precompiled headers' inline functions emitted once (-fpch-codegen: the heaviest test batch
    # defines 0.7 % fewer symbols); the sanitizer's checks as calls (outline instrumentation).
    # clang gets -fpch-instantiate-templates from CMake already.
    asan_bauen() {
        local cxx
        cxx=${KV_ASAN_CXX:-$(command -v clang++ || command -v g++)}
        if [ -f build-asan/CMakeCache.txt ] && [ "$(cat build-asan/kv-compiler 2>/dev/null)" != "$cxx" ]; then
            rm -rf build-asan
        fi
        cmake -S . -B build-asan -G Ninja "-DCMAKE_CXX_COMPILER=$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=${KV_ASAN_FLAGS:--O0 -g0} -DNDEBUG" \
            -DKV_ASAN=ON -DKV_CHECK_FREES=ON -DKV_BUILD_BENCH=OFF -DKV_UNITY_BATCH=24 -DKV_TEST_PCH=ON >/dev/null || return 1
        echo "$cxx" >build-asan/kv-compiler
        # The window and dialog test programs: every test program that links Qt's widgets (so a
        # new one is never left out) and the inheritance module's dialog tests; the host's tests
        # and every other test program (the computations', the storage layer's, the calculation
        # job's: a leak in a computation is found by its own tests), each with the number of parts
        # its ctest tests have: as the tree's set-up lists them (tests/Testprogramme.cmake).
        fensterprogramme=()
        fensterprogramme_pfade=()
        teilprogramme=()
        teilprogramme_pfade=()
        teilprogramme_teile=()
        local weitere=() weitere_pfade=() weitere_teile=()
        while read -r programm art pfad teile; do
            case "$art" in
                fenster)
                    fensterprogramme+=("$programm")
                    fensterprogramme_pfade+=("$pfad")
                    ;;
                host)
                    teilprogramme+=("$programm")
                    teilprogramme_pfade+=("$pfad")
                    teilprogramme_teile+=("$teile")
                    ;;
                sanitizer | sonst)
                    # The memory test runs apart (with the check of every free, below).
                    [ "$programm" != test_memory ] || continue
                    weitere+=("$programm")
                    weitere_pfade+=("$pfad")
                    weitere_teile+=("$teile")
                    ;;
            esac
        done <build-asan/testprogramme.txt
        # The host's tests first: they run longest.
        teilprogramme+=("${weitere[@]}")
        teilprogramme_pfade+=("${weitere_pfade[@]}")
        teilprogramme_teile+=("${weitere_teile[@]}")
        [ "${#fensterprogramme[@]}" -gt 0 ] || { echo "build-asan/testprogramme.txt nennt kein Fensterprogramm." >&2; return 1; }
        [ "${#teilprogramme[@]}" -gt 0 ] || { echo "build-asan/testprogramme.txt nennt kein Host- oder Sanitizer-Testprogramm." >&2; return 1; }
        cmake --build build-asan -j"$(nproc)" --target test_memory sanitizer_leckprobe "${teilprogramme[@]}" "${fensterprogramme[@]}"
    }
    # A leak or a memory error ends a program with the sanitizer's own status, never with one the
    # programs give themselves (kvjob's refusal is 1): a test that expects a refusal then fails.
    # A program that leaks and returns 1 shows that the status holds.
    sanitizer_status_pruefen() {
        local rc=0
        build-asan/tests/sanitizer_leckprobe >build-asan/leckprobe.log 2>&1 || rc=$?
        if [ "$rc" -ne "$asan_status" ] || ! grep -q "LeakSanitizer" build-asan/leckprobe.log; then
            cat build-asan/leckprobe.log >&2
            echo "Ein Leck endete mit Status $rc statt mit dem Status des Sanitizers ($asan_status)." >&2
            return 1
        fi
    }
    # The window programs, the host's tests and the others of this step in one queue, as many side
    # by side as there are cores, so that none waits for another's last programs: first the
    # host's and the others in their parts (Google Test's shards, as many as their ctest tests
    # have: each part starts the program and builds its test suites' shared data again), then the
    # window programs whole, the largest first. The log of one that fails is shown; every log
    # stays in build-asan/testlogs/, every result in build-asan/testergebnisse/, the processor
    # time of every part in build-asan/testzeiten/ (summed per program after the step).
    # The host's test aid is preloaded ahead of the sanitizer's runtime in the programs its tests
    # start, hence no check of the library order for the host's tests.
    asan_fenster_und_hosttests() {
        local teile i k pfad
        rm -rf build-asan/testlogs build-asan/testzeiten
        mkdir -p build-asan/testlogs build-asan/testzeiten
        for pfad in "${fensterprogramme_pfade[@]}" "${teilprogramme_pfade[@]}"; do
            [ -x "$pfad" ] || { echo "$pfad fehlt im Baum build-asan/." >&2; return 1; }
        done
        {
            for k in "${!teilprogramme_pfade[@]}"; do
                teile=${teilprogramme_teile[$k]}
                for ((i = 0; i < teile; i++)); do
                    printf '%s\0%s\0%s\0' "${teilprogramme_pfade[$k]}" "$teile" "$i"
                done
            done
            for pfad in "${fensterprogramme_pfade[@]}"; do
                echo "$(stat -c %s "$pfad") $pfad"
            done | sort -rn | while read -r _ pfad; do printf '%s\0%s\0%s\0' "$pfad" 1 0; done
        } | xargs -0 -n 3 -P "$(nproc)" sh -c '
            name=$(basename "$1"); teil="$(($3 + 1))von$2"; log="build-asan/testlogs/$name-$teil.log"
            case "$1" in */host/*) export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" ;; esac
            # The layers test loads the module and unloads it again: the 16 bytes the module keeps
            # until the process ends lie then in code no longer mapped, whose frames the checker
            # cannot name (so no suppression can), and it would report them; memory errors are
            # still found there.
            case "$1" in */test_layers) export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ;; esac
            GTEST_OUTPUT="xml:build-asan/testergebnisse/$name-$teil.xml" GTEST_TOTAL_SHARDS=$2 GTEST_SHARD_INDEX=$3 \
                /usr/bin/time -f "%U %S" -o "build-asan/testzeiten/$name-$teil" "$1" >"$log" 2>&1 ||
                { cat "$log"; echo "$name (Teil $teil) fehlgeschlagen." >&2; exit 1; }' _
    }
    # Each program's processor time in the step (its parts summed; user and system time of the
    # program and of the programs it started), the largest first, as lines "Programm <name>: ...".
    programmzeiten() {
        local datei
        for datei in build-asan/testzeiten/*; do
            [ -f "$datei" ] || continue
            # The last line: the time's own (a program that failed has a line of its status above).
            printf '%s %s\n' "$(basename "$datei" | sed 's/-[0-9]*von[0-9]*$//')" "$(tail -n 1 "$datei")"
        done | awk '{ s[$1] += $2 + $3; n[$1]++ } END { for (p in s) printf "%.0f %s %d\n", s[p], p, n[p] }' | sort -rn |
            while read -r zeit programm teile; do
                echo "Programm $programm: Prozessorzeit $zeit s$([ "$teile" -eq 1 ] || echo " in $teile Teilen")" >&2
            done
    }
    # The memory, dialog and host tests check for leaks at their end (the host's also in every
    # program they start, whose status then fails the test). A record's text values sit at unaligned
    # offsets, so the checker looks for pointers there too; what the system's libraries keep for
    # the whole process is named in scripts/lsan-unterdrueckt.txt.
    # A finding ends the program with status 23 (the sanitizer's own; its default is 1, the status
    # of kvjob's refusal), in every program the tests start too. The suppressions are read by each
    # of them, also by the job the tests run as the user "nobody": a copy where that user reaches
    # it (the clone may lie in a folder only its owner enters).
    asan_status=23
    kv_lsan=$(mktemp "${TMPDIR:-/tmp}/lsan-unterdrueckt.XXXXXX")
    cp scripts/lsan-unterdrueckt.txt "$kv_lsan"
    chmod 644 "$kv_lsan"
    # The runtime's own record of the thread-local blocks of libraries loaded at run time (Qt's
    # printing in the job, the modules in the desktop) goes stale when the system enlarges a
    # thread's table of such blocks, and its leak check then reads through it and stops with a
    # fatal error instead of a result. Not kept, those blocks are still found from the thread's
    # own table, which the check reads with the thread's storage.
    # The allocator keeps memory freed in a program for its next allocations instead of giving it
    # back to the system every five seconds: given back, each page was faulted in and cleared again
    # when it was reused (a sixth to a fifth of the processor time of the answer tables' window
    # programs, which run longest in one process; no change for short runs). What is held
    # back after a free to find a use after it is the same either way.
    export ASAN_OPTIONS="exitcode=$asan_status:intercept_tls_get_addr=0:allocator_release_to_os_interval_ms=-1"
    export LSAN_OPTIONS="exitcode=$asan_status:use_unaligned=1:suppressions=$kv_lsan:print_suppressions=0"
    if schritt "Speichertest bauen" asan_bauen; then
        sanitizer_status_pruefen || status=1
        rm -rf build-asan/testergebnisse
        mkdir -p build-asan/testergebnisse
        KV_LEAK_CHECK=1 GTEST_OUTPUT=xml:build-asan/testergebnisse/test_memory.xml schritt "Speichertest" build-asan/tests/db/memory/test_memory || status=1
        # The window and dialog tests of both modules and of the outside layers: memory used after
        # it was freed (a window that outlives its dialog), and memory never given back. The
        # host's tests: the windows driven offscreen, then the program itself started by the
        # smoke and closing runs; memory never given back as well. The calculation job's and the
        # storage layer's tests: the job and the storage on every path their tests take, the
        # refusals included.
        schritt "Fenster-, Host- und weitere Tests (${#fensterprogramme[@]} Fensterprogramme, ${#teilprogramme[@]} in Teilen)" asan_fenster_und_hosttests || status=1
        programmzeiten
        # One result file for the memory test, one per part of the others, one per window program.
        summe_teile=0
        for teile in "${teilprogramme_teile[@]}"; do summe_teile=$((summe_teile + teile)); done
        "$kv_python" scripts/uebersprungen.py --erwartet $((1 + summe_teile + ${#fensterprogramme[@]})) \
            build-asan/testergebnisse || status=1
        # The first tree builds no test program here, so its check of the window programs' list
        # has none to read: this tree has them all.
        bash scripts/check-fensterprogramme.sh build-asan/testprogramme.txt >/dev/null || status=1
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
