// The view of the relief annex from 7/2016 as far as both modules' annexes are alike: the marks
// whose items follow them (advance deduction, deduction amount, threshold), the answer on the
// reinvestment after a sale, the 30 % limit of the advance deduction and the acquirer's figures
// (administrative assets, advance deduction). The pages differ between the modules' forms: the
// module's view derives from this and puts its pages together from these parts.
// The module traits type states the contract Entlastung2016Traits below.
#pragma once
#include <concepts>
#include <type_traits>
#include <utility>
#include <vector>

#include "Anlagezeilen.h"
#include "ERBSNKErwerber.h"
#include "Entlastung2016Felder.h"
#include "Entlastung2016Person.h"
#include "mfc/Afx.h"

// What a module's traits type `T` gives the view besides the person's part
// (entlastung2016::PersonTraits):
//   using Basis = ...;    the module's view of the 2009 annex (with GetP13Document())
//   static Person* PersonVon(Dokument&);             the person the page shows
//   static ERBSNKErwerber* ErwerberVon(Dokument&);   the acquirer of the advance deduction
//   static const std::vector<const std::vector<anlage::Zeile<Person>>*>& AntwortSeiten();
//                                                     the person's rows, page by page
//   static bool LiesHoehe(CSteuerFormView&, const ERBSNKErwerber&, double&);
//                                                     the rate typed; false: none taken
//   static constexpr entlastung2016::VerwaltungFelder kVerwaltung;   the form's ids of the
//                                                     acquirer's administrative assets
// (Dokument: the document of Basis, as its GetP13Document() gives it.)
template <class T>
concept Entlastung2016Traits = entlastung2016::PersonTraits<T> &&
    requires(std::remove_pointer_t<decltype(std::declval<const typename T::Basis&>().GetP13Document())>& doc, CSteuerFormView& v,
             const ERBSNKErwerber& e, double& wert) {
    requires std::derived_from<typename T::Basis, CSteuerFormView>;
    { T::PersonVon(doc) } -> std::same_as<typename T::Person*>;
    { T::ErwerberVon(doc) } -> std::same_as<ERBSNKErwerber*>;
    { T::AntwortSeiten() } -> std::same_as<const std::vector<const std::vector<anlage::Zeile<typename T::Person>>*>&>;
    { T::LiesHoehe(v, e, wert) } -> std::same_as<bool>;
    requires anlage::Konstante<decltype(T::kVerwaltung), entlastung2016::VerwaltungFelder>;
};

template <Entlastung2016Traits T>
class Entlastung2016Ansicht : public T::Basis {
public:
    using Person = typename T::Person;
    static constexpr const char* kUeber30 = entlastung2016::kUeber30;

    template <class... A>
    explicit Entlastung2016Ansicht(A&&... basis) : T::Basis(std::forward<A>(basis)...) {
        for (int id : {T::Ids::Vorwegabschlag, T::Ids::Schwellenwert}) this->OnCmd(id, [this, id] { OnClickMarke(id); });
        if (T::kAbzugsbetragNein)
            for (int id : {T::kAbzugsbetrag, T::kAbzugsbetragNein}) this->OnCmd(id, [this, id] { OnClickAbzugsbetrag(id); });
        else
            this->OnCmd(T::kAbzugsbetrag, [this] { OnClickMarke(T::kAbzugsbetrag); });
        this->OnCmd(T::Ids::ReinvestJa, [this] { OnClickReinvest(true); });
        this->OnCmd(T::Ids::ReinvestNein, [this] { OnClickReinvest(false); });
    }

    void OnFeldVerlassen(int id) override {
        if (id == T::Ids::HoeheVorwegabschlag) UpdateHoeheVorwegabschlag();
    }

    // A click on the mark of the advance deduction, the deduction amount or the threshold: the
    // items that follow it can be used with the mark and are cleared without it.
    void OnClickMarke(int id) {
        if (this->IsReadOnly()) return;
        if (id == T::Ids::Vorwegabschlag) anlage::MarkeKlick(*this, entlastung2016::VorwegabschlagZeile());
        for (const auto* zeilen : T::AntwortSeiten())
            if (const auto* z = anlage::Marke(*zeilen, id)) anlage::MarkeKlick(*this, *z);
        if (auto* doc = this->GetP13Document()) doc->UserModified(1);
    }

    // A click on a box of the deduction amount: the pair of the page shown that holds the box; a
    // page of the 2009 layout (the gift's first page) answers it with its own pair.
    void OnClickAbzugsbetrag(int id) {
        auto* doc = this->GetP13Document();
        if (this->IsReadOnly() || !doc) return;
        for (const auto* zeilen : T::AntwortSeiten())
            if (const auto* paar = anlage::Paar(*zeilen, id); paar && this->FindItem(paar->id)) {
                anlage::Klick(*this, *paar, T::PersonVon(*doc), id == paar->id);
                doc->UserModified(1);
                return;
            }
        this->OnClickJaNein(id);
    }

    // A click on "ja" (`ja`) or "nein" of the reinvestment after a sale.
    void OnClickReinvest(bool ja) {
        auto* doc = this->GetP13Document();
        if (this->IsReadOnly() || !doc) return;
        for (const auto* zeilen : T::AntwortSeiten())
            if (const auto* paar = anlage::Paar(*zeilen, T::Ids::ReinvestJa)) {
                anlage::Klick(*this, *paar, T::PersonVon(*doc), ja);
                break;
            }
        doc->UserModified(1);
    }

protected:
    // The acquirer's administrative assets and financial means, and (when shown) their quota of
    // the share value `anteilwert`.
    void TauscheVerwaltung(CDataExchange* pDX, ERBSNKErwerber& e, double anteilwert) {
        static const auto zeilen = entlastung2016::VerwaltungZeilen(T::kVerwaltung);
        anlage::Tausche(pDX, *this, zeilen, e);
        if (!pDX->m_bSaveAndValidate)
            this->SetResultItem(T::Ids::QuoteVerwaltungsvermoegen, entlastung2016::QuoteVerwaltungsvermoegen(e, anteilwert));
    }

    // The advance deduction: its mark, the jointly held figures and the rate.
    void TauscheVorwegabschlag(CDataExchange* pDX, ERBSNKErwerber& e) {
        anlage::Tausche(pDX, *this, entlastung2016::VorwegabschlagZeilen(), e);
    }

    // The page of the advance deduction: its rate can be typed only with the mark (not without
    // an acquirer row); a corporation (`b`) has no jointly held figures of its own.
    void FreigebenVorwegabschlag(const ERBSNKErwerber* e, const ERBSNKBV2009* b) {
        const bool rw = !this->IsReadOnly();
        if (e)
            anlage::FreigebenMarken(*this, entlastung2016::VorwegabschlagZeilen(), *e, rw);
        else
            this->EnableFormItem(T::Ids::HoeheVorwegabschlag, 0);
        entlastung2016::SperreGHV(*this, b);
    }

    // The acquirer's administrative assets and financial means come from the valuation of the
    // business `b`: shown, not typed.
    void FreigebenVerwaltung(const ERBSNKBV2009* b) { entlastung2016::SperreVerwaltung(*this, T::kVerwaltung, b); }

public:
    // The advance deduction typed: above 30 % it is refused with a message and set to 30
    // (§ 13a Abs. 9 Satz 4 ErbStG).
    void UpdateHoeheVorwegabschlag() {
        auto* doc = this->GetP13Document();
        ERBSNKErwerber* e = doc ? T::ErwerberVon(*doc) : nullptr;
        if (!e || this->IsReadOnly()) return;
        double wert = 0;
        if (!T::LiesHoehe(*this, *e, wert)) return;
        if (entlastung2016::BegrenzeVorwegabschlag(wert)) {
            AfxMessageBox(kUeber30, MB_OK | MB_ICONWARNING);
            this->SetResultItem(T::Ids::HoeheVorwegabschlag, wert);
        }
        e->m_P13abHoeheVorwegabschlag = wert;
        doc->UserModified(1);
    }
};
