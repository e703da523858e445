// What the gift's entry dialogs use of the module object: the current gift declaration
// alternative, whether it is open for reading only, and the refresh of the project tree. Each
// module object owns the environment that answers for it and hands it to the dialogs it opens;
// tests hand their own over a temporary database.
#pragma once

#include <memory>
#include <string>

#include "DialogUmgebung.h"

class SchenkStErklAlternative;
class SchenkSt1;
class MandantenSchenkung;
struct stPerson;
class PtString;
class SchenkMainApp;

class PalvornDialogUmgebung : public DialogUmgebung {
public:
    // The current gift declaration alternative (none without an open gift).
    virtual SchenkStErklAlternative* GetSchenkStErklAlternative() = 0;
    // Rebuilds the module's project tree (securities change what it shows).
    virtual void OnChangeProjektTreeEntries() = 0;

    // The donor of the current gift ("Name, Vorname", address, birth date) and the donor's
    // spouse from the client database, as the benefit sheets offer them for the persons' roles;
    // false without a current gift (both are left as they are).
    virtual bool GetSchenkerUndEhegatte(stPerson& schenker, stPerson& ehegatte);

    // The current gift's record in its owner's gift project (none without a gift).
    virtual MandantenSchenkung* GetMandantenSchenkung();
    // A party of the current gift changes its client from `alt` to `neu` (0: none): the gift's
    // link leaves the gift project of `alt` and joins that of `neu`, both stored in one
    // transaction. 0; or -1 with the German reason in `fehler`, and then no project changed.
    virtual int VerschiebeSchenkung(unsigned alt, unsigned neu, std::string& fehler);

    // Whether the module runs embedded in the online platform, whose own client selection then
    // takes the place of the host's.
    virtual bool IstEingebettet();

    // The recipient's name and first name as the gift names them (false without a gift).
    virtual bool GetBeschenkter(PtString& name, PtString& vorname);

    // The main return record of the current alternative (none without one).
    SchenkSt1* GetSchenkSt1();

protected:
    // The module object the answers above come from (none: every answer is "none").
    virtual SchenkMainApp* Modul() { return nullptr; }
};

// The environment a module object owns: it answers for `modul` (none: for no module object).
std::unique_ptr<PalvornDialogUmgebung> ErzeugeModulUmgebung(SchenkMainApp* modul);
