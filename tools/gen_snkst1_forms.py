#!/usr/bin/env python3
"""Writes the form files of the main gift tax return (App/Steuern/Snk/forms/SNK_1.RRC, SNK09_1.RRC,
SNK_MB12_1.RRC) from the tables below: one row per line of a page. Captions follow the wording of
the official gift tax return of each period ("Schenkungsteuererklärung"); sizes in dialog units.

    python3 tools/gen_snkst1_forms.py
"""
import os

# (label, [(id, kind, width, name, options, text)]) per line; a line without label is a heading.
SEITE1 = [
    (None, "Schenkungsteuererklärung – Seite 1"),
    ("Finanzamt", [(10170, "edit", 200, "Finanzamt", "", "Name des Finanzamts")]),
    ("Steuernummer / Aktenzeichen", [(16210, "edit", 150, "Aktenzeichen", "", "Aktenzeichen")]),
    ("Kanzlei", [(11014, "static", 250, "Kanzleistempel", "", "")]),
    ("Formulardatum", [(23343, "check", 64, "Tagesdatum", "", "Tagesdatum"), (13200, "edit", 60, "Formulardatum", "", "Datum")]),
    ("Tag der Schenkung", [(20948, "edit", 70, "Schenkungsdatum", "", "Datum der Ausführung der Zuwendung")]),
    ("Beträge in Euro", [(14170, "edit", 20, "BetragInEuro", "only=alt", "1: Beträge in Euro")]),
    (None, "Angaben zum Schenker"),
    ("Name, Vorname", [(10093, "edit", 200, "SchenkerName", "disabled=1", ""), (11001, "button", 100, "Schenker", "", "Schenker ...")]),
    ("Straße, Hausnummer", [(10096, "edit", 200, "SchenkerStrasse", "disabled=1", "")]),
    ("Postleitzahl, Ort", [(10097, "edit", 40, "SchenkerPLZ", "disabled=1", ""), (10100, "edit", 156, "SchenkerOrt", "disabled=1", "")]),
    ("Geburtsdatum, Staatsangehörigkeit", [(18730, "edit", 70, "SchenkerGeburtstag", "disabled=1", ""), (14180, "edit", 100, "SchenkerNationalitaet", "disabled=1", "")]),
    ("Finanzamt, Steuernummer", [(10091, "edit", 150, "SchenkerFinanzamt", "disabled=1", ""), (10092, "edit", 100, "SchenkerSteuernummer", "disabled=1", "")]),
    ("Identifikationsnummer", [(10188, "edit", 100, "SchenkerIdNr", "disabled=1", "")]),
    (None, "Angaben zum Erwerber (Beschenkten)"),
    ("Name, Vorname", [(10192, "edit", 200, "BeschenkterName", "disabled=1", ""), (11002, "button", 100, "Beschenkter", "", "Erwerber ...")]),
    ("Straße, Hausnummer", [(10162, "edit", 200, "BeschenkterStrasse", "disabled=1", "")]),
    ("Postleitzahl, Ort", [(19700, "edit", 40, "BeschenkterPLZ", "disabled=1", ""), (19701, "edit", 156, "BeschenkterOrt", "disabled=1", "")]),
    ("Geburtsdatum, Staatsangehörigkeit", [(19698, "edit", 70, "BeschenkterGeburtstag", "disabled=1", ""), (10194, "edit", 100, "BeschenkterNationalitaet", "disabled=1", "")]),
    ("Finanzamt, Steuernummer", [(10165, "edit", 150, "BeschenkterFinanzamt", "disabled=1", ""), (10175, "edit", 100, "BeschenkterSteuernummer", "disabled=1", "")]),
    ("Identifikationsnummer", [(10189, "edit", 100, "BeschenkterIdNr", "disabled=1", "")]),
    (None, "Die Steuer trägt"),
    ("", [(14301, "check", 80, "TraegerErwerber", "", "der Erwerber"), (14303, "check", 80, "TraegerSchenker", "", "der Schenker"),
          (14305, "check", 80, "TraegerDritter", "", "ein Dritter")]),
    ("Bankverbindung", [(19634, "edit", 250, "Kontoinhaber", "disabled=1", "")]),
    ("Sonstiges", [(14854, "edit", 300, "Freitext", "", "Freitext")]),
]
SEITE2 = [
    (None, "Schenkungsteuererklärung – Seite 2: Erworbenes Vermögen"),
    ("Land- und forstwirtschaftliches Vermögen", [(16285, "edit", 100, "LaFoWert", "disabled=1", "")]),
    ("Grundbesitz", [(16417, "edit", 100, "GVWert", "disabled=1", "")]),
    ("Betriebsvermögen", [(16477, "edit", 100, "BVWert", "disabled=1", "")]),
    ("Anteile an Kapitalgesellschaften", [(16518, "edit", 100, "KapAnteilwert", "disabled=1", "")]),
    ("Gewinnbeteiligung: ja / nein", [(16356, "check", 40, "GewinnJa", "", "ja"), (16358, "check", 40, "GewinnNein", "", "nein")]),
    ("Gewinnbeteiligung: Jahresbetrag, Kapitalwert", [(16360, "edit", 100, "GewinnBetrag", "", "Jahresbetrag"),
                                                       (16362, "edit", 100, "GewinnKapitalwert", "disabled=1", "")]),
    ("Hausrat", [(16702, "edit", 100, "Hausrat", "", "Wert")]),
]
SEITE3 = [
    (None, "Schenkungsteuererklärung – Seite 3: Kapitalforderungen und wiederkehrende Bezüge"),
    ("Kapitalforderungen", [(16670, "edit", 100, "KapFordSumme", "disabled=1", "")]),
    ("Übernommene Verbindlichkeiten", [(16690, "edit", 100, "UebernVerbSumme", "disabled=1", "")]),
    ("Wiederkehrende Bezüge", [(16710, "edit", 100, "WkBezuegeSumme", "disabled=1", "")]),
]
SEITE4 = [
    (None, "Schenkungsteuererklärung – Seite 4: Auflagen, Vorschenkungen, Befreiungen"),
    ("Leistungsauflagen: ja / nein", [(19364, "check", 40, "LeistJa", "disabled=1", "ja"), (19366, "check", 40, "LeistNein", "disabled=1", "nein")]),
    ("Nutzungs- und Duldungsauflagen: ja / nein", [(19387, "check", 40, "NutzJa", "disabled=1", "ja"), (19388, "check", 40, "NutzNein", "disabled=1", "nein")]),
    ("Erwerbsnebenkosten", [(19400, "check", 30, "NebenkostenJa", "only=neu disabled=1", "ja"), (19402, "check", 30, "NebenkostenNein", "only=neu disabled=1", "nein"),
                            (19404, "edit", 100, "Erwerbsnebenkosten", "only=neu", "Betrag")]),
    ("Steuerberatungskosten", [(19420, "check", 30, "BeratungJa", "only=neu disabled=1", "ja"), (19422, "check", 30, "BeratungNein", "only=neu disabled=1", "nein"),
                               (19424, "edit", 100, "Steuerberatungskosten", "only=neu", "Betrag")]),
    ("Antrag nach § 25 ErbStG", [(19410, "check", 40, "P25Ja", "", "ja"), (19412, "check", 40, "P25Nein", "", "nein")]),
    ("Befreiungen und Ermäßigungen", [(10160, "edit", 320, "Befreiung1", "disabled=1", "")]),
]
SEITEN = [SEITE1, SEITE2, SEITE3, SEITE4]

LAYOUTS = {
    "SNK_1.RRC": ("alt", "Schenkungsteuererklärung (Mantelbogen, bis 2008)",
                  "Vordruck \"Schenkungsteuererklärung\" der Finanzverwaltung, Fassung vor dem ErbStRG 2009"),
    "SNK09_1.RRC": ("neu", "Schenkungsteuererklärung (Mantelbogen, 2009)",
                    "Vordruck \"Schenkungsteuererklärung\" der Finanzverwaltung, Fassung 2009"),
    "SNK_MB12_1.RRC": ("neu", "Schenkungsteuererklärung (Mantelbogen)",
                       "Vordruck \"Schenkungsteuererklärung (Mantelbogen)\" der Finanzverwaltung, Fassung 2012"),
}


def zeilen(recht):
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
                opts = [o for o in opt.split() if not o.startswith("only=")]
                only = [o[5:] for o in opt.split() if o.startswith("only=")]
                if only and only[0] != recht:
                    continue
                h = 10 if kind == "check" else 12
                out.append(f'item {fid:<5d} {kind:<6s} {x:3d} {y:3d} {w:3d} {h} name={name} tab={tab} page={nr} '
                           + " ".join(opts) + (" " if opts else "") + f'"{text}"')
                tab += 1
                x += w + 4
            y += 14
    return out


def main():
    ordner = os.path.join(os.path.dirname(__file__), "..", "App", "Steuern", "Snk", "forms")
    for datei, (recht, titel, quelle) in LAYOUTS.items():
        text = [f"# Main gift tax return, four pages. Generated by tools/gen_snkst1_forms.py: edit the table",
                f"# there, not this file. Captions after the wording of the official return: {quelle}.",
                f'form "{titel}" 520 400']
        text += zeilen(recht)
        with open(os.path.join(ordner, datei), "w", encoding="utf-8") as f:
            f.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
