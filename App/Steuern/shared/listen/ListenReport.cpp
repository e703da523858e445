// Page and row protocol of the modules' lists, the run state and the duration text of recurring
// benefits.
#include "ListenReport.h"

#include <optional>

#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "dervint/StrmFmt.h"

// The stored choice words are decoded by wahl::Lies; a value it does not recognise yields a text
// showing the stored word, so a damaged record is visible in the printed cell instead of passing
// for one of the known durations.
std::string LaufzeitText(ERBSNKWkBezuege& b, const PtDate* stichtag) {
    const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(b.m_wLaufzeit);
    if (!laufzeit) return "Laufzeit beschädigt (gespeicherter Wert " + wahl::WortText(b.m_wLaufzeit) + ")";
    switch (*laufzeit) {
        case ERBSNKWkBezuege::kLebenslang: {
            std::string text;
            // Has to run before the reads below, so that persons, multipliers and dates are those
            // of the benefit computed for this date.
            if (stichtag) b.Calc(*stichtag);
            const int personen = b.m_objSetERBSNKWkBezuegePerson.GetNum();
            // The second person only when there is one: with a single person the multipliers
            // compare against an absent second.
            int zweite = 0;
            if (personen > 1) {
                const double m1 = b.m_MultiplikatorPerson1, m2 = b.m_MultiplikatorPerson2;
                const std::optional<gespeichert::Bezugsende> ende = wahl::Lies(b.m_bBezugsende);
                if (!ende) return "Ende des Bezugs beschädigt (gespeicherter Wert " + wahl::WortText(b.m_bBezugsende) + ")";
                // Index 1 is the second person. With multipliers 12 and 10, ErsterTod names the
                // second person and LetzterTod the first; with 10 and 12 it is the other way
                // round. Equal multipliers keep the first person.
                if ((m1 > m2 && *ende == gespeichert::Bezugsende::ErsterTod) || (m1 < m2 && *ende == gespeichert::Bezugsende::LetzterTod))
                    zweite = 1;
            }
            if (auto p = b.m_objSetERBSNKWkBezuegePerson.Fetch(zweite)) text = "Tod von " + p->m_Name.Str();
            // Each limit needs both the yes answer and a date, and both can follow the name: "Tod
            // von X, mindestens bis ..., maximal bis ...".
            if (antwort::Ja<&ERBSNKWkBezuege::m_bMindestlaufzeit>(b) && !b.m_MindestlaufzeitBis.IsEmpty())
                text += ", mindestens bis " + StrmFmt(b.m_MindestlaufzeitBis, 0);
            if (antwort::Ja<&ERBSNKWkBezuege::m_bHoechstlaufzeit>(b) && !b.m_HoechstlaufzeitBis.IsEmpty())
                text += ", maximal bis " + StrmFmt(b.m_HoechstlaufzeitBis, 0);
            return text;
        }
        case ERBSNKWkBezuege::kBefristet:
            return StrmFmt(b.m_LetzteRate, 0);
        case ERBSNKWkBezuege::kUnbestimmt:
            return "unbestimmt";
        case ERBSNKWkBezuege::kImmerwaehrend:
            return "immer während";
        default:
            return {};
    }
}

int CSteuerListenReport::PrePrint() {
    // A run starts afresh: the page count's run and a run after a broken one alike.
    m_dSumme = 0;
    // The rows are read once per report object, so a later run prints the same rows without
    // calling Sammle again. The flag is set only after success: a failed read returns 0 and is
    // tried afresh, into an empty ListenInhalt.
    if (!m_bGelesen) {
        m_Inhalt = ListenInhalt();
        if (!Sammle(m_Inhalt)) {
            Error(m_Inhalt.m_Fehler.empty() ? std::string("Die Liste konnte nicht gelesen werden.") : m_Inhalt.m_Fehler);
            return 0;
        }
        m_bGelesen = true;
    }
    // Sized only now because the number of parts is known after reading; DruckeZeilen indexes this
    // vector with the part number it has checked against m_Teile.
    m_nNaechste.assign(m_Inhalt.m_Teile.size(), 0);
    return ToReport::PrePrint();
}

// Sets the fixed cells first, then the titles of the part; a part number past the end leaves just
// the fixed cells.
void CSteuerListenReport::SetzeTitel(RepObjDef* liste, int teil) {
    ClearObj(liste);  // list B's titles are not list A's
    for (const auto& f : m_Inhalt.m_Fest) Set(liste, f.first, f.second, 1);
    if (teil < static_cast<int>(m_Inhalt.m_Teile.size()))
        for (const auto& t : m_Inhalt.m_Teile[static_cast<size_t>(teil)].m_Titel) Set(liste, t.first, t.second, 1);
}

void CSteuerListenReport::PrnTitel(RepObjDef* liste) { SetzeTitel(liste, 0); }

// Depends on m_bFertig and m_dSumme, so it must follow the rows of the page. The title cells are
// set even when m_SummeZelle is empty and no sum is shown.
void CSteuerListenReport::PrnSumme(RepObjDef* liste) {
    if (m_Inhalt.m_bGesamtsumme) Set(liste, "Summentitel", m_bFertig ? "Gesamtsumme" : "Zwischensumme", 1);
    if (m_Inhalt.m_bSummeLeer) Set(liste, "Summe Sp 1", "", 1);
    if (m_Inhalt.m_SummeZelle.empty()) return;
    Set(liste, m_Inhalt.m_SummeZelle, m_Inhalt.m_bSummeLeer ? std::string() : StrmFmt(m_dSumme, 1, m_Inhalt.m_nSummeStellen), 1);
}

// A missing row object or part counts as complete (1), since 0 would announce a further page with
// nothing to print on it.
unsigned char CSteuerListenReport::DruckeZeilen(RepObjDef* zeile, int teil) {
    if (!zeile || teil >= static_cast<int>(m_Inhalt.m_Teile.size())) return 1;
    const std::vector<ListenZeile>& zeilen = m_Inhalt.m_Teile[static_cast<size_t>(teil)].m_Zeilen;
    // A reference into the member, so the position reached survives until the next page.
    int& i = m_nNaechste[static_cast<size_t>(teil)];
    // Prints one row into its object; a row whose object the template lacks is left out and
    // adds nothing.
    auto drucke = [&](const ListenZeile& z, bool& passt) {
        RepObjDef* obj = z.m_Objekt.empty() ? zeile : FindObj(z.m_Objekt);
        // A missing object must not look like a full page: passt stays true while the result is
        // false, and the caller moves on to the next row.
        passt = true;
        if (!obj) return false;
        ClearObj(obj);
        for (const auto& c : z.m_Zellen) Set(obj, c.first, c.second, 1);
        passt = PrintObj(obj, 1) != 0;
        ClearObj(obj);
        return passt;
    };
    // A section continued from an earlier page: its headings again above its next row.
    if (i > 0 && i < static_cast<int>(zeilen.size())) {
        std::vector<int> koepfe;
        // Collects from the innermost heading outwards: if row 7 stands under 5 and row 5 under 2,
        // this gives 5, 2, and the reverse loop prints 2, then 5.
        for (int k = zeilen[static_cast<size_t>(i)].m_nKopf; k >= 0 && k < i; k = zeilen[static_cast<size_t>(k)].m_nKopf)
            koepfe.push_back(k);
        for (auto k = koepfe.rbegin(); k != koepfe.rend(); ++k) {
            bool passt = true;
            // The result is ignored on purpose of the sum: a repeated heading's value was already
            // added when it was first printed.
            drucke(zeilen[static_cast<size_t>(*k)], passt);
            if (!passt) return 0;
        }
    }
    for (; i < static_cast<int>(zeilen.size()); ++i) {
        const ListenZeile& z = zeilen[static_cast<size_t>(i)];
        bool passt = true;
        const bool gedruckt = drucke(z, passt);
        if (!passt) return 0;  // the counter still names this row: it comes first on the next page
        // Added after printing only, so a row pushed to the next page is not yet in this page's
        // sum.
        if (gedruckt) m_dSumme += z.m_dWert;
    }
    return 1;
}

unsigned char CSteuerListenReport::Obj_Listzeile(RepObjDef* zeile) { return DruckeZeilen(zeile, 0); }

unsigned char CSteuerListenReport::Obj_Laufzeit(RepObjDef* zeile, const std::string& zelle, ERBSNKWkBezuege& bezug) {
    return static_cast<unsigned char>(Set(zeile, zelle, LaufzeitText(bezug, LaufzeitStichtag()), 1));
}

// A template without this object is no failure: 1 is returned.
unsigned char CSteuerListenReport::PrintAbstandKopf() {
    RepObjDef* o = FindObj("Abstand_Kopf");
    if (!o) return 1;
    const int r = PrintObj(o, 0);
    Arrange(o, 0);
    return static_cast<unsigned char>(r);
}

unsigned char CSteuerListenReport::PrintAbstandFuss() {
    RepObjDef* o = FindObj("Abstand_Fuss");
    if (!o) return 1;
    const int r = PrintObj(o, 0);
    Arrange(o, 2);
    return static_cast<unsigned char>(r);
}

// The order matters: PrnTitel clears the list object, so it precedes the sum cells; the rows
// decide m_bFertig, which PrnSumme reads; the list object itself is printed last, once its cells
// are filled.
int CSteuerListenReport::PgPaint() {
    PrintListKopf();
    PrintListFuss();
    PrintAbstandKopf();
    PrintAbstandFuss();
    if (RepObjDef* liste = FindObj("Liste")) {
        Arrange(liste, 1);
        PrnTitel(liste);
        m_bFertig = Obj_Listzeile(FindObj("Listzeile")) != 0;
        PrnSumme(liste);
        PrintObj(liste, 1);
    }
    PrintPage(0, 0);
    return 0;
}
