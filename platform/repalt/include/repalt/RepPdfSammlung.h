// One PDF file that several reports print into one after the other (the batch print of a job):
// each report's pages follow the pages before it. The file appears only whole, when the
// collection is closed; a collection dropped without closing leaves nothing.
#pragma once
#include <memory>
#include <string>

class QPainter;
class QPdfWriter;

class RepPdfSammlung {
public:
    // `datei`: the PDF written; `titel`: its document title.
    RepPdfSammlung(std::string datei, std::string titel);
    ~RepPdfSammlung();
    RepPdfSammlung(const RepPdfSammlung&) = delete;
    RepPdfSammlung& operator=(const RepPdfSammlung&) = delete;

    // Opens the file aside its name; false with the German reason.
    bool Beginne(std::string& fehler);
    // Ends the file and moves it into place; false with the reason (nothing is left then).
    bool Abschliessen(std::string& fehler);

    bool IstOffen() const;
    // The pages printed into the collection so far.
    int GetSeiten() const { return m_nSeiten; }

    // For the engine: the writer and painter of the open file, and the pages a report added.
    QPdfWriter* Writer() const;
    QPainter* Painter() const;
    void SeitenGedruckt(int n) { m_nSeiten += n; }

    // Lays out the pages of `pdf` as the collection's: A4 upright without margins, 600 dots per
    // inch. A form printed into a file of its own uses it too, so that its pages are the same as
    // in a collection.
    static void Seitenformat(QPdfWriter& pdf);

private:
    struct Impl;
    std::unique_ptr<Impl> m_p;
    std::string m_Datei, m_Titel;
    int m_nSeiten = 0;
};
