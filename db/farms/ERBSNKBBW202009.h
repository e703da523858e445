// Agricultural and forestry property valued under the 2009 law (§§ 158-175 BewG): one separate
// determination of the value of a farm or forest business with its dwellings. The record holds
// the head of the determination, the business's location and shares, the areas by use with the
// parts owned, let as Stueckland, leased out and leased in, the crops and livestock that classify
// the farm, the forest areas by tree group, yield class and age class, the head counts of the
// livestock units, the liabilities by use, the partnership data, the relief data and the
// dwellings; the three asset registers, the estate item that carries the value and the plots that
// carry the dwellings.
//
// The valuation (ERBSNKBBW202009Berechnen.cpp, ERBSNKBBW202009Betriebsteil.cpp with the stages of
// LaFoBetriebsteil.h and LaFoWohnteil.h) writes the value of the farm part, the dwellings and the property value and
// hands it to the estate item.
#pragma once
#include <string>
#include <vector>

#include "ERBSNKAnlagenverzeichnis.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBVermoegensgegenstand.h"
#include "LaFoErgebnis.h"
#include "engine/Record.h"
#include "odb/PtDate.h"

// Holds one valuation of a farm or forest business as a stored record, together with the figures
// the valuation leaves behind and the interface through which it reads the plots with dwellings.
// Loading fills the members named in the layout list, and the attach hook then recomputes areas
// and livestock units from them. A valuation reads the entries into the stages' input, copies the
// stages' figures into the working members and, on the store path, passes the value to the estate
// item. Its return code is 1 whatever happens, so a caller has to look at m_FehlendeDaten for a
// missing value and at m_OffeneFragen for a provisional one.
KV_DECLARE_COMPANIONS(ERBSNKBBW202009)

// Written to disk: kinds, typed indices, dimension and entry numbers and labels are the storage
// format. The exchange runs ints, longs, texts, amounts and percents each in ascending index
// order, then the relations. Int index 10 and amount indexes 121, 151, 181 and 318 are reserved:
// never written, never read. A tree group's own areas [0..2][0] lie together (70-81); its
// self-farmed areas follow age class by age class, the three yield classes of each together.
// m_Binnenfischerei[0..2] is stored under 244-246 and again under 250-252, m_Teichwirtschaft[0..1]
// under 247-248 and 253-254, m_Teichwirtschaft[2] under 249 and 377: a store writes both, a load
// keeps the higher index.
#define ERBSNKBBW202009_LAYOUT(F, R, E)                                                                         \
    F(INT16, m_bSieheZusammenstellung, 0)                                                                       \
    F(WAHL32_ARTDESBETRIEBS, m_ArtDesBetriebs, 1)                                                               \
    F(INT32, m_NichtLafoNutzung, 2)                                                                             \
    F(INT16, m_bWirtschaftsteilVerbindlichkeiten, 3)                                                            \
    F(WAHL32_BUNDESLAND, m_Bundesland, 4)                                                                       \
    F(INT32, m_Regierungsbezirk, 5)                                                                             \
    F(INT32, m_FlaechenAndereZwecke, 6)                                                                         \
    F(INT32, m_Betriebswohnung, 7)                                                                              \
    F(INT32, m_Wohnzwecke, 8)                                                                                   \
    F(WAHL32_LAGEDESBETRIEBS, m_LageDesBetriebs, 9)                                                             \
    F(INT32, m_GemeinerWert, 11)                                                                                \
    F(INT32, m_Nutzungsrecht, 12)                                                                               \
    F(INT32, m_GemeinTierhaltung, 13)                                                                           \
    F(INT32, m_Ueberbestand, 14)                                                                                \
    F(INT32, m_ForstUeberbestand, 15)                                                                           \
    F(INT32, m_WeinbauUeberbestand, 16)                                                                         \
    F(LONG, m_InhaberZaehler, 0)                                                                                \
    F(LONG, m_InhaberNenner, 1)                                                                                 \
    F(LONG, m_GesellschafterZaehler, 2)                                                                         \
    F(LONG, m_GesellschafterNenner, 3)                                                                          \
    F(STRING, m_PLZ, 0)                                                                                         \
    F(STRING, m_Ort, 1)                                                                                         \
    F(STRING, m_Strasse, 2)                                                                                     \
    F(STRING, m_Hausnummer, 3)                                                                                  \
    F(STRING, m_Gemarkung, 4)                                                                                   \
    F(STRING, m_Flur, 5)                                                                                        \
    F(STRING, m_Flurstueck, 6)                                                                                  \
    F(STRING, m_Grundbuchblatt, 7)                                                                              \
    F(BETRAG, m_Eigentumsflaeche, 0)                                                                            \
    F(BETRAG, m_Gebaeudeflaeche, 1)                                                                             \
    F(BETRAG, m_WirtschaftsteilVerbindlichkeiten, 2)                                                            \
    F(BETRAG, m_BebauteFlaeche, 3)                                                                              \
    F(BETRAG, m_ForstUebrigeFlaeche, 4)                                                                         \
    F(BETRAG, m_Flachs, 5)                                                                                      \
    F(BETRAG, m_Nutzungsentgelt, 6)                                                                             \
    F(BETRAG, m_Verkehrswert, 7)                                                                                \
    F(BETRAG, m_VerkehrswertVerbindlichkeiten, 8)                                                               \
    F(BETRAG, m_GemeinerwertWirtschaftsteil, 9)                                                                 \
    F(BETRAG, m_EigentumsflaecheErwerbsvorgang, 10)                                                             \
    F(BETRAG, m_StuecklaendereiFlaeche, 11)                                                                     \
    F(BETRAG, m_SonstigeVerpachteteFlaeche, 12)                                                                 \
    F(BETRAG, m_ZugepachteteFlaeche, 13)                                                                        \
    F(BETRAG, m_Weichweizen, 14)                                                                                \
    F(BETRAG, m_Hartweizen, 15)                                                                                 \
    F(BETRAG, m_Roggen, 16)                                                                                     \
    F(BETRAG, m_Gerste, 17)                                                                                     \
    F(BETRAG, m_Hafer, 18)                                                                                      \
    F(BETRAG, m_Koernermais, 19)                                                                                \
    F(BETRAG, m_SonstigeGetreide, 20)                                                                           \
    F(BETRAG, m_Eiweisspflanzen, 21)                                                                            \
    F(BETRAG, m_Kartoffeln, 22)                                                                                 \
    F(BETRAG, m_Zuckerrueben, 23)                                                                               \
    F(BETRAG, m_Futterhackfruechte, 24)                                                                         \
    F(BETRAG, m_Ackerwiesen, 25)                                                                                \
    F(BETRAG, m_Gruenmais, 26)                                                                                  \
    F(BETRAG, m_SonstigeFutterpflanzen, 27)                                                                     \
    F(BETRAG, m_Saemereien, 28)                                                                                 \
    F(BETRAG, m_Grundbesitzwert, 29)                                                                            \
    F(BETRAG, m_GrundbesitzwertManuell, 30)                                                                     \
    F(BETRAG, m_GrundbesitzwertBeguenstigt, 31)                                                                 \
    F(BETRAG, m_SonstigeAckerkulturen, 32)                                                                      \
    F(BETRAG, m_SchwarzbracheOhneBeihilfe, 33)                                                                  \
    F(BETRAG, m_SchwarzbracheMitBeihilfe, 34)                                                                   \
    F(BETRAG, m_Tabak, 35)                                                                                      \
    F(BETRAG, m_Hopfen, 36)                                                                                     \
    F(BETRAG, m_Raps, 37)                                                                                       \
    F(BETRAG, m_Sonnenblumen, 38)                                                                               \
    F(BETRAG, m_Soja, 39)                                                                                       \
    F(BETRAG, m_Leinsamen, 40)                                                                                  \
    F(BETRAG, m_AndereOelfruechte, 41)                                                                          \
    F(BETRAG, m_Hanf, 42)                                                                                       \
    F(BETRAG, m_AndereTextilpflanzen, 43)                                                                       \
    F(BETRAG, m_AndereHandelsgewaechse, 44)                                                                     \
    F(BETRAG, m_Gruenland, 45)                                                                                  \
    F(BETRAG, m_Weideland, 46)                                                                                  \
    F(BETRAG, m_Spargel, 47)                                                                                    \
    F(BETRAG, m_Einhufer, 48)                                                                                   \
    F(BETRAG, m_Mastbullen, 49)                                                                                 \
    F(BETRAG, m_Aufzuchtfaersen, 50)                                                                            \
    F(BETRAG, m_RinderUnter1Jahr, 51)                                                                           \
    F(BETRAG, m_mRinder1_2Jahre, 52)                                                                            \
    F(BETRAG, m_wRinder1_2Jahre, 53)                                                                            \
    F(BETRAG, m_mRinderUeber2Jahre, 54)                                                                         \
    F(BETRAG, m_FaersenUeber2Jahre, 55)                                                                         \
    F(BETRAG, m_Milchkuehe, 56)                                                                                 \
    F(BETRAG, m_SonstigeKuehe, 57)                                                                              \
    F(BETRAG, m_Mutterschafe, 58)                                                                               \
    F(BETRAG, m_SonstigeSchafe, 59)                                                                             \
    F(BETRAG, m_Ziegen, 60)                                                                                     \
    F(BETRAG, m_Ferkel, 61)                                                                                     \
    F(BETRAG, m_Zuchtsauen, 62)                                                                                 \
    F(BETRAG, m_SonstigeSchweine, 63)                                                                           \
    F(BETRAG, m_Masthaehnchen, 64)                                                                              \
    F(BETRAG, m_Legehennen, 65)                                                                                 \
    F(BETRAG, m_SonstigeGefluegel, 66)                                                                          \
    F(BETRAG, m_Mutterkaninchen, 67)                                                                            \
    F(BETRAG, m_ForstEigentumsflaecheErwerbsvorgang, 68)                                                        \
    F(BETRAG, m_ForstStuecklaendereiFlaeche, 69)                                                                \
    E(BETRAG, m_BucheKlasse, [_][0], 3, 70)                                                                     \
    E(BETRAG, m_EicheKlasse, [_][0], 3, 73)                                                                     \
    E(BETRAG, m_FichteKlasse, [_][0], 3, 76)                                                                    \
    E(BETRAG, m_KieferKlasse, [_][0], 3, 79)                                                                    \
    F(BETRAG, m_ForstUebrigeFlaeche2, 82)                                                                       \
    F(BETRAG, m_ForstSonstigeVerpachtet, 83)                                                                    \
    F(BETRAG, m_ForstZugepachtet, 84)                                                                           \
    E(BETRAG, m_BucheKlasse, [_][1], 3, 85)                                                                     \
    E(BETRAG, m_BucheKlasse, [_][2], 3, 88)                                                                     \
    E(BETRAG, m_BucheKlasse, [_][3], 3, 91)                                                                     \
    E(BETRAG, m_BucheKlasse, [_][4], 3, 94)                                                                     \
    E(BETRAG, m_BucheKlasse, [_][5], 3, 97)                                                                     \
    E(BETRAG, m_BucheKlasse, [_][6], 3, 100)                                                                    \
    E(BETRAG, m_BucheKlasse, [_][7], 3, 103)                                                                    \
    E(BETRAG, m_BucheKlasse, [_][8], 3, 106)                                                                    \
    E(BETRAG, m_BucheKlasse, [_][9], 3, 109)                                                                    \
    E(BETRAG, m_BucheKlasse, [_][10], 3, 112)                                                                   \
    E(BETRAG, m_EicheKlasse, [_][1], 3, 115)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][2], 3, 118)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][3], 3, 122)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][4], 3, 125)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][5], 3, 128)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][6], 3, 131)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][7], 3, 134)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][8], 3, 137)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][9], 3, 140)                                                                    \
    E(BETRAG, m_EicheKlasse, [_][10], 3, 143)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][1], 3, 146)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][2], 2, 149)                                                                   \
    E(BETRAG, m_FichteKlasse, [2][2], 1, 152)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][3], 3, 153)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][4], 3, 156)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][5], 3, 159)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][6], 3, 162)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][7], 3, 165)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][8], 3, 168)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][9], 3, 171)                                                                   \
    E(BETRAG, m_FichteKlasse, [_][10], 3, 174)                                                                  \
    E(BETRAG, m_KieferKlasse, [_][1], 3, 177)                                                                   \
    E(BETRAG, m_KieferKlasse, [0][2], 1, 180)                                                                   \
    E(BETRAG, m_KieferKlasse, [1][2], 1, 182)                                                                   \
    E(BETRAG, m_KieferKlasse, [2][2], 1, 183)                                                                   \
    E(BETRAG, m_KieferKlasse, [_][3], 3, 184)                                                                   \
    E(BETRAG, m_KieferKlasse, [_][4], 3, 187)                                                                   \
    E(BETRAG, m_KieferKlasse, [_][5], 3, 190)                                                                   \
    E(BETRAG, m_KieferKlasse, [_][6], 3, 193)                                                                   \
    E(BETRAG, m_KieferKlasse, [_][7], 3, 196)                                                                   \
    E(BETRAG, m_KieferKlasse, [_][8], 3, 199)                                                                   \
    E(BETRAG, m_KieferKlasse, [_][9], 3, 202)                                                                   \
    E(BETRAG, m_KieferKlasse, [_][10], 3, 205)                                                                  \
    F(BETRAG, m_WeinbauEigentumsflaecheErwerbsvorgang, 208)                                                     \
    F(BETRAG, m_WeinbauStuecklaendereiFlaeche, 209)                                                             \
    F(BETRAG, m_NachhaltigeFlaschenweinerzeugung, 210)                                                          \
    F(BETRAG, m_NachhaltigeFassweinerzeugung, 211)                                                              \
    F(BETRAG, m_NachhaltigeTraubenerzeugung, 212)                                                               \
    F(BETRAG, m_WeinbauSonstigeVerpachtet, 213)                                                                 \
    F(BETRAG, m_WeinbauZugepachtet, 214)                                                                        \
    F(BETRAG, m_NachhaltigeFlaschenweinerzeugung2, 215)                                                         \
    F(BETRAG, m_NachhaltigeFassweinerzeugung2, 216)                                                             \
    F(BETRAG, m_NachhaltigeTraubenerzeugung2, 217)                                                              \
    F(BETRAG, m_GaertnerEigentumsflaecheErwerbsvorgang, 218)                                                    \
    F(BETRAG, m_GaertnerStuecklaendereiFlaeche, 219)                                                            \
    F(BETRAG, m_GemuesebauFreiland, 220)                                                                        \
    F(BETRAG, m_GemuesebauUnterGlas, 221)                                                                       \
    F(BETRAG, m_BlumenFreiland, 222)                                                                            \
    F(BETRAG, m_BlumenUnterGlas, 223)                                                                           \
    F(BETRAG, m_Obstbau, 224)                                                                                   \
    F(BETRAG, m_Baumschulen, 225)                                                                               \
    F(BETRAG, m_GaertnerSonstigeVerpachtet, 226)                                                                \
    F(BETRAG, m_GaertnerZugepachtet, 227)                                                                       \
    F(BETRAG, m_GemuesebauFreiland2, 228)                                                                       \
    F(BETRAG, m_GemuesebauUnterGlas2, 229)                                                                      \
    F(BETRAG, m_BlumenFreiland2, 230)                                                                           \
    F(BETRAG, m_BlumenUnterGlas2, 231)                                                                          \
    F(BETRAG, m_Obstbau2, 232)                                                                                  \
    F(BETRAG, m_Baumschulen2, 233)                                                                              \
    F(BETRAG, m_SondernutzungEigentumsflaecheErwerbsvorgang, 234)                                               \
    F(BETRAG, m_SondernutzungStuecklaendereiFlaeche, 235)                                                       \
    F(BETRAG, m_SondernutzungHopfen, 236)                                                                       \
    F(BETRAG, m_SondernutzungTabak, 237)                                                                        \
    F(BETRAG, m_SondernutzungSpargel, 238)                                                                      \
    F(BETRAG, m_SondernutzungSonstigeVerpachtet, 239)                                                           \
    F(BETRAG, m_SondernutzungZugepachtet, 240)                                                                  \
    F(BETRAG, m_SondernutzungHopfen2, 241)                                                                      \
    F(BETRAG, m_SondernutzungTabak2, 242)                                                                       \
    F(BETRAG, m_SondernutzungSpargel2, 243)                                                                     \
    E(BETRAG, m_Binnenfischerei, [_], 3, 244)                                                                   \
    E(BETRAG, m_Teichwirtschaft, [_], 3, 247)                                                                   \
    E(BETRAG, m_Binnenfischerei, [_], 3, 250)                                                                   \
    E(BETRAG, m_Teichwirtschaft, [_], 2, 253)                                                                   \
    E(BETRAG, m_Fischzucht, [_], 3, 255)                                                                        \
    E(BETRAG, m_Imkerei, [_], 3, 258)                                                                           \
    E(BETRAG, m_Wanderschaeferei, [_], 3, 261)                                                                  \
    E(BETRAG, m_Pilzanbau, [_], 3, 264)                                                                         \
    E(BETRAG, m_Weihnachtsbaum, [_], 3, 267)                                                                    \
    E(BETRAG, m_Saatzucht, [_], 3, 270)                                                                         \
    E(BETRAG, m_Besamung, [_], 3, 273)                                                                          \
    E(BETRAG, m_Nuetzlinge, [_], 3, 276)                                                                        \
    E(BETRAG, m_Brennerei, [_], 2, 279)                                                                         \
    E(BETRAG, m_Forellenraeuch, [_], 2, 281)                                                                    \
    E(BETRAG, m_Saegewerk, [_], 2, 283)                                                                         \
    E(BETRAG, m_Kompostierung, [_], 2, 285)                                                                     \
    E(BETRAG, m_Winzersekt, [_], 2, 287)                                                                        \
    E(BETRAG, m_SonstNebenbetrieb, [_], 2, 289)                                                                 \
    F(BETRAG, m_Abbauland, 291)                                                                                 \
    F(BETRAG, m_Geringstland, 292)                                                                              \
    F(BETRAG, m_Unland, 293)                                                                                    \
    F(BETRAG, m_Gruenlandflaeche, 294)                                                                          \
    F(BETRAG, m_Ackerlandflaeche, 295)                                                                          \
    F(BETRAG, m_Forstflaeche, 296)                                                                              \
    F(BETRAG, m_Weinbauflaeche, 297)                                                                            \
    F(BETRAG, m_Gartenland, 298)                                                                                \
    F(BETRAG, m_UnterGlasflaeche, 299)                                                                          \
    F(BETRAG, m_Baumschuleflaeche, 300)                                                                         \
    F(BETRAG, m_Obstplantage, 301)                                                                              \
    F(BETRAG, m_Spargelflaeche, 302)                                                                            \
    F(BETRAG, m_HopfenTabakflaeche, 303)                                                                        \
    F(BETRAG, m_SonstNutzungflaeche, 304)                                                                       \
    F(BETRAG, m_Abbaulandflaeche, 305)                                                                          \
    F(BETRAG, m_Geringstlandflaeche, 306)                                                                       \
    F(BETRAG, m_Unlandflaeche, 307)                                                                             \
    F(BETRAG, m_VerbindlichkeitenNutzung, 308)                                                                  \
    F(BETRAG, m_Gesamthandseigentum, 309)                                                                       \
    F(BETRAG, m_Gesellschaftereigentum, 310)                                                                    \
    F(BETRAG, m_UebrigeGesellschaftereigentum, 311)                                                             \
    F(BETRAG, m_VerbindlichkeitGesellschaft, 312)                                                               \
    F(BETRAG, m_VerbindlichkeitenUebertragen, 313)                                                              \
    F(BETRAG, m_Einheitswert, 314)                                                                              \
    F(BETRAG, m_BetriebswohnungVerbindlichkeiten, 315)                                                          \
    F(BETRAG, m_BetriebswohnungWertUebertragen, 316)                                                            \
    F(BETRAG, m_BetriebswohnungVerbindlichkeitenUebertragen, 317)                                               \
    F(BETRAG, m_WohnteilVerbindlichkeiten, 319)                                                                 \
    F(BETRAG, m_WohnteilWertUebertragen, 320)                                                                   \
    F(BETRAG, m_WohnteilVerbindlichkeitenUebertragen, 321)                                                      \
    F(BETRAG, m_Alpakas, 322)                                                                                   \
    F(BETRAG, m_DamtiereUnter1Jahr, 323)                                                                        \
    F(BETRAG, m_DamtiereUeber1Jahr, 324)                                                                        \
    F(BETRAG, m_Legehennen2, 325)                                                                               \
    F(BETRAG, m_Legehennen3, 326)                                                                               \
    F(BETRAG, m_Zuchtenten, 327)                                                                                \
    F(BETRAG, m_Zuchtkaninchen, 328)                                                                            \
    F(BETRAG, m_Lamas, 329)                                                                                     \
    F(BETRAG, m_PferdeUnter3Jahre, 330)                                                                         \
    F(BETRAG, m_PferdeUeber3Jahre, 331)                                                                         \
    F(BETRAG, m_Kaelber, 332)                                                                                   \
    F(BETRAG, m_Jungvieh, 333)                                                                                  \
    F(BETRAG, m_Faersen, 334)                                                                                   \
    F(BETRAG, m_Masttiere, 335)                                                                                 \
    F(BETRAG, m_Kuehe, 336)                                                                                     \
    F(BETRAG, m_Zuchtbullen, 337)                                                                               \
    F(BETRAG, m_SchafeUnter1Jahr, 338)                                                                          \
    F(BETRAG, m_SchafeUeber1Jahr, 339)                                                                          \
    F(BETRAG, m_Zuchtschweine, 340)                                                                             \
    F(BETRAG, m_Zuchtstrausse, 341)                                                                             \
    F(BETRAG, m_Maststrausse, 342)                                                                              \
    F(BETRAG, m_Ziegen2, 343)                                                                                   \
    F(BETRAG, m_MasthuehnerSchwer, 344)                                                                         \
    F(BETRAG, m_MasthuehnerLeicht, 345)                                                                         \
    F(BETRAG, m_Junghennen, 346)                                                                                \
    F(BETRAG, m_Mastenten, 347)                                                                                 \
    F(BETRAG, m_Mastputen, 348)                                                                                 \
    F(BETRAG, m_Mastputen2, 349)                                                                                \
    F(BETRAG, m_Jungputen, 350)                                                                                 \
    F(BETRAG, m_Mastgaense, 351)                                                                                \
    F(BETRAG, m_Mastkaninchen, 352)                                                                             \
    F(BETRAG, m_Mastrinder, 353)                                                                                \
    F(BETRAG, m_FerkelLeicht, 354)                                                                              \
    F(BETRAG, m_FerkelMittel, 355)                                                                              \
    F(BETRAG, m_FerkelSchwer, 356)                                                                              \
    F(BETRAG, m_Laeufer, 357)                                                                                   \
    F(BETRAG, m_LaeuferSchwer, 358)                                                                             \
    F(BETRAG, m_Mastschweine, 359)                                                                              \
    F(BETRAG, m_Jungschweine, 360)                                                                              \
    F(BETRAG, m_VerbindlichkeitenLandnutzung, 361)                                                              \
    F(BETRAG, m_VerbindlichkeitenForstnutzung, 362)                                                             \
    F(BETRAG, m_VerbindlichkeitenWeinbaunutzung, 363)                                                           \
    F(BETRAG, m_VerbindlichkeitenGartennutzung, 364)                                                            \
    F(BETRAG, m_VerbindlichkeitenSondernutzung, 365)                                                            \
    F(BETRAG, m_VerbindlichkeitenSonstigenutzung, 366)                                                          \
    F(BETRAG, m_VerbindlichkeitenNebenbetriebe, 367)                                                            \
    F(BETRAG, m_GrundbesitzwertWohnteil, 368)                                                                   \
    F(BETRAG, m_GrundbesitzwertBetriebswhg, 369)                                                                \
    F(BETRAG, m_GrundbesitzwertBetriebsteil, 370)                                                               \
    F(BETRAG, m_P13abAnzahlBeschaeftigte, 371)                                                                  \
    F(BETRAG, m_P13abAusgangslohnsumme, 372)                                                                    \
    F(BETRAG, m_P13abGemeinerWertEinzelwirtschaftsgueter, 373)                                                  \
    F(BETRAG, m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene, 374)                                        \
    F(BETRAG, m_GrundbesitzwertAbschlag, 375)                                                                   \
    F(BETRAG, m_GrundbesitzwertP13c, 376)                                                                       \
    E(BETRAG, m_Teichwirtschaft, [2], 1, 377)                                                                   \
    F(BETRAG, m_VerbindlichkeitenSonstigeWG, 378)                                                               \
    F(PROZENT, m_InhaberBeteiligungvH, 0)                                                                       \
    F(PROZENT, m_GesellschafterBeteiligungvH, 1)                                                                \
    F(PROZENT, m_UmfangUebertragenerGrund, 2)                                                                   \
    F(PROZENT, m_VerhaeltnisBesatzkapital, 3)                                                                   \
    F(PROZENT, m_VerhaeltnisBesatzkapital2, 4)                                                                  \
    R(EMB, ERBSNKBBW1, m_objERBSNKBBW1, 1, "ERBSNKBBW1")                                                        \
    R(SET, ERBSNKAnlagenverzeichnisSet, m_objSetERBSNKWirtschaftsgebaeude, 0, "ERBSNKAnlagenverzeichnisSet")    \
    R(SET, ERBSNKAnlagenverzeichnisSet, m_objSetERBSNKBetriebsmittel, 1, "ERBSNKAnlagenverzeichnisSet")         \
    R(SET, ERBSNKAnlagenverzeichnisSet, m_objSetERBSNKImmaterielleWG, 2, "ERBSNKAnlagenverzeichnisSet")         \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand") \
    R(REFSET, ERBSNKBBW2QSet, m_objSetERBSNKBBW2, 2, "ERBSNKBBW2Set")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKBBW202009_NUR_INFORMATION(I)                                                                      \
    I(m_Gemarkung, "land register entry for the tax office; printed on the form")                               \
    I(m_Flur, "land register entry for the tax office; printed on the form")                                    \
    I(m_Flurstueck, "land register entry for the tax office; printed on the form")                              \
    I(m_Grundbuchblatt, "land register entry for the tax office; printed on the form")                          \
    I(m_P13abAnzahlBeschaeftigte, "payroll rule not computed, the sheet says so; printed on the annex")         \
    I(m_P13abAusgangslohnsumme, "payroll rule not computed, the sheet says so; printed on the annex")           \
    I(m_Unland, "waste land has no value (§ 163 Abs. 10, § 164 BewG); its area is printed on the annex")        \
    I(m_Unlandflaeche, "waste land has no value (§ 163 Abs. 10, § 164 BewG); its area is printed on the annex") \
    I(m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene,                                                     \
      "the part held through holdings, for the tax office; the quota takes the total (§ 13b Abs. 2)")

class ERBSNKBBW202009Grundstuecke;

// Three groups of members live side by side. Stored scalars and relations come from the layout
// list, stored arrays are declared by hand and named there in E lines, and working figures appear
// in no layout line. A new stored array therefore needs both an E line and a declaration; with the
// declaration alone it would compile, but its content would be gone after the next load. The
// arrays and working figures are plain doubles, so assigning to an entry recomputes nothing, and
// the old results stand until a computing method runs again.
class ERBSNKBBW202009 : public kordavel::Record<ERBSNKBBW202009> {
public:
    // Whether the farm lies in a third country: the bit of that value (older words combine bits;
    // such a word is named as damaged by the declaration's check).
    bool LageImDrittstaat() const { return wahl::MitBit(m_LageDesBetriebs, gespeichert::LageDesBetriebs::Drittstaat); }
    // The federal state's number in the region lists; 0 (no state, so no published figure) when
    // none is chosen or the word is none of the states, which the form names.
    int Land() const {
        // Takes the stored word as a whole, which must name one state, whereas LageImDrittstaat
        // tests a single bit because its older words may combine several. m_Bundesland comes out
        // of the layout list at the end of the class; using it here is fine because member
        // function bodies are compiled as if they followed the complete class.
        const auto land = wahl::Lies(m_Bundesland);
        // The test must precede the dereference, since a word that names no state yields nothing
        // to read. Both cases, none chosen and an unknown word, end in 0, so a caller that looks
        // up a regional figure has to treat 0 as "no state" and not as the first row of a table.
        return land ? static_cast<int>(*land) : 0;
    }
    using Record::Record;

    // Attach hook: the defaults of a new object, then the working values recomputed (areas and
    // livestock units); loading writes nothing.
    void AfterExchange(StDataExchange* ctx);

    // The defaults of a new record: kind of business 1, domestic, owner's share 1/1.
    void initMembers();

    // Valuation for the valuation date; `anteile` applies the head's and the owner's share to
    // the value handed to the estate item (form versions from 2012). Always 1.
    virtual unsigned short Berechnen(PtDate& stichtag, bool anteile);
    // The same without the shares (the undivided value, for the printed sheets). Always 1.
    virtual unsigned short Berechnen(PtDate& stichtag);

    // Earnings and minimum value of the farm part (§§ 163-165 BewG): the record's entries read
    // into the stages' input, the stages' figures kept in the working members. Always 1.
    unsigned short BerechnenBetriebsteil();
    // The reading half of BerechnenBetriebsteil. It is const and returns the input by value, so
    // the stages work on a set of figures of their own and the record stays untouched until
    // BetriebsteilSpeichern. Entries may hold 0.0001 for a zero the user typed, so an area, count
    // or amount added to the input has to go through Eingabe; taken raw, it would count as a tiny
    // but real quantity, and a test for "greater than zero" would pass.
    lafo::BetriebsteilEingabe BetriebsteilLesen() const;
    // The writing half of BerechnenBetriebsteil: it takes the stages' result and fills the working
    // members that lists and sheets read. Those members are copies, so a figure added to the
    // stages reaches them only when it is copied here too, and changing a member afterwards does
    // not change the result it came from.
    void BetriebsteilSpeichern(const lafo::BetriebsteilErgebnis& r);
    // Simplified method for small farms (§ 164 BewG, rates per hectare × 18.6). Always 1.
    unsigned short VereinfachtesBewertungsverfahren();
    // Own and self-farmed area of each use.
    void BerechnenFlaechen();
    // Livestock units by the keys of Anlage 19 BewG.
    void BerechnenVieheinheiten();
    // Name of the administrative region selected by m_Bundesland and m_Regierungsbezirk; `name`
    // unchanged when the index selects none.
    void GetRegierungsbezirk(PtString& name);

    // The plots the dwelling split reads; the record's own linked plots unless another view is
    // given (not owned; null returns to the linked plots).
    void SetGrundstuecke(ERBSNKBBW202009Grundstuecke* view) { m_pGrundstuecke = view; }

    // ---- array members (stored by the E lines of the list above)
    // Forest areas [yield class I..III][0 own area, 1..10 self-farmed area of age class 1..10].
    double m_BucheKlasse[3][11]{};
    // The two subscripts count differently: the yield class starts at 0, the age class is its own
    // number. Yield class II with age class 2 is [1][2], stored under 118 + 1 = 119. The storage
    // number 121 is reserved, so the run breaks after age class 2, and from age class 3 on element
    // [y][k] lies under 122 + 3 * (k - 3) + y. The last one, [2][10], is 122 + 21 + 2 = 145.
    double m_EicheKlasse[3][11]{};
    // Here the reserved number falls inside an age class: [0][2] and [1][2] lie under 149 and 150,
    // 151 is skipped, and [2][2] lies under 152. That is why age class 2 takes two E lines. From
    // age class 3 on the run is regular again with 153 + 3 * (k - 3) + y, so [1][10] is 153 + 21 +
    // 1 = 175. Joining the two lines into one of three elements would move [2][2] to the reserved
    // number and lose stored areas.
    double m_FichteKlasse[3][11]{};
    // Age class 2 is split after its first element: [0][2] under 180, then 182 and 183, with 181
    // left out. From age class 3 on the number is 184 + 3 * (k - 3) + y, which ends at 207. As in
    // the other tree groups, a loop over the self-farmed area must start at 1. A yield class with
    // 10 owned and 4 + 6 self-farmed in two age classes would otherwise add up to 20 instead of
    // 10.
    double m_KieferKlasse[3][11]{};
    // Other uses: [0] net earnings, [1] area, [2] stock capital.
    double m_Binnenfischerei[3]{};
    // Stored twice, but the second copy is not in one piece. Its third element would fall on 255,
    // which belongs to m_Fischzucht[0], so the stock capital's second place is 377. When a loaded
    // object holds 5000 under 249 and 6000 under 377, the member ends with 6000, because the
    // amounts run in ascending order and the later one overwrites the earlier. A change to one of
    // these E lines must keep both copies written, or an old second value would win over a newer
    // first one.
    double m_Teichwirtschaft[3]{};
    // From here to m_Nuetzlinge each array is stored once, in blocks of three without a gap.
    // Counting m_Fischzucht as block 0, element i of block n lies under 255 + 3 * n + i. For
    // m_Pilzanbau[1], block 3, that gives 255 + 9 + 1 = 265.
    double m_Fischzucht[3]{};
    // The order of the three elements is part of the storage format. Net earnings of 8000 on an
    // area of 2 with stock capital of 15000 go to [0], [1] and [2], that is to 258, 259 and 260.
    // Swapping two meanings in the code would make existing records read an area as an amount of
    // money.
    double m_Imkerei[3]{};
    double m_Wanderschaeferei[3]{};
    double m_Pilzanbau[3]{};
    // The same order of elements applies throughout this group, so one loop can serve these
    // arrays; only the ancillary businesses further down need different handling.
    double m_Weihnachtsbaum[3]{};
    double m_Saatzucht[3]{};
    double m_Besamung[3]{};
    // The last of the ten arrays with an area, ending under 278. The next number, 279, already
    // starts the two-element arrays, so an eleventh use could not be appended here and would need
    // amount numbers beyond the highest one in use, 378.
    double m_Nuetzlinge[3]{};
    // Ancillary businesses: [0] net earnings, [1] stock capital.
    double m_Brennerei[2]{};
    // With two elements the meaning of [1] changes: it is stock capital here, while in the arrays
    // above [1] is the area and stock capital sits in [2]. Code shared between both groups must
    // not use one fixed subscript for stock capital, and reading [2] here would run past the end
    // of the array.
    double m_Forellenraeuch[2]{};
    // These arrays follow each other in pairs from 279. Counting m_Brennerei as pair 0, element i
    // of pair n lies under 279 + 2 * n + i, so m_Saegewerk[1] is 279 + 4 + 1 = 284. The count in
    // an E line has to match the array's length: a 3 would reach past the array and claim the
    // first number of the next pair.
    double m_Saegewerk[2]{};
    double m_Kompostierung[2]{};
    double m_Winzersekt[2]{};
    // Ends under 290, directly before m_Abbauland at 291. A third element for this group, such as
    // an area, would therefore have to be stored away from its array, in the way
    // m_Teichwirtschaft[2] has its second place at 377.
    double m_SonstNebenbetrieb[2]{};

    // ---- working results: never stored, 0 after construction, the last computation's after it
    // Quota of the single assets' fair market value in the favoured (or the property) value.
    double m_QuoteVerwverm = 0;
    // There are 39 slots, as many as the head counts stored under 322 to 360 (360 - 322 + 1 = 39),
    // from m_Alpakas to m_Jungschweine. An additional kind of animal needs a longer array as well
    // as a new entry. The animals under 48 to 67 are separate entries that classify the farm, so a
    // figure typed there does not fill the matching count among the 39: m_Ziegen (60) and
    // m_Ziegen2 (343) are two values.
    double m_Vieheinheiten[39]{};
    // Belongs to the figures the attach hook recomputes. After a load it and the slots above
    // reflect the stored head counts, although no valuation has run and the value members are
    // still 0. After a head count is edited it is out of date until BerechnenVieheinheiten runs
    // again.
    double m_VieheinheitenSumme = 0;
    // Own area and self-farmed area per use.
    double m_LandEigenflaeche = 0, m_LandSelbstbewirtschaftet = 0;
    // The forest pair draws on different parts of the same arrays: subscript 0 of a yield class is
    // own area, subscripts 1 to 10 are self-farmed area. The two figures need not agree, and
    // either can be larger, since own land that is let out is not self-farmed, and leased land is
    // farmed without being owned. Neither can stand in for the other in a later step.
    double m_ForstEigenflaeche = 0, m_ForstSelbstbewirtschaftet = 0;
    // The wine entries exist in two runs, 210 to 212 and 215 to 217, the second with the suffix 2.
    // Unlike the double storage of m_Binnenfischerei, these are different members with values of
    // their own, so neither run may be dropped as a copy of the other.
    double m_WeinbauEigenflaeche = 0, m_WeinbauSelbstbewirtschaftet = 0;
    // Set together with the other area pairs by BerechnenFlaechen, which the attach hook already
    // covers on load. A change to one of the gardening entries leaves both figures as they were
    // until that method runs again.
    double m_GaertnerEigenflaeche = 0, m_GaertnerSelbstbewirtschaftet = 0;
    // Hops, tobacco and asparagus occur in three places: as crops that classify the farm (36, 35,
    // 47), as special uses (236 to 238 and 241 to 243), and as areas of the simplified method (303
    // for hops and tobacco together, 302 for asparagus). They are independent entries. An area
    // typed in one place does not appear in the others, so a computation must read the set meant
    // for it.
    double m_SondernutzungEigenflaeche = 0, m_SondernutzungSelbstbewirtschaftet = 0;
    // Classification of the agricultural use.
    double m_SummeStandarddeckungsbeitraege = 0;
    // The initial 0 is also a valid class, arable. The number alone cannot tell a farm classified
    // as arable from one that has not been classified yet, so read it only after a computation.
    int m_Betriebsform = 0;     // 0 arable .. 6 mixed cropping and livestock
    // Has the same double meaning of 0 as the form above: "small" and "not yet computed" look
    // alike. Code that picks a rate by form and size would find a plausible row for an
    // unclassified farm and report no error.
    int m_Betriebsgroesse = 0;  // 0 small, 1 medium, 2 large
    // Earnings value, land value, stock-capital value and minimum value per use.
    double m_ErtragswertLandnutzung = 0, m_BodenwertLandnutzung = 0, m_BesatzkapitalLandnutzung = 0, m_MindestwertLandnutzung = 0;
    // Under the law the minimum value of a use is not an independent estimate: it joins land value
    // and stock-capital value and takes off the liabilities. With 20000 for land, 5000 for stock
    // capital and 3000 of liabilities that is 22000. The liabilities of the forest are an entry of
    // their own, m_VerbindlichkeitenForstnutzung (362). The earnings value is the separate,
    // competing figure.
    double m_ErtragswertForstnutzung = 0, m_BodenwertForstnutzung = 0, m_BesatzkapitalForstnutzung = 0, m_MindestwertForstnutzung = 0;
    // The seven uses from agriculture to the ancillary businesses carry the same four figures, and
    // the liabilities by use under 361 to 367 follow in the same order, wine growing under 363. A
    // new use needs a member in each of these places and a part in the totals below.
    double m_ErtragswertWeinbaunutzung = 0, m_BodenwertWeinbaunutzung = 0, m_BesatzkapitalWeinbaunutzung = 0,
           m_MindestwertWeinbaunutzung = 0;
    // The liabilities that go with this use are m_VerbindlichkeitenGartennutzung (364). A single
    // set of figures covers gardening as a whole; vegetables, flowers, fruit and nurseries have
    // separate entries but no separate values among these members.
    double m_ErtragswertGartennutzung = 0, m_BodenwertGartennutzung = 0, m_BesatzkapitalGartennutzung = 0, m_MindestwertGartennutzung = 0;
    // A 0 here can mean that the farm has no such use, or that no valuation has run. The members
    // do not tell these apart; m_FehlendeDaten helps only after a valuation, when it names what
    // stopped it.
    double m_ErtragswertSondernutzung = 0, m_BodenwertSondernutzung = 0, m_BesatzkapitalSondernutzung = 0, m_MindestwertSondernutzung = 0;
    // One set of figures stands for the ten arrays from m_Binnenfischerei to m_Nuetzlinge
    // together. Their three elements are the material for it: net earnings for the earnings value,
    // area for the land value and stock capital for the value of the same name. A single use
    // cannot be read back out of these sums.
    double m_ErtragswertSonstigenutzung = 0, m_BodenwertSonstigenutzung = 0, m_BesatzkapitalSonstigenutzung = 0,
           m_MindestwertSonstigenutzung = 0;
    // The arrays of the ancillary businesses hold earnings and stock capital but no area, so they
    // contain nothing a land value could be worked out from. A total that runs over all uses can
    // still treat this group like the others, because it has the same four members.
    double m_ErtragswertNebenbetriebe = 0, m_BodenwertNebenbetriebe = 0, m_BesatzkapitalNebenbetriebe = 0, m_MindestwertNebenbetriebe = 0;
    // Mining land and marginal land have two figures each, without stock capital and without a
    // minimum value of their own, and there is no liability entry for them beside the seven uses.
    // Code that goes over the uses has to add them separately to the sums of earnings and land
    // value. Waste land is absent because it has no value.
    double m_ErtragswertAbbauland = 0, m_BodenwertAbbauland = 0, m_ErtragswertGeringstland = 0, m_BodenwertGeringstland = 0;
    // Totals over the uses, which meet in one comparison: by law the value of the farm part may
    // not fall below the minimum value. With 40000 from earnings and a minimum of 55000, the 55000
    // counts; with 70000 from earnings, the 70000 does. m_SummeBodenwert and m_SummeBesatzkapital
    // are the parts behind the minimum, so they explain it and must not be added to it again.
    double m_Wirtschaftswert = 0, m_SummeBodenwert = 0, m_SummeBesatzkapital = 0, m_Mindestwert = 0;
    // Partner's part in a farming partnership.
    double m_GesellschaftFlaecheGesamt = 0, m_GesamthandBodenwertAnteil = 0, m_BodenwertGesellschafter = 0;
    // Keeps the partner's share of the partnership's stock capital apart from the stock capital
    // the partner owns alone, just as the line above does for land. The difference matters because
    // the partnership's property counts for the partner only in proportion to the holding, while
    // the partner's own property is not divided. At a quarter share, 80000 of joint stock capital
    // gives 20000, and own stock capital of 10000 stays 10000.
    double m_GesellschaftBesatzkapitalAnteil = 0, m_BesatzkapitalGesellschafter = 0, m_GesellschaftVerbindlichkeitenAnteil = 0;
    // The partner's result and the base it is measured against. Both stay 0 after construction, so
    // a division by the base needs a check for 0 first, for instance on a farm without a
    // partnership.
    double m_WertAnteilGesellschafter = 0, m_GesellschaftWertBasis = 0;
    // Simplified method.
    double m_VBFlaeche = 0, m_VBDeckungsbeitragJeHa = 0, m_VBDeckungsbeitrag = 0, m_VBWertJeHa = 0;
    // The simplified method multiplies an area by a rate per hectare and by 18.6: a yearly rate of
    // 100 gives 1860 per hectare, and 5 hectares give 9300. Arable land and grassland are entered
    // as two areas (295 and 294) but have one value between them, m_VBWertLandwirtschaft. Forest,
    // wine and garden land each have one area and one value.
    double m_VBWertLandwirtschaft = 0, m_VBWertForst = 0, m_VBWertWeinbau = 0, m_VBWertGartenland = 0;
    // Land under glass, nurseries, orchards and asparagus are kept apart from open garden land
    // because each has its own area entry, 299 to 302. An area must be entered under one kind
    // only: the same hectare typed as garden land and as nursery would be valued twice.
    double m_VBWertUnterGlas = 0, m_VBWertBaumschule = 0, m_VBWertObstplantage = 0, m_VBWertSpargel = 0;
    // With this line the fourteen areas under 294 to 307 lead to twelve values: arable land and
    // grassland share one, and waste land has none. Hops and tobacco are already one area when
    // entered, so their value cannot be split between the two crops afterwards.
    double m_VBWertHopfenTabak = 0, m_VBWertSonstNutzung = 0, m_VBWertAbbauland = 0, m_VBWertGeringstland = 0;
    // Total of the simplified method. It stands beside m_Wirtschaftswert and m_Mindestwert and
    // does not enter them, as the two methods are alternatives for the same farm. Which one the
    // last valuation applied is to be taken from m_Ergebnis, not from whether this total differs
    // from 0.
    double m_VBGesamtwert = 0;
    // Why the last valuation could not hand on a value (a published figure we lack, a plot that
    // could not be read); empty when it could.
    std::string m_FehlendeDaten;
    // The questions of the linked plots' dwelling splits the last valuation read while not
    // answered, each as the sheet names it (the value then provisional); empty when none.
    std::vector<std::string> m_OffeneFragen;
    // The last valuation's figures step by step, of the method it applied (the working members
    // above are copies of them); a valuation that could not finish leaves them as they were.
    lafo::Hof2009Ergebnis m_Ergebnis;

    // An area, count or amount as the valuation reads it: a zero the user typed (kept as 0.0001
    // so that it shows as typed) is no area and no amount.
    static double Eingabe(double wert);

private:
    // The valuation; `weitergeben` hands the value to the estate item (the store path).
    unsigned short BerechnenIntern(PtDate& stichtag, bool anteile, bool weitergeben);
    // The initialisers in the class give the working members their zeros once, when the object is
    // built. A second valuation of the same object meets the figures of the first, and a use whose
    // area has since been removed would keep its old value if nothing cleared it. A new working
    // member has to be included wherever these figures are cleared.
    void ResetArbeitswerte();
    // Null means the record's own linked plots. The view is borrowed, so whoever sets it must keep
    // it alive for as long as a valuation may run, and call SetGrundstuecke with null before
    // destroying it; otherwise the next valuation reads through a dangling pointer. The forward
    // declaration ahead of the class is enough because only a pointer is kept here.
    ERBSNKBBW202009Grundstuecke* m_pGrundstuecke = nullptr;

public:
    // The division pass the valuation hands its value on within, while a walk over many records
    // sets it (erbvg::ImLauf); none: the item is divided on its own. Not stored.
    ERBVerteilungsLauf* m_pVerteilungsLauf = nullptr;

    // Brings in the stored scalars and relations, which have no other declaration in the class.
    // The numbers in the list count separately for each kind: 5 is m_Regierungsbezirk among the
    // ints and m_Flachs among the amounts, while 16-bit ints, choices and 32-bit ints share one
    // run. A new member takes the next unused number of its kind, 17 for an int or 379 for an
    // amount, and never a reserved one. Relation labels are stored as written and can differ from
    // the type, as with ERBSNKBBW2QSet and "ERBSNKBBW2Set", so renaming a class must not change
    // its label.
    KV_MEMBERS(ERBSNKBBW202009_LAYOUT)
};

// The plots whose dwellings the farm valuation values, by position.
class ERBSNKBBW202009Grundstuecke {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface; the
    // record never does that with a view it was given. A walk calls Lesen for one position after
    // another until it returns kMapSetEnde. Any other code besides 0 is a failed read, and taking
    // it for the end would leave out the remaining plots and make the value too low without a
    // sign. Gesamtflaeche has no code for the end, so ask it only about positions that Lesen has
    // delivered.
    virtual ~ERBSNKBBW202009Grundstuecke() = default;
    // 0 with plot i; kMapSetEnde past the last plot; another code when the plot cannot be read.
    virtual int Lesen(int i, ERBSNKBBW202009Wohnung& out) = 0;
    // Values plot i for the date and gives its total land area (same unit as the built-up areas)
    // in `flaeche`. 0; another code when the plot or a part of it cannot be read (the area then
    // lacks that part and must not be used).
    virtual int Gesamtflaeche(int i, PtDate& stichtag, double& flaeche) = 0;
};
