#!/usr/bin/env bash
# Checks that every C++ source of the repository is formatted as .clang-format says; changes
# nothing. Lists the files that differ and fails if there are any. Runs on all cores: one
# clang-format per batch of files, the batches side by side.
# Usage: scripts/format-check.sh [files...]   (default: every tracked .cpp and .h file; without
# git every .cpp and .h file outside the build folders)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    echo "clang-format fehlt (Debian-Paket clang-format)." >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    # In a clone the tracked files; in a tree without git (an exported copy) the sources found
    # outside the build folders.
    if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        mapfile -t files < <(git ls-files -- '*.cpp' '*.h' ':!:build/**')
    else
        mapfile -t files < <(find . \( -path './build*' -o -path './.git' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
            sed 's|^\./||' | sort)
    fi
fi
jobs=$(nproc 2>/dev/null || echo 2)
# Each batch prints the names of its files that differ; clang-format names the file in its
# first warning line ("<file>:<line>:<col>: error: code should be clang-formatted").
out=$(mktemp)
trap 'rm -f "$out"' EXIT
rc=0
printf '%s\0' "${files[@]}" |
    xargs -0 -r -P "$jobs" -n 40 clang-format --dry-run -Werror >/dev/null 2>"$out" || rc=$?
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' "$out" |
    sort -u)
# A failure that names no unformatted file (a missing file, a broken .clang-format) is not a pass.
if [ "$rc" -ne 0 ] && [ ${#bad[@]} -eq 0 ]; then
    echo "Die Formatprüfung ist fehlgeschlagen:" >&2
    cat "$out" >&2
    exit 2
fi
if [ ${#bad[@]} -gt 0 ]; then
    printf 'Nicht formatiert (clang-format -i <Datei>):\n' >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "Alle ${#files[@]} Quelldateien sind formatiert."
