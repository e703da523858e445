// The relief list of a gift (§§ 13a, 19a ErbStG): the favoured business assets, farms and shares
// of the recipient with the use and toleration burdens connected with them, those under § 25
// ErbStG in a sublist of their own. One block under § 13a (from 2009 §§ 13a, 13b); a block under
// § 19a when the tax class the computation uses is II or III. Under the 2009 law the business
// rows are the business records of that law and the farm rows the favoured part of its farms
// (§ 13b Abs. 1 ErbStG), as in the inheritance list. Rows are gathered before the first page; a
// sublist longer than a page continues on the next under its titles again (the list base's
// protocol).
#include <vector>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVermoegensgegenstand.h"
#include "ErbStTarif.h"
#include "ListenFolge.h"
#include "MandantenSchenkung.h"
#include "PalvornListen.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "Verschonung.h"
#include "law/Rechtsperiode.h"

using steuerlisten::DruckeSubliste;
using steuerlisten::Folge;
using steuerlisten::kSublisteBV;
using steuerlisten::kSublisteLaFo;
using steuerlisten::Subliste;

namespace {

using Liste = steuerlisten::Postenliste;

struct Listen {
    Liste bv, lafo, kap, nutzung, nutzungP25, kapNutzung, kapNutzungP25;
};

// The recipient's entry among the acquirers of a head record, by the one match of the
// determinations: the client number where the entry came from the recipient, else name, first
// name and birthday. An ambiguous match is refused with its hint, never guessed.
struct Anteil {
    bool gefunden = false;
    double prozent = 0, wert = 0;
};
bool EmpfaengerAnteil(ERBSNKBBW1* kopf, const MandantenSchenkung* gift, const SchenkPerson* person, Anteil& a, std::string& fehler) {
    a = Anteil();
    if (!kopf || !gift) return true;
    ErwerberPerson wer{gift->m_MandantenNrBeschenkter, gift->m_BeschenkterName, gift->m_BeschenkterVorname,
                       person ? person->m_Geburtstag : PtDate()};
    const ErwerberZuordnung z = kopf->FindeErwerber(wer);
    if (z.m_Art == ErwerberZuordnung::Keiner) return true;
    if (z.m_Art == ErwerberZuordnung::Gefunden) {
        if (auto e = kopf->m_objSetERBSNKErwerber.Fetch(z.m_nIndex)) {
            a = {true, e->m_AnteilProzent, e->m_AnteilWert};
            return true;
        }
    }
    fehler = z.m_Hinweis.empty() ? std::string("Ein Erwerber konnte nicht gelesen werden.") : z.m_Hinweis;
    return false;
}

struct Sammler {
    SchenkStErklAlternative& alt;
    SchenkPerson* person;
    const MandantenSchenkung* gift;
    Listen& l;
    std::string fehler;

    bool Manuell() const { return person && person->m_bManuelleErfassung != 0; }
    bool Fehler(const char* was) {
        if (fehler.empty()) fehler = std::string(was) + " konnte nicht gelesen werden.";
        return false;
    }

    // One business row: the item's value, or the recipient's percentage of it.
    template <class Rec>
    void BetriebsZeile(Rec& r, ERBSNKBBW1* kopf, bool& ok) {
        if (!ok) return;
        const auto item = r.m_odERBVermoegensgegenstand.Fetch();
        if (item.Lesefehler()) {
            ok = Fehler("Der Vermögensgegenstand eines Betriebsvermögens");
            return;
        }
        if (!item) return;
        double v = item->m_Wert;
        Anteil e;
        if (!EmpfaengerAnteil(kopf, gift, person, e, fehler)) {
            fehler = "Betriebsvermögen " + r.m_Firmenname.Str() + ": " + fehler;
            ok = false;
            return;
        }
        if (e.gefunden && e.prozent != 0) v = e.prozent / 100.0 * v;
        l.bv.push_back({r.m_Firmenname.Str(), 0, v});
    }

    bool Betriebsvermoegen(bool neu) {
        bool ok = true;
        if (Manuell()) {
            l.bv.push_back({person->m_P13aFirmenname.Str(), 0, person->m_P13aBVWert});
        } else if (neu) {
            const int rc = alt.m_objSetERBSNKBV2009.ForEach([&](ERBSNKBV2009& b) {
                if (!b.m_bIsLinkedToERBSNKSW2009) BetriebsZeile(b, &b.m_objERBSNKBBW1, ok);
            });
            if (rc != 0) ok = Fehler("Ein Betriebsvermögen");
        } else {
            const int rc = alt.m_objSetERBSNKSt12.ForEach([&](ERBSNKSt12& s) {
                if (!s.m_bIsLinkedToERBSNKSt18 && !s.m_bIsLinkedToERBSNKSt12) BetriebsZeile(s, s.m_pobjERBSNKBBW1, ok);
            });
            if (rc != 0) ok = Fehler("Ein Betriebsvermögen");
        }
        if (alt.m_ErwerbAusscheidenPersG != 0)
            l.bv.push_back(
                {"Erwerb bei Ausscheiden eines Gesellschafters aus einer Personengesellschaft", 0, alt.m_ErwerbAusscheidenPersG});
        return ok;
    }

    // The farms valued under the 2009 law: the favoured part of the gift's whole item, none for a
    // farm without favoured part, in a third country or with too many administrative assets.
    bool LaFo2009(bool& ok) {
        const int rc = alt.m_objSetERBSNKBBW202009.ForEach([&](ERBSNKBBW202009& f) {
            if (!ok) return;
            const auto item = f.m_odERBVermoegensgegenstand.Fetch();
            if (item.Lesefehler()) {
                ok = Fehler("Der Vermögensgegenstand eines land- und forstwirtschaftlichen Vermögens");
                return;
            }
            if (!item) return;
            // The gift's whole item is its share.
            const steuercalc::LaFoTeil teil = steuercalc::LaFo2009Teil(
                steuercalc::LaFo2009TeilVon(f, item->m_Wert, antwort::Ja<&SchenkPerson::m_P13abOptionsverschonung>(*person)));
            if (teil.gezaehlt) l.lafo.push_back({f.m_Ort.Str() + "  " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str(), 0, teil.wert});
        });
        return rc == 0 ? ok : Fehler("Ein land- und forstwirtschaftliches Vermögen");
    }

    bool LaFo(bool neu) {
        if (!person || antwort::Ja<&SchenkPerson::m_bVerzichtLaFo>(*person)) return true;
        if (Manuell()) {
            l.lafo.push_back({person->m_P13aLaFo.Str(), 0, person->m_P13aLaFoWert});
            return true;
        }
        bool ok = true;
        if (neu && alt.m_objSetERBSNKBBW202009.GetNum() > 0) return LaFo2009(ok);
        if (alt.m_objSetERBSNKBBW20.GetNum() > 0) {
            const int rc = alt.m_objSetERBSNKBBW20.ForEach([&](ERBSNKBBW20& f) {
                if (!ok) return;
                const auto item = f.m_odERBVermoegensgegenstand.Fetch();
                if (item.Lesefehler()) {
                    ok = Fehler("Der Vermögensgegenstand eines land- und forstwirtschaftlichen Vermögens");
                    return;
                }
                double v = 0;
                if (item) {
                    v = f.m_GrundbesitzwertBetriebsteil + f.m_GrundbesitzwertBetriebswhg;
                    if (f.m_GrundbesitzwertBeguenstigt != 0 && item->m_Wert != 0) v = v * f.m_GrundbesitzwertBeguenstigt / item->m_Wert;
                }
                l.lafo.push_back({f.m_Ort.Str() + "  " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str(), 0, v});
            });
            return rc == 0 ? ok : Fehler("Ein land- und forstwirtschaftliches Vermögen");
        }
        const int rc = alt.m_objSetLaFo.ForEach([&](SNKLaFo& f) { l.lafo.push_back({f.m_Bezeichnung.Str(), 0, f.m_Wert}); });
        return rc == 0 || Fehler("Ein land- und forstwirtschaftliches Vermögen");
    }

    bool Kapital() {
        if (!person || antwort::Ja<&SchenkPerson::m_bVerzichtKapital>(*person)) return true;
        bool ok = true;
        if (Manuell()) {
            l.kap.push_back({person->m_P13aKapitalgesellschaft.Str(), person->m_P13aKapBeteiligung, person->m_P13aKapitalwert});
        } else {
            // A substantial holding: more than 25 percent of the nominal capital (§ 13a Abs. 4 Nr. 3 ErbStG).
            int rc = alt.m_objSetERBSNKAktie.ForEach([&](ERBSNKAktie& a) {
                if (a.m_Anteil > 25.0) l.kap.push_back({a.m_Name.Str(), a.m_Anteil, a.m_Wert});
            });
            if (rc != 0) ok = Fehler("Ein Wertpapier");
            rc = alt.m_objSetERBSNKSt18.ForEach([&](ERBSNKSt18& k) {
                if (!ok || k.m_bIsLinkedToERBSNKSt12 || !(k.m_BeteiligungvH > 25.0)) return;
                const auto item = k.m_odERBVermoegensgegenstand.Fetch();
                if (item.Lesefehler()) {
                    ok = Fehler("Der Vermögensgegenstand einer Anteilsbewertung");
                    return;
                }
                if (!item) return;
                Anteil e;
                if (!EmpfaengerAnteil(k.m_pobjERBSNKBBW1, gift, person, e, fehler)) {
                    fehler = "Anteilsbewertung " + k.m_Firmenname.Str() + ": " + fehler;
                    ok = false;
                    return;
                }
                if (!e.gefunden) return;
                double p = 0;
                if (e.prozent != 0)
                    p = e.prozent;
                else if (e.wert != 0 && k.m_Nennkapital != 0)
                    p = e.wert / k.m_Nennkapital * 100.0;
                l.kap.push_back({k.m_Firmenname.Str(), k.m_BeteiligungvH, p * item->m_Wert / 100.0});
            });
            if (rc != 0) ok = Fehler("Eine Anteilsbewertung");
        }
        if (alt.m_ErwerbAusscheidenKapG != 0)
            l.kap.push_back({"Erwerb bei Ausscheiden eines Gesellschafters aus einer Kapitalgesellschaft", 0, alt.m_ErwerbAusscheidenKapG});
        return ok;
    }

    // § 25 ErbStG was repealed for gifts from 2009: its sublists stay empty then.
    bool Nutzung(bool p25) {
        if (Manuell()) {
            if (person->m_P13aAuflagenLaFo != 0) l.nutzung.push_back({"", 0, person->m_P13aAuflagenLaFo});
            if (p25 && person->m_P13aAuflagenLaFoP25 != 0) l.nutzungP25.push_back({"", 0, person->m_P13aAuflagenLaFoP25});
            if (person->m_P13aAuflagenKapG != 0) l.kapNutzung.push_back({"", 0, person->m_P13aAuflagenKapG});
            if (p25 && person->m_P13aAuflagenKapGP25 != 0) l.kapNutzungP25.push_back({"", 0, person->m_P13aAuflagenKapGP25});
            return true;
        }
        const int rc = alt.m_objSetNutzAuflagen.ForEach([&](ERBSNKWkBezuege& b) {
            const steuerlisten::Posten z{b.m_Bezeichnung.Str(), 0, b.m_Kapitalwert};
            if (b.m_nSchuldenzusammenhang == 1) {
                l.nutzung.push_back(z);
                if (p25 && antwort::Ja<&ERBSNKWkBezuege::m_bStundung>(b)) l.nutzungP25.push_back(z);
            } else if (b.m_nSchuldenzusammenhang == 2) {
                l.kapNutzung.push_back(z);
                if (p25 && antwort::Ja<&ERBSNKWkBezuege::m_bStundung>(b)) l.kapNutzungP25.push_back(z);
            }
        });
        return rc == 0 || Fehler("Eine Nutzungsauflage");
    }
};

constexpr Subliste kNutzung{"Damit zusammenhängende Nutzungs- und Duldungsauflagen", "Bezeichnung", "", 0};
constexpr Subliste kNutzungP25{"darin enthaltenen Belastungen im Sinne des § 25 ErbStG", "Bezeichnung", "", 0};
constexpr Subliste kKap{"Begünstigte Anteile an Kapitalgesellschaften", "Gesellschaft", "Beteiligung in v.H. des Nennkapitals", 2};

}  // namespace

bool SammleSchenkEntlastung(SchenkMainApp* app, SchenkStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle.clear();
    Listen l;
    const MandantenSchenkung* gift = app ? app->GetMandantenSchenkung() : nullptr;
    Sammler s{alt, alt.m_pobjBeschenkter, gift, l, {}};
    const bool vor2009 = !law::Ab(law::Periode::Recht2009, alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
    bool ok = s.Betriebsvermoegen(!vor2009);
    ok = s.LaFo(!vor2009) && ok;
    ok = s.Kapital() && ok;
    ok = s.Nutzung(vor2009) && ok;
    if (!ok) {
        out.m_Fehler = s.fehler;
        return false;
    }
    // Burden rows alone make no block.
    if (l.bv.empty() && l.lafo.empty() && l.kap.empty()) return true;
    Folge f(out.m_Teile.at(0));
    auto block = [&](const char* titel, bool p13a) {
        const int kopf = f.Kopf("Block", {{"Titel 1", titel}});
        if (p13a) DruckeSubliste(f, kopf, kSublisteBV, l.bv);
        DruckeSubliste(f, kopf, kSublisteLaFo, l.lafo);
        if (p13a) DruckeSubliste(f, kopf, kNutzung, l.nutzung);
        if (p13a) DruckeSubliste(f, kopf, kNutzungP25, l.nutzungP25);
        DruckeSubliste(f, kopf, kKap, l.kap);
        DruckeSubliste(f, kopf, kNutzung, l.kapNutzung);
        DruckeSubliste(f, kopf, kNutzungP25, l.kapNutzungP25);
        f.OhneLeerenKopf(kopf);
    };
    block(vor2009 ? "Steuerentlastungen nach § 13a ErbStG" : "Steuerentlastungen nach §§ 13a, 13b  ErbStG", true);
    // § 19a ErbStG: recipients of tax class II and III, by the class the gift computation uses.
    erbst::Stichtag tag;
    tag.datum = alt.m_SchenkungsDatum;
    tag.schenkung = true;
    if (alt.m_VerwandVerhaeltnis >= 0 && erbst::GetSteuerklasse(tag, alt.m_VerwandVerhaeltnis) >= 2)
        block("Steuerentlastungen nach § 19a ErbStG", false);
    return true;
}
