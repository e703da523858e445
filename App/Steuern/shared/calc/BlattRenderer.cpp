// The one renderer of the computation sheet (see BlattRenderer.h).
#include "BlattRenderer.h"

#include "kavrel/CTSteuLineFFormatter.h"

namespace steuercalc {

// Turns sheet lines held as data into formatted line objects. The formats are registered once in a
// list under the name FormatName gives, and every drawn line looks its format up there by the same
// name, so the list has to be filled before anything is drawn. Drawing recurses: a line builds its
// own columns, then its sub-lines, which are drawn the same way to whatever depth the data has.
void RichteFormateEin(TFormatList& formate) {
    static const int kFuenf[] = {400, 500, 600, 700, 750, 800};
    static const int kZwei[] = {500, 700, 800};
    static const int kNull[] = {0};
    auto name = [](Zeilenformat f) { return FormatName(f); };
    formate.SetFormat(name(Zeilenformat::UeberschriftFett), new CTSteuLineFFormatter(name(Zeilenformat::UeberschriftFett), 5, kFuenf));
    formate.SetFormat(name(Zeilenformat::Standard), new CTSteuLineFFormatter(name(Zeilenformat::Standard), 5, kFuenf, 0, 0));
    formate.SetFormat(name(Zeilenformat::Ueberschrift2Fett), new TLineFFormatter(name(Zeilenformat::Ueberschrift2Fett), 2, kZwei));
    formate.SetFormat(name(Zeilenformat::Seitenumbruch), new TLineFFormatter(name(Zeilenformat::Seitenumbruch), 1, kNull, 0, 0));
    formate.SetFormat(name(Zeilenformat::EinfacheLinie), new TLineWithLine(name(Zeilenformat::EinfacheLinie), 1, kNull, 0, 0));
    // Rules above the amount column 2, 3 or 4 (counted from 0).
    const Zeilenformat regel[] = {Zeilenformat::OberstrichS3, Zeilenformat::OberstrichS4, Zeilenformat::OberstrichS5};
    // The format names count columns from 1: i = 0 pairs OberstrichS3 with column 2, i = 2 pairs
    // OberstrichS5 with column 4.
    for (int i = 0; i < 3; ++i) {
        auto* f = new CTSteuLineFFormatter(name(regel[i]), 5, kFuenf, 0, 0);
        SetOberstrichCols(f, 2 + i, -1);
        formate.SetFormat(name(regel[i]), f);
    }
    auto* fett5 = new CTSteuLineFFormatter(name(Zeilenformat::FettOberstrichS5), 5, kFuenf);
    SetOberstrichCols(fett5, 4, -1);
    formate.SetFormat(name(Zeilenformat::FettOberstrichS5), fett5);
}

TLineWithFormatter* ZeichneZeile(const std::string& text, const Zelle* zellen, size_t n, Zeilenformat f, const TFormatList& formate) {
    auto* l = new TLineWithFormatter;
    l->ReserveCols(n + 1);  // one allocation for the columns instead of one per doubling
    *l << text;
    static const std::string kLeer;
    // The text takes the first column, so cell i lands in column i + 1. An empty cell must still
    // append something, or the amounts after it would slide one column left.
    for (size_t i = 0; i < n; ++i) {
        if (zellen[i].art == Zelle::Art::Leer)
            *l << kLeer;  // most cells of the sheet: nothing to format
        else
            *l << zellen[i].Darstellung();
    }
    l->SetFormatter(formate.GetFormat(FormatName(f)));
    return l;
}

TLineWithFormatter* Zeichne(const Blattzeile& z, const TFormatList& formate) {
    // Free text carries its wording in the argument itself; other lines have theirs built by
    // Beschriftung.
    TLineWithFormatter* l = z.text == BlattText::Freitext
                                ? ZeichneZeile(z.argument, z.zellen.data(), z.zellen.size(), z.format, formate)
                                : ZeichneZeile(z.Beschriftung(), z.zellen.data(), z.zellen.size(), z.format, formate);
    ZeichneUnter(*l, z.unter, formate);
    return l;
}

// The result is the last top-level line, even when that line has sub-lines of its own.
TLineWithFormatter* ZeichneIn(TDataList& liste, const std::vector<Blattzeile>& zeilen, const TFormatList& formate) {
    TLineWithFormatter* letzte = nullptr;
    for (const Blattzeile& z : zeilen) {
        letzte = Zeichne(z, formate);
        liste.Add(letzte);
    }
    return letzte;
}

// Each line comes back from Zeichne with its deeper levels already attached; a line without
// sub-lines ends the recursion.
void ZeichneUnter(TLineWithFormatter& eltern, const std::vector<Blattzeile>& zeilen, const TFormatList& formate) {
    for (const Blattzeile& z : zeilen) {
        TLineWithFormatter* l = Zeichne(z, formate);
        l->SetParent(&eltern);
        eltern.AppendSub(l);
    }
}

}  // namespace steuercalc
