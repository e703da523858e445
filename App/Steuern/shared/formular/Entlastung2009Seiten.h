// The pages of the relief annex of the 2009 law as binding tables, one table a page: the parts of
// the page in the order it exchanges them. A part is rows over one record the page finds (a
// record it lacks skips the part), items shown from a record when the page loads, or a step of
// the module's own where rows cannot say it; the enabled states come from the same parts. The
// module's view lists its pages over its traits type (Entlastung2009Ansicht.h), which adds what
// the contract SeitenTraits below states.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AnlageKopf.h"
#include "Anlagezeilen.h"
#include "Entlastung2009Person.h"
#include "Entlastung2009Seite1.h"
#include "dervint/TDX.h"

namespace entlastung2009 {

// What a module's traits type `T` gives the pages besides its person's part (PersonTraits):
//   using Dokument = ...;                                          the annex's document
//   static Person* PersonVon(Dokument&);                           the person the page shows
//   static ERBSNKErwerber* ErwerberFuer(Dokument&, bool fragen);  the acquirer's row of the page
//   static <alternative>* Alternative(Dokument&);                  the declaration of the head
template <class T>
concept SeitenTraits = PersonTraits<T> && requires(typename T::Dokument& doc, bool fragen) {
    { T::PersonVon(doc) } -> std::same_as<typename T::Person*>;
    { T::ErwerberFuer(doc, fragen) } -> std::same_as<ERBSNKErwerber*>;
    { T::Alternative(doc) } -> std::convertible_to<const void*>;
};

// What the parts of one exchange work on: the document, load or save, and the acquirer's row and
// the person of the page, looked up once by the part Suche where the page looks them up.
template <class T>
struct Kontext {
    typename T::Dokument& doc;
    bool laden;
    ERBSNKErwerber* erwerber = nullptr;
    typename T::Person* person = nullptr;
};

// One part of a page over the module's view `V`: its exchange and its enabled states (`rw`: the
// form can be written); either may be empty.
template <class V, class T>
struct Teil {
    std::function<void(CDataExchange*, V&, Kontext<T>&)> tausche{};
    std::function<void(V&, Kontext<T>&, bool rw)> freigeben{};
};
template <class V, class T>
using Seite = std::vector<Teil<V, T>>;

// Exchanges the parts `teile` on what `k` holds.
template <class V, class T>
void TauscheTeile(CDataExchange* pDX, V& v, Kontext<T>& k, const Seite<V, T>& teile) {
    for (const Teil<V, T>& t : teile)
        if (t.tausche) t.tausche(pDX, v, k);
}

// Exchanges page `seite` of `doc`.
template <class V, class T>
void TauscheSeite(CDataExchange* pDX, V& v, typename T::Dokument& doc, const Seite<V, T>& seite) {
    Kontext<T> k{doc, !pDX->m_bSaveAndValidate};
    TauscheTeile(pDX, v, k, seite);
}

// The enabled states of page `seite` of `doc`, by what is stored (the acquirer looked up without
// asking).
template <class V, class T>
void FreigebenSeite(V& v, typename T::Dokument& doc, const Seite<V, T>& seite, bool rw) {
    Kontext<T> k{doc, true};
    k.erwerber = T::ErwerberFuer(doc, false);
    k.person = T::PersonVon(doc);
    for (const Teil<V, T>& t : seite)
        if (t.freigeben) t.freigeben(v, k, rw);
}

// The records a page finds.
template <class T>
ERBSNKErwerber* Erwerber(Kontext<T>& k) {
    return k.erwerber;
}
template <class T>
typename T::Person* Antwortender(Kontext<T>& k) {
    return k.person;
}
template <class T>
ERBSNKBBW202009* Hof(Kontext<T>& k) {
    return k.doc.GetERBSNKBBW202009();
}
template <class T>
ERBSNKBV2009* Betrieb(Kontext<T>& k) {
    return k.doc.GetERBSNKBV2009();
}
template <class T>
ERBSNKAktie* Aktie(Kontext<T>& k) {
    return k.doc.GetERBSNKAktie();
}
// The business when it is a corporation, and when it is not.
template <class T>
ERBSNKBV2009* KapG(Kontext<T>& k) {
    ERBSNKBV2009* b = k.doc.GetERBSNKBV2009();
    return b && IstKapitalgesellschaft(*b) ? b : nullptr;
}
template <class T>
ERBSNKBV2009* OhneKapG(Kontext<T>& k) {
    ERBSNKBV2009* b = k.doc.GetERBSNKBV2009();
    return b && !IstKapitalgesellschaft(*b) ? b : nullptr;
}
template <class T>
typename T::Dokument* DasDokument(Kontext<T>& k) {
    return &k.doc;
}

// The acquirer's row (asking to take the acquirers over only while loading) and the person.
template <class V, class T>
Teil<V, T> Suche() {
    return {[](CDataExchange*, V&, Kontext<T>& k) {
        k.erwerber = T::ErwerberFuer(k.doc, k.laden);
        k.person = T::PersonVon(k.doc);
    }};
}

// The rows `zeilen` over the record `hole` finds; their yes/no pairs give the enabled states.
template <class V, class T, class S>
Teil<V, T> Satz(S* (*hole)(Kontext<T>&), const std::vector<anlage::Zeile<S>>& zeilen) {
    const auto* z = &zeilen;
    return {[hole, z](CDataExchange* pDX, V& v, Kontext<T>& k) {
                if (S* s = hole(k)) anlage::Tausche(pDX, v, *z, *s);
            },
            [hole, z](V& v, Kontext<T>& k, bool rw) {
                if (S* s = hole(k)) anlage::Freigeben(v, *z, *s, rw);
            }};
}

// The head: tax office, file number and taxation date of the declaration.
template <class V, class T>
Teil<V, T> Kopf() {
    return {[](CDataExchange* pDX, V& v, Kontext<T>& k) {
        if (auto* alt = T::Alternative(k.doc)) anlage::Tausche(pDX, v, anlage::KopfZeilen<T::kStichtag>(), *alt);
    }};
}

// Masked items whose places not yet typed show a blank.
template <class V, class T>
Teil<V, T> OhnePrompt(std::vector<int> ids) {
    return {[ids](CDataExchange*, V& v, Kontext<T>&) {
        for (int id : ids) v.SetFormItemPrompt(id, ' ');
    }};
}

// How an item shows what a row works out: a text, an amount, a figure with two places or a check
// mark (a figure other than 0).
enum class Zeigt : unsigned char { Text, Betrag, Anzahl, Zahl, Marke };
using Anzeigewert = std::optional<std::variant<std::string, double>>;

// An item shown when the page loads, never taken back; a row that works out nothing leaves the
// item as it is, and a form without the item shows nothing.
template <class T, class S>
struct Anzeige {
    int id;
    Zeigt art;
    std::function<Anzeigewert(Kontext<T>&, S&)> wert;

    // A text member of the record as it is stored.
    static Anzeige Text(int id, PtString S::*m) {
        return {id, Zeigt::Text, [m](Kontext<T>&, S& s) -> Anzeigewert { return (s.*m).Str(); }};
    }
    // The acquirer's share value of the record.
    static Anzeige Anteilwert(int id) {
        return {id, Zeigt::Betrag, [](Kontext<T>& k, S&) -> Anzeigewert { return k.doc.GetAnteilwert(); }};
    }
};

template <class V>
void ZeigeWert(CDataExchange* pDX, V& v, int id, Zeigt art, const std::variant<std::string, double>& w) {
    if (!v.FindItem(id)) return;
    if (const auto* text = std::get_if<std::string>(&w)) {
        PtString t(text->c_str());
        _TDX_Text(pDX, id, t, v.GetFormData(), &v);
        return;
    }
    double zahl = std::get<double>(w);
    if (art == Zeigt::Betrag)
        _TDX_Betrag(pDX, id, zahl, v.GetFormData(), &v);
    else if (art == Zeigt::Anzahl)
        _TDX_Anzahl(pDX, id, zahl, v.GetFormData(), &v);
    else if (art == Zeigt::Marke)
        v.SetFormItemCheck(id, zahl != 0);
    else
        v.SetResultItem(id, zahl);
}

// The rows `zeilen` shown from the record `hole` finds.
template <class V, class T, class S>
Teil<V, T> Zeigen(S* (*hole)(Kontext<T>&), std::vector<Anzeige<T, S>> zeilen) {
    return {[hole, zeilen = std::move(zeilen)](CDataExchange* pDX, V& v, Kontext<T>& k) {
        S* s = k.laden ? hole(k) : nullptr;
        if (!s) return;
        for (const Anzeige<T, S>& z : zeilen)
            if (Anzeigewert w = z.wert(k, *s)) ZeigeWert(pDX, v, z.id, z.art, *w);
    }};
}

// The shared parts of both modules' pages: the acquirer's debts and which of them can be
// entered, the farm's figures, the person's answers (Entlastung2009Person.h) with the picture of
// the tax number.
template <class V, class T>
Teil<V, T> Schulden() {
    return Satz<V, T>(&Erwerber<T>, SchuldenZeilen());
}
template <class V, class T>
Teil<V, T> SchuldenFrei() {
    return {{}, [](V& v, Kontext<T>& k, bool rw) { FreigebenSchulden(v, Hof(k) != nullptr, Betrieb(k), Aktie(k) != nullptr, rw); }};
}
template <class V, class T>
Teil<V, T> Angaben() {
    return {[](CDataExchange* pDX, V& v, Kontext<T>& k) { v.TauscheAntworten(pDX, k.person); },
            [](V& v, Kontext<T>& k, bool rw) {
                if (!k.person) return;
                anlage::Freigeben(v, PersonZeilen<T>(), *k.person, rw);
                if (v.FindItem(T::Ids::ReinvestJa)) FreigebenReinvest<T>(v, k.person, rw);
            }};
}
template <class V, class T>
Teil<V, T> LaFo() {
    return Satz<V, T>(&Hof<T>, LaFoZeilen());
}

}  // namespace entlastung2009
