// The field tables of the regular valuation of a 2009 farm: the areas, crops and livestock of the
// agricultural use (the crops and livestock classify the farm, § 163 Abs. 3 BewG), the forest by
// tree group, yield class and age class (Anlagen 15 and 15a), the self-farmed areas of wine
// growing, horticulture and the special uses (Anlagen 16-18), the other uses and the ancillary
// businesses as entered, the other land, a proven lower fair value of the farm part (§ 165 Abs. 3
// BewG) and a partner's part (§ 168 Abs. 4 BewG). Many fields are elements of arrays: their names
// and labels are made once here.
#include <deque>
#include <string>

#include "BewertungsformenLaFo.h"
#include "ERBSNKBBW202009.h"

namespace bewertungsform {
namespace {

// A text made here that the field tables keep for the program's life.
const char* RegelText(std::string s) {
    static std::deque<std::string> texte;
    texte.push_back(std::move(s));
    return texte.back().c_str();
}

std::string Flaeche(const char* was) { return std::string(was) + " (ha)"; }

const char* const kAckerbau[][2] = {{"m_Weichweizen", "Weichweizen"},
                                    {"m_Hartweizen", "Hartweizen"},
                                    {"m_Roggen", "Roggen"},
                                    {"m_Gerste", "Gerste"},
                                    {"m_Hafer", "Hafer"},
                                    {"m_Koernermais", "Körnermais"},
                                    {"m_SonstigeGetreide", "Sonstiges Getreide"},
                                    {"m_Eiweisspflanzen", "Eiweißpflanzen"},
                                    {"m_Kartoffeln", "Kartoffeln"},
                                    {"m_Zuckerrueben", "Zuckerrüben"},
                                    {"m_Futterhackfruechte", "Futterhackfrüchte"},
                                    {"m_Ackerwiesen", "Ackerwiesen"},
                                    {"m_Gruenmais", "Grünmais"},
                                    {"m_SonstigeFutterpflanzen", "Sonstige Futterpflanzen"},
                                    {"m_Saemereien", "Sämereien"},
                                    {"m_SonstigeAckerkulturen", "Sonstige Ackerkulturen"},
                                    {"m_SchwarzbracheOhneBeihilfe", "Schwarzbrache ohne Beihilfe"},
                                    {"m_SchwarzbracheMitBeihilfe", "Schwarzbrache mit Beihilfe"},
                                    {"m_Tabak", "Tabak"},
                                    {"m_Hopfen", "Hopfen"},
                                    {"m_Raps", "Raps"},
                                    {"m_Sonnenblumen", "Sonnenblumen"},
                                    {"m_Soja", "Soja"},
                                    {"m_Leinsamen", "Leinsamen"},
                                    {"m_AndereOelfruechte", "Andere Ölfrüchte"},
                                    {"m_Flachs", "Flachs"},
                                    {"m_Hanf", "Hanf"},
                                    {"m_AndereTextilpflanzen", "Andere Textilpflanzen"},
                                    {"m_AndereHandelsgewaechse", "Andere Handelsgewächse"}};

const char* const kTierbestand[][2] = {{"m_Einhufer", "Einhufer"},
                                       {"m_Mastbullen", "Mastbullen"},
                                       {"m_Aufzuchtfaersen", "Aufzuchtfärsen"},
                                       {"m_RinderUnter1Jahr", "Rinder unter 1 Jahr"},
                                       {"m_mRinder1_2Jahre", "Männliche Rinder von 1 bis 2 Jahren"},
                                       {"m_wRinder1_2Jahre", "Weibliche Rinder von 1 bis 2 Jahren"},
                                       {"m_mRinderUeber2Jahre", "Männliche Rinder über 2 Jahre"},
                                       {"m_FaersenUeber2Jahre", "Färsen über 2 Jahre"},
                                       {"m_Milchkuehe", "Milchkühe"},
                                       {"m_SonstigeKuehe", "Sonstige Kühe"},
                                       {"m_Mutterschafe", "Mutterschafe"},
                                       {"m_SonstigeSchafe", "Sonstige Schafe"},
                                       {"m_Ziegen", "Ziegen"},
                                       {"m_Ferkel", "Ferkel"},
                                       {"m_Zuchtsauen", "Zuchtsauen"},
                                       {"m_SonstigeSchweine", "Sonstige Schweine"},
                                       {"m_Masthaehnchen", "Masthähnchen"},
                                       {"m_Legehennen", "Legehennen"},
                                       {"m_SonstigeGefluegel", "Sonstiges Geflügel"},
                                       {"m_Mutterkaninchen", "Mutterkaninchen"}};

// The head counts of the livestock units (Anlage 19 BewG), in the order of its keys.
const char* const kVieheinheiten[][2] = {{"m_Alpakas", "Alpakas"},
                                         {"m_DamtiereUnter1Jahr", "Damtiere unter 1 Jahr"},
                                         {"m_DamtiereUeber1Jahr", "Damtiere 1 Jahr und älter"},
                                         {"m_Legehennen2", "Legehennen einschließlich Aufzucht"},
                                         {"m_Legehennen3", "Legehennen aus zugekauften Junghennen"},
                                         {"m_Zuchtenten", "Zuchtenten"},
                                         {"m_Zuchtkaninchen", "Zuchtkaninchen"},
                                         {"m_Lamas", "Lamas"},
                                         {"m_PferdeUnter3Jahre", "Pferde unter 3 Jahren"},
                                         {"m_PferdeUeber3Jahre", "Pferde 3 Jahre und älter"},
                                         {"m_Kaelber", "Kälber"},
                                         {"m_Jungvieh", "Jungvieh"},
                                         {"m_Faersen", "Färsen"},
                                         {"m_Masttiere", "Masttiere (Rinder)"},
                                         {"m_Kuehe", "Kühe"},
                                         {"m_Zuchtbullen", "Zuchtbullen"},
                                         {"m_SchafeUnter1Jahr", "Schafe unter 1 Jahr"},
                                         {"m_SchafeUeber1Jahr", "Schafe 1 Jahr und älter"},
                                         {"m_Zuchtschweine", "Zuchtschweine"},
                                         {"m_Zuchtstrausse", "Zuchtstrauße"},
                                         {"m_Maststrausse", "Maststrauße"},
                                         {"m_Ziegen2", "Ziegen"},
                                         {"m_MasthuehnerSchwer", "Masthühner, schwer"},
                                         {"m_MasthuehnerLeicht", "Masthühner, leicht"},
                                         {"m_Junghennen", "Junghennen"},
                                         {"m_Mastenten", "Mastenten"},
                                         {"m_Mastputen", "Mastputen aus selbst erzeugten Jungputen"},
                                         {"m_Mastputen2", "Mastputen aus zugekauften Jungputen"},
                                         {"m_Jungputen", "Jungputen"},
                                         {"m_Mastgaense", "Mastgänse"},
                                         {"m_Mastkaninchen", "Mastkaninchen"},
                                         {"m_Mastrinder", "Mastrinder"},
                                         {"m_FerkelLeicht", "Ferkel, leicht"},
                                         {"m_FerkelMittel", "Ferkel, mittel"},
                                         {"m_FerkelSchwer", "Ferkel, schwer"},
                                         {"m_Laeufer", "Läufer"},
                                         {"m_LaeuferSchwer", "Läufer, schwer"},
                                         {"m_Mastschweine", "Mastschweine"},
                                         {"m_Jungschweine", "Jungzuchtschweine"}};

const char* const kBaumarten[][2] = {
    {"m_BucheKlasse", "Buche"}, {"m_EicheKlasse", "Eiche"}, {"m_FichteKlasse", "Fichte"}, {"m_KieferKlasse", "Kiefer"}};
const char* const kErtragsklassen[] = {"I. Ertragsklasse", "II. Ertragsklasse", "III. Ertragsklasse"};

const char* const kSonstigeNutzungen[][2] = {{"m_Binnenfischerei", "Binnenfischerei"},
                                             {"m_Teichwirtschaft", "Teichwirtschaft"},
                                             {"m_Fischzucht", "Fischzucht"},
                                             {"m_Imkerei", "Imkerei"},
                                             {"m_Wanderschaeferei", "Wanderschäferei"},
                                             {"m_Pilzanbau", "Pilzanbau"},
                                             {"m_Weihnachtsbaum", "Weihnachtsbaumkulturen"},
                                             {"m_Saatzucht", "Saatzucht"},
                                             {"m_Besamung", "Besamungsstationen"},
                                             {"m_Nuetzlinge", "Nützlingszucht"}};
const char* const kNebenbetriebe[][2] = {{"m_Brennerei", "Brennerei"},   {"m_Forellenraeuch", "Forellenräucherei"},
                                         {"m_Saegewerk", "Sägewerk"},    {"m_Kompostierung", "Kompostierung"},
                                         {"m_Winzersekt", "Winzersekt"}, {"m_SonstNebenbetrieb", "Sonstiger Nebenbetrieb"}};

// A field of `liste` (member and label) typed as an amount, the label with `einheit`.
template <size_t N>
void Reihe(std::vector<Feld>& f, const char* const (&liste)[N][2], const char* einheit) {
    for (const auto& z : liste) f.push_back({z[0], RegelText(std::string(z[1]) + " (" + einheit + ")"), Art::Betrag});
}

std::vector<Feld> Landwirtschaft() {
    return {{"m_EigentumsflaecheErwerbsvorgang", "Eigentumsfläche im Erwerbsvorgang (ha)", Art::Betrag},
            {"m_StuecklaendereiFlaeche", "davon Stückländerei (ha)", Art::Betrag},
            {"m_SonstigeVerpachteteFlaeche", "Sonstige verpachtete Fläche (ha)", Art::Betrag},
            {"m_ZugepachteteFlaeche", "Zugepachtete Fläche (ha)", Art::Betrag},
            {"m_Gruenland", "Dauergrünland (ha)", Art::Betrag},
            {"m_Weideland", "Weideland (ha)", Art::Betrag},
            {"m_Spargel", "Spargel (ha)", Art::Betrag},
            {"m_VerbindlichkeitenLandnutzung", "Verbindlichkeiten der landwirtschaftlichen Nutzung (EUR)", Art::Betrag}};
}

std::vector<Feld> Forstwirtschaft() {
    std::vector<Feld> f = {{"m_ForstEigentumsflaecheErwerbsvorgang", "Eigentumsfläche im Erwerbsvorgang (ha)", Art::Betrag},
                           {"m_ForstStuecklaendereiFlaeche", "davon Stückländerei (ha)", Art::Betrag},
                           {"m_ForstSonstigeVerpachtet", "Sonstige verpachtete Fläche (ha)", Art::Betrag},
                           {"m_ForstZugepachtet", "Zugepachtete Fläche (ha)", Art::Betrag}};
    // The own areas of each yield class give the earnings value (Anlage 15).
    for (const auto& b : kBaumarten)
        for (int r = 0; r < 3; ++r)
            f.push_back({RegelText(std::string(b[0]) + "[" + std::to_string(r) + "][0]"),
                         RegelText(Flaeche((std::string(b[1]) + ", " + kErtragsklassen[r] + ", Eigentumsfläche").c_str())), Art::Betrag});
    f.push_back({"m_ForstUebrigeFlaeche", "Übrige Fläche, Eigentumsfläche (ha)", Art::Betrag});
    f.push_back({"m_ForstUebrigeFlaeche2", "Übrige Fläche, selbst bewirtschaftet (ha)", Art::Betrag});
    f.push_back({"m_VerbindlichkeitenForstnutzung", "Verbindlichkeiten der forstwirtschaftlichen Nutzung (EUR)", Art::Betrag});
    return f;
}

// The self-farmed areas of a tree group by yield class and age class (Anlage 15a).
std::vector<Feld> Altersklassen(int gruppe) {
    std::vector<Feld> f;
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c <= 10; ++c)
            f.push_back({RegelText(std::string(kBaumarten[gruppe][0]) + "[" + std::to_string(r) + "][" + std::to_string(c) + "]"),
                         RegelText(std::string(kErtragsklassen[r]) + ", Altersklasse " + std::to_string(c) + " (ha)"), Art::Betrag});
    return f;
}

std::vector<Feld> UebrigeFlaechen() {
    return {{"m_Abbauland", "Abbauland (ha)", Art::Betrag},
            {"m_Geringstland", "Geringstland (ha)", Art::Betrag},
            {"m_Unland", "Unland (ha)", Art::Betrag},
            {"m_VerbindlichkeitenSonstigeWG", "Verbindlichkeiten des Abbau- und Geringstlands (EUR)", Art::Betrag},
            {"m_GemeinerwertWirtschaftsteil", "Nachgewiesener niedrigerer gemeiner Wert des Wirtschaftsteils (EUR)", Art::Betrag}};
}

std::vector<Feld> HofGesellschaft() {
    return {{"m_GesellschafterZaehler", "Anteil des Gesellschafters: Zähler", Art::Zahl},
            {"m_GesellschafterNenner", "Anteil des Gesellschafters: Nenner", Art::Zahl},
            {"m_GesellschafterBeteiligungvH", "Anteil des Gesellschafters (%)", Art::Prozent},
            {"m_Gesamthandseigentum", "Fläche im Gesamthandseigentum (ha)", Art::Betrag},
            {"m_Gesellschaftereigentum", "Fläche im Eigentum des Gesellschafters (ha)", Art::Betrag},
            {"m_UebrigeGesellschaftereigentum", "Fläche im Eigentum der übrigen Gesellschafter (ha)", Art::Betrag},
            {"m_UmfangUebertragenerGrund", "Übertragener Umfang des eigenen Grundbesitzes (%)", Art::Prozent},
            {"m_VerhaeltnisBesatzkapital", "Anteil am Besatzkapital der Gesellschaft (%)", Art::Prozent},
            {"m_VerhaeltnisBesatzkapital2", "Anteil des eigenen Besatzkapitals (%)", Art::Prozent},
            {"m_VerbindlichkeitGesellschaft", "Verbindlichkeiten der Gesellschaft (EUR)", Art::Betrag},
            {"m_VerbindlichkeitenUebertragen", "Übertragene Verbindlichkeiten des Gesellschafters (EUR)", Art::Betrag}};
}

}  // namespace

std::vector<Seite> Hof09RegelSeiten(const Teil* hof) {
    std::vector<Feld> acker, vieh, einheiten;
    Reihe(acker, kAckerbau, "ha");
    Reihe(vieh, kTierbestand, "Stück");
    Reihe(einheiten, kVieheinheiten, "Stück");
    std::vector<Seite> s = {{"Landwirtschaft", hof, Landwirtschaft()},
                            {"Ackerbau", hof, acker},
                            {"Tierbestand", hof, vieh},
                            {"Forstwirtschaft", hof, Forstwirtschaft()}};
    for (int g = 0; g < 4; ++g) s.push_back({kBaumarten[g][1], hof, Altersklassen(g)});
    s.push_back({"Übrige Flächen", hof, UebrigeFlaechen()});
    s.push_back({"Gesellschaft", hof, HofGesellschaft()});
    s.push_back({"Vieheinheiten", hof, einheiten});
    return s;
}

std::vector<Feld> Hof09WeinbauRegel() {
    return {{"m_NachhaltigeFlaschenweinerzeugung2", "Flaschenweinerzeugung, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_NachhaltigeFassweinerzeugung2", "Fassweinerzeugung, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_NachhaltigeTraubenerzeugung2", "Traubenerzeugung, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_VerbindlichkeitenWeinbaunutzung", "Verbindlichkeiten der weinbaulichen Nutzung (EUR)", Art::Betrag}};
}

std::vector<Feld> Hof09GartenRegel() {
    return {{"m_GemuesebauFreiland2", "Gemüsebau, Freiland, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_GemuesebauUnterGlas2", "Gemüsebau, unter Glas, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_BlumenFreiland2", "Blumen und Zierpflanzen, Freiland, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_BlumenUnterGlas2", "Blumen und Zierpflanzen, unter Glas, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_Obstbau2", "Obstbau, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_Baumschulen2", "Baumschulen, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_VerbindlichkeitenGartennutzung", "Verbindlichkeiten der gärtnerischen Nutzung (EUR)", Art::Betrag}};
}

std::vector<Feld> Hof09SonderRegel() {
    return {{"m_SondernutzungHopfen2", "Hopfen, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_SondernutzungTabak2", "Tabak, selbst bewirtschaftet (ha)", Art::Betrag},
            {"m_SondernutzungSpargel2", "Spargel, selbst bewirtschaftet (ha)", Art::Betrag}};
}

std::vector<Seite> Hof09NutzungenSeiten(const Teil* hof) {
    static const char* const kSonstigeTeile[] = {"Reingewinn (EUR)", "Fläche (ha)", "Besatzkapital (EUR)"};
    std::vector<Feld> sonstige, neben;
    for (const auto& n : kSonstigeNutzungen)
        for (int i = 0; i < 3; ++i)
            sonstige.push_back({RegelText(std::string(n[0]) + "[" + std::to_string(i) + "]"),
                                RegelText(std::string(n[1]) + ": " + kSonstigeTeile[i]), Art::Betrag});
    sonstige.push_back({"m_VerbindlichkeitenSonstigenutzung", "Verbindlichkeiten der übrigen Nutzungen (EUR)", Art::Betrag});
    for (const auto& n : kNebenbetriebe)
        for (int i = 0; i < 2; ++i)
            neben.push_back({RegelText(std::string(n[0]) + "[" + std::to_string(i) + "]"),
                             RegelText(std::string(n[1]) + ": " + kSonstigeTeile[i == 0 ? 0 : 2]), Art::Betrag});
    neben.push_back({"m_VerbindlichkeitenNebenbetriebe", "Verbindlichkeiten der Nebenbetriebe (EUR)", Art::Betrag});
    return {{"Übrige Nutzungen", hof, sonstige}, {"Nebenbetriebe", hof, neben}};
}

std::vector<std::pair<std::string, double>> Hof09RegelSchritte(const ERBSNKBBW202009& h) {
    struct Nutzung {
        const char* name;
        double ERBSNKBBW202009::*ertrag;
        double ERBSNKBBW202009::*mindest;
    };
    using H = ERBSNKBBW202009;
    static const Nutzung kNutzungen[] = {
        {"Landwirtschaftliche Nutzung", &H::m_ErtragswertLandnutzung, &H::m_MindestwertLandnutzung},
        {"Forstwirtschaftliche Nutzung", &H::m_ErtragswertForstnutzung, &H::m_MindestwertForstnutzung},
        {"Weinbauliche Nutzung", &H::m_ErtragswertWeinbaunutzung, &H::m_MindestwertWeinbaunutzung},
        {"Gärtnerische Nutzung", &H::m_ErtragswertGartennutzung, &H::m_MindestwertGartennutzung},
        {"Sondernutzungen", &H::m_ErtragswertSondernutzung, &H::m_MindestwertSondernutzung},
        {"Übrige Nutzungen", &H::m_ErtragswertSonstigenutzung, &H::m_MindestwertSonstigenutzung},
        {"Nebenbetriebe", &H::m_ErtragswertNebenbetriebe, &H::m_MindestwertNebenbetriebe},
    };
    std::vector<std::pair<std::string, double>> s;
    for (const Nutzung& n : kNutzungen) {
        s.emplace_back(std::string("Ertragswert ") + n.name, h.*n.ertrag);
        s.emplace_back(std::string("Mindestwert ") + n.name, h.*n.mindest);
    }
    s.emplace_back("Ertragswert Abbauland", h.m_ErtragswertAbbauland);
    s.emplace_back("Ertragswert Geringstland", h.m_ErtragswertGeringstland);
    s.emplace_back("Wirtschaftswert (Summe der Ertragswerte)", h.m_Wirtschaftswert);
    s.emplace_back("Mindestwert (Summe)", h.m_Mindestwert);
    s.emplace_back("Anteil des Gesellschafters", h.m_WertAnteilGesellschafter);
    s.emplace_back("Vieheinheiten (Anlage 19 BewG)", h.m_VieheinheitenSumme);
    return s;
}

}  // namespace bewertungsform
