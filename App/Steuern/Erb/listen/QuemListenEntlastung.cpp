// The relief list of one acquirer (list 32): the favoured business assets, farms and shares in
// corporations with the debts connected with them, first for § 13a (from 2009 §§ 13a, 13b)
// ErbStG, then, for an acquirer of tax class II or III, for § 19a ErbStG; each part by
// acquisition by inheritance and other acquisition. The farm rows carry the favoured value the
// computation relieves, so the list explains the relief, it does not compute another one. The
// two law versions (CQuemSteuerentlastungReport before 2009, CQuemP13A2009SteuerentlastungReport
// from 2009) differ in the title, the business records and the manual farm figures.
#include <algorithm>
#include <array>
#include <string>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBLaFo.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ErbStTarif.h"
#include "Fruehstufen.h"
#include "ListenFolge.h"
#include "QuemListenSammeln.h"
#include "law/Rechtsperiode.h"

using namespace steuerlisten;

namespace {

using Liste = Postenliste;

// The ten row lists: [0] by inheritance, [1] other acquisition.
struct Listen {
    std::array<Liste, 2> bv, lafo, schulden, kap, kapSchulden;
};

struct Sammler {
    ERBStErklAlternative& alt;
    ERBErben& e;
    Listen& l;
    std::string fehler;

    bool Fehler(const std::string& text) {
        if (fehler.empty()) fehler = text;
        return false;
    }

    // The acquirer's share in the item a record names: 0 none, 1 other acquisition, 2 by
    // inheritance (share percentage equal to the quota within 0.001); false on a read error.
    template <class Rec>
    bool Anteil(Rec& r, int& art, double& wert) {
        art = 0;
        wert = 0;
        const auto g = r.m_odERBVermoegensgegenstand.Fetch();
        if (g.Lesefehler()) return Fehler("Der Vermögensgegenstand einer Zeile konnte nicht gelesen werden.");
        if (!g) return true;
        art = g->IsSonstigerErwerb(&e, wert);
        if (art < 0 || art > 2) return Fehler("Ein Anteil des Erwerbers konnte nicht gelesen werden.");
        return true;
    }

    // Calls fn(share, item) for the first share of the acquirer in the item a record names.
    template <class Rec, class Fn>
    bool EigenerAnteil(Rec& r, Fn fn) {
        const auto g = r.m_odERBVermoegensgegenstand.Fetch();
        if (g.Lesefehler()) return Fehler("Der Vermögensgegenstand einer Zeile konnte nicht gelesen werden.");
        if (!g) return true;
        bool gefunden = false, ok = true;
        const int rc = g->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
            if (gefunden || !a.m_pobjERBAnteilEx) return;
            const auto h = a.m_pobjERBAnteilEx->m_odErben.Fetch();
            if (h.Lesefehler()) {
                ok = false;
                return;
            }
            if (!h || !e.GetObject() || !h->GetObject() || h->GetObject()->GetOid() != e.GetObject()->GetOid()) return;
            gefunden = true;
            fn(a, *g);
        });
        if (rc != 0 || !ok) return Fehler("Ein Anteil des Erwerbers konnte nicht gelesen werden.");
        return true;
    }

    template <class Set, class Fn>
    bool Alle(Set& set, Fn fn) {
        bool ok = true;
        const int rc = set.ForEach([&](auto& r) { ok = fn(r) && ok; });
        if (rc != 0) return Fehler("Ein Datensatz der Liste konnte nicht gelesen werden: " + set.ReadErrorFor(rc).message);
        return ok;
    }

    bool Betriebsvermoegen(bool neu) {
        if (e.m_P13abManuelleErfassung) {
            l.bv[0].push_back({e.m_P13aFirmennameErbanfall.Str(), 0, e.m_P13aBVWertErbanfall});
            l.bv[1].push_back({e.m_P13aFirmennameSonstige.Str(), 0, e.m_P13aBVWertSonstige});
            return true;
        }
        auto zeile = [&](auto& r) {
            int art = 0;
            double wert = 0;
            if (!Anteil(r, art, wert)) return false;
            if (art != 0) l.bv[art == 2 ? 0 : 1].push_back({r.m_Firmenname.Str(), 0, wert});
            return true;
        };
        if (neu) return Alle(alt.m_objSetERBSNKBV2009, [&](ERBSNKBV2009& r) { return r.m_bIsLinkedToERBSNKSW2009 != 0 || zeile(r); });
        return Alle(alt.m_objSetERBSt12,
                    [&](ERBSNKSt12& r) { return r.m_bIsLinkedToERBSNKSt18 != 0 || r.m_bIsLinkedToERBSNKSt12 != 0 || zeile(r); });
    }

    // A farm row into the part its share belongs to.
    void LaFoZeile(const ERBAnteil& a, const std::string& text, double wert) {
        if (a.m_SonstigerErwerb != 0)
            l.lafo[1].push_back({text, 0, wert});
        else if (a.m_Anteilwert != 0)
            l.lafo[0].push_back({text, 0, wert});
    }

    // The favoured farm value of the acquirer's shares as the computation relieves it: the
    // 2009 farms by § 13b Abs. 1 Nr. 1 ErbStG, the older-law farm annexes in proportion to the
    // share, else the farm entries of the main return.
    bool LaFo(bool neu) {
        if (antwort::Ja<&ERBErben::m_bVerzichtLaFo>(e)) return true;
        if (!neu && e.m_P13abManuelleErfassung) {
            l.lafo[0].push_back({e.m_P13aLaFoErbanfall.Str(), 0, e.m_P13aLaFoWertErbanfall});
            l.lafo[1].push_back({e.m_P13aLaFoSonstige.Str(), 0, e.m_P13aLaFoWertSonstige});
            return true;
        }
        auto lage = [](auto& f) { return f.m_Ort.Str() + "  " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str(); };
        bool ok = Alle(alt.m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f) {
            return EigenerAnteil(f, [&](ERBAnteil& a, ERBVermoegensgegenstand&) {
                const quemcalc::LaFoTeil teil = quemcalc::LaFo2009Teil(
                    steuercalc::LaFo2009TeilVon(f, a.m_Anteilwert, antwort::Ja<&ERBErben::m_P13abOptionsverschonung>(e)));
                if (teil.gezaehlt) LaFoZeile(a, lage(f), teil.wert);
            });
        });
        const bool annexe = alt.m_objSetERBBBW20.GetNum() > 0;
        ok = Alle(alt.m_objSetERBBBW20,
                  [&](ERBSNKBBW20& f) {
                      return EigenerAnteil(f, [&](ERBAnteil& a, ERBVermoegensgegenstand& g) {
                          LaFoZeile(a, lage(f),
                                    quemcalc::LaFoAltTeil(f.m_GrundbesitzwertBetriebsteil, f.m_GrundbesitzwertBetriebswhg,
                                                          f.m_GrundbesitzwertBeguenstigt, g.m_Wert, a.m_Anteilwert));
                      });
                  }) &&
             ok;
        if (annexe) return ok;
        return Alle(alt.m_objSetERBLaFo,
                    [&](ERBLaFo& f) {
                        return EigenerAnteil(f, [&](ERBAnteil& a, ERBVermoegensgegenstand& g) {
                            LaFoZeile(a, f.m_LageInland.Str(),
                                      quemcalc::LaFoHauptvordruckTeil(f.m_P13ABeguenstigt, g.m_Wert, a.m_Anteilwert));
                        });
                    }) &&
               ok;
    }

    // Shares in corporations of more than 25 percent (§ 13b Abs. 1 Nr. 3 ErbStG).
    bool Kapital() {
        if (antwort::Ja<&ERBErben::m_bVerzichtKapital>(e)) return true;
        if (e.m_P13abManuelleErfassung) {
            l.kap[0].push_back({e.m_P13aKapitalgesellschaftErbanfall.Str(), e.m_P13aKapitalanteilErbanfall, e.m_P13aKapitalwertErbanfall});
            l.kap[1].push_back({e.m_P13aKapitalgesellschaftSonstige.Str(), e.m_P13aKapitalanteilSonstige, e.m_P13aKapitalwertSonstige});
            return true;
        }
        auto zeile = [&](auto& r, const std::string& text, double prozent) {
            int art = 0;
            double wert = 0;
            if (!Anteil(r, art, wert)) return false;
            if (art != 0) l.kap[art == 2 ? 0 : 1].push_back({text, prozent, wert});
            return true;
        };
        const bool ok =
            Alle(alt.m_objSetERBAktien, [&](ERBSNKAktie& a) { return a.m_Anteil <= 25.0 || zeile(a, a.m_Name.Str(), a.m_Anteil); });
        return Alle(alt.m_objSetERBSt18,
                    [&](ERBSNKSt18& s) {
                        return s.m_bIsLinkedToERBSNKSt12 != 0 || s.m_BeteiligungvH <= 25.0 ||
                               zeile(s, s.m_Firmenname.Str(), s.m_BeteiligungvH);
                    }) &&
               ok;
    }

    // Files a debt by its connection: 1 with business assets and farms, 2 with shares.
    void Schuld(int zusammenhang, int teil, const std::string& text, double wert) {
        if (zusammenhang == 1 && !antwort::Ja<&ERBErben::m_bVerzichtLaFo>(e))
            l.schulden[static_cast<size_t>(teil)].push_back({text, 0, wert});
        if (zusammenhang == 2 && !antwort::Ja<&ERBErben::m_bVerzichtKapital>(e))
            l.kapSchulden[static_cast<size_t>(teil)].push_back({text, 0, wert});
    }

    bool Schulden() {
        if (e.m_P13abManuelleErfassung) {
            if (e.m_P13aSchuldenErbanfall != 0) l.schulden[0].push_back({"", 0, e.m_P13aSchuldenErbanfall});
            if (e.m_P13aKapSchuldenErbanfall != 0) l.kapSchulden[0].push_back({"", 0, e.m_P13aKapSchuldenErbanfall});
            if (e.m_P13aSchuldenSonstige != 0) l.schulden[1].push_back({"", 0, e.m_P13aSchuldenSonstige});
            if (e.m_P13aKapSchuldenSonstige != 0) l.kapSchulden[1].push_back({"", 0, e.m_P13aKapSchuldenSonstige});
            return true;
        }
        auto nachlass = [&](auto& d) {
            return EigenerAnteil(d, [&](ERBAnteil& a, ERBVermoegensgegenstand& g) {
                if (a.m_SonstigerErwerb != 0)
                    Schuld(d.m_nSchuldenzusammenhang, 1, g.m_Bezeichnung.Str(), a.m_SonstigerErwerb);
                else
                    Schuld(d.m_nSchuldenzusammenhang, 0, g.m_Bezeichnung.Str(), a.m_Anteilwert);
            });
        };
        bool ok = Alle(alt.m_objSetERBDarlehen, [&](ERBSNKKapFord& d) { return nachlass(d); });
        ok = Alle(alt.m_objSetERBSonstVerb, [&](ERBSNKWkBezuege& d) { return nachlass(d); }) && ok;
        // The acquirer's own debts connected with favoured assets, with their value.
        return Alle(e.m_objSetERBSchulden,
                    [&](ERBSNKKapFord& d) {
                        Schuld(d.m_nSchuldenzusammenhang, 1, d.m_Bezeichnung.Str(), d.m_Wert);
                        return true;
                    }) &&
               ok;
    }
};

constexpr Subliste kSchulden{"Damit zusammenhängende Schulden", "Bezeichnung", "", 0};
constexpr Subliste kKap{"Begünstigte Anteile an Kapitalgesellschaften", "Gesellschaft", "Beteiligung in v.H. des Nennkapitals", 5};

// One part (by inheritance or other acquisition) of a block; nothing when all its lists are empty.
void DruckeTeil(Folge& f, int block, const Listen& l, size_t i, bool p13a) {
    const bool leer =
        l.lafo[i].empty() && l.kap[i].empty() && (!p13a || (l.bv[i].empty() && l.schulden[i].empty() && l.kapSchulden[i].empty()));
    if (leer) return;
    const int teil = f.Kopf("Teil", {{"Titel 1", i == 0 ? "Erwerb durch Erbanfall" : "Sonstiger Erwerb"}}, block);
    if (p13a) DruckeSubliste(f, teil, kSublisteBV, l.bv[i]);
    DruckeSubliste(f, teil, kSublisteLaFo, l.lafo[i]);
    if (p13a) DruckeSubliste(f, teil, kSchulden, l.schulden[i]);
    DruckeSubliste(f, teil, kKap, l.kap[i]);
    if (p13a) DruckeSubliste(f, teil, kSchulden, l.kapSchulden[i]);
}

}  // namespace

bool SammleEntlastung(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out) {
    out.m_SummeZelle.clear();
    const bool neu = law::Ab(law::Periode::Recht2009, alt.m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
    Listen l;
    Sammler s{alt, e, l, {}};
    // Each source is read even after another failed, so that the first failure is the one named.
    bool ok = s.Betriebsvermoegen(neu);
    ok = s.LaFo(neu) && ok;
    ok = s.Kapital() && ok;
    ok = s.Schulden() && ok;
    if (!ok) {
        out.m_Fehler = s.fehler;
        return false;
    }
    Folge f(out.m_Teile.at(0));
    // A block without any part is left out, title and all.
    auto block = [&](const char* titel, bool p13a) {
        const int kopf = f.Kopf("Block", {{"Titel 1", titel}});
        DruckeTeil(f, kopf, l, 0, p13a);
        DruckeTeil(f, kopf, l, 1, p13a);
        f.OhneLeerenKopf(kopf);
    };
    block(neu ? "Steuerentlastungen nach §§ 13a, 13b  ErbStG" : "Steuerentlastungen nach § 13a ErbStG", true);
    // § 19a ErbStG: acquirers of tax class II and III, by the class the computation uses.
    if (erbst::GetSteuerklasse(e.m_VerwandVerhaeltnis) >= 2) block("Steuerentlastungen nach § 19a ErbStG", false);
    return true;
}
