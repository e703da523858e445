// The kind-of-plot windows of a new plot or farm.
#include "ERBSNKNeuAuswahl.h"

#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "SteuernFormIds.h"
#include "halvex/ERBSNKApp.h"
#include "law/Rechtsperiode.h"

namespace {
namespace F = FormIds::NEUGRUNDSTUECK;

// The marks and the kind each stands for (m_ArtDesGrundstuecks, written to disk).
struct Grundstuecksart {
    int id;
    int code;
};
constexpr Grundstuecksart kArten[] = {{F::Unbebaut, 1}, {F::Bebaut, 16}, {F::ImBau, 256}, {F::Erbbaurecht, 4096}};

// The window names the law the new plot is valued by, from the declaration's reference date
// (none: the newest law): the rules of the buildings changed in 2009, 2016, 2023 and 2025.
std::string PlotTitel(const PtDate& stichtag) {
    using law::Periode;
    const Periode p = law::PeriodeAm(stichtag, law::LeeresDatum::NeuesRecht);
    const char* recht = p < Periode::Recht2009       ? "bis 2008"
                        : p < Periode::Bewertung2016 ? "2009 bis 2015"
                        : p < Periode::Bewertung2023 ? "ab 2016"
                        : p < Periode::Ab2025        ? "ab 2023"
                                                     : "ab 2025";
    return std::string("Neues Grundstück (Bewertung ") + recht + ")";
}

bool& FensterAn() {
    static bool an = false;
    return an;
}
}  // namespace

BEGIN_MESSAGE_MAP(ERBSNKNeuAuswahlFenster, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

ERBSNKNeuAuswahlFenster::ERBSNKNeuAuswahlFenster(ERBSNKAuswahlDialog& auswahl)
    : CTDialog("*NEUGRUNDSTUECK.RRC", auswahl.m_pParent),
      m_Auswahl(auswahl),
      m_bLaFo(dynamic_cast<ERBSNKBBW20AuswahlLaFoDialog*>(&auswahl) != nullptr) {}

std::vector<int> ERBSNKNeuAuswahlFenster::GetGebundeneIds() const {
    return {F::Unbebaut, F::Bebaut, F::ImBau, F::Erbbaurecht, IDOK, IDCANCEL};
}

int ERBSNKNeuAuswahlFenster::GetArt() const {
    for (const Grundstuecksart& a : kArten)
        if (GetFormItemCheck(a.id)) return a.code;
    return -1;
}

BOOL ERBSNKNeuAuswahlFenster::OnInitDialog() {
    const BOOL r = CTDialog::OnInitDialog();
    int art = -1;
    if (auto* p = dynamic_cast<ERBSNKBBW2AuswahlGrundstueckDialog*>(&m_Auswahl); p && p->m_pBBW2) {
        SetWindowText(PlotTitel(p->m_Stichtag));
        art = wahl::Zahl(p->m_pBBW2->m_ArtDesGrundstuecks, -1);  // a damaged word ticks no kind
    } else if (auto* f = dynamic_cast<ERBSNKBBW20AuswahlLaFoDialog*>(&m_Auswahl); f && f->m_pBBW20) {
        SetWindowText("Neuer land- und forstwirtschaftlicher Betrieb: Wohnteil");
        art = wahl::Zahl(f->m_pBBW20->m_ArtDesGrundstuecks, -1);
        // A farm's dwelling part stands on its land: it is never an undeveloped plot.
        ShowFormItem(F::Unbebaut, 0);
    }
    for (const Grundstuecksart& a : kArten) SetFormItemCheck(a.id, a.code == art ? 1 : 0);
    return r;
}

void ERBSNKNeuAuswahlFenster::OnOK() {
    const int art = GetArt();
    if (art < 0 || (m_bLaFo && art == 1)) {
        AfxMessageBox("Bitte wählen Sie die Art des Grundstücks.", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (auto* p = dynamic_cast<ERBSNKBBW2AuswahlGrundstueckDialog*>(&m_Auswahl); p && p->m_pBBW2) {
        for (const gespeichert::Grundstuecksfall fall : benvar::WahlWerte<gespeichert::Grundstuecksfall>::kWerte)
            if (static_cast<int>(fall) == art) p->m_pBBW2->m_ArtDesGrundstuecks.Setze(fall);
    } else if (auto* f = dynamic_cast<ERBSNKBBW20AuswahlLaFoDialog*>(&m_Auswahl); f && f->m_pBBW20)
        f->m_pBBW20->m_ArtDesGrundstuecks.Setze(static_cast<gespeichert::WohnteilArt>(art));  // 16, 256 or 4096: 1 is refused above
    EndDialog(IDOK);
}

void ERBSNKMeldeNeuAuswahlFensterAn(bool an) { FensterAn() = an; }

int ERBSNKZeigeAuswahl(ERBSNKAuswahlDialog& auswahl) {
    if (!FensterAn()) return auswahl.DoModal();
    ERBSNKNeuAuswahlFenster fenster(auswahl);
    return fenster.DoModal();
}
