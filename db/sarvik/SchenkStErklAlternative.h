// One declaration alternative of a gift: the root of every record of one variant of the gift
// declaration (the main return record, the persons of donor and recipient, the form date and the
// owned sets of asset, claim, burden and valuation records) with the declaration's answers, its
// exemptions and its category totals. The totals are recomputed from the sets at the gift date,
// as the inheritance alternative computes its own.
// Where the forms and the module know one field by two names, the second is given in the comment;
// the first is the one stored (the gift date is m_SchenkungsDatum, also called m_DatumSchenkung). The member
// list below is written to disk: order, typed indices and labels never change.
#pragma once
#include <vector>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBBW70.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVermoegensgegenstand.h"
#include "SNKGegenleistung.h"
#include "SNKLaFo.h"
#include "SchenkPerson.h"
#include "SchenkSt1.h"
#include "engine/Record.h"
#include "tolvane/StFormularDatum.h"

KV_DECLARE_COMPANIONS(SchenkStErklAlternative)

// Answers are 1 yes, 16 no, 0 none; annex marks 1 chosen, 16 not chosen, 0 never set; exemption
// flags 0 or 1. m_nSteuerpflicht: 1 unlimited liability, 2 and 4 the kinds of limited liability.
// m_nAntragUnbeschraenkt: bit value 1 application under § 2 Abs. 3 ErbStG made, 16 not made.
// m_VerwandVerhaeltnis: -1 not entered, 0 spouse ... 13 divorced registered partner.
#define SchenkStErklAlternative_LAYOUT(F, R, E)                                                                 \
    F(WAHL32_STEUERPFLICHT, m_nSteuerpflicht, 0)                                                                \
    F(INT16, m_BetragInEuro, 1)                                                                                 \
    F(JN32, m_LaFoInland, 2)                                                                                    \
    F(JN32, m_LaFoAusland, 3)                                                                                   \
    F(JN32, m_GVInland, 4)                                                                                      \
    F(JN32, m_GVAusland, 5)                                                                                     \
    F(JN32, m_BVInland, 6)                                                                                      \
    F(JN32, m_BVAusland, 7)                                                                                     \
    F(JN32, m_KapAnteil, 8)                                                                                     \
    F(JN32, m_Buchwertklausel, 9)                                                                               \
    F(JN32, m_P25ErbStG, 10)                                                                                    \
    F(JN16, m_Gewinnbeteiligung, 11)                                                                            \
    F(INT32, m_BVInlandAnzahl, 12)                                                                              \
    F(INT32, m_KAPAnteilAnzahl, 13)                                                                             \
    F(INT32, m_KAPAnteilDrittstaatenAnzahl, 14)                                                                 \
    F(JN32, m_nAntragUnbeschraenkt, 15) /* m_AntragP2Abs3 */                                                    \
    F(INT32, m_VerwandVerhaeltnis, 16)                                                                          \
    F(MARK16, m_bVerzichtP13aP19a, 17)                                                                          \
    F(MARK16, m_bVerzichtP13c, 18)                                                                              \
    F(MARK16, m_bFamilienwohnheim, 19)      /* m_bErwerbP1969BGB */                                             \
    F(MARK16, m_bUnterhaltAusbildung, 20)   /* m_bZuwendungUnterhalt */                                         \
    F(MARK16, m_bPflege, 21)                /* m_bPflegeUnterhalt */                                            \
    F(MARK16, m_bGelegenheitsgeschenke, 22) /* m_bGeschenke */                                                  \
    F(MARK16, m_bSonstigeBefreiungen, 23)   /* m_bSonstSteuerbefreiung */                                       \
    F(MARK16, m_bProgressionsvorbehalt, 24)                                                                     \
    F(MARK16, m_bMehrfacherwerb, 25)                                                                            \
    F(JN32, m_AnlageLaFo, 26)                                                                                   \
    F(JN32, m_AnlageGV, 27)                                                                                     \
    F(JN32, m_AnlageBV, 28)                                                                                     \
    F(JN32, m_AnlageKapAnteil, 29)                                                                              \
    F(JN32, m_AnlageFamilienheim, 30) /* only chosen together with m_AnlageGV */                                \
    F(STRING, m_Finanzamt, 0)                                                                                   \
    F(STRING, m_FinanzamtID, 1)                                                                                 \
    F(STRING, m_Aktenzeichen, 2)                                                                                \
    F(STRING, m_SteuerNummer, 3)                                                                                \
    F(STRING, m_Version, 4) /* form version text, "3.7.90.0" */                                                 \
    F(STRING, m_Strasse, 5)                                                                                     \
    F(STRING, m_PLZ, 6)                                                                                         \
    F(STRING, m_Ort, 7)                                                                                         \
    F(STRING, m_EBVName, 8)                                                                                     \
    F(STRING, m_EBVStrasse, 9)                                                                                  \
    F(STRING, m_EBVPLZ, 10)                                                                                     \
    F(STRING, m_EBVOrt, 11)                                                                                     \
    F(STRING, m_EBVPostfach, 12)                                                                                \
    F(STRING, m_EBVPLZPostfach, 13)                                                                             \
    F(STRING, m_EBVTelefon, 14)                                                                                 \
    F(STRING, m_SonstigeBefreiung1Text, 15)           /* m_strSonstSteuerbefreiung1 */                          \
    F(STRING, m_SonstigeBefreiung2Text, 16)           /* m_strSonstSteuerbefreiung2 */                          \
    F(STRING, m_ProgressionsvorbehaltBezeichnung, 17) /* m_strProgressionsvorbehalt1 */                         \
    F(STRING, m_ProgressionsvorbehaltStaat, 18)       /* m_strProgressionsvorbehalt2 */                         \
    F(STRING, m_MehrfacherwerbBezeichnung, 19)        /* m_strMehrfacherwerb1 */                                \
    F(STRING, m_strMehrfacherwerb2, 20)                                                                         \
    F(STRING, m_strSonstAntraege, 21)                                                                           \
    F(DATE, m_SchenkungsDatum, 0)     /* m_DatumSchenkung; empty: not entered */                                \
    F(DATE, m_MehrfacherwerbDatum, 1) /* m_DatumMehrfacherwerb */                                               \
    F(BETRAG, m_LaFoWertInland, 0)                                                                              \
    F(BETRAG, m_LaFoWertDrittstaaten, 1)                                                                        \
    F(BETRAG, m_GVWertInland, 2)                                                                                \
    F(BETRAG, m_GVWertDrittstaaten, 3)                                                                          \
    F(BETRAG, m_BVWertInland, 4)                                                                                \
    F(BETRAG, m_BVWertDrittstaaten, 5)                                                                          \
    F(BETRAG, m_KapAnteilwert, 6)                                                                               \
    F(BETRAG, m_KapAnteilwertDrittstaaten, 7)                                                                   \
    F(BETRAG, m_LaFoWert, 8)                                                                                    \
    F(BETRAG, m_GVWert, 9)                                                                                      \
    F(BETRAG, m_BVWert, 10)                                                                                     \
    F(BETRAG, m_KapWert, 11)                                                                                    \
    F(BETRAG, m_KapWertDrittstaaten, 12)                                                                        \
    F(BETRAG, m_LaFoWertVor2009, 13)                                                                            \
    F(BETRAG, m_GVWertVor2009, 14)                                                                              \
    F(BETRAG, m_BVWertVor2009, 15)                                                                              \
    F(BETRAG, m_WesentlicheBeteiligungenWert, 16)                                                               \
    F(BETRAG, m_GVWertVermietet, 17)                                                                            \
    F(BETRAG, m_BuchwertklauselWert, 18)                                                                        \
    F(BETRAG, m_GewinnbeteiligungBetrag, 19)                                                                    \
    F(BETRAG, m_GewinnbeteiligungKapitalwert, 20)                                                               \
    F(BETRAG, m_ErwerbBeiAusscheiden, 21)   /* m_dErwerbAusscheiden */                                          \
    F(BETRAG, m_ErwerbAusscheidenPersG, 22) /* m_dAusscheidenBetriebsvermoegen */                               \
    F(BETRAG, m_ErwerbAusscheidenKapG, 23)  /* m_dAusscheidenAnteile */                                         \
    F(BETRAG, m_dAusscheidenBetrag2, 24)                                                                        \
    F(BETRAG, m_Erwerbsnebenkosten, 25)     /* m_dErwerbsnebenkosten */                                         \
    F(BETRAG, m_ErwerbsnebenkostenLaFo, 26) /* m_dErwerbsnebenkostenLaFo */                                     \
    F(BETRAG, m_ErwerbsnebenkostenKapG, 27) /* m_dErwerbsnebenkostenKapG */                                     \
    F(BETRAG, m_Familienwohnheim, 28)       /* m_dErwerbP1969BGB */                                             \
    F(BETRAG, m_UnterhaltAusbildung, 29)    /* m_dZuwendungUnterhalt */                                         \
    F(BETRAG, m_Pflege, 30)                 /* m_dPflegeUnterhalt */                                            \
    F(BETRAG, m_Gelegenheitsgeschenke, 31)  /* m_dGeschenke */                                                  \
    F(BETRAG, m_SonstigeBefreiung1, 32)     /* m_dSonstSteuerbefreiung1 */                                      \
    F(BETRAG, m_SonstigeBefreiung2, 33)     /* m_dSonstSteuerbefreiung2 */                                      \
    F(BETRAG, m_dSonstAntraege, 34)                                                                             \
    F(BETRAG, m_SteuerfreiProgression, 35)    /* m_dProgressionsvorbehalt */                                    \
    F(BETRAG, m_MehrfacherwerbSteuerwert, 36) /* m_dMehrfacherwerb1 */                                          \
    F(BETRAG, m_MehrfacherwerbERBSt, 37)      /* m_dMehrfacherwerb2 */                                          \
    F(BETRAG, m_SummeAktien, 38)                                                                                \
    F(BETRAG, m_SummeBankguthaben, 39)                                                                          \
    F(BETRAG, m_SummeBausparguthaben, 40)                                                                       \
    F(BETRAG, m_SummeVersicherungen, 41)                                                                        \
    F(BETRAG, m_SummeZinsen, 42)                                                                                \
    F(BETRAG, m_SummeSonstFord, 43)                                                                             \
    F(BETRAG, m_SummeGegenleistungen, 44)                                                                       \
    F(BETRAG, m_SummeKapFord, 45)                                                                               \
    F(BETRAG, m_SummeUebernVerb, 46)                                                                            \
    F(BETRAG, m_SummeWkBezuege, 47)                                                                             \
    F(BETRAG, m_SummeLeistAuflagen, 48)                                                                         \
    F(BETRAG, m_SummeNutzAuflagen, 49)                                                                          \
    F(BETRAG, m_WertNichtBeschraenkt, 50) /* assets not subject to limited liability, § 16 Abs. 2 ErbStG */    \
    F(BETRAG, m_LaFoVerkehrswert, 51)     /* market value of a farm value typed on the main return */           \
    F(BETRAG, m_GVVerkehrswert, 52)       /* market value of a land value typed on the main return */           \
    R(SUB, SchenkSt1, m_pobjSchenkSt1, 0, "SchenkSt1")                                                          \
    R(EMB, StFormularDatum, m_FormularDatum, 1, "StFormularDatum")                                              \
    R(SUB, SchenkPerson, m_pobjSchenker, 2, "SchenkPerson")          /* m_pSchenker */                          \
    R(SUB, SchenkPerson, m_pobjBeschenkter, 3, "SchenkPerson")       /* m_pBeschenkter */                       \
    R(SET, ERBSNKAktieSet, m_objSetERBSNKAktie, 0, "ERBSNKAktieSet") /* m_objSetAktien */                       \
    R(SET, ERBSNKAktieSet, m_objSetBankguthaben, 1, "ERBSNKAktieSet")                                           \
    R(SET, ERBSNKAktieSet, m_objSetBausparguthaben, 2, "ERBSNKAktieSet")                                        \
    R(SET, ERBSNKAktieSet, m_objSetVersicherungen, 3, "ERBSNKAktieSet")                                         \
    R(SET, ERBSNKAktieSet, m_objSetZinsen, 4, "ERBSNKAktieSet")                                                 \
    R(SET, ERBSNKAktieSet, m_objSetSonstForderungen, 5, "ERBSNKAktieSet") /* m_objSetSonstFord */               \
    R(SET, ERBSNKWkBezuegeSet, m_objSetWkBezuege, 6, "ERBSNKWkBezuegeSet")                                      \
    R(SET, ERBSNKWkBezuegeSet, m_objSetLeistAuflagen, 7, "ERBSNKWkBezuegeSet")                                  \
    R(SET, ERBSNKWkBezuegeSet, m_objSetNutzAuflagen, 8, "ERBSNKWkBezuegeSet")                                   \
    R(SET, ERBSNKKapFordSet, m_objSetKapForderungen, 9, "ERBSNKKapFordSet") /* m_objSetKapFord */               \
    R(SET, ERBSNKKapFordSet, m_objSetUebernVerb, 10, "ERBSNKKapFordSet")                                        \
    R(SET, ERBSNKKapFordSet, m_objSetGegenleistung2012, 11, "ERBSNKKapFordSet")                                 \
    R(SET, ERBSNKVorschenkSet, m_objSetERBSNKVorschenk, 12, "ERBSNKVorschenkSet") /* m_objSetVorschenk */       \
    R(SET, SNKLaFoSet, m_objSetLaFo, 13, "SNKLaFoSet")                                                          \
    R(SET, SNKGegenleistungSet, m_objSetGegenleistungen, 14, "SNKGegenleistungSet") /* m_objSetGegenleistung */ \
    R(SET, ERBSNKSt12Set, m_objSetERBSNKSt12, 15, "ERBSNKSt12Set")                  /* m_objSetSt12 */          \
    R(SET, ERBSNKSt18Set, m_objSetERBSNKSt18, 16, "ERBSNKSt18Set")                  /* m_objSetSt18 */          \
    R(SET, ERBSNKBBW2Set, m_objSetERBSNKBBW2, 17, "ERBSNKBBW2Set")                  /* m_objSetBBW2 */          \
    R(SET, ERBSNKBBW20Set, m_objSetERBSNKBBW20, 18, "ERBSNKBBW20Set")               /* m_objSetBBW20 */         \
    R(SET, ERBSNKBV2009Set, m_objSetERBSNKBV2009, 19, "ERBSNKBV2009Set")            /* m_objSetBV2009 */        \
    R(SET, ERBSNKBBW202009Set, m_objSetERBSNKBBW202009, 20, "ERBSNKBBW202009Set")   /* m_objSetBBW202009 */     \
    R(SET, ERBSNKBBW70Set, m_objSetERBSNKBBW70, 21, "ERBSNKBBW70Set")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define SchenkStErklAlternative_NUR_INFORMATION(I)                                                                                       \
    I(m_LaFoWertDrittstaaten, "third-country value of the annexes, computed and shown on the return; the computation takes the annexes") \
    I(m_GVWertDrittstaaten, "third-country value of the annexes, computed and shown on the return; the computation takes the annexes")   \
    I(m_KapWertDrittstaaten, "copy of the annexes' third-country share value, shown on the return; the computation takes the annexes")   \
    I(m_AnlageLaFo, "which annexes are enclosed, printed on the return; the computation takes the annexes themselves")                   \
    I(m_AnlageGV, "which annexes are enclosed, printed on the return; the computation takes the annexes themselves")                     \
    I(m_AnlageBV, "which annexes are enclosed, printed on the return; the computation takes the annexes themselves")                     \
    I(m_AnlageKapAnteil, "which annexes are enclosed, printed on the return; the computation takes the annexes themselves")              \
    I(m_AnlageFamilienheim, "which annexes are enclosed, printed on the return; the computation takes the annexes themselves")           \
    I(m_Buchwertklausel, "§ 7 Abs. 5 ErbStG: the clause is disregarded, the share counts in full now; for the tax office")               \
    I(m_BuchwertklauselWert, "§ 7 Abs. 5 ErbStG: the book value matters only once the condition occurs (§ 5 Abs. 2 BewG)")               \
    I(m_Gewinnbeteiligung, "only opens the profit share's amounts, a nein empties them; the amounts are read (§ 7 Abs. 6)")              \
    I(m_BVInlandAnzahl, "number of annexes, printed on the return")                                                                      \
    I(m_KAPAnteilAnzahl, "number of annexes, printed on the return")                                                                     \
    I(m_EBVName, "who or which office, for the tax office; printed on the form")                                                         \
    I(m_EBVStrasse, "who or which office, for the tax office; printed on the form")                                                      \
    I(m_EBVPLZ, "who or which office, for the tax office; printed on the form")                                                          \
    I(m_EBVOrt, "who or which office, for the tax office; printed on the form")                                                          \
    I(m_EBVPostfach, "who or which office, for the tax office; printed on the form")                                                     \
    I(m_EBVPLZPostfach, "who or which office, for the tax office; printed on the form")                                                  \
    I(m_EBVTelefon, "who or which office, for the tax office; printed on the form")                                                      \
    I(m_MehrfacherwerbBezeichnung, "words beside an amount, or a note; printed on the form")                                             \
    I(m_strMehrfacherwerb2, "words beside an amount, or a note; printed on the form")                                                    \
    I(m_MehrfacherwerbSteuerwert, "§ 27 ErbStG lowers only acquisitions on death; the gift computation says so")                         \
    I(m_MehrfacherwerbERBSt, "§ 27 ErbStG lowers only acquisitions on death; the gift computation says so")                              \
    I(m_MehrfacherwerbDatum, "§ 27 ErbStG lowers only acquisitions on death; the gift computation says so")

class SchenkStErklAlternative
    : public kordavel::Record<SchenkStErklAlternative, SteuerErklAlternativeMapBase, StSteuerErklaerungsAlternative> {
public:
    // Over a new alternative object in a database, or over a stored one; the caller owns the
    // record, never the stored object.
    using Record::Record;

    // After an attach: a new alternative gets its main return record and the person records of
    // donor and recipient, the answers "no" and the relationship "not entered". Its form version
    // stays empty until the version choice of the module sets it.
    void AfterExchange(StDataExchange* ctx);

    StFormularDatum* GetStFormularDatum() override { return &m_FormularDatum; }
    // The alternative's name ("Standard", ...), kept by its stored object.
    PtString GetAlternativenBez() const;

    // -1, 0 or 1 as the form version m_Version is older than, equal to or newer than `version`
    // (an empty version is older than every list). Where a form asks "this version or a later
    // one", the test is MatchVersion(...) >= 0.
    int MatchVersion(const std::vector<int>& version) const;

    // Category totals, each recomputed from its set at the gift date: every record is valued
    // anew at m_SchenkungsDatum where it has a valuation, then summed. 0, or the code of the
    // record or item that could not be read; the total then keeps its value.
    // The recipient's share of a separately determined value is taken from the acquirers of its
    // head record: the first acquirer whose name and first name equal the recipient's; with a
    // percentage the value is that part, else with a fraction that fraction, else the whole
    // value (as the computation takes it).
    int CalcLaFoWertInland(const PtString& name, const PtString& vorname);
    int CalcGVWertInland(const PtString& name, const PtString& vorname);
    int CalcBVWertInland(const PtString& name, const PtString& vorname);
    // Older law only: the unlisted-share valuations (from 2009 CalcBVWertInland sets the share
    // totals and this does nothing).
    int CalcKapAnteilwert(const PtString& name, const PtString& vorname);
    // The capital value of the profit share: the yearly amount m_GewinnbeteiligungBetrag as a
    // benefit of indefinite duration at the gift date (§ 13 Abs. 2 BewG: 9.3 times from 2009,
    // 9 times before), into m_GewinnbeteiligungKapitalwert. 0.
    // -1 when the multiple of § 13 Abs. 2 BewG is not available (a table value, not the
    // declaration); `fehlt` then says which.
    int CalcKapitalwert(std::string* fehlt = nullptr);
    int CalcKapitalforderungen();
    int CalcUebernVerb();
    int CalcWkBezuege();
    int CalcLeistAuflagen();
    int CalcNutzAuflagen();
    int CalcSummen();  // the six asset-line totals and the counter-performances
    // Appends the estate items whose values come from a separate determination (land, farm,
    // business and share valuations), each once. 0, or kMapSetLesefehler when a valuation record
    // or its item could not be read; the list is then incomplete and not to be used.
    int GetGGWsFeststellung(std::vector<ERBVermoegensgegenstand*>& items);

private:
    void initMembers();

    KV_MEMBERS(SchenkStErklAlternative_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define SchenkStErklAlternative_ANTWORTEN(A, K)                                                                     \
    A(K, m_LaFoInland, Wort, Nein) /* main return page 2: not answered in a new alternative: open */                \
    A(K, m_LaFoAusland, Wort, Nein)                                                                                 \
    A(K, m_GVInland, Wort, Nein)                                                                                    \
    A(K, m_GVAusland, Wort, Nein)                                                                                   \
    A(K, m_BVInland, Wort, Nein)                                                                                    \
    A(K, m_BVAusland, Wort, Nein)                                                                                   \
    A(K, m_KapAnteil, Wort, Nein)                                                                                   \
    A(K, m_Buchwertklausel, Wort, Nein)      /* book-value clause */                                                \
    A(K, m_P25ErbStG, Wort, Nein)            /* § 25 ErbStG (old law) applies */                                   \
    A(K, m_Gewinnbeteiligung, Wort, Nein)    /* excessive profit share */                                           \
    A(K, m_nAntragUnbeschraenkt, Wort, Nein) /* application under § 2 Abs. 3 ErbStG: each box its bit (17 both) */ \
    A(K, m_AnlageLaFo, Wort, Nein)           /* annex choices */                                                    \
    A(K, m_AnlageGV, Wort, Nein)                                                                                    \
    A(K, m_AnlageBV, Wort, Nein)                                                                                    \
    A(K, m_AnlageKapAnteil, Wort, Nein)                                                                             \
    A(K, m_AnlageFamilienheim, Wort, Nein)                                                                          \
    A(K, m_bFamilienwohnheim, Mark, Nein) /* the exemptions: single boxes, 1 ticked */                              \
    A(K, m_bPflege, Mark, Nein)                                                                                     \
    A(K, m_bUnterhaltAusbildung, Mark, Nein)                                                                        \
    A(K, m_bGelegenheitsgeschenke, Mark, Nein)                                                                      \
    A(K, m_bSonstigeBefreiungen, Mark, Nein)                                                                        \
    A(K, m_bProgressionsvorbehalt, Mark, Nein)                                                                      \
    A(K, m_bMehrfacherwerb, Mark, Nein)                                                                             \
    A(K, m_bVerzichtP13aP19a, Mark, Nein) /* the waivers of the business and the letting relief */                  \
    A(K, m_bVerzichtP13c, Mark, Nein)
KV_ANTWORTEN(SchenkStErklAlternative, SchenkStErklAlternative_ANTWORTEN)
