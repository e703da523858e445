#!/usr/bin/env bash
# Checks the layers as the programs load them: no global of the platform layers, the record
# library or the modules is defined in more than one of the program's files (each layer's state
# exists once in the process), and no library needs one of a layer above it (dependencies point
# one way, top to bottom).
# Usage: scripts/check-layers.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
# The libraries of the build tree that the program and its modules load, with the modules
# themselves; a library an older layout left in the tree is no part of the program.
programm="$build/host/varnel/varnel"
files=$( { for f in "$programm" "$build"/modules/*.so; do
               echo "$f"
               ldd "$f" | awk '$2 == "=>" { print $3 }'
           done; } | grep "^$build/" | sort -u)
# Strong definitions only, without the linker's own markers (text, data, bss, read-only data); weak ones (inline functions,
# templates) are merged by the loader. The C entry points every module library has under the same names are bound by
# the host through each library's own handle (dlsym), never by name across the process: they are each module's own.
dups=$(for f in $files; do
           nm --defined-only --extern-only "$f" | awk -v f="$(basename "$f")" '$2 ~ /^[TDBR]$/ && $3 !~ /^(_init|_fini|_edata|_end|__bss_start|__data_start|__dso_handle|__TMC_END__)$/ && !(f ~ /^lib(Quem|Palvorn)\.so$/ && $3 ~ /^(_InitModul|_DeInitModul|GetProjektName)$/) { print $3 "\t" f }'
       done | sort -u | awk -F'\t' '{ n[$1]++; w[$1] = w[$1] " " $2 } END { for (s in n) if (n[s] > 1) print s ":" w[s] }')
if [ -n "$dups" ]; then
    echo "Defined in more than one file of the program:" >&2
    echo "$dups" | c++filt | sort >&2
    exit 1
fi
# Our libraries from the bottom layer up: each may need only those before it.
reihe=(libkvplattform.so liborvid.so libxelortool.so libkordavel_law.so libKordavel.so libSarvik.so libambrel.so libambrel_qt.so libdervint.so libgristel.so
       libdervint_grid.so libdervint_qt.so libgristel_qt.so libkavrel.so libxelortool_qt.so libhalvex.so librepalt.so libgenericdbtool.so libsteuern_kern.so libsteuern_kern_qt.so libQuem.so libPalvorn.so)
falsch=""
for f in $files; do
    name=$(basename "$f")
    [ "$name" = varnel ] && continue
    rang=-1
    for i in "${!reihe[@]}"; do [ "${reihe[$i]}" = "$name" ] && rang=$i; done
    if [ "$rang" -lt 0 ]; then
        falsch="$falsch\n$name: not in the order of the layers below"
        continue
    fi
    for noetig in $(readelf -d "$f" | awk '/\(NEEDED\)/ { gsub(/[\[\]]/, "", $5); print $5 }'); do
        for i in "${!reihe[@]}"; do
            if [ "${reihe[$i]}" = "$noetig" ] && [ "$i" -ge "$rang" ]; then falsch="$falsch\n$name needs $noetig (a layer above it or beside it)"; fi
        done
    done
done
if [ -n "$falsch" ]; then
    echo -e "Dependencies against the direction of the layers:$falsch" >&2
    exit 1
fi
echo "Every global is defined once, and every library needs only those below it ($(echo $files | wc -w) files)."
