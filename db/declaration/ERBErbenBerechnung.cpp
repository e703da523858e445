// Computations of the acquirer: creditable foreign tax (§ 21 ErbStG), other acquisitions and
// contracts in favour of third parties from its shares, sub-legacies owed to it by recurring
// benefits, and the special pension allowance (§ 17 ErbStG). None rounds, except the allowance
// expressed in the other currency (to the cent); only RemoveERBAnteil stores the acquirer.
#include <algorithm>
#include <atomic>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "law/Date.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"
#include "law/Waehrung.h"

namespace {

// Names of debt items: a share in them lowers the other acquisitions.
struct Prefix {
    const char* text;
    int len;  // characters
};
constexpr Prefix kSchuldPosten[] = {
    {"Darlehensschuld", 15},
    {"Steuerschulden", 14},
    {"Sonstige Verbindlichkeit", 24},
    {"Erbfallkosten", 13},
};

bool IsSchuldPosten(const PtString& name) {
    for (const Prefix& p : kSchuldPosten)
        if (name.Left(p.len) == p.text) return true;
    return false;
}

// § 17 ErbStG: row 0 none, 1 spouse or registered life partner, 2-6 the child bands
// (data/law/erbst_betraege.csv).
constexpr law::Groesse kFreibetrag[] = {law::Groesse::P17Ehegatte,  law::Groesse::P17Ehegatte,  law::Groesse::P17KindBis5,
                                        law::Groesse::P17KindBis10, law::Groesse::P17KindBis15, law::Groesse::P17KindBis20,
                                        law::Groesse::P17KindBis27};

// Birthday of the child in the year it reaches `years`; a child born on 29 February has it on
// 1 March in other years (§ 188 Abs. 3 BGB: the year of life ends with the last day of February).
law::Date Geburtstag(const PtDate& birth, int years) {
    law::Date d{birth.GetYear() + years, birth.GetMonth(), birth.GetDay()};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.month == 2 && d.day == 29 && !leap) d = {d.year, 3, 1};
    return d;
}

// § 17 Abs. 2 ErbStG by the exact age on the taxation date: "bis zu 5 Jahren" holds up to and
// including the fifth birthday, "mehr als 5 bis zu 10 Jahren" from the day after it up to and
// including the tenth, and so on; the allowance ends with the completion of the 27th year of
// life, so on the 27th birthday there is none.
int KindZeile(const PtDate& birth, const PtDate& taxDate) {
    const law::Date day{taxDate.GetYear(), taxDate.GetMonth(), taxDate.GetDay()};
    if (day <= Geburtstag(birth, 5)) return 2;
    if (day <= Geburtstag(birth, 10)) return 3;
    if (day <= Geburtstag(birth, 15)) return 4;
    if (day <= Geburtstag(birth, 20)) return 5;
    if (day < Geburtstag(birth, 27)) return 6;
    return 0;
}

std::atomic<long long> g_AnteileNeuberechnet{0};

// The other acquisitions of a heir, share by share in the order of its shares.
struct SonstigeErwerbe {
    double vermaechtnis = 0;
    double zugDritter = 0;
    void Anteil(const ERBVermoegensgegenstand& item, bool fest, double prozent) {
        if (item.m_bVertragZugDritter != 0) {
            // A contract in favour of a third party: the full value, whatever the share.
            zugDritter += item.m_Wert;
        } else if (fest) {
            const double a = item.m_Wert * prozent / 100;
            if (IsSchuldPosten(item.m_Bezeichnung))
                vermaechtnis -= a;
            else
                vermaechtnis += a;
        }
    }
};

// Walks the heir's shares as a read walk does, for the recompute at the end of a pass: a share
// without a map whose item the pass has read goes to `werte` with its stored values (the item,
// whether it is fixed, its percentage), every other one to `nimm` through its map (one open
// already, or one made and let go again). 0, or the read error that stopped the walk.
template <class Nimm, class Werte>
int AnteileOhneMapsLesen(ERBAnteilSet& shares, ERBVerteilungsLauf& lauf, Nimm nimm, Werte werte) {
    static const int kSonstig = kordavel::BetragIndex(ERBAnteil::Layout(), "m_SonstigerErwerb");
    static const int kProzent = kordavel::MemberIndex(ERBAnteil::Layout(), kordavel::MemberKind::kPROZENT, "m_Anteilprozent");
    for (int k = 0;; ++k) {
        MapBase* map = nullptr;
        const StFormularDimension* objekt = nullptr;
        if (const int rc = shares.PeekElement(k, map, objekt); rc != 0) return rc == kMapSetEnde ? 0 : rc;
        if (map) {
            nimm(*static_cast<ERBAnteil*>(map));
            continue;
        }
        if (!objekt) continue;  // a marked share
        if (const ERBVermoegensgegenstand* item = lauf.GelesenerGegenstand(*objekt)) {
            // As ERBAnteil::IsFixed reads it from the map.
            const double sonstig = objekt->GetBetrag(kSonstig);
            const bool fest = sonstig != 0.0 || (objekt->GetFlagWord(FT_BETRAG, kSonstig, 0) & kMemberFlagGetippteNull) != 0;
            werte(*item, fest, objekt->GetProzent(kProzent));
            continue;
        }
        bool opened = false;
        if (const int rc = shares.baseGetToRead(map, k, opened); rc != 0) return rc == kMapSetEnde ? 0 : rc;
        if (!map) continue;
        nimm(*static_cast<ERBAnteil*>(map));
        shares.baseUngetRead(map, opened);
    }
}

}  // namespace

long long ERBErben::AnteileNeuberechnet() { return g_AnteileNeuberechnet.load(std::memory_order_relaxed); }

int ERBErben::Calc(PtDate /*date*/) { return CalcAnrechenbareAuslErbschaftssteuer(); }

int ERBErben::CalcAnrechenbareAuslErbschaftssteuer() {
    double sum = 0;
    const int rc = m_objSetERBAuslaendischeERBSt.ForEach([&](AuslaendischeERBSNKSt& e) { sum += e.m_Steuer; });
    if (rc == 0) m_SummeAuslERBSt = sum;
    return rc;
}

int ERBErben::CalcSonstigeErwerbe(ERBVerteilungsLauf* lauf) {
    SonstigeErwerbe summen;
    int itemRc = 0;
    long long gelesen = 0;
    auto nimm = [&](ERBAnteil& share) {
        ++gelesen;
        ERBAnteilEx* ex = share.m_pobjERBAnteilEx;
        if (itemRc != 0 || !ex) return;
        // At the end of a pass many heirs walk their shares of the same items: each item is
        // fetched once.
        ERBVermoegensgegenstand* item = lauf ? lauf->GelesenerGegenstand(share) : nullptr;
        decltype(ex->m_odVermoegensgegenstand.Fetch()) held;
        if (!item) {
            held = ex->m_odVermoegensgegenstand.Fetch();
            if (held.Lesefehler()) {
                itemRc = held.Code();  // an unreadable item is not an item without value
                return;
            }
            item = held.get();
            if (!item) return;
            if (lauf) lauf->GegenstandGelesen(item);
        }
        summen.Anteil(*item, share.IsFixed(), share.m_Anteilprozent);
    };
    auto werte = [&](const ERBVermoegensgegenstand& item, bool fest, double prozent) {
        ++gelesen;
        if (itemRc == 0) summen.Anteil(item, fest, prozent);
    };
    // Only reads the shares: a loaded heir's shares need no map kept for this, and at the end of
    // a pass those without a map get none made (their values are read from their objects).
    const int rc =
        lauf && lauf->ImAbschluss() ? AnteileOhneMapsLesen(m_objSetERBAnteil, *lauf, nimm, werte) : m_objSetERBAnteil.ReadEach(nimm);
    g_AnteileNeuberechnet.fetch_add(gelesen, std::memory_order_relaxed);
    if (rc != 0) return rc;
    if (itemRc != 0) return itemRc;
    m_ErwerbZugDritter = summen.zugDritter;
    m_ErwerbVermaechtnis = summen.vermaechtnis + m_ErwerbUntervermaechtnis;
    return 0;
}

int ERBErben::CalcUntervermaechtnis(ERBStErklAlternative* alternative) {
    PtString name = m_Name;
    if (!m_Vorname.IsEmpty()) name = m_Name + PtString(", ") + m_Vorname;
    if (name.IsEmpty() || !alternative) {
        m_ErwerbUntervermaechtnis = 0;
        return 0;
    }

    double sum = 0;
    int inner = 0;
    auto collect = [&](ERBSNKWkBezuegeSet& set) {
        if (inner != 0) return;
        inner = set.ForEach([&](ERBSNKWkBezuege& b) {
            if (b.m_Schuldner == name) sum += b.m_Kapitalwert;
        });
    };
    const int rc = alternative->m_objSetERBErben.ForEach([&](ERBErben& h) {
        collect(h.m_objSetERBErwerberWkBezuege);
        collect(h.m_objSetERBErwerberWkBezuegeSonst);
    });
    if (rc != 0) return rc;
    if (inner != 0) return inner;
    m_ErwerbUntervermaechtnis = sum;
    return 0;
}

int ERBErben::CalcVersorgungsfreibetrag(ERBStErklAlternative* alternative) {
    int row = 0;
    if (m_VerwandVerhaeltnis == kEhegatte || m_VerwandVerhaeltnis == kLebenspartner) {
        row = 1;
    } else if (m_VerwandVerhaeltnis == kKind && alternative) {
        row = KindZeile(m_Geburtstag, alternative->m_Besteuerungszeitpunkt);
    }

    // The law in force at the taxation date gives the amount; the declaration's currency the
    // unit it is expressed in (at the fixed rate of law/Waehrung.h).
    law::Date datum;
    bool inEuro = true;
    if (alternative) {
        datum = LawDate(alternative->m_Besteuerungszeitpunkt);
        inEuro = alternative->m_BetragInEuro != 0;
    }
    std::string hinweis;
    double max = 0;
    if (row != 0) {
        const law::TableValue v = law::Gesetzesbetrag(kFreibetrag[row], datum, inEuro);
        // A figure the table lacks gives no allowance and says so: the result is provisional.
        if (!v.found) hinweis = "Versorgungsfreibetrag vorläufig: " + v.missing;
        max = v.value;
    }

    // § 17 Abs. 1 Satz 2, Abs. 2 Satz 2 ErbStG: reduced by the capital value of the pensions.
    // A capital value resting on a missing published figure makes the allowance provisional.
    double freibetrag = max;
    int lesefehler = 0;
    const int rc = m_objSetERBVersFb.ForEach([&](ERBVersFb& v) {
        freibetrag -= v.m_Kapitalwert;
        if (alternative) {
            v.m_nOptionRecht2009 = alternative->m_bBerechnungRecht2009;
            const std::string fehlt = v.FehlenderTabellenwert(alternative->m_Besteuerungszeitpunkt);
            // A person that cannot be read leaves the capital value unknown: no allowance.
            if (!v.m_Lesefehler.ok() && lesefehler == 0) lesefehler = kMapSetLesefehler;
            if (!fehlt.empty() && hinweis.empty())
                hinweis = "Versorgungsfreibetrag vorläufig: Kapitalwert eines Versorgungsbezugs ohne Tabellenwert (" + fehlt + ")";
        }
    });
    if (rc != 0) return rc;
    if (lesefehler != 0) return lesefehler;
    m_MaxFreibetrag = max;
    m_Versorgungsfreibetrag = freibetrag < 0 ? 0 : freibetrag;
    m_VersorgungsfreibetragHinweis = hinweis;
    return 0;
}

int ERBErben::RemoveERBAnteil(ERBAnteil* share, ERBVerteilungsLauf* lauf) {
    if (!share) return -1;
    bool found = false;
    // Within a pass that has read all of the heir's shares (none stands unreadable before this
    // one) the share's position comes from the set's ids: a heir losing its share in every item
    // would walk its shares once per item. Trusted only when the set yields this very map there.
    const StSubObjectMengeEintrag* e = m_objSetERBAnteil.GetEintrag();
    if (e && share->GetObject() && lauf && lauf->AnteileGelesen(GetObject())) {
        const PtOidList& ids = e->Elements().Oids();
        const PtOid* at = std::find(ids.begin(), ids.end(), share->GetObject()->GetOid());
        ERBAnteil* s = nullptr;
        if (at != ids.end() && m_objSetERBAnteil.Get(s, static_cast<int>(at - ids.begin())) == 0 && s) {
            if (s == share)
                found = true;  // the set's current element, deleted below
            else
                m_objSetERBAnteil.Unget(s);
        }
    }
    for (int i = 0; !found; ++i) {
        ERBAnteil* s = nullptr;
        const int rc = m_objSetERBAnteil.Get(s, i);
        if (rc == kMapSetEnde) break;
        // The share may stand behind one that cannot be read: not "not found".
        if (rc != 0) return rc;
        if (!s) continue;  // a share marked for deletion
        if (s == share) {
            found = true;
            break;  // still the set's current element; deleted below without release
        }
        m_objSetERBAnteil.Unget(s);
    }
    if (!found) return -1;
    m_objSetERBAnteil.Delete();
    // Within a pass the heir is recomputed once, at its end.
    if (lauf && lauf->Vormerken(this, true)) return 0;
    CalcSonstigeErwerbe();
    StoreMap(0, 0);
    return 0;
}
