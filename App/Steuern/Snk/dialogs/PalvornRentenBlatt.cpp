// The gift's benefit and burden sheets: layouts by the gift's law and form version, the general
// and usufruct pages with the fields each kind binds, the donor and spouse roles of the term page.
#include "PalvornRentenBlatt.h"

#include "ERBSNKMatchVersion.h"
#include "PalvornFormBasis.h"
#include "SchenkStErklAlternative.h"
#include "dervint/TDX.h"
#include "law/Rechtsperiode.h"

namespace {
using WkB = ERBSNKWkBezuege;
constexpr int kAnschrift = 10096, kLage = 18920, kFirma = 18922, kVerkehrswert = 22980, kFlaeche = 18932, kGesamt = 18934,
              kZusammenhang = 23220, kStundung = 23124, kZusammenhang2 = 23221;
// Positions in the role list that Rollen() returns. OnOK compares the persons' m_nRolle with them,
// so reordering that list means changing these as well.
constexpr int kSchenker = 1, kEhegatte = 2;
}  // namespace

// Both must hold: the 2009 law and a form version that MatchVersion finds in the 2012 list.
// Without a gift the older forms apply.
bool PalvornFormulare2012(SchenkStErklAlternative* alt) {
    if (!alt || !palvorn::Recht2009(alt)) return false;
    std::vector<int> liste;
    return alt->MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(liste)) >= 0;
}

// --- the economic connection ---

namespace {
// Position to code of the 2012 forms' list.
constexpr int kCodes[] = {0, 4, 1, 2, 5, 6, 7, 8, 9};
}  // namespace

// The order must match kCodes entry for entry, nine each: the text at position 1 (business assets)
// is stored as code 4, the one at position 7 (assets without relief) as code 8. Inserting a text
// without its code would shift the meaning of what is saved.
const std::vector<std::string>& PalvornZusammenhangTexte(bool p13d) {
    auto texte = [](const char* vermietet) {
        return std::vector<std::string>{
            "",
            "begünstigtem Betriebsvermögen (§ 13a ErbStG)",
            "begünstigtem land- und forstwirtschaftlichem Vermögen (§ 13a ErbStG)",
            "begünstigten Anteilen an Kapitalgesellschaften (§ 13a ErbStG)",
            std::string("begünstigten zu Wohnzwecken vermieteten Grundstücken/Grundstücksteilen (") + vermietet + ")",
            "einem Familienheim (§ 13 Abs. 1 Nr. 4a ErbStG)",
            "anderen begünstigten Vermögensgegenständen (§ 13 Abs. 1 Nr. 2 und 3 ErbStG)",
            "nicht begünstigten Vermögensgegenständen",
            "mit der Gesamtheit aller (ggf. dem einzigen) erworbenen Vermögensgegenstände"};
    };
    // Both lists are built once, on the first call, and differ in the paragraph named for let
    // dwellings. Being static, they outlive the call, so returning a reference is valid.
    static const std::vector<std::string> bis2016 = texte("§ 13c ErbStG"), ab2016 = texte("§ 13d ErbStG");
    return p13d ? ab2016 : bis2016;
}

// False without a gift; an empty gift date is asked for as new law.
bool PalvornRecht2016(SchenkStErklAlternative* alt) {
    return alt && law::Ab(law::Periode::Verschonung2016, alt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
}

const std::vector<std::string>& PalvornZusammenhangTexteAlt() {
    // Codes 0 to 4 as the older forms store them.
    static const std::vector<std::string> t = {"", "begünstigtem land- und forstwirtschaftlichem Vermögen (§ 13a ErbStG)",
                                               "begünstigten Anteilen an Kapitalgesellschaften (§ 13a ErbStG)",
                                               "nicht begünstigtem Vermögen", "begünstigtem Betriebsvermögen (§ 13a ErbStG)"};
    return t;
}

// Looks the code up in kCodes. Code 3, which the older list uses for assets without relief, has no
// place there and gives -1, so the 2012 list then shows no selection.
int PalvornZusammenhangPosition(int code) {
    for (int i = 0; i < static_cast<int>(std::size(kCodes)); ++i)
        if (kCodes[i] == code) return i;
    return -1;
}

// The way back from PalvornZusammenhangPosition. Position 2 gives code 1; a position outside the
// table, such as -1 for no selection, gives `bisher`. A stored 3 therefore stays 3 until the user
// picks an entry.
int PalvornZusammenhangCode(int position, int bisher) {
    return position >= 0 && position < static_cast<int>(std::size(kCodes)) ? kCodes[position] : bisher;
}

namespace {
// The connection as a list position; the 2012 forms through the code table, the older ones by
// code.
void TauscheZusammenhang(CDataExchange* pDX, CNFormBase& form, int& code, bool formulare2012) {
    // A form without this list leaves the stored code alone.
    if (!form.FindItem(kZusammenhang)) return;
    if (!formulare2012) {
        _TDX_ComboBox(pDX, kZusammenhang, code, nullptr, &form);
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        form.SetListSel(kZusammenhang, PalvornZusammenhangPosition(code));
        return;
    }
    const int neu = PalvornZusammenhangCode(form.GetListSel(kZusammenhang), code);
    // `code` is the record's own field and `neu` a copy, so the write does not depend on this
    // function's locals, whenever pDX carries it out.
    pDX->Write([&code, neu] { code = neu; });
}
}  // namespace

// --- general and usufruct page ---

CPalvornRentenAllgSeite::CPalvornRentenAllgSeite(const char* form, CWnd* parent, ERBSNKWkBezuege* record, PalvornRentenArt art,
                                                 bool formulare2012, bool erste, bool p13d)
    : CSteuerRentenAllgSeite(form, parent, record), m_Art(art), m_b2012(formulare2012), m_bP13d(p13d), m_bErste(erste) {
    SetCaption(erste ? "Allgemeine Angaben" : "Nießbrauch");
}

BOOL CPalvornRentenAllgSeite::OnInitDialog() {
    const bool wk = m_Art == PalvornRentenArt::WkBezuege, leist = m_Art == PalvornRentenArt::LeistAuflagen;
    // The layers run the other way round from the claim sheet: here 4 is the benefit and 3 the
    // burdens.
    SetLayer(wk ? 4 : 3);
    if (FindItem(kZusammenhang)) SetListRows(kZusammenhang, m_b2012 ? PalvornZusammenhangTexte(m_bP13d) : PalvornZusammenhangTexteAlt());
    const BOOL r = CSteuerRentenAllgSeite::OnInitDialog();
    // What the kind does not know stays greyed: burdens have no market value of their own, a
    // benefit no obligor's address, a performance burden no location or areas.
    if (!wk) EnableFormItem(kVerkehrswert, 0);
    if (wk) EnableFormItem(kAnschrift, 0);
    if (leist)
        for (int id : {kLage, kFirma, kFlaeche, kGesamt}) EnableFormItem(id, 0);
    // The greying mirrors the branches of DoDataExchange: a field greyed for a kind is one that
    // this class does not exchange for it. Change both together.
    if (!leist) EnableFormItem(kZusammenhang2, 0);
    if (wk) ZeigeJaehrlichArten();
    return r;
}

void CPalvornRentenAllgSeite::DoDataExchange(CDataExchange* pDX) {
    // Without a record not even the base page's fields are exchanged.
    if (!m_pBezug) return;
    CSteuerRentenAllgSeite::DoDataExchange(pDX);
    WkB& b = *m_pBezug;
    CNFormData* f = GetFormData();
    const bool wk = m_Art == PalvornRentenArt::WkBezuege, leist = m_Art == PalvornRentenArt::LeistAuflagen;
    if (!wk) _TDX_Text(pDX, kAnschrift, b.m_Anschrift, f, this);
    // Location, firm and areas belong to benefits and usage burdens, on the general page as well
    // as the usufruct page.
    if (!leist) {
        _TDX_Text(pDX, kLage, b.m_WGLage, f, this);
        _TDX_Text(pDX, kFirma, b.m_WGFirmaUndAnteile, f, this);
        SteuerTdxBetragNull(pDX, kFlaeche, b, b.m_FlaecheBelastet, "m_FlaecheBelastet", this);
        SteuerTdxBetragNull(pDX, kGesamt, b, b.m_Gesamtflaeche, "m_Gesamtflaeche", this);
    }
    if (wk) {
        SteuerTdxBetragNull(pDX, kVerkehrswert, b, b.m_Verkehrswert, "m_Verkehrswert", this);
        // The usufruct page is this same class with m_bErste false, so the yearly values are left
        // to the general page.
        if (m_bErste) TauscheJaehrlich(pDX);
        return;
    }
    // Connection and deferral are bound on the general page alone; otherwise the second page of a
    // usage burden could write the same record fields again.
    if (!m_bErste) return;
    TauscheZusammenhang(pDX, *this, b.m_nSchuldenzusammenhang, m_b2012);
    _TDX_Mark(pDX, kStundung, b.m_bStundung, 1, f, this);
    if (leist) _TDX_Mark(pDX, kZusammenhang2, b.m_bSchuldenzusammenhang2, 1, f, this);
}

void CPalvornRentenAllgSeite::OnFormItemClicked(int id) {
    // Repeats what OnInitDialog does for benefits, so the yearly kinds follow the click.
    if (id == 18990 && m_Art == PalvornRentenArt::WkBezuege) ZeigeJaehrlichArten();
}

// --- the sheets ---

CPalvornRentenBlatt::CPalvornRentenBlatt(PalvornRentenArt art, ERBSNKWkBezuege* record, SchenkStErklAlternative* alt, CWnd* parent)
    : CSteuerRentenBlatt(record, alt ? alt->m_SchenkungsDatum : PtDate(), parent),
      m_Art(art),
      m_b2012(PalvornFormulare2012(alt)),
      m_bP13d(PalvornRecht2016(alt)) {}

const char* CPalvornRentenBlatt::Titel() const {
    switch (m_Art) {
        case PalvornRentenArt::WkBezuege:
            return "Wiederkehrende Bezüge";
        case PalvornRentenArt::LeistAuflagen:
            return "Leistungsauflagen, wiederkehrende Leistungen";
        case PalvornRentenArt::NutzAuflagen:
            return "Nutzungs-/Duldungsauflagen, wiederkehrende Nutzungen";
    }
    return "";
}

CNPropertyPage* CPalvornRentenBlatt::ErsteSeite() {
    // Benefits keep the older general form even under the 2012 forms; the burdens switch to the
    // new one. The usufruct page in WeitereSeiten switches for benefits too.
    const char* form = m_Art == PalvornRentenArt::WkBezuege || !m_b2012 ? "*SNKREN2A.RRC" : "*SNKREN2A12.RRC";
    return new CPalvornRentenAllgSeite(form, this, m_pBezug, m_Art, m_b2012, true, m_bP13d);
}

std::vector<CNPropertyPage*> CPalvornRentenBlatt::WeitereSeiten() {
    // Performance burdens have no usufruct page, and the fields it would carry are greyed for
    // them.
    if (m_Art == PalvornRentenArt::LeistAuflagen) return {};
    return {new CPalvornRentenAllgSeite(m_b2012 ? "*SNKREN2C12.RRC" : "*SNKREN2C.RRC", this, m_pBezug, m_Art, m_b2012, false, m_bP13d)};
}

SteuerRentenRollen CPalvornRentenBlatt::Rollen() const {
    // The empty first entry puts the donor at 1 and the spouse at 2, as kSchenker and kEhegatte
    // expect.
    return {{"", "Schenker", "Ehegatte des Schenkers", "Andere Person"}, {m_Schenker, m_Ehegatte}};
}

void CPalvornRentenBlatt::OnOK() {
    // A usage burden for the donor or the donor's spouse defers the tax (§ 25 ErbStG before 2009);
    // the mark on the general page decides when that page is the one saved.
    if (m_Art == PalvornRentenArt::NutzAuflagen && m_pBezug) {
        bool schenker = false;
        // One match among the two persons is enough, and a missing person is skipped. Donor and
        // another person (roles 1 and 3) give yes; two other persons give no.
        for (int i = 0; i < 2; ++i)
            if (ERBSNKWkBezuegePerson* p = Person(i); p && (p->m_nRolle == kSchenker || p->m_nRolle == kEhegatte)) schenker = true;
        const benvar::JaNein::Mark16 vorher = m_pBezug->m_bStundung;
        // Set before the base OnOK, so that the derived mark is in the record when the sheet is
        // confirmed. A no is written as well, replacing an earlier yes. The general page's own
        // exchange of the mark can still overrule it.
        m_pBezug->m_bStundung.Setze(schenker ? benvar::JaNein::Antwort::Ja : benvar::JaNein::Antwort::Nein);
        CSteuerRentenBlatt::OnOK();
        // A sheet that has not ended is still open for editing, so the mark returns to its value
        // from before OK.
        if (!IsEnded()) m_pBezug->m_bStundung = vorher;  // OK refused: nothing of it stays
        return;
    }
    CSteuerRentenBlatt::OnOK();
}
