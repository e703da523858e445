// The acquirer annex view: form file by version, page dispatch, the bindings of page 1, the
// buttons and the quota.
#include "QuemErwerberFormView.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "FinanzamtAuswahl.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberKnoepfe.h"
#include "QuemFormIds.h"
#include "dervint/Bindung.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "kavrel/CTMsgContextDataExchange.h"
#include "law/Rechtsperiode.h"

namespace {
namespace EW = FormIds::ERWERBER16_1;
constexpr int kErwerberLeiste = 10031;  // the frame's bar that shows the page

// The bank details by IBAN and BIC from this program version on.
const std::vector<int> kVersionIBAN = {3, 7, 90, 0};

// An amount of a short list: empty for 0, "0,00" for the typed zero.
std::string Betrag(double v) {
    if (dervint::IsGetippteNull(v)) return dervint::FormatZahl(0.0, 2);
    return v == 0.0 ? std::string() : dervint::FormatZahl(v, 2);
}
}  // namespace

CQuemErwerberFormView::CQuemErwerberFormView(const char* formFile) : CQuemFormView(formFile ? formFile : "*erwerb_1.RRC") {
    OnCmd(EW::ZugewinnJa, [this] { OnClickZugewinnGemJa(); });
    OnCmd(EW::ZugewinnNein, [this] { OnClickZugewinnGemNein(); });
    OnCmd(EW::EBVKanzlei, [this] { OnClickedEBVKanzlei(); });
    OnCmd(EW::FinanzamtWahl, [this] { OnClickFinanzamt(); });
    for (unsigned id : QuemErwerberKnoepfe::Alle()) OnCmd(id, [this, id] { OnKnopf(id); });
    for (unsigned id : {CQuemErwerberDocument::kSeite1, CQuemErwerberDocument::kSeite2})
        OnCmd(id, [this, id] {
            if (CQuemErwerberDocument* doc = GetErwerberDocument()) {
                // The page shown goes into the records before the next one is shown.
                if (!IsReadOnly() && !UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

bool CQuemErwerberFormView::OnInitialUpdate() {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    if (doc) {
        // The same version rule as the document's page names and printing.
        if (doc->GetERBStErklAlternative()) SetFormFileName(QuemErwerberFormFile(doc->GetForm()));
        doc->AktualisiereTitel();
        BestimmeSteuerNrFormat();
        if (doc->IsNurLesen()) SetReadOnly(true);
    }
    const bool ok = CQuemFormView::OnInitialUpdate();
    if (ok && doc) SetPage(doc->m_nAktSeite);
    SetWindowText("Anlage Erwerber");
    return ok;
}

void CQuemErwerberFormView::BestimmeSteuerNrFormat() {
    m_SteuerNrFormat = "999 999 999 999";
    CQuemErwerberDocument* doc = GetErwerberDocument();
    ERBErben* e = doc ? doc->GetERBErben() : nullptr;
    if (!e || e->m_FinanzamtID.IsEmpty()) return;
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    Finanzamt* fa = nullptr;
    if (!stamm || GetDolmarTools()->GetFinanzamt(stamm, e->m_FinanzamtID, fa) != 0 || !fa) return;
    if (!fa->GetSteuerNrFormat().Str().empty()) m_SteuerNrFormat = fa->GetSteuerNrFormat().Str();
    fa->Release(-1, -1);
}

void CQuemErwerberFormView::OnEditChange(int id) {
    if (IsReadOnly()) return;
    CQuemDocument* doc = GetQuemDocument();
    if (!doc) return;
    doc->UserModified(1);
    if (id == EW::Steuernummer && doc->GetApp()) doc->GetApp()->m_bFinanzamtGeaendert = 1;
}

void CQuemErwerberFormView::OnFeldVerlassen(int id) {
    if (id == EW::Zaehler || id == EW::Nenner) OnChangeErbanteil();
}

void CQuemErwerberFormView::OnUpdate(CNFormView* sender, long hint, void* object) {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    auto* msg = static_cast<CTDocMsg*>(object);
    if (!hint || !msg || !doc || (msg->m_nKind != 3 && msg->m_nKind != 13)) {
        CQuemFormView::OnUpdate(sender, hint, object);
        return;
    }
    if (msg->m_nKind == 3 && doc->m_nAktSeite == 1) UpdateData(FALSE);
    auto* ctx = static_cast<CTMsgContextDataExchange*>(msg->m_pContext);
    ERBStErklAlternative* alt = doc->GetERBStErklAlternative();
    if (!ctx || !ctx->Any() || !alt || !FindItem(EW::Finanzamt)) return;
    // Only the tax office: 10092 shows the acquirer's own tax number on this form, so the
    // declaration's number is neither shown in it nor taken from it.
    CDataExchange dx(this, ctx->m_nContext == 1);
    _TDX_Text(&dx, EW::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
    dx.Commit();
}

void CQuemErwerberFormView::OnChangeErbanteil() {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    if (IsReadOnly() || !doc || doc->m_nAktSeite != 1 || !doc->GetERBErben()) return;
    ERBErben* e = doc->GetERBErben();
    int zaehler = 0, nenner = 0;
    try {
        const std::string z = GetFormItemText(EW::Zaehler), n = GetFormItemText(EW::Nenner);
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
    // Without a quota the legacies shown are no longer the acquirer's: the field waits for the
    // next computation.
    if (zaehler == 0 && nenner == 0 && FindItem(EW::ErwerbVermaechtnis)) SetFormItemText(EW::ErwerbVermaechtnis, "");
}

bool CQuemErwerberFormView::Springe(const ErwerberSprung& sprung) {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    if (!doc) return false;
    OnCommand(sprung.m_nSeite);
    const int seite = sprung.m_nSeite == CQuemErwerberDocument::kSeite1 ? 1 : 2;
    const CNItemBase* feld = FindItem(sprung.m_nFeld);
    if (doc->m_nAktSeite != seite || !feld || feld->GetPage() != seite) return false;
    SetFocus(sprung.m_nFeld);      // the view's cursor
    SetFocusItem(sprung.m_nFeld);  // and the widget's
    return true;
}

void CQuemErwerberFormView::UpdateVermaechtnis() {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    ERBErben* e = doc ? doc->GetERBErben() : nullptr;
    if (!e) return;
    SetResultItem(EW::ErwerbVermaechtnis, e->m_ErwerbVermaechtnis);
}

void CQuemErwerberFormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kErwerberLeiste);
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

void CQuemErwerberFormView::ZeigeBetrag(int id, double value) {
    if (FindItem(id)) SetFormItemText(id, Betrag(value));
}

std::string CQuemErwerberFormView::Anlageblatt() const {
    CString text;
    CQuemDocument* doc = GetQuemDocument();
    CResourceScope res(doc && doc->GetApp() ? doc->GetApp()->GetModulInstance() : nullptr);
    if (!text.LoadString(31222)) text = "siehe Anlageblatt";
    return text;
}

void CQuemErwerberFormView::ZeigeListe(const std::vector<std::vector<int>>& reihen, const std::vector<std::vector<std::string>>& eintraege,
                                       const std::vector<std::string>& ueberlauf) {
    const bool zuViele = eintraege.size() > reihen.size();
    for (size_t r = 0; r < reihen.size(); ++r) {
        const std::vector<std::string>* zeile = nullptr;
        if (zuViele && r == 0) zeile = &ueberlauf;
        if (!zuViele && r < eintraege.size()) zeile = &eintraege[r];
        for (size_t i = 0; i < reihen[r].size(); ++i)
            if (FindItem(reihen[r][i])) SetFormItemText(reihen[r][i], zeile && i < zeile->size() ? dervint::Sichtbar((*zeile)[i]) : "");
    }
}

void CQuemErwerberFormView::ExchangeS1(CDataExchange* pDX, CQuemErwerberDocument* doc) {
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) {
        _TDX_Text(pDX, EW::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, EW::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        _TDX_Datum(pDX, EW::Besteuerungszeitpunkt, alt->m_Besteuerungszeitpunkt, GetFormData(), this);
    }
    ERBErben* e = doc->GetERBErben();
    if (!e) return;
    if (!pDX->m_bSaveAndValidate) {
        // The identity is edited in the details sheet: shown here, never written back.
        Zeige(pDX, EW::Name, QuemErwerberName(*e));
        MaskPictEdit(this, EW::Steuernummer, m_SteuerNrFormat);
        Zeige(pDX, EW::Steuernummer, e->m_Steuernummer.StrGet());
        Zeige(pDX, EW::Identifikationsnummer, e->m_Identifikationsnummer.StrGet());
        Zeige(pDX, EW::Nationalitaet, e->m_Nationalitaet.StrGet());
        Zeige(pDX, EW::Strasse, e->m_Strasse.StrGet());
        Zeige(pDX, EW::PLZ, e->m_PLZ.StrGet());
        Zeige(pDX, EW::Ort, e->m_Ort.StrGet());
        Zeige(pDX, EW::FinanzamtErwerber, e->m_Finanzamt.StrGet());
        Zeige(pDX, EW::PLZFinanzamt, e->m_PLZFinanzamt.StrGet());
        Zeige(pDX, EW::Postfach, e->m_Postfach.StrGet());
        Zeige(pDX, EW::PLZPostfach, e->m_PLZPostfach.StrGet());
        Zeige(pDX, EW::Telefon, e->m_Telefon.StrGet());
        const PtDate& geb = e->m_Geburtstag;
        Zeige(pDX, EW::GebTag, geb.IsEmpty() ? "" : std::to_string(geb.GetDay()));
        Zeige(pDX, EW::GebMonat, geb.IsEmpty() ? "" : std::to_string(geb.GetMonth()));
        Zeige(pDX, EW::GebJahr, geb.IsEmpty() ? "" : std::to_string(geb.GetYear()));
        Zeige(pDX, EW::Verwandtschaft, VerwandtschaftText(e->m_VerwandVerhaeltnis));
        Zeige(pDX, EW::LfdNr, e->m_nErwerberNr > 0 ? std::to_string(e->m_nErwerberNr) : "");
        double ausl = e->m_SummeAuslERBSt;
        _TDX_Betrag(pDX, EW::SummeAuslERBSt, ausl, GetFormData(), this);
        // The pension allowance (§ 17 ErbStG) is asked of spouses, partners and children only.
        const bool versorgung = e->m_VerwandVerhaeltnis == 0 || e->m_VerwandVerhaeltnis == 1;
        const bool bezuege = e->m_objSetERBVersFb.GetNum() > 0;
        SetFormItemCheck(EW::VersorgungJa, versorgung && bezuege);
        SetFormItemCheck(EW::VersorgungNein, versorgung && !bezuege);
        // What is shown here and entered elsewhere says where.
        NurAnzeige(EW::VersorgungJa, EW::VersorgungNein, "Ergibt sich aus den Versorgungsbezügen; Einträge über „Versorgungsbezüge ...“.");
        NurAnzeige(EW::Unbeschraenkt, EW::Beschraenkt, "Wird unter „Allgemeine Angaben ...“ eingetragen.");
        ExchangeBank(pDX, doc);
        // Each box its bit of the stored word.
        const CTJaNeinMarken zugewinn = Bindung::Marken(CTJaNein::Paar, e->m_bZugewinngemeinschaft);
        SetFormItemCheck(EW::ZugewinnJa, zugewinn.ja);
        SetFormItemCheck(EW::ZugewinnNein, zugewinn.nein);
        ExchangeS1Listen(doc);
    }
    _TDX_Betrag(pDX, EW::Zugewinnausgleich, e->m_Zugewinnausgleich, GetFormData(), this);
    _TDX_Integer(pDX, EW::Zaehler, e->m_nZaehler, GetFormData(), this);
    _TDX_Integer(pDX, EW::Nenner, e->m_nNenner, GetFormData(), this);
    const ErwerberForm form = doc->GetForm();
    if (form == ErwerberForm::Alt || form == ErwerberForm::Erwerber09) ExchangeSonstigeErwerbe(pDX, doc);
    if (pDX->m_bSaveAndValidate) {
        const CTJaNeinMarken marken{GetFormItemCheck(EW::ZugewinnJa) != 0, GetFormItemCheck(EW::ZugewinnNein) != 0};
        pDX->Write([e, marken] { Bindung::Speichere(CTJaNein::Paar, marken, e->m_bZugewinngemeinschaft); });
    }
}

void CQuemErwerberFormView::ExchangeS1Listen(CQuemErwerberDocument* doc) {
    ERBErben* e = doc->GetERBErben();
    const std::string blatt = Anlageblatt();
    bool ganz = true;
    // Pension entitlements: no total on the form, both amounts 0 on overflow.
    std::vector<std::vector<std::string>> rente;
    ganz &= e->m_objSetERBVersFb.ForEach([&](ERBVersFb& v) {
        rente.push_back({v.m_Zahlungsverpflichteter.Str(), Betrag(v.m_Jahreswert), Betrag(v.m_Einmalbetrag)});
    }) == 0;
    ZeigeListe({{EW::Versorgung1Text, EW::Versorgung1Jahreswert, EW::Versorgung1Einmal},
                {EW::Versorgung2Text, EW::Versorgung2Jahreswert, EW::Versorgung2Einmal}},
               rente, {blatt, dervint::FormatZahl(0.0, 2), dervint::FormatZahl(0.0, 2)});
    // Debts: description with creditor and address, and the value.
    std::vector<std::vector<std::string>> schulden;
    double summe = 0.0;
    ganz &= e->m_objSetERBSchulden.ForEach([&](ERBSNKKapFord& s) {
        std::string text = s.m_Bezeichnung.Str();
        for (const PtString* t : {&s.m_Schuldnername, &s.m_Anschrift})
            if (!t->IsEmpty()) text += ", " + t->Str();
        schulden.push_back({text, Betrag(s.m_Wert)});
        if (!dervint::IsGetippteNull(s.m_Wert)) summe += s.m_Wert;
    }) == 0;
    ZeigeListe({{EW::Schuld1Text, EW::Schuld1Wert}, {EW::Schuld2Text, EW::Schuld2Wert}}, schulden, {blatt, dervint::FormatZahl(summe, 2)});
    // Estate costs: one row, so two entries go to the annex sheet.
    std::vector<std::vector<std::string>> kosten;
    summe = 0.0;
    ganz &= e->m_objSetERBErbfallkosten.ForEach([&](ERBSNKAktie& k) {
        kosten.push_back({k.m_Name.Str(), Betrag(k.m_Wert)});
        if (!dervint::IsGetippteNull(k.m_Wert)) summe += k.m_Wert;
    }) == 0;
    ZeigeListe({{EW::Erbfallkosten1Text, EW::Erbfallkosten1Wert}}, kosten, {blatt, dervint::FormatZahl(summe, 2)});
    // Legacies to be borne: the capital value shows "0,00" when the user typed a zero.
    std::vector<std::vector<std::string>> lasten;
    summe = 0.0;
    ganz &= e->m_objSetERBErwerberWkBezuege.ForEach([&](ERBSNKWkBezuege& w) {
        const bool null = w.m_Kapitalwert == 0.0 && w.GetGetippteNullFlag("m_JahreswertManuell") != 0;
        lasten.push_back({w.m_Bezeichnung.Str(), w.m_Schuldner.Str(), null ? dervint::FormatZahl(0.0, 2) : Betrag(w.m_Kapitalwert)});
        if (!dervint::IsGetippteNull(w.m_Kapitalwert)) summe += w.m_Kapitalwert;
    }) == 0;
    ZeigeListe({{EW::Last1Text, EW::Last1Schuldner, EW::Last1Wert}, {EW::Last2Text, EW::Last2Schuldner, EW::Last2Wert}}, lasten,
               {blatt, "", dervint::FormatZahl(summe, 2)});
    // A list that met an entry it could not read says so in the header line, never shorter.
    if (!ganz && FindItem(quem::kKopfzeile))
        SetFormItemText(quem::kKopfzeile, "Achtung: unvollständig, ein Eintrag der Listen kann nicht gelesen werden");
}

void CQuemErwerberFormView::ExchangeSonstigeErwerbe(CDataExchange* pDX, CQuemErwerberDocument* doc) {
    ERBErben* e = doc->GetERBErben();
    if (!e) return;
    if (!pDX->m_bSaveAndValidate) {
        // Computed from the acquirer's shares: shown, never typed.
        SetResultItem(EW::ErwerbVermaechtnis, e->m_ErwerbVermaechtnis);
        SetResultItem(EW::ErwerbZugDritter, e->m_ErwerbZugDritter);
        for (int id : {EW::ErwerbVermaechtnis, EW::ErwerbZugDritter})
            SetFormItemHint(id, "Ergibt sich aus den Anteilen des Erwerbers an den Nachlassgegenständen (im Mantelbogen erfasst).");
    }
    _TDX_Datum(pDX, EW::PflichtteilGeltend, e->m_PflichtteilGeltend, GetFormData(), this);
    _TDX_Betrag(pDX, EW::ErwerbPflichtteil, e->m_ErwerbPflichtteil, GetFormData(), this);
    _TDX_Betrag(pDX, EW::ErwerbAnderer, e->m_ErwerbAnderer, GetFormData(), this);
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
        Zeige(pDX, EW::Geldinstitut, bank);
        Zeige(pDX, EW::Kontoinhaber, konto);
        return;
    }
    // A damaged liability word of the declaration is no liability (the sheet names it): the
    // acquirer's own mark decides alone.
    const std::optional<gespeichert::Steuerpflicht> pflicht = alt ? wahl::Lies(alt->m_nSteuerpflicht) : std::nullopt;
    const bool altUnbeschraenkt = pflicht == gespeichert::Steuerpflicht::Unbeschraenkt;
    // The application open or damaged ticks neither box. From 25.06.2017 the law has no
    // application: a declaration under limited liability is so for every acquirer, as computed.
    const erben::Antrag antrag = erben::LiesAntrag(*e);
    const bool ohneAntrag = alt && !law::AntragUnbeschraenktMoeglich(alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
    const bool beschraenkt = alt && pflicht && !altUnbeschraenkt && (ohneAntrag || antrag == erben::Antrag::KeinAntrag);
    const bool unbeschraenkt = !altUnbeschraenkt && !ohneAntrag && antrag == erben::Antrag::Gestellt;
    SetFormItemCheck(EW::Unbeschraenkt, unbeschraenkt);
    SetFormItemCheck(EW::Beschraenkt, beschraenkt);
    Zeige(pDX, EW::Kontoinhaber, e->m_Kontoinhaber.StrGet());
    Zeige(pDX, EW::Geldinstitut, e->m_Bankverbindung.StrGet());
    const bool iban = doc->GetApp() && doc->GetApp()->MatchVersion(kVersionIBAN) >= 0;
    Zeige(pDX, EW::BIC, (iban ? e->m_SwiftBIC : e->m_BLZ).StrGet());
    Zeige(pDX, EW::IBAN, (iban ? e->m_IBAN : e->m_Kontonummer).StrGet());
    Zeige(pDX, EW::PLZFinanzamt, e->m_PLZFinanzamt.StrGet());
}

void CQuemErwerberFormView::OnClickZugewinnGemJa() {
    if (IsReadOnly()) return;
    const bool ja = GetFormItemCheck(EW::ZugewinnJa) != 0;
    if (ja) {
        SetFormItemCheck(EW::ZugewinnNein, false);
        SetFocusItem(EW::ZugewinnNein);
    }
    if (CQuemErwerberDocument* doc = GetErwerberDocument(); doc && doc->GetERBErben()) {
        // A cleared "ja" leaves the question open.
        if (ja)
            doc->GetERBErben()->m_bZugewinngemeinschaft.SetzeJa();
        else
            doc->GetERBErben()->m_bZugewinngemeinschaft.SetzeOffen();
        doc->UserModified(1);
    }
}

void CQuemErwerberFormView::OnClickZugewinnGemNein() {
    if (IsReadOnly()) return;
    const bool nein = GetFormItemCheck(EW::ZugewinnNein) != 0;
    if (nein) {
        SetFormItemCheck(EW::ZugewinnJa, false);
        SetFocusItem(EW::ZugewinnJa);
    }
    if (CQuemErwerberDocument* doc = GetErwerberDocument(); doc && doc->GetERBErben()) {
        ERBErben& e = *doc->GetERBErben();
        Bindung::Klicke(CTJaNein::Eindeutig, false, nein, e.m_bZugewinngemeinschaft);
        doc->UserModified(1);
    }
}

void CQuemErwerberFormView::OnClickFinanzamt() {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    ERBStErklAlternative* alt = doc ? doc->GetERBStErklAlternative() : nullptr;
    if (!alt || IsReadOnly()) return;
    CSteuerFinanzamtAuswahlDlg dlg(GetDolmarTools()->GetStammbase(), GetFormItemText(EW::Finanzamt));
    if (dlg.DoModal() != IDOK) return;
    if (Finanzamt* fa = dlg.TakeFinanzamt()) {
        PtString name1, name2;
        fa->getNamen(name1, name2);
        alt->m_Finanzamt = name1;
        alt->m_FinanzamtID = fa->getFinanzamtsNummer();
        SetFormItemText(EW::Finanzamt, name1.Str());
        fa->Release(-1, -1);
        doc->UserModified(1);
    }
}

void CQuemErwerberFormView::OnKnopf(unsigned id) {
    namespace K = QuemErwerberKnoepfe;
    CQuemErwerberDocument* doc = GetErwerberDocument();
    ERBErben* e = doc ? doc->GetERBErben() : nullptr;
    ERBStErklAlternative* alt = doc ? doc->GetERBStErklAlternative() : nullptr;
    if (!e || (id == K::SonstigeErwerbe && !alt)) return;
    const ErwerberKnopfHook* hook = K::Finde(id);
    if (!hook) {
        if (doc->GetApp())
            doc->GetApp()->NichtVerfuegbar(TBefehlsAufruf{nullptr, nullptr, id, nullptr});
        else
            AfxMessageBox("Diese Funktion ist noch nicht verfügbar.", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The dialog works on the records: what the page shows goes there first (an invalid entry
    // keeps the page, the user was told which).
    if (!IsReadOnly() && !UpdateData(TRUE)) return;
    const int ende = (*hook)(ErwerberKnopfAufruf{*this, *doc, *e, doc->m_nAktSeite});
    if (ende == IDOK && id == K::AllgemeineAngaben) {
        BestimmeSteuerNrFormat();
        doc->AktualisiereTitel();  // the name may be new or changed
    }
    if (ende == IDOK && id == K::Erbfallkosten && alt && !IsReadOnly()) {
        // The lump sum of the main return (§ 10 Abs. 5 Nr. 3 ErbStG) follows the estate costs.
        double abzug = 0.0;
        if (ERBSt1* st1 = doc->GetApp() ? doc->GetApp()->GetERBSt1() : nullptr; st1 && alt->CalcGesErbfallkosten(abzug) == 0) {
            benvar::Status status;
            st1->Berechnen(alt->m_BetragInEuro, alt->m_Besteuerungszeitpunkt, abzug, status);
        }
    }
    UpdateData(FALSE);
}
