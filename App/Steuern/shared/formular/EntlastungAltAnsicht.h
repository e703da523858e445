// The view of the relief annex of the law before 2009 (§§ 13a, 19a ErbStG a. F.) for both
// modules: page 1 as tables of rows over the person record (the heir, the recipient of a gift),
// manual entry, the renunciations and the other yes/no pairs, and the § 19a part for tax classes
// II and III. The module's view derives from it and adds its own buttons (tax offices, the
// allowance dialog). The module traits type states the contract EntlastungAltTraits below; the
// items are bound by the names the module's form file gives them (T::Ids).
#pragma once
#include <concepts>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "AnlageTraits.h"
#include "Anlagezeilen.h"
#include "mfc/Afx.h"

namespace entlastungalt {

// The frame's page bar, redrawn when the page is exchanged.
inline constexpr int kLeiste = 10031;
inline constexpr unsigned kManuell = 32934;
inline constexpr const char* kTitel = "Anlage Steuerentlastungen";
inline constexpr const char* kNurManuell =
    "Die Erfassung der Werte zur Steuerentlastung geschieht momentan ausschließlich manuell.\nDie entsprechende Option wurde "
    "automatisch gesetzt.";

// Page 1 of the annex over the person record `P`: its rows and the items the page switches.
template <class P>
struct Seite {
    std::vector<anlage::Zeile<P>> anzeige;   // shown, never taken back
    std::vector<anlage::Zeile<P>> werte;     // both directions; its pairs are answered by their clicks
    std::vector<anlage::Zeile<P>> spiegel;   // the § 19a copies of the favoured values, shown
    std::vector<anlage::Zeile<P>> p19Werte;  // both directions, in the § 19a part only
    std::vector<int> manuell;                // typed only in manual entry
    std::vector<int> p19;                    // the § 19a part: shown for tax classes II and III only
    std::vector<int> beguenstigt;            // favoured items: typing into them makes the copies stale
    std::vector<int> p19Quellen;             // left after typing, they bring the copies up to date
};

// The rows `teile` one after the other.
template <class P>
std::vector<anlage::Zeile<P>> Folge(std::initializer_list<std::vector<anlage::Zeile<P>>> teile) {
    std::vector<anlage::Zeile<P>> zeilen;
    for (const auto& t : teile) zeilen.insert(zeilen.end(), t.begin(), t.end());
    return zeilen;
}

// The allowance claimed before (a pair whose answer `folgen` follow and whose "nein" empties
// `leeren`) with the tax office and number it was claimed under; both records name them alike
// (`T`: the module's traits, its record and form).
template <class T>
std::vector<anlage::Zeile<typename T::Person>> FreibetragZeilen(std::vector<int> folgen = {}, std::vector<int> leeren = {}) {
    using P = typename T::Person;
    using anlage::Art;
    return {
        {Art::JaNeinOffen, T::Ids::P13FreibetragJa, &P::m_bP13Freibetrag, T::Ids::P13FreibetragNein, std::move(folgen), std::move(leeren)},
        {Art::Text, T::Ids::FreibetragSteuernummer, &P::m_FreibetragSteuernummer},
        {Art::Text, T::Ids::FreibetragFinanzamt, &P::m_FreibetragFinanzamt}};
}

// The renunciation with its two kinds (a "nein" clears them) and the division of the allowance.
template <class T>
std::vector<anlage::Zeile<typename T::Person>> VerzichtZeilen() {
    using P = typename T::Person;
    using anlage::Art;
    return {{Art::JaNeinOffen,
             T::Ids::VerzichtJa,
             &P::m_bVerzicht,
             T::Ids::VerzichtNein,
             {T::Ids::VerzichtNein, T::Ids::VerzichtLaFo, T::Ids::VerzichtKapital},
             {T::Ids::VerzichtLaFo, T::Ids::VerzichtKapital}},
            {Art::Mark, T::Ids::VerzichtLaFo, &P::m_bVerzichtLaFo},
            {Art::Mark, T::Ids::VerzichtKapital, &P::m_bVerzichtKapital},
            {Art::JaNeinOffen, T::Ids::FreibetragJa, &P::m_bFreibetrag, T::Ids::FreibetragNein, {T::Ids::FreibetragNein}}};
}

// Shows the rows' members of `satz` without ever taking them back: a text; an amount (Betrag,
// Prozent: with thousands points; Integer: a plain number); a pair's answer in both boxes (a mark:
// ticked for 1); a count (int), empty while 0.
template <class S>
void Zeige(CSteuerFormView& v, const std::vector<anlage::Zeile<S>>& zeilen, const S& satz) {
    for (const anlage::Zeile<S>& z : zeilen) {
        if (const auto* t = std::any_cast<PtString S::*>(&z.glied)) {
            v.SetFormItemText(z.id, (satz.**t).Str());
        } else if (const auto* d = std::any_cast<double S::*>(&z.glied)) {
            if (z.art == anlage::Art::Integer)
                v.SetFormItemValue(z.id, satz.**d);
            else
                v.SetResultItem(z.id, satz.**d);
        } else if (const auto* k = std::any_cast<benvar::JaNein::Paar16 S::*>(&z.glied)) {
            const CTJaNeinMarken m = Bindung::Marken(z.IstPaar() ? z.WortIn(satz) : CTJaNein::Eindeutig, satz.**k);
            v.SetFormItemCheck(z.id, m.ja);
            if (z.IstPaar()) v.SetFormItemCheck(z.nein, m.nein);
        } else if (const auto* mark = std::any_cast<benvar::JaNein::Mark16 S::*>(&z.glied)) {
            v.SetFormItemCheck(z.id, Bindung::Marken(CTJaNein::Eindeutig, satz.**mark).ja);  // a mark: ticked for 1
        } else if (const auto* k16 = std::any_cast<unsigned short S::*>(&z.glied)) {
            v.SetFormItemCheck(z.id, satz.**k16 == 1);  // a mark
        } else if (const auto* n = std::any_cast<int S::*>(&z.glied)) {
            v.SetFormItemText(z.id, satz.**n > 0 ? std::to_string(satz.**n) : "");
        }
    }
}

// The member that row `id` of `zeilen` binds emptied (a text "", a number 0); nothing without
// such a row.
template <class S>
void Leere(const std::vector<anlage::Zeile<S>>& zeilen, int id, S& satz) {
    for (const anlage::Zeile<S>& z : zeilen)
        if (z.id == id) z.Leere(satz);
}

inline bool Enthalten(const std::vector<int>& ids, int id) {
    for (int i : ids)
        if (i == id) return true;
    return false;
}

// What a module's traits type `T` gives the view:
//   using Basis, Dokument, Person;            the module's form view, the annex's document, the record
//   using Ids;                                the generated names of the form's items (FormIds::...)
//   static constexpr const char* kFormFile;   the form file opened without another given
//   static constexpr int kBVWert85, kLaFoWert85, kKapWert85;   the values of 85 % of the business,
//                                             the farm and the shares (each form names them its way)
//   static constexpr bool kHinweise;          the form has the notes on how the values come about
//   static Person* PersonVon(Dokument&);      the person the annex is for
//   static unsigned short& Manuell(Person&);  the mark of manual entry
//   static bool Recht2009(Dokument&);         the declaration falls under the 2009 law
//   static bool Mit85(Dokument&);             the values of 85 % can be typed
//   static bool Name(Dokument&, std::string&);  the person's name for the item Name and the
//                                             title; false: none
//   static void Kopf(CDataExchange*, CSteuerFormView&, Dokument&);   the head, both directions
//   static const entlastungalt::Seite<Person>& Seite1();              the page's rows and items
template <class T>
concept EntlastungAltTraits = requires(typename T::Dokument& doc, typename T::Person& p, std::string& name, CDataExchange* pDX,
                                       CSteuerFormView& v) {
    requires std::derived_from<typename T::Basis, CSteuerFormView>;
    requires anlage::FormNamen<typename T::Ids>;
    requires anlage::Konstante<decltype(T::kFormFile), const char*>;
    requires anlage::Konstante<decltype(T::kBVWert85), int> && anlage::Konstante<decltype(T::kLaFoWert85), int> &&
        anlage::Konstante<decltype(T::kKapWert85), int>;
    requires anlage::Konstante<decltype(T::kHinweise), bool>;
    { T::PersonVon(doc) } -> std::same_as<typename T::Person*>;
    { T::Manuell(p) } -> std::same_as<unsigned short&>;
    { T::Recht2009(doc) } -> std::same_as<bool>;
    { T::Mit85(doc) } -> std::same_as<bool>;
    { T::Name(doc, name) } -> std::same_as<bool>;
    T::Kopf(pDX, v, doc);
    { T::Seite1() } -> std::same_as<const Seite<typename T::Person>&>;
};

}  // namespace entlastungalt

template <entlastungalt::EntlastungAltTraits T>
class EntlastungAltAnsicht : public T::Basis {
public:
    using Person = typename T::Person;
    using Dokument = typename T::Dokument;
    static constexpr unsigned kManuell = entlastungalt::kManuell;
    static constexpr const char* kNurManuell = entlastungalt::kNurManuell;

    explicit EntlastungAltAnsicht(const char* formFile) : T::Basis(formFile ? formFile : T::kFormFile) {
        // The pairs answered on the page: a click on either box sets its answer.
        for (const anlage::Zeile<Person>& z : T::Seite1().werte) {
            if (z.art != anlage::Art::JaNeinOffen) continue;
            this->OnCmd(z.id, [this, &z] { Beantworte(&z, true); });
            this->OnCmd(z.nein, [this, &z] { Beantworte(&z, false); });
        }
        // ... and those of the § 19a part, each stored as its row reads its word (a "nein" there
        // is 16), so that "nein" clicked after "ja" is the answer and not a second tick.
        for (const anlage::Zeile<Person>& z : T::Seite1().p19Werte) {
            if (!z.IstPaar()) continue;
            this->OnCmd(z.id, [this, &z] { Beantworte(&z, true, z.wort); });
            this->OnCmd(z.nein, [this, &z] { Beantworte(&z, false, z.wort); });
        }
        for (int id : {T::Ids::VerzichtLaFo, T::Ids::VerzichtKapital}) this->OnCmd(id, [this] { Beantworte(nullptr, false); });
        this->OnCmd(kManuell, [this] { OnChangeAutoUpdate(); });
        for (unsigned id : {Dokument::kSeite1, Dokument::kSeite2})
            this->OnCmd(id, [this, id] {
                if (auto* doc = GetP13ADocument()) {
                    if (!this->IsReadOnly() && !this->UpdateData(TRUE)) return;
                    doc->OnCommand(id);
                }
            });
    }

    Dokument* GetP13ADocument() const { return dynamic_cast<Dokument*>(this->GetDocument()); }

    bool OnInitialUpdate() override {
        Dokument* doc = GetP13ADocument();
        if (doc && doc->IsNurLesen()) this->SetReadOnly(true);
        if (Person* p = doc ? T::PersonVon(*doc) : nullptr) {
            VorDemLaden(*doc, *p);
            std::string titel = entlastungalt::kTitel, name;
            if (T::Name(*doc, name)) titel += " - " + name;
            doc->SetTitle(titel);
            // From 2009 on the values are entered by hand only.
            if (T::Manuell(*p) == 0 && T::Recht2009(*doc) && !this->IsReadOnly()) {
                T::Manuell(*p) = 1;
                doc->UserModified(1);
                AfxMessageBox(kNurManuell, MB_OK | MB_ICONINFORMATION);
            }
        }
        const bool ok = T::Basis::OnInitialUpdate();
        if (ok && doc) {
            this->SetPage(doc->m_nAktSeite);
            NachDemLaden(*doc);
            Paarschalter();
            Werteschalter();
            Gezeigt(*doc);
        }
        this->SetWindowText(entlastungalt::kTitel);
        return ok;
    }

    void DoDataExchange(CDataExchange* pDX) override {
        if (CNMDIChildWnd* frame = this->GetParentFrame()) frame->InvalidateChild(entlastungalt::kLeiste);
        if (Dokument* doc = GetP13ADocument()) {
            if (!pDX->m_bSaveAndValidate) doc->CalcAuto();
            if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
        }
        T::Basis::DoDataExchange(pDX);
    }

    void OnEditChange(int id) override {
        if (this->IsReadOnly()) return;
        if (Dokument* doc = GetP13ADocument()) doc->UserModified(1);
        if (entlastungalt::Enthalten(T::Seite1().beguenstigt, id)) m_bP13Geaendert = true;
    }

    void OnFeldVerlassen(int id) override {
        if (entlastungalt::Enthalten(T::Seite1().p19Quellen, id)) OnP19BegVermoegen();
    }

    void ExchangeS1(CDataExchange* pDX, Dokument* doc) {
        const bool laden = !pDX->m_bSaveAndValidate;
        this->SetFormItemPrompt(T::Ids::FreibetragSteuernummer, ' ');
        this->SetFormItemPrompt(T::Ids::EntlastetSteuernummer, ' ');
        T::Kopf(pDX, *this, *doc);
        std::string name;
        if (laden && T::Name(*doc, name)) this->SetFormItemText(T::Ids::Name, name);
        Person* p = T::PersonVon(*doc);
        if (!p) return;
        const entlastungalt::Seite<Person>& seite = T::Seite1();
        if (laden) entlastungalt::Zeige(*this, seite.anzeige, *p);
        anlage::Tausche(pDX, *this, seite.werte, *p);
        // § 19a ErbStG: the part shows for tax classes II and III only; its copies of the
        // favoured values are written when the page loads and never taken back.
        const bool p19 = doc->HatP19a();
        for (int id : seite.p19) this->ShowFormItem(id, p19);
        if (!p19) return;
        if (laden) {
            entlastungalt::Zeige(*this, seite.spiegel, *p);
            P19Laden(*p);
        }
        anlage::Tausche(pDX, *this, seite.p19Werte, *p);
    }

    // Manual entry on or off; from 2009 on it stays on, with the message.
    void OnChangeAutoUpdate() {
        Dokument* doc = GetP13ADocument();
        Person* p = doc ? T::PersonVon(*doc) : nullptr;
        if (!p || this->IsReadOnly()) return;
        if (T::Manuell(*p) == 1 && T::Recht2009(*doc)) {
            AfxMessageBox(kNurManuell, MB_OK | MB_ICONINFORMATION);
            return;
        }
        if (!this->UpdateData(TRUE)) return;
        T::Manuell(*p) = T::Manuell(*p) ? 0 : 1;
        doc->UserModified(1);
        this->UpdateData(FALSE);
        Werteschalter();
    }

    // The favoured values mirrored into the § 19a part when a favoured item is left.
    void OnP19BegVermoegen() {
        if (!m_bP13Geaendert) return;
        Dokument* doc = GetP13ADocument();
        if (!doc || !doc->HatP19a() || this->IsReadOnly()) return;
        m_bP13Geaendert = false;
        if (!this->UpdateData(TRUE)) return;
        if (Person* p = T::PersonVon(*doc)) entlastungalt::Zeige(*this, T::Seite1().spiegel, *p);
    }

protected:
    // What the module does before the page is first shown (`p`: the annex's person), after, and
    // once it is shown.
    virtual void VorDemLaden(Dokument&, Person&) {}
    virtual void NachDemLaden(Dokument&) {}
    virtual void Gezeigt(Dokument&) {}
    // What the module shows in the § 19a part besides its rows.
    virtual void P19Laden(Person&) {}

    // A box of pair `paar` clicked (`ja`: the "ja" box; no pair: a renunciation kind): the page
    // taken first, so that nothing typed is lost, then the answer set, and a "nein" empties what
    // followed the answer. The page is shown again; nothing while read-only.
    void Beantworte(const anlage::Zeile<Person>* paar, bool ja, CTJaNein art = CTJaNein::NullIstNein) {
        Dokument* doc = GetP13ADocument();
        Person* p = doc ? T::PersonVon(*doc) : nullptr;
        if (!p || this->IsReadOnly() || !this->UpdateData(TRUE)) return;
        if (paar) {
            // The older annex answered "nein" with 0, as its allowance dialog did (`art`): so in
            // a record stored by those versions; a record made since stores 16.
            paar->SetzeAntwort(*p, Bindung::KlickWort(JaNeinIn(art, *p), ja, true, paar->Antwort(*p)));
            if (!ja)
                for (int id : paar->leeren) entlastungalt::Leere(T::Seite1().werte, id, *p);
        }
        doc->UserModified(1);
        if (paar) Paarschalter();
        this->UpdateData(FALSE);
    }

    // The enabled states of the pairs by their answers.
    void Paarschalter() {
        Dokument* doc = GetP13ADocument();
        if (Person* p = doc ? T::PersonVon(*doc) : nullptr) anlage::Freigeben(*this, T::Seite1().werte, *p, !this->IsReadOnly());
    }

    // The values typed only by hand, those of 85 % only where the law has them, and the notes on
    // how the values come about.
    void Werteschalter() {
        Dokument* doc = GetP13ADocument();
        Person* p = doc ? T::PersonVon(*doc) : nullptr;
        if (!p) return;
        const bool manuell = T::Manuell(*p) != 0;
        const bool m = manuell && !this->IsReadOnly();
        for (int id : T::Seite1().manuell) this->EnableFormItem(id, m);
        const bool mit85 = T::Mit85(*doc);
        for (int id : {T::kBVWert85, T::kLaFoWert85, T::kKapWert85}) this->EnableFormItem(id, m && mit85);
        if constexpr (T::kHinweise) {
            this->ShowFormItem(T::Ids::HinweisAutomatisch, !manuell);
            this->ShowFormItem(T::Ids::HinweisManuell, T::Recht2009(*doc));
        }
    }

    bool m_bP13Geaendert = false;  // a favoured value was typed into since the § 19a copies were shown
};
