#!/usr/bin/env python3
"""Names every test a test run skipped, with the reason it gave, from Google Test's XML results.

ctest runs a whole test program as one test and shows its output only when it fails, so a test
that skips itself (GTEST_SKIP) passes without a word; the test programs write their results as XML
(GTEST_OUTPUT, set by tests/Testprogramme.cmake and by the sanitizer step of scripts/test.sh), and
this script reads them. A disabled test (DISABLED_) is named too.

Usage: scripts/uebersprungen.py [--erwartet N | --ctest <build folder>] <folder of XML files>...
Prints one line per skipped test, "Übersprungen: <Suite.Test> (<file>): <reason>", then their
number; a file that cannot be read is named and fails the run (status 1), so a broken result is
never taken for "nothing skipped". The number of result files is checked against the programs
run: --erwartet gives it, --ctest reads it from the tests of a build folder that write one (each
missing file is named); fewer or more fail the run, so a program that wrote no result is never
taken for one that skipped nothing.
"""
import json
import os
import subprocess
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


def ctest_ergebnisse(bau):
    """The result files the tests of the build folder write (GTEST_OUTPUT in their environment)."""
    aus = subprocess.run(["ctest", "--test-dir", bau, "--show-only=json-v1"], capture_output=True, text=True, check=True).stdout
    namen = set()
    for test in json.loads(aus).get("tests", []):
        for eigenschaft in test.get("properties", []):
            if eigenschaft.get("name") != "ENVIRONMENT":
                continue
            for wert in eigenschaft.get("value", []):
                if wert.startswith("GTEST_OUTPUT=xml:"):
                    namen.add(os.path.basename(wert[len("GTEST_OUTPUT=xml:") :]))
    return namen


def main(ordner, erwartet=None, erwartete_namen=None):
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
    if erwartete_namen is not None:
        gelesen = {os.path.basename(d) for d in dateien}
        for n in sorted(erwartete_namen - gelesen):
            print(f"Ergebnisdatei fehlt: {n} (das Programm hat kein Ergebnis geschrieben)", file=sys.stderr)
        erwartet = len(erwartete_namen)
    if erwartet is not None and len(dateien) != erwartet:
        print(f"{len(dateien)} Ergebnisdateien statt {erwartet} für die gelaufenen Programme.", file=sys.stderr)
        fehler = 1
    return fehler


if __name__ == "__main__":
    argumente = sys.argv[1:]
    erwartet, namen = None, None
    if len(argumente) >= 2 and argumente[0] == "--erwartet":
        erwartet = int(argumente[1])
        argumente = argumente[2:]
    elif len(argumente) >= 2 and argumente[0] == "--ctest":
        namen = ctest_ergebnisse(argumente[1])
        argumente = argumente[2:]
    if not argumente:
        print("Aufruf: scripts/uebersprungen.py [--erwartet N | --ctest <Baum>] <Ordner der XML-Ergebnisse>...", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(argumente, erwartet, namen))
