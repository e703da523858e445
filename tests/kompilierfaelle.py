#!/usr/bin/env python3
"""The compile tests' cases that must not compile, checked by one compiler run per group.

Each case of a group used to be compiled on its own, and nearly all of its time went into the
headers it shares with the others (their templates instantiated again for each case). Here the
group's source is copied once per case into one file, each copy with its own KV_FAULT, in a
namespace of its own and under a file name of its own (`Fall<n>/<source>`, by #line): every error
the compiler reports is then known by the copy it comes from, and each case's test passes only
when an error of its own copy carries the case's message. A case that stops failing leaves its
copy without an error, and its test fails.

Usage: kompilierfaelle.py zusammen <output> <source> <case>...   writes the file of the copies
       kompilierfaelle.py bauen <build folder> <target> <log>    builds the target, keeps its output
       kompilierfaelle.py pruefen <log> <case> <pattern>         the case's own error has the message
       kompilierfaelle.py selbsttest                             the attribution on planted output
"""

import os
import re
import subprocess
import tempfile
import sys
from pathlib import Path

FALL = re.compile(r"(?:^|[\s'\"(/])Fall([0-9]+)/")
# A diagnostic of the compiler: "<file>:<line>:<column>: <kind>: ..." or "<file>: In ...:".
DIAGNOSE = re.compile(r"^\S[^:]*(?::[0-9]+(?::[0-9]+)?)?: ")


def zusammen(ausgabe, quelle, faelle):
    text = Path(quelle).read_text(encoding="utf-8")
    name = Path(quelle).name
    # The source's headers first, outside every namespace: in the copies they are then read
    # already (each has its guard) and declare nothing inside the case's namespace.
    teile = [
        "// Written by tests/kompilierfaelle.py from %s: one copy per case that must not compile." % name,
        *[zeile for zeile in text.splitlines() if zeile.startswith("#include")],
    ]
    for fall in faelle:
        teile += [
            "#define KV_FAULT %d" % int(fall),
            "namespace kv_fall_%d {" % int(fall),
            '#line 1 "Fall%d/%s"' % (int(fall), name),
            text,
            "}",
            "#undef KV_FAULT",
        ]
    neu = "\n".join(teile) + "\n"
    pfad = Path(ausgabe)
    if not pfad.exists() or pfad.read_text(encoding="utf-8") != neu:
        pfad.write_text(neu, encoding="utf-8")


def bauen(bau, ziel, log):
    lauf = subprocess.run(["cmake", "--build", bau, "--target", ziel], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    Path(log).write_bytes(lauf.stdout)
    sys.stdout.buffer.write(lauf.stdout[-4000:])
    # The build must fail (the cases do not compile); whether each for its own reason the
    # cases' tests say. A build that fails before the compiler ran leaves no error of a copy.
    return 0


def fehler(ausgabe):
    """The compiler's errors, each with the lines that lead to it (the functions and
    instantiations it lies in) and the notes after it."""
    bloecke = []
    kontext = []
    aktuell = None
    for zeile in ausgabe.splitlines():
        if not DIAGNOSE.match(zeile):
            # Source lines and carets shown under a diagnostic, ninja's and cmake's own lines.
            if aktuell is not None:
                aktuell.append(zeile)
            continue
        if ": error: " in zeile or ": fatal error: " in zeile:
            aktuell = kontext + [zeile]
            bloecke.append(aktuell)
            kontext = []
        elif ": note: " in zeile and aktuell is not None:
            aktuell.append(zeile)
        else:
            # The context of the next error ("In function", "In instantiation of", "required from").
            aktuell = None
            kontext.append(zeile)
    return bloecke


def faelle_von(block):
    """The cases an error comes from: the copies its own line and the lines leading to it name."""
    kopf = [z for z in block if ": note: " not in z]
    return {int(m) for z in kopf for m in FALL.findall(z)}


def pruefen(log, fall, muster):
    ausgabe = Path(log).read_text(encoding="utf-8", errors="replace")
    bloecke = fehler(ausgabe)
    eigene = [b for b in bloecke if int(fall) in faelle_von(b)]
    regel = re.compile(muster, re.DOTALL)
    for b in eigene:
        if regel.search("\n".join(b)):
            print("\n".join(b))
            return 0
    print("\n".join("\n".join(b) for b in eigene) or "(keine)")
    print(
        "Fall %s: kein Fehler der eigenen Kopie (Fall%s/) mit der Meldung »%s« (%d Fehler der Kopie, %d insgesamt)."
        % (fall, fall, muster, len(eigene), len(bloecke))
    )
    return 1


def selbsttest():
    ausgabe = "\n".join(
        [
            "FAILED: tests/x.o",
            "/q/Bindung.h: In instantiation of 'constexpr CTBindung<R> Bindung::JaNein(int) [with R = ERBSt1]':",
            "Fall6/Formzeile.cpp:57:5:   required from here",
            "/q/Bindung.h:216:34: error: static assertion failed: a record's yes/no pair is a stored answer",
            "  216 |     static_assert(false);",
            "      |                   ^~~~~",
            "/q/Bindung.h:216:34: note: 'false' evaluates to false",
            "Fall7/Formzeile.cpp: In function 'bool kv_fall_7::Gelesen(const K&)':",
            "Fall7/Formzeile.cpp:100:30: error: no match for 'operator==' (operand types are 'int' and 'int')",
            "/q/Wahl.h:12:5: note: candidate: 'bool operator==(Fall6/x)'",
            "Fall8/Formzeile.cpp:101:3: error: no match for 'operator!='",
        ]
    )
    bloecke = fehler(ausgabe)
    erwartet = [{6}, {7}, {8}]
    if [faelle_von(b) for b in bloecke] != erwartet:
        print("Selbsttest: Zuordnung %s statt %s" % ([faelle_von(b) for b in bloecke], erwartet))
        return 1
    datei, name = tempfile.mkstemp(suffix=".log")
    os.close(datei)
    pfad = Path(name)
    pfad.write_text(ausgabe, encoding="utf-8")
    try:
        ergebnisse = [
            pruefen(pfad, 6, "a record's yes/no pair is a stored answer"),
            pruefen(pfad, 7, "Formzeile.cpp:[0-9]+:[0-9]+: error: no match for .*operator=="),
            # Another case's message is not this case's.
            pruefen(pfad, 8, "operator=="),
            pruefen(pfad, 9, "error"),
        ]
    finally:
        pfad.unlink()
    if ergebnisse != [0, 0, 1, 1]:
        print("Selbsttest: Ergebnisse %s statt [0, 0, 1, 1]" % ergebnisse)
        return 1
    print("Selbsttest bestanden.")
    return 0


def main(argv):
    if len(argv) >= 4 and argv[1] == "zusammen":
        zusammen(argv[2], argv[3], argv[4:])
        return 0
    if len(argv) == 5 and argv[1] == "bauen":
        return bauen(argv[2], argv[3], argv[4])
    if len(argv) == 5 and argv[1] == "pruefen":
        return pruefen(argv[2], argv[3], argv[4])
    if len(argv) == 2 and argv[1] == "selbsttest":
        return selbsttest()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
