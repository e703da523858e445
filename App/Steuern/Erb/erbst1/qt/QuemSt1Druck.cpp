// Printing the main return: each of the four pages with the values of the declaration on one A4
// page, laid out from the form file's dialog units, to a printer, the preview or a PDF file. Our
// pages are no official form: every page says so in its footer.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>

#include "QuemSt1Fenster.h"

namespace {

// The pages in order on `device`: each page's data shown through the view, then drawn.
bool DruckeSeiten(QPagedPaintDevice& device, CQuemSt1Document& doc, CQuemSt1FormView& view, std::string* fehler) {
    QPainter p;
    if (!p.begin(&device)) {
        if (fehler) *fehler = "Das Ausgabegerät kann nicht beschrieben werden.";
        return false;
    }
    CNDocInfo info;
    doc.GetDocInfo(info);
    const int seiten = static_cast<int>(info.m_Seiten.size());
    for (int i = 0; i < seiten; ++i) {
        if (i > 0) device.newPage();
        doc.m_nDruckSeite = i;
        doc.PrtSetupPage();
        const int gezeigt = doc.m_nAktSeite;
        doc.m_nAktSeite = i + 1;  // the exchange serves the page printed
        view.UpdateData(FALSE);
        doc.m_nAktSeite = gezeigt;
        QuemZeichneFormularseite(p, device, view, info.m_Titel + " – " + info.m_Seiten[static_cast<size_t>(i)].m_Name, i + 1, seiten);
    }
    p.end();
    return true;
}

}  // namespace

int QuemDruckeMantelbogen(CQuemSt1Document& doc, CQuemSt1FormView& view, const PrinterInfo& ziel, std::string* fehler) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (fehler) *fehler = "Das Programm kann nicht drucken (keine grafische Anwendung).";
        return 0;
    }
    // What the user typed goes into the records first; an invalid entry stops the print (no
    // question is asked: the reason comes back).
    {
        CDataExchange dx(&view, TRUE);
        view.DoDataExchange(&dx);
        if (!dx.Commit()) {
            if (fehler) *fehler = dx.m_Meldung.empty() ? "Eine Eingabe ist ungültig." : dx.m_Meldung;
            return 0;
        }
    }
    const int gezeigt = doc.m_nAktSeite;
    auto zurueck = [&] {
        // The page the user had in front of him comes back with its data.
        doc.ChangePage(QuemSt1PrintPage(doc.GetLayout(), gezeigt), 0);
        view.UpdateData(FALSE);
    };
    const int rc = QuemDruckeAufZiel(
        ziel, QStringLiteral("Mantelbogen ERB St1"), QStringLiteral("Druckvorschau Mantelbogen"),
        [&](QPagedPaintDevice& device) { return DruckeSeiten(device, doc, view, fehler); }, fehler);
    if (rc < 0) return 0;
    zurueck();
    return rc;
}
