// The gift's family-home annex view: the own-use pair, the message without acquirer row and the
// recipient's obligations.
#include "CPalvornP13_1_2009FormView.h"

#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "MandantenSchenkung.h"
#include "PalvornFormIds.h"
#include "SteuerAnlageTeile.h"
#include "dervint/StrmFmt.h"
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
    : Familienheim2009Ansicht(formFile ? formFile : "*SNK_FAMILIENHEIM12_1.RRC") {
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
    if (auto* doc = dynamic_cast<CPalvornP13_1_2009Document*>(basis)) TauscheSeite1(pDX, *doc);
}

void CPalvornP13_1_2009FormView::TauscheSelbstGenutzt(CDataExchange* pDX, ERBSNKBBW2& g) {
    // "nein" was stored as 0 here (16 from the other forms reads alike): so in a plot of those
    // versions; in a plot made since, 0 is no answer, shown with neither box.
    Bindung::TauscheJaNein(pDX, *this, FH::SelbstGenutztJa, FH::SelbstGenutztNein, g.m_SelbstGenutzt, JaNeinIn(CTJaNein::NullIstNein, g));
    // An own-use area beside the answer "nein" is stored as typed (nothing is lost) and the clash
    // is named when the page's entries make it; the computation grants no exemption on it.
    if (!pDX->m_bSaveAndValidate) return;
    const double flaecheVorher = g.m_WohnflaecheSelbstGenutzt;
    const antwort::Antwort antwortVorher = antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(g);
    const bool nein = GetFormItemCheck(FH::SelbstGenutztNein) != 0;
    pDX->Write([&g, flaecheVorher, antwortVorher, nein] {
        const bool geaendert =
            g.m_WohnflaecheSelbstGenutzt != flaecheVorher || antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(g) != antwortVorher;
        if (!geaendert || !nein || !(g.m_WohnflaecheSelbstGenutzt > 0)) return;
        AfxMessageBox("Auf der Anlage Familienheim ist eine selbst genutzte Wohnfläche von " + StrmFmt(g.m_WohnflaecheSelbstGenutzt, 1, 0) +
                          " m² eingetragen, die Frage nach der Nutzung zu eigenen Wohnzwecken aber mit „nein“ beantwortet. Ohne "
                          "Nutzung zu eigenen Wohnzwecken ist das Grundstück nicht nach § 13 Abs. 1 Nr. 4a ErbStG befreit; die "
                          "Fläche bleibt in der Berechnung unberücksichtigt.",
                      MB_OK | MB_ICONWARNING);
    });
}

void CPalvornP13_1_2009FormView::OhneErwerber(CPalvornP13_1_2009Document& doc, const ERBSNKBBW2& g) { doc.MeldeOhneErwerber(g); }

void CPalvornP13_1_2009FormView::TauscheErwerber(CDataExchange* pDX, CPalvornP13_1_2009Document&, ERBSNKErwerber& e) {
    anlage::Tausche(pDX, *this, kFamilienheimPflichten, e);
}
