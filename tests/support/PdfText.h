// Test helper: the text of a PDF file (or of one page of it) through pdftotext, in layout mode so
// that the columns stay on their lines. Empty when the program fails.
#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

inline std::string PdfText(const std::string& pdf, int seite = 0) {
    QStringList args{"-layout", "-enc", "UTF-8"};
    if (seite > 0) args << "-f" << QString::number(seite) << "-l" << QString::number(seite);
    args << QString::fromStdString(pdf) << "-";
    QProcess p;
    p.start(PDFTOTEXT, args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// One entry ("Title:", "Pages:") of a PDF file as pdfinfo (beside pdftotext) reads it; empty
// when it fails.
inline std::string PdfInfo(const std::string& pdf, const QString& eintrag) {
    QString programm = QString(PDFTOTEXT);
    programm.replace("pdftotext", "pdfinfo");
    QProcess p;
    p.start(programm, {"-enc", "UTF-8", QString::fromStdString(pdf)});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (zeile.startsWith(eintrag)) return zeile.mid(eintrag.size()).trimmed().toStdString();
    return {};
}

// The document title of a PDF file; empty when it cannot be read.
inline std::string PdfTitel(const std::string& pdf) { return PdfInfo(pdf, "Title:"); }

// The number of pages as the file's page tree gives it, without turning them into text; -1
// when it cannot be read.
inline int PdfSeitenzahl(const std::string& pdf) {
    const std::string n = PdfInfo(pdf, "Pages:");
    return n.empty() ? -1 : std::stoi(n);
}

// The text of every page, in order (pdftotext ends each page with a form feed).
inline std::vector<std::string> PdfSeitentexte(const std::string& pdf) {
    const std::string t = PdfText(pdf);
    std::vector<std::string> seiten;
    size_t von = 0;
    for (size_t ff = t.find('\f'); ff != std::string::npos; ff = t.find('\f', von)) {
        seiten.push_back(t.substr(von, ff - von));
        von = ff + 1;
    }
    return seiten;
}

// Whether `text` holds a ligature (U+FB00 to U+FB06, "ff" to "st"): a word set with one cannot
// be found.
inline bool HatLigatur(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xEF && static_cast<unsigned char>(text[i + 1]) == 0xAC &&
            static_cast<unsigned char>(text[i + 2]) <= 0x86)
            return true;
    return false;
}

// Number of pages: form feeds between the pages of pdftotext's output.
inline int PdfSeiten(const std::string& pdf) {
    const std::string t = PdfText(pdf);
    int n = 0;
    for (char c : t)
        if (c == '\f') ++n;
    return n;
}

// The lines of one page as pdftotext's word boxes give them: the words whose tops lie within
// 2 points of each other, left to right, joined by blanks, with the right edge (points) of the
// line's last word.
struct PdfZeile {
    std::string m_Text;
    double m_dRechts = 0;
    double m_dLetztesLinks = 0, m_dDavorRechts = 0;  // left edge of the last word, right edge of the one before
};
inline std::vector<PdfZeile> PdfZeilen(const std::string& pdf, int seite) {
    QProcess p;
    p.start(PDFTOTEXT,
            {"-bbox", "-enc", "UTF-8", "-f", QString::number(seite), "-l", QString::number(seite), QString::fromStdString(pdf), "-"});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression muster(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    struct Wort {
        double x0, y, x1;
        std::string text;
    };
    std::vector<Wort> woerter;
    for (auto it = muster.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        woerter.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).replace("&amp;", "&").toStdString()});
    }
    std::sort(woerter.begin(), woerter.end(), [](const Wort& a, const Wort& b) { return a.y < b.y; });
    std::vector<PdfZeile> out;
    for (size_t i = 0; i < woerter.size();) {
        size_t e = i;
        while (e < woerter.size() && woerter[e].y - woerter[i].y <= 2) ++e;
        std::sort(woerter.begin() + static_cast<std::ptrdiff_t>(i), woerter.begin() + static_cast<std::ptrdiff_t>(e),
                  [](const Wort& a, const Wort& b) { return a.x0 < b.x0; });
        PdfZeile z;
        for (size_t k = i; k < e; ++k) z.m_Text += (k > i ? " " : "") + woerter[k].text;
        z.m_dRechts = woerter[e - 1].x1;
        z.m_dLetztesLinks = woerter[e - 1].x0;
        z.m_dDavorRechts = e - i > 1 ? woerter[e - 2].x1 : 0;
        out.push_back(z);
        i = e;
    }
    return out;
}

// Whether `teile` occur in `text` in this order.
inline bool InReihenfolge(const std::string& text, const std::vector<std::string>& teile, std::string* fehlt = nullptr) {
    size_t pos = 0;
    for (const std::string& t : teile) {
        size_t f = text.find(t, pos);
        if (f == std::string::npos) {
            if (fehlt) *fehlt = t;
            return false;
        }
        pos = f + t.size();
    }
    return true;
}
