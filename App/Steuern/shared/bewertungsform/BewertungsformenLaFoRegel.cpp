// The field tables of the regular valuation of a 2009 farm: the areas, crops and livestock of the
// agricultural use (the crops and livestock classify the farm, § 163 Abs. 3 BewG), the forest by
// tree group, yield class and age class (Anlagen 15 and 15a), the self-farmed areas of wine
// growing, horticulture and the special uses (Anlagen 16-18), the other uses and the ancillary
// businesses as entered, the other land, a proven lower fair value of the farm part (§ 165 Abs. 3
// BewG) and a partner's part (§ 168 Abs. 4 BewG). Many fields are elements of arrays: their names
// are bound one by one, and their labels spelled out, by the macros below.
#include <string>
#include <utility>

#include "BewertungsformenLaFo.h"
#include "ERBSNKBBW202009.h"

namespace bewertungsform {
namespace {

// Rows for the page "Ackerbau", each pairing one member with its finished label. Hof09RegelSeiten
// passes the table to Reihe, which turns the rows into fields in the order written here, so moving
// a row moves the field. Reihe adds only the type, an amount, so the unit has to stand in the
// label, and a row that needs another type cannot go into this table.
const std::pair<Mitglied, const char*> kAckerbau[] = {
    {BF_MITGLIED(ERBSNKBBW202009, m_Weichweizen), "Weichweizen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Hartweizen), "Hartweizen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Roggen), "Roggen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Gerste), "Gerste (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Hafer), "Hafer (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Koernermais), "Körnermais (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeGetreide), "Sonstiges Getreide (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Eiweisspflanzen), "Eiweißpflanzen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Kartoffeln), "Kartoffeln (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuckerrueben), "Zuckerrüben (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Futterhackfruechte), "Futterhackfrüchte (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Ackerwiesen), "Ackerwiesen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Gruenmais), "Grünmais (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeFutterpflanzen), "Sonstige Futterpflanzen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Saemereien), "Sämereien (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeAckerkulturen), "Sonstige Ackerkulturen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SchwarzbracheOhneBeihilfe), "Schwarzbrache ohne Beihilfe (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SchwarzbracheMitBeihilfe), "Schwarzbrache mit Beihilfe (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Tabak), "Tabak (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Hopfen), "Hopfen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Raps), "Raps (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Sonnenblumen), "Sonnenblumen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Soja), "Soja (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Leinsamen), "Leinsamen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_AndereOelfruechte), "Andere Ölfrüchte (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Flachs), "Flachs (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Hanf), "Hanf (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_AndereTextilpflanzen), "Andere Textilpflanzen (ha)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_AndereHandelsgewaechse), "Andere Handelsgewächse (ha)"}};

// The herd as it is counted for classifying the farm, shown on the page "Tierbestand". Some
// animals come up again in kVieheinheiten under members of their own: goats are m_Ziegen here and
// m_Ziegen2 there, laying hens m_Legehennen here and m_Legehennen2 and m_Legehennen3 there.
// Nothing in these tables links the two counts, so a row must keep the member of its own list.
const std::pair<Mitglied, const char*> kTierbestand[] = {
    {BF_MITGLIED(ERBSNKBBW202009, m_Einhufer), "Einhufer (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastbullen), "Mastbullen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Aufzuchtfaersen), "Aufzuchtfärsen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_RinderUnter1Jahr), "Rinder unter 1 Jahr (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_mRinder1_2Jahre), "Männliche Rinder von 1 bis 2 Jahren (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_wRinder1_2Jahre), "Weibliche Rinder von 1 bis 2 Jahren (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_mRinderUeber2Jahre), "Männliche Rinder über 2 Jahre (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_FaersenUeber2Jahre), "Färsen über 2 Jahre (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Milchkuehe), "Milchkühe (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeKuehe), "Sonstige Kühe (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mutterschafe), "Mutterschafe (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeSchafe), "Sonstige Schafe (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Ziegen), "Ziegen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Ferkel), "Ferkel (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtsauen), "Zuchtsauen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeSchweine), "Sonstige Schweine (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Masthaehnchen), "Masthähnchen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Legehennen), "Legehennen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeGefluegel), "Sonstiges Geflügel (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mutterkaninchen), "Mutterkaninchen (Stück)"}};

// The head counts of the livestock units (Anlage 19 BewG), in the order of its keys.
const std::pair<Mitglied, const char*> kVieheinheiten[] = {
    {BF_MITGLIED(ERBSNKBBW202009, m_Alpakas), "Alpakas (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_DamtiereUnter1Jahr), "Damtiere unter 1 Jahr (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_DamtiereUeber1Jahr), "Damtiere 1 Jahr und älter (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Legehennen2), "Legehennen einschließlich Aufzucht (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Legehennen3), "Legehennen aus zugekauften Junghennen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtenten), "Zuchtenten (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtkaninchen), "Zuchtkaninchen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Lamas), "Lamas (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_PferdeUnter3Jahre), "Pferde unter 3 Jahren (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_PferdeUeber3Jahre), "Pferde 3 Jahre und älter (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Kaelber), "Kälber (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Jungvieh), "Jungvieh (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Faersen), "Färsen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Masttiere), "Masttiere (Rinder) (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Kuehe), "Kühe (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtbullen), "Zuchtbullen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SchafeUnter1Jahr), "Schafe unter 1 Jahr (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SchafeUeber1Jahr), "Schafe 1 Jahr und älter (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtschweine), "Zuchtschweine (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtstrausse), "Zuchtstrauße (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Maststrausse), "Maststrauße (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Ziegen2), "Ziegen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_MasthuehnerSchwer), "Masthühner, schwer (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_MasthuehnerLeicht), "Masthühner, leicht (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Junghennen), "Junghennen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastenten), "Mastenten (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastputen), "Mastputen aus selbst erzeugten Jungputen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastputen2), "Mastputen aus zugekauften Jungputen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Jungputen), "Jungputen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastgaense), "Mastgänse (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastkaninchen), "Mastkaninchen (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastrinder), "Mastrinder (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_FerkelLeicht), "Ferkel, leicht (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_FerkelMittel), "Ferkel, mittel (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_FerkelSchwer), "Ferkel, schwer (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Laeufer), "Läufer (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_LaeuferSchwer), "Läufer, schwer (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastschweine), "Mastschweine (Stück)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Jungschweine), "Jungzuchtschweine (Stück)"}};

// The tree groups of the forest (Anlage 15): member m_<Art>Klasse[yield class][0 for the own
// area, 1 to 10 for the age classes].
const char* const kBaumarten[] = {"Buche", "Eiche", "Fichte", "Kiefer"};
// One own-area field, index 0 of the second dimension. The tree group is used twice, pasted into
// the member name and turned into text for the label, so BF_EIGENTUM(Eiche, 1, "II.
// Ertragsklasse") binds m_EicheKlasse[1][0] and reads "Eiche, II. Ertragsklasse, Eigentumsfläche
// (ha)". The yield class must be a string literal, because the label is built by joining adjacent
// literals.
#define BF_EIGENTUM(art, r, klasse) \
    { BF_ELEMENT2(ERBSNKBBW202009, m_##art##Klasse, r, 0), #art ", " klasse ", Eigentumsfläche (ha)", Art::Betrag }
// Gives three initialisers separated by commas and without braces around them, so that several
// tree groups can stand side by side in one list. Row index and caption are paired by hand here:
// index 0 is yield class I, index 2 is yield class III.
#define BF_EIGENTUM3(art) \
    BF_EIGENTUM(art, 0, "I. Ertragsklasse"), BF_EIGENTUM(art, 1, "II. Ertragsklasse"), BF_EIGENTUM(art, 2, "III. Ertragsklasse")
// One age class field. The label leaves out the tree group because all forty tree pages' worth of
// fields sit under a page title that names it. The number c serves as index and, through #c, as
// text, so it has to be written as a literal; a loop variable would put its own name into the
// label. BF_ALTER(Eiche, 1, "II. Ertragsklasse", 3) binds m_EicheKlasse[1][3] and reads "II.
// Ertragsklasse, Altersklasse 3 (ha)".
#define BF_ALTER(art, r, klasse, c) \
    { BF_ELEMENT2(ERBSNKBBW202009, m_##art##Klasse, r, c), klasse ", Altersklasse " #c " (ha)", Art::Betrag }
// Starts at 1 because index 0 of the same row holds the own area, which BF_EIGENTUM binds.
// Including 0 here would show the own area as an age class.
#define BF_ALTER10(art, r, klasse)                                                                                          \
    BF_ALTER(art, r, klasse, 1), BF_ALTER(art, r, klasse, 2), BF_ALTER(art, r, klasse, 3), BF_ALTER(art, r, klasse, 4),     \
        BF_ALTER(art, r, klasse, 5), BF_ALTER(art, r, klasse, 6), BF_ALTER(art, r, klasse, 7), BF_ALTER(art, r, klasse, 8), \
        BF_ALTER(art, r, klasse, 9), BF_ALTER(art, r, klasse, 10)
// Unlike BF_EIGENTUM3 this brings its own outer braces, so it is a whole list that can follow a
// return directly. It holds 3 times 10 fields, yield class by yield class: age class 3 of yield
// class II comes at position 12, counted from 0.
#define BF_ALTERSKLASSEN(art) \
    { BF_ALTER10(art, 0, "I. Ertragsklasse"), BF_ALTER10(art, 1, "II. Ertragsklasse"), BF_ALTER10(art, 2, "III. Ertragsklasse") }

// The tables are made when asked, not as objects of this file: the forms that take them are
// objects of other files, made in no order with these.

// The own areas of each yield class, tree group by tree group.
std::vector<Feld> Eigentumsflaechen() { return {BF_EIGENTUM3(Buche), BF_EIGENTUM3(Eiche), BF_EIGENTUM3(Fichte), BF_EIGENTUM3(Kiefer)}; }
// The self-farmed areas of tree group `g` (as kBaumarten) by yield class and age class.
std::vector<Feld> Altersklassen(int g) {
    // The macros paste the tree group into a member name before compilation, so a runtime index
    // cannot choose it and each group needs a branch of its own. The branches must follow the
    // order of kBaumarten, since Hof09RegelSeiten uses the same number for the page title and for
    // these fields; swapping two of them would put oak areas under the title of beech. The last
    // branch takes 3 and also every other number, so an index out of range yields the pine fields
    // instead of an error.
    switch (g) {
        case 0:
            return BF_ALTERSKLASSEN(Buche);
        case 1:
            return BF_ALTERSKLASSEN(Eiche);
        case 2:
            return BF_ALTERSKLASSEN(Fichte);
        default:
            return BF_ALTERSKLASSEN(Kiefer);
    }
}

// The other uses (member m_<Nutzung>[0 profit, 1 area, 2 stock capital]) and the ancillary
// businesses (m_<Betrieb>[0 profit, 1 stock capital]).
#define BF_NUTZUNG(m, text)                                                              \
    {BF_ELEMENT(ERBSNKBBW202009, m_##m, 0), text ": Reingewinn (EUR)", Art::Betrag},     \
        {BF_ELEMENT(ERBSNKBBW202009, m_##m, 1), text ": Fläche (ha)", Art::Betrag}, {    \
        BF_ELEMENT(ERBSNKBBW202009, m_##m, 2), text ": Besatzkapital (EUR)", Art::Betrag \
    }
// Index 1 is the stock capital here, whereas in BF_NUTZUNG it is the area and the capital follows
// at 2. The two macros therefore cannot stand in for each other: a business listed with BF_NUTZUNG
// would show its capital under an area label and reach for a third element.
#define BF_NEBENBETRIEB(m, text)                                                         \
    {BF_ELEMENT(ERBSNKBBW202009, m_##m, 0), text ": Reingewinn (EUR)", Art::Betrag}, {   \
        BF_ELEMENT(ERBSNKBBW202009, m_##m, 1), text ": Besatzkapital (EUR)", Art::Betrag \
    }
// Ten uses with three fields each, 30 in all, kept together use by use. The label is passed apart
// from the member name because the two differ, as with Weihnachtsbaum and "Weihnachtsbaumkulturen"
// or the umlaut in "Wanderschäferei". The liabilities are missing on purpose of the layout: they
// are one sum for all the uses, which Hof09NutzungenSeiten adds at the end.
std::vector<Feld> SonstigeNutzungen() {
    return {BF_NUTZUNG(Binnenfischerei, "Binnenfischerei"),
            BF_NUTZUNG(Teichwirtschaft, "Teichwirtschaft"),
            BF_NUTZUNG(Fischzucht, "Fischzucht"),
            BF_NUTZUNG(Imkerei, "Imkerei"),
            BF_NUTZUNG(Wanderschaeferei, "Wanderschäferei"),
            BF_NUTZUNG(Pilzanbau, "Pilzanbau"),
            BF_NUTZUNG(Weihnachtsbaum, "Weihnachtsbaumkulturen"),
            BF_NUTZUNG(Saatzucht, "Saatzucht"),
            BF_NUTZUNG(Besamung, "Besamungsstationen"),
            BF_NUTZUNG(Nuetzlinge, "Nützlingszucht")};
}
// Six businesses with two fields each, 12 in all. As with the other uses, their common liabilities
// are added by Hof09NutzungenSeiten.
std::vector<Feld> Nebenbetriebe() {
    return {BF_NEBENBETRIEB(Brennerei, "Brennerei"),   BF_NEBENBETRIEB(Forellenraeuch, "Forellenräucherei"),
            BF_NEBENBETRIEB(Saegewerk, "Sägewerk"),    BF_NEBENBETRIEB(Kompostierung, "Kompostierung"),
            BF_NEBENBETRIEB(Winzersekt, "Winzersekt"), BF_NEBENBETRIEB(SonstNebenbetrieb, "Sonstiger Nebenbetrieb")};
}
#undef BF_EIGENTUM
#undef BF_EIGENTUM3
#undef BF_ALTER
#undef BF_ALTER10
#undef BF_ALTERSKLASSEN
#undef BF_NUTZUNG
#undef BF_NEBENBETRIEB

// A field of `liste` (member and label with its unit) typed as an amount.
template <size_t N>
void Reihe(std::vector<Feld>& f, const std::pair<Mitglied, const char*> (&liste)[N]) {
    // Appends and never clears, so the caller decides what already stands in the list. The array
    // is taken by reference so that its length N is deduced, and a row added to a table needs no
    // count changed anywhere. Head counts get the same type as areas.
    for (const auto& [member, text] : liste) f.push_back({member, text, Art::Betrag});
}

// Areas and liabilities of the agricultural use as a whole; the single crops follow on the page
// "Ackerbau". Asparagus is entered here through m_Spargel, while the asparagus area of the special
// uses is the separate member m_SondernutzungSpargel2 in Hof09SonderRegel.
std::vector<Feld> Landwirtschaft() {
    return {{BF_MITGLIED(ERBSNKBBW202009, m_EigentumsflaecheErwerbsvorgang), "Eigentumsfläche im Erwerbsvorgang (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_StuecklaendereiFlaeche), "davon Stückländerei (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeVerpachteteFlaeche), "Sonstige verpachtete Fläche (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_ZugepachteteFlaeche), "Zugepachtete Fläche (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_Gruenland), "Dauergrünland (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_Weideland), "Weideland (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_Spargel), "Spargel (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenLandnutzung), "Verbindlichkeiten der landwirtschaftlichen Nutzung (EUR)",
             Art::Betrag}};
}

// The page has 19 fields: four areas of the whole use, twelve own areas (four tree groups times
// three yield classes), two remaining areas and the liabilities. Only own areas of the tree groups
// appear here; their self-farmed areas by age class have a page for each group, made by
// Altersklassen.
std::vector<Feld> Forstwirtschaft() {
    // Started as a named list because the tree group fields come out of a function and have to be
    // put in the middle. The loop below may move them out, since the list it runs over is a
    // temporary that lives until the loop ends and is used by nobody else.
    std::vector<Feld> f = {
        {BF_MITGLIED(ERBSNKBBW202009, m_ForstEigentumsflaecheErwerbsvorgang), "Eigentumsfläche im Erwerbsvorgang (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_ForstStuecklaendereiFlaeche), "davon Stückländerei (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_ForstSonstigeVerpachtet), "Sonstige verpachtete Fläche (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_ForstZugepachtet), "Zugepachtete Fläche (ha)", Art::Betrag}};
    // The own areas of each yield class give the earnings value (Anlage 15).
    for (Feld& e : Eigentumsflaechen()) f.push_back(std::move(e));
    // Forest area outside the tree groups has no age classes, so its own and its self-farmed area
    // are two plain members and both fit on this page.
    f.push_back({BF_MITGLIED(ERBSNKBBW202009, m_ForstUebrigeFlaeche), "Übrige Fläche, Eigentumsfläche (ha)", Art::Betrag});
    f.push_back({BF_MITGLIED(ERBSNKBBW202009, m_ForstUebrigeFlaeche2), "Übrige Fläche, selbst bewirtschaftet (ha)", Art::Betrag});
    f.push_back({BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenForstnutzung), "Verbindlichkeiten der forstwirtschaftlichen Nutzung (EUR)",
                 Art::Betrag});
    return f;
}

// The last field is no area but a value in euros for the whole farm part. It is a single entry
// without a page of its own and so closes this one.
std::vector<Feld> UebrigeFlaechen() {
    return {
        {BF_MITGLIED(ERBSNKBBW202009, m_Abbauland), "Abbauland (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_Geringstland), "Geringstland (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_Unland), "Unland (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenSonstigeWG), "Verbindlichkeiten des Abbau- und Geringstlands (EUR)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_GemeinerwertWirtschaftsteil), "Nachgewiesener niedrigerer gemeiner Wert des Wirtschaftsteils (EUR)",
         Art::Betrag}};
}

// Written out field by field instead of going through Reihe, because the types differ: numerator
// and denominator are plain numbers, shares are percentages, areas and debts are amounts. The
// partner's share has two forms of entry, so a quarter can be given as 1 and 4 or as 25 percent;
// this table only offers both and does not convert one into the other.
std::vector<Feld> HofGesellschaft() {
    return {
        {BF_MITGLIED(ERBSNKBBW202009, m_GesellschafterZaehler), "Anteil des Gesellschafters: Zähler", Art::Zahl},
        {BF_MITGLIED(ERBSNKBBW202009, m_GesellschafterNenner), "Anteil des Gesellschafters: Nenner", Art::Zahl},
        {BF_MITGLIED(ERBSNKBBW202009, m_GesellschafterBeteiligungvH), "Anteil des Gesellschafters (%)", Art::Prozent},
        {BF_MITGLIED(ERBSNKBBW202009, m_Gesamthandseigentum), "Fläche im Gesamthandseigentum (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_Gesellschaftereigentum), "Fläche im Eigentum des Gesellschafters (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_UebrigeGesellschaftereigentum), "Fläche im Eigentum der übrigen Gesellschafter (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_UmfangUebertragenerGrund), "Übertragener Umfang des eigenen Grundbesitzes (%)", Art::Prozent},
        {BF_MITGLIED(ERBSNKBBW202009, m_VerhaeltnisBesatzkapital), "Anteil am Besatzkapital der Gesellschaft (%)", Art::Prozent},
        {BF_MITGLIED(ERBSNKBBW202009, m_VerhaeltnisBesatzkapital2), "Anteil des eigenen Besatzkapitals (%)", Art::Prozent},
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitGesellschaft), "Verbindlichkeiten der Gesellschaft (EUR)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenUebertragen), "Übertragene Verbindlichkeiten des Gesellschafters (EUR)",
         Art::Betrag}};
}

}  // namespace

// Builds eleven pages, and their order in the list is the order they are returned in: four fixed
// pages, one for each of the four tree groups, then three more. Each page gets the same `hof`,
// which is passed on without being read or checked here.
std::vector<Seite> Hof09RegelSeiten(const Teil* hof) {
    std::vector<Feld> acker, vieh, einheiten;
    // The three tables of pairs have to become field lists first, and Reihe fills a list it is
    // given instead of returning one. The other pages come from functions that return their
    // fields, so they need no local list.
    Reihe(acker, kAckerbau);
    Reihe(vieh, kTierbestand);
    Reihe(einheiten, kVieheinheiten);
    // The tree group pages must follow "Forstwirtschaft" directly, which is why the list stops
    // here and the rest is pushed on after the loop. The loop's bound of 4 has to agree with the
    // length of kBaumarten and with the branches of Altersklassen.
    std::vector<Seite> s = {{"Landwirtschaft", hof, Landwirtschaft()},
                            {"Ackerbau", hof, acker},
                            {"Tierbestand", hof, vieh},
                            {"Forstwirtschaft", hof, Forstwirtschaft()}};
    // The self-farmed areas of each tree group by yield class and age class (Anlage 15a).
    for (int g = 0; g < 4; ++g) s.push_back({kBaumarten[g], hof, Altersklassen(g)});
    s.push_back({"Übrige Flächen", hof, UebrigeFlaechen()});
    s.push_back({"Gesellschaft", hof, HofGesellschaft()});
    // Filled at the top with the crops and the herd but added last, so the long list of head
    // counts comes after all the other pages.
    s.push_back({"Vieheinheiten", hof, einheiten});
    return s;
}

// Returns bare fields and no page, because the caller appends them to the wine page it already
// has. The area is split by what is produced, bottled wine, cask wine or grapes, and the members
// ending in 2 are the self-farmed areas. One liabilities field covers the three together.
std::vector<Feld> Hof09WeinbauRegel() {
    return {{BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeFlaschenweinerzeugung2), "Flaschenweinerzeugung, selbst bewirtschaftet (ha)",
             Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeFassweinerzeugung2), "Fassweinerzeugung, selbst bewirtschaftet (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeTraubenerzeugung2), "Traubenerzeugung, selbst bewirtschaftet (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenWeinbaunutzung), "Verbindlichkeiten der weinbaulichen Nutzung (EUR)",
             Art::Betrag}};
}

// Vegetables and flowers each have separate areas for open ground and under glass, while fruit and
// nurseries have one area each. These six self-farmed areas and the common liabilities are fields
// to append, as with wine growing.
std::vector<Feld> Hof09GartenRegel() {
    return {
        {BF_MITGLIED(ERBSNKBBW202009, m_GemuesebauFreiland2), "Gemüsebau, Freiland, selbst bewirtschaftet (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_GemuesebauUnterGlas2), "Gemüsebau, unter Glas, selbst bewirtschaftet (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_BlumenFreiland2), "Blumen und Zierpflanzen, Freiland, selbst bewirtschaftet (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_BlumenUnterGlas2), "Blumen und Zierpflanzen, unter Glas, selbst bewirtschaftet (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_Obstbau2), "Obstbau, selbst bewirtschaftet (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_Baumschulen2), "Baumschulen, selbst bewirtschaftet (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenGartennutzung), "Verbindlichkeiten der gärtnerischen Nutzung (EUR)", Art::Betrag}};
}

// Hops and tobacco are also rows of kAckerbau, but under other members (m_Hopfen, m_Tabak). An
// area typed in one place does not show up in the other, and the members must not be exchanged.
std::vector<Feld> Hof09SonderRegel() {
    return {{BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungHopfen2), "Hopfen, selbst bewirtschaftet (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungTabak2), "Tabak, selbst bewirtschaftet (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungSpargel2), "Spargel, selbst bewirtschaftet (ha)", Art::Betrag}};
}

// Makes two pages, with 31 fields for the other uses and 13 for the ancillary businesses. Each
// holds the fields of its table followed by one liabilities field for the whole page.
std::vector<Seite> Hof09NutzungenSeiten(const Teil* hof) {
    std::vector<Feld> sonstige = SonstigeNutzungen(), neben = Nebenbetriebe();
    // Added after the table so that the common sum stands below the last use. Placed inside
    // BF_NUTZUNG it would be repeated for each of the ten uses.
    sonstige.push_back(
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenSonstigenutzung), "Verbindlichkeiten der übrigen Nutzungen (EUR)", Art::Betrag});
    neben.push_back(
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenNebenbetriebe), "Verbindlichkeiten der Nebenbetriebe (EUR)", Art::Betrag});
    return {{"Übrige Nutzungen", hof, sonstige}, {"Nebenbetriebe", hof, neben}};
}

}  // namespace bewertungsform
