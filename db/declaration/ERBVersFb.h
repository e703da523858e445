// Pension entitlement of an heir acquired by reason of the death (§ 17 ErbStG): its capital value
// reduces the heir's special pension allowance. Calc values it under §§ 13, 14 BewG.
// The member list below is written to disk: order, indices and names never change; int index 0
// and date indices 0 and 1 are reserved and never written.
#pragma once
#include <string>
#include <vector>

#include "ERBSNKWkBezuegePerson.h"
#include "engine/Record.h"

class ERBErben;

KV_DECLARE_COMPANIONS(ERBVersFb)

// m_wLaufzeit, one of: 0x1 lifelong, 0x10 fixed term, 0x100 indefinite, 0x1000 perpetual
// (gespeichert::Laufzeit); any other word is damaged.
// m_bBezugsende: 0 the first death ends it (smallest multiplier), 1 the last (largest).
// m_Multiplikator is stored as an amount although it is a factor with three decimals.
#define ERBVersFb_LAYOUT(F, R, E)          \
    F(MARK16, m_bMindestlaufzeit, 1)       \
    F(MARK16, m_bHoechstlaufzeit, 2)       \
    F(WAHL16_LAUFZEIT, m_wLaufzeit, 3)     \
    F(INT32, m_Alter, 4)                   \
    F(INT32, m_nAnzahlRaten, 5)            \
    F(WAHL16_BEZUGSENDE, m_bBezugsende, 6) \
    F(INT16, m_bStundung, 7)               \
    F(STRING, m_Zahlungsverpflichteter, 0) \
    F(STRING, m_Anspruchsart, 1)           \
    F(STRING, m_Anstalt, 2)                \
    F(BETRAG, m_Einmalbetrag, 0)           \
    F(BETRAG, m_Jahreswert, 1)             \
    F(BETRAG, m_KapitalwertManuell, 2)     \
    F(BETRAG, m_Kapitalwert, 3)            \
    F(BETRAG, m_Multiplikator, 4)          \
    F(DATE, m_MindestlaufzeitBis, 2)       \
    F(DATE, m_HoechstlaufzeitBis, 3)       \
    F(DATE, m_NaechsteRate, 4)             \
    F(DATE, m_LetzteRate, 5)               \
    R(SET, ERBSNKWkBezuegePersonSet, m_objSetERBSNKWkBezuegePerson, 0, "ERBSNKWkBezuegePersonSet")

class ERBVersFb : public kordavel::Record<ERBVersFb> {
public:
    using Record::Record;
    static constexpr gespeichert::Laufzeit kLebenslang = gespeichert::Laufzeit::Lebenslang;
    static constexpr gespeichert::Laufzeit kZeitrente = gespeichert::Laufzeit::Befristet;
    static constexpr gespeichert::Laufzeit kUnbestimmt = gespeichert::Laufzeit::Unbestimmt;
    static constexpr gespeichert::Laufzeit kImmerwaehrend = gespeichert::Laufzeit::Immerwaehrend;

    // Capital value and multiplier at the valuation date, in memory only; the heir is not read.
    // A multiplier missing from the published tables leaves both 0 and is named by
    // GetCalcFehler(); it is never replaced by another value.
    void Calc(PtDate valuationDate, ERBErben* heir);
    // Anlage 9a factor for a term, and the 5.5 % discount factor for a period.
    double GetVervielfaeltiger(short years, short months, short days);
    double GetAbzinsung(short years, short months, short days);

    // Empty after a complete Calc; otherwise names the missing table value.
    const std::string& GetCalcFehler() const { return m_CalcFehler; }
    bool CalcVollstaendig() const { return m_CalcFehler.empty(); }
    // Why the last Calc or FehlenderTabellenwert could not read a person of the entitlement;
    // ok when every person could be read. Calc then keeps the capital value and multiplier as
    // they were. Not stored.
    benvar::Status m_Lesefehler;

    // The published table value that Calc at `valuationDate` would miss, or empty; changes
    // nothing. The allowance computation asks it of stored entitlements.
    std::string FehlenderTabellenwert(PtDate valuationDate);
    // The persons of stored entitlements that Calc and FehlenderTabellenwert have read in this
    // process: a computation values each entitlement once (the tests that keep it so read it).
    static long long PersonenGelesen();

    // Transient, never stored: the caller sets it from the declaration's new-law option word
    // (2009 law chosen for an acquisition before 2009, Art. 3 ErbStRG) before Calc.
    unsigned short m_nOptionRecht2009 = 0;

    // Transient, never stored: the persons a sheet edits before they join the set. While
    // m_bPersonenEntwurf is set, Calc and FehlenderTabellenwert read these in place of the set,
    // so that a sheet shows the value of what it holds without storing it.
    bool m_bPersonenEntwurf = false;
    std::vector<ERBSNKWkBezuegePerson*> m_PersonenEntwurf;

private:
    // Multiplier of the persons of a lifelong entitlement; false when there is none.
    bool LifelongFactor(PtDate valuationDate, double& out);
    // Person i (none when marked for deletion); false at the end of the persons, and when one
    // cannot be read (m_Lesefehler then says why).
    bool NaechstePerson(int i, ERBSNKWkBezuegePerson*& p);
    // Gives back what NaechstePerson handed out.
    void GibZurueck(ERBSNKWkBezuegePerson* p);

    std::string m_CalcFehler;  // transient, never stored

    KV_MEMBERS(ERBVersFb_LAYOUT)
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBVersFb_ANTWORTEN(A, K)                                       \
    A(K, m_bMindestlaufzeit, Mark, Nein) /* a minimum term is agreed */ \
    A(K, m_bHoechstlaufzeit, Mark, Nein) /* a maximum term is agreed */
KV_ANTWORTEN(ERBVersFb, ERBVersFb_ANTWORTEN)
