// What page 2 of both main returns shows alike: the yes/no questions of the asset categories on
// the older layouts, the counts and values carried from the annexes and the lines of the farm,
// land and business assets abroad. The field ids are each module's own; the records are the
// module's main return record `S` and alternative `A`, whose members of these have one name.
#pragma once
#include <array>
#include <cstddef>

#include "St1Folgewerte.h"
#include "St1Listen.h"
#include "dervint/Bindung.h"
#include "kavrel/CTDocument.h"

class CNFormView;

namespace st1seite2 {

struct JaNein {
    int ja, nein;
};
// The questions of the older layouts: farms, land and business, each at home and abroad, and
// corporate shares.
struct Fragen {
    JaNein laFoInland, laFoAusland, gvInland, gvAusland, bvInland, bvAusland, kapAnteil;
};

// The answers to the questions, both directions.
template <class A, class Form>
void TauscheFragen(CDataExchange* pDX, Form& form, const Fragen& f, A& alt) {
    const CTBindung<A> tabelle[] = {Bindung::JaNein<A>(f.laFoInland.ja, f.laFoInland.nein, &A::m_LaFoInland),
                                    Bindung::JaNein<A>(f.laFoAusland.ja, f.laFoAusland.nein, &A::m_LaFoAusland),
                                    Bindung::JaNein<A>(f.gvInland.ja, f.gvInland.nein, &A::m_GVInland),
                                    Bindung::JaNein<A>(f.gvAusland.ja, f.gvAusland.nein, &A::m_GVAusland),
                                    Bindung::JaNein<A>(f.bvInland.ja, f.bvInland.nein, &A::m_BVInland),
                                    Bindung::JaNein<A>(f.bvAusland.ja, f.bvAusland.nein, &A::m_BVAusland),
                                    Bindung::JaNein<A>(f.kapAnteil.ja, f.kapAnteil.nein, &A::m_KapAnteil)};
    Bindung::Tausche(pDX, form, tabelle, alt);
}

// The fields of the carried values: the values of farms, land, business, shares and
// third-country shares, the numbers of annexes of land, business, shares and third-country
// shares (0: the page shows that one itself).
struct Folgefelder {
    int wert[5];
    int anzahl[4];
};
// Shows the carried values in their fields.
void ZeigeFolgewerte(CDataExchange* pDX, CNFormView& form, const Folgefelder& f, St1Folgewerte& fw);
// The values and numbers of annexes typed in the same fields, both directions (a field shown
// disabled is not written): the values into the alternative's members that `z` names, the
// numbers into the main return record's (none when the page exchanges its numbers itself).
template <class S, class A, class W, class Form>
void TauscheGetippte(CDataExchange* pDX, Form& form, const Folgefelder& f, S& st1, A& alt, const St1FolgeZiele<S, A, W>& z) {
    const CTBindung<A> werte[] = {Bindung::Betrag<A>(f.wert[0], z.wert[0]), Bindung::Betrag<A>(f.wert[1], z.wert[1]),
                                  Bindung::Betrag<A>(f.wert[2], z.wert[2]), Bindung::Betrag<A>(f.wert[3], z.wert[3]),
                                  Bindung::Betrag<A>(f.wert[4], z.wert[4])};
    Bindung::Tausche(pDX, form, werte, alt);
    if (!f.anzahl[0]) return;
    const CTBindung<S> anzahlen[] = {Bindung::Betrag<S>(f.anzahl[0], z.anzahl[1]), Bindung::Betrag<S>(f.anzahl[1], z.anzahl[2]),
                                     Bindung::Betrag<S>(f.anzahl[2], z.anzahl[3]), Bindung::Betrag<S>(f.anzahl[3], z.anzahl[4])};
    Bindung::Tausche(pDX, form, anzahlen, st1);
}

// A line of assets abroad: its own item in the main return record, the annexes' value in the
// alternative, its text and amount fields and the text that names the annexes.
template <class S, class A>
struct Auslandszeile {
    decltype(S::m_odLaFoAusland) S::*od;
    double A::*wert;
    int text, betrag;
    const char* anlage;
};
// The lines of farms, land and business abroad, each with its text and amount field.
template <class S, class A>
std::array<Auslandszeile<S, A>, 3> Auslandszeilen(const int (&felder)[3][2]) {
    return {{{&S::m_odLaFoAusland, &A::m_LaFoWertDrittstaaten, felder[0][0], felder[0][1], "siehe Anlage(n) Land- und Forstwirtschaft"},
             {&S::m_odGVAusland, &A::m_GVWertDrittstaaten, felder[1][0], felder[1][1], "siehe Anlage(n) Grundstück"},
             {&S::m_odBVAusland, &A::m_BVWertDrittstaaten, felder[2][0], felder[2][1], "siehe Anlage(n) Betriebsvermögen"}}};
}
// Shows each line through `zeige(id, text)`: the item typed for it, or the annexes' value. An
// item that cannot be read goes to `nichtLesbar(zeile)`, which says whether it has shown the line.
template <class S, class A, std::size_t N, class Zeige, class NichtLesbar>
void ZeigeAusland(S& st1, A& alt, const std::array<Auslandszeile<S, A>, N>& zeilen, Zeige zeige, NichtLesbar nichtLesbar) {
    for (const Auslandszeile<S, A>& z : zeilen) {
        auto item = (st1.*z.od).Fetch();
        if (item.Lesefehler() && nichtLesbar(z)) continue;
        if (item) {
            zeige(z.text, item->m_Bezeichnung.Str());
            zeige(z.betrag, st1liste::Betrag(item->m_Wert));
        } else {
            zeige(z.text, alt.*z.wert != 0.0 ? z.anlage : "");
            zeige(z.betrag, st1liste::Betrag(alt.*z.wert));
        }
    }
}

// A number of annexes shown with the typed-zero flag of a number typed by hand: its field, the
// main return record's member and flag (none: always the annexes' count) and the carried count.
template <class S>
struct Anzahlfeld {
    int id;
    double S::*member;
    unsigned short S::*flag;
    double St1Folgewerte::*folge;
};
// Shows the numbers (a number typed by hand may be the typed zero, whose flag the record keeps);
// a field the form lacks is left.
template <class S, std::size_t N>
void ZeigeAnzahlen(CDataExchange* pDX, CNFormView& form, S& st1, const St1Folgewerte& fw, const std::array<Anzahlfeld<S>, N>& felder) {
    for (const Anzahlfeld<S>& a : felder) {
        if (!form.FindItem(a.id)) continue;
        double gezaehlt = fw.*a.folge;
        if (a.flag && st1.*a.flag)
            _TDX_BetragNullMap(pDX, a.id, st1.*a.member, &st1, form.GetFormData(), &form);
        else
            _TDX_BetragNullMap(pDX, a.id, gezaehlt, nullptr, form.GetFormData(), &form);
    }
}

// The fields of page 2 of a module's main return that the shared exchange fills: the bank codes,
// the carried values, the numbers of annexes with their flags, the lines abroad.
template <class S, class A, std::size_t N>
struct Seite2 {
    int blz[6];
    Folgefelder felder;
    std::array<Anzahlfeld<S>, N> anzahlen;
    std::array<Auslandszeile<S, A>, 3> ausland;
};

// Page 2 in the exchange's direction for the view `view` of a main return: bank codes are typed
// without a placeholder character; without the alternative or the main return record nothing
// else is exchanged. Saving goes to the view's SpeichereS2. Showing writes nothing: the carried
// counts and values (`berechne`) are shown, never written here (the store of the return writes
// them), after the view's questions, lists and own fields (ZeigeS2Fragen, ZeigeS2Listen,
// ZeigeS2Eigene); a line abroad whose item cannot be read goes to AuslandNichtLesbar.
template <class V, class S, class A, class L, std::size_t N>
void TauscheSeite2(V& view, CDataExchange* pDX, A* alt, S* st1, L layout, const Seite2<S, A, N>& seite,
                   St1Folgewerte (*berechne)(S&, A&, L)) {
    for (int id : seite.blz) SetInputPrompt(&view, id, ' ');
    if (!alt || !st1) return;
    if (pDX->m_bSaveAndValidate) return view.SpeichereS2(pDX, *alt, *st1, layout);
    St1Folgewerte fw = berechne(*st1, *alt, layout);
    view.ZeigeS2Fragen(*alt, fw, layout);
    view.ZeigeS2Listen(*alt);
    view.ZeigeS2Eigene(pDX, *alt);
    ZeigeFolgewerte(pDX, view, seite.felder, fw);
    ZeigeAnzahlen(pDX, view, *st1, fw, seite.anzahlen);
    ZeigeAusland(
        *st1, *alt, seite.ausland, [&view](int id, const std::string& text) { view.ZeigeText(id, text); },
        [&view](const Auslandszeile<S, A>& z) { return view.AuslandNichtLesbar(z.text, z.betrag); });
}

}  // namespace st1seite2
