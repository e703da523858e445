// The inheritance module's list bases: the header from the module object, the two-list report
// and the acquirer's list.
#include "QuemListenReport.h"

#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "QuemListenKopf.h"
#include "dolmar/Dolmar.h"

namespace {

// Connects the list reports to the module object: the constructors fill header and template
// through InitListe, and PgPaint then prints page by page. The two-list report remembers between
// pages which list it is in, so PrePrint has to run before the first page. The acquirer's report
// initialises twice, because its subtitle is known only after the base constructor has run.
unsigned MandantenNr(ERBMainApp* app) {
    return app && app->GetMandant() ? static_cast<unsigned>(app->GetMandant()->Getm_MandantenNr()) : 0;
}

// Steps 2 to 7 of building a list: the header record, the template, the second text.
void InitListe(ERBMainApp* app, ToReport& r, const std::string& vorlage, const CTSBSProtokollInfo& info, const std::string& untertitel) {
    trListKopfFussInfo kopf;
    if (!info.m_ListDatum.IsEmpty()) kopf.m_ListDatum = info.m_ListDatum;
    FillListKopfFuss(app, kopf, "Erbschaftsteuer", untertitel, nullptr, 0, 0, 1, nullptr);
    // Without module object or client the record stays unfilled and its title empty, so the title
    // is set directly.
    if (kopf.m_Titel.empty()) SetListKopfTitel(kopf, "Erbschaftsteuer", untertitel);
    r.Init(vorlage, 0, 0, 0, 0, MandantenNr(app), 3, &kopf, 1, info.m_ListTitel);
    r.m_RepStr = info.m_Text2;
}

}  // namespace

std::string LaufzeitText(ERBSNKWkBezuege& b, const ERBStErklAlternative* alt) {
    return LaufzeitText(b, alt ? &alt->m_Besteuerungszeitpunkt : nullptr);
}

CQuemAnlagenReport::CQuemAnlagenReport(CWnd* parent, const std::string& vorlage, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                                       ERBMainApp* app)
    : CSteuerListenReport(parent, printer), m_pApp(app) {
    InitListe(app, *this, vorlage, info, {});
}

const PtDate* CQuemAnlagenReport::LaufzeitStichtag() const {
    ERBStErklAlternative* alt = m_pApp ? m_pApp->GetERBStErklAlternative() : nullptr;
    // Points into the alternative itself, so the pointer must not outlive it.
    return alt ? &alt->m_Besteuerungszeitpunkt : nullptr;
}

int CQuemAnlagen2Report::PrePrint() {
    // A run that ended within list B leaves the flag set; without this reset the next run would
    // skip list A.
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
            // PrintObj runs before either result is tested, so a partly filled page is still
            // printed. The flag stays false here, and the next call goes on with list A.
            const int gedruckt = PrintObj(liste, 1);
            if (!gedruckt || !fertig) {
                PrintPage(0, 0);
                return 0;
            }
        }
        // Reset only once A is complete: its sum carries over its pages, and B starts at 0.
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
            // PrintObj must stand on the left of &&; the other way round, a page with rows still
            // to come would not be printed.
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
    // Replaces the header set by the base constructor. If no acquirer is found, that header stays
    // and HatErwerber() returns false.
    if (m_bErwerber) InitListe(app, *this, vorlage, info, untertitel);
}

void CQuemErwerberAnlagenReport::PrnSumme(RepObjDef* liste) {
    Set(liste, "Summe Sp 1", "Summe", 1);
    CQuemAnlagenReport::PrnSumme(liste);
}
