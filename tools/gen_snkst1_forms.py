#!/usr/bin/env python3
"""Writes the form files of the main gift tax return (App/Steuern/Snk/forms/SNK_1.RRC, SNK09_1.RRC,
SNK_MB12_1.RRC) from the tables below: one row per line of a page. Captions follow the wording of
the official gift tax return of each period ("Schenkungsteuererklärung"); sizes in dialog units.

Layouts: "a" the return before 2009, "9" the 2009 return, "m" the 2012 return. An item with
"only=..." is on the layouts named there only.

    python3 tools/gen_snkst1_forms.py [OUTPUT_FOLDER]   (default: the repository's App/Steuern/Snk/forms)
"""
import os
import sys


def f(fid, kind, w, name, text="", opt=""):
    return (fid, kind, w, name, opt, text)


def ed(fid, w, name, opt="", text=""):
    return f(fid, "edit", w, name, text, opt)


def ro(fid, w, name, opt=""):
    # Shown only: the form computes it or a dialog edits it.
    return f(fid, "edit", w, name, "", ("disabled=1 " + opt).strip())


def ck(fid, name, text, opt="", w=40):
    return f(fid, "check", w, name, text, opt)


def jn(ja, nein, name, opt=""):
    return [ck(ja, name + "Ja", "ja", opt), ck(nein, name + "Nein", "nein", opt)]


def bt(fid, name, text, opt="", w=90):
    return f(fid, "button", w, name, text, opt)


SEITE1 = [
    (None, "Schenkungsteuererklärung – Seite 1"),
    ("Finanzamt", [ed(10170, 200, "Finanzamt", text="Name oder Nummer des Finanzamts"), bt(10521, "FinanzamtWahl", "Auswahl ...", w=60)]),
    ("Steuernummer / Aktenzeichen", [ed(16210, 150, "Aktenzeichen", text="Aktenzeichen")]),
    ("Tag der Schenkung", [ed(20948, 70, "Schenkungsdatum", text="Datum der Ausführung der Zuwendung")]),
    ("Beträge in Euro (1 = ja)", [bt(14170, "BetragInEuro", "", "only=a", w=22)]),
    (None, "Angaben zum Schenker"),
    ("Name, Vorname", [ro(10093, 200, "SchenkerName"), bt(11001, "Schenker", "Schenker ...")]),
    ("Straße, Hausnummer", [ro(10096, 200, "SchenkerStrasse")]),
    ("Postleitzahl, Ort", [ro(10097, 40, "SchenkerPLZ"), ro(10100, 156, "SchenkerOrt")]),
    ("Postfach (Postleitzahl, Nummer)", [ro(10104, 40, "SchenkerPLZPostfach"), ro(10102, 100, "SchenkerPostfach")]),
    ("Telefon", [ro(20915, 120, "SchenkerTelefon")]),
    ("Geburtsdatum, Staatsangehörigkeit", [ro(18730, 70, "SchenkerGeburtstag"), ro(14180, 100, "SchenkerNationalitaet")]),
    ("Finanzamt (Postleitzahl, Name)", [ro(10089, 40, "SchenkerPLZFinanzamt"), ro(10091, 150, "SchenkerFinanzamt")]),
    ("Steuernummer, Identifikationsnummer", [ro(10092, 100, "SchenkerSteuernummer"), ro(10188, 100, "SchenkerIdNr")]),
    (None, "Angaben zum Erwerber (Beschenkten)"),
    ("Name, Vorname", [ro(10192, 200, "BeschenkterName"), bt(11125, "Beschenkter", "Erwerber ...")]),
    ("Straße, Hausnummer", [ro(10162, 200, "BeschenkterStrasse")]),
    ("Postleitzahl, Ort", [ro(19700, 40, "BeschenkterPLZ"), ro(19701, 156, "BeschenkterOrt")]),
    ("Postfach (Postleitzahl, Nummer)", [ro(10195, 40, "BeschenkterPLZPostfach"), ro(10196, 100, "BeschenkterPostfach")]),
    ("Telefon", [ro(10199, 120, "BeschenkterTelefon")]),
    ("Geburtsdatum, Staatsangehörigkeit", [ro(19698, 70, "BeschenkterGeburtstag"), ro(10194, 100, "BeschenkterNationalitaet")]),
    ("Finanzamt (Postleitzahl, Name)", [ro(10200, 40, "BeschenkterPLZFinanzamt"), ro(10165, 150, "BeschenkterFinanzamt")]),
    ("Steuernummer, Identifikationsnummer", [ro(10175, 100, "BeschenkterSteuernummer"), ro(10189, 100, "BeschenkterIdNr")]),
    ("Persönliches Verhältnis zum Schenker", [ro(15105, 200, "Verwandtschaft")]),
    ("Antrag auf unbeschränkte Steuerpflicht", [ck(10147, "AntragUnbeschraenktJa", "gestellt", "only=m disabled=1", 60),
                                                ck(10148, "AntragUnbeschraenktNein", "nicht gestellt", "only=m disabled=1", 70)]),
    ("Frühere Erwerbe vom Schenker", jn(15000, 15002, "Vorerwerbe", "disabled=1")),
    (None, "Die Steuer trägt"),
    ("", [ck(14301, "TraegerErwerber", "der Erwerber", w=80), ck(14303, "TraegerSchenker", "der Schenker", w=80),
          ck(14305, "TraegerDritter", "ein Dritter", w=80)]),
    (None, "Bankverbindung für Erstattungen"),
    ("Kontoinhaber", [ro(19634, 250, "Kontoinhaber"), bt(11034, "Bankverbindung", "Konto ...", w=60)]),
    ("Geldinstitut", [ro(19670, 250, "Geldinstitut", "only=m")]),
    ("BIC / BLZ, IBAN / Kontonummer", [ro(19630, 100, "BIC", "only=m"), ro(19632, 180, "IBAN", "only=m")]),
    ("Anrechenbare ausländische Steuer", [ro(23128, 100, "AnrechenbareSteuer"), bt(23130, "Anrechnung", "Anrechnung ...")]),
    ("Sonstiges", [ed(14854, 300, "Freitext", text="Freitext")]),
    (None, "Die Steuererklärung wurde angefertigt von"),
    ("Kanzlei", [f(11014, "static", 200, "Kanzleistempel"), bt(10106, "KanzleiStempel", "Stempel ...", w=60)]),
    ("Name", [ed(10069, 250, "EBVName")]),
    ("Straße, Hausnummer", [ed(10073, 250, "EBVStrasse")]),
    ("Postleitzahl, Ort", [ed(10075, 40, "EBVPLZ"), ed(10077, 156, "EBVOrt")]),
    ("Postfach (Postleitzahl, Nummer)", [ed(10079, 40, "EBVPLZPostfach"), ed(10081, 100, "EBVPostfach")]),
    ("Telefon", [ed(10083, 120, "EBVTelefon")]),
    ("Formulardatum", [ck(23343, "Tagesdatum", "Tagesdatum", w=64), ed(13200, 60, "Formulardatum", text="Datum")]),
]


def jnzeile(label, ja, nein, name, felder, opt=""):
    return (label, jn(ja, nein, name, opt) + felder)


SEITE2 = [
    (None, "Schenkungsteuererklärung – Seite 2: Erworbenes Vermögen"),
    jnzeile("Land- und forstw. Vermögen im Inland", 16270, 16275, "LaFoInland",
            [ed(16280, 30, "LaFoAnzahl", text="Anzahl der Anlagen"), ed(16285, 100, "LaFoWert", text="Wert")]),
    ("  davon vor 2009 erworben", [ed(16267, 100, "LaFoWertVor2009", "only=9m")]),
    # The market value of a farm value typed here, for the ratio of a mixed gift before 2009.
    ("  Verkehrswert (gemischte Schenkung vor 2009)", [ed(16287, 100, "LaFoVerkehrswert", "only=a9", text="Verkehrswert")]),
    jnzeile("Land- und forstw. Vermögen im Ausland", 16290, 16300, "LaFoAusland",
            [ed(16305, 150, "LaFoAuslandText"), ed(16310, 70, "LaFoAuslandWert")]),
    jnzeile("Grundbesitz im Inland", 16400, 16410, "GVInland",
            [ed(16415, 30, "GVAnzahl", text="Anzahl der Anlagen"), ed(16417, 100, "GVWert", text="Wert")]),
    ("  davon vermietet zu Wohnzwecken, vor 2009", [ed(16455, 100, "GVWertVermietet"), ed(16418, 100, "GVWertVor2009", "only=9m")]),
    ("  Verkehrswert (gemischte Schenkung vor 2009)", [ed(16419, 100, "GVVerkehrswert", "only=a9", text="Verkehrswert")]),
    jnzeile("Grundbesitz im Ausland", 16420, 16430, "GVAusland", [ed(16440, 150, "GVAuslandText"), ed(16450, 70, "GVAuslandWert")]),
    jnzeile("Betriebsvermögen im Inland", 16460, 16470, "BVInland",
            [ed(16475, 30, "BVAnzahl", text="Anzahl der Anlagen"), ed(16477, 100, "BVWert", text="Wert")]),
    ("  davon vor 2009 erworben", [ed(16478, 100, "BVWertVor2009", "only=9m")]),
    jnzeile("Betriebsvermögen im Ausland", 16480, 16490, "BVAusland", [ed(16500, 150, "BVAuslandText"), ed(16510, 70, "BVAuslandWert")]),
    jnzeile("Buchwertklausel", 16350, 16352, "Buchwert", [ed(16354, 100, "BuchwertklauselWert")]),
    jnzeile("Gewinnbeteiligung", 16356, 16358, "Gewinn",
            [ed(16360, 100, "GewinnBetrag", text="Jahresbetrag"), ro(16362, 100, "GewinnKapitalwert")]),
    ("Erwerb beim Ausscheiden eines Gesellschafters", [ro(16364, 100, "ErwerbAusscheiden"), bt(11037, "Ausscheiden", "Ausscheiden ...")]),
    jnzeile("Anteile an Kapitalgesellschaften", 16512, 16514, "KapAnteil",
            [ed(16516, 30, "KapAnteilAnzahl", text="Anzahl der Anlagen"), ed(16518, 100, "KapAnteilwert", text="Wert")]),
    ("  wesentliche Beteiligungen", [ed(16517, 100, "WesentlicheBeteiligungen")]),
    jnzeile("Anteile in Drittstaaten", 16511, 16513, "KapDritt",
            [ro(16515, 30, "KapDrittAnzahl"), ro(16519, 100, "KapDrittWert")], "only=9m disabled=1"),
    ("Anlagen", [bt(11011, "LaFoVermoegen", "Land- und Forstw. ..."), bt(10412, "Anlagen", "Anlagen ...")]),
    jnzeile("Wertpapiere, Anteile", 16542, 16544, "Aktien", [bt(11031, "AktienDialog", "Wertpapiere ...")], "disabled=1"),
] + [("  Bezeichnung, Institut, BLZ, Wert" if i == 1 else "",
      [ro(b, 104, f"Aktie{i}Name"), ro(b + 2, 96, f"Aktie{i}Institut"), ro(b + 3, 50, f"Aktie{i}BLZ"), ro(b + 4, 70, f"Aktie{i}Wert")])
     for i, b in ((1, 16546), (2, 16552), (3, 16558))] + [
    ("  Summe", [ro(16564, 100, "AktienSumme")]),
    jnzeile("Guthaben bei Geldinstituten", 16566, 16568, "Bank", [bt(11033, "BankDialog", "Guthaben ...")], "disabled=1"),
] + [("  Bezeichnung, Institut, BLZ, Wert" if i == 1 else "",
      [ro(b, 104, f"Bank{i}Name"), ro(b + 2, 96, f"Bank{i}Institut"), ro(b + 3, 50, f"Bank{i}BLZ"), ro(b + 4, 70, f"Bank{i}Wert")])
     for i, b in ((1, 16570), (2, 16576), (3, 16582))] + [
    ("  Summe", [ro(16588, 100, "BankSumme")]),
]


def liste3(label, ja, nein, name, knopf, ids):
    return [jnzeile(label, ja, nein, name, [knopf], "disabled=1"),
            ("", [ro(ids[0], 130, name + "Name"), ro(ids[1], 130, name + "Institut"), ro(ids[2], 70, name + "Wert")])]


SEITE3 = [(None, "Schenkungsteuererklärung – Seite 3: Forderungen, Bezüge, Verbindlichkeiten")] + \
    liste3("Bausparguthaben", 16590, 16592, "Bauspar", bt(11035, "BausparDialog", "Bauspar ..."), (16594, 16596, 16598)) + \
    liste3("Kapitalforderungen", 16620, 16622, "KapFord", bt(11041, "KapFordDialog", "Forderungen ..."), (16624, 16626, 16634)) + \
    liste3("Sonstige Forderungen", 16636, 16638, "SonstFord", bt(11043, "SonstFordDialog", "Sonstige ..."), (16640, 16642, 16644)) + \
    liste3("Zinsen", 16646, 16648, "Zinsen", bt(11045, "ZinsenDialog", "Zinsen ..."), (16650, 16652, 16654)) + \
    liste3("Versicherungen, Sterbegelder", 16656, 16658, "Versicherung", bt(11046, "VersicherungDialog", "Versicherungen ..."),
           (16660, 16662, 16663)) + [
    ("  Summe", [ro(16670, 100, "VersicherungSumme")]),
    jnzeile("Renten, wiederkehrende Bezüge", 16672, 16674, "Bezug", [bt(11051, "BezugDialog", "Bezüge ...")], "disabled=1"),
    ("  Bezeichnung, Verpflichteter", [ro(16676, 160, "BezugName"), ro(16677, 170, "BezugSchuldner")]),
    ("  letzte Rate, Jahreswert, Laufzeit", [ro(16678, 70, "BezugLetzteRate"), ro(16679, 80, "BezugJahreswert"), ro(16675, 180, "BezugLaufzeit")]),
    ("  belastetes Wirtschaftsgut, Lage", [ro(18910, 160, "BezugWG"), ro(18920, 170, "BezugWGLage")]),
    ("  Verkehrswert, Steuerwert", [ro(22980, 100, "BezugVerkehrswert"), ro(18930, 100, "BezugWGWert")]),
    ("  belastete Fläche, Gesamtfläche", [ro(18932, 100, "BezugFlaeche"), ro(18934, 100, "BezugGesamtflaeche")]),
    ("  auf Lebenszeit", jn(18717, 18718, "BezugLeben", "disabled=1")),
    ("  Person 1: Name, Geschlecht, Geburt", [ro(18710, 160, "BezugPerson1"), ro(18715, 70, "BezugGeschlecht1"), ro(18730, 70, "BezugGeburt1")]),
    ("  Person 2: Name, Geschlecht, Geburt", [ro(18712, 160, "BezugPerson2"), ro(19695, 70, "BezugGeschlecht2"), ro(19698, 70, "BezugGeburt2")]),
    ("  Summe der Kapitalwerte", [ro(18960, 100, "BezugSumme")]),
    jnzeile("Übernommene Verbindlichkeiten", 19322, 19323, "Verb", [bt(11071, "VerbDialog", "Verbindlichkeiten ...")], "disabled=1"),
    ("  Bezeichnung, Gläubiger", [ro(19324, 160, "VerbBezeichnung"), ro(19325, 170, "VerbGlaeubiger")]),
    ("  Zinssatz, Nennbetrag, Wert", [ro(19330, 60, "VerbZinssatz"), ro(19338, 100, "VerbNennbetrag"), ro(19335, 100, "VerbWert")]),
    jnzeile("Gegenleistungen", 19354, 19356, "Gegen", [bt(11047, "GegenDialog", "Gegenleistungen ...")], "disabled=1"),
    ("  Bezeichnung, Empfänger, Wert", [ro(19358, 140, "GegenBezeichnung", "only=a"), ro(19360, 120, "GegenEmpfaenger", "only=a"),
                                        ro(19362, 70, "GegenWert", "only=a")]),
    jnzeile("Erwerbsnebenkosten", 19400, 19402, "Nebenkosten",
            [ro(19404, 100, "Erwerbsnebenkosten", "only=a9"), bt(11097, "NebenkostenDialog", "Kosten ...", "only=a9")], "only=a9 disabled=1"),
    (None, "Weiteres Vermögen"),
    jnzeile("Zahlungsmittel", 16686, 16688, "Zahlungsmittel", [ed(16690, 100, "ZahlungsmittelWert")], "disabled=1"),
    jnzeile("Edelmetalle, Edelsteine", 16692, 16694, "Edelmetalle", [ed(16696, 100, "EdelmetalleWert")], "disabled=1"),
    jnzeile("Hausrat", 16698, 16700, "Hausrat", [ed(16702, 100, "HausratWert")], "disabled=1"),
    jnzeile("Andere bewegliche Gegenstände", 16704, 16706, "Andere", [ed(16708, 100, "AndereWert")], "disabled=1"),
    jnzeile("Sonstige Rechte", 16710, 16712, "Rechte", [ed(16714, 100, "RechteWert")], "disabled=1"),
    jnzeile("Steuerberatungskosten", 19420, 19422, "Beratung", [ed(19424, 100, "Steuerberatungskosten", "only=a9")], "only=a9 disabled=1"),
]

SEITE4 = [
    (None, "Schenkungsteuererklärung – Seite 4: Auflagen, Vorschenkungen, Befreiungen"),
    jnzeile("Leistungsauflagen", 19364, 19366, "Leist", [bt(11076, "LeistDialog", "Auflagen ...")], "disabled=1"),
    ("  Bezeichnung, Berechtigter", [ro(19368, 160, "LeistBezeichnung"), ro(19370, 170, "LeistBerechtigter")]),
    ("  Jahreswert, Laufzeit", [ro(19372, 100, "LeistJahreswert"), ro(19374, 200, "LeistLaufzeit")]),
    ("  auf Lebenszeit", jn(19376, 19378, "LeistLeben", "disabled=1")),
    ("  Person 1: Name, Geschlecht, Geburt", [ro(19380, 160, "LeistPerson1"), ro(19386, 70, "LeistGeschlecht1"), ro(19384, 70, "LeistGeburt1")]),
    ("  Person 2: Name, Geschlecht, Geburt", [ro(19426, 160, "LeistPerson2"), ro(19432, 70, "LeistGeschlecht2"), ro(19430, 70, "LeistGeburt2")]),
    jnzeile("Nutzungs- und Duldungsauflagen", 19387, 19388, "Nutz", [bt(11078, "NutzDialog", "Auflagen ...")], "disabled=1"),
    ("  Bezeichnung, Berechtigter", [ro(19389, 160, "NutzBezeichnung"), ro(19390, 170, "NutzBerechtigter")]),
    ("  Jahreswert, Laufzeit", [ro(19391, 100, "NutzJahreswert"), ro(19392, 200, "NutzLaufzeit")]),
    ("  belastetes Wirtschaftsgut, Steuerwert", [ro(18910, 160, "NutzWG"), ro(18930, 100, "NutzWGWert")]),
    ("  belastete Fläche, Gesamtfläche", [ro(18932, 100, "NutzFlaeche"), ro(18934, 100, "NutzGesamtflaeche")]),
    ("  auf Lebenszeit", jn(19393, 19394, "NutzLeben", "disabled=1")),
    ("  Person 1: Name, Geschlecht, Geburt", [ro(19395, 160, "NutzPerson1"), ro(19398, 70, "NutzGeschlecht1"), ro(19397, 70, "NutzGeburt1")]),
    ("  Person 2: Name, Geschlecht, Geburt", [ro(19434, 160, "NutzPerson2"), ro(19440, 70, "NutzGeschlecht2"), ro(19438, 70, "NutzGeburt2")]),
    ("Gegenleistungen: Bezeichnung, Empfänger, Wert", [ro(19358, 140, "GegenBezeichnung", "only=9m"), ro(19360, 120, "GegenEmpfaenger", "only=9m"),
                                                      ro(19362, 70, "GegenWert", "only=9m")]),
    (None, "Frühere Erwerbe vom selben Schenker (§ 14 ErbStG)"),
    ("  Steuernr., Datum, Gegenstand, Finanzamt, Wert", [bt(11005, "Vorschenkung", "Vorschenkungen ...")]),
] + [("", [ro(b[0], 70, f"Vor{i}Steuernummer", o), ro(b[1], 60, f"Vor{i}Datum", o), ro(b[2], 90, f"Vor{i}Bezeichnung", o),
           ro(b[3], 70, f"Vor{i}Finanzamt", o), ro(b[4], 30, f"Vor{i}Wert", o)])
     for i, b, o in ((1, (15038, 15020, 15025, 15035, 15030), ""), (2, (15068, 15050, 15055, 15065, 15060), ""),
                     (3, (15100, 15080, 15085, 15095, 15090), ""), (4, (15200, 15180, 15185, 15195, 15190), "only=m"),
                     (5, (15214, 15206, 15208, 15212, 15210), "only=m"), (6, (15228, 15220, 15222, 15226, 15224), "only=m"))] + [
    ("  Kennzahlen der Anträge nach § 2 Abs. 3", [ro(15153 + i, 30, f"Antragsmarke{i + 1}") for i in range(6)]),
    ("  Antrag nach § 2 Abs. 3 ErbStG gestellt", jn(15150, 15151, "Antrag", "disabled=1")),
    (None, "Steuerbefreiungen und -ermäßigungen"),
    ("", [bt(11091, "SonstigeAntraege", "Befreiungen ...")]),
] + [("", [ro(fid, 330, f"Befreiung{i + 1}", "" if i < 3 else "only=m")]) for i, fid in enumerate((10160, 10156, 10158, 10159, 10151, 10152))] + [
    jnzeile("Erwerbsnebenkosten", 19400, 19402, "Nebenkosten",
            [ed(19404, 100, "Erwerbsnebenkosten", "only=m"), bt(11097, "NebenkostenDialog", "Kosten ...", "only=m")], "only=m disabled=1"),
    jnzeile("Steuerberatungskosten", 19420, 19422, "Beratung", [ed(19424, 100, "Steuerberatungskosten", "only=m")], "only=m disabled=1"),
    ("Antrag nach § 25 ErbStG", jn(19410, 19412, "P25")),
]
SEITEN = [SEITE1, SEITE2, SEITE3, SEITE4]

LAYOUTS = {
    "SNK_1.RRC": ("a", "Schenkungsteuererklärung (Mantelbogen, bis 2008)",
                  "Vordruck \"Schenkungsteuererklärung\" der Finanzverwaltung, Fassung vor dem ErbStRG 2009"),
    "SNK09_1.RRC": ("9", "Schenkungsteuererklärung (Mantelbogen, 2009)",
                    "Vordruck \"Schenkungsteuererklärung\" der Finanzverwaltung, Fassung 2009"),
    "SNK_MB12_1.RRC": ("m", "Schenkungsteuererklärung (Mantelbogen)",
                       "Vordruck \"Schenkungsteuererklärung (Mantelbogen)\" der Finanzverwaltung, Fassung 2012"),
}


def zeilen(layout):
    out = ['item 10433 static   6   6 508 10 name=Kopfzeile ""']
    tab = 1
    hoehe = 0
    for nr, seite in enumerate(SEITEN, 1):
        y = 24
        for label, felder in seite:
            if label is None:
                out.append(f'item 0     static   6 {y:3d} 508 10 page={nr} "{felder}"')
                y += 15
                continue
            drin = []
            for fid, kind, w, name, opt, text in felder:
                only = [o[5:] for o in opt.split() if o.startswith("only=")]
                if only and layout not in only[0]:
                    continue
                drin.append((fid, kind, w, name, [o for o in opt.split() if not o.startswith("only=")], text))
            if not drin:
                continue
            if label:
                out.append(f'item 0     static   6 {y + 2:3d} 168 10 page={nr} "{label}"')
            x = 178
            for fid, kind, w, name, opts, text in drin:
                h = 10 if kind == "check" else 12
                out.append(f'item {fid:<5d} {kind:<6s} {x:3d} {y:3d} {w:3d} {h} name={name} tab={tab} page={nr} '
                           + " ".join(opts) + (" " if opts else "") + f'"{text}"')
                assert x + w <= 516, (name, x + w)
                tab += 1
                x += w + 4
            y += 14
        hoehe = max(hoehe, y + 10)
    return out, hoehe


def main():
    ordner = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "App", "Steuern", "Snk", "forms")
    for datei, (layout, titel, quelle) in LAYOUTS.items():
        items, hoehe = zeilen(layout)
        text = [f"# Main gift tax return, four pages. Generated by tools/gen_snkst1_forms.py: edit the table",
                f"# there, not this file. Captions after the wording of the official return: {quelle}.",
                f'form "{titel}" 520 {hoehe}']
        text += items
        with open(os.path.join(ordner, datei), "w", encoding="utf-8") as fh:
            fh.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
