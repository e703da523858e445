// The help of the tax modules: the help folder of the installation, the help file of a module
// shown as our own pages, and the display the desktop program registers for them.
#pragma once
#include <functional>
#include <string>

class CWnd;

// The commands a help file is opened with.
constexpr unsigned HELP_CONTENTS = 3;
constexpr unsigned HELP_PARTIALKEY = 261;

// The help folder (with a trailing "/" when `mitTrenner`): VARNEL_HILFE when set, else the one
// the module set, else empty.
std::string GetSteuHilfeDirectory(bool mitTrenner);
void SetSteuHilfeDirectory(const std::string& ordner);

// The page that stands for a module's help file: its name in capitals with ".html"
// ("SchenkSt.HLP" -> "SCHENKST.html"), the contents of that module and law.
std::string SteuernHilfeSeite(const std::string& hilfedatei);

// Shows help file `hilfedatei`: HELP_CONTENTS its contents page, HELP_PARTIALKEY the same page
// with the cursor in the search field. Nothing without a main window or a display; 1 when
// shown, 0 otherwise.
int SteuernPDFHelp(CWnd* hauptfenster, const std::string& hilfedatei, unsigned befehl, const void* daten);

// The display of the desktop program: shows `seite` of the help folder (searching when
// `suchen`); false when it could not.
using SteuernHilfeAnzeige = std::function<bool(const std::string& seite, bool suchen)>;
void SetSteuernHilfeAnzeige(SteuernHilfeAnzeige anzeige);
