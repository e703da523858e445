#!/usr/bin/env bash
# No function of the tax modules and their shared core is more complex than a reader can follow:
# fails on a function in App/ (its .cpp and .h files) whose modified McCabe count (pmccabe, first
# column) is over the limit. Usage: scripts/check-komplexitaet.sh [limit, default 40]
set -euo pipefail
cd "$(dirname "$0")/.."
grenze=${1:-40}
command -v pmccabe >/dev/null || { echo "pmccabe fehlt (scripts/setup.sh installiert es)." >&2; exit 1; }
fehler=$(mktemp)
trap 'rm -f "$fehler"' EXIT
zu_hoch=$(find App \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 pmccabe 2>"$fehler" | awk -v g="$grenze" '$1 > g' | sort -rn)
# pmccabe does not follow every C++ construct (lambdas in brace lists, some templates): it counts
# the functions it can still read in such a file. Name those files, so no one takes them as measured
# whole.
if [ -s "$fehler" ]; then
    echo "Hinweis: pmccabe liest $(grep -o '^"[^"]*"' "$fehler" | sort -u | wc -l) Dateien nicht ganz (dort nicht jede Funktion gezählt):" >&2
    grep -o '^"[^"]*"' "$fehler" | sort -u | tr -d '"' | sed 's/^/  /' >&2
fi
if [ -n "$zu_hoch" ]; then
    echo "Funktionen über der Komplexität $grenze (Zählung, Datei(Zeile): Funktion):" >&2
    echo "$zu_hoch" | awk '{ printf "  %s  %s %s\n", $1, $6, $7 }' >&2
    exit 1
fi
