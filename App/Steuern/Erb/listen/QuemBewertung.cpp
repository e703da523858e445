// The table of the valuation printouts: per list id and law side the set whose record the entry
// names, the computation the record runs at the taxation date before printing, the template;
// and the lines every printout shows: the value handed to the estate item first, a note where
// the value rests on a missing published figure, then the record's members with their captions.
#include "QuemBewertung.h"

#include "Bewertungsform.h"
#include "Blatt.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSNKAnlagenverzeichnis.h"
#include "ERBSNKAuslBV.h"
#include "ERBSNKAuslGV.h"
#include "ERBSNKAuslLaFo.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBBW70.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "QuemListenKopf.h"
#include "QuemListenVorlagen.h"
#include "dolmar/Mandant.h"
#include "halvex/ERBSNKApp.h"
#include "law/Rechtsperiode.h"

namespace quemdruck {

namespace {

using bewertung::Zeile;

bool BewertungNeuesRecht(const ERBStErklAlternative& alt) {
    return law::Ab(law::Periode::Recht2009, alt.m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

std::string Provisorisch(const std::string& was) { return steuercalc::VorlaeufigerWert(was); }

// The lines of one record: heading, the value first, a provisional note, then the valuation
// sheet of its forms where it has forms (their labels and choice texts, the steps of the
// computation), else its members with their captions.
template <class Rec>
bool Abschnitt(Rec& r, const std::string& titel, std::vector<Zeile>& z, std::string& fehler, ERBSNKApp* app = nullptr) {
    z.push_back({"Abschnitt", titel, ""});
    bool wert = false;
    if constexpr (requires { r.m_odERBVermoegensgegenstand; }) {
        const auto g = r.m_odERBVermoegensgegenstand.Fetch();
        if (g.Lesefehler()) {
            fehler = "Der Vermögensgegenstand von '" + titel + "' konnte nicht gelesen werden.";
            return false;
        }
        if (g) {
            z.push_back({"Listzeile", "Wert des Vermögensgegenstands " + g->m_Bezeichnung.Str(), bewertung::Betrag(g->m_Wert)});
            wert = true;
        }
    }
    if constexpr (requires { r.m_Kapitalwert; }) {
        if (!wert) z.push_back({"Listzeile", "Kapitalwert", bewertung::Betrag(r.m_Kapitalwert)});
    } else if constexpr (requires { r.m_Wert; }) {
        if (!wert) z.push_back({"Listzeile", "Wert", bewertung::Betrag(r.m_Wert)});
    } else if constexpr (requires { r.m_GemeinerWert; }) {
        if (!wert) z.push_back({"Listzeile", "Gemeiner Wert", bewertung::Betrag(r.m_GemeinerWert)});
    }
    if constexpr (requires { r.m_FehlenderTabellenwert; }) {
        if (!r.m_FehlenderTabellenwert.empty()) z.push_back({"Hinweis", Provisorisch(r.m_FehlenderTabellenwert), ""});
    }
    if constexpr (requires { r.m_FehlendeDaten; }) {
        if (!r.m_FehlendeDaten.empty()) z.push_back({"Hinweis", r.m_FehlendeDaten + " Der Wert ist vorläufig.", ""});
    }
    if constexpr (requires { r.m_VerschonungFehlt; }) {
        if (!r.m_VerschonungFehlt.empty()) z.push_back({"Hinweis", Provisorisch(r.m_VerschonungFehlt), ""});
    }
    if constexpr (requires { r.m_bTabellenwertFehlt; }) {
        if (r.m_bTabellenwertFehlt) z.push_back({"Hinweis", Provisorisch(r.m_TabellenHinweis), ""});
    }
    std::vector<bewertungsform::Blattzeile> blatt;
    if (app && bewertungsform::Bewertungsblatt(*app, Rec::Layout().className, r, blatt)) {
        for (bewertungsform::Blattzeile& b : blatt) z.push_back({std::move(b.objekt), std::move(b.text), std::move(b.wert)});
        return true;
    }
    bewertung::Mitglieder(r, Rec::Layout(), z);
    return true;
}

// The record at `eintrag` of `set`, computed by `rechne`, as lines; nothing without it.
template <class Set, class Rechne>
bool Eintrag(Set& set, int eintrag, std::vector<Zeile>& z, std::string& fehler, Rechne rechne, ERBSNKApp* app = nullptr) {
    auto r = set.Fetch(eintrag);
    if (r.Lesefehler()) {
        fehler = "Der Datensatz der Liste konnte nicht gelesen werden: " + r.GetStatus().message;
        return false;
    }
    if (!r) return true;
    rechne(*r);
    std::string titel;
    if constexpr (requires { r->m_Firmenname; })
        titel = r->m_Firmenname.Str();
    else if constexpr (requires { r->m_Strasse; })
        titel = r->m_Ort.Str() + (r->m_Strasse.IsEmpty() ? "" : ", " + r->m_Strasse.Str());
    else if constexpr (requires { r->m_Bezeichnung; })
        titel = r->m_Bezeichnung.Str();
    return Abschnitt(*r, titel, z, fehler, app);
}

// Every line of a set (the lines of a farm or of a statement of jointly held assets).
template <class Set>
bool Alle(Set& set, std::vector<Zeile>& z, std::string& fehler) {
    bool ok = true;
    const int rc = set.ForEach([&](auto& r) {
        if (!ok) return;
        std::string titel;
        if constexpr (requires { r.m_Bezeichnung; }) titel = r.m_Bezeichnung.Str();
        if constexpr (requires { r.m_Name; }) titel = r.m_Name.Str();
        ok = Abschnitt(r, titel, z, fehler);
    });
    if (rc != 0 && fehler.empty()) fehler = "Ein Datensatz der Liste konnte nicht gelesen werden (Fehler " + std::to_string(rc) + ").";
    return rc == 0 && ok;
}

// The set of a statement of jointly held assets that list `id` (61 to 81) prints.
template <class Fn>
auto Bbw70Satz(ERBSNKBBW70& r, int id, Fn fn) {
    switch (id) {
        case 61:
            return fn(r.m_objSetERBSNKAuslLaFo);
        case 62:
            return fn(r.m_objSetERBSNKAuslGV);
        case 63:
            return fn(r.m_objSetERBSNKAuslBV);
        case 64:
            return fn(r.m_objSetERBSNKKapFord);
        case 65:
            return fn(r.m_objSetERBSNKSteuererstattung);
        case 66:
            return fn(r.m_objSetERBSNKStilleBeteiligung);
        case 67:
            return fn(r.m_objSetERBSNKInlZahlungsmittel);
        case 68:
            return fn(r.m_objSetERBSNKAuslZahlungsmittel);
        case 69:
            return fn(r.m_objSetERBSNKFestzinspapiere);
        case 70:
            return fn(r.m_objSetERBSNKKapitalGesellschaften);
        case 71:
            return fn(r.m_objSetERBSNKInvestmentzertifikate);
        case 72:
            return fn(r.m_objSetERBSNKGenossenschaften);
        case 73:
            return fn(r.m_objSetERBSNKOptionsrechte);
        case 74:
            return fn(r.m_objSetERBSNKWkBezuege);
        case 75:
            return fn(r.m_objSetERBSNKVersicherungen);
        case 76:
            return fn(r.m_objSetERBSNKEdelmetalle);
        case 77:
            return fn(r.m_objSetERBSNKKunstgegenstaende);
        case 78:
            return fn(r.m_objSetERBSNKWeiteresVermoegen);
        case 79:
            return fn(r.m_objSetERBSNKSchulden);
        case 80:
            return fn(r.m_objSetERBSNKSteuerschulden);
        default:
            return fn(r.m_objSetERBSNKLasten);
    }
}

// The template of each list (the printout is the same; the lists keep their templates).
std::string Vorlage(int id, bool neu, const ERBStErklAlternative& alt) {
    switch (id) {
        case 34:
            return "ERBSt12Erwerber";
        case 35:
            return neu ? "ERBSt12Erwerber" : "ERBSt18Erwerber";
        case 36:
            return "ERBSt18Verkaeufe";
        case 37:
        case 41:
            return "ERBBBW1Erwerber";
        case 38:
            return law::Vor(law::Periode::Euro, alt.m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht) ? "ERBBBW2GrundUndBodenDM"
                                                                                                           : "ERBBBW2GrundUndBoden";
        case 39:
        case 55:
            return "ERBBBW2Berechnung";
        case 42:
            return neu ? "ERBBBW202009Berechnung" : "ERBBBW20Berechnung";
        case 43:
            return neu ? "ERBBBW202009Bewertung" : "ERBBBW20Betriebsteil";
        case 44:
        case 45:
            return "ERBBBW20Wohnteil";
        case 46:
            return "ERBBBW20Pacht";
        case 47:
        case 51:
            return "ERBBBW202009Bewertung";
        case 48:
        case 49:
        case 50:
            return "ERBAktien";
        case 52:
            return "ERBSt12Anlage";
        case 53:
        case 57:
            return "ERBSt13Anlage";
        case 54:
            return "ERBSt18Anlage";
        case 56:
            return "ERBSt12Anlage2";
        case 60:
            return "ERBBedarfswert";
        case 64:
        case 79:
            return "ERBKap";
        case 70:
            return "ERBBBW70KapGes";
        case 74:
        case 81:
            return "SNKWKBEZUEGE";
        case 75:
            return "ERBBBW70Versicherungen";
        case 76:
        case 77:
            return "ERBBemerkungen";
        default:
            return "SNKAktien";
    }
}

}  // namespace

bool IstBewertungsliste(int id) { return (id >= 34 && id <= 39) || (id >= 41 && id <= 57) || (id >= 60 && id <= 81); }

std::vector<std::string> BewertungsVorlagen() {
    std::vector<std::string> namen;
    static const char* const alle[] = {
        "ERBSt12Erwerber",        "ERBSt18Erwerber",   "ERBSt18Verkaeufe",       "ERBBBW1Erwerber",    "ERBBBW2GrundUndBoden",
        "ERBBBW2GrundUndBodenDM", "ERBBBW2Berechnung", "ERBBBW202009Berechnung", "ERBBBW20Berechnung", "ERBBBW202009Bewertung",
        "ERBBBW20Betriebsteil",   "ERBBBW20Wohnteil",  "ERBBBW20Pacht",          "ERBAktien",          "ERBSt12Anlage",
        "ERBSt13Anlage",          "ERBSt18Anlage",     "ERBSt12Anlage2",         "ERBBedarfswert",     "ERBKap",
        "ERBBBW70KapGes",         "SNKWKBEZUEGE",      "ERBBBW70Versicherungen", "ERBBemerkungen",     "SNKAktien"};
    for (const char* n : alle) namen.emplace_back(n);
    return namen;
}

bool SammleBewertung(ERBMainApp* app, int id, int eintrag, std::vector<Zeile>& z, std::string& vorlage, std::string& fehler) {
    ERBStErklAlternative* a = app ? app->GetERBStErklAlternative() : nullptr;
    if (!a || !IstBewertungsliste(id)) return true;
    ERBStErklAlternative& alt = *a;
    const bool neu = BewertungNeuesRecht(alt);
    vorlage = Vorlage(id, neu, alt);
    PtDate datum = alt.m_Besteuerungszeitpunkt;
    auto nichts = [](auto&) {};
    auto bbw2 = [&](ERBSNKBBW2& r) { r.Berechnen(datum); };
    auto bbw20 = [&](ERBSNKBBW20& r) { r.Berechnen(datum); };
    auto bbw202009 = [&](ERBSNKBBW202009& r) { r.Berechnen(datum); };
    switch (id) {
        case 34:
            // The older law's business statement prints once, as its valuation sheet; its
            // annexes and apportionment are pages of that sheet.
            return neu || Eintrag(alt.m_objSetERBSt12, eintrag, z, fehler, nichts, app);
        case 35:
            // A business (2009 law) or a share valuation (older law) prints once, as its
            // valuation sheet under "Erwerber"; the other lists of the record print nothing more.
            return neu ? Eintrag(alt.m_objSetERBSNKBV2009, eintrag, z, fehler, nichts, app)
                       : Eintrag(alt.m_objSetERBSt18, eintrag, z, fehler, nichts, app);
        case 36:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56:
        case 57:
            return true;
        case 37:
        case 38:
            // A plot prints once, as its valuation sheet under "Berechnung Grundbesitzwert": the
            // head of the determination and the land value are pages of that sheet.
            return true;
        case 39:
            return Eintrag(alt.m_objSetERBBBW2, eintrag, z, fehler, bbw2, app);
        case 42:
            // A farm of either law prints once, as its valuation sheet under its computation
            // list: its head, parts, dwellings and leases are pages of that sheet.
            return neu ? Eintrag(alt.m_objSetERBSNKBBW202009, eintrag, z, fehler, bbw202009, app)
                       : Eintrag(alt.m_objSetERBBBW20, eintrag, z, fehler, bbw20, app);
        case 41:
        case 43:
        case 44:
        case 45:
        case 46:
        case 47:
        case 48:
        case 49:
        case 50:
        case 51:
            // The farm's parts and its equipment lines are pages of its valuation sheet.
            return true;
        case 60:
            // Every plot, farm and business prints its valuation sheet under its own list.
            return true;
        default: {
            auto r = alt.m_objSetERBSNKBBW70.Fetch(eintrag);
            if (r.Lesefehler()) {
                fehler = "Der Datensatz der Liste konnte nicht gelesen werden: " + r.GetStatus().message;
                return false;
            }
            if (!r) return true;
            return Bbw70Satz(*r, id, [&](auto& set) { return Alle(set, z, fehler); });
        }
    }
}

bool BewertungHatInhalt(ERBMainApp* app, int id, int eintrag) {
    ERBStErklAlternative* alt = app ? app->GetERBStErklAlternative() : nullptr;
    if (!alt || !IstBewertungsliste(id)) return false;
    const bool neu = BewertungNeuesRecht(*alt);
    // Where the batch protocol has the list without content under the law in force.
    if (neu && (id == 34 || id == 53 || id == 54 || id == 41 || id == 44 || id == 45 || id == 46)) return false;
    if (!neu && id >= 47 && id <= 51) return false;
    std::vector<Zeile> z;
    std::string vorlage, fehler;
    // A record that cannot be read is announced: its print then names the failure.
    if (!SammleBewertung(app, id, eintrag, z, vorlage, fehler)) return true;
    for (const Zeile& l : z)
        if (l.m_Objekt == "Listzeile") return true;
    return false;
}

Druck DruckeBewertung(ERBMainApp* app, const CTSBSProtokollInfo& info, const PrinterInfo& printer, std::string& fehler) {
    std::vector<Zeile> z;
    std::string vorlage;
    if (!SammleBewertung(app, info.m_nListId, info.m_nEintrag, z, vorlage, fehler)) return Druck::Fehler;
    if (z.empty()) return Druck::Nichts;
    // Caption and label as the batch protocol names the entry.
    CTSBSProtokollInfo name = info;
    GetCTSBSProtokollInfo(app, info.m_nListId, name);
    ERBSNKStamm stamm;
    app->GetERBSNKStamm(stamm);
    trListKopfFussInfo kopf;
    if (!info.m_ListDatum.IsEmpty()) kopf.m_ListDatum = info.m_ListDatum;
    const std::string untertitel = name.m_Bezeichnung == "ErbSt1" ? std::string() : name.m_Bezeichnung;
    FillListKopfFuss(app, kopf, "Erbschaftsteuer", untertitel, nullptr, 0, 0, 1, nullptr);
    if (kopf.m_Titel.empty()) SetListKopfTitel(kopf, "Erbschaftsteuer", untertitel);
    for (const std::string& zeile : bewertung::StammZeilen(stamm)) kopf.m_Angaben.push_back(zeile);
    RegistriereListenvorlagen();
    bewertung::CBewertungsReport report(nullptr, vorlage, &printer, kopf, stamm.m_nMandantenNr,
                                        name.m_Ueberschrift.empty() ? info.m_ListTitel : name.m_Ueberschrift, std::move(z), info.m_Text2);
    if (!report.GetTemplate()) {
        fehler = report.GetFehler().empty() ? "Die Druckvorlage fehlt." : report.GetFehler().front();
        return Druck::Fehler;
    }
    app->AddListInfos(&report, info.m_ListTitel);
    if (!report.Go(0, 0)) {
        fehler = report.GetFehler().empty() ? "Die Liste konnte nicht gedruckt werden." : report.GetFehler().front();
        return Druck::Fehler;
    }
    return Druck::Gedruckt;
}

}  // namespace quemdruck
