// The sheets of a gift's recurring benefit, performance burden and usage burden (each an
// ERBSNKWkBezuege record with its two persons): the inheritance module's benefit sheet over the
// gift's alternative, with the gift's general page, the usufruct page of benefits and usage
// burdens, and the term page whose roles are the donor and the donor's spouse. The sheet edits
// the record in memory; the selection list values and stores it after OK; Cancel reads record
// and persons back, so neither memory nor file keeps anything of it.
#pragma once
#include <string>
#include <vector>

#include "WkBezuegeDialog.h"

class SchenkStErklAlternative;

// Which of the three sheets.
enum class PalvornRentenArt { WkBezuege, LeistAuflagen, NutzAuflagen };

// Whether the gift is entered on the forms of 2012 or later: the version check of the 2012 forms
// not negative and the gift date empty or from 1.1.2009 on (§ 37 ErbStG, the 2009 law).
bool PalvornFormulare2012(SchenkStErklAlternative* alt);

// The economic connection of a burden or a debt with the acquired assets under the 2012 forms:
// list position to stored code (code 3 has no entry; such a record shows no selection).
// Let residential plots are named by the relief that applies: § 13d ErbStG for gifts from
// 1.7.2016 on (`p13d`, PalvornRecht2016), § 13c before.
const std::vector<std::string>& PalvornZusammenhangTexte(bool p13d);
bool PalvornRecht2016(SchenkStErklAlternative* alt);
int PalvornZusammenhangPosition(int code);
int PalvornZusammenhangCode(int position, int bisher);
// The older forms' list of the connection, whose position is the stored code.
const std::vector<std::string>& PalvornZusammenhangTexteAlt();

// The general page ("Allgemeine Angaben") and, on the usufruct form, the same page again
// ("Nießbrauch"): the form decides which of the bound fields exist.
class CPalvornRentenAllgSeite : public CSteuerRentenAllgSeite {
public:
    CPalvornRentenAllgSeite(const char* form, CWnd* parent, ERBSNKWkBezuege* record, PalvornRentenArt art, bool formulare2012, bool erste,
                            bool p13d = false);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFormItemClicked(int id) override;

private:
    PalvornRentenArt m_Art;
    bool m_b2012;
    bool m_bP13d;
    bool m_bErste;  // the general page (not the usufruct page)
};

class CPalvornRentenBlatt : public CSteuerRentenBlatt {
public:
    CPalvornRentenBlatt(PalvornRentenArt art, ERBSNKWkBezuege* record, SchenkStErklAlternative* alt, CWnd* parent);
    void OnOK() override;
    PalvornRentenArt GetArt() const { return m_Art; }
    bool IstFormular2012() const { return m_b2012; }
    // The donor of the gift, offered for the role "Schenker"; the spouse (base member m_Ehegatte)
    // for "Ehegatte des Schenkers".
    stPerson m_Schenker;

protected:
    const char* Titel() const override;
    CNPropertyPage* ErsteSeite() override;
    std::vector<CNPropertyPage*> WeitereSeiten() override;
    SteuerRentenRollen Rollen() const override;
    void NachOk(ERBVermoegensgegenstand&) override {}

private:
    PalvornRentenArt m_Art;
    bool m_b2012;
    bool m_bP13d;
};

class CPalvornWkBezuegeDialog : public CPalvornRentenBlatt {
public:
    CPalvornWkBezuegeDialog(ERBSNKWkBezuege* record, SchenkStErklAlternative* alt, CWnd* parent)
        : CPalvornRentenBlatt(PalvornRentenArt::WkBezuege, record, alt, parent) {}
};
class CPalvornLeistAuflagenDialog : public CPalvornRentenBlatt {
public:
    CPalvornLeistAuflagenDialog(ERBSNKWkBezuege* record, SchenkStErklAlternative* alt, CWnd* parent)
        : CPalvornRentenBlatt(PalvornRentenArt::LeistAuflagen, record, alt, parent) {}
};
class CPalvornNutzAuflagenDialog : public CPalvornRentenBlatt {
public:
    CPalvornNutzAuflagenDialog(ERBSNKWkBezuege* record, SchenkStErklAlternative* alt, CWnd* parent)
        : CPalvornRentenBlatt(PalvornRentenArt::NutzAuflagen, record, alt, parent) {}
};
