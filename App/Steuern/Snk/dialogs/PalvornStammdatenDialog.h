// The master data of the gift's client (command "Stammdaten"): what the client database holds of
// the client (address, birth date, identification number, tax office and tax number) beside what
// the gift holds for the client's side, donor or recipient. "Stammdaten übernehmen" writes the
// master data into the gift's person anew (a new gift takes them once, by itself); the change is
// stored with the next save of the gift, as every change of its forms.
#pragma once
#include <string>

#include "dervint/TDialog.h"

class SchenkMainApp;
class SchenkPerson;

class CPalvornStammdatenDialog : public CTDialog {
public:
    CPalvornStammdatenDialog(SchenkMainApp* app, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnUebernehmen();

    // The two columns as shown (tests read them).
    std::string StammdatenText() const;
    std::string SchenkungText() const;

private:
    SchenkPerson* Person(std::string* seite) const;
    void Zeige();

    SchenkMainApp* m_pApp;
    DECLARE_MESSAGE_MAP()
};
