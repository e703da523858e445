// The view of the family-home annex (§ 13 Abs. 1 Nr. 4a-4c ErbStG) as both modules' forms carry
// it: page 1 with the head, the plot (address, living areas, the deceased's or donor's own use
// and the reasons against it), the acquirer's application and living area, and the share value.
// The module's view derives from it, calls TauscheSeite1 from its exchange and adds what only
// its form has (the heir's division of the estate, the recipient's obligations).
// The module traits type names (the contract Familienheim2009Traits below):
//   using Basis = ...;        the module's annex view the family-home view is built on
//   using Dokument = ...;     the annex's document (GetERBSNKBBW2(), GetAnteilwert())
//   using Ids = FormIds::<form>::Ids;   the generated names of the form's items
//   static constexpr PtDate <alternative>::*kStichtag;   the taxation date of the head
//   static auto* AlternativeVon(Dokument&);              the declaration's alternative
//   static ERBSNKErwerber* ErwerberVon(Dokument&, bool laden);
//                             the acquirer row shown (`laden`: the user may be asked to take
//                             over the acquirers of the main return)
//   static bool DarfBeantragen(Dokument&);   the person's relationship may apply
//   static bool PersonGezeigt(Dokument&, const ERBSNKErwerber*);   name and number are shown
//   static std::string NameVon(Dokument&, const ERBSNKErwerber*);  "Name, Vorname"
//   static int Position(Dokument&);          0-based position of the one shown
//   static constexpr bool kAnteilwertAlsBetrag;
//                             the share value as an amount field (cents, 0 left empty), or as
//                             whole euros with 0 shown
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

// The contract of the module traits type, as the head of this file names it (Ids: the generated
// names of the form's items, FormIds::<form>::Ids).
template <class T>
concept Familienheim2009Traits = requires(typename T::Dokument& doc, const ERBSNKErwerber* e, bool laden) {
    requires std::derived_from<typename T::Basis, CSteuerFormView>;
    requires anlage::FormNamen<typename T::Ids>;
    requires anlage::DatumGlied<decltype(T::kStichtag)>;
    { T::AlternativeVon(doc) } -> std::convertible_to<const void*>;
    { T::ErwerberVon(doc, laden) } -> std::same_as<ERBSNKErwerber*>;
    { T::DarfBeantragen(doc) } -> std::same_as<bool>;
    { T::PersonGezeigt(doc, e) } -> std::same_as<bool>;
    { T::NameVon(doc, e) } -> std::same_as<std::string>;
    { T::Position(doc) } -> std::same_as<int>;
    requires anlage::Konstante<decltype(T::kAnteilwertAlsBetrag), bool>;
};

template <Familienheim2009Traits T>
class Familienheim2009Ansicht : public T::Basis {
public:
    using Dokument = typename T::Dokument;

    template <class... A>
    explicit Familienheim2009Ansicht(A&&... basis) : T::Basis(std::forward<A>(basis)...) {}

protected:
    // Page 1 in the order it is exchanged.
    void TauscheSeite1(CDataExchange* pDX, Dokument& doc) {
        using namespace familienheim;
        const bool laden = !pDX->m_bSaveAndValidate;
        if (auto* alt = T::AlternativeVon(doc)) anlage::Tausche(pDX, *this, anlage::KopfZeilen<T::kStichtag>(), *alt);
        ERBSNKBBW2* g = doc.GetERBSNKBBW2();
        if (g) TauscheGrundstueck(pDX, *g);
        ERBSNKErwerber* e = T::ErwerberVon(doc, laden);
        if (laden && !e && g) OhneErwerber(doc, *g);
        TauscheAntrag(pDX, doc, e);
        if (laden) {
            // A person not shown leaves no name of the one shown before.
            const bool gezeigt = T::PersonGezeigt(doc, e);
            ZeigeText(pDX, T::Ids::Name, gezeigt ? T::NameVon(doc, e) : std::string());
            ZeigeText(pDX, T::Ids::LfdNr, gezeigt ? std::to_string(T::Position(doc) + 1) : std::string());
        }
        TauschePerson(pDX, doc, e);
        if (e) {
            anlage::Tausche(pDX, *this, ErwerberZeilen(), *e);
            TauscheErwerber(pDX, doc, *e);
        }
        if (laden) ZeigeAnteilwert(pDX, doc.GetAnteilwert());
    }

    // The module's own lines of the page.
    // The own-use pair of the plot: each module's form stores its answer its own way.
    virtual void TauscheSelbstGenutzt(CDataExchange* pDX, ERBSNKBBW2& g) = 0;
    // The person shown has no acquirer row in the plot's determination (`g`): said to the user.
    virtual void OhneErwerber(Dokument& doc, const ERBSNKBBW2& g) = 0;
    // What the module shows of the person after the application, with or without acquirer row.
    virtual void TauschePerson(CDataExchange*, Dokument&, ERBSNKErwerber*) {}
    // The acquirer's further lines on the module's form.
    virtual void TauscheErwerber(CDataExchange* pDX, Dokument& doc, ERBSNKErwerber& e) = 0;

    // A text shown, never taken back (a form without the item shows nothing).
    void ZeigeText(CDataExchange* pDX, int id, const std::string& text) {
        if (pDX->m_bSaveAndValidate || !this->FindItem(id)) return;
        PtString t(text.c_str());
        _TDX_Text(pDX, id, t, this->GetFormData(), this);
    }

private:
    // The plot's address and living areas (the total taken over until typed), its own use and
    // the reasons against it.
    void TauscheGrundstueck(CDataExchange* pDX, ERBSNKBBW2& g) {
        if (!pDX->m_bSaveAndValidate) {
            ZeigeText(pDX, T::Ids::Anschrift, steueranlage::Anschrift(g));
            steueranlage::UebernimmWohnflaeche(g);
        }
        anlage::Tausche(pDX, *this, familienheim::FlaechenZeilen(), g);
        TauscheSelbstGenutzt(pDX, g);
        anlage::Tausche(pDX, *this, familienheim::HinderungZeilen(), g);
    }

    // The application: only a relationship that may apply can tick it and keeps it when stored;
    // without an acquirer row there is nothing to apply for.
    void TauscheAntrag(CDataExchange* pDX, Dokument& doc, ERBSNKErwerber* e) {
        const int id = T::Ids::Beantragt;
        if (e) _TDX_Mark(pDX, id, e->m_P13_1_Beantragt, 1, this->GetFormData(), this);
        const bool darf = e && T::DarfBeantragen(doc);
        if (!pDX->m_bSaveAndValidate) {
            this->EnableFormItem(id, darf && !this->IsReadOnly());
            if (!darf) this->SetFormItemCheck(id, 0);
        } else if (e && !darf) {
            pDX->Write([e] { e->m_P13_1_Beantragt.SetzeNein(); });
        }
    }

    void ZeigeAnteilwert(CDataExchange* pDX, double wert) {
        if constexpr (T::kAnteilwertAlsBetrag)
            _TDX_Betrag(pDX, T::Ids::Anteilwert, wert, this->GetFormData(), this);
        else
            ZeigeText(pDX, T::Ids::Anteilwert, StrmFmt(wert, 1, 0));
    }
};
