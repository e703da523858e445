// The catalogue of the module's lists: captions, entries, content and the report that prints
// them, all read from the list table (QuemListentabelle.cpp) and the valuation table
// (QuemBewertung.cpp). The protocol announces an entry with content exactly when the print of
// that entry prints rows.
#include "QuemDruck.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "QuemBewertung.h"
#include "QuemErwerberWahl.h"
#include "QuemListen.h"
#include "law/Rechtsperiode.h"

namespace quemdruck {

namespace {

// The computation protocol: it prints through the calculation template, no list of the tables.
constexpr int kBerechnungsprotokoll = 0;

// The law switch: the 2009 law on or after 2009-01-01, and without a date.
bool NeuesRecht(const ERBStErklAlternative* alt) {
    return !alt || law::Ab(law::Periode::Recht2009, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

bool Erwerberliste(ERBStErklAlternative* alt, const ListenDefinition<QuemSammler>& liste, CTSBSProtokollInfo& info) {
    info.m_Ueberschrift = liste.m_Name;
    if (liste.m_Sammle.m_NameRecht2009 && NeuesRecht(alt)) info.m_Ueberschrift = liste.m_Sammle.m_NameRecht2009;
    if (!alt) return false;
    auto e = alt->m_objSetERBErben.Fetch(info.m_nEintrag);
    const bool weitere = info.m_nEintrag + 1 < alt->m_objSetERBErben.GetNum();
    if (!e) return weitere;
    info.m_Bezeichnung = "Erwerber - " + e->m_Name.Str() + (e->m_Vorname.IsEmpty() ? "" : ", " + e->m_Vorname.Str());
    return weitere;
}

}  // namespace

bool GetTemplate(int id, bool& berechnung) {
    berechnung = id == kBerechnungsprotokoll;
    return id >= kBerechnungsprotokoll && id <= kLetzteListe;
}

bool IstGebaut(int id) { return IstModulListe(id) || IstBewertungsliste(id); }

bool GetCTSBSProtokollInfo(ERBMainApp* app, int id, CTSBSProtokollInfo& info) {
    ERBStErklAlternative* alt = app ? app->GetERBStErklAlternative() : nullptr;
    info.m_bInhalt = false;
    info.m_Bezeichnung = "ErbSt1";
    info.m_Ueberschrift.clear();
    if (id == kBerechnungsprotokoll) {
        info.m_Ueberschrift = "Berechnungsprotokoll";
        return false;
    }
    // A valuation printout: its content is what its print prints.
    if (IstBewertungsliste(id)) {
        const bool weitere = BewertungsProtokoll(app, alt, id, info);
        info.m_bInhalt = BewertungHatInhalt(app, id, info.m_nEintrag);
        return weitere;
    }
    const auto* liste = FindeListe(QuemListentabelle(), id);
    if (!liste) return false;
    // A list of the estate has one entry; a list per acquirer one per acquirer.
    const bool weitere = liste->m_Art == ListenArt::Erwerber && Erwerberliste(alt, *liste, info);
    if (liste->m_Art != ListenArt::Erwerber) info.m_Ueberschrift = liste->m_Name;
    // An entry has content exactly when its print prints a row of it; one that cannot be read is
    // announced, so that its print reports the failure instead of leaving it out unseen.
    ListenInhalt inhalt;
    const bool gelesen = SammleListe(id, alt, info.m_nEintrag, inhalt);
    for (const ListenTeil& t : inhalt.m_Teile) info.m_bInhalt = info.m_bInhalt || !t.m_Zeilen.empty();
    if (!gelesen) info.m_bInhalt = true;
    return weitere;
}

Druck DruckeEintrag(ERBMainApp* app, const CTSBSProtokollInfo& info, const PrinterInfo& printer, std::string& fehler) {
    const int id = info.m_nListId;
    // The computation protocol, the unused ids and those outside the tables print nothing here.
    if (!IstGebaut(id)) return Druck::Nichts;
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
