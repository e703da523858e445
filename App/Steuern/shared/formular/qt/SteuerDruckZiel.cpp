// The shared drawing of a form page and the way of the pages to their target.
#include "SteuerDruckZiel.h"

#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cstdio>

#include "SteuerFormBasis.h"
#include "dervint/Format.h"
#include "repalt/RepPdfSammlung.h"

namespace {
// Both page drawings below put this at the left of the footer, opposite the page count.
constexpr const char* kFuss = "Kein amtlicher Vordruck";
}  // namespace

// Draws the items of the page the view is on; `seite` and `seiten` only go into the footer text,
// so the caller must turn the view to the right page first.
void SteuerZeichneFormularseite(QPainter& p, QPagedPaintDevice& device, const CNFormView& view, const std::string& titel, int seite,
                                int seiten) {
    // Only the width and height are used: everything is drawn from 0,0, since the painter's origin
    // is already the corner of the printable area.
    const QRectF flaeche = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double breite = flaeche.width(), hoehe = flaeche.height();
    const CNFormSpec& spec = view.GetFormSpec();
    // Header and footer take 4 percent of the height each: of 1000 pixels, 40 go to each and 920
    // are left for the form.
    const double kopf = hoehe * 0.04, fuss = hoehe * 0.04;
    // Dialog units to device pixels: the form's width fills the page, its height the space
    // between header and footer; the font follows the smaller unit, so the texts fit their boxes.
    const double s = breite / spec.m_W, sv = (hoehe - kopf - fuss) / spec.m_H;
    QFont schrift(QStringLiteral("Sans Serif"));
    // No ligatures: a PDF would carry "fi" in "Identifikationsnummer" as one glyph, and the word
    // could then be neither found nor copied.
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    // With s = 10 and sv = 8 this gives 6.5 * 8 = 52 pixels. The floor of 6 keeps the size
    // positive and the text visible on a very coarse device.
    schrift.setPixelSize(std::max(6, static_cast<int>(6.5 * std::min(s, sv))));
    p.setFont(schrift);
    p.setPen(Qt::black);
    QFont fett = schrift;
    fett.setBold(true);
    p.setFont(fett);
    p.drawText(QRectF(0, 0, breite, kopf), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(titel));
    p.setFont(schrift);
    for (const auto& item : view.Items()) {
        const CNItemSpec& is = item->Spec();
        // An item with page 0 belongs to no single page and is drawn on each of them.
        if (is.m_nPage && is.m_nPage != view.GetPage()) continue;
        if (!item->m_bVisible || item->GetKind() == CNItemKind::Button) continue;
        // Across and down have their own scale, and only the height is shifted by the header: with
        // kopf = 40 and sv = 8, an item at m_Y = 10 starts at 40 + 80 = 120.
        const QRectF r(is.m_X * s, kopf + is.m_Y * sv, is.m_W * s, is.m_H * sv);
        const QString text = QString::fromStdString(dervint::Sichtbar(item->m_Text));
        switch (item->GetKind()) {
            case CNItemKind::Edit:
                // Width 0 is Qt's cosmetic pen, one pixel wide at any scale. Black is set again
                // before the text, as the pen would otherwise stay grey for the items that follow.
                p.setPen(QPen(Qt::gray, 0));
                p.drawRect(r);
                p.setPen(Qt::black);
                p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
                break;
            case CNItemKind::Check:
            case CNItemKind::Radio: {
                // Both sides use sv, so the box stays square where s and sv differ. It is centred
                // in the item's height: 12 units high at sv = 8 is 96 pixels, the box 56, so it
                // starts 20 below the top. The caption begins at 9 units, 2 past the box.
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

// The whole text goes into one rectangle and no further page is begun here, so the caller must
// divide a longer text over several calls.
void SteuerZeichneTextseite(QPainter& p, QPagedPaintDevice& device, const std::string& titel, const std::string& text, int seite,
                            int seiten) {
    const QRectF flaeche = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double breite = flaeche.width(), hoehe = flaeche.height();
    const double kopf = hoehe * 0.04, fuss = hoehe * 0.04;
    QFont schrift(QStringLiteral("Sans Serif"));
    schrift.setStyleStrategy(QFont::PreferNoShaping);  // no ligatures: the words stay searchable
    schrift.setPixelSize(std::max(6, static_cast<int>(hoehe / 70)));
    QFont fett = schrift;
    fett.setBold(true);
    p.setPen(Qt::black);
    p.setFont(fett);
    p.drawText(QRectF(0, 0, breite, kopf), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(titel));
    p.setFont(schrift);
    // At a height of 7000 the header takes 280, the text starts at 420 and has 6300 pixels down to
    // the footer, in a font of 100 pixels.
    p.drawText(QRectF(0, kopf * 1.5, breite, hoehe - kopf * 1.5 - fuss), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromStdString(text));
    p.drawText(QRectF(0, hoehe - fuss, breite, fuss), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kFuss));
    p.drawText(QRectF(0, hoehe - fuss, breite, fuss), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
}

int SteuerDruckeAufZiel(const PrinterInfo& ziel, const QString& titel, const QString& vorschau,
                        const std::function<bool(QPagedPaintDevice&)>& drucke, std::string* fehler) {
    bool ok = false;
    switch (ziel.m_Art) {
        case PrinterInfo::Pdf: {
            if (ziel.m_PdfDatei.empty()) {
                if (fehler) *fehler = "Es ist keine PDF-Datei angegeben.";
                return -1;
            }
            // Written beside the target and moved into place only when complete.
            std::string muster = ziel.m_PdfDatei + ".XXXXXX";
            // mkstemp writes the name it chose into `muster` itself, so from here on `muster` is
            // the real file. Lying in the target's directory, it can be renamed without a copy.
            const int fd = mkstemp(muster.data());
            if (fd < 0) {
                if (fehler) *fehler = "Die PDF-Datei kann nicht angelegt werden: " + ziel.m_PdfDatei;
                return -1;
            }
            // Only the reserved name is needed; the PDF writer opens the file itself.
            close(fd);
            {
                // The inner block ends the writer's life, and with it closes the file, before the
                // rename below.
                QPdfWriter pdf(QString::fromStdString(muster));
                // The pages of the form print's collection: the same print wherever it is made.
                RepPdfSammlung::Seitenformat(pdf);
                pdf.setTitle(titel);
                pdf.setCreator(QStringLiteral("Varnel"));  // the program, as in its other PDF files
                ok = drucke(pdf);
            }
            // The rename replaces an existing file in one step, and only after `drucke` succeeded;
            // after a failed print the earlier PDF is still there.
            if (ok && std::rename(muster.c_str(), ziel.m_PdfDatei.c_str()) != 0) {
                ok = false;
                if (fehler) *fehler = "Die PDF-Datei kann nicht geschrieben werden: " + ziel.m_PdfDatei;
            }
            // Covers both failures, the drawing and the rename, so no partial file stays behind.
            if (!ok) std::remove(muster.c_str());
            break;
        }
        case PrinterInfo::Drucker: {
            QPrinter eigener(QPrinter::HighResolution);
            // A printer named by the target is used as it is, without a dialog; `eigener` serves
            // only when there is none.
            QPrinter* drucker = ziel.m_pPrinter ? ziel.m_pPrinter : &eigener;
            if (!ziel.m_pPrinter) {
                if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;
                QPrintDialog dlg(drucker, QApplication::activeWindow());
                dlg.setWindowTitle(QStringLiteral("Drucken"));
                if (dlg.exec() != QDialog::Accepted) return -1;  // the user chose not to print
            }
            // Set after the dialog, so A4 replaces a paper size chosen there.
            drucker->setPageSize(QPageSize(QPageSize::A4));
            drucker->setDocName(titel);
            ok = drucke(*drucker);
            break;
        }
        case PrinterInfo::Vorschau: {
            if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setPageSize(QPageSize(QPageSize::A4));
            QPrintPreviewDialog fenster(&drucker, QApplication::activeWindow());
            fenster.setWindowTitle(vorschau);
            // The preview asks for the pages again whenever it must redraw them, for instance
            // after a change of the page setup, so `drucke` has to be repeatable. `ok` keeps the
            // result of the last run. The captured references stay valid because exec returns only
            // when the window closes.
            QObject::connect(&fenster, &QPrintPreviewDialog::paintRequested, [&](QPrinter* pr) { ok = drucke(*pr); });
            fenster.exec();
            break;
        }
        default:
            break;
    }
    return ok ? 1 : 0;
}
