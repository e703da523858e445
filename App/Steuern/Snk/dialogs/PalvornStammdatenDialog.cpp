// The gift's master-data dialog (see PalvornStammdatenDialog.h).
#include "PalvornStammdatenDialog.h"

#include "MandantenSchenkung.h"
#include "PalvornDialogFormIds.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "dervint/StrmFmt.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "dolmar/Person.h"
#include "mfc/UiService.h"

namespace {
namespace ST = FormIds::SNKSTAMM;

// Shows the client's master data beside the data the gift holds for that client, and copies the
// first into the second on command. The side is found by comparing the project's client number
// with those of donor and recipient, and the person found is both the source of the second text
// and the target of the copy. Display and copy each look up the person again, since the dialog
// keeps nothing but the application pointer. After a copy the open documents are notified and both
// texts are read anew. A missing application, client or person leads to a substitute text or a
// locked button.
std::string StammZeile(const char* label, const std::string& wert) { return std::string(label) + ": " + (wert.empty() ? "-" : wert); }

// An empty date becomes an empty string, which StammZeile then shows as "-".
std::string StammDatum(const PtDate& d) { return d.IsEmpty() ? std::string() : StrmFmt(d, 0); }

// What the client database holds of the client; a part it cannot give is said as such.
std::string LeseStammdaten(SchenkMainApp& app) {
    // Everything below relies on an open client: m is used again for the tax office and the tax
    // number without another test.
    Mandant* m = app.GetMandant();
    if (!m) return "Kein Mandant geöffnet.";
    std::string t = StammZeile("Mandant", std::to_string(m->Getm_MandantenNr()) + " " + m->Getm_Name().Str()) + "\n";
    PersonenMandant* pm = app.GetPersonenMandant();
    PtString strasse, postfach, plz, ort, land, zusatz;
    // A return of 0 means the address was read; pm is tested first because there may be no person
    // data for the client.
    if (pm && pm->getAnschrift(1, strasse, postfach, plz, ort, land, zusatz) == 0) {
        // The space depends on the postal code: "50667" and "Köln" give "50667 Köln", while an
        // empty code gives "Köln" without a leading blank.
        t += StammZeile("Straße", strasse.Str()) + "\n" + StammZeile("Ort", plz.Str() + (plz.IsEmpty() ? "" : " ") + ort.Str()) + "\n";
    } else {
        t += "Anschrift: keine erfasst\n";
    }
    Person* p = nullptr;
    if (pm && pm->GetPerson(p) == 0 && p) {
        t += StammZeile("Geburtsdatum", StammDatum(p->m_Geburtsdatum)) + "\n" + StammZeile("Identifikationsnummer", p->m_SteuerID.Str()) +
             "\n";
        // Released only after its fields have been copied into t; p must not be used below this
        // point.
        p->Release(-1, -1);
    } else {
        t += "Person: keine erfasst\n";
    }
    Finanzamt* amt = nullptr;
    PtBase* stamm = app.GetStammBase();
    std::string amtName;
    // If there is no master database or no main tax office, amtName stays empty and the line reads
    // "Finanzamt: -".
    if (stamm && GetDolmarTools()->Getm_objHauptfinanzamt(stamm, m, amt) == 0 && amt) {
        PtString n1, n2;
        amt->getNamen(n1, n2);
        amtName = n1.Str();
        amt->Release(-1, -1);
    }
    return t + StammZeile("Finanzamt", amtName) + "\n" + StammZeile("Steuernummer", m->Getm_SteuerNr().Str());
}

// The person belongs to the gift alternative, so unlike the objects read in LeseStammdaten it is
// not released here.
std::string LeseSchenkung(const SchenkPerson* p, const std::string& seite) {
    if (!p) return "Der Mandant ist an der Schenkung weder als Schenker noch als Beschenkter beteiligt.";
    return StammZeile("Seite", seite) + "\n" + StammZeile("Straße", p->m_Strasse.Str()) + "\n" +
           StammZeile("Ort", p->m_PLZ.Str() + (p->m_PLZ.IsEmpty() ? "" : " ") + p->m_Ort.Str()) + "\n" +
           StammZeile("Geburtsdatum", StammDatum(p->m_Geburtstag)) + "\n" +
           StammZeile("Identifikationsnummer", p->m_Identifikationsnummer.Str()) + "\n" + StammZeile("Finanzamt", p->m_Finanzamt.Str()) +
           "\n" + StammZeile("Steuernummer", p->m_Steuernummer.Str());
}
}  // namespace

BEGIN_MESSAGE_MAP(CPalvornStammdatenDialog, CTDialog)
ON_COMMAND(ST::Uebernehmen, OnUebernehmen)
END_MESSAGE_MAP()

CPalvornStammdatenDialog::CPalvornStammdatenDialog(SchenkMainApp* app, CWnd* parent) : CTDialog(ST::kFormFile, parent), m_pApp(app) {}

// The donor is compared first, so if donor and recipient both carry the project's number, say 500,
// the donor's side is taken. The returned pointer is borrowed from the alternative. On a missing
// object or no match the result is null and seite keeps its old content.
SchenkPerson* CPalvornStammdatenDialog::Person(std::string* seite) const {
    MandantenSchenkung* s = m_pApp ? m_pApp->GetMandantenSchenkung() : nullptr;
    SchenkStErklAlternative* a = m_pApp ? m_pApp->GetSchenkStErklAlternative() : nullptr;
    SchenkungProjekt* p = m_pApp ? m_pApp->GetSchenkungProjekt() : nullptr;
    if (!s || !a || !p) return nullptr;
    if (s->m_MandantenNrSchenker == p->m_MandantenNr) {
        if (seite) *seite = "Schenker";
        return a->m_pobjSchenker;
    }
    if (s->m_MandantenNrBeschenkter == p->m_MandantenNr) {
        if (seite) *seite = "Beschenkter";
        return a->m_pobjBeschenkter;
    }
    return nullptr;
}

BOOL CPalvornStammdatenDialog::OnInitDialog() {
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Stammdaten");
    Zeige();
    return rc;
}

void CPalvornStammdatenDialog::Zeige() {
    std::string seite;
    SchenkPerson* person = Person(&seite);
    SetFormItemText(ST::Stammdaten, m_pApp ? LeseStammdaten(*m_pApp) : std::string());
    SetFormItemText(ST::Schenkung, LeseSchenkung(person, seite));
    // A missing application counts as read-only, so the hint and the button agree.
    const bool nurLesen = !m_pApp || m_pApp->IsProjektReadOnly();
    SetFormItemText(ST::Hinweis, nurLesen ? "Die Schenkung ist nur zum Lesen geöffnet: die Stammdaten können nicht übernommen werden."
                                          : "Übernommen werden Anschrift, Geburtsdatum, Identifikationsnummer, Finanzamt und Steuernummer; "
                                            "gespeichert wird mit der Schenkung.");
    EnableFormItem(ST::Uebernehmen, person && !nurLesen ? 1 : 0);
}

void CPalvornStammdatenDialog::OnUebernehmen() {
    SchenkPerson* person = Person(nullptr);
    // The conditions of the button are tested again, since the project's state is asked for afresh
    // and not taken from the last display.
    if (!person || !m_pApp || m_pApp->IsProjektReadOnly()) return;
    // The tax office is copied only if the person's data succeeded. A failure is reported but does
    // not end the method: what was already copied stays in the person, and the views are still
    // refreshed.
    if (m_pApp->CopyBasisToSchenkPersonenMandant(person) != 0 || m_pApp->CopyBasisToSchenkFinanzamt(person) != 0) {
        UiService::Get().MessageBox("Die Stammdaten konnten nicht vollständig übernommen werden.", "Stammdaten", MB_OK | MB_ICONWARNING);
    }
    person->m_PersonAuswahl = 0;
    // The open forms show the person's new data.
    m_pApp->NotifyAllDocs(3, 0);
    Zeige();
}

// Reads the form item, so it returns what Zeige last wrote, not the current data.
std::string CPalvornStammdatenDialog::StammdatenText() const { return GetFormItemText(ST::Stammdaten); }
std::string CPalvornStammdatenDialog::SchenkungText() const { return GetFormItemText(ST::Schenkung); }
