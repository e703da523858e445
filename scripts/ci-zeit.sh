#!/usr/bin/env bash
# Measures the test command (scripts/test.sh) as CI runs it: a fresh clone of a commit in a
# temporary folder, pinned to two cores, without the compiler cache. Prints the time of each
# step, the processor time of each test program of the sanitizer step, the whole run's clock and
# processor time, the number of compile steps of the build, and the machine's load before and
# after: on a busy machine the clock says little, the processor time says more. Given two commits
# it runs both at the same time, each on cores of its own, and sets their steps' processor times
# side by side (a change is measured against the commit before it under the same load). CI's time
# limit is stated in docs/aufbau.md ("Building and checking").
# Usage: scripts/ci-zeit.sh [commit [commit2]]   (default HEAD; changes not committed are not measured)
#   KV_CI_KERNE=0,1   the cores to run on (taskset list)
#   KV_CI_KERNE2=2,3  the cores of the second commit (none of them among KV_CI_KERNE)
#   KV_CI_BEHALTEN=1  keeps the clones; each run's full output stays beside its clone (<folder>.log)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commits=("$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}")")
kerne=("${KV_CI_KERNE:-0,1}")
if [ -n "${2:-}" ]; then
    commits+=("$(git -C "$repo" rev-parse --verify "$2^{commit}")")
    kerne+=("${KV_CI_KERNE2:-2,3}")
    kernliste() { taskset -c "$1" python3 -c 'import os; print("\n".join(map(str, os.sched_getaffinity(0))))' | sort; }
    gemeinsam=$(comm -12 <(kernliste "${kerne[0]}") <(kernliste "${kerne[1]}"))
    [ -z "$gemeinsam" ] || { echo "KV_CI_KERNE (${kerne[0]}) und KV_CI_KERNE2 (${kerne[1]}) teilen Kerne." >&2; exit 2; }
fi
ziele=()
trap '[ "${KV_CI_BEHALTEN:-0}" = 1 ] || rm -rf "${ziele[@]}"' EXIT

if [ -z "${1:-}" ] && [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
    echo "Hinweis: nicht eingecheckte Änderungen werden nicht gemessen." >&2
fi
for i in "${!commits[@]}"; do
    ziel=$(mktemp -d "${TMPDIR:-/tmp}/kv-ci.XXXXXX")
    ziele+=("$ziel")
    # mktemp makes the folder for its owner alone; a test runs the job as an unprivileged user,
    # who must reach the programs built inside it, as in a clone made the usual way.
    chmod 755 "$ziel"
    # --no-local copies the objects as a clone from a server would; no build folder comes along.
    git clone --quiet --no-local --no-checkout "$repo" "$ziel/repo"
    git -C "$ziel/repo" checkout --quiet --detach "${commits[$i]}"
    echo "Commit $((i + 1)): $(git -C "$repo" log -1 --format='%h %s' "${commits[$i]}" | cut -c1-100)"
    echo "  Kerne ${kerne[$i]} ($(taskset -c "${kerne[$i]}" nproc) für den Lauf) von $(nproc --all), ohne Compiler-Cache"
done
echo "Beginn: $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc --all) Kerne, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "Last vorher: $(cut -d' ' -f1-3 /proc/loadavg)"
laeufe=()
# Each run in a session of its own: the system shares the processor between sessions first, so
# two runs in one would share one session's part of a busy machine.
for i in "${!commits[@]}"; do
    (cd "${ziele[$i]}/repo" && CCACHE_DISABLE=1 setsid taskset -c "${kerne[$i]}" /usr/bin/time -f "Gesamt: %e s, Prozessorzeit %U s Benutzer + %S s System" \
        bash scripts/test.sh) >"${ziele[$i]}.log" 2>&1 &
    laeufe+=($!)
done
status=()
for i in "${!laeufe[@]}"; do
    rc=0
    wait "${laeufe[$i]}" || rc=$?
    status+=("$rc")
done
echo "Ende: $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Last nachher: $(cut -d' ' -f1-3 /proc/loadavg)"
fehler=0
for i in "${!commits[@]}"; do
    [ "${#commits[@]}" -eq 1 ] || echo "== Commit $((i + 1)) ($(git -C "$repo" log -1 --format=%h "${commits[$i]}"))"
    # The tests that skipped themselves, with their reasons (scripts/uebersprungen.py), beside the times.
    grep -E '^(Schritt |Programm |Gesamt: |Übersprungen: |[0-9]+ Tests übersprungen)' "${ziele[$i]}.log" || true
    # The compile steps of each tree's build (the objects it made, the unity batches counted once).
    for baum in build build-asan; do
        if [ -d "${ziele[$i]}/repo/$baum" ]; then
            echo "Übersetzungsschritte ($baum/): $(find "${ziele[$i]}/repo/$baum" -name '*.o' | wc -l)"
        fi
    done
    if [ "${status[$i]}" -ne 0 ]; then
        echo "Der Testbefehl ist fehlgeschlagen (${status[$i]}); die Ausgabe steht in ${ziele[$i]}.log." >&2
        fehler=1
    fi
done
if [ "${#commits[@]}" -eq 2 ]; then
    # The steps' processor times side by side (a step's name without what it counts in brackets).
    python3 - "${ziele[0]}.log" "${ziele[1]}.log" "$(git -C "$repo" log -1 --format=%h "${commits[0]}")" \
        "$(git -C "$repo" log -1 --format=%h "${commits[1]}")" <<'EOF'
import re, sys
def lies(datei):
    schritte, gesamt = {}, None
    for zeile in open(datei, encoding="utf-8", errors="replace"):
        m = re.match(r"Schritt (.*?)(?: \(.*\))?: (\d+) s, Prozessorzeit (\d+) s", zeile)
        if m:
            schritte[m.group(1)] = int(m.group(3))
        m = re.match(r"Gesamt: [\d.]+ s, Prozessorzeit ([\d.]+) s Benutzer \+ ([\d.]+) s System", zeile)
        if m:
            gesamt = float(m.group(1)) + float(m.group(2))
    return schritte, gesamt
a, ga = lies(sys.argv[1])
b, gb = lies(sys.argv[2])
print(f"Prozessorzeit je Schritt (s): {sys.argv[3]:>10} {sys.argv[4]:>10}")
for name in list(a) + [n for n in b if n not in a]:
    print(f"  {name[:40]:40} {a.get(name, '-'):>10} {b.get(name, '-'):>10}")
if ga and gb:
    print(f"  {'Gesamt':40} {ga:>10.0f} {gb:>10.0f}   ({gb / ga:.2f} von {sys.argv[3]})")
EOF
fi
[ "$fehler" -eq 0 ] || exit 1
[ "${KV_CI_BEHALTEN:-0}" = 1 ] || rm -f "${ziele[@]/%/.log}"
