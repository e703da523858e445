// Printing the annexes page set by page set, laid out from the form file's dialog units.
#include "QuemAnlageDruck.h"

#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cstdio>

#include "dervint/Format.h"
#include "repalt/RepPdfSammlung.h"

namespace {

// Prints an annex as page sets, one per print entry, to a PDF file, a printer, a preview or an
// open collection. What was typed is committed first, then the document lists its entries; for
// each entry the caller's callback selects it, the document sets up each page in the view, and the
// view's items are drawn at once. Document and view are shared state that each page overwrites, so
// setup and drawing must alternate strictly. At the end the page shown before is restored.
constexpr const char* kFuss = "Kein amtlicher Vordruck";

// Draws the page the view shows now. Header and footer take 4 % of the height each and the form is
// stretched over the rest, with separate scales across and down. With a height of 3000 and a form
// 276 units high, the header takes 120 and sv is 2760 / 276 = 10, so an item at m_Y 100 starts at
// 120 + 1000 = 1120.
void ZeichneSeite(QPainter& p, QPagedPaintDevice& device, CSteuerFormView& view, const std::string& titel, int seite, int seiten) {
    const QRectF flaeche = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double breite = flaeche.width(), hoehe = flaeche.height();
    const CNFormSpec& spec = view.GetFormSpec();
    const double kopf = hoehe * 0.04, fuss = hoehe * 0.04;
    const double s = breite / spec.m_W, sv = (hoehe - kopf - fuss) / spec.m_H;
    QFont schrift(QStringLiteral("Sans Serif"));
    // The smaller scale sets the type size so that text fits rows and columns alike; below 6
    // pixels it is not reduced further.
    schrift.setPixelSize(std::max(6, static_cast<int>(6.5 * std::min(s, sv))));
    QFont fett = schrift;
    fett.setBold(true);
    p.setPen(Qt::black);
    p.setFont(fett);
    p.drawText(QRectF(0, 0, breite, kopf), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(titel));
    p.setFont(schrift);
    for (const auto& item : view.Items()) {
        const CNItemSpec& is = item->Spec();
        // Items with page 0 belong to every page; the others are drawn only on their own.
        if (is.m_nPage && is.m_nPage != view.GetPage()) continue;
        if (!item->m_bVisible || item->GetKind() == CNItemKind::Button) continue;
        const QRectF r(is.m_X * s, kopf + is.m_Y * sv, is.m_W * s, is.m_H * sv);
        const QString text = QString::fromStdString(dervint::Sichtbar(item->m_Text));
        switch (item->GetKind()) {
            case CNItemKind::Edit:
                // Width 0 is Qt's cosmetic pen: one device pixel at any resolution.
                p.setPen(QPen(Qt::gray, 0));
                p.drawRect(r);
                p.setPen(Qt::black);
                p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
                break;
            case CNItemKind::Check:
            case CNItemKind::Radio: {
                // Both sides use the vertical scale, which keeps the box square when the two
                // scales differ; the label starts at 9 units, 2 behind the box.
                const QRectF box(r.left(), r.top() + (r.height() - 7 * sv) / 2, 7 * sv, 7 * sv);
                p.drawRect(box);
                if (item->m_nCheck) p.drawText(box, Qt::AlignCenter, QStringLiteral("X"));
                p.drawText(r.adjusted(9 * sv, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
                break;
            }
            default:
                p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
                break;
        }
    }
    p.drawText(QRectF(0, hoehe - fuss, breite, fuss), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kFuss));
    p.drawText(QRectF(0, hoehe - fuss, breite, fuss), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
}

// Prints the entries with painter `p`, already begun on `device`; `neueSeite`: the first page
// goes on a new page too (a collection with pages before it).
bool DruckeEintraege(QPainter& p, QPagedPaintDevice& device, bool neueSeite, CSteuerFormDocument& doc, CSteuerFormView& view,
                     const std::vector<std::string>& eintraege, const std::function<void(int)>& setzeEintrag, std::string* fehler,
                     int& gedruckt) {
    CNDocInfo info;
    doc.GetDocInfo(info);
    const int seiten = static_cast<int>(info.m_Seiten.size());
    // Numbering runs through all entries: with 2 pages and 3 entries, the second page of the last
    // entry is "Seite 6 von 6".
    const int gesamt = seiten * static_cast<int>(eintraege.size());
    gedruckt = 0;
    for (size_t e = 0; e < eintraege.size(); ++e) {
        setzeEintrag(static_cast<int>(e));
        for (int i = 0; i < seiten; ++i) {
            doc.m_nDruckSeite = i;
            // The page shows the entry's data when it is set up; it is drawn before anything
            // else is shown.
            if (!doc.PrtSetupPage()) {
                // The whole run ends here, not just this entry; `gedruckt` then holds the number
                // of pages already drawn.
                if (fehler) *fehler = "Die Seite für " + eintraege[e] + " kann nicht aufbereitet werden.";
                return false;
            }
            // A painter just begun already stands on a blank first page, so a break before it
            // would leave an empty sheet.
            if (gedruckt > 0 || neueSeite) device.newPage();
            ZeichneSeite(p, device, view, info.m_Titel + " – " + eintraege[e] + " – " + info.m_Seiten[static_cast<size_t>(i)].m_Name,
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

int QuemDruckeAnlage(CSteuerFormDocument& doc, CSteuerFormView& view, const std::function<void(int)>& setzeEintrag, const PrinterInfo& ziel,
                     std::string* fehler, QuemAnlageDruckErgebnis* ergebnis) {
    // A GUI application is enough for the PDF and the collection; the printer dialog and the
    // preview check for a widget application themselves.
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
        // Filled in before the checks below, so the caller gets the notes on what was left out
        // even when nothing is printed.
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
    bool ok = false;
    int gedruckt = 0;
    switch (ziel.m_Art) {
        case PrinterInfo::Pdf: {
            if (ziel.m_PdfDatei.empty()) {
                if (fehler) *fehler = "Es ist keine PDF-Datei angegeben.";
                return 0;
            }
            // Written beside the target and moved into place only when complete.
            std::string muster = ziel.m_PdfDatei + ".XXXXXX";
            // mkstemp replaces the X's in `muster` with a unique name and creates the file; only
            // the name is needed, as the PDF writer opens it itself.
            const int fd = mkstemp(muster.data());
            if (fd < 0) {
                if (fehler) *fehler = "Die PDF-Datei kann nicht angelegt werden: " + ziel.m_PdfDatei;
                return 0;
            }
            close(fd);
            {
                // The block destroys the writer before the rename, so the file is finished and
                // closed when it takes the target's name.
                QPdfWriter pdf(QString::fromStdString(muster));
                pdf.setPageSize(QPageSize(QPageSize::A4));
                pdf.setResolution(300);
                pdf.setTitle(QString::fromStdString(doc.GetTitle()));
                pdf.setCreator(QStringLiteral("Quem"));
                ok = DruckeEintraege(pdf, doc, view, eintraege.m_Eintraege, setzeEintrag, fehler, gedruckt);
            }
            if (ok && std::rename(muster.c_str(), ziel.m_PdfDatei.c_str()) != 0) {
                ok = false;
                if (fehler) *fehler = "Die PDF-Datei kann nicht geschrieben werden: " + ziel.m_PdfDatei;
            }
            if (!ok) std::remove(muster.c_str());
            break;
        }
        case PrinterInfo::Drucker: {
            QPrinter eigener(QPrinter::HighResolution);
            // A printer passed in is used without asking; otherwise the user chooses, and
            // cancelling returns 0 with `fehler` untouched.
            QPrinter* drucker = ziel.m_pPrinter ? ziel.m_pPrinter : &eigener;
            if (!ziel.m_pPrinter) {
                if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
                QPrintDialog dlg(drucker, QApplication::activeWindow());
                dlg.setWindowTitle(QStringLiteral("Drucken"));
                if (dlg.exec() != QDialog::Accepted) return 0;
            }
            drucker->setPageSize(QPageSize(QPageSize::A4));
            drucker->setDocName(QString::fromStdString(doc.GetTitle()));
            ok = DruckeEintraege(*drucker, doc, view, eintraege.m_Eintraege, setzeEintrag, fehler, gedruckt);
            break;
        }
        case PrinterInfo::Vorschau: {
            if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setPageSize(QPageSize(QPageSize::A4));
            QPrintPreviewDialog vorschau(&drucker, QApplication::activeWindow());
            vorschau.setWindowTitle(QStringLiteral("Druckvorschau ") + QString::fromStdString(doc.GetTitle()));
            // The preview may ask for its pages more than once, for instance after a change of
            // paper orientation. Each time all entries are drawn anew and `gedruckt` restarts at
            // 0, so result and page count are those of the last drawing.
            QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, [&](QPrinter* pr) {
                ok = DruckeEintraege(*pr, doc, view, eintraege.m_Eintraege, setzeEintrag, fehler, gedruckt);
            });
            vorschau.exec();
            break;
        }
        case PrinterInfo::Sammlung: {
            // The batch: the pages follow those already in the collection.
            RepPdfSammlung* sammlung = ziel.m_pSammlung;
            if (!sammlung || !sammlung->IstOffen() || !sammlung->Painter() || !sammlung->Writer()) {
                if (fehler) *fehler = "Die Sammel-PDF ist nicht geöffnet.";
                return 0;
            }
            // The collection's painter is already active and stays so for the next form, hence the
            // overload that neither begins nor ends it.
            ok = DruckeEintraege(*sammlung->Painter(), *sammlung->Writer(), sammlung->GetSeiten() > 0, doc, view, eintraege.m_Eintraege,
                                 setzeEintrag, fehler, gedruckt);
            // Reported after a failure too, because pages drawn before it remain in the
            // collection.
            sammlung->SeitenGedruckt(gedruckt);
            break;
        }
    }
    if (ergebnis) ergebnis->m_nSeiten = gedruckt;
    // The page the user had in front of him comes back with its data.
    doc.m_nAktSeite = gezeigt;
    view.SetPage(gezeigt);
    view.UpdateData(FALSE);
    return ok ? 1 : 0;
}
