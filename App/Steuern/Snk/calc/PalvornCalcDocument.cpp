// The gift calculation document (see PalvornCalcDocument.h).
#include "PalvornCalcDocument.h"

#include "BlattRenderer.h"
#include "PalvornCalcLesen.h"
#include "SchenkStErklAlternative.h"
#include "kavrel/CTSteuLineFFormatter.h"

CPalvornCalcDocument::CPalvornCalcDocument() {
    steuercalc::RichteFormateEin(m_Formate);
    // The gift sheet's own formats: the centred title, the section headings, bold amounts.
    static const int kFuenf[] = {400, 500, 600, 700, 750, 800};
    using steuercalc::FormatName;
    using steuercalc::Zeilenformat;
    m_Formate.SetFormat(FormatName(Zeilenformat::Ueberschrift1Zentriert),
                        new CTSteuLineFFormatter(FormatName(Zeilenformat::Ueberschrift1Zentriert), 1, kFuenf + 3));
    m_Formate.SetFormat(FormatName(Zeilenformat::UeberschriftFettText),
                        new CTSteuLineFFormatter(FormatName(Zeilenformat::UeberschriftFettText), 5, kFuenf));
    m_Formate.SetFormat(FormatName(Zeilenformat::StandardFett),
                        new CTSteuLineFFormatter(FormatName(Zeilenformat::StandardFett), 5, kFuenf));
}

void CPalvornCalcDocument::DoCalc(SchenkStErklAlternative* alt, const std::string& name, const std::string& vorname) {
    m_listBerechnung.Clear();
    m_listHinweise.Clear();
    m_Ergebnis = {};
    m_bLesefehler = false;
    if (!alt) return;
    palvorncalc::SchenkungEingabe e;
    palvorncalc::Leseergebnis gelesen = palvorncalc::LeseSchenkung(*alt, name, vorname, e);
    if (!gelesen.status.ok()) {
        // No result from part of a gift.
        m_bLesefehler = true;
        steuercalc::ZeichneIn(m_listHinweise, gelesen.hinweise, m_Formate);
        steuercalc::ZeichneIn(
            m_listHinweise,
            {steuercalc::Textzeile(steuercalc::BlattText::KeinErgebnis, steuercalc::Zeilenformat::Standard, gelesen.status.message)},
            m_Formate);
        return;
    }
    e.vorlaeufig = gelesen.vorlaeufig;
    e.eingabehinweise = std::move(gelesen.hinweise);
    m_Ergebnis = palvorncalc::Schenkungsteuer(e);
    steuercalc::ZeichneIn(m_listBerechnung, m_Ergebnis.zeilen, m_Formate);
    steuercalc::ZeichneIn(m_listHinweise, m_Ergebnis.hinweise, m_Formate);
}
