// Productive assets under the law before 2009 (§§ 13a, 19a ErbStG a.F.): which favoured assets an
// acquirer holds (farms, business assets, holdings of more than 25 % in corporations), and their
// relief by the § 13a allowance and the valuation deduction of 35 % (40 % before 2004).
#include <atomic>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "ERBLaFo.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ProduktivAlt.h"
#include "QuemCalcLauf.h"
#include "QuemCalcStufen.h"
#include "QuemCalcZeilen.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

namespace {
std::atomic<long long> g_VorlaufHoefe{0};

// The acquirer's share in an item as the stage reads it: its amount and the part acquired otherwise.
struct Anteil {
    double anteilwert = 0;
    double sonstigerErwerb = 0;
};

// A share only stored (no record over it in memory), as read from its objects: its acquirer's id
// and its amounts. `OhneErwerber` where it has no extension (no acquirer); `NurAlsSatz` where its
// extension is not in memory as the share's first sub-object (then only its record says whose it is).
enum class GespeicherteLage { Gelesen, OhneErwerber, NurAlsSatz };
struct GespeicherterAnteil {
    PtOid erwerber = 0;
    Anteil anteil;
};
GespeicherteLage LiesGespeichert(const StFormularDimension* objekt, GespeicherterAnteil& out) {
    const PtOid exId = objekt->FirstChildOid();
    if (!exId) return GespeicherteLage::OhneErwerber;
    PtBase* db = objekt->GetBase();
    const StFormularDimension* ex = db ? AsDimension(db->FindInMemory(exId)) : nullptr;
    if (!ex || ex->IsDeleted() || ex->GetDimensionIndex() != 0) return GespeicherteLage::NurAlsSatz;
    quemcalc::Anteilstelle stelle;
    stelle.objekt = objekt;
    out.erwerber = ex->FirstOnDemandOid(1);
    out.anteil = Anteil{stelle.Anteilwert(), stelle.SonstigerErwerb()};
    return GespeicherteLage::Gelesen;
}

// The acquirer's share in the item of a record, looked up among the item's shares (the run's
// index of shares is made per acquirer in the loop, not yet in the pre-pass). A share that is
// only stored names its acquirer in its extension's object: compared by id, without making a
// record of the share or of its acquirer for each of the item's shares and each acquirer. A share
// open in a form (perhaps edited) is read from its record, as is one whose extension is not in
// memory as the share's first sub-object.
std::optional<Anteil> AnteilVon(CQuemCalcDocument& d, ERBErben& e, ERBVermoegensgegenstand* item) {
    if (!item) return std::nullopt;
    const StFormularDimension* erbeObjekt = e.GetObject();
    ERBAnteilQSet& set = item->m_objSetERBAnteil;
    for (int i = 0;; ++i) {
        MapBase* map = nullptr;
        const StFormularDimension* objekt = nullptr;
        const int rc = set.PeekElement(i, map, objekt);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            d.Lesefehler(rc);  // not found is not the answer when a share could not be read
            return std::nullopt;
        }
        if (!map && !objekt) continue;  // a marked element
        if (!map && erbeObjekt) {
            GespeicherterAnteil g;
            const GespeicherteLage lage = LiesGespeichert(objekt, g);
            if (lage == GespeicherteLage::OhneErwerber) continue;
            if (lage == GespeicherteLage::Gelesen) {
                if (g.erwerber != erbeObjekt->GetOid()) continue;
                return g.anteil;
            }
        }
        // The share's record says whose it is.
        auto share = set.Fetch(i);
        if (share.Lesefehler()) {
            d.Lesefehler(share.Code());
            return std::nullopt;
        }
        if (!share || !share->m_pobjERBAnteilEx) continue;
        auto h = quemcalc::Halte(d, share->m_pobjERBAnteilEx->m_odErben);
        if (h.Lesefehler()) return std::nullopt;
        if (h && (h.get() == &e || (h->GetObject() && h->GetObject() == erbeObjekt)))
            return Anteil{share->m_Anteilwert, share->m_SonstigerErwerb};
    }
    return std::nullopt;
}
// The farms and their items' shares as HoefeVorab keeps them, read without reporting: what could
// not be read is kept for the acquirers' passes to report.
void LiesHoefe(const quemcalc::Laufeingabe& ein, quemcalc::HoefeVorab& v) {
    v.gelesen = true;
    const int rc = ein.alt->m_objSetERBBBW20.ForEach([&](ERBSNKBBW20& f) {
        if (v.einzeln) return;
        quemcalc::HoefeVorab::Hof hof;
        hof.betriebsteil = f.m_GrundbesitzwertBetriebsteil;
        hof.betriebswohnungen = f.m_GrundbesitzwertBetriebswhg;
        hof.beguenstigt = f.m_GrundbesitzwertBeguenstigt;
        hof.von = hof.bis = static_cast<uint32_t>(v.anteile.size());
        ERBVermoegensgegenstand* rec = nullptr;
        hof.itemFehler = f.m_odERBVermoegensgegenstand.GetReferenz(rec);
        const kordavel::Hold<ERBVermoegensgegenstand, std::remove_reference_t<decltype(f.m_odERBVermoegensgegenstand)>> item(
            &f.m_odERBVermoegensgegenstand, hof.itemFehler == 0 ? rec : nullptr);
        if (item) {
            hof.mitItem = true;
            hof.gegenstandWert = item->m_Wert;
            ERBAnteilQSet& set = item->m_objSetERBAnteil;
            for (int i = 0;; ++i) {
                MapBase* map = nullptr;
                const StFormularDimension* objekt = nullptr;
                const int prc = set.PeekElement(i, map, objekt);
                if (prc == kMapSetEnde) break;
                if (prc != 0) {
                    hof.anteilFehler = prc;
                    break;
                }
                if (!map && !objekt) continue;  // a marked element
                if (map) {
                    v.einzeln = true;
                    return;
                }
                GespeicherterAnteil g;
                const GespeicherteLage lage = LiesGespeichert(objekt, g);
                if (lage == GespeicherteLage::OhneErwerber) continue;
                if (lage == GespeicherteLage::NurAlsSatz) {
                    v.einzeln = true;
                    return;
                }
                v.anteile.push_back({g.erwerber, g.anteil.anteilwert, g.anteil.sonstigerErwerb});
            }
        }
        hof.bis = static_cast<uint32_t>(v.anteile.size());
        v.hoefe.push_back(hof);
        g_VorlaufHoefe.fetch_add(1, std::memory_order_relaxed);
    });
    v.walkFehler = rc;
}

}  // namespace

long long quemcalc::VorlaufHofLesungen() { return g_VorlaufHoefe.load(std::memory_order_relaxed); }

// The run reads the acquirer's shares in the records; the stage (ProduktivAlt.h) adds up.
quemcalc::Produktivwerte quemcalc::ProduktivwerteAlt(const Laufeingabe& ein, ERBErben& e, Hinweissenke& senke, HoefeVorab* hoefe) {
    CQuemCalcDocument& d = senke.d;
    quemcalc::ProduktivAltEingabe in;
    // Calls `fn(share, item)` for the acquirer's share in the record's item, if any.
    auto mitAnteil = [&](auto& rec, auto fn) {
        auto item = quemcalc::ItemDes(d, rec);
        if (!item) return;
        if (const std::optional<Anteil> a = AnteilVon(d, e, item.get())) fn(*a, *item);
    };
    in.bbw20Erfasst = ein.alt->m_objSetERBBBW20.GetNum() > 0;
    if (in.bbw20Erfasst && hoefe && !hoefe->gelesen) LiesHoefe(ein, *hoefe);
    const StFormularDimension* erbeObjekt = e.GetObject();
    if (in.bbw20Erfasst && hoefe && !hoefe->einzeln && erbeObjekt) {
        // Each farm as its own pass would have read it, in the same order: its item's first
        // share of the acquirer, or the read error the search met first.
        const PtOid erbe = erbeObjekt->GetOid();
        for (const HoefeVorab::Hof& hof : hoefe->hoefe) {
            if (hof.itemFehler != 0) d.Lesefehler(hof.itemFehler);
            if (!hof.mitItem) continue;
            bool gefunden = false;
            for (uint32_t k = hof.von; k < hof.bis && !gefunden; ++k) {
                const HoefeVorab::Anteil& a = hoefe->anteile[k];
                if (a.erbe != erbe) continue;
                gefunden = true;
                in.bewertet.push_back({hof.betriebsteil, hof.betriebswohnungen, hof.beguenstigt, hof.gegenstandWert, a.anteilwert});
            }
            if (!gefunden && hof.anteilFehler != 0) d.Lesefehler(hof.anteilFehler);
        }
        if (hoefe->walkFehler != 0) d.Lesefehler(hoefe->walkFehler);
    } else if (in.bbw20Erfasst) {
        senke.Walk<ERBSNKBBW20>(ein.alt->m_objSetERBBBW20, [&](ERBSNKBBW20& f) {
            g_VorlaufHoefe.fetch_add(1, std::memory_order_relaxed);
            mitAnteil(f, [&](const Anteil& a, ERBVermoegensgegenstand& item) {
                in.bewertet.push_back({f.m_GrundbesitzwertBetriebsteil, f.m_GrundbesitzwertBetriebswhg, f.m_GrundbesitzwertBeguenstigt,
                                       item.m_Wert, a.anteilwert});
            });
        });
    } else {
        senke.Walk<ERBLaFo>(ein.alt->m_objSetERBLaFo, [&](ERBLaFo& lafo) {
            mitAnteil(lafo, [&](const Anteil& a, ERBVermoegensgegenstand& item) {
                in.hauptvordruck.push_back({lafo.m_P13ABeguenstigt, item.m_Wert, a.anteilwert});
            });
        });
    }
    senke.Walk<ERBSNKSt12>(ein.alt->m_objSetERBSt12, [&](ERBSNKSt12& b) {
        if (b.m_bIsLinkedToERBSNKSt12 != 0 || b.m_bIsLinkedToERBSNKSt18 != 0) return;
        mitAnteil(b, [&](const Anteil& a, ERBVermoegensgegenstand&) { in.betriebe.push_back(a.anteilwert); });
    });
    senke.Walk<ERBSNKSt18>(ein.alt->m_objSetERBSt18, [&](ERBSNKSt18& k) {
        if (k.m_bIsLinkedToERBSNKSt12 != 0 || !quemcalc::BeguenstigteBeteiligung(k.m_BeteiligungvH)) return;
        mitAnteil(k, [&](const Anteil& a, ERBVermoegensgegenstand&) { in.kapitalanteile.push_back({k.m_BeteiligungvH, a.anteilwert}); });
    });
    senke.Walk<ERBSNKAktie>(ein.alt->m_objSetERBAktien, [&](ERBSNKAktie& z) {
        if (!quemcalc::BeguenstigteBeteiligung(z.m_Anteil)) return;
        mitAnteil(z, [&](const Anteil& a, ERBVermoegensgegenstand&) { in.aktien.push_back({z.m_Anteil, a.anteilwert}); });
    });
    // A business, farm or holding typed by its value on the main return is favoured like one on
    // its annex, under every text of the older law: it shares the allowance too.
    const bool beschraenktEff = ein.BleibtBeschraenkt(e);
    in.manuellZaehlt = ein.st1 && (wahl::Ist(ein.alt->m_nSteuerpflicht, gespeichert::Steuerpflicht::Unbeschraenkt) || !beschraenktEff);
    in.zaehler = e.m_nZaehler;
    in.nenner = e.m_nNenner;
    if (in.manuellZaehlt) {
        const std::pair<unsigned short, ERBVermoegensgegenstandQOnDemand*> paare[] = {
            {ein.st1->m_bManuellLaFoInlandWert, &ein.st1->m_odLaFoInland},
            {ein.st1->m_bManuellBVInlandWert, &ein.st1->m_odBVInland},
            {ein.st1->m_bManuellKAPAnteilWert, &ein.st1->m_odKAPAnteil}};
        for (const auto& [schalter, od] : paare) {
            if (schalter == 0) continue;
            auto item = quemcalc::Halte(d, *od);
            if (!item) continue;
            if (const std::optional<Anteil> a = AnteilVon(d, e, item.get()))
                in.manuell.push_back({item->m_Wert, a->anteilwert, a->sonstigerErwerb != 0});
        }
    }
    const quemcalc::ProduktivAltErgebnis r = quemcalc::ProduktivAlt(in);
    Produktivwerte w;
    w.vermoegen = r.vermoegen;
    w.manuell = r.manuell;
    return w;
}

namespace quemcalc {

// § 13a Abs. 1 and 2 ErbStG a.F.: the acquirer's part of the allowance (256.000 euro to 2003,
// 225.000 euro from 2004; 500.000 DM), then the valuation deduction on the rest (40 % to 2003,
// 35 % from 2004); the stage is in Verschonung.h.
void GetSteuerentlastungP13A(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    steuercalc::Entlastung13aAltEingabe in;
    in.datum = LawDate(ein.recht.Datum());
    in.produktivVorhanden = st.produktivVorhanden;
    in.produktiv = st.produktiv;
    in.betriebsvermoegen = st.bvBeguenstigt;
    in.lafo = st.lafoBeguenstigt;
    in.kapitalgesellschaften = st.kapGBeguenstigt;
    in.verzichtLaFo = ein.erwerber.verzichtLaFo;
    in.verzichtKapital = ein.erwerber.verzichtKapital;
    in.freibetragVerbraucht = ein.erwerber.p13aFreibetragVerbraucht;
    in.freibetrag = st.freibetragP13A;
    const steuercalc::Entlastung13aAltErgebnis r = steuercalc::Entlastung13aAlt(in);
    if (!r.angewandt) return;
    if (!r.fehlt.empty()) {
        senke.FehlwertHinweis(r.fehlt);
        st.erwerberVorlaeufig = true;
    }
    if (r.mitSchuldenFaktor) st.schuldenFaktor = r.schuldenFaktor;
    senke.ZeigeDetails(r);
    st.laufenderErwerb -= r.freibetragAbzug;
    st.laufenderErwerb -= r.bewertungsabschlag;
    st.freibetragP13A = r.freibetrag;
    st.produktiv = r.produktiv;
}

}  // namespace quemcalc
