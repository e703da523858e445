#!/usr/bin/env python3
"""Writes the form file of the gift's counter-performances and burdens
(App/Steuern/Snk/forms/SNK_GEGEN12_1.RRC) from the tables below: one row per line of a page.
Captions follow the wording of the official annex "Gegenleistungen und Auflagen" to the gift tax
return, version 2012; sizes in dialog units.

    python3 tools/gen_snkgua_forms.py [OUTPUT_FOLDER]   (default: the repository's App/Steuern/Snk/forms)
"""
import os
import sys

# The asset categories of the cells, in the order of the cells (the 4th cell stays empty).
KATEGORIEN = ["Betriebsvermögen", "Land- und Forstwirtschaft", "Grundbesitz", "(frei)", "Anteile",
              "Kapitalforderungen", "Bezüge", "Hausrat", "Übriges Vermögen"]


def kategoriezeile(label, erste, name, nur=None):
    """One row of nine category cells from `erste`; `nur` the cell numbers (0-based) on this page."""
    felder = []
    for i in range(9):
        if nur is not None and i not in nur:
            continue
        felder.append((erste + i, "edit", 46, f"{name}{i + 1}", "disabled=1", ""))
    return (label, felder)


SEITE1 = [
    (None, "Gegenleistungen und Auflagen – Seite 1"),
    ("Finanzamt", [(10170, "edit", 200, "Finanzamt", "disabled=1", "")]),
    ("Steuernummer / Aktenzeichen", [(16210, "edit", 150, "Aktenzeichen", "disabled=1", "")]),
    (None, "Gegenleistungen des Erwerbers"),
    ("Gegenleistungen: ja / nein", [(19354, "check", 30, "GegenJa", "disabled=1", "ja"), (19356, "check", 30, "GegenNein", "disabled=1", "nein"),
                                    (11047, "button", 100, "Gegenleistungen", "", "Gegenleistungen ...")]),
    ("Art, Empfänger, Anschrift, Wert", [(19358, "edit", 110, "GegenBezeichnung", "disabled=1", ""), (19360, "edit", 90, "GegenEmpfaenger", "disabled=1", ""),
                                         (19361, "edit", 90, "GegenAnschrift", "disabled=1", ""), (19362, "edit", 70, "GegenWert", "disabled=1", "")]),
    kategoriezeile("nach Vermögensart", 19050, "GegenKat"),
    (None, "Übernommene Verbindlichkeiten des Schenkers"),
    ("Verbindlichkeiten: ja / nein", [(19322, "check", 30, "VerbJa", "disabled=1", "ja"), (19323, "check", 30, "VerbNein", "disabled=1", "nein"),
                                      (11071, "button", 100, "Verbindlichkeiten", "", "Verbindlichkeiten ...")]),
    ("Art, Gläubiger", [(19324, "edit", 150, "VerbBezeichnung", "disabled=1", ""), (19325, "edit", 180, "VerbGlaeubiger", "disabled=1", "")]),
    ("Zinssatz, Nennbetrag, Wert", [(19330, "edit", 100, "VerbZinssatz", "disabled=1", ""), (19338, "edit", 120, "VerbNennbetrag", "disabled=1", ""),
                                    (19335, "edit", 70, "VerbWert", "disabled=1", "")]),
    kategoriezeile("nach Vermögensart", 19060, "VerbKat"),
    (None, "Erwerbsnebenkosten"),
    ("Erwerbsnebenkosten: ja / nein", [(19400, "check", 30, "NebenkostenJa", "disabled=1", "ja"), (19402, "check", 30, "NebenkostenNein", "disabled=1", "nein"),
                                       (19404, "edit", 70, "Nebenkosten", "disabled=1", "")]),
    (None, "Leistungsauflagen"),
    ("Leistungsauflagen: ja / nein", [(19364, "check", 30, "LeistJa", "disabled=1", "ja"), (19366, "check", 30, "LeistNein", "disabled=1", "nein"),
                                      (11076, "button", 100, "Leistungsauflagen", "", "Leistungsauflagen ...")]),
    ("Art, Berechtigter", [(19368, "edit", 150, "LeistBezeichnung", "disabled=1", ""), (19370, "edit", 180, "LeistBerechtigter", "disabled=1", "")]),
    ("Jahreswert, Kapitalwert, Laufzeit", [(19372, "edit", 70, "LeistJahreswert", "disabled=1", ""), (19373, "edit", 70, "LeistKapitalwert", "disabled=1", ""),
                                           (19374, "edit", 180, "LeistLaufzeit", "disabled=1", "")]),
    ("auf Lebenszeit: ja / nein", [(19376, "check", 30, "LeistLebenJa", "disabled=1", "ja"), (19378, "check", 30, "LeistLebenNein", "disabled=1", "nein")]),
    ("1. Person: Name, Geburtsdatum, Geschlecht", [(19380, "edit", 180, "LeistPerson1", "disabled=1", ""), (19384, "edit", 60, "LeistGeburt1", "disabled=1", ""),
                                                  (19386, "edit", 50, "LeistGeschlecht1", "disabled=1", "")]),
    ("2. Person: Name, Geburtsdatum, Geschlecht", [(19426, "edit", 180, "LeistPerson2", "disabled=1", ""), (19430, "edit", 60, "LeistGeburt2", "disabled=1", ""),
                                                  (19432, "edit", 50, "LeistGeschlecht2", "disabled=1", "")]),
    kategoriezeile("Jahreswert nach Vermögensart", 19070, "LeistJahrKat", nur=[0, 1, 2]),
    kategoriezeile("Kapitalwert nach Vermögensart", 19080, "LeistKapKat", nur=[0, 1, 2]),
]
SEITE2 = [
    (None, "Gegenleistungen und Auflagen – Seite 2"),
    (None, "Leistungsauflagen (Fortsetzung)"),
    kategoriezeile("Jahreswert nach Vermögensart", 19070, "LeistJahrKat", nur=[3, 4, 5, 6, 7, 8]),
    kategoriezeile("Kapitalwert nach Vermögensart", 19080, "LeistKapKat", nur=[3, 4, 5, 6, 7, 8]),
    (None, "Nutzungs- und Duldungsauflagen"),
    ("Nutzungsauflagen: ja / nein", [(19387, "check", 30, "NutzJa", "disabled=1", "ja"), (19388, "check", 30, "NutzNein", "disabled=1", "nein"),
                                     (11078, "button", 100, "Nutzungsauflagen", "", "Nutzungsauflagen ...")]),
    ("Art, Berechtigter", [(19389, "edit", 150, "NutzBezeichnung", "disabled=1", ""), (19390, "edit", 180, "NutzBerechtigter", "disabled=1", "")]),
    ("Jahreswert, Kapitalwert, Laufzeit", [(19391, "edit", 70, "NutzJahreswert", "disabled=1", ""), (19099, "edit", 70, "NutzKapitalwert", "disabled=1", ""),
                                           (19392, "edit", 180, "NutzLaufzeit", "disabled=1", "")]),
    ("Belastetes Wirtschaftsgut, Lage", [(18910, "edit", 150, "NutzWG", "disabled=1", ""), (18920, "edit", 180, "NutzWGLage", "disabled=1", "")]),
    ("Steuerwert, belastete Fläche, Gesamtfläche", [(18930, "edit", 70, "NutzWGWert", "disabled=1", ""), (18932, "edit", 70, "NutzFlaeche", "disabled=1", ""),
                                                    (18934, "edit", 70, "NutzGesamtflaeche", "disabled=1", "")]),
    ("auf Lebenszeit: ja / nein", [(19393, "check", 30, "NutzLebenJa", "disabled=1", "ja"), (19394, "check", 30, "NutzLebenNein", "disabled=1", "nein")]),
    ("1. Person: Name, Geburtsdatum, Geschlecht", [(19395, "edit", 180, "NutzPerson1", "disabled=1", ""), (19397, "edit", 60, "NutzGeburt1", "disabled=1", ""),
                                                  (19398, "edit", 50, "NutzGeschlecht1", "disabled=1", "")]),
    ("2. Person: Name, Geburtsdatum, Geschlecht", [(19434, "edit", 180, "NutzPerson2", "disabled=1", ""), (19438, "edit", 60, "NutzGeburt2", "disabled=1", ""),
                                                  (19440, "edit", 50, "NutzGeschlecht2", "disabled=1", "")]),
    kategoriezeile("Jahreswert nach Vermögensart", 19090, "NutzJahrKat"),
    kategoriezeile("Kapitalwert nach Vermögensart", 19100, "NutzKapKat"),
]
SEITEN = [SEITE1, SEITE2]


def zeilen():
    out = ['item 10433 static   6   6 508 10 name=Kopfzeile ""']
    tab = 1
    for nr, seite in enumerate(SEITEN, 1):
        y = 24
        for label, felder in seite:
            if label is None:
                out.append(f'item 0     static   6 {y:3d} 508 10 page={nr} "{felder}"')
                y += 15
                continue
            if label:
                out.append(f'item 0     static   6 {y + 2:3d} 168 10 page={nr} "{label}"')
            x = 178
            for fid, kind, w, name, opt, text in felder:
                h = 10 if kind == "check" else 12
                # Category cells: one fixed column per category, so that page 2 lines up with page 1.
                if name[-1].isdigit() and "Kat" in name:
                    x = 178 + (int(name[-1]) - 1) * 48
                out.append(f'item {fid:<5d} {kind:<6s} {x:3d} {y:3d} {w:3d} {h} name={name} tab={tab} page={nr} '
                           + (opt + " " if opt else "") + f'"{text}"')
                tab += 1
                x += w + 4
            y += 14
    return out


def main():
    ordner = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "App", "Steuern", "Snk", "forms")
    text = ["# Counter-performances and burdens of a gift, two pages. Generated by tools/gen_snkgua_forms.py:",
            "# edit the table there, not this file. Captions after the wording of the official annex",
            "# \"Gegenleistungen und Auflagen\" to the gift tax return, version 2012. Category cells in the",
            "# order: " + ", ".join(KATEGORIEN) + ".",
            'form "Gegenleistungen und Auflagen" 620 470']
    text += zeilen()
    with open(os.path.join(ordner, "SNK_GEGEN12_1.RRC"), "w", encoding="utf-8") as f:
        f.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
