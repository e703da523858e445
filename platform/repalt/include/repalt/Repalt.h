// The report engine: a report loads a template by name, fills named cells and prints named
// objects page by page; the engine paginates, draws the list header and footer and writes to a
// PDF file, a printer or the print preview through Qt's printing support. Reports derive from
// ToReport and override PgPaint (once per page), PrePrint and PostPrint.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "odb/PtDate.h"
#include "repalt/RepTemplate.h"

namespace benvar {
class Ausgabenlauf;
}
class CWnd;
class QColor;
class QPainter;
class QPaintDevice;
class QRectF;
class QPrinter;
class RepPdfGeraet;
class RepPdfSammlung;

// Where a report goes. Without a PrinterInfo a report goes nowhere (Go then says so and
// returns 0).
struct PrinterInfo {
    enum Art { Pdf, Drucker, Vorschau, Sammlung };
    Art m_Art = Pdf;
    std::string m_PdfDatei;                 // Art Pdf: the file written
    RepPdfSammlung* m_pSammlung = nullptr;  // Art Sammlung: the open PDF the pages are added to
    QPrinter* m_pPrinter = nullptr;         // Art Drucker: a printer the caller has set up; none: the default printer
    std::string m_DocName;                  // document name for the print queue and the PDF title
    // Art Pdf: the run whose files appear together, when the PDF is one of them (null: none).
    benvar::Ausgabenlauf* m_pLauf = nullptr;
};

// Header and footer of a printed list (the host's list header record): title lines, client,
// date of the list. In the page text of the footer "%u" is the page number and "%n" the number
// of pages: into a PDF file the engine draws the page texts once the last page is done; for a
// printer, the preview and a collection it runs the report once more beforehand to count the
// pages, so a report that uses "%n" starts its own state afresh in PrePrint.
struct trListKopfFussInfo {
    std::string m_Titel;
    std::string m_Untertitel;
    std::string m_Mandant;      // "4711 Muster, Erika"; empty without a client
    std::string m_Alternative;  // declaration alternative, if the list names one
    PtDate m_ListDatum;         // empty: the day of printing
    std::string m_Seitentext = "Seite %u";
    // Lines that name the case ("Todestag: 01.02.2023"), printed under the header on every page
    // in two columns; empty lines are left out.
    std::vector<std::string> m_Angaben;
};

// The engine's object chain. Only ToReport is used by reports; the bases carry the link and
// object identity of the engine. Names beginning with an underscore and a capital are the
// compiler's, so the engine's innermost object base is RepObjBasis.
class DLink {
public:
    virtual ~DLink() = default;
};
class RepObjBasis : public DLink {};
class RepObj : public RepObjBasis {};
class Report : public RepObj {};

// The text type of the engine's text member.
using RepStr = std::string;

class ToReport : public Report {
public:
    // `parent` owns a preview dialog; `printer` says where the report goes (copied).
    ToReport(CWnd* parent, const PrinterInfo* printer, int);
    ~ToReport() override;
    ToReport(const ToReport&) = delete;
    ToReport& operator=(const ToReport&) = delete;

    // Loads the template and keeps the header record; 0 when the template is found and valid.
    // The values `a`..`d` are passed through from the module (print settings), `mandant` is the
    // client number (0 without one).
    int Init(const std::string& templateName, int, int a, int b, int, unsigned mandant, int, const trListKopfFussInfo* kopf, int,
             const std::string& listTitel = {});
    // Runs the report: PrePrint, PgPaint once per page until a page completes, PostPrint.
    // Nonzero when printed.
    int Go(int, int);

    // --- operations of the hooks ---
    RepObjDef* FindObj(const std::string& name);
    // 0: top spacer; 1: list area (the space left between the spacers); 2: bottom spacer.
    void Arrange(RepObjDef* obj, int art);
    // Writes text into a named cell of `obj` (or of any object when `obj` is null).
    int Set(RepObjDef* obj, const std::string& cell, const std::string& text, int = 1);
    int Set(const std::string& cell, const std::string& text, int x = 1) { return Set(nullptr, cell, text, x); }
    // Prints the object: 1 for list areas and rows, 0 for spacers. 0 when it no longer fits on
    // the page: the page is then full, and Go starts another page after this one.
    int PrintObj(RepObjDef* obj, int art);
    void ClearObj(RepObjDef* obj);
    void PrintListKopf();
    void PrintListFuss();
    // Ends the page. `weiter` nonzero asks for a further page even when nothing overflowed
    // (a forced page break).
    void PrintPage(int weiter, int);

    // --- virtual operations (the slots reports may override) ---
    virtual void Output() {}
    virtual void Clear() {}
    virtual void InsFont() {}
    virtual void CreateVarColumns() {}
    virtual std::string Translate(const std::string& s) { return s; }
    virtual int PgPaint() = 0;
    virtual void Error(const std::string& text);
    virtual void PrintError(const std::string& text) { Error(text); }
    virtual void PrintError(int code, const std::string& a, const std::string& b, const std::string& c);
    virtual void PrintError() { Error("Fehler beim Drucken"); }
    virtual int PrePrint() { return 1; }
    virtual void PostPrint() {}

    // The engine's text member (the print request's second text).
    RepStr m_RepStr;

    // State for reports and tests.
    int GetSeite() const { return m_nSeite; }
    int GetSeitenzahl() const { return m_nSeitenzahl; }
    const std::vector<std::string>& GetFehler() const { return m_Fehler; }
    const RepTemplate* GetTemplate() const { return m_pTemplate.get(); }
    const trListKopfFussInfo& GetKopf() const { return m_Kopf; }
    // Adds a line to the case's identity lines under the header, unless it is there already.
    void AddAngabe(const std::string& zeile);
    const std::string& GetListTitel() const { return m_ListTitel; }
    void SetListTitel(const std::string& titel) { m_ListTitel = titel; }
    unsigned GetMandantenNr() const { return m_nMandant; }
    // The painter of the page being printed (only inside PgPaint).
    QPainter* GetPainter() const { return m_pPainter; }
    // Printable area of the current page in millimetres (after header, footer and spacers).
    double GetObenMm() const { return m_Oben; }
    double GetUntenMm() const { return m_Unten; }
    double GetLinksMm() const;
    double GetBreiteMm() const;
    // For reports that draw free content: reserves `hoeheMm` at the cursor; false (and the page
    // counts as full) when it does not fit. `y` receives the top of the reserved space.
    bool Reserviere(double hoeheMm, double& y);
    double MmZuPunkt() const { return m_dPunktJeMm; }
    // True while the pages are being counted ("%n" on a printer, the preview or a collection):
    // the run lays the pages out as the real one will, but nothing is seen, so a report need not
    // draw.
    bool Zaehlt() const { return m_bZaehlt; }
    // The number of page runs begun so far; the real run after a count has the count's number
    // plus one, so a report can keep what it measured in the count for it.
    int GetLauf() const { return m_nLauf; }
    // Draws a one-line text in the engine's font (plain or bold) at its base line (x, y), in
    // device pixels, straight into the run's own PDF, without Qt's text layout; false when the
    // run does not write its own PDF or the text needs the layout: the caller then draws it.
    bool TextDirekt(bool fett, double x, double y, std::string_view text, const QColor& farbe);

private:
    // `neueSeite` ends a page of `device` and begins the next. `painter`: one already open on
    // `device` (a collection), else the run opens its own.
    int Lauf(QPaintDevice* device, const std::function<bool()>& neueSeite, QPainter* painter = nullptr);
    // One run of the page loop on `device`; false when PrePrint refused.
    bool Seitenlauf(QPaintDevice* device, const std::function<bool()>& neueSeite, QPainter& p);
    // The number of pages the report fills on a device of the given resolution, laid out on
    // a PDF in memory; 0 when that fails.
    int ZaehleSeiten(int dpi);
    void ZeichneObjekt(const RepObjDef& obj, double y, bool nurOben, bool nurUnten);
    void ZeichneZelle(const RepZelleDef& z, double y, const std::string& text);
    // The cell's text without its rule.
    void ZeichneText(const RepZelleDef& z, double y, const std::string& text);
    QRectF Zellenrechteck(const RepZelleDef& z, double y) const;  // in device pixels
    void SeitentexteNachtragen();
    // Draws the cell's text straight into the engine's own PDF, laid out here by the face's
    // advances (lines at '\n', wrapped at spaces, aligned in the box as Qt's layout does);
    // false when it must go through Qt's layout (another device, a character the face lacks).
    bool DirektZelle(const RepZelleDef& z, double x, double y, double breite, double hoehe, const std::string& text);
    std::string Seitentext() const;

    PrinterInfo m_Printer;
    CWnd* m_pParent;
    std::unique_ptr<RepTemplate> m_pTemplate;
    trListKopfFussInfo m_Kopf;
    std::string m_Datum;  // the header's date of the run
    unsigned m_nMandant = 0;
    std::string m_ListTitel;
    QPainter* m_pPainter = nullptr;
    double m_dPunktJeMm = 1;
    int m_nSeite = 0, m_nSeitenzahl = 0;
    int m_nSeitenGesamt = 0;         // known total for "%n"; 0 while counting
    double m_Oben = 0, m_Unten = 0;  // free band of the page (mm from the top edge)
    double m_ListeUnten = 0;         // bottom of the arranged list area
    RepObjDef* m_pListe = nullptr;
    bool m_bVoll = false, m_bWeiter = false, m_bGedruckt = false;
    bool m_bZaehlt = false;
    bool m_bNeueSeiteZuerst = false;  // the device holds pages of an earlier report
    // The run's own PDF writer, when cells go to it directly, and its fonts for them (plain
    // and bold) with their measures in device pixels.
    struct DirektSchrift {
        int nr = -1;
        double oberlaenge = 0, zeile = 0, durchschuss = 0, leer = 0;  // ascent, line height, leading, a space's width
    };
    RepPdfGeraet* m_pPdf = nullptr;
    DirektSchrift m_Direkt[2];
    struct DirektZeile {
        size_t von, bis;  // bytes of the cell's text
        double breite;
    };
    std::vector<DirektZeile> m_DirektZeilen;  // the lines of the cell being drawn, kept from cell to cell
    int m_nLauf = 0;
    std::vector<std::string> m_Fehler;
    // "%n" into the engine's own PDF: the page texts are drawn once the last page is known, each
    // into the place its page left for it.
    bool m_bGesamtAmEnde = false;
    const RepZelleDef* m_pSeitenzelle = nullptr;  // the page text's cell of the object being drawn
    struct Nachtrag {
        const RepZelleDef* zelle;
        double y;  // the object's top, mm
        int seite, form;
    };
    std::vector<Nachtrag> m_Nachtraege;
};
