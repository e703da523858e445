// Test helper: the text of a PDF file (or of one page of it) through pdftotext, in layout mode so
// that the columns stay on their lines. Empty when the program fails.
#pragma once
#include <QProcess>
#include <QStringList>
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

// Number of pages: form feeds between the pages of pdftotext's output.
inline int PdfSeiten(const std::string& pdf) {
    const std::string t = PdfText(pdf);
    int n = 0;
    for (char c : t)
        if (c == '\f') ++n;
    return n;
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
