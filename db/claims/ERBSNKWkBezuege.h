// Recurring benefit, usufruct or burden (§§ 13-16 BewG): capital value from the yearly value and
// a multiplier (fixed term by Anlage 9a, for life by the § 14 Abs. 1 tables, indefinite 9.3,
// perpetual 18.6, before 2009 9 and 18: § 13 Abs. 2 BewG), with minimum and maximum terms, the
// § 16 cap, a survivor part and a deferral.
// The value is handed to the estate item the record references.
#pragma once
#include <string>

#include "ERBSNKWkBezuegePerson.h"
#include "ERBVermoegensgegenstand.h"
#include "engine/Record.h"
#include "law/Date.h"
#include "law/TermSpan.h"
#include "odb/PtDate.h"

KV_DECLARE_COMPANIONS(ERBSNKWkBezuege)

// Written to disk: order and typed indices are the storage format; date slot 1 is reserved.
#define ERBSNKWkBezuege_LAYOUT(F, R, E)                                                            \
    F(INT16, m_bGeschlecht, 0)                                                                     \
    F(MARK16, m_bMindestlaufzeit, 1)                                                               \
    F(MARK16, m_bHoechstlaufzeit, 2)                                                               \
    F(INT16, m_bKapitalwertTodestag, 3)                                                            \
    F(INT32, m_Alter, 4)                                                                           \
    F(WAHL16_LAUFZEIT, m_wLaufzeit, 5)                                                             \
    F(WAHL16_JAEHRLICH, m_nJaehrlicheVersteuerung, 6)                                              \
    F(INT32, m_nSchuldenzusammenhang, 7)                                                           \
    F(INT32, m_nAnzahlRaten, 8)                                                                    \
    F(WAHL16_BEZUGSENDE, m_bBezugsende, 9)                                                         \
    F(MARK16, m_bStundung, 10)                                                                     \
    F(MARK16, m_bSchuldenzusammenhang2, 11)                                                        \
    F(STRING, m_Bezeichnung, 0)                                                                    \
    F(STRING, m_WGBezeichnung, 1)                                                                  \
    F(STRING, m_Schuldner, 2)                                                                      \
    F(STRING, m_NamePersonLebensdauer, 3)                                                          \
    F(STRING, m_WGLage, 4)                                                                         \
    F(STRING, m_WGFirmaUndAnteile, 5)                                                              \
    F(STRING, m_Anschrift, 6)                                                                      \
    F(BETRAG, m_HoeheDerRate, 0)                                                                   \
    F(BETRAG, m_KapitalwertManuell, 1)                                                             \
    F(BETRAG, m_WGSteuerwert, 2)                                                                   \
    F(BETRAG, m_Kapitalwert, 3)                                                                    \
    F(BETRAG, m_Verkehrswert, 4)                                                                   \
    F(BETRAG, m_FlaecheBelastet, 5)                                                                \
    F(BETRAG, m_Gesamtflaeche, 6)                                                                  \
    F(BETRAG, m_Maximalwert, 7)                                                                    \
    F(BETRAG, m_JahreswertManuell, 8)                                                              \
    F(BETRAG, m_JahreswertAnteil, 9)                                                               \
    F(BETRAG, m_JahreswertUeberManuell, 10)                                                        \
    F(BETRAG, m_Multiplikator, 11)                                                                 \
    F(DATE, m_Geburtstag, 0)                                                                       \
    F(DATE, m_MindestlaufzeitBis, 2)                                                               \
    F(DATE, m_HoechstlaufzeitBis, 3)                                                               \
    F(DATE, m_NaechsteRate, 4)                                                                     \
    F(DATE, m_LetzteRate, 5)                                                                       \
    R(SET, ERBSNKWkBezuegePersonSet, m_objSetERBSNKWkBezuegePerson, 0, "ERBSNKWkBezuegePersonSet") \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKWkBezuege_NUR_INFORMATION(I)                                                 \
    I(m_WGLage, "who or which office, for the tax office; printed on the form")            \
    I(m_WGFirmaUndAnteile, "who or which office, for the tax office; printed on the form") \
    I(m_Anschrift, "who or which office, for the tax office; printed on the form")

class ERBSNKWkBezuege : public kordavel::Record<ERBSNKWkBezuege> {
public:
    using Record::Record;

    // After an attach the computed values are cleared.
    void AfterExchange(StDataExchange* ctx);

    // Capital value on `stichtag`, handed to the referenced estate item (within the pass `lauf`
    // when given: erbvg::WertSetzen).
    virtual void Calc(const PtDate& stichtag, ERBVerteilungsLauf* lauf = nullptr);
    // Values the benefit on `stichtag` only to learn whether that value rests on a missing figure
    // (m_bTabellenwertFehlt, m_TabellenHinweis, m_Lesefehler for an unreadable person and the
    // computed members are set as by Calc); the stored figures, their flags and the estate item
    // keep what they hold. For a benefit whose stored capital value is taken as it stands.
    void PruefeFehlwert(const PtDate& stichtag);
    // Why the last computation could not hand its value to the estate item (the item or a
    // person of a benefit for life could not be read: the item then keeps its value, and after
    // an unreadable person the benefit its capital value too); ok when it could. Not stored.
    benvar::Status m_Lesefehler;

    // Discounts `betrag` for the time until the benefit ends (by the person's life expectancy,
    // or with the period of the last instalment: the term the capital value counts), at 5,5 %
    // without cutting the factor to three places (law::AbzinsungGenau). 0 for an indefinite or perpetual benefit (amount unchanged),
    // else 1. A benefit for life without a person or birthday, a fixed term without its
    // instalment dates, or a missing table value, also gives 0 with the amount unchanged, and
    // sets m_bTabellenwertFehlt / m_TabellenHinweis.
    unsigned short GetBarwert(double& betrag, const PtDate& stichtag, const ERBSNKWkBezuegePerson* person);

    // The person at `index`; a missing one is created, appended and stored (status -2005).
    // The view is shared with the person set, which frees it: callers must not delete it.
    int GetERBSNKWkBezuegePerson(unsigned index, ERBSNKWkBezuegePerson*& person);

    double GetVervielfaeltiger(short jahre, short monate, short tage);
    double GetAbzinsung(short jahre, short monate, short tage);

    // m_wLaufzeit, read through wahl::Lies: a word that is none of these is damaged.
    static constexpr gespeichert::Laufzeit kLebenslang = gespeichert::Laufzeit::Lebenslang;
    static constexpr gespeichert::Laufzeit kBefristet = gespeichert::Laufzeit::Befristet;
    static constexpr gespeichert::Laufzeit kUnbestimmt = gespeichert::Laufzeit::Unbestimmt;
    static constexpr gespeichert::Laufzeit kImmerwaehrend = gespeichert::Laufzeit::Immerwaehrend;

    // Computed, not stored; cleared by the constructors, Init and Calc.
    double m_MultiplikatorPerson1 = 0;
    double m_MultiplikatorPerson2 = 0;
    double m_KapitalwertBasis = 0;
    double m_JahreswertUeber = 0;
    // The yearly value the capital value rests on (after the § 16 BewG cap) and the factor that
    // discounted it for the deferral until the first instalment (1 without one), so that the
    // calculation annex writes the formula the value came from.
    double m_JahreswertAngesetzt = 0;
    double m_KapitalwertVorAufschub = 0;
    double m_FaktorAufschub = 1;
    unsigned short m_bJahreswertUeberGetippteNull = 0;  // typed-zero flag "m_JahreswertUeber"

    // Set when a published table value that Calc or GetBarwert needed is not available (or a
    // benefit for life has no usable person, or a fixed term lacks an instalment date); names
    // the table and key, or the missing entry.
    bool m_bTabellenwertFehlt = false;
    std::string m_TabellenHinweis;
    // m_TabellenHinweis names a missing entry, not a table value.
    bool m_bAngabeFehlt = false;

    // Transient, never stored: the persons a sheet edits before they join the set. While
    // m_bPersonenEntwurf is set, Calc and PruefeFehlwert read these (up to the first none) in
    // place of the set, so that a sheet shows the value of what it holds without storing it.
    bool m_bPersonenEntwurf = false;
    ERBSNKWkBezuegePerson* m_pPersonenEntwurf[2] = {nullptr, nullptr};

    // Transient, never stored: the caller sets it from the declaration's new-law option word
    // (2009 law chosen for an acquisition before 2009, Art. 3 ErbStRG) before Calc or GetBarwert.
    unsigned short m_nOptionRecht2009 = 0;

private:
    void ClearComputed();
    void Bewerte(const PtDate& stichtag);
    bool RatenLaufzeit(law::Span& term);
    void MultiplikatorLebenslang(const PtDate& stichtag);
    double PersonMultiplier(const PtDate& stichtag, const ERBSNKWkBezuegePerson& person);
    double TermMultiplier(const law::Date& stichtag, const PtDate& bis, int perYear);
    void NoteMissing(const std::string& what);
    void NoteMissingEntry(const std::string& what);

    KV_MEMBERS(ERBSNKWkBezuege_LAYOUT)
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBSNKWkBezuege_ANTWORTEN(A, K)                                                                   \
    A(K, m_bMindestlaufzeit, Mark, Nein)       /* a minimum term is agreed (its date follows the mark) */ \
    A(K, m_bHoechstlaufzeit, Mark, Nein)       /* a maximum term is agreed */                             \
    A(K, m_bStundung, Mark, Nein)              /* deferral of § 25 ErbStG claimed (gift before 2009) */  \
    A(K, m_bSchuldenzusammenhang2, Mark, Nein) /* the burden is tied to favoured assets */
KV_ANTWORTEN(ERBSNKWkBezuege, ERBSNKWkBezuege_ANTWORTEN)
