// The collection's file: a new file beside the name, a PDF writer and one painter kept open
// while the reports print, then checked and moved into place.
#include "repalt/RepPdfSammlung.h"

#include <unistd.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>

#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"

// Beginne opens the new file and lays a QFile, a QPdfWriter and a painter over it, and callers
// then draw through Painter and Writer until Abschliessen ends the document, checks its tail and
// completes the file. The members stand in the order they depend on each other, so destruction
// runs painter, writer, device, file. A failure in either method drops the whole state and leaves
// its message in `fehler`, after which IstOffen is false and Painter and Writer give null.
struct RepPdfSammlung::Impl {
    benvar::NeueDatei neu;
    QFile datei;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
};

RepPdfSammlung::RepPdfSammlung(std::string datei, std::string titel) : m_Datei(std::move(datei)), m_Titel(std::move(titel)) {}

RepPdfSammlung::~RepPdfSammlung() {
    if (m_p && m_p->painter.isActive()) m_p->painter.end();
}

bool RepPdfSammlung::Beginne(std::string& fehler) {
    m_p = std::make_unique<Impl>();
    m_nSeiten = 0;
    if (const benvar::Status st = m_p->neu.Anlegen(m_Datei); !st.ok()) {
        fehler = benvar::NichtGeschrieben("Die PDF-Datei", m_Datei, st.message);
        m_p.reset();
        return false;
    }
    // The descriptor belongs to `neu`, which still needs it after d.close(), hence
    // DontCloseHandle. EIO stands in when Qt fails without setting errno.
    if (!m_p->datei.open(m_p->neu.Handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        fehler = "Die PDF-Datei " + m_Datei + " kann nicht geschrieben werden: " + benvar::Systemfehler(errno ? errno : EIO) + ".";
        m_p.reset();
        return false;
    }
    m_p->pdf = std::make_unique<QPdfWriter>(&m_p->datei);
    Seitenformat(*m_p->pdf);
    m_p->pdf->setTitle(QString::fromStdString(m_Titel));
    m_p->pdf->setCreator("Varnel");
    if (!m_p->painter.begin(m_p->pdf.get())) {
        fehler = "Die PDF-Datei " + m_Datei + " kann nicht begonnen werden.";
        m_p.reset();
        return false;
    }
    return true;
}

// Runs before painter.begin, so the first page already has this layout. Without margins the origin
// is the paper's corner, and A4's 210 mm are about 4961 units wide.
void RepPdfSammlung::Seitenformat(QPdfWriter& pdf) {
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    pdf.setResolution(600);
}

bool RepPdfSammlung::IstOffen() const { return m_p && m_p->painter.isActive(); }
QPdfWriter* RepPdfSammlung::Writer() const { return m_p ? m_p->pdf.get() : nullptr; }
QPainter* RepPdfSammlung::Painter() const { return m_p ? &m_p->painter : nullptr; }

bool RepPdfSammlung::Abschliessen(std::string& fehler) {
    if (!IstOffen()) {
        fehler = "Die PDF-Datei " + m_Datei + " ist nicht geöffnet.";
        return false;
    }
    const bool beendet = m_p->painter.end();
    m_p->pdf.reset();
    QFile& d = m_p->datei;
    bool ok = beendet && d.flush() && d.error() == QFileDevice::NoError;
    if (ok) {
        // A whole PDF ends with its end marker; the writer ignores a failed write otherwise.
        char ende[16] = {};
        // The flush above must come first, as this reads past QFile's buffer. With 5000 bytes it
        // reads 4984 to 4999; a file under 16 bytes counts as failed, as does a handle that cannot
        // be read.
        const off_t groesse = lseek(d.handle(), 0, SEEK_END);
        const ssize_t n = groesse < 16 ? -1 : pread(d.handle(), ende, sizeof ende, groesse - 16);
        ok = n > 0 && std::string(ende, static_cast<size_t>(n)).find("%%EOF") != std::string::npos;
    }
    d.close();
    if (!ok) {
        fehler = "Die PDF-Datei " + m_Datei + " kann nicht geschrieben werden: Fehler beim Schreiben (ist der Datenträger voll?)";
        m_p.reset();
        return false;
    }
    if (const benvar::Status st = m_p->neu.Abschliessen(); !st.ok()) {
        fehler = benvar::NichtGeschrieben("Die PDF-Datei", m_Datei, st.message);
        m_p.reset();
        return false;
    }
    m_p.reset();
    return true;
}
