// A details dialog with a client link above its fields: the client number typed (leaving the
// field links the client of that number, or offers the client selection when there is none) or
// chosen from the client selection, and the list of the client's persons, whose choice fills the
// record. Only clients of the open client database are read. What linking and choosing write
// into the record is the dialog's.
#pragma once
#include <string>

#include "FormWahlDialog.h"
#include "PersonAngaben.h"

class CSteuerMandantDialog : public CSteuerFormWahlDialog {
public:
    using CSteuerFormWahlDialog::CSteuerFormWahlDialog;

    void OnFormItemChanged(int id) override;
    void OnFormItemLeft(int id) override;
    void OnFormItemClicked(int id) override;
    void OnValidateMandNr();
    void OnMandantSelection();
    // The person list filled from the linked client (none: empty).
    virtual int DisplayMandant() = 0;
    // The chosen person into the record.
    virtual int DisplayPerson() = 0;

    // The typed client number; 0 for none or for text that is no number.
    static unsigned int Nummer(const std::string& text);

    static constexpr int kMandantNr = 10180, kPerson = 10185, kMandantWahl = 10339;

protected:
    // The client database links are made in; none while nothing may be linked (no record, or
    // the project open for reading only).
    virtual PtBase* MandantenDatenbank() const = 0;
    // The client `nummer`, read into m_Mandant, linked to the record and its persons shown.
    virtual void Verknuepfe(unsigned int nummer) = 0;
    // A number was typed, before anything is read.
    virtual void NummerGetippt(unsigned int /*nummer*/) {}
    // No number: the link is gone (the data copied before stay).
    virtual void Entknuepft() {}
    // The client selection; true with a client chosen.
    virtual bool WaehleMandant(unsigned int& nummer);

    SteuerMandantPersonen m_Mandant;
    // The person list follows also a read that failed or found nothing (it then shows none).
    bool m_bListeNachJedemLesen = false;
};
