// Limited tax liability (§ 2 Abs. 1 Nr. 3 ErbStG): only domestic property in the sense of § 121
// BewG is taxed, and only the debts economically tied to it are deducted (§ 10 Abs. 6 Satz 2
// ErbStG). The records do not say where an asset lies, and the run does not guess: it counts what
// the declaration holds and names, in the hints, each counted item that by its kind is no domestic
// property or may not be, and each debt not tied to a counted asset that can be. The adviser
// decides; nothing is taken out here.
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
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"

namespace {

// How a counted item stands to § 121 BewG. Kann: of a kind that can be domestic property.
enum class Inland { Kann, Nein, Pruefen };

const char* const kEinleitung =
    "Beschränkte Steuerpflicht (§ 2 Abs. 1 Nr. 3 ErbStG): Besteuert wird nur das Inlandsvermögen (§ 121 BewG); abzugsfähig sind "
    "nur die damit in wirtschaftlichem Zusammenhang stehenden Schulden (§ 10 Abs. 6 Satz 2 ErbStG). Die folgenden Posten sind in "
    "der Berechnung enthalten. Bitte prüfen Sie die Eingaben.";
// § 4 AStG taxes beyond § 121 BewG whatever would not yield foreign income (§ 34d EStG).
const char* const kErweitert =
    "Bei erweitert beschränkter Steuerpflicht (§ 4 AStG) kann auch Vermögen steuerpflichtig sein, das nicht zum Inlandsvermögen "
    "gehört.";
const char* const kKeinInland = "Kein Inlandsvermögen (§ 121 BewG) - ";
const char* const kInlandPruefen = "Inlandsvermögen prüfen (§ 121 BewG) - ";
const char* const kSchuldOhne = "Schuld ohne Zusammenhang mit angesetztem Inlandsvermögen (§ 10 Abs. 6 Satz 2 ErbStG) - ";
const char* const kSchuldPruefen = "Zusammenhang mit Inlandsvermögen prüfen (§ 10 Abs. 6 Satz 2 ErbStG) - ";

// A holding in a corporation: domestic property only at 10 % or more, counted together with
// related persons (§ 121 Nr. 4 BewG); the seat of the company is not recorded.
struct Beteiligung {
    Inland inland;
    const char* art;
};
Beteiligung NachQuote(bool angegeben, double prozent) {
    if (!angegeben)
        return {
            Inland::Pruefen,
            "Wertpapiere/Anteile, Beteiligungsquote nicht angegeben (Nr. 4: mindestens 10 % an einer inländischen Kapitalgesellschaft)"};
    if (prozent >= 10) return {Inland::Kann, ""};
    return {Inland::Pruefen, "Wertpapiere/Anteile, Beteiligung unter 10 % (Nr. 4: Anteile nahestehender Personen zählen mit)"};
}

// `fn(record, item)` for every record of a category set with its estate item.
template <class SetT, class Fn>
void JedesItem(CQuemCalcLauf& l, SetT& set, Fn fn) {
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

void CQuemCalcLauf::HinweiseInlandsvermoegen() {
    if (alt->m_nSteuerpflicht == 1 || !beschraenkt) return;
    std::vector<std::string> zeilen;
    std::unordered_map<const void*, Inland> eingestuft;  // the counted items named, by identity
    auto nenne = [&](ERBVermoegensgegenstand& item, Inland inland, const std::string& art) {
        if (inland == Inland::Kann || !gezaehlt.count(item.GetObject())) return;
        eingestuft[item.GetObject()] = inland;
        zeilen.push_back((inland == Inland::Nein ? kKeinInland : kInlandPruefen) + art + ": " + item.m_Bezeichnung.Str());
    };
    auto art = [&](auto& set, Inland inland, const char* text) {
        JedesItem(*this, set, [&](auto&, ERBVermoegensgegenstand& item) { nenne(item, inland, text); });
    };

    // In the order of the sheet. Land and farms in a third country (bit 2 of their location).
    JedesItem(*this, alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f, ERBVermoegensgegenstand& item) {
        if (f.m_LageDesBetriebs & gespeichert::Lage::Drittstaat)
            nenne(item, Inland::Nein, "Betrieb der Land- und Forstwirtschaft in einem Drittstaat");
    });
    JedesItem(*this, alt->m_objSetERBBBW2, [&](ERBSNKBBW2& p, ERBVermoegensgegenstand& item) {
        if (p.m_LageDesGrundstuecks & gespeichert::Lage::Drittstaat) nenne(item, Inland::Nein, "Grundstück in einem Drittstaat");
    });
    JedesItem(*this, alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009& b, ERBVermoegensgegenstand& item) {
        if (b.m_SitzDesUnternehmens & gespeichert::Lage::Drittstaat) nenne(item, Inland::Nein, "Unternehmen mit Sitz in einem Drittstaat");
    });
    JedesItem(*this, alt->m_objSetERBSt18, [&](ERBSNKSt18& k, ERBVermoegensgegenstand& item) {
        const Beteiligung b = NachQuote(k.m_BeteiligungvH != 0 || k.GetGetippteNullFlag(&k.m_BeteiligungvH) != 0, k.m_BeteiligungvH);
        nenne(item, b.inland, b.art);
    });
    JedesItem(*this, alt->m_objSetERBAktien, [&](ERBSNKAktie& a, ERBVermoegensgegenstand& item) {
        const Beteiligung b = NachQuote(a.m_Anteil != 0 || a.GetGetippteNullFlag(&a.m_Anteil) != 0, a.m_Anteil);
        nenne(item, b.inland, b.art);
    });
    art(alt->m_objSetERBBankguthaben, Inland::Nein, "Bankguthaben");
    art(alt->m_objSetERBBausparguthaben, Inland::Nein, "Bausparguthaben");
    art(alt->m_objSetERBSteuererstattung, Inland::Nein, "Steuererstattungsanspruch");
    // Claims are domestic property when secured on domestic land or a ship in a domestic register
    // (§ 121 Nr. 7 BewG), or as silent partnerships and participating loans with a domestic
    // debtor (Nr. 8); the records do not hold either.
    art(alt->m_objSetERBKapFord, Inland::Pruefen,
        "Kapitalforderung (Nr. 7: durch inländischen Grundbesitz oder ein inländisches Schiff gesichert)");
    art(alt->m_objSetERBSonstFord, Inland::Pruefen, "sonstige Forderung (Nr. 7 und 8)");
    art(alt->m_objSetERBZinsen, Inland::Pruefen, "Zinsanspruch (Nr. 7)");
    art(alt->m_objSetERBVersicherungen, Inland::Nein, "Anspruch aus Versicherung");
    // A right to recurring benefits can be secured on domestic land or be a right of use of
    // domestic property (§ 121 Nr. 7, 9 BewG).
    art(alt->m_objSetERBWkBezuege, Inland::Pruefen, "wiederkehrende Bezüge (Nr. 7 und 9)");
    if (st1) {
        auto st1Item = [&](ERBVermoegensgegenstandQOnDemand& od, Inland inland, const char* text) {
            if (auto item = Referenz(od)) {
                nenne(*item, inland, text);
            }
        };
        st1Item(st1->m_odZahlungsmittel, Inland::Nein, "Zahlungsmittel");
        st1Item(st1->m_odEdelmetalle, Inland::Nein, "Edelmetalle");
        st1Item(st1->m_odHausrat, Inland::Nein, "Hausrat");
        st1Item(st1->m_odAndereGegenstaende, Inland::Nein, "andere bewegliche körperliche Gegenstände");
        st1Item(st1->m_odSonstigeRechte, Inland::Pruefen, "sonstige Rechte (Nr. 5, 7 bis 9)");
    }

    // The debts the acquirer bears. A debt is tied to an asset by its connection code, and an
    // other liability or a legacy also by the asset it burdens, named as the estate item is named.
    std::unordered_map<std::string, Inland> nachName;
    for (const auto& [objekt, name] : gezaehlt) {
        auto e = eingestuft.find(objekt);
        const Inland inland = e == eingestuft.end() ? Inland::Kann : e->second;
        auto [it, neu] = nachName.emplace(Getrimmt(PtString(name)), inland);
        if (!neu && it->second != inland) it->second = Inland::Pruefen;  // two items of that name
    }
    auto schuld = [&](const std::string& bezeichnung, bool ohne, const std::string& text) {
        zeilen.push_back((ohne ? kSchuldOhne : kSchuldPruefen) + text + ": " + bezeichnung);
    };
    const char* const kCodeErfasst = " (Zusammenhang mit begünstigtem oder steuerfreiem Vermögen erfasst)";
    auto nachCode = [&](const std::string& bezeichnung, int code, const std::string& art) {
        if (code == 0)
            schuld(bezeichnung, true, art + " (Erbfall allgemein)");
        else
            schuld(bezeichnung, false, art + kCodeErfasst);
    };
    auto belastung = [&](const std::string& bezeichnung, ERBSNKWkBezuege& w, const std::string& art) {
        const std::string belastet = Getrimmt(w.m_WGBezeichnung);
        if (belastet.empty()) return nachCode(bezeichnung, w.m_nSchuldenzusammenhang, art);
        auto it = nachName.find(belastet);
        if (it == nachName.end())
            schuld(bezeichnung, false, art + " (belastet: " + belastet + ", nicht als Vermögensgegenstand angesetzt)");
        else if (it->second == Inland::Nein)
            schuld(bezeichnung, true, art + " (belastet: " + belastet + ", kein Inlandsvermögen)");
        else if (it->second == Inland::Pruefen)
            schuld(bezeichnung, false, art + " (belastet: " + belastet + ")");
    };
    // The estate's debts, by the acquirer's share in them (the estate costs have their own hint).
    JedesItem(*this, alt->m_objSetERBDarlehen, [&](ERBSNKKapFord& k, ERBVermoegensgegenstand& item) {
        if (AnteilAn(&item)) nachCode(item.m_Bezeichnung.Str(), k.m_nSchuldenzusammenhang, "Darlehensschuld");
    });
    JedesItem(*this, alt->m_objSetERBSteuerschulden, [&](ERBSNKAktie&, ERBVermoegensgegenstand& item) {
        if (AnteilAn(&item)) schuld(item.m_Bezeichnung.Str(), false, "Steuerschuld (kein Zusammenhang erfasst)");
    });
    JedesItem(*this, alt->m_objSetERBSonstVerb, [&](ERBSNKWkBezuege& w, ERBVermoegensgegenstand& item) {
        if (AnteilAn(&item)) belastung(item.m_Bezeichnung.Str(), w, "sonstige Verbindlichkeit");
    });
    // What the acquirer bears by himself. Estate costs are tied to no single asset.
    ERBErben& e = *erbe;
    auto eigene = [&](ERBSNKKapFordSet& set) {
        Walk<ERBSNKKapFord>(
            set, [&](ERBSNKKapFord& k) { nachCode(k.m_Bezeichnung.Str(), k.m_nSchuldenzusammenhang, "vom Erwerber getragene Schuld"); });
    };
    auto vermaechtnisse = [&](ERBSNKWkBezuegeSet& set) {
        Walk<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& w) { belastung(w.m_Bezeichnung.Str(), w, "gesondert zu tragendes Vermächtnis"); });
    };
    eigene(e.m_objSetERBSchuldenSonst);
    vermaechtnisse(e.m_objSetERBErwerberWkBezuegeSonst);
    if (e.m_ErwerbErbfallkostenGes != 0) schuld(quemcalc::Text(31323), true, "Erbfallkosten (§ 10 Abs. 5 Nr. 3 ErbStG)");
    eigene(e.m_objSetERBSchulden);
    Walk<ERBSNKAktie>(e.m_objSetERBErbfallkosten,
                      [&](ERBSNKAktie& a) { schuld(a.m_Name.Str(), true, "Erbfallkosten (§ 10 Abs. 5 Nr. 3 ErbStG)"); });
    vermaechtnisse(e.m_objSetERBErwerberWkBezuege);

    if (zeilen.empty()) return;
    d.Hinweis(kEinleitung);
    if (alt->m_nSteuerpflicht == 4) d.Hinweis(kErweitert);
    for (const std::string& z : zeilen) d.Hinweis(z);
}
