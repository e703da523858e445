// Acquirer of an asset whose value is determined separately: identity, share of the asset, and the
// acquirer's own data for the reliefs of §§ 13a/13b, 13c and 13 Abs. 1 Nr. 4b/4c ErbStG.
// Lives in the acquirer set of the determination's head record (ERBSNKBBW1).
#pragma once
#include "engine/Record.h"

// Keeps an acquirer's entry and works out which part of a business's figures falls to that
// acquirer. The share can be typed as a fraction or a percentage; Anteil turns either into one
// factor, VerwaltungsvermoegenAnteil applies such a factor to a business record and returns the
// results in a plain struct, and CalcVerwaltungsvermoegen_7_2016 joins the two and copies the
// struct into the entry. The business has to be valued beforehand, since its figures are read as
// they stand and nothing here recalculates them. A forward declaration is enough, as only a
// pointer and a reference are used.
class ERBSNKBV2009;

// Names the same class as KV_DEFINE_RECORD in ERBSNKErwerber.cpp, and the two have to stay paired:
// the sets announced here get their definitions there. Because entries sit in a set, one asset can
// have several acquirers, and each entry is calculated on its own. Nothing in this class looks at
// the neighbouring entries or checks that their shares add up to 1: entries with 1/2 and 2/3 are
// both taken as they are, and together they come to 7/6. A check of that sum would have to sit
// where the whole set is in view.
KV_DECLARE_COMPANIONS(ERBSNKErwerber)

// Written to disk: order and typed indices are the storage format. Int slots 4-6 and text slot 11
// are reserved and stay free.
#define ERBSNKErwerber_LAYOUT(F, R, E)                                               \
    F(INT32, m_OhneEinfluss, 0)                                                      \
    F(INT32, m_Mandtyp, 1)                                                           \
    F(INT16, m_BescheidJa, 2)                                                        \
    F(MARK16, m_P13abErbanteil, 3)                                                   \
    F(MARK16, m_P13cErbanteil, 7)                                                    \
    F(MARK16, m_P13_1_Beantragt, 8)                                                  \
    F(MARK16, m_P13_1_Erbanteil, 9)                                                  \
    F(MARK16, m_P13abVorwegabschlag, 10)                                             \
    F(LONG, m_MandantID, 0)                                                          \
    F(LONG, m_AnteilZaehler, 1)                                                      \
    F(LONG, m_AnteilNenner, 2)                                                       \
    F(STRING, m_Name, 0)                                                             \
    F(STRING, m_Adresse, 1)                                                          \
    F(STRING, m_Ort, 2)                                                              \
    F(STRING, m_Vorname, 3)                                                          \
    F(STRING, m_PLZ, 4)                                                              \
    F(STRING, m_Telefon, 5)                                                          \
    F(STRING, m_Finanzamt, 6)                                                        \
    F(STRING, m_Steuernummer, 7)                                                     \
    F(STRING, m_FinanzamtID, 8)                                                      \
    F(STRING, m_Identifikationsnummer, 9)                                            \
    F(STRING, m_P13abVermoegensgegenstaendeArt, 10)                                  \
    F(STRING, m_P13cVermoegensgegenstaendeArt, 12)                                   \
    F(STRING, m_P13cSchuldenArt, 13)                                                 \
    F(STRING, m_P13_1_SelbstNutzung, 14)                                             \
    F(STRING, m_P13_1_SelbstNutzung2, 15)                                            \
    F(STRING, m_P13_1_SelbstNutzung3, 16)                                            \
    F(STRING, m_P13_1_SelbstNutzung4, 17)                                            \
    F(STRING, m_P13_1_SelbstNutzung5, 18)                                            \
    F(STRING, m_P13_1_SchuldenArt, 19)                                               \
    F(STRING, m_P13_1_VermoegensgegenstaendeArt, 20)                                 \
    F(STRING, m_P13_1_VerpflichtungenArt, 21)                                        \
    F(STRING, m_P13_1_NachtraeglicherAufwandArt, 22)                                 \
    F(BETRAG, m_AnteilWert, 0)                                                       \
    F(BETRAG, m_KapGPaketzuschlag, 1)                                                \
    F(BETRAG, m_P13aSchuldenBBW20, 2)                                                \
    F(BETRAG, m_P13aSchuldenBV2009, 3)                                               \
    F(BETRAG, m_P13aKapSchulden, 4)                                                  \
    F(BETRAG, m_P13abNachlassteilungErhaltenesVermoegen, 5)                          \
    F(BETRAG, m_P13abNachlassteilungHingegebenesVermoegen, 6)                        \
    F(BETRAG, m_GemeinerWertEinzelwirtschaftsgueter, 7)                              \
    F(BETRAG, m_GemeinerWertEinzelwirtschaftsgueterEnthaltene, 8)                    \
    F(BETRAG, m_P13cNachlassteilungErhaltenesVermoegen, 9)                           \
    F(BETRAG, m_P13cNachlassteilungHingegebenesVermoegen, 10)                        \
    F(BETRAG, m_P13cSchulden, 11)                                                    \
    F(BETRAG, m_P13_1_Schulden, 12)                                                  \
    F(BETRAG, m_P13_1_NachlassteilungErhaltenesVermoegen, 13)                        \
    F(BETRAG, m_P13_1_NachlassteilungHingegebenesVermoegen, 14)                      \
    F(BETRAG, m_P13_1_WohnflaecheJetztSelbstGenutzt, 15)                             \
    F(BETRAG, m_P13abNachlassteilungHingegebenesBeguenstigtesVermoegen, 16)          \
    F(BETRAG, m_P13abNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen, 17)  \
    F(BETRAG, m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen, 18)           \
    F(BETRAG, m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen, 19)   \
    F(BETRAG, m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen, 20)         \
    F(BETRAG, m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen, 21) \
    F(BETRAG, m_P13_1_Verpflichtungen, 22)                                           \
    F(BETRAG, m_P13_1_NachtraeglicherAufwand, 23)                                    \
    F(BETRAG, m_P13abVerwaltungsvermoegen, 24)                                       \
    F(BETRAG, m_P13abJungesVerwaltungsvermoegen, 25)                                 \
    F(BETRAG, m_P13abFinanzmittel, 26)                                               \
    F(BETRAG, m_P13abJungeFinanzmittel, 27)                                          \
    F(BETRAG, m_P13abVerwvermSchulden, 28)                                           \
    F(BETRAG, m_P13abWertAnteilGHV, 29)                                              \
    F(BETRAG, m_P13abVerwaltungsvermoegenGHV, 30)                                    \
    F(BETRAG, m_P13abJungesVerwaltungsvermoegenGHV, 31)                              \
    F(BETRAG, m_P13abFinanzmittelGHV, 32)                                            \
    F(BETRAG, m_P13abJungeFinanzmittelGHV, 33)                                       \
    F(BETRAG, m_P13abSchuldenGHV, 34)                                                \
    F(BETRAG, m_VerbleibenderWertDerFinanzmittel, 35)                                \
    F(PROZENT, m_AnteilProzent, 0)                                                   \
    F(PROZENT, m_P13abHoeheVorwegabschlag, 1)                                        \
    F(DATE, m_Geburtstag, 0)                                                         \
    F(DATE, m_P13_1_SelbstGenutztDatum, 1)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKErwerber_NUR_INFORMATION(I)                                                                                               \
    I(m_Identifikationsnummer, "who or which office, for the tax office; printed on the form")                                          \
    I(m_P13abVermoegensgegenstaendeArt, "words beside an amount, or a note; printed on the form")                                       \
    I(m_P13cVermoegensgegenstaendeArt, "words beside an amount, or a note; printed on the form")                                        \
    I(m_P13cSchuldenArt, "words beside an amount, or a note; printed on the form")                                                      \
    I(m_P13_1_SelbstNutzung2, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_P13_1_SelbstNutzung3, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_P13_1_SelbstNutzung4, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_P13_1_SelbstNutzung5, "words beside an amount, or a note; printed on the form")                                                 \
    I(m_P13_1_SchuldenArt, "words beside an amount, or a note; printed on the form")                                                    \
    I(m_P13_1_VermoegensgegenstaendeArt, "words beside an amount, or a note; printed on the form")                                      \
    I(m_P13_1_VerpflichtungenArt, "words beside an amount, or a note; printed on the form")                                             \
    I(m_P13_1_NachtraeglicherAufwandArt, "words beside an amount, or a note; printed on the form")                                      \
    I(m_P13abVerwaltungsvermoegen,                                                                                                      \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abJungesVerwaltungsvermoegen,                                                                                                \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abFinanzmittel,                                                                                                              \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abJungeFinanzmittel,                                                                                                         \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abVerwvermSchulden,                                                                                                          \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abWertAnteilGHV,                                                                                                             \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abVerwaltungsvermoegenGHV,                                                                                                   \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abJungesVerwaltungsvermoegenGHV,                                                                                             \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abFinanzmittelGHV,                                                                                                           \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abJungeFinanzmittelGHV,                                                                                                      \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record") \
    I(m_P13abSchuldenGHV,                                                                                                               \
      "the acquirer's part of the business's figure, written from the business record whenever it is valued; relief reads that record")

class ERBSNKErwerber : public kordavel::Record<ERBSNKErwerber, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    // After an attach: a name typed as "Surname, First name" is split.
    void AfterExchange(StDataExchange* ctx);

    // Takes the administrative-asset figures of a 2009-law business record, as its last
    // valuation left them, over to this acquirer, scaled by the acquirer's share (and, for a
    // sole business, by the head's share). Nothing without a record; stores nothing.
    void CalcVerwaltungsvermoegen_7_2016(ERBSNKBV2009* bv);

    // Whether the entry names the acquirer's share (a denominator or a percentage), and the share
    // it names (0 when none).
    bool HatAnteil() const { return m_AnteilNenner != 0 || m_AnteilProzent != 0; }
    // The fraction wins: once the denominator is not 0 the percentage is ignored, so 1/4 beside a
    // typed 50 percent gives 0.25, and 0/4 gives 0 rather than the percentage. Only with a
    // denominator of 0 is the percentage divided by 100, 25 becoming 0.25. A result of 0 therefore
    // has two meanings, a share of nothing or no share entered, and HatAnteil separates them: it
    // is true for 0/4 and false when denominator and percentage are both 0, whatever the
    // numerator. Nothing caps the factor, so 5/4 yields 1.25. m_AnteilWert plays no part.
    double Anteil() const;

    // The administrative-asset figures of a 2009-law business record that fall to an acquirer
    // holding the part `anteil` of what the record hands to its estate item, as
    // CalcVerwaltungsvermoegen_7_2016 sets them on the entry.
    struct Verwaltungsanteil {
        // The share is already multiplied in, so a caller must not scale these values again. This
        // first group is set for every kind of business; the second keeps its initial 0 unless the
        // business is a partnership, where a 0 can also be a real result. The initial zeros are
        // needed because only one branch fills the second group. The two debt values differ:
        // schulden adds m_VerwvermSchuldenSBV and m_VerwvermSchulden, schuldenGHV takes the latter
        // alone. With 10000 and 30000 and a share of 0.25 they become 10000 and 7500.
        double verwaltungsvermoegen = 0, jungesVerwaltungsvermoegen = 0, finanzmittel = 0, jungeFinanzmittel = 0, schulden = 0,
               verbleibendeFinanzmittel = 0;
        // Of a partnership (m_ArtDesUnternehmens 2) only.
        double wertAnteilGHV = 0, verwaltungsvermoegenGHV = 0, jungesVerwaltungsvermoegenGHV = 0, finanzmittelGHV = 0,
               jungeFinanzmittelGHV = 0, schuldenGHV = 0;
    };
    // Static, and handed the share as an argument, so a caller can ask for any part without having
    // an entry and without changing one. The record comes by reference: a caller holding a pointer
    // has to rule out null first, as CalcVerwaltungsvermoegen_7_2016 does. For a sole business two
    // factors apply: with assets of 800000, a head share of 1/2 and an anteil of 1/4 the result is
    // 100000, while debts of 60000 skip the head share and give 15000. An anteil of 0 gives zeros
    // throughout, and values outside 0 to 1 are used as they come.
    static Verwaltungsanteil VerwaltungsvermoegenAnteil(const ERBSNKBV2009& bv, double anteil);

    // The three integer kinds share one numbering: INT32 m_OhneEinfluss has 0, INT16 m_BescheidJa
    // 2 and MARK16 m_P13abErbanteil 3, so a new field of one kind must not reuse a number of
    // another. LONG counts apart, which is why m_MandantID may have 0 as well. The highest numbers
    // in use are integer 10, long 2, text 22 and amount 35. m_Name and m_Vorname depend on each
    // other: an attach splits the name only while the first name is empty, so "Muster, Anna Maria"
    // becomes "Muster" and "Anna Maria", while a filled first name leaves a comma in m_Name alone.
    KV_MEMBERS(ERBSNKErwerber_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read (db/engine/Antwort.h).
#define ERBSNKErwerber_ANTWORTEN(A, K)                                                         \
    A(K, m_P13abVorwegabschlag, Mark, Nein) /* 2016 relief annex: advance deduction claimed */ \
    A(K, m_P13_1_Beantragt, Mark, Nein)     /* family-home annex: the exemption is claimed */  \
    A(K, m_P13abErbanteil, Mark, Nein)      /* 2009 relief annex: the estate was divided */    \
    A(K, m_P13cErbanteil, Mark, Nein)       /* let-housing annex: the estate was divided */    \
    A(K, m_P13_1_Erbanteil, Mark, Nein)     /* family-home annex: the estate was divided */
// The table covers the five MARK16 members of the layout; m_BescheidJa is an INT16 and is not
// among them. How a stored 0 is to be taken depends on the entry as well as on the field: on
// attach AfterExchange gives a new entry the state kStandNullIstOffen, so its 0 means not
// answered, while an earlier entry keeps its own state, because a 0 for the division of the estate
// once stood for "nein". Code that compares one of these members directly with 0 loses that
// difference. A member renamed in the layout has to be renamed here too.
KV_ANTWORTEN(ERBSNKErwerber, ERBSNKErwerber_ANTWORTEN)
