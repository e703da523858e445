// The report engine's own PDF output: a paint device whose pages go one after the other into one
// PDF file. Each page's drawing is gathered in one buffer that is kept from page to page and
// written, compressed, when the page ends; the fonts are embedded as subsets at the end and the
// text stays extractable. It draws what reports draw: text, lines, rectangles, polygons, paths
// and images in solid colours (no clipping, gradients or transparency).
// Short texts may also be drawn directly (Schrift, Breite, Text), without Qt's text layout: a list
// draws thousands of them, and laying each out costs more than all of the writing.
#pragma once
#include <QPaintDevice>
#include <QSize>
#include <memory>
#include <string>
#include <string_view>

class QColor;
class QFont;
class QIODevice;
class RepPdfMaler;

class RepPdfGeraet final : public QPaintDevice {
public:
    // `ziel`: open for writing; the page size in millimetres; `dpi`: the painter's units per
    // inch; `titel`: the document title.
    RepPdfGeraet(QIODevice* ziel, double breiteMm, double hoeheMm, int dpi, const std::string& titel);
    ~RepPdfGeraet() override;
    RepPdfGeraet(const RepPdfGeraet&) = delete;
    RepPdfGeraet& operator=(const RepPdfGeraet&) = delete;

    QPaintEngine* paintEngine() const override;
    // Ends the page being drawn and begins the next.
    bool NeueSeite();
    // True when a write to the file failed (the file is then incomplete).
    bool Schreibfehler() const;
    // The pages are only laid out to count them and the file is thrown away: its end then
    // embeds no fonts.
    void NurZaehlen();

    // --- text drawn directly ---
    // The vertical measures of a font in device pixels, as Qt's layout takes them.
    struct Masse {
        double oberlaenge = 0, unterlaenge = 0, durchschuss = 0;  // ascent, descent, leading
    };
    // The number of `schrift` for Breite and Text, its measures in `masse`.
    int Schrift(const QFont& schrift, Masse* masse = nullptr);
    // The width of the UTF-8 `text` in device pixels, by the face's advances as the PDF gives
    // them; -1 when a character of it needs Qt's layout (one the face lacks, a control,
    // combining or shaped character).
    double Breite(int schrift, std::string_view text);
    // Draws `text` in `farbe` with its base line starting at (x, y), in device pixels without
    // the painter's transformation; false when it was not drawn (Breite gave -1, no page open).
    bool Text(int schrift, double x, double y, std::string_view text, const QColor& farbe);
    // Draws the text Breite measured last, as Text does; false when that measure gave -1.
    bool Gemessenes(double x, double y, const QColor& farbe);
    // A solid line of width `breite` from (x1, y1) to (x2, y2), as a painter's solid pen draws
    // it, in device pixels without the painter's transformation; false without an open page.
    bool Linie(double x1, double y1, double x2, double y2, double breite, const QColor& farbe);

    // --- what is drawn only at the end ---
    // A page may show what is known only once all pages are drawn (the number of pages): it
    // marks the place with Vormerken, which gives the number of a form the page draws there
    // (0: no page open), and the form is drawn later, between FormAnfang and FormEnde, as the
    // page would have drawn it, by the painter and directly; the page being drawn waits
    // meanwhile. A form left undrawn stays empty.
    int Vormerken();
    bool FormAnfang(int nr);
    bool FormEnde();

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    std::unique_ptr<RepPdfMaler> m_pMaler;
    double m_BreiteMm, m_HoeheMm;
    int m_nDpi;
    QSize m_Pixel;  // the page in device pixels (the painter asks often)
};
