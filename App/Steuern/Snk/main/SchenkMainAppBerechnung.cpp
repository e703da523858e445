// The gift computation from the module's menu: the project is stored first (a sheet of changes
// not saved would pass for the case), then the current alternative is computed for its recipient
// and shown in the calculation window. One window per module: a second run recomputes and raises
// it; changing the gift closes it. Every run keeps its fee-basis values in the gift's project and
// writes them at once, since the host's fee billing reads them from the file.
#include <QApplication>
#include <memory>

#include "ErlaeuterungenSpeichern.h"
#include "MandantenSchenkung.h"
#include "PalvornBefehlIds.h"
#include "PalvornCalcFrame.h"
#include "PalvornKopf.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuerProjektStufen.h"
#include "dervint/StrmFmt.h"
#include "kavrel/GGWUebergabe.h"

namespace {

// "Name, Vorname" of the other party seen from the gift's owner: the recipient when the owner is
// the donor's client, else the donor.
std::string Gegenueber(const MandantenSchenkung& s) {
    const bool schenker = s.m_MandantenNrEigentuemer == s.m_MandantenNrSchenker;
    std::string name = (schenker ? s.m_BeschenkterName : s.m_SchenkerName).Str();
    const std::string vorname = (schenker ? s.m_BeschenkterVorname : s.m_SchenkerVorname).Str();
    if (!vorname.empty()) name += ", " + vorname;
    return name;
}

// Replaces the gift's fee-basis values by those of the run in the project of the gift's owner
// (another client's project is reached write-locked and given back) and saves the project, so
// that the new values are in the file whole or the old ones stay. Failures end as hints.
void SchreibeGegenstandswerte(SchenkMainApp& app, CPalvornCalcDocument& doc) {
    MandantenSchenkung* s = app.GetMandantenSchenkung();
    SchenkStErklAlternative* alt = app.GetSchenkStErklAlternative();
    SchenkungProjekt* eigenes = app.GetSchenkungProjekt();
    if (!s || !alt || !eigenes || doc.HatLesefehler() || doc.Ergebnis().ohneErgebnis) return;
    if (app.IsProjektReadOnly()) {
        // Computing a project only read writes nothing: the values of the last saved run stay.
        doc.Hinweis("Die Schenkung ist nur zum Lesen geöffnet; die Gegenstandswerte der Schenkung wurden nicht gespeichert.");
        return;
    }
    const int eigentuemer = s->m_MandantenNrEigentuemer;
    StFormularDimension* fremdesObjekt = nullptr;
    std::unique_ptr<SchenkungProjekt> fremdes;
    if (eigentuemer != 0 && eigentuemer != eigenes->m_MandantenNr) {
        app.SearchForSchenkungen(static_cast<unsigned>(eigentuemer), fremdesObjekt);
        if (!fremdesObjekt) {
            doc.Hinweis(
                "Das Schenkungsprojekt des Eigentümers der Schenkung ist nicht erreichbar; die Gegenstandswerte wurden nicht "
                "geschrieben.");
            return;
        }
        fremdes = std::make_unique<SchenkungProjekt>(fremdesObjekt, 1);
    }
    if (doc.CreateGGW(fremdes ? *fremdes : *eigenes, *s, *alt, Gegenueber(*s))) {
        if (app.DoProjektSpeichern(false) != 0)
            doc.Hinweis("Die Gegenstandswerte der Schenkung konnten nicht gespeichert werden: " + app.GetStoreErrorText());
        else if (UebergabeGGWs10it(s->m_Datum) != 0)
            doc.Hinweis("Die Gegenstandswerte der Schenkung wurden gespeichert, aber nicht an die Honorarabrechnung übergeben.");
    }
    if (fremdes) {
        fremdes.reset();
        PtUnlockObject(fremdesObjekt, steuerprojekt::kSchreiben);
        steuerprojekt::Aufgeben(fremdesObjekt, nullptr);
    }
}

// Computes `doc` on the module's current alternative for the gift's recipient (whose name finds
// his share in the separately determined values), then keeps the run's fee-basis values.
void Berechne(SchenkMainApp& app, CPalvornCalcDocument& doc) {
    doc.DoCalc(app.GetSchenkStErklAlternative(), app.GetMandantenSchenkung());
    SchreibeGegenstandswerte(app, doc);
}

}  // namespace

int SchenkMainApp::BefehlBerechnung(const TBefehlsAufruf&) {
    if (!GetSchenkStErklAlternative()) {
        AfxMessageBox("Es ist keine Schenkung geöffnet; die Berechnung wurde nicht gestartet.", MB_OK | MB_ICONINFORMATION);
        return kBefehlFehlgeschlagen;
    }
    // The run keeps its fee-basis values in the file: a file another process holds stops it here.
    if (!SpeichereVorBefehl(true, "Die Berechnung", true)) return kBefehlFehlgeschlagen;
    if (!m_pCalcDocument) m_pCalcDocument = new CPalvornCalcDocument;
    Berechne(*this, *m_pCalcDocument);
    if (ZeigeBerechnungsfenster()) return kBefehlAusgefuehrt;
    // Without a window (a host without MDI area) the sheet is shown as text.
    AfxMessageBox(m_pCalcDocument->SheetText(false) + "\nHinweise\n\n" + m_pCalcDocument->HinweisText(), MB_OK | MB_ICONINFORMATION);
    return kBefehlAusgefuehrt;
}

// The explanations take the gift's header record (donor, recipient, gift date) as their client
// header block, the sheet and the hints of a new run.
int SchenkMainApp::BefehlErlaeuterungen(const TBefehlsAufruf& aufruf) {
    if (!GetSchenkStErklAlternative()) {
        AfxMessageBox("Es ist keine Schenkung geöffnet; die Erläuterungen wurden nicht geschrieben.", MB_OK | MB_ICONINFORMATION);
        return kBefehlFehlgeschlagen;
    }
    if (!SpeichereVorBefehl(true, "Die Erläuterungen", true)) return kBefehlFehlgeschlagen;
    if (!m_pCalcDocument) m_pCalcDocument = new CPalvornCalcDocument;
    Berechne(*this, *m_pCalcDocument);
    // A sheet without result would explain nothing to the client.
    if (m_pCalcDocument->HatLesefehler() || m_pCalcDocument->Ergebnis().ohneErgebnis) {
        AfxMessageBox("Die Erläuterungen wurden nicht geschrieben: die Berechnung hat kein Ergebnis.\n\n" + m_pCalcDocument->HinweisText(),
                      MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    const PalvornKopfQuelle quelle = PalvornLeseKopf(GetMandant(), GetMandantenSchenkung(), GetSchenkStErklAlternative());
    MandERBSNKInfo info;
    if (GetMandERBSNKInfo(&info, &quelle) != 0) {
        AfxMessageBox("Die Erläuterungen wurden nicht geschrieben: die Schenkung kann nicht gelesen werden.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    ErlaeuterungInhalt inhalt;
    // The letter goes to the client; donor and acquirer are named in the title.
    inhalt.m_Kopf = SteuerBriefEmpfaenger(GetMandant());
    inhalt.m_Kopf.insert(inhalt.m_Kopf.end(), {{"Datum", SteuerBriefDatum(info.m_Datum)},
                                               {"Finanzamt", info.m_Finanzamt},
                                               {"Steuernummer", info.m_Steuernummer},
                                               {"Mandantennummer", std::to_string(info.m_nMandantenNr)},
                                               {"Todestag", StrmFmt(info.m_Stichtag, 0)}});
    inhalt.m_Felder = {{"Titel", "Erläuterungen zur Schenkungsteuerberechnung (" + info.m_Name1 + ", " + info.m_Name2 + ")"}};
    inhalt.m_pBlatt = &m_pCalcDocument->m_listBerechnung;
    inhalt.m_Waehrung = PalvornDokumentKopf(quelle).m_Waehrung;
    inhalt.m_Hinweise = ErlaeuterungHinweise(*m_pCalcDocument->m_pHinweise);
    return SteuerSpeichereErlaeuterungen(inhalt, aufruf.m_nId == PalvornBefehl::ErlaeuterungenExcel, "Erläuterungen Schenkungsteuer",
                                         GetFormularOrdner());
}

bool SchenkMainApp::ZeigeBerechnungsfenster() {
    if (!GetHost() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    if (!m_pCalcFenster) m_pCalcFenster = new CSteuCalcFensterPlatz;
    if (m_pCalcFenster->Hebe()) return true;
    auto berechne = [this](CPalvornCalcDocument& doc) {
        // The window's recompute stores the open forms first, as the menu command does.
        if (!SpeichereVorBefehl(true, "Die Berechnung", true)) return;
        Berechne(*this, doc);
    };
    CSteuCalcDienste dienste = PalvornCalcDienste(
        m_pCalcDocument, [this] { return PalvornLeseKopf(GetMandant(), GetMandantenSchenkung(), GetSchenkStErklAlternative()); });
    auto* fenster = new CPalvornCalcChildWnd(m_pCalcDocument, berechne, std::move(dienste));
    if (!GetHost()->ShowMdiChild(fenster, "Berechnung")) {
        delete fenster;
        return false;
    }
    m_pCalcFenster->Merke(fenster);
    return true;
}

void SchenkMainApp::SchliesseBerechnung() {
    // The window shows the document: it goes first.
    if (m_pCalcFenster) m_pCalcFenster->Schliesse();
    delete m_pCalcFenster;
    m_pCalcFenster = nullptr;
    delete m_pCalcDocument;
    m_pCalcDocument = nullptr;
}
