// The gift's acquisition-cost, withdrawal and annex dialogs.
#include "PalvornEinzelDialoge.h"

#include "ERBSNKMatchVersion.h"
#include "GespeicherteCodes.h"
#include "PalvornDialogFormIds.h"
#include "PalvornDialogUmgebung.h"
#include "ambrel/NFormView.h"
#include "law/Rechtsperiode.h"
#include "mfc/UiService.h"

namespace {
namespace ENK = FormIds::ENK;
namespace MZ50 = FormIds::SNKMZ50;
namespace ANL = FormIds::SNKMANL;
using A = SchenkStErklAlternative;

const CTBindung<A> kNebenkosten[] = {
    Bindung::Betrag<A>(ENK::Gesamt, &A::m_Erwerbsnebenkosten),
    Bindung::Betrag<A>(ENK::LaFo, &A::m_ErwerbsnebenkostenLaFo),
    Bindung::Betrag<A>(ENK::KapG, &A::m_ErwerbsnebenkostenKapG),
};
const CTBindung<A> kAusscheiden[] = {
    Bindung::Betrag<A>(MZ50::Betriebsvermoegen, &A::m_ErwerbAusscheidenPersG),
    Bindung::Betrag<A>(MZ50::Betrag2, &A::m_dAusscheidenBetrag2),
    Bindung::Betrag<A>(MZ50::Anteile, &A::m_ErwerbAusscheidenKapG),
};

// The five annex marks (written to disk as 1 marked, 16 not marked, 0 never set).
struct Marke {
    int id;
    int A::*member;
};
constexpr Marke kMarken[] = {{ANL::LaFoInland, &A::m_AnlageLaFo},
                             {ANL::BVInland, &A::m_AnlageBV},
                             {ANL::GVInland, &A::m_AnlageGV},
                             {ANL::KapAnteil, &A::m_AnlageKapAnteil},
                             {ANL::Familienheim, &A::m_AnlageFamilienheim}};

SchenkStErklAlternative* EinzelAlternative() { return GetPalvornDialogUmgebung()->GetSchenkStErklAlternative(); }

// The law from 2009 holds for a gift on or after 2009-01-01, and for one not dated yet.
bool EinzelRecht2009(const SchenkStErklAlternative& alt) {
    return law::Ab(law::Periode::Recht2009, alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
}

void UpdateDocViews(CDocument* document, int direction) {
    if (auto* doc = dynamic_cast<CNDocument*>(document))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(direction ? TRUE : FALSE);
}

std::string EinzelAnzahl(double wert) { return std::to_string(static_cast<long long>(wert + (wert < 0 ? -0.5 : 0.5))); }
}  // namespace

// --- acquisition costs ---

BEGIN_MESSAGE_MAP(CPalvornErwerbsnebenkostenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CPalvornErwerbsnebenkostenDialog::CPalvornErwerbsnebenkostenDialog(CDocument* document, CWnd* parent)
    : CTSatzTabellenDialog<A>(ENK::kFormFile, parent, kNebenkosten) {
    SetDocument(document);
}

SchenkStErklAlternative* CPalvornErwerbsnebenkostenDialog::Ziel() { return EinzelAlternative(); }

BOOL CPalvornErwerbsnebenkostenDialog::OnInitDialog() {
    UpdateDocViews(GetDocument(), 1);
    CTSatzTabellenDialog<A>::OnInitDialog();
    SetWindowText("Erwerbsnebenkosten");
    if (GetPalvornDialogUmgebung()->IstNurLesen())
        for (const auto& b : kNebenkosten) EnableFormItem(b.m_nId, 0);
    return 1;
}

void CPalvornErwerbsnebenkostenDialog::OnOK() {
    if (GetPalvornDialogUmgebung()->IstNurLesen()) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    UpdateDocViews(GetDocument(), 0);
}

// --- acquisition on a partner's withdrawal ---

BEGIN_MESSAGE_MAP(CPalvornErwerbBeiAusscheidenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CPalvornErwerbBeiAusscheidenDialog::CPalvornErwerbBeiAusscheidenDialog(CDocument* document, CWnd* parent)
    : CTSatzTabellenDialog<A>(MZ50::kFormFile, parent, kAusscheiden) {
    SetDocument(document);
}

SchenkStErklAlternative* CPalvornErwerbBeiAusscheidenDialog::Ziel() { return EinzelAlternative(); }

BOOL CPalvornErwerbBeiAusscheidenDialog::OnInitDialog() {
    UpdateDocViews(GetDocument(), 1);
    CTSatzTabellenDialog<A>::OnInitDialog();
    SetWindowText("Erwerb bei Ausscheiden eines Gesellschafters");
    if (GetPalvornDialogUmgebung()->IstNurLesen())
        for (const auto& b : kAusscheiden) EnableFormItem(b.m_nId, 0);
    return 0;
}

void CPalvornErwerbBeiAusscheidenDialog::OnOK() {
    if (GetPalvornDialogUmgebung()->IstNurLesen()) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    // The total the computation uses: the share of the business assets and the other assets
    // of the company; the shares in corporations stand on their own line.
    if (A* alt = EinzelAlternative()) alt->m_ErwerbBeiAusscheiden = alt->m_ErwerbAusscheidenPersG + alt->m_dAusscheidenBetrag2;
    UpdateDocViews(GetDocument(), 0);
}

// --- annexes ---

PalvornAnlagenZaehler PalvornZaehleAnlagen(SchenkStErklAlternative& alt) {
    PalvornAnlagenZaehler z;
    auto pruefe = [&](int rc) {
        if (rc != 0) z.vollstaendig = false;
    };
    pruefe(alt.m_objSetERBSNKBBW2.ReadEach([&](ERBSNKBBW2& bbw) {
        if (const int n = bbw.m_objSetERBSNKGebaeude.GetNum(); n > 0) z.gebaeude += n - 1;
    }));
    if (!EinzelRecht2009(alt))
        pruefe(alt.m_objSetERBSNKSt12.ReadEach([&](ERBSNKSt12& st12) {
            if (st12.m_pobjERBSNKSt13) ++z.gesamthand;
        }));
    return z;
}

BEGIN_MESSAGE_MAP(CPalvornAnlagenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CPalvornAnlagenDialog::CPalvornAnlagenDialog(CDocument* document, CWnd* parent) : CTDialog(ANL::kFormFile, parent) {
    SetDocument(document);
    A* alt = EinzelAlternative();
    if (!alt) return;
    if (EinzelRecht2009(*alt)) {
        std::vector<int> liste;
        m_Formular = alt->MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(liste)) < 0 ? FormIds::SNKMANL09::kFormFile
                                                                                           : FormIds::SNKMANL12::kFormFile;
    }
    m_Zaehler = PalvornZaehleAnlagen(*alt);
}

std::vector<int> CPalvornAnlagenDialog::GetGebundeneIds() const {
    return {ANL::LaFoInland, ANL::BVInland, ANL::GVInland,  ANL::KapAnteil, ANL::Familienheim, ANL::LaFoAnzahl,
            ANL::BVAnzahl,   ANL::GVAnzahl, ANL::KapAnzahl, ANL::Gebaeude,  ANL::Anteile};
}

bool CPalvornAnlagenDialog::CreateDialogItems() {
    if (!LoadForm(m_Formular)) return false;
    for (int id : GetGebundeneIds())
        if (!FindItem(id)) {
            SetFormError(m_Formular + ": das Formular hat kein Feld mit der Id " + std::to_string(id));
            return false;
        }
    return true;
}

BOOL CPalvornAnlagenDialog::OnInitDialog() {
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Anlagen zur SchenkSt-Erklärung");
    A* alt = EinzelAlternative();
    if (!alt) return rc;
    if (!m_Zaehler.vollstaendig)
        AfxMessageBox("Nicht alle Angaben der Erklärung konnten gelesen werden; die gezeigten Anzahlen sind unvollständig.",
                      MB_OK | MB_ICONWARNING);
    // A mark is the user's only while no valuation record makes the annex necessary.
    EnableFormItem(ANL::LaFoInland, alt->m_objSetERBSNKBBW20.GetNum() == 0 && alt->m_objSetERBSNKBBW202009.GetNum() == 0 ? 1 : 0);
    EnableFormItem(ANL::BVInland, alt->m_objSetERBSNKBV2009.GetNum() == 0 ? 1 : 0);
    EnableFormItem(ANL::GVInland, alt->m_objSetERBSNKBBW2.GetNum() == 0 ? 1 : 0);
    EnableFormItem(ANL::KapAnteil, alt->m_objSetERBSNKSt18.GetNum() == 0 ? 1 : 0);
    if (GetPalvornDialogUmgebung()->IstNurLesen())
        for (const Marke& m : kMarken) EnableFormItem(m.id, 0);
    return rc;
}

void CPalvornAnlagenDialog::DoDataExchange(CDataExchange* pDX) {
    A* alt = EinzelAlternative();
    if (!alt) return;
    if (pDX->m_bSaveAndValidate) {
        // Only what the dialog ends with is written: 1 for a mark set, 16 for one left clear.
        // A family home counts only with the real property annex.
        std::vector<std::pair<int A::*, int>> werte;
        for (const Marke& m : kMarken)
            werte.emplace_back(m.member, GetFormItemCheck(m.id) ? gespeichert::JaNein::Ja : gespeichert::JaNein::Nein);
        if (!GetFormItemCheck(ANL::GVInland)) werte.back().second = gespeichert::JaNein::Nein;
        pDX->Write([alt, werte] {
            for (auto [member, wert] : werte) alt->*member = wert;
        });
        return;
    }
    for (const Marke& m : kMarken) SetFormItemCheck(m.id, (alt->*m.member & 1) ? 1 : 0);
    if (!(alt->m_AnlageGV & 1)) SetFormItemCheck(ANL::Familienheim, 0);
    const bool recht2009 = EinzelRecht2009(*alt);
    if (recht2009 && alt->m_objSetERBSNKBV2009.GetNum() > 0) SetFormItemCheck(ANL::BVInland, 1);
    SchenkSt1* st1 = alt->m_pobjSchenkSt1;
    if (!st1) return;
    if (m_Zaehler.gebaeude != 0) SetFormItemText(ANL::Gebaeude, std::to_string(m_Zaehler.gebaeude));
    if (m_Zaehler.gesamthand != 0) SetFormItemText(ANL::Anteile, std::to_string(m_Zaehler.gesamthand));
    SetFormItemText(ANL::LaFoAnzahl, EinzelAnzahl(st1->m_LaFoAnlagenAnzahl));
    SetFormItemText(ANL::BVAnzahl, recht2009 ? std::to_string(alt->m_objSetERBSNKBV2009.GetNum()) : EinzelAnzahl(st1->m_BVAnlagenAnzahl));
    SetFormItemText(ANL::GVAnzahl, EinzelAnzahl(st1->m_GVAnlagenAnzahl));
    SetFormItemText(ANL::KapAnzahl, EinzelAnzahl(st1->m_KAPAnlagenAnzahl));
}

void CPalvornAnlagenDialog::OnOK() {
    if (!EinzelAlternative() || GetPalvornDialogUmgebung()->IstNurLesen()) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument())) doc->SetModifiedFlag(1);
    // The project tree shows the valuation forms of the annexes marked.
    GetPalvornDialogUmgebung()->OnChangeProjektTreeEntries();
}

void CPalvornAnlagenDialog::OnCancel() { OnOK(); }
