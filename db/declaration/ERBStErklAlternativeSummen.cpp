// Category totals of the declaration alternative, summed from the records of its owned sets,
// and the read-only evaluations of the heirs' estate costs, the gross acquisition and the items
// of separate determinations. Sums are plain additions in walk order; a stored typed zero
// (0.0001) enters with its stored value.

#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "Feststellungsliste.h"
#include "GespeicherteCodes.h"

int ERBStErklAlternative::CalcBVWertInland() {
    if (IstRecht2009()) {
        // A valuation linked into another business's net asset value reaches the totals through
        // that business. A corporation (bit 4 of m_ArtDesUnternehmens) goes to the share totals,
        // a seat in a third country (ERBSNKBV2009::SitzImDrittstaat) to the third-country totals;
        // a business in a third country is not counted. The totals and counts are only set from a
        // complete walk: a record or item that cannot be read leaves them as they were.
        double bvInland = 0, bvDritt = 0, kapInland = 0, kapDritt = 0;
        int nBV = 0, nKapInland = 0, nKapDritt = 0;
        int itemRc = 0;
        const int rc = m_objSetERBSNKBV2009.ForEach([&](ERBSNKBV2009& bv) {
            if (itemRc != 0 || bv.m_bIsLinkedToERBSNKSW2009 != 0) return;
            ERBVermoegensgegenstand* item = nullptr;
            const int r = bv.m_odERBVermoegensgegenstand.Get(item, 0);
            if (r == kMapSetLesefehler) {
                itemRc = r;
                return;
            }
            if (r != 0 || !item) return;  // a record without item adds nothing
            const double v = item->m_Wert;
            bv.m_odERBVermoegensgegenstand.Unget(item);
            const bool kapG = wahl::MitBit(bv.m_ArtDesUnternehmens, gespeichert::ArtDesUnternehmens::Kapitalgesellschaft);
            const bool dritt = bv.SitzImDrittstaat();
            if (kapG && dritt) {
                kapDritt += v;
                ++nKapDritt;
            } else if (kapG) {
                kapInland += v;
                ++nKapInland;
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
        m_BVInlandEUAnzahl = nBV;
        m_KAPAnteilInlandEUAnzahl = nKapInland;
        m_KAPAnteilDrittstaatenAnzahl = nKapDritt;
    } else {
        // Older law: only m_BVWertInland is summed, the 2009-law totals keep their values. A
        // statement held by another statement or tied to a share valuation reaches the total
        // through its holder. The total is only set from a complete walk.
        double summe = 0;
        const int rc = erbalt::SumLinkedItems<ERBSNKSt12>(
            m_objSetERBSt12, summe, [](ERBSNKSt12& st) { return st.m_bIsLinkedToERBSNKSt18 == 0 && st.m_bIsLinkedToERBSNKSt12 == 0; });
        if (rc != 0) return rc;
        m_BVWertInland = summe;
    }
    return 0;
}

int ERBStErklAlternative::CalcKapAnteilwert() {
    if (IstRecht2009()) return 0;  // the 2009-law share totals come from CalcBVWertInland
    // A share valuation linked into a business-asset statement counts there. The total is only
    // set from a complete walk: a record or item that cannot be read leaves it as it was.
    double summe = 0;
    const int rc = erbalt::SumLinkedItems<ERBSNKSt18>(m_objSetERBSt18, summe, [](ERBSNKSt18& k) { return k.m_bIsLinkedToERBSNKSt12 == 0; });
    if (rc != 0) return rc;
    m_KapAnteilwert = summe;
    return 0;
}

int ERBStErklAlternative::CalcGVWertInland() {
    // A plot held by an older-law business-asset statement counts there; bit 2 of
    // m_LageDesGrundstuecks is a plot in a third country. The totals are only set from a complete
    // walk.
    double inland = 0, drittstaaten = 0;
    int rc = erbalt::SumLinkedItems<ERBSNKBBW2>(m_objSetERBBBW2, inland,
                                                [](ERBSNKBBW2& p) { return p.m_bIsLinkedToERBSNKSt12 == 0 && !p.ImDrittstaat(); });
    if (rc != 0) return rc;
    rc = erbalt::SumLinkedItems<ERBSNKBBW2>(m_objSetERBBBW2, drittstaaten,
                                            [](ERBSNKBBW2& p) { return p.m_bIsLinkedToERBSNKSt12 == 0 && p.ImDrittstaat(); });
    if (rc != 0) return rc;
    m_GVWertInland = inland;
    m_GVWertDrittstaaten = drittstaaten;
    return 0;
}

int ERBStErklAlternative::CalcLaFoWertInland() {
    // The farm item's own value, not that of its linked estate item. A total is only set from a
    // complete walk.
    double inland = 0;
    const int rc = m_objSetERBLaFo.ForEach([&](ERBLaFo& lafo) { inland += lafo.m_GemeinerWertSelbstermittelt; });
    if (rc != 0) return rc;
    // The older-law farm annexes are all domestic.
    double annexe = 0;
    const int rcAnnexe = erbalt::SumLinkedItems<ERBSNKBBW20>(m_objSetERBBBW20, annexe, [](ERBSNKBBW20&) { return true; });
    if (rcAnnexe != 0) return rcAnnexe;
    // 2009-law farm valuations: the value of the linked estate item; ERBSNKBBW202009::LageImDrittstaat is
    // a third country. An item that cannot be read fails the total, never counts as 0.
    double dritt = 0;
    int itemRc = 0;
    const int rc2009 = m_objSetERBSNKBBW202009.ForEach([&](ERBSNKBBW202009& farm) {
        if (itemRc != 0) return;
        auto item = farm.m_odERBVermoegensgegenstand.Fetch();
        if (item.Lesefehler()) {
            itemRc = item.Code();
            return;
        }
        if (item) (farm.LageImDrittstaat() ? dritt : annexe) += item->m_Wert;
    });
    if (rc2009 != 0) return rc2009;
    if (itemRc != 0) return itemRc;
    m_LaFoWertInland = inland + annexe;
    m_LaFoWertDrittstaaten = dritt;
    return 0;
}

int ERBStErklAlternative::CalcKapitalforderungen() {
    double s = 0;
    const int rc = m_objSetERBKapFord.ForEach([&](ERBSNKKapFord& f) { s += f.m_Wert; });
    if (rc == 0) m_SummeKapitalforderung = s;
    return rc;
}

int ERBStErklAlternative::CalcDarlehensschulden() {
    double s = 0;
    const int rc = m_objSetERBDarlehen.ForEach([&](ERBSNKKapFord& f) { s += f.m_Wert; });
    if (rc == 0) m_SummeDarlehen = s;
    return rc;
}

int ERBStErklAlternative::CalcWkBezuege() {
    double s = 0;
    const int rc = m_objSetERBWkBezuege.ForEach([&](ERBSNKWkBezuege& w) { s += w.m_Kapitalwert; });
    if (rc == 0) m_SummeWkBezuege = s;
    return rc;
}

int ERBStErklAlternative::CalcSonstSchulden() {
    double s = 0;
    const int rc = m_objSetERBSonstVerb.ForEach([&](ERBSNKWkBezuege& w) { s += w.m_Kapitalwert; });
    if (rc == 0) m_SummeSonstSchulden = s;
    return rc;
}

int ERBStErklAlternative::CalcGesErbfallkosten(double& sum) {
    double s = 0;
    int inner = 0;
    const int rc = m_objSetERBErben.ForEach([&](ERBErben& erbe) {
        if (inner == 0) inner = erbe.m_objSetERBErbfallkosten.ForEach([&](ERBSNKAktie& k) { s += k.m_Wert; });
        if (inner == 0) inner = erbe.m_objSetERBErbfallkostenSonst.ForEach([&](ERBSNKAktie& k) { s += k.m_Wert; });
    });
    sum = 0;
    if (rc != 0) return rc;
    if (inner != 0) return inner;
    sum = s;
    return 0;
}

namespace {
// Adds m_Wert of the item a main-return reference yields (nothing without item); false when the
// item could not be read.
bool AddItemWert(ERBVermoegensgegenstandQOnDemand& ref, double& sum, benvar::Status& status) {
    double wert = 0;
    const benvar::Status lese = erbvg::WertAusGegenstand(ref, wert);
    if (!lese.ok()) {
        status = lese;
        return false;
    }
    sum += wert;
    return true;
}
}  // namespace

int ERBStErklAlternative::GesamterwerbTeile(double& inland, double& items, benvar::Status& status) {
    inland = items = 0;
    // Without a main return record (an alternative stored without one) there are no category
    // items and no hand-entered values: the computed totals apply.
    ERBSt1* st1 = m_pobjERBSt1;
    if (st1) {
        for (ERBVermoegensgegenstandQOnDemand* ref :
             {&st1->m_odZahlungsmittel, &st1->m_odEdelmetalle, &st1->m_odHausrat, &st1->m_odAndereGegenstaende, &st1->m_odSonstigeRechte,
              &st1->m_odLaFoAusland, &st1->m_odGVAusland, &st1->m_odBVAusland})
            if (!AddItemWert(*ref, items, status)) return kMapSetLesefehler;
    }
    // Domestic categories: a hand-entered value (its item) replaces the computed total.
    bool ok = true;
    auto domestic = [&](unsigned short ERBSt1::*flag, ERBVermoegensgegenstandQOnDemand ERBSt1::*ref, double total) {
        if (!ok) return;
        if (st1 && st1->*flag)
            ok = AddItemWert(st1->*ref, items, status);
        else
            inland += total;
    };
    domestic(&ERBSt1::m_bManuellLaFoInlandWert, &ERBSt1::m_odLaFoInland, m_LaFoWertInland);
    domestic(&ERBSt1::m_bManuellGVInlandWert, &ERBSt1::m_odGVInland, m_GVWertInland);
    domestic(&ERBSt1::m_bManuellBVInlandWert, &ERBSt1::m_odBVInland, m_BVWertInland);
    domestic(&ERBSt1::m_bManuellKAPAnteilWert, &ERBSt1::m_odKAPAnteil, m_KapAnteilwert);
    return ok ? 0 : kMapSetLesefehler;
}

int ERBStErklAlternative::GetGesamterwerb(double& gesamt, benvar::Status& status) {
    gesamt = 0;
    double inland = 0, items = 0;
    if (const int rc = GesamterwerbTeile(inland, items, status); rc != 0) return rc;
    // Gross value: no third-country totals, no debts, no costs.
    gesamt = inland + m_SummeAktien + m_SummeBankguthaben + m_SummeBausparguthaben + m_SummeSteuererstattung + m_SummeKapitalforderung +
             m_SummeZinsen + m_SummeSonstForderung + m_SummeVersicherungen + m_SummeWkBezuege + m_SummeVermoegenAusserh + items;
    return 0;
}

namespace {
// Adds the values of the estate items of every line of `set` (a line without item adds
// nothing); false, and why in `status`, when the set or an item could not be read.
template <class SetT>
bool AddZeilenWerte(SetT& set, double& sum, benvar::Status& status) {
    bool ok = true;
    const int rc = set.ForEach([&](auto& zeile) {
        if (ok) ok = AddItemWert(zeile.m_odERBVermoegensgegenstand, sum, status);
    });
    if (rc != 0) {
        status = set.ReadErrorFor(rc);
        return false;
    }
    return ok;
}
}  // namespace

int ERBStErklAlternative::GetGesamterwerbAusZeilen(double& gesamt, benvar::Status& status) {
    gesamt = 0;
    double inland = 0, items = 0;
    if (const int rc = GesamterwerbTeile(inland, items, status); rc != 0) return rc;
    // The asset lines in the order the computation walks them; every line counts, also one that
    // goes to an acquirer by a contract in favour of a third party (the computation adds it to
    // that acquirer's other acquisitions).
    double zeilen = 0;
    const bool ok = AddZeilenWerte(m_objSetERBAktien, zeilen, status) && AddZeilenWerte(m_objSetERBBankguthaben, zeilen, status) &&
                    AddZeilenWerte(m_objSetERBBausparguthaben, zeilen, status) &&
                    AddZeilenWerte(m_objSetERBSteuererstattung, zeilen, status) && AddZeilenWerte(m_objSetERBKapFord, zeilen, status) &&
                    AddZeilenWerte(m_objSetERBSonstFord, zeilen, status) && AddZeilenWerte(m_objSetERBZinsen, zeilen, status) &&
                    AddZeilenWerte(m_objSetERBVersicherungen, zeilen, status) && AddZeilenWerte(m_objSetERBWkBezuege, zeilen, status);
    if (!ok) return kMapSetLesefehler;
    gesamt = inland + zeilen + items;
    return 0;
}

void ERBStErklAlternative::GetGGWsFeststellung(std::vector<ERBVermoegensgegenstand*>& items) {
    benvar::Status status;
    GetGGWsFeststellung(items, status);
}

int ERBStErklAlternative::GetGGWsFeststellung(std::vector<ERBVermoegensgegenstand*>& items, benvar::Status& status) {
    // The items of the 2009-law business valuations first, then those of the farm valuations and
    // of the plots, every record counted whatever its link flag and location. The items stay
    // valid while this alternative holds its sets open.
    status = benvar::Status::Ok();
    Feststellungsliste liste(items);
    auto feststellung = [&](auto& rec) {
        if (!status.ok()) return;
        ERBVermoegensgegenstand* item = nullptr;
        if (rec.m_odERBVermoegensgegenstand.GetReferenz(item) != 0) {
            status = rec.m_odERBVermoegensgegenstand.GetReadError();
            return;
        }
        if (!item) return;
        liste.Append(item);
        rec.m_odERBVermoegensgegenstand.Unget(item);
    };
    int rc = m_objSetERBSNKBV2009.ForEach([&](ERBSNKBV2009& bv) { feststellung(bv); });
    if (rc != 0) {
        status = m_objSetERBSNKBV2009.GetReadError();
    } else if (status.ok()) {
        rc = m_objSetERBSNKBBW202009.ForEach([&](ERBSNKBBW202009& farm) { feststellung(farm); });
        if (rc != 0) status = m_objSetERBSNKBBW202009.GetReadError();
    }
    if (rc == 0 && status.ok()) {
        rc = m_objSetERBBBW2.ForEach([&](ERBSNKBBW2& plot) { feststellung(plot); });
        if (rc != 0) status = m_objSetERBBBW2.GetReadError();
    }
    if (rc == 0 && status.ok()) return 0;
    if (status.ok()) status = benvar::Status::Error(kMapSetLesefehler, "Ein bewerteter Vermögensgegenstand konnte nicht gelesen werden.");
    return kMapSetLesefehler;
}
