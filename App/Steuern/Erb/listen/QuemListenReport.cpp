// Page and row protocol of the module's lists, the run state, the header of a list and the
// duration text of recurring benefits.
#include "QuemListenReport.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBStErklAlternative.h"
#include "QuemListenKopf.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"

namespace {

unsigned MandantenNr(ERBMainApp* app) {
    return app && app->GetMandant() ? static_cast<unsigned>(app->GetMandant()->Getm_MandantenNr()) : 0;
}

// Steps 2 to 7 of building a list: the header record, the template, the second text.
void InitListe(ERBMainApp* app, ToReport& r, const std::string& vorlage, const CTSBSProtokollInfo& info, const std::string& untertitel) {
    trListKopfFussInfo kopf;
    if (!info.m_ListDatum.IsEmpty()) kopf.m_ListDatum = info.m_ListDatum;
    FillListKopfFuss(app, kopf, "Erbschaftsteuer", untertitel, nullptr, 0, 0, 1, nullptr);
    if (kopf.m_Titel.empty()) SetListKopfTitel(kopf, "Erbschaftsteuer", untertitel);
    r.Init(vorlage, 0, 0, 0, 0, MandantenNr(app), 3, &kopf, 1, info.m_ListTitel);
    r.m_RepStr = info.m_Text2;
}

}  // namespace

std::string LaufzeitText(ERBSNKWkBezuege& b, const ERBStErklAlternative* alt) {
    return LaufzeitText(b, alt ? &alt->m_Besteuerungszeitpunkt : nullptr);
}

std::string LaufzeitText(ERBSNKWkBezuege& b, const PtDate* stichtag) {
    switch (b.m_wLaufzeit) {
        case ERBSNKWkBezuege::kLebenslang: {
            std::string text;
            if (stichtag) b.Calc(*stichtag);
            const int personen = b.m_objSetERBSNKWkBezuegePerson.GetNum();
            // The second person only when there is one: with a single person the multipliers
            // compare against an absent second.
            int wahl = 0;
            if (personen > 1) {
                const double m1 = b.m_MultiplikatorPerson1, m2 = b.m_MultiplikatorPerson2;
                if ((m1 > m2 && b.m_bBezugsende == 0) || (m1 < m2 && b.m_bBezugsende != 0)) wahl = 1;
            }
            if (auto p = b.m_objSetERBSNKWkBezuegePerson.Fetch(wahl)) text = "Tod von " + p->m_Name.Str();
            if (b.m_bMindestlaufzeit && !b.m_MindestlaufzeitBis.IsEmpty()) text += ", mindestens bis " + StrmFmt(b.m_MindestlaufzeitBis, 0);
            if (b.m_bHoechstlaufzeit && !b.m_HoechstlaufzeitBis.IsEmpty()) text += ", maximal bis " + StrmFmt(b.m_HoechstlaufzeitBis, 0);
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

CQuemAnlagenReport::CQuemAnlagenReport(CWnd* parent, const std::string& vorlage, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                                       ERBMainApp* app)
    : ToReport(parent, printer, 0), m_pApp(app) {
    InitListe(app, *this, vorlage, info, {});
}

int CQuemAnlagenReport::PrePrint() {
    // A run starts afresh: the page count's run and a run after a broken one alike.
    m_dSumme = 0;
    if (!m_bGelesen) {
        m_Inhalt = ListenInhalt();
        if (!Sammle(m_Inhalt)) {
            Error(m_Inhalt.m_Fehler.empty() ? std::string("Die Liste konnte nicht gelesen werden.") : m_Inhalt.m_Fehler);
            return 0;
        }
        m_bGelesen = true;
    }
    m_nNaechste.assign(m_Inhalt.m_Teile.size(), 0);
    return ToReport::PrePrint();
}

void CQuemAnlagenReport::SetzeTitel(RepObjDef* liste, int teil) {
    ClearObj(liste);  // list B's titles are not list A's
    for (const auto& f : m_Inhalt.m_Fest) Set(liste, f.first, f.second, 1);
    if (teil < static_cast<int>(m_Inhalt.m_Teile.size()))
        for (const auto& t : m_Inhalt.m_Teile[static_cast<size_t>(teil)].m_Titel) Set(liste, t.first, t.second, 1);
}

void CQuemAnlagenReport::PrnTitel(RepObjDef* liste) { SetzeTitel(liste, 0); }

void CQuemAnlagenReport::PrnSumme(RepObjDef* liste) {
    if (m_Inhalt.m_bGesamtsumme) Set(liste, "Summentitel", m_bFertig ? "Gesamtsumme" : "Zwischensumme", 1);
    if (m_Inhalt.m_bSummeLeer) Set(liste, "Summe Sp 1", "", 1);
    if (m_Inhalt.m_SummeZelle.empty()) return;
    Set(liste, m_Inhalt.m_SummeZelle, m_Inhalt.m_bSummeLeer ? std::string() : StrmFmt(m_dSumme, 1, m_Inhalt.m_nSummeStellen), 1);
}

unsigned char CQuemAnlagenReport::DruckeZeilen(RepObjDef* zeile, int teil) {
    if (!zeile || teil >= static_cast<int>(m_Inhalt.m_Teile.size())) return 1;
    const std::vector<ListenZeile>& zeilen = m_Inhalt.m_Teile[static_cast<size_t>(teil)].m_Zeilen;
    int& i = m_nNaechste[static_cast<size_t>(teil)];
    // Prints one row into its object; a row whose object the template lacks is left out and
    // adds nothing.
    auto drucke = [&](const ListenZeile& z, bool& passt) {
        RepObjDef* obj = z.m_Objekt.empty() ? zeile : FindObj(z.m_Objekt);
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
        for (int k = zeilen[static_cast<size_t>(i)].m_nKopf; k >= 0 && k < i; k = zeilen[static_cast<size_t>(k)].m_nKopf)
            koepfe.push_back(k);
        for (auto k = koepfe.rbegin(); k != koepfe.rend(); ++k) {
            bool passt = true;
            drucke(zeilen[static_cast<size_t>(*k)], passt);
            if (!passt) return 0;
        }
    }
    for (; i < static_cast<int>(zeilen.size()); ++i) {
        const ListenZeile& z = zeilen[static_cast<size_t>(i)];
        bool passt = true;
        const bool gedruckt = drucke(z, passt);
        if (!passt) return 0;  // the counter still names this row: it comes first on the next page
        if (gedruckt) m_dSumme += z.m_dWert;
    }
    return 1;
}

unsigned char CQuemAnlagenReport::Obj_Listzeile(RepObjDef* zeile) { return DruckeZeilen(zeile, 0); }

unsigned char CQuemAnlagenReport::Obj_Laufzeit(RepObjDef* zeile, const std::string& zelle, ERBSNKWkBezuege& bezug) {
    return static_cast<unsigned char>(Set(zeile, zelle, LaufzeitText(bezug, m_pApp ? m_pApp->GetERBStErklAlternative() : nullptr), 1));
}

unsigned char CQuemAnlagenReport::PrintAbstandKopf() {
    RepObjDef* o = FindObj("Abstand_Kopf");
    if (!o) return 1;
    const int r = PrintObj(o, 0);
    Arrange(o, 0);
    return static_cast<unsigned char>(r);
}

unsigned char CQuemAnlagenReport::PrintAbstandFuss() {
    RepObjDef* o = FindObj("Abstand_Fuss");
    if (!o) return 1;
    const int r = PrintObj(o, 0);
    Arrange(o, 2);
    return static_cast<unsigned char>(r);
}

int CQuemAnlagenReport::PgPaint() {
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

int CQuemAnlagen2Report::PrePrint() {
    m_bListeB = false;
    return CQuemAnlagenReport::PrePrint();
}

int CQuemAnlagen2Report::PgPaint() {
    PrintListKopf();
    PrintListFuss();
    PrintAbstandKopf();
    PrintAbstandFuss();
    RepObjDef* liste = FindObj("Liste");
    auto leer = [&](int teil) {
        return teil >= static_cast<int>(m_Inhalt.m_Teile.size()) || m_Inhalt.m_Teile[static_cast<size_t>(teil)].m_Zeilen.empty();
    };
    if (!m_bListeB && !leer(0)) {
        if (liste) {
            Arrange(liste, 1);
            SetzeTitel(liste, 0);
            const unsigned char fertig = DruckeZeilen(FindObj("Listzeile"), 0);
            PrnSumme(liste);
            const int gedruckt = PrintObj(liste, 1);
            if (!gedruckt || !fertig) {
                PrintPage(0, 0);
                return 0;
            }
        }
        m_dSumme = 0;
    }
    m_bListeB = true;
    if (!leer(1)) {
        bool fertig = true;
        if (liste) {
            Arrange(liste, 1);
            SetzeTitel(liste, 1);
            const unsigned char zeilen = DruckeZeilen(FindObj("Listzeile"), 1);
            PrnSumme(liste);
            fertig = PrintObj(liste, 1) && zeilen;
        }
        if (fertig) m_bListeB = false;
    } else {
        m_bListeB = false;
    }
    PrintPage(0, 0);
    return 0;
}

CQuemErwerberAnlagenReport::CQuemErwerberAnlagenReport(CWnd* parent, const std::string& vorlage, const CTSBSProtokollInfo& info,
                                                       const PrinterInfo* printer, ERBMainApp* app)
    : CQuemAnlagenReport(parent, vorlage, info, printer, app), m_nErwerber(info.m_nEintrag) {
    ERBStErklAlternative* alt = app ? app->GetERBStErklAlternative() : nullptr;
    std::string untertitel;
    if (alt && m_nErwerber >= 0) {
        if (auto e = alt->m_objSetERBErben.Fetch(m_nErwerber)) {
            m_bErwerber = true;
            untertitel = "Anlage Erwerber " + e->m_Name.Str();
            if (!e->m_Vorname.IsEmpty()) untertitel += ", " + e->m_Vorname.Str();
        }
    }
    if (m_bErwerber) InitListe(app, *this, vorlage, info, untertitel);
}

void CQuemErwerberAnlagenReport::PrnSumme(RepObjDef* liste) {
    Set(liste, "Summe Sp 1", "Summe", 1);
    CQuemAnlagenReport::PrnSumme(liste);
}
