// The field tables of the regular valuation of a 2009 farm: the areas, crops and livestock of the
// agricultural use (the crops and livestock classify the farm, § 163 Abs. 3 BewG), the forest by
// tree group, yield class and age class (Anlagen 15 and 15a), the self-farmed areas of wine
// growing, horticulture and the special uses (Anlagen 16-18), the other uses and the ancillary
// businesses as entered, the other land, a proven lower fair value of the farm part (§ 165 Abs. 3
// BewG) and a partner's part (§ 168 Abs. 4 BewG). Many fields are elements of arrays: their names
// and labels are made once here.
#include <deque>
#include <string>
#include <utility>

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

const std::pair<Mitglied, const char*> kAckerbau[] = {
    {BF_MITGLIED(ERBSNKBBW202009, m_Weichweizen), "Weichweizen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Hartweizen), "Hartweizen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Roggen), "Roggen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Gerste), "Gerste"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Hafer), "Hafer"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Koernermais), "Körnermais"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeGetreide), "Sonstiges Getreide"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Eiweisspflanzen), "Eiweißpflanzen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Kartoffeln), "Kartoffeln"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuckerrueben), "Zuckerrüben"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Futterhackfruechte), "Futterhackfrüchte"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Ackerwiesen), "Ackerwiesen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Gruenmais), "Grünmais"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeFutterpflanzen), "Sonstige Futterpflanzen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Saemereien), "Sämereien"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeAckerkulturen), "Sonstige Ackerkulturen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SchwarzbracheOhneBeihilfe), "Schwarzbrache ohne Beihilfe"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SchwarzbracheMitBeihilfe), "Schwarzbrache mit Beihilfe"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Tabak), "Tabak"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Hopfen), "Hopfen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Raps), "Raps"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Sonnenblumen), "Sonnenblumen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Soja), "Soja"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Leinsamen), "Leinsamen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_AndereOelfruechte), "Andere Ölfrüchte"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Flachs), "Flachs"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Hanf), "Hanf"},
    {BF_MITGLIED(ERBSNKBBW202009, m_AndereTextilpflanzen), "Andere Textilpflanzen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_AndereHandelsgewaechse), "Andere Handelsgewächse"}};

const std::pair<Mitglied, const char*> kTierbestand[] = {
    {BF_MITGLIED(ERBSNKBBW202009, m_Einhufer), "Einhufer"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastbullen), "Mastbullen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Aufzuchtfaersen), "Aufzuchtfärsen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_RinderUnter1Jahr), "Rinder unter 1 Jahr"},
    {BF_MITGLIED(ERBSNKBBW202009, m_mRinder1_2Jahre), "Männliche Rinder von 1 bis 2 Jahren"},
    {BF_MITGLIED(ERBSNKBBW202009, m_wRinder1_2Jahre), "Weibliche Rinder von 1 bis 2 Jahren"},
    {BF_MITGLIED(ERBSNKBBW202009, m_mRinderUeber2Jahre), "Männliche Rinder über 2 Jahre"},
    {BF_MITGLIED(ERBSNKBBW202009, m_FaersenUeber2Jahre), "Färsen über 2 Jahre"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Milchkuehe), "Milchkühe"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeKuehe), "Sonstige Kühe"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mutterschafe), "Mutterschafe"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeSchafe), "Sonstige Schafe"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Ziegen), "Ziegen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Ferkel), "Ferkel"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtsauen), "Zuchtsauen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeSchweine), "Sonstige Schweine"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Masthaehnchen), "Masthähnchen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Legehennen), "Legehennen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SonstigeGefluegel), "Sonstiges Geflügel"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mutterkaninchen), "Mutterkaninchen"}};

// The head counts of the livestock units (Anlage 19 BewG), in the order of its keys.
const std::pair<Mitglied, const char*> kVieheinheiten[] = {
    {BF_MITGLIED(ERBSNKBBW202009, m_Alpakas), "Alpakas"},
    {BF_MITGLIED(ERBSNKBBW202009, m_DamtiereUnter1Jahr), "Damtiere unter 1 Jahr"},
    {BF_MITGLIED(ERBSNKBBW202009, m_DamtiereUeber1Jahr), "Damtiere 1 Jahr und älter"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Legehennen2), "Legehennen einschließlich Aufzucht"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Legehennen3), "Legehennen aus zugekauften Junghennen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtenten), "Zuchtenten"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtkaninchen), "Zuchtkaninchen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Lamas), "Lamas"},
    {BF_MITGLIED(ERBSNKBBW202009, m_PferdeUnter3Jahre), "Pferde unter 3 Jahren"},
    {BF_MITGLIED(ERBSNKBBW202009, m_PferdeUeber3Jahre), "Pferde 3 Jahre und älter"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Kaelber), "Kälber"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Jungvieh), "Jungvieh"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Faersen), "Färsen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Masttiere), "Masttiere (Rinder)"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Kuehe), "Kühe"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtbullen), "Zuchtbullen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SchafeUnter1Jahr), "Schafe unter 1 Jahr"},
    {BF_MITGLIED(ERBSNKBBW202009, m_SchafeUeber1Jahr), "Schafe 1 Jahr und älter"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtschweine), "Zuchtschweine"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Zuchtstrausse), "Zuchtstrauße"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Maststrausse), "Maststrauße"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Ziegen2), "Ziegen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_MasthuehnerSchwer), "Masthühner, schwer"},
    {BF_MITGLIED(ERBSNKBBW202009, m_MasthuehnerLeicht), "Masthühner, leicht"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Junghennen), "Junghennen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastenten), "Mastenten"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastputen), "Mastputen aus selbst erzeugten Jungputen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastputen2), "Mastputen aus zugekauften Jungputen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Jungputen), "Jungputen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastgaense), "Mastgänse"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastkaninchen), "Mastkaninchen"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastrinder), "Mastrinder"},
    {BF_MITGLIED(ERBSNKBBW202009, m_FerkelLeicht), "Ferkel, leicht"},
    {BF_MITGLIED(ERBSNKBBW202009, m_FerkelMittel), "Ferkel, mittel"},
    {BF_MITGLIED(ERBSNKBBW202009, m_FerkelSchwer), "Ferkel, schwer"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Laeufer), "Läufer"},
    {BF_MITGLIED(ERBSNKBBW202009, m_LaeuferSchwer), "Läufer, schwer"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Mastschweine), "Mastschweine"},
    {BF_MITGLIED(ERBSNKBBW202009, m_Jungschweine), "Jungzuchtschweine"}};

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
void Reihe(std::vector<Feld>& f, const std::pair<Mitglied, const char*> (&liste)[N], const char* einheit) {
    for (const auto& [member, text] : liste) f.push_back({member, RegelText(std::string(text) + " (" + einheit + ")"), Art::Betrag});
}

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

std::vector<Feld> Forstwirtschaft() {
    std::vector<Feld> f = {
        {BF_MITGLIED(ERBSNKBBW202009, m_ForstEigentumsflaecheErwerbsvorgang), "Eigentumsfläche im Erwerbsvorgang (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_ForstStuecklaendereiFlaeche), "davon Stückländerei (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_ForstSonstigeVerpachtet), "Sonstige verpachtete Fläche (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_ForstZugepachtet), "Zugepachtete Fläche (ha)", Art::Betrag}};
    // The own areas of each yield class give the earnings value (Anlage 15).
    for (const auto& b : kBaumarten)
        for (int r = 0; r < 3; ++r)
            f.push_back({RegelText(std::string(b[0]) + "[" + std::to_string(r) + "][0]"),
                         RegelText(Flaeche((std::string(b[1]) + ", " + kErtragsklassen[r] + ", Eigentumsfläche").c_str())), Art::Betrag});
    f.push_back({BF_MITGLIED(ERBSNKBBW202009, m_ForstUebrigeFlaeche), "Übrige Fläche, Eigentumsfläche (ha)", Art::Betrag});
    f.push_back({BF_MITGLIED(ERBSNKBBW202009, m_ForstUebrigeFlaeche2), "Übrige Fläche, selbst bewirtschaftet (ha)", Art::Betrag});
    f.push_back({BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenForstnutzung), "Verbindlichkeiten der forstwirtschaftlichen Nutzung (EUR)",
                 Art::Betrag});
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
    return {
        {BF_MITGLIED(ERBSNKBBW202009, m_Abbauland), "Abbauland (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_Geringstland), "Geringstland (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_Unland), "Unland (ha)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenSonstigeWG), "Verbindlichkeiten des Abbau- und Geringstlands (EUR)", Art::Betrag},
        {BF_MITGLIED(ERBSNKBBW202009, m_GemeinerwertWirtschaftsteil), "Nachgewiesener niedrigerer gemeiner Wert des Wirtschaftsteils (EUR)",
         Art::Betrag}};
}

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
    return {{BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeFlaschenweinerzeugung2), "Flaschenweinerzeugung, selbst bewirtschaftet (ha)",
             Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeFassweinerzeugung2), "Fassweinerzeugung, selbst bewirtschaftet (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeTraubenerzeugung2), "Traubenerzeugung, selbst bewirtschaftet (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenWeinbaunutzung), "Verbindlichkeiten der weinbaulichen Nutzung (EUR)",
             Art::Betrag}};
}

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

std::vector<Feld> Hof09SonderRegel() {
    return {{BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungHopfen2), "Hopfen, selbst bewirtschaftet (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungTabak2), "Tabak, selbst bewirtschaftet (ha)", Art::Betrag},
            {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungSpargel2), "Spargel, selbst bewirtschaftet (ha)", Art::Betrag}};
}

std::vector<Seite> Hof09NutzungenSeiten(const Teil* hof) {
    static const char* const kSonstigeTeile[] = {"Reingewinn (EUR)", "Fläche (ha)", "Besatzkapital (EUR)"};
    std::vector<Feld> sonstige, neben;
    for (const auto& n : kSonstigeNutzungen)
        for (int i = 0; i < 3; ++i)
            sonstige.push_back({RegelText(std::string(n[0]) + "[" + std::to_string(i) + "]"),
                                RegelText(std::string(n[1]) + ": " + kSonstigeTeile[i]), Art::Betrag});
    sonstige.push_back(
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenSonstigenutzung), "Verbindlichkeiten der übrigen Nutzungen (EUR)", Art::Betrag});
    for (const auto& n : kNebenbetriebe)
        for (int i = 0; i < 2; ++i)
            neben.push_back({RegelText(std::string(n[0]) + "[" + std::to_string(i) + "]"),
                             RegelText(std::string(n[1]) + ": " + kSonstigeTeile[i == 0 ? 0 : 2]), Art::Betrag});
    neben.push_back(
        {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenNebenbetriebe), "Verbindlichkeiten der Nebenbetriebe (EUR)", Art::Betrag});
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
