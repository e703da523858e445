// The computation sheet as data: a line is a text id, the cells after the text and a line
// format, with the sub-lines that show when the sheet is expanded. Stages return the lines they
// contribute; one renderer (BlattRenderer.h) turns them into the sheet every output shows.
#pragma once
#include <string>
#include <vector>

namespace steuercalc {

// The nine line formats of the sheet and the hint list. Their names are the format names of the
// window, print and document export.
enum class Zeilenformat {
    Standard,
    UeberschriftFett,
    Ueberschrift2Fett,
    Seitenumbruch,
    EinfacheLinie,
    OberstrichS3,
    OberstrichS4,
    OberstrichS5,
    FettOberstrichS5
};
const char* FormatName(Zeilenformat f);
// The format of a name; Standard for a name that is none of the nine.
Zeilenformat FormatAus(const char* name);

// Texts of sheet and hint lines. Values below 40000 are the module's string-table ids; the
// others are texts of the computation itself. A text may hold "%1", replaced by the line's
// argument (a user's own description, a currency word, a number).
enum class BlattText : int {
    Leer = 40000,  // " ": the blank line
    Freitext,      // "%1": a text the user entered
    ErwerbInsgesamt,
    GerundetAuf100,  // "Gerundet auf 100 %1" (currency word)
    AnzusetzenderVersorgungsfreibetrag,
    Ergibt,
    Davon88vH,
    // § 27 ErbStG
    MehrfachTitel,
    BegVermoegen,
    NettowertBeg,
    MaximalDamaligerWert,
    NichtBegVermoegen,
    WertsteigerungBeg,
    NettowertNichtBeg,
    NichtZuordenbareSchulden,
    SchuldenanteilBeg,
    GeminderterNettowertBeg,
    SchuldenanteilNichtBeg,
    GeminderterNettowertNichtBeg,
    AnteilBegGemindert,
    SteuerAufBegGemindert,
    MaximalDamalsGezahlt,
    MehrfachOhneTodestag,
    MehrfachKeinPositiverWert,
    // § 19a ErbStG
    AufBegEntfaelltKlasseII,
    SteuerGesamtKlasseII,
    SteuerGesamtKlasseI,
    VerbleibendKlasseII,
    AufBegEntfaelltKlasseI,
    VerbleibendKlasseI,
    P19aOhneSteuersaetze,
    P19aVeraeusserung,  // "%1": the years of the holding period
    // § 14 ErbStG
    SteuerLetzterErwerbAllein,
    P14Mindeststeuer,  // "%1": the credit after the floor with the currency word
    // Let residential land (§ 13c ErbStG 2009, § 13d) and the family home (§ 13 Abs. 1 Nr. 4b/4c)
    P13cTitel,
    BegGrundvermoegen,
    P13_1Titel,
    NurSelbstGenutzteFlaeche,
    Mehr200qm,
    Zwischensumme,
    NachlassteilungErhalten,
    NachlassteilungAusgeglichen,
    NachlassteilungHingegeben,
    NachlassteilungZuViel,
    SummeVermietet,
    BefreiungVermietet,
    SchuldenP10Abs6,
    SchuldenNachlassteilungP10Abs6,
    SummeSchuldenVermietet,
    AnteiligeSchuldenVermietet,
    SummeFamilienheim,
    BefreiungFamilienheim,
    SchuldenFamilienheim,
    NegativeFlaecheVermietet,     // "%1": the plot
    NegativeFlaecheFamilienheim,  // "%1": the plot

    // Texts of the string table.
    SteuerpflichtigerErwerb = 31230,
    IndividuellerSteuersatz = 31232,
    ZuEntrichtendeSteuer = 31234,
    SteuerInEuroNachrichtlich = 31236,
    GetrageneSteuer = 31237,
    PersoenlicherFreibetrag = 31251,
    KeinVersorgungsfreibetragBeschraenkt = 31252,
    Versorgungsfreibetrag = 31253,
    MaximalerFreibetrag = 31254,
    Versorgungsbezuege = 31255,
    SteuerAufGesamterwerb = 31260,
    AnrechenbareSchenkSt = 31262,
    Haerteausgleich = 31264,
    Tarifbegrenzung19a = 31270,
    Mehrfacherwerb27 = 31272,
    Progressionsvorbehalt = 31274,
    GetrageneSteuerP10Abs2 = 31275,
    AnrechenbareAuslErbSt = 31296,
    FreibetragHausrat = 31298,
    FreibetragAndereGegenstaende = 31300,
    SonstigeSteuerbefreiungen = 31317,
    Vorauszahlungen = 31329,
    VerhaeltnisProduktivGesamt = 31331,
    ProduktivSteuerKlasseII = 31333,
    ProduktivSteuerKlasseI = 31335,
    GerundetAuf100Alt = 31337,
    VerbleibendeSteuer = 31339,
    AufBegEntfaellt = 31341,
    SteuerAufGesamterwerbStpfl = 31343,
    FiktiveSteuerVorerwerb = 31345,
    DamitSchulden = 31359,
    DamitSteuerbefreiungen = 31361,
    Kleinbetrag = 31367,
    MehrfachAusserhalb = 31587,

    // The relief of business assets, farms and shares (§§ 13a-13c ErbStG, § 10 Abs. 6 ErbStG).
    VsVorwegabschlagTitel = 41300,
    VsBetriebsvermoegen,
    VsVorwegabschlag,
    VsVerschonungsabschlagTitel,
    VsLaFo,
    VsKapitalgesellschaften,
    VsJungesVerwaltungsvermoegen,
    VsUrspruenglichOption,  // "%1": the rate
    VsKuerzungOption,
    VsSummeBeguenstigt,
    VsVerschonungsabschlagSatz,  // "%1": the rate
    VsUrspruenglich,             // "%1": the rate
    VsKuerzung,
    VsAbzugsbetrag,
    VsNichtBeguenstigt,
    VsUebersteigend,
    VsHaelftig,
    VsVerbleibenderAbzugsbetrag,
    VsOhneAbschmelzung,
    VsOptionVerkauf,
    VsOptionBehaltensfrist,
    VsNachversteuerung,
    VsAbzugsbetragSperrfrist,
    VsVerkauf,
    VsBehaltensfrist,
    VsSchuldenabzugTitel,
    VsSteuerpflichtigerTeil,
    VsSteuerpflichtigerAnteil,  // "%1": the working of the share
    VsSummeSchulden,
    VsSchuldenanteil,  // "%1": the share of the debts
    VsGekuerzterSchuldenabzug,
    VsSummeProduktiv,
    VsBewertungsabschlag,  // "%1": the rate
    VsAnsatzProduktiv,
    VsKeinAbschlusszeitpunktBV,         // "%1": the firm
    VsAbschlussNachStichtagBV,          // "%1": the firm
    VsKeinGewinnverteilungsschluessel,  // "%1": the firm
    VsAnteileUnterschiedlich,           // "%1": the estate item
    VsKeineErwerber,                    // "%1": the firm
    VsKeinNennkapital,                  // "%1": the firm
    VsKeinBeteiligungsverhaeltnis,      // "%1": the firm
    VsAnlageBetriebsvermoegen,          // "%1": the firm
    VsGewinnverteilungPersG,
    VsKeinAbschlusszeitpunktSW,  // "%1": the firm
    VsAbschlussNachStichtagSW,   // "%1": the firm
    VsKeineMindestbeteiligung,
    VsVerzicht13a19a,
    VsManuellErfasst,
    VsZugeordneterFreibetrag,  // "%1": the amount
    VsNurStundung = 31227,
    VsFreibetrag13a = 31248,
    VsSteuerbeguenstigungen13a = 31327,
    VsVerzichtLaFo = 31347,
    VsVerzichtKapital = 31349,
};

// The text of `id` with `argument` put in for "%1".
std::string Text(BlattText id, const std::string& argument = std::string());
// A text of the module's string table by its id; "" for an id the table does not hold.
const char* Ressourcentext(int id);

// A cell after the text: empty, an amount (no decimals), a percentage with the given decimals,
// or a text made elsewhere.
struct Zelle {
    enum class Art { Leer, Betrag, Prozent, Text };
    Art art = Art::Leer;
    double wert = 0;
    int stellen = 0;
    std::string text;

    static Zelle Nichts() { return {}; }
    static Zelle Geld(double v) { return {Art::Betrag, v, 0, {}}; }
    static Zelle Prozent(double v, int stellen) { return {Art::Prozent, v, stellen, {}}; }
    static Zelle Wort(std::string t) { return {Art::Text, 0, 0, std::move(t)}; }
    // The text of the cell as every output shows it.
    std::string Darstellung() const;
};

struct Blattzeile {
    BlattText text = BlattText::Leer;
    std::string argument;
    std::vector<Zelle> zellen;
    Zeilenformat format = Zeilenformat::Standard;
    std::vector<Blattzeile> unter;

    // The line's own text as the sheet shows it.
    std::string Beschriftung() const { return Text(text, argument); }
    // The amount of the cell at `n` (counted from 1 after the text); 0 when it holds none.
    double Betrag(size_t n) const { return n >= 1 && n <= zellen.size() ? zellen[n - 1].wert : 0.0; }
};

// A line with `leer` empty cells and then `betrag` (the usual amount line of the sheet: the
// amount in the fourth cell with leer = 3).
Blattzeile Betragszeile(BlattText text, int leer, double betrag, Zeilenformat f, std::string argument = std::string());
// A line with the text only.
Blattzeile Textzeile(BlattText text, Zeilenformat f, std::string argument = std::string());
// A line with the given cells.
Blattzeile Zeile(BlattText text, std::vector<Zelle> zellen, Zeilenformat f = Zeilenformat::Standard, std::string argument = std::string());

// What a stage contributes to the sheet and to the hint list.
struct Beitrag {
    std::vector<Blattzeile> zeilen;
    std::vector<Blattzeile> hinweise;
    void Hinweis(BlattText t, std::string argument = std::string()) {
        hinweise.push_back(Textzeile(t, Zeilenformat::Standard, std::move(argument)));
    }
};

}  // namespace steuercalc
