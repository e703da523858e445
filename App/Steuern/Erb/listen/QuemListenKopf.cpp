// Filling the list header record from the module's client, project year and declaration
// alternative. The left column names the project and the address, the right one the file
// reference, the tax office and the alternative; the engine prints both under the title.
#include "QuemListenKopf.h"

#include <QDate>
#include <algorithm>
#include <memory>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "QuemListenAlternative.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"
#include "tolvane/StFormularDatum.h"

namespace {

bool IstHeute(const PtDate& d) {
    const QDate h = QDate::currentDate();
    return !d.IsEmpty() && d.GetYear() == h.year() && d.GetMonth() == h.month() && d.GetDay() == h.day();
}

}  // namespace

void SetListKopfTitel(trListKopfFussInfo& info, const std::string& title, const std::string& subtitle) {
    info.m_Titel = title;
    info.m_Untertitel = subtitle;
}

void BuildListKopfTitle(PtString& out, const std::string& text, const PtDate& date) {
    out = date.IsEmpty() ? text : text + " zum " + StrmFmt(date, 0);
}

int FuelleListKopf(trListKopfFussInfo& info, const ListKopfQuelle& q, const std::string& title, const std::string& subtitle,
                   int showAlternative, int noFill, const std::string* alternativeText) {
    if (!q.m_bMandant) return 0;
    PtDate listDatum = info.m_ListDatum;
    if (q.m_bAlternative && IstHeute(listDatum) && !q.m_FormularDatum.IsEmpty()) listDatum = q.m_FormularDatum;

    std::string label;
    if (alternativeText)
        label = *alternativeText;
    else if (q.m_bAlternative && showAlternative && q.m_AlternativeName != "Standard")
        label = q.m_AlternativeName;

    std::string projekt;
    if (q.m_bAlternative && q.m_bProjektVj) {
        projekt = q.m_Bezeichnung1;
        if (!q.m_Bezeichnung2.empty()) projekt += ", " + q.m_Bezeichnung2;
    }
    std::string strasse, plzOrt, amt, az;
    PtDate stichtag;
    if (q.m_bAlternative) {
        strasse = q.m_StrasseHausNr;
        if (!q.m_PLZ.empty() || !q.m_Ort.empty()) plzOrt = q.m_PLZ + " " + q.m_Ort;
        if (!q.m_Finanzamt.empty()) amt = "FA: " + q.m_Finanzamt;
        if (!q.m_Aktenzeichen.empty()) az = "AZ: " + q.m_Aktenzeichen;
        stichtag = q.m_Besteuerungszeitpunkt;
    }
    PtString titel;
    BuildListKopfTitle(titel, title, stichtag);

    if (noFill == 0) {
        info.m_Mandant = std::to_string(q.m_nMandantenNr) + (q.m_MandantenName.empty() ? "" : " " + q.m_MandantenName);
        info.m_ListDatum = listDatum;
        info.m_Alternative = label;
        info.m_Titel = titel.Str();
        info.m_Untertitel = subtitle;
        // Left column, then right column, as the identity lines under the header.
        info.m_Angaben = {projekt, az, strasse, amt, plzOrt, label.empty() ? std::string() : "Alternative: " + label};
        // Every page says how many there are.
        info.m_Seitentext = "Seite %u von %n";
    }
    const int links = 1 + !projekt.empty() + !strasse.empty() + !plzOrt.empty();
    const int mitte = !titel.IsEmpty() + !subtitle.empty();
    const int rechts = !listDatum.IsEmpty() + !az.empty() + !amt.empty() + !label.empty();
    return 11 + std::max({links, mitte, rechts});
}

int FillListKopfFuss(trListKopfFussInfo& info, const std::string& title, const std::string& subtitle, ERBStErklAlternative* alternative,
                     int useStandard, int noFill, int showAlternative, const std::string* alternativeText) {
    return FillListKopfFuss(GetERBApp(), info, title, subtitle, alternative, useStandard, noFill, showAlternative, alternativeText);
}

int FillListKopfFuss(ERBMainApp* app, trListKopfFussInfo& info, const std::string& title, const std::string& subtitle,
                     ERBStErklAlternative* alternative, int useStandard, int noFill, int showAlternative,
                     const std::string* alternativeText) {
    if (!app || !app->GetMandant()) return 0;
    ListKopfQuelle q;
    q.m_bMandant = true;
    q.m_nMandantenNr = static_cast<unsigned>(app->GetMandant()->Getm_MandantenNr());
    q.m_MandantenName = app->GetMandant()->Getm_Name().Str();
    std::unique_ptr<ERBStErklAlternative> eigene;
    ERBStErklAlternative* alt = alternative;
    std::string name;
    if (!alt && useStandard) {
        int created = 0;
        alt = GetERBStErklAlternative(app, PtString("Standard"), created);
        if (created) eigene.reset(alt);
        if (alt) name = "Standard";
    } else if (!alt) {
        alt = app->GetERBStErklAlternative();
    }
    if (alt && name.empty() && app->GetAlternativeObject() && alt == app->GetERBStErklAlternative())
        name = app->GetAlternativeObject()->GetAlternativenBez().Str();
    if (alt) {
        q.m_bAlternative = true;
        q.m_AlternativeName = name;
        q.m_StrasseHausNr = alt->m_StrasseHausNr.Str();
        q.m_PLZ = alt->m_PLZ.Str();
        q.m_Ort = alt->m_Ort.Str();
        q.m_Finanzamt = alt->m_Finanzamt.Str();
        q.m_Aktenzeichen = alt->m_Aktenzeichen.Str();
        q.m_Besteuerungszeitpunkt = alt->m_Besteuerungszeitpunkt;
        q.m_FormularDatum = alt->m_FormularDatum.m_Datum;
    }
    if (MandantenProjektVj* vj = app->GetMandantenProjektVj()) {
        q.m_bProjektVj = true;
        q.m_Bezeichnung1 = vj->Getm_MandantName().Str();
        q.m_Bezeichnung2 = vj->Getm_TitelVorname().Str();
    }
    return FuelleListKopf(info, q, title, subtitle, showAlternative, noFill, alternativeText);
}

int FillKopfFussGebuehrenvorschlag(trListKopfFussInfo& info) {
    return FillListKopfFuss(info, "Erbschaftsteuer", "", nullptr, 1, 0, 0, nullptr);
}
