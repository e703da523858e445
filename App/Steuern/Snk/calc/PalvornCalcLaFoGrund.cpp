// The farms and plots of a gift in its asset list (see PalvornCalcLaFoGrund.h).
#include "PalvornCalcLaFoGrund.h"

#include <algorithm>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "GespeicherteCodes.h"
#include "PalvornCalcGrundbesitz.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "Verschonung.h"
#include "benvar/CTBetrag.h"
#include "law/Rechtsperiode.h"

namespace palvorncalc {
namespace {

struct Liste {
    SchenkStErklAlternative& alt;
    const std::string& name;
    const std::string& vorname;
    bool beschraenkt;
    LaFoGrundLesen& r;

    void Fehler(int code) {
        if (code != 0 && r.rc == 0) r.rc = code;
    }
    // The recipient's part of a value determined for all acquirers of a head record: the first
    // acquirer named like him, with his percentage, else his fraction; none named so, or no
    // recipient: the whole value.
    double Anteil(ERBSNKBBW1* kopf) {
        double faktor = 1.0;
        if (!kopf || (name.empty() && vorname.empty())) return faktor;
        bool gefunden = false;
        Fehler(kopf->m_objSetERBSNKErwerber.ForEach([&](ERBSNKErwerber& w) {
            if (gefunden || w.m_Name.Str() != name || w.m_Vorname.Str() != vorname) return;
            gefunden = true;
            if (w.m_AnteilProzent != 0)
                faktor = w.m_AnteilProzent / 100.0;
            else if (w.m_AnteilNenner != 0)
                faktor = static_cast<double>(w.m_AnteilZaehler) / static_cast<double>(w.m_AnteilNenner);
        }));
        return faktor;
    }
    // One annex: its gift item's text and value times the recipient's part, rounded down. The sum
    // of the category grows by the line; an annex without item gives none.
    template <class Rec>
    double Annex(Rec& rec, ERBSNKBBW1* kopf, double& summe) {
        if (r.rc != 0) return 0;
        auto item = rec.m_odERBVermoegensgegenstand.Fetch();
        Fehler(item.Code());
        if (!item) return 0;
        const double z = CTBetrag(item->m_Wert * Anteil(kopf)).dAbRunden(0);
        summe += z;
        r.zeilen.push_back({item->m_Bezeichnung.Str(), z, 0, Spalten::Steuerwert});
        return z;
    }
    // An item typed on the main return: listed with its value as tax value and, as the other asset
    // lines, with the market value typed beside it (the value itself when none was typed), which
    // the ratio of a mixed gift before 2009 needs.
    void Getippt(ERBSNKVermoegensgegenstandQOnDemand& ref, double verkehrswert = 0) {
        auto item = ref.Fetch();
        Fehler(item.Code());
        if (item) r.zeilen.push_back({item->m_Bezeichnung.Str(), item->m_Wert, verkehrswert != 0 ? verkehrswert : item->m_Wert});
    }
    // The category total: the declaration's own total of an old gift replaces the shown total and
    // its market value; the listed values stay the tax value.
    void Summe(const char* text, double summe, double vor2009) {
        const PtDate& d = alt.m_SchenkungsDatum;
        if (!d.IsEmpty() && !law::Ab(law::Periode::Recht2009, d, law::LeeresDatum::NeuesRecht) && vor2009 != 0) summe = vor2009;
        if (summe != 0) r.zeilen.push_back({text, 0, summe, Spalten::Verkehrswert});
    }

    void Farms(SchenkSt1& st1) {
        if (st1.m_bManuellLaFoInlandWert != 0) {
            Getippt(st1.m_odLaFoManuell, alt.m_LaFoVerkehrswert);
            return;
        }
        double summe = 0;
        const PtDate& d = alt.m_SchenkungsDatum;
        const bool quotenregel = law::Ab(law::Periode::Recht2009, d, law::LeeresDatum::NeuesRecht) &&
                                 !law::Ab(law::Periode::Verschonung2016, d, law::LeeresDatum::NeuesRecht);
        const bool option = alt.m_pobjBeschenkter && antwort::Ja<&SchenkPerson::m_P13abOptionsverschonung>(*alt.m_pobjBeschenkter);
        Fehler(alt.m_objSetERBSNKBBW202009.ForEach([&](ERBSNKBBW202009& f) {
            if (beschraenkt && f.LageImDrittstaat()) return;
            const double z = Annex(f, &f.m_objERBSNKBBW1, summe);
            // A farm in a third country is no domestic farm value: none of it is counted there.
            if (f.LageImDrittstaat()) return;
            // The favoured part of the recipient's line, read as the inheritance reads it.
            steuercalc::LaFo2009TeilEingabe e = steuercalc::LaFo2009TeilVon(f, z, option);
            e.quotenregel = quotenregel;
            const steuercalc::LaFoTeil teil = steuercalc::LaFo2009Teil(e);
            if (teil.teilFehlt) r.fehlendeAngaben.push_back(steuercalc::LaFo2009TeilFehltText(f));
            r.lafoNichtBeguenstigt += z - std::min(z, teil.wert);
        }));
        Fehler(alt.m_objSetERBSNKBBW20.ForEach([&](ERBSNKBBW20& f) { Annex(f, f.m_pobjERBSNKBBW1, summe); }));
        // The simple farm lines stand for the older-law annexes when there are none.
        if (alt.m_objSetERBSNKBBW20.GetNum() == 0)
            Fehler(alt.m_objSetLaFo.ForEach([&](SNKLaFo& l) {
                if (l.m_Wert == 0) return;
                summe += l.m_Wert;
                r.zeilen.push_back({"LaFo-Vermögen - " + l.m_Bezeichnung.Str(), l.m_Wert, 0, Spalten::Steuerwert});
            }));
        Summe("Land- und forstwirtschaftliches Vermögen", summe, alt.m_LaFoWertVor2009);
    }
    void Plots(SchenkSt1& st1) {
        if (st1.m_bManuellGVInlandWert != 0) {
            auto item = st1.m_odGVManuell.Fetch();
            Fehler(item.Code());
            if (!item) return;
            const bool recht2009 = law::Ab(law::Periode::Recht2009, alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
            const double wert = GetippterGrundwert(alt, item->m_Wert, recht2009);
            r.zeilen.push_back({item->m_Bezeichnung.Str(), wert, alt.m_GVVerkehrswert != 0 ? alt.m_GVVerkehrswert : wert});
            return;
        }
        double summe = 0;
        Fehler(alt.m_objSetERBSNKBBW2.ForEach([&](ERBSNKBBW2& p) {
            // A plot held by a business statement of the older law counts there.
            if (p.m_bIsLinkedToERBSNKSt12 == 0 && !(beschraenkt && p.ImDrittstaat())) Annex(p, p.m_pobjERBSNKBBW1, summe);
        }));
        Summe("Grundvermögen", summe, alt.m_GVWertVor2009);
    }
};

}  // namespace

LaFoGrundLesen LiesLaFoUndGrundvermoegen(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname,
                                         bool beschraenkt) {
    LaFoGrundLesen r;
    SchenkSt1* st1 = alt.m_pobjSchenkSt1;
    if (!st1) return r;
    Liste l{alt, name, vorname, beschraenkt, r};
    // Foreign farms and plots are part of the gift under unlimited liability only.
    const bool unbeschraenkt = wahl::Ist(alt.m_nSteuerpflicht, gespeichert::Steuerpflicht::Unbeschraenkt);
    l.Farms(*st1);
    if (unbeschraenkt) l.Getippt(st1->m_odLaFoAusland);
    l.Plots(*st1);
    if (unbeschraenkt) l.Getippt(st1->m_odGVAusland);
    return r;
}

}  // namespace palvorncalc
