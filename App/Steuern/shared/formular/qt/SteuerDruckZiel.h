// What the prints of the main return and of the annexes share: a form page drawn from the form
// file's dialog units on A4, and the way to the target (a PDF file, a printer, the preview).
#pragma once
#include <QString>
#include <functional>
#include <string>

#include "repalt/Repalt.h"

class CNFormView;
class QPainter;
class QPagedPaintDevice;

// Draws the page `view` shows, with its values, on `p` in the printable rectangle of `device`: the
// title above, the footer "Kein amtlicher Vordruck" and "Seite `seite` von `seiten`" below.
void SteuerZeichneFormularseite(QPainter& p, QPagedPaintDevice& device, const CNFormView& view, const std::string& titel, int seite,
                                int seiten);

// Draws lines of text (a computation's figures and hints) as a page like a form page: the title
// above, each line below the other, wrapped where it is too long, and the same footer.
void SteuerZeichneTextseite(QPainter& p, QPagedPaintDevice& device, const std::string& titel, const std::string& text, int seite,
                            int seiten);

// Prints with `drucke` on the device of `ziel`: a PDF file (written beside the target and moved
// into place only when complete), a printer (the print dialog first when the target names
// none) or the preview. `titel` names the document, `vorschau` the preview window. 1 when
// printed, 0 when not (`fehler` says why where `drucke` or the file does), -1 when it stopped
// before anything was printed (no file named, the dialog cancelled, no widgets): the caller
// leaves at once. A PDF collection is no target here: 0.
int SteuerDruckeAufZiel(const PrinterInfo& ziel, const QString& titel, const QString& vorschau,
                        const std::function<bool(QPagedPaintDevice&)>& drucke, std::string* fehler);
