// The tax calculation started from the module: the project is stored without its documents, the
// module's calculation document computes the current alternative, and the sheet with its hints
// is shown in the calculation window, inside the host's MDI area (as text where the host has
// none: tests and batch runs).
#include <QApplication>

#include "ERBMainApp.h"
#include "ErlaeuterungenSpeichern.h"
#include "QuemBefehlIds.h"
#include "QuemCalcDocument.h"
#include "QuemCalcFrame.h"
#include "QuemDokument.h"
#include "QuemJobs.h"
#include "QuemMandAllgInfo.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Mandant.h"
#include "exwel/Settings.h"
#include "morvane/TModulHost.h"
#include "tolvane/StFormularDatum.h"
#include "xelortool/Feinsteuerung.h"

namespace {

// What the calculation asks of the module object.
class ERBCalcUmgebung : public CQuemCalcUmgebung {
public:
    explicit ERBCalcUmgebung(ERBMainApp& app) : m_App(app) {}
    ERBStErklAlternative* GetERBStErklAlternative() override { return m_App.GetERBStErklAlternative(); }
    int MatchVersion(const std::vector<int>& list) override { return m_App.MatchVersion(list); }
    int MatchVersion() override { return m_App.MatchVersion(); }
    PtBase* GetProjectBase() override { return m_App.GetDatabase(); }
    MandantenProjektVj* GetMandantenProjektVj() override { return m_App.GetMandantenProjektVj(); }
    bool NurGelesen() override { return m_App.IsProjektReadOnly(); }

private:
    ERBMainApp& m_App;
};

}  // namespace

// What every printout of the sheet names besides the client's records: the alternative computed,
// the office (app.ini, [Kanzlei] Name) and the currency of the amounts.
void ERBMainApp::ErgaenzeKopf(SteuerDokumentKopf& kopf) {
    if (m_pobjAlternative) kopf.m_Alternative = m_pobjAlternative->GetAlternativenBez().Str();
    kopf.m_Kanzlei = exwel::Settings("varnel").Text(exwel::einstellung::KanzleiName);
    if (m_pCalcDocument) kopf.m_Waehrung = m_pCalcDocument->m_strWaehrung.StrGet();
}

// The sheet as a document (.odt/.docx) with the case's header: address and date of death from
// the project year's alternative "Standard", the date from the current alternative's form date.
// What the client database does not hold stays blank; a record it holds but cannot read now
// stops the export: a header without them would pass for a case that has none. 0 when written.
int ERBMainApp::SchreibeBerechnungsdokument(const std::string& datei, bool lang) {
    if (!m_pCalcDocument) return -1;
    MandantenProjektVj* vj = GetMandantenProjektVj();
    StSteuerErklaerungsAlternative* standardObj = nullptr;
    benvar::Status gelesen;
    for (int i = 0; vj && !standardObj && gelesen.ok() && i < vj->GetNumAlternativen(); ++i)
        if (vj->GetAlternativenBezAt(i).Str() == "Standard") gelesen = vj->LeseAlternative(i, standardObj);
    if (!gelesen.ok()) {
        AfxMessageBox(
            "Die Berechnung kann nicht als Dokument gespeichert werden:\nAnschrift und Todestag der Erklärungsalternative "
            "\"Standard\" können nicht gelesen werden: " +
                gelesen.message,
            MB_OK | MB_ICONWARNING);
        return -1;
    }
    std::string datum;
    if (StFormularDatum* fd = GetStFormularDatum()) datum = !fd->m_Text.Str().empty() ? fd->m_Text.Str() : StrmFmt(fd->m_Datum, 0);
    int rc = 0;
    std::string fehler;
    {
        std::unique_ptr<ERBStErklAlternative> standard;
        if (standardObj) standard = std::make_unique<ERBStErklAlternative>(standardObj);
        SteuerDokumentKopf kopf = QuemErmittleKopf(GetMandant(), vj, standard.get(), datum);
        ErgaenzeKopf(kopf);
        rc = SteuerSchreibeDokument(m_pCalcDocument->m_Berechnung, lang, kopf, datei, &fehler);
    }
    if (standardObj) dolmar::Release(standardObj);
    if (rc != 0) AfxMessageBox("Die Berechnung kann nicht als Dokument gespeichert werden:\n" + fehler, MB_OK | MB_ICONWARNING);
    return rc;
}

// The client header block of the explanations: the general client information, and the date of
// death the computation's header names.
int ERBMainApp::BefehlErlaeuterungen(const TBefehlsAufruf& aufruf) {
    if (!SpeichereVorBefehl(true, "Die Erläuterungen", true)) return kBefehlFehlgeschlagen;
    if (!m_pCalcDocument) m_pCalcDocument = new CQuemCalcDocument(GetCalcUmgebung());
    m_pCalcDocument->DoCalc();
    MandAllgInfo info;
    if (!GetERBStErklAlternative() || GetMandAllgInfo(&info, GetMandant(), GetERBStErklAlternative(), GetMandantenProjektVj()) != 0) {
        AfxMessageBox("Die Erläuterungen wurden nicht geschrieben: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONINFORMATION);
        return kBefehlFehlgeschlagen;
    }
    // A sheet without result would explain nothing to the client.
    if (m_pCalcDocument->HatLesefehler()) {
        AfxMessageBox("Die Erläuterungen wurden nicht geschrieben: die Erklärung kann nicht vollständig gelesen werden.\n\n" +
                          m_pCalcDocument->HinweisText(),
                      MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    SteuerDokumentKopf kopf = QuemErmittleKopf(GetMandant(), GetMandantenProjektVj(), GetERBStErklAlternative(), std::string());
    ErgaenzeKopf(kopf);
    ErlaeuterungInhalt inhalt;
    // The letter goes to the client, or to the acquirer who is this client (with the address the
    // declaration holds for him); the deceased is named in the title.
    inhalt.m_Kopf = SteuerBriefEmpfaenger(GetMandant());
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    for (int i = 0; GetMandant() && i < alt->m_objSetERBErben.GetNum(); ++i) {
        auto e = alt->m_objSetERBErben.Fetch(i);
        if (!e || e->m_MandantID != static_cast<long>(GetMandant()->Getm_MandantenNr())) continue;
        if (!e->m_Strasse.Str().empty() || !e->m_Ort.Str().empty())
            inhalt.m_Kopf = SteuerBriefAnschrift(e->m_Name.Str(), e->m_Vorname.Str(), e->m_Strasse.Str(), e->m_PLZ.Str(), e->m_Ort.Str());
        break;
    }
    inhalt.m_Kopf.insert(inhalt.m_Kopf.end(), {{"Datum", SteuerBriefDatum(info.m_FormularDatum)},
                                               {"Finanzamt", info.m_Finanzamt},
                                               {"Steuernummer", info.m_Aktenzeichen},
                                               {"Mandantennummer", std::to_string(info.m_nMandantenNr)},
                                               {"Todestag", kopf.m_Stichtag}});
    inhalt.m_Felder = {{"Titel", "Erläuterungen zur Erbschaftsteuerberechnung" +
                                     (info.m_Projekt.empty() ? std::string() : " (Erblasser: " + info.m_Projekt + ")")}};
    inhalt.m_pBlatt = &m_pCalcDocument->m_Berechnung;
    inhalt.m_Waehrung = kopf.m_Waehrung;
    inhalt.m_Hinweise = ErlaeuterungHinweise(*m_pCalcDocument->m_pHinweise);
    return SteuerSpeichereErlaeuterungen(inhalt, aufruf.m_nId == QuemBefehl::ErlaeuterungenExcel, "Erläuterungen Erbschaftsteuer",
                                         GetFormularOrdner());
}

int ERBMainApp::BefehlBerechnung(const TBefehlsAufruf&) {
    return StarteBerechnung() == kNichtGespeichert ? kBefehlFehlgeschlagen : kBefehlAusgefuehrt;
}

int ERBMainApp::StarteBerechnung() {
    // The open forms are saved with the project first, as Datei › Speichern saves them: the sheet
    // shows what they show. A form that refuses its entry keeps it and says why; nothing is
    // computed then.
    // The run keeps its fee-basis values in the file: a file another process holds stops it here.
    if (!SpeichereVorBefehl(true, "Die Berechnung", true)) return kNichtGespeichert;
    if (!m_pCalcDocument) m_pCalcDocument = new CQuemCalcDocument(GetCalcUmgebung());
    m_pCalcDocument->DoCalc();
    if (!GetERBStErklAlternative()) return -1;
    if (ZeigeBerechnungsfenster()) return 0;
    AfxMessageBox(m_pCalcDocument->SheetText(false) + "\nHinweise\n\n" + m_pCalcDocument->HinweisText(), MB_OK | MB_ICONINFORMATION);
    return 0;
}

CQuemCalcUmgebung* ERBMainApp::GetCalcUmgebung() {
    if (!m_pCalcUmgebung) m_pCalcUmgebung = new ERBCalcUmgebung(*this);
    return m_pCalcUmgebung;
}

std::unique_ptr<JK_GuiObjekt> ERBMainApp::GetGUIObject(const std::string& url, const std::string& name, QWidget* parent) {
    // The fine-control page of the job chain is a window; the batch side has none.
    constexpr unsigned long kJobkette = 1030;  // the work id of the job chain
    if (VorgangFeinsteuerung_Jobkette::Gemeint(url, name, kJobkette))
        return VorgangFeinsteuerung_Jobkette::Fuer(url, name, kJobkette, parent);
    return GetJobFactory(url);
}

std::unique_ptr<CTSteuJKFactory> ERBMainApp::GetJobFactory(const std::string& url) {
    return std::make_unique<CQuemJKFactory>(JobArtAusUrl(url), this);
}

void ERBMainApp::FuelleCalcDienste(CQuemCalcDienste& dienste) {
    dienste.m_AlleProjektansichtenAktualisieren = [this] { return SpeichereVorBefehl(true, "Die Berechnung", true); };
    dienste.m_MandantenNr = [this] { return GetMandant() ? GetMandant()->Getm_MandantenNr() : 0u; };
    dienste.m_MandantenName = [this] { return GetMandant() ? GetMandant()->Getm_Name().Str() : std::string(); };
    dienste.m_AlternativenName = [this] { return m_pobjAlternative ? m_pobjAlternative->GetAlternativenBez().Str() : std::string(); };
    dienste.m_Dokumentausgabe = [this](const std::string& datei, bool lang) { return SchreibeBerechnungsdokument(datei, lang); };
    // The printed pages name the case: the date of death of the alternative computed.
    dienste.m_Fallangaben = [this] {
        SteuerDokumentKopf kopf = QuemErmittleKopf(GetMandant(), GetMandantenProjektVj(), GetERBStErklAlternative(), std::string());
        ErgaenzeKopf(kopf);
        return SteuerKopfAngaben(kopf, false);
    };
    dienste.m_bEmbedded = GetHost() && GetHost()->IsEmbedded();
}

bool ERBMainApp::ZeigeBerechnungsfenster() {
    if (!GetHost() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    if (!m_pCalcFenster) m_pCalcFenster = new CSteuCalcFensterPlatz;
    if (m_pCalcFenster->Hebe()) return true;
    CQuemCalcDienste dienste;
    FuelleCalcDienste(dienste);
    auto* fenster = new CQuemCalcChildWnd(m_pCalcDocument, std::move(dienste));
    if (!GetHost()->ShowMdiChild(fenster, "Berechnung")) {
        delete fenster;
        return false;
    }
    m_pCalcFenster->Merke(fenster);
    return true;
}

void ERBMainApp::SchliesseBerechnung() {
    // The window shows the document: it goes first.
    if (m_pCalcFenster) m_pCalcFenster->Schliesse();
    delete m_pCalcFenster;
    m_pCalcFenster = nullptr;
    delete m_pCalcDocument;
    m_pCalcDocument = nullptr;
}

void ERBMainApp::BeendeBerechnung() {
    SchliesseBerechnung();
    delete m_pCalcUmgebung;
    m_pCalcUmgebung = nullptr;
}

int ERBMainApp::DruckeVorlage(int listId, PrinterInfo& printer, std::string& fehler) {
    // The host's batch print of the computation protocol, as the calculation job prints it: a
    // hidden document, the full sheet.
    bool berechnung = false;
    if (!GetTemplate(berechnung, listId) || !berechnung) return 0;
    CQuemCalcUmgebung* umgebung = GetCalcUmgebung();
    if (!umgebung || !GetERBStErklAlternative()) return 0;
    CQuemCalcDocument doc(umgebung);
    doc.DoCalc();
    // A run that could not read every record has no result to print.
    if (doc.HatLesefehler()) {
        fehler = doc.Fehlertext() + " Es wurde keine Berechnung gedruckt.";
        return -1;
    }
    CQuemCalcDienste dienste;
    FuelleCalcDienste(dienste);
    std::string grund;
    if (QuemDruckeOhneFenster(doc, false, &printer, PtDate(), dienste, &grund) == 1) return 1;
    fehler = "Die Berechnung kann nicht gedruckt werden" + (grund.empty() ? std::string(".") : ": " + grund);
    return -1;
}
