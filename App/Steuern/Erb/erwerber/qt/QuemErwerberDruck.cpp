// Printing the acquirer annex: for every acquirer of the alternative its two pages with its values
// on A4, laid out from the form file's dialog units, to a printer, the preview or a PDF file. Our
// pages are no official form: every page says so in its footer.

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include "QuemDruckZiel.h"
#include "QuemErwerberFenster.h"
#include "qt/QuemSt1Fenster.h"

namespace {

// The instances in order on `device`: each acquirer's two pages, filled by the document's print
// set-up, then drawn.
bool DruckeInstanzen(QPagedPaintDevice& device, CQuemErwerberDocument& doc, CQuemErwerberFormView& view, const CNPageInfo& instanzen,
                     std::string* fehler) {
    QPainter p;
    if (!p.begin(&device)) {
        if (fehler) *fehler = "Das Ausgabegerät kann nicht beschrieben werden.";
        return false;
    }
    CNDocInfo info;
    doc.GetDocInfo(info);
    const int seitenJe = static_cast<int>(info.m_Seiten.size());
    const int seiten = seitenJe * static_cast<int>(instanzen.m_Eintraege.size());
    bool ok = true;
    for (size_t i = 0; i < instanzen.m_Eintraege.size() && ok; ++i) {
        for (int s = 0; s < seitenJe; ++s) {
            if (i > 0 || s > 0) device.newPage();
            doc.m_nDruckInstanz = static_cast<int>(i);
            doc.m_nDruckSeite = s;
            if (!doc.PrtSetupPage()) {
                // The acquirer counted a moment ago is gone: the print would be short.
                if (fehler) *fehler = "Der Erwerber „" + instanzen.m_Eintraege[i] + "“ kann nicht gelesen werden.";
                ok = false;
                break;
            }
            const std::string titel =
                info.m_Titel + " – " + instanzen.m_Eintraege[i] + " – " + info.m_Seiten[static_cast<size_t>(s)].m_Name;
            QuemZeichneFormularseite(p, device, view, titel, static_cast<int>(i) * seitenJe + s + 1, seiten);
        }
    }
    p.end();
    return ok;
}

}  // namespace

int QuemDruckeErwerber(CQuemErwerberDocument& doc, CQuemErwerberFormView& view, const PrinterInfo& ziel, std::string* fehler) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (fehler) *fehler = "Das Programm kann nicht drucken (keine grafische Anwendung).";
        return 0;
    }
    // What the user typed goes into the records first; an invalid entry stops the print (no
    // question is asked: the reason comes back).
    if (!view.IsReadOnly()) {
        CDataExchange dx(&view, TRUE);
        view.DoDataExchange(&dx);
        if (!dx.Commit()) {
            if (fehler) *fehler = dx.m_Meldung.empty() ? "Eine Eingabe ist ungültig." : dx.m_Meldung;
            return 0;
        }
    }
    // One instance per acquirer; an acquirer that cannot be read stops the print rather than
    // leaving it out.
    CNPageInfo instanzen;
    doc.GetDocPageInfo(instanzen);
    if (!instanzen.m_Fehler.empty()) {
        if (fehler) *fehler = instanzen.m_Fehler;
        return 0;
    }
    if (instanzen.m_Eintraege.empty()) {
        if (fehler) *fehler = "Die Erklärung hat keinen Erwerber; es gibt keine Anlage Erwerber zu drucken.";
        return 0;
    }
    auto zurueck = [&] {
        // The page the user had in front of him comes back with the acquirer he works on.
        doc.ChangePage(QuemErwerberDruckSeite(doc.GetForm(), doc.m_nAktSeite), 0);
        view.BestimmeSteuerNrFormat();
        view.UpdateData(FALSE);
    };
    const int r = QuemDruckeAufZiel(
        ziel, QStringLiteral("Anlage Erwerber"), QStringLiteral("Druckvorschau Anlage Erwerber"),
        [&](QPagedPaintDevice& device) { return DruckeInstanzen(device, doc, view, instanzen, fehler); }, fehler);
    if (r < 0) return 0;  // nothing printed: the page in front of the user is unchanged
    zurueck();
    return r;
}
