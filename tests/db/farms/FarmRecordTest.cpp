// The farm record of the 2009 law: its member table against the storage format (kinds, indices,
// reserved slots, the forest arrays and the members stored twice), the defaults of a new record,
// a round trip through the file, the data list, the asset registers, the farm-dwelling split of a
// plot, and the farm set of the declaration alternative with its totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKLaFoGebaeude.h"
#include "ERBStErklAlternative.h"
#include "GespeichertesWort.h"
#include "tolvane/DataList.h"
#include "tolvane/SteuernStoreList.h"

namespace {

using kordavel::MemberKind;

// Gives a member kind the spelling that the expected tables use in their kind column. Relation
// kinds share the fallback "REL", so a scalar kind without a case here would also come out as
// "REL" and miss its row in the comparisons.
const char* KindText(MemberKind k) {
    switch (k) {
        case MemberKind::kINT32:
            return "INT32";
        case MemberKind::kINT16:
            return "INT16";
        case MemberKind::kLONG:
            return "LONG";
        case MemberKind::kSTRING:
            return "STRING";
        case MemberKind::kBETRAG:
            return "BETRAG";
        case MemberKind::kPROZENT:
            return "PROZENT";
        default:
            return "REL";
    }
}

// One expected slot: the kind spelled as KindText returns it, the index within that kind's own
// run, and the member name as the layout table gives it. The same index can therefore appear under
// several kinds, as 0 does for INT16, LONG, STRING, BETRAG and PROZENT.
struct Row {
    const char* kind;
    int index;
    const char* name;
};

// The single members of the storage format, as the format's tables list them.
const Row kSingle[] = {
    {"INT16", 0, "m_bSieheZusammenstellung"},
    {"INT32", 1, "m_ArtDesBetriebs"},
    {"INT32", 2, "m_NichtLafoNutzung"},
    {"INT16", 3, "m_bWirtschaftsteilVerbindlichkeiten"},
    {"INT32", 4, "m_Bundesland"},
    {"INT32", 5, "m_Regierungsbezirk"},
    {"INT32", 6, "m_FlaechenAndereZwecke"},
    {"INT32", 7, "m_Betriebswohnung"},
    {"INT32", 8, "m_Wohnzwecke"},
    {"INT32", 9, "m_LageDesBetriebs"},
    {"INT32", 11, "m_GemeinerWert"},
    {"INT32", 12, "m_Nutzungsrecht"},
    {"INT32", 13, "m_GemeinTierhaltung"},
    {"INT32", 14, "m_Ueberbestand"},
    {"INT32", 15, "m_ForstUeberbestand"},
    {"INT32", 16, "m_WeinbauUeberbestand"},
    {"LONG", 0, "m_InhaberZaehler"},
    {"LONG", 1, "m_InhaberNenner"},
    {"LONG", 2, "m_GesellschafterZaehler"},
    {"LONG", 3, "m_GesellschafterNenner"},
    {"STRING", 0, "m_PLZ"},
    {"STRING", 1, "m_Ort"},
    {"STRING", 2, "m_Strasse"},
    {"STRING", 3, "m_Hausnummer"},
    {"STRING", 4, "m_Gemarkung"},
    {"STRING", 5, "m_Flur"},
    {"STRING", 6, "m_Flurstueck"},
    {"STRING", 7, "m_Grundbuchblatt"},
    {"BETRAG", 0, "m_Eigentumsflaeche"},
    {"BETRAG", 1, "m_Gebaeudeflaeche"},
    {"BETRAG", 2, "m_WirtschaftsteilVerbindlichkeiten"},
    {"BETRAG", 3, "m_BebauteFlaeche"},
    {"BETRAG", 4, "m_ForstUebrigeFlaeche"},
    {"BETRAG", 5, "m_Flachs"},
    {"BETRAG", 6, "m_Nutzungsentgelt"},
    {"BETRAG", 7, "m_Verkehrswert"},
    {"BETRAG", 8, "m_VerkehrswertVerbindlichkeiten"},
    {"BETRAG", 9, "m_GemeinerwertWirtschaftsteil"},
    {"BETRAG", 10, "m_EigentumsflaecheErwerbsvorgang"},
    {"BETRAG", 11, "m_StuecklaendereiFlaeche"},
    {"BETRAG", 12, "m_SonstigeVerpachteteFlaeche"},
    {"BETRAG", 13, "m_ZugepachteteFlaeche"},
    {"BETRAG", 14, "m_Weichweizen"},
    {"BETRAG", 15, "m_Hartweizen"},
    {"BETRAG", 16, "m_Roggen"},
    {"BETRAG", 17, "m_Gerste"},
    {"BETRAG", 18, "m_Hafer"},
    {"BETRAG", 19, "m_Koernermais"},
    {"BETRAG", 20, "m_SonstigeGetreide"},
    {"BETRAG", 21, "m_Eiweisspflanzen"},
    {"BETRAG", 22, "m_Kartoffeln"},
    {"BETRAG", 23, "m_Zuckerrueben"},
    {"BETRAG", 24, "m_Futterhackfruechte"},
    {"BETRAG", 25, "m_Ackerwiesen"},
    {"BETRAG", 26, "m_Gruenmais"},
    {"BETRAG", 27, "m_SonstigeFutterpflanzen"},
    {"BETRAG", 28, "m_Saemereien"},
    {"BETRAG", 29, "m_Grundbesitzwert"},
    {"BETRAG", 30, "m_GrundbesitzwertManuell"},
    {"BETRAG", 31, "m_GrundbesitzwertBeguenstigt"},
    {"BETRAG", 32, "m_SonstigeAckerkulturen"},
    {"BETRAG", 33, "m_SchwarzbracheOhneBeihilfe"},
    {"BETRAG", 34, "m_SchwarzbracheMitBeihilfe"},
    {"BETRAG", 35, "m_Tabak"},
    {"BETRAG", 36, "m_Hopfen"},
    {"BETRAG", 37, "m_Raps"},
    {"BETRAG", 38, "m_Sonnenblumen"},
    {"BETRAG", 39, "m_Soja"},
    {"BETRAG", 40, "m_Leinsamen"},
    {"BETRAG", 41, "m_AndereOelfruechte"},
    {"BETRAG", 42, "m_Hanf"},
    {"BETRAG", 43, "m_AndereTextilpflanzen"},
    {"BETRAG", 44, "m_AndereHandelsgewaechse"},
    {"BETRAG", 45, "m_Gruenland"},
    {"BETRAG", 46, "m_Weideland"},
    {"BETRAG", 47, "m_Spargel"},
    {"BETRAG", 48, "m_Einhufer"},
    {"BETRAG", 49, "m_Mastbullen"},
    {"BETRAG", 50, "m_Aufzuchtfaersen"},
    {"BETRAG", 51, "m_RinderUnter1Jahr"},
    {"BETRAG", 52, "m_mRinder1_2Jahre"},
    {"BETRAG", 53, "m_wRinder1_2Jahre"},
    {"BETRAG", 54, "m_mRinderUeber2Jahre"},
    {"BETRAG", 55, "m_FaersenUeber2Jahre"},
    {"BETRAG", 56, "m_Milchkuehe"},
    {"BETRAG", 57, "m_SonstigeKuehe"},
    {"BETRAG", 58, "m_Mutterschafe"},
    {"BETRAG", 59, "m_SonstigeSchafe"},
    {"BETRAG", 60, "m_Ziegen"},
    {"BETRAG", 61, "m_Ferkel"},
    {"BETRAG", 62, "m_Zuchtsauen"},
    {"BETRAG", 63, "m_SonstigeSchweine"},
    {"BETRAG", 64, "m_Masthaehnchen"},
    {"BETRAG", 65, "m_Legehennen"},
    {"BETRAG", 66, "m_SonstigeGefluegel"},
    {"BETRAG", 67, "m_Mutterkaninchen"},
    {"BETRAG", 68, "m_ForstEigentumsflaecheErwerbsvorgang"},
    {"BETRAG", 69, "m_ForstStuecklaendereiFlaeche"},
    {"BETRAG", 82, "m_ForstUebrigeFlaeche2"},
    {"BETRAG", 83, "m_ForstSonstigeVerpachtet"},
    {"BETRAG", 84, "m_ForstZugepachtet"},
    {"BETRAG", 208, "m_WeinbauEigentumsflaecheErwerbsvorgang"},
    {"BETRAG", 209, "m_WeinbauStuecklaendereiFlaeche"},
    {"BETRAG", 210, "m_NachhaltigeFlaschenweinerzeugung"},
    {"BETRAG", 211, "m_NachhaltigeFassweinerzeugung"},
    {"BETRAG", 212, "m_NachhaltigeTraubenerzeugung"},
    {"BETRAG", 213, "m_WeinbauSonstigeVerpachtet"},
    {"BETRAG", 214, "m_WeinbauZugepachtet"},
    {"BETRAG", 215, "m_NachhaltigeFlaschenweinerzeugung2"},
    {"BETRAG", 216, "m_NachhaltigeFassweinerzeugung2"},
    {"BETRAG", 217, "m_NachhaltigeTraubenerzeugung2"},
    {"BETRAG", 218, "m_GaertnerEigentumsflaecheErwerbsvorgang"},
    {"BETRAG", 219, "m_GaertnerStuecklaendereiFlaeche"},
    {"BETRAG", 220, "m_GemuesebauFreiland"},
    {"BETRAG", 221, "m_GemuesebauUnterGlas"},
    {"BETRAG", 222, "m_BlumenFreiland"},
    {"BETRAG", 223, "m_BlumenUnterGlas"},
    {"BETRAG", 224, "m_Obstbau"},
    {"BETRAG", 225, "m_Baumschulen"},
    {"BETRAG", 226, "m_GaertnerSonstigeVerpachtet"},
    {"BETRAG", 227, "m_GaertnerZugepachtet"},
    {"BETRAG", 228, "m_GemuesebauFreiland2"},
    {"BETRAG", 229, "m_GemuesebauUnterGlas2"},
    {"BETRAG", 230, "m_BlumenFreiland2"},
    {"BETRAG", 231, "m_BlumenUnterGlas2"},
    {"BETRAG", 232, "m_Obstbau2"},
    {"BETRAG", 233, "m_Baumschulen2"},
    {"BETRAG", 234, "m_SondernutzungEigentumsflaecheErwerbsvorgang"},
    {"BETRAG", 235, "m_SondernutzungStuecklaendereiFlaeche"},
    {"BETRAG", 236, "m_SondernutzungHopfen"},
    {"BETRAG", 237, "m_SondernutzungTabak"},
    {"BETRAG", 238, "m_SondernutzungSpargel"},
    {"BETRAG", 239, "m_SondernutzungSonstigeVerpachtet"},
    {"BETRAG", 240, "m_SondernutzungZugepachtet"},
    {"BETRAG", 241, "m_SondernutzungHopfen2"},
    {"BETRAG", 242, "m_SondernutzungTabak2"},
    {"BETRAG", 243, "m_SondernutzungSpargel2"},
    {"BETRAG", 291, "m_Abbauland"},
    {"BETRAG", 292, "m_Geringstland"},
    {"BETRAG", 293, "m_Unland"},
    {"BETRAG", 294, "m_Gruenlandflaeche"},
    {"BETRAG", 295, "m_Ackerlandflaeche"},
    {"BETRAG", 296, "m_Forstflaeche"},
    {"BETRAG", 297, "m_Weinbauflaeche"},
    {"BETRAG", 298, "m_Gartenland"},
    {"BETRAG", 299, "m_UnterGlasflaeche"},
    {"BETRAG", 300, "m_Baumschuleflaeche"},
    {"BETRAG", 301, "m_Obstplantage"},
    {"BETRAG", 302, "m_Spargelflaeche"},
    {"BETRAG", 303, "m_HopfenTabakflaeche"},
    {"BETRAG", 304, "m_SonstNutzungflaeche"},
    {"BETRAG", 305, "m_Abbaulandflaeche"},
    {"BETRAG", 306, "m_Geringstlandflaeche"},
    {"BETRAG", 307, "m_Unlandflaeche"},
    {"BETRAG", 308, "m_VerbindlichkeitenNutzung"},
    {"BETRAG", 309, "m_Gesamthandseigentum"},
    {"BETRAG", 310, "m_Gesellschaftereigentum"},
    {"BETRAG", 311, "m_UebrigeGesellschaftereigentum"},
    {"BETRAG", 312, "m_VerbindlichkeitGesellschaft"},
    {"BETRAG", 313, "m_VerbindlichkeitenUebertragen"},
    {"BETRAG", 314, "m_Einheitswert"},
    {"BETRAG", 315, "m_BetriebswohnungVerbindlichkeiten"},
    {"BETRAG", 316, "m_BetriebswohnungWertUebertragen"},
    {"BETRAG", 317, "m_BetriebswohnungVerbindlichkeitenUebertragen"},
    {"BETRAG", 319, "m_WohnteilVerbindlichkeiten"},
    {"BETRAG", 320, "m_WohnteilWertUebertragen"},
    {"BETRAG", 321, "m_WohnteilVerbindlichkeitenUebertragen"},
    {"BETRAG", 322, "m_Alpakas"},
    {"BETRAG", 323, "m_DamtiereUnter1Jahr"},
    {"BETRAG", 324, "m_DamtiereUeber1Jahr"},
    {"BETRAG", 325, "m_Legehennen2"},
    {"BETRAG", 326, "m_Legehennen3"},
    {"BETRAG", 327, "m_Zuchtenten"},
    {"BETRAG", 328, "m_Zuchtkaninchen"},
    {"BETRAG", 329, "m_Lamas"},
    {"BETRAG", 330, "m_PferdeUnter3Jahre"},
    {"BETRAG", 331, "m_PferdeUeber3Jahre"},
    {"BETRAG", 332, "m_Kaelber"},
    {"BETRAG", 333, "m_Jungvieh"},
    {"BETRAG", 334, "m_Faersen"},
    {"BETRAG", 335, "m_Masttiere"},
    {"BETRAG", 336, "m_Kuehe"},
    {"BETRAG", 337, "m_Zuchtbullen"},
    {"BETRAG", 338, "m_SchafeUnter1Jahr"},
    {"BETRAG", 339, "m_SchafeUeber1Jahr"},
    {"BETRAG", 340, "m_Zuchtschweine"},
    {"BETRAG", 341, "m_Zuchtstrausse"},
    {"BETRAG", 342, "m_Maststrausse"},
    {"BETRAG", 343, "m_Ziegen2"},
    {"BETRAG", 344, "m_MasthuehnerSchwer"},
    {"BETRAG", 345, "m_MasthuehnerLeicht"},
    {"BETRAG", 346, "m_Junghennen"},
    {"BETRAG", 347, "m_Mastenten"},
    {"BETRAG", 348, "m_Mastputen"},
    {"BETRAG", 349, "m_Mastputen2"},
    {"BETRAG", 350, "m_Jungputen"},
    {"BETRAG", 351, "m_Mastgaense"},
    {"BETRAG", 352, "m_Mastkaninchen"},
    {"BETRAG", 353, "m_Mastrinder"},
    {"BETRAG", 354, "m_FerkelLeicht"},
    {"BETRAG", 355, "m_FerkelMittel"},
    {"BETRAG", 356, "m_FerkelSchwer"},
    {"BETRAG", 357, "m_Laeufer"},
    {"BETRAG", 358, "m_LaeuferSchwer"},
    {"BETRAG", 359, "m_Mastschweine"},
    {"BETRAG", 360, "m_Jungschweine"},
    {"BETRAG", 361, "m_VerbindlichkeitenLandnutzung"},
    {"BETRAG", 362, "m_VerbindlichkeitenForstnutzung"},
    {"BETRAG", 363, "m_VerbindlichkeitenWeinbaunutzung"},
    {"BETRAG", 364, "m_VerbindlichkeitenGartennutzung"},
    {"BETRAG", 365, "m_VerbindlichkeitenSondernutzung"},
    {"BETRAG", 366, "m_VerbindlichkeitenSonstigenutzung"},
    {"BETRAG", 367, "m_VerbindlichkeitenNebenbetriebe"},
    {"BETRAG", 368, "m_GrundbesitzwertWohnteil"},
    {"BETRAG", 369, "m_GrundbesitzwertBetriebswhg"},
    {"BETRAG", 370, "m_GrundbesitzwertBetriebsteil"},
    {"BETRAG", 371, "m_P13abAnzahlBeschaeftigte"},
    {"BETRAG", 372, "m_P13abAusgangslohnsumme"},
    {"BETRAG", 373, "m_P13abGemeinerWertEinzelwirtschaftsgueter"},
    {"BETRAG", 374, "m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene"},
    {"BETRAG", 375, "m_GrundbesitzwertAbschlag"},
    {"BETRAG", 376, "m_GrundbesitzwertP13c"},
    {"BETRAG", 378, "m_VerbindlichkeitenSonstigeWG"},
    {"PROZENT", 0, "m_InhaberBeteiligungvH"},
    {"PROZENT", 1, "m_GesellschafterBeteiligungvH"},
    {"PROZENT", 2, "m_UmfangUebertragenerGrund"},
    {"PROZENT", 3, "m_VerhaeltnisBesatzkapital"},
    {"PROZENT", 4, "m_VerhaeltnisBesatzkapital2"},
};

// Builds the map key for a slot. Key("INT16", 3) and Key("INT32", 3) both give "INT32#3", so a
// 16-bit and a 32-bit member that claimed the same index would meet under one key and be noticed.
std::string Key(const std::string& kind, int index) {
    const std::string k = kind == "INT16" ? "INT32" : kind;  // one run of int indices
    return k + "#" + std::to_string(index);
}

// kind#index -> member names stored there.
std::map<std::string, std::vector<std::string>> Slots() {
    // The value is a list, not a single name, so that two members at one slot both stay visible;
    // the tests compare with a one-element list and fail on the second name. A member stored in
    // two slots shows up under two keys.
    std::map<std::string, std::vector<std::string>> out;
    // Relations are left out because their indices are not unique: index 0 is used by both
    // m_objSetERBSNKWirtschaftsgebaeude and m_odERBVermoegensgegenstand.
    for (const kordavel::MemberDef& d : ERBSNKBBW202009::Layout().members)
        if (kordavel::IsScalar(d.kind)) out[Key(KindText(d.kind), d.index)].push_back(d.name);
    return out;
}

// Goes from the expected rows to the layout, so it proves that the listed members are present.
// Members beyond the list are held in check by the slot counts in SlotCountsAndReservedIndices and
// by the array tests.
TEST(FarmMemberTable, EverySingleMemberAtItsIndex) {
    const auto slots = Slots();
    for (const Row& r : kSingle) {
        const auto it = slots.find(Key(r.kind, r.index));
        // Has to be an ASSERT: it leaves the test before the next line would dereference the end
        // iterator.
        ASSERT_NE(it, slots.end()) << r.name;
        // Comparing whole lists checks two things at once, that the right member is at the slot
        // and that no second one shares it.
        EXPECT_EQ(it->second, std::vector<std::string>{r.name}) << r.kind << " " << r.index;
    }
    // 16-bit members keep their width.
    for (const kordavel::MemberDef& d : ERBSNKBBW202009::Layout().members) {
        // Key folds INT16 into INT32, so the loop above cannot tell the two widths apart. This
        // pass reads the kind from the layout itself for the two flags and for one 32-bit member
        // as a counter-example.
        const std::string n = d.name;
        if (n == "m_bSieheZusammenstellung" || n == "m_bWirtschaftsteilVerbindlichkeiten")
            EXPECT_EQ(d.kind, MemberKind::kINT16) << n;
        else if (n == "m_ArtDesBetriebs") {
            EXPECT_EQ(d.kind, MemberKind::kINT32);
        }
    }
}

// Counts, uniqueness and highest index work together. Amounts run from 0 to 378, which is 379
// numbers; less the four reserved ones that leaves 375, the expected count. With no index used
// twice, there is no room for a further gap or a stray slot. The ints work the same way: 0 to 16
// without 10 gives 16.
TEST(FarmMemberTable, SlotCountsAndReservedIndices) {
    std::map<std::string, int> count;
    std::map<std::string, std::set<int>> used;
    for (const kordavel::MemberDef& d : ERBSNKBBW202009::Layout().members) {
        if (!kordavel::IsScalar(d.kind)) continue;
        // The index 0 is a dummy here; the key merely names the bucket of the kind, with both int
        // widths in one bucket.
        const std::string k = Key(KindText(d.kind), 0);
        ++count[k];
        // insert reports false in its second field when the index was already taken, which turns
        // the set into the duplicate check.
        EXPECT_TRUE(used[k].insert(d.index).second) << "index used twice: " << d.name << " " << d.index;
    }
    // 16 int, 4 long, 8 text, 375 amount and 5 percent slots.
    EXPECT_EQ(count[Key("INT32", 0)], 16);
    EXPECT_EQ(count[Key("LONG", 0)], 4);
    EXPECT_EQ(count[Key("STRING", 0)], 8);
    EXPECT_EQ(count[Key("BETRAG", 0)], 375);
    EXPECT_EQ(count[Key("PROZENT", 0)], 5);
    // The set holds the indices actually used, so a count of 0 means that no member was mapped
    // onto the reserved number.
    EXPECT_EQ(used[Key("INT32", 0)].count(10), 0u);
    for (int reserved : {121, 151, 181, 318}) EXPECT_EQ(used[Key("BETRAG", 0)].count(reserved), 0u) << reserved;
    // std::set is sorted, so the last element is the highest index. The counts above guarantee
    // that the set is not empty when it is dereferenced here.
    EXPECT_EQ(*used[Key("INT32", 0)].rbegin(), 16);
    EXPECT_EQ(*used[Key("BETRAG", 0)].rbegin(), 378);
}

// The forest arrays: own areas [r][0], self-farmed areas [i][j] by the index formulas.
struct ForstCase {
    // Array elements appear in the layout under their full name with subscripts, so the text must
    // match to the bracket.
    const char* name;
    int index;
};
// Samples chosen at the ends of each run and on both sides of the reserved numbers, where an index
// formula would slip first. Own areas sit in threes from 70 on: pine [2][0] is 70 + 3*3 + 2 = 81.
// For self-farmed spruce, [1][2] is 146 + 3 + 1 = 150, while [2][2] is 147 + 3 + 2 = 152 because
// 151 is skipped.
const ForstCase kForst[] = {
    {"m_BucheKlasse[0][0]", 70},
    {"m_BucheKlasse[2][0]", 72},
    {"m_EicheKlasse[0][0]", 73},
    {"m_KieferKlasse[2][0]", 81},
    // beech: 85 + 3(j-1) + i
    {"m_BucheKlasse[0][1]", 85},
    {"m_BucheKlasse[1][1]", 86},
    {"m_BucheKlasse[0][2]", 88},
    {"m_BucheKlasse[2][10]", 114},
    // oak: 115 + 3(j-1) + i up to [2][2], then 116 + 3(j-1) + i past the reserved 121
    {"m_EicheKlasse[0][1]", 115},
    {"m_EicheKlasse[2][2]", 120},
    {"m_EicheKlasse[0][3]", 122},
    {"m_EicheKlasse[2][10]", 145},
    // spruce: 146 + ... up to [1][2], then 147 + ... past the reserved 151
    {"m_FichteKlasse[0][1]", 146},
    {"m_FichteKlasse[1][2]", 150},
    {"m_FichteKlasse[2][2]", 152},
    {"m_FichteKlasse[0][3]", 153},
    {"m_FichteKlasse[2][10]", 176},
    // pine: 177 + ... up to [0][2], then 178 + ... past the reserved 181
    {"m_KieferKlasse[0][1]", 177},
    {"m_KieferKlasse[0][2]", 180},
    {"m_KieferKlasse[1][2]", 182},
    {"m_KieferKlasse[2][10]", 207},
    // other uses and ancillary businesses
    {"m_Teichwirtschaft[0]", 247},
    {"m_Fischzucht[0]", 255},
    {"m_Nuetzlinge[2]", 278},
    {"m_Brennerei[0]", 279},
    {"m_SonstNebenbetrieb[1]", 290},
};

// Checks the samples by slot and then the forest arrays by name. The two views complement each
// other: the samples fix the numbers, the name count shows that no element was left out or mapped
// twice.
TEST(FarmMemberTable, ArrayElementsByTheIndexFormulas) {
    const auto slots = Slots();
    for (const ForstCase& c : kForst) {
        const auto it = slots.find(Key("BETRAG", c.index));
        ASSERT_NE(it, slots.end()) << c.name;
        EXPECT_EQ(it->second, std::vector<std::string>{c.name}) << c.index;
    }
    // Every one of the 4 x 3 x 11 forest elements has exactly one slot.
    std::map<std::string, int> seen;
    // Counts how often each name occurs in the layout. A name that is absent reads as 0 through
    // operator[] below, so a forgotten element fails the comparison with 1 just as a doubled one
    // does.
    for (const kordavel::MemberDef& d : ERBSNKBBW202009::Layout().members) ++seen[d.name];
    // The numbers add up: 12 own areas fill 70 to 81, and 85 to 207 has 123 indices less the
    // reserved 121, 151 and 181, which gives the 120 self-farmed elements.
    for (const char* g : {"m_BucheKlasse", "m_EicheKlasse", "m_FichteKlasse", "m_KieferKlasse"})
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j <= 10; ++j)
                EXPECT_EQ(seen[std::string(g) + "[" + std::to_string(i) + "][" + std::to_string(j) + "]"], 1) << g << i << j;
}

// The six elements here are the exception to one slot per member. Both slots must carry the same
// name, and neither may be shared with another member.
TEST(FarmMemberTable, MembersStoredTwice) {
    const auto slots = Slots();
    // The second slot is the first plus 6 for five of the six elements. m_Teichwirtschaft[2]
    // breaks the pattern: 249 + 6 would be 255, which belongs to m_Fischzucht[0], so its second
    // slot is 377. Do not replace this list by a formula.
    const std::pair<const char*, std::pair<int, int>> twice[] = {
        {"m_Binnenfischerei[0]", {244, 250}}, {"m_Binnenfischerei[1]", {245, 251}}, {"m_Binnenfischerei[2]", {246, 252}},
        {"m_Teichwirtschaft[0]", {247, 253}}, {"m_Teichwirtschaft[1]", {248, 254}}, {"m_Teichwirtschaft[2]", {249, 377}}};
    // slots.at throws when a key is missing, which also fails the test, so no separate check for
    // presence is needed.
    for (const auto& [name, idx] : twice) {
        EXPECT_EQ(slots.at(Key("BETRAG", idx.first)), std::vector<std::string>{name});
        EXPECT_EQ(slots.at(Key("BETRAG", idx.second)), std::vector<std::string>{name});
    }
    // Same member, same address, in ascending index order within the amounts.
    const auto& m = ERBSNKBBW202009::Layout().members;
    // Starts below the lowest index so that the first amount, index 0, passes the strict
    // comparison.
    int last = -1;
    for (const kordavel::MemberDef& d : m)
        if (d.kind == MemberKind::kBETRAG) {
            // Strictly greater rules out repeats as well as a wrong order. The order has weight
            // for members with two slots, since TwiceStoredMembersWriteBothAndLoadTheHigher
            // expects the value of the higher slot to win.
            EXPECT_GT(d.index, last) << d.name;
            last = d.index;
        }
}

// Turns each relation into name:index:label and compares the whole list, so an added, missing or
// moved relation fails as well as a changed label. The three asset registers share one label and
// differ by name and index.
TEST(FarmMemberTable, RelationsInTheirOrder) {
    std::vector<std::string> rel;
    for (const kordavel::MemberDef& d : ERBSNKBBW202009::Layout().members)
        if (!kordavel::IsScalar(d.kind)) rel.push_back(std::string(d.name) + ":" + std::to_string(d.index) + ":" + d.label);
    const std::vector<std::string> expected = {"m_objERBSNKBBW1:1:ERBSNKBBW1",
                                               "m_objSetERBSNKWirtschaftsgebaeude:0:ERBSNKAnlagenverzeichnisSet",
                                               "m_objSetERBSNKBetriebsmittel:1:ERBSNKAnlagenverzeichnisSet",
                                               "m_objSetERBSNKImmaterielleWG:2:ERBSNKAnlagenverzeichnisSet",
                                               "m_odERBVermoegensgegenstand:0:ERBVermoegensgegenstandQOnDemand",
                                               "m_objSetERBSNKBBW2:2:ERBSNKBBW2Set"};
    EXPECT_EQ(rel, expected);
    // The record classes must also be found by their class name as text, not just through the
    // static Layout function.
    EXPECT_NE(kordavel::FindLayout("ERBSNKBBW202009"), nullptr);
    EXPECT_NE(kordavel::FindLayout("ERBSNKAnlagenverzeichnis"), nullptr);
    EXPECT_NE(kordavel::FindLayout("ERBSNKLaFoGebaeude"), nullptr);
}

// Empty fixture that puts the record tests under their own name; the temporary database m_Db and
// the file handling come from TempDbTest.
class FarmRecord : public TempDbTest {};

// Contrasts a record created on a database, which gets an object and its defaults, with one
// constructed without any object, which keeps zero and refuses the map calls.
TEST_F(FarmRecord, NewRecordDefaults) {
    ERBSNKBBW202009 farm(&m_Db);
    // The member is a stored word, not a plain int, so its value is read through the support
    // function kvtest::Wort.
    EXPECT_EQ(kvtest::Wort(farm.m_ArtDesBetriebs), 1);
    EXPECT_EQ(kvtest::Wort(farm.m_LageDesBetriebs), 1);
    EXPECT_EQ(farm.m_InhaberZaehler, 1);
    EXPECT_EQ(farm.m_InhaberNenner, 1);
    EXPECT_NE(farm.m_objERBSNKBBW1.GetObject(), nullptr);
    EXPECT_EQ(farm.GetMapClassName(), PtString("ERBSNKBBW202009"));
    EXPECT_EQ(farm.GetMapKind(), 1);
    ERBSNKBBW202009 unbound;
    StDataExchange c(0, StDataExchange::ActionAttach);
    // Without an object there is nothing to exchange with or store to. Both calls must answer -1,
    // where a bound record answers 0.
    EXPECT_EQ(unbound.MapDataExchange(&c), -1);
    EXPECT_EQ(unbound.StoreMap(1, 0), -1);
    EXPECT_EQ(kvtest::Wort(unbound.m_ArtDesBetriebs), 0);  // no Init without an object
}

// The stored values 4, 2 and 3 all differ from the defaults of 1, so defaults applied once more
// while loading would show up at once.
TEST_F(FarmRecord, StoredValuesAreKeptNotDefaulted) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW202009 farm(&m_Db);
        farm.m_ArtDesBetriebs.SetzeGespeichertesWort(4);
        farm.m_LageDesBetriebs.SetzeGespeichertesWort(2);
        farm.m_InhaberZaehler = 1;
        farm.m_InhaberNenner = 3;
        obj = RoundTrip(farm, "farm");
    }
    // Emptied before the load so that the count at the end measures the load alone and not what
    // the first record left behind.
    GetGlobalStoreList()->Clear();
    ERBSNKBBW202009 farm(obj, 1);
    EXPECT_EQ(kvtest::Wort(farm.m_ArtDesBetriebs), 4);
    EXPECT_EQ(kvtest::Wort(farm.m_LageDesBetriebs), 2);
    EXPECT_EQ(farm.m_InhaberNenner, 3);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "loading wrote something";
}

// Gives the members different values, so that two swapped slots cannot cancel out. The choice
// leans on risky places: forest elements just past the reserved 121 and 181, the last amount at
// 378, the last percent at 4, the embedded head and a register line.
TEST_F(FarmRecord, RoundTripKeepsMembersArraysRegistersAndHead) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW202009 farm(&m_Db);
        farm.m_Ort = "Hofheim";
        farm.m_Bundesland.SetzeGespeichertesWort(2);
        farm.m_EigentumsflaecheErwerbsvorgang = 42.5;
        farm.m_EicheKlasse[2][3] = 1.25;
        farm.m_KieferKlasse[1][2] = 3.5;
        farm.m_Imkerei[1] = 0.5;
        farm.m_SonstNebenbetrieb[1] = 900;
        farm.m_VerbindlichkeitenSonstigeWG = 77;
        farm.m_VerhaeltnisBesatzkapital2 = 12.5;
        farm.m_objERBSNKBBW1.m_Finanzamt = "FA Land";
        // Created with new and handed to the register, which holds it from then on; the test does
        // not delete it. It must be appended before RoundTrip, or it would not be part of what is
        // written.
        auto* line = new ERBSNKAnlagenverzeichnis(&m_Db);
        line->m_Bezeichnung = "Maschinenhalle";
        line->m_Jahr = 1998;
        line->m_Wert = 45000;
        line->m_Nutzflaeche = 320;
        ASSERT_EQ(farm.m_objSetERBSNKWirtschaftsgebaeude.Append(line), 0);
        obj = RoundTrip(farm, "farm");
    }
    ERBSNKBBW202009 farm(obj, 1);
    EXPECT_EQ(farm.m_Ort, PtString("Hofheim"));
    EXPECT_EQ(kvtest::Wort(farm.m_Bundesland), 2);
    EXPECT_DOUBLE_EQ(farm.m_EicheKlasse[2][3], 1.25);
    EXPECT_DOUBLE_EQ(farm.m_KieferKlasse[1][2], 3.5);
    EXPECT_DOUBLE_EQ(farm.m_Imkerei[1], 0.5);
    EXPECT_DOUBLE_EQ(farm.m_SonstNebenbetrieb[1], 900);
    EXPECT_DOUBLE_EQ(farm.m_VerbindlichkeitenSonstigeWG, 77);
    EXPECT_DOUBLE_EQ(farm.m_VerhaeltnisBesatzkapital2, 12.5);
    EXPECT_EQ(farm.m_objERBSNKBBW1.m_Finanzamt, PtString("FA Land"));
    // The own area is recomputed at load: 42.5 - 0 (no Stueckland).
    EXPECT_DOUBLE_EQ(farm.m_LandEigenflaeche, 42.5);
    // Reading the raw slots adds what the member checks cannot show: a member written to and read
    // from the same wrong index would still survive the round trip. Slot 10 is
    // m_EigentumsflaecheErwerbsvorgang.
    EXPECT_EQ(obj->GetBetrag(0 + 10), 42.5);
    EXPECT_EQ(obj->GetBetrag(116 + 3 * 2 + 2), 1.25);  // m_EicheKlasse[2][3] at 124
    EXPECT_EQ(obj->GetBetrag(182), 3.5);               // m_KieferKlasse[1][2]
    ASSERT_EQ(farm.m_objSetERBSNKWirtschaftsgebaeude.GetNum(), 1);
    // All three registers hold the same line class, so an empty neighbour shows that the line came
    // back in its own register.
    EXPECT_EQ(farm.m_objSetERBSNKBetriebsmittel.GetNum(), 0);
    ERBSNKAnlagenverzeichnis* line = nullptr;
    // Get sets the pointer it is given and is paired with Unget once the line has been read. The
    // pointer is not to be used after that.
    ASSERT_EQ(farm.m_objSetERBSNKWirtschaftsgebaeude.Get(line, 0), 0);
    EXPECT_EQ(line->m_Bezeichnung, PtString("Maschinenhalle"));
    EXPECT_EQ(line->m_Jahr, 1998);
    EXPECT_DOUBLE_EQ(line->m_Wert, 45000);
    EXPECT_DOUBLE_EQ(line->m_Nutzflaeche, 320);
    farm.m_objSetERBSNKWirtschaftsgebaeude.Unget(line);
}

// First shows that one member reaches both of its slots on storing, then sets the slots apart by
// hand and loads again to see which one the member takes.
TEST_F(FarmRecord, TwiceStoredMembersWriteBothAndLoadTheHigher) {
    ERBSNKBBW202009 farm(&m_Db);
    farm.m_Binnenfischerei[1] = 12;
    farm.m_Teichwirtschaft[2] = 34;
    ASSERT_EQ(farm.StoreMap(1, 0), 0);
    StFormularDimension* obj = farm.GetObject();
    EXPECT_EQ(obj->GetBetrag(245), 12);
    EXPECT_EQ(obj->GetBetrag(251), 12);
    EXPECT_EQ(obj->GetBetrag(249), 34);
    EXPECT_EQ(obj->GetBetrag(377), 34);
    // Data of other software whose two slots differ: the higher index wins.
    obj->SetBetrag(244, 1);
    // Written straight into the object, past the record, because a store from the record would put
    // the same value into both slots.
    obj->SetBetrag(250, 2);
    obj->SetBetrag(249, 5);
    obj->SetBetrag(377, 6);
    // Brings the changed slots into the existing record. Without this call m_Teichwirtschaft[2]
    // would still hold the 34 set above.
    farm.RefreshMap();
    EXPECT_EQ(farm.m_Binnenfischerei[0], 2);
    EXPECT_EQ(farm.m_Teichwirtschaft[2], 6);
}

// Puts marks into the unused slots, loads and stores once, and looks for the marks again. A member
// mapped onto a reserved index would overwrite its mark.
TEST_F(FarmRecord, ReservedSlotsUntouchedAndSixteenBitMembersCut) {
    ERBSNKBBW202009 farm(&m_Db);
    StFormularDimension* obj = farm.GetObject();
    obj->SetInt(10, 99);
    // The value depends on the index, for example 121.5 at 121, so a mark that ended up in a
    // different reserved slot would be noticed too.
    for (int i : {121, 151, 181, 318}) obj->SetBetrag(i, i + 0.5);
    obj->SetInt(0, 0x12345);  // m_bSieheZusammenstellung: the low 16 bits
    obj->SetInt(1, 0x12345);  // m_ArtDesBetriebs: all 32 bits
    farm.RefreshMap();
    // 0x12345 cut to 16 bits is 0x2345. Its top bit is clear, so the sign of a 16-bit member plays
    // no part in the comparison.
    EXPECT_EQ(farm.m_bSieheZusammenstellung, 0x2345);
    EXPECT_EQ(kvtest::Wort(farm.m_ArtDesBetriebs), 0x12345);
    ASSERT_EQ(farm.StoreMap(1, 0), 0);
    EXPECT_EQ(obj->GetInt(10), 99);
    for (int i : {121, 151, 181, 318}) EXPECT_EQ(obj->GetBetrag(i), i + 0.5);
    // The cut value goes back on storing: the slot held 0x12345 before and has lost its upper bits
    // now. Storing a record can therefore change a 16-bit slot even if no member was touched.
    EXPECT_EQ(obj->GetInt(0), 0x2345);
}

// Walks the data list in order and splits it at the first relation. Names before it are counted as
// the farm's own fields; relations are collected as type number and label for the order check at
// the end.
TEST_F(FarmRecord, DataListNamesTwiceStoredMembersTwiceAndRelationsLast) {
    ERBSNKBBW202009 farm(&m_Db);
    SteuernDatenListe list;
    farm.GetDatenListe(&list, true);
    std::map<std::string, int> fields;
    int lastField = -1, firstRelation = -1;
    std::vector<std::string> rel;
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* e = list.Entry(i);
        // Counting stops at the first relation because the list goes on with entries from inside
        // the related records; their fields would spoil the total. Such a later field falls
        // through to the cast below, which gives null for anything that is not a relation entry.
        if (e->m_nTyp == STDLE_FELD && firstRelation < 0) {
            ++fields[e->m_Name.StrGet()];
            lastField = i;
        } else if (auto* r = dynamic_cast<SteuernDatenListObjectBeziehungEntry*>(e)) {
            if (firstRelation < 0) firstRelation = i;
            // The type number goes in front because the label alone does not say whether a
            // relation is embedded, owned, referenced or loaded on demand.
            rel.push_back(std::to_string(e->m_nTyp) + ":" + r->m_Label.StrGet());
        }
    }
    EXPECT_LT(lastField, firstRelation);
    for (const char* n : {"m_Binnenfischerei[0]", "m_Binnenfischerei[1]", "m_Binnenfischerei[2]", "m_Teichwirtschaft[0]",
                          "m_Teichwirtschaft[1]", "m_Teichwirtschaft[2]"})
        EXPECT_EQ(fields[n], 2) << n;
    // Counter-example from the same group of uses: slot 255 is its single place, so it may be
    // listed once.
    EXPECT_EQ(fields["m_Fischzucht[0]"], 1);
    int total = 0;
    for (const auto& [n, c] : fields) total += c;
    // The sum is 408, the number of scalar slots and not of distinct names, as the six
    // twice-stored names count double. An own field listed after the first relation would be
    // missing from it.
    EXPECT_EQ(total, 16 + 4 + 8 + 375 + 5);
    // The farm's own relations in order (the head's acquirer set lies between them).
    const std::vector<std::string> own = {std::to_string(STDLE_EMBEDDED) + ":ERBSNKBBW1",
                                          std::to_string(STDLE_OWNEDSET) + ":ERBSNKAnlagenverzeichnisSet",
                                          std::to_string(STDLE_OWNEDSET) + ":ERBSNKAnlagenverzeichnisSet",
                                          std::to_string(STDLE_OWNEDSET) + ":ERBSNKAnlagenverzeichnisSet",
                                          std::to_string(STDLE_ONDEMAND) + ":ERBVermoegensgegenstandQOnDemand",
                                          std::to_string(STDLE_REFSET) + ":ERBSNKBBW2Set"};
    // Looks for the expected relations as a subsequence: the search goes forward from the last
    // hit, so foreign entries in between are allowed but a wrong order is not.
    auto at = rel.begin();
    for (const auto& r : own) {
        at = std::find(at, rel.end(), r);
        ASSERT_NE(at, rel.end()) << r;
        // Steps past the hit. Otherwise the three identical register entries would all match the
        // same list entry, and one register would be enough to pass.
        ++at;
    }
}

// Two lines are put into one register beforehand so that the outcomes can be told apart: 2 means
// left alone, 3 would mean a dummy was added, 1 that the lines were replaced. The two empty
// registers must end up with one line each.
TEST_F(FarmRecord, DummiesGiveEachEmptyRegisterOneLine) {
    ERBSNKBBW202009 farm(&m_Db);
    ASSERT_EQ(farm.m_objSetERBSNKBetriebsmittel.Append(new ERBSNKAnlagenverzeichnis(&m_Db)), 0);
    farm.m_objSetERBSNKBetriebsmittel.Append(new ERBSNKAnlagenverzeichnis(&m_Db));
    StDataExchange c(0, StDataExchange::ActionCreateDummies);
    EXPECT_EQ(farm.MapDataExchange(&c), 0);
    EXPECT_EQ(farm.m_objSetERBSNKWirtschaftsgebaeude.GetNum(), 1);
    EXPECT_EQ(farm.m_objSetERBSNKBetriebsmittel.GetNum(), 2);
    EXPECT_EQ(farm.m_objSetERBSNKImmaterielleWG.GetNum(), 1);
}

// The dwelling split is embedded in the plot and stored in a dimension of its own, so the test
// writes through the plot and then checks both the loaded members and the raw slots of that
// dimension.
TEST_F(FarmRecord, DwellingSplitIsDimensionTwoOfThePlot) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBBW2 plot(&m_Db);
        // A reference into the plot, not a copy: what is set here is stored with the plot. Its
        // object must already exist after construction of the plot.
        ERBSNKLaFoGebaeude& g = plot.m_objERBSNKLaFoGebaeude;
        ASSERT_NE(g.GetObject(), nullptr);
        g.m_AnteilZaehler[0] = 1;
        g.m_AnteilNenner[0] = 4;
        g.m_AnteilNenner[1] = 2;
        g.m_RaeumlicheVerbindung[1].SetzeGespeichertesWort(1);
        g.m_LageplanNr[1] = "7a";
        g.m_BebauteFlaeche[0] = 180;
        g.m_Verbindlichkeiten[1] = 2500;
        obj = RoundTrip(plot, "plot");
    }
    ERBSNKBBW2 plot(obj, 1);
    const ERBSNKLaFoGebaeude& g = plot.m_objERBSNKLaFoGebaeude;
    StFormularDimension* dim = g.GetObject();
    // Stops before the raw reads below, which would go through a null pointer if the dimension had
    // not come back with the plot.
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->GetDimensionIndex(), 2);
    EXPECT_EQ(g.m_AnteilZaehler[0], 1);
    EXPECT_EQ(g.m_AnteilNenner[0], 4);
    EXPECT_EQ(kvtest::Wort(g.m_RaeumlicheVerbindung[1]), 1);
    EXPECT_EQ(g.m_LageplanNr[1], PtString("7a"));
    // Storage by typed index: m_AnteilNenner[0] long 2, m_Verbindlichkeiten[1] amount 3.
    EXPECT_EQ(dim->GetLong(2), 4);
    // The two elements of an array lie side by side, so m_AnteilNenner takes longs 2 and 3, behind
    // the slots of m_AnteilZaehler. Ints, texts and amounts count from 0 again in their own runs,
    // which is why index 1 or 3 can occur in several of them.
    EXPECT_EQ(dim->GetLong(3), 2);
    EXPECT_EQ(dim->GetBetrag(3), 2500);
    EXPECT_EQ(dim->GetBetrag(0), 180);
    EXPECT_EQ(dim->GetInt(1), 1);
    EXPECT_EQ(dim->GetString(1), PtString("7a"));
}

// ---------------------------------------------------------------- the declaration alternative

class FarmAlternative : public TempDbTest {
protected:
    // Builds one farm with its location and appends it to the alternative. The value does not go
    // into the farm: it goes into an asset item in the alternative's own set, which the farm
    // merely references. With item set to false, wert is not used at all.
    ERBSNKBBW202009* Farm(ERBStErklAlternative& alt, double wert, int lage, bool item = true) {
        auto* farm = new ERBSNKBBW202009(&m_Db);
        farm->m_LageDesBetriebs.SetzeGespeichertesWort(lage);
        if (item) {
            auto* vg = new ERBVermoegensgegenstand(&m_Db);
            vg->m_Wert = wert;
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and so
            // cannot be used in a function that returns a pointer.
            EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.Append(vg), 0);
            EXPECT_EQ(farm->m_odERBVermoegensgegenstand.SetReference(vg), 0);
        }
        EXPECT_EQ(alt.m_objSetERBSNKBBW202009.Append(farm), 0);
        // The farm stays usable after Append; FarmSetIsEntryTwentyThreeAndKeepsItsFarms sets a
        // member through this pointer before storing.
        return farm;
    }
};

TEST_F(FarmAlternative, FarmSetIsEntryTwentyThreeAndKeepsItsFarms) {
    StSteuerErklaerungsAlternative* obj = nullptr;
    {
        ERBStErklAlternative alt(&m_Db);
        // The town is set after the farm has joined the set, so StoreMap on the alternative has to
        // reach the farms inside it for the name to get into the file.
        Farm(alt, 1000, 1)->m_Ort = "Hofstadt";
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        obj = dynamic_cast<StSteuerErklaerungsAlternative*>(alt.GetObject());
        // The root name is the way back to the alternative: after Reopen it is fetched again under
        // "alt", and the old pointer is not used any more.
        m_Db.SetRoot("alt", obj);
        Save();
    }
    Reopen();
    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alt")));
    ASSERT_EQ(alt.m_objSetERBSNKBBW202009.GetNum(), 1);
    ERBSNKBBW202009* farm = nullptr;
    ASSERT_EQ(alt.m_objSetERBSNKBBW202009.Get(farm, 0), 0);
    EXPECT_EQ(farm->m_Ort, PtString("Hofstadt"));
    alt.m_objSetERBSNKBBW202009.Unget(farm);
    bool found = false;
    // Looks the entry up by name and checks its number and label. The found flag is needed because
    // the checks inside the loop would simply not run if the member were missing.
    for (const kordavel::MemberDef& d : ERBStErklAlternative::Layout().members)
        if (std::string(d.name) == "m_objSetERBSNKBBW202009") {
            found = true;
            EXPECT_EQ(d.index, 23);
            EXPECT_STREQ(d.label, "ERBSNKBBW202009Set");
        }
    EXPECT_TRUE(found);
}

// Five farms cover the location values 1, 2 and 3, a tiny value and a farm without an item. The
// expected totals are 100000 + 0.0001 at home and 25000 + 7000 = 32000 for third countries.
TEST_F(FarmAlternative, LaFoTotalsSplitByLocation) {
    ERBStErklAlternative alt(&m_Db);
    Farm(alt, 100000, 1);
    Farm(alt, 25000, 2);       // third country
    Farm(alt, 7000, 3);        // bit value 2 set: third country as well
    Farm(alt, 0.0001, 1);      // a typed zero enters with its stored value
    Farm(alt, 999, 1, false);  // no item: nothing
    // One call fills both totals, the third-country one too, although its name speaks of Inland;
    // the return value is just the status.
    EXPECT_EQ(alt.CalcLaFoWertInland(), 0);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, far less than 0.0001 at this size, so
    // leaving out the tiny value would fail.
    EXPECT_DOUBLE_EQ(alt.m_LaFoWertInland, 100000.0001);
    EXPECT_DOUBLE_EQ(alt.m_LaFoWertDrittstaaten, 32000);
    std::vector<ERBVermoegensgegenstand*> items;
    alt.GetGGWsFeststellung(items);
    // Four items for five farms: the one without an item adds nothing, while those in third
    // countries are included. The assertion also protects the access to items[1], which is the
    // second farm appended.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_DOUBLE_EQ(items[1]->m_Wert, 25000);
}

}  // namespace
