// The view of the relief annex of the 2009 law as far as both modules' annexes are alike: the
// person's yes/no answers (deduction amount, sale) and the tax office that granted the deduction
// amount, chosen from the list or typed. The module's view derives from it and lists its pages
// as binding tables (Entlastung2009Seiten.h).
// The module traits type states the contract Entlastung2009Traits below.
#pragma once
#include <concepts>
#include <string>
#include <utility>

#include "Entlastung2009Person.h"
#include "Entlastung2009Seiten.h"
#include "dervint/TDX.h"

// What a module's traits type `T` gives the view besides the person's part (PersonTraits) and
// the pages' (SeitenTraits):
//   using Basis = ...;        the module's form view the annex view is built on
//   static Person* PersonFrisch(Dokument&);   the person, looked up anew before a typed office
//   static bool HatErklaerung(Dokument&);     a declaration is open to write the office to
//   static constexpr bool kLeerLoeschtFA;     an emptied office field forgets the office kept
//   static double LiesBetrag(CSteuerFormView&, int id);   the amount typed into item `id`
template <class T>
concept Entlastung2009Traits = entlastung2009::SeitenTraits<T> && requires(typename T::Dokument& doc, CSteuerFormView& v, int id) {
    requires std::derived_from<typename T::Basis, CSteuerFormView>;
    { T::PersonFrisch(doc) } -> std::same_as<typename T::Person*>;
    { T::HatErklaerung(doc) } -> std::same_as<bool>;
    requires anlage::Konstante<decltype(T::kLeerLoeschtFA), bool>;
    { T::LiesBetrag(v, id) } -> std::same_as<double>;
};

template <Entlastung2009Traits T>
class Entlastung2009Ansicht : public T::Basis {
public:
    using Person = typename T::Person;
    using Dokument = typename T::Dokument;

    template <class... A>
    explicit Entlastung2009Ansicht(A&&... basis) : T::Basis(std::forward<A>(basis)...) {
        for (int id : {T::Ids::AbzugsbetragJa, T::Ids::AbzugsbetragNein, T::Ids::VeraeussertJa, T::Ids::VeraeussertNein, T::Ids::ReinvestJa,
                       T::Ids::ReinvestNein})
            this->OnCmd(id, [this, id] { OnClickJaNein(id); });
        this->OnCmd(T::Ids::AbzugsbetragFinanzamtWahl, [this] { OnClickAbzugsbetragFinanzamt(); });
    }

    Dokument* GetP13Document() const { return dynamic_cast<Dokument*>(this->GetDocument()); }

    void OnEditChange(int id) override {
        if (this->IsReadOnly()) return;
        if (Dokument* doc = GetP13Document()) doc->UserModified(1);
        if (id == T::Ids::AbzugsbetragFinanzamt) m_bFAGeaendert = true;
    }

    void OnFeldVerlassen(int id) override {
        if (id == T::Ids::Verwaltungsvermoegen || id == T::Ids::VerwaltungsvermoegenEnthalten) UpdateQuoteVerwVerm();
        if (id == T::Ids::AbzugsbetragFinanzamt) OnKFAbzugsbetragFinanzamt();
    }

    // The quota of administrative assets of a farm, by the figure typed, when 20644 or 20651 is
    // left.
    void UpdateQuoteVerwVerm() {
        Dokument* doc = GetP13Document();
        if (!doc || !doc->GetERBSNKBBW202009()) return;
        const double wert = T::LiesBetrag(*this, T::Ids::Verwaltungsvermoegen);
        this->SetResultItem(T::Ids::QuoteVerwaltungsvermoegen, entlastung2009::Anteilig(wert, 100, doc->GetAnteilwert()));
    }

    // A click on a box of the yes/no pairs (deduction amount, sale, reinvestment): the
    // reinvestment opens and closes with the sale's "ja".
    void OnClickJaNein(int id) {
        Dokument* doc = GetP13Document();
        const anlage::Zeile<Person>* paar = anlage::Paar(Antworten(), id);
        if (this->IsReadOnly() || !doc || !paar) return;
        anlage::Klick(*this, *paar, T::PersonVon(*doc), id == paar->id);
        if (this->FindItem(T::Ids::ReinvestJa)) entlastung2009::FreigebenReinvest<T>(*this, T::PersonVon(*doc), true);
        doc->UserModified(1);
    }

    // The tax office of the deduction amount from the list (10522).
    void OnClickAbzugsbetragFinanzamt() {
        Dokument* doc = GetP13Document();
        entlastung2009::AbzugsFAAusListe(*this, m_FAVorgabe, doc && T::HatErklaerung(*doc) && !this->IsReadOnly(),
                                         [this](Finanzamt* fa) { SetAbzugsbetragFA(fa); });
    }

    // The tax office typed into 20762, looked up when the field is left: by number or name,
    // exactly one hit is taken, else the list opens.
    void OnKFAbzugsbetragFinanzamt() {
        if (!m_bFAGeaendert || this->IsReadOnly()) return;
        m_bFAGeaendert = false;
        Dokument* doc = GetP13Document();
        if (!doc) return;
        const std::string text = this->GetFormItemText(T::Ids::AbzugsbetragFinanzamt);
        if (T::kLeerLoeschtFA && text.empty()) {
            // The office cleared: no office is named any more.
            if (Person* p = T::PersonFrisch(*doc)) p->m_P13abAbzugsbetragFinanzamtID = "";
            return;
        }
        entlastung2009::AbzugsFAGetippt<T>(
            *this, text, [doc] { return T::PersonFrisch(*doc); }, [this](Finanzamt* fa) { SetAbzugsbetragFA(fa); }, m_FAVorgabe);
    }

    // The office `fa` taken for the deduction amount.
    void SetAbzugsbetragFA(Finanzamt* fa) {
        Dokument* doc = GetP13Document();
        if (!doc || !fa) return;
        entlastung2009::UebernimmAbzugsFA<T>(*this, *fa, T::PersonVon(*doc), this->m_SteuerNrFormat);
        m_bFAGeaendert = false;
        doc->UserModified(1);
    }

    // The person's answers (`p`; none: nothing). Loading, the tax number of the deduction amount
    // first gets the picture of the office stored with the person, so that it is typed into that
    // office's picture also when the annex is opened again; the office's name loaded with it is
    // nothing typed.
    void TauscheAntworten(CDataExchange* pDX, Person* p) {
        if (!p) return;
        const bool maske = !pDX->m_bSaveAndValidate && this->FindItem(T::Ids::AbzugsbetragSteuernummer);
        if (maske) {
            this->m_SteuerNrFormat = entlastung2009::AbzugsFAFormat(*p);
            this->SetFormItemMask(T::Ids::AbzugsbetragSteuernummer, this->m_SteuerNrFormat);
        }
        anlage::TauscheMitFolgen(pDX, *this, Antworten(), *p, entlastung2009::PersonFolgen<T>());
        if (maske) m_bFAGeaendert = false;
    }

protected:
    static const std::vector<anlage::Zeile<Person>>& Antworten() { return entlastung2009::PersonZeilen<T>(); }

    // An amount shown, never taken back (a form without the item shows nothing).
    void ZeigeWert(CDataExchange* pDX, int id, double wert) {
        if (pDX->m_bSaveAndValidate || !this->FindItem(id)) return;
        _TDX_Betrag(pDX, id, wert, this->GetFormData(), this);
    }

    bool m_bFAGeaendert = false;  // the office text of 20762 was typed into

private:
    std::string m_FAVorgabe;  // what was typed, as the list's first search
};
