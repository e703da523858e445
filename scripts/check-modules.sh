#!/usr/bin/env bash
# Checks that the two tax modules stay apart: no source of the gift module (App/Steuern/Snk) or of
# its tests includes a header that lives only in the inheritance module or its tests
# (App/Steuern/Erb with the headers its build generates, tests/App/Steuern/Erb), nor the other way
# round; neither module library links the other, neither by name (NEEDED of the built library) nor
# by folding in the other's objects or static libraries (the link step in the build tree); and no
# test program of one module links the other module. What both use lives in the tax-module core,
# App/Steuern/shared, and in the tests' shared support (tests/App/Steuern/shared/support).
# Usage: scripts/check-modules.sh [build folder] [source folder]
#        scripts/check-modules.sh --selbsttest   (plants a crossing and checks that it is found)
set -euo pipefail

pruefe() {
    local build=$1 quelle=$2
    local erb=App/Steuern/Erb snk=App/Steuern/Snk
    local tmp
    tmp=$(mktemp -d)
    aufraeumen+=("$tmp")
    # The headers by where they live: a module's folder (and what its build generates), or
    # anywhere else (core, record library, platform, tests).
    # The build generates headers into "generated" folders only. A module's headers: its folder,
    # what its build generates, and its tests' folder. One walk of each tree, sorted by one awk:
    # every program started costs (the self-test runs this a dozen times).
    : >"$tmp/nur_erb"
    : >"$tmp/nur_snk"
    {
        find "$quelle" -path "$quelle/build*" -prune -o -path "$quelle/.git" -prune -o -name '*.h' -printf 'q %P\n'
        find "$build" -path '*/generated/*.h' -printf 'b %P\n' 2>/dev/null
    } | awk -v erb="$erb/" -v snk="$snk/" -v nur_erb="$tmp/nur_erb" -v nur_snk="$tmp/nur_snk" '
        {
            pfad = substr($0, 3); name = pfad; sub(/.*\//, "", name)
            if (index(pfad, erb) == 1 || ($1 == "q" && index(pfad, "tests/" erb) == 1)) e[name] = 1
            else if (index(pfad, snk) == 1 || ($1 == "q" && index(pfad, "tests/" snk) == 1)) s[name] = 1
            else sonst[name] = 1
        }
        # Headers only the other module has.
        END {
            for (n in e) if (!(n in s) && !(n in sonst)) print n > nur_erb
            for (n in s) if (!(n in e) && !(n in sonst)) print n > nur_snk
        }'

    local fehler=""
    # `seite`: the folders of one module and its tests; `fremd`: the other module's folder (its
    # tests' folder is judged alike) and the headers only it and its tests have.
    kreuzt() {
        local fremd=$1 nur=$2
        shift 2
        local ordner da=()
        for ordner in "$@"; do
            [ -d "$quelle/$ordner" ] && da+=("$quelle/$ordner")
        done
        [ "${#da[@]}" -gt 0 ] || return 0
        { grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.in' \
            "${da[@]}" || true; } | awk -v nur="$nur" -v quelle="$quelle/" -v fremd="$quelle/$fremd/" -v fremdtests="$quelle/tests/$fremd/" '
            BEGIN { while ((getline h < nur) > 0) nurda[h] = 1 }
            # A path with "." and ".." folded away.
            function normal(p,    teile, n, i, k, aus) {
                n = split(p, teile, "/"); k = 0
                for (i = 1; i <= n; i++) {
                    if (teile[i] == "." || (teile[i] == "" && i > 1)) continue
                    if (teile[i] == "..") { if (k > 1) k--; continue }
                    aus[++k] = teile[i]
                }
                p = aus[1]
                for (i = 2; i <= k; i++) p = p "/" aus[i]
                return p
            }
            {
                datei = $0; sub(/:.*/, "", datei)
                pfad = $0; sub(/^[^"]*"/, "", pfad); sub(/".*$/, "", pfad)
                name = pfad; sub(/.*\//, "", name)
                neben = datei; sub(/\/[^\/]*$/, "", neben); neben = neben "/" pfad
                # A file next to the including one is judged by where it lies, any other by where
                # a header of its name lives.
                if ((getline zeile < neben) >= 0) {
                    close(neben)
                    n = normal(neben)
                    if (index(n, fremd) == 1 || index(n, fremdtests) == 1) print substr(datei, length(quelle) + 1) ": #include \"" pfad "\""
                } else if (name in nurda) print substr(datei, length(quelle) + 1) ": #include \"" pfad "\""
            }'
    }
    local snk_nach_erb erb_nach_snk
    snk_nach_erb=$(kreuzt "$erb" "$tmp/nur_erb" "$snk" tests/"$snk")
    erb_nach_snk=$(kreuzt "$snk" "$tmp/nur_snk" "$erb" tests/"$erb")
    [ -z "$snk_nach_erb" ] || fehler+="The gift module includes headers of the inheritance module:\n$snk_nach_erb\n"
    [ -z "$erb_nach_snk" ] || fehler+="The inheritance module includes headers of the gift module:\n$erb_nach_snk\n"

    # The libraries as built: what each needs by name.
    local quem="$build/modules/libQuem.so" palvorn="$build/modules/libPalvorn.so"
    braucht() { readelf -d "$1" 2>/dev/null | awk '/\(NEEDED\)/ { gsub(/[\[\]]/, "", $5); print $5 }'; }
    if [ -e "$palvorn" ] && braucht "$palvorn" | grep -qx 'libQuem.so'; then fehler+="libPalvorn.so needs libQuem.so\n"; fi
    if [ -e "$quem" ] && braucht "$quem" | grep -qx 'libPalvorn.so'; then fehler+="libQuem.so needs libPalvorn.so\n"; fi
    # The link step of each module library in the build tree: no object, static library or shared
    # library of the other module's folder goes into it.
    if [ -f "$build/build.ninja" ]; then
        # A build tree: both libraries must be there to be judged.
        for b in "$quem" "$palvorn"; do [ -e "$b" ] || fehler+="$(basename "$b") is not built: build it before this check\n"; done
        # One read of the build file for four findings, each line tagged: P a part of the gift
        # library from the inheritance module, Q the other way round (the link step of each module
        # library: every line of its build statement); S "program: part" for a program with
        # objects of the gift module's tests that links a part of the inheritance module, E the
        # other way round.
        local funde art teil p="" q="" tsnk="" terb=""
        funde=$(awk -v fe="(^|/)$erb/|libQuem[.]so\$" -v fs="(^|/)$snk/|libPalvorn[.]so\$" -v te="tests/$erb/" -v ts="tests/$snk/" '
            function programm(    i, n, teile, eigen_s, eigen_e) {
                if (prog == "") return
                n = split(inhalt, teile, " ")
                for (i = 1; i <= n; i++) if (teile[i] ~ /\.o$/) {
                    if (index(teile[i], ts) == 1) eigen_s = 1
                    if (index(teile[i], te) == 1) eigen_e = 1
                }
                for (i = 1; i <= n; i++) if (teile[i] ~ /\.(o|a|so)$/) {
                    if (eigen_s && teile[i] ~ fe) print "S\t" prog ": " teile[i]
                    if (eigen_e && teile[i] ~ fs) print "E\t" prog ": " teile[i]
                }
            }
            /^build / { programm(); prog = ""; inhalt = ""; bib = "" }
            /^build / && /_EXECUTABLE_LINKER__/ { prog = $2; sub(/:$/, "", prog) }
            prog != "" { inhalt = inhalt " " $0 }
            /^build / && index($0, "modules/libPalvorn.so:") { bib = "P" }
            /^build / && index($0, "modules/libQuem.so:") { bib = "Q" }
            bib != "" { for (i = 1; i <= NF; i++) if ($i ~ /\.(o|a|so)$/ && $i ~ (bib == "P" ? fe : fs)) print bib "\t" $i }
            END { programm() }
        ' "$build/build.ninja" | sort -u)
        while IFS=$'\t' read -r art teil; do
            case "$art" in
                P) p+="$teil"$'\n' ;;
                Q) q+="$teil"$'\n' ;;
                S) tsnk+="$teil"$'\n' ;;
                E) terb+="$teil"$'\n' ;;
            esac
        done <<<"$funde"
        [ -z "$p" ] || fehler+="libPalvorn.so is linked from the inheritance module's parts:\n${p%$'\n'}\n"
        [ -z "$q" ] || fehler+="libQuem.so is linked from the gift module's parts:\n${q%$'\n'}\n"
        # The test programs: one whose own objects lie in a module's tests links nothing of the
        # other module (its library, objects or static libraries, nor its tests' objects).
        [ -z "$tsnk" ] || fehler+="A test program of the gift module links the inheritance module:\n${tsnk%$'\n'}\n"
        [ -z "$terb" ] || fehler+="A test program of the inheritance module links the gift module:\n${terb%$'\n'}\n"
    fi
    if [ -n "$fehler" ]; then
        echo -e "$fehler" >&2
        return 1
    fi
    echo "The modules stay apart: no include across App/Steuern/Erb and App/Steuern/Snk (nor their tests), neither library links the other, no test program of one links the other module."
}

selbsttest() {
    local t
    t=$(mktemp -d)
    aufraeumen+=("$t")
    mkdir -p "$t/src/App/Steuern/Erb/main" "$t/src/App/Steuern/Snk/main" "$t/src/App/Steuern/shared" "$t/build/modules"
    echo '#pragma once' >"$t/src/App/Steuern/Erb/main/QuemNurHier.h"
    echo '#pragma once' >"$t/src/App/Steuern/Snk/main/PalvornNurHier.h"
    echo '#pragma once' >"$t/src/App/Steuern/shared/Beide.h"
    printf '#include "Beide.h"\n#include "PalvornNurHier.h"\n' >"$t/src/App/Steuern/Snk/main/Gift.cpp"
    printf '#include "Beide.h"\n#include "QuemNurHier.h"\n' >"$t/src/App/Steuern/Erb/main/Erbe.cpp"
    local ok=1
    erwarte() {
        local wie=$1 was=$2
        if pruefe "$t/build" "$t/src" >/dev/null 2>&1; then
            [ "$wie" = gut ] || { echo "Selbsttest: not found: $was" >&2; ok=0; }
        else
            [ "$wie" = schlecht ] || { echo "Selbsttest: found where there is nothing: $was" >&2; ok=0; }
        fi
    }
    erwarte gut "a tree whose modules include only their own and the core's headers"
    echo '#include "QuemNurHier.h"' >>"$t/src/App/Steuern/Snk/main/Gift.cpp"
    erwarte schlecht "an include of an inheritance header in the gift module"
    sed -i '$d' "$t/src/App/Steuern/Snk/main/Gift.cpp"
    echo '#include "../../Snk/main/PalvornNurHier.h"' >>"$t/src/App/Steuern/Erb/main/Erbe.cpp"
    erwarte schlecht "an include of a gift header by a relative path in the inheritance module"
    sed -i '$d' "$t/src/App/Steuern/Erb/main/Erbe.cpp"
    mkdir -p "$t/build/App/Steuern/Erb/generated"
    echo '#pragma once' >"$t/build/App/Steuern/Erb/generated/QuemErzeugt.h"
    echo '#include "QuemErzeugt.h"' >>"$t/src/App/Steuern/Snk/main/Gift.cpp"
    erwarte schlecht "an include of a header the inheritance module's build generates"
    sed -i '$d' "$t/src/App/Steuern/Snk/main/Gift.cpp"
    erwarte gut "the tree again without the planted includes"
    # The modules' tests: a gift test that includes a fixture of the inheritance tests.
    mkdir -p "$t/src/tests/App/Steuern/Erb" "$t/src/tests/App/Steuern/Snk" "$t/src/tests/App/Steuern/shared/support"
    echo '#pragma once' >"$t/src/tests/App/Steuern/Erb/QuemNurTest.h"
    echo '#pragma once' >"$t/src/tests/App/Steuern/shared/support/BeideTest.h"
    printf '#include "BeideTest.h"\n#include "PalvornNurHier.h"\n' >"$t/src/tests/App/Steuern/Snk/GiftTest.cpp"
    erwarte gut "a gift test that includes its module's and the shared tests' headers"
    echo '#include "QuemNurTest.h"' >>"$t/src/tests/App/Steuern/Snk/GiftTest.cpp"
    erwarte schlecht "an include of an inheritance test's header in a gift test"
    sed -i '$d' "$t/src/tests/App/Steuern/Snk/GiftTest.cpp"
    echo '#include "../Erb/QuemNurTest.h"' >>"$t/src/tests/App/Steuern/Snk/GiftTest.cpp"
    erwarte schlecht "an include of an inheritance test's header by a relative path in a gift test"
    sed -i '$d' "$t/src/tests/App/Steuern/Snk/GiftTest.cpp"
    # A gift library that needs the inheritance library by name.
    if command -v cc >/dev/null; then
        echo 'int quem(void) { return 1; }' | cc -shared -fPIC -x c - -o "$t/build/modules/libQuem.so"
        echo 'int quem(void); int palvorn(void) { return quem(); }' |
            cc -shared -fPIC -x c - -o "$t/build/modules/libPalvorn.so" -L"$t/build/modules" -Wl,--no-as-needed -lQuem
        erwarte schlecht "libPalvorn.so needing libQuem.so"
        echo 'int palvorn(void) { return 2; }' | cc -shared -fPIC -x c - -o "$t/build/modules/libPalvorn.so"
        erwarte gut "libPalvorn.so on its own"
    fi
    # A link step that folds a static library of the inheritance module into the gift library.
    printf 'build modules/libPalvorn.so: CXX_SHARED_LIBRARY_LINKER__Palvorn_RelWithDebInfo App/Steuern/Snk/CMakeFiles/Palvorn.dir/main/Gift.cpp.o App/Steuern/Erb/listen/libquem_listen.a\n' \
        >"$t/build/build.ninja"
    erwarte schlecht "the gift library linked with a static library of the inheritance module"
    printf 'build modules/libPalvorn.so: CXX_SHARED_LIBRARY_LINKER__Palvorn_RelWithDebInfo App/Steuern/Snk/CMakeFiles/Palvorn.dir/main/Gift.cpp.o App/Steuern/shared/libsteuern_kern.so\n' \
        >"$t/build/build.ninja"
    erwarte gut "the gift library linked with the core"
    # A gift test program that links the inheritance module; one of the shared tests may link both.
    local gift='build modules/libPalvorn.so: CXX_SHARED_LIBRARY_LINKER__Palvorn_RelWithDebInfo App/Steuern/Snk/CMakeFiles/Palvorn.dir/main/Gift.cpp.o\n'
    printf "$gift"'build tests/App/Steuern/Snk/test_gift: CXX_EXECUTABLE_LINKER__test_gift_RelWithDebInfo tests/App/Steuern/Snk/CMakeFiles/test_gift.dir/GiftTest.cpp.o | modules/libPalvorn.so\n  LINK_LIBRARIES = modules/libPalvorn.so  modules/libQuem.so\n' \
        >"$t/build/build.ninja"
    erwarte schlecht "a gift test program linking the inheritance library"
    printf "$gift"'build tests/App/Steuern/Erb/test_erbe: CXX_EXECUTABLE_LINKER__test_erbe_RelWithDebInfo tests/App/Steuern/Erb/CMakeFiles/test_erbe.dir/ErbeTest.cpp.o tests/App/Steuern/Snk/CMakeFiles/test_gift.dir/GiftTest.cpp.o\n' \
        >"$t/build/build.ninja"
    erwarte schlecht "an inheritance test program with a gift test's object"
    printf "$gift"'build tests/App/Steuern/Snk/test_gift: CXX_EXECUTABLE_LINKER__test_gift_RelWithDebInfo tests/App/Steuern/Snk/CMakeFiles/test_gift.dir/GiftTest.cpp.o | modules/libPalvorn.so\nbuild tests/App/Steuern/shared/test_beide: CXX_EXECUTABLE_LINKER__test_beide_RelWithDebInfo tests/App/Steuern/shared/CMakeFiles/test_beide.dir/BeideTest.cpp.o | modules/libPalvorn.so modules/libQuem.so\n' \
        >"$t/build/build.ninja"
    erwarte gut "a gift test program on the gift library, a shared test on both"
    [ "$ok" = 1 ] || return 1
    echo "Selbsttest: every planted crossing was found."
}

aufraeumen=()
trap 'rm -rf "${aufraeumen[@]}"' EXIT
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--selbsttest" ]; then
    selbsttest
else
    pruefe "$(cd "${1:-build}" && pwd)" "$(cd "${2:-.}" && pwd)"
fi
