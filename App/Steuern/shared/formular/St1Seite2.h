// What page 2 of both main returns shows alike: the yes/no questions of the asset categories on
// the older layouts, the counts and values carried from the annexes and the lines of the farm,
// land and business assets abroad. The field ids are each module's own; the records are the
// module's main return record `S` and alternative `A`, whose members of these have one name.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "St1Folgewerte.h"
#include "St1Listen.h"
#include "SteuerFormBasis.h"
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

// When a question of page 2 follows the annexes instead of the answer given: never (the
// answer), on the 2012 form, or under the 2009 law.
enum class Regel { Antwort, Form2012, Recht2009 };

// A question of page 2 as shown: its boxes, when it follows the annexes, the annexes' value (or
// number) that says "ja" then, the answer given (1 yes, 16 no, 0 open), what else says "ja"
// whatever the answer (none: nothing), the number of annexes entered (none: the category has no
// count field), the items of the answer and the annexes named in the hint (none: no hint).
template <class A>
struct Frage {
    int ja, nein;
    Regel regel;
    std::variant<double A::*, int A::*> wert;  // read only where the question follows the annexes
    std::variant<benvar::JaNein::Paar32 A::*, benvar::JaNein::Paar16 A::*> wort;
    std::function<bool(const A&)> anlagen;
    double St1Folgewerte::*anzahl;
    std::vector<int> felder;
    const char* anlage;
};

// How a module shows its questions where the two returns have always differed.
struct FragenArt {
    // "nein" is marked only while "ja" is not; else a stored "nein" (or no answer) is marked
    // beside the "ja" that annexes give.
    bool neinNurOhneJa;
    // A pair without a mark has both boxes open, and the unmarked box of an answered pair is
    // open; else "ja" is open only beside a "nein" mark and "nein" only beside a "ja" mark.
    bool offenOhneMarke;
};

// Shows `fragen` from the answers in `alt` and the carried counts `fw` (`neu`: the 2012 form,
// `r2009`: the 2009 law). A question that follows the annexes is shown, never typed: a box
// the user could tick there would be reset by the next showing, so its boxes are closed with a
// hint; it also says "ja" when a number of annexes is entered, so that a typed count never
// stands beside "nein".
template <class A>
void ZeigeFrage(CSteuerFormView& v, const FragenArt& art, const Frage<A>& f, const A& alt, const St1Folgewerte& fw, bool neu, bool r2009);

template <class A>
void ZeigeFragen(CSteuerFormView& v, const FragenArt& art, std::span<const Frage<A>> fragen, const A& alt, const St1Folgewerte& fw,
                 bool neu, bool r2009) {
    for (const Frage<A>& f : fragen) ZeigeFrage(v, art, f, alt, fw, neu, r2009);
}

// The marks of question `f` ("ja", "nein"); `regel`: it follows the annexes.
template <class A>
std::pair<bool, bool> FrageMarken(const FragenArt& art, const Frage<A>& f, bool regel, const A& alt, const St1Folgewerte& fw) {
    const double wert = std::visit([&alt](auto m) { return static_cast<double>(alt.*m); }, f.wert);
    const double anzahl = f.anzahl ? fw.*f.anzahl : 0.0;
    if (regel) return {wert > 0 || anzahl > 0, !(wert > 0 || anzahl > 0)};
    // The stored answer's boxes, as its clicks write it and its reading reads it (1 "ja", 16
    // "nein"; a word no click writes, as 17, neither); an unanswered question shows neither box.
    const CTJaNeinMarken m = std::visit([&alt](auto w) { return Bindung::Marken(CTJaNein::Eindeutig, alt.*w); }, f.wort);
    const bool j = m.ja || (f.anlagen && f.anlagen(alt));
    return {j, art.neinNurOhneJa ? !j && m.nein : m.nein};
}

// One question of `ZeigeFragen`.
template <class A>
void ZeigeFrage(CSteuerFormView& v, const FragenArt& art, const Frage<A>& f, const A& alt, const St1Folgewerte& fw, bool neu, bool r2009) {
    const bool regel = f.regel == Regel::Form2012 ? neu : f.regel == Regel::Recht2009 && r2009;
    const auto [j, n] = FrageMarken(art, f, regel, alt, fw);
    v.SetFormItemCheck(f.ja, j ? 1 : 0);
    v.SetFormItemCheck(f.nein, n ? 1 : 0);
    v.EnableFormItem(f.ja, art.offenOhneMarke ? n || !j : n);
    v.EnableFormItem(f.nein, art.offenOhneMarke ? j || !n : j);
    for (int id : f.felder) v.EnableFormItem(id, j ? 1 : 0);
    const std::string hinweis = !regel || !f.anlage ? std::string()
                                : f.anzahl          ? CSteuerFormView::AusAnlagenOderAnzahl(f.anlage)
                                                    : CSteuerFormView::AusAnlagen(f.anlage);
    for (int id : {f.ja, f.nein}) {
        if (regel) v.EnableFormItem(id, 0);
        v.SetFormItemHint(id, hinweis);
    }
    for (int id : f.felder) v.SetFormItemHint(id, regel && !j ? hinweis : std::string());
}

// What "ja" on a question does while annexes of its category exist ("nein" is then refused).
enum class MitAnlagen {
    Frei,         // as without them
    NurWort,      // the answer is stored, the items stay as the annexes leave them
    NurMarke,     // the box is marked, the answer stays as the annexes give it
    NurMarkiert,  // as without them, but a box cleared again is refused
    Gesperrt,     // refused as "nein" is
};

// A question of page 2 as its boxes' clicks change it: its boxes and answer (1 yes, 16 no, 0
// open), the items "ja" opens and "nein" empties and closes (unless `textBleibt`: then they
// keep their text), the annexes that stand against an answer (none: nothing does), the message
// of the module's string table that says so, and whether the project tree follows the answer.
template <class A>
struct Klickfrage {
    int ja, nein;
    std::variant<benvar::JaNein::Paar32 A::*, benvar::JaNein::Paar16 A::*> wort;
    std::vector<int> felder;
    std::function<bool(const A&, bool r2009)> anlagen;
    MitAnlagen mitAnlagen;
    unsigned meldung;
    bool baum;
    bool textBleibt = false;
};

// How a module takes those clicks where the two returns have always differed.
struct KlickArt {
    // A refused answer leaves "ja" marked and closed and "nein" clear and open, whichever box
    // was clicked; else only the "nein" clicked loses its mark (an unmarked one is no answer).
    bool zurueckAufJa;
    // "nein" empties the items only when its box became marked; else always.
    bool leerenNurMarkiert;
    // After a mark the cursor goes to the other box, where the user changes the answer.
    bool fokusAufAndere;
};

// The question of `fragen` that box `id` belongs to (the last one that has it); none.
template <class A>
const Klickfrage<A>* KlickfrageZu(std::span<const Klickfrage<A>> fragen, int id) {
    const Klickfrage<A>* q = nullptr;
    for (const Klickfrage<A>& f : fragen)
        if (f.ja == id || f.nein == id) q = &f;
    return q;
}

// A refused answer: the answer stays, the boxes show it as the module does, the message says why.
template <class V, class A>
bool VerweigereFrage(V& v, const KlickArt& art, const Klickfrage<A>& q) {
    v.SetFormItemCheck(q.nein, 0);
    if (art.zurueckAufJa) {
        v.SetFormItemCheck(q.ja, 1);
        v.EnableFormItem(q.ja, 0);
        v.EnableFormItem(q.nein, 1);
    }
    v.Melde(q.meldung);
    return false;
}

// The items of `q` after its answer: "ja" opens them with the answer stored, "nein" empties
// (as the module does) and closes them; the project tree follows.
template <class V, class A>
void FolgeAntwort(V& v, const KlickArt& art, const Klickfrage<A>& q, bool ja, bool markiert, bool jaGespeichert) {
    for (int id : q.felder) {
        if (!ja && (!art.leerenNurMarkiert || (markiert && !q.textBleibt))) v.SetFormItemText(id, "");
        v.EnableFormItem(id, ja && jaGespeichert ? 1 : 0);
    }
    if (q.baum) v.Baum();
}

// The click on the "ja" (`ja`) or "nein" box of `q` over `alt` (`r2009`: the 2009 law) in view
// `v`, which says the module's messages (Melde) and refreshes its project tree (Baum). True when
// the click was taken (the caller marks the document modified).
template <class V, class A>
bool KlickeFrage(V& v, const KlickArt& art, const Klickfrage<A>& q, A& alt, bool r2009, bool ja) {
    const bool anlagen = q.anlagen && q.anlagen(alt, r2009);
    if (anlagen && (!ja || q.mitAnlagen == MitAnlagen::Gesperrt) && (art.zurueckAufJa || v.GetFormItemCheck(q.nein)))
        return VerweigereFrage(v, art, q);
    const int andere = ja ? q.nein : q.ja;
    const bool markiert = v.ToggleJaNein(static_cast<unsigned>(ja ? q.ja : q.nein), static_cast<unsigned>(andere));
    const MitAnlagen regel = ja && anlagen ? q.mitAnlagen : MitAnlagen::Frei;
    if (regel == MitAnlagen::NurMarkiert && !markiert) return VerweigereFrage(v, art, q);
    if (markiert && art.fokusAufAndere) v.SetFocusItem(andere);
    if (regel == MitAnlagen::NurMarke) return true;
    const bool jaGespeichert = std::visit(
        [&](auto w) {
            Bindung::Klicke(CTJaNein::Eindeutig, ja, markiert, alt.*w);
            return Bindung::Marken(CTJaNein::Eindeutig, alt.*w).ja;
        },
        q.wort);
    if (regel != MitAnlagen::NurWort) FolgeAntwort(v, art, q, ja, markiert, jaGespeichert);
    return true;
}

// The annexes a category's value comes from, as the hints name them.
inline constexpr const char* kAnlageLaFo = "land- und forstwirtschaftlicher Grundbesitzwert";
inline constexpr const char* kAnlageGV = "Grundstückswert";
inline constexpr const char* kAnlageBV = "Betriebsvermögen";
inline constexpr const char* kAnlageKap = "Anteilsbewertung";

// The seven category questions of page 2 in both returns, in this order.
enum Kategorie : int { kLaFoInland, kLaFoAusland, kGVInland, kGVAusland, kBVInland, kBVAusland, kKapAnteil, kAnzahlKategorien };

// A module's part of the category questions: each category's boxes, the items its answer opens
// (and those only shown with it), what "ja" does while its annexes exist, and its annexes as
// the module's records keep them. The rest (the members of the answers and values, the messages,
// the project tree) is alike in both returns.
template <class A>
struct Kategorien {
    struct Felder {
        int ja, nein;
        std::vector<int> felder;
        std::vector<int> auchGezeigt{};
    };
    Felder felder[kAnzahlKategorien];
    MitAnlagen mitAnlagen[kAnzahlKategorien];
    int A::*bvAnzahl;                              // the number of business annexes entered (2009 law)
    int A::*kapAnzahl;                             // ... of share annexes
    bool (*laFoAnlagen)(const A&);                 // farm annexes of either law exist
    bool (*gvAnlagen)(const A&);                   // land annexes exist
    bool (*bvAnlagen)(const A&);                   // business annexes of the older law exist
    bool (*bvKlickAnlagen)(const A&, bool r2009);  // business annexes that refuse "nein"
    bool (*kapAnlagen)(const A&);                  // share annexes of the older law exist
    bool kapTextBleibt;                            // "nein" on shares keeps the value's text
};

// The category questions as shown: farms and land follow the annexes on the 2012 form, business
// and shares under the 2009 law (by the numbers of annexes entered there).
template <class A>
std::vector<Frage<A>> KategorieFragen(const Kategorien<A>& k) {
    auto felder = [&k](int kat) {
        std::vector<int> f = k.felder[kat].felder;
        f.insert(f.end(), k.felder[kat].auchGezeigt.begin(), k.felder[kat].auchGezeigt.end());
        return f;
    };
    const auto& f = k.felder;
    return {{f[kLaFoInland].ja, f[kLaFoInland].nein, Regel::Form2012, &A::m_LaFoWertInland, &A::m_LaFoInland, nullptr,
             &St1Folgewerte::laFoAnzahl, felder(kLaFoInland), kAnlageLaFo},
            {f[kLaFoAusland].ja, f[kLaFoAusland].nein, Regel::Form2012, &A::m_LaFoWertDrittstaaten, &A::m_LaFoAusland, nullptr, nullptr,
             felder(kLaFoAusland), kAnlageLaFo},
            {f[kGVInland].ja, f[kGVInland].nein, Regel::Form2012, &A::m_GVWertInland, &A::m_GVInland, k.gvAnlagen, &St1Folgewerte::gvAnzahl,
             felder(kGVInland), kAnlageGV},
            {f[kGVAusland].ja, f[kGVAusland].nein, Regel::Form2012, &A::m_GVWertDrittstaaten, &A::m_GVAusland, nullptr, nullptr,
             felder(kGVAusland), kAnlageGV},
            {f[kBVInland].ja, f[kBVInland].nein, Regel::Recht2009, k.bvAnzahl, &A::m_BVInland, k.bvAnlagen, &St1Folgewerte::bvAnzahl,
             felder(kBVInland), kAnlageBV},
            {f[kBVAusland].ja, f[kBVAusland].nein, Regel::Recht2009, &A::m_BVWertDrittstaaten, &A::m_BVAusland, nullptr, nullptr,
             felder(kBVAusland), kAnlageBV},
            {f[kKapAnteil].ja, f[kKapAnteil].nein, Regel::Recht2009, k.kapAnzahl, &A::m_KapAnteil, k.kapAnlagen, &St1Folgewerte::kapAnzahl,
             felder(kKapAnteil), kAnlageKap}};
}

// The category questions as their clicks change them: annexes of the category refuse "nein"
// (abroad under the 2009 law: the values in third countries), the messages of the modules'
// string tables say which; at home the project tree follows the answer.
template <class A>
std::vector<Klickfrage<A>> KategorieKlicks(const Kategorien<A>& k) {
    auto dritt = [](double A::*wert) { return [wert](const A& a, bool r2009) { return r2009 && a.*wert > 0; }; };
    auto zeile = [&k](int kat, benvar::JaNein::Paar32 A::*wort, std::function<bool(const A&, bool)> anlagen, unsigned meldung, bool baum) {
        return Klickfrage<A>{k.felder[kat].ja,   k.felder[kat].nein, wort,    k.felder[kat].felder,
                             std::move(anlagen), k.mitAnlagen[kat],  meldung, baum};
    };
    std::vector<Klickfrage<A>> z = {
        zeile(
            kLaFoInland, &A::m_LaFoInland, [l = k.laFoAnlagen](const A& a, bool) { return l(a); }, 31591, true),
        zeile(kLaFoAusland, &A::m_LaFoAusland, dritt(&A::m_LaFoWertDrittstaaten), 31591, false),
        zeile(
            kGVInland, &A::m_GVInland, [g = k.gvAnlagen](const A& a, bool) { return g(a); }, 31577, true),
        zeile(kGVAusland, &A::m_GVAusland, dritt(&A::m_GVWertDrittstaaten), 31577, false),
        zeile(kBVInland, &A::m_BVInland, k.bvKlickAnlagen, 31576, true),
        zeile(kBVAusland, &A::m_BVAusland, dritt(&A::m_BVWertDrittstaaten), 31576, false),
        zeile(
            kKapAnteil, &A::m_KapAnteil,
            [n = k.kapAnzahl, alt = k.kapAnlagen](const A& a, bool r2009) { return r2009 ? a.*n > 0 : alt(a); }, 31589, true)};
    z.back().textBleibt = k.kapTextBleibt;
    return z;
}

// The shares in companies of third countries (their pair, count and value fields) come from the
// share valuations alone: shown closed with the hint; under the 2009 law the pair says whether
// such annexes are entered (`anzahl`).
inline void ZeigeKapDritt(CSteuerFormView& v, const int (&felder)[4], bool r2009, double anzahl, const char* anlage) {
    if (r2009) {
        v.SetFormItemCheck(felder[0], anzahl > 0 ? 1 : 0);
        v.SetFormItemCheck(felder[1], anzahl > 0 ? 0 : 1);
    }
    for (int id : felder) {
        v.EnableFormItem(id, 0);
        v.SetFormItemHint(id, CSteuerFormView::AusAnlagen(anlage));
    }
}

// The fields of the carried values: the values of farms, land, business, shares and
// third-country shares, the numbers of annexes of land, business, shares and third-country
// shares (0: the page shows that one itself).
struct Folgefelder {
    int wert[5];
    int anzahl[4];
};
// A count shown by an amount exchange without its ",00": "1", not "1,00" (a part of one keeps its
// decimals); what was shown still counts as shown, not as typed.
void OhneNachkommastellen(CNFormView& form, int id);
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
    // Counts: never below 0 (a negative one typed is refused, the number kept).
    const CTBindung<S> anzahlen[] = {{CTBindArt::Anzahl, f.anzahl[0], z.anzahl[1]},
                                     {CTBindArt::Anzahl, f.anzahl[1], z.anzahl[2]},
                                     {CTBindArt::Anzahl, f.anzahl[2], z.anzahl[3]},
                                     {CTBindArt::Anzahl, f.anzahl[3], z.anzahl[4]}};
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
        if (!pDX->m_bSaveAndValidate) OhneNachkommastellen(form, a.id);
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
