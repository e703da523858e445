// The acquirer annex view: form file by version, page dispatch and the bindings of both pages.
#include "QuemErwerberFormView.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"

namespace {
namespace F = FormIds::ERWERBER16_1;
constexpr int kLeiste = 10031;  // the frame's bar that shows the page

// The bank details by IBAN and BIC from this program version on.
const std::vector<int> kVersionIBAN = {3, 7, 90, 0};
}  // namespace

CQuemErwerberFormView::CQuemErwerberFormView(const char* formFile) : CQuemFormView(formFile ? formFile : "*erwerb_1.RRC") {
    OnCmd(F::ZugewinnJa, [this] { OnClickZugewinnGemJa(); });
    OnCmd(F::ZugewinnNein, [this] { OnClickZugewinnGemNein(); });
    for (unsigned id : {CQuemErwerberDocument::kSeite1, CQuemErwerberDocument::kSeite2})
        OnCmd(id, [this, id] {
            if (CQuemErwerberDocument* doc = GetErwerberDocument()) {
                // The page shown goes into the records before the next one is shown.
                if (!UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

bool CQuemErwerberFormView::OnInitialUpdate() {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    if (doc) {
        // The same version rule as the document's page names and printing.
        if (doc->GetERBStErklAlternative()) SetFormFileName(QuemErwerberFormFile(doc->GetForm()));
        if (ERBErben* e = doc->GetERBErben()) doc->SetTitle("Anlage Erwerber - " + QuemErwerberName(*e));
        if (doc->IsNurLesen()) SetReadOnly(true);
    }
    const bool ok = CQuemFormView::OnInitialUpdate();
    if (ok && doc) SetPage(doc->m_nAktSeite);
    SetWindowText("Anlage Erwerber");
    return ok;
}

void CQuemErwerberFormView::InitFormularInfo() { SetFormularInfo({CQuemErwerberDocument::kSeite1, CQuemErwerberDocument::kSeite2}); }

void CQuemErwerberFormView::OnEditChange(int) {
    if (IsReadOnly()) return;
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemErwerberFormView::OnFeldVerlassen(int id) {
    if (id == F::Zaehler || id == F::Nenner) OnChangeErbanteil();
}

void CQuemErwerberFormView::OnChangeErbanteil() {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    if (IsReadOnly() || !doc || doc->m_nAktSeite != 1 || !doc->GetERBErben()) return;
    ERBErben* e = doc->GetERBErben();
    int zaehler = 0, nenner = 0;
    try {
        const std::string z = GetFormItemText(F::Zaehler), n = GetFormItemText(F::Nenner);
        zaehler = z.empty() ? 0 : std::stoi(z);
        nenner = n.empty() ? 0 : std::stoi(n);
    } catch (const std::exception&) {
        return;  // the page's check names the field when it is stored
    }
    if (zaehler == e->m_nZaehler && nenner == e->m_nNenner) return;
    e->m_nZaehler = zaehler;
    e->m_nNenner = nenner;
    doc->UserModified(1);
    // A quota of 0/0 or with a denominator of 0 leaves the acquirer without shares: the items'
    // division never divides by it.
    if (doc->UpdateVermoegensgegenstaende() != 0)
        AfxMessageBox(
            "Die Anteile des Erwerbers an den Nachlassgegenständen konnten nicht vollständig angepasst werden: ein "
            "Nachlassgegenstand ist nicht lesbar.",
            MB_OK | MB_ICONWARNING);
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) alt->UpdateBetriebsvermoegen2009(e);
}

void CQuemErwerberFormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    if (CQuemErwerberDocument* doc = GetErwerberDocument()) {
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
        if (doc->m_nAktSeite == 2) ExchangeS2(pDX, doc);
    }
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemErwerberFormView::Zeige(CDataExchange* pDX, int id, const std::string& text) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    PtString t(text.c_str());
    _TDX_Text(pDX, id, t, GetFormData(), this);
}

void CQuemErwerberFormView::ExchangeS1(CDataExchange* pDX, CQuemErwerberDocument* doc) {
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) {
        _TDX_Text(pDX, F::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        _TDX_Datum(pDX, F::Besteuerungszeitpunkt, alt->m_Besteuerungszeitpunkt, GetFormData(), this);
    }
    ERBErben* e = doc->GetERBErben();
    if (!e) return;
    if (!pDX->m_bSaveAndValidate) {
        // The identity is edited in the details sheet: shown here, never written back.
        Zeige(pDX, F::Name, QuemErwerberName(*e));
        Zeige(pDX, F::Steuernummer, e->m_Steuernummer.StrGet());
        Zeige(pDX, F::Identifikationsnummer, e->m_Identifikationsnummer.StrGet());
        Zeige(pDX, F::Nationalitaet, e->m_Nationalitaet.StrGet());
        Zeige(pDX, F::Strasse, e->m_Strasse.StrGet());
        Zeige(pDX, F::PLZ, e->m_PLZ.StrGet());
        Zeige(pDX, F::Ort, e->m_Ort.StrGet());
        Zeige(pDX, F::FinanzamtErwerber, e->m_Finanzamt.StrGet());
        Zeige(pDX, F::PLZFinanzamt, e->m_PLZFinanzamt.StrGet());
        Zeige(pDX, F::Postfach, e->m_Postfach.StrGet());
        Zeige(pDX, F::PLZPostfach, e->m_PLZPostfach.StrGet());
        Zeige(pDX, F::Telefon, e->m_Telefon.StrGet());
        const PtDate& geb = e->m_Geburtstag;
        Zeige(pDX, F::GebTag, geb.IsEmpty() ? "" : std::to_string(geb.GetDay()));
        Zeige(pDX, F::GebMonat, geb.IsEmpty() ? "" : std::to_string(geb.GetMonth()));
        Zeige(pDX, F::GebJahr, geb.IsEmpty() ? "" : std::to_string(geb.GetYear()));
        Zeige(pDX, F::Verwandtschaft, QuemVerwandtschaftText(e->m_VerwandVerhaeltnis));
        Zeige(pDX, F::LfdNr, e->m_nErwerberNr > 0 ? std::to_string(e->m_nErwerberNr) : "");
        double ausl = e->m_SummeAuslERBSt;
        _TDX_Betrag(pDX, F::SummeAuslERBSt, ausl, GetFormData(), this);
        ExchangeBank(pDX, doc);
        // Bit 0: yes, bit 4: no (written to disk in m_bZugewinngemeinschaft).
        SetFormItemCheck(F::ZugewinnJa, (e->m_bZugewinngemeinschaft & 0x01) != 0);
        SetFormItemCheck(F::ZugewinnNein, (e->m_bZugewinngemeinschaft & 0x10) != 0);
    }
    _TDX_Betrag(pDX, F::Zugewinnausgleich, e->m_Zugewinnausgleich, GetFormData(), this);
    _TDX_Integer(pDX, F::Zaehler, e->m_nZaehler, GetFormData(), this);
    _TDX_Integer(pDX, F::Nenner, e->m_nNenner, GetFormData(), this);
    if (pDX->m_bSaveAndValidate) {
        const int ja = GetFormItemCheck(F::ZugewinnJa) ? 0x01 : 0;
        const int nein = GetFormItemCheck(F::ZugewinnNein) ? 0x10 : 0;
        pDX->Write([e, ja, nein] { e->m_bZugewinngemeinschaft = static_cast<decltype(e->m_bZugewinngemeinschaft)>(ja | nein); });
    }
}

void CQuemErwerberFormView::ExchangeBank(CDataExchange* pDX, CQuemErwerberDocument* doc) {
    ERBErben* e = doc->GetERBErben();
    ERBStErklAlternative* alt = doc->GetERBStErklAlternative();
    if (doc->GetForm() == ErwerberForm::Alt || doc->GetForm() == ErwerberForm::Erwerber09) {
        // The older forms: bank code and name in one line, account number and holder in another.
        std::string bank = e->m_BLZ.StrGet();
        if (!e->m_Bankverbindung.IsEmpty()) bank += " " + std::string(e->m_Bankverbindung.StrGet());
        std::string konto;
        if (!e->m_Kontonummer.IsEmpty()) konto = "KtoNr. " + std::string(e->m_Kontonummer.StrGet());
        if (!e->m_Kontoinhaber.IsEmpty()) konto += " " + std::string(e->m_Kontoinhaber.StrGet());
        Zeige(pDX, F::Geldinstitut, bank);
        Zeige(pDX, F::Kontoinhaber, konto);
        return;
    }
    const bool beschraenkt = alt && alt->m_nSteuerpflicht != 1 && e->m_bBeschraenkt != 0;
    const bool unbeschraenkt = !((alt && alt->m_nSteuerpflicht == 1) || e->m_bBeschraenkt != 0);
    SetFormItemCheck(F::Unbeschraenkt, unbeschraenkt);
    SetFormItemCheck(F::Beschraenkt, beschraenkt);
    Zeige(pDX, F::Kontoinhaber, e->m_Kontoinhaber.StrGet());
    Zeige(pDX, F::Geldinstitut, e->m_Bankverbindung.StrGet());
    const bool iban = doc->GetApp() && doc->GetApp()->MatchVersion(kVersionIBAN) >= 0;
    Zeige(pDX, F::BIC, (iban ? e->m_SwiftBIC : e->m_BLZ).StrGet());
    Zeige(pDX, F::IBAN, (iban ? e->m_IBAN : e->m_Kontonummer).StrGet());
    Zeige(pDX, F::PLZFinanzamt, e->m_PLZFinanzamt.StrGet());
}

void CQuemErwerberFormView::ExchangeS2(CDataExchange* pDX, CQuemErwerberDocument* doc) {
    ERBErben* e = doc->GetERBErben();
    if (!e) return;
    _TDX_Betrag(pDX, F::ErwerbSchulden, e->m_ErwerbSchulden, GetFormData(), this);
    _TDX_Betrag(pDX, F::ErwerbVerbindlichkeiten, e->m_ErwerbVerbindlichkeiten, GetFormData(), this);
    _TDX_Betrag(pDX, F::ErwerbErbfallkosten, e->m_ErwerbErbfallkostenGes, GetFormData(), this);
    _TDX_Betrag(pDX, F::ErwerbHausrat, e->m_ErwerbHausrat, GetFormData(), this);
    _TDX_Betrag(pDX, F::ErwerbSonstGegenstaende, e->m_ErwerbSonstGegenstaende, GetFormData(), this);
}

void CQuemErwerberFormView::OnClickZugewinnGemJa() {
    if (IsReadOnly()) return;
    const bool ja = GetFormItemCheck(F::ZugewinnJa) != 0;
    if (ja) SetFormItemCheck(F::ZugewinnNein, false);
    if (CQuemErwerberDocument* doc = GetErwerberDocument(); doc && doc->GetERBErben()) {
        doc->GetERBErben()->m_bZugewinngemeinschaft = ja ? 1 : 0;
        doc->UserModified(1);
    }
}

void CQuemErwerberFormView::OnClickZugewinnGemNein() {
    if (IsReadOnly()) return;
    const bool nein = GetFormItemCheck(F::ZugewinnNein) != 0;
    if (nein) SetFormItemCheck(F::ZugewinnJa, false);
    if (CQuemErwerberDocument* doc = GetErwerberDocument(); doc && doc->GetERBErben()) {
        doc->GetERBErben()->m_bZugewinngemeinschaft = nein ? 16 : 0;
        doc->UserModified(1);
    }
}
