// The bases of every form of the module: the document reaches the client, project year, estate
// master and declaration alternative through the module object and turns pages by name; the view
// adds the tax-office search, the yes/no pairs, result fields, the form header line and the keys
// shared by all forms.
#pragma once
#include <functional>
#include <string>

#include "SteuerModulDokument.h"

class ERBMainApp;
class ERBStErklAlternative;
class ERBStamm;
class Mandant;
class MandantenProjektVj;
class Finanzamt;
class PtBase;

class CQuemDocument : public CSteuerModulDocument<ERBMainApp> {
public:
    CQuemDocument();
    const char* GetRuntimeClassName() const override { return "CQuemDocument"; }

    ERBStErklAlternative* GetERBStErklAlternative() const;
    ERBStamm* GetERBStamm() const;
    MandantenProjektVj* GetMandantenProjektVj() const;
    PtBase* GetProjectBase() const;
    // The module's refresh of its open documents redisplays every view.
    void OnDocMessage(int event, void* context) override;

protected:
    // The store of a form: the project year goes onto the store list, then `vormerken` queues the
    // form's records (false when it could not), and all is written in one transaction: together
    // or not at all. 1 when stored (open forms redisplayed, document unmodified), else 0 with the
    // reason in German in `fehler`. `offen` says whether the form's own records are there,
    // `nichtOffen` what is missing if not; `was` names the form ("Die Erklärung").
    int SpeichereErklaerung(bool offen, const char* nichtOffen, const std::string& was, const std::function<bool()>& vormerken,
                            std::string& fehler);
};
extern template class CSteuerModulDocument<ERBMainApp>;

class CQuemFormView : public CSteuerFormView {
public:
    explicit CQuemFormView(const char* formFile = nullptr);
    unsigned Get_ID_CTRL_BERATERNR() override { return 10021; }
    CQuemDocument* GetQuemDocument() const { return dynamic_cast<CQuemDocument*>(GetDocument()); }
    int DoAction(const char* a, const char* b, CNActionKeyDesc* key) override;

    // The header line (file reference, names of the project year) into the static 10433; 0 when
    // written or not in display mode, -1 without project year or header item.
    int ShowFormularHeader(CQuemDocument* doc);
    // Save (10033): the view's values into the records, then the document stores them.
    void OnStore();
    void OnSelect();
    void OnActivateJumptoCombo();
};

// A form view that steps through the records of its document.
using CQuemFVBasis = CSteuerFVBasis;

namespace quem {
// Module command and string ids of the forms.
using steuern::kBefehlSpeichern, steuern::kBefehlAuswahl, steuern::kBefehlSprungliste, steuern::kKopfzeile;
// Whether the declaration counts under the 2009 law: taxation date on or after 2009-01-01, or
// none entered (an empty date is the new law). No alternative is the older law.
bool Recht2009(const ERBStErklAlternative* alt);
// Art. 3 ErbStRG let an acquisition by death of 2007 or 2008 be taxed under the 2009 law with the
// older allowances, on application. Empty when the declaration's date of death lies in those two
// years; otherwise why the choice does not exist for it (no declaration, no date, the older law
// before 2007, the 2009 law anyway from 2009).
std::string OhneWahlrecht2009(const ERBStErklAlternative* alt);
}  // namespace quem
