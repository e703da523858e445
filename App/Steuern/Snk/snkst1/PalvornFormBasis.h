// The bases of every form of the gift module: the document reaches the client, gift project,
// gift, gift master record and declaration alternative through the module object and stores the
// project when it closes; the view adds the gift's header line and the commands every gift form
// answers. What both tax modules share (pages, annex windows, tax offices, yes/no pairs) comes
// from the shared form bases.
#pragma once
#include <functional>
#include <string>

#include "SteuerModulDokument.h"

class PalvornDialogUmgebung;
class SchenkMainApp;
class SchenkStErklAlternative;
class SchenkStamm;
class SchenkungProjekt;
class MandantenSchenkung;
class Mandant;
class PtBase;

class CPalvornDocument : public CSteuerModulDocument<SchenkMainApp> {
public:
    CPalvornDocument();
    const char* GetRuntimeClassName() const override { return "CPalvornDocument"; }

    MandantenSchenkung* GetMandantenSchenkung() const;
    SchenkungProjekt* GetSchenkungProjekt() const;
    SchenkStamm* GetSchenkStamm() const;
    SchenkStErklAlternative* GetSchenkStErklAlternative() const;
    PtBase* GetProjectBase() const;
    // The environment the module object hands to the dialogs its forms open (none without one).
    PalvornDialogUmgebung* GetDialogUmgebung() const;
    // The module's refresh of its open documents redisplays every view; a document message
    // (palvorn::kDocEventNachricht, a CTDocMsg) goes to the views' OnUpdate.
    void OnDocMessage(int event, void* context) override;

protected:
    // Stores the whole project as the form closes; a failed store is said in German.
    void Abgemeldet() override;
    // The store of a gift form: project, gift and alternative, then the form's own records
    // (`eigene`, 0 when queued), go onto the store list and are written in one transaction;
    // either all is stored or nothing. 1 when stored (the open forms redisplayed, the document
    // unmodified), else 0 with the reason in German in `fehler`. A failed store keeps what it
    // queued: the next store writes it all again. Checks open gift and read-only state first;
    // `offen` says whether the form's own records are there, `nichtOffen` what is missing if not.
    int SpeichereSchenkung(bool offen, const char* nichtOffen, const std::function<int()>& eigene, std::string& fehler);
};
extern template class CSteuerModulDocument<SchenkMainApp>;

class CPalvornFormView : public CSteuerFormView {
public:
    explicit CPalvornFormView(const char* formFile = nullptr);
    unsigned Get_ID_CTRL_BERATERNR() override { return 10021; }
    CPalvornDocument* GetPalvornDocument() const { return dynamic_cast<CPalvornDocument*>(GetDocument()); }
    int DoAction(const char* a, const char* b, CNActionKeyDesc* key) override;
    // A document message (a hint with a CTDocMsg) is for the views that know it: here it never
    // shows the records again over what the user typed. Without a message the view shows its
    // records again.
    void OnUpdate(CNFormView* sender, long hint, void* object) override;

    // The header line (file reference, donor " / " recipient) into the static 10433; 0 when
    // written or not in display mode, -1 without gift project or header item.
    int ShowFormularHeader(CPalvornDocument* doc);
    // Save (10033): the view's values into the records, then the document stores them. False
    // when an entry was refused or the store failed.
    bool OnStore();
    void OnSelect();
    void OnActivateJumptoCombo();
};

// A form view that steps through the records of its document.
class CPalvornFVBasis : public CSteuerFVBasis {
public:
    explicit CPalvornFVBasis(const char* formFile = nullptr);
};

namespace palvorn {
// The document event of the module's refresh of its open forms (as the inheritance module's).
inline constexpr int kDocEventAktualisieren = 5;
// The document event that carries a document message (CTDocMsg: event and parameter) to the
// views of every open document.
inline constexpr int kDocEventNachricht = 6;
// Whether the gift falls under the 2009 law: gift date on or after 2009-01-01, or none entered
// (an empty date is the new law). No alternative is the older law.
bool Recht2009(const SchenkStErklAlternative* alt);
// Whether the relief of §§ 13a-13c, 28a ErbStG as amended on 4.11.2016 applies to the gift (its
// annex is the one of 7/2016): to every gift whose tax arises after 30.06.2016 (§ 37 Abs. 12
// ErbStG) and to none before, whatever form version it is declared on; a gift without a date
// goes by its form version (`formulare7_2016`: it is declared on the forms of 7/2016).
bool Entlastung2016(const SchenkStErklAlternative* alt, bool formulare7_2016);
}  // namespace palvorn
