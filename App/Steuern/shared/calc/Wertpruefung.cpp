// Values no entry can hold end a run without a result, as an unreadable record does. Such values
// come from older versions, tools or damage; computed with, they gave taxes of zero or beyond the
// amount range, or negative shares.
#include "Wertpruefung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "engine/Record.h"
#include "tolvane/MapBase.h"
#include "tolvane/MapSets.h"
#include "tolvane/Mengennamen.h"
#include "tolvane/StObjects.h"

namespace steuercalc {

namespace {

// The records as the forms name them.
struct Satzbezeichnung {
    const char* klasse;
    const char* bezeichnung;
};
// Every record class of the declarations has one: the check meets any of them, and a class name
// says nothing to the user. The valuation forms' own nouns come first where a form shows the record.
const Satzbezeichnung kSaetze[] = {
    {"SchenkStErklAlternative", "Schenkung"},
    {"ERBStErklAlternative", "Erklärung"},
    {"ERBSNKAktie", "Wertpapiere"},
    {"ERBVermoegensgegenstand", "Vermögensgegenstand"},
    {"ERBErben", "Erwerber"},
    {"ERBVorschenk", "Vorschenkung"},
    {"ERBSNKKapFord", "Kapitalforderung oder Schuld"},
    {"ERBSNKKapWAng", "Kapitalforderung oder Schuld, weitere Angaben"},
    {"ERBSNKWkBezuege", "Wiederkehrende Bezüge oder Lasten"},
    {"ERBSNKVorschenk", "Vorschenkung"},
    {"AuslaendischeERBSNKSt", "Ausländische Steuer"},
    {"ERBAnteil", "Anteil am Erwerb"},
    {"ERBAnteilEx", "Anteil am Erwerb, weitere Angaben"},
    {"ERBLaFo", "Land- und forstwirtschaftliches Vermögen"},
    {"ERBSNKAnlagenverzeichnis", "Anlagenverzeichnis"},
    {"ERBSNKAuslBV", "Ausländisches Betriebsvermögen"},
    {"ERBSNKAuslGV", "Ausländisches Grundvermögen"},
    {"ERBSNKAuslLaFo", "Ausländisches land- und forstwirtschaftliches Vermögen"},
    {"ERBSNKAussenAnlagen", "Außenanlagen"},
    {"ERBSNKBBW1", "Feststellung des Grundbesitzwerts"},
    {"ERBSNKBBW2", "Grundstück"},
    {"ERBSNKBBW20", "Land- und forstwirtschaftlicher Betrieb"},
    {"ERBSNKBBW202009", "Land- und forstwirtschaftlicher Betrieb"},
    {"ERBSNKBBW20a", "Land- und forstwirtschaftlicher Betrieb, Zupachtung und Verpachtung"},
    {"ERBSNKBBW20b", "Land- und forstwirtschaftlicher Betrieb, Wohngebäude"},
    {"ERBSNKBBW70", "Vermögensaufstellung"},
    {"ERBSNKBV2009", "Betriebsvermögen"},
    {"ERBSNKBasiswert", "Basiswert"},
    {"ERBSNKEW2009", "Ertragswert"},
    {"ERBSNKEW2009Wj", "Ertragswert, Wirtschaftsjahr"},
    {"ERBSNKErbbaurecht", "Erbbaurecht"},
    {"ERBSNKErwerber", "Erwerber"},
    {"ERBSNKGebaeude", "Gebäude"},
    {"ERBSNKGebaeudeSonderfall", "Gebäude (Sonderfall)"},
    {"ERBSNKGrundstueck", "Grundstück"},
    {"ERBSNKJungesVerwVermoegen", "Junges Verwaltungsvermögen"},
    {"ERBSNKLaFoGebaeude", "Gebäude des land- und forstwirtschaftlichen Betriebs"},
    {"ERBSNKMietermittlung", "Mietermittlung"},
    {"ERBSNKNutzungenPacht", "Nutzungen und Pacht"},
    {"ERBSNKRaum", "Raum"},
    {"ERBSNKSW2009", "Substanzwert"},
    {"ERBSNKSt12", "Betrieb"},
    {"ERBSNKSt12Ex", "Betrieb, weitere Angaben"},
    {"ERBSNKSt13", "Beteiligung an einer Personengesellschaft"},
    {"ERBSNKSt18", "Anteile an einer Kapitalgesellschaft"},
    {"ERBSNKSt18Wj", "Anteile an einer Kapitalgesellschaft, Wirtschaftsjahr"},
    {"ERBSNKVerkauf", "Verkauf"},
    {"ERBSNKVermoegensgegenstand", "Vermögensgegenstand"},
    {"ERBSNKVerwVerm", "Verwaltungsvermögen"},
    {"ERBSNKWkBezuegePerson", "Berechtigte oder verpflichtete Person"},
    {"ERBSt1", "Mantelbogen der Erbschaft"},
    {"ERBStamm", "Stammdaten der Erbschaft"},
    {"ERBVersFb", "Versorgungsfreibetrag"},
    {"LinkMandSchenk", "Verweis auf eine Schenkung"},
    {"MandantenSchenkung", "Schenkung des Mandanten"},
    {"SNKGegenleistung", "Gegenleistung"},
    {"SNKLaFo", "Land- und forstwirtschaftliches Vermögen"},
    {"SchenkGGW", "Schenkung, Gegenwart"},
    {"SchenkPerson", "Beteiligte Person"},
    {"SchenkSt1", "Mantelbogen der Schenkung"},
    {"SchenkStamm", "Stammdaten der Schenkung"},
    {"SchenkungProjekt", "Schenkung"},
};

// The members as the forms label them; `nichtNegativ`: no entry of the field can be negative.
// The earlier gifts of both modules are one design: the gift's record is looked up as the
// inheritance's.
struct Feldbezeichnung {
    const char* klasse;
    const char* feld;
    const char* bezeichnung;
    bool nichtNegativ;
};
const Feldbezeichnung kFelder[] = {
    {"SchenkStErklAlternative", "m_SchenkungsDatum", "Tag der Schenkung", false},
    {"SchenkStErklAlternative", "m_MehrfacherwerbDatum", "Datum des früheren Erwerbs", false},
    {"SchenkStErklAlternative", "m_LaFoWertInland", "Land- und forstwirtschaftliches Vermögen", true},
    {"SchenkStErklAlternative", "m_GVWertInland", "Grundvermögen", true},
    {"SchenkStErklAlternative", "m_KapAnteilwert", "Anteile an Kapitalgesellschaften", true},
    {"SchenkStErklAlternative", "m_GewinnbeteiligungBetrag", "Gewinnbeteiligung (Jahresbetrag)", true},
    {"SchenkStErklAlternative", "m_GewinnbeteiligungKapitalwert", "Gewinnbeteiligung (Kapitalwert)", true},
    {"SchenkStErklAlternative", "m_GVWertVermietet", "Grundbesitz im Inland: davon vermietet zu Wohnzwecken", true},
    {"SchenkStErklAlternative", "m_LaFoVerkehrswert", "Land- und forstwirtschaftliches Vermögen: Verkehrswert", true},
    {"SchenkStErklAlternative", "m_GVVerkehrswert", "Grundbesitz im Inland: Verkehrswert", true},
    {"SchenkStErklAlternative", "m_WesentlicheBeteiligungenWert", "Anteile an Kapitalgesellschaften: wesentliche Beteiligungen", true},
    {"SchenkStErklAlternative", "m_Erwerbsnebenkosten", "Erwerbsnebenkosten", true},
    {"SchenkStErklAlternative", "m_ErwerbsnebenkostenLaFo", "Erwerbsnebenkosten Land- und Forstwirtschaft", true},
    {"SchenkStErklAlternative", "m_ErwerbsnebenkostenKapG", "Erwerbsnebenkosten Anteile an Kapitalgesellschaften", true},
    {"SchenkStErklAlternative", "m_Familienwohnheim", "Familienwohnheim", true},
    {"SchenkStErklAlternative", "m_UnterhaltAusbildung", "Zuwendungen für Unterhalt oder Ausbildung", true},
    {"SchenkStErklAlternative", "m_Pflege", "Pflege oder Unterhalt", true},
    {"SchenkStErklAlternative", "m_Gelegenheitsgeschenke", "Übliche Gelegenheitsgeschenke", true},
    {"SchenkStErklAlternative", "m_MehrfacherwerbSteuerwert", "Steuerwert des früheren Erwerbs", true},
    {"SchenkStErklAlternative", "m_MehrfacherwerbERBSt", "Steuer für den früheren Erwerb", true},
    {"SchenkStErklAlternative", "m_WertNichtBeschraenkt", "Wert des nicht beschränkt steuerpflichtigen Vermögens", true},
    {"ERBStErklAlternative", "m_Besteuerungszeitpunkt", "Todestag", false},
    {"ERBSt1", "m_Bestattungskosten", "Kosten der Bestattung des Erblassers", true},
    {"ERBSt1", "m_Grabsteinkosten", "Kosten für ein angemessenes Grabdenkmal", true},
    {"ERBSt1", "m_GrabpflegekostenJahr", "Kosten für die übliche Grabpflege (Jahreswert)", true},
    {"ERBSt1", "m_Nachlassregelungskosten", "Kosten der Nachlassregelung", true},
    {"ERBSt1", "m_KostenersatzKrankenkasse", "Kostenersatz (Sterbegeld u. ä.)", true},
    {"ERBSNKAktie", "m_Anteil", "Anteil", true},
    {"ERBSNKAktie", "m_Nennwert", "Nennwert", true},
    {"ERBSNKAktie", "m_Wert", "Steuerwert", true},
    {"ERBSNKAktie", "m_Verkehrswert", "Verkehrswert", true},
    {"ERBVermoegensgegenstand", "m_Wert", "Wert", false},
    {"ERBErben", "m_MehrfacherwerbSteuerwert", "Steuerwert des Vermögens beim jetzigen Erwerb", true},
    {"ERBErben", "m_MehrfacherwerbERBSt", "Für den Vorerwerb entrichtete Steuer", true},
    {"ERBErben", "m_MehrfacherwerbSteuerwertVormals", "Steuerwert des Vermögens beim Vorerwerb", true},
    {"ERBVorschenk", "m_Steuerwert", "Steuerwert der Zuwendung", true},
    {"ERBVorschenk", "m_Freibetrag", "verbrauchter Freibetrag", true},
    {"ERBVorschenk", "m_ErbStBezahlt", "gezahlte Steuer", true},
    {"ERBVorschenk", "m_EnthAuslERBSt", "darin anrechenbare ausländische Steuer", true},
    {"ERBVorschenk", "m_EnthHausrat", "darin Hausrat", true},
    {"ERBVorschenk", "m_EnthAndere", "darin andere bewegliche Gegenstände", true},
    {"ERBVorschenk", "m_EnthProduktivVerm", "darin Produktivvermögen", true},
    {"ERBVorschenk", "m_EnthProdVermStpfl", "davon steuerpflichtig", true},
    {"ERBVorschenk", "m_EnthP19ASteuerbeg", "darin begünstigt nach § 19a ErbStG", true},
    {"ERBVorschenk", "m_Korrektur", "Korrektur", false},
    {"ERBVorschenk", "m_FreibetragVorerwerb", "Freibetrag des Vorerwerbs", true},
    {"ERBSNKKapFord", "m_Nennbetrag", "Nennbetrag", true},
    {"ERBSNKKapFord", "m_NichtGutgeschrZinsen", "Nicht gutgeschriebene Zinsen", true},
    {"ERBSNKKapFord", "m_WertManuell", "Wert (manuell)", true},
    {"ERBSNKKapFord", "m_Verkehrswert", "Verkehrswert", true},
    {"ERBSNKKapWAng", "m_HoeheDerRate", "Höhe der Rate", true},
    {"ERBSNKWkBezuege", "m_HoeheDerRate", "Höhe der Zahlung", true},
    {"ERBSNKWkBezuege", "m_JahreswertManuell", "Jahreswert", true},
    {"ERBSNKWkBezuege", "m_KapitalwertManuell", "Kapitalwert (manuell)", true},
    {"ERBSNKWkBezuege", "m_WGSteuerwert", "Steuerwert des Wirtschaftsguts", true},
    {"ERBAnteil", "m_Anteilwert", "Wert des Anteils", false},
    {"ERBAnteil", "m_SonstigerErwerb", "Sonstiger Erwerb", false},
    {"ERBAnteil", "m_Anteilprozent", "Anteil in Prozent", false},
    {"ERBSNKMietermittlung", "m_MieteF", "Miete der fremdvermieteten Räume", false},
    {"ERBSNKMietermittlung", "m_MieteA", "Miete der an Angehörige oder Arbeitnehmer vermieteten Räume", false},
    {"ERBSNKMietermittlung", "m_MieteLEU", "Übliche Miete der leerstehenden, eigengenutzten oder unentgeltlich überlassenen Räume", false},
};

// Members no form shows, which the program computes and stores: described, never named.
struct Abgeleitet {
    const char* anfang;  // the member's name begins so
    const char* bezeichnung;
};
const Abgeleitet kAbgeleitet[] = {
    {"m_SummeMiete", "Summe der Mieten (berechnet)"},
    {"m_Summe", "gespeicherte Summe (berechnet)"},
    {"m_Zwischensumme", "Zwischensumme (berechnet)"},
};

// What a value is called when nothing names its field better.
std::string AllgemeinerFeldname(UngueltigerWertEingabe::Art art) {
    return art == UngueltigerWertEingabe::Art::Datum ? "ein gespeichertes Datum" : "ein gespeicherter Rechenwert";
}

std::string Feldname(const UngueltigerWertEingabe& e) {
    if (!e.feldname.empty()) return "Feld „" + e.feldname + "“";
    const std::string feld = e.feld.substr(0, e.feld.find('['));
    const std::string klasse = e.klasse == "ERBSNKVorschenk" ? "ERBVorschenk" : e.klasse;
    for (const Feldbezeichnung& f : kFelder)
        if (klasse == f.klasse && (e.feld == f.feld || feld == f.feld)) return f.bezeichnung;
    for (const Abgeleitet& a : kAbgeleitet)
        if (feld.rfind(a.anfang, 0) == 0) return a.bezeichnung;
    return AllgemeinerFeldname(e.art);
}

const Feldbezeichnung* Feld(const std::string& klasse, const std::string& feld) {
    const std::string wie = klasse == "ERBSNKVorschenk" ? "ERBVorschenk" : klasse;
    for (const Feldbezeichnung& f : kFelder)
        if (wie == f.klasse && feld == f.feld) return &f;
    return nullptr;
}

const char* Satz(const std::string& klasse) {
    for (const Satzbezeichnung& s : kSaetze)
        if (klasse == s.klasse) return s.bezeichnung;
    return nullptr;
}

// The record class and description of an object, where a record over it is in memory.
void Klasse(const PtObject* object, std::string& klasse, std::string& name) {
    if (const auto* o = dynamic_cast<const StFormularDimension*>(object)) {
        o->ForEachShared([&](void* m) {
            auto* map = static_cast<MapBase*>(m);
            if (!klasse.empty() || !map) return;
            klasse = map->GetMapClassName().Str();
            if (auto* named = dynamic_cast<NamedMap*>(map)) name = named->GetDynamicBezeichnung().Str();
        });
    }
}

}  // namespace

namespace {

// The records the layers below can only name by class (one that cannot be read) get the forms'
// nouns from this table too, for every program that computes.
std::string Bezeichner(const std::string& klasse) {
    const char* satz = Satz(klasse);
    return satz ? satz : "";
}

// The generic asset line is one record class for many lists: its records are what their list
// holds, a bank balance is no security.
struct Mengennomen {
    const char* klasse;
    const char* menge;
    const char* bezeichnung;
};
const Mengennomen kMengen[] = {
    {"ERBStErklAlternative", "m_objSetERBAktien", "Wertpapiere"},
    {"ERBStErklAlternative", "m_objSetERBBankguthaben", "Bankguthaben"},
    {"ERBStErklAlternative", "m_objSetERBBausparguthaben", "Bausparguthaben"},
    {"ERBStErklAlternative", "m_objSetERBSteuererstattung", "Steuererstattungsanspruch"},
    {"ERBStErklAlternative", "m_objSetERBZinsen", "Zinsen"},
    {"ERBStErklAlternative", "m_objSetERBVermaechtnis", "Vermächtnis"},
    {"ERBStErklAlternative", "m_objSetERBPflichtteil", "Pflichtteil"},
    {"ERBStErklAlternative", "m_objSetERBSonstFord", "Sonstige Forderung"},
    {"ERBStErklAlternative", "m_objSetERBSteuerschulden", "Steuerschulden"},
    {"ERBStErklAlternative", "m_objSetERBVersicherungen", "Versicherung"},
    {"ERBErben", "m_objSetERBErbfallkosten", "Erbfallkosten"},
    {"ERBErben", "m_objSetERBErbfallkostenSonst", "Erbfallkosten"},
    {"ERBErben", "m_objSetERBNacherbschaft", "Nacherbschaft"},
    {"SchenkStErklAlternative", "m_objSetERBSNKAktie", "Wertpapiere"},
    {"SchenkStErklAlternative", "m_objSetBankguthaben", "Bankguthaben"},
    {"SchenkStErklAlternative", "m_objSetBausparguthaben", "Bausparguthaben"},
    {"SchenkStErklAlternative", "m_objSetVersicherungen", "Versicherung"},
    {"SchenkStErklAlternative", "m_objSetZinsen", "Zinsen"},
    {"SchenkStErklAlternative", "m_objSetSonstForderungen", "Sonstige Forderung"},
};

// The noun of the records the set entry `eintrag` holds: the set of its owner's record in memory
// that is bound to it, looked up by its member.
std::string MengenBezeichner(const StSubObjectMengeEintrag* eintrag) {
    const StFormularDimension* owner = eintrag ? eintrag->GetOwner() : nullptr;
    std::string bezeichnung;
    if (!owner) return bezeichnung;
    owner->ForEachShared([&](void* m) {
        auto* map = static_cast<MapBase*>(m);
        if (!bezeichnung.empty() || !map) return;
        const std::string klasse = map->GetMapClassName().Str();
        const kordavel::LayoutEntry* l = kordavel::FindLayout(klasse.c_str());
        if (!l) return;
        for (const kordavel::MemberDef& d : l->layout().members) {
            if (d.kind != kordavel::MemberKind::kSET || !d.ownedSet) continue;
            const MapSet* set = d.ownedSet(*map);
            if (!set || set->GetEintrag() != eintrag) continue;
            for (const Mengennomen& n : kMengen)
                if (klasse == n.klasse && std::string(d.name) == n.menge) bezeichnung = n.bezeichnung;
            return;
        }
    });
    return bezeichnung;
}

// The nouns are given to the layers below while this library is loaded and taken back when it
// is unloaded (the desktop unloads it with the modules): a pointer left behind would call into
// code no longer there.
struct Bezeichneranmeldung {
    Bezeichneranmeldung() {
        SetzeSatzbezeichner(&Bezeichner);
        SetzeMengenbezeichner(&MengenBezeichner);
    }
    ~Bezeichneranmeldung() {
        SetzeSatzbezeichner(nullptr);
        SetzeMengenbezeichner(nullptr);
    }
    Bezeichneranmeldung(const Bezeichneranmeldung&) = delete;
    Bezeichneranmeldung& operator=(const Bezeichneranmeldung&) = delete;
};
const Bezeichneranmeldung kBezeichneranmeldung;

// The noun of the set in memory that holds the record `oid` (read or not); empty when none of
// the sets that name their records holds it.
std::string MengeVon(PtBase& db, PtOid oid) {
    std::string bezeichnung;
    db.ForEachObject([&](PtObject* o) {
        const auto* d = bezeichnung.empty() ? dynamic_cast<const StFormularDimension*>(o) : nullptr;
        if (!d || !d->HasShared()) return;
        d->ForEachShared([&](void* m) {
            auto* map = static_cast<MapBase*>(m);
            if (!bezeichnung.empty() || !map) return;
            const std::string klasse = map->GetMapClassName().Str();
            const kordavel::LayoutEntry* l = nullptr;
            for (const Mengennomen& n : kMengen) {
                if (klasse != n.klasse) continue;
                if (!l) l = kordavel::FindLayout(klasse.c_str());
                if (!l) return;
                for (const kordavel::MemberDef& def : l->layout().members) {
                    if (def.kind != kordavel::MemberKind::kSET || !def.ownedSet || std::string(def.name) != n.menge) continue;
                    const MapSet* set = def.ownedSet(*map);
                    const StSubObjectMengeEintrag* e = set ? set->GetEintrag() : nullptr;
                    if (!e) continue;
                    const PtOidList& ids = e->Elements().Oids();
                    if (std::find(ids.begin(), ids.end(), oid) != ids.end()) bezeichnung = n.bezeichnung;
                }
            }
        });
    });
    return bezeichnung;
}

}  // namespace

std::string SatzName(const PtObject* object) {
    std::string klasse, name;
    Klasse(object, klasse, name);
    const char* satz = klasse.empty() ? nullptr : Satz(klasse);
    return satz ? satz : "";
}

std::string SatzName(PtBase& db, PtOid oid) {
    const std::string menge = MengeVon(db, oid);
    return menge.empty() ? SatzName(db.FindInMemory(oid)) : menge;
}

namespace {

const Wertfeld* Bewertungsfeld(const std::vector<Wertfeld>& felder, const std::string& klasse, const std::string& feld) {
    for (const Wertfeld& w : felder)
        if (w.klasse == klasse && w.feld == feld) return &w;
    return nullptr;
}

// The noun of a valuation record's class; none for a class no valuation form shows.
const Wertfeld* Bewertungssatz(const std::vector<Wertfeld>& felder, const std::string& klasse) {
    for (const Wertfeld& w : felder)
        if (w.klasse == klasse) return &w;
    return nullptr;
}

UngueltigerWertEingabe Eingabe(PtBase& db, const StUngueltigesObjekt& u) {
    UngueltigerWertEingabe e;
    Klasse(db.FindInMemory(u.oid), e.klasse, e.name);
    using K = StFormularDimension;
    using A = UngueltigerWertEingabe::Art;
    e.art = u.wert.kind == K::kBetrag ? A::Betrag : u.wert.kind == K::kProzent ? A::Prozent : A::Datum;
    const kordavel::MemberKind art = e.art == A::Betrag    ? kordavel::MemberKind::kBETRAG
                                     : e.art == A::Prozent ? kordavel::MemberKind::kPROZENT
                                                           : kordavel::MemberKind::kDATE;
    if (const kordavel::LayoutEntry* l = e.klasse.empty() ? nullptr : kordavel::FindLayout(e.klasse.c_str()))
        for (const kordavel::MemberDef& m : l->layout().members)
            if (m.kind == art && m.index == u.wert.index) e.feld = m.name;
    if (e.klasse.empty()) {
        const PtMetaClass* meta = PtMetaClass::ById(u.classId);
        e.klasse = meta ? meta->GetName() : "unbekannt";
    }
    e.oid = u.oid;
    e.index = u.wert.index;
    e.zahl = u.wert.zahl;
    e.tag = u.wert.datum.GetDay();
    e.monat = u.wert.datum.GetMonth();
    e.jahr = u.wert.datum.GetYear();
    return e;
}

// The amount fields of a record class that no entry can make negative; none for a class the
// forms do not name.
std::vector<const kordavel::MemberDef*> NieNegativeFelder(const std::string& klasse) {
    std::vector<const kordavel::MemberDef*> felder;
    // The class's rows of the table first (as Feld reads it): most classes have none, and a
    // farm's hundreds of members are then not looked up in the whole table one by one.
    const std::string wie = klasse == "ERBSNKVorschenk" ? "ERBVorschenk" : klasse;
    std::vector<const Feldbezeichnung*> eigene;
    for (const Feldbezeichnung& f : kFelder)
        if (wie == f.klasse) eigene.push_back(&f);
    if (std::none_of(eigene.begin(), eigene.end(), [](const Feldbezeichnung* f) { return f->nichtNegativ; })) return felder;
    const kordavel::LayoutEntry* l = Satz(klasse) ? kordavel::FindLayout(klasse.c_str()) : nullptr;
    if (!l) return felder;
    for (const kordavel::MemberDef& m : l->layout().members) {
        if (m.kind != kordavel::MemberKind::kBETRAG) continue;
        // The first row of the member's name, as Feld finds it.
        auto f = std::find_if(eigene.begin(), eigene.end(), [&m](const Feldbezeichnung* e) { return std::strcmp(e->feld, m.name) == 0; });
        if (f != eigene.end() && (*f)->nichtNegativ) felder.push_back(&m);
    }
    return felder;
}

const kordavel::MemberDef* Mitglied(const std::string& klasse, const std::string& name) {
    const kordavel::LayoutEntry* l = kordavel::FindLayout(klasse.c_str());
    if (!l) return nullptr;
    for (const kordavel::MemberDef& m : l->layout().members)
        if (kordavel::IsScalar(m.kind) && m.scalar && name == m.name) return &m;
    return nullptr;
}

// The fields of a valuation record's class that the check looks at: its member, its field and,
// for a share, the member of its denominator (found once per class, not per record).
struct Bewertungsmitglied {
    const kordavel::MemberDef* mitglied;
    const Wertfeld* feld;
    const kordavel::MemberDef* nenner;
};
using Bewertungsfelder = std::vector<Bewertungsmitglied>;
Bewertungsfelder FelderDerKlasse(const std::vector<Wertfeld>& felder, const std::string& klasse) {
    Bewertungsfelder out;
    const kordavel::LayoutEntry* l = felder.empty() ? nullptr : kordavel::FindLayout(klasse.c_str());
    if (!l) return out;
    // The fields of this class, in their order, looked through for each member (not all of them).
    std::vector<const Wertfeld*> eigene;
    for (const Wertfeld& w : felder)
        if (w.klasse == klasse) eigene.push_back(&w);
    if (eigene.empty()) return out;
    auto feldVon = [&](const char* name) -> const Wertfeld* {
        for (const Wertfeld* w : eigene)
            if (w->feld == name) return w;
        return nullptr;
    };
    for (const kordavel::MemberDef& m : l->layout().members)
        if (kordavel::IsScalar(m.kind) && m.scalar)
            if (const Wertfeld* w = feldVon(m.name); w && w->art != Wertfeld::Art::NurName) {
                // A member a layout lists twice under one name is one field.
                const bool schon = std::any_of(out.begin(), out.end(), [w](const auto& f) { return f.feld == w; });
                if (!schon) out.push_back({&m, w, w->art == Wertfeld::Art::Anteil ? Mitglied(w->klasse, w->nenner) : nullptr});
            }
    return out;
}

double GespeicherteZahl(const kordavel::MemberDef& m, MapBase& satz) {
    void* p = m.scalar(satz);
    switch (m.kind) {
        case kordavel::MemberKind::kBETRAG:
        case kordavel::MemberKind::kPROZENT:
            return *static_cast<double*>(p);
        case kordavel::MemberKind::kINT16:
            return *static_cast<unsigned short*>(p);
        case kordavel::MemberKind::kLONG:
            return static_cast<double>(*static_cast<long*>(p));
        case kordavel::MemberKind::kINT32:
            return *static_cast<int*>(p);
        default:
            return 0;
    }
}

// The values of the valuation fields a record holds that its field cannot take: a negative
// amount, a number outside the field's range, a share that cannot be. An amount outside the
// amount range or no number is found by the objects' own check already. `muster()` gives what
// names the record in a finding; it is asked only for a finding (most records have none).
template <class Muster>
void BewertungsfelderPruefen(MapBase& satz, const Bewertungsfelder& felder, Muster&& muster, std::vector<UngueltigerWertEingabe>& out) {
    using A = UngueltigerWertEingabe::Art;
    for (const auto& [m, w, nennerFeld] : felder) {
        const double v = GespeicherteZahl(*m, satz);
        if (!std::isfinite(v)) continue;
        A art;
        double nenner = 0;
        if (w->art == Wertfeld::Art::BetragAbNull) {
            if (!(v < 0)) continue;
            art = A::Negativ;
        } else if (!w->bereich.Nimmt(v)) {
            art = A::Bereich;
        } else if (w->art == Wertfeld::Art::Anteil) {
            if (!nennerFeld) continue;
            nenner = GespeicherteZahl(*nennerFeld, satz);
            if ((v == 0 && nenner == 0) || (v > 0 && v <= nenner)) continue;
            art = A::Anteil;
        } else {
            continue;
        }
        UngueltigerWertEingabe e = muster();
        e.feld = m->name;
        e.feldname = w->bezeichnung;
        e.index = m->index;
        e.zahl = v;
        e.art = art;
        if (art == A::Bereich) e.bereich = w->bereich;
        if (art == A::Anteil) e.nenner = nenner;
        out.push_back(e);
    }
}

// The negative amounts of fields that cannot be negative, in the objects in memory. A declaration
// holds a million objects of a few record classes: the fields to look at are found once per
// class (a record class names itself by one text), and a record's name only for a finding.
void NegativeBetraege(PtBase& db, const Feldverzeichnis& bewertung, std::vector<UngueltigerWertEingabe>& out) {
    std::unordered_map<const char*, std::vector<const kordavel::MemberDef*>> jeKlasse;
    std::unordered_map<const char*, Bewertungsfelder> bewertungJeKlasse;
    db.ForEachObject([&](PtObject* o) {
        const StFormularDimension* d = AsDimension(o);
        if (!d || !d->HasShared()) return;  // no record over it in memory
        MapBase* satz = nullptr;
        d->ForEachShared([&](void* m) {
            if (!satz) satz = static_cast<MapBase*>(m);
        });
        std::string klasse, name;
        std::vector<const kordavel::MemberDef*> eigene;
        const std::vector<const kordavel::MemberDef*>* felder = &eigene;
        if (const char* text = satz ? satz->GetMapClassNameText() : nullptr) {
            auto it = jeKlasse.find(text);
            if (it == jeKlasse.end()) it = jeKlasse.emplace(text, NieNegativeFelder(text)).first;
            felder = &it->second;
            auto b = bewertungJeKlasse.find(text);
            if (b == bewertungJeKlasse.end()) b = bewertungJeKlasse.emplace(text, FelderDerKlasse(bewertung.derKlasse(text), text)).first;
            if (!b->second.empty()) {
                auto muster = [&] {
                    UngueltigerWertEingabe m;
                    m.klasse = text;
                    m.oid = o->GetOid();
                    const Wertfeld* art = b->second.front().feld;
                    m.satz = art->beschreibung ? art->beschreibung(*satz) : art->satz;
                    return m;
                };
                BewertungsfelderPruefen(*satz, b->second, muster, out);
            }
        } else {
            Klasse(o, klasse, name);
            if (!klasse.empty()) eigene = NieNegativeFelder(klasse);
        }
        for (const kordavel::MemberDef* m : *felder) {
            const double v = d->GetBetrag(m->index);
            if (!(v < 0)) continue;
            if (klasse.empty()) Klasse(o, klasse, name);
            UngueltigerWertEingabe e;
            e.klasse = klasse;
            e.name = name;
            e.feld = m->name;
            e.oid = o->GetOid();
            e.art = UngueltigerWertEingabe::Art::Negativ;
            e.index = m->index;
            e.zahl = v;
            out.push_back(e);
        }
    });
}

}  // namespace

bool NieNegativ(const std::string& klasse, const std::string& feld) {
    const Feldbezeichnung* f = Feld(klasse, feld);
    return f && f->nichtNegativ;
}

bool NieNegativ(MapBase& satz, const double* betrag) {
    const char* klasse = satz.GetMapClassNameText();
    const kordavel::LayoutEntry* l = klasse ? kordavel::FindLayout(klasse) : nullptr;
    if (!l || !betrag) return false;
    for (const kordavel::MemberDef& m : l->layout().members)
        if (m.kind == kordavel::MemberKind::kBETRAG && m.scalar && m.scalar(satz) == betrag) return NieNegativ(klasse, m.name);
    return false;
}

std::string UngueltigerWertText(const UngueltigerWertEingabe& e) {
    using A = UngueltigerWertEingabe::Art;
    // A valuation field is named as its form labels it; the other records' fields by the tables above.
    const std::string feld = Feldname(e);
    const auto zahl = [](double v) { return dervint::FormatZahl(v, v == std::floor(v) ? 0 : 2); };
    std::string wert;
    if (e.art == A::Datum) {
        char datum[48];
        std::snprintf(datum, sizeof datum, "%02d.%02d.%d", e.tag, e.monat, e.jahr);
        wert = std::string("das Datum ") + datum + " ist kein Kalenderdatum";
    } else if (!std::isfinite(e.zahl)) {
        wert = "der Wert ist keine Zahl";
    } else if (e.art == A::Negativ) {
        wert = "der Wert " + dervint::FormatZahl(e.zahl, 2) + " ist negativ, eingegeben werden kann hier nur ein Betrag ab 0";
    } else if (e.art == A::Bereich) {
        wert = "der Wert " + zahl(e.zahl) + " liegt außerhalb des erlaubten Bereichs, eingegeben werden können hier nur " + e.bereich.was +
               " von " + zahl(e.bereich.min) + " bis " + zahl(e.bereich.max);
    } else if (e.art == A::Anteil) {
        wert = "der Anteil " + zahl(e.zahl) + "/" + zahl(e.nenner) +
               " ist nicht möglich, der Zähler muss mindestens 1 und höchstens so groß wie der Nenner sein";
    } else {
        wert = "der Wert " + dervint::FormatZahl(e.zahl, 2) + " liegt außerhalb des Betragsbereichs von ±" +
               dervint::FormatZahl(kBetragMax, 2);
    }
    // A record without a name of its own answers with a class name, which says nothing to the user.
    const std::string name = e.name == e.klasse || kordavel::FindLayout(e.name.c_str()) ? std::string() : e.name;
    const char* satz = !e.satz.empty() ? e.satz.c_str() : Satz(e.klasse);
    const std::string wo =
        std::string(satz ? satz : "Datensatz") + (name.empty() ? "" : " \"" + name + "\"") + " (Nummer " + std::to_string(e.oid) + ")";
    return wo + ", " + feld + ": " + wert;
}

std::string UngueltigerWertText(UngueltigerWertEingabe e, const std::vector<Wertfeld>& felder) {
    // A valuation record and its field as the form names them.
    if (e.feldname.empty())
        if (const Wertfeld* w = Bewertungsfeld(felder, e.klasse, e.feld)) e.feldname = w->bezeichnung;
    if (e.satz.empty())
        if (const Wertfeld* s = Bewertungssatz(felder, e.klasse)) e.satz = s->satz;
    return UngueltigerWertText(e);
}

std::vector<std::string> UngueltigeBewertungswerte(MapBase& satz, const std::vector<Wertfeld>& felder, unsigned long long oid) {
    std::vector<std::string> out;
    const char* text = satz.GetMapClassNameText();
    const std::string klasse = text ? std::string(text) : std::string(satz.GetMapClassName().Str());
    const Bewertungsfelder eigene = FelderDerKlasse(felder, klasse);
    if (eigene.empty()) return out;
    auto muster = [&] {
        UngueltigerWertEingabe m;
        m.klasse = klasse;
        m.oid = oid;
        const Wertfeld* art = eigene.front().feld;
        m.satz = art->beschreibung ? art->beschreibung(satz) : art->satz;
        return m;
    };
    std::vector<UngueltigerWertEingabe> gefunden;
    BewertungsfelderPruefen(satz, eigene, muster, gefunden);
    for (const UngueltigerWertEingabe& e : gefunden) out.push_back(UngueltigerWertText(e));
    return out;
}

std::vector<std::string> BeschaedigteWahlen(PtBase& db, const PtObject* root, const Feldverzeichnis& verzeichnis) {
    std::vector<std::string> out;
    if (!root) return out;
    struct Fund {
        PtOid oid;
        std::string text;
    };
    std::vector<Fund> funde;
    std::unordered_map<const char*, std::vector<const kordavel::MemberDef*>> jeKlasse;
    db.ForEachObject([&](PtObject* o) {
        const StFormularDimension* d = AsDimension(o);  // by its class id: no type look-up per object
        if (!d || !d->HasShared()) return;              // no record over it in memory
        MapBase* satz = nullptr;
        d->ForEachShared([&](void* m) {
            if (!satz) satz = static_cast<MapBase*>(m);
        });
        const char* text = satz ? satz->GetMapClassNameText() : nullptr;
        if (!text) return;
        auto it = jeKlasse.find(text);
        if (it == jeKlasse.end()) {
            std::vector<const kordavel::MemberDef*> wahlen;
            if (const kordavel::LayoutEntry* l = kordavel::FindLayout(text))
                for (const kordavel::MemberDef& m : l->layout().members)
                    if (m.wahl) wahlen.push_back(&m);
            it = jeKlasse.emplace(text, std::move(wahlen)).first;
        }
        for (const kordavel::MemberDef* m : it->second) {
            if (m->wahl->lies(*satz)) continue;
            const std::vector<Wertfeld>& felder = verzeichnis.alle();
            const Wertfeld* w = Bewertungsfeld(felder, text, m->name);
            const Wertfeld* art = w ? w : Bewertungssatz(felder, text);
            std::string wo = art ? (art->beschreibung ? art->beschreibung(*satz) : art->satz) : std::string();
            if (wo.empty()) wo = Satz(text) ? Satz(text) : "Datensatz";
            const std::string feld = w ? "Feld „" + w->bezeichnung + "“" : Feldname(UngueltigerWertEingabe{text, "", m->name});
            funde.push_back({o->GetOid(), wo + " (Nummer " + std::to_string(o->GetOid()) + "), " + feld + ": beschädigter Wert " +
                                              m->wahl->wortText(*satz) + " (keiner der Einträge der Auswahl, bitte neu wählen)"});
        }
    });
    if (funde.empty()) return out;
    // Only what the root reaches: another declaration in the same file is not this one's.
    const std::unordered_set<PtOid> reached = StErreichbareObjekte(db, *root);
    for (const Fund& f : funde)
        if (reached.count(f.oid)) out.push_back(f.text);
    return out;
}

std::vector<std::string> UngueltigeWerte(PtBase& db, const PtObject* root, const Feldverzeichnis& felder) {
    std::vector<std::string> out;
    if (!root) return out;
    // A record a set names (a bank balance among the generic asset lines) is named so.
    auto benannt = [&](UngueltigerWertEingabe e) {
        if (e.satz.empty()) e.satz = MengeVon(db, e.oid);
        return e;
    };
    for (const StUngueltigesObjekt& u : StUngueltigeWerte(db, root)) {
        out.push_back(UngueltigerWertText(benannt(Eingabe(db, u)), felder.alle()));
    }
    std::vector<UngueltigerWertEingabe> negativ;
    NegativeBetraege(db, felder, negativ);
    if (negativ.empty()) return out;
    // Only what the root reaches: another declaration in the same file is not this one's.
    const std::unordered_set<PtOid> reached = StErreichbareObjekte(db, *root);
    for (const UngueltigerWertEingabe& e : negativ)
        if (reached.count(e.oid) && out.size() < 20) out.push_back(UngueltigerWertText(benannt(e), felder.alle()));
    return out;
}

namespace {

// The lists of `felder` as the checks read them: each class's fields taken from it when first asked for.
struct VerzeichnisAusListe {
    explicit VerzeichnisAusListe(const std::vector<Wertfeld>& felder)
        : verzeichnis{[this](const std::string& klasse) -> const std::vector<Wertfeld>& {
                          auto [it, neu] = jeKlasse.try_emplace(klasse);
                          if (neu)
                              for (const Wertfeld& w : liste)
                                  if (w.klasse == klasse) it->second.push_back(w);
                          return it->second;
                      },
                      [this]() -> const std::vector<Wertfeld>& { return liste; }},
          liste(felder) {}
    VerzeichnisAusListe(const VerzeichnisAusListe&) = delete;
    VerzeichnisAusListe& operator=(const VerzeichnisAusListe&) = delete;
    Feldverzeichnis verzeichnis;
    const std::vector<Wertfeld>& liste;
    std::map<std::string, std::vector<Wertfeld>> jeKlasse;
};

}  // namespace

std::vector<std::string> UngueltigeWerte(PtBase& db, const PtObject* root, const std::vector<Wertfeld>& felder) {
    VerzeichnisAusListe v(felder);
    return UngueltigeWerte(db, root, v.verzeichnis);
}

std::vector<std::string> BeschaedigteWahlen(PtBase& db, const PtObject* root, const std::vector<Wertfeld>& felder) {
    VerzeichnisAusListe v(felder);
    return BeschaedigteWahlen(db, root, v.verzeichnis);
}

}  // namespace steuercalc
