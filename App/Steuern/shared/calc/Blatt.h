// The computation sheet as data: a line is a text id, the cells after the text and a line
// format, with the sub-lines that show when the sheet is expanded. Stages return the lines they
// contribute; one renderer (BlattRenderer.h) turns them into the sheet every output shows.
#pragma once
#include <iterator>
#include <string>
#include <vector>

namespace steuercalc {

// The line formats of the sheet and the hint list. Their names are the format names of the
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
    FettOberstrichS5,
    // The gift sheet's own formats: the centred title, the section headings, bold amounts.
    Ueberschrift1Zentriert,
    UeberschriftFettText,
    StandardFett
};
const char* FormatName(Zeilenformat f);
// The format of a name; Standard for a name that is none of the nine.
Zeilenformat FormatAus(const char* name);

// Texts of sheet and hint lines. Values below 40000 are the module's string-table ids; the
// others are texts of the computation itself. A text may hold "%1", replaced by the line's
// argument (a user's own description, a currency word, a number), and "%2", "%3" for its
// further arguments.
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
    P19aVeraeusserung,      // "%1": the years of the holding period
    P19aVeraeusserungTeil,  // the part sold, the relief lost for it
    // § 14 ErbStG
    SteuerLetzterErwerbAllein,
    P14Mindeststeuer,  // "%1": the credit after the floor with the currency word
    P14Abs3Hoechstbetrag,
    P14Abs3Hinweis,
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
    // The acquirer's heading and the hints on the main return
    ErwerberKopf,  // "%1": the number, "%2": the name, "%3": the class
    KeinVerwandtschaftsverhaeltnis,
    OhneTodestagRecht2010,
    NeuesRechtAlteFreibetraege,
    // Texts of the string table followed by the request to check the entries (31381)
    AnteileUeber100,
    AnteileUnter100,
    VerwandtschaftMehrfach,  // "%1": which relationships
    TestamentOhneGericht,
    DritterOhneAnschrift,  // "%1": executor, curator or administrator
    ErbscheinOhneGericht,
    VorerblasserOhneAngabe,  // "%1": community of heirs or continued community of property
    VorerbeOhneAngabe,       // "%1": prior heir or prior legatee
    SchliessfachOhneInstitut,
    ErbbaurechtEndeFehlt,
    ErbbaurechtEndeFehlt2009,
    // Plots ("%1": place and street)
    GemeinerWertOhneWert,
    VerkehrswertUeberGrundbesitzwert,
    VerkehrswertSelbstErmittelt,
    ArtDerBebauungFehlt,
    BezugsfertigkeitFehlt,
    MietwohnErtragswert,
    AusstattungFehlt,
    ErbbaurechtEndetVorStichtag,
    GebaeudewertanteilUngenau,
    GebaeudewertanteilUngenau2,
    GebaeudeUngueltig,        // "%1": what is wrong, "%2": the plot
    GrundstueckswertManuell,  // "%2": the amount
    BodenrichtwertManuell,    // "%2": the amount
    GrundstuecksartPasstNicht,
    Einlageblatt,
    Mischverfahren,
    // Farms ("%1": place and street)
    LaFoGrundbesitzwertManuell,  // "%2": the amount
    LaFoOhneAufteilungsmassstab,
    LaFoOhneGesamthand,
    LaFoOhneBesatzkapital,
    ObstbauBagatell,
    EinzelertragswerteDoppelt,
    GewerblicheTierhaltung,
    GebaeudeAndereZwecke,
    // Limited liability (§ 2 Abs. 1 Nr. 3 ErbStG; "%1": the kind, "%2": the item or debt)
    BeschraenktEinleitung,
    BeschraenktErweitert,
    KeinInlandsvermoegen,
    InlandsvermoegenPruefen,
    SchuldOhneInlandsvermoegen,
    SchuldZusammenhangPruefen,
    BeschraenktAnteiligerAbzug,  // tax arising after 31.12.2024: § 10 Abs. 6 Satz 3 ErbStG
    // The run's own hints and lines
    Meldung,  // "%1": a message a valuation or the law service made, shown as it is
    FehlenderTabellenwert,
    FehlendeAngabe,
    KeinErgebnis,           // "%1": why
    VorlaeufigeBerechnung,  // "%1": what the result rests on
    Verwaltungsvermoegen19a,
    Verwaltungsvermoegen19a2,
    ErblasserLedig,  // "%1": spouse or partner
    // Valuations at the date ("%1": the claim, benefit or business, "%2": an amount or a message)
    GegenwartswertManuell,
    KapitalwertManuell,
    RenteOhneKapitalwert,
    SonstVerbOhneKapitalwert,
    Fassung2016Eingearbeitet,
    LohnsummeNichtBerechnet,
    BetriebsvermoegenHinweis,
    ErtragswertAbgebrochen,
    SubstanzwertUnvollstaendig,
    Basiswertregelung,
    ErtragswertNegativ,
    WertZuletztGespeichert,  // "%1": why the valuation stopped
    // The acquirer's other acquisitions
    ZugewinnausgleichOhneGemeinschaft,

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
    HinterlasseneVermoegenswerte = 31276,
    ErwerbDurchErbanfall = 31288,
    AnrechenbareAuslErbSt = 31296,
    FreibetragHausrat = 31298,
    FreibetragAndereGegenstaende = 31300,
    LohnsummeNichtGeprueft = 31212,
    SonstigeSteuerbefreiungen = 31317,
    OhneTodestag = 31325,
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

    // The late stages of the run: liabilities, legacies, other acquisitions, exemptions, the
    // allowances of §§ 16, 17, the credits of §§ 14, 21 and the end of the acquirer. String-table
    // texts keep their ids; the computation's own texts are numbered from 40700.
    AnteiligerWertVermoegenswerte = 31280,
    NachlassverbindlichkeitenTitel = 31278,
    AnteiligerWertNachlassverbindlichkeiten = 31284,
    WertVermaechtnisse = 31286,
    SonstigeErwerbeTitel = 31290,
    VermaechtnisseTitel = 31282,
    Pflichtteilsansprueche = 31292,
    AndereSonstigeErwerbe = 31294,
    ErwerbVertragDritter = 31307,
    ErbfallkostenSonstigerErwerb = 31323,
    FruehereErwerbeP14 = 31257,
    DavonAelter10Jahre = 31258,
    FiktiveSteuerTitel = 31238,
    FiktiverStpflErwerb = 31240,
    FiktiverSteuersatz = 31242,
    FiktiveErbSt = 31244,
    VormalsEntrichteteSchenkSt = 31246,
    FreibetragMaxVorerwerb = 31250,
    ErwerbP1969BGB = 31309,
    Schuldenbefreiung = 31311,
    ZuwendungUnterhalt = 31312,
    ZuwendungPflege = 31313,
    Rueckerwerb = 31315,
    P13aBereitsInAnspruch = 31353,
    SteuerwertVorschenkungFehlt = 31579,
    FreibetragVorschenkungFehlt = 31583,
    P13aNurAb1996 = 31585,
    NacherbschaftOffen = 40700,
    ZusammenhangP13a,  // the fragments after "... in Zusammenhang mit "
    ZusammenhangP13c,
    ZusammenhangP13Abs1,
    DarlehenZusammenhang,  // "%1": a fragment above, "%2": the debt's description
    SonstigeVerbZusammenhang,
    SchuldenSonstigerErwerbZusammenhang,
    VermaechtnisSonstigerErwerbZusammenhang,
    SchuldenErbanfallZusammenhang,
    VermaechtnisErbanfallZusammenhang,
    BeschraenkterSchuldenabzugDarlehen,  // "%1": the percentage, "%2": the item
    BeschraenkterSchuldenabzug,
    ErbfallkostenBeschraenkt,
    // Tax arising after 31.12.2024 under limited liability: "%1" the percentage, "%2" the debt
    AnteiligerAbzugBeschraenkt,
    ErbfallkostenAnteilig,  // "%1": the working
    SchuldenP10Abs6Betrieb,
    SchuldenP10Abs6Vermietet,
    SchuldenP10Abs6Familienheim,
    // The debts tied to no single asset spread over the assets (Schuldenaufteilung.h): "%1" the rule
    AufteilungTitel,
    AufteilungGruppe,          // "%1" the group, "%2" its net value against the sum with the percentage
    AufteilungNichtAbziehbar,  // "%1" the percentage not deductible
    AufteilungSumme,           // "%1" the rule
    VerbindlichkeitenVermaechtnis,
    ForderungenVermaechtnis,
    SummeForderungenVermaechtnis,
    KapitalwertBezugFehlt,
    KapitalwertSonstBezugFehlt,
    KapitalwertVermaechtnisFehlt,
    SummeFruehereErwerbe,
    Zugewinnausgleichsforderung,
    SelbstermittelterGegenwartswert,  // "%1": the debt, "%2": the amount with the currency word
    SelbstermittelterKapitalwert,
    PflichtteilGeltendFehlt,  // the older forms ask in line 30, the later ones in line 35
    PflichtteilGeltendFehltZeile35,
    PflichtteilslastTitel,
    AbzugsfaehigePflichtteilslast,
    PflegeBegrenzt,  // "%1": the limit, "%2": the amount entered, both with the currency word
    P16Abs2Gemindert,
    P16Abs2Voll,
    P16Abs2Bis2017,
    KapitalwertVersorgungFehlt,
    KleinbetragDM,
    ZuEntrichtendeSteuerVorlaeufig,
    GetrageneSteuerVorlaeufig,
    NegativerVorerwerb,  // "%1": the date
    NegativerVorerwerbOhneDatum,
    VorschenkungFreibetrag,
    AusserhalbFreibetrag,
    FiktiveSteuerOhneTarif,
    VorlaeufigeFiktiveErbSt,
    FiktiverEntlastungsbetrag,
    VormalsEntrichteteAusserhalb,
    NurFiktiveSteuerVor2009,
    KorrekturUeberprogression,
    P13cVerzicht,
    GGWGesamterwerbLesefehler,  // "%1": the storage message
    GGWFeststellungLesefehler,  // "%1": the storage message
    GGWGesamterwerbKeineZahl,
    GGWKeineZahl,         // "%1": the item
    GGWNichtGespeichert,  // "%1": the storage code
    GGWNichtUebergeben,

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
    VsOptionVerkauf,  // "%1": the paragraph of § 13a with the holding rules, "%2": the option's
    VsOptionBehaltensfrist,
    VsNachversteuerung,           // "%1": the paragraph of § 13a with the holding rules
    VsReinvestiert,               // "%1": the paragraph, "%2": the sale date, "%3": the reinvestment date
    VsReinvestitionNichtInFrist,  // as VsReinvestiert
    VsAbzugsbetragSperrfrist,
    VsVerkauf,  // "%1": the paragraph of § 13a with the holding rules
    VsBehaltensfrist,
    VsVerkaufTeil,  // "%1": the part sold in percent, "%2": the paragraph of § 13a with the holding rules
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

    // The relief check of the 2009 law: administrative-asset quotas, the acquirer's part of a
    // business's administrative assets, entries without the value of the share received.
    VqUnternehmenRegel = 41600,  // "%1": the address, "%2": the quota in percent
    VqUnternehmenOption,         // "%1": the address, "%2": the quota in percent
    VqBetriebRegel,              // "%1": the firm and place, "%2": the quota in percent
    VqBetriebOption,             // "%1": the firm and place, "%2": the quota in percent
    VvNichtZurechenbar,          // "%1": the firm and place, "%2": the acquirer
    VvNachGegenstand,            // "%1": the firm and place, "%2": the acquirer, "%3": the share in percent
    KeinWertUnternehmen,         // "%1": the farm's address, the holding or the firm and place
    KeinWertUnternehmenHingegeben,
    KeinWertVermietet,  // "%1": the address
    KeinWertVermietetHingegeben,
    KeinWertFamilienheim,  // "%1": the address
    KeinWertFamilienheimHingegeben,
    // The optional full relief beyond its administrative-asset limit: under the 2016 law the
    // standard relief stays (§ 13a Abs. 10 Satz 2 ErbStG), under the 2009 law nothing is relieved.
    VqUnternehmenOption2016,  // "%1": the address, "%2": the quota in percent
    VqBetriebOption2016,      // "%1": the firm and place, "%2": the quota in percent

    // Let residential land from 01.07.2016: § 13d ErbStG in place of § 13c.
    P13dTitel = 41700,
    P13dVerzicht,
    ZusammenhangP13d,
    NegativeFlaecheVermietet13d,  // "%1": the plot
    // The relief law follows the date, the forms only the layout of the entries.
    RechtsstandWiderspruch,  // "%1": the law the forms belong to, "%2": the law of the date
    // A business record typed on the form of another relief law than that of the date.
    BetriebRechtDesStichtags,  // "%1": the firm and place, "%2": the law of its form, "%3": the law of the date
    // The main return's facts that the computation does not take up, named with their effect.
    InlaenderBeschraenktBerechnet,  // "%1": residence, usual stay or both
    BeteiligungErblasser,           // "%1": the shares typed, with their amounts
    NacherbfolgeDesErblassers,      // "%1": the assets bound to the succession, "%2": the application of § 6 Abs. 2 Satz 2
    SchenkungImErbschaftsmodul,
    VorwegabschlagOhneKreuz,         // "%1": the business, "%2": the rate
    TilgungszinsAbweichend,          // "%1": the claim or loan, "%2": the rate of its instalment terms, "%3": its own rate
    RestwertNichtBewertet,           // "%1": the claim or loan, "%2": the residual value with the currency word
    SchuldenSonstigerErwerbGetippt,  // "%1": what, "%2": the amount typed, "%3": the total of the entries deducted
    // The sale within the holding period under the 2016 law (§ 13a Abs. 1, 2 and 6 ErbStG 2016),
    // where VsVerkauf names the 2009 places.
    VsVerkauf2016,
};

// What a value rests on that is missing, as a line saying the value is provisional: a missing
// entry of the user's (`angabe`, or a text that names itself "Fehlende Angabe: ...") is named as
// such, anything else as a missing published figure.
std::string VorlaeufigerWert(const std::string& was, bool angabe = false);
// Whether `was` names a missing entry of the user's itself ("Fehlende Angabe: ...").
bool IstFehlendeAngabe(const std::string& was);

// The text of `id` with `argument` put in for "%1" and `weitere` for "%2", "%3", ...
// A missing published figure whose text names a missing entry is shown as that entry
// (BlattText::FehlendeAngabe): a missing entry is no missing published figure.
std::string Text(BlattText id, const std::string& argument = std::string(), const std::vector<std::string>& weitere = {});
// The same with one further argument, put in for "%2".
inline std::string Text(BlattText id, const std::string& argument, const std::string& argument2) {
    return Text(id, argument, std::vector<std::string>{argument2});
}
// A text of the module's string table by its id; "" for an id the table does not hold.
const char* Ressourcentext(int id);

// A cell after the text: empty, an amount (no decimals, or its cents where it has any), a percentage with the given decimals,
// or a text made elsewhere.
struct Zelle {
    enum class Art { Leer, Betrag, Prozent, Text };
    Art art = Art::Leer;
    double wert = 0;
    int stellen = 0;
    std::string text;

    static Zelle Nichts() { return {}; }
    static Zelle Geld(double v) { return {Art::Betrag, v, 0, {}}; }
    // An amount that may carry cents (a tax no rule rounds): shown with them when it has any.
    static Zelle GeldGenau(double v);
    static Zelle Prozent(double v, int stellen) { return {Art::Prozent, v, stellen, {}}; }
    static Zelle Wort(std::string t) { return {Art::Text, 0, 0, std::move(t)}; }
    // The text of the cell as every output shows it.
    std::string Darstellung() const;
};

struct Blattzeile {
    BlattText text = BlattText::Leer;
    std::string argument;
    std::vector<std::string> weitere;  // the arguments for "%2", "%3", ...
    std::vector<Zelle> zellen;
    Zeilenformat format = Zeilenformat::Standard;
    std::vector<Blattzeile> unter;

    // The line's own text as the sheet shows it.
    std::string Beschriftung() const { return Text(text, argument, weitere); }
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
    void Hinweis(BlattText t, std::string argument = std::string(), std::string argument2 = std::string()) {
        hinweise.push_back(Textzeile(t, Zeilenformat::Standard, std::move(argument)));
        hinweise.back().weitere = {std::move(argument2)};
    }
    // A hint with the arguments for "%1", "%2", ... and the format.
    void Hinweis(BlattText t, std::vector<std::string> argumente, Zeilenformat f = Zeilenformat::Standard) {
        Blattzeile z = Textzeile(t, f, argumente.empty() ? std::string() : std::move(argumente.front()));
        if (!argumente.empty()) z.weitere.assign(std::make_move_iterator(argumente.begin() + 1), std::make_move_iterator(argumente.end()));
        hinweise.push_back(std::move(z));
    }
};

}  // namespace steuercalc
