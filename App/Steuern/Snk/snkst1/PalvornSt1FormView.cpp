// The main gift return view: form file by layout, page dispatch and commands, and the bindings of
// its pages.
#include "PalvornSt1FormView.h"

#include "MandantenSchenkung.h"
#include "PalvornFormIds.h"
#include "SchenkMainApp.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "dervint/TDX.h"
#include "dolmar/Mandant.h"

namespace {
namespace F = FormIds::SNK_MB12_1;
namespace FA = FormIds::SNK_1;

constexpr unsigned kSeite1 = CPalvornSt1Document::kSeite1, kSeite4 = CPalvornSt1Document::kSeite4;
const std::vector<unsigned> kDialogButtons = {F::Schenker, F::Beschenkter};

// "Name, Vorname" of a person, the comma only with a first name.
std::string NameVorname(const PtString& name, const PtString& vorname) {
    return name.Str() + (vorname.IsEmpty() ? "" : ", " + vorname.Str());
}
}  // namespace

CPalvornSt1FormView::CPalvornSt1FormView(const char* formFile) : CPalvornFormView(formFile ? formFile : "*SNK_1.RRC") {
    for (unsigned id : kDialogButtons) OnCmd(id, [this, id] { OnDialogButton(id); });
    for (unsigned id : {F::GewinnJa, F::GewinnNein}) OnCmd(id, [this, id] { OnGewinnbeteiligung(id); });
    for (unsigned id = kSeite1; id <= kSeite4; ++id)
        OnCmd(id, [this, id] {
            if (CPalvornSt1Document* doc = GetSt1Document()) {
                // The page shown goes into the records before the next one is shown.
                if (!UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

const std::vector<unsigned>& CPalvornSt1FormView::DialogButtons() { return kDialogButtons; }

SchenkStErklAlternative* CPalvornSt1FormView::Alt() const {
    CPalvornDocument* doc = GetPalvornDocument();
    return doc ? doc->GetSchenkStErklAlternative() : nullptr;
}

SchenkSt1* CPalvornSt1FormView::St1() const {
    CPalvornSt1Document* doc = GetSt1Document();
    return doc ? doc->GetSchenkSt1() : nullptr;
}

bool CPalvornSt1FormView::OnInitialUpdate() {
    CPalvornSt1Document* doc = GetSt1Document();
    if (doc) SetFormFileName(PalvornSt1FormFile(doc->GetLayout()));
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    const bool ok = CPalvornFormView::OnInitialUpdate();
    if (ok && doc) SetPage(doc->m_nAktSeite);
    SetWindowText("Mantelbogen");
    return ok;
}

void CPalvornSt1FormView::InitFormularInfo() { SetFormularInfo({kSeite1, kSeite1 + 1, kSeite1 + 2, kSeite4}); }

void CPalvornSt1FormView::DoDataExchange(CDataExchange* pDX) {
    if (CPalvornSt1Document* doc = GetSt1Document()) {
        switch (doc->m_nAktSeite) {
            case 1:
                ExchangeS1(pDX, doc);
                ExchangeKanzleiangaben(pDX, doc);
                break;
            case 2:
                ExchangeS2(pDX, doc);
                break;
            case 4:
                ExchangeS4(pDX, doc);
                break;
            default:
                break;
        }
        if (!pDX->m_bSaveAndValidate) ShowFormularHeader(doc);
    }
    CPalvornFormView::DoDataExchange(pDX);
}

void CPalvornSt1FormView::OnEditChange(int id) {
    if (IsReadOnly()) return;
    CPalvornSt1Document* doc = GetSt1Document();
    if (!doc) return;
    doc->UserModified(1);
    // A new gift date values the dated records anew before the next store.
    if (id == F::Schenkungsdatum) doc->OnChangeBSP();
}

void CPalvornSt1FormView::OnFeldVerlassen(int id) {
    if (IsReadOnly() || id != F::GewinnBetrag) return;
    // The capital value follows the yearly amount at once (§ 13 Abs. 2 BewG at the gift date).
    SchenkStErklAlternative* alt = Alt();
    CDataExchange sichern(this, TRUE);
    if (!alt) return;
    _TDX_BetragNullMap(&sichern, F::GewinnBetrag, alt->m_GewinnbeteiligungBetrag, alt, GetFormData(), this);
    if (!sichern.Commit()) return;
    if (alt->CalcKapitalwert() == 0) SetResultItem(F::GewinnKapitalwert, alt->m_GewinnbeteiligungKapitalwert);
}

void CPalvornSt1FormView::OnGewinnbeteiligung(unsigned id) {
    SchenkStErklAlternative* alt = Alt();
    if (!alt || IsReadOnly()) return;
    const bool ja = id == F::GewinnJa;
    const unsigned andere = ja ? F::GewinnNein : F::GewinnJa;
    alt->m_Gewinnbeteiligung = static_cast<short>(CheckState(ToggleJaNein(id, andere), ja ? 1 : 16));
    if (CPalvornDocument* doc = GetPalvornDocument()) doc->UserModified(1);
}

void CPalvornSt1FormView::OnDialogButton(unsigned) {
    // The gift entry dialogs open here once they exist.
    AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
}

void CPalvornSt1FormView::ExchangeS1(CDataExchange* pDX, CPalvornSt1Document* doc) {
    if (MandantenSchenkung* s = doc->GetMandantenSchenkung(); s && !pDX->m_bSaveAndValidate) {
        SetFormItemText(F::SchenkerName, NameVorname(s->m_SchenkerName, s->m_SchenkerVorname));
        SetFormItemText(F::BeschenkterName, NameVorname(s->m_BeschenkterName, s->m_BeschenkterVorname));
    }
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative()) {
        _TDX_Text(pDX, F::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        // A date the exchange refuses never reaches the record; any valid date is taken (one
        // after the law known here is computed under the last known law, marked "vorläufig").
        _TDX_Datum(pDX, F::Schenkungsdatum, alt->m_SchenkungsDatum, GetFormData(), this);
        if (!palvorn::Recht2009(alt) && FindItem(FA::BetragInEuro)) {
            unsigned short euro = static_cast<unsigned short>(alt->m_BetragInEuro);
            TDX_CheckWithNumber(pDX, FA::BetragInEuro, euro);
            if (pDX->m_bSaveAndValidate) pDX->Write([alt, &euro, e = euro] { alt->m_BetragInEuro = static_cast<short>(e); });
        }
    }
    if (SchenkSt1* st1 = St1()) {
        _TDX_Text(pDX, F::Freitext, st1->m_FreitextS1, GetFormData(), this);
        // Who bears the tax: exactly the three marks (bit 1 recipient, 2 donor, 4 third party).
        const int ids[] = {F::TraegerErwerber, F::TraegerSchenker, F::TraegerDritter};
        if (!pDX->m_bSaveAndValidate) {
            for (int i = 0; i < 3; ++i) SetFormItemCheck(ids[i], (st1->m_SteuerTraeger & (1 << i)) ? 1 : 0);
        } else {
            int wert = 0;
            for (int i = 0; i < 3; ++i)
                if (GetFormItemCheck(ids[i])) wert |= 1 << i;
            pDX->Write([st1, wert] { st1->m_SteuerTraeger = wert; });
        }
    }
}

void CPalvornSt1FormView::ExchangeKanzleiangaben(CDataExchange* pDX, CPalvornSt1Document* doc) {
    if (!pDX->m_bSaveAndValidate && doc->GetMandant())
        SetXItemText(F::Kanzleistempel, SchenkMainApp::kModulArt, doc->GetMandant()->Getm_MandantenNr(), 1);
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative())
        ExchangeFormularDatum(pDX, alt->m_FormularDatum, F::Tagesdatum, F::Formulardatum);
}

void CPalvornSt1FormView::ExchangeS2(CDataExchange* pDX, CPalvornSt1Document* doc) {
    SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative();
    if (!alt) return;
    if (!pDX->m_bSaveAndValidate) {
        // The values of the annexes, computed at the gift date; shown only.
        SetResultItem(F::LaFoWert, alt->m_LaFoWertInland);
        SetResultItem(F::GVWert, alt->m_GVWertInland);
        SetResultItem(F::BVWert, alt->m_BVWertInland);
        SetResultItem(F::KapAnteilwert, alt->m_KapAnteilwert);
        SetResultItem(F::GewinnKapitalwert, alt->m_GewinnbeteiligungKapitalwert);
        // The answered box of the pair is locked; the other changes the answer.
        const int ja = (alt->m_Gewinnbeteiligung & 1) ? 1 : 0, nein = (alt->m_Gewinnbeteiligung & 16) ? 1 : 0;
        SetFormItemCheck(F::GewinnJa, ja);
        SetFormItemCheck(F::GewinnNein, nein);
        if (!IsReadOnly()) {
            EnableFormItem(F::GewinnJa, ja ? 0 : 1);
            EnableFormItem(F::GewinnNein, nein ? 0 : 1);
        }
    }
    _TDX_BetragNullMap(pDX, F::GewinnBetrag, alt->m_GewinnbeteiligungBetrag, alt, GetFormData(), this);
}

void CPalvornSt1FormView::ExchangeS4(CDataExchange* pDX, CPalvornSt1Document* doc) {
    SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative();
    if (!alt) return;
    if (!pDX->m_bSaveAndValidate) {
        // Whether the burden lists hold records: shown only, edited in their dialogs.
        SetFormItemCheck(F::LeistJa, alt->m_objSetLeistAuflagen.GetNum() > 0 ? 1 : 0);
        SetFormItemCheck(F::LeistNein, alt->m_objSetLeistAuflagen.GetNum() > 0 ? 0 : 1);
        SetFormItemCheck(F::NutzJa, alt->m_objSetNutzAuflagen.GetNum() > 0 ? 1 : 0);
        SetFormItemCheck(F::NutzNein, alt->m_objSetNutzAuflagen.GetNum() > 0 ? 0 : 1);
        // The § 25 answer is only shown here.
        SetFormItemCheck(F::P25Ja, (alt->m_P25ErbStG & 1) ? 1 : 0);
        SetFormItemCheck(F::P25Nein, (alt->m_P25ErbStG & 16) ? 1 : 0);
    }
    if (FindItem(F::Erwerbsnebenkosten)) {
        _TDX_BetragNullMap(pDX, F::Erwerbsnebenkosten, alt->m_Erwerbsnebenkosten, alt, GetFormData(), this);
        if (!pDX->m_bSaveAndValidate) {
            const bool kosten = alt->m_Erwerbsnebenkosten != 0;
            SetFormItemCheck(F::NebenkostenJa, kosten ? 1 : 0);
            SetFormItemCheck(F::NebenkostenNein, kosten ? 0 : 1);
        }
    }
}
