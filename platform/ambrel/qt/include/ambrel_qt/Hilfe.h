// The program's own help: German pages (HTML) in the installed help folder, shown in one help
// window with back, forward, contents and a search over all pages. Every form has its page,
// named after its form file ("4F.RRC" -> "4F.html"); windows without a form file name theirs in
// the widget property "hilfeseite". F1 shows the page of the window in front.
#pragma once
#include <functional>
#include <string>

class QWidget;
class QTextBrowser;

// The help folder: VARNEL_HILFE when set, else the folder the modules set, else "Hilfe" beside
// the form folder (both lie beside the module libraries).
void CNSetHilfeOrdner(const std::string& ordner);
std::string CNGetHilfeOrdner();

// The page of a form file ("*erb_1.RRC" -> "ERB_1.html"); empty for no file.
std::string CNHilfeseiteDesFormulars(const std::string& formFile);
// The page of `widget`: the first of it and its parents that names a page (property
// "hilfeseite") or shows a form with a file; empty when none does.
std::string CNHilfeseiteVon(const QWidget* widget);
// The page of the window in front (the modal dialog, else the active window, in it the part
// that has the focus, in a window area the window shown in front); empty when it has none.
std::string CNHilfeseiteVorn();

// Opens the help window at `seite` (a file of the help folder, "#anchor" allowed; empty: the
// contents "index.html") and brings it to the front. False after telling the user when the
// page is not installed. `suchen` puts the cursor in the search field.
bool CNZeigeHilfe(const std::string& seite, bool suchen = false);
// The help window while it is open (else none), and its page view.
QWidget* CNHilfefenster();
QTextBrowser* CNHilfeBrowser();

// The instructions (PDF) of the help folder each have a page of the same text beside them
// ("X.PDF" -> "X.html"), shown in the help window when no PDF viewer is installed.
std::string CNAnleitungsSeite(const std::string& pdf);
// The PDF viewer: true when it took the file. The default opens it with the desktop's viewer
// for PDF, and only when the desktop names one; tests set their own (nullptr: the default).
using CNPdfBetrachter = std::function<bool(const std::string& pfad)>;
void CNSetPdfBetrachter(CNPdfBetrachter betrachter);
bool CNZeigePdf(const std::string& pfad);

// F1 anywhere in the program: the page of the window in front; without one, `ohneSeite` (the
// host asks the active module), else the contents. Installed once with the first form shown.
void CNRichteHilfetasteEin();
void CNSetHilfeOhneSeite(std::function<void()> ohneSeite);
