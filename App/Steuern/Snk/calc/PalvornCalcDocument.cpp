// The gift calculation document (see PalvornCalcDocument.h).
#include "PalvornCalcDocument.h"

#include "Bewertungsform.h"
#include "BlattRenderer.h"
#include "ERBVermoegensgegenstand.h"
#include "MandantenSchenkung.h"
#include "PalvornCalcGGW.h"
#include "PalvornCalcLesen.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "Wertpruefung.h"
#include "kavrel/CTSteuLineFFormatter.h"
#include "morvane/TModulDll.h"

// Runs the gift tax calculation for one declaration and renders it into two lists, the calculation
// sheet and the hints. Both DoCalc overloads lead to Rechne, which reads the gift, stops on
// unreadable or impossible values, and otherwise keeps the result in m_Ergebnis and draws it.
// CreateGGW builds on that stored result and writes the gift's Gegenstandswerte to the project, so
// a calculation of the same gift has to come first. The constructor registers the line formats
// that the drawing calls look up through m_Formate.
CPalvornCalcDocument::CPalvornCalcDocument() : SteuerBlattListen(m_listBerechnung, m_listHinweise) {
    // The gift sheet's own formats: the centred title, the section headings, bold amounts.
    static const int kFuenf[] = {400, 500, 600, 700, 750, 800};
    using steuercalc::FormatName;
    using steuercalc::Zeilenformat;
    // The title starts at kFuenf + 3, the entry 700, while the two formats below start at 400. The
    // array is static, so a pointer into it stays valid after the constructor returns.
    m_Formate.SetFormat(FormatName(Zeilenformat::Ueberschrift1Zentriert),
                        new CTSteuLineFFormatter(FormatName(Zeilenformat::Ueberschrift1Zentriert), 1, kFuenf + 3));
    m_Formate.SetFormat(FormatName(Zeilenformat::UeberschriftFettText),
                        new CTSteuLineFFormatter(FormatName(Zeilenformat::UeberschriftFettText), 5, kFuenf));
    m_Formate.SetFormat(FormatName(Zeilenformat::StandardFett),
                        new CTSteuLineFFormatter(FormatName(Zeilenformat::StandardFett), 5, kFuenf));
}

// Passes false for unbekannt even when the names are empty, so the hint about a missing recipient
// can arise only through the other overload.
void CPalvornCalcDocument::DoCalc(SchenkStErklAlternative* alt, const std::string& name, const std::string& vorname) {
    Rechne(alt, name, vorname, false);
}

// A null schenkung means the recipient is unknown: Rechne then gets empty names and marks the tax
// provisional if the gift has separately determined values.
void CPalvornCalcDocument::DoCalc(SchenkStErklAlternative* alt, const MandantenSchenkung* schenkung) {
    if (schenkung)
        Rechne(alt, schenkung->m_BeschenkterName.Str(), schenkung->m_BeschenkterVorname.Str(), false);
    else
        Rechne(alt, std::string(), std::string(), true);
}

void CPalvornCalcDocument::Rechne(SchenkStErklAlternative* alt, const std::string& name, const std::string& vorname, bool unbekannt) {
    // Everything from the previous run is reset before the null check, so a call without a
    // declaration leaves empty lists and no old result behind.
    m_listBerechnung.Clear();
    m_listHinweise.Clear();
    m_Ergebnis = {};
    m_bLesefehler = false;
    m_UngueltigeWerte.clear();
    if (!alt) return;
    palvorncalc::SchenkungEingabe e;
    palvorncalc::Leseergebnis gelesen = palvorncalc::LeseSchenkung(*alt, name, vorname, e);
    if (!gelesen.status.ok()) {
        // No result from part of a gift.
        m_bLesefehler = true;
        // The hints collected up to the failure are drawn first, then the line that there is no
        // result, with the status message as its reason.
        steuercalc::ZeichneIn(m_listHinweise, gelesen.hinweise, m_Formate);
        steuercalc::ZeichneIn(
            m_listHinweise,
            {steuercalc::Textzeile(steuercalc::BlattText::KeinErgebnis, steuercalc::Zeilenformat::Standard, gelesen.status.message)},
            m_Formate);
        return;
    }
    // Values no entry can hold give no result, as in the inheritance run.
    if (PtBase* db = alt->GetDatabase(); db && alt->GetObject())
        m_UngueltigeWerte = steuercalc::UngueltigeWerte(*db, alt->GetObject(), bewertungsform::Felder());
    if (!m_UngueltigeWerte.empty()) {
        m_bLesefehler = true;
        std::vector<steuercalc::Blattzeile> zeilen;
        // Each bad value gets its own line and one closing line follows: two bad values give three
        // lines.
        for (const std::string& u : m_UngueltigeWerte)
            zeilen.push_back(
                steuercalc::Textzeile(steuercalc::BlattText::Meldung, steuercalc::Zeilenformat::Standard, "Ungültiger Wert: " + u));
        zeilen.push_back(steuercalc::Textzeile(steuercalc::BlattText::KeinErgebnis, steuercalc::Zeilenformat::Standard,
                                               "Die Schenkung enthält Werte, die keine gültige Eingabe sein können."));
        steuercalc::ZeichneIn(m_listHinweise, zeilen, m_Formate);
        return;
    }
    // A stored choice that is none of its values is no answer: named, and the tax provisional.
    if (PtBase* db = alt->GetDatabase(); db && alt->GetObject())
        for (const std::string& b : steuercalc::BeschaedigteWahlen(*db, alt->GetObject(), bewertungsform::Felder())) {
            gelesen.vorlaeufig = true;
            gelesen.hinweise.push_back(steuercalc::Textzeile(steuercalc::BlattText::FehlendeAngabe, steuercalc::Zeilenformat::Standard, b));
        }
    // Without the recipient no separately determined value can be cut to his share.
    std::vector<ERBVermoegensgegenstand*> gesondert;
    // The list is fetched only when the recipient is unknown; a return of 0 means it was read.
    if (unbekannt && alt->GetGGWsFeststellung(gesondert) == 0 && !gesondert.empty()) {
        gelesen.vorlaeufig = true;
        gelesen.hinweise.push_back(steuercalc::Textzeile(
            steuercalc::BlattText::FehlendeAngabe, steuercalc::Zeilenformat::Standard,
            "Beschenkter (die Datei enthält die Erklärung ohne die Schenkung, die Schenker und Beschenkten nennt). Die "
            "gesondert festgestellten Werte sind daher ganz angesetzt, ohne den Anteil des Beschenkten, seinen Antrag auf "
            "Befreiung des Familienheims und die übrigen Angaben seiner Erwerberzeile; die Steuer ist vorläufig."));
    }
    // The flag and the hints are handed over only here because the checks above may still change
    // them; after the move, gelesen.hinweise must not be used.
    e.vorlaeufig = gelesen.vorlaeufig;
    e.eingabehinweise = std::move(gelesen.hinweise);
    m_Ergebnis = palvorncalc::Schenkungsteuer(e);
    steuercalc::ZeichneIn(m_listBerechnung, m_Ergebnis.zeilen, m_Formate);
    steuercalc::ZeichneIn(m_listHinweise, m_Ergebnis.hinweise, m_Formate);
}

// Appends to the hints without clearing them, so messages from CreateGGW appear below those of the
// calculation.
void CPalvornCalcDocument::Hinweis(const std::string& text) {
    steuercalc::ZeichneIn(m_listHinweise,
                          {steuercalc::Textzeile(steuercalc::BlattText::Freitext, steuercalc::Zeilenformat::Standard, text)}, m_Formate);
}

// Returns true only when the values were stored. Apart from the first check and an empty value
// list, each failure adds its own hint.
bool CPalvornCalcDocument::CreateGGW(SchenkungProjekt& projekt, const MandantenSchenkung& schenkung, SchenkStErklAlternative& alt,
                                     const std::string& gegenueber) {
    if (m_bLesefehler || m_Ergebnis.ohneErgebnis) return false;
    auto hinweis = [this](const std::string& text) { Hinweis(text); };
    palvorncalc::SchenkungGGWEingabe in;
    // Despite its name the return value is an error code, with 0 for success; the number itself
    // arrives in in.basisnummer.
    if (palvorncalc::GetNumberOfSchenkungInMonth(projekt, schenkung, in.basisnummer) != 0) {
        hinweis("Die Schenkungen des Projekts konnten nicht gelesen werden; die Gegenstandswerte wurden nicht geschrieben.");
        return false;
    }
    std::vector<ERBVermoegensgegenstand*> items;
    if (alt.GetGGWsFeststellung(items) != 0) {
        // A partial list would drop the values of the assets that could not be read.
        hinweis("Die gesondert festgestellten Werte konnten nicht gelesen werden; die Gegenstandswerte wurden nicht geschrieben.");
        return false;
    }
    // Taken from the last calculation and not computed again, so alt and schenkung must be the
    // ones that Rechne worked on.
    in.betrag = m_Ergebnis.steuerwertVermoegen;
    in.datum = schenkung.m_Datum;
    in.schenkungsDatum = alt.m_SchenkungsDatum;
    in.euroMarke = alt.m_BetragInEuro != 0;
    in.gegenueber = gegenueber;
    for (ERBVermoegensgegenstand* item : items)
        if (item) in.posten.push_back({item->m_Wert, item->m_Bezeichnung.Str()});
    const palvorncalc::SchenkungGGWErgebnis r = palvorncalc::SchenkungGGWs(in);
    // Drawn before the check for an empty list, so the hints show even when nothing is written.
    steuercalc::ZeichneIn(m_listHinweise, r.hinweise, m_Formate);
    // Leaving here keeps ErsetzeSchenkungGGWs from being called with an empty list.
    if (r.werte.empty()) return false;
    const int rc = palvorncalc::ErsetzeSchenkungGGWs(projekt, schenkung.m_MandantenNrEigentuemer, schenkung.m_SchenkungsNr, r.werte);
    if (rc == 0) return true;
    // The cause may be empty; the separating space is added only when there is one.
    const std::string ursache = TModulDll::Ursache(rc);
    hinweis("Die Gegenstandswerte der Schenkung konnten nicht gespeichert werden." + (ursache.empty() ? std::string() : " " + ursache));
    return false;
}
