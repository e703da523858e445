// A font as the report engine's PDF embeds it: the glyphs of its characters, their widths, the
// text each glyph stands for (so that the PDF's text can be found and copied), and the font file
// cut down to the glyphs used (a TrueType subset with the glyph numbers kept).
#pragma once
#include <QRawFont>
#include <map>
#include <string>
#include <unordered_map>

class RepPdfSchrift {
public:
    // `raw`: the face at any size; `nr`: the font's number in the PDF's resources (/F<nr>).
    RepPdfSchrift(const QRawFont& raw, int nr);

    int Nr() const { return m_nNr; }
    // The glyph of the character `zeichen` (0 when the face has none); remembers it as used.
    quint32 Glyph(char32_t zeichen);
    // The advance of glyph `g` in thousandths of the font size, as designed and rounded: the
    // width the PDF gives it.
    double Breite(quint32 g);

    // The PDF's font name with its subset tag ("ABCDEF+DejaVuSans-Bold").
    std::string PdfName() const;
    // The /W array of the glyphs used.
    std::string BreitenArray() const;
    // The ToUnicode map of the glyphs used.
    std::string ZuUnicode() const;
    // The font descriptor's measures: "/FontBBox [...] /ItalicAngle 0 /Ascent a /Descent d ...".
    std::string Masse() const;
    // The TrueType file holding the glyphs used (and those they are built from); empty when the
    // face is no TrueType face or its tables cannot be read.
    std::string Teilmenge() const;

private:
    QRawFont m_Raw;
    int m_nNr;
    double m_Em;  // the face's pixel size, for converting its advances
    std::unordered_map<char32_t, quint32> m_Glyph;
    std::map<quint32, std::u32string> m_Text;  // glyph -> the character it stands for
    std::unordered_map<quint32, double> m_Breite;
};
