// The report engine's run: output device, page loop with the page-full protocol, header and
// footer, cells and objects. Lengths are millimetres from the page's top left corner; the
// painter works in device pixels (m_dPunktJeMm per millimetre). A report's own PDF goes through
// the engine's writer (RepPdfGeraet); printer, preview and a collection of reports through Qt's.
#include <unistd.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "RepPdfGeraet.h"
#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"
#include "repalt/RepPdfSammlung.h"
#include "repalt/Repalt.h"

namespace {

// A report that asks for this many further pages in a row without printing anything on them
// makes no progress and is stopped. There is no cap on the pages of a report that does: the
// pages go to the output one by one, so a long report costs disk, not memory.
constexpr int kMaxLeereSeiten = 100;

// The resolution a report is laid out at for its PDF: fine enough that the layout's rounding
// does not show.
constexpr int kPdfDpi = 600;

// Takes the bytes of the page count's run and keeps none: counting holds no page in memory.
class Verwerfer final : public QIODevice {
public:
    Verwerfer() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override { return n; }
};

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string DatumText(const PtDate& d) {
    if (d.IsEmpty()) return QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.GetDay(), d.GetMonth(), d.GetYear());
    return buf;
}

// Empties the PDF writer's file into the new file. The writer itself ignores a failed write (a
// full disk), so the file's own error state decides. Last, the file must end as every whole PDF
// does. Empty when the file is whole, else the reason.
std::string Pruefe(QFile& datei) {
    // Qt's text for a short write is often only "Unknown error".
    const std::string schreibfehler = "Fehler beim Schreiben (ist der Datenträger voll?)";
    if (!datei.flush() || datei.error() != QFileDevice::NoError) return schreibfehler;
    char ende[16] = {};
    const off_t groesse = lseek(datei.handle(), 0, SEEK_END);
    const off_t ab = std::max<off_t>(0, groesse - static_cast<off_t>(sizeof ende));
    const ssize_t n = groesse < 0 ? -1 : pread(datei.handle(), ende, sizeof ende, ab);
    if (n <= 0 || std::string(ende, static_cast<std::size_t>(n)).find("%%EOF") == std::string::npos) return "Die Datei ist unvollständig.";
    return {};
}

}  // namespace

ToReport::ToReport(CWnd* parent, const PrinterInfo* printer, int) : m_pParent(parent) {
    if (printer) m_Printer = *printer;
}

ToReport::~ToReport() = default;

int ToReport::Init(const std::string& templateName, int, int, int, int, unsigned mandant, int, const trListKopfFussInfo* kopf, int,
                   const std::string& listTitel) {
    std::string fehler;
    m_pTemplate = RepTemplate::Load(templateName, fehler);
    if (!m_pTemplate) {
        Error(fehler);
        return -1;
    }
    if (kopf) m_Kopf = *kopf;
    m_nMandant = mandant;
    m_ListTitel = listTitel;
    if (m_Printer.m_DocName.empty()) m_Printer.m_DocName = listTitel.empty() ? m_Kopf.m_Titel : listTitel;
    return 0;
}

void ToReport::Error(const std::string& text) { m_Fehler.push_back(text); }

void ToReport::PrintError(int code, const std::string& a, const std::string& b, const std::string& c) {
    Error("Druckfehler " + std::to_string(code) + ": " + a + (b.empty() ? "" : " " + b) + (c.empty() ? "" : " " + c));
}

double ToReport::GetLinksMm() const { return m_pTemplate ? m_pTemplate->m_RandLinks : 0; }
double ToReport::GetBreiteMm() const {
    return m_pTemplate ? m_pTemplate->m_SeiteBreite - m_pTemplate->m_RandLinks - m_pTemplate->m_RandRechts : 0;
}

int ToReport::Go(int, int) {
    if (!m_pTemplate) {
        Error("Der Bericht hat keine Druckvorlage.");
        return 0;
    }
    const QPageSize seite(QSizeF(m_pTemplate->m_SeiteBreite, m_pTemplate->m_SeiteHoehe), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    const QPageLayout layout(seite, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    switch (m_Printer.m_Art) {
        case PrinterInfo::Pdf: {
            if (m_Printer.m_PdfDatei.empty()) {
                Error("Keine PDF-Datei angegeben.");
                return 0;
            }
            // The file appears only whole: written as a new file beside its name, then moved
            // into place.
            benvar::NeueDatei neu(m_Printer.m_pLauf);
            if (const benvar::Status st = neu.Anlegen(m_Printer.m_PdfDatei); !st.ok()) {
                Error(benvar::NichtGeschrieben("Die PDF-Datei", m_Printer.m_PdfDatei, st.message));
                return 0;
            }
            QFile datei;
            if (!datei.open(neu.Handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
                Error("Die PDF-Datei " + m_Printer.m_PdfDatei +
                      " kann nicht geschrieben werden: " + benvar::Systemfehler(errno ? errno : EIO) + ".");
                return 0;
            }
            int ok = 0;
            bool schreibfehler = false;
            {
                RepPdfGeraet pdf(&datei, m_pTemplate->m_SeiteBreite, m_pTemplate->m_SeiteHoehe, kPdfDpi, m_Printer.m_DocName);
                ok = Lauf(&pdf, [&pdf] { return pdf.NeueSeite(); });
                schreibfehler = pdf.Schreibfehler();
            }
            if (!ok) return 0;  // the new file goes with `neu`
            std::string grund = Pruefe(datei);
            if (grund.empty() && schreibfehler) grund = "Fehler beim Schreiben (ist der Datenträger voll?)";
            datei.close();
            if (grund.empty()) {
                if (const benvar::Status st = neu.Abschliessen(); !st.ok()) grund = st.message;
            }
            if (!grund.empty()) {
                Error(benvar::NichtGeschrieben("Die PDF-Datei", m_Printer.m_PdfDatei, grund));
                return 0;
            }
            return 1;
        }
        case PrinterInfo::Drucker: {
            std::unique_ptr<QPrinter> eigener;
            QPrinter* printer = m_Printer.m_pPrinter;
            if (!printer) {
                eigener = std::make_unique<QPrinter>(QPrinter::HighResolution);
                printer = eigener.get();
            }
            printer->setPageLayout(layout);
            printer->setFullPage(true);
            printer->setDocName(Q(m_Printer.m_DocName));
            return Lauf(printer, [printer] { return printer->newPage(); });
        }
        case PrinterInfo::Sammlung: {
            RepPdfSammlung* sammlung = m_Printer.m_pSammlung;
            if (!sammlung || !sammlung->IstOffen()) {
                Error("Keine geöffnete PDF-Datei für den Sammeldruck.");
                return 0;
            }
            m_bNeueSeiteZuerst = sammlung->GetSeiten() > 0;
            QPdfWriter* writer = sammlung->Writer();
            const int ok = Lauf(
                writer, [writer] { return writer->newPage(); }, sammlung->Painter());
            m_bNeueSeiteZuerst = false;
            sammlung->SeitenGedruckt(m_nSeitenzahl);
            return ok;
        }
        case PrinterInfo::Vorschau: {
            if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
                Error("Die Druckvorschau braucht die Programmoberfläche.");
                return 0;
            }
            QPrinter printer(QPrinter::HighResolution);
            printer.setPageLayout(layout);
            printer.setFullPage(true);
            printer.setDocName(Q(m_Printer.m_DocName));
            QPrintPreviewDialog dlg(&printer, QApplication::activeWindow());
            dlg.setWindowTitle("Druckvorschau - " + Q(m_Printer.m_DocName));
            QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, [this](QPrinter* p) {
                m_Fehler.clear();
                Lauf(p, [p] { return p->newPage(); });
            });
            dlg.exec();
            return m_Fehler.empty() ? 1 : 0;
        }
    }
    return 0;
}

// The report's font. Ligatures are switched off: a PDF shows "fl" in "Steuerpflichtiger" as one
// glyph otherwise, and the word can then be neither found nor copied.
static QFont ToReportSchrift(const RepTemplate& t) {
    QFont schrift(Q(t.m_Schrift));
    schrift.setPointSizeF(t.m_SchriftGroesse);
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    return schrift;
}

bool ToReport::Seitenlauf(QPaintDevice* device, const std::function<bool()>& neueSeite, QPainter& p) {
    m_pPainter = &p;
    m_dPunktJeMm = device->logicalDpiY() / 25.4;
    const QFont schrift = ToReportSchrift(*m_pTemplate);
    p.setFont(schrift);
    // Into the engine's own PDF the cells go directly; Qt's layout of each cell costs more
    // than all of the writing.
    m_pPdf = p.combinedTransform().type() == QTransform::TxNone ? dynamic_cast<RepPdfGeraet*>(device) : nullptr;
    for (int fett = 0; fett < 2 && m_pPdf; ++fett) {
        QFont f = schrift;
        f.setBold(fett != 0);
        RepPdfGeraet::Masse m;
        DirektSchrift& d = m_Direkt[fett];
        d.nr = m_pPdf->Schrift(f, &m);
        d.oberlaenge = m.oberlaenge;
        d.zeile = m.oberlaenge + m.unterlaenge;
        d.durchschuss = m.durchschuss;
        d.leer = m_pPdf->Breite(d.nr, " ");
        if (d.leer < 0) d.nr = -1;
    }
    m_nSeite = 0;
    ++m_nLauf;
    // The list's date once per run: the day of printing is looked up in the time zone files.
    m_Datum = DatumText(m_Kopf.m_ListDatum);
    int leer = 0;
    const bool ok = PrePrint() != 0;
    if (ok) {
        for (;;) {
            ++m_nSeite;
            // The count draws nothing and needs no pages of its own: all of its pages are laid
            // out on one.
            if ((m_nSeite > 1 || m_bNeueSeiteZuerst) && !m_bZaehlt && !neueSeite()) {
                Error("Eine neue Seite kann nicht begonnen werden.");
                break;
            }
            m_Oben = m_pTemplate->m_RandOben;
            m_Unten = m_pTemplate->m_SeiteHoehe - m_pTemplate->m_RandUnten;
            m_pListe = nullptr;
            m_bVoll = m_bWeiter = m_bGedruckt = false;
            PgPaint();
            if (!m_bVoll && !m_bWeiter) break;
            if (m_bVoll && !m_bGedruckt) {
                // Nothing of the list fitted on an empty page: it would never fit.
                Error("Eine Zeile des Berichts ist höher als eine Seite.");
                break;
            }
            leer = m_bGedruckt ? 0 : leer + 1;
            if (leer >= kMaxLeereSeiten) {
                Error("Der Bericht wurde abgebrochen: " + std::to_string(kMaxLeereSeiten) + " Seiten nacheinander blieben leer.");
                break;
            }
        }
        PostPrint();
        SeitentexteNachtragen();
    }
    m_Nachtraege.clear();
    m_pPainter = nullptr;
    m_pPdf = nullptr;
    return ok;
}

int ToReport::ZaehleSeiten(int dpi) {
    Verwerfer nirgends;
    RepPdfGeraet pdf(&nirgends, m_pTemplate->m_SeiteBreite, m_pTemplate->m_SeiteHoehe, dpi, {});
    pdf.NurZaehlen();
    QPainter p;
    if (!p.begin(&pdf)) return 0;
    m_bZaehlt = true;
    const bool ok = Seitenlauf(
        &pdf, [] { return true; }, p);
    m_bZaehlt = false;
    p.end();
    return ok ? m_nSeite : 0;
}

int ToReport::Lauf(QPaintDevice* device, const std::function<bool()>& neueSeite, QPainter* painter) {
    const size_t fehlerVorher = m_Fehler.size();
    // "Seite n von m": the engine's own PDF draws the page texts once the last page is known.
    // Elsewhere the pages are counted in a first run of the same layout; what that run reports
    // is reported again by the real one.
    m_nSeitenGesamt = 0;
    m_bGesamtAmEnde = false;
    if (m_Kopf.m_Seitentext.find("%n") != std::string::npos) {
        m_bGesamtAmEnde = !painter && dynamic_cast<RepPdfGeraet*>(device);
        if (!m_bGesamtAmEnde) m_nSeitenGesamt = ZaehleSeiten(device->logicalDpiY());
        m_Fehler.resize(fehlerVorher);
    }
    if (painter) {
        // The collection's painter: its state is the next report's too.
        painter->save();
        const bool ok = Seitenlauf(device, neueSeite, *painter);
        painter->restore();
        m_nSeitenzahl = m_nSeite;
        return ok && m_Fehler.size() == fehlerVorher ? 1 : 0;
    }
    QPainter p;
    if (!p.begin(device)) {
        Error("Die Ausgabe kann nicht geöffnet werden.");
        return 0;
    }
    const bool ok = Seitenlauf(device, neueSeite, p);
    m_nSeitenzahl = m_nSeite;
    if (!p.end()) Error("Die Ausgabe kann nicht abgeschlossen werden.");
    return ok && m_Fehler.size() == fehlerVorher ? 1 : 0;
}

RepObjDef* ToReport::FindObj(const std::string& name) { return m_pTemplate ? m_pTemplate->Find(name) : nullptr; }

void ToReport::Arrange(RepObjDef* obj, int art) {
    if (!obj) return;
    switch (art) {
        case 0:
            obj->m_Y = m_Oben;
            ZeichneObjekt(*obj, obj->m_Y, false, false);
            m_Oben += obj->m_Hoehe;
            break;
        case 2:
            m_Unten -= obj->m_Hoehe;
            obj->m_Y = m_Unten;
            ZeichneObjekt(*obj, obj->m_Y, false, false);
            break;
        default:
            // The list area: its top cells, then the rows, its bottom cells kept free below them.
            m_pListe = obj;
            obj->m_Y = m_Oben;
            m_Oben += obj->m_Hoehe;
            m_ListeUnten = m_Unten - obj->HoeheUnten();
            break;
    }
}

int ToReport::Set(RepObjDef* obj, const std::string& cell, const std::string& text, int) {
    if (obj) {
        RepZelleDef* z = obj->FindZelle(cell);
        if (!z) return 0;
        z->m_Text = text;
        return 1;
    }
    if (!m_pTemplate) return 0;
    for (auto& o : m_pTemplate->m_Objekte)
        if (RepZelleDef* z = o->FindZelle(cell)) {
            z->m_Text = text;
            return 1;
        }
    return 0;
}

bool ToReport::Reserviere(double hoeheMm, double& y) {
    const double grenze = m_pListe ? m_ListeUnten : m_Unten;
    if (m_Oben + hoeheMm > grenze + 1e-9) {
        m_bVoll = true;
        return false;
    }
    y = m_Oben;
    m_Oben += hoeheMm;
    m_bGedruckt = true;
    return true;
}

int ToReport::PrintObj(RepObjDef* obj, int art) {
    if (!obj || !m_pPainter) return 0;
    if (obj == m_pListe) {
        // Closing a list area: its title cells at its top, its sum cells below the last row.
        ZeichneObjekt(*obj, obj->m_Y, true, false);
        ZeichneObjekt(*obj, m_Oben, false, true);
        m_Oben += obj->HoeheUnten();
        m_pListe = nullptr;
        return 1;
    }
    if (art == 0 && obj->m_Art == RepObjArt::Abstand) return 1;  // spacers take their place when arranged
    double y = 0;
    if (!Reserviere(obj->m_Hoehe, y)) return 0;
    ZeichneObjekt(*obj, y, false, false);
    return 1;
}

void ToReport::ClearObj(RepObjDef* obj) {
    if (!obj) return;
    for (RepZelleDef& z : obj->m_Zellen) z.m_Text.clear();
}

// The page texts left for the end, now that the number of pages is known: each where its page
// would have drawn it.
void ToReport::SeitentexteNachtragen() {
    if (m_Nachtraege.empty() || !m_pPdf) return;
    const int seite = m_nSeite;
    m_nSeitenGesamt = m_nSeite;
    for (const Nachtrag& n : m_Nachtraege) {
        m_nSeite = n.seite;
        if (!m_pPdf->FormAnfang(n.form)) {
            Error("Die Seitenzahlen können nicht eingetragen werden.");
            break;
        }
        ZeichneText(*n.zelle, n.y, Seitentext());
        m_pPdf->FormEnde();
    }
    m_nSeite = seite;
    m_nSeitenGesamt = 0;
}

std::string ToReport::Seitentext() const {
    std::string s = m_Kopf.m_Seitentext.empty() ? std::string("Seite %u") : m_Kopf.m_Seitentext;
    if (const size_t pos = s.find("%u"); pos != std::string::npos) s.replace(pos, 2, std::to_string(m_nSeite));
    // While the pages are being counted the total is not known yet: it takes the room of the
    // page number there.
    if (const size_t pos = s.find("%n"); pos != std::string::npos)
        s.replace(pos, 2, std::to_string(m_nSeitenGesamt > 0 ? m_nSeitenGesamt : m_nSeite));
    return s;
}

void ToReport::PrintListKopf() {
    RepObjDef* kopf = m_pTemplate ? m_pTemplate->FindArt(RepObjArt::Kopf) : nullptr;
    if (!kopf || !m_pPainter) return;
    auto setze = [&](const char* name, const std::string& text) {
        if (RepZelleDef* z = kopf->FindZelle(name)) z->m_Text = text;
    };
    setze("Titel", m_Kopf.m_Titel);
    setze("Untertitel", m_Kopf.m_Untertitel);
    setze("Mandant", m_Kopf.m_Mandant);
    setze("Alternative", m_Kopf.m_Alternative);
    setze("Datum", m_Datum);
    setze("Seite", Seitentext());
    kopf->m_Y = m_Oben;
    m_pSeitenzelle = kopf->FindZelle("Seite");
    ZeichneObjekt(*kopf, m_Oben, false, false);
    m_pSeitenzelle = nullptr;
    m_Oben += kopf->m_Hoehe;
    // The case's identity lines, two to a row, so that every page can be told apart.
    std::vector<std::string> angaben;
    for (const std::string& a : m_Kopf.m_Angaben)
        if (!a.empty()) angaben.push_back(a);
    if (angaben.empty()) return;
    const double breite = GetBreiteMm() / 2, hoehe = m_pTemplate->m_SchriftGroesse * 0.5;
    RepZelleDef z;
    z.m_Hoehe = hoehe;
    z.m_Breite = breite - 2;
    for (size_t i = 0; i < angaben.size(); ++i) {
        z.m_X = i % 2 ? breite : 0;
        ZeichneZelle(z, m_Oben + static_cast<double>(i / 2) * hoehe, angaben[i]);
    }
    m_Oben += static_cast<double>((angaben.size() + 1) / 2) * hoehe + 2;
}

void ToReport::PrintListFuss() {
    RepObjDef* fuss = m_pTemplate ? m_pTemplate->FindArt(RepObjArt::Fuss) : nullptr;
    if (!fuss || !m_pPainter) return;
    RepZelleDef* seite = fuss->FindZelle("Seite");
    if (seite) seite->m_Text = Seitentext();
    m_pSeitenzelle = seite;
    m_Unten -= fuss->m_Hoehe;
    fuss->m_Y = m_Unten;
    ZeichneObjekt(*fuss, m_Unten, false, false);
    m_pSeitenzelle = nullptr;
}

void ToReport::PrintPage(int weiter, int) {
    if (weiter) m_bWeiter = true;
}

void ToReport::ZeichneObjekt(const RepObjDef& obj, double y, bool nurOben, bool nurUnten) {
    for (const RepZelleDef& z : obj.m_Zellen) {
        if (nurOben && z.m_bUnten) continue;
        if (nurUnten && !z.m_bUnten) continue;
        const std::string& text = z.m_Text.empty() ? z.m_Vorgabe : z.m_Text;
        ZeichneZelle(z, y, text);
    }
}

QRectF ToReport::Zellenrechteck(const RepZelleDef& z, double y) const {
    const double s = m_dPunktJeMm;
    return QRectF((m_pTemplate->m_RandLinks + z.m_X) * s, (y + z.m_Y) * s, z.m_Breite * s, z.m_Hoehe * s);
}

void ToReport::ZeichneZelle(const RepZelleDef& z, double y, const std::string& text) {
    if (!m_pPainter || !m_pTemplate || m_bZaehlt) return;
    QPainter& p = *m_pPainter;
    const double s = m_dPunktJeMm;
    const QRectF r = Zellenrechteck(z, y);
    // The cell leaves the painter as it found it. Only pen and font change, and the font only
    // where the cell's weight differs: a list draws many cells, and saving the painter's whole
    // state and resolving its font again for each of them cost more than drawing them.
    if (z.m_bLinieOben && !(m_pPdf && m_pPdf->Linie(r.left(), r.top(), r.right(), r.top(), 0.2 * s, Qt::black))) {
        const QPen stift = p.pen();
        QPen pen(Qt::black);
        pen.setWidthF(0.2 * s);
        p.setPen(pen);
        p.drawLine(r.topLeft(), r.topRight());
        p.setPen(stift);
    }
    // The page text of a report that names the number of pages, before that is known: the
    // page leaves it a place, and it is drawn there at the end.
    if (&z == m_pSeitenzelle && m_bGesamtAmEnde && m_pPdf) {
        if (const int form = m_pPdf->Vormerken(); form > 0) {
            m_Nachtraege.push_back({&z, y, m_nSeite, form});
            return;
        }
    }
    ZeichneText(z, y, text);
}

void ToReport::ZeichneText(const RepZelleDef& z, double y, const std::string& text) {
    const QRectF r = Zellenrechteck(z, y);
    if (text.empty() || DirektZelle(z, r.x(), r.y(), r.width(), r.height(), text)) return;
    QPainter& p = *m_pPainter;
    const QPen stift = p.pen();
    const bool anders = p.font().bold() != z.m_bFett;
    const QFont schrift = p.font();
    if (anders) {
        QFont f = schrift;
        f.setBold(z.m_bFett);
        p.setFont(f);
    }
    p.setPen(Qt::black);
    int flags = Qt::AlignVCenter | Qt::TextWordWrap;
    flags |= z.m_Ausrichtung == RepAusrichtung::Rechts  ? Qt::AlignRight
             : z.m_Ausrichtung == RepAusrichtung::Mitte ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    p.drawText(r, flags, Q(text));
    if (anders) p.setFont(schrift);
    p.setPen(stift);
}

bool ToReport::TextDirekt(bool fett, double x, double y, std::string_view text, const QColor& farbe) {
    const DirektSchrift& d = m_Direkt[fett ? 1 : 0];
    return m_pPdf && d.nr >= 0 && m_pPainter && m_pPainter->transform().type() == QTransform::TxNone &&
           m_pPdf->Text(d.nr, x, y, text, farbe);
}

bool ToReport::DirektZelle(const RepZelleDef& z, double x, double y, double breite, double hoehe, const std::string& text) {
    const DirektSchrift& d = m_Direkt[z.m_bFett ? 1 : 0];
    if (!m_pPdf || d.nr < 0) return false;
    const std::string_view t(text);
    // Most cells hold one line that fits: measured once and drawn as measured.
    if (text.back() != ' ' && text.find('\n') == std::string::npos) {
        const double ganz = m_pPdf->Breite(d.nr, t);
        if (ganz < 0) return false;
        if (ganz <= breite) {
            const double links = z.m_Ausrichtung == RepAusrichtung::Rechts  ? x + breite - ganz
                                 : z.m_Ausrichtung == RepAusrichtung::Mitte ? x + (breite - ganz) / 2
                                                                            : x;
            return m_pPdf->Gemessenes(links, y + (hoehe - d.zeile) / 2 + d.oberlaenge, Qt::black);
        }
    }
    // The lines: one per paragraph that fits, else its words as far as they fit, each line
    // broken at a space (the spaces at its end take no room). A word wider than the box stands
    // on a line of its own and runs over, as in Qt's word wrap.
    m_DirektZeilen.clear();
    for (size_t absatz = 0;;) {
        const size_t ende = std::min(t.find('\n', absatz), t.size());
        const double ganz = m_pPdf->Breite(d.nr, t.substr(absatz, ende - absatz));
        if (ganz < 0) return false;
        size_t von = absatz, bis = absatz;
        if (ganz > breite) {
            double zeile = 0, mitLeer = 0;  // the line's width to its last word, and with the spaces after it
            for (size_t i = absatz; i < ende;) {
                size_t j = i;
                while (j < ende && t[j] != ' ') ++j;
                size_t k = j;
                while (k < ende && t[k] == ' ') ++k;
                const double wort = m_pPdf->Breite(d.nr, t.substr(i, j - i));
                if (wort < 0) return false;
                if (i > von && mitLeer + wort > breite) {
                    m_DirektZeilen.push_back({von, bis, zeile});
                    von = i;
                    mitLeer = 0;
                }
                zeile = mitLeer + wort;
                bis = j;
                mitLeer = zeile + static_cast<double>(k - j) * d.leer;
                i = k;
            }
            m_DirektZeilen.push_back({von, bis, zeile});
        } else {
            // Trailing spaces take no room.
            bis = ende;
            while (bis > absatz && t[bis - 1] == ' ') --bis;
            m_DirektZeilen.push_back({absatz, bis, ganz - static_cast<double>(ende - bis) * d.leer});
        }
        if (ende == t.size()) break;
        absatz = ende + 1;
    }
    // The block centred upright in the box; the lines one below the other at whole pixels, as
    // Qt places them.
    double hoeheText = -d.durchschuss;
    for (size_t i = 0; i < m_DirektZeilen.size(); ++i) hoeheText = std::ceil(hoeheText + d.durchschuss) + d.zeile;
    const double oben = y + (hoehe - hoeheText) / 2;
    double zeileOben = -d.durchschuss;
    for (const DirektZeile& l : m_DirektZeilen) {
        zeileOben = std::ceil(zeileOben + d.durchschuss);
        const double links = z.m_Ausrichtung == RepAusrichtung::Rechts  ? x + breite - l.breite
                             : z.m_Ausrichtung == RepAusrichtung::Mitte ? x + (breite - l.breite) / 2
                                                                        : x;
        if (l.bis > l.von && !m_pPdf->Text(d.nr, links, oben + zeileOben + d.oberlaenge, t.substr(l.von, l.bis - l.von), Qt::black))
            return false;
        zeileOben += d.zeile;
    }
    return true;
}

void ToReport::AddAngabe(const std::string& zeile) {
    if (zeile.empty()) return;
    for (const std::string& a : m_Kopf.m_Angaben)
        if (a == zeile) return;
    m_Kopf.m_Angaben.push_back(zeile);
}
