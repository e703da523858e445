// The boxes of a form as its print shows them: the form printed into a PDF file by its window,
// the file read back word by word with their places (pdftotext -bbox), each box asked whether an
// "X" stands in it on the pages of its form page.
#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ambrel/FormBase.h"

namespace antwortzeilen {

// A word of a PDF page with its place in points (from the top left).
struct PdfWort {
    int seite;  // 0-based
    double x0, y0, x1, y1;
    std::string text;
    double seiteBreite, seiteHoehe;
};

inline std::vector<PdfWort> PdfWorte(const std::string& pdf) {
    QProcess p;
    p.start(PDFTOTEXT, {"-bbox", "-enc", "UTF-8", QString::fromStdString(pdf), "-"});
    std::vector<PdfWort> worte;
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return worte;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression seite(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression wort(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int nr = -1;
    double b = 0, h = 0;
    for (const QString& zeile : html.split('\n')) {
        if (const auto m = seite.match(zeile); m.hasMatch()) {
            ++nr;
            b = m.captured(1).toDouble();
            h = m.captured(2).toDouble();
        } else if (const auto w = wort.match(zeile); w.hasMatch()) {
            worte.push_back({nr, w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(), w.captured(4).toDouble(),
                             w.captured(5).toStdString(), b, h});
        }
    }
    return worte;
}

inline int PdfSeiten(const std::vector<PdfWort>& worte) {
    int n = 0;
    for (const PdfWort& w : worte) n = std::max(n, w.seite + 1);
    return n;
}

// A page of the print is laid out in the form's dialog units on A4 without margins: the form's
// width over the page, its height between a header and a footer of 4 % each; a box is 7 units
// square at the left of its item, centred in its height.
// For each box of `ids` that the print of `form` shows (`pdf`, its pages one set per print entry,
// `seiten` pages a set): whether an "X" stands in it, on every page of its form page alike (1:
// ticked, 0: clear, -1: ticked on some of them only). A box on no printed page is not in the result.
inline std::map<int, int> DruckMarken(const CNFormBase& form, const std::string& pdf, const std::vector<int>& ids) {
    const std::vector<PdfWort> worte = PdfWorte(pdf);
    const CNFormSpec& spec = form.GetFormSpec();
    int seiten = 1;
    for (const auto& item : form.Items()) seiten = std::max(seiten, item->Spec().m_nPage);
    const int gedruckt = PdfSeiten(worte);
    std::map<int, int> marken;
    if (spec.m_W <= 0 || spec.m_H <= 0) return marken;
    for (int id : ids) {
        const CNItemBase* item = form.FindItem(id);
        if (!item) continue;
        const CNItemSpec& is = item->Spec();
        for (int s = 0; s < gedruckt; ++s) {
            if (is.m_nPage && (s % seiten) + 1 != is.m_nPage) continue;
            double breite = 0, hoehe = 0;
            for (const PdfWort& w : worte)
                if (w.seite == s) breite = w.seiteBreite, hoehe = w.seiteHoehe;
            if (breite <= 0) continue;
            const double kopf = hoehe * 0.04, sx = breite / spec.m_W, sy = (hoehe - 2 * kopf) / spec.m_H;
            const double links = is.m_X * sx, oben = kopf + is.m_Y * sy + (is.m_H * sy - 7 * sy) / 2;
            bool x = false;
            for (const PdfWort& w : worte) {
                if (w.seite != s || w.text != "X") continue;
                const double mx = (w.x0 + w.x1) / 2, my = (w.y0 + w.y1) / 2;
                x = x || (mx >= links && mx <= links + 7 * sy && my >= oben - sy && my <= oben + 8 * sy);
            }
            const int m = x ? 1 : 0;
            const auto [it, neu] = marken.try_emplace(id, m);
            if (!neu && it->second != m) it->second = -1;
        }
    }
    return marken;
}

}  // namespace antwortzeilen
