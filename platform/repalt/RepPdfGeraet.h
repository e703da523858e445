// The report engine's own PDF output: a paint device whose pages go one after the other into one
// PDF file. Each page's drawing is gathered in one buffer that is kept from page to page and
// written, compressed, when the page ends; the fonts are embedded as subsets at the end and the
// text stays extractable. It draws what reports draw: text, lines, rectangles, polygons, paths
// and images in solid colours (no clipping, gradients or transparency).
#pragma once
#include <QPaintDevice>
#include <QSize>
#include <memory>
#include <string>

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

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    std::unique_ptr<RepPdfMaler> m_pMaler;
    double m_BreiteMm, m_HoeheMm;
    int m_nDpi;
    QSize m_Pixel;  // the page in device pixels (the painter asks often)
};
