// The acquirer annex document: form version, pages, print instances and the store.
#include "QuemErwerberDocument.h"

#include <cctype>

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberFormView.h"
#include "QuemFormIds.h"
#include "dolmar/Dolmar.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

ErwerberForm QuemErwerberForm(const ERBStErklAlternative* alt, int match2016, int match2012) {
    if (!quem::Recht2009(alt)) return ErwerberForm::Alt;
    if (match2016 >= 0) return ErwerberForm::Erwerber16;
    // A missing version compares as older than every list: the 2009 form.
    return match2012 < 0 ? ErwerberForm::Erwerber09 : ErwerberForm::Erwerber12;
}

const char* QuemErwerberFormName(ErwerberForm form) {
    switch (form) {
        case ErwerberForm::Alt:
            return "erwerb";
        case ErwerberForm::Erwerber09:
            return "ERWERBER09";
        case ErwerberForm::Erwerber12:
            return "ERWERBER12";
        default:
            return "ERWERBER16";
    }
}

const char* QuemErwerberFormFile(ErwerberForm form) {
    switch (form) {
        case ErwerberForm::Alt:
            return "*erwerb_1.RRC";
        case ErwerberForm::Erwerber09:
            return "*ERWERBER09_1.RRC";
        case ErwerberForm::Erwerber12:
            return "*ERWERBER12_1.RRC";
        default:
            return "*ERWERBER16_1.RRC";
    }
}

std::string QuemErwerberDruckSeite(ErwerberForm form, int page) {
    // The print names keep their own case; the page change matches them whatever it is.
    return std::string(QuemErwerberFormName(form)) + "_" + std::string(1, static_cast<char>('0' + page)) + "," + std::to_string(page);
}

const std::vector<ErwerberSprung>& QuemErwerberSprungliste() {
    namespace F = FormIds::ERWERBER16_1;
    static const std::vector<ErwerberSprung> liste = {
        {"Erwerber", CQuemErwerberDocument::kSeite1, F::AllgemeineAngaben},
        {"Erwerb durch Erbanfall", CQuemErwerberDocument::kSeite1, F::Zaehler},
        {"Sonstige Erwerbe", CQuemErwerberDocument::kSeite1, F::SonstigeErwerbe},
        {"Schenkungen", CQuemErwerberDocument::kSeite2, F::Schenkung},
        {"Bekanntgabe", CQuemErwerberDocument::kSeite2, F::EBVName},
        {"Bemerkungen / Anträge", CQuemErwerberDocument::kSeite2, F::SonstigeAntraege},
    };
    return liste;
}

CQuemErwerberDocument::CQuemErwerberDocument() {
    SetTitle("Anlage Erwerber");
    m_Seiten = {"Anlage Erwerber", 2, "", ""};
    if (SteuTraceOn()) SteuTrace("CQuemErwerberDocument angelegt");
}

CQuemErwerberDocument::~CQuemErwerberDocument() {
    Zeige(nullptr);
    if (SteuTraceOn()) SteuTrace("CQuemErwerberDocument freigegeben");
}

void CQuemErwerberDocument::Zeige(ERBErben* erbe) {
    if (erbe == m_pERBErben) return;
    if (erbe) MapBase::AcquireLayerRef(erbe);
    if (m_pERBErben) MapBase::ReleaseLayerRef(m_pERBErben);
    m_pERBErben = erbe;
}

int CQuemErwerberDocument::SetErwerber(int) {
    Zeige(GetApp() ? GetApp()->GetAktErwerber() : nullptr);
    return 0;
}

ErwerberForm CQuemErwerberDocument::GetForm() const {
    ERBMainApp* app = GetApp();
    std::vector<int> list;
    const int match2016 = app ? app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion2016(list)) : -1;
    return QuemErwerberForm(GetERBStErklAlternative(), match2016, MatchVersion());
}

int CQuemErwerberDocument::OnNewDocument() {
    if (!ActivateChild()) return 0;
    SetErwerber(1);
    return CQuemDocument::OnNewDocument();
}

void CQuemErwerberDocument::OnSeite(int page) {
    if (page < 1 || page > 2) return;
    GoToPage(QuemErwerberFormName(GetForm()), page);
}

void CQuemErwerberDocument::GetDocPageInfo(CNPageInfo& info) {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!alt) return;
    // One print instance per acquirer; an acquirer that cannot be read makes the list incomplete,
    // never silently shorter.
    const int rc = alt->m_objSetERBErben.ForEach([&](ERBErben& erbe) { info.Add(QuemErwerberName(erbe)); });
    if (rc != 0) info.m_Fehler = alt->m_objSetERBErben.ReadErrorFor(rc).message;
}

int CQuemErwerberDocument::PrtSetupPage() {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    ERBErben* erbe = nullptr;
    if (!alt || alt->m_objSetERBErben.Get(erbe, m_nDruckInstanz) != 0 || !erbe) return 0;
    ERBErben* gezeigt = m_pERBErben;
    if (gezeigt) MapBase::AcquireLayerRef(gezeigt);
    Zeige(erbe);
    erbe->m_nErwerberNr = m_nDruckInstanz + 1;
    ChangePage(QuemErwerberDruckSeite(GetForm(), m_nDruckSeite + 1), 0);
    // The views fill the page printed from the acquirer printed; the page of the screen stays
    // the document's current page.
    const int gezeigteSeite = m_nAktSeite;
    m_nAktSeite = m_nDruckSeite + 1;
    for (CNFormView* v : GetViews()) {
        if (auto* ev = dynamic_cast<CQuemErwerberFormView*>(v)) ev->BestimmeSteuerNrFormat();
        v->UpdateData(FALSE);
    }
    m_nAktSeite = gezeigteSeite;
    alt->m_objSetERBErben.Unget(erbe);
    Zeige(gezeigt);
    if (gezeigt) MapBase::ReleaseLayerRef(gezeigt);
    return 1;
}

int CQuemErwerberDocument::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CQuemErwerberDocument::OnStoreObject");
    // The alternative and the form's record are written together or not at all.
    const int rc = SpeichereErklaerung(
        m_pERBErben != nullptr, "Es ist kein Erwerber geöffnet.", "Die Anlage Erwerber",
        [this] { return GetERBStErklAlternative()->StoreMap(0, 0) == 0 && m_pERBErben->StoreMap(3, 0) == 0; }, m_StoreError);
    // Stored through his form, a new acquirer is the user's.
    if (rc && GetApp()) GetApp()->ErwerberGespeichert(m_pERBErben);
    return rc;
}

bool CQuemErwerberDocument::SaveModified() {
    if (!IsModified()) return true;
    for (CNFormView* v : GetViews())
        if (!v->UpdateData(TRUE)) return false;  // an invalid entry: the user was told, the form stays
    // A store that fails asks: once more now (the file may be free again), or keep the form
    // open with its changes for a later save.
    while (!OnStoreObject()) {
        const int antwort = AfxMessageBox("Die Anlage Erwerber konnte nicht gespeichert werden: " + m_StoreError +
                                              "\n\nIhre Eingaben bleiben erhalten. Jetzt noch einmal speichern?\n"
                                              "(Nein: das Fenster bleibt geöffnet; Sie können später speichern.)",
                                          MB_YESNO | MB_ICONWARNING | MB_OHNE_VERLUST);
        if (antwort != IDYES) return false;
    }
    return true;
}

void CQuemErwerberDocument::SchliesseOhneSpeichern() {
    SetModifiedFlag(0);
    Zeige(nullptr);
    OnCloseDocument();
    if (m_Schliessen) {
        auto schliessen = std::move(m_Schliessen);
        m_Schliessen = nullptr;
        schliessen();
    }
}

void CQuemErwerberDocument::AktualisiereTitel() {
    if (!m_pERBErben) return;
    const std::string titel = "Anlage Erwerber - " + QuemErwerberName(*m_pERBErben);
    if (titel == GetTitle()) return;
    SetTitle(titel);
    if (m_TitelGeaendert) m_TitelGeaendert();
}

int CQuemErwerberDocument::UpdateVermoegensgegenstaende() {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!alt || !m_pERBErben) return 0;
    return alt->UpdateErwerberanteile(m_pERBErben);
}
