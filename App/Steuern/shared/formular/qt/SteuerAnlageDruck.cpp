// Printing the annexes page set by page set, laid out from the form file's dialog units.
#include "SteuerAnlageDruck.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "SteuerDruckZiel.h"
#include "repalt/RepPdfSammlung.h"

namespace {

// Prints the entries with painter `p`, already begun on `device`; `neueSeite`: the first page
// goes on a new page too (a collection with pages before it).
bool DruckeEintraege(QPainter& p, QPagedPaintDevice& device, bool neueSeite, CSteuerFormDocument& doc, CSteuerFormView& view,
                     const std::vector<std::string>& eintraege, const std::function<void(int)>& setzeEintrag, std::string* fehler,
                     int& gedruckt) {
    CNDocInfo info;
    doc.GetDocInfo(info);
    const int seiten = static_cast<int>(info.m_Seiten.size());
    const int gesamt = seiten * static_cast<int>(eintraege.size());
    gedruckt = 0;
    for (size_t e = 0; e < eintraege.size(); ++e) {
        setzeEintrag(static_cast<int>(e));
        for (int i = 0; i < seiten; ++i) {
            doc.m_nDruckSeite = i;
            // The page shows the entry's data when it is set up; it is drawn before anything
            // else is shown.
            if (!doc.PrtSetupPage()) {
                if (fehler) *fehler = "Die Seite für " + eintraege[e] + " kann nicht aufbereitet werden.";
                return false;
            }
            if (gedruckt > 0 || neueSeite) device.newPage();
            // A form of one page set (the main returns) names no entry in its title.
            const bool benannt = eintraege[e].find_first_not_of(' ') != std::string::npos;
            SteuerZeichneFormularseite(
                p, device, view,
                info.m_Titel + " – " + (benannt ? eintraege[e] + " – " : std::string()) + info.m_Seiten[static_cast<size_t>(i)].m_Name,
                ++gedruckt, gesamt);
        }
    }
    return true;
}

// The same on a device of its own.
bool DruckeEintraege(QPagedPaintDevice& device, CSteuerFormDocument& doc, CSteuerFormView& view, const std::vector<std::string>& eintraege,
                     const std::function<void(int)>& setzeEintrag, std::string* fehler, int& gedruckt) {
    QPainter p;
    if (!p.begin(&device)) {
        if (fehler) *fehler = "Das Ausgabegerät kann nicht beschrieben werden.";
        return false;
    }
    const bool ok = DruckeEintraege(p, device, false, doc, view, eintraege, setzeEintrag, fehler, gedruckt);
    p.end();
    return ok;
}

}  // namespace

int SteuerDruckeAnlage(CSteuerFormDocument& doc, CSteuerFormView& view, const std::function<void(int)>& setzeEintrag,
                       const PrinterInfo& ziel, std::string* fehler, SteuerAnlageDruckErgebnis* ergebnis) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (fehler) *fehler = "Das Programm kann nicht drucken (keine grafische Anwendung).";
        return 0;
    }
    // What the user typed goes into the records first; an invalid entry stops the print.
    if (!view.IsReadOnly()) {
        CDataExchange dx(&view, TRUE);
        view.DoDataExchange(&dx);
        if (!dx.Commit()) {
            if (fehler) *fehler = dx.m_Meldung.empty() ? "Eine Eingabe ist ungültig." : dx.m_Meldung;
            return 0;
        }
    }
    CNPageInfo eintraege;
    doc.GetDocPageInfo(eintraege);
    if (ergebnis) {
        ergebnis->m_nEintraege = static_cast<int>(eintraege.m_Eintraege.size());
        ergebnis->m_Hinweise = eintraege.m_Hinweise;
    }
    if (!eintraege.m_Fehler.empty()) {
        if (fehler) *fehler = eintraege.m_Fehler;
        return 0;
    }
    if (eintraege.m_Eintraege.empty()) {
        if (fehler) *fehler = "Es gibt nichts zu drucken: die Anlage hat keine Einträge.";
        return 0;
    }
    const int gezeigt = doc.m_nAktSeite;
    int gedruckt = 0;
    int rc = 0;
    if (ziel.m_Art == PrinterInfo::Sammlung) {
        // The batch: the pages follow those already in the collection.
        RepPdfSammlung* sammlung = ziel.m_pSammlung;
        if (!sammlung || !sammlung->IstOffen() || !sammlung->Painter() || !sammlung->Writer()) {
            if (fehler) *fehler = "Die Sammel-PDF ist nicht geöffnet.";
            return 0;
        }
        rc = DruckeEintraege(*sammlung->Painter(), *sammlung->Writer(), sammlung->GetSeiten() > 0, doc, view, eintraege.m_Eintraege,
                             setzeEintrag, fehler, gedruckt)
                 ? 1
                 : 0;
        sammlung->SeitenGedruckt(gedruckt);
    } else {
        const QString titel = QString::fromStdString(doc.GetTitle());
        rc = SteuerDruckeAufZiel(
            ziel, titel, QStringLiteral("Druckvorschau ") + titel,
            [&](QPagedPaintDevice& device) {
                return DruckeEintraege(device, doc, view, eintraege.m_Eintraege, setzeEintrag, fehler, gedruckt);
            },
            fehler);
        if (rc < 0) return 0;
    }
    if (ergebnis) ergebnis->m_nSeiten = gedruckt;
    // The page the user had in front of him comes back with its data.
    doc.m_nAktSeite = gezeigt;
    view.SetPage(gezeigt);
    view.UpdateData(FALSE);
    return rc;
}
