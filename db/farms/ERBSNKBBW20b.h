// Dwelling part and company flats of an older-law farm (ERBSNKBBW20): up to two buildings side
// by side, each field a pair (index 0 the first building, 1 the second): location and use, the
// yearly rent sums, the land data with their conversion coefficients, the costs of a building in
// construction, the ground rent of a heritable building right, and the results per building.
// Owns its rooms, from which the rent sums are recomputed, and a heritable building right.
#pragma once
#include <string>

#include "ERBSNKErbbaurecht.h"
#include "ERBSNKFelder.h"
#include "ERBSNKRaum.h"
#include "benvar/Status.h"

KV_DECLARE_COMPANIONS(ERBSNKBBW20b)

// Written to disk: each pair element under its name with the index in brackets; order and typed
// indices are the storage format. Integer slot 0 is not used.
#define ERBSNKBBW20b_LAYOUT3(F, R, E)                                         \
    E(INT32, m_AnzahlGebaeude, 0, 1)                                          \
    E(INT32, m_AnzahlGebaeude, 1, 2)                                          \
    E(INT32, m_GebaeudeNr, 0, 3)                                              \
    E(INT32, m_GebaeudeNr, 1, 4)                                              \
    E(INT32, m_RaeumlicheVerbindung, 0, 5)                                    \
    E(INT32, m_RaeumlicheVerbindung, 1, 6)                                    \
    E(INT32, m_BaulicheVerbindung, 0, 7)                                      \
    E(INT32, m_BaulicheVerbindung, 1, 8)                                      \
    E(INT32, m_Wohnzwecke, 0, 9)                                              \
    E(INT32, m_Wohnzwecke, 1, 10)                                             \
    E(INT32, m_MehrAls2Wohnungen, 0, 11)                                      \
    E(INT32, m_MehrAls2Wohnungen, 1, 12)                                      \
    E(INT16, m_bBaumassnahme, 0, 13)                                          \
    E(INT16, m_bBaumassnahme, 1, 14)                                          \
    E(INT32, m_VerlaengerungInJahren, 0, 15)                                  \
    E(INT32, m_VerlaengerungInJahren, 1, 16)                                  \
    E(INT32, m_wKorrektur, 0, 17)                                             \
    E(INT32, m_wKorrektur, 1, 18)                                             \
    F(INT32, m_InBebauung, 19)                                                \
    E(INT32, m_InBebauungBezugsfertig, 0, 20)                                 \
    E(INT32, m_InBebauungBezugsfertig, 1, 21)                                 \
    F(INT32, m_SonstigeAngaben, 22)                                           \
    F(INT32, m_Zivilschutz, 23)                                               \
    F(INT32, m_Nutzung, 24)                                                   \
    F(INT32, m_GemeinerWert, 25)                                              \
    F(INT32, m_Vermietet, 26)                                                 \
    E(INT16, m_bUmrechnungskoeff, 0, 27)                                      \
    E(INT16, m_bUmrechnungskoeff, 1, 28)                                      \
    E(STRING, m_LageOrt, 0, 0)                                                \
    E(STRING, m_LageOrt, 1, 1)                                                \
    E(STRING, m_LageStrasse, 0, 2)                                            \
    E(STRING, m_LageStrasse, 1, 3)                                            \
    E(STRING, m_AndereNutzungen, 0, 4)                                        \
    E(STRING, m_AndereNutzungen, 1, 5)                                        \
    E(STRING, m_ArtderNutzung1, 0, 6)                                         \
    E(STRING, m_ArtderNutzung1, 1, 7)                                         \
    E(STRING, m_ArtderNutzung2, 0, 8)                                         \
    E(STRING, m_ArtderNutzung2, 1, 9)                                         \
    F(STRING, m_ArtderNutzung3, 10)                                           \
    E(BETRAG, m_SummeMiete1, 0, 0)                                            \
    E(BETRAG, m_SummeMiete1, 1, 1)                                            \
    E(BETRAG, m_SummeMiete2, 0, 2)                                            \
    E(BETRAG, m_SummeMiete2, 1, 3)                                            \
    E(BETRAG, m_SummeMiete3, 0, 4)                                            \
    E(BETRAG, m_SummeMiete3, 1, 5)                                            \
    E(BETRAG, m_Bodenrichtwert, 0, 6)                                         \
    E(BETRAG, m_Bodenrichtwert, 1, 7)                                         \
    E(BETRAG, m_Grundstuecksflaeche, 0, 8)                                    \
    E(BETRAG, m_Grundstuecksflaeche, 1, 9)                                    \
    E(BETRAG, m_BebauteFlaeche, 0, 10)                                        \
    E(BETRAG, m_BebauteFlaeche, 1, 11)                                        \
    E(BETRAG, m_HerstellkostenBSP, 0, 12)                                     \
    E(BETRAG, m_HerstellkostenBSP, 1, 13)                                     \
    E(BETRAG, m_HerstellkostenFertig, 0, 14)                                  \
    E(BETRAG, m_HerstellkostenFertig, 1, 15)                                  \
    E(BETRAG, m_Jahresmiete, 0, 16)                                           \
    E(BETRAG, m_Jahresmiete, 1, 17)                                           \
    F(BETRAG, m_Pachtzinsen, 18)                                              \
    F(BETRAG, m_Verkehrswert, 19)                                             \
    E(BETRAG, m_GrundbesitzwertWohn, 0, 20)                                   \
    E(BETRAG, m_GrundbesitzwertWohn, 1, 21)                                   \
    E(BETRAG, m_GFZBewertungsGrdst, 0, 22)                                    \
    E(BETRAG, m_GFZBewertungsGrdst, 1, 23)                                    \
    E(BETRAG, m_GFZRichtwertGrdst, 0, 24)                                     \
    E(BETRAG, m_GFZRichtwertGrdst, 1, 25)                                     \
    E(PROZENT, m_Fertigstellungsgrad, 0, 0)                                   \
    E(PROZENT, m_Fertigstellungsgrad, 1, 1)                                   \
    E(PROZENT, m_UKRichtwertGrdst, 0, 2)                                      \
    E(PROZENT, m_UKRichtwertGrdst, 1, 3)                                      \
    E(PROZENT, m_UKGrdstGroesse, 0, 4)                                        \
    E(PROZENT, m_UKGrdstGroesse, 1, 5)                                        \
    E(PROZENT, m_UKBewertungsGrdst, 0, 6)                                     \
    E(PROZENT, m_UKBewertungsGrdst, 1, 7)                                     \
    E(DATE, m_Bezugsfertig, 0, 0)                                             \
    E(DATE, m_Bezugsfertig, 1, 1)                                             \
    E(DATE, m_AbschlussBaumassnahme, 0, 2)                                    \
    E(DATE, m_AbschlussBaumassnahme, 1, 3)                                    \
    E(DATE, m_LetzteModernisierung, 0, 4)                                     \
    E(DATE, m_LetzteModernisierung, 1, 5)                                     \
    R(EMB, ERBSNKErbbaurecht, m_objERBSNKErbbaurecht, 0, "ERBSNKERBBAURECHT") \
    R(SET, ERBSNKRaumSet, m_objSetERBSNKRaum, 0, "ERBSNKRaumSet")
#define ERBSNKBBW20b_LAYOUT(F, R) ERBSNKBBW20b_LAYOUT3(F, R, KV_SKIP_E)

class ERBSNKBBW20b : public kordavel::Record<ERBSNKBBW20b> {
public:
    // A new dwelling record: the codes 16 and five stored rooms.
    explicit ERBSNKBBW20b(PtBase* db);
    ERBSNKBBW20b(StFormularDimension* object, int created);
    // Embedded in the farm record, which binds it.
    ERBSNKBBW20b() = default;

    // The record keeps its members' flags (typed zeros) in the member list.
    bool BeforeExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionAttach) SetUseMemberList(1);
        return true;
    }

    // Attach again; clears the computed values (not the reduced and special-case values).
    void Init();
    // The defaults of a new record: not-protected, fair value not claimed and not let (16), and
    // rooms up to five (each stored).
    void initMembers();

    // The dwelling values of both buildings for the reference date, the farm's kind of plot (16,
    // 256, 4096) and the heritable-building-right situation of the farm. Returns 1; a room that
    // could not be read is noted in m_Lesefehler.
    virtual unsigned short Berechnen(PtDate& stichtag, int artDesGrundstuecks, int sonstigeAngaben);
    double BerechnenErtragswert(const PtDate& stichtag, int i);
    double BerechnenInBebauung(const PtDate& stichtag, int i);
    void BerechnenKorrektur();
    double BerechnenErbbaurecht(const PtDate& stichtag, int i);
    double BerechnenErbbaurechtBelastet();
    double BerechnenErbbaurechtNeu(const PtDate& stichtag, int i);
    double BerechnenErbbaurechtBelastetNeu(const PtDate& stichtag, int i) { return BerechnenErbbaurechtNeu(stichtag, i); }
    double GetAlterswertminderungBetrag(const PtDate& stichtag, int i);
    double GetAvgJahresmiete(int i);
    double GetGebaeudewertanteil(const PtDate& stichtag, int i);

    int m_AnzahlGebaeude[2] = {};
    int m_GebaeudeNr[2] = {};
    int m_RaeumlicheVerbindung[2] = {};
    int m_BaulicheVerbindung[2] = {};
    int m_Wohnzwecke[2] = {};
    int m_MehrAls2Wohnungen[2] = {};
    unsigned short m_bBaumassnahme[2] = {};
    int m_VerlaengerungInJahren[2] = {};
    int m_wKorrektur[2] = {};
    int m_InBebauungBezugsfertig[2] = {};
    unsigned short m_bUmrechnungskoeff[2] = {};
    PtString m_LageOrt[2];
    PtString m_LageStrasse[2];
    PtString m_AndereNutzungen[2];
    PtString m_ArtderNutzung1[2];
    PtString m_ArtderNutzung2[2];
    double m_SummeMiete1[2] = {};
    double m_SummeMiete2[2] = {};
    double m_SummeMiete3[2] = {};
    double m_Bodenrichtwert[2] = {};
    double m_Grundstuecksflaeche[2] = {};
    double m_BebauteFlaeche[2] = {};
    double m_HerstellkostenBSP[2] = {};
    double m_HerstellkostenFertig[2] = {};
    double m_Jahresmiete[2] = {};
    double m_GrundbesitzwertWohn[2] = {};
    double m_GFZBewertungsGrdst[2] = {};
    double m_GFZRichtwertGrdst[2] = {};
    double m_Fertigstellungsgrad[2] = {};
    double m_UKRichtwertGrdst[2] = {};
    double m_UKGrdstGroesse[2] = {};
    double m_UKBewertungsGrdst[2] = {};
    PtDate m_Bezugsfertig[2];
    PtDate m_AbschlussBaumassnahme[2];
    PtDate m_LetzteModernisierung[2];

    // Results per building; not stored.
    int m_AlterGebaeude[2] = {};
    double m_WertVorAlter[2] = {};
    double m_Alterswertminderung[2] = {};
    double m_WertNachAlter[2] = {};
    double m_WertNachZuschlag[2] = {};
    double m_WertNachMindestwert[2] = {};
    double m_WertNachErmaessigung[2] = {};
    double m_WertSonderfall[2] = {};
    double m_Mindestwert[2] = {};
    double m_AlterswertminderungProzent[2] = {};
    // Why a building's land value could not be formed (a reference coefficient of 0, a negative
    // floor-area ratio); empty when it could.
    std::string m_Fehler[2];
    // Why a room could not be read in the last Berechnen (its rent is missing from the sums, so
    // the values rest on a part that was not read); ok when every room was read. Not stored.
    benvar::Status m_Lesefehler;

    KV_MEMBERS(ERBSNKBBW20b_LAYOUT)

private:
    void ResetComputed();
};
