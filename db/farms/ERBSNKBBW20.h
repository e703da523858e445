// Agricultural and forestry property valued under the older law (annex for farms before 2009):
// location and land-register data, the fraction in the acquisition, yes/no codes of the special
// uses and secondary operations, forest and special areas, the entered values, the property value
// with its three parts and the relief inputs. Owns its use lines, the dwelling part and company
// flats, the heritable building right, the leased-land annex, the determination's head and the
// link to the estate item.
#pragma once
#include <string>
#include <vector>

#include "ERBSNKBBW1.h"
#include "ERBSNKBBW20a.h"
#include "ERBSNKBBW20b.h"
#include "ERBSNKErbbaurecht.h"
#include "ERBSNKNutzungenPacht.h"
#include "ERBVermoegensgegenstand.h"
#include "LaFoErgebnis.h"
#include "LaFoGrundbesitzwertAlt.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKBBW20)

// Written to disk: order and typed indices are the storage format (m_ArtDesGrundstuecks in integer
// slot 28; the two 16-bit flags in slots 0 and 27).
#define ERBSNKBBW20_LAYOUT(F, R, E)                                                             \
    F(INT16, m_bSieheZusammenstellung, 0)                                                       \
    F(JN32, m_Verpachtet, 1)                                                                    \
    F(JN32, m_Einzelertragswert, 2)                                                             \
    F(JN32, m_Hopfen, 3)                                                                        \
    F(JN32, m_Spargel, 4)                                                                       \
    F(JN32, m_Weinbau, 5)                                                                       \
    F(JN32, m_Gaertnerei, 6)                                                                    \
    F(INT32, m_Binnenfischerei, 7)                                                              \
    F(INT32, m_Teichwirtschaft, 8)                                                              \
    F(INT32, m_Fischzucht, 9)                                                                   \
    F(INT32, m_Imkerei, 10)                                                                     \
    F(INT32, m_Pilzanbau, 11)                                                                   \
    F(INT32, m_Saatzucht, 12)                                                                   \
    F(INT32, m_Besamung, 13)                                                                    \
    F(INT32, m_Sonstigenutzung, 14)                                                             \
    F(INT32, m_Brennerei, 15)                                                                   \
    F(INT32, m_Forellenraeuch, 16)                                                              \
    F(INT32, m_Saegewerk, 17)                                                                   \
    F(INT32, m_Kompostierung, 18)                                                               \
    F(INT32, m_Winzersekt, 19)                                                                  \
    F(INT32, m_SonstNebenbetrieb, 20)                                                           \
    F(JN32, m_ViehloserBetrieb, 21)                                                             \
    F(JN32, m_GemeinTierhaltung, 22)                                                            \
    F(JN32, m_GewerbTierhaltung, 23)                                                            \
    F(JN32, m_GebaeudeAndereZwecke, 24)                                                         \
    E(INT32, m_nWeinbaugebiet, [_], 2, 25)                                                      \
    F(INT16, m_bIsLinkedToERBSNKSt12, 27)                                                       \
    F(WAHL32_WOHNTEILART, m_ArtDesGrundstuecks, 28)                                             \
    F(LONG, m_Zaehler, 0)                                                                       \
    F(LONG, m_Nenner, 1)                                                                        \
    F(STRING, m_PLZ, 0)                                                                         \
    F(STRING, m_Ort, 1)                                                                         \
    F(STRING, m_Strasse, 2)                                                                     \
    F(STRING, m_Hausnummer, 3)                                                                  \
    F(STRING, m_Gemarkung, 4)                                                                   \
    F(STRING, m_Flur, 5)                                                                        \
    F(STRING, m_Flurstueck, 6)                                                                  \
    F(STRING, m_Grundbuchblatt, 7)                                                              \
    F(BETRAG, m_Betriebswert, 0)                                                                \
    F(BETRAG, m_Forstflaeche10ha, 1)                                                            \
    F(BETRAG, m_Fichte60, 2)                                                                    \
    F(BETRAG, m_Fichte80, 3)                                                                    \
    F(BETRAG, m_Fichte100, 4)                                                                   \
    F(BETRAG, m_Buche100, 5)                                                                    \
    F(BETRAG, m_Eiche140, 6)                                                                    \
    F(BETRAG, m_ForstNutzungSelbst, 7)                                                          \
    F(BETRAG, m_UebrigeFlaeche, 8)                                                              \
    F(BETRAG, m_Geringstland, 9)                                                                \
    F(BETRAG, m_Abbauland, 10)                                                                  \
    F(BETRAG, m_WeihnachtsbaeumeEigen, 11)                                                      \
    F(BETRAG, m_WeihnachtsbaeumeZupacht, 12)                                                    \
    F(BETRAG, m_Mutterschafe, 13)                                                               \
    F(BETRAG, m_BinnenfischereiWert, 14)                                                        \
    F(BETRAG, m_TeichwirtschaftWert, 15)                                                        \
    F(BETRAG, m_FischzuchtWert, 16)                                                             \
    F(BETRAG, m_ImkereiWert, 17)                                                                \
    F(BETRAG, m_PilzanbauWert, 18)                                                              \
    F(BETRAG, m_SaatzuchtWert, 19)                                                              \
    F(BETRAG, m_BesamungWert, 20)                                                               \
    F(BETRAG, m_SonstigenutzungWert, 21)                                                        \
    F(BETRAG, m_BrennereiWert, 22)                                                              \
    F(BETRAG, m_ForellenraeuchWert, 23)                                                         \
    F(BETRAG, m_SaegewerkWert, 24)                                                              \
    F(BETRAG, m_KompostierungWert, 25)                                                          \
    F(BETRAG, m_WinzersektWert, 26)                                                             \
    F(BETRAG, m_SonstNebenbetriebWert, 27)                                                      \
    F(BETRAG, m_GemeinTierhaltungWert, 28)                                                      \
    F(BETRAG, m_Grundbesitzwert, 29)                                                            \
    F(BETRAG, m_GrundbesitzwertManuell, 30)                                                     \
    F(BETRAG, m_GrundbesitzwertBeguenstigt, 31)                                                 \
    F(BETRAG, m_GrundbesitzwertWohnteil, 32)                                                    \
    F(BETRAG, m_GrundbesitzwertBetriebswhg, 33)                                                 \
    F(BETRAG, m_GrundbesitzwertBetriebsteil, 34)                                                \
    F(BETRAG, m_P13abAnzahlBeschaeftigte, 35)                                                   \
    F(BETRAG, m_P13abAusgangslohnsumme, 36)                                                     \
    F(BETRAG, m_P13abGemeinerWertEinzelwirtschaftsgueter, 37)                                   \
    F(BETRAG, m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene, 38)                         \
    R(SUB, ERBSNKBBW20a, m_pobjERBSNKBBW20a, 0, "ERBSNKBBW20a")                                 \
    R(SUB, ERBSNKBBW1, m_pobjERBSNKBBW1, 1, "ERBSNKBBW1")                                       \
    R(EMB, ERBSNKBBW20b, m_objERBSNKBBW20b, 2, "ERBSNKBBW20b")                                  \
    R(EMB, ERBSNKErbbaurecht, m_objERBSNKErbbaurecht, 3, "ERBSNKERBBAURECHT")                   \
    R(SET, ERBSNKBBW20bSet, m_objSetERBSNKBBW20b, 0, "ERBSNKBBW20bSet")                         \
    R(SET, ERBSNKNutzungenPachtSet, m_objSetERBSNKNutzungenPacht, 1, "ERBSNKNutzungenPachtSet") \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKBBW20_NUR_INFORMATION(I)                                                                       \
    I(m_Gemarkung, "land register entry for the tax office; printed on the form")                            \
    I(m_Flur, "land register entry for the tax office; printed on the form")                                 \
    I(m_Flurstueck, "land register entry for the tax office; printed on the form")                           \
    I(m_Grundbuchblatt, "land register entry for the tax office; printed on the form")                       \
    I(m_P13abAnzahlBeschaeftigte, "payroll rule not computed, the sheet says so; printed on the annex")      \
    I(m_P13abAusgangslohnsumme, "payroll rule not computed, the sheet says so; printed on the annex")        \
    I(m_Hopfen, "whether the farm has the use, printed on the annex; its value comes from its use line")     \
    I(m_Spargel, "whether the farm has the use, printed on the annex; its value comes from its use line")    \
    I(m_Weinbau, "whether the farm has the use, printed on the annex; its value comes from its use line")    \
    I(m_Gaertnerei, "whether the farm has the use, printed on the annex; its value comes from its use line") \
    I(m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene,                                                  \
      "the part held through holdings, for the tax office; the quota takes the total (§ 13b Abs. 2)")

class ERBSNKBBW20 : public kordavel::Record<ERBSNKBBW20> {
public:
    // A new farm: its defaults, 17 use lines (stored with the farm) and a head.
    explicit ERBSNKBBW20(PtBase* db);
    // A stored farm: loaded as stored; a missing head is made in memory.
    ERBSNKBBW20(StFormularDimension* object, int created);
    ERBSNKBBW20() = default;

    bool BeforeExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionAttach) SetUseMemberList(1);
        return true;
    }

    void Init();

    // The whole farm for the reference date: operating part, dwellings, the split under a
    // heritable building right, the property value rounded by § 139 BewG, the acquirers' debt
    // total and the value handed to the estate item (cut to the farm's fraction). Returns 1.
    virtual unsigned short Berechnen(PtDate& stichtag);
    // Why the last computation could not hand its value to the estate item: a use line, dwelling
    // record, room or acquirer could not be read (the values then lack it), or the item could
    // not be read; the item then keeps its value. Ok when it could. Not stored.
    benvar::Status m_Lesefehler;
    // Whether the last Berechnen split the dwellings of a heritable building right (from 2007)
    // with the compensation at its end not answered in a right made now: valued as none, named
    // by the computation. Not stored.
    bool m_EntschaedigungOffen = false;
    // The dwellings' open questions of the surcharge for housing alone the last Berechnen read
    // where they decide, each with its place (ERBSNKBBW20b::ZuschlagFrageOffen). Not stored.
    std::vector<std::string> m_ZuschlagOffen;
    // The dwellings' open questions of the spatial connection with the farmstead (§ 143 Abs. 2
    // and 3 BewG a.F.) the last Berechnen read where they decide, each with its place
    // (ERBSNKBBW20b::VerbindungOffen); such a building is valued as not connected. Not stored.
    std::vector<std::string> m_VerbindungOffen;
    // The operating part from the use lines, forest, special areas and entered values; resets
    // m_Lesefehler and notes a use line it cannot read there. Returns 1.
    virtual unsigned short BerechnenBetriebsteil();
    // The operating part's input: the use lines (each line's split computed first), forest,
    // other areas and entered values; a line it cannot read is noted in m_Lesefehler.
    lafo::BetriebswertEingabe BetriebswertLesen();
    // Yield value of one use line at `satz` per Ar.
    virtual double BerechnenEinzelErtragswert(const ERBSNKNutzungenPacht* linie, double satz);

    int m_nWeinbaugebiet[2] = {};

    // Results of the last Berechnen; not stored (index 0 dwelling part, 1 company flats).
    double m_SummeMindestwert[2] = {};
    double m_SummeGrundbesitzwertWohn[2] = {};
    double m_ErbbaurechtBasis[2] = {};
    double m_ErbbaurechtWert[2] = {};
    double m_Prozentsatz = 20.0;
    double m_SummeSchuldenErwerber = 0;
    double m_QuoteEinzelwirtschaftsgueter = 0;
    // The last Berechnen's figures step by step (the members above are copies of them). Not stored.
    lafo::HofAltErgebnis m_Ergebnis;

    // The division pass the valuation hands its value on within, while a walk over many records
    // sets it (erbvg::ImLauf); none: the item is divided on its own. Not stored.
    ERBVerteilungsLauf* m_pVerteilungsLauf = nullptr;

    KV_MEMBERS(ERBSNKBBW20_LAYOUT)

protected:
    // The defaults of a new farm and its 17 use lines.
    void initMembers();

private:
    void Nachladen();
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define ERBSNKBBW20_ANTWORTEN(A, K)       \
    A(K, m_Verpachtet, Wort, Nein)        \
    A(K, m_Einzelertragswert, Wort, Nein) \
    A(K, m_Hopfen, Wort, Nein)            \
    A(K, m_Spargel, Wort, Nein)           \
    A(K, m_Weinbau, Wort, Nein)           \
    A(K, m_Gaertnerei, Wort, Nein)        \
    A(K, m_ViehloserBetrieb, Wort, Nein)  \
    A(K, m_GemeinTierhaltung, Wort, Nein) \
    A(K, m_GewerbTierhaltung, Wort, Nein) \
    A(K, m_GebaeudeAndereZwecke, Wort, Nein)
KV_ANTWORTEN(ERBSNKBBW20, ERBSNKBBW20_ANTWORTEN)
