#!/usr/bin/env python3
"""Refuses what the type of a stored answer cannot refuse by itself.

A stored yes/no answer or single mark is a type of its own (benvar::JaNein::Gespeichert, declared
JN16, JN32, MARK16 or MARK32 in a member list and read through its declaration, db/engine/
Antwort.h): the compiler refuses it as a number, as a truth value, compared, copied into a
number, read through a member pointer or written from a number. What is left to this check:

- the stored word itself is handled only where it belongs: the one reading (antwort::detail, in
  db/engine/Antwort.h), the form layer's boxes (CTJaNeinZugang, platform/dervint), and the tests
  (KvPruefWort, kvtest::Wort, kvtest::Setze, tests/support/GespeichertesWort.h); a word taken
  over unread (SetzeGespeichertesWort) is set only by the tests;
- the form layer's functions of a pair's boxes (Bindung::Marken, Speichere, Klicke, OhneWort,
  FormWort) are used by forms and dialogs, never by the computations, lists, printouts or jobs;
- every member of an answer kind is declared in its record's answer list, so that it can be
  read at all, and every declared answer is of an answer kind (the compiler says so too, for the
  records it builds).

    check-antworten.py QUELLE        check the tree QUELLE
    check-antworten.py --selbsttest  plant each kind of fault in a copy and expect it found
"""
import os
import re
import sys
import tempfile

ORDNER = ("App", "host", "db", "platform", "bench")
LISTE = re.compile(r"#define\s+(\w+)_ANTWORTEN\(A,\s*K\)((?:[^\n]*\\\n)*[^\n]*)")
ZEILE = re.compile(r"A\(K,\s*(m_\w+),\s*(\w+),\s*(\w+)\)")
GETEILT = re.compile(r"KV_ANTWORTEN\(\s*(\w+),\s*(\w+)_ANTWORTEN\s*\)")
LAYOUT = re.compile(r"#define\s+(\w+)_LAYOUT\(F, R, E\)((?:[^\n]*\\\n)*[^\n]*)")
GLIED = re.compile(r"\b[FE]\(\s*(\w+),\s*(m_\w+)")
ANTWORTARTEN = {"JN16", "JN32", "MARK16", "MARK32"}

# Who may name what: (pattern, the folders or files where it belongs, what it is).
ZUGANG = [
    (re.compile(r"\bantwort::detail\b|\bWortzugang\b"), ("db/engine/Antwort.h", "db/engine/Wahl.h"), "liest das gespeicherte Wort am Leser vorbei"),
    (re.compile(r"\bCTJaNeinZugang\b"), ("platform/dervint/",), "greift am Formularbaustein vorbei auf das gespeicherte Wort zu"),
    (re.compile(r"\bKvPruefWort\b|\bkvtest::(?:Wort|Setze|MitWort)\b"), ("tests/",), "nutzt den Wortzugang der Tests"),
    (re.compile(r"\bSetzeGespeichertesWort\b"), ("tests/", "platform/benvar/"), "setzt ein rohes Wort"),
]
# The form layer's functions of a pair's boxes: no computation, list, printout or job uses them.
FORMWORT = re.compile(r"\bBindung::(?:Marken|Speichere|Klicke|OhneWort|FormWort)\b")
RECHNUNG = re.compile(r"(?:^|/)(?:calc|listen|druck)/|^host/kvjob/|^bench/")


def ohne_kommentare(text):
    return re.sub(r"//[^\n]*", "", text)


# The types name their holders of the word: the stored answer and the stored choice.
TYP = ("platform/benvar/include/benvar/JaNein.h", "platform/benvar/include/benvar/Wahl.h")


def erlaubt(rel, orte):
    return rel in TYP or any(rel.startswith(o) if o.endswith("/") else rel == o for o in orte)


def layouts(quelle):
    """Each record's member list: record -> {member: kind}, and which record lists name another's."""
    glieder = {}
    for wurzel, _, dateien in os.walk(os.path.join(quelle, "db")):
        for d in dateien:
            if not d.endswith(".h"):
                continue
            with open(os.path.join(wurzel, d), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in LAYOUT.finditer(text):
                liste = {g.group(2): g.group(1) for g in GLIED.finditer(m.group(2))}
                verweis = re.match(r"\s*(\w+)_LAYOUT\(F, R, E\)\s*$", m.group(2))
                glieder[m.group(1)] = verweis.group(1) if verweis else liste
    # A list stated as another record's list is that list.
    for name, liste in list(glieder.items()):
        while isinstance(liste, str):
            liste = glieder.get(liste, {})
        glieder[name] = liste
    return glieder


def antworten(quelle):
    """Each record's declared answers: record -> {member: reading}, with the file that declares them."""
    erklaert = {}
    for wurzel, _, dateien in os.walk(os.path.join(quelle, "db")):
        for d in dateien:
            if not d.endswith(".h"):
                continue
            pfad = os.path.join(wurzel, d)
            with open(pfad, encoding="utf-8", errors="replace") as f:
                text = f.read()
            listen = {m.group(1): {z.group(1): z.group(2) for z in ZEILE.finditer(m.group(2))} for m in LISTE.finditer(text)}
            for m in GETEILT.finditer(text):
                erklaert[m.group(1)] = (listen.get(m.group(2)), os.path.relpath(pfad, quelle), m.group(2))
    # A record that declares another record's list takes that list.
    alle = {}
    for wurzel, _, dateien in os.walk(os.path.join(quelle, "db")):
        for d in dateien:
            if d.endswith(".h"):
                with open(os.path.join(wurzel, d), encoding="utf-8", errors="replace") as f:
                    for m in LISTE.finditer(f.read()):
                        alle[m.group(1)] = {z.group(1): z.group(2) for z in ZEILE.finditer(m.group(2))}
    return {satz: (liste if liste is not None else alle.get(quelle_liste, {}), pfad) for satz, (liste, pfad, quelle_liste) in erklaert.items()}


def pruefe(quelle):
    gefunden = []
    glieder = layouts(quelle)
    erklaert = antworten(quelle)
    for satz, liste in sorted(glieder.items()):
        deklariert, _ = erklaert.get(satz, ({}, ""))
        for name, art in liste.items():
            if art in ANTWORTARTEN and name not in deklariert:
                gefunden.append(f"{satz}::{name} ist als Antwort ({art}) gespeichert, aber in keiner Antwortliste erklärt")
        for name, lesart in deklariert.items():
            art = liste.get(name)
            if art is None:
                continue
            if art not in ANTWORTARTEN:
                gefunden.append(f"{satz}::{name} ist als Antwort erklärt, aber als {art} gespeichert")
            elif (lesart == "Mark") != art.startswith("MARK"):
                gefunden.append(f"{satz}::{name}: Lesart {lesart} passt nicht zur Art {art}")
    for ordner in ORDNER:
        for wurzel, _, dateien in os.walk(os.path.join(quelle, ordner)):
            for d in sorted(dateien):
                if not d.endswith((".cpp", ".h")):
                    continue
                pfad = os.path.join(wurzel, d)
                rel = os.path.relpath(pfad, quelle).replace(os.sep, "/")
                with open(pfad, encoding="utf-8", errors="replace") as f:
                    zeilen = ohne_kommentare(f.read()).split("\n")
                for nr, zeile in enumerate(zeilen, 1):
                    for rx, orte, was in ZUGANG:
                        if rx.search(zeile) and not erlaubt(rel, orte):
                            gefunden.append(f"{rel}:{nr}: {was}: {zeile.strip()}")
                    if RECHNUNG.search(rel) and FORMWORT.search(zeile):
                        gefunden.append(f"{rel}:{nr}: liest ein Antwortwort über die Kästchen eines Formulars: {zeile.strip()}")
    return gefunden


SELBSTTEST_KOPF = """#define Satz_LAYOUT(F, R, E) \\
    F(JN16, m_Verkauft, 0)       \\
    F(MARK16, m_Markiert, 1)     \\
    F(INT16, m_Zahl, 2)
#define Satz_ANTWORTEN(A, K) \\
    A(K, m_Verkauft, Wort, Nein) \\
    A(K, m_Markiert, Mark, Nein)
KV_ANTWORTEN(Satz, Satz_ANTWORTEN)
#define Zweit_LAYOUT(F, R, E) Satz_LAYOUT(F, R, E)
KV_ANTWORTEN(Zweit, Satz_ANTWORTEN)
"""

# (file, its text, a fault expected)
GEPFLANZT = [
    ("App/Leser.cpp", "bool a = antwort::Ja<&Satz::m_Verkauft>(s);", False),
    ("App/Leser.cpp", "int w = antwort::detail::Wortzugang::Wort(s.m_Verkauft);", True),
    ("db/engine/Antwort.h", "return Wortzugang::Wort(m);", False),
    ("App/Leser.cpp", "int w = CTJaNeinZugang::Wort(s.m_Verkauft);", True),
    ("platform/dervint/include/dervint/Bindung.h", "return CTJaNeinZugang::Wort(g);", False),
    ("App/Leser.cpp", "int w = kvtest::Wort(s.m_Verkauft);", True),
    ("tests/LeserTest.cpp", "EXPECT_EQ(kvtest::Wort(s.m_Verkauft), 16);", False),
    ("host/kvjob/Lauf.cpp", "s.m_Verkauft.SetzeGespeichertesWort(17);", True),
    ("App/Steuern/Erb/calc/Rechnung.cpp", "bool ja = Bindung::Marken(CTJaNein::Paar, s.m_Verkauft).ja;", True),
    ("App/Steuern/Erb/erwerber/Form.cpp", "const CTJaNeinMarken m = Bindung::Marken(CTJaNein::Paar, s.m_Verkauft);", False),
    ("App/Leser.cpp", "// antwort::detail::Wortzugang in a comment", False),
    ("db/Satz2.h", "#define Satz2_LAYOUT(F, R, E) \\\n    F(JN32, m_Offen, 0)\n", True),
    ("db/Satz3.h",
     "#define Satz3_LAYOUT(F, R, E) \\\n    F(INT32, m_Alt, 0)\n#define Satz3_ANTWORTEN(A, K) A(K, m_Alt, Wort, Nein)\nKV_ANTWORTEN(Satz3, Satz3_ANTWORTEN)\n",
     True),
    ("db/Satz4.h",
     "#define Satz4_LAYOUT(F, R, E) \\\n    F(JN16, m_Box, 0)\n#define Satz4_ANTWORTEN(A, K) A(K, m_Box, Mark, Nein)\nKV_ANTWORTEN(Satz4, Satz4_ANTWORTEN)\n",
     True),
]


def selbsttest():
    fehler = 0
    for datei, text, erwartet in GEPFLANZT:
        with tempfile.TemporaryDirectory() as t:
            os.makedirs(os.path.join(t, "db"))
            with open(os.path.join(t, "db", "Satz.h"), "w", encoding="utf-8") as f:
                f.write(SELBSTTEST_KOPF)
            pfad = os.path.join(t, datei)
            os.makedirs(os.path.dirname(pfad), exist_ok=True)
            with open(pfad, "a", encoding="utf-8") as f:
                f.write(text if datei.startswith("db/") and "LAYOUT" in text else "void f() {\n    " + text + "\n}\n")
            gefunden = bool(pruefe(t))
            if gefunden != erwartet:
                print(f"Selbsttest: {'nicht gefunden' if erwartet else 'fälschlich gefunden'}: {datei}: {text}")
                fehler += 1
    print(f"{len(GEPFLANZT) - fehler} passed, {fehler} failed")
    return 1 if fehler else 0


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--selbsttest":
        return selbsttest()
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    gefunden = pruefe(sys.argv[1])
    for g in gefunden:
        print(g)
    if gefunden:
        print(f"{len(gefunden)} Stellen umgehen den Typ einer gespeicherten Antwort; lies sie mit antwort::Lies, Ja oder Text "
              "(db/engine/Antwort.h) und setze sie mit SetzeJa, SetzeNein, SetzeOffen oder Setze.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
