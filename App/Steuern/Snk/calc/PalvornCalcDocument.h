// The document of one gift tax computation: the computation sheet and the hint list as formatted
// lines, the named line formats, and the run `DoCalc` that reads the gift declaration, computes
// it with the gift stages and writes both lists. The window, the printer and the job show these
// same lines.
#pragma once
#include <string>
#include <vector>

#include "PalvornCalcStufen.h"
#include "SteuerBlattListen.h"
#include "dervint/TDataList.h"

class MandantenSchenkung;
class SchenkStErklAlternative;
class SchenkungProjekt;

class CPalvornCalcDocument : public SteuerBlattListen {
public:
    CPalvornCalcDocument();

    // Computes the gift of `alt` (none: the lists stay empty, nothing else happens). `name` and
    // `vorname` are the recipient's, by which the separately determined values find his share.
    void DoCalc(SchenkStErklAlternative* alt, const std::string& name = std::string(), const std::string& vorname = std::string());
    // The run of every path that computes a stored gift (the module's menu, its jobs, kvjob):
    // `alt` for the recipient that `schenkung`, the gift holding it, names. Without the gift
    // record the recipient is unknown: separately determined values then count whole, without
    // his share, his application for the family home and the entries of his acquirer line, which
    // the hints say where the gift has such values; its result is then provisional.
    void DoCalc(SchenkStErklAlternative* alt, const MandantenSchenkung* schenkung);

    // Keeps the fee-basis values of the last run for `schenkung` in `projekt`, through the store
    // list: the gift's tax value of the transferred assets and its separately valued assets,
    // numbered in the gift's range of its month. `gegenueber` is "Name, Vorname" of the other
    // party. Nothing without a result; a hint when the values could not be made or kept. True
    // when the values were replaced and wait for the project's save.
    bool CreateGGW(SchenkungProjekt& projekt, const MandantenSchenkung& schenkung, SchenkStErklAlternative& alt,
                   const std::string& gegenueber);
    // Adds a note to the hint list (the steps around the run say there what they could not do).
    void Hinweis(const std::string& text);

    // True when the last run could not read every record, or met values no entry can hold
    // (UngueltigeWerte): its sheet holds no result.
    bool HatLesefehler() const { return m_bLesefehler; }
    // True when the last run's result rests on a missing figure or a date past the law held.
    bool IstVorlaeufig() const { return m_Ergebnis.vorlaeufig; }
    const palvorncalc::SchenkungErgebnis& Ergebnis() const { return m_Ergebnis; }

    // The sheet and the hints (their pointers and the formats in SteuerBlattListen).
    TDataList m_listBerechnung;
    TDataList m_listHinweise;

private:
    void Rechne(SchenkStErklAlternative* alt, const std::string& name, const std::string& vorname, bool unbekannt);

    palvorncalc::SchenkungErgebnis m_Ergebnis;
    bool m_bLesefehler = false;
};
