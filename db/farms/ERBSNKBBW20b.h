// Dwelling part and company flats of an older-law farm (ERBSNKBBW20): up to two buildings side
// by side, each field a pair (index 0 the first building, 1 the second): location and use, the
// yearly rent sums, the land data with their conversion coefficients, the costs of a building in
// construction, the ground rent of a heritable building right, and the results per building.
// Owns its rooms, from which the rent sums are recomputed, and a heritable building right.
#pragma once
#include <string>

#include "ERBSNKErbbaurecht.h"
#include "ERBSNKRaum.h"
#include "benvar/Status.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKBBW20b)

// Written to disk: each pair element under its name with the index in brackets; order and typed
// indices are the storage format. Integer slot 0 is not used.
#define ERBSNKBBW20b_LAYOUT(F, R, E)                                          \
    E(INT32, m_AnzahlGebaeude, [_], 2, 1)                                     \
    E(INT32, m_GebaeudeNr, [_], 2, 3)                                         \
    E(JN32, m_RaeumlicheVerbindung, [_], 2, 5)                                \
    E(JN32, m_BaulicheVerbindung, [_], 2, 7)                                  \
    E(JN32, m_Wohnzwecke, [_], 2, 9)                                          \
    E(JN32, m_MehrAls2Wohnungen, [_], 2, 11)                                  \
    E(INT16, m_bBaumassnahme, [_], 2, 13)                                     \
    E(INT32, m_VerlaengerungInJahren, [_], 2, 15)                             \
    E(INT32, m_wKorrektur, [_], 2, 17)                                        \
    F(INT32, m_InBebauung, 19)                                                \
    E(INT32, m_InBebauungBezugsfertig, [_], 2, 20)                            \
    F(INT32, m_SonstigeAngaben, 22)                                           \
    F(JN32, m_Zivilschutz, 23)                                                \
    F(INT32, m_Nutzung, 24)                                                   \
    F(JN32, m_GemeinerWert, 25)                                               \
    F(JN32, m_Vermietet, 26)                                                  \
    E(INT16, m_bUmrechnungskoeff, [_], 2, 27)                                 \
    F(INT32, m_nAntwortStand, 29) /* antwort::Stand */                        \
    E(STRING, m_LageOrt, [_], 2, 0)                                           \
    E(STRING, m_LageStrasse, [_], 2, 2)                                       \
    E(STRING, m_AndereNutzungen, [_], 2, 4)                                   \
    E(STRING, m_ArtderNutzung1, [_], 2, 6)                                    \
    E(STRING, m_ArtderNutzung2, [_], 2, 8)                                    \
    F(STRING, m_ArtderNutzung3, 10)                                           \
    E(BETRAG, m_SummeMiete1, [_], 2, 0)                                       \
    E(BETRAG, m_SummeMiete2, [_], 2, 2)                                       \
    E(BETRAG, m_SummeMiete3, [_], 2, 4)                                       \
    E(BETRAG, m_Bodenrichtwert, [_], 2, 6)                                    \
    E(BETRAG, m_Grundstuecksflaeche, [_], 2, 8)                               \
    E(BETRAG, m_BebauteFlaeche, [_], 2, 10)                                   \
    E(BETRAG, m_HerstellkostenBSP, [_], 2, 12)                                \
    E(BETRAG, m_HerstellkostenFertig, [_], 2, 14)                             \
    E(BETRAG, m_Jahresmiete, [_], 2, 16)                                      \
    F(BETRAG, m_Pachtzinsen, 18)                                              \
    F(BETRAG, m_Verkehrswert, 19)                                             \
    E(BETRAG, m_GrundbesitzwertWohn, [_], 2, 20)                              \
    E(BETRAG, m_GFZBewertungsGrdst, [_], 2, 22)                               \
    E(BETRAG, m_GFZRichtwertGrdst, [_], 2, 24)                                \
    E(PROZENT, m_Fertigstellungsgrad, [_], 2, 0)                              \
    E(PROZENT, m_UKRichtwertGrdst, [_], 2, 2)                                 \
    E(PROZENT, m_UKGrdstGroesse, [_], 2, 4)                                   \
    E(PROZENT, m_UKBewertungsGrdst, [_], 2, 6)                                \
    E(DATE, m_Bezugsfertig, [_], 2, 0)                                        \
    E(DATE, m_AbschlussBaumassnahme, [_], 2, 2)                               \
    E(DATE, m_LetzteModernisierung, [_], 2, 4)                                \
    R(EMB, ERBSNKErbbaurecht, m_objERBSNKErbbaurecht, 0, "ERBSNKERBBAURECHT") \
    R(SET, ERBSNKRaumSet, m_objSetERBSNKRaum, 0, "ERBSNKRaumSet")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKBBW20b_NUR_INFORMATION(I)                                          \
    I(m_LageOrt, "where the plot lies, for the tax office; printed on the form") \
    I(m_LageStrasse, "where the plot lies, for the tax office; printed on the form")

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

    // The stand of the answers of a dwelling made now: 0 is no answer in every field, the spatial
    // connection with the farmstead included, which the forms asked only from this stand on.
    // Records of stand 0 and 1 keep their words and meaning (there 0 is "nein" in that field).
    static constexpr int kStandVerbindungOffen = 2;

    // § 143 Abs. 2 and 3 BewG a.F.: whether the spatial connection of building `i` with the
    // farmstead is not answered (or its word is none of the answers) while the last Berechnen
    // found that it decides the building's value. The building is then valued as not connected.
    bool VerbindungOffen(int i) const;
    // What such a building's value rests on, for the sheets that name the question.
    static constexpr const char* kVerbindungOffenFolge =
        "das Gebäude ist ohne Begrenzung auf das Fünffache der bebauten Fläche und ohne Ermäßigung um 15 % bewertet";

    // § 146 Abs. 5 BewG a.F.: the question of the surcharge of 20 % for building `i` that is not
    // answered while its answer decides (not joined to the farm's buildings, serves housing alone,
    // at most two flats), in a record made now: its label; "" when none is open. A record stored
    // before the stand of its answers kept 0 there unnamed (no surcharge, as always).
    const char* ZuschlagFrageOffen(int i) const;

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
    // Spatial connection with the farmstead (§ 143 Abs. 2 and 3 BewG a.F.), per building: 1 ja,
    // 16 nein; the records before kStandVerbindungOffen hold 0, which always read "nein".
    benvar::JaNein::Paar32 m_RaeumlicheVerbindung[2] = {};
    benvar::JaNein::Paar32 m_BaulicheVerbindung[2] = {};
    benvar::JaNein::Paar32 m_Wohnzwecke[2] = {};
    benvar::JaNein::Paar32 m_MehrAls2Wohnungen[2] = {};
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
    // Whether the last Berechnen's value of a building depends on its spatial connection with
    // the farmstead: the reduction applies to a value, or the area cap cuts a land value that
    // counts. Not stored.
    bool m_VerbindungEntscheidet[2] = {};
    // Why a building's land value could not be formed (a reference coefficient of 0, a negative
    // floor-area ratio); empty when it could.
    std::string m_Fehler[2];
    // Why a room could not be read in the last Berechnen (its rent is missing from the sums, so
    // the values rest on a part that was not read); ok when every room was read. Not stored.
    benvar::Status m_Lesefehler;

    KV_MEMBERS(ERBSNKBBW20b_LAYOUT)

private:
    void ResetComputed();
    // Whether five times the built-up area of building `i` is less than its plot area, with a
    // standard land value: the cap of § 143 Abs. 2 BewG a.F. would cut its land value.
    bool FlaecheKappbar(int i) const;
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define ERBSNKBBW20b_ANTWORTEN(A, K)                                   \
    A(K, m_RaeumlicheVerbindung, NullIstNein, Nein) /* per dwelling */ \
    A(K, m_BaulicheVerbindung, Wort, Nein)          /* per dwelling */ \
    A(K, m_Wohnzwecke, Wort, Nein)                  /* per dwelling */ \
    A(K, m_MehrAls2Wohnungen, Wort, Nein)           /* per dwelling */ \
    A(K, m_Zivilschutz, Wort, Nein)                                    \
    A(K, m_GemeinerWert, Wort, Nein)                                   \
    A(K, m_Vermietet, Wort, Nein)
KV_ANTWORTEN(ERBSNKBBW20b, ERBSNKBBW20b_ANTWORTEN)
// The forms asked the spatial connection only from the dwelling's later stand on.
namespace antwort {
template <>
inline constexpr int kNullOffenAbStand<&ERBSNKBBW20b::m_RaeumlicheVerbindung> = ERBSNKBBW20b::kStandVerbindungOffen;
}
