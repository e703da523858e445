// The table of the module's lists: captions, entries, content and the report that prints them.
// The protocol announces an entry with content exactly when the print of that entry prints rows;
// a list not built yet is announced without content.
#include "QuemDruck.h"

#include <functional>
#include <map>

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBBW70.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBStErklAlternative.h"
#include "QuemBewertung.h"
#include "QuemErwerberWahl.h"
#include "QuemListen.h"
#include "law/Rechtsperiode.h"

namespace quemdruck {

namespace {

// The module's string table for the captions of the valuation lists (31600 + list id); the lists of
// the list table (QuemListentabelle.cpp) carry theirs as their names.
const std::map<int, const char*>& Zeichenketten() {
    static const std::map<int, const char*> m = {
        {34, "Betriebsvermögen Erwerber"},
        {35, "Anteilsbewertung Erwerber"},
        {36, "Anteilsbewertung Verkäufe"},
        {37, "Grundbesitzwert Erwerber"},
        {38, "Berechnung Bodenwert"},
        {39, "Berechnung Grundbesitzwert"},
        {41, "Grundbesitzwert Erwerber"},
        {42, "LaFo - Berechnung Grundbesitzwert"},
        {43, "LaFo - Wert des Betriebsteils"},
        {44, "LaFo - Wert des Wohnteils"},
        {45, "LaFo - Wert der Betriebswohnung(en)"},
        {46, "LaFo - Zu- und Verpachtung"},
        {47, "LaFo - Vereinfachte Bewertung"},
        {48, "LaFo - Wirtschaftsgebäude"},
        {49, "LaFo - Betriebsmittel"},
        {50, "LaFo - Immaterielle Wirtschaftsgüter"},
        {51, "LaFo - Aufteilung Grundbesitzwert"},
        {52, "Anlageblatt Betriebsvermögen"},
        {53, "Anlageblatt AUF"},
        {54, "Anlageblatt Anteilsbewertung"},
        {55, "Anlageblatt enthaltene Vermögen"},
        // No text of their own in the table: without one the caption would be empty.
        {56, "Anlageblatt verbundene Vermögen"},
        {57, "Anlageblatt junges Verwaltungsvermögen"},
    };
    return m;
}

std::string Zeichenkette(int id) {
    auto it = Zeichenketten().find(id);
    return it == Zeichenketten().end() ? std::string() : it->second;
}

// The entries outside the list table with a single entry: caption literal (the lists' captions
// are their names in the table).
const std::map<int, const char*>& EinzelTitel() {
    static const std::map<int, const char*> m = {{0, "Berechnungsprotokoll"}, {60, "Anlage Angaben zu Bedarfswerten"}};
    return m;
}

const std::map<int, const char*>& Bbw70Titel() {
    static const std::map<int, const char*> m = {{61, "Anlageblatt ausländisches LaFo-Vermögen"},
                                                 {62, "Anlageblatt ausländisches Grundvermögen"},
                                                 {63, "Anlageblatt ausländisches Betriebsvermögen"},
                                                 {64, "Anlageblatt Kapitalforderungen"},
                                                 {65, "Anlageblatt Steuererstattungsansprüche"},
                                                 {66, "Anlageblatt Forderungen aus stiller Beteiligung"},
                                                 {67, "Anlageblatt inländische Zahlungsmittel und Guthaben"},
                                                 {68, "Anlageblatt ausländische Zahlungsmittel und Guthaben"},
                                                 {69, "Anlageblatt Festverzinsliche Wertpapiere"},
                                                 {70, "Anlageblatt notierte Anteile an Kapitalgesellschaften"},
                                                 {71, "Anlageblatt Investmentzertifikate"},
                                                 {72, "Anlageblatt Geschäftsguthaben bei Genossenschaften"},
                                                 {73, "Anlageblatt Options- und Bezugsrechte"},
                                                 {74, "Anlageblatt Renten und wiederkehrende Bezüge"},
                                                 {75, "Anlageblatt Lebens- und Kapitalversicherungen"},
                                                 {76, "Anlageblatt Edelmetalle, Edelsteine, etc."},
                                                 {77, "Anlageblatt Kunstgegenstände und Sammlungen"},
                                                 {78, "Anlageblatt weiteres Vermögen"},
                                                 {79, "Anlageblatt Schulden"},
                                                 {80, "Anlageblatt Steuerschulden"},
                                                 {81, "Anlageblatt Lasten aus Renten und wiederkehrenden Nutzungen und Leistungen"}};
    return m;
}

// The law switch: the 2009 law on or after 2009-01-01, and without a date.
bool NeuesRecht(const ERBStErklAlternative* alt) {
    return !alt || law::Ab(law::Periode::Recht2009, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

std::string OrtStrasse(const std::string& ort, const std::string& strasse) { return strasse.empty() ? ort : ort + ", " + strasse; }

// The label of the entry of a valuation list and whether a further record follows; the label
// stays "ErbSt1" without a record.
template <class Set, class Label>
bool Bewertungseintrag(Set& set, CTSBSProtokollInfo& info, const std::string& prefix, Label label) {
    if (auto r = set.Fetch(info.m_nEintrag)) info.m_Bezeichnung = prefix + label(*r);
    return info.m_nEintrag + 1 < set.GetNum();
}

bool Erwerberliste(ERBStErklAlternative* alt, int id, CTSBSProtokollInfo& info) {
    info.m_Ueberschrift = FindeListe(QuemListentabelle(), id)->m_Name;
    if (id == 32 && NeuesRecht(alt)) info.m_Ueberschrift = "Steuerentlastungen §§ 13a, 13b ErbStG";
    if (!alt) return false;
    auto e = alt->m_objSetERBErben.Fetch(info.m_nEintrag);
    const bool weitere = info.m_nEintrag + 1 < alt->m_objSetERBErben.GetNum();
    if (!e) return weitere;
    info.m_Bezeichnung = "Erwerber - " + e->m_Name.Str() + (e->m_Vorname.IsEmpty() ? "" : ", " + e->m_Vorname.Str());
    return weitere;
}

bool Einzelliste(int id, CTSBSProtokollInfo& info) {
    const auto* liste = FindeListe(QuemListentabelle(), id);
    info.m_Ueberschrift = liste ? liste->m_Name : EinzelTitel().at(id);
    if (id == 60) info.m_Bezeichnung = "Erb 63";
    return false;
}

// The valuation lists: caption, label and further entries of the set the law names. Their
// printouts come later, so no entry is announced with content yet.
bool Bewertungsliste(ERBMainApp* app, ERBStErklAlternative* alt, int id, CTSBSProtokollInfo& info) {
    const bool neu = NeuesRecht(alt);
    info.m_Ueberschrift = Zeichenkette(id);
    if (auto it = Bbw70Titel().find(id); it != Bbw70Titel().end()) info.m_Ueberschrift = it->second;
    if (neu && id == 52) info.m_Ueberschrift = "Anlageblatt Substanzwert";
    if (neu && id == 35) info.m_Ueberschrift = "Betriebsvermögen Erwerber";
    if (neu && id == 36) info.m_Ueberschrift = "Betriebsvermögen Verkäufe";
    if (neu && id == 54) info.m_Ueberschrift = "Anlageblatt Betriebsvermögen";
    if (id == 55 && neu) {
        std::vector<int> liste;
        if (app && app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)) >= 0)
            info.m_Ueberschrift = "Berechnung begünstigtes Betriebsvermögen";
    }
    if (!alt) return false;
    ERBStErklAlternative& a = *alt;
    auto firma = [](auto& r) { return r.m_Firmenname.Str(); };
    auto ort = [](auto& r) { return OrtStrasse(r.m_Ort.Str(), r.m_Strasse.Str()); };
    switch (id) {
        case 34:
        case 52:
        case 53:
        case 56:
        case 57:
            if (neu) return Bewertungseintrag(a.m_objSetERBSNKBV2009, info, "BV - ", firma);
            return Bewertungseintrag(a.m_objSetERBSt12, info, id == 53 ? "ErbSt12 - ErbSt13 - " : "ErbSt12 - ", firma);
        case 35:
        case 36:
        case 54:
        case 55:
            if (neu) return Bewertungseintrag(a.m_objSetERBSNKBV2009, info, "BV - ", firma);
            return Bewertungseintrag(a.m_objSetERBSt18, info, "ErbSt18 - ", firma);
        case 37:
        case 38:
        case 39:
            return Bewertungseintrag(a.m_objSetERBBBW2, info, id == 37 ? "ErbBBW1 - " : "ErbBBW2 - ", ort);
        default:
            break;
    }
    if (id >= 41 && id <= 51) {
        const std::string prefix = id == 41 ? "ErbBBW1 - " : neu ? "ErbBBW202009 - " : "ErbBBW20 - ";
        if (neu) return Bewertungseintrag(a.m_objSetERBSNKBBW202009, info, prefix, ort);
        return Bewertungseintrag(a.m_objSetERBBBW20, info, prefix, ort);
    }
    if (id >= 61 && id <= 81)
        return Bewertungseintrag(a.m_objSetERBSNKBBW70, info, "Vermögen und Schulden - ", [](auto& r) { return r.m_Bezeichnung.Str(); });
    return false;
}

}  // namespace

bool GetTemplate(int id, bool& berechnung) {
    berechnung = id == 0;
    return id >= 0 && id <= kLetzteListe;
}

bool IstGebaut(int id) { return IstModulListe(id) || IstBewertungsliste(id); }

bool GetCTSBSProtokollInfo(ERBMainApp* app, int id, CTSBSProtokollInfo& info) {
    ERBStErklAlternative* alt = app ? app->GetERBStErklAlternative() : nullptr;
    info.m_bInhalt = false;
    info.m_Bezeichnung = "ErbSt1";
    info.m_Ueberschrift.clear();
    if (id < 0 || id > kLetzteListe || id == 40) return false;
    bool weitere = false;
    if (IstErwerberListe(id))
        weitere = Erwerberliste(alt, id, info);
    else if (IstModulListe(id) || EinzelTitel().count(id))
        weitere = Einzelliste(id, info);
    else
        weitere = Bewertungsliste(app, alt, id, info);
    // An entry has content exactly when its print prints a row of it; one that cannot be read is
    // announced, so that its print reports the failure instead of leaving it out unseen.
    if (IstBewertungsliste(id)) {
        info.m_bInhalt = BewertungHatInhalt(app, id, info.m_nEintrag);
    } else if (IstGebaut(id)) {
        ListenInhalt inhalt;
        const bool gelesen = SammleListe(id, alt, info.m_nEintrag, inhalt);
        for (const ListenTeil& t : inhalt.m_Teile) info.m_bInhalt = info.m_bInhalt || !t.m_Zeilen.empty();
        if (!gelesen) info.m_bInhalt = true;
    }
    return weitere;
}

Druck DruckeEintrag(ERBMainApp* app, const CTSBSProtokollInfo& info, const PrinterInfo& printer, std::string& fehler) {
    const int id = info.m_nListId;
    if (id <= 0 || id > kLetzteListe || id == 40) return Druck::Nichts;
    if (!IstGebaut(id)) {
        fehler = "Diese Funktion ist noch nicht verfügbar.";
        return Druck::NichtVerfuegbar;
    }
    if (!app || !app->GetERBStErklAlternative()) {
        fehler = "Es ist keine Erklärungsalternative geöffnet: es wurde nichts gedruckt.";
        return Druck::Nichts;
    }
    if (IstBewertungsliste(id)) return DruckeBewertung(app, info, printer, fehler);
    // A per-acquirer list asked for without an acquirer lets the user choose one; cancelled,
    // nothing is printed.
    CTSBSProtokollInfo gewaehlt = info;
    if (info.m_nEintrag == -1 && IstErwerberListe(id)) {
        gewaehlt.m_nEintrag = WaehleErwerber(app->GetERBStErklAlternative(), fehler);
        if (gewaehlt.m_nEintrag < 0) return fehler.empty() ? Druck::Nichts : Druck::Fehler;
    }
    std::unique_ptr<CQuemAnlagenReport> report = ErzeugeListe(id, nullptr, gewaehlt, &printer, app);
    if (!report->GetTemplate()) {
        fehler = report->GetFehler().empty() ? "Die Druckvorlage fehlt." : report->GetFehler().front();
        return Druck::Fehler;
    }
    app->AddListInfos(report.get(), info.m_ListTitel);
    if (!report->Go(0, 0)) {
        fehler = report->GetFehler().empty() ? "Die Liste konnte nicht gedruckt werden." : report->GetFehler().front();
        return Druck::Fehler;
    }
    return Druck::Gedruckt;
}

}  // namespace quemdruck
