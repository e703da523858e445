#!/usr/bin/env python3
"""Names every test a test run skipped, with the reason it gave, from Google Test's XML results.

ctest runs a whole test program as one test and shows its output only when it fails, so a test
that skips itself (GTEST_SKIP) passes without a word; the test programs write their results as XML
(GTEST_OUTPUT, set by tests/Testprogramme.cmake and by the sanitizer step of scripts/test.sh), and
this script reads them. A disabled test (DISABLED_) is named too.

Usage: scripts/uebersprungen.py <folder of XML files>...
Prints one line per skipped test, "Übersprungen: <Suite.Test> (<file>): <reason>", then their
number; a file that cannot be read is named and fails the run (status 1), so a broken result is
never taken for "nothing skipped".
"""
import os
import sys
import xml.etree.ElementTree as ET

QUELLE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def grund(text):
    # Google Test writes "<file>:<line>" and, on the next lines, the message of GTEST_SKIP().
    zeilen = [z.strip() for z in (text or "").splitlines() if z.strip() and z.strip() != "Skipped"]
    ort = ""
    if zeilen and ":" in zeilen[0] and zeilen[0].rsplit(":", 1)[1].isdigit():
        ort = zeilen.pop(0)
        # A file of the repository by its path there.
        if ort.startswith(QUELLE + os.sep):
            ort = ort[len(QUELLE) + 1 :]
    return " ".join(zeilen) or "ohne Angabe eines Grundes", ort


def main(ordner):
    dateien = []
    for o in ordner:
        if os.path.isdir(o):
            dateien += [os.path.join(o, n) for n in sorted(os.listdir(o)) if n.endswith(".xml")]
    funde, fehler = [], 0
    for datei in dateien:
        try:
            wurzel = ET.parse(datei).getroot()
        except (ET.ParseError, OSError) as e:
            print(f"{datei}: nicht lesbar ({e})", file=sys.stderr)
            fehler = 1
            continue
        programm = os.path.splitext(os.path.basename(datei))[0]
        for fall in wurzel.iter("testcase"):
            name = f"{fall.get('classname', '')}.{fall.get('name', '')}"
            uebersprungen = fall.find("skipped")
            if uebersprungen is not None or fall.get("result") == "skipped":
                text = uebersprungen.get("message") if uebersprungen is not None else ""
                if uebersprungen is not None and not text:
                    text = uebersprungen.text
                warum, ort = grund(text)
                funde.append(f"Übersprungen: {name} ({programm}{', ' + ort if ort else ''}): {warum}")
            elif fall.get("status") == "notrun" or fall.get("result") == "suppressed":
                funde.append(f"Übersprungen: {name} ({programm}): abgeschaltet (DISABLED_)")
    for f in funde:
        print(f)
    print(f"{len(funde)} Tests übersprungen ({len(dateien)} Ergebnisdateien gelesen).")
    return fehler


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print("Aufruf: scripts/uebersprungen.py <Ordner der XML-Ergebnisse>...", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
