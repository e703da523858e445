#!/usr/bin/env python3
"""Fails on a record member that a form binds and nothing reads.

Every member a form or dialog of a tax module binds (a member pointer in a binding table, a
valuation form's BF_MITGLIED or BF_KAESTCHEN, an exchange call _TDX_..., DDX_..., Bindung::... or a form's own
...Tdx... helper over `satz.m_Feld`, a member a function handed the exchange stores or takes by
reference, a member stored from a control anywhere in a form) is looked for among the readers of
that module: the computations, lists, printouts and jobs of the module, the shared ones, the
record library and the batch job. A member that none of them reads is declared in its record
header as information only, with its reason, in a list beside the record's member list:

    #define ERBNeu_NUR_INFORMATION(I) \
        I(m_Bemerkung, "the adviser's own note, printed on the form")

or the check fails and names it. A declared member must be one of the record's members and have
a reason.

Members are told apart by record and member: a binding or a read counts for the record the
expression it goes through is of (felder_typen.py: the variable's declaration, the class a member
pointer names, the record's own member function), so another record's member of the same name
read is no read of this one. Where the record cannot be told (a template's parameter), the access
counts for each record of that member name its file names. A copy into another record
(`neu->m_Feld = alt->m_Feld;`) reads nothing. The inheritance module (Erb) and the gift module
(Snk) are checked each against its own readers, so a field that only the other module computes is
found.

    check-felder.py QUELLE              check the tree QUELLE
    check-felder.py --liste QUELLE      also list every bound member with its readers
    check-felder.py --selbsttest        plant unread fields in trees of their own and expect them found
    check-felder.py --gepflanzt QUELLE  plant an unread member into a copy of the tree QUELLE and expect it found
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from felder_typen import Datei, Typen, ohne_kommentare_und_texte  # noqa: E402

MODULE = ("Erb", "Snk")
LAYOUT = re.compile(r"#define\s+(\w+)_LAYOUT\(F, R, E\)((?:[^\n]*\\\n)*[^\n]*)")
GLIED = re.compile(r"\b[FRE]\(\s*\w+\s*,\s*(m_\w+)")
INFORMATION = re.compile(r"#define\s+(\w+)_NUR_INFORMATION\(I\)((?:[^\n]*\\\n)*[^\n]*)")
INFO = re.compile(r"\bI\(\s*(m_\w+)\s*,(?:\s|\\)*((?:\"[^\"]*\"(?:\s|\\)*)+)\)")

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
    """Every record and its members: record -> {member: declared information reason or None},
    the record's header, and the faults of the declarations (a name the record lacks, no reason).
    A record whose list is another's (`#define B_LAYOUT(F, R, E) A_LAYOUT(F, R, E)`) has that
    one's members, as a record of its own."""
    glieder, header, verweis = {}, {}, {}
    info = []
    for rel, text in quelltexte(quelle, "db"):
        if not rel.endswith(".h"):
            continue
        for m in LAYOUT.finditer(text):
            glieder[m.group(1)] = {g.group(1): None for g in GLIED.finditer(m.group(2))}
            header[m.group(1)] = rel
            v = re.fullmatch(r"\s*(\w+)_LAYOUT\(F, R, E\)\s*", m.group(2))
            if v:
                verweis[m.group(1)] = v.group(1)
        for m in INFORMATION.finditer(text):
            for g in INFO.finditer(m.group(2)):
                info.append((m.group(1), rel, g.group(1), "".join(re.findall(r'"([^"]*)"', g.group(2))).strip()))
    for satz, ziel in verweis.items():
        while ziel in verweis:
            ziel = verweis[ziel]
        glieder[satz] = dict.fromkeys(glieder.get(ziel, {}))
    fehler = []
    for satz, rel, name, grund in info:
        if name not in glieder.get(satz, {}):
            fehler.append(f"{rel}: {name} ist als nur zur Information erklärt, ist aber kein Glied von {satz}")
        elif not grund:
            fehler.append(f"{rel}: {name} ({satz}) ist als nur zur Information erklärt, ohne Grund")
        else:
            glieder[satz][name] = grund
    return glieder, header, fehler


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
    """Where the parenthesised argument list opening at `anfang` ends."""
    tiefe = 0
    for i in range(anfang, min(len(text), anfang + 2000)):
        if text[i] == "(":
            tiefe += 1
        elif text[i] == ")":
            tiefe -= 1
            if tiefe == 0:
                return i
    return min(len(text), anfang + 2000)


def koerper(text, anfang):
    """Where the braced body that opens at or after `anfang` ends."""
    i = text.find("{", anfang)
    if i < 0:
        return anfang
    tiefe = 0
    for j in range(i, len(text)):
        if text[j] == "{":
            tiefe += 1
        elif text[j] == "}":
            tiefe -= 1
            if tiefe == 0:
                return j
    return len(text)


ZEIGER = re.compile(r"&\s*(?:\w+::)*\w+\s*::\s*(m_\w+)")
MITGLIED = re.compile(r"\bBF_(?:MITGLIED|KAESTCHEN|ELEMENT2?)\(\s*(\w+)\s*,\s*(m_\w+)|\bBF_MITGLIED_VON\(\s*(\w+)\s*,[^,]*,\s*(m_\w+)\s*\)")
# An exchange call: the house's _TDX_ and DDX_ calls, the binding functions, a form's own Tdx helper.
AUSTAUSCH = re.compile(r"\b(?:_TDX_\w+|DDX_\w+|Bindung::\w+|\w*Tdx\w*)\s*(?:<[^<>;()]*>)?\s*\(")
# A function that exchanges by hand: DoDataExchange and any function or lambda handed the exchange.
HAND = re.compile(r"\(\s*CDataExchange\s*\*\s*\w*\s*[,)][^;{]*?\{")
EINGABE = re.compile(r"([\w\->.()\[\]*]*\bm_\w+\s*(?:\[[^\]]*\])*\s*=(?!=))[^;{}]*\bGet(?:FormItem\w*|ListSel\w*|Check\w*)\s*\(")
GLIED_ZUGRIFF = re.compile(r"(?<![\w])(m_\w+)\b")


def dateien_von(quelle):
    alle = []
    for ordner in ("App", "db", "host"):
        for rel, roh in quelltexte(quelle, ordner):
            alle.append((rel, roh))
    return alle


def genannte(namen, kandidaten):
    """Of the records that have a member of this name, those the file names (its type, an alias,
    its header); all of them when the file names none."""
    n = [r for r in kandidaten if r in namen]
    return n or list(kandidaten)


def gebunden(dateien, glieder, typen):
    """Bound members: [(record or None, member, module, place, candidates)]."""
    bindung = []
    for rel, roh in dateien:
        if not rel.startswith("App" + os.sep) or ist_leser(rel):
            continue
        d = Datei(rel, roh, typen)
        text = d.text
        modul = modul_von(rel)
        namen = genannt_in(d, glieder)
        orte = {}

        def nimm(name, stelle, rec):
            if name not in typen.namen:
                return
            if rec == "kein":
                return
            if rec and name not in typen.records[rec]:
                rec = None  # the type found has no such member: told by name
            orte.setdefault((rec, name), stelle)

        for m in ZEIGER.finditer(text):
            rec, _ = d.zugriff(m.start(1), m.group(1))
            nimm(m.group(1), m.start(), rec)
        for m in MITGLIED.finditer(text):
            klasse, name = (m.group(1), m.group(2)) if m.group(1) else (m.group(3), m.group(4))
            nimm(name, m.start(), d.record(klasse))
        # In an exchange call every member named is bound; in a function that exchanges by hand
        # the members it stores (`e->m_Feld = ...`, also inside `pDX->Write(...)`) or takes by
        # reference (`unsigned short& v = e->m_Feld;`). What it only shows is no binding.
        bereiche = [(m.end() - 1, argumente(text, m.end() - 1), False) for m in AUSTAUSCH.finditer(text)]
        bereiche += [(m.start(), koerper(text, m.end() - 1), True) for m in HAND.finditer(text)]
        # Anywhere in a form: a member stored from what the user entered in a control.
        for m in EINGABE.finditer(text):
            bereiche.append((m.start(), m.start() + len(m.group(1)), True))
        for anfang, ende, hand in bereiche:
            for g in GLIED_ZUGRIFF.finditer(text, anfang, ende):
                if text[g.end() : g.end() + 2] == "::" or text[max(0, g.start() - 2) : g.start()] == "::":
                    continue
                if hand and not (SCHREIBEN.match(text, g.end()) or re.search(
                        r"&\s*\w+\s*=\s*[\w\->.()*\[\]]*$", text[max(0, g.start() - 120) : g.start()])):
                    continue
                rec, _ = d.zugriff(g.start(1), g.group(1))
                if rec is None and not re.search(r"(?:\.|->)\s*$", text[max(0, g.start() - 3) : g.start()]):
                    continue  # a name of the form's own, not reached through a record
                nimm(g.group(1), g.start(), rec)
        for (rec, name), stelle in orte.items():
            kand = [rec] if rec else genannte(namen, typen.namen[name])
            bindung.append((rec, name, modul, f"{rel}:{d.zeile(stelle)}", kand))
    return bindung


def genannt_in(d, glieder):
    """The records a file names: by their class, an alias, or their header's name."""
    w = set(re.findall(r"\b[A-Z]\w+", d.text))
    return {r for r in glieder if r in w} | {z for a, z in d.alias.items() if z in glieder}


DEKLARATION = re.compile(r"\s*(?:\[[^\]]*\])*\s*(?:\{[^{}]*\})?\s*;")
SCHREIBEN = re.compile(r"\s*(?:\[[^\]]*\])*\s*(?:[-+*/|&]?=(?!=)|\.Setze\w*\()")


def gelesen(dateien, glieder, typen):
    """Reads: [(record or None, member, module, place, candidates)]. A write (`m_Feld = ...`,
    `m_Feld.SetzeJa()`), a copy into another record (`neu->m_Feld = alt->m_Feld;`), a layout or
    answer list line (its first argument a kind in capitals: `F(INT16, m_Feld, 1)`,
    `A(K, m_Feld, ...)`) and the record's own declaration are no read; a reader's call such as
    `E(m_Feld)` is one."""
    lesen = []
    for rel, roh in dateien:
        if not ist_leser(rel):
            continue
        # A record's list of members declared information only names them; it reads none.
        roh = INFORMATION.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), roh)
        d = Datei(rel, roh, typen)
        text = d.text
        modul = modul_von(rel)
        namen = genannt_in(d, glieder)
        zeilen_aus = set()
        for nr, zeile in enumerate(text.split("\n"), 1):
            if re.match(r"\s*(?:#define|[AFRE]\(\s*[A-Z][A-Z0-9_]*\s*,)", zeile):
                zeilen_aus.add(nr)
        for g in GLIED_ZUGRIFF.finditer(text):
            name = g.group(1)
            if name not in typen.namen:
                continue
            nr = d.zeile(g.start())
            if nr in zeilen_aus or SCHREIBEN.match(text, g.end()):
                continue
            if text[g.end() : g.end() + 2] == "::" or DEKLARATION.match(text, g.end()) and re.search(
                    r"(?:^|[;{}])\s*(?:static\s+|mutable\s+)?[\w:<>, ]+[\w>]\s*$", text[max(0, g.start() - 120) : g.start()]):
                continue  # a declaration of a member (`PtDate m_Feld[2];`), no read
            rec, anfang = d.zugriff(g.start(), name)
            if rec == "kein":
                continue
            if rec and name not in typen.records[rec]:
                rec = None  # the type found has no such member: told by name
            if kopie(d, anfang, g.end()):
                continue
            kand = [rec] if rec else genannte(namen, typen.namen[name])
            lesen.append((rec, name, modul, f"{rel}:{nr}", kand))
    return lesen


def kopie(d, anfang, ende):
    """The access from `anfang` to `ende` is the whole right side of an assignment to a member of a
    record: `neu->m_X = alt->m_X;` copies a value on, it reads nothing."""
    t = d.text
    if not re.match(r"\s*;", t[ende : ende + 40]):
        return False
    links = re.search(r"(m_\w+)\s*(?:\[[^\]]*\])*\s*=\s*$", t[max(0, anfang - 200) : anfang])
    if not links:
        return False
    stelle = anfang - len(links.group(0))
    rec, _ = d.zugriff(stelle, links.group(1))
    return rec not in (None, "kein") and links.group(1) in d.typen.records.get(rec, ())


def pruefe(quelle, liste=False):
    glieder, header, fehler = satzfelder(quelle)
    if not glieder:
        return ["keine Satzfelder erklärt (NAME_LAYOUT in db/)"], []
    dateien = dateien_von(quelle)
    typen = Typen({r: set(g) for r, g in glieder.items()}, [(rel, ohne_kommentare_und_texte(roh)) for rel, roh in dateien])
    typen.namen = {}
    for r, g in glieder.items():
        for name in g:
            typen.namen.setdefault(name, []).append(r)
    bindung = gebunden(dateien, glieder, typen)
    lesen = gelesen(dateien, glieder, typen)
    # Who reads (record, member), by module: a read through a known record counts for that record
    # only; an open one for each record of that member name its file names.
    leser = {}
    for rec, name, modul, ort, kand in lesen:
        for r in kand:
            leser.setdefault((r, name), {}).setdefault(modul, []).append(ort)
    zeilen = []
    gemeldet = set()
    for rec, name, modul, ort, kand in sorted(bindung, key=lambda b: (b[1], b[0] or "", b[2] or "", b[3])):
        gefunden, gruende = [], []
        for r in kand:
            l = leser.get((r, name), {})
            # A form of a module is served by that module's readers and the shared ones; a shared
            # form by any reader.
            gefunden += [s for m, o in l.items() for s in o] if modul is None else l.get(modul, []) + l.get(None, [])
            if glieder[r].get(name):
                gruende.append(glieder[r][name])
        saetze = ", ".join(kand) if rec is None else rec
        if liste:
            zeilen.append(f"{name} ({saetze}{'' if rec else ' ?'}) gebunden {ort} [{modul or 'beide'}]: "
                          + (", ".join(gefunden[:3]) + (" …" if len(gefunden) > 3 else "") if gefunden else
                             ("nur zur Information: " + gruende[0] if gruende else "NICHT GELESEN")))
        if not gefunden and not gruende and (saetze, name, modul) not in gemeldet:
            gemeldet.add((saetze, name, modul))
            fehler.append(f"{ort}: {name} ({saetze}) ist auf einem Formular{' des Moduls ' + modul if modul else ''} "
                          f"gebunden und wird von keiner Berechnung, Liste, Druckausgabe oder keinem Job gelesen")
    if liste:
        offen_b = sum(1 for b in bindung if b[0] is None)
        offen_l = sum(1 for b in lesen if b[0] is None)
        zeilen.append(f"{len(bindung)} Bindungen, davon {offen_b} ohne erkannten Satz; {len(lesen)} Lesestellen, davon {offen_l} "
                      "ohne erkannten Satz")
    return fehler, zeilen


SELBST_SATZ = """#define Satz_LAYOUT(F, R, E) \\
    F(INT16, m_Verkauft, 1)          \\
    F(DATE, m_Datum, 2)              \\
    F(INT16, m_Genutzt, 3)           \\
    F(TEXT, m_Notiz, 4)              \\
    F(INT32, m_Flaeche, 5)
#define Satz_NUR_INFORMATION(I) \\
    NOTIZ
#define Anderer_LAYOUT(F, R, E) \\
    F(INT16, m_Verkauft, 1)     \\
    F(INT16, m_Genutzt, 2)      \\
    F(DATE, m_Datum, 3)
"""

SELBST_FORM = """void Form::Tausche(CDataExchange* pDX, Satz& s) {
    const CTBindung<Satz> b[] = {Bindung::Mark<Satz>(1, &Satz::m_Verkauft), Bindung::Datum<Satz>(2, &Satz::m_Datum)};
    _TDX_Text(pDX, 3, s.m_Notiz, this);
    FELD
}
"""

SELBST_RECHNUNG = """void Rechne(const Satz& s, const Anderer& a, Satz* neu, const Satz* alt, Anderer* kopie) {
    RECHNUNG
}
"""

NOTIZ = 'I(m_Notiz, "the adviser\'s own note")'
# A pair the form exchanges by hand: stored in a lambda the exchange runs on saving.
VON_HAND = ("}\nvoid Form::DoDataExchange(CDataExchange* pDX) {\n    Satz* e = m_pSatz;\n"
        "    if (pDX->m_bSaveAndValidate) pDX->Write([e, n = GetFormItemCheck(4)] { e->m_Genutzt = n; });")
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
    ("", "x = s.m_Verkauft && s.m_Datum;", 'I(m_Notiz, \\\n      "the adviser\'s " \\\n      "own note")', []),
    # members are told apart by record: another record's member of the same name read, through a
    # variable, a member pointer or a cast, reads nothing of this one
    ("", "x = a.m_Verkauft && s.m_Datum;", NOTIZ, ["m_Verkauft"]),
    ("", "x = antwort::Ja<&Anderer::m_Verkauft>(a) && s.m_Datum;", NOTIZ, ["m_Verkauft"]),
    ("", "x = static_cast<const Anderer*>(p)->m_Verkauft && s.m_Datum;", NOTIZ, ["m_Verkauft"]),
    ("", "x = antwort::Ja<&Satz::m_Verkauft>(s) && alt->m_Datum;", NOTIZ, []),
    ("", "const Anderer& b = a;\n    if (b.m_Verkauft) x = s.m_Datum;", NOTIZ, ["m_Verkauft"]),
    # nor is a member of the computation's own class named like it
    ("", "struct Zeile {\n        int m_Verkauft;\n    };\n    Zeile z{};\n    x = z.m_Verkauft && s.m_Datum;", NOTIZ, ["m_Verkauft"]),
    # a copy into another record reads nothing; a copy into the computation's own value does
    ("", "neu->m_Verkauft = alt->m_Verkauft;\n    x = s.m_Datum;", NOTIZ, ["m_Verkauft"]),
    ("", "kopie->m_Verkauft = s.m_Verkauft;\n    x = s.m_Datum;", NOTIZ, ["m_Verkauft"]),
    ("", "z.wert = s.m_Verkauft;\n    x = s.m_Datum;", NOTIZ, []),
    # a pair bound by hand in the exchange: found when nothing reads it, passes when read
    (VON_HAND, "x = s.m_Verkauft && s.m_Datum;", NOTIZ, ["m_Genutzt"]),
    (VON_HAND, "x = s.m_Verkauft && s.m_Datum && a.m_Genutzt;", NOTIZ, ["m_Genutzt"]),
    (VON_HAND, "x = s.m_Verkauft && s.m_Datum && s.m_Genutzt;", NOTIZ, []),
    ("}\nvoid Form::OnOK() {\n    Satz* e = m_pSatz;\n    e->m_Genutzt = GetFormItemCheck(4) ? 1 : 0;",
     "x = s.m_Verkauft && s.m_Datum;", NOTIZ, ["m_Genutzt"]),
    ("DDX_Check(pDX, 4, s.m_Genutzt);", "x = s.m_Verkauft && s.m_Datum;", NOTIZ, ["m_Genutzt"]),
    # what the exchange only shows is no binding
    ("}\nvoid Form::DoDataExchange(CDataExchange* pDX) {\n    Satz* e = m_pSatz;\n    Zeige(pDX, 4, e->m_Genutzt);",
     "x = s.m_Verkauft && s.m_Datum;", NOTIZ, []),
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
                f.write(SELBST_RECHNUNG.replace("RECHNUNG", rechnung))
            gefunden, _ = pruefe(t)
            namen = sorted({re.search(r"(m_\w+)", g).group(1) for g in gefunden})
            if namen != sorted(erwartet):
                print(f"Selbsttest: erwartet {erwartet}, gefunden {gefunden} bei {form!r} / {rechnung!r} / {notiz!r}")
                fehler += 1
    print(f"{len(GEPFLANZT) - fehler} passed, {fehler} failed")
    return 1 if fehler else 0


# Plants in a copy of the real tree: the plot (ERBSNKBBW2) gets a member named like the unlisted
# share's holding mark (ERBSNKSt18::m_bHolding, which the record library and the valuation read),
# bound on a real form and read by nothing of the plot's. (file, text found there, text put in
# its place) for each plant; the reads of the holding mark stay as they are.
PFLANZ_SATZ = ("db/land/ERBSNKBBW2.h", "#define ERBSNKBBW2_LAYOUT(F, R, E)",
               "#define ERBSNKBBW2_LAYOUT(F, R, E) \\\n    F(INT16, m_bHolding, 9999)")
PFLANZ_VON_HAND = ("App/Steuern/Erb/erbp13_1_2009/CQuemP13_1_2009FormView.cpp",
                   "    pDX->Write([&g, selbst, art] { Bindung::Speichere(art, selbst, g.m_SelbstGenutzt); });",
                   "    pDX->Write([&g, selbst, art] { Bindung::Speichere(art, selbst, g.m_SelbstGenutzt); });\n"
                   "    pDX->Write([&g, n = GetFormItemCheck(FH::SelbstGenutztJa)] { g.m_bHolding = n; });")
PFLANZ_TABELLE = ("App/Steuern/shared/bewertungsform/BewertungsformenGrundbesitz.cpp",
                  '{BF_KAESTCHEN(ERBSNKBBW2, m_bGVVermietet, "Zu Wohnzwecken vermietet (§ 13d ErbStG)")},',
                  '{BF_KAESTCHEN(ERBSNKBBW2, m_bGVVermietet, "Zu Wohnzwecken vermietet (§ 13d ErbStG)")},\n'
                  '         {BF_MITGLIED(ERBSNKBBW2, m_bHolding), "Gepflanzt", Art::Zahl},')
PFLANZ_KOPIE = ("db/land/ERBSNKBBW2.cpp", "void ERBSNKBBW2::SonderfaelleInErstesGebaeude() {",
                "void KopiereGepflanzt(ERBSNKBBW2* neu, const ERBSNKBBW2* alt) { neu->m_bHolding = alt->m_bHolding; }\n"
                "void ERBSNKBBW2::SonderfaelleInErstesGebaeude() {")
PFLANZ_LESEN = ("App/Steuern/Erb/calc/QuemCalcGrundbesitzBefreiung.cpp", "bool SelbstGenutzt(const ERBSNKBBW2& g) {",
                "bool Gepflanzt(const ERBSNKBBW2& g) { return g.m_bHolding != 0; }\nbool SelbstGenutzt(const ERBSNKBBW2& g) {")
# (name, plants, whether the check must name the plot's planted member)
GEPFLANZT_IM_BAUM = [
    ("von Hand im Datenaustausch gebunden", [PFLANZ_SATZ, PFLANZ_VON_HAND], True),
    ("in der Tabelle einer Bewertungsform gebunden", [PFLANZ_SATZ, PFLANZ_TABELLE], True),
    ("gebunden und in einen anderen Satz kopiert", [PFLANZ_SATZ, PFLANZ_TABELLE, PFLANZ_KOPIE], True),
    ("gebunden und von der Berechnung des Grundstücks gelesen", [PFLANZ_SATZ, PFLANZ_VON_HAND, PFLANZ_LESEN], False),
]


def gepflanzt(quelle):
    """Each plant of GEPFLANZT_IM_BAUM in a copy of the tree: the check names the plot's planted
    member exactly when nothing of the plot reads it, and nothing else."""
    import shutil
    fehler = 0
    with tempfile.TemporaryDirectory() as t:
        for ordner in ("App", "db", "host"):
            shutil.copytree(os.path.join(quelle, ordner), os.path.join(t, ordner),
                            ignore=lambda d, namen: [n for n in namen if not os.path.isdir(os.path.join(d, n))
                                                     and not n.endswith((".cpp", ".h", ".inl"))])
        original = {}
        for name, pflanzen, erwartet in GEPFLANZT_IM_BAUM:
            for datei, alt, neu in pflanzen:
                pfad = os.path.join(t, datei)
                if datei not in original:
                    with open(pfad, encoding="utf-8") as f:
                        original[datei] = f.read()
                with open(pfad, encoding="utf-8") as f:
                    text = f.read()
                if text.count(alt) != 1:
                    print(f"Gepflanzt ({name}): „{alt}“ steht nicht genau einmal in {datei}")
                    return 1
                with open(pfad, "w", encoding="utf-8") as f:
                    f.write(text.replace(alt, neu))
            gefunden, _ = pruefe(t)
            genannt = [g for g in gefunden if "m_bHolding (ERBSNKBBW2)" in g]
            andere = [g for g in gefunden if g not in genannt]
            if bool(genannt) != erwartet or andere:
                print(f"Gepflanzt ({name}): erwartet {'gemeldet' if erwartet else 'nicht gemeldet'}, gefunden {gefunden}")
                fehler += 1
            for datei, text in original.items():
                with open(os.path.join(t, datei), "w", encoding="utf-8") as f:
                    f.write(text)
    print(f"{len(GEPFLANZT_IM_BAUM) - fehler} passed, {fehler} failed")
    return 1 if fehler else 0


def main():
    args = sys.argv[1:]
    if args == ["--selbsttest"]:
        return selbsttest()
    if len(args) == 2 and args[0] == "--gepflanzt":
        return gepflanzt(args[1])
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
