#!/usr/bin/env python3
# Checks that README.md, docs/*.md and the pages beside the code (data/law/README.md,
# platform/ambrel/FORMFILES.md) say only what the program does: command-line options
# (against `varnel --help` and `kvjob --help`, each program's own where a line names one); the calls
# of kvjob in a block marked sh, bash, shell, console, text or not marked (also indented; not the
# measurement page's plain blocks): each line, joined with the lines a trailing backslash
# continues, and each command of it after &&, ; or || that begins with kvjob (with or without the
# path of the built program, after a prompt, sudo, env, nice, time and variables), against the
# grammar of the lines "Aufruf:" of its help, one in backticks against a form of it, none in prose;
# paths: a word in backticks that begins with a folder of the repository or build/, or is a file
# name alone with an extension of the sources, and outside backticks and blocks a path that
# begins with a folder of the repository or build/ (against the source and build trees; a file
# name alone in a sentence is not read); the variables and switches KV_... and VARNEL_... (against the sources);
# the settings, written in backticks as "[Abschnitt] Schlüssel" or in an ini block, against the
# one table of settings the program reads (platform/exwel/include/exwel/Einstellungen.h, kAlle),
# with a default or range written beside one; keys (Strg, Alt, Umschalt, F keys) against the keys
# the program binds (an Alt key against the menus and the window the line names), and a key
# written beside or before a menu entry against the key the menus bind to that entry; a row of the
# key table whose first cell holds keys and whose second names menu entries (after their menu, or
# only entries): its keys with its entries in order, one key with each entry, several keys with
# another number of entries refused; menu chains "Menü › Eintrag" against the menus and the entries of that menu (of the
# module a section is about), read where the menus are built (the modules' command tables, the rows
# both share, the valuation forms, the host's menus); and that no "not built" list names a command
# the smoke run reaches. The pages for users name only the pictures shipped in docs/bilder/, no
# test's source and no folder the tests write; no page states a build figure (compile steps, build
# or test minutes) by hand: those change with every commit and are measured by scripts/ci-zeit.sh.
# Usage: check_docs.py --quelle SRC --bau BUILD --varnel VARNEL --kvjob KVJOB [--doku FILE... [--benutzerseite]]
#        check_docs.py ... --stand FILE --faelle tests/docs/faelle.txt   (the check tried on its cases)
# Reading the programs' help and the sources takes most of a run: --stand-schreiben FILE reads
# them once into FILE, and the runs given --stand FILE check against that (the ctest cases share
# one reading).
import argparse
import fnmatch
import glob
import os
import pickle
import re
import subprocess
import sys

# Options of tools other than ours that the developer pages name, by the tool they belong to.
FREMDE_OPTIONEN = {
    "--gtest_filter": "Google Test",
    "--gtest_also_run_disabled_tests": "Google Test",
    "--test-dir": "ctest",
    "--output-on-failure": "ctest",
    "--build": "cmake",
    "--target": "cmake",
    "--dry-run": "clang-format",
}

# Qt's standard keys as the program uses them (QKeySequence::StandardKey on Linux).
STANDARDTASTEN = {
    "Save": "Ctrl+S", "Find": "Ctrl+F", "Undo": "Ctrl+Z", "Redo": "Ctrl+Shift+Z", "SelectAll": "Ctrl+A",
    "Quit": "Ctrl+Q", "Paste": "Ctrl+V", "Cut": "Ctrl+X", "Copy": "Ctrl+C", "Close": "Ctrl+W",
    "Underline": "Ctrl+U", "FindNext": "Ctrl+G",
}

# The German key names of the manual in the program's portable form.
DEUTSCHE_TASTEN = [("Strg", "Ctrl"), ("Umschalt", "Shift"), ("Bild↓", "PgDown"), ("Bild↑", "PgUp"),
                   ("Bild ab", "PgDown"), ("Bild auf", "PgUp"), ("Pos1", "Home"), ("Ende", "End"), ("Entf", "Del"),
                   ("↓", "Down"), ("↑", "Up"), ("←", "Left"), ("→", "Right")]
# A key as the pages write it: modifiers, then the key; or a function key alone.
TASTE = (r"(?<![\w+])((?:(?:Strg|Alt|Umschalt)\+)+(?:Bild ?[↓↑]|Bild (?:ab|auf)|Pos1|Ende|Entf|F\d+|[A-Z0-9]|[↓↑←→])"
         r"|F\d{1,2})(?![\w+])")
QT_TASTEN = {"PageDown": "PgDown", "PageUp": "PgUp", "Delete": "Del"}

# The pages a user reads (the others are for developers).
BENUTZERSEITEN = {"README.md", "docs/benutzung.md", "docs/recht.md"}

# A build figure written by hand: compile steps, processor seconds, minutes of a build or a test
# run, what a run took, the day it was measured. A limit is no measurement, nor is a load average.
MESSWERTE = [
    re.compile(r"\d[\d,.]*\s*(compile steps|Übersetzungsschritte|processor seconds|Prozessorsekunden)", re.I),
    re.compile(r"\b\d[\d,.]*\s*(minutes|Minuten)\b", re.I),
    re.compile(r"\b(took|dauerte)\s+(about\s+|etwa\s+)?\d", re.I),
    re.compile(r"\b(measured|counted|gemessen|gezählt)\b[^.]*\b\d{1,2}\.\d{1,2}\.\d{4}", re.I),
]
# The page of measurements: each figure there comes with the run of the script that measured it.
MESSSEITEN = {"docs/leistung.md"}
KEIN_MESSWERT = re.compile(r"\blimit|Grenze|Zeitlimit|load average|Last\b", re.I)

# A call of kvjob as a shell line writes it: after a prompt, sudo (as a user), env, nice, time and
# variables, with or without the path of the built program.
AUFRUF = (r"(?:\$\s+)?(?:(?:sudo(?:\s+-u\s+\S+)?|env|nice(?:\s+-n\s*-?\d+)?|time|exec)\s+|[A-Z_][A-Z0-9_]*=\S*\s+)*"
          r"(?:\S*/)?(kvjob(?:\s.*)?)$")

# Headings of the lists of what the program does not do.
NICHT_GEBAUT_TITEL = re.compile(r"not (yet )?built|not computed|does not do|nicht gebaut|noch nicht|was .* nicht", re.I)


def LeseText(pfad):
    with open(pfad, encoding="utf-8") as f:
        return f.read()


def Zeichenketten(text):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', text)


def MenueText(roh):
    # "Anlage &Erwerber\tStrg+E" -> "Anlage Erwerber"; a trailing ellipsis is no part of the name.
    t = roh.split("\\t")[0].replace("&", "")
    return Normal(t)


def Normal(t):
    t = t.replace("…", "...").strip()
    while t.endswith("."):
        t = t[:-1]
    return t.strip()


def Portabel(taste):
    # "Strg+Umschalt+Bild↓" -> "Ctrl+Shift+PgDown"
    for de, portabel in DEUTSCHE_TASTEN:
        taste = taste.replace(de, portabel)
    return taste


def Menuebindungen(quelle):
    # What the menus bind, read where they are built: the rows of the modules' command tables
    # (menu, text, key), the shared rows and valuation forms both modules take, and the host's own
    # menus (addMenu, addAction with its key). A module's editing key is dropped by the host
    # (MainWindow.cpp, IstEditiertaste). Returns {(menu, entry, key or "")} and the menus'
    # mnemonics ("Alt+E" opens Erfassung).
    def Q(pfad):
        return os.path.join(quelle, pfad)
    konstanten = dict(re.findall(r'constexpr const char\* (k\w+) = "([^"]+)"', LeseText(Q("App/Steuern/shared/Befehlstabelle.h"))))
    bindungen = set()
    module = {}  # (menu, entry) -> the modules whose menus hold it; the host's and shared rows: both

    def Binde(menue, text, taste, modul=None, wirt=False):
        if taste in EDITIERTASTEN and not wirt:
            taste = ""
        bindungen.add((MenueText(menue), MenueText(text), taste))
        module.setdefault((MenueText(menue), MenueText(text)), set()).update([modul] if modul else MODULE)
    for muster in ("App/Steuern/*/main/*MainAppMenu.cpp", "App/Steuern/shared/GemeinsameBefehle.h"):
        for pfad in glob.glob(Q(muster)):
            modul = "Erb" if "/Erb/" in pfad else "Snk" if "/Snk/" in pfad else None
            for k, text, taste in re.findall(r'(?:befehlsmenue::)?\b(k[A-Z]\w*)\s*,\s*"((?:[^"\\]|\\.)*)"\s*,\s*"([^"]*)"', LeseText(pfad)):
                if k in konstanten:
                    Binde(konstanten[k], text, taste, modul)
    # The valuation forms: all in Erfassung, with their key or (where a module takes the row
    # without it) without.
    for text, mit_taste, taste in re.findall(r'\{ERBSNKBefehl::\w+,\s*"([^"]*)",\s*"([^"]*)",\s*"([^"]*)"',
                                             LeseText(Q("App/Steuern/shared/Bewertungsformen.h"))):
        Binde(konstanten["kErfassung"], text, "")
        Binde(konstanten["kErfassung"], mit_taste, taste)
    for pfad in glob.glob(Q("host/varnel/MainWindow*.cpp")):
        text = LeseText(pfad)
        variablen = dict(re.findall(r'(\w+) = menuBar\(\)->addMenu\("([^"]+)"\)', text))
        for var, eintrag, rest in re.findall(r'\b(\w+)->addAction\("([^"]+)"(,\s*QKeySequence(?:\("[^"]*"\)|::\w+))?', text):
            if var not in variablen:
                continue
            taste = ""
            m = re.search(r'QKeySequence\("([^"]*)"\)', rest)
            if m:
                taste = m.group(1)
            m = re.search(r"QKeySequence::(\w+)", rest)
            if m:
                taste = STANDARDTASTEN.get(m.group(1), "")
            Binde(variablen[var], eintrag, taste, wirt=True)
    alle_menues = set(konstanten.values()) | {m for p in glob.glob(Q("host/varnel/MainWindow*.cpp"))
                                               for m in re.findall(r'addMenu\("([^"]+)"\)', LeseText(p))}
    mnemonik = {"Alt+" + m[m.index("&") + 1].upper() for m in alle_menues if "&" in m}
    return bindungen, {MenueText(m) for m in alle_menues}, mnemonik, module


# The two modules, and how a heading of the pages names the one its section is about.
MODULE = ("Erb", "Snk")
MODUL_TITEL = [(re.compile(r"Schenkung", re.I), "Snk"), (re.compile(r"Erbschaft|Erbfall", re.I), "Erb")]
# Words that stand for any menu in a chain ("Menu › Entry" in a description of the check).
PLATZHALTER_MENUE = {"Menu", "Menü", "Menüs", "Menus", "Entry", "Eintrag"}
# Infinitives that make a command's name: written right after an entry they name another entry
# ("Auswertung › Berechnung drucken"); prose goes on with a finite verb ("… Berechnung druckt").
BEFEHLSVERBEN = {"drucken", "ausgeben", "öffnen", "löschen", "kopieren", "speichern", "senden", "anlegen",
                 "berechnen", "erstellen", "übernehmen", "bearbeiten", "ändern", "anzeigen", "exportieren",
                 "importieren", "schließen", "beenden", "wählen", "neu"}
# Verbs with which a key written before an entry opens or runs it ("Strg+E öffnet die Anlage Erwerber").
TASTENVERBEN = r"(?:öffnet|startet|zeigt|druckt|speichert|beendet|rechnet|ruft|wählt|opens|starts|shows|prints|saves|runs)"
# Character entities of HTML and XML texts: "&quot;" is no mnemonic.
ENTITAET = re.compile(r"&(?:[a-z]+|#\d+|#x[0-9a-f]+);", re.I)


def Fenstermnemoniks(quelle):
    # The Alt keys of each window: the mnemonics of the buttons, labels and boxes a source file
    # makes ("&Starten" answers to Alt+S), with the titles it gives its windows. Strings holding a
    # character entity or a tab (a menu text with its key) are no button texts.
    fenster = []
    for pfad in glob.glob(os.path.join(quelle, "**", "*.[ch]*"), recursive=True):
        rel = pfad[len(quelle):]
        if "/build" in rel or "/tests/" in rel or not pfad.endswith((".cpp", ".h")):
            continue
        text = LeseText(pfad)
        titel = set(re.findall(r'setWindowTitle\((?:QStringLiteral\(|tr\()?"([^"]+)"', text))
        tasten = set()
        for s in Zeichenketten(text):
            s = ENTITAET.sub("", s)
            m = re.match(r"[^&]{0,30}&(\w)", s)
            if m and len(s) < 80 and "\\t" not in s:
                tasten.add("Alt+" + m.group(1).upper())
        if tasten:
            fenster.append((titel, tasten))
    return fenster


# The editing keys a text field keeps: the main window binds none of them to a module command
# (MainWindow.cpp, IstEditiertaste), so a command table naming one names a key that does nothing.
EDITIERTASTEN = {"Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+A", "Ctrl+F", "Ctrl+W", "Ctrl+U",
                 "Ctrl+S", "Ctrl+Q", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "Ctrl+F4"}


def Tasten(quelle):
    # The keys the program binds: a module's key unless it is an editing key, the host's own, a
    # key made from Qt's key codes, and a standard key only where a menu entry takes it
    # (addAction, setShortcut), not where the code merely names it (the editing keys left alone).
    tasten = set()
    for pfad in glob.glob(os.path.join(quelle, "**", "*.[ch]*"), recursive=True):
        if "/build" in pfad[len(quelle):] or not pfad.endswith((".cpp", ".h")):
            continue
        if "/tests/" in pfad[len(quelle):]:
            continue
        text = LeseText(pfad)
        wirt = pfad[len(quelle):].startswith("/host/")  # the host's own menus bind what they name
        tasten.update(t for t in re.findall(r'"((?:Ctrl|Alt|Shift)\+[^"]+)"', text) if wirt or t not in EDITIERTASTEN)
        for mods, taste in re.findall(r"QKeySequence\(((?:Qt::\w+\s*\|\s*)+)Qt::Key_(\w+)\)", text):
            teile = ["Ctrl" if "CTRL" in m else "Shift" if "SHIFT" in m else "Alt" for m in mods.split("|") if m.strip()]
            tasten.add("+".join(teile + [QT_TASTEN.get(taste, taste)]))
        for name in re.findall(r"(?:addAction\([^;]*?|setShortcuts?\()QKeySequence::(\w+)", text):
            if name in STANDARDTASTEN:
                tasten.add(STANDARDTASTEN[name])
        # A function key the program reads itself; F2 edits a cell where a view edits on its key,
        # Alt+Down opens a choice list, Ctrl+W closes a form window (Qt's keys for them).
        tasten.update(re.findall(r"Qt::Key_(F\d+)\b", text))
        if "EditKeyPressed" in text:
            tasten.add("F2")
        if "QComboBox" in text:
            tasten.add("Alt+Down")
        if "QMdiSubWindow" in text:
            tasten.add("Ctrl+W")
    return tasten


def Hilfe(programm):
    umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    r = subprocess.run([programm, "--help"], capture_output=True, text=True, env=umgebung)
    return r.stdout + r.stderr


def Optionen(hilfe):
    return set(re.findall(r"--[a-z][a-z0-9-]*", hilfe))


def Aufrufe(hilfe, programm):
    # The forms of a call in the lines "Aufruf:" of a help: "Aufruf: kvjob A" and, indented
    # below it, "kvjob B" (a form of its own) or "C" (the line before it goes on).
    formen, im_aufruf = [], False
    for zeile in hilfe.splitlines():
        if zeile.startswith("Aufruf:"):
            im_aufruf = True
            zeile = zeile[len("Aufruf:"):]
        elif not im_aufruf or not zeile.strip():
            im_aufruf = False
            continue
        text = " ".join(zeile.split())
        if text.startswith(programm + " ") or text == programm or not formen:
            formen.append(text)
        else:
            formen[-1] += " " + text
    return {f for f in formen if f.startswith(programm)}


def Grammatik(form):
    # "kvjob [--pdf DATEI [--email ADRESSEN]] [DATENBANK]" as a tree: a list of alternatives, each
    # a sequence of words and optional groups (("opt", alternatives)).
    woerter = form.replace("[", " [ ").replace("]", " ] ").replace("|", " | ").split()
    pos = 0

    def Alternativen():
        nonlocal pos
        alle, folge = [], []
        while pos < len(woerter) and woerter[pos] != "]":
            w = woerter[pos]
            pos += 1
            if w == "|":
                alle.append(folge)
                folge = []
            elif w == "[":
                folge.append(("opt", Alternativen()))
                pos += 1  # the closing bracket
            else:
                folge.append(w)
        alle.append(folge)
        return alle
    return Alternativen()


def PasstWort(muster, wort, gekuerzt):
    if muster.isupper():  # a value: any word that is no option, or the placeholder itself
        return wort == muster or not wort.startswith("-")
    return wort == muster


def Passt(alternativen, woerter, pos, gekuerzt):
    # The positions a call's words can reach through one of the alternatives. Optional groups
    # side by side may come in any order (as the program reads its options); a shortened call
    # (in backticks, in a sentence) may leave out a value, never an option that leads to another.
    enden = set()
    for folge in alternativen:
        enden |= Folge(folge, 0, woerter, pos, gekuerzt)
    return enden


def Folge(folge, i, woerter, pos, gekuerzt):
    if i == len(folge):
        return {pos}
    teil = folge[i]
    if isinstance(teil, tuple):
        # The run of optional groups from here, used in any order, each at most once.
        j = i
        while j < len(folge) and isinstance(folge[j], tuple):
            j += 1
        gruppen = folge[i:j]
        enden = set()

        def Frei(p, uebrig):
            enden.update(Folge(folge, j, woerter, p, gekuerzt))
            for k, g in enumerate(uebrig):
                for q in Passt(g[1], woerter, p, gekuerzt):
                    if q > p:
                        Frei(q, uebrig[:k] + uebrig[k + 1:])
        Frei(pos, gruppen)
        return enden
    enden = set()
    if pos < len(woerter) and PasstWort(teil, woerter[pos], gekuerzt):
        enden |= Folge(folge, i + 1, woerter, pos + 1, gekuerzt)
    if gekuerzt and teil.isupper():
        enden |= Folge(folge, i + 1, woerter, pos, gekuerzt)
    return enden


def AufrufErlaubt(formen, aufruf, gekuerzt=False):
    woerter = aufruf.split()
    return any(len(woerter) in Passt(Grammatik(f), woerter, 0, gekuerzt) for f in formen)


def Einstellungen(quelle):
    # The settings the program reads: the one table of them (every reader names its setting by a
    # constant there), each entry of its list kAlle.
    text = LeseText(os.path.join(quelle, "platform/exwel/include/exwel/Einstellungen.h"))
    konstanten = {}
    for name, a, k, vorgabe, kleinst, groesst in re.findall(
            r'inline constexpr Einstellung (\w+)\s*\{\s*"(\w+)",\s*"(\w+)",\s*EinstellungArt::\w+,\s*"([^"]*)",\s*(-?\d+),\s*(-?\d+)', text):
        konstanten[name] = ((a, k), (vorgabe, int(kleinst), int(groesst)))
    liste = re.search(r"kAlle\{([^}]*)\}", text)
    if not liste:
        sys.exit("Einstellungen.h: die Liste kAlle fehlt")
    namen = re.findall(r"&(\w+)", liste.group(1))
    fehlend = [n for n in namen if n not in konstanten]
    if fehlend:
        sys.exit(f"Einstellungen.h: {', '.join(fehlend)} nicht lesbar")
    return dict(konstanten[n] for n in namen)


def NichtGebaut(quelle):
    pfad = os.path.join(quelle, "tests/host/varnel/nicht_gebaut.txt")
    return [z.strip() for z in LeseText(pfad).splitlines() if z.strip() and not z.startswith("#")]


class Pruefung:
    def __init__(self, a):
        self.quelle = os.path.abspath(a.quelle)
        self.bau = os.path.abspath(a.bau)
        if a.stand:
            with open(a.stand, "rb") as f:
                self.__dict__.update(pickle.load(f))
            # The sources' texts, read from their files when a check first asks for them.
            self._spaeter = {k: f"{a.stand}.{k}" for k in self.GROSS}
        else:
            self.Lesen(a)
        self.modul = None  # the module the section being read is about
        self.benutzerseiten = a.benutzerseite
        self.fehler = []

    # What the pages are checked against: the programs' help, the settings, keys, menus and
    # windows of the sources, the sources themselves.
    def Lesen(self, a):
        hilfe_varnel, hilfe_kvjob = Hilfe(a.varnel), Hilfe(a.kvjob)
        self.optionen_von = {"varnel": Optionen(hilfe_varnel), "kvjob": Optionen(hilfe_kvjob)}
        self.optionen = self.optionen_von["varnel"] | self.optionen_von["kvjob"]
        self.aufrufe_kvjob = Aufrufe(hilfe_kvjob, "kvjob")
        self.einstellungen = Einstellungen(self.quelle)
        self.tasten = Tasten(self.quelle)
        self.bindungen, self.menues, self.menue_mnemonik, self.module_von = Menuebindungen(self.quelle)
        self.tasten |= self.menue_mnemonik | {t for _, _, t in self.bindungen if t}
        self.fenster = Fenstermnemoniks(self.quelle)
        self.eintraege_von = {}
        for m, e, _ in self.bindungen:
            self.eintraege_von.setdefault(m, set()).add(e)
        self.menue_eintraege = {e for _, e, _ in self.bindungen}
        self.nicht_gebaut = NichtGebaut(self.quelle)
        self.testquellen = "\n".join(LeseText(p) for p in glob.glob(os.path.join(self.quelle, "tests", "**", "*.cpp"), recursive=True))
        self.cmake = "\n".join(LeseText(p) for p in glob.glob(os.path.join(self.quelle, "**", "CMakeLists.txt"), recursive=True)
                               if "/build" not in p[len(self.quelle):])
        self.quelltexte = "\n".join(
            LeseText(p) for p in glob.glob(os.path.join(self.quelle, "**", "*"), recursive=True)
            if p.endswith((".cpp", ".h", ".sh", ".py", ".cmake", "CMakeLists.txt")) and "/build" not in p[len(self.quelle):]
            and os.path.isfile(p))
        # The folders of the repository and the build folder: a path in a sentence begins with one.
        self.ordner = "|".join(re.escape(d) for d in sorted(os.listdir(self.quelle))
                               if os.path.isdir(os.path.join(self.quelle, d)) and d != ".git" and not d.startswith("build")
                               ) + "|build"

    # What Lesen read, for the runs that check with --stand: the sources' texts each in a file of
    # its own (most cases read none of them), the rest in `pfad`.
    GROSS = ("testquellen", "cmake", "quelltexte")

    def Schreibe(self, pfad):
        for k in self.GROSS:
            with open(f"{pfad}.{k}.neu", "w", encoding="utf-8") as f:
                f.write(getattr(self, k))
            os.replace(f"{pfad}.{k}.neu", f"{pfad}.{k}")
        stand = {k: v for k, v in vars(self).items()
                 if k not in ("quelle", "bau", "modul", "benutzerseiten", "fehler") + self.GROSS}
        with open(pfad + ".neu", "wb") as f:
            pickle.dump(stand, f, protocol=pickle.HIGHEST_PROTOCOL)
        os.replace(pfad + ".neu", pfad)

    def __getattr__(self, name):
        spaeter = self.__dict__.get("_spaeter", {})
        if name not in spaeter:
            raise AttributeError(name)
        with open(spaeter[name], encoding="utf-8") as f:
            wert = f.read()
        setattr(self, name, wert)
        return wert

    def Fehler(self, datei, nr, text):
        self.fehler.append(f"{os.path.relpath(datei, self.quelle)}:{nr}: {text}")

    def Option(self, datei, nr, option, zeile):
        # A line that names one of the two programs (and not the other) names its options.
        genannt = [p for p in self.optionen_von if re.search(r"(?<![\w-])" + p + r"(?![\w-])", zeile)]
        if len(genannt) == 1 and option in self.optionen and option not in self.optionen_von[genannt[0]]:
            self.Fehler(datei, nr, f"Option {option} gibt es nicht in {genannt[0]} --help")
            return
        if option in self.optionen or option in FREMDE_OPTIONEN:
            return
        # An option of one of our scripts is named with the script on the same line.
        for skript in re.findall(r"scripts/[\w.-]+", zeile):
            p = os.path.join(self.quelle, skript)
            if os.path.isfile(p) and option in LeseText(p):
                return
        self.Fehler(datei, nr, f"Option {option} gibt es weder in varnel --help noch in kvjob --help")

    def Pfad(self, datei, nr, pfad):
        if any(z in pfad for z in "<>$~ ") or "..." in pfad or pfad.startswith(("/", "http")):
            return
        if re.fullmatch(r"[\w.*-]+\.png", pfad):
            self.Bildschirmfoto(datei, nr, pfad)
            return
        erster = pfad.split("/")[0]
        if "/" not in pfad:
            if re.fullmatch(r"[\w*-]+\.(cpp|h|sh|py|csv|txt|md|tsv|cmake|ids|hilfe|anleitung)", pfad):
                # A file of the sources, or one the build writes (a list, a generated header).
                if not self.Genannt(self.quelle, pfad) and not self.Genannt(self.bau, pfad):
                    self.Fehler(datei, nr, f"Datei {pfad} gibt es nicht")
            return
        if erster == "build":
            rest = pfad[len("build/"):]
            if rest.startswith("artefacts/"):
                # Written by the tests as they run: the folder and file names are the tests'.
                teile = rest.split("/")[1:]
                for teil in teile[:-1]:
                    if teil not in self.testquellen:
                        self.Fehler(datei, nr, f"{pfad}: den Ordner {teil} schreibt kein Test")
                if teile and teile[-1].endswith(".png"):
                    self.Bildschirmfoto(datei, nr, teile[-1])
                return
            if glob.glob(os.path.join(self.bau, rest)):
                return
            # A program or library of the build that this build did not make (a bench): its target.
            ziel = re.escape(os.path.basename(rest).removeprefix("lib").removesuffix(".so"))
            if re.search(r"add_(executable|library)\(" + ziel + r"[\s)]", self.cmake):
                return
            self.Fehler(datei, nr, f"{pfad} gibt es im Bauverzeichnis nicht")
            return
        if not os.path.isdir(os.path.join(self.quelle, erster)) and not glob.glob(os.path.join(self.quelle, pfad)):
            return  # not a path of the repository (a folder of the installed program, a setting)
        if not glob.glob(os.path.join(self.quelle, pfad.rstrip("/"))):
            self.Fehler(datei, nr, f"Pfad {pfad} gibt es nicht")

    def Genannt(self, wurzel, name):
        """Whether a file or folder `name` (a pattern with * or ?) lies anywhere below `wurzel`, as
        glob's `**/name` finds it (no hidden folder or file). Each tree is walked once per run: a
        walk per name took most of the check's time."""
        namen_unter = self.__dict__.setdefault("_namen_unter", {})
        if wurzel not in namen_unter:
            namen = set()
            for _, unter, dateien in os.walk(wurzel, followlinks=True):
                unter[:] = [u for u in unter if not u.startswith(".")]
                namen.update(n for n in unter + dateien if not n.startswith("."))
            namen_unter[wurzel] = namen
        namen = namen_unter[wurzel]
        if re.search(r"[*?\[]", name):
            return bool(fnmatch.filter(namen, name))
        return name in namen

    def Benutzerseite(self, datei):
        return self.benutzerseiten or os.path.relpath(datei, self.quelle) in BENUTZERSEITEN

    def Bild(self, datei, nr, name):
        # A user has the pictures the manual ships, not those a test wrote into a build folder.
        if not os.path.isfile(os.path.join(self.quelle, "docs", "bilder", os.path.basename(name))):
            self.Fehler(datei, nr, f"Bild {name} liegt nicht in docs/bilder/")

    def Einstellung(self, datei, nr, abschnitt, schluessel):
        a, k = abschnitt, schluessel
        if (a, k) not in self.einstellungen:
            self.Fehler(datei, nr, f"Einstellung [{a}] {k} liest das Programm nicht")

    def EinstellungWerte(self, datei, nr, einstellung, zeile):
        # A default ("Vorgabe 60", "(19, wenn nicht gesetzt)") or a range ("von 1 bis 3600") written
        # beside one setting is the table's.
        if einstellung not in self.einstellungen:
            return
        vorgabe, kleinst, groesst = self.einstellungen[einstellung]
        name = f"[{einstellung[0]}] {einstellung[1]}"
        for v in re.findall(r"Vorgabe:? (-?\d+)|\((-?\d+), wenn nicht gesetzt\)|default:? (-?\d+)", zeile):
            wert = next(x for x in v if x)
            if wert != vorgabe:
                self.Fehler(datei, nr, f"Einstellung {name}: Vorgabe {wert} steht nicht in der Tabelle (dort {vorgabe or 'leer'})")
        for a, b in re.findall(r"\bvon (-?\d+) bis (-?\d+)\b", zeile):
            if (int(a), int(b)) != (kleinst, groesst):
                self.Fehler(datei, nr, f"Einstellung {name}: Bereich {a} bis {b} steht nicht in der Tabelle (dort {kleinst} bis {groesst})")

    def Aufruf(self, datei, nr, zeile):
        # A form as the help writes it, or a call that one of its forms allows (what follows a
        # pipe or a redirection is no part of the call).
        form = " ".join(zeile.split("#")[0].split())
        if form in self.aufrufe_kvjob:
            return
        aufruf = re.split(r"\s(?:\||>|2>|&&|;)", " " + form)[0].strip() if not form.startswith("kvjob --help |") else form
        if not AufrufErlaubt(self.aufrufe_kvjob, aufruf):
            self.Fehler(datei, nr, f"Aufruf \"{aufruf}\" erlaubt kvjob --help nicht")

    def Messwert(self, datei, nr, zeile):
        if os.path.relpath(datei, self.quelle) in MESSSEITEN:
            return
        for satz in re.split(r"(?<=[.;:])\s+", zeile):
            if KEIN_MESSWERT.search(satz):
                continue
            for muster in MESSWERTE:
                m = muster.search(satz)
                if m:
                    self.Fehler(datei, nr, f"\"{m.group(0)}\" ist ein Messwert von Hand (scripts/ci-zeit.sh misst ihn)")
                    return

    def Bildschirmfoto(self, datei, nr, name):
        # The tests number their screenshots ("NN-name.png", "schenkung-NN-name.png") and make
        # some names from their case tables: every word of the name stands in a test's source.
        if "NN" in name or "…" in name or glob.glob(os.path.join(self.bau, "artefacts", "*", name)):
            return
        stamm = re.sub(r"^(schenkung-)?\d\d-", "", name[: -len(".png")])
        for wort in stamm.split("-"):
            wort = wort.rstrip("0123456789")
            if wort and wort not in self.testquellen:
                self.Fehler(datei, nr, f"Bildschirmfoto {name} schreibt kein Test")
                return

    def Taste(self, datei, nr, taste, zeile=""):
        t = Portabel(taste)
        if re.fullmatch(r"Alt\+\w", t):
            # A mnemonic: of a menu, or of a button of the window the line names (of any window
            # where it names none).
            genannt = [f for f in self.fenster if any(ti in zeile for ti in f[0])]
            fenster = genannt or self.fenster
            if t in self.menue_mnemonik or any(t in f[1] for f in fenster):
                return
            wo = f" im Fenster {', '.join(sorted(ti for f in genannt for ti in f[0]))}" if genannt else ""
            self.Fehler(datei, nr, f"Taste {taste} hat das Programm{wo} nicht")
            return
        if t not in self.tasten:
            self.Fehler(datei, nr, f"Taste {taste} hat das Programm nicht")

    def Menuekette(self, datei, nr, menue, rest, nicht_gebaut):
        # The longest entry of this menu the rest of the line begins with; the entries of the other
        # menus name where it is instead.
        rest_n = rest.replace("…", "...")

        def Laengster(eintraege):
            treffer = ""
            for e in eintraege:
                if len(e) > len(treffer) and rest_n.startswith(e) and not rest_n[len(e):len(e) + 1].isalnum():
                    treffer = e
            return treffer
        treffer = Laengster(self.eintraege_von.get(menue, ()))
        if treffer and self.modul and self.modul not in self.module_von.get((menue, treffer), MODULE):
            # The other module's entry: a walk through one module names only that module's menus.
            anderes = "Schenkungsteuer" if self.modul == "Erb" else "Erbschaftsteuer"
            self.Fehler(datei, nr, f"Menüeintrag {menue} › {treffer} gibt es nur im {anderes}modul")
            return
        if not treffer:
            anderswo = sorted(m for m, es in self.eintraege_von.items() if m != menue and Laengster(es))
            if anderswo:
                self.Fehler(datei, nr, f"Menüeintrag {menue} › {rest[:40]} steht nicht im Menü {menue}, sondern in {', '.join(anderswo)}")
            else:
                self.Fehler(datei, nr, f"Menüeintrag {menue} › {rest[:40]} gibt es nicht")
            return
        # Words after the entry up to its ellipsis or its key name an entry that only begins like
        # this one ("Anlageblätter drucken..." where the entry is "Anlageblätter...").
        nach = rest_n[len(treffer):]
        m = re.match(r"([^(),;:|.›]*?)(\.\.\.|\((?:Strg|Alt|Umschalt|F\d))", nach)
        if m and m.group(1).strip():
            self.Fehler(datei, nr, f"Menüeintrag {menue} › {treffer}{m.group(1).rstrip()} gibt es nicht (nur {menue} › {treffer})")
            return
        verb = re.match(r" ([a-zäöüß]+)\b", nach)
        if verb and verb.group(1) in BEFEHLSVERBEN:
            self.Fehler(datei, nr, f"Menüeintrag {menue} › {treffer} {verb.group(1)} gibt es nicht (nur {menue} › {treffer})")
            return
        if nicht_gebaut and not any(treffer in z for z in self.nicht_gebaut):
            self.Fehler(datei, nr, f"{menue} › {treffer} steht in einer Liste des nicht Gebauten, der Rauchlauf erreicht es aber")

    def Paar(self, datei, nr, menue, eintrag, taste):
        # A key written beside a menu entry must be the key that entry is bound to.
        t = Portabel(taste)
        if any(e == eintrag and k == t and (menue is None or m == menue) for m, e, k in self.bindungen):
            return
        gebunden = sorted(f"{m} › {e}" for m, e, k in self.bindungen if k == t)
        wo = f" (sie gehört zu {', '.join(gebunden)})" if gebunden else ""
        self.Fehler(datei, nr, f"Taste {taste} ist nicht die Taste von {eintrag}{wo}")

    def Paare(self, datei, nr, zeile):
        # "Eintrag (Strg+E)" and "Menü › Eintrag (Strg+E ...)": the entry the text before the key ends with.
        for m in re.finditer(r"\((?:mit |with |oder |or )?" + TASTE, zeile):
            davor = zeile[: m.start()].rstrip().replace("…", "...")
            eintrag = ""
            for e in self.menue_eintraege:
                if len(e) > len(eintrag) and davor.endswith(e) and not davor[: len(davor) - len(e)][-1:].isalnum():
                    eintrag = e
            if eintrag:
                kette = re.search(r"([\wäöüÄÖÜ]+) › " + re.escape(eintrag) + r"$", davor)
                self.Paar(datei, nr, kette.group(1) if kette and kette.group(1) in self.menues else None, eintrag, m.group(1))
        # A key before the entry it opens: "Strg+E öffnet die Anlage Erwerber".
        for m in re.finditer(TASTE + r"\s+" + TASTENVERBEN + r"\s+(?:(?:die|den|das|der|dem|eine?n?|the)\s+)?", zeile):
            danach = zeile[m.end():].replace("…", "...")
            eintrag = ""
            for e in self.menue_eintraege:
                if len(e) > len(eintrag) and danach.startswith(e) and not danach[len(e):len(e) + 1].isalnum():
                    eintrag = e
            if eintrag:
                self.Paar(datei, nr, None, eintrag, m.group(1))
        # A row of the key table that names the entry alone: "| Strg+B | Berechnung |".
        zeile_o = re.match(r"\|([^|›]*)\|([^|›]*)\|", zeile)
        if zeile_o:
            tasten = re.findall(TASTE, zeile_o.group(1))
            eintraege = [Normal(re.sub(r"\s*\(.*\)$", "", e)) for e in zeile_o.group(2).replace("…", "...").split(", ")]
            if tasten and all(e in self.menue_eintraege for e in eintraege):
                self.Tastenzeile(datei, nr, None, tasten, eintraege)
        # A row of the key table: "| Strg+G, Strg+R | Erfassung › Anlage Grundstückswert, Einlageblatt Grundstückswert |".
        zeile_t = re.match(r"\|([^|]*)\|\s*([\wäöüÄÖÜ]+) › ([^|(]*)", zeile)
        if zeile_t and zeile_t.group(2) in self.menues:
            tasten = re.findall(TASTE, zeile_t.group(1))
            eintraege = [Normal(e) for e in zeile_t.group(3).replace("…", "...").split(", ")]
            if tasten:
                self.Tastenzeile(datei, nr, zeile_t.group(2), tasten, eintraege)

    def Tastenzeile(self, datei, nr, menue, tasten, eintraege):
        # The keys of a row with its entries in order; one key is the key of each entry the row
        # names, and a row of several keys names as many entries.
        if len(tasten) > 1 and len(tasten) != len(eintraege):
            self.Fehler(datei, nr, f"Die Zeile nennt {len(tasten)} Tasten und {len(eintraege)} Einträge: welche Taste gehört zu welchem?")
            return
        for taste, eintrag in zip(tasten * len(eintraege) if len(tasten) == 1 else tasten, eintraege):
            self.Paar(datei, nr, menue, eintrag, taste)

    def AufrufGekuerzt(self, datei, nr, aufruf):
        # A call in backticks may leave out parts of its form: its words stand in one form, in order
        # (a value stands for a word in capitals of the form; a word in capitals is that word).
        if AufrufErlaubt(self.aufrufe_kvjob, aufruf, gekuerzt=True):
            return
        self.Fehler(datei, nr, f"Aufruf \"{aufruf}\" passt zu keiner Form in kvjob --help")

    def Datei(self, datei):
        nicht_gebaut = False
        im_code = False
        fortsetzung = ""  # a shell line continued by a trailing backslash
        aufrufe = False  # in a block of shell lines
        ini, abschnitt_ini = False, ""  # in a block of settings, under its section
        benutzer = self.Benutzerseite(datei)
        zeilen = LeseText(datei).splitlines()
        for nr, zeile in enumerate(zeilen, 1):
            if zeile.lstrip().startswith("```"):
                # A fence, also an indented one (a block in a list item).
                im_code = not im_code
                fortsetzung = ""
                # Calls stand in shell blocks and in plain ones (the measurement page's plain
                # blocks are program output).
                aufrufe = im_code and (zeile.strip() in ("```sh", "```bash", "```shell", "```console")
                                       or (zeile.strip() in ("```", "```text") and os.path.relpath(datei, self.quelle) not in MESSSEITEN))
            if zeile.startswith("#") and not im_code:
                nicht_gebaut = bool(NICHT_GEBAUT_TITEL.search(zeile))
                if zeile.startswith("## ") or zeile.startswith("# "):
                    self.modul = next((m for muster, m in MODUL_TITEL if muster.search(zeile)), None)
            ini = im_code and (ini or zeile.strip() == "```ini")
            if ini and not zeile.startswith("```"):
                kopf = re.match(r"\[(\w+)\]\s*$", zeile)
                if kopf:
                    abschnitt_ini = kopf.group(1)
                elif re.match(r"\w+\s*=", zeile) and abschnitt_ini:
                    self.Einstellung(datei, nr, abschnitt_ini, zeile.split("=")[0].strip())
            # A call of kvjob in a shell block: a line (with the lines a trailing backslash joins to
            # it) or a command of it after "&&", ";" or "||" that begins with kvjob, with or without
            # the path of the built program, after a prompt "$", sudo, env, nice, time and variables.
            if aufrufe and not zeile.lstrip().startswith("```"):
                befehl = (fortsetzung + " " + zeile.strip()).strip()
                fortsetzung = befehl[:-1] if befehl.endswith("\\") else ""
                if not fortsetzung:
                    for teil in re.split(r"\s(?:&&|;|\|\|)\s", " " + befehl + " "):
                        aufruf = re.match(AUFRUF, teil.strip())
                        if aufruf:
                            self.Aufruf(datei, nr, aufruf.group(1))
            if not im_code:
                for a in re.findall(r"`(?:[^`\s]*/)?(kvjob\s[^`]*)`", zeile):
                    self.AufrufGekuerzt(datei, nr, a)
                prosa = re.sub(r"`[^`]*`", "", zeile)
                for a in re.findall(r"(?<![\w-])((?:[\w.-]*/)*kvjob\s+-[-\w]*)", prosa):
                    self.Fehler(datei, nr, f"Aufruf \"{a}\" steht im Fließtext: ein Aufruf gehört in Backticks oder einen sh-Block")
                for a, k in re.findall(r"\[([A-Za-z]\w*)\] ([A-Z]\w*)", prosa):
                    self.Fehler(datei, nr, f"Einstellung [{a}] {k} ohne Backticks: `[{a}] {k}`")
                    self.Einstellung(datei, nr, a, k)
                self.Paare(datei, nr, zeile)
            self.Messwert(datei, nr, zeile)
            for abschnitt, schluessel in re.findall(r"`\[(\w+)\] (\w+)`", zeile):
                self.Einstellung(datei, nr, abschnitt, schluessel)
            tabelle = re.match(r"\| `(\w+)` \| ((?:`\w+`(?:, )?)+) \|", zeile)
            if tabelle:
                for schluessel in re.findall(r"`(\w+)`", tabelle.group(2)):
                    self.Einstellung(datei, nr, tabelle.group(1), schluessel)
            genannt = re.findall(r"`\[(\w+)\] (\w+)`", zeile)
            if tabelle:
                genannt += [(tabelle.group(1), k) for k in re.findall(r"`(\w+)`", tabelle.group(2))]
            if len(genannt) == 1 and not im_code:
                self.EinstellungWerte(datei, nr, genannt[0], zeile)
            if not im_code:
                # A path of the repository in a sentence, without backticks.
                prosa = re.sub(r"`[^`]*`", "", zeile)
                for pfad in re.findall(r"(?<![\w/.`-])((?:" + self.ordner + r")/[\w./-]*[\w/])", prosa):
                    self.Pfad(datei, nr, pfad)
            if benutzer:
                for name in re.findall(r"[\w.…-]+\.png", zeile):
                    self.Bild(datei, nr, name)
                for pfad in re.findall(r"(?<![\w/.-])(tests/[\w./-]*|build/artefacts[\w./-]*)", zeile):
                    self.Fehler(datei, nr, f"{pfad}: ein Test oder was er schreibt gehört nicht in die Seiten für Benutzer")
            for option in re.findall(r"(?<![\w-])--[a-z][a-z0-9_-]*", zeile):
                self.Option(datei, nr, option, zeile)
            for variable in re.findall(r"(?<![\w])((?:KV|VARNEL)_[A-Z0-9_]+)", zeile):
                if variable not in self.quelltexte:
                    self.Fehler(datei, nr, f"Umgebungsvariable oder Schalter {variable} liest das Programm nicht")
            for pfad in re.findall(r"`([^`\s]+)`", zeile):
                if "/" in pfad or "." in pfad:
                    self.Pfad(datei, nr, pfad.split("(")[0].rstrip(":,"))
            for bild in re.findall(r"\]\(([^)\s]+)\)", zeile):
                if not bild.startswith("http") and not bild.startswith("#"):
                    ziel = os.path.normpath(os.path.join(os.path.dirname(datei), bild.split("#")[0]))
                    if not os.path.exists(ziel) and not bild.startswith("build/"):
                        self.Fehler(datei, nr, f"Verweis {bild} zeigt auf nichts")
            for taste in re.findall(TASTE, zeile):
                self.Taste(datei, nr, taste, zeile)
            if not im_code:
                weiter = zeilen[nr].strip() if nr < len(zeilen) else ""
                # Every chain of the line, also a second one the first one's rest runs into.
                for m in re.finditer(r"(?<![\wäöüÄÖÜ])(?=([\wäöüÄÖÜ]+) › ([^›]+))", zeile + " " + weiter):
                    menue, rest = m.group(1), m.group(2)
                    if m.start() >= len(zeile):
                        continue
                    if menue in self.menues:
                        self.Menuekette(datei, nr, menue, rest, nicht_gebaut)
                    elif menue[:1].isupper() and menue not in PLATZHALTER_MENUE:
                        self.Fehler(datei, nr, f"Menü {menue} gibt es nicht (Menüs: {', '.join(sorted(self.menues))})")


def Bericht(pruefung, dateien):
    """Checks `dateien` and gives what the run prints, with its status."""
    for d in dateien:
        pruefung.Datei(os.path.abspath(d))
    zeilen = list(pruefung.fehler)
    if pruefung.fehler:
        zeilen.append(f"{len(pruefung.fehler)} Angaben der Dokumentation stimmen nicht mit dem Programm überein.")
        return "\n".join(zeilen) + "\n", 1
    zeilen.append(f"{len(dateien)} Dateien geprüft: jede Option, jeder Aufruf, jeder Pfad, jede Einstellung, jede Taste und jeder Menüeintrag besteht.")
    return "\n".join(zeilen) + "\n", 0


def Faelle(a):
    """The check tried on its cases (--faelle TABLE): each line of TABLE names a page of
    tests/docs/faelle/ and, after a tab, a pattern what the check reports on that page alone must
    match (re.search, a dot matching a newline too). A case named Benutzer... is read as a page
    for users. Each case is checked afresh against the reading of --stand, in this one process:
    a program started per case cost more than the case."""
    ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "faelle")
    with open(a.faelle, encoding="utf-8") as f:
        faelle = [z.rstrip("\n").split("\t", 1) for z in f if z.strip() and not z.startswith("#")]
    falsch = 0
    for name, muster in faelle:
        a.benutzerseite = name.startswith("Benutzer")
        text, _ = Bericht(Pruefung(a), [os.path.join(ordner, name + ".md")])
        if re.search(muster, text, re.DOTALL):
            print(f"DokuPruefung.{name}: bestanden")
        else:
            falsch += 1
            print(f"DokuPruefung.{name}: FEHLER, erwartet /{muster}/, gemeldet:\n{text}")
    print(f"{len(faelle) - falsch} von {len(faelle)} Fällen bestanden")
    return 1 if falsch or not faelle else 0


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--quelle", required=True)
    p.add_argument("--bau", required=True)
    p.add_argument("--varnel", required=True)
    p.add_argument("--kvjob", required=True)
    p.add_argument("--doku", nargs="*")
    p.add_argument("--benutzerseite", action="store_true", help="the pages of --doku are pages for users")
    p.add_argument("--stand-schreiben", metavar="DATEI", help="read the programs and sources only, into DATEI")
    p.add_argument("--stand", metavar="DATEI", help="the programs and sources as --stand-schreiben read them")
    p.add_argument("--faelle", metavar="TABELLE", help="check each case of TABELLE against the report it must give")
    a = p.parse_args()
    if a.stand_schreiben:
        a.stand = None
    if a.faelle:
        return Faelle(a)
    pruefung = Pruefung(a)
    if a.stand_schreiben:
        pruefung.Schreibe(a.stand_schreiben)
        print(f"Programme und Quellen gelesen: {a.stand_schreiben}")
        return 0
    # The pages, and the pages beside the code a developer reads with them (the law data's, the
    # form files').
    dateien = a.doku or ([os.path.join(pruefung.quelle, "README.md")] + sorted(glob.glob(os.path.join(pruefung.quelle, "docs", "*.md")))
                         + [os.path.join(pruefung.quelle, p) for p in ("data/law/README.md", "platform/ambrel/FORMFILES.md")])
    text, status = Bericht(pruefung, dateien)
    print(text, end="")
    return status


if __name__ == "__main__":
    sys.exit(main())
