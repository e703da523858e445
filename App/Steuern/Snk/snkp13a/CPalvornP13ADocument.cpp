// The older-law relief annex of a gift: the recipient, the automatic values, the print page and
// the store of the whole gift in one step.
#include "CPalvornP13ADocument.h"

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVermoegensgegenstand.h"
#include "Entlastungsanlage.h"
#include "MandantenSchenkung.h"
#include "PalvornTarifExport.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuerAnlageTeile.h"
#include "law/Rechtsperiode.h"
#include "mfc/Trace.h"

namespace {

// The recipient's row in an acquirer set: the first whose name and first name equal the gift's
// (both exact). `fehler` is set when the set cannot be read.
template <class Fn>
bool ImErwerberSet(ERBSNKErwerberSet& set, const MandantenSchenkung& s, bool& fehler, Fn fn) {
    bool gefunden = false;
    const int rc = set.ForEach([&](ERBSNKErwerber& e) {
        if (gefunden || e.m_Name.Str() != s.m_BeschenkterName.Str() || e.m_Vorname.Str() != s.m_BeschenkterVorname.Str()) return;
        gefunden = true;
        fn(e);
    });
    if (rc != 0) fehler = true;
    return gefunden;
}

// The values the annex works out, gathered apart so that a walk that fails changes nothing.
struct Werte {
    PtString firma, lafo, kapg;
    double bv = 0, bvErmittelt = 0, lafoWert = 0, schuldenLaFo = 0, auflagenLaFo = 0, auflagenLaFoP25 = 0;
    double kapBeteiligung = 0, kapWert = 0, kapSchulden = 0, auflagenKapG = 0, auflagenKapGP25 = 0;
};

}  // namespace

CPalvornP13ADocument::CPalvornP13ADocument() {
    SetTitle(kTitel);
    m_Seiten = {"Steuerentl. §§13a,19a SchenkStG", 2, kFormKey, "Die Anlage Steuerentlastungen konnte"};
    if (SteuTraceOn()) SteuTrace("CPalvornP13ADocument angelegt");
}

CPalvornP13ADocument::~CPalvornP13ADocument() {
    if (SteuTraceOn()) SteuTrace("CPalvornP13ADocument freigegeben");
}

int CPalvornP13ADocument::SetErwerber() {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    m_pErwerber = alt ? alt->m_pobjBeschenkter : nullptr;
    return 0;
}

int CPalvornP13ADocument::OnNewDocument() {
    if (!ActivateChild()) return 0;
    SetErwerber();
    // The values worked out on opening are stored with the annex; a project open only for
    // reading stores nothing.
    if (!IsNurLesen()) SetModifiedFlag(1);
    return CPalvornDocument::OnNewDocument();
}

bool CPalvornP13ADocument::Recht2009() const { return palvorn::Recht2009(GetSchenkStErklAlternative()); }

bool CPalvornP13ADocument::HatP19a() const {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    if (!alt || alt->m_VerwandVerhaeltnis < 0) return false;
    const int klasse = SchenkGetSteuerklasse(alt->m_VerwandVerhaeltnis);
    return klasse == 2 || klasse == 3;
}

namespace {

constexpr const char* kNichtGelesen =
    "Die Vermögensaufstellungen der Schenkung konnten nicht gelesen werden; die Werte der Anlage bleiben unverändert.";

// Walks a set; a set that cannot be read marks the walk as failed.
template <class Set, class Fn>
void Durchlaufe(Set& set, bool& fehler, Fn fn) {
    if (set.ForEach(fn) != 0) fehler = true;
}

// The recipient's part of a record from the acquirer set of its separate determination: the
// percentage, else the fraction, else the nominal amount held against `nennkapital`, as a
// percentage; 0 when the recipient is not in the set.
double ErwerberProzent(ERBSNKErwerberSet* set, const MandantenSchenkung* s, bool& fehler, double nennkapital = 0) {
    double prozent = 0;
    if (!set || !s) return prozent;
    ImErwerberSet(*set, *s, fehler, [&](ERBSNKErwerber& e) {
        if (e.m_AnteilProzent != 0)
            prozent = e.m_AnteilProzent;
        else if (e.m_AnteilNenner != 0)
            prozent = static_cast<double>(e.m_AnteilZaehler) / static_cast<double>(e.m_AnteilNenner) * 100;
        else if (e.m_AnteilWert != 0 && nennkapital != 0)
            prozent = e.m_AnteilWert / nennkapital * 100;
    });
    return prozent;
}

// Typed by hand: only the statements' name and the computed business value are worked out, and
// a renunciation empties what it renounces. False (nothing changed) when a record cannot be read.
bool ManuelleWerte(SchenkStErklAlternative& alt, SchenkPerson& p) {
    const bool verzicht = antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13aP19a>(alt);
    bool fehler = false;
    Werte w;
    if (!verzicht) {
        w.firma = p.m_P13aFirmenname;
        bool erster = true;
        Durchlaufe(alt.m_objSetERBSNKBV2009, fehler, [&](ERBSNKBV2009& b) {
            if (b.m_bIsLinkedToERBSNKSW2009) return;
            w.firma = erster ? b.m_Firmenname : PtString("");
            erster = false;
        });
        // The alternative's business value counts once, whatever the number of statements.
        w.bvErmittelt = alt.m_BVWert + alt.m_ErwerbAusscheidenPersG;
    }
    if (fehler) return false;
    if (verzicht) {
        p.m_P13aFirmenname = "";
        p.m_P13aBVWert = 0;
    } else {
        p.m_P13aFirmenname = w.firma;
        p.m_P13aBVWertErmittelt = w.bvErmittelt;
    }
    if (verzicht || antwort::Ja<&SchenkPerson::m_bVerzichtLaFo>(p)) {
        p.m_P13aLaFo = "";
        p.m_P13aLaFoWert = p.m_P13aSchuldenLaFo = 0;
    }
    if (verzicht || antwort::Ja<&SchenkPerson::m_bVerzichtKapital>(p)) {
        p.m_P13aKapitalgesellschaft = "";
        p.m_P13aKapBeteiligung = p.m_P13aKapitalwert = p.m_P13aKapSchulden = 0;
    }
    return true;
}

// Business assets: the statements of their own (not part of another statement or a share
// valuation) name the line; the alternative's business value counts once.
void Betriebsvermoegen(SchenkStErklAlternative& alt, Werte& w, bool& fehler) {
    entlastung::Namenszeile zeile;
    Durchlaufe(alt.m_objSetERBSNKSt12, fehler, [&](ERBSNKSt12& b) {
        if (b.m_bIsLinkedToERBSNKSt18 || b.m_bIsLinkedToERBSNKSt12) return;
        w.firma = zeile.Text(b.m_Firmenname);
    });
    w.bv = alt.m_BVWert + alt.m_ErwerbAusscheidenPersG;
}

// Farms: each at the annex's fraction and the recipient's share.
void LandUndForst(SchenkStErklAlternative& alt, const MandantenSchenkung* schenkung, Werte& w, bool& fehler) {
    entlastung::Namenszeile zeile;
    Durchlaufe(alt.m_objSetERBSNKBBW20, fehler, [&](ERBSNKBBW20& f) {
        w.lafo = zeile.Text(entlastung::LaFoBezeichnung(f));
        double v = entlastung::LaFoTeile(f);
        if (f.m_Nenner != 0) v = static_cast<double>(f.m_Zaehler) * v / static_cast<double>(f.m_Nenner);
        if (f.m_pobjERBSNKBBW1 && schenkung)
            ImErwerberSet(f.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber, *schenkung, fehler, [&](ERBSNKErwerber& e) {
                if (e.m_AnteilProzent != 0)
                    v = e.m_AnteilProzent / 100 * v;
                else if (e.m_AnteilNenner != 0)
                    v = static_cast<double>(e.m_AnteilZaehler) / static_cast<double>(e.m_AnteilNenner) * v;
            });
        w.lafoWert += entlastung::LaFoWert(f, v);
    });
    w.schuldenLaFo = alt.m_ErwerbsnebenkostenLaFo;
}

// Shares in corporations of more than 25 %: listed holdings and valuations of unlisted shares
// share one name line.
void Kapitalanteile(SchenkStErklAlternative& alt, const MandantenSchenkung* schenkung, Werte& w, bool& fehler) {
    entlastung::Namenszeile zeile;
    auto name = [&](const PtString& firma, double beteiligung) {
        w.kapBeteiligung = zeile.Benannt() ? 0 : beteiligung;
        w.kapg = zeile.Text(firma);
    };
    Durchlaufe(alt.m_objSetERBSNKAktie, fehler, [&](ERBSNKAktie& a) {
        if (!entlastung::Beguenstigt(a.m_Anteil)) return;
        name(a.m_Name, a.m_Anteil);
        w.kapWert += a.m_Wert;
    });
    const bool ab2007 = law::Ab(law::Periode::Recht2007, alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
    Durchlaufe(alt.m_objSetERBSNKSt18, fehler, [&](ERBSNKSt18& s) {
        if (s.m_bIsLinkedToERBSNKSt12 || !entlastung::Beguenstigt(s.m_BeteiligungvH)) return;
        auto item = s.m_odERBVermoegensgegenstand.Fetch();
        if (item.Lesefehler()) fehler = true;
        if (!item) return;
        ERBSNKErwerberSet* set =
            ab2007 ? (s.m_pobjERBSNKBBW1 ? &s.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber : nullptr) : &s.m_objSetERBSNKErwerber;
        w.kapWert += ErwerberProzent(set, schenkung, fehler, s.m_Nennkapital) * item->m_Wert / 100;
        name(s.m_Firmenname, s.m_BeteiligungvH);
    });
    w.kapSchulden = alt.m_ErwerbsnebenkostenKapG;
    w.kapWert += alt.m_ErwerbAusscheidenKapG;
}

// The gift's burdens connected with farms (1) or corporate shares (2), also under a
// renunciation; those deferred under § 25 ErbStG before 2009 apart.
void Auflagen(SchenkStErklAlternative& alt, Werte& w, bool& fehler) {
    for (ERBSNKWkBezuegeSet* set : {&alt.m_objSetLeistAuflagen, &alt.m_objSetNutzAuflagen})
        Durchlaufe(*set, fehler, [&](ERBSNKWkBezuege& b) {
            if (b.m_nSchuldenzusammenhang == 1) {
                w.auflagenLaFo += b.m_Kapitalwert;
                if (antwort::Ja<&ERBSNKWkBezuege::m_bStundung>(b)) w.auflagenLaFoP25 += b.m_Kapitalwert;
            } else if (b.m_nSchuldenzusammenhang == 2) {
                w.auflagenKapG += b.m_Kapitalwert;
                if (antwort::Ja<&ERBSNKWkBezuege::m_bStundung>(b)) w.auflagenKapGP25 += b.m_Kapitalwert;
            }
        });
}

void Uebernimm(const Werte& w, SchenkPerson& p) {
    p.m_P13aFirmenname = w.firma;
    p.m_P13aLaFo = w.lafo;
    p.m_P13aKapitalgesellschaft = w.kapg;
    p.m_P13aBVWert = w.bv;
    p.m_P13aBVWert85 = 0;
    p.m_P13aBVWertErmittelt = 0;
    p.m_P13aLaFoWert = w.lafoWert;
    p.m_P13aLaFoWert85 = 0;
    p.m_P13aSchuldenLaFo = w.schuldenLaFo;
    p.m_P13aAuflagenLaFo = w.auflagenLaFo;
    p.m_P13aAuflagenLaFoP25 = w.auflagenLaFoP25;
    p.m_P13aKapBeteiligung = w.kapBeteiligung;
    p.m_P13aKapitalwert = w.kapWert;
    p.m_P13aKapitalwert85 = 0;
    p.m_P13aKapSchulden = w.kapSchulden;
    p.m_P13aAuflagenKapG = w.auflagenKapG;
    p.m_P13aAuflagenKapGP25 = w.auflagenKapGP25;
}

}  // namespace

bool CPalvornP13ADocument::CalcAuto() {
    m_Hinweis.clear();
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    MandantenSchenkung* schenkung = GetMandantenSchenkung();
    SchenkPerson* p = m_pErwerber;
    if (!alt || !p) return true;
    if (p->m_bManuelleErfassung != 0) {
        if (ManuelleWerte(*alt, *p)) return true;
        m_Hinweis = kNichtGelesen;
        return false;
    }
    // Worked out apart, each group unless renounced, so that a walk that fails changes nothing.
    const bool verzicht = antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13aP19a>(*alt);
    bool fehler = false;
    Werte w;
    if (!verzicht) Betriebsvermoegen(*alt, w, fehler);
    if (!verzicht && !antwort::Ja<&SchenkPerson::m_bVerzichtLaFo>(*p)) LandUndForst(*alt, schenkung, w, fehler);
    if (!verzicht && !antwort::Ja<&SchenkPerson::m_bVerzichtKapital>(*p)) Kapitalanteile(*alt, schenkung, w, fehler);
    Auflagen(*alt, w, fehler);
    // An earlier relieved acquisition (§ 19a ErbStG): the first earlier gift that had one.
    bool entlastet = false;
    PtString entlastetFA, entlastetNr;
    if (HatP19a())
        Durchlaufe(alt->m_objSetERBSNKVorschenk, fehler, [&](ERBSNKVorschenk& v) {
            if (entlastet || v.m_EnthP19ASteuerbeg == 0) return;
            entlastet = true;
            entlastetFA = v.m_FinanzamtID;
            entlastetNr = v.m_Aktenzeichen;
        });
    if (fehler) {
        m_Hinweis = kNichtGelesen;
        return false;
    }
    Uebernimm(w, *p);
    if (entlastet) {
        p->m_bP13aEntlastet.SetzeJa();
        p->m_P13aEntlastetFinanzamtID = entlastetFA;
        p->m_P13aEntlastetSteuernummer = entlastetNr;
    }
    return true;
}

int CPalvornP13ADocument::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CPalvornP13ADocument::OnStoreObject");
    return SpeichereSchenkung(
        m_pErwerber != nullptr, "Es ist keine Schenkung geöffnet.", [this] { return m_pErwerber->StoreMap(3, 0); }, m_StoreError);
}

void CPalvornP13ADocument::GetDocPageInfo(CNPageInfo& info) {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    MandantenSchenkung* s = GetMandantenSchenkung();
    if (!alt || !s || alt->m_SchenkungsDatum.IsEmpty() || Recht2009()) return;
    info.Add(steueranlage::PersonName(s->m_BeschenkterName, s->m_BeschenkterVorname));
}

std::string CPalvornP13ADocument::PrintPage(int page) {
    return std::string(kFormKey) + "_" + std::string(1, static_cast<char>('0' + page)) + "," + std::to_string(page);
}

int CPalvornP13ADocument::PrtSetupPage() {
    const int page = m_nDruckSeite + 1;
    if (page < 1 || page > 2) return 0;
    m_nAktSeite = page;
    ChangePage(PrintPage(page), 1);
    return 1;
}
