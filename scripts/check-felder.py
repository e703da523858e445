#!/usr/bin/env python3
"""Fails on a record member that a form binds and nothing reads.

Every member a form or dialog of a tax module binds (a member pointer in a binding table, a
valuation form's BF_MITGLIED, an exchange call _TDX_... or Bindung::Tausche... over `satz.m_Feld`)
is looked for among the readers of that module: the computations, lists, printouts and jobs of
the module, the shared ones, the record library and the batch job. A member that none of them
reads is declared in its record header as information only, with its reason, in a list beside
the record's member list:

    #define ERBNeu_NUR_INFORMATION(I) \
        I(m_Bemerkung, "the adviser's own note, printed on the form")

or the check fails and names it. A declared member must be one of the record's members and have
a reason. Members are told apart by name; the inheritance module (Erb) and the gift module (Snk)
are checked each against its own readers, so a field that only the other module computes is
found.

    check-felder.py QUELLE              check the tree QUELLE
    check-felder.py --liste QUELLE      also list every bound member with its readers
    check-felder.py --selbsttest        plant an unread field in a tree of its own and expect it found
"""
import os
import re
import sys
import tempfile

MODULE = ("Erb", "Snk")
LAYOUT = re.compile(r"#define\s+(\w+)_LAYOUT\(F, R, E\)((?:[^\n]*\\\n)*[^\n]*)")
GLIED = re.compile(r"\b[FRE]\(\s*\w+\s*,\s*(m_\w+)")
INFORMATION = re.compile(r"#define\s+(\w+)_NUR_INFORMATION\(I\)((?:[^\n]*\\\n)*[^\n]*)")
INFO = re.compile(r"\bI\(\s*(m_\w+)\s*,(?:\s|\\)*\"([^\"]*)\"\s*\)")

# Where a module's readers live: its computation, lists and printouts, its job; under shared/ the
# same kinds of folder serve both modules; the record library and the batch job read for both.
LESER_ORDNER = ("calc", "listen", "dokument", "jobs", "bewertung")
LESER_DATEIEN = re.compile(r"(?:Jobs|Druck|Kanzleistempel)\w*\.(?:cpp|h)$")


def quelltexte(quelle, ordner):
    for wurzel, _, dateien in os.walk(os.path.join(quelle, ordner)):
        for d in sorted(dateien):
            if d.endswith((".cpp", ".h", ".inl")):
                pfad = os.path.join(wurzel, d)
                with open(pfad, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(pfad, quelle), f.read()


def ohne_kommentare(text):
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def satzfelder(quelle):
    """Every record member: name -> [(record, header, declared information reason or None)], and
    the faults of the declarations (a name the record lacks, no reason)."""
    felder = {}
    info = []
    for rel, text in quelltexte(quelle, "db"):
        if not rel.endswith(".h"):
            continue
        for m in LAYOUT.finditer(text):
            for g in GLIED.finditer(m.group(2)):
                felder.setdefault(g.group(1), []).append([m.group(1), rel, None])
        for m in INFORMATION.finditer(text):
            for g in INFO.finditer(m.group(2)):
                info.append((m.group(1), rel, g.group(1), g.group(2).strip()))
    fehler = []
    for satz, rel, name, grund in info:
        eintrag = next((e for e in felder.get(name, []) if e[0] == satz), None)
        if not eintrag:
            fehler.append(f"{rel}: {name} ist als nur zur Information erklärt, ist aber kein Glied von {satz}")
        elif not grund:
            fehler.append(f"{rel}: {name} ({satz}) ist als nur zur Information erklärt, ohne Grund")
        else:
            eintrag[2] = grund
    return felder, fehler


def modul_von(rel):
    """Erb, Snk, or None for what serves both."""
    teile = rel.split(os.sep)
    if len(teile) > 2 and teile[0] == "App" and teile[1] == "Steuern" and teile[2] in MODULE:
        return teile[2]
    return None


def ist_leser(rel):
    teile = rel.split(os.sep)
    if teile[0] in ("db", "host"):
        return True
    if teile[0] != "App":
        return False
    return any(t in LESER_ORDNER for t in teile[3:-1]) or bool(LESER_DATEIEN.search(teile[-1]))


def argumente(text, anfang):
    """The text of the parenthesised argument list opening at `anfang`."""
    tiefe = 0
    for i in range(anfang, min(len(text), anfang + 2000)):
        if text[i] == "(":
            tiefe += 1
        elif text[i] == ")":
            tiefe -= 1
            if tiefe == 0:
                return text[anfang + 1 : i]
    return text[anfang + 1 : anfang + 2000]


ZEIGER = re.compile(r"(?<![<\w])&\s*\w+::(m_\w+)")
MITGLIED = re.compile(r"\bBF_MITGLIED\(\s*\w+\s*,\s*(m_\w+)\s*\)|\bBF_MITGLIED_VON\(\s*\w+\s*,[^,]*,\s*(m_\w+)\s*\)")
AUSTAUSCH = re.compile(r"\b(?:_TDX_\w+|Bindung::Tausche\w*)\s*\(")
IM_AUSTAUSCH = re.compile(r"(?:\.|->)\s*(m_\w+)")


def gebunden(quelle, felder):
    """Bound members: name -> {module or None: [places]}."""
    bindung = {}
    for ordner in ("App",):
        for rel, roh in quelltexte(quelle, ordner):
            if ist_leser(rel):
                continue
            text = ohne_kommentare(roh)
            namen = []
            for m in ZEIGER.finditer(text):
                namen.append((m.group(1), m.start()))
            for m in MITGLIED.finditer(text):
                namen.append((m.group(1) or m.group(2), m.start()))
            for m in AUSTAUSCH.finditer(text):
                for g in IM_AUSTAUSCH.finditer(argumente(text, m.end() - 1)):
                    namen.append((g.group(1), m.start()))
            modul = modul_von(rel)
            for name, stelle in namen:
                if name not in felder:
                    continue
                zeile = text.count("\n", 0, stelle) + 1
                bindung.setdefault(name, {}).setdefault(modul, []).append(f"{rel}:{zeile}")
    return bindung


def gelesen(quelle, felder):
    """Reads: name -> {module or None: [places]}. A write (`m_Feld = ...`, `m_Feld.SetzeJa()`), a layout
    or answer list line (its first argument a kind in capitals: `F(INT16, m_Feld, 1)`, `A(K, m_Feld, …)`)
    and the record's own declaration are no read; a reader's call such as `E(m_Feld)` is one."""
    lesen = {}
    muster = re.compile(r"(?<![\w])(m_\w+)\b")
    for ordner in ("App", "db", "host"):
        for rel, roh in quelltexte(quelle, ordner):
            if not ist_leser(rel):
                continue
            text = ohne_kommentare(roh)
            # A record's list of members declared information only names them; it reads none.
            text = INFORMATION.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
            modul = modul_von(rel)
            for nr, zeile in enumerate(text.split("\n"), 1):
                if "m_" not in zeile or re.match(r"\s*(?:#define|[AFRE]\(\s*[A-Z][A-Z0-9_]*\s*,)", zeile):
                    continue
                for m in muster.finditer(zeile):
                    name = m.group(1)
                    if name not in felder:
                        continue
                    if re.match(r"\s*(?:\[[^\]]*\])?\s*(?:[-+*/|&]?=(?!=)|\.Setze\w*\()", zeile[m.end() :]):
                        continue  # written (a stored answer by its named setter)
                    lesen.setdefault(name, {}).setdefault(modul, []).append(f"{rel}:{nr}")
    return lesen


def pruefe(quelle, liste=False):
    felder, fehler = satzfelder(quelle)
    if not felder:
        return ["keine Satzfelder erklärt (NAME_LAYOUT in db/)"], []
    bindung = gebunden(quelle, felder)
    lesen = gelesen(quelle, felder)
    zeilen = []
    for name in sorted(bindung):
        saetze = ", ".join(sorted({s for s, _, _ in felder[name]}))
        gruende = [g for _, _, g in felder[name] if g]
        leser = lesen.get(name, {})
        ungelesen = []
        # A form of a module is served by that module's readers and the shared ones; a shared
        # form by any reader.
        for modul in sorted(bindung[name], key=lambda m: m or ""):
            if modul is None:
                gefunden = [s for ort in leser.values() for s in ort]
            else:
                gefunden = leser.get(modul, []) + leser.get(None, [])
            ort = bindung[name][modul][0]
            if liste:
                zeilen.append(f"{name} ({saetze}) gebunden {ort} [{modul or 'beide'}]: "
                              + (", ".join(gefunden[:3]) + (" …" if len(gefunden) > 3 else "") if gefunden else
                                 ("nur zur Information: " + gruende[0] if gruende else
                                  "NICHT GELESEN")))
            if not gefunden and not gruende:
                ungelesen.append((modul, ort))
        for modul, ort in ungelesen:
            fehler.append(f"{ort}: {name} ({saetze}) ist auf einem Formular{' des Moduls ' + modul if modul else ''} "
                          f"gebunden und wird von keiner Berechnung, Liste, Druckausgabe oder keinem Job gelesen")
    return fehler, zeilen


SELBST_SATZ = """#define Satz_LAYOUT(F, R, E) \\
    F(INT16, m_Verkauft, 1)          \\
    F(DATE, m_Datum, 2)              \\
    F(INT16, m_Genutzt, 3)           \\
    F(TEXT, m_Notiz, 4)              \\
    F(INT32, m_Flaeche, 5)
#define Satz_NUR_INFORMATION(I) \\
    NOTIZ
"""

SELBST_FORM = """void Form::Tausche(CDataExchange* pDX, Satz& s) {
    const CTBindung<Satz> b[] = {Bindung::Mark<Satz>(1, &Satz::m_Verkauft), Bindung::Datum<Satz>(2, &Satz::m_Datum)};
    _TDX_Text(pDX, 3, s.m_Notiz, this);
    FELD
}
"""

NOTIZ = 'I(m_Notiz, "the adviser\'s own note")'
# (what the form binds beside, what the computation reads, the declarations, the names expected
# in the faults)
GEPFLANZT = [
    ("", "x = s.m_Verkauft && s.m_Datum;", NOTIZ, []),
    ("", "x = s.m_Verkauft;", NOTIZ, ["m_Datum"]),
    ("", "x = s.m_Verkauft && s.m_Datum;", "", ["m_Notiz"]),
    ("", "x = s.m_Verkauft && s.m_Datum;", 'I(m_Notiz, "")', ["m_Notiz"]),
    ("", "x = s.m_Verkauft && s.m_Datum;", NOTIZ + ' I(m_Gibts, "no such member")', ["m_Gibts"]),
    ("", "s.m_Verkauft = 1; x = s.m_Datum;", NOTIZ, ["m_Verkauft"]),
    # a pair exchanged over the member, a valuation form's field table
    ("Bindung::TauscheJaNein(pDX, *this, 4, 5, s.m_Genutzt, CTJaNein::NullIstNein);",
     "x = s.m_Verkauft && s.m_Datum;", NOTIZ, ["m_Genutzt"]),
    ("{BF_MITGLIED(Satz, m_Flaeche), \"Fläche\", Art::Betrag},", "x = s.m_Verkauft && s.m_Datum;", NOTIZ, ["m_Flaeche"]),
    ("{BF_MITGLIED(Satz, m_Flaeche), \"Fläche\", Art::Betrag},", "x = s.m_Verkauft && s.m_Datum && s.m_Flaeche > 0;", NOTIZ, []),
    # a gift form's field that only the inheritance computation reads
    ("SNK:Bindung::TauscheJaNein(pDX, *this, 4, 5, g.m_Genutzt, CTJaNein::NullIstNein);",
     "x = s.m_Verkauft && s.m_Datum && antwort::Ja<&Satz::m_Genutzt>(s);", NOTIZ, ["m_Genutzt"]),
    # a reader line that opens with a call named like a layout macro is still a read
    ("", "x = {s.m_Verkauft,\n    E(s.m_Datum)};", NOTIZ, []),
    # a reason the house format wraps onto the next line is still the reason; the list itself
    # reads nothing, so a member named there without a reason is found
    ("", "x = s.m_Verkauft && s.m_Datum;", 'I(m_Notiz, \\\n      "the adviser\'s own note")', []),
    ("", "x = s.m_Verkauft && s.m_Datum;", 'I(m_Notiz, \\\n      "")', ["m_Notiz"]),
]


def selbsttest():
    fehler = 0
    for form, rechnung, notiz, erwartet in GEPFLANZT:
        with tempfile.TemporaryDirectory() as t:
            for d in ("db", "scripts", "App/Steuern/Erb/forms", "App/Steuern/Erb/calc", "App/Steuern/Snk/forms"):
                os.makedirs(os.path.join(t, d))
            with open(os.path.join(t, "db", "Satz.h"), "w", encoding="utf-8") as f:
                f.write(SELBST_SATZ.replace("NOTIZ", notiz))
            snk = form.startswith("SNK:")
            with open(os.path.join(t, "App/Steuern/Erb/forms/Form.cpp"), "w", encoding="utf-8") as f:
                f.write(SELBST_FORM.replace("FELD", "" if snk else form))
            if snk:
                with open(os.path.join(t, "App/Steuern/Snk/forms/Form.cpp"), "w", encoding="utf-8") as f:
                    f.write("void G::Tausche(CDataExchange* pDX, Satz& g) {\n    " + form[4:] + "\n}\n")
            with open(os.path.join(t, "App/Steuern/Erb/calc/Rechnung.cpp"), "w", encoding="utf-8") as f:
                f.write("void Rechne(const Satz& s) {\n    " + rechnung + "\n}\n")
            gefunden, _ = pruefe(t)
            namen = sorted({re.search(r"(m_\w+)", g).group(1) for g in gefunden})
            if namen != sorted(erwartet):
                print(f"Selbsttest: erwartet {erwartet}, gefunden {gefunden} bei {form!r} / {rechnung!r} / {notiz!r}")
                fehler += 1
    print(f"{len(GEPFLANZT) - fehler} passed, {fehler} failed")
    return 1 if fehler else 0


def main():
    args = sys.argv[1:]
    if args == ["--selbsttest"]:
        return selbsttest()
    liste = bool(args) and args[0] == "--liste"
    if liste:
        args = args[1:]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    fehler, zeilen = pruefe(args[0], liste)
    for z in zeilen:
        print(z)
    for f in fehler:
        print(f)
    if fehler:
        print(f"{len(fehler)} gebundene Felder ohne Leser: lies sie, wo das Gesetz sie braucht, oder erkläre sie in der "
              "Satzdefinition in NAME_NUR_INFORMATION(I) als I(m_Feld, \"Grund\").")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
