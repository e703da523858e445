// The document of one gift tax computation: the computation sheet and the hint list as formatted
// lines, the named line formats, and the run `DoCalc` that reads the gift declaration, computes
// it with the gift stages and writes both lists. The window, the printer and the job show these
// same lines.
#pragma once
#include <string>
#include <vector>

#include "PalvornCalcStufen.h"
#include "dervint/TDataList.h"

class MandantenSchenkung;
class SchenkStErklAlternative;
class SchenkungProjekt;

class CPalvornCalcDocument {
public:
    CPalvornCalcDocument();
    CPalvornCalcDocument(const CPalvornCalcDocument&) = delete;
    CPalvornCalcDocument& operator=(const CPalvornCalcDocument&) = delete;

    // Computes the gift of `alt` (none: the lists stay empty, nothing else happens). `name` and
    // `vorname` are the recipient's, by which the separately determined values find his share.
    void DoCalc(SchenkStErklAlternative* alt, const std::string& name = std::string(), const std::string& vorname = std::string());

    // Keeps the fee-basis values of the last run for `schenkung` in `projekt`, through the store
    // list: the gift's tax value of the transferred assets and its separately valued assets,
    // numbered in the gift's range of its month. `gegenueber` is "Name, Vorname" of the other
    // party. Nothing without a result; a hint when the values could not be made or kept. True
    // when the values were replaced and wait for the project's save.
    bool CreateGGW(SchenkungProjekt& projekt, const MandantenSchenkung& schenkung, SchenkStErklAlternative& alt,
                   const std::string& gegenueber);
    // Adds a note to the hint list (the steps around the run say there what they could not do).
    void Hinweis(const std::string& text);

    std::string SheetText(bool expanded) const { return m_listBerechnung.RenderText(expanded); }
    std::string HinweisText() const { return m_listHinweise.RenderText(true); }
    // True when the last run could not read every record: its sheet holds no result.
    bool HatLesefehler() const { return m_bLesefehler; }
    // The values no entry can hold that kept the gift from being computed (with HatLesefehler).
    const std::vector<std::string>& UngueltigeWerte() const { return m_UngueltigeWerte; }
    // True when the last run's result rests on a missing figure or a date past the law held.
    bool IstVorlaeufig() const { return m_Ergebnis.vorlaeufig; }
    const palvorncalc::SchenkungErgebnis& Ergebnis() const { return m_Ergebnis; }

    TDataList m_listBerechnung;
    TDataList* m_pBerechnung = &m_listBerechnung;
    TDataList m_listHinweise;
    TDataList* m_pHinweise = &m_listHinweise;
    TFormatList m_Formate;
    TFormatList* m_pFormate = &m_Formate;

private:
    palvorncalc::SchenkungErgebnis m_Ergebnis;
    bool m_bLesefehler = false;
    std::vector<std::string> m_UngueltigeWerte;
};
