// Recurring-benefit and other-liability sheets: the persons held in memory until OK, the
// general, term and calculation pages.
#include "WkBezuegeDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ERBAlterPerson.h"
#include "KapForderungDialog.h"
#include "Wertpruefung.h"
#include "dervint/Format.h"
#include "dervint/TDX.h"
#include "mfc/UiService.h"

namespace {
using P = ERBSNKWkBezuegePerson;
using WkB = ERBSNKWkBezuege;
// General page.
constexpr int kWkBezeichnung = 10150, kSchuldner = 10190, kWG = 18910, kWkRate = 18650, kKapitalwert = 18825, kWGSteuerwert = 18930,
              kJahreswert = 18812, kWkAnzahl = 18665, kJaehrlich = 18990, kArt1 = 14307, kArt16 = 14309, kWkErbe = 19682,
              kWkDritter = 18645, kWkZusammenhang = 23220;
// The benefit page and the liability page load the same form, *REN2A.RRC, and each selects its own
// layer of it.
constexpr int kEbeneBezug = 2, kEbeneVerbindlichkeit = 3;
// Term page.
constexpr int kBis = 18750, kEreignis = 18770, kEwig = 18780, kLeben = 18740, kLetzterTod = 18835, kErsterTod = 18830, kMindest = 18790,
              kHoechst = 18800, kMindestBis = 18795, kHoechstBis = 18805, kWkNaechste = 18655, kWkLetzte = 18660, kAnteil1 = 18817,
              kAnteil2 = 18818, kUeber = 18816;
// In the pairs, index 0 is the first person and index 1 the second. kRolle[0] has the same number
// as kWkErbe; they do not collide because one belongs to the term form and the other to the
// general form.
constexpr int kWkName[2] = {10093, 10192}, kWkAnschrift[2] = {19687, 10162}, kGeburtstag[2] = {19686, 19698}, kRolle[2] = {19682, 19694},
              kGeschlecht[2] = {18715, 19695};
// Used by the calculation page, not by the term page.
constexpr int kWkHinweis = 18999;

// An amount field as typed: value and whether it is a typed zero; false when it is no amount.
bool LiesBetrag(const std::string& text, double& wert, bool& getippteNull) {
    // Both results are reset first, so a blank field gives true with 0 and no typed zero, while
    // "0" gives true with 0 and the flag set. The callers need the difference: blank means no
    // entry, a typed zero is a value.
    getippteNull = false;
    wert = 0;
    if (text.find_first_not_of(' ') == std::string::npos) return true;
    if (!dervint::ParseZahl(text, wert)) return false;
    getippteNull = wert == 0;
    return true;
}

bool LiesGanzzahl(const std::string& text, int& wert) {
    wert = 0;
    if (text.find_first_not_of(' ') == std::string::npos) return true;
    char* ende = nullptr;
    const long v = std::strtol(text.c_str(), &ende, 10);
    // The whole text must be digits: "12" gives 12, "12a" is refused because strtol stops at the
    // a. On overflow strtol returns the largest long, which the upper bound refuses as well, so
    // the cast to int cannot lose anything.
    if (!ende || *ende != '\0' || v < 0 || v > 100000) return false;
    wert = static_cast<int>(v);
    return true;
}

// The reverse of LiesBetrag: a zero that was not typed becomes an empty field, a typed zero is
// written out as a number.
std::string BetragText(double wert, bool getippteNull) { return wert == 0 && !getippteNull ? std::string() : dervint::FormatZahl(wert, 2); }
}  // namespace

// --- persons ---

SteuerRentenPersonen::~SteuerRentenPersonen() { Los(); }

// Gives both persons back in the way they were obtained: new ones are deleted, those read from the
// set are returned to it. The pointers are cleared, so a second call does nothing more to them.
void SteuerRentenPersonen::Los() {
    for (int i = 0; i < 2; ++i) {
        if (!m_p[i]) continue;
        if (m_bNeu[i])
            m_p[i]->Delete();  // made for the sheet and not taken over
        else if (m_pBezug)
            m_pBezug->m_objSetERBSNKWkBezuegePerson.Unget(m_p[i]);
        m_p[i] = nullptr;
        m_bNeu[i] = false;
    }
    // The benefit's draft points at the same persons. Left in place, it would have Calc read
    // objects that were just given back.
    if (m_pBezug) {
        m_pBezug->m_bPersonenEntwurf = false;
        m_pBezug->m_pPersonenEntwurf[0] = m_pBezug->m_pPersonenEntwurf[1] = nullptr;
    }
}

// Tells whether a person belongs to the benefit. One read from the set stays; a new one needs a
// role. A new first person also stays when the second stays or when it was made from an age.
// Example: first without a role, second with role 1: both stay, so the second keeps its position
// instead of becoming the first in the set.
bool SteuerRentenPersonen::Bleibt(int i) const {
    if (!m_p[i]) return false;
    if (!m_bNeu[i]) return true;
    const bool zweite = m_p[1] && (!m_bNeu[1] || m_p[1]->m_nRolle > 0);
    return i == 1 ? zweite : m_p[0]->m_nRolle > 0 || zweite || m_bAusAlter;
}

// Hands the benefit the persons as they stand now. The result depends on the roles, so it has to
// be called again after a role changes and before Calc; the calculation page does that.
void SteuerRentenPersonen::Entwurf() {
    if (!m_pBezug) return;
    m_pBezug->m_bPersonenEntwurf = true;
    m_pBezug->m_pPersonenEntwurf[0] = Bleibt(0) ? m_p[0] : nullptr;
    m_pBezug->m_pPersonenEntwurf[1] = Bleibt(0) && Bleibt(1) ? m_p[1] : nullptr;
}

// Fills both places: from the set as far as it reaches, then with new, empty persons. The pages
// can therefore bind two persons even when the benefit has none stored.
int SteuerRentenPersonen::Lies(ERBSNKWkBezuege& b) {
    Los();
    m_pBezug = &b;
    auto& set = b.m_objSetERBSNKWkBezuegePerson;
    for (int i = 0; i < 2; ++i) {
        P* p = nullptr;
        const int rc = i < set.GetNum() ? set.Get(p, i) : kMapSetEnde;
        // A real read error gives back what was already fetched and returns the code; both places
        // are then empty. Reaching the end of the set is no error.
        if (rc != 0 && rc != kMapSetEnde) {
            Los();
            return rc;
        }
        if (!p) {
            // Owned by this object until Uebernimm appends it to the set. The sex starts as
            // unknown so that SteuerPruefePerson can ask for it.
            p = new P(b.GetDatabase());
            p->m_bGeschlecht = P::kUnbekannt;
            m_bNeu[i] = true;
        }
        m_p[i] = p;
    }
    Entwurf();  // Calc reads the persons the sheet holds
    return 0;
}

// Stores the persons on OK. An error on one does not stop the other, and the first error code is
// the one returned. With either place empty, as after a failed read, nothing is done.
int SteuerRentenPersonen::Uebernimm(ERBSNKWkBezuege& b) {
    if (!m_p[0] || !m_p[1]) return 0;
    // Worked out for both before the loop, because the loop changes m_p and m_bNeu, which Bleibt
    // reads.
    const bool braucht[2] = {Bleibt(0), Bleibt(1)};
    int rc = 0;
    for (int i = 0; i < 2; ++i) {
        // A new person that is not needed stays marked as new, so Los deletes it at the end. The
        // same happens when Append fails.
        if (m_bNeu[i] && !braucht[i]) continue;
        if (m_bNeu[i]) {
            if (b.m_objSetERBSNKWkBezuegePerson.Append(m_p[i]) != 0) {
                if (rc == 0) rc = -1;
                continue;
            }
            // The set has taken the person, so it must no longer count as new, or Los would delete
            // it. Clearing m_p further down keeps Los from giving it back to the set either.
            m_bNeu[i] = false;
            const int r = m_p[i]->StoreMap(1, 0);
            if (rc == 0) rc = r;
            m_p[i]->Forget();  // the set holds it now
            m_p[i] = nullptr;
            continue;
        }
        const int r = m_p[i]->StoreMap(1, 0);
        if (rc == 0) rc = r;
    }
    Los();
    return rc;
}

void SteuerRentenPersonen::Verwirf() {
    // The pages write straight into the persons, so stored ones are read again to drop the edits.
    // New ones need no reset; Los deletes them.
    for (int i = 0; i < 2; ++i)
        if (m_p[i] && !m_bNeu[i]) m_p[i]->RefreshMap();
    Los();
}

// Returns the message for the first missing entry, or an empty string when the person is complete.
// The name is not required; it only helps the user tell which person is meant.
std::string SteuerPruefePerson(const ERBSNKWkBezuegePerson& p, int nummer) {
    const std::string wer = "Person " + std::to_string(nummer) + (p.m_Name.IsEmpty() ? std::string() : " (" + p.m_Name.Str() + ")");
    if (p.m_Geburtstag.IsEmpty()) return "Bitte geben Sie den Geburtstag der " + wer + " an.";
    if (p.m_bGeschlecht != P::kMaennlich && p.m_bGeschlecht != P::kWeiblich)
        return "Bitte geben Sie das Geschlecht der " + wer + " an: Es bestimmt die Sterbetafel (§ 14 Abs. 1 BewG).";
    return {};
}

// --- general page ---

void CSteuerRentenAllgSeite::DoDataExchange(CDataExchange* pDX) {
    if (!m_pBezug) return;
    WkB& b = *m_pBezug;
    CNFormData* f = GetFormData();
    _TDX_Text(pDX, kWkBezeichnung, b.m_Bezeichnung, f, this);
    _TDX_Text(pDX, kSchuldner, b.m_Schuldner, f, this);
    _TDX_Text(pDX, kWG, b.m_WGBezeichnung, f, this);
    // The member's name goes along as text because the benefit keeps its typed-zero flags by name.
    // It must match the name used with SetGetippteNullFlag in OnChangeJahreswert.
    SteuerTdxBetragNull(pDX, kWkRate, b, b.m_HoeheDerRate, "m_HoeheDerRate", this);
    SteuerTdxBetragNull(pDX, kKapitalwert, b, b.m_KapitalwertManuell, "m_KapitalwertManuell", this);
    SteuerTdxBetragNull(pDX, kWGSteuerwert, b, b.m_WGSteuerwert, "m_WGSteuerwert", this);
    SteuerTdxBetragNull(pDX, kJahreswert, b, b.m_JahreswertManuell, "m_JahreswertManuell", this);
    _TDX_Integer(pDX, kWkAnzahl, b.m_nAnzahlRaten, f, this);
}

void CSteuerRentenAllgSeite::OnFormItemChanged(int id) {
    if (id == kWkRate || id == kWkAnzahl || id == kJahreswert) OnChangeJahreswert(id);
}

// The field typed in shows its value in the German form once the user leaves it: rewritten at
// every key, the first digit of "500" would become "5,00" before the next ones arrive. A text
// that is no number stays as typed; the page's save names it.
void CSteuerRentenAllgSeite::OnFormItemLeft(int id) {
    if (!m_pBezug) return;
    const WkB& b = *m_pBezug;
    double rate = 0;
    bool rateNull = false;
    int anzahl = 0;
    // The field is rewritten only when the record holds the same value. A negative rate that
    // OnChangeJahreswert turned down therefore stays visible as typed.
    if (id == kWkRate && LiesBetrag(GetFormItemText(kWkRate), rate, rateNull) && rate == b.m_HoeheDerRate)
        SetFormItemText(kWkRate, BetragText(rate, rateNull));
    // Shows the record's number, not the typed one: with a rate of 500, a typed 0 was turned into
    // 1 by OnChangeJahreswert, and the field now says so.
    if (id == kWkAnzahl && LiesGanzzahl(GetFormItemText(kWkAnzahl), anzahl)) SetFormItemText(kWkAnzahl, std::to_string(b.m_nAnzahlRaten));
}

// Keeps the rate, the number of instalments and the annual value in step while the user types: 12
// instalments of 500 give 6000. The results go into the record at once, not only when the page is
// saved. The parameter is the field being typed in.
void CSteuerRentenAllgSeite::OnChangeJahreswert(int getippt) {
    if (!m_pBezug) return;
    WkB& b = *m_pBezug;
    double rate = 0, jahr = 0;
    bool rateNull = false, jahrNull = false;
    int anzahl = 0;
    // A text that is no number changes nothing here, nor does a negative amount the benefit never
    // holds; the page's save names it.
    if (!LiesBetrag(GetFormItemText(kWkRate), rate, rateNull) || !LiesGanzzahl(GetFormItemText(kWkAnzahl), anzahl) ||
        !LiesBetrag(GetFormItemText(kJahreswert), jahr, jahrNull))
        return;
    if ((rate < 0 && steuercalc::NieNegativ(b, &b.m_HoeheDerRate)) || (jahr < 0 && steuercalc::NieNegativ(b, &b.m_JahreswertManuell)))
        return;
    const bool rateNullVorher = b.GetGetippteNullFlag("m_HoeheDerRate") != 0;
    // Lets an annual value typed by hand stand. With 12 and 500 unchanged, typing 5500 as the
    // annual value ends here and is saved by the page later. Emptying that field gets past this
    // line and brings back the 6000.
    if (rate == b.m_HoeheDerRate && rateNull == rateNullVorher && anzahl == b.m_nAnzahlRaten && (jahr != 0 || jahrNull)) return;
    b.m_HoeheDerRate = rate;
    b.m_nAnzahlRaten = anzahl;
    // No rate means no instalments, and a rate without a number counts as one instalment. A typed
    // zero is a rate here, so it keeps its number.
    if (b.m_HoeheDerRate == 0 && !rateNull)
        b.m_nAnzahlRaten = 0;
    else if (b.m_nAnzahlRaten == 0)
        b.m_nAnzahlRaten = 1;
    b.m_JahreswertManuell = b.m_nAnzahlRaten * b.m_HoeheDerRate;
    // The annual value takes over the flag of the rate: 12 times a typed 0 is a real 0 and must
    // show as a number, not as an empty field.
    b.SetGetippteNullFlag("m_HoeheDerRate", rateNull ? 1 : 0);
    b.SetGetippteNullFlag("m_JahreswertManuell", rateNull ? 1 : 0);
    // The field being typed in is left alone. The annual value is the exception: while rate and
    // number are unchanged, only emptying it leads here, and then it has to be filled again.
    if (getippt != kWkRate) SetFormItemText(kWkRate, BetragText(b.m_HoeheDerRate, rateNull));
    if (getippt != kWkAnzahl) SetFormItemText(kWkAnzahl, std::to_string(b.m_nAnzahlRaten));
    SetFormItemText(kJahreswert, BetragText(b.m_JahreswertManuell, rateNull));
}

BEGIN_MESSAGE_MAP(CSteuerWkBezuegePage1, CSteuerRentenAllgSeite)
ON_COMMAND(kWkDritter, OnChangeVertragZugDritter)
END_MESSAGE_MAP()

BOOL CSteuerWkBezuegePage1::OnInitDialog() {
    // The layer and the list rows are set before the base call because the first exchange there
    // selects an entry in this list.
    SetLayer(kEbeneBezug);
    m_Erben = SteuerLiesErben(m_pAlt);
    SetListRows(kWkErbe, m_Erben.namen);
    // The heir is read from the asset only the first time. When the page is initialised again,
    // m_nErbe keeps what the user has chosen since.
    if (m_bErsteInit && m_pBezug) {
        auto item = m_pBezug->m_odERBVermoegensgegenstand.Fetch();
        m_nErbe = SteuerDritterPosition(item.get(), m_Erben);
    }
    const BOOL r = CSteuerRentenAllgSeite::OnInitDialog();
    // The box has no member of its own; its state follows from m_nErbe, where a negative position
    // means no third party.
    SetFormItemCheck(kWkDritter, m_nErbe >= 0 ? 1 : 0);
    EnableFormItem(kWkErbe, m_nErbe >= 0 ? 1 : 0);
    const std::optional<gespeichert::JaehrlicheVersteuerung> art =
        m_pBezug ? wahl::Lies(m_pBezug->m_nJaehrlicheVersteuerung) : std::nullopt;
    // A damaged word or a missing benefit locks the two radios, just as Keine does.
    const bool jaehrlich = art && *art != gespeichert::JaehrlicheVersteuerung::Keine;
    EnableFormItem(kArt1, jaehrlich ? 1 : 0);
    EnableFormItem(kArt16, jaehrlich ? 1 : 0);
    m_bErsteInit = false;
    return r;
}

void CSteuerWkBezuegePage1::DoDataExchange(CDataExchange* pDX) {
    CSteuerRentenAllgSeite::DoDataExchange(pDX);
    if (!m_pBezug) return;
    _TDX_ComboBox(pDX, kWkErbe, m_nErbe, GetFormData(), this);
    TauscheJaehrlich(pDX);
}

void CSteuerRentenAllgSeite::TauscheJaehrlich(CDataExchange* pDX) {
    if (!m_pBezug) return;
    // The box asks for the annual taxation, its two radios say how (consumption or reduction); a
    // page without the radios keeps the way stored. A damaged word ticks nothing and stays until
    // the user ticks the box.
    using Art = gespeichert::JaehrlicheVersteuerung;
    auto& v = m_pBezug->m_nJaehrlicheVersteuerung;
    const std::optional<Art> stand = wahl::Lies(v);
    // A form without the box leaves the stored word as it is.
    if (!FindItem(kJaehrlich)) return;
    if (!pDX->m_bSaveAndValidate) {
        SetFormItemCheck(kJaehrlich, stand && *stand != Art::Keine ? 1 : 0);
        // An empty optional equals no value, so a damaged word ticks neither radio.
        SetFormItemCheck(kArt1, stand == Art::Aufzehrung ? 1 : 0);
        SetFormItemCheck(kArt16, stand == Art::Kuerzung ? 1 : 0);
        return;
    }
    // The reduction radio is asked first, then the consumption radio. With neither ticked, the
    // stored kind stays, and if that is Keine or unreadable, Aufzehrung is taken. Example: stored
    // Keine, box newly ticked, no radio: Aufzehrung is saved.
    Art neu = Art::Keine;
    if (GetFormItemCheck(kJaehrlich)) {
        if (GetFormItemCheck(kArt16))
            neu = Art::Kuerzung;
        else if (GetFormItemCheck(kArt1))
            neu = Art::Aufzehrung;
        else
            neu = stand && *stand != Art::Keine ? *stand : Art::Aufzehrung;
    } else if (!stand) {
        return;
    }
    pDX->Write([&v, neu] { v.Setze(neu); });
}

void CSteuerWkBezuegePage1::OnFormItemClicked(int id) {
    if (id == kJaehrlich) ZeigeJaehrlichArten();
}

// Only locks or opens the radios; a tick in a locked one remains. That does no harm on saving,
// since TauscheJaehrlich looks at the radios only while the box is ticked.
void CSteuerRentenAllgSeite::ZeigeJaehrlichArten() {
    const int an = GetFormItemCheck(kJaehrlich);
    EnableFormItem(kArt1, an);
    EnableFormItem(kArt16, an);
}

void CSteuerWkBezuegePage1::OnChangeVertragZugDritter() {
    if (GetFormItemCheck(kWkDritter)) {
        EnableFormItem(kWkErbe, 1);
        return;
    }
    EnableFormItem(kWkErbe, 0);
    // The list position is what gets exchanged, not the box. If the selection stayed, unticking
    // the box would still save an heir as the third party.
    SetListSel(kWkErbe, -1);
}

BOOL CSteuerSonstVerbPage1::OnInitDialog() {
    SetLayer(kEbeneVerbindlichkeit);
    // Filled before the base call, whose first exchange needs the entries. Any version other than
    // 2 gets an empty list.
    SetListRows(kWkZusammenhang, m_nVersion == 2 ? SteuerSchuldenzusammenhang(m_pAlt) : std::vector<std::string>{});
    return CSteuerRentenAllgSeite::OnInitDialog();
}

void CSteuerSonstVerbPage1::DoDataExchange(CDataExchange* pDX) {
    CSteuerRentenAllgSeite::DoDataExchange(pDX);
    // Version 1 offers no entries: the member keeps what it holds.
    if (m_pBezug && m_nVersion == 2) _TDX_ComboBox(pDX, kWkZusammenhang, m_pBezug->m_nSchuldenzusammenhang, GetFormData(), this);
}

// --- term page ---

BEGIN_MESSAGE_MAP(CSteuerWkBezuegePage2, CNPropertyPage)
ON_COMMAND(kBis, OnLaufzeitBis)
ON_COMMAND(kEreignis, OnLaufzeitEreignis)
ON_COMMAND(kEwig, OnLaufzeitEwig)
ON_COMMAND(kLeben, OnLaufzeitLebenszeit)
ON_COMMAND(kMindest, OnMindestlaufzeit)
ON_COMMAND(kHoechst, OnHoechstlaufzeit)
END_MESSAGE_MAP()

CSteuerWkBezuegePage2::CSteuerWkBezuegePage2(const char* form, CWnd* parent, ERBSNKWkBezuege* benefit, ERBSNKWkBezuegePerson** persons,
                                             SteuerRentenRollen rollen)
    : CNPropertyPage(form, parent), m_Rollen(std::move(rollen)), m_pBezug(benefit), m_ppPersonen(persons) {
    SetCaption("Bezugsdauer");
}

BOOL CSteuerWkBezuegePage2::OnInitDialog() {
    for (int id : kRolle) SetListRows(id, m_Rollen.texte);
    // The role lists have to be filled before this call, and the radios and ticks are set by its
    // exchange. The branches below read those ticks, so they must come after it.
    CNPropertyPage::OnInitDialog();
    if (!m_pBezug) return 1;
    // Opening sets the enabled states only: a stored minimum or maximum term of a benefit until
    // an event stays. Until a date and perpetual offer neither, so theirs are cleared.
    switch (wahl::Lies(m_pBezug->m_wLaufzeit).value_or(gespeichert::Laufzeit::Offen)) {
        case WkB::kLebenslang:
            OnLaufzeitLebenszeit();
            break;
        case WkB::kBefristet:
            OnLaufzeitBis();
            break;
        case WkB::kUnbestimmt:
            Ereignis(false);
            break;
        case WkB::kImmerwaehrend:
            OnLaufzeitEwig();
            break;
        // An open or damaged term locks and clears nothing; the fields keep the state the form
        // gives them.
        default:
            break;
    }
    // Comes last because the branches above may have locked the two boxes. A date is open only
    // when its mark is stored as yes and its box can be used.
    EnableFormItem(kMindestBis, antwort::Ja<&WkB::m_bMindestlaufzeit>(*m_pBezug) && IsFormItemEnabled(kMindest) ? 1 : 0);
    EnableFormItem(kHoechstBis, antwort::Ja<&WkB::m_bHoechstlaufzeit>(*m_pBezug) && IsFormItemEnabled(kHoechst) ? 1 : 0);
    return 1;
}

void CSteuerWkBezuegePage2::DoDataExchange(CDataExchange* pDX) {
    if (!m_pBezug) return;
    WkB& b = *m_pBezug;
    CNFormData* f = GetFormData();
    // The kind of term: the radio of the stored value; a damaged word ticks none and stays until
    // one is ticked.
    using gespeichert::Laufzeit;
    // One table serves both directions, so a radio cannot load one kind of term and save another.
    const std::pair<int, Laufzeit> arten[] = {
        {kBis, WkB::kBefristet}, {kEreignis, WkB::kUnbestimmt}, {kEwig, WkB::kImmerwaehrend}, {kLeben, WkB::kLebenslang}};
    const std::optional<Laufzeit> laufzeit = wahl::Lies(b.m_wLaufzeit);
    if (!pDX->m_bSaveAndValidate) {
        for (const auto& [id, wert] : arten) SetFormItemCheck(id, laufzeit == wert ? 1 : 0);
    } else {
        std::optional<Laufzeit> neu;
        for (const auto& [id, wert] : arten)
            if (GetFormItemCheck(id)) neu = wert;
        // With no radio ticked, a readable value is replaced by Offen; an unreadable one is not
        // touched.
        if (neu || laufzeit) pDX->Write([&b, neu] { b.m_wLaufzeit.Setze(neu.value_or(Laufzeit::Offen)); });
    }
    _TDX_Mark(pDX, kLetzterTod, b.m_bBezugsende, gespeichert::Bezugsende::LetzterTod, f, this);
    _TDX_Mark(pDX, kErsterTod, b.m_bBezugsende, gespeichert::Bezugsende::ErsterTod, f, this);
    _TDX_Mark(pDX, kMindest, b.m_bMindestlaufzeit, 1, f, this);
    _TDX_Mark(pDX, kHoechst, b.m_bHoechstlaufzeit, 1, f, this);
    _TDX_Datum(pDX, kMindestBis, b.m_MindestlaufzeitBis, f, this);
    _TDX_Datum(pDX, kHoechstBis, b.m_HoechstlaufzeitBis, f, this);
    _TDX_Datum(pDX, kWkNaechste, b.m_NaechsteRate, f, this);
    _TDX_Datum(pDX, kWkLetzte, b.m_LetzteRate, f, this);
    P* p1 = m_ppPersonen ? m_ppPersonen[0] : nullptr;
    P* p2 = m_ppPersonen ? m_ppPersonen[1] : nullptr;
    // Only the second person's share is stored; the first is worked out for display, so a stored
    // 30 shows 70. It is not read back on saving: Anteil keeps the two fields adding up to 100,
    // and the second one carries the information.
    if (!pDX->m_bSaveAndValidate) {
        double a1 = p1 && p1->m_nRolle > 0 ? 100 - b.m_JahreswertAnteil : 0;
        _TDX_Prozent(pDX, kAnteil1, a1, f, this);
    }
    _TDX_Prozent(pDX, kAnteil2, b.m_JahreswertAnteil, f, this);
    SteuerTdxBetragNull(pDX, kUeber, b, b.m_JahreswertUeberManuell, "m_JahreswertUeberManuell", this);
    for (int i = 0; i < 2; ++i) {
        P* p = i == 0 ? p1 : p2;
        // After a failed read there are no persons, and their fields are left out.
        if (!p) continue;
        _TDX_Text(pDX, kWkName[i], p->m_Name, f, this);
        _TDX_Text(pDX, kWkAnschrift[i], p->m_Anschrift, f, this);
        _TDX_Datum(pDX, kGeburtstag[i], p->m_Geburtstag, f, this);
        _TDX_ComboBox(pDX, kRolle[i], p->m_nRolle, f, this);
        if (!pDX->m_bSaveAndValidate) {
            SetListSel(kGeschlecht[i], p->m_nRolle > 0 && p->m_bGeschlecht <= P::kWeiblich ? p->m_bGeschlecht : -1);
        } else {
            // The list positions 0 and 1 are the stored values themselves. Any other position is
            // saved as unknown, which SteuerPruefePerson reports when the term is for life.
            const int sel = GetListSel(kGeschlecht[i]);
            const unsigned short neu = sel == 0 || sel == 1 ? static_cast<unsigned short>(sel) : P::kUnbekannt;
            pDX->Write([p, neu] { p->m_bGeschlecht = neu; });
        }
    }
}

// Shared by the minimum and the maximum term. The mark goes into the record at the click, before
// the page is saved. Unticking also empties the date, so no limit without a mark is left on
// screen.
void CSteuerWkBezuegePage2::Laufzeitgrenze(int check, int datum, benvar::JaNein::Mark16& mark) {
    const bool an = GetFormItemCheck(check) != 0;
    mark.Setze(an ? benvar::JaNein::Antwort::Ja : benvar::JaNein::Antwort::Nein);
    EnableFormItem(datum, an && IsFormItemEnabled(check) ? 1 : 0);
    if (!an) SetFormItemText(datum, "");
}

void CSteuerWkBezuegePage2::OnMindestlaufzeit() {
    if (m_pBezug) Laufzeitgrenze(kMindest, kMindestBis, m_pBezug->m_bMindestlaufzeit);
}

void CSteuerWkBezuegePage2::OnHoechstlaufzeit() {
    if (m_pBezug) Laufzeitgrenze(kHoechst, kHoechstBis, m_pBezug->m_bHoechstlaufzeit);
}

// Locks what belongs to a term for life, together with the minimum and maximum boxes. With leeren
// their ticks are removed as well; opening a stored benefit until an event passes false, so its
// limits survive.
void CSteuerWkBezuegePage2::DisableLaufzeitLebenszeit(bool leeren) {
    for (int id : {kRolle[0], kRolle[1], kWkName[0], kWkName[1], kWkAnschrift[0], kWkAnschrift[1], kGeburtstag[0], kGeburtstag[1],
                   kGeschlecht[0], kGeschlecht[1], kMindest, kHoechst, kAnteil1, kAnteil2, kErsterTod, kLetzterTod, kUeber})
        EnableFormItem(id, 0);
    if (!leeren) return;
    SetFormItemCheck(kMindest, 0);
    SetFormItemCheck(kHoechst, 0);
    // Called by hand after the ticks are removed: these handlers set the marks in the record to
    // no, empty the dates and lock them.
    OnMindestlaufzeit();
    OnHoechstlaufzeit();
}

void CSteuerWkBezuegePage2::DisableLaufzeitBis() {
    EnableFormItem(kWkNaechste, 0);
    EnableFormItem(kWkLetzte, 0);
}

// Opens the fields of a term for life. The role lists are open in any case, but the other fields
// of a person wait until that person has a role; ZeigePerson opens them then.
void CSteuerWkBezuegePage2::OnLaufzeitLebenszeit() {
    EnableFormItem(kRolle[0], 1);
    EnableFormItem(kRolle[1], 1);
    for (int i = 0; i < 2; ++i) {
        const bool an = m_ppPersonen && m_ppPersonen[i] && m_ppPersonen[i]->m_nRolle > 0;
        for (int id : {kWkName[i], kWkAnschrift[i], kGeburtstag[i], kGeschlecht[i]}) EnableFormItem(id, an ? 1 : 0);
    }
    for (int id : {kAnteil1, kAnteil2, kErsterTod, kLetzterTod, kUeber, kWkNaechste, kWkLetzte, kMindest, kHoechst}) EnableFormItem(id, 1);
    // A limit date is open only while its box is ticked.
    EnableFormItem(kMindestBis, GetFormItemCheck(kMindest));
    EnableFormItem(kHoechstBis, GetFormItemCheck(kHoechst));
}

void CSteuerWkBezuegePage2::OnLaufzeitBis() {
    DisableLaufzeitLebenszeit(true);
    // An event or perpetual term chosen earlier has locked the two instalment dates, so they are
    // opened again here.
    EnableFormItem(kWkNaechste, 1);
    EnableFormItem(kWkLetzte, 1);
}

// Locks everything first and then reopens the minimum and maximum terms, which an event term
// allows. The order matters, since DisableLaufzeitLebenszeit locks those two boxes too.
void CSteuerWkBezuegePage2::Ereignis(bool leeren) {
    DisableLaufzeitLebenszeit(leeren);
    DisableLaufzeitBis();
    EnableFormItem(kMindest, 1);
    EnableFormItem(kHoechst, 1);
    EnableFormItem(kMindestBis, GetFormItemCheck(kMindest));
    EnableFormItem(kHoechstBis, GetFormItemCheck(kHoechst));
}

void CSteuerWkBezuegePage2::OnLaufzeitEreignis() { Ereignis(true); }

// A perpetual benefit has neither persons, limits nor instalment dates, so nothing is reopened.
void CSteuerWkBezuegePage2::OnLaufzeitEwig() {
    DisableLaufzeitLebenszeit(true);
    DisableLaufzeitBis();
}

// Takes over the chosen role and replaces the person's data with the defaults for it. Returns true
// only when the role changed; the callers then renew the shares and the display.
bool CSteuerWkBezuegePage2::FillCombo(int liste, ERBSNKWkBezuegePerson& p) {
    // No selection counts as position 0, the empty role.
    const int rolle = std::max(GetListSel(liste), 0);
    if (rolle == p.m_nRolle) return false;  // the role it has: what was typed stays
    p.m_nRolle = rolle;
    // Position 0 has no default, so role 1 uses entry 0 of the defaults. With the roles from
    // CSteuerRentenBlatt::Rollen, role 1 is the spouse with known data, and role 2, beyond the
    // single default, starts blank.
    const stPerson* vorgabe = rolle >= 1 && rolle <= static_cast<int>(m_Rollen.vorgaben.size()) ? &m_Rollen.vorgaben[rolle - 1] : nullptr;
    if (vorgabe && !vorgabe->m_Name.IsEmpty()) {
        p.m_Name = vorgabe->m_Name;
        p.m_Anschrift = vorgabe->m_Anschrift;
        p.m_Geburtstag = vorgabe->m_Datum;
    } else {
        // The data of the person chosen before must not remain under the new role.
        p.m_Name = "";
        p.m_Anschrift = "";
        p.m_Geburtstag = PtDate();
    }
    // The client database holds no sex: the user enters it (it chooses the life table).
    p.m_bGeschlecht = P::kUnbekannt;
    return true;
}

// FillCombo changes the person in memory only; this brings the fields in line. Without a role they
// are locked and no sex is selected.
void CSteuerWkBezuegePage2::ZeigePerson(int i) {
    P* p = m_ppPersonen ? m_ppPersonen[i] : nullptr;
    if (!p) return;
    const bool an = p->m_nRolle > 0;
    for (int id : {kWkName[i], kWkAnschrift[i], kGeburtstag[i], kGeschlecht[i]}) EnableFormItem(id, an ? 1 : 0);
    SetFormItemText(kWkName[i], p->m_Name.Str());
    SetFormItemText(kWkAnschrift[i], p->m_Anschrift.Str());
    SetFormItemText(kGeburtstag[i], dervint::FormatDatum(p->m_Geburtstag));
    SetListSel(kGeschlecht[i], an && p->m_bGeschlecht <= P::kWeiblich ? p->m_bGeschlecht : -1);
}

// The first share is passed in because the benefit stores only the second. A share of 0 shows as
// an empty field. m_pBezug is not tested here, so callers must have done so.
void CSteuerWkBezuegePage2::ZeigeAnteile(double anteil1) {
    SetFormItemText(kAnteil1, anteil1 == 0 ? std::string() : dervint::FormatZahl(anteil1, 2));
    SetFormItemText(kAnteil2, m_pBezug->m_JahreswertAnteil == 0 ? std::string() : dervint::FormatZahl(m_pBezug->m_JahreswertAnteil, 2));
}

void CSteuerWkBezuegePage2::ChangePerson1() {
    P* p1 = m_ppPersonen ? m_ppPersonen[0] : nullptr;
    P* p2 = m_ppPersonen ? m_ppPersonen[1] : nullptr;
    // FillCombo stands last because it already changes the person; it runs only when both persons
    // and the benefit are there. If the role is the same, the shares the user entered stay.
    if (!p1 || !p2 || !m_pBezug || !FillCombo(kRolle[0], *p1)) return;
    double anteil = 0, anteil1 = 0;
    if (p1->m_nRolle > 0) {
        // The new split follows from who has a role: both give 50 and 50, the first alone 100 and
        // 0, the second alone 0 and 100, nobody 0 and 0. anteil is the second person's share, the
        // one that is stored.
        anteil = p2->m_nRolle != 0 ? 50 : 0;
        anteil1 = 100 - anteil;
    } else if (p2->m_nRolle != 0) {
        anteil = 100;
    }
    m_pBezug->m_JahreswertAnteil = anteil;
    ZeigePerson(0);
    ZeigeAnteile(anteil1);
}

void CSteuerWkBezuegePage2::ChangePerson2() {
    P* p1 = m_ppPersonen ? m_ppPersonen[0] : nullptr;
    P* p2 = m_ppPersonen ? m_ppPersonen[1] : nullptr;
    if (!p1 || !p2 || !m_pBezug || !FillCombo(kRolle[1], *p2)) return;
    double anteil = 0, anteil1 = 0;
    if (p2->m_nRolle > 0) {
        // The mirror of ChangePerson1, with the same split. Clearing the second role while the
        // first person has one leaves anteil at 0 and gives the first person 100.
        anteil = p1->m_nRolle != 0 ? 50 : 100;
        anteil1 = 100 - anteil;
    } else if (p1->m_nRolle != 0) {
        anteil1 = 100;
    }
    m_pBezug->m_JahreswertAnteil = anteil;
    ZeigePerson(1);
    ZeigeAnteile(anteil1);
}

// Keeps the two shares adding up to 100: a typed 30 puts 70 in the other field. A text that is no
// number changes neither field. Only the fields are set here; the record gets the second share
// when the page is saved.
void CSteuerWkBezuegePage2::Anteil(int id, int anderer) {
    double v = 0;
    if (!dervint::ParseZahl(GetFormItemText(id), v)) return;
    if (v < 0) {
        // A share below nothing would give the other person more than the whole annual value.
        AfxMessageBox("Der Anteil am Jahreswert muss zwischen 0 und 100 Prozent liegen.", MB_OK | MB_ICONWARNING);
        // The refused entry is replaced by what the other field leaves over: with 70 there, this
        // one returns to 30. If the other field holds no number, 0 is used.
        double wertAnderer = 0;
        v = dervint::ParseZahl(GetFormItemText(anderer), wertAnderer) ? 100 - wertAnderer : 0;
        SetFormItemText(id, dervint::FormatZahl(v, 2));
        return;
    }
    // More than 100 is cut to 100 without a message, and the other field then becomes 0.
    if (v > 100) {
        v = 100;
        SetFormItemText(id, dervint::FormatZahl(v, 2));
    }
    SetFormItemText(anderer, dervint::FormatZahl(100 - v, 2));
}

void CSteuerWkBezuegePage2::OnFormItemChanged(int id) {
    if (id == kRolle[0])
        ChangePerson1();
    else if (id == kRolle[1])
        ChangePerson2();
    else if (id == kAnteil1)
        Anteil(kAnteil1, kAnteil2);
    else if (id == kAnteil2)
        Anteil(kAnteil2, kAnteil1);
}

// --- calculation page ---

void CSteuerWkBezuegePage4::Berechne() {
    // The roles may have changed on the term page since the last calculation, so the draft is
    // renewed before Calc reads it.
    if (m_pPersonen) m_pPersonen->Entwurf();
    // Without a reference date nothing is calculated, and the page shows the values the benefit
    // already holds.
    if (m_pBezug && m_pStichtag) m_pBezug->Calc(*m_pStichtag);
}

BOOL CSteuerWkBezuegePage4::OnInitDialog() {
    // Calculated before the base call so that the first exchange shows the new results.
    Berechne();
    CNPropertyPage::OnInitDialog();
    return 1;
}

BOOL CSteuerWkBezuegePage4::OnSetActive() {
    // The other pages can change the benefit between two visits, so each activation calculates
    // again before the page is shown.
    Berechne();
    return CNPropertyPage::OnSetActive();
}

void CSteuerWkBezuegePage4::DoDataExchange(CDataExchange* pDX) {
    // The page only displays; saving reads nothing from it.
    if (pDX->m_bSaveAndValidate || !m_pBezug) return;
    WkB& b = *m_pBezug;
    // Several fields below are filled only under a condition. Emptying them all first keeps
    // results for a second person from staying visible after that person is gone.
    for (int id : {18813, 18980, 18960, 18814, 18815, 18964, 18985, 18987, 18962, 18966, 18970, 18930}) SetFormItemText(id, "");
    const bool tz = b.GetGetippteNullFlag("m_JahreswertManuell") != 0;
    const bool tzUeber = b.m_bJahreswertUeberGetippteNull != 0;
    // 1. The annual value, capped by § 16 BewG.
    double a = b.m_nAnzahlRaten * b.m_HoeheDerRate;
    // An annual value entered by hand, including a typed zero, takes precedence over number times
    // rate: 12 times 500 gives 6000, but a manual 5500 is used instead.
    if (b.m_JahreswertManuell != 0 || tz) a = dervint::IsGetippteNull(b.m_JahreswertManuell) ? 0 : b.m_JahreswertManuell;
    // A maximum of 0 means no cap. With a maximum of 5000, an annual value of 6000 becomes 5000,
    // and so does one of 0.
    if (b.m_Maximalwert != 0 && (a > b.m_Maximalwert || a == 0)) a = b.m_Maximalwert;
    // 2. Two persons: the difference of their multipliers carries the value after the first death.
    const double m1 = b.m_MultiplikatorPerson1, m2 = b.m_MultiplikatorPerson2, u = b.m_JahreswertUeber;
    double d = std::fabs(m1 - m2), v = 0;
    // Only a benefit that runs until the last death has a part after the first one: multipliers 12
    // and 9 with a remaining value of 1000 give a difference of 3 and an amount of 3000. In the
    // other case the difference is 0, and that also keeps the two amounts out of the display
    // further down.
    if (!wahl::Ist(b.m_bBezugsende, gespeichert::Bezugsende::LetzterTod)) {
        d = 0;
        v = u;
    } else {
        v = d * u;
    }
    SteuerZeigeBetrag(*this, 18813, a, tz);
    // A multiplier for the first person means the value is shown per person: 5000 times 12 gives
    // 60000. Without one, the general multiplier and the capital value of the benefit take its
    // place.
    if (m1 != 0) {
        SteuerZeigeFaktor(*this, 18980, m1);
        SteuerZeigeBetrag(*this, 18960, a * m1, tz);
    } else {
        SteuerZeigeFaktor(*this, 18980, b.m_Multiplikator);
        SteuerZeigeBetrag(*this, 18960, b.m_Kapitalwert, tz);
    }
    // The lines for the second person appear only when there is a multiplier for them.
    if (m2 != 0) {
        SteuerZeigeBetrag(*this, 18814, a, tz);
        if (d != 0) {
            SteuerZeigeBetrag(*this, 18815, u, tzUeber);
            SteuerZeigeBetrag(*this, 18964, v, tzUeber);
        }
        SteuerZeigeFaktor(*this, 18985, m2);
        SteuerZeigeFaktor(*this, 18987, d);
        SteuerZeigeBetrag(*this, 18962, a * m2, tz);
    }
    // Taken from the benefit as Calc left it, not added up from the lines above.
    SteuerZeigeBetrag(*this, 18966, b.m_Kapitalwert, tz);
    SteuerZeigeBetrag(*this, 18970, b.m_Maximalwert);
    SteuerZeigeBetrag(*this, 18930, b.m_WGSteuerwert);
    SteuerZeigeHinweis(*this, kWkHinweis, b.m_bTabellenwertFehlt, b.m_bAngabeFehlt, b.m_TabellenHinweis);
}

// --- the sheets ---

BEGIN_MESSAGE_MAP(CSteuerRentenBlatt, CSteuerBlattDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CSteuerRentenBlatt::CSteuerRentenBlatt(ERBSNKWkBezuege* record, ERBStErklAlternative* alt, CWnd* parent)
    : CSteuerBlattDialog(parent), m_pBezug(record), m_pAlt(alt), m_bMitStichtag(alt != nullptr) {
    // Without an alternative there is no reference date; OnInitDialog then passes none to the
    // calculation page, which leaves out Calc.
    if (alt) m_Stichtag = alt->m_Besteuerungszeitpunkt;
    // Read in the constructor, since KonvertiereAlter and the term page need both persons to be in
    // place. An error code is kept in m_nLesefehler, and there are no persons then.
    if (m_pBezug) m_nLesefehler = m_Personen.Lies(*m_pBezug);
}

CSteuerRentenBlatt::CSteuerRentenBlatt(ERBSNKWkBezuege* record, const PtDate& stichtag, CWnd* parent)
    : CSteuerBlattDialog(parent), m_pBezug(record), m_Stichtag(stichtag), m_bMitStichtag(true) {
    if (m_pBezug) m_nLesefehler = m_Personen.Lies(*m_pBezug);
}

// The first text is the empty role. The single default belongs to the second text, so "Andere
// Person" has none and starts with blank fields.
SteuerRentenRollen CSteuerRentenBlatt::Rollen() const { return {{"", "Ehegatte des Erblassers", "Andere Person"}, {m_Ehegatte}}; }

void CSteuerRentenBlatt::KonvertiereAlter() {
    // An older entry may hold just an age instead of a person. It is converted only for a term for
    // life, with a reference date to work from.
    if (!m_pBezug || !m_bMitStichtag || m_pBezug->m_Alter == 0 || !wahl::Ist(m_pBezug->m_wLaufzeit, WkB::kLebenslang)) return;
    P* p = m_Personen.Get(0);
    if (!p || !m_Personen.IstNeu(0)) return;  // a stored person already names the life
    if (ERBPersonAusAlter(*p, m_pBezug->m_Alter, ERBGeschlechtAusAlterSatz(m_pBezug->m_bGeschlecht), m_Stichtag) != 0) return;
    p->m_nRolle = 2;  // another person: its fields are open to the user
    // Two things depend on this flag: Bleibt keeps the person even if the role is cleared, and
    // OnOK resets the age, so it is not converted a second time.
    m_Personen.m_bAusAlter = true;
}

BOOL CSteuerRentenBlatt::OnInitDialog() {
    CSteuerBlattDialog::OnInitDialog();
    SetWindowText(Titel());
    // Created first so that it can be given the persons, but added last. It receives the address
    // of the sheet's own date, which lives as long as the sheet.
    auto* rechnung = new CSteuerWkBezuegePage4("*REN2D.RRC", this, m_pBezug, m_bMitStichtag ? &m_Stichtag : nullptr);
    rechnung->SetPersonen(&m_Personen);
    // The general page must stay at position 0: the benefit sheet's NachOk looks for its list of
    // heirs there.
    std::vector<CNPropertyPage*> seiten = {ErsteSeite()};
    for (CNPropertyPage* p : WeitereSeiten()) seiten.push_back(p);
    // Paar hands over the sheet's own two places, so what the page edits is what Uebernimm stores
    // or Verwirf drops.
    seiten.push_back(new CSteuerWkBezuegePage2("*REN2B.RRC", this, m_pBezug, m_Personen.Paar(), Rollen()));
    seiten.push_back(rechnung);
    AddPages(seiten);
    return 1;
}

void CSteuerRentenBlatt::OnOK() {
    if (!m_pBezug) {
        CSteuerBlattDialog::OnOK();
        return;
    }
    if (!UpdateData(TRUE)) return;  // the active page named the invalid entry
    // Only a term for life needs birthday and sex, and only from persons with a role. The first
    // gap is reported and the sheet stays open.
    if (wahl::Ist(m_pBezug->m_wLaufzeit, WkB::kLebenslang)) {
        for (int i = 0; i < 2; ++i) {
            P* p = m_Personen.Get(i);
            if (!p || p->m_nRolle <= 0) continue;
            if (const std::string fehler = SteuerPruefePerson(*p, i + 1); !fehler.empty()) {
                AfxMessageBox(fehler, MB_OK | MB_ICONWARNING);
                return;
            }
        }
    }
    // As in MFC, this ends the modal loop but does not leave the function; the steps below still
    // run.
    EndDialog(IDOK);
    // The person now carries the birthday, so the age has served its purpose.
    if (m_Personen.m_bAusAlter) m_pBezug->m_Alter = 0;
    if (auto item = m_pBezug->m_odERBVermoegensgegenstand.Fetch()) NachOk(*item);
    // Runs after the sheet has been told to close, so a failure is reported to the user but does
    // not bring the sheet back.
    if (m_Personen.Uebernimm(*m_pBezug) != 0)
        AfxMessageBox("Die Personen des Bezugs konnten nicht gespeichert werden.", MB_OK | MB_ICONWARNING);
}

void CSteuerRentenBlatt::OnCancel() {
    // The pages write into the persons and the benefit while the user works, so Cancel has to undo
    // that explicitly. The persons go first, while the benefit still has them in its draft.
    m_Personen.Verwirf();
    if (m_pBezug) SteuerVerwerfe(*m_pBezug, m_pBezug->m_odERBVermoegensgegenstand);
    CSteuerBlattDialog::OnCancel();
}

CNPropertyPage* CSteuerWkBezuegeDialog::ErsteSeite() { return new CSteuerWkBezuegePage1("*REN2A.RRC", this, m_pBezug, m_nErbe, m_pAlt); }

void CSteuerWkBezuegeDialog::NachOk(ERBVermoegensgegenstand& item) {
    if (m_pAlt) {
        // m_nErbe is a position in the list the page showed, so that same list is used to find the
        // heir. If the page is not there, the list is read anew.
        const auto* page = dynamic_cast<CSteuerWkBezuegePage1*>(Page(0));
        SteuerWendeVertragAn(item, *m_pAlt, m_nErbe, page ? page->Erben() : SteuerLiesErben(m_pAlt));
    }
    // The asset's name follows the benefit: "Rente" alone, or "Rente - " and the benefit's own
    // name when it has one.
    item.m_Bezeichnung = "Rente" + (m_pBezug->m_Bezeichnung.IsEmpty() ? std::string() : " - " + m_pBezug->m_Bezeichnung.Str());
}

CNPropertyPage* CSteuerSonstVerbDialog::ErsteSeite() { return new CSteuerSonstVerbPage1("*REN2A.RRC", this, m_pBezug, m_nVersion, m_pAlt); }

void CSteuerSonstVerbDialog::NachOk(ERBVermoegensgegenstand& item) {
    // Built like the name of a benefit; the separator appears only when the liability has a name
    // of its own.
    item.m_Bezeichnung =
        "Sonstige Verbindlichkeit" + (m_pBezug->m_Bezeichnung.IsEmpty() ? std::string() : " - " + m_pBezug->m_Bezeichnung.Str());
}
