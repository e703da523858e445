#!/usr/bin/env bash
# Checks the layers as the programs load them: no global of the platform layers, the record
# library or the modules is defined in more than one of the program's files (each layer's state
# exists once in the process), and no library needs one of a layer above it (dependencies point
# one way, top to bottom).
# In the sources, no file of the platform layer includes a header of the record library (db/ and
# its groups are the record library's include folders): the platform layer sits below it.
# Usage: scripts/check-layers.sh [build folder]
#        scripts/check-layers.sh --selbsttest   (plants such an include and checks that it is found)
set -euo pipefail
cd "$(dirname "$0")/.."

# Each include of a source under $1/platform that names a header of $1/db or one of its groups,
# unless the platform has a header of that name itself (beside the file or in its include folders).
db_includes() {
    local quelle=$1 datei inc d
    grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$quelle/platform" --include='*.cpp' --include='*.h' 2>/dev/null |
        sed -E 's/^([^:]+):.*"([^"]+)"$/\1\t\2/' | while IFS=$'\t' read -r datei inc; do
        [ -f "${datei%/*}/$inc" ] && continue
        compgen -G "$quelle/platform/*/include/$inc" >/dev/null && continue
        for d in "$quelle/db" "$quelle"/db/*/; do
            if [ -f "$d/$inc" ]; then
                echo "${datei#"$quelle"/} includes $inc of the record library"
                break
            fi
        done
    done
}

if [ "${1:-}" = --selbsttest ]; then
    t=$(mktemp -d)
    trap 'rm -rf "$t"' EXIT
    mkdir -p "$t/db/law" "$t/platform/p/include/p"
    echo '#pragma once' >"$t/db/law/Tabelle.h"
    echo '#pragma once' >"$t/platform/p/include/p/Eigen.h"
    printf '#include "p/Eigen.h"\n#include <vector>\n' >"$t/platform/p/a.cpp"
    [ -z "$(db_includes "$t")" ] || { echo "Selbsttest: found where there is nothing" >&2; exit 1; }
    echo '#include "law/Tabelle.h"' >>"$t/platform/p/a.cpp"
    [ -n "$(db_includes "$t")" ] || { echo "Selbsttest: not found: an include of the law header in the platform layer" >&2; exit 1; }
    echo "Selbsttest: the include of a record library header in the platform layer is found."
    exit 0
fi

nach_oben=$(db_includes "$PWD")
if [ -n "$nach_oben" ]; then
    echo "The platform layer includes the record library above it:" >&2
    echo "$nach_oben" >&2
    exit 1
fi

build="$(cd "${1:-build}" && pwd)"
# The libraries of the build tree that the program and its modules load, with the modules
# themselves; a library an older layout left in the tree is no part of the program.
programm="$build/host/varnel/varnel"
# One run of each tool over all the files (ldd, nm and readelf each take many): a program started
# per file cost most of the check's processor time.
files=$( { printf '%s\n' "$programm" "$build"/modules/*.so
           ldd "$programm" "$build"/modules/*.so | awk '$2 == "=>" { print $3 }'; } | grep "^$build/" | sort -u)
# Strong definitions only, without the linker's own markers (text, data, bss, read-only data); weak ones (inline functions,
# templates) are merged by the loader. The C entry points every module library has under the same names are bound by
# the host through each library's own handle (dlsym), never by name across the process: they are each module's own.
# (nm -A starts each line with the file's path and a colon, before the address.)
# shellcheck disable=SC2086
dups=$(nm -A --defined-only --extern-only $files |
       awk '{ f = $1; sub(/:[^:]*$/, "", f); sub(/.*\//, "", f) }
            $2 ~ /^[TDBR]$/ && $3 !~ /^(_init|_fini|_edata|_end|__bss_start|__data_start|__dso_handle|__TMC_END__)$/ && !(f ~ /^lib(Quem|Palvorn)\.so$/ && $3 ~ /^(_InitModul|_DeInitModul|GetProjektName)$/) { print $3 "\t" f }' |
       sort -u | awk -F'\t' '{ n[$1]++; w[$1] = w[$1] " " $2 } END { for (s in n) if (n[s] > 1) print s ":" w[s] }')
if [ -n "$dups" ]; then
    echo "Defined in more than one file of the program:" >&2
    echo "$dups" | c++filt | sort >&2
    exit 1
fi
# Our libraries from the bottom layer up: each may need only those before it.
reihe=(libkvplattform.so liborvid.so libxelortool.so libkordavel_law.so libKordavel.so libSarvik.so libambrel.so libambrel_qt.so libdervint.so libgristel.so
       libdervint_grid.so libdervint_qt.so libgristel_qt.so libkavrel.so libxelortool_qt.so libhalvex.so librepalt.so libgenericdbtool.so libsteuern_kern.so libsteuern_kern_qt.so libQuem.so libPalvorn.so)
# What each file needs by name, as "file needed" lines (readelf names each file before its section).
# shellcheck disable=SC2086
noetig_alle=$(readelf -d $files | awk '/^File: / { f = $2; sub(/.*\//, "", f) } /\(NEEDED\)/ { gsub(/[\[\]]/, "", $5); print f, $5 }')
falsch=""
for f in $files; do
    name=${f##*/}
    [ "$name" = varnel ] && continue
    rang=-1
    for i in "${!reihe[@]}"; do [ "${reihe[$i]}" = "$name" ] && rang=$i; done
    if [ "$rang" -lt 0 ]; then
        falsch="$falsch\n$name: not in the order of the layers below"
        continue
    fi
    while read -r wer noetig; do
        [ "$wer" = "$name" ] || continue
        for i in "${!reihe[@]}"; do
            if [ "${reihe[$i]}" = "$noetig" ] && [ "$i" -ge "$rang" ]; then falsch="$falsch\n$name needs $noetig (a layer above it or beside it)"; fi
        done
    done <<<"$noetig_alle"
done
if [ -n "$falsch" ]; then
    echo -e "Dependencies against the direction of the layers:$falsch" >&2
    exit 1
fi
echo "Every global is defined once, and every library needs only those below it ($(echo $files | wc -w) files)."
