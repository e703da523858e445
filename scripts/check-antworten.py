#!/usr/bin/env python3
"""Refuses a raw numeric read of a stored yes/no answer outside its one reading.

The record headers declare their answer fields beside their member lists (`NAME_ANTWORTEN(A, K)`
lines `A(K, m_Feld, Lesart, Ohne)`, db/engine/Antwort.h). A stored answer is read through
antwort::Lies / Ja / Text; this check finds every place in the program's sources (App, host, db,
platform) that compares such a member with a number, negates it, tests it as a condition, masks
its bits or switches on it, and fails naming each place.

    check-antworten.py QUELLE        check the tree QUELLE
    check-antworten.py --selbsttest  plant each kind of raw read in a copy and expect it found
"""
import os
import re
import sys
import tempfile

ORDNER = ("App", "host", "db", "platform")
LISTE = re.compile(r"#define\s+(\w+)_ANTWORTEN\(A,\s*K\)((?:[^\n]*\\\n)*[^\n]*)")
ZEILE = re.compile(r"A\(K,\s*(m_\w+),\s*(\w+),\s*(\w+)\)")


def antwortfelder(quelle):
    """Every declared answer member: name -> (record, file)."""
    felder = {}
    for wurzel, _, dateien in os.walk(os.path.join(quelle, "db")):
        for d in dateien:
            if not d.endswith(".h"):
                continue
            pfad = os.path.join(wurzel, d)
            with open(pfad, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in LISTE.finditer(text):
                for z in ZEILE.finditer(m.group(2)):
                    felder.setdefault(z.group(1), []).append((m.group(1), os.path.relpath(pfad, quelle)))
    return felder


LAYOUT = re.compile(r"#define\s+(\w+)_LAYOUT\(F, R, E\)((?:[^\n]*\\\n)*[^\n]*)")
GLIED = re.compile(r"\b[FE]\(\s*(\w+),\s*(m_\w+)")


def mehrdeutige(quelle, felder):
    """Answer names that another record uses for a member that is no answer (an amount, say):
    for them only what reads a yes/no word for sure is refused (a comparison with 1, 16, 17 or a
    stored code, or its bits)."""
    andere = set()
    for wurzel, _, dateien in os.walk(os.path.join(quelle, "db")):
        for d in dateien:
            if not d.endswith(".h"):
                continue
            with open(os.path.join(wurzel, d), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in LAYOUT.finditer(text):
                for g in GLIED.finditer(m.group(2)):
                    name = g.group(2)
                    if name in felder and m.group(1) not in {k for k, _ in felder[name]}:
                        andere.add(name)
    return andere


def sicher(name):
    n = re.escape(name)
    ausdruck = r"(?<!::)(?<![\w])(?:[\w\]\)]+\s*(?:\.|->)\s*|\*?)" + n + r"\b(?:\s*\[[^\]]*\])?"
    wert = r"(?:1|16|17|0x0*1|0x10|0x11|[\w:]*JaNein::\w+)\b"
    return [
        (re.compile(ausdruck + r"\s*(?:==|!=)\s*" + wert), "verglichen"),
        (re.compile(wert + r"\s*(?:==|!=)\s*" + ausdruck), "verglichen"),
        (re.compile(ausdruck + r"\s*[&|]\s*(?:0x)?\d"), "als Bits gelesen"),
    ]


def muster(name):
    n = re.escape(name)
    # The member as an operand: after `.`, `->`, `*` or at a word start, not after `::` (a member
    # pointer names the field for the one reading) and not followed by `[` of an index that is
    # itself read through it (arrays are read with antwort::Lies(satz, i)).
    ausdruck = r"(?<!::)(?<![\w])(?:[\w\]\)]+\s*(?:\.|->)\s*|\*?)" + n + r"\b(?:\s*\[[^\]]*\])?"
    return [
        (re.compile(ausdruck + r"\s*(?:==|!=|<=|>=|<(?![<\w:])|>(?!>))"), "verglichen"),
        (re.compile(r"(?:==|!=|<=|>=)\s*" + ausdruck), "verglichen"),
        (re.compile(r"!\s*\(?\s*" + ausdruck), "verneint"),
        (re.compile(ausdruck + r"\s*(?:&&|\|\||\?|&(?!&)|\|(?!\|))"), "als Bedingung oder Bits gelesen"),
        (re.compile(r"(?:&&|\|\||&|\|)\s*\(?\s*" + ausdruck + r"\s*[)&|;?]"), "als Bedingung oder Bits gelesen"),
        (re.compile(r"\b(?:if|while|switch)\s*\(\s*" + ausdruck + r"\s*\)"), "als Bedingung gelesen"),
        (re.compile(r"\bbool\s+\w+\s*=\s*" + ausdruck + r"\s*;"), "als Wahrheitswert gelesen"),
        # A cast hands the word on only where the cast word goes on as it is.
        (re.compile(r"static_cast<\s*bool\s*>\s*\(\s*" + ausdruck + r"\s*\)"), "als Wahrheitswert gelesen"),
        (re.compile(r"static_cast<[^>]*>\s*\(\s*" + ausdruck + r"\s*\)\s*(?:==|!=|<=|>=|<(?![<\w:])|>(?!>)|&&|\|\||\?)"), "verglichen"),
        (re.compile(r"(?:==|!=|<=|>=|&&|\|\||!)\s*\(?\s*static_cast<[^>]*>\s*\(\s*" + ausdruck + r"\s*\)"), "verglichen"),
    ]


# The form layer's one function of a pair's word and the casts around it take the stored word as
# it is: a word handed to them is no read.
WORTFUNKTIONEN = {"Marken", "Wort", "KlickWort", "JaNeinWort", "TauscheJaNein", "Paar", "static_cast", "decltype", "sizeof"}
KEIN_AUFRUF = {"if", "while", "switch", "for", "return"}


def weitergegeben(text, anfang):
    """How the member at `anfang` of `text` is handed on: None (no read), or what the place does
    with the word (handed to a function, put in a brace list, copied into another variable)."""
    tiefe = 0
    i = anfang - 1
    grenze = max(0, anfang - 400)
    while i >= grenze:
        c = text[i]
        if c in ")]}":
            tiefe += 1
        elif c in "([{":
            if tiefe == 0:
                if c == "[":
                    return None
                davor = text[grenze:i].rstrip()
                name = re.search(r"([A-Za-z_]\w*)\s*(?:<[^<>()]*>)?$", davor)
                if c == "(":
                    if not name:
                        anfang = i  # a parenthesised expression: what holds it decides
                        i -= 1
                        continue
                    if name.group(1) in WORTFUNKTIONEN:
                        if name.group(1) == "static_cast":
                            anfang = i
                            i -= 1
                            continue
                        return None
                    if name.group(1) in KEIN_AUFRUF:
                        return None
                    return "einer Funktion als Zahl übergeben (" + name.group(1) + ")"
                return "als Zahl in eine Liste gegeben"
            tiefe -= 1
        elif c == ";" and tiefe == 0:
            break
        i -= 1
    davor = text[max(0, anfang - 80):anfang]
    if re.search(r"(?<![=!<>])=\s*$", davor) or re.search(r"\breturn\s*$", davor):
        return "als Zahl kopiert"
    return None


def ohne_kommentare(zeile):
    return re.sub(r"//.*$", "", zeile)


def pruefe(quelle):
    felder = antwortfelder(quelle)
    if not felder:
        print("check-antworten: keine Antwortfelder erklärt (NAME_ANTWORTEN in db/)", file=sys.stderr)
        return ["keine Antwortfelder"]
    unsicher = mehrdeutige(quelle, felder)
    muster_je = {name: (sicher(name) if name in unsicher else muster(name)) for name in felder}
    gefunden = []
    for ordner in ORDNER:
        for wurzel, _, dateien in os.walk(os.path.join(quelle, ordner)):
            for d in sorted(dateien):
                if not d.endswith((".cpp", ".h")):
                    continue
                pfad = os.path.join(wurzel, d)
                rel = os.path.relpath(pfad, quelle)
                with open(pfad, encoding="utf-8", errors="replace") as f:
                    zeilen = f.read().split("\n")
                text = "\n".join(ohne_kommentare(z) for z in zeilen)
                versatz = 0
                davor = ""
                for nr, zeile in enumerate(zeilen, 1):
                    code = ohne_kommentare(zeile)
                    anfang_zeile = versatz
                    versatz += len(code) + 1
                    # The house format breaks a line after an operator: a member that ends an
                    # expression on the next line is tested with the operator before it.
                    op = re.search(r"(==|!=|<=|>=|&&|\|\||[!?&|])\s*$", davor)
                    if code.strip():
                        davor = code
                    schub = 0
                    if op:
                        code = op.group(1) + " " + code
                        schub = len(op.group(1)) + 1
                    # A word kept only to be put back as it was (a dialog's undo) says so.
                    if "Wort unverändert" in zeile:
                        continue
                    # Member lists, answer lists and member names handed to a form table name the
                    # field; they read nothing.
                    # The declarations themselves: the answers' list and the list of members that are
                    # information only (NAME_NUR_INFORMATION), which names a member with its reason.
                    if "m_" not in code or "_ANTWORTEN(" in code or re.match(r"\s*(?:A\(K,|[FER]\(|I\(m_\w+,\s*\")", code):
                        continue
                    code = re.sub(r"BF_MITGLIED\([^)]*\)|requires\s*\{[^}]*\}", "", code)
                    for name, liste in muster_je.items():
                        if name not in code:
                            continue
                        art = next((a for rx, a in liste if rx.search(code)), None)
                        if not art and name not in unsicher:
                            for m in re.finditer(r"(?<!::)(?<![\w])(?:[\w\]\)]+\s*(?:\.|->)\s*|\*)?" + re.escape(name) + r"\b", code):
                                if re.match(r"\s*(?:\[[^\]]*\])?\s*(?:[-+*/|&]?=(?!=))", code[m.end():]):
                                    continue  # written
                                if re.search(r"&\s*$", code[: m.start()]) and not re.search(r"&&\s*$", code[: m.start()]):
                                    continue  # its address, to write through
                                art = weitergegeben(text, anfang_zeile + m.start() - schub)
                                if art:
                                    break
                        if art:
                            gefunden.append(f"{rel}:{nr}: {name} ({', '.join(k for k, _ in felder[name])}) {art}: {code.strip()}")
    return gefunden


SELBSTTEST_KOPF = """#define Satz_ANTWORTEN(A, K) \\
    A(K, m_Verkauft, Wort, Nein)     \\
    A(K, m_Feld, NullIstNein, Nein)  \\
    A(K, m_Wert, Wort, Nein)
#define Satz_LAYOUT(F, R, E) \\
    F(INT16, m_Wert, 0)
#define Betrag_LAYOUT(F, R, E) \\
    F(BETRAG, m_Wert, 0)
"""

GEPFLANZT = [
    ("bool a = s.m_Verkauft != 0;", True),
    ("if (s->m_Verkauft == 1) x();", True),
    ("if (16 == s.m_Verkauft) x();", True),
    ("x = !s.m_Feld;", True),
    ("if (s.m_Feld) x();", True),
    ("y = s.m_Feld ? 1 : 2;", True),
    ("z = (s.m_Feld & 1) != 0;", True),
    ("w = a && p->m_Verkauft;", True),
    ("switch (s.m_Verkauft) {}", True),
    ("bool b = s.m_Verkauft;", True),
    ("v = s.m_Verkauft != gespeichert::JaNein::Nein;", True),
    ("v = s.m_Feld[i] == 1;", True),
    ("Pruefe(s.m_Verkauft, 2);", True),
    ("Eingabe e{s.m_Verkauft, 2.0};", True),
    ("int w = s.m_Verkauft;", True),
    ("return s.m_Verkauft;", True),
    # The one reading, member pointers, writes and the word handed on are no raw read.
    ("bool a = antwort::Ja<&Satz::m_Verkauft>(s);", False),
    ("s.m_Verkauft = benvar::JaNein::Nein;", False),
    ("{Art::JaNein, Ids::Ja, &Satz::m_Verkauft, Ids::Nein},", False),
    ("Bindung::TauscheJaNein(pDX, *this, ja, nein, s.m_Verkauft, art);", False),
    ("s.m_Feld = 0;  // if (s.m_Feld) in a comment", False),
    ("double d = s.m_VerkauftAnteil != 0;", False),
    ("m = Bindung::Marken(CTJaNein::Paar, static_cast<int>(s.m_Verkauft));", False),
    ("t.m_Feld = s.m_Feld;", True),
    ("s.m_Feld = static_cast<decltype(s.m_Feld)>(w);", False),
    # A name another record gives an amount: only what reads a yes/no word for sure.
    ("if (s.m_Wert == 16) x();", True),
    ("if ((s.m_Wert & 1) != 0) x();", True),
    ("double d = b.m_Wert != 0 ? b.m_Wert : 1.0;", False),
    ("F(INT16, m_Verkauft, 3)", False),
    ("{BF_MITGLIED(Satz, m_Verkauft), \"Verkauft\", Art::Wahl},", False),
    ("Felder f{&s.m_Verkauft, &s.m_Feld};", False),
    ("bool a = static_cast<bool>(s.m_Verkauft);", True),
    ("if (static_cast<int>(s.m_Feld) != 0) x();", True),
    ("if (0 != static_cast<unsigned>(s.m_Verkauft)) x();", True),
    ("bool a = x ==\n        s.m_Verkauft;", True),
    ("bool a = x &&\n        s.m_Feld;", True),
    ("bool a = s.m_VerkauftAnteil > 0 &&\n        antwort::Ja<&Satz::m_Verkauft>(s);", False),
    ("Zeige(a,\n      s.m_Verkauft = 1);", False),
]


def selbsttest():
    fehler = 0
    for zeile, erwartet in GEPFLANZT:
        with tempfile.TemporaryDirectory() as t:
            os.makedirs(os.path.join(t, "db"))
            os.makedirs(os.path.join(t, "App"))
            with open(os.path.join(t, "db", "Satz.h"), "w", encoding="utf-8") as f:
                f.write(SELBSTTEST_KOPF)
            with open(os.path.join(t, "App", "Leser.cpp"), "w", encoding="utf-8") as f:
                f.write("void f() {\n    " + zeile + "\n}\n")
            gefunden = bool(pruefe(t))
            if gefunden != erwartet:
                print(f"Selbsttest: {'nicht gefunden' if erwartet else 'fälschlich gefunden'}: {zeile}")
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
        print(f"{len(gefunden)} Stellen lesen ein gespeichertes Antwortwort als Zahl; lies es mit antwort::Lies, Ja oder "
              "Text (db/engine/Antwort.h).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
