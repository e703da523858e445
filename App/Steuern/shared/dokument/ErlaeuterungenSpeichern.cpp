// The save step of the explanations (see ErlaeuterungenSpeichern.h).
#include "ErlaeuterungenSpeichern.h"

#include <ctime>

#include "FormularOrdner.h"
#include "KanzleiDialog.h"
#include "dervint/Format.h"
#include "dolmar/Mandant.h"
#include "dolmar/Person.h"
#include "mfc/Afx.h"
#include "mfc/UiService.h"

// Asks for a target file, adds the office's data to a copy of the caller's content and has the
// document written from the template folder, reporting the outcome in a message box or the status
// line. The steps share one error text, and a failed step keeps the later ones from running, so
// the box shows the first failure's reason. The other functions build address fields and a date
// text; the save step does not call them itself.
int SteuerSpeichereErlaeuterungen(const ErlaeuterungInhalt& inhalt, bool tabelle, const std::string& vorschlag,
                                  const std::string& formularOrdner) {
    const std::string filter =
        tabelle ? "OpenDocument-Tabelle (*.ods);;Excel-Arbeitsmappe (*.xlsx)" : "OpenDocument-Text (*.odt);;Word-Dokument (*.docx)";
    const std::string datei = UiService::Get().ChooseSaveFile("Erläuterungen speichern", filter, vorschlag + (tabelle ? ".ods" : ".odt"));
    if (datei.empty()) return kBefehlAusgefuehrt;
    std::string fehler;
    // The office signs the letter with its data (Optionen, Kanzleiangaben).
    ErlaeuterungInhalt mitKanzlei = inhalt;
    Kanzleiangaben k;
    const bool gelesen = kanzlei::Lese(k, &fehler);
    mitKanzlei.m_Felder.insert(mitKanzlei.m_Felder.end(), {{"Kanzlei", k.m_Name},
                                                           {"Ansprechpartner", k.m_Ansprechpartner},
                                                           {"Telefon", k.m_Telefon},
                                                           {"EMail", k.m_EMail},
                                                           {"Beraternummer", k.m_Beraternummer}});
    // After a failed read the folder stays empty, which also skips the writing below and leaves
    // the read's reason in `fehler`.
    const std::string ordner = gelesen ? SteuerVorlagenOrdner(formularOrdner, &fehler) : std::string();
    if (ordner.empty() || SchreibeErlaeuterungen(ordner, mitKanzlei, datei, &fehler) != 0) {
        AfxMessageBox("Die Erläuterungen wurden nicht geschrieben:\n" + (fehler.empty() ? "Der Vorlagenordner ist unbekannt." : fehler),
                      MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    UiService::Get().Statusmeldung("Erläuterungen gespeichert: " + datei);
    return kBefehlAusgefuehrt;
}

std::vector<ErlaeuterungFeld> SteuerBriefAnschrift(const std::string& name, const std::string& vorname, const std::string& strasse,
                                                   const std::string& plz, const std::string& ort) {
    // The blank appears only between two filled parts: "Anna" and "Muster" give "Anna Muster", a
    // town without postcode stands alone.
    return {{"Name1", vorname.empty() ? name
                      : name.empty()  ? vorname
                                      : vorname + " " + name},
            {"Name2", ""},
            {"Strasse", strasse},
            {"PLZOrt", plz + (!plz.empty() && !ort.empty() ? " " : "") + ort}};
}

std::vector<ErlaeuterungFeld> SteuerBriefEmpfaenger(Mandant* mandant) {
    if (!mandant) return {};
    PtString name, vorname, strasse, postfach, plz, ort, land, zusatz;
    PersonenMandant* person = nullptr;
    // The strings are filled before the person is released; without a person they stay empty and
    // the address lines with them.
    if (mandant->GetPersonenMandant(person) == 0 && person) {
        person->getNamen(name, vorname);
        person->getAnschrift(kAnschriftPrivat, strasse, postfach, plz, ort, land, zusatz);
        person->Release(-1, -1);
    }
    // A client without a person record is named as the client list names him.
    if (name.Str().empty()) return SteuerBriefAnschrift(mandant->Getm_Name().Str(), "", strasse.Str(), plz.Str(), ort.Str());
    return SteuerBriefAnschrift(name.Str(), vorname.Str(), strasse.Str(), plz.Str(), ort.Str());
}

std::string SteuerBriefDatum(const std::string& formularDatum) {
    if (!formularDatum.empty()) return formularDatum;
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    if (!localtime_r(&jetzt, &t)) return {};
    // tm counts years from 1900 and months from 0: 124 and 2 become March 2024.
    return dervint::FormatDatum(PtDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday));
}
