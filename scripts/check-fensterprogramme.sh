#!/usr/bin/env bash
# Checks that every built test program that links Qt's widgets is counted among the window
# programs in the build's list (testprogramme.txt, lines "<target> <kind> <path> <parts>"): the sanitizer
# step of scripts/test.sh runs exactly those, so one counted as another kind would go unchecked
# there. The host's own test programs (kind "host") run in that step apart and are not judged; a
# program marked for that step (kind "sanitizer") is counted as a window program when it links them.
# A program not built in this tree is passed over.
# Usage: scripts/check-fensterprogramme.sh <build>/testprogramme.txt
#        scripts/check-fensterprogramme.sh --selbsttest <a program that links Qt's widgets>
set -euo pipefail

pruefe() {
    local liste=$1 name art pfad fehler=0
    [ -s "$liste" ] || { echo "$liste fehlt oder ist leer." >&2; return 1; }
    while read -r name art pfad _; do
        [ "$art" = sonst ] && [ -x "$pfad" ] || continue
        # grep reads to the end: with -q it would stop at the first match and ldd's broken pipe
        # would fail the pipeline (pipefail), hiding the finding.
        if ldd "$pfad" 2>/dev/null | grep 'libQt6Widgets' >/dev/null; then
            echo "$name linkt Qt-Widgets, steht in $liste aber nicht als Fensterprogramm." >&2
            fehler=1
        fi
    done <"$liste"
    return "$fehler"
}

if [ "${1:-}" = --selbsttest ]; then
    t=$(mktemp -d)
    trap 'rm -rf "$t"' EXIT
    printf 'test_ohne sonst %s\ntest_fenster fenster %s\n' "$(type -P true)" "$2" >"$t/liste.txt"
    pruefe "$t/liste.txt" || { echo "Selbsttest: ein richtig gezähltes Fensterprogramm wurde bemängelt." >&2; exit 1; }
    printf 'test_versteckt sonst %s\n' "$2" >>"$t/liste.txt"
    if pruefe "$t/liste.txt" 2>"$t/meldung"; then
        echo "Selbsttest: ein nicht gezähltes Fensterprogramm wurde nicht gefunden." >&2
        exit 1
    fi
    grep -q "test_versteckt linkt Qt-Widgets" "$t/meldung"
    echo "Selbsttest: ein Programm mit Qt-Widgets, das nicht als Fensterprogramm zählt, wird gefunden."
    exit 0
fi
pruefe "$1"
echo "Kein gebautes Testprogramm linkt Qt-Widgets, ohne als Fensterprogramm zu zählen."
