// The older-law relief annex document: its own heir, the automatic values, print entries and
// the store.
#include "CQuemP13ADocument.h"

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "Entlastungsanlage.h"
#include "ErbStTarif.h"
#include "SteuerAnlageTeile.h"
#include "dolmar/Dolmar.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// The heir's share in an item: its value, its fixed amount of an other acquisition and its
// percentage. False when the heir has none (or the shares cannot be read).
struct Anteil {
    double wert = 0, sonstiger = 0, prozent = 0;
};
bool AnteilDesErben(ERBVermoegensgegenstand& item, ERBErben& erbe, Anteil& out) {
    const StFormularDimension* h = erbe.GetObject();
    if (!h) return false;
    bool gefunden = false;
    // ForEach runs through all shares, so the flag makes the first match count and later ones pass
    // unread.
    item.m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
        if (gefunden) return;
        ERBAnteilEx* ex = a.m_pobjERBAnteilEx;
        const StSubObjectMengeEintrag* e = ex ? ex->m_odErben.GetEintrag() : nullptr;
        // Compares stored object ids, so the heir behind a share need not be loaded. Only the
        // first id of the entry is looked at.
        if (e && e->Elements().GetOidAt(0) == h->GetOid()) {
            out = {a.m_Anteilwert, a.m_SonstigerErwerb, a.m_Anteilprozent};
            gefunden = true;
        }
    });
    return gefunden;
}

// The estate item of a record, held for the call.
template <class R>
auto Gegenstand(R& r) {
    return r.m_odERBVermoegensgegenstand.Fetch();
}

}  // namespace

CQuemP13ADocument::CQuemP13ADocument() {
    SetTitle("Anlage Steuerentlastungen");
    m_Seiten = {"Steuerentl. §§13a,19a ErbStG", 2, "anlent", "Die Anlage Steuerentlastungen konnte"};
    if (SteuTraceOn()) SteuTrace("CQuemP13ADocument angelegt");
}

CQuemP13ADocument::~CQuemP13ADocument() {
    Halte(nullptr);
    if (SteuTraceOn()) SteuTrace("CQuemP13ADocument freigegeben");
}

// Takes the new reference before giving up the old one. The same heir again changes nothing, and
// null simply lets the current one go.
void CQuemP13ADocument::Halte(ERBErben* e) {
    if (e == m_pErwerber) return;
    if (e) MapBase::AcquireLayerRef(e);
    if (m_pErwerber) MapBase::ReleaseLayerRef(m_pErwerber);
    m_pErwerber = e;
}

int CQuemP13ADocument::OnNewDocument() {
    if (m_nModus == 1 && !GetApp()) return 1;
    // The heir is set before the base class runs, so that its work already finds him.
    SetErwerber();
    return CQuemDocument::OnNewDocument();
}

int CQuemP13ADocument::SetErwerber() {
    Halte(GetApp() ? GetApp()->GetAktErwerber() : nullptr);
    return 0;
}

// True for tax classes 2 and 3 only, worked out from the heir's relationship code. Without an heir
// the answer is no.
bool CQuemP13ADocument::HatP19a() const {
    if (!m_pErwerber) return false;
    const int klasse = erbst::GetSteuerklasse(m_pErwerber->m_VerwandVerhaeltnis);
    return klasse == 2 || klasse == 3;
}

namespace {

// Typed by hand: only the other acquisitions of 2009 businesses are worked out, and a
// renunciation empties what it renounces.
void ManuelleWerte(ERBStErklAlternative& alt, ERBErben& e) {
    if (antwort::Ja<&ERBErben::m_bVerzichtP13aP19a>(e)) {
        e.m_P13aFirmennameErbanfall = "";
        e.m_P13aFirmennameSonstige = "";
        e.m_P13aBVWertErbanfall = e.m_P13aBVWertSonstige = 0;
    } else {
        entlastung::Namenszeile zeile;
        // The loop below only adds, so the sum has to start at 0 on each run or it would grow with
        // every recalculation.
        e.m_P13aSonstigeErwerbeAuto = 0;
        alt.m_objSetERBSNKBV2009.ForEach([&](ERBSNKBV2009& b) {
            if (b.m_bIsLinkedToERBSNKSW2009) return;
            auto item = Gegenstand(b);
            double wert = 0;
            // Only a result of 2 counts here, the one Betriebsvermoegen books as inheritance. Any
            // other business leaves name and sum alone.
            if (!item || item->IsSonstigerErwerb(&e, wert) != 2) return;
            // A name already present stays, whether it was typed or came from an earlier business
            // in this loop.
            if (e.m_P13aFirmennameErbanfall.IsEmpty()) e.m_P13aFirmennameErbanfall = zeile.Text(b.m_Firmenname);
            e.m_P13aSonstigeErwerbeAuto += wert;
        });
    }
    if (antwort::Ja<&ERBErben::m_bVerzichtLaFo>(e)) {
        e.m_P13aLaFoErbanfall = "";
        e.m_P13aLaFoSonstige = "";
        e.m_P13aLaFoWertErbanfall = e.m_P13aLaFoWertSonstige = e.m_P13aSchuldenErbanfall = e.m_P13aSchuldenSonstige = 0;
    }
    if (antwort::Ja<&ERBErben::m_bVerzichtKapital>(e)) {
        e.m_P13aKapitalgesellschaftErbanfall = "";
        e.m_P13aKapitalgesellschaftSonstige = "";
        e.m_P13aKapitalanteilErbanfall = e.m_P13aKapitalanteilSonstige = 0;
        e.m_P13aKapitalwertErbanfall = e.m_P13aKapitalwertSonstige = e.m_P13aKapSchuldenErbanfall = e.m_P13aKapSchuldenSonstige = 0;
    }
}

// Clears every field the automatic steps fill, because they add with +=. A new summed field must
// be listed here too: without that, a value of 50,000 would stand at 100,000 after the second run.
void SetzeZurueck(ERBErben& e) {
    for (PtString* t : {&e.m_P13aFirmennameErbanfall, &e.m_P13aFirmennameSonstige, &e.m_P13aLaFoErbanfall, &e.m_P13aLaFoSonstige,
                        &e.m_P13aKapitalgesellschaftErbanfall, &e.m_P13aKapitalgesellschaftSonstige})
        *t = "";
    for (double* d :
         {&e.m_P13aBVWertErbanfall,       &e.m_P13aBVWertErbanfall85,    &e.m_P13aBVWertSonstige,         &e.m_P13aSonstigeErwerbeAuto,
          &e.m_P13aLaFoWertErbanfall,     &e.m_P13aLaFoWertErbanfall85,  &e.m_P13aLaFoWertSonstige,       &e.m_P13aKapitalanteilErbanfall,
          &e.m_P13aKapitalanteilSonstige, &e.m_P13aKapitalwertErbanfall, &e.m_P13aKapitalwertErbanfall85, &e.m_P13aKapitalwertSonstige,
          &e.m_P13aSchuldenErbanfall,     &e.m_P13aSchuldenSonstige,     &e.m_P13aKapSchuldenErbanfall,   &e.m_P13aKapSchuldenSonstige,
          &e.m_P13aAuflagenLaFo,          &e.m_P13aAuflagenLaFoP25,      &e.m_P13aAuflagenKapG,           &e.m_P13aAuflagenKapGP25})
        *d = 0;
}

// Debts connected with farms (code 1) or corporate shares (code 2): the estate's, at the heir's
// share, and the heir's own.
void Schulden(ERBStErklAlternative& alt, ERBErben& e, bool ohneLaFo, bool ohneKapital) {
    // A non-zero other acquisition decides both column and amount. With a share value of 10,000
    // and a fixed amount of 4,000, the 4,000 go to the Sonstige column and the 10,000 are ignored;
    // with a fixed amount of 0, the 10,000 go to the Erbanfall column. Codes other than 1 and 2
    // add nothing.
    auto schuld = [&](int code, ERBVermoegensgegenstand* item) {
        Anteil a;
        if (!item || !AnteilDesErben(*item, e, a)) return;
        const bool sonstig = a.sonstiger != 0;
        const double betrag = sonstig ? a.sonstiger : a.wert;
        if (code == 1 && !ohneLaFo) (sonstig ? e.m_P13aSchuldenSonstige : e.m_P13aSchuldenErbanfall) += betrag;
        if (code == 2 && !ohneKapital) (sonstig ? e.m_P13aKapSchuldenSonstige : e.m_P13aKapSchuldenErbanfall) += betrag;
    };
    alt.m_objSetERBDarlehen.ForEach([&](ERBSNKKapFord& k) {
        // `item` keeps the fetched record held while the lambda works on the bare pointer.
        auto item = Gegenstand(k);
        schuld(k.m_nSchuldenzusammenhang, item.get());
    });
    alt.m_objSetERBSonstVerb.ForEach([&](ERBSNKWkBezuege& w) {
        auto item = Gegenstand(w);
        schuld(w.m_nSchuldenzusammenhang, item.get());
    });
    // The heir's own debts are not split by any share: they count in full, and in the Sonstige
    // column only.
    for (auto* set : {&e.m_objSetERBSchulden, &e.m_objSetERBSchuldenSonst})
        set->ForEach([&](ERBSNKKapFord& k) {
            if (k.m_nSchuldenzusammenhang == 1 && !ohneLaFo) e.m_P13aSchuldenSonstige += k.m_Wert;
            if (k.m_nSchuldenzusammenhang == 2 && !ohneKapital) e.m_P13aKapSchuldenSonstige += k.m_Wert;
        });
}

// Business assets. Only a name by inheritance marks the group as named: every later name, in
// either column, becomes "siehe Anlageblatt".
void Betriebsvermoegen(ERBStErklAlternative& alt, ERBErben& e) {
    entlastung::Namenszeile zeile;
    // `erbanfall` is the sum that inherited businesses go to, and the caller chooses it:
    // m_P13aSonstigeErwerbeAuto under the 2009 law, otherwise m_P13aBVWertErbanfall. An item that
    // cannot be fetched gives 0 and adds nothing.
    auto betrieb = [&](ERBVermoegensgegenstand* item, const PtString& name, double& erbanfall) {
        double wert = 0;
        const int art = item ? item->IsSonstigerErwerb(&e, wert) : 0;
        if (art == 1) {
            // Both columns share one `zeile`. With A acquired otherwise, then B inherited, then C
            // acquired otherwise, the Sonstige name is first "A" and ends as "siehe Anlageblatt",
            // while the Erbanfall name stays "B". The values add up in any case.
            e.m_P13aFirmennameSonstige = zeile.Text(name, false);
            e.m_P13aBVWertSonstige += wert;
        } else if (art == 2) {
            e.m_P13aFirmennameErbanfall = zeile.Text(name);
            erbanfall += wert;
        }
    };
    // The two laws keep their businesses in different sets, and only the set of the law in force
    // is read. Linked records are left out in both.
    if (quem::Recht2009(&alt))
        alt.m_objSetERBSNKBV2009.ForEach([&](ERBSNKBV2009& b) {
            if (b.m_bIsLinkedToERBSNKSW2009) return;
            auto item = Gegenstand(b);
            betrieb(item.get(), b.m_Firmenname, e.m_P13aSonstigeErwerbeAuto);
        });
    else
        alt.m_objSetERBSt12.ForEach([&](ERBSNKSt12& b) {
            if (b.m_bIsLinkedToERBSNKSt18 || b.m_bIsLinkedToERBSNKSt12) return;
            auto item = Gegenstand(b);
            betrieb(item.get(), b.m_Firmenname, e.m_P13aBVWertErbanfall);
        });
}

// Farms: by inheritance at the heir's quota, as another acquisition at his percentage.
void LandUndForst(ERBStErklAlternative& alt, ERBErben& e) {
    entlastung::Namenszeile zeile;
    alt.m_objSetERBBBW20.ForEach([&](ERBSNKBBW20& f) {
        const double v = entlastung::LaFoWert(f, entlastung::LaFoTeile(f));
        auto item = Gegenstand(f);
        Anteil a;
        if (!item || !AnteilDesErben(*item, e, a)) return;
        // The share value only decides that the heir inherits; the amount comes from his quota of
        // the whole farm value. A quota of 1/4 of 200,000 gives 50,000. The test for a zero
        // denominator protects the division.
        if (e.m_nNenner != 0 && a.wert != 0 && a.sonstiger == 0) {
            e.m_P13aLaFoErbanfall = zeile.Text(entlastung::LaFoBezeichnung(f));
            e.m_P13aLaFoWertErbanfall += static_cast<double>(e.m_nZaehler) * v / e.m_nNenner;
        } else if (a.sonstiger != 0) {
            e.m_P13aLaFoSonstige = zeile.Text(entlastung::LaFoBezeichnung(f), false);
            // Here his percentage counts instead of the quota: 30 percent of 200,000 gives 60,000.
            e.m_P13aLaFoWertSonstige += v * a.prozent / 100;
        }
    });
}

// Corporate shares of more than 25 %: listed holdings and valuations of unlisted shares.
void Kapitalanteile(ERBStErklAlternative& alt, ERBErben& e) {
    entlastung::Namenszeile zeile;
    auto anteil = [&](ERBVermoegensgegenstand* item, const PtString& name, double prozent) {
        double wert = 0;
        const int art = item ? item->IsSonstigerErwerb(&e, wert) : 0;
        // Must be read before zeile.Text marks the group as named. One percentage cannot describe
        // several companies, so with inherited holdings of 30 and 40 percent the first writes 30
        // and the second replaces it by 0, while both values are summed.
        const double beteiligung = zeile.Benannt() ? 0 : prozent;
        if (art == 1) {
            e.m_P13aKapitalgesellschaftSonstige = zeile.Text(name, false);
            e.m_P13aKapitalanteilSonstige = beteiligung;
            e.m_P13aKapitalwertSonstige += wert;
        } else if (art == 2) {
            e.m_P13aKapitalgesellschaftErbanfall = zeile.Text(name);
            e.m_P13aKapitalanteilErbanfall = beteiligung;
            e.m_P13aKapitalwertErbanfall += wert;
        }
    };
    alt.m_objSetERBAktien.ForEach([&](ERBSNKAktie& a) {
        if (!entlastung::Beguenstigt(a.m_Anteil)) return;
        auto item = Gegenstand(a);
        anteil(item.get(), a.m_Name, a.m_Anteil);
    });
    alt.m_objSetERBSt18.ForEach([&](ERBSNKSt18& s) {
        // A valuation linked to a business record is left out, as is a holding too small to be
        // favoured.
        if (s.m_bIsLinkedToERBSNKSt12 || !entlastung::Beguenstigt(s.m_BeteiligungvH)) return;
        auto item = Gegenstand(s);
        anteil(item.get(), s.m_Firmenname, s.m_BeteiligungvH);
    });
}

}  // namespace

// Fills the heir's record in one of two ways. With manual entry the typed values stay, apart from
// what ManuelleWerte works out or empties. Otherwise all fields are cleared and summed again from
// the alternative's sets. Without an alternative or an heir nothing changes.
void CQuemP13ADocument::CalcAuto() {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBErben* e = m_pErwerber;
    if (!alt || !e) return;
    if (e->m_P13abManuelleErfassung != 0) {
        ManuelleWerte(*alt, *e);
        return;
    }
    // Everything worked out afresh, each group unless renounced.
    SetzeZurueck(*e);
    // The general renunciation also switches off farms and corporate shares, while the two special
    // ones affect just their own group.
    const bool verzicht = antwort::Ja<&ERBErben::m_bVerzichtP13aP19a>(*e);
    const bool ohneLaFo = verzicht || antwort::Ja<&ERBErben::m_bVerzichtLaFo>(*e);
    const bool ohneKapital = verzicht || antwort::Ja<&ERBErben::m_bVerzichtKapital>(*e);
    // Debts of both groups are collected in one pass, so the flags go in as arguments instead of
    // guarding the call. The four steps write to different fields; only the reset has to come
    // before them.
    Schulden(*alt, *e, ohneLaFo, ohneKapital);
    if (!verzicht) Betriebsvermoegen(*alt, *e);
    if (!ohneLaFo) LandUndForst(*alt, *e);
    if (!ohneKapital) Kapitalanteile(*alt, *e);
}

int CQuemP13ADocument::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CQuemP13ADocument::OnStoreObject");
    // The alternative and the form's record are written together or not at all.
    return SpeichereErklaerung(
        m_pErwerber != nullptr, "Es ist kein Erwerber geöffnet.", "Die Anlage Steuerentlastungen",
        [this] { return GetERBStErklAlternative()->StoreMap(0, 0) == 0 && m_pErwerber->StoreMap(3, 0) == 0; }, m_StoreError);
}

// Under the 2009 law this annex offers no pages. Otherwise every heir gets an entry, without a
// filter, so that an entry's place equals the heir's position in the set.
void CQuemP13ADocument::GetDocPageInfo(CNPageInfo& info) {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!alt || quem::Recht2009(alt)) return;
    const int rc = alt->m_objSetERBErben.ForEach([&](ERBErben& e) { info.Add(steueranlage::PersonName(e.m_Name, e.m_Vorname)); });
    if (rc != 0) info.m_Fehler = alt->m_objSetERBErben.ReadErrorFor(rc).message;
}

// Prints one page for the heir at m_nDruckInstanz by putting him in place of the shown heir for
// the duration of the call. Returns 0 when he cannot be fetched, before anything has been changed,
// and 1 after the page change.
int CQuemP13ADocument::PrtSetupPage() {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBErben* erbe = nullptr;
    if (!alt || alt->m_objSetERBErben.Get(erbe, m_nDruckInstanz) != 0 || !erbe) return 0;
    ERBErben* gezeigt = m_pErwerber;
    // Halte(erbe) gives up the document's reference to the shown heir. This extra one keeps him
    // alive until he is put back, and the release at the end balances it.
    if (gezeigt) MapBase::AcquireLayerRef(gezeigt);
    Halte(erbe);
    // The number on the page counts from 1, the position in the set from 0.
    erbe->m_nErwerberNr = m_nDruckInstanz + 1;
    const int seite = m_nDruckSeite + 1, seiteVorher = m_nAktSeite;
    m_nAktSeite = seite;
    // Print page 0 gives "anlent_1,1" and page 1 gives "anlent_2,2". The digit is built from one
    // character, so this holds for page numbers up to 9.
    ChangePage("anlent_" + std::string(1, static_cast<char>('0' + seite)) + "," + std::to_string(seite), 1);
    // The current page is put back, so that printing does not move the document to another page.
    m_nAktSeite = seiteVorher;
    alt->m_objSetERBErben.Unget(erbe);
    Halte(gezeigt);
    if (gezeigt) MapBase::ReleaseLayerRef(gezeigt);
    return 1;
}
