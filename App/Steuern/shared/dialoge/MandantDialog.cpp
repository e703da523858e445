// The client link of a details dialog.
#include "MandantDialog.h"

#include <cstdlib>

#include "kavrel/Bankverbindung.h"
#include "mfc/UiService.h"

unsigned int CSteuerMandantDialog::Nummer(const std::string& text) {
    // Accepts digits and spaces only: " 123 " gives 123, while "12a" or "-5" gives 0, which
    // callers treat as no number.
    if (text.empty() || text.find_first_not_of("0123456789 ") != std::string::npos) return 0;
    return static_cast<unsigned int>(std::strtoul(text.c_str(), nullptr, 10));
}

void CSteuerMandantDialog::OnFormItemChanged(int id) {
    if (id == kPerson) DisplayPerson();
}

void CSteuerMandantDialog::OnFormItemLeft(int id) {
    if (id == kMandantNr) OnValidateMandNr();
}

void CSteuerMandantDialog::OnFormItemClicked(int id) {
    if (id == kMandantWahl) OnMandantSelection();
}

void CSteuerMandantDialog::OnValidateMandNr() {
    PtBase* db = MandantenDatenbank();
    if (!db) return;
    const unsigned int nr = Nummer(GetFormItemText(kMandantNr));
    NummerGetippt(nr);
    if (nr == 0) {
        // The person list is refreshed only if there was a link to remove; Entknuepft is called in
        // either case.
        if (m_Mandant.IstVerknuepft()) {
            m_Mandant.Leere();
            DisplayMandant();
        }
        Entknuepft();
        return;
    }
    // Merely leaving the field with the linked number must not link again, as Verknuepfe would
    // write into the record once more.
    if (m_Mandant.IstVerknuepft() && nr == m_Mandant.Nummer()) return;
    bool gefunden = false;
    const benvar::Status s = m_Mandant.Lies(db, nr, gefunden);
    if (!s.ok()) {
        AfxMessageBox("Der Mandant " + std::to_string(nr) + " konnte nicht gelesen werden.\n" + s.message, MB_OK | MB_ICONWARNING);
        if (m_bListeNachJedemLesen) DisplayMandant();
        return;
    }
    if (gefunden) {
        Verknuepfe(nr);
        return;
    }
    if (m_bListeNachJedemLesen) DisplayMandant();
    // The number is valid but no client bears it, so the selection is offered instead.
    OnMandantSelection();
}

bool CSteuerMandantDialog::WaehleMandant(unsigned int& nummer) {
    // The selection returns 0 when a client was chosen.
    return kavrel::StarteMandantenAuswahl(this, MandantenDatenbank(), nummer) == 0;
}

void CSteuerMandantDialog::OnMandantSelection() {
    PtBase* db = MandantenDatenbank();
    if (!db) return;
    unsigned int nr = 0;
    bool gefunden = false;
    // The conditions run in order: Lies is reached only with a chosen number and fills m_Mandant,
    // which Verknuepfe relies on.
    if (!WaehleMandant(nr) || nr == 0 || !m_Mandant.Lies(db, nr, gefunden).ok() || !gefunden) {
        // Nothing chosen: no client is linked, the typed number stays in the field.
        SetFocus(kMandantNr);
        return;
    }
    Verknuepfe(nr);
}
