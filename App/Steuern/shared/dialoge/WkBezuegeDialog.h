// The sheets of a recurring benefit and of another liability of the estate (both ERBSNKWkBezuege
// records): general page with the annual value, term page with the two persons on whose lives
// the term depends, calculation page. The sheet edits the record and its persons in memory: a
// person the sheet makes reaches the record only with OK, and Cancel reads record, persons and
// estate item back from their objects, so neither memory nor file keeps anything of it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ERBSNKWkBezuege.h"
#include "SteuerBlatt.h"
#include "SteuerPerson.h"

// The two persons of a benefit while a sheet edits them: stored ones fetched from the set, a
// missing one made in memory only.
class SteuerRentenPersonen {
public:
    SteuerRentenPersonen() = default;
    SteuerRentenPersonen(const SteuerRentenPersonen&) = delete;
    SteuerRentenPersonen& operator=(const SteuerRentenPersonen&) = delete;
    ~SteuerRentenPersonen();

    // Person 0 and 1 of the benefit. 0, or the read error's code (then no person is held).
    int Lies(ERBSNKWkBezuege& benefit);
    ERBSNKWkBezuegePerson* Get(int index) const { return index == 0 || index == 1 ? m_p[index] : nullptr; }
    ERBSNKWkBezuegePerson** Paar() { return m_p; }
    bool IstNeu(int index) const { return m_bNeu[index]; }
    // OK: a made person joins the benefit when it or the person after it has a role (or it was
    // made from an older record's age); all persons are stored. 0, or the first store's result.
    int Uebernimm(ERBSNKWkBezuege& benefit);
    // Cancel: stored persons read back, made ones deleted.
    void Verwirf();
    // The persons OK would keep, for the benefit's computation while the sheet is open.
    void Entwurf();
    // The older record's age became person 0 (made in memory).
    bool m_bAusAlter = false;

private:
    // Which persons OK keeps: a made one when it or the one after it has a role.
    bool Bleibt(int index) const;
    void Los();
    ERBSNKWkBezuege* m_pBezug = nullptr;
    ERBSNKWkBezuegePerson* m_p[2] = {nullptr, nullptr};
    bool m_bNeu[2] = {false, false};
};

// What a person needs for a life-long term (§ 14 Abs. 1 BewG reads the table by age and sex):
// a birthday and a sex. "" when complete, else the German message naming person `nummer`.
std::string SteuerPruefePerson(const ERBSNKWkBezuegePerson& person, int nummer);

// The general page: "*REN2A.RRC" layer 2 for a benefit (annual taxation, contract in favour of
// a third party), layer 3 for a liability (economic connection from form version 2).
class CSteuerRentenAllgSeite : public CNPropertyPage {
public:
    CSteuerRentenAllgSeite(const char* form, CWnd* parent, ERBSNKWkBezuege* record) : CNPropertyPage(form, parent), m_pBezug(record) {
        SetCaption("Allgemeine Angaben");
    }
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFormItemChanged(int id) override;
    void OnFormItemLeft(int id) override;
    // Annual value from payment and count (payments a year); a value typed by hand stays while
    // payment and count stay. The field `getippt` being typed in keeps its text until it is left.
    void OnChangeJahreswert(int getippt = 0);

protected:
    // Annual taxation (§ 23 ErbStG): the mark 18990 with its two kinds 14307 (1, from the annual
    // value) and 14309 (16, redemption with the capital value); a click on 18990 opens the kinds.
    void TauscheJaehrlich(CDataExchange* pDX);
    void ZeigeJaehrlichArten();
    ERBSNKWkBezuege* m_pBezug;
};

class CSteuerWkBezuegePage1 : public CSteuerRentenAllgSeite {
public:
    CSteuerWkBezuegePage1(const char* form, CWnd* parent, ERBSNKWkBezuege* benefit, int& heirIndex, ERBStErklAlternative* alt)
        : CSteuerRentenAllgSeite(form, parent, benefit), m_nErbe(heirIndex), m_pAlt(alt) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFormItemClicked(int id) override;
    void OnChangeVertragZugDritter();
    const SteuerErbenListe& Erben() const { return m_Erben; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    int& m_nErbe;
    ERBStErklAlternative* m_pAlt;
    SteuerErbenListe m_Erben;
    bool m_bErsteInit = true;
};

class CSteuerSonstVerbPage1 : public CSteuerRentenAllgSeite {
public:
    CSteuerSonstVerbPage1(const char* form, CWnd* parent, ERBSNKWkBezuege* liability, int version, const ERBStErklAlternative* alt)
        : CSteuerRentenAllgSeite(form, parent, liability), m_nVersion(version), m_pAlt(alt) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nVersion;
    const ERBStErklAlternative* m_pAlt;
};

// The term page ("*REN2B.RRC"): term kind, minimum and maximum term, payment dates, the two
// persons with their roles and the shares of the annual value.
// The roles offered (index 0 empty) and the persons the first roles fill in (`vorgaben[i]` for role
// i + 1; an empty name leaves the person empty, as the last role "Andere Person" does).
struct SteuerRentenRollen {
    std::vector<std::string> texte;
    std::vector<stPerson> vorgaben;
};

class CSteuerWkBezuegePage2 : public CNPropertyPage {
public:
    CSteuerWkBezuegePage2(const char* form, CWnd* parent, ERBSNKWkBezuege* benefit, ERBSNKWkBezuegePerson** persons,
                          SteuerRentenRollen rollen);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFormItemChanged(int id) override;
    void SetFocusOnFirst() {}

    void OnLaufzeitLebenszeit();
    void OnLaufzeitBis();
    void OnLaufzeitEreignis();
    void OnLaufzeitEwig();
    void OnMindestlaufzeit();
    void OnHoechstlaufzeit();
    void ChangePerson1();
    void ChangePerson2();
    void DisableLaufzeitBis();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Greys what only a term for life offers; `leeren` also clears the minimum and maximum term.
    void DisableLaufzeitLebenszeit(bool leeren);
    void Ereignis(bool leeren);
    void Laufzeitgrenze(int check, int datum, benvar::JaNein::Mark16& mark);
    // Takes the role chosen in `liste` into the person; a role it has already changes nothing.
    bool FillCombo(int liste, ERBSNKWkBezuegePerson& person);
    void ZeigePerson(int index);
    void ZeigeAnteile(double anteil1);
    void Anteil(int id, int anderer);

    SteuerRentenRollen m_Rollen;
    ERBSNKWkBezuege* m_pBezug;
    ERBSNKWkBezuegePerson** m_ppPersonen;
};

class CSteuerSonstVerbPage2 : public CSteuerWkBezuegePage2 {
public:
    using CSteuerWkBezuegePage2::CSteuerWkBezuegePage2;
};

// The calculation page ("*REN2D.RRC"): what ERBSNKWkBezuege::Calc computed at the taxation
// date (capped annual value, the persons' multipliers, the value after the first death).
class CSteuerWkBezuegePage4 : public CNPropertyPage {
public:
    // `stichtag`: the date the benefit is valued at (none: not computed).
    CSteuerWkBezuegePage4(const char* form, CWnd* parent, ERBSNKWkBezuege* benefit, const PtDate* stichtag)
        : CNPropertyPage(form, parent), m_pBezug(benefit), m_pStichtag(stichtag) {
        SetCaption("Berechnung");
    }
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The persons of the sheet, whose draft the computation reads.
    void SetPersonen(SteuerRentenPersonen* personen) { m_pPersonen = personen; }

private:
    void Berechne();
    SteuerRentenPersonen* m_pPersonen = nullptr;
    ERBSNKWkBezuege* m_pBezug;
    const PtDate* m_pStichtag;
};

class CSteuerSonstVerbPage3 : public CSteuerWkBezuegePage4 {
public:
    using CSteuerWkBezuegePage4::CSteuerWkBezuegePage4;
};

// The frame of the benefit sheets of both modules: the owner gives the valuation date (the
// taxation date of an estate, the date of a gift), the pages and the roles of the term page.
class CSteuerRentenBlatt : public CSteuerBlattDialog {
public:
    ~CSteuerRentenBlatt() override = default;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // 0, or the read error's code of a person (the sheet must not open then).
    int GetLesefehler() const { return m_nLesefehler; }
    // An older record that holds only an age (m_Alter) and runs for life: person 1 is made of
    // that age at the taxation date, in memory; OK stores it and clears the age.
    void KonvertiereAlter();
    ERBSNKWkBezuegePerson* Person(int index) const { return m_Personen.Get(index); }
    // The client's spouse, offered for the role "Ehegatte des Erblassers".
    stPerson m_Ehegatte;

protected:
    CSteuerRentenBlatt(ERBSNKWkBezuege* record, ERBStErklAlternative* alt, CWnd* parent);
    // A sheet of another owner: valued at `stichtag`.
    CSteuerRentenBlatt(ERBSNKWkBezuege* record, const PtDate& stichtag, CWnd* parent);
    virtual const char* Titel() const = 0;
    virtual CNPropertyPage* ErsteSeite() = 0;
    // Pages between the first and the term page.
    virtual std::vector<CNPropertyPage*> WeitereSeiten() { return {}; }
    // The roles of the term page: by default the deceased's spouse and another person.
    virtual SteuerRentenRollen Rollen() const;
    // After OK: the item's name, and the contract of a benefit.
    virtual void NachOk(ERBVermoegensgegenstand& item) = 0;
    DECLARE_MESSAGE_MAP()

    ERBSNKWkBezuege* m_pBezug;
    ERBStErklAlternative* m_pAlt = nullptr;
    PtDate m_Stichtag;
    bool m_bMitStichtag = false;  // an owner gave the date
    SteuerRentenPersonen m_Personen;
    int m_nLesefehler = 0;
};

class CSteuerWkBezuegeDialog : public CSteuerRentenBlatt {
public:
    CSteuerWkBezuegeDialog(ERBSNKWkBezuege* benefit, ERBStErklAlternative* alt, CWnd* parent) : CSteuerRentenBlatt(benefit, alt, parent) {}
    int GetErbe() const { return m_nErbe; }

protected:
    const char* Titel() const override { return "Wiederkehrende Bezüge"; }
    CNPropertyPage* ErsteSeite() override;
    void NachOk(ERBVermoegensgegenstand& item) override;

private:
    int m_nErbe = -1;
};

class CSteuerSonstVerbDialog : public CSteuerRentenBlatt {
public:
    CSteuerSonstVerbDialog(ERBSNKWkBezuege* liability, ERBStErklAlternative* alt, CWnd* parent, int version)
        : CSteuerRentenBlatt(liability, alt, parent), m_nVersion(version) {}

protected:
    const char* Titel() const override { return "Sonstige Verbindlichkeiten"; }
    CNPropertyPage* ErsteSeite() override;
    void NachOk(ERBVermoegensgegenstand& item) override;

private:
    int m_nVersion;
};
