// The view of the let-property annex (§ 13c ErbStG 2009, § 13d since 2016) as both modules'
// forms carry it. Page 1 is binding rows over the shared records: the head, the acquirer's
// name and debts, the plot's address and living areas, the acquirer's share value. A form that
// lacks an item (the gift's has no taxation date and no kind of debts) leaves its row without
// effect. The module's view derives from it and adds what only its form has.
// The module traits type names (the contract Vermietet2009Traits below):
//   using Basis = ...;       the module's annex view (page commands, the living area typed)
//   using Dokument = ...;    the annex's document: GetERBSNKBBW2(), GetAnteilwert()
//   using Ids = FormIds::<form>::Ids;   the generated names of the form's items
//   static constexpr auto kStichtag = &<alternative>::<date>;   the date of the head
//   static <alternative>* AlternativeVon(Dokument&);           the declaration shown
//   static ERBSNKErwerber* ErwerberVon(Dokument&, bool laden);  the acquirer shown (`laden`:
//                                                               the user may be asked first)
//   static constexpr bool kAnteilwertGanz;   the share value in whole euros ("150.000") or as
//                                            an amount with cents ("150.000,00")
//   static void OhneErwerber(Dokument&, const ERBSNKBBW2&);   the person has no acquirer row in
//                                            the plot's determination: said to the user
// Without an acquirer row the page shows no share value: the plot's whole value is no share.
#pragma once
#include <concepts>
#include <string>
#include <utility>

#include "AnlageKopf.h"
#include "AnlageTraits.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "Familienheim.h"
#include "SteuerAnlageTeile.h"
#include "dervint/StrmFmt.h"
#include "dervint/TDX.h"

// The contract of the module traits type, as the head of this file names it.
template <class T>
concept Vermietet2009Traits = requires(typename T::Dokument& doc, const ERBSNKBBW2& g, bool laden) {
    requires std::derived_from<typename T::Basis, CSteuerFormView>;
    requires anlage::FormNamen<typename T::Ids>;
    requires anlage::DatumGlied<decltype(T::kStichtag)>;
    { T::AlternativeVon(doc) } -> std::convertible_to<const void*>;
    { T::ErwerberVon(doc, laden) } -> std::same_as<ERBSNKErwerber*>;
    requires anlage::Konstante<decltype(T::kAnteilwertGanz), bool>;
    T::OhneErwerber(doc, g);
};

template <Vermietet2009Traits T>
class Vermietet2009Ansicht : public T::Basis {
public:
    using Dokument = typename T::Dokument;

    template <class... A>
    explicit Vermietet2009Ansicht(A&&... basis) : T::Basis(std::forward<A>(basis)...) {}

    Dokument* GetVermietetDokument() const { return dynamic_cast<Dokument*>(this->GetDocument()); }

    // The commands of the pages the document lists.
    void InitFormularInfo() override {
        CNDocInfo info;
        if (Dokument* doc = GetVermietetDokument()) doc->GetDocInfo(info);
        if (info.m_Seiten.size() > 1)
            this->SetFormularInfo({Dokument::kSeite1, Dokument::kSeite2});
        else
            this->SetFormularInfo({Dokument::kSeite1});
    }

    void DoDataExchange(CDataExchange* pDX) override {
        if (CNMDIChildWnd* frame = this->GetParentFrame()) frame->InvalidateChild(kLeiste);
        if (Dokument* doc = GetVermietetDokument(); doc && doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
        T::Basis::DoDataExchange(pDX);
    }

protected:
    // The annex's command bar, drawn anew with each exchange.
    static constexpr int kLeiste = 10031;

    virtual void ExchangeS1(CDataExchange* pDX, Dokument* doc) {
        const bool laden = !pDX->m_bSaveAndValidate;
        if (auto* alt = T::AlternativeVon(*doc)) anlage::Tausche(pDX, *this, anlage::KopfZeilen<T::kStichtag>(), *alt);
        ERBSNKErwerber* e = T::ErwerberVon(*doc, laden);
        if (e) {
            ZeigeText(pDX, T::Ids::Name, steueranlage::PersonName(e->m_Name, e->m_Vorname));
            anlage::Tausche(pDX, *this, vermietet::ErwerberZeilen(), *e);
            TauscheErwerber(pDX, *doc, *e);
        }
        if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) {
            if (laden) {
                ZeigeText(pDX, T::Ids::Anschrift, steueranlage::Anschrift(*g));
                steueranlage::UebernimmWohnflaeche(*g);
                if (!e) T::OhneErwerber(*doc, *g);
            }
            anlage::Tausche(pDX, *this, vermietet::FlaechenZeilen(), *g);
        }
        if (!laden) return;
        if (e)
            ZeigeAnteilwert(pDX, doc->GetAnteilwert());
        else
            ZeigeText(pDX, T::Ids::Anteilwert, "");
    }

    // The acquirer's lines that only the module's form has.
    virtual void TauscheErwerber(CDataExchange* /*pDX*/, Dokument& /*doc*/, ERBSNKErwerber& /*e*/) {}

    // A text shown, never taken back (a form without the item shows nothing).
    void ZeigeText(CDataExchange* pDX, int id, const std::string& text) {
        if (pDX->m_bSaveAndValidate || !this->FindItem(id)) return;
        PtString t(text.c_str());
        _TDX_Text(pDX, id, t, this->GetFormData(), this);
    }

private:
    void ZeigeAnteilwert(CDataExchange* pDX, double wert) {
        if constexpr (T::kAnteilwertGanz) {
            ZeigeText(pDX, T::Ids::Anteilwert, StrmFmt(wert, 1, 0));
        } else {
            _TDX_Betrag(pDX, T::Ids::Anteilwert, wert, this->GetFormData(), this);
        }
    }
};
