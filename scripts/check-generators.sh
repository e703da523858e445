#!/usr/bin/env bash
# Checks that the generated files in the repository are what their generators in tools/ write
# today: each generator runs into a folder of its own, and a file it writes that differs from the
# committed one (or is not committed) fails the check with its name. Run the generator named in
# the message and commit its output to mend it.
# The law data (data/law) are checked too when the folder of the statutory tables is given
# (argument 1 or KV_GESETZESTABELLEN); they are not part of the repository.
# Usage: scripts/check-generators.sh [folder of the statutory CSV tables]
set -euo pipefail
cd "$(dirname "$0")/.."
tabellen="${1:-${KV_GESETZESTABELLEN:-}}"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
status=0
# Debian's python3 where it is: a version manager's wrapper ahead of it in PATH costs about a
# second of processor time per start.
python=python3
[ ! -x /usr/bin/python3 ] || python=/usr/bin/python3
# generator | committed folder | further arguments before the output folder
laeufe=(
    "gen_erbst1_forms.py|App/Steuern/Erb/forms|"
    "gen_erbp13_forms.py|App/Steuern/Erb/forms|"
    "gen_erwerber_forms.py|App/Steuern/Erb/forms|"
    "gen_snkst1_forms.py|App/Steuern/Snk/forms|"
    "gen_snkp13_forms.py|App/Steuern/Snk/forms|"
    "gen_snkgua_forms.py|App/Steuern/Snk/forms|"
    "gen_bewertung_beschriftungen.py|App/Steuern/shared/bewertung|"
)
if [ -n "$tabellen" ]; then
    laeufe+=("gen_law_data.py|data/law|$tabellen")
else
    echo "Gesetzesdaten (data/law) nicht geprüft: kein Ordner der Gesetzestabellen angegeben" >&2
fi
for lauf in "${laeufe[@]}"; do
    IFS='|' read -r generator ordner vorher <<<"$lauf"
    ziel="$arbeit/${generator%.py}"
    mkdir -p "$ziel"
    if ! "$python" "tools/$generator" ${vorher:+"$vorher"} "$ziel" >"$arbeit/ausgabe" 2>&1; then
        echo "tools/$generator schlug fehl:" >&2
        cat "$arbeit/ausgabe" >&2
        status=1
        continue
    fi
    if [ -z "$(ls -A "$ziel")" ]; then
        echo "tools/$generator schrieb keine Datei" >&2
        status=1
        continue
    fi
    for datei in "$ziel"/*; do
        name=$(basename "$datei")
        if [ ! -f "$ordner/$name" ]; then
            echo "$ordner/$name: von tools/$generator geschrieben, aber nicht im Repository" >&2
            status=1
        elif ! cmp -s "$datei" "$ordner/$name"; then
            echo "$ordner/$name: weicht von der Ausgabe von tools/$generator ab" >&2
            diff -u "$ordner/$name" "$datei" | head -20 >&2 || true
            status=1
        fi
    done
done
exit "$status"
