#!/usr/bin/env bash
# Checks that no global of the platform layers, the record library or the modules is defined in
# more than one of the program's files: each layer's state exists once in the process.
# Usage: scripts/check-layers.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
files=$(find "$build/platform" "$build/db" "$build/modules" -maxdepth 3 -name '*.so' | sort)
files="$files $build/host/varnel/varnel"
# Strong definitions only, without the linker's own markers (text, data, bss, read-only data); weak ones (inline functions,
# templates) are merged by the loader.
dups=$(for f in $files; do
           nm --defined-only --extern-only "$f" | awk -v f="$(basename "$f")" '$2 ~ /^[TDBR]$/ && $3 !~ /^(_init|_fini|_edata|_end|__bss_start|__data_start|__dso_handle|__TMC_END__)$/ { print $3 "\t" f }'
       done | sort -u | awk -F'\t' '{ n[$1]++; w[$1] = w[$1] " " $2 } END { for (s in n) if (n[s] > 1) print s ":" w[s] }')
if [ -n "$dups" ]; then
    echo "Defined in more than one file of the program:" >&2
    echo "$dups" | c++filt | sort >&2
    exit 1
fi
echo "Every global is defined once ($(echo $files | wc -w) files)."
