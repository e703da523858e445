#!/usr/bin/env bash
# Checks that every C++ source of the repository is formatted as .clang-format says; changes
# nothing. Lists the files that differ and fails if there are any.
# Usage: scripts/format-check.sh [files...]   (default: every tracked .cpp and .h file)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    echo "clang-format fehlt (Debian-Paket clang-format)." >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h' ':!:build/**')
fi
bad=()
for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
    printf 'Nicht formatiert (clang-format -i <Datei>):\n' >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "Alle ${#files[@]} Quelldateien sind formatiert."
