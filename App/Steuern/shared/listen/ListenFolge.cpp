// Number notation and row building of the lists made of sections.
#include "ListenFolge.h"

#include <cmath>

#include "Blatt.h"
#include "SteuerDokument.h"
#include "dervint/StrmFmt.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"

namespace steuerlisten {

// Formats numbers and dates for the section lists and appends their rows. Headings and rows go to
// the end of a part; a heading's index links the rows to it, which is why rows may be removed only
// at the end. The remarks list and the sublists are built on the same row type, and amounts are
// turned into text here while a separate number on the row feeds the list's sum.
std::string Betrag(double v) { return StrmFmt(v, 1, 0); }

// Anything within half a cent of a whole euro prints without decimals: 1,200.004 as whole euros,
// 1,200.50 with two decimals.
std::string Zahl(double v) { return std::fabs(v - std::round(v)) < 0.005 ? StrmFmt(std::round(v), 1, 0) : StrmFmt(v, 1, 2); }

std::string Dn(double v, int n) { return StrmFmt(v, 1, n); }

std::string Datum(const PtDate& d) { return StrmFmt(d, 0); }

void FinanzamtVon(const PtString& finanzamtID, const PtString& aktenzeichen, std::string& name, std::string& nummer) {
    DolmarTools* tools = GetDolmarTools();
    PtBase* stamm = tools ? tools->GetStammbase() : nullptr;
    Finanzamt* amt = nullptr;
    // The checks run left to right, each relying on the one before. Every failure leaves before an
    // output is written, so a name the caller passed in survives as the fallback.
    if (!tools || !stamm || finanzamtID.IsEmpty() || tools->GetFinanzamt(stamm, finanzamtID, amt) != 0 || !amt) return;
    PtString n1, n2;
    amt->getNamen(n1, n2);
    name = n1.Str();
    nummer = SteuerFormatiereSteuerNr(aktenzeichen.Str(), amt->GetSteuerNrFormat().Str());
    // The office is released last, after its names and its tax number format have been read.
    dolmar::Release(amt);
}

std::string Vorlaeufig(const std::string& hinweis, bool angabe) { return steuercalc::VorlaeufigerWert(hinweis, angabe); }

void Zeile(ListenInhalt& out, Zellen zellen, double wert) {
    ListenZeile z;
    for (const auto& c : zellen) z.Zelle(c.first, c.second);
    z.m_dWert = wert;
    out.m_Teile.at(0).m_Zeilen.push_back(std::move(z));
}

// Returns an index, not a pointer: the row vector may reallocate as it grows, while the index
// stays right because rows are only appended.
int Folge::Kopf(const std::string& objekt, Zellen zellen, int ueber) {
    ListenZeile z;
    z.m_Objekt = objekt;
    z.m_nKopf = ueber;
    for (const auto& c : zellen) z.Zelle(c.first, c.second);
    m_Teil.m_Zeilen.push_back(std::move(z));
    return static_cast<int>(m_Teil.m_Zeilen.size()) - 1;
}

void Folge::Zeile(const std::string& objekt, Zellen zellen, int kopf, double wert) {
    ListenZeile z;
    z.m_Objekt = objekt;
    z.m_nKopf = kopf;
    z.m_dWert = wert;
    for (const auto& c : zellen) z.Zelle(c.first, c.second);
    m_Teil.m_Zeilen.push_back(std::move(z));
}

// at(0) throws if the list has no part, which is why Zeile can index the first part unchecked.
Antragsliste::Antragsliste(ListenInhalt& out) : m_Out(out) {
    out.m_Teile.at(0).m_Titel = {{"Titel 1", "Aufstellung der Bemerkungen/Anträge"}, {"Titel 2", "Art"}, {"Titel 3", "Wert"}};
    out.m_SummeZelle = "Summe Sp 2";
    out.m_bSummeLeer = true;
}

void Antragsliste::Zeile(const std::string& text, const double* betrag) {
    constexpr size_t kHoechstens = 230;
    std::string s = text;
    if (s.size() > kHoechstens) {
        // s[n] is the first byte to be cut off. If it continues a UTF-8 character, n moves back to
        // that character's start: with "ü" on bytes 229 and 230 the text ends before byte 229. The
        // mark is added on top of the 230 bytes.
        size_t n = kHoechstens;
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // not inside a character
        s = s.substr(0, n) + " … (gekürzt)";
    }
    ListenZeile z;
    z.Zelle("Spalte 1", s);
    if (betrag) z.Zelle("Spalte 2", Betrag(*betrag));
    m_Out.m_Teile[0].m_Zeilen.push_back(std::move(z));
}

std::string Antragsliste::MitText(const std::string& text, const PtString& eigene) {
    return eigene.IsEmpty() ? text : text + " - " + eigene.Str();
}

void Antragsliste::SonstigeBefreiung(const double& betrag, const PtString& text) {
    // The amount decides: the user's words without an amount give no row, unlike the tax already
    // paid below, where words alone are enough and 0 is printed.
    if (betrag != 0) Zeile(MitText("Sonstige Steuerbefreiungen", text), &betrag);
}

void Antragsliste::Verzicht13a19a(bool verzichtet) {
    if (verzichtet) Zeile("§§ 13a, 19a ErbStG werden nicht in Anspruch genommen", nullptr);
}

void Antragsliste::Progressionsvorbehalt(bool beantragt, const PtString& bezeichnung, const PtString& staat, const double& wert) {
    if (!beantragt) return;
    // The value stands at the end of the text and could be lost when a long designation is cut;
    // the amount column still shows it.
    Zeile("Progressionsvorbehalt bei steuerfreiem Auslandsvermögen (§ 19(2) ErbStG) " + bezeichnung.Str() + "  Staat: " + staat.Str() +
              "  Wert: " + Betrag(wert),
          &wert);
}

void Antragsliste::BereitsEntrichtet(const double& betrag, const PtString& text) {
    if (betrag != 0 || !text.IsEmpty()) Zeile(MitText("Bereits entrichtete Steuer", text), &betrag);
}

void Folge::OhneLeerenKopf(int kopf) {
    // Works if called right after the block is finished. A heading at 4 in a part of 5 rows is
    // removed, with 6 rows it stays. Subheadings count as rows, so inner empty ones have to be
    // taken out first.
    if (static_cast<int>(m_Teil.m_Zeilen.size()) == kopf + 1) m_Teil.m_Zeilen.pop_back();
}

void DruckeSubliste(Folge& f, int ueber, const Subliste& s, const Postenliste& zeilen) {
    if (zeilen.empty()) return;
    const int kopf = f.Kopf("Subliste", {{"Titel 1", s.titel1}, {"Titel 2", s.titel2}, {"Titel 3", s.titel3}, {"Titel 4", "Wert"}}, ueber);
    double summe = 0;
    for (const Posten& z : zeilen) {
        if (s.prozentStellen > 0)
            f.Zeile("Listzeile", {{"Spalte 1", z.text}, {"Spalte 2", Dn(z.prozent, s.prozentStellen)}, {"Spalte 4", Betrag(z.wert)}}, kopf);
        else
            f.Zeile("Listzeile", {{"Spalte 1", z.text}, {"Spalte 4", Betrag(z.wert)}}, kopf);
        // Adds the unrounded values; rounding happens once, in the sum row. The rows pass no
        // `wert` to Folge::Zeile, so a sublist leaves the list's own sum untouched.
        summe += z.wert;
    }
    f.Zeile("Sublistensumme", {{"Summe Sp 4", Betrag(summe)}}, kopf);
}

}  // namespace steuerlisten
