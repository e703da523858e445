#!/usr/bin/env bash
# Measures the test command (scripts/test.sh) as CI runs it: a fresh clone of a commit in a
# temporary folder, pinned to two cores, without the compiler cache. Prints the time of each
# step, the whole run's clock and processor time, the number of compile steps of the build, and
# the machine's load before and after: on a busy machine the clock says little, the processor
# time divided by two says more. CI's time limit is stated in docs/aufbau.md ("Building and
# checking").
# Usage: scripts/ci-zeit.sh [commit]   (default HEAD; changes not committed are not measured)
#   KV_CI_KERNE=0,1   the cores to run on (taskset list)
#   KV_CI_BEHALTEN=1  keeps the clone; the run's full output stays beside it (<folder>.log)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}")
kerne=${KV_CI_KERNE:-0,1}
ziel=$(mktemp -d "${TMPDIR:-/tmp}/kv-ci.XXXXXX")
# mktemp makes the folder for its owner alone; a test runs the job as an unprivileged user, who
# must reach the programs built inside it, as in a clone made the usual way.
chmod 755 "$ziel"
protokoll="$ziel.log"
trap '[ "${KV_CI_BEHALTEN:-0}" = 1 ] || rm -rf "$ziel"' EXIT

if [ -z "${1:-}" ] && [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
    echo "Hinweis: nicht eingecheckte Änderungen werden nicht gemessen." >&2
fi
# --no-local copies the objects as a clone from a server would; no build folder comes along.
git clone --quiet --no-local --no-checkout "$repo" "$ziel/repo"
git -C "$ziel/repo" checkout --quiet --detach "$commit"

echo "Commit $(git -C "$repo" log -1 --format='%h %s' "$commit" | cut -c1-100)"
echo "Kerne $kerne ($(taskset -c "$kerne" nproc) für den Lauf) von $(nproc --all), ohne Compiler-Cache"
echo "Last vorher: $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
(cd "$ziel/repo" && CCACHE_DISABLE=1 taskset -c "$kerne" /usr/bin/time -f "Gesamt: %e s, Prozessorzeit %U s Benutzer + %S s System" \
    bash scripts/test.sh) >"$protokoll" 2>&1 || status=$?
echo "Last nachher: $(cut -d' ' -f1-3 /proc/loadavg)"
# The tests that skipped themselves, with their reasons (scripts/uebersprungen.py), beside the times.
grep -E '^(Schritt |Gesamt: |Übersprungen: |[0-9]+ Tests übersprungen)' "$protokoll" || true
# The compile steps of the program's build (C and C++ sources, the unity batches counted once).
if [ -f "$ziel/repo/build/build.ninja" ]; then
    echo "Übersetzungsschritte (build/): $(ninja -C "$ziel/repo/build" -t targets all | grep -cE ': (CXX|C)_COMPILER__' || true)"
fi
if [ "$status" -ne 0 ]; then
    echo "Der Testbefehl ist fehlgeschlagen ($status); die Ausgabe steht in $protokoll." >&2
    exit "$status"
fi
[ "${KV_CI_BEHALTEN:-0}" = 1 ] || rm -f "$protokoll"
