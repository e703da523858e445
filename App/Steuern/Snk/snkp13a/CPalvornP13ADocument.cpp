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
#include "MandantenSchenkung.h"
#include "PalvornTarifExport.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "law/Rechtsperiode.h"
#include "mfc/Trace.h"

namespace {

// The annex text of the module's resources (string 31222).
PtString SieheAnlageblatt() {
    CString text;
    if (!text.LoadString(31222)) return "siehe Anlageblatt";
    return PtString(std::string(text));
}

std::string PersonName(const PtString& name, const PtString& vorname) {
    std::string s = name.Str();
    if (!vorname.IsEmpty()) s += ", " + vorname.Str();
    return s;
}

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

bool CPalvornP13ADocument::CalcAuto() {
    m_Hinweis.clear();
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    MandantenSchenkung* schenkung = GetMandantenSchenkung();
    SchenkPerson* p = m_pErwerber;
    if (!alt || !p) return true;
    bool fehler = false;
    auto walk = [&](auto& set, auto fn) {
        if (set.ForEach(fn) != 0) fehler = true;
    };
    const bool verzicht = alt->m_bVerzichtP13aP19a != 0;
    Werte w;
    if (p->m_bManuelleErfassung != 0) {
        // Typed by hand: only the statements' name and the computed business value are worked out,
        // and a renunciation empties what it renounces.
        if (!verzicht) {
            w.firma = p->m_P13aFirmenname;
            bool erster = true;
            walk(alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009& b) {
                if (b.m_bIsLinkedToERBSNKSW2009) return;
                w.firma = erster ? b.m_Firmenname : PtString("");
                erster = false;
            });
            // The alternative's business value counts once, whatever the number of statements.
            w.bvErmittelt = alt->m_BVWert + alt->m_ErwerbAusscheidenPersG;
        }
        if (fehler) {
            m_Hinweis = "Die Vermögensaufstellungen der Schenkung konnten nicht gelesen werden; die Werte der Anlage bleiben unverändert.";
            return false;
        }
        if (verzicht) {
            p->m_P13aFirmenname = "";
            p->m_P13aBVWert = 0;
        } else {
            p->m_P13aFirmenname = w.firma;
            p->m_P13aBVWertErmittelt = w.bvErmittelt;
        }
        if (verzicht || p->m_bVerzichtLaFo) {
            p->m_P13aLaFo = "";
            p->m_P13aLaFoWert = p->m_P13aSchuldenLaFo = 0;
        }
        if (verzicht || p->m_bVerzichtKapital) {
            p->m_P13aKapitalgesellschaft = "";
            p->m_P13aKapBeteiligung = p->m_P13aKapitalwert = p->m_P13aKapSchulden = 0;
        }
        return true;
    }

    // Business assets: the statements of their own (not part of another statement or a share
    // valuation) name the line; the alternative's business value counts once.
    const PtString kSieheAnlageblatt = SieheAnlageblatt();
    if (!verzicht) {
        bool erster = true;
        walk(alt->m_objSetERBSNKSt12, [&](ERBSNKSt12& b) {
            if (b.m_bIsLinkedToERBSNKSt18 || b.m_bIsLinkedToERBSNKSt12) return;
            w.firma = erster ? b.m_Firmenname : PtString(kSieheAnlageblatt);
            erster = false;
        });
        w.bv = alt->m_BVWert + alt->m_ErwerbAusscheidenPersG;
    }
    // Agricultural and forestry assets: the favoured value, else the value typed, else the
    // farm and dwelling parts, each at the annex's fraction and the recipient's share.
    if (!verzicht && !p->m_bVerzichtLaFo) {
        bool erster = true;
        walk(alt->m_objSetERBSNKBBW20, [&](ERBSNKBBW20& f) {
            w.lafo = erster ? PtString(f.m_Ort.Str() + "  " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str()) : PtString(kSieheAnlageblatt);
            erster = false;
            double v = f.m_GrundbesitzwertBetriebsteil + f.m_GrundbesitzwertBetriebswhg;
            if (f.m_Nenner != 0) v = static_cast<double>(f.m_Zaehler) * v / static_cast<double>(f.m_Nenner);
            if (f.m_pobjERBSNKBBW1 && schenkung)
                ImErwerberSet(f.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber, *schenkung, fehler, [&](ERBSNKErwerber& e) {
                    if (e.m_AnteilProzent != 0)
                        v = e.m_AnteilProzent / 100 * v;
                    else if (e.m_AnteilNenner != 0)
                        v = static_cast<double>(e.m_AnteilZaehler) / static_cast<double>(e.m_AnteilNenner) * v;
                });
            double r = f.m_GrundbesitzwertManuell != 0 ? f.m_GrundbesitzwertManuell : v;
            if (f.m_GrundbesitzwertBeguenstigt != 0) r = f.m_GrundbesitzwertBeguenstigt;
            w.lafoWert += r;
        });
        w.schuldenLaFo = alt->m_ErwerbsnebenkostenLaFo;
    }
    // Shares in corporations of more than 25 % (§ 13a Abs. 4 Nr. 3 ErbStG before 2009): listed
    // holdings and valuations of unlisted shares share one name line.
    if (!verzicht && !p->m_bVerzichtKapital) {
        bool erster = true;
        auto name = [&](const PtString& firma, double beteiligung) {
            w.kapg = erster ? firma : PtString(kSieheAnlageblatt);
            w.kapBeteiligung = erster ? beteiligung : 0;
            erster = false;
        };
        walk(alt->m_objSetERBSNKAktie, [&](ERBSNKAktie& a) {
            if (!(a.m_Anteil > 25.0)) return;
            name(a.m_Name, a.m_Anteil);
            w.kapWert += a.m_Wert;
        });
        const bool ab2007 = law::Ab(law::Periode::Recht2007, alt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
        walk(alt->m_objSetERBSNKSt18, [&](ERBSNKSt18& s) {
            if (s.m_bIsLinkedToERBSNKSt12 || !(s.m_BeteiligungvH > 25.0)) return;
            auto item = s.m_odERBVermoegensgegenstand.Fetch();
            if (item.Lesefehler()) fehler = true;
            if (!item) return;
            double anteil = 0;
            ERBSNKErwerberSet* set =
                ab2007 ? (s.m_pobjERBSNKBBW1 ? &s.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber : nullptr) : &s.m_objSetERBSNKErwerber;
            if (set && schenkung)
                ImErwerberSet(*set, *schenkung, fehler, [&](ERBSNKErwerber& e) {
                    if (e.m_AnteilProzent != 0)
                        anteil = e.m_AnteilProzent;
                    else if (e.m_AnteilNenner != 0)
                        anteil = static_cast<double>(e.m_AnteilZaehler) / static_cast<double>(e.m_AnteilNenner) * 100;
                    else if (e.m_AnteilWert != 0 && s.m_Nennkapital != 0)
                        anteil = e.m_AnteilWert / s.m_Nennkapital * 100;
                });
            w.kapWert += anteil * item->m_Wert / 100;
            name(s.m_Firmenname, s.m_BeteiligungvH);
        });
        w.kapSchulden = alt->m_ErwerbsnebenkostenKapG;
        w.kapWert += alt->m_ErwerbAusscheidenKapG;
    }
    // The gift's burdens connected with farms (1) or corporate shares (2), also under a
    // renunciation; those deferred under § 25 ErbStG before 2009 apart.
    for (ERBSNKWkBezuegeSet* set : {&alt->m_objSetLeistAuflagen, &alt->m_objSetNutzAuflagen})
        walk(*set, [&](ERBSNKWkBezuege& b) {
            if (b.m_nSchuldenzusammenhang == 1) {
                w.auflagenLaFo += b.m_Kapitalwert;
                if (b.m_bStundung) w.auflagenLaFoP25 += b.m_Kapitalwert;
            } else if (b.m_nSchuldenzusammenhang == 2) {
                w.auflagenKapG += b.m_Kapitalwert;
                if (b.m_bStundung) w.auflagenKapGP25 += b.m_Kapitalwert;
            }
        });
    // An earlier relieved acquisition (§ 19a ErbStG): the first earlier gift that had one.
    bool entlastet = false;
    PtString entlastetFA, entlastetNr;
    if (HatP19a())
        walk(alt->m_objSetERBSNKVorschenk, [&](ERBSNKVorschenk& v) {
            if (entlastet || v.m_EnthP19ASteuerbeg == 0) return;
            entlastet = true;
            entlastetFA = v.m_FinanzamtID;
            entlastetNr = v.m_Aktenzeichen;
        });
    if (fehler) {
        m_Hinweis = "Die Vermögensaufstellungen der Schenkung konnten nicht gelesen werden; die Werte der Anlage bleiben unverändert.";
        return false;
    }
    p->m_P13aFirmenname = w.firma;
    p->m_P13aLaFo = w.lafo;
    p->m_P13aKapitalgesellschaft = w.kapg;
    p->m_P13aBVWert = w.bv;
    p->m_P13aBVWert85 = 0;
    p->m_P13aBVWertErmittelt = 0;
    p->m_P13aLaFoWert = w.lafoWert;
    p->m_P13aLaFoWert85 = 0;
    p->m_P13aSchuldenLaFo = w.schuldenLaFo;
    p->m_P13aAuflagenLaFo = w.auflagenLaFo;
    p->m_P13aAuflagenLaFoP25 = w.auflagenLaFoP25;
    p->m_P13aKapBeteiligung = w.kapBeteiligung;
    p->m_P13aKapitalwert = w.kapWert;
    p->m_P13aKapitalwert85 = 0;
    p->m_P13aKapSchulden = w.kapSchulden;
    p->m_P13aAuflagenKapG = w.auflagenKapG;
    p->m_P13aAuflagenKapGP25 = w.auflagenKapGP25;
    if (entlastet) {
        p->m_bP13aEntlastet = 1;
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

bool CPalvornP13ADocument::SaveModified() { return SpeichereVorDemSchliessen("Die Anlage Steuerentlastungen konnte", m_StoreError); }

void CPalvornP13ADocument::GetDocInfo(CNDocInfo& info) {
    info.SetTitle("Steuerentl. §§13a,19a SchenkStG");
    info.AddPage("Seite 1");
    info.AddPage("Seite 2");
}

void CPalvornP13ADocument::GetDocPageInfo(CNPageInfo& info) {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    MandantenSchenkung* s = GetMandantenSchenkung();
    if (!alt || !s || alt->m_SchenkungsDatum.IsEmpty() || Recht2009()) return;
    info.Add(PersonName(s->m_BeschenkterName, s->m_BeschenkterVorname));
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

bool CPalvornP13ADocument::OnCommand(unsigned id) {
    if (id == kSeite1)
        OnSeite1();
    else if (id == kSeite2)
        OnSeite2();
    else
        return false;
    return true;
}
