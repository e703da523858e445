// The gift module's headers (see PalvornKopf.h).
#include "PalvornKopf.h"

#include <QDate>
#include <algorithm>

#include "MandantenSchenkung.h"
#include "SarvikMengen.h"
#include "SchenkStErklAlternative.h"
#include "dervint/StrmFmt.h"
#include "dolmar/DolmarObject.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "law/Rechtsperiode.h"

namespace {

// Gathers what a gift's header needs into one PalvornKopfQuelle and turns that source into three
// forms: the list header, the letter record and the header of the exported sheet. PalvornLeseKopf
// is the step that reads the records; the three builders work on the source alone and can be fed
// one made by hand. The flags m_bMandant, m_bSchenkung and m_bAlternative tell them which parts
// may be shown. GetSchenkStErklAlternative stands beside this path: it picks an alternative by
// name and reports who owns the result.
bool IstHeute(const PtDate& d) {
    const QDate h = QDate::currentDate();
    return !d.IsEmpty() && d.GetYear() == h.year() && d.GetMonth() == h.month() && d.GetDay() == h.day();
}

// "Muster, Max", or "Muster" without a first name.
std::string NameVorname(const std::string& name, const std::string& vorname) { return vorname.empty() ? name : name + ", " + vorname; }

// With a gift whose names are empty the label alone comes back, for example "Zuw.: ". That is not
// an empty string, so FillListKopfFuss still counts a line for it.
std::string Beteiligter(const char* rolle, bool da, const std::string& name, const std::string& vorname) {
    return da ? rolle + NameVorname(name, vorname) : std::string();
}

}  // namespace

PalvornKopfQuelle PalvornLeseKopf(Mandant* mandant, MandantenSchenkung* schenkung, SchenkStErklAlternative* alt) {
    PalvornKopfQuelle q;
    // Has to come before the tax office lookup below, which uses the client number read here.
    if (mandant) q.LiesMandant(*mandant);
    if (schenkung) {
        q.m_bSchenkung = true;
        q.m_nSchenkungsNr = schenkung->m_SchenkungsNr;
        q.m_SchenkerName = schenkung->m_SchenkerName.Str();
        q.m_SchenkerVorname = schenkung->m_SchenkerVorname.Str();
        q.m_BeschenkterName = schenkung->m_BeschenkterName.Str();
        q.m_BeschenkterVorname = schenkung->m_BeschenkterVorname.Str();
    }
    if (alt) {
        q.LiesAlternative(*alt, alt->GetAlternativenBez().Str());
        q.m_Strasse = alt->m_Strasse.Str();
        q.m_SteuerNummer = alt->m_SteuerNummer.Str();
        q.m_SchenkungsDatum = alt->m_SchenkungsDatum;
        // Euro applies if the alternative says so or the gift date lies in the euro period;
        // NeuesRecht is the choice for an empty date. Without an alternative the default, euro,
        // stands.
        q.m_bEuro = alt->m_BetragInEuro != 0 || law::Ab(law::Periode::Euro, alt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
        DolmarTools* tools = GetDolmarTools();
        PtBase* stamm = tools ? tools->GetStammbase(q.m_nMandantenNr) : nullptr;
        Finanzamt* amt = nullptr;
        // Each condition guards the next: `stamm` is non-null only if `tools` is, and the office
        // is used only when the lookup returned 0 and delivered an object. If one fails, the
        // picture stays empty, which means none known.
        if (stamm && !alt->m_FinanzamtID.IsEmpty() && tools->GetFinanzamt(stamm, alt->m_FinanzamtID, amt) == 0 && amt) {
            // The picture is copied into the source's own string before the office is released.
            q.m_SteuerNrBild = amt->GetSteuerNrFormat().Str();
            dolmar::Release(amt);
        }
    }
    return q;
}

// All texts are worked out in locals before `noFill` is looked at, so a call that only measures
// gets the same height as one that fills. `info` is an input as well: its list date takes part in
// both cases.
int FillListKopfFuss(trListKopfFussInfo& info, const PalvornKopfQuelle& q, const std::string& title, const std::string& subtitle,
                     int showAlternative, int noFill, const std::string* alternativeText) {
    // The day of printing stands for the declaration's own date, when it has one.
    PtDate listDatum = info.m_ListDatum;
    // A list date other than today is the caller's choice and stays. Without a form date, today or
    // an empty date stays too.
    if (q.m_bAlternative && (listDatum.IsEmpty() || IstHeute(listDatum)) && !q.m_FormularDatum.IsEmpty()) listDatum = q.m_FormularDatum;

    std::string label;
    // A given text wins even when it is empty, which suppresses the label, and even without an
    // alternative.
    if (alternativeText)
        label = *alternativeText;
    else if (q.m_bAlternative && showAlternative && q.m_AlternativeName != "Standard")
        label = q.m_AlternativeName;

    const std::string zuw = Beteiligter("Zuw.: ", q.m_bSchenkung, q.m_SchenkerName, q.m_SchenkerVorname);
    const std::string erw = Beteiligter("Erw.: ", q.m_bSchenkung, q.m_BeschenkterName, q.m_BeschenkterVorname);
    std::string strasse, plzOrt, amt, az, titel = title;
    if (q.m_bAlternative) {
        strasse = q.m_Strasse;
        // The blank is set only between two filled parts, so a postcode or a town alone gets no
        // stray space.
        plzOrt = q.m_PLZ + (!q.m_PLZ.empty() && !q.m_Ort.empty() ? " " : "") + q.m_Ort;
        if (!q.m_Finanzamt.empty()) amt = "FA: " + q.m_Finanzamt;
        if (!q.m_Aktenzeichen.empty()) az = "AZ: " + q.m_Aktenzeichen;
        if (!q.m_SchenkungsDatum.IsEmpty()) titel += " zum " + StrmFmt(q.m_SchenkungsDatum, 0);
    }

    // The entries of m_Angaben pair up by position (donor with reference, recipient with office,
    // street with alternative), so a blank one must keep its place.
    if (noFill == 0) {
        info.m_Mandant = q.m_bMandant
                             ? "Mandant " + std::to_string(q.m_nMandantenNr) + (q.m_MandantenName.empty() ? "" : " " + q.m_MandantenName)
                             : std::string();
        info.m_ListDatum = listDatum;
        info.m_Alternative = label;
        info.m_Titel = titel;
        info.m_Untertitel = subtitle;
        // Left column, then right column, as the lines under the header on every page.
        info.m_Angaben = {zuw, az, erw, amt, strasse, label.empty() ? std::string() : "Alternative: " + label, plzOrt};
    }
    // The leading 1 is the client line, counted even without a client. Example: donor, recipient,
    // street and town give 5 on the left, title and subtitle 2 in the middle, date, reference and
    // office 3 on the right; the tallest column counts, so the height is 11 + 5 = 16.
    const int links = 1 + !zuw.empty() + !erw.empty() + !strasse.empty() + !plzOrt.empty();
    const int mitte = !titel.empty() + !subtitle.empty();
    const int rechts = !listDatum.IsEmpty() + !az.empty() + !amt.empty() + !label.empty();
    return 11 + std::max({links, mitte, rechts});
}

int GetMandERBSNKInfo(MandERBSNKInfo* info, const PalvornKopfQuelle* q) {
    if (!info || !q || !q->m_bSchenkung || !q->m_bAlternative) return -1;
    info->m_Steuerart = "Schenkungsteuer";
    info->m_nSchenkungsNr = q->m_nSchenkungsNr;
    // No Beteiligter needed here: the check at the top has already made sure of a gift.
    info->m_Name1 = "Schenker: " + NameVorname(q->m_SchenkerName, q->m_SchenkerVorname);
    info->m_Name2 = "Beschenkter: " + NameVorname(q->m_BeschenkterName, q->m_BeschenkterVorname);
    info->m_Datum = StrmFmt(q->m_FormularDatum, 0);
    // The client is not required for success; 0 stands for none.
    info->m_nMandantenNr = q->m_bMandant ? static_cast<long>(q->m_nMandantenNr) : 0;
    info->m_Steuernummer = q->m_Aktenzeichen;
    info->m_Finanzamt = q->m_Finanzamt;
    info->m_cSteuerart = 'N';
    info->m_nSteuerart = 10;
    info->m_Stichtag = q->m_SchenkungsDatum;
    return 0;
}

SteuerDokumentKopf PalvornDokumentKopf(const PalvornKopfQuelle& q) {
    SteuerDokumentKopf k;
    k.m_Titel = "Schenkungsteuerberechnung";  // string 31214
    k.m_StichtagLabel = "Tag der Schenkung";
    k.m_Waehrung = q.m_bEuro ? "Euro" : "DM";
    k.m_Name1 = Beteiligter("Schenker: ", q.m_bSchenkung, q.m_SchenkerName, q.m_SchenkerVorname);
    k.m_Name2 = Beteiligter("Beschenkter: ", q.m_bSchenkung, q.m_BeschenkterName, q.m_BeschenkterVorname);
    if (q.m_bMandant) {
        k.m_Mandantennummer = std::to_string(q.m_nMandantenNr);
        k.m_Mandantenname = q.m_MandantenName;
    }
    if (q.m_bAlternative) {
        // The name "Standard" is not shown, so the field is left unset for it.
        if (q.m_AlternativeName != "Standard") k.m_Alternative = q.m_AlternativeName;
        k.m_Stichtag = StrmFmt(q.m_SchenkungsDatum, 0);
        k.m_Finanzamt = q.m_Finanzamt;
        k.m_Steuernummer = SteuerFormatiereSteuerNr(q.m_SteuerNummer, q.m_SteuerNrBild);
        k.m_Datum = StrmFmt(q.m_FormularDatum, 0);
    }
    return k;
}

SchenkStErklAlternative* GetSchenkStErklAlternative(SchenkStErklAlternative* aktuelle, MandantenSchenkung* schenkung, const PtString& name,
                                                    int& owned) {
    // Set first, so that each way out leaves a defined value.
    owned = 0;
    if (aktuelle && aktuelle->GetAlternativenBez() == name) return aktuelle;
    StSteuerErklaerungsAlternative* gefunden = nullptr;
    if (schenkung && sarvik::AlternativeNachName(schenkung->m_objSetAlternativen, name, gefunden) == 0 && gefunden) {
        // The new record is built from the found object, so this must come before that object is
        // released.
        auto* alt = new SchenkStErklAlternative(gefunden);
        gefunden->Release(-1, -1);  // the database keeps the object; the record is the caller's
        owned = 1;
        return alt;
    }
    // `owned` is 0 here as it is for a match, so a caller who must know whether the name was found
    // has to compare the name of the result.
    return aktuelle;
}
