// Printing the computation sheet and the hints through the report engine: the tax's title, the
// client and list lines under it, the sheet short or full. The window (printer, preview, PDF) and
// the calculation job use the same functions.
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "SteuCalcFenster.h"
#include "mfc/UiService.h"
#include "repalt/TPrnVw.h"

namespace {

// Builds the header and footer data for one printout. If the services supply m_ListKopf, that
// callback fills the header alone and the function returns early, so the client, alternative and
// case lines below apply only without it.
trListKopfFussInfo Kopf(const std::string& titel, const PtDate& datum, const CSteuCalcDienste& d) {
    trListKopfFussInfo k;
    k.m_Titel = titel;
    k.m_ListDatum = datum;
    k.m_Seitentext = "Seite %u von %n";  // the line report starts afresh in PrePrint
    // The callback gets the header with title, date and page text already set and may overwrite
    // them, which is why the caller's date is put back afterwards.
    if (d.m_ListKopf) {
        d.m_ListKopf(k, titel);
        // A date the caller gave is kept; the header's own date stays when none was given.
        if (!datum.IsEmpty()) k.m_ListDatum = datum;
        return k;
    }
    // Number 0 stands for no client and leaves m_Mandant empty. Number 12 with the name "Muster"
    // gives "Mandant 12 Muster", without a name callback just "Mandant 12".
    const unsigned nr = d.m_MandantenNr ? d.m_MandantenNr() : 0;
    if (nr) k.m_Mandant = "Mandant " + std::to_string(nr) + (d.m_MandantenName ? " " + d.m_MandantenName() : std::string());
    if (d.m_AlternativenName) k.m_Alternative = d.m_AlternativenName();
    // Every page names the case, so that a loose page can be put back.
    if (d.m_Fallangaben) k.m_Angaben = d.m_Fallangaben();
    // rfind with position 0 matches only at the start of a line. The alternative is thus added
    // below only when the case lines do not already carry it, and never appears among them twice.
    const bool mitAlternative =
        std::any_of(k.m_Angaben.begin(), k.m_Angaben.end(), [](const std::string& a) { return a.rfind("Erklärungsalternative:", 0) == 0; });
    if (!k.m_Alternative.empty() && !mitAlternative) k.m_Angaben.push_back("Erklärungsalternative: " + k.m_Alternative);
    return k;
}

// Shared path of both printouts: sets up the report engine, prints the list and returns the result
// of Go, or 0 when Init fails. `fehler` may be null and is written only when the engine has a
// message.
int Drucke(const TDataList& liste, int tiefe, const std::string& titel, const CSteuCalcArt& a, const std::string& info, int modus,
           const PrinterInfo* ziel, const PtDate& datum, const CSteuCalcDienste& d, std::string* fehler) {
    // Declared before vw, so the fallback target outlives the engine that receives its address.
    PrinterInfo standard;
    standard.m_Art = PrinterInfo::Drucker;
    TPrnVw vw(nullptr, ziel ? ziel : &standard);
    vw.SetVorlage(a.m_Vorlage);
    const trListKopfFussInfo kopf = Kopf(titel, datum, d);
    const unsigned nr = d.m_MandantenNr ? d.m_MandantenNr() : 0;
    int rc = 0;
    // Init reports success with 0, whereas a 0 from this function means that nothing was printed.
    // Go runs only after a successful Init.
    if (vw.Init(&liste, tiefe, a.m_Dokumentname, 0, 0, 0, modus, nr, nullptr, 3, &kopf, 1) == 0) {
        // The info line is dropped only when there is no client and the tax's settings tie the
        // line to one.
        if (nr || !a.m_bListInfoNurMitMandant) vw.AddListInfo(info);
        rc = vw.Go(0, 0);
    }
    // Read whatever rc is, so a message can also accompany a successful run. Callers therefore
    // have to look at the result before the text.
    if (fehler && !vw.GetFehler().empty()) *fehler = vw.GetFehler().front();
    return rc;
}

// Asks for the printer; false when the user cancels.
bool WaehleDrucker(QPrinter& printer) {
    // QPrintDialog is a widget and needs a QApplication. Under a plain QGuiApplication, or none,
    // the answer is the same as a cancel.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    QPrintDialog dlg(&printer, QApplication::activeWindow());
    dlg.setWindowTitle("Drucken");
    return dlg.exec() == QDialog::Accepted;
}

// Stays silent on success and also when a failure left no text, so a caller that wants a message
// must supply one.
void Meldung(int rc, const std::string& fehler, const std::string& was) {
    if (!rc && !fehler.empty()) UiService::Get().MessageBox(was + " ist fehlgeschlagen:\n" + fehler, "Berechnung", MB_OK | MB_ICONWARNING);
}

}  // namespace

int SteuDruckeBerechnung(CSteuCalcDokument& doc, const CSteuCalcArt& art, const PrinterInfo* ziel, bool lang, int modus,
                         const PtDate& datum, const CSteuCalcDienste& dienste, std::string* fehler) {
    // `lang` changes only the depth (10000 or 0) and the info line; title and document name are
    // the same for both forms.
    return Drucke(doc.GetBerechnung(), lang ? 10000 : 0, art.m_DruckTitel, art, lang ? "Berechnung" : "Berechnung kurz", modus, ziel, datum,
                  dienste, fehler);
}

// The hints have no short form: depth and mode are fixed.
int SteuDruckeHinweise(CSteuCalcDokument& doc, const CSteuCalcArt& art, const PrinterInfo* ziel, const PtDate& datum,
                       const CSteuCalcDienste& dienste, std::string* fehler) {
    return Drucke(doc.GetHinweise(), 10000, art.m_HinweisTitel, art, "Berechnungshinweise", 1, ziel, datum, dienste, fehler);
}

// Prints with or without a running application and reduces the outcome to 1 or 0. An application
// created here lives only until the function returns.
int SteuDruckeOhneFenster(CSteuCalcDokument& doc, const CSteuCalcArt& art, bool hinweise, const PrinterInfo* ziel, const PtDate& datum,
                          const CSteuCalcDienste& dienste, std::string* fehler) {
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        // Must come before the application is constructed, because Qt picks its platform plugin
        // then. With "offscreen" no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt keeps references to argc and argv for as long as the application exists, hence static
        // storage.
        static int argc = 1;
        static char name[] = "kordavel";
        static char* argv[] = {name, nullptr};
        // A PDF file is drawn by the report engine's own writer, which needs fonts and a painter
        // but no widgets: the lighter application then (a printer may open its dialogs).
        if (ziel && ziel->m_Art == PrinterInfo::Pdf)
            app = std::make_unique<QGuiApplication>(argc, argv);
        else
            app = std::make_unique<QApplication>(argc, argv);
    } else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // A process can hold only one Qt application object, so a graphical one cannot be added
        // beside an existing console one.
        if (fehler) *fehler = "Das Programm kann nicht drucken (keine grafische Anwendung).";
        return 0;
    }
    PrinterInfo standard;
    standard.m_Art = PrinterInfo::Drucker;
    // Replaced only after the application was chosen: a null target means the printer and has
    // already led to the QApplication.
    if (!ziel) ziel = &standard;
    std::string grund;
    // Without a window the computation is always printed in the long form with mode 0.
    const int rc = hinweise ? SteuDruckeHinweise(doc, art, ziel, datum, dienste, &grund)
                            : SteuDruckeBerechnung(doc, art, ziel, true, 0, datum, dienste, &grund);
    // Only exactly 1 counts as success, and `fehler` then stays untouched. Any other result
    // returns 0 with the engine's message or, failing that, a general sentence.
    if (rc == 1) return 1;
    if (fehler) *fehler = grund.empty() ? "Der Druck hat nichts ergeben." : grund;
    return 0;
}

int SteuSchreibePdf(CSteuCalcDokument& doc, const CSteuCalcArt& art, bool hinweise, const std::string& datei, const PtDate& datum,
                    const CSteuCalcDienste& dienste, std::string* fehler, benvar::Ausgabenlauf* lauf) {
    // The report engine prints beside the target and moves the file into place when complete.
    PrinterInfo pi;
    pi.m_Art = PrinterInfo::Pdf;
    pi.m_PdfDatei = datei;
    pi.m_pLauf = lauf;
    // With a Pdf target the call needs no widgets, so it also works from a process that has no
    // application yet.
    return SteuDruckeOhneFenster(doc, art, hinweise, &pi, datum, dienste, fehler);
}

// A given target prints straight away; without one the user is asked for a printer. The sheet
// follows the window's current long or short setting.
int CSteuCalcView::OnPrn2(const PrinterInfo* pi, int modus, const PtDate& datum) {
    if (!m_pDoc || !m_pDienste) return 0;
    std::string fehler;
    int rc = 0;
    if (pi) {
        rc = SteuDruckeBerechnung(*m_pDoc, m_Art, pi, m_bLang, modus, datum, *m_pDienste, &fehler);
    } else {
        QPrinter printer(QPrinter::HighResolution);
        // A cancel returns before Meldung, so it brings up no failure message.
        if (!WaehleDrucker(printer)) return 0;
        PrinterInfo p;
        p.m_Art = PrinterInfo::Drucker;
        p.m_pPrinter = &printer;
        rc = SteuDruckeBerechnung(*m_pDoc, m_Art, &p, m_bLang, modus, datum, *m_pDienste, &fehler);
    }
    Meldung(rc, fehler, "Der Druck der Berechnung");
    return rc;
}

void CSteuCalcView::OnPrintPreview() {
    if (!m_pDoc || !m_pDienste) return;
    PrinterInfo p;
    p.m_Art = PrinterInfo::Vorschau;
    std::string fehler;
    // The empty date leaves the header date to the m_ListKopf callback, if there is one.
    Meldung(SteuDruckeBerechnung(*m_pDoc, m_Art, &p, m_bLang, 0, PtDate(), *m_pDienste, &fehler), fehler, "Die Druckvorschau");
}

int CSteuCalcView::OnPdf(const std::string& datei) {
    if (!m_pDoc || !m_pDienste) return 0;
    PrinterInfo p;
    p.m_PdfDatei = datei;
    std::string fehler;
    int rc = SteuDruckeBerechnung(*m_pDoc, m_Art, &p, m_bLang, 0, PtDate(), *m_pDienste, &fehler);
    // Meldung shows nothing for an empty text, so a failure without an engine message gets one
    // here that names the file.
    if (!rc && fehler.empty()) fehler = "Die Datei " + datei + " wurde nicht geschrieben.";
    Meldung(rc, fehler, "Das Speichern als PDF");
    if (rc) UiService::Get().Statusmeldung("Berechnung als PDF gespeichert: " + datei);
    return rc;
}

void CSteuCalcView::OnWordausgabe(bool lang) {
    if (!m_pDoc || !m_pDienste) return;
    if (!m_pDienste->m_Dokumentausgabe) {
        UiService::Get().MessageBox("Die Dokumentausgabe ist nicht verfügbar.", "Berechnung", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The suggested name tells the two forms apart: "Berechnung" as document name gives
    // "Berechnung.odt" or "Berechnung kurz.odt".
    const std::string datei =
        UiService::Get().ChooseSaveFile("Berechnung als Dokument speichern", "OpenDocument-Text (*.odt);;Word-Dokument (*.docx)",
                                        m_Art.m_Dokumentname + (lang ? ".odt" : " kurz.odt"));
    // An empty name means the user cancelled the file dialog.
    if (datei.empty()) return;
    // Here 0 means success, the reverse of the print functions above.
    if (m_pDienste->m_Dokumentausgabe(datei, lang) == 0) {
        UiService::Get().Statusmeldung("Berechnung gespeichert: " + datei);
        UiService::Get().MessageBox("Die Berechnung wurde gespeichert:\n" + datei, "Berechnung", MB_OK | MB_ICONINFORMATION);
    }
}

// Works like the computation's print command, but without mode or long and short form, since the
// hints are always printed in full.
int CSteuCalcErrorView::OnPrn2(const PrinterInfo* pi, const PtDate& datum) {
    if (!m_pDoc || !m_pDienste) return 0;
    std::string fehler;
    int rc = 0;
    if (pi) {
        rc = SteuDruckeHinweise(*m_pDoc, m_Art, pi, datum, *m_pDienste, &fehler);
    } else {
        QPrinter printer(QPrinter::HighResolution);
        if (!WaehleDrucker(printer)) return 0;
        PrinterInfo p;
        p.m_Art = PrinterInfo::Drucker;
        p.m_pPrinter = &printer;
        rc = SteuDruckeHinweise(*m_pDoc, m_Art, &p, datum, *m_pDienste, &fehler);
    }
    Meldung(rc, fehler, "Der Druck der Hinweise");
    return rc;
}

void CSteuCalcErrorView::OnPrintPreview() {
    if (!m_pDoc || !m_pDienste) return;
    PrinterInfo p;
    p.m_Art = PrinterInfo::Vorschau;
    std::string fehler;
    Meldung(SteuDruckeHinweise(*m_pDoc, m_Art, &p, PtDate(), *m_pDienste, &fehler), fehler, "Die Druckvorschau");
}
