// Filling the list header record from what a module read. The left column names the project and
// the address, the right one the file reference, the tax office and the alternative; the engine
// prints both under the title.
#include "ListenKopf.h"

#include <QDate>
#include <algorithm>

#include "dervint/StrmFmt.h"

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
