// Limited tax liability (§ 2 Abs. 1 Nr. 3 ErbStG): the run classes each counted item by its kind
// and gathers the debts the acquirer bears; the stage (Inlandsvermoegen.h) names in the hints
// what is or may be no domestic property and the debts not tied to what can be. Nothing is taken
// out here: the adviser decides.
#include <string>
#include <unordered_map>
#include <vector>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "GespeicherteCodes.h"
#include "Inlandsvermoegen.h"
#include "QuemCalcStufen.h"
#include "QuemCalcTexte.h"
#include "law/Rechtsperiode.h"

namespace {

using steuercalc::Inland;
using steuercalc::InlandSchuld;

// `fn(record, item)` for every record of a category set with its estate item.
template <class SetT, class Fn>
void JedesItem(quemcalc::Hinweissenke& l, SetT& set, Fn fn) {
    l.template Walk<MapBase>(set, [&](auto& rec) {
        auto item = l.Referenz(rec.m_odERBVermoegensgegenstand);
        if (!item) return;
        fn(rec, *item);
    });
}

std::string Getrimmt(const PtString& text) {
    PtString t = text;
    return t.Trim().Str();
}

}  // namespace

namespace quemcalc {

void HinweiseInlandsvermoegen(const Laufeingabe& ein, const Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    if (ein.erwerber.auslandZaehlt) return;
    steuercalc::InlandsvermoegenEingabe in;
    std::unordered_map<const void*, Inland> eingestuft;  // the counted items named, by identity
    auto nenne = [&](ERBVermoegensgegenstand& item, Inland inland, const std::string& art) {
        if (inland == Inland::Kann || !st.gezaehlt.count(item.GetObject())) return;
        eingestuft[item.GetObject()] = inland;
        in.genannt.push_back({inland, art, item.m_Bezeichnung.Str()});
    };
    auto art = [&](auto& set, Inland inland, const char* text) {
        JedesItem(senke, set, [&](auto&, ERBVermoegensgegenstand& item) { nenne(item, inland, text); });
    };

    // In the order of the sheet. Land and farms in a third country (bit 2 of their location).
    JedesItem(senke, ein.alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f, ERBVermoegensgegenstand& item) {
        if (f.LageImDrittstaat()) nenne(item, Inland::Nein, "Betrieb der Land- und Forstwirtschaft in einem Drittstaat");
    });
    JedesItem(senke, ein.alt->m_objSetERBBBW2, [&](ERBSNKBBW2& p, ERBVermoegensgegenstand& item) {
        if (p.ImDrittstaat()) nenne(item, Inland::Nein, "Grundstück in einem Drittstaat");
    });
    JedesItem(senke, ein.alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009& b, ERBVermoegensgegenstand& item) {
        if (b.SitzImDrittstaat()) nenne(item, Inland::Nein, "Unternehmen mit Sitz in einem Drittstaat");
    });
    JedesItem(senke, ein.alt->m_objSetERBSt18, [&](ERBSNKSt18& k, ERBVermoegensgegenstand& item) {
        const steuercalc::InlandEinstufung b =
            steuercalc::BeteiligungNachQuote(k.m_BeteiligungvH != 0 || k.GetGetippteNullFlag(&k.m_BeteiligungvH) != 0, k.m_BeteiligungvH);
        nenne(item, b.inland, b.art);
    });
    JedesItem(senke, ein.alt->m_objSetERBAktien, [&](ERBSNKAktie& a, ERBVermoegensgegenstand& item) {
        const steuercalc::InlandEinstufung b =
            steuercalc::BeteiligungNachQuote(a.m_Anteil != 0 || a.GetGetippteNullFlag(&a.m_Anteil) != 0, a.m_Anteil);
        nenne(item, b.inland, b.art);
    });
    art(ein.alt->m_objSetERBBankguthaben, Inland::Nein, "Bankguthaben");
    art(ein.alt->m_objSetERBBausparguthaben, Inland::Nein, "Bausparguthaben");
    art(ein.alt->m_objSetERBSteuererstattung, Inland::Nein, "Steuererstattungsanspruch");
    // Claims are domestic property when secured on domestic land or a ship in a domestic register
    // (§ 121 Nr. 7 BewG), or as silent partnerships and participating loans with a domestic
    // debtor (Nr. 8); the records do not hold either.
    art(ein.alt->m_objSetERBKapFord, Inland::Pruefen,
        "Kapitalforderung (Nr. 7: durch inländischen Grundbesitz oder ein inländisches Schiff gesichert)");
    art(ein.alt->m_objSetERBSonstFord, Inland::Pruefen, "sonstige Forderung (Nr. 7 und 8)");
    art(ein.alt->m_objSetERBZinsen, Inland::Pruefen, "Zinsanspruch (Nr. 7)");
    art(ein.alt->m_objSetERBVersicherungen, Inland::Nein, "Anspruch aus Versicherung");
    // A right to recurring benefits can be secured on domestic land or be a right of use of
    // domestic property (§ 121 Nr. 7, 9 BewG).
    art(ein.alt->m_objSetERBWkBezuege, Inland::Pruefen, "wiederkehrende Bezüge (Nr. 7 und 9)");
    if (ein.st1) {
        auto st1Item = [&](ERBVermoegensgegenstandQOnDemand& od, Inland inland, const char* text) {
            if (auto item = senke.Referenz(od)) {
                nenne(*item, inland, text);
            }
        };
        st1Item(ein.st1->m_odZahlungsmittel, Inland::Nein, "Zahlungsmittel");
        st1Item(ein.st1->m_odEdelmetalle, Inland::Nein, "Edelmetalle");
        st1Item(ein.st1->m_odHausrat, Inland::Nein, "Hausrat");
        st1Item(ein.st1->m_odAndereGegenstaende, Inland::Nein, "andere bewegliche körperliche Gegenstände");
        st1Item(ein.st1->m_odSonstigeRechte, Inland::Pruefen, "sonstige Rechte (Nr. 5, 7 bis 9)");
    }

    // The debts the acquirer bears. A debt is tied to an asset by its connection code, and an
    // other liability or a legacy also by the asset it burdens, named as the estate item is named.
    for (const auto& [objekt, name] : st.gezaehlt) {
        auto e = eingestuft.find(objekt);
        in.angesetzt.push_back({e == eingestuft.end() ? Inland::Kann : e->second, std::string(), Getrimmt(PtString(name))});
    }
    auto schuld = [&](InlandSchuld::Bindung bindung, const std::string& bezeichnung, const std::string& art, int code = 0,
                      std::string belastet = std::string()) {
        in.schulden.push_back({bindung, art, bezeichnung, code, std::move(belastet)});
    };
    auto belastung = [&](const std::string& bezeichnung, ERBSNKWkBezuege& w, const std::string& art) {
        schuld(InlandSchuld::Bindung::Belastung, bezeichnung, art, w.m_nSchuldenzusammenhang, Getrimmt(w.m_WGBezeichnung));
    };
    // The estate's debts, by the acquirer's share in them (the estate costs have their own hint).
    // A loan of the estate names the asset it burdens where the user gave one.
    JedesItem(senke, ein.alt->m_objSetERBDarlehen, [&](ERBSNKKapFord& k, ERBVermoegensgegenstand& item) {
        if (!ein.HatAnteil(&item)) return;
        std::string belastet = Getrimmt(k.m_WGBezeichnung);
        const InlandSchuld::Bindung bindung = belastet.empty() ? InlandSchuld::Bindung::Code : InlandSchuld::Bindung::Belastung;
        schuld(bindung, item.m_Bezeichnung.Str(), "Darlehensschuld", k.m_nSchuldenzusammenhang, std::move(belastet));
    });
    JedesItem(senke, ein.alt->m_objSetERBSteuerschulden, [&](ERBSNKAktie&, ERBVermoegensgegenstand& item) {
        if (ein.HatAnteil(&item))
            schuld(InlandSchuld::Bindung::Pruefen, item.m_Bezeichnung.Str(), "Steuerschuld (kein Zusammenhang erfasst)");
    });
    JedesItem(senke, ein.alt->m_objSetERBSonstVerb, [&](ERBSNKWkBezuege& w, ERBVermoegensgegenstand& item) {
        if (ein.HatAnteil(&item)) belastung(item.m_Bezeichnung.Str(), w, "sonstige Verbindlichkeit");
    });
    // What the acquirer bears by himself. Estate costs are tied to no single asset.
    ERBErben& e = *ein.erbe;
    auto eigene = [&](ERBSNKKapFordSet& set) {
        senke.Walk<ERBSNKKapFord>(set, [&](ERBSNKKapFord& k) {
            schuld(InlandSchuld::Bindung::Code, k.m_Bezeichnung.Str(), "vom Erwerber getragene Schuld", k.m_nSchuldenzusammenhang);
        });
    };
    auto vermaechtnisse = [&](ERBSNKWkBezuegeSet& set) {
        senke.Walk<ERBSNKWkBezuege>(set,
                                    [&](ERBSNKWkBezuege& w) { belastung(w.m_Bezeichnung.Str(), w, "gesondert zu tragendes Vermächtnis"); });
    };
    const char* const kErbfallkosten = "Erbfallkosten (§ 10 Abs. 5 Nr. 3 ErbStG)";
    eigene(e.m_objSetERBSchuldenSonst);
    vermaechtnisse(e.m_objSetERBErwerberWkBezuegeSonst);
    senke.Walk<ERBSNKAktie>(e.m_objSetERBErbfallkostenSonst,
                            [&](ERBSNKAktie& a) { schuld(InlandSchuld::Bindung::Ohne, a.m_Name.Str(), kErbfallkosten); });
    eigene(e.m_objSetERBSchulden);
    senke.Walk<ERBSNKAktie>(e.m_objSetERBErbfallkosten,
                            [&](ERBSNKAktie& a) { schuld(InlandSchuld::Bindung::Ohne, a.m_Name.Str(), kErbfallkosten); });
    vermaechtnisse(e.m_objSetERBErwerberWkBezuege);

    in.erweitert = wahl::Ist(ein.alt->m_nSteuerpflicht, gespeichert::Steuerpflicht::ErweitertBeschraenkt);
    in.anteiligerAbzug = ein.recht.Ab(law::Periode::Ab2025);
    d.Zeige(steuercalc::Inlandsvermoegen(in));
}

}  // namespace quemcalc
