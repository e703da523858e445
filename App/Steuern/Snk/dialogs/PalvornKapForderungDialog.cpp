// The gift's claim and obligation sheets: the data page with the gift's fields, the calculation
// pages of the inheritance sheet valued at the gift date.
#include "PalvornKapForderungDialog.h"

#include "PalvornRentenBlatt.h"
#include "SatzTabellenDialog.h"
#include "SchenkStErklAlternative.h"
#include "dervint/TDX.h"

namespace {
constexpr int kKapVerkehrswert = 22980, kKapZusammenhang = 23220;
constexpr int kEbeneForderung = 3, kEbeneSchuld = 4;
}  // namespace

CPalvornKapForderungPage1::CPalvornKapForderungPage1(const char* form, CWnd* parent, ERBSNKKapFord* record, bool schuld, bool formulare2012,
                                                     bool p13d)
    : CSteuerKapDatenSeite(form, parent, record), m_bSchuld(schuld), m_b2012(formulare2012), m_bP13d(p13d) {
    SetCaption(schuld ? "Allgemeine Angaben" : "Kapitalforderung");
}

// The base page's ids plus the two fields that DoDataExchange below binds itself; a field added
// there belongs here too.
std::vector<int> CPalvornKapForderungPage1::GetGebundeneIds() const {
    std::vector<int> ids = CSteuerKapDatenSeite::GetGebundeneIds();
    ids.push_back(kKapVerkehrswert);
    ids.push_back(kKapZusammenhang);
    return ids;
}

BOOL CPalvornKapForderungPage1::OnInitDialog() {
    SetLayer(m_bSchuld ? kEbeneSchuld : kEbeneForderung);
    // The rows go in before the base initialisation, so that a selection made during it already
    // finds its entries. The form version picks the list, and DoDataExchange must translate by the
    // same m_b2012.
    SetListRows(kKapZusammenhang, m_b2012 ? PalvornZusammenhangTexte(m_bP13d) : PalvornZusammenhangTexteAlt());
    const BOOL r = CSteuerKapDatenSeite::OnInitDialog();
    SetzeTilgungsart();
    return r;
}

void CPalvornKapForderungPage1::DoDataExchange(CDataExchange* pDX) {
    CSteuerKapDatenSeite::DoDataExchange(pDX);
    if (!m_pKapFord) return;
    ERBSNKKapFord& k = *m_pKapFord;
    TdxSatzBetrag(pDX, kKapVerkehrswert, k, k.m_Verkehrswert, GetFormData(), this);
    int& code = k.m_nSchuldenzusammenhang;
    if (!m_b2012) {
        // On the older forms the stored code is itself the list position, so it needs no table.
        _TDX_ComboBox(pDX, kKapZusammenhang, code, GetFormData(), this);
    } else if (!pDX->m_bSaveAndValidate) {
        SetListSel(kKapZusammenhang, PalvornZusammenhangPosition(code));
    } else {
        // Position 1 is stored as code 4, not 1. With nothing selected the old code comes back, so
        // a code the list cannot show survives OK.
        const int neu = PalvornZusammenhangCode(GetListSel(kKapZusammenhang), code);
        pDX->Write([&code, neu] { code = neu; });
    }
}

CPalvornKapFordBlatt::CPalvornKapFordBlatt(ERBSNKKapFord* record, SchenkStErklAlternative* alt, CWnd* parent, bool schuld)
    : CSteuerKapFordBlatt(parent, record, alt ? &alt->m_SchenkungsDatum : nullptr, true),
      m_bSchuld(schuld),
      m_b2012(PalvornFormulare2012(alt)),
      m_bP13d(PalvornRecht2016(alt)) {}

BOOL CPalvornKapFordBlatt::OnInitDialog() {
    // Passes over the direct base CSteuerKapFordBlatt, because the pages are put together here
    // with the gift's own data page in front.
    CSteuerBlattDialog::OnInitDialog();
    SetWindowText(m_bSchuld ? "Angaben zu den übernommenen Verbindlichkeiten" : "Kapitalforderung");
    const PtDate* stichtag = Stichtag();
    auto* p2 = new CSteuerKapForderungPage3("*KAPB.RRC", this, m_pKapFord, stichtag);
    p2->SetCaption("Berechnung");
    auto* p3 = new CSteuerKapForderungPage3("*KAPC.RRC", this, m_pKapFord, stichtag);
    p3->SetCaption("Berechnung Raten");
    // The data page comes first although it is created last. All three pages share the one record
    // m_pKapFord.
    AddPages({new CPalvornKapForderungPage1("*SNKKAP.RRC", this, m_pKapFord, m_bSchuld, m_b2012, m_bP13d), p2, p3});
    return 0;
}
