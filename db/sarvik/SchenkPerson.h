// The person record of one party of a gift (donor or recipient) in a gift declaration alternative:
// address, tax office and numbers, and for the recipient the relief answers and values of the
// relief forms (§§ 13a, 13b, 13c, 19a ErbStG). Where the forms and the module know one field by two
// names, the second is given in the comment; the first is the one stored. The member list below is written to
// disk: order, typed indices and labels never change.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(SchenkPerson)

// Answers are 1 yes, 16 no, 0 not answered; flags 0 or 1.
#define SchenkPerson_LAYOUT(F, R, E)                                                                  \
    F(INT32, m_PersonAuswahl, 0) /* person choice: -1 not yet filled from the client's master data */ \
    F(JN16, m_bVerzicht, 1)                                                                           \
    F(MARK16, m_bVerzichtLaFo, 2)    /* m_bVerzichtLuF: no relief for farm property */                \
    F(MARK16, m_bVerzichtKapital, 3) /* m_bVerzichtAnteile: no relief for shares */                   \
    F(JN16, m_bFreibetrag, 4)                                                                         \
    F(JN16, m_bP13Freibetrag, 5)                                                                      \
    F(JN16, m_bMehrereErwerber, 6)                                                                    \
    F(INT16, m_bManuelleErfassung, 7) /* m_bManuellErfasst: relief annex entered by hand */           \
    F(JN16, m_bP13aEntlastet, 8)                                                                      \
    F(INT16, m_bKeinFreibetragP13a, 9)                                                                \
    F(MARK16, m_P13abOptionsverschonung, 10) /* m_bOptionsverschonung */                              \
    F(JN16, m_P13abAbzugsbetrag, 11)         /* m_bAbzugsbetragBeansprucht */                         \
    F(JN16, m_P13abVeraeussert, 12)          /* m_bVeraeussert */                                     \
    F(MARK16, m_P13abSchwellenwert, 13)                                                               \
    F(MARK16, m_P13cAbschmelzung, 14) /* m_bAbschmelzungBeantragt */                                  \
    F(JN16, m_P13abVeraeussertReinvest, 15)                                                           \
    F(INT32, m_nAntwortStand, 16) /* the stand of its answers (antwort::Stand) */                     \
    F(STRING, m_Nationalitaet, 0)                                                                     \
    F(STRING, m_Strasse, 1)                                                                           \
    F(STRING, m_PLZ, 2)                                                                               \
    F(STRING, m_Ort, 3)                                                                               \
    F(STRING, m_Postfach, 4)                                                                          \
    F(STRING, m_PLZPostfach, 5)                                                                       \
    F(STRING, m_Telefon, 6)                                                                           \
    F(STRING, m_FinanzamtID, 7)                                                                       \
    F(STRING, m_Finanzamt, 8)                                                                         \
    F(STRING, m_PLZFinanzamt, 9)                                                                      \
    F(STRING, m_Steuernummer, 10)                                                                     \
    F(STRING, m_Identifikationsnummer, 11)                                                            \
    F(STRING, m_FreibetragFinanzamt, 12)                                                              \
    F(STRING, m_FreibetragFinanzamtID, 13)                                                            \
    F(STRING, m_FreibetragSteuernummer, 14)                                                           \
    F(STRING, m_P13aFirmenname, 15)                                                                   \
    F(STRING, m_P13aLaFo, 16)                                                                         \
    F(STRING, m_P13aKapitalgesellschaft, 17)                                                          \
    F(STRING, m_P13aEntlastetFinanzamtID, 18)                                                         \
    F(STRING, m_P13aEntlastetSteuernummer, 19)                                                        \
    F(STRING, m_P13abAbzugsbetragFinanzamtID, 20)                                                     \
    F(STRING, m_P13abAbzugsbetragFinanzamt, 21)                                                       \
    F(STRING, m_P13abAbzugsbetragSteuernummer, 22)                                                    \
    F(DATE, m_Geburtstag, 0)                                                                          \
    F(DATE, m_P13abAbzugsbetragDatum, 1)                                                              \
    F(DATE, m_P13abVeraeussertDatum, 2) /* m_DatumVeraeusserung */                                    \
    F(DATE, m_P13abSchwellenwertDatum, 3)                                                             \
    F(DATE, m_P13abReinvestDatum, 4)                                                                  \
    F(BETRAG, m_P13aFreibetragAnteil, 0)                                                              \
    F(BETRAG, m_P13aBVWert, 1)                                                                        \
    F(BETRAG, m_P13aBVWert85, 2)                                                                      \
    F(BETRAG, m_P13aBVWertErmittelt, 3)                                                               \
    F(BETRAG, m_P13aLaFoWert, 4)                                                                      \
    F(BETRAG, m_P13aLaFoWert85, 5)                                                                    \
    F(BETRAG, m_P13aSchuldenLaFo, 6)                                                                  \
    F(BETRAG, m_P13aAuflagenLaFo, 7)                                                                  \
    F(BETRAG, m_P13aAuflagenLaFoP25, 8)                                                               \
    F(BETRAG, m_P13aKapitalwert, 9)                                                                   \
    F(BETRAG, m_P13aKapitalwert85, 10)                                                                \
    F(BETRAG, m_P13aKapSchulden, 11)                                                                  \
    F(BETRAG, m_P13aAuflagenKapG, 12)                                                                 \
    F(BETRAG, m_P13aAuflagenKapGP25, 13)                                                              \
    F(BETRAG, m_P13abSchwellenwertBetrag, 14) /* m_dVorerwerbeBegVermoegen */                         \
    F(PROZENT, m_P13aKapBeteiligung, 0)                                                               \
    F(PROZENT, m_P13abVeraeussertProzent, 1) /* m_dProzentVeraeussert */
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define SchenkPerson_NUR_INFORMATION(I)                                                                               \
    I(m_P13abSchwellenwert, "only opens the date and value, unticked they are emptied; both are read")                \
    I(m_bVerzicht, "only opens its kinds (farm, shares), a nein empties them; the kinds are read")                    \
    I(m_bP13aEntlastet, "copied from the earlier gifts' records, which are read; printed with its office and number") \
    I(m_Postfach, "who or which office, for the tax office; printed on the form")                                     \
    I(m_PLZPostfach, "who or which office, for the tax office; printed on the form")                                  \
    I(m_PLZFinanzamt, "who or which office, for the tax office; printed on the form")                                 \
    I(m_Identifikationsnummer, "who or which office, for the tax office; printed on the form")                        \
    I(m_FreibetragSteuernummer, "who or which office, for the tax office; printed on the form")                       \
    I(m_P13aEntlastetSteuernummer, "who or which office, for the tax office; printed on the form")                    \
    I(m_P13abAbzugsbetragFinanzamt, "who or which office, for the tax office; printed on the form")                   \
    I(m_P13abAbzugsbetragSteuernummer, "who or which office, for the tax office; printed on the form")                \
    I(m_FreibetragFinanzamt, "who or which office, for the tax office; printed on the form")                          \
    I(m_Steuernummer, "who or which office, for the tax office; printed on the form")                                 \
    I(m_Strasse, "who or which office, for the tax office; printed on the form")                                      \
    I(m_Telefon, "who or which office, for the tax office; printed on the form")

class SchenkPerson : public kordavel::Record<SchenkPerson> {
public:
    using Record::Record;

    // After an attach: a new record is not yet filled from the client's master data.
    void AfterExchange(StDataExchange* ctx);

    // Run sums of a computation, never stored: the debts and burdens connected with favoured farm,
    // business and corporation property that the run collects from the asset records
    // (m_dSchuldenBegVermoegen1 to 3), and the estate-division values of the relief.
    double m_SummeSchuldenLaFo = 0;
    double m_SummeSchuldenBV = 0;
    double m_SummeSchuldenKapG = 0;
    double m_SummeErhaltenesVermoegen = 0;
    double m_SummeHingegebenesVermoegen = 0;

    KV_MEMBERS(SchenkPerson_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an unanswered
// question counts as (db/engine/Antwort.h).
#define SchenkPerson_ANTWORTEN(A, K)                                                                                 \
    A(K, m_bVerzicht, NullIstNein, Nein)         /* relief annex before 2009: "nein" stored as 0 */                  \
    A(K, m_bFreibetrag, NullIstNein, Nein)       /* relief annex before 2009 and the relief dialog */                \
    A(K, m_bP13Freibetrag, NullIstNein, Nein)    /* allowance of § 13a claimed before (the older annex's pair) */   \
    A(K, m_bMehrereErwerber, NullIstNein, Nein)  /* several acquirers share the allowance */                         \
    A(K, m_bP13aEntlastet, NullIstNein, Nein)    /* an earlier acquisition was relieved */                           \
    A(K, m_P13abAbzugsbetrag, NullIstNein, Nein) /* deduction amount claimed before (older annexes: 0 nein) */       \
    A(K, m_P13abVeraeussert, NullIstNein, Nein)  /* sold within the holding period (older annexes: 0 nein) */        \
    A(K, m_P13abVeraeussertReinvest, Wort, Nein) /* proceeds reinvested */                                           \
    A(K, m_bVerzichtLaFo, Mark, Nein)            /* relief annex before 2009: the waivers, single boxes, 1 ticked */ \
    A(K, m_bVerzichtKapital, Mark, Nein)                                                                             \
    A(K, m_P13abOptionsverschonung, Mark, Nein) /* the full relief chosen (§ 13a Abs. 10 ErbStG) */                 \
    A(K, m_P13cAbschmelzung, Mark, Nein)        /* the reduction of § 13c Abs. 1 ErbStG claimed */                  \
    A(K, m_P13abSchwellenwert, Mark, Nein)      /* the threshold of § 13a Abs. 1 S. 2 ErbStG reached: opens its date and value */
KV_ANTWORTEN(SchenkPerson, SchenkPerson_ANTWORTEN)
