// The gift's family-home annex view.
#include "CPalvornP13_1_2009FormView.h"

#include "AnlageKopf.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "Familienheim.h"
#include "MandantenSchenkung.h"
#include "PalvornFormIds.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageTeile.h"
#include "dervint/TDX.h"

namespace {
namespace FH = FormIds::SNK_FAMILIENHEIM12_1;
using anlage::Art;
// The recipient's obligations and later expenses tied to the home.
const std::vector<anlage::Zeile<ERBSNKErwerber>> kFamilienheimPflichten = {
    {Art::Text, FH::VerpflichtungenArt, &ERBSNKErwerber::m_P13_1_VerpflichtungenArt},
    {Art::Betrag, FH::Verpflichtungen, &ERBSNKErwerber::m_P13_1_Verpflichtungen},
    {Art::Text, FH::AufwandArt, &ERBSNKErwerber::m_P13_1_NachtraeglicherAufwandArt},
    {Art::Betrag, FH::Aufwand, &ERBSNKErwerber::m_P13_1_NachtraeglicherAufwand},
};
}  // namespace

CPalvornP13_1_2009FormView::CPalvornP13_1_2009FormView(const char* formFile)
    : CPalvornP13C2009FormView(formFile ? formFile : "*SNK_FAMILIENHEIM12_1.RRC") {
    // The self-use pair: one answer at a time.
    OnCmd(FH::SelbstGenutztJa, [this] {
        if (GetFormItemCheck(FH::SelbstGenutztJa)) SetFormItemCheck(FH::SelbstGenutztNein, 0);
        OnEditChange(FH::SelbstGenutztJa);
    });
    OnCmd(FH::SelbstGenutztNein, [this] {
        if (GetFormItemCheck(FH::SelbstGenutztNein)) SetFormItemCheck(FH::SelbstGenutztJa, 0);
        OnEditChange(FH::SelbstGenutztNein);
    });
}

void CPalvornP13_1_2009FormView::ExchangeS1(CDataExchange* pDX, CPalvornGrundstueckAnlageDocument* basis) {
    auto* doc = dynamic_cast<CPalvornP13_1_2009Document*>(basis);
    if (!doc) return;
    const bool laden = !pDX->m_bSaveAndValidate;
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative())
        anlage::Tausche(pDX, *this, anlage::KopfZeilen<&SchenkStErklAlternative::m_SchenkungsDatum>(), *alt);
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) {
        if (laden) {
            SetFormItemText(FH::Anschrift, steueranlage::Anschrift(*g));
            steueranlage::UebernimmWohnflaeche(*g);
        }
        anlage::Tausche(pDX, *this, familienheim::FlaechenZeilen(), *g);
        _TDX_Mark(pDX, FH::SelbstGenutztJa, g->m_SelbstGenutzt, static_cast<unsigned short>(1), GetFormData(), this);
        // The "nein" box of the pair: the "ja" box unmarked stores 0.
        if (laden) SetFormItemCheck(FH::SelbstGenutztNein, g->m_SelbstGenutzt == 0);
        anlage::Tausche(pDX, *this, familienheim::HinderungZeilen(), *g);
    }
    ERBSNKErwerber* e = doc->GetERBSNKErwerber();
    if (e) {
        // Only spouses and registered partners may apply (§ 13 Abs. 1 Nr. 4a ErbStG).
        if (laden && !doc->DarfBeantragen()) e->m_P13_1_Beantragt = 0;
        _TDX_Mark(pDX, FH::Beantragt, e->m_P13_1_Beantragt, static_cast<unsigned short>(1), GetFormData(), this);
        if (laden) {
            SetFormItemText(FH::Name, steueranlage::PersonName(e->m_Name, e->m_Vorname));
            SetFormItemText(FH::LfdNr, std::to_string(doc->m_nErwerberIndex + 1));
        }
        anlage::Tausche(pDX, *this, familienheim::ErwerberZeilen(), *e);
        anlage::Tausche(pDX, *this, kFamilienheimPflichten, *e);
    } else if (ERBSNKBBW2* g = doc->GetERBSNKBBW2(); laden && g) {
        // Said once per plot while the window is open, never in a print.
        const std::string plot = steueranlage::GrundstueckLabel(*g);
        if (doc->Meldungen().Melden(plot, doc->IsDruck())) {
            std::string wer = "Der Beschenkte";
            if (MandantenSchenkung* s = doc->GetMandantenSchenkung())
                wer += " „" + steueranlage::PersonName(s->m_BeschenkterName, s->m_BeschenkterVorname) + "“";
            AfxMessageBox(steueranlage::ErwerberNichtImGrundstueck(wer, plot), MB_OK | MB_ICONWARNING);
        }
    }
    if (laden) {
        EnableFormItem(FH::Beantragt, doc->DarfBeantragen() && e && !IsReadOnly());
        if (!doc->DarfBeantragen()) SetFormItemCheck(FH::Beantragt, 0);
        double s = doc->GetAnteilwert();
        _TDX_Betrag(pDX, FH::Anteilwert, s, GetFormData(), this);
    }
}
