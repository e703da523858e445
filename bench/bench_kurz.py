#!/usr/bin/env python3
"""Runs one bench once at a small size and checks what it prints (the BenchKurz tests).

    bench_kurz.py --figur REGEX [--figur REGEX ...] -- PROGRAM [ARGS...]

Fails when the program fails (its exit status, a failed test of its fixture), or when a figure
pattern matches no line of its output, or when a number a pattern captures is no finite number:
a bench that no longer runs or prints no figure fails the tests, not the reader of its page.
"""
import argparse
import math
import re
import subprocess
import sys


def pruefe(ausgabe: str, status: int, figuren: list[str]) -> list[str]:
    """The faults found in one run's output; empty when the run is sound."""
    fehler = []
    if status != 0:
        fehler.append(f"Die Messung endete mit dem Status {status}.")
    for zeile in ausgabe.splitlines():
        if "[  FAILED  ]" in zeile:
            fehler.append(f"Ein Schritt der Messung schlug fehl: {zeile.strip()}")
            break
    for muster in figuren:
        treffer = [m for m in re.finditer(muster, ausgabe, re.MULTILINE)]
        if not treffer:
            fehler.append(f"Keine Zeile der Ausgabe zeigt die Zahl /{muster}/.")
            continue
        for m in treffer:
            for wert in m.groups():
                try:
                    zahl = float(wert.replace(",", "."))
                except (TypeError, ValueError):
                    zahl = math.nan
                if not math.isfinite(zahl) or zahl < 0:
                    fehler.append(f"Die Zeile {m.group(0).strip()!r} zeigt keine gültige Zahl ({wert!r}).")
    return fehler


def selbsttest() -> None:
    gut = "x\nratio load: 1.25\n"
    assert pruefe(gut, 0, [r"ratio load: (\S+)"]) == []
    assert pruefe(gut, 1, [r"ratio load: (\S+)"])  # failed run
    assert pruefe("ratio load: nan\n", 0, [r"ratio load: (\S+)"])  # no figure
    assert pruefe("nothing\n", 0, [r"ratio load: (\S+)"])  # line missing
    assert pruefe("[  FAILED  ] A.B\nratio load: 1\n", 0, [r"ratio load: (\S+)"])


def main() -> int:
    argumente = sys.argv[1:]
    if argumente == ["--selbsttest"]:
        selbsttest()
        print("Selbsttest bestanden")
        return 0
    if "--" not in argumente:
        print(__doc__, file=sys.stderr)
        return 2
    trenner = argumente.index("--")
    parser = argparse.ArgumentParser()
    parser.add_argument("--figur", action="append", required=True)
    optionen = parser.parse_args(argumente[:trenner])
    programm = argumente[trenner + 1:]
    lauf = subprocess.run(programm, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    sys.stdout.write(lauf.stdout)
    fehler = pruefe(lauf.stdout, lauf.returncode, optionen.figur)
    for f in fehler:
        print(f"BenchKurz: {f}", file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
