// Category totals of the gift alternative, recomputed from the records of its owned sets at the
// gift date, and the items of its separate determinations. Sums are plain additions in walk order;
// a stored typed zero (0.0001) enters with its stored value. A total is only set from a complete
// walk: a record or item that cannot be read leaves it as it was and its code is returned.
#include "ERBStErklAlternative.h"
#include "Feststellungsliste.h"
#include "GespeicherteCodes.h"
#include "SchenkStErklAlternative.h"
#include "law/DauerTables.h"
#include "law/Rechtsperiode.h"

namespace {

// The recipient's part of a value determined for all acquirers of a head record: the first
// acquirer whose name and first name equal the recipient's; its percentage, else its fraction,
// else the whole value. No matching acquirer: the whole value.
double AnteilFaktor(ERBSNKBBW1* kopf, const PtString& name, const PtString& vorname, int& rc) {
    double faktor = 1.0;
    if (!kopf) return faktor;
    bool gefunden = false;
    rc = kopf->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& e) {
        if (gefunden || !(e.m_Name == name) || !(e.m_Vorname == vorname)) return;
        gefunden = true;
        if (e.m_AnteilProzent != 0)
            faktor = e.m_AnteilProzent / 100.0;
        else if (e.m_AnteilNenner != 0)
            faktor = static_cast<double>(e.m_AnteilZaehler) / static_cast<double>(e.m_AnteilNenner);
    });
    return faktor;
}

// The value of the record's estate item times the recipient's part; false without item. `rc`
// gets a read error of the item or of the acquirers.
template <class Rec>
bool AnteilWert(Rec& rec, ERBSNKBBW1* kopf, const PtString& name, const PtString& vorname, double& wert, int& rc) {
    auto item = rec.m_odERBVermoegensgegenstand.Fetch();
    if (item.Lesefehler()) {
        rc = item.Code();
        return false;
    }
    if (!item) return false;
    const double faktor = AnteilFaktor(kopf, name, vorname, rc);
    if (rc != 0) return false;
    wert = item->m_Wert * faktor;
    return true;
}

}  // namespace

int SchenkStErklAlternative::CalcLaFoWertInland(const PtString& name, const PtString& vorname) {
    // The holdings of the gift's own farm list are domestic by their list.
    double inland = 0, dritt = 0;
    int rc = m_objSetLaFo.ForEach([&](SNKLaFo& lafo) { inland += lafo.m_Wert; });
    if (rc != 0) return rc;
    int itemRc = 0;
    // Older-law farm annexes are all domestic.
    rc = m_objSetERBSNKBBW20.ForEach([&](ERBSNKBBW20& farm) {
        double v = 0;
        if (itemRc == 0 && AnteilWert(farm, farm.m_pobjERBSNKBBW1, name, vorname, v, itemRc)) inland += v;
    });
    if (rc == 0 && itemRc == 0)
        rc = m_objSetERBSNKBBW202009.ForEach([&](ERBSNKBBW202009& farm) {
            double v = 0;
            if (itemRc == 0 && AnteilWert(farm, &farm.m_objERBSNKBBW1, name, vorname, v, itemRc))
                (farm.LageImDrittstaat() ? dritt : inland) += v;
        });
    if (rc != 0) return rc;
    if (itemRc != 0) return itemRc;
    m_LaFoWertInland = inland;
    m_LaFoWertDrittstaaten = dritt;
    return 0;
}

int SchenkStErklAlternative::CalcGVWertInland(const PtString& name, const PtString& vorname) {
    // A plot held by an older-law business-asset statement counts there.
    double inland = 0, dritt = 0;
    int itemRc = 0;
    const int rc = m_objSetERBSNKBBW2.ForEach([&](ERBSNKBBW2& plot) {
        double v = 0;
        if (itemRc != 0 || plot.m_bIsLinkedToERBSNKSt12 != 0) return;
        if (AnteilWert(plot, plot.m_pobjERBSNKBBW1, name, vorname, v, itemRc)) (plot.ImDrittstaat() ? dritt : inland) += v;
    });
    if (rc != 0) return rc;
    if (itemRc != 0) return itemRc;
    m_GVWertInland = inland;
    m_GVWertDrittstaaten = dritt;
    return 0;
}

int SchenkStErklAlternative::CalcBVWertInland(const PtString& name, const PtString& vorname) {
    int itemRc = 0;
    if (law::Ab(law::Periode::Recht2009, m_SchenkungsDatum, law::LeeresDatum::NeuesRecht)) {
        // 2009 law: a valuation linked into another business's net asset value reaches the totals
        // through that business; a corporation goes to the share totals, a seat in a third country
        // to the third-country totals.
        double bvInland = 0, bvDritt = 0, kapInland = 0, kapDritt = 0;
        int nBV = 0, nKap = 0, nKapDritt = 0;
        const int rc = m_objSetERBSNKBV2009.ForEach([&](ERBSNKBV2009& bv) {
            double v = 0;
            if (itemRc != 0 || bv.m_bIsLinkedToERBSNKSW2009 != 0) return;
            if (!AnteilWert(bv, &bv.m_objERBSNKBBW1, name, vorname, v, itemRc)) return;
            const bool kapG = wahl::MitBit(bv.m_ArtDesUnternehmens, gespeichert::ArtDesUnternehmens::Kapitalgesellschaft);
            const bool dritt = bv.SitzImDrittstaat();
            if (kapG) {
                (dritt ? kapDritt : kapInland) += v;
                ++(dritt ? nKapDritt : nKap);
            } else if (dritt) {
                bvDritt += v;
            } else {
                bvInland += v;
                ++nBV;
            }
        });
        if (rc != 0) return rc;
        if (itemRc != 0) return itemRc;
        m_BVWertInland = bvInland;
        m_BVWertDrittstaaten = bvDritt;
        m_KapAnteilwert = kapInland;
        m_KapAnteilwertDrittstaaten = kapDritt;
        m_BVInlandAnzahl = nBV;
        m_KAPAnteilAnzahl = nKap;
        m_KAPAnteilDrittstaatenAnzahl = nKapDritt;
        return 0;
    }
    // Older law: a statement held by another statement or tied to a share valuation reaches the
    // total through its holder.
    double bv = 0;
    const int rc = m_objSetERBSNKSt12.ForEach([&](ERBSNKSt12& st) {
        double v = 0;
        if (itemRc != 0 || st.m_bIsLinkedToERBSNKSt18 != 0 || st.m_bIsLinkedToERBSNKSt12 != 0) return;
        if (AnteilWert(st, st.m_pobjERBSNKBBW1, name, vorname, v, itemRc)) bv += v;
    });
    if (rc != 0) return rc;
    if (itemRc != 0) return itemRc;
    m_BVWertInland = bv;
    return 0;
}

int SchenkStErklAlternative::CalcKapAnteilwert(const PtString& name, const PtString& vorname) {
    // From 2009 the share totals come from CalcBVWertInland. Before, a share valuation tied to a
    // business-asset statement counts there.
    if (law::Ab(law::Periode::Recht2009, m_SchenkungsDatum, law::LeeresDatum::NeuesRecht)) return 0;
    double kap = 0;
    int itemRc = 0;
    const int rc = m_objSetERBSNKSt18.ForEach([&](ERBSNKSt18& k) {
        double v = 0;
        if (itemRc != 0 || k.m_bIsLinkedToERBSNKSt12 != 0) return;
        if (AnteilWert(k, k.m_pobjERBSNKBBW1, name, vorname, v, itemRc)) kap += v;
    });
    if (rc != 0) return rc;
    if (itemRc != 0) return itemRc;
    m_KapAnteilwert = kap;
    return 0;
}

int SchenkStErklAlternative::CalcKapitalwert(std::string* fehlt) {
    // The profit share is a yearly benefit of indefinite duration: § 13 Abs. 2 BewG at the gift
    // date (the newest law when the date is empty). A missing multiple leaves the value as it was.
    const law::TableValue faktor = law::DauerVervielfaeltiger(law::Dauer::Unbestimmt, LawDate(m_SchenkungsDatum));
    if (!faktor.found) {
        if (fehlt) *fehlt = faktor.missing;
        return -1;
    }
    m_GewinnbeteiligungKapitalwert = erbst1::IsGetippteNull(m_GewinnbeteiligungBetrag) ? 0.0 : m_GewinnbeteiligungBetrag * faktor.value;
    return 0;
}

namespace {
// Values each capital claim or debt of `set` at `datum` and sums their values.
int KapFordSumme(ERBSNKKapFordSet& set, const PtDate& datum, double& ziel) {
    double s = 0;
    const int rc = set.ForEach([&](ERBSNKKapFord& f) {
        f.Calc(datum);
        s += f.m_Wert;
    });
    if (rc == 0) ziel = s;
    return rc;
}

// Values each recurring benefit or burden of `set` at `datum` and sums their capital values.
int WkBezuegeSumme(ERBSNKWkBezuegeSet& set, const PtDate& datum, double& ziel) {
    double s = 0;
    const int rc = set.ForEach([&](ERBSNKWkBezuege& w) {
        w.Calc(datum);
        s += w.m_Kapitalwert;
    });
    if (rc == 0) ziel = s;
    return rc;
}

int AktienSumme(ERBSNKAktieSet& set, double& ziel) {
    double s = 0;
    const int rc = set.ForEach([&](ERBSNKAktie& a) { s += a.m_Wert; });
    if (rc == 0) ziel = s;
    return rc;
}
}  // namespace

int SchenkStErklAlternative::CalcKapitalforderungen() { return KapFordSumme(m_objSetKapForderungen, m_SchenkungsDatum, m_SummeKapFord); }
int SchenkStErklAlternative::CalcUebernVerb() { return KapFordSumme(m_objSetUebernVerb, m_SchenkungsDatum, m_SummeUebernVerb); }
int SchenkStErklAlternative::CalcWkBezuege() { return WkBezuegeSumme(m_objSetWkBezuege, m_SchenkungsDatum, m_SummeWkBezuege); }
int SchenkStErklAlternative::CalcLeistAuflagen() { return WkBezuegeSumme(m_objSetLeistAuflagen, m_SchenkungsDatum, m_SummeLeistAuflagen); }
int SchenkStErklAlternative::CalcNutzAuflagen() { return WkBezuegeSumme(m_objSetNutzAuflagen, m_SchenkungsDatum, m_SummeNutzAuflagen); }

int SchenkStErklAlternative::CalcSummen() {
    int rc = AktienSumme(m_objSetERBSNKAktie, m_SummeAktien);
    if (rc == 0) rc = AktienSumme(m_objSetBankguthaben, m_SummeBankguthaben);
    if (rc == 0) rc = AktienSumme(m_objSetBausparguthaben, m_SummeBausparguthaben);
    if (rc == 0) rc = AktienSumme(m_objSetVersicherungen, m_SummeVersicherungen);
    if (rc == 0) rc = AktienSumme(m_objSetZinsen, m_SummeZinsen);
    if (rc == 0) rc = AktienSumme(m_objSetSonstForderungen, m_SummeSonstFord);
    if (rc != 0) return rc;
    double s = 0;
    rc = m_objSetGegenleistungen.ForEach([&](SNKGegenleistung& g) { s += g.m_Wert; });
    if (rc == 0) m_SummeGegenleistungen = s;
    return rc;
}

int SchenkStErklAlternative::GetGGWsFeststellung(std::vector<ERBVermoegensgegenstand*>& items) {
    // The items of the business valuations first (2009 law, then older law), then those of the
    // farm valuations, the plots and the share valuations; every record counted whatever its link
    // flag and location, each item once. The items stay valid while this alternative holds its
    // sets open.
    int itemRc = 0;
    Feststellungsliste liste(items);
    auto feststellung = [&](auto& rec) {
        if (itemRc != 0) return;
        ERBVermoegensgegenstand* item = nullptr;
        if (rec.m_odERBVermoegensgegenstand.GetReferenz(item) != 0) {
            itemRc = kMapSetLesefehler;
            return;
        }
        if (!item) return;
        liste.Append(item);
        rec.m_odERBVermoegensgegenstand.Unget(item);
    };
    int rc = m_objSetERBSNKBV2009.ForEach([&](ERBSNKBV2009& r) { feststellung(r); });
    if (rc == 0) rc = m_objSetERBSNKSt12.ForEach([&](ERBSNKSt12& r) { feststellung(r); });
    if (rc == 0) rc = m_objSetERBSNKBBW202009.ForEach([&](ERBSNKBBW202009& r) { feststellung(r); });
    if (rc == 0) rc = m_objSetERBSNKBBW20.ForEach([&](ERBSNKBBW20& r) { feststellung(r); });
    if (rc == 0) rc = m_objSetERBSNKBBW2.ForEach([&](ERBSNKBBW2& r) { feststellung(r); });
    if (rc == 0) rc = m_objSetERBSNKSt18.ForEach([&](ERBSNKSt18& r) { feststellung(r); });
    if (rc == 0 && itemRc == 0) return 0;
    return kMapSetLesefehler;
}
