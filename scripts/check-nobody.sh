#!/usr/bin/env bash
# A test that starts a program of the build as another user (setuid, then a start of the
# program) goes through the helper that copies the program and its libraries where that user
# reaches them (NobodyErreicht, then AlsNobody in tests/host/kvjob/KvjobTest.cpp): a clone in a
# folder only its owner enters (a home of mode 700) is out of that user's reach, and the start
# fails with status 127. Names every test file that changes the user beside a start of a program
# in a function other than AlsNobody. Usage: scripts/check-nobody.sh [folder of tests]
set -euo pipefail
ordner=${1:-"$(dirname "$0")/../tests"}
fehler=0
while IFS= read -r datei; do
    grep -q 'kvtest::Starte\|execv\|execl' "$datei" || continue
    # Every line that changes the user must lie in AlsNobody: the function that starts the copy.
    awk -v datei="$datei" '
        /AlsNobody\(const/ { inHelfer = 1; tiefe = 0 }
        inHelfer { n = gsub(/\{/, "{"); m = gsub(/\}/, "}"); tiefe += n - m; if (tiefe <= 0 && (n + m) > 0) inHelfer = 0; next }
        /setuid\(/ { printf "%s:%d: startet ein Programm des Baus als anderer Benutzer ohne AlsNobody (der Benutzer erreicht den Bau in einem Ordner mit Modus 700 nicht).\n", datei, NR; fehler = 1 }
        END { exit fehler }' "$datei" || fehler=1
done < <(grep -rl 'setuid(' "$ordner" --include='*.cpp' --include='*.h' --exclude-dir=cmake)
exit "$fehler"
