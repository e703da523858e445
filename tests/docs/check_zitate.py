#!/usr/bin/env python3
# Refuses a citation of a law text by a file that is not in the repository ("erbstg-stand-2018-11.md:1490",
# a folder outside the clone): a reader of the sources cannot follow it. Cite the paragraph and the
# text's date ("§ 13b Abs. 2 ErbStG as of November 2018"), or keep the excerpt in the repository
# beside the test that reads it, as the tariff test does.
# Usage: check_zitate.py WURZEL [ORDNER...]   (the folders under WURZEL to read; default the sources)
import os
import re
import sys

ZITAT = re.compile(r"(?<![\w/.-])((?:[\w.-]*/)*[a-z]+-stand-\d{4}-\d{2}(?:-\d{2})?[\w-]*\.(?:md|csv))|(/work/shared/law|\.\./shared/law)")
# The code and its tests; the law data generator (tools/) reads the law folder by design, and the
# tables of data/law name their source.
ORDNER = ["App", "bench", "db", "host", "platform", "scripts", "tests"]
GEPFLANZT = os.path.join("tests", "docs", "zitate")
ENDUNGEN = (".cpp", ".h", ".py", ".sh", ".cmake", ".txt", ".csv")


def main():
    wurzel = os.path.abspath(sys.argv[1])
    ordner = sys.argv[2:] or ORDNER
    fehler = []
    for o in ordner:
        for verz, _, dateien in os.walk(os.path.join(wurzel, o)):
            if GEPFLANZT in os.path.relpath(verz, wurzel) and not o.startswith(GEPFLANZT):
                continue  # the check's own planted case
            for name in dateien:
                pfad = os.path.join(verz, name)
                # The build files name the planted case, not a law text.
                if not name.endswith(ENDUNGEN) or name == "CMakeLists.txt":
                    continue
                if os.path.abspath(pfad) == os.path.abspath(__file__):
                    continue
                with open(pfad, encoding="utf-8", errors="replace") as f:
                    for nr, zeile in enumerate(f, 1):
                        for datei, ordner_aussen in ZITAT.findall(zeile):
                            if ordner_aussen:
                                fehler.append(f"{os.path.relpath(pfad, wurzel)}:{nr}: {ordner_aussen} liegt außerhalb des Repositorys")
                                continue
                            basis = os.path.basename(datei)
                            if not Vorhanden(wurzel, basis):
                                fehler.append(f"{os.path.relpath(pfad, wurzel)}:{nr}: Gesetzestext {basis} liegt nicht im Repository")
    for f in fehler:
        print(f)
    if fehler:
        print(f"{len(fehler)} Zitate nennen Gesetzestexte außerhalb des Repositorys.")
        return 1
    print("Jedes Zitat eines Gesetzestexts nennt den Paragraphen oder einen Text im Repository.")
    return 0


_vorhanden = {}


def Vorhanden(wurzel, basis):
    if not _vorhanden:
        for verz, unter, dateien in os.walk(wurzel):
            unter[:] = [u for u in unter if not u.startswith(("build", "."))]
            for d in dateien:
                _vorhanden[d] = True
        _vorhanden[""] = True
    return basis in _vorhanden


if __name__ == "__main__":
    sys.exit(main())
