// The gift module object's answers to the host's printing: the catalogue of its lists (caption,
// label, content, further entries) for ids 0 to 67, the print of one entry (its own lists 1-19
// and 42, the annexes of the separate determinations 20-67 through the generic valuation
// printout), the list information, the fee-proposal header and the office-stamp date.
// An entry is announced with content exactly when its print prints a row of it; what the
// catalogue read of an entry with content is kept until that entry's print, which reads the gift
// no second time.
#include <map>

#include "Bewertungsausdruck.h"
#include "Bewertungsform.h"
#include "ERBSNKAnlagenverzeichnis.h"
#include "ERBSNKAuslBV.h"
#include "ERBSNKAuslGV.h"
#include "ERBSNKAuslLaFo.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt13.h"
#include "ERBSNKVerkauf.h"
#include "Kanzleistempel.h"
#include "ListenKopf.h"
#include "PalvornFormBasis.h"
#include "PalvornListen.h"
#include "SchenkMainApp.h"
#include "SchenkMainAppBewertung.h"
#include "SteuerProjektStufen.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Mandant.h"
#include "dolmar/Queries.h"
#include "kavrel/SteuerModul.h"
#include "law/Rechtsperiode.h"
#include "morvane/TToolBase.h"
#include "repalt/ListInfoSource.h"
#include "repalt/Repalt.h"
#include "tolvane/StObjects.h"
#include "tolvane/SteuernStoreList.h"

namespace {

constexpr int kLetzteListe = 67;

// The module's string table for the captions of the valuation lists (31600 + id); the gift's own
// lists carry theirs as their names in the list table (PalvornListen.cpp).
const std::map<int, const char*>& Zeichenketten() {
    static const std::map<int, const char*> m = {
        {20, "Betriebsvermögen Erwerber"},
        {21, "Anteilsbewertung Erwerber"},
        {22, "Anteilsbewertung Verkäufe"},
        {23, "Grundbesitzwert Erwerber"},
        {24, "Berechnung Bodenwert"},
        {25, "Berechnung Grundbesitzwert"},
        {26, "Grundstückswert Erbbaurecht"},
        {27, "Grundbesitzwert Erwerber"},
        {28, "LaFo - Berechnung Grundbesitzwert"},
        {29, "LaFo - Wert des Betriebsteils"},
        {30, "LaFo - Wert des Wohnteils"},
        {31, "LaFo - Wert der Betriebswohnung(en)"},
        {32, "LaFo - Zu- und Verpachtung"},
        {33, "LaFO - Grundbesitzwert Erbbaurecht"},
        {34, "LaFo - Vereinfachte Bewertung"},
        {35, "LaFo - Wirtschaftsgebäude"},
        {36, "LaFo - Betriebsmittel"},
        {37, "LaFo - Immaterielle Wirtschaftsgüter"},
        {38, "LaFo - Aufteilung Grundbesitzwert"},
        {39, "Anlageblatt Betriebsvermögen"},
        {40, "Anlageblatt AUF"},
        {41, "Anlageblatt Anteilsbewertung"},
        {43, "Anlageblatt enthaltene Vermögen"},
    };
    return m;
}

std::string Zeichenkette(int id) {
    auto it = Zeichenketten().find(id);
    return it == Zeichenketten().end() ? std::string() : it->second;
}

// The lines of one record of the generic valuation printout: heading, value of its item, then the
// valuation sheet of its forms where it has forms (their labels and choice texts, the steps of the
// computation), else its members.
template <class Rec>
void Abschnitt(Rec& r, const std::string& titel, std::vector<bewertung::Zeile>& z, ERBSNKApp* app = nullptr) {
    z.push_back({"Abschnitt", titel, ""});
    if constexpr (requires { r.m_odERBVermoegensgegenstand; }) {
        if (const auto g = r.m_odERBVermoegensgegenstand.Fetch())
            z.push_back({"Listzeile", "Wert des Vermögensgegenstands " + g->m_Bezeichnung.Str(), bewertung::Betrag(g->m_Wert)});
    }
    std::vector<bewertungsform::Blattzeile> blatt;
    if (app && bewertungsform::Bewertungsblatt(*app, Rec::Layout().className, r, blatt)) {
        for (bewertungsform::Blattzeile& b : blatt) z.push_back({std::move(b.objekt), std::move(b.text), std::move(b.wert)});
        return;
    }
    bewertung::Mitglieder(r, Rec::Layout(), z);
}

// The statements of jointly held assets: per id the title and the line set printed.
struct Bbw70Liste {
    const char* titel;
    MapSet* (*set)(ERBSNKBBW70&);
    void (*zeilen)(ERBSNKBBW70&, const std::string&, std::vector<bewertung::Zeile>&);
};
#define KV_BBW70(T, S)                                                                                                                  \
    Bbw70Liste {                                                                                                                        \
        T, [](ERBSNKBBW70& r) -> MapSet* { return &r.S; }, [](ERBSNKBBW70& r, const std::string& t, std::vector<bewertung::Zeile>& z) { \
            r.S.ForEach([&](auto& zeile) { Abschnitt(zeile, t, z); });                                                                  \
        }                                                                                                                               \
    }
const std::map<int, Bbw70Liste>& Bbw70Listen() {
    static const std::map<int, Bbw70Liste> m = {
        {47, KV_BBW70("Anlageblatt ausländisches LaFo-Vermögen", m_objSetERBSNKAuslLaFo)},
        {48, KV_BBW70("Anlageblatt ausländisches Grundvermögen", m_objSetERBSNKAuslGV)},
        {49, KV_BBW70("Anlageblatt ausländisches Betriebsvermögen", m_objSetERBSNKAuslBV)},
        {50, KV_BBW70("Anlageblatt Kapitalforderungen", m_objSetERBSNKKapFord)},
        {51, KV_BBW70("Anlageblatt Steuererstattungsansprüche", m_objSetERBSNKSteuererstattung)},
        {52, KV_BBW70("Anlageblatt Forderungen aus stiller Beteiligung", m_objSetERBSNKStilleBeteiligung)},
        {53, KV_BBW70("Anlageblatt inländische Zahlungsmittel und Guthaben", m_objSetERBSNKInlZahlungsmittel)},
        {54, KV_BBW70("Anlageblatt ausländische Zahlungsmittel und Guthaben", m_objSetERBSNKAuslZahlungsmittel)},
        {55, KV_BBW70("Anlageblatt Festverzinsliche Wertpapiere", m_objSetERBSNKFestzinspapiere)},
        {56, KV_BBW70("Anlageblatt notierte Anteile an Kapitalgesellschaften", m_objSetERBSNKKapitalGesellschaften)},
        {57, KV_BBW70("Anlageblatt Investmentzertifikate", m_objSetERBSNKInvestmentzertifikate)},
        {58, KV_BBW70("Anlageblatt Geschäftsguthaben bei Genossenschaften", m_objSetERBSNKGenossenschaften)},
        {59, KV_BBW70("Anlageblatt Options- und Bezugsrechte", m_objSetERBSNKOptionsrechte)},
        {60, KV_BBW70("Anlageblatt Renten und wiederkehrende Bezüge", m_objSetERBSNKWkBezuege)},
        {61, KV_BBW70("Anlageblatt Lebens- und Kapitalversicherungen", m_objSetERBSNKVersicherungen)},
        {62, KV_BBW70("Anlageblatt Edelmetalle, Edelsteine, etc.", m_objSetERBSNKEdelmetalle)},
        {63, KV_BBW70("Anlageblatt Kunstgegenstände und Sammlungen", m_objSetERBSNKKunstgegenstaende)},
        {64, KV_BBW70("Anlageblatt weiteres Vermögen", m_objSetERBSNKWeiteresVermoegen)},
        {65, KV_BBW70("Anlageblatt Schulden", m_objSetERBSNKSchulden)},
        {66, KV_BBW70("Anlageblatt Steuerschulden", m_objSetERBSNKSteuerschulden)},
        {67, KV_BBW70("Anlageblatt Lasten aus Renten und wiederkehrenden Nutzungen und Leistungen", m_objSetERBSNKLasten)},
    };
    return m;
}
#undef KV_BBW70

bool NeuesRecht(const SchenkStErklAlternative* alt) {
    return !alt || law::Ab(law::Periode::Recht2009, alt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
}

std::string OrtStrasse(const PtString& ort, const PtString& strasse) {
    return strasse.IsEmpty() ? ort.Str() : ort.Str() + ", " + strasse.Str();
}

template <class Set>
bool NichtLeer(Set& set) {
    return set.GetNum() > 0;
}

// What the catalogue says of one annex entry, and what its print prints: the record's lines.
struct Anlage {
    bool weitere = false;
    std::vector<bewertung::Zeile> zeilen;  // filled only when asked for
};

// One entry of the per-record annexes (20 to 67): caption, label and content into `info`,
// whether a further record follows; with `zeilen` the lines its print prints.
class Annexe {
public:
    Annexe(SchenkMainApp* app, SchenkStErklAlternative* alt) : m_pApp(app), m_pAlt(alt), m_bNeu(NeuesRecht(alt)) {}

    bool Eintrag(int id, CTSBSProtokollInfo& info, std::vector<bewertung::Zeile>* zeilen) {
        if (id == 46) {
            info.m_bInhalt = true;
            // Every plot, farm and business prints its valuation sheet under its own list: the
            // annex of all values on demand prints nothing more.
            info.m_bInhalt = false;
            info.m_Ueberschrift = "Anlage Angaben zu Bedarfswerten";
            info.m_Bezeichnung = "Erb 63";
            return false;
        }
        if (!m_pAlt) return false;
        SchenkStErklAlternative& a = *m_pAlt;
        const int i = info.m_nEintrag;
        if (id == 20 || id == 39 || id == 40 || id == 43) return Betrieb(id, info, zeilen);
        if (id == 21 || id == 22 || id == 41 || id == 44 || id == 45) return Anteile(id, info, zeilen);
        if (id >= 23 && id <= 25) {
            info.m_Ueberschrift = Zeichenkette(id);
            return Satz(a.m_objSetERBSNKBBW2, i, [&](ERBSNKBBW2& p) {
                info.m_Bezeichnung = (id == 25 ? "BBW1 - " : "BBW2 - ") + OrtStrasse(p.m_Ort, p.m_Strasse);
                // A plot prints once, as its valuation sheet under "Berechnung Grundbesitzwert":
                // the head of the determination and the land value are pages of that sheet.
                info.m_bInhalt = id == 25;
                if (id != 25) return;
                p.Berechnen(a.m_SchenkungsDatum);
                if (zeilen) Abschnitt(p, info.m_Bezeichnung, *zeilen, m_pApp);
            });
        }
        if (id >= 27 && id <= 38) return Hof(id, info, zeilen);
        auto it = Bbw70Listen().find(id);
        if (it == Bbw70Listen().end()) return false;
        info.m_Ueberschrift = it->second.titel;
        return Satz(a.m_objSetERBSNKBBW70, i, [&](ERBSNKBBW70& r) {
            info.m_Bezeichnung = "Vermögen und Schulden - " + r.m_Bezeichnung.Str();
            MapSet* set = it->second.set(r);
            info.m_bInhalt = set && set->GetNum() > 0;
            if (zeilen && info.m_bInhalt) {
                Abschnitt(r, info.m_Bezeichnung, *zeilen);
                it->second.zeilen(r, it->second.titel, *zeilen);
            }
        });
    }

private:
    // The record at `i` of `set` to `fn`; whether a further record follows.
    template <class Set, class Fn>
    bool Satz(Set& set, int i, Fn fn) {
        if (auto r = set.Fetch(i)) fn(*r);
        return i + 1 < set.GetNum();
    }

    bool Betrieb(int id, CTSBSProtokollInfo& info, std::vector<bewertung::Zeile>* zeilen) {
        SchenkStErklAlternative& a = *m_pAlt;
        const int i = info.m_nEintrag;
        // A caption is never empty: the string of the id unless the law's side names another.
        info.m_Ueberschrift = Zeichenkette(id);
        if (m_bNeu)
            // A business of the 2009 law prints once, as its valuation sheet under "Erwerber" of
            // the shares' lists (21): its annexes are pages of that sheet.
            return Satz(a.m_objSetERBSNKBV2009, i, [&](ERBSNKBV2009& b) {
                info.m_Bezeichnung = "BV - " + b.m_Firmenname.Str();
                if (id == 39 && b.m_ArtDerErmittlung != 1) info.m_Ueberschrift = "Anlageblatt Substanzwert";
            });
        info.m_Ueberschrift = Zeichenkette(id);
        return Satz(a.m_objSetERBSNKSt12, i, [&](ERBSNKSt12& s) {
            info.m_Bezeichnung = "SchenkSt12 - " + s.m_Firmenname.Str();
            // The older law's business statement prints once, as its valuation sheet under
            // "Erwerber": its annexes and apportionment are pages of that sheet.
            info.m_bInhalt = id == 20;
            if (id == 40) info.m_Bezeichnung = "SchenkSt12 - SchenkSt13 - " + s.m_Firmenname.Str();
            if (zeilen && info.m_bInhalt) Abschnitt(s, info.m_Bezeichnung, *zeilen, m_pApp);
        });
    }

    bool Anteile(int id, CTSBSProtokollInfo& info, std::vector<bewertung::Zeile>* zeilen) {
        SchenkStErklAlternative& a = *m_pAlt;
        const int i = info.m_nEintrag;
        info.m_Ueberschrift = Zeichenkette(id);
        if (id == 44) info.m_Ueberschrift = "Anlageblatt junges Verwaltungsvermögen";
        if (id == 45) info.m_Ueberschrift = "Berechnung begünstigtes Betriebsvermögen";
        if (m_bNeu) {
            if (id == 21) info.m_Ueberschrift = "Betriebsvermögen Erwerber";
            if (id == 22) info.m_Ueberschrift = "Betriebsvermögen Verkäufe";
            if (id == 41) info.m_Ueberschrift = "Anlageblatt Betriebsvermögen";
            if (id == 44) info.m_Ueberschrift = "Anlageblatt junges Verwaltungsvermögen";
            return Satz(a.m_objSetERBSNKBV2009, i, [&](ERBSNKBV2009& b) {
                info.m_Bezeichnung = "BV - " + b.m_Firmenname.Str();
                // The business prints once, as its valuation sheet: under the calculation of
                // favoured business assets where the relief law of 4.11.2016 follows the gift's
                // date (§ 37 Abs. 12 ErbStG), else under "Erwerber"; the sales and young
                // administrative assets are pages of that sheet.
                std::vector<int> liste;
                const bool entlastung =
                    palvorn::Entlastung2016(&a, m_pApp->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)) >= 0);
                info.m_bInhalt = id == 45 ? entlastung : id == 21 && !entlastung;
                if (zeilen && info.m_bInhalt) Abschnitt(b, info.m_Bezeichnung, *zeilen, m_pApp);
            });
        }
        return Satz(a.m_objSetERBSNKSt18, i, [&](ERBSNKSt18& k) {
            info.m_Bezeichnung = "SchenkSt18 - " + k.m_Firmenname.Str();
            // A share valuation prints once, as its valuation sheet under "Erwerber": its sales
            // and its annex are pages of that sheet.
            info.m_bInhalt = id == 21;
            if (zeilen && info.m_bInhalt) Abschnitt(k, info.m_Bezeichnung, *zeilen, m_pApp);
        });
    }

    bool Hof(int id, CTSBSProtokollInfo& info, std::vector<bewertung::Zeile>* zeilen) {
        SchenkStErklAlternative& a = *m_pAlt;
        const int i = info.m_nEintrag;
        bool weitere = false;
        if (m_bNeu) {
            weitere = Satz(a.m_objSetERBSNKBBW202009, i, [&](ERBSNKBBW202009& f) {
                info.m_Bezeichnung = (id == 27 ? "ErbBBW1 - " : "BBW202009 - ") + OrtStrasse(f.m_Ort, f.m_Strasse);
                // The farm prints once, as its valuation sheet under its computation (28): its
                // parts and equipment lines are pages of that sheet.
                info.m_bInhalt = id == 28;
                if (id != 28) return;
                f.Berechnen(a.m_SchenkungsDatum, false);
                if (zeilen) Abschnitt(f, info.m_Bezeichnung, *zeilen, m_pApp);
            });
        } else {
            weitere = Satz(a.m_objSetERBSNKBBW20, i, [&](ERBSNKBBW20& f) {
                info.m_Bezeichnung = (id == 27 ? "ErbBBW1 - " : "BBW20 - ") + OrtStrasse(f.m_Ort, f.m_Strasse);
                // As under the 2009 law: once, as its valuation sheet under its computation;
                // its head, parts, dwellings, leases and heritable building right are pages
                // and steps of that sheet.
                info.m_bInhalt = id == 28;
                if (id != 28) return;
                f.Berechnen(a.m_SchenkungsDatum);
                if (zeilen) Abschnitt(f, info.m_Bezeichnung, *zeilen, m_pApp);
            });
        }
        info.m_Ueberschrift = Zeichenkette(id);
        return weitere;
    }

    SchenkMainApp* m_pApp;
    SchenkStErklAlternative* m_pAlt;
    bool m_bNeu;
};

// The fixed lists 0 to 19 and 42: caption, and whether their print prints a row; the rows read
// into `gelesen` when there are any.
void FesteListe(SchenkMainApp* app, SchenkStErklAlternative* alt, int id, CTSBSProtokollInfo& info, ListenInhalt& inhalt) {
    // The lists' captions are their names in the list table.
    const auto* liste = FindeListe(palvorndruck::SchenkListentabelle(), id);
    info.m_Ueberschrift = liste ? liste->m_Name : id == 0 ? "Berechnungsprotokoll" : "";
    // The remarks list says nothing without a gift alternative.
    if (id == 19 && !alt) info.m_Ueberschrift.clear();
    if (id == 0 || !alt) return;
    const bool gelesen = palvorndruck::SammleSchenkListe(id, app, inhalt);
    for (const ListenTeil& t : inhalt.m_Teile) info.m_bInhalt = info.m_bInhalt || !t.m_Zeilen.empty();
    // One that cannot be read is announced, so that its print reports the failure (it reads
    // again then: nothing is kept of a failed read).
    if (!gelesen) {
        info.m_bInhalt = true;
        inhalt.m_Teile.clear();
    }
}

std::string AnnexVorlage(int id, const SchenkStErklAlternative* alt) {
    static const std::map<int, const char*> m = {{20, "ERBSt12Erwerber"},       {22, "ERBSt18Verkaeufe"},      {23, "SNKBBW1Erwerber"},
                                                 {25, "ERBBBW2Berechnung"},     {27, "SNKBBW1Erwerber"},       {30, "ERBBBW20Wohnteil"},
                                                 {31, "ERBBBW20Wohnteil"},      {32, "ERBBBW20Pacht"},         {33, "SNKERBBAURECHT"},
                                                 {34, "ERBBBW202009Bewertung"}, {35, "ERBBewertung"},          {36, "ERBBewertung"},
                                                 {37, "ERBBewertung"},          {38, "ERBBBW202009Bewertung"}, {39, "ERBSt12Anlage"},
                                                 {40, "ERBSt13Anlage"},         {41, "ERBSt18Anlage"},         {43, "ERBSt12Anlage2"},
                                                 {44, "ERBSt13Anlage"},         {45, "ERBBBW2Berechnung"},     {46, "ERBBedarfswert"}};
    const bool neu = NeuesRecht(alt);
    if (id == 21) return neu ? "ERBSt12Erwerber" : "ERBSt18Erwerber";
    if (id == 24)
        return alt && law::Vor(law::Periode::Euro, alt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht) ? "ERBBBW2GrundUndBodenDM"
                                                                                                         : "ERBBBW2GrundUndBoden";
    if (id == 28) return neu ? "ERBBBW202009Berechnung" : "ERBBBW20Berechnung";
    if (id == 29) return neu ? "ERBBBW202009Bewertung" : "ERBBBW20Betriebsteil";
    if (auto it = m.find(id); it != m.end()) return it->second;
    if (id >= 47) return "ERBBewertung";
    return {};
}

}  // namespace

// What the catalogue read of the entries with content, by list id and entry, for the current
// alternative: each entry's print takes its own and reads nothing anew.
struct SchenkDruckVorrat {
    struct Anlage {
        CTSBSProtokollInfo info;
        std::vector<bewertung::Zeile> zeilen;
    };
    const StSteuerErklaerungsAlternative* alternative = nullptr;
    std::map<std::pair<int, int>, ListenInhalt> listen;
    std::map<std::pair<int, int>, Anlage> anlagen;
};

namespace {
// Takes entry `k` out of `m`: true and its value in `out` when it was there.
template <class M, class V>
bool Nimm(M& m, const std::pair<int, int>& k, V& out) {
    auto it = m.find(k);
    if (it == m.end()) return false;
    out = std::move(it->second);
    m.erase(it);
    return true;
}
}  // namespace

void SchenkMainApp::VergissDruckVorrat() {
    delete m_pDruckVorrat;
    m_pDruckVorrat = nullptr;
}

bool SchenkMainApp::GetCTSBSProtokollInfo(int id, CTSBSProtokollInfo& info) {
    SchenkStErklAlternative* alt = GetAlternativeObject() ? GetSchenkStErklAlternative() : nullptr;
    info.m_bInhalt = false;
    info.m_Bezeichnung = "SchenkSt1";
    info.m_Ueberschrift.clear();
    if (id < 0 || id > kLetzteListe || id == 26) return false;
    if (!alt) {
        VergissDruckVorrat();
    } else if (!m_pDruckVorrat || m_pDruckVorrat->alternative != GetAlternativeObject()) {
        VergissDruckVorrat();
        m_pDruckVorrat = new SchenkDruckVorrat;
        m_pDruckVorrat->alternative = GetAlternativeObject();
    }
    const std::pair<int, int> schluessel{id, info.m_nEintrag};
    if (id == 0 || palvorndruck::IstSchenkListe(id)) {
        ListenInhalt inhalt;
        FesteListe(this, alt, id, info, inhalt);
        if (m_pDruckVorrat) {
            if (info.m_bInhalt && !inhalt.m_Teile.empty())
                m_pDruckVorrat->listen[schluessel] = std::move(inhalt);
            else
                m_pDruckVorrat->listen.erase(schluessel);
        }
        return false;
    }
    std::vector<bewertung::Zeile> zeilen;
    const bool weitere = Annexe(this, alt).Eintrag(id, info, &zeilen);
    if (m_pDruckVorrat) {
        if (info.m_bInhalt && !zeilen.empty())
            m_pDruckVorrat->anlagen[schluessel] = {info, std::move(zeilen)};
        else
            m_pDruckVorrat->anlagen.erase(schluessel);
    }
    return weitere;
}

bool SchenkMainApp::PrintWindow(bool berechnung, const CTSBSProtokollInfo& info, PrinterInfo& printer) {
    // The computation protocol prints through the calculation template, not here.
    const int id = info.m_nListId;
    if (berechnung || id <= 0 || id > kLetzteListe || id == 26) return true;
    SchenkStErklAlternative* alt = GetAlternativeObject() ? GetSchenkStErklAlternative() : nullptr;
    if (!alt) {
        info.m_Meldung = "Es ist keine Schenkung geöffnet: es wurde nichts gedruckt.";
        return true;
    }
    auto laeuft = [&](ToReport& report) {
        if (!report.GetTemplate()) {
            info.m_Meldung = report.GetFehler().empty() ? "Die Druckvorlage fehlt." : report.GetFehler().front();
            return false;
        }
        AddListInfos(&report, info.m_ListTitel);
        if (report.Go(0, 0)) return true;
        info.m_Meldung = report.GetFehler().empty() ? "Die Liste konnte nicht gedruckt werden." : report.GetFehler().front();
        return false;
    };
    // What the catalogue read of this entry, when it did so for this alternative.
    const std::pair<int, int> schluessel{id, info.m_nEintrag};
    SchenkDruckVorrat* vorrat = m_pDruckVorrat && m_pDruckVorrat->alternative == GetAlternativeObject() ? m_pDruckVorrat : nullptr;
    if (palvorndruck::IstSchenkListe(id)) {
        std::unique_ptr<CPalvornAnlagenReport> report = palvorndruck::ErzeugeSchenkListe(id, nullptr, info, &printer, this);
        if (ListenInhalt gelesen; vorrat && Nimm(vorrat->listen, schluessel, gelesen)) report->SetzeGelesen(std::move(gelesen));
        return laeuft(*report);
    }
    // A valuation annex: printed exactly when the catalogue announces it with content.
    CTSBSProtokollInfo name = info;
    std::vector<bewertung::Zeile> zeilen;
    if (SchenkDruckVorrat::Anlage gelesen; vorrat && Nimm(vorrat->anlagen, schluessel, gelesen)) {
        name.m_bInhalt = gelesen.info.m_bInhalt;
        name.m_Ueberschrift = gelesen.info.m_Ueberschrift;
        name.m_Bezeichnung = gelesen.info.m_Bezeichnung;
        zeilen = std::move(gelesen.zeilen);
    } else {
        Annexe(this, alt).Eintrag(id, name, &zeilen);
    }
    if (!name.m_bInhalt || zeilen.empty()) return true;
    ERBSNKStamm stamm;
    GetERBSNKStamm(stamm);
    trListKopfFussInfo kopf;
    if (!info.m_ListDatum.IsEmpty()) kopf.m_ListDatum = info.m_ListDatum;
    const std::string untertitel = name.m_Bezeichnung == "SchenkSt1" ? std::string() : name.m_Bezeichnung;
    FuelleSchenkListKopf(this, kopf, "Schenkungsteuer", untertitel);
    if (kopf.m_Titel.empty()) SetListKopfTitel(kopf, "Schenkungsteuer", untertitel);
    for (const std::string& zeile : bewertung::StammZeilen(stamm)) kopf.m_Angaben.push_back(zeile);
    const std::string vorlage = AnnexVorlage(id, alt);
    palvorndruck::RegistriereAnnexVorlage(vorlage);
    const unsigned mandant = GetMandant() ? static_cast<unsigned>(GetMandant()->Getm_MandantenNr()) : 0;
    bewertung::CBewertungsReport report(nullptr, vorlage, &printer, kopf, mandant,
                                        name.m_Ueberschrift.empty() ? info.m_ListTitel : name.m_Ueberschrift, std::move(zeilen),
                                        info.m_Text2);
    return laeuft(report);
}

namespace {
void GebuehrenvorschlagInfos(ToReport* report, const std::string& title) {
    if (const auto* app = dynamic_cast<const SchenkMainApp*>(GetSchenkModulTask().LookUpCurrent())) app->AddListInfos(report, title);
}
}  // namespace

void SchenkMainApp::GetFuncGebuehrenvorschlag(int (*&kopf)(trListKopfFussInfo&), void (*&infos)(ToReport*, const std::string&)) {
    kopf = &palvorn::FillKopfFussGebuehrenvorschlag;
    infos = &GebuehrenvorschlagInfos;
}

void SchenkMainApp::DruckSetMantelbogen() {
    m_pFormularHandler->AddFormular(new FormularPrintInfo{"CPalvornSt1Document", "CPalvornSt1FormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
}

void SchenkMainApp::DruckSetSchenkGuA() {
    m_pFormularHandler->AddFormular(new FormularPrintInfo{
        "CPalvornGegenleistungenUndAuflagenDocument", "CPalvornGegenleistungenUndAuflagenFormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
}

void SchenkMainApp::DruckSetSchenkP13A() {
    static const char* const kFormulare[][2] = {{"CPalvornP13ADocument", "CPalvornP13AFormView"},
                                                {"CPalvornP13A2009Document", "CPalvornP13A2009FormView"},
                                                {"CPalvornP13A2016Document", "CPalvornP13A2016FormView"},
                                                {"CPalvornP13C2009Document", "CPalvornP13C2009FormView"},
                                                {"CPalvornP13_1_2009Document", "CPalvornP13_1_2009FormView"}};
    for (const auto& f : kFormulare) m_pFormularHandler->AddFormular(new FormularPrintInfo{f[0], f[1], "CTMDIChildWnd", 1, 0, 0, 0, {}});
}

namespace palvorn {

int FillKopfFussGebuehrenvorschlag(trListKopfFussInfo& info) {
    // The module object of the current task, else the running module's.
    auto* app = dynamic_cast<SchenkMainApp*>(GetSchenkModulTask().LookUpCurrent());
    if (!app) app = GetSchenkApp();
    const int zeilen = FuelleSchenkListKopf(app, info, "Schenkungsteuer", "");
    // The fee proposal describes the alternative named "Standard".
    if (zeilen > 0) info.m_Alternative = "Standard";
    return zeilen;
}

bool ConvertKanzleistempeldatum(const MandantenProjektVj* projektVj, const Mandant* mandant) {
    SchenkMainApp* app = GetSchenkApp();
    // The module's own record of the current alternative, else one made for the purpose.
    return kanzleistempel::KonvertiereAlle<SchenkStErklAlternative>(projektVj, mandant, [app](StSteuerErklaerungsAlternative* obj) {
        return app && app->GetAlternativeObject() == obj ? app->GetSchenkStErklAlternative() : nullptr;
    });
}

}  // namespace palvorn
