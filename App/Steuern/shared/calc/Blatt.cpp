// The texts of sheet and hint lines: the module's string table (ids 2111-2117 and 31212-31587,
// kept as the program has always shown them, save a hint that spoke of the program's state
// instead of the user's case) and the computation's own texts; the cell texts.
#include "Blatt.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <string_view>

#include "dervint/StrmFmt.h"

namespace steuercalc {
namespace {
// Turns text ids and figures into the wording of the sheet and its hints. Betragszeile, Textzeile
// and Zeile put together a line that holds a text id, an argument, cells and a format, not the
// finished wording; Text makes the wording from the id, choosing one of three constant tables and
// then filling the places %1 to %9. Zelle::Darstellung does the same for the figures of a cell.
// FormatName and FormatAus translate between a line format and its name, and the code keeps no
// state between calls.
struct Eintrag {
    // The number Ressourcentext searches for. A BlattText below BlattText::Leer has this number as
    // its own enum value, so a number changed here without the enum leaves that line without a
    // text.
    int id;
    // A string literal, which lives as long as the program; that is why Ressourcentext can hand
    // out the pointer without a copy. It may hold places such as %1, which stay as they are until
    // Text fills them.
    const char* text;
};
// The texts found by number. Some are only the front or the end of a longer text, and their blanks
// at the edges matter: 31355 ends in " - " because "%1: %2" is set behind it, and 31381 begins
// with a blank because it follows a full stop directly. Trimming them would run the words
// together. A number that is not in the table gives an empty text, not an error.
constexpr Eintrag kTexte[] = {
    {2111, "Standard"},
    {2115, "ÜberschriftFett"},
    {2117, "Ueberschrift2Fett"},
    {31212, "Die Lohnsummenregelung des § 13a ErbStG wird nicht geprüft; bitte prüfen Sie die Mindestlohnsumme selbst."},
    {31227,
     "Es kommt nur eine Stundung (§ 28 ErbStG) oder eine Verschonungsbedarfsprüfung (§ 28a ErbStG) in Betracht! Diese wurde programmseitig "
     "noch nicht umgesetzt. Beachten Sie, dass der Antrag gem. § 28a ErbStG vordrucksgebunden ist."},
    {31230, "Steuerpflichtiger Erwerb"},
    {31232, "Individueller Steuersatz"},
    {31234, "Zu entrichtende Erbschaftsteuer"},
    {31236, "Erbschaftsteuer in EUR (nachrichtlich)"},
    {31237, "Von einem oder mehreren anderen getragene Erbschaftsteuer"},
    {31238, "Berechnung der fiktiven Steuer gemäß § 14 ErbStG"},
    {31240, "Fiktiver steuerpflichtiger Erwerb"},
    {31242, "Fiktiver Steuersatz"},
    {31244, "Fiktive Erbschaftsteuer"},
    {31246, "Vormals entrichtete SchenkSt"},
    {31248, "Freibetrag § 13a"},
    {31250, "Persönlicher Freibetrag (max. beim Vorerwerb verbrauchter FB)"},
    {31251, "persönlicher Freibetrag"},
    {31252, "Kein Versorgungsfreibetrag bei beschränkter Steuerpflicht"},
    {31253, "Versorgungsfreibetrag"},
    {31254, "Maximaler Freibetrag"},
    {31255, "Versorgungsbezüge"},
    {31257, "Frühere Erwerbe § 14 ErbStG"},
    {31258, "Davon älter als 10 Jahre"},
    {31260, "Erbschaftsteuer auf Gesamterwerb"},
    {31262, "Anrechenbare SchenkSt"},
    {31264, "Es wurde der Härteausgleich angewandt; der Steuersatz ist nur zur Information"},
    {31266, "Bewertungsabschlag 40% des Produktivvermögens"},
    {31270, "Tarifbegrenzung für Produktivvermögen (§ 19a ErbStG)"},
    {31272, "Steuerermäßigung bei mehrf. Erwerb desselben Vermögens (§ 27 ErbStG)"},
    {31274, "Progressionsvorbehalt bei steuerfreiem Auslandsvermögen (§ 19(2) ErbStG)"},
    {31275, "Zuzüglich von einem oder mehreren getragene Erbschaftsteuer (§ 10 Abs. 2 ErbStG)"},
    {31276, "Hinterlassene Vermögenswerte"},
    {31278, "Nachlassverbindlichkeiten"},
    {31280, "Anteiliger Wert der hinterlassenen Vermögenswerte"},
    {31282, "Vermächtnisse"},
    {31284, "Anteiliger Wert der Nachlassverbindlichkeiten"},
    {31286, "Wert der Vermächtnisse"},
    {31288, "Erwerb durch Erbanfall"},
    {31290, "Sonstige Erwerbe"},
    {31292, "Pflichtteilsansprüche"},
    {31294, "Andere sonstige Erwerbe"},
    {31296, "Anrechenbare ausländische ErbSt"},
    {31298, "Freibetrag für Hausrat"},
    {31300, "Freibetrag für andere körperliche Gegenstände"},
    {31305, "Die Summe der Anteile aller Erben übersteigt 100 Prozent."},
    {31307, "Erwerb aufgrund eines Vertrages zugunsten Dritter"},
    {31309, "Erwerb gem. § 1969 BGB, § 13 Abs. 1 Nr. 4 ErbStG"},
    {31311, "Befreiung von Schulden gem. § 13 Abs. 1 Nr. 5 ErbStG"},
    {31312, "Zuwendung für Unterhalt/Ausbildung gem. § 13 Abs. 1 Nr. 12 ErbStG"},
    {31313, "Geldzuwendung für Pflege und Unterhalt gem. § 13 Abs. 1 Nr. 9 ErbStG"},
    {31315, "Rückerwerb gem. § 13 Abs. 1 Nr. 10 ErbStG"},
    {31317, "Sonstige Steuerbefreiungen"},
    {31323, "Gesondert zu tragende Erbfallkosten, soweit sie den sonstigen Erwerb belasten"},
    {31325, "Es wurde kein Todestag eingegeben!"},
    {31327, "Steuerbegünstigungen § 13a ErbStG"},
    {31329, "Bereits geleistete Vorauszahlungen"},
    {31331, "Verhältnis Produktiv- zu Gesamtvermögen"},
    {31333, "Auf Produktivvermögen entfallende ErbSt Stkl. II (III)"},
    {31335, "Auf Produktivvermögen entfallende ErbSt Stkl. I"},
    {31337, "Gerundet auf 100"},
    {31339, "verbleibende Steuer"},
    {31341, "Auf begünstigtes Vermögen entfällt"},
    {31343, "Steuer auf stpfl. Gesamterwerb"},
    {31345, "Abzuziehende fiktive Steuer auf Vorerwerb"},
    {31347, "Verzicht auf § 13a ErbStG hinsichtlich des land- und forstwirtschaftlichen Vermögens"},
    {31349, "Verzicht auf § 13a ErbStG hinsichtlich der Anteile an Kapitalgesellschaften"},
    {31351, "Vom Erblasser zugeordneter Freibetrag nach § 13 a ErbStG: "},
    {31353, "Der Freibetrag nach § 13 a ErbStG wurde bereits in Anspruch genommen"},
    {31355, "Selbstermittelter Gegenwartswert - "},
    {31357, "Selbstermittelter Kapitalwert/Nennwert - "},
    {31359, "- damit zusammenhängende Schulden"},
    {31361, "- damit zusammenhängende Steuerbefr."},
    {31363,
     "Im Mantelbogen wurde angegeben, dass ein Erbschein beantragt worden ist. Das Nachlassgericht neben „Erbschein "
     "beantragt / erteilt“ (Seite 1) wurde jedoch nicht eingetragen."},
    {31365, "Die Summe der Anteile aller Erben unterschreitet 100 Prozent."},
    {31367,
     "Die festzusetzende Steuer beträgt nicht mehr als 50,00 Euro. Daher ist von Seiten der Finanzverwaltung auf "
     "eine Festsetzung der Erbschaftsteuer abzusehen (§ 22 ErbStG)."},
    {31369, "Sie haben als Verwandschaftsverhältnis des Erwerbers %1 gewählt."},
    {31371,
     "Im Mantelbogen wurde angegeben, dass ein Testament/Erbvertrag vorhanden ist. Das Nachlassgericht neben "
     "„Testament / Erbvertrag vorhanden“ (Seite 1) wurde jedoch nicht eingetragen."},
    {31373,
     "Im Mantelbogen wurde angegeben, dass ein %1 bestimmt wurde. Die Anschrift des Dritten neben „Erklärung durch "
     "einen Dritten“ (Seite 1) wurde jedoch nicht eingetragen."},
    {31375,
     "Im Mantelbogen wurde angegeben, dass der Erblasser an %1 beteiligt war. Der Name des früheren Erblassers "
     "unter „Erblasser war beteiligt an“ (Seite 1) wurde jedoch nicht eingetragen."},
    {31377,
     "Im Mantelbogen wurde angegeben, dass der Erblasser ein %1 war. Der Name des früheren Erblassers unter "
     "„Erblasser war“ (Seite 1) wurde jedoch nicht eingetragen."},
    {31379,
     "Im Mantelbogen wurde angegeben, dass der Erblasser ein Schließfach unterhalten hat. Das Geldinstitut neben "
     "„Schließfach unterhalten“ (Seite 1) wurde jedoch nicht eingetragen."},
    {31381, " Bitte prüfen Sie die Eingaben."},
    {31383,
     "In der Anlage Erwerber wurde in Zeile 30 ein sonstiger Erwerb auf Grund eines Pflichtteilsanspruchs "
     "erfasst, nicht jedoch der Zeitpunkt wann dieser geltend gemacht wurde."},
    {31385,
     "Sie haben ausgewählt, dass ein Erbbaurecht vorliegt (Stammdaten), jedoch keine Endzeitpunkt des "
     "Erbbaurechts (Zeile 89) in der 'Anlage Grundstück' angegeben."},
    {31579, "Damaliger Steuerwert bei Vorschenkung nicht angegeben"},
    {31583, "damaliger persönlicher Freibetrag bei Vorschenkung nicht angegeben"},
    {31585,
     "Die Vergünstigungen für Produktivvermögen gem. §§ 13a, 19a ErbStG können nur für frühere Erwerbe nach dem 31.12.1995 in Anspruch "
     "genommen werden!"},
    {31587, "Keine Steuerermäßigung nach § 27 ErbStG, da das Vermögen nicht innerhalb der letzten 10 Jahre erworben wurde"},
};

// A text found by its BlattText value instead of by a number. Text looks here only for ids from
// BlattText::Leer on; an entry with a lower id would not be reached, as those ids go to
// Ressourcentext alone.
struct EigenerText {
    // When two entries have the same id, the later one in the table counts, because Text searches
    // from the end.
    BlattText id;
    // Places count by argument, not by position: %1 is the argument of the line, %2 the first of
    // the further ones. They may stand in any order and more than once, as in VsOptionVerkauf,
    // which begins with %2 and uses it again after %1.
    const char* text;
};
// Rules for the wording: a "%" directly before a digit from 1 to 9 is a place, so a percent sign
// meant as such needs another character behind it, as in "%1 % des". Where the text has no full
// stop after a place and goes on with a new sentence, as in "%1 Es wird kein Ergebnis
// ausgewiesen.", the argument must be a whole sentence with its own stop. Where two places touch,
// as in "mit %1%2", the first argument must bring the blank, as the texts ending in "für: " do.
// Some sentences run over two entries, such as Verwaltungsvermoegen19a and
// Verwaltungsvermoegen19a2, and read properly only one after the other.
constexpr EigenerText kEigene[] = {
    {BlattText::Leer, " "},
    {BlattText::Freitext, "%1"},
    {BlattText::ErwerbInsgesamt, "Erwerb insgesamt"},
    {BlattText::GerundetAuf100, "Gerundet auf 100 %1"},
    {BlattText::AnzusetzenderVersorgungsfreibetrag, "anzusetzender Versorgungsfreibetrag"},
    {BlattText::Ergibt, "ergibt"},
    {BlattText::Davon88vH, "davon 88 v.H."},
    {BlattText::MehrfachTitel, "Steuerermäßigung bei mehrfachem Erwerb desselben Vermögens (§ 27 ErbStG)"},
    {BlattText::BegVermoegen, "begünstigtes Vermögen"},
    {BlattText::NettowertBeg, "Nettowert begünstigtes Vermögen"},
    {BlattText::MaximalDamaligerWert, "maximal damaliger Wert nach Abzug von Schulden"},
    {BlattText::NichtBegVermoegen, "nicht begünstigtes Vermögen"},
    {BlattText::WertsteigerungBeg, "+ Wertsteigerung begünstigtes Vermögen"},
    {BlattText::NettowertNichtBeg, "Nettowert nicht begünstigtes Vermögen"},
    {BlattText::NichtZuordenbareSchulden, "nicht direkt zuordenbare Schulden"},
    {BlattText::SchuldenanteilBeg, "- Schuldenanteil begünstigtes Vermögen"},
    {BlattText::GeminderterNettowertBeg, "geminderter Nettowert begünstigtes Vermögen"},
    {BlattText::SchuldenanteilNichtBeg, "- Schuldenanteil nicht begünstigtes Verm."},
    {BlattText::GeminderterNettowertNichtBeg, "geminderter Nettowert nicht begünstigtes Vermögen"},
    {BlattText::AnteilBegGemindert, "Anteil des begünstigten geminderten Nettovermögens"},
    {BlattText::SteuerAufBegGemindert, "auf das begünstigte geminderte Nettovermögen entfallende ErbSt"},
    {BlattText::MaximalDamalsGezahlt, "maximal damals gezahlte Erbschaftsteuer"},
    {BlattText::MehrfachOhneTodestag, "Ohne Todestag kann die Steuerermäßigung nach § 27 ErbStG nicht ermittelt werden."},
    {BlattText::MehrfachKeinPositiverWert,
     "Die Nettowerte des mehrfach erworbenen und des übrigen Vermögens ergeben zusammen keinen positiven Wert; eine "
     "Steuerermäßigung nach § 27 ErbStG entfällt."},
    {BlattText::AufBegEntfaelltKlasseII, "Auf begünstigtes Vermögen entfällt (Stkl. II / III)"},
    {BlattText::SteuerGesamtKlasseII, "Steuer auf stpfl. Gesamterwerb (Stkl. II / III)"},
    {BlattText::SteuerGesamtKlasseI, "Steuer auf stpfl. Gesamterwerb (Stkl. I)"},
    {BlattText::VerbleibendKlasseII, "verbleibende Steuer (Stkl. II / III)"},
    {BlattText::AufBegEntfaelltKlasseI, "Auf begünstigtes Vermögen entfällt (Stkl. I)"},
    {BlattText::VerbleibendKlasseI, "verbleibende Steuer (Stkl. I)"},
    {BlattText::P19aOhneSteuersaetze,
     "Die Tarifbegrenzung nach § 19a ErbStG kann nicht berechnet werden, da veröffentlichte Steuersätze fehlen; sie "
     "wurde nicht abgezogen."},
    {BlattText::P19aVeraeusserung,
     "Bei Veräußerung innerhalb %1 Jahren geht der Entlastungsbetrag (Tarifbegrenzung fuer Produktivvermögen (P 19a ErbStG)) voll "
     "verloren."},
    {BlattText::P19aVeraeusserungTeil, "Wegfall für den veräußerten Teil (§ 19a Abs. 5 ErbStG)"},
    {BlattText::SteuerLetzterErwerbAllein, "Steuer auf den letzten Erwerb allein (§ 14 Abs. 1 Satz 4 ErbStG)"},
    {BlattText::P14Mindeststeuer,
     "Die anrechenbare Steuer für frühere Erwerbe wurde auf %1 begrenzt: die Steuer für den letzten Erwerb allein darf nicht "
     "unterschritten werden (§ 14 Abs. 1 Satz 4 ErbStG)."},
    {BlattText::P14Abs3Hoechstbetrag, "Höchstbetrag: 50 % des letzten Erwerbs (§ 14 Abs. 3 ErbStG)"},
    {BlattText::P14Abs3Hinweis,
     "Die durch den letzten Erwerb veranlasste Steuer wurde auf 50 % dieses Erwerbs begrenzt (§ 14 Abs. 3 ErbStG)."},
    {BlattText::P13cTitel, "Steuerverschonung gemäß § 13c ErbStG"},
    {BlattText::BegGrundvermoegen, "Begünstigtes Grundvermögen"},
    {BlattText::P13_1Titel, "Steuerverschonung gemäß § 13 Abs. 1 ErbStG"},
    {BlattText::NurSelbstGenutzteFlaeche, "nur die bisherige, jetzt selbst genutzte Wohnfläche ist steuerbefreit"},
    {BlattText::Mehr200qm, "Bei mehr als 200 m² nur anteilig für Kinder und Kinder verstorbener Kinder"},
    {BlattText::Zwischensumme, "Zwischensumme"},
    {BlattText::NachlassteilungErhalten, "Aus Nachlassteilung begünstigtes erhaltenes Vermögen"},
    {BlattText::NachlassteilungAusgeglichen, "Berücksichtigung in Höhe d. hingegebenen Vermögensgegenstände"},
    {BlattText::NachlassteilungHingegeben, "Hingegebenes begünstigtes Vermögen bei Nachlassteilung"},
    {BlattText::NachlassteilungZuViel,
     "Das bei der Nachlassteilung hingegebene begünstigte Vermögen übersteigt den begünstigten Wert; die "
     "Steuerbefreiung wird mit 0 angesetzt. Bitte prüfen Sie die Eingaben."},
    {BlattText::SummeVermietet, "Summe Wert der vermieteten Grundstücke"},
    {BlattText::BefreiungVermietet, "Steuerbefreiung für vermietete Grundstücke"},
    {BlattText::SchuldenP10Abs6, "Schulden und Lasten § 10 Abs. 6 ErbStG"},
    {BlattText::SchuldenNachlassteilungP10Abs6, "Schulden aus Nachlassteilung § 10 Abs. 6 ErbStG"},
    {BlattText::SummeSchuldenVermietet, "Summe Schulden der vermieteten Grundstücke"},
    {BlattText::AnteiligeSchuldenVermietet, "Anteilige Schulden in Zusammenhang mit begünstigtem Grundvermögen"},
    {BlattText::SummeFamilienheim, "Summe Wert des Familienheims"},
    {BlattText::BefreiungFamilienheim, "Steuerbefreiung für Familienheim"},
    {BlattText::SchuldenFamilienheim, "Schulden in Zusammenhang mit begünstigtem Familienheim"},
    {BlattText::NegativeFlaecheVermietet,
     "Grundstück %1: Eine negative Wohnfläche ist nicht zulässig; die Steuerbefreiung nach § 13c ErbStG wird nicht gewährt. Bitte "
     "prüfen Sie die Eingaben."},
    {BlattText::NegativeFlaecheFamilienheim,
     "Grundstück %1: Eine negative Wohnfläche ist nicht zulässig; die Steuerbefreiung für das Familienheim wird nicht gewährt. "
     "Bitte prüfen Sie die Eingaben."},
    {BlattText::VsVorwegabschlagTitel, "Vorwegabschlag nach §13a Abs.9 ErbStG"},
    {BlattText::VsBetriebsvermoegen, "Betriebsvermögen"},
    {BlattText::VsVorwegabschlag, "Vorwegabschlag"},
    {BlattText::VsVerschonungsabschlagTitel, "Verschonungsabschlag"},
    {BlattText::VsLaFo, "Land- und forstwirtschaftliches Vermögen"},
    {BlattText::VsKapitalgesellschaften, "Anteile an Kapitalgesellschaften"},
    {BlattText::VsJungesVerwaltungsvermoegen, "Junges Verwaltungsvermögen"},
    {BlattText::VsUrspruenglichOption, "ursprünglicher Verschonungsabschlag %1"},
    {BlattText::VsKuerzungOption, "anteilige Kürzung wg. Verkauf"},
    {BlattText::VsSummeBeguenstigt, "Summe des begünstigten Vermögens"},
    {BlattText::VsVerschonungsabschlagSatz, "Verschonungsabschlag %1"},
    {BlattText::VsUrspruenglich, "Ursprünglicher Verschonungsabschlag %1"},
    {BlattText::VsKuerzung, "Anteilige Kürzung wg. Verkauf"},
    {BlattText::VsAbzugsbetrag, "Abzugsbetrag"},
    {BlattText::VsNichtBeguenstigt, "Nicht begünstigtes Vermögen"},
    {BlattText::VsUebersteigend, "Übersteigender Betrag"},
    {BlattText::VsHaelftig, "Hälftiger Betrag, max. 150.000 Euro"},
    {BlattText::VsVerbleibenderAbzugsbetrag, "Verbleibender Abzugsbetrag"},
    {BlattText::VsOhneAbschmelzung,
     "Das begünstigte Vermögen übersteigt 26 Millionen Euro. Ohne Antrag auf Abschmelzung nach § 13c ErbStG wird kein "
     "Verschonungsabschlag gewährt; ein Vorwegabschlag nach § 13a Abs. 9 ErbStG bleibt abgezogen. Die Verschonungsbedarfsprüfung "
     "(§ 28a ErbStG) kommt in Betracht; sie wird nicht berechnet."},
    {BlattText::VsOptionVerkauf,
     "Bei der Optionsverschonung nach §13a Abs. %2 ErbStG entfällt die Verschonung nach Maßgabe der §§13a Abs. %1 und Abs. %2 "
     "ErbStG mit Wirkung für die Vergangenheit, wenn das begünstigte Vermögen"},
    {BlattText::VsOptionBehaltensfrist,
     "innerhalb der Behaltensfrist (sieben Jahre) veräußert oder nicht mehr selbst bewirtschaftet wird oder Überentnahmen getätigt "
     "wurden und Rückausnahmetatbestände nicht greifen."},
    {BlattText::VsNachversteuerung,
     "Berechnet ist der rückwirkende Wegfall des Verschonungsabschlags nach § 13a Abs. %1 Satz 2 ErbStG im Verhältnis der bei "
     "der Veräußerung verbleibenden Behaltensfrist einschließlich des Jahres der Veräußerung zur gesamten Behaltensfrist."},
    {BlattText::VsReinvestiert,
     "Der Veräußerungserlös wurde innerhalb von sechs Monaten nach der Veräußerung am %2 reinvestiert (am %3): nach § 13a "
     "Abs. %1 Sätze 3 und 4 ErbStG entfällt die Nachversteuerung, die Verschonung bleibt ungekürzt."},
    {BlattText::VsReinvestitionNichtInFrist,
     "Der Veräußerungserlös wurde nicht innerhalb von sechs Monaten nach der Veräußerung am %2 reinvestiert (am %3): die "
     "Nachversteuerung nach § 13a Abs. %1 ErbStG ist berechnet."},
    {BlattText::VsAbzugsbetragSperrfrist,
     "Der Abzugsbetrag nach §13a Abs. 2 ErbStG kann nur einmal innerhalb von 10 Jahren in Anspruch genommen werden."},
    {BlattText::VsVerkauf,
     "Der Abzugsbetrag nach §13a Abs. 2 ErbStG und der Verschonungsabschlag nach §§13a Abs. 1, 13b Abs. 4 ErbStG fallen nach "
     "Maßgabe des §13a Abs. %1 ErbStG mit Wirkung für die Vergangenheit, wenn das begünstigte Vermögen"},
    {BlattText::VsVerkauf2016,
     "Der Verschonungsabschlag nach §13a Abs. 1 ErbStG und der Abzugsbetrag nach §13a Abs. 2 ErbStG fallen nach Maßgabe des §13a "
     "Abs. 6 ErbStG mit Wirkung für die Vergangenheit weg, soweit das begünstigte Vermögen"},
    {BlattText::VsBehaltensfrist,
     "innerhalb der Behaltensfrist (fünf Jahren) veräußert oder nicht mehr selbst bewirtschaftet wird oder Überentnahmen getätigt "
     "wurden und Rückausnahmentatbestände nicht greifen."},
    {BlattText::VsVerkaufTeil,
     "Veräußert sind %1 % des begünstigten Vermögens: die Verschonung fällt nach § 13a Abs. %2 Satz 1 ErbStG nur für diesen "
     "Teil weg."},
    {BlattText::VsSchuldenabzugTitel, "Begrenzter Schulden / Lastenabzug"},
    {BlattText::VsSteuerpflichtigerTeil, "Steuerpflichtiger Teil des Erwerbs"},
    {BlattText::VsSteuerpflichtigerAnteil, "Steuerpflichtiger Anteil des Erwerbs %1"},
    {BlattText::VsSummeSchulden, "Summe der Schulden und Lasten § 10 Abs. 6 ErbStG"},
    {BlattText::VsSchuldenanteil, "(%1)"},
    {BlattText::VsGekuerzterSchuldenabzug, "Gekürzter Abzug der Schulden"},
    {BlattText::VsSummeProduktiv, "Summe Produktivvermögen"},
    {BlattText::VsBewertungsabschlag, "Bewertungsabschlag %1% des Produktivvermögens"},
    {BlattText::VsAnsatzProduktiv, "Ansatz des Produktivvermögens"},
    {BlattText::VsKeinAbschlusszeitpunktBV, "Anlage Betriebsvermögen - %1: Es wurde kein Abschlusszeitpunkt eingetragen."},
    {BlattText::VsAbschlussNachStichtagBV, "Anlage Betriebsvermögen - %1: Der Abschlusszeitpunkt liegt nach dem Besteuerungszeitpunkt."},
    {BlattText::VsKeinGewinnverteilungsschluessel, "Anlage AUF - %1: Es wurde kein maßgebender Gewinnverteilungsschlüssel erfasst."},
    {BlattText::VsAnteileUnterschiedlich, "Für die %1 wurden die Anteile unterschiedlich ausgestattet."},
    {BlattText::VsKeineErwerber, "Anlage Anteilsbewertung - %1: Es wurden keine Angaben zu den Erwerbern der Anteile gemacht"},
    {BlattText::VsKeinNennkapital, "Anlage Anteilsbewertung - %1: Es wurde kein Nennkapital erfasst"},
    {BlattText::VsKeinBeteiligungsverhaeltnis, "Anlage Anteilsbewertung - %1: Es wurde kein Beteiligungsverhältnis erfasst."},
    {BlattText::VsAnlageBetriebsvermoegen, "Anlage Betriebsvermögen - %1:"},
    {BlattText::VsGewinnverteilungPersG,
     "Bei Beteiligung an einer Personengesellschaften muss in Z. 51 der maßgebende Gewinnverteilungsschlüssel angegeben werden."},
    {BlattText::VsKeinAbschlusszeitpunktSW, "Anlage Ermittlung des Substanzwerts - %1: Es wurde kein Abschlusszeitpunkt eingetragen."},
    {BlattText::VsAbschlussNachStichtagSW,
     "Anlage Ermittlung des Substanzwerts - %1: Der Abschlusszeitpunkt liegt nach dem Besteuerungszeitpunkt."},
    {BlattText::VsKeineMindestbeteiligung,
     "Es kann keine Verschonung gewährt werden, da weder die Mindestbeteiligung gegeben noch die Voraussetzung für eine "
     "Poolvereinbarung erfüllt sind."},
    {BlattText::VsVerzicht13a19a, "§§ 13a, 19a ErbStG werden nicht in Anspruch genommen"},
    {BlattText::VsManuellErfasst, "Die 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' wurde manuell erfaßt."},
    {BlattText::VsZugeordneterFreibetrag, "Vom Erblasser zugeordneter Freibetrag nach § 13 a ErbStG: %1"},
    {BlattText::ErwerberKopf, "%1. Erwerber: %2   Stkl. %3"},
    {BlattText::KeinVerwandtschaftsverhaeltnis, "Für den Erwerber wurde kein Verwandschaftsverhältnis eingetragen!"},
    {BlattText::OhneTodestagRecht2010, "Ohne Todestag wird die Steuer nach dem ab 2010 geltenden Recht berechnet."},
    {BlattText::NeuesRechtAlteFreibetraege, "Berechnung wurde nach neuem Recht mit alten Freibeträgen durchgeführt"},
    {BlattText::ErbbaurechtEndeFehlt2009,
     "Sie haben ausgewählt, dass ein Erbbaurecht vorliegt (Stammdaten), jedoch keine Endzeitpunkt des Erbbaurechts (Zeile 93) in der "
     "'Anlage Grundstück' angegeben. Bitte prüfen Sie die Eingaben."},
    {BlattText::GemeinerWertOhneWert,
     "Für das Gebäude %1 wurde der Ansatz des niedrigeren gemeinen Werts in Zeile 107 der beantragt, jedoch kein Wert erfasst. Bitte "
     "korrigieren Sie die Eingabe."},
    {BlattText::VerkehrswertUeberGrundbesitzwert,
     "Für das Gebäude %1 ist der niedrigere gemeine Wert lt. Zeile 107 größer als der Grundbesitzwert des Grundstücks, daher wird der "
     "Grundbesitzwert verwendet."},
    {BlattText::VerkehrswertSelbstErmittelt,
     "Wenn Sie die Berücksichtigung des Wert lt. Zeile 107 wünschen, erfassen Sie diesen bitte zusätzlich in den Stammdaten zu diesem "
     "Objekt unter \"selbst ermittelter Grundstückswert\"."},
    {BlattText::ArtDerBebauungFehlt, "Für das Gebäude %1 wurde die Art der Bebauung nicht erfaßt."},
    {BlattText::BezugsfertigkeitFehlt, "Für das Gebäude %1 wurde kein Datum der Bezugsfertigkeit erfaßt."},
    {BlattText::MietwohnErtragswert, "Für Mietwohngrundstücke ist das Ertragswertverfahren zu verwenden."},
    {BlattText::AusstattungFehlt, "Für das Gebäude %1 wurde kein Ausstattungsstandard festgelegt."},
    {BlattText::ErbbaurechtEndetVorStichtag, "Für das Gebäude %1 endet das Erbbaurecht vor dem Besteuerungszeitpunkt."},
    {BlattText::GebaeudewertanteilUngenau,
     "Mit dem aktuellen Programmstand wird der zu berücksichtigende Gebäudewertanteil (bzw. der vom Gebäudeertragswert am "
     "Bewertungsstichtag"},
    {BlattText::GebaeudewertanteilUngenau2,
     "abgezinste entschädigungslos übergehende Teil des Gebäudeertragswerts beim Erbbaurecht) nicht in allen Fällen richtig berechnet. "
     "Bitte prüfen Sie die Berechnung."},
    {BlattText::GebaeudeUngueltig,
     "Ein Gebäude kann nicht bewertet werden und zählt nicht mit: %1 (Grundstück %2). Bitte prüfen Sie die Eingaben."},
    {BlattText::GrundstueckswertManuell, "Selbst ermittelter Grundstückswert - %1: %2"},
    {BlattText::BodenrichtwertManuell, "Selbst ermittelter Bodenrichtwert - %1: %2"},
    {BlattText::GrundstuecksartPasstNicht,
     "Grundstück %1: Die gewählte Grundstücksart stimmt nicht mit Ihren Eingaben in der Anlage Grundstückswert überein."},
    {BlattText::Einlageblatt, "Grundstück %1: Zur Anlage Grundstückswert ist ein Einlageblatt angelegt."},
    {BlattText::Mischverfahren,
     "Aufgrund der Richtlinienänderung bei der Grundstücksbewertung wird das bisherige Mischverfahren durch die Bewertung in "
     "Sonderfällen ersetzt."},
    {BlattText::LaFoGrundbesitzwertManuell, "Selbst ermittelter land- und forstwirtschaftlicher Grundbesitzwert - %1: %2"},
    {BlattText::LaFoOhneAufteilungsmassstab,
     "Eine Aufteilung der gesellschaftsrechtlichen Beteiligung des land- und forstwirtschaftlicher Betriebs %1 ist nicht möglich, weil "
     "kein Aufteilungsmaßstab erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile 234"},
    {BlattText::LaFoOhneGesamthand,
     "Eine Aufteilung der gesellschaftsrechtlichen Beteiligung des land- und forstwirtschaftlicher Betriebs %1 ist nicht möglich, weil "
     "kein Gesamthandseigentum erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile 236"},
    {BlattText::LaFoOhneBesatzkapital,
     "Eine Aufteilung der gesellschaftsrechtlichen Beteiligung des land- und forstwirtschaftlicher Betriebs %1 ist nicht möglich, weil "
     "kein Verhältnis des Besatzkapitals erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile 240"},
    {BlattText::ObstbauBagatell,
     "Die Flächen für Obstbau unterschreiten die maximale Größe von 10 Ar. Diese Bagatellflächen müssen dem Teil landwirtschaftliche "
     "Nutzung zugerechnet werden."},
    {BlattText::EinzelertragswerteDoppelt,
     "Sie haben einen Einzelertragswert für den gesammten Betriebsteil und zusätzlich Einzelertragswerte für weitere Nutzungen erfasst. "
     "Bitte überpruefen Sie Ihre Eintragungen"},
    {BlattText::GewerblicheTierhaltung,
     "Sie haben angegeben, dass gewerbliche Tierhaltung vorliegt. Bitte überprüfen Sie, ob eine Anlage Betriebsvermögen auszufüllen "
     "ist."},
    {BlattText::GebaeudeAndereZwecke,
     "Sie haben angegeben, dass Gebäude(-teile) zu anderen Zwecken genutzt werden. Bitte überprüfen Sie, ob eine Anlage "
     "Grundstückswert auszufüllen ist."},
    {BlattText::BeschraenktEinleitung,
     "Beschränkte Steuerpflicht (§ 2 Abs. 1 Nr. 3 ErbStG): Besteuert wird nur das Inlandsvermögen (§ 121 BewG); abzugsfähig sind nur "
     "die damit in wirtschaftlichem Zusammenhang stehenden Schulden (§ 10 Abs. 6 Satz 2 ErbStG). Die folgenden Posten sind in der "
     "Berechnung enthalten. Bitte prüfen Sie die Eingaben."},
    // § 4 AStG taxes beyond § 121 BewG whatever would not yield foreign income (§ 34d EStG).
    {BlattText::BeschraenktErweitert,
     "Bei erweitert beschränkter Steuerpflicht (§ 4 AStG) kann auch Vermögen steuerpflichtig sein, das nicht zum Inlandsvermögen "
     "gehört."},
    {BlattText::KeinInlandsvermoegen, "Kein Inlandsvermögen (§ 121 BewG) - %1: %2"},
    {BlattText::InlandsvermoegenPruefen, "Inlandsvermögen prüfen (§ 121 BewG) - %1: %2"},
    {BlattText::SchuldOhneInlandsvermoegen,
     "Schuld ohne Zusammenhang mit angesetztem Inlandsvermögen (§ 10 Abs. 6 Satz 2 ErbStG) - %1: %2"},
    {BlattText::SchuldZusammenhangPruefen, "Zusammenhang mit Inlandsvermögen prüfen (§ 10 Abs. 6 Satz 2 ErbStG) - %1: %2"},
    {BlattText::BeschraenktAnteiligerAbzug,
     "Für Erwerbe, für die die Steuer nach dem 31.12.2024 entsteht, sind Schulden, die keinem einzelnen Vermögensgegenstand "
     "zuzuordnen sind, und die nachgewiesenen Erbfallkosten im Verhältnis des Nettowerts des Inlandsvermögens zum Nettowert des "
     "Gesamtvermögens abzugsfähig (§ 10 Abs. 6 Sätze 3 bis 5 ErbStG); der Pauschbetrag für Erbfallkosten bleibt unberührt. Die "
     "Berechnung kürzt so die Darlehen und sonstigen Verbindlichkeiten des Nachlasses ohne Zuordnung, die Steuerschulden und die "
     "Erbfallkosten; als Vermögen, das nicht der beschränkten Steuerpflicht unterliegt, gilt der beim Erwerber erfasste Steuerwert "
     "des Auslandsvermögens nach Abzug der damit zusammenhängenden Schulden. Was der Erwerber selbst trägt, kürzt sie nicht: bitte "
     "prüfen Sie dessen Abzug."},
    {BlattText::Meldung, "%1"},
    {BlattText::FehlenderTabellenwert,
     "Fehlender veröffentlichter Tabellenwert: %1. Das Ergebnis ist vorläufig und nicht als endgültige Steuer anzusehen."},
    {BlattText::FehlendeAngabe, "Fehlende Angabe: %1. Das Ergebnis ist vorläufig und nicht als endgültige Steuer anzusehen."},
    {BlattText::KeinErgebnis, "%1 Es wird kein Ergebnis ausgewiesen."},
    {BlattText::VorlaeufigeBerechnung, "Vorläufige Berechnung: das Ergebnis beruht auf %1 (siehe Hinweise)"},
    {BlattText::Verwaltungsvermoegen19a,
     "Mit dem aktuellen Programmstand wird die Tarifbegrenzung beim Erwerb von Betriebsvermögen, von Betrieben der Land- und "
     "Forstwirtschaft und von Anteilen an Kapitalgesellschaften gerechnet und berücksichtigt, "},
    {BlattText::Verwaltungsvermoegen19a2,
     "obwohl kein begünstigtes Vermögen (§§ 13a Abs. 1, 19a Abs. 2 ErbStG) vorliegt, da laut Eingabe die zulässige Grenze des "
     "Verwaltungsvermögens (§ 13b Abs. 2 ErbStG) überschritten wurde. Bitte berücksichtigen Sie dies."},
    {BlattText::ZugewinnausgleichOhneGemeinschaft,
     "Die Zugewinnausgleichsforderung von %1 wurde nicht abgezogen: Die Zugewinngemeinschaft mit dem Erblasser ist mit nein "
     "beantwortet (§ 5 Abs. 1 ErbStG)."},
    {BlattText::ErblasserLedig, "Der Erblasser ist ledig gewesen, daher kann das Verschwandschaftsverhältnis nicht '%1' sein."},
    {BlattText::RenteOhneKapitalwert,
     "Der Kapitalwert der Rente/ des wiederkehrenden Bezugs konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben."},
    {BlattText::SonstVerbOhneKapitalwert,
     "Der Kapitalwert der sonstigen Verbindlichkeiten konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben."},
    {BlattText::Fassung2016Eingearbeitet,
     "Die Änderungen im Rahmen des „Gesetz zur Anpassung der Erbschaftsteuer- und Schenkungsteuergesetzes an die Rechtsprechung des "
     "Bundesverfassungsgerichs“ (BGBl. I S. 2464; 2016) wurden eingearbeitet."},
    {BlattText::LohnsummeNichtBerechnet,
     "Die Lohnsummenregelung (%1) wird nicht berechnet: Voraussetzung für die Gewährung des Verschonungsabschlags ist, dass die "
     "Summe der maßgebenden jährlichen Lohnsummen innerhalb der Lohnsummenfrist insgesamt die Mindestlohnsumme nicht unterschreitet. "
     "Unterschreitet sie die Mindestlohnsumme, vermindert sich der Verschonungsabschlag mit Wirkung für die Vergangenheit in "
     "demselben prozentualen Umfang, wie die Mindestlohnsumme unterschritten wird."},
    {BlattText::BetriebsvermoegenHinweis, "Betriebsvermögen '%1': %2"},
    {BlattText::ErtragswertAbgebrochen,
     "Betriebsvermögen '%1': %2 Angesetzt ist der zuletzt gespeicherte Ertragswert; das Ergebnis ist vorläufig."},
    {BlattText::SubstanzwertUnvollstaendig,
     "Der Substanzwert des Betriebsvermögens '%1' wurde nicht vollständig berechnet: %2 Die Bewertung verwendet den zuletzt ermittelten "
     "Substanzwert; das Ergebnis ist vorläufig."},
    {BlattText::Basiswertregelung,
     "Die Anwendung der Basiswertregelung wurde ausgewählt. Der dort erfasste Wert wird für die Berechnung, unabhängig von weiteren "
     "Formulareingaben, zur Berechnung herangezogen. Lediglich das Verwaltungsvermögen wird berücksichtigt. Bitte prüfen und ergänzen "
     "Sie gegebenenfalls Ihre Eingabe."},
    {BlattText::ErtragswertNegativ,
     "Der Ertragswert des Betriebsvermögens '%1' ist negativ. Dieser negative Wert kann nur unter engen Voraussetzungen "
     "berücksichtigungsfähig sein. Bitte prüfen Sie die Rechtslage und korrigieren Sie ggf. den Wert."},
    {BlattText::WertZuletztGespeichert, "%1 Angesetzt ist der zuletzt gespeicherte Wert; das Ergebnis ist vorläufig."},
    {BlattText::NacherbschaftOffen,
     "Die Abbildung einer Vor- bzw. Nacherbschaft wird mit dem aktuellen Programmstand noch nicht unterstützt. Die Eingabe kann somit "
     "im Bescheid vom Finanzamt zu einer Abweichung der Berechnung führen."},
    {BlattText::ZusammenhangP13a, "steuerbegünstigtem Vermögen gemäß §§13a, 13b ErbStG für: "},
    {BlattText::ZusammenhangP13c, "steuerbegünstigtem Vermögen gemäß §13c ErbStG für: "},
    {BlattText::ZusammenhangP13Abs1, "steuerfreiem Vermögen gemäß § 13 Abs. 1 ErbStG für: "},
    {BlattText::DarlehenZusammenhang, "Darlehensschulden in Zusammenhang mit %1%2"},
    {BlattText::SonstigeVerbZusammenhang, "Sonstige Verbindlichkeiten in Zusammenhang mit %1%2"},
    {BlattText::SchuldenSonstigerErwerbZusammenhang, "Schulden (Sonstiger Erwerb) in Zusammenhang mit %1%2"},
    {BlattText::VermaechtnisSonstigerErwerbZusammenhang, "Gesondert zu tragende Vermächtnisse in Zusammenhang mit %1%2"},
    {BlattText::SchuldenErbanfallZusammenhang, "Schulden (Erbanfall) in Zusammenhang mit %1%2"},
    {BlattText::VermaechtnisErbanfallZusammenhang, "Gesondert zu tragende Vermaechtnisse in Zusammenhang mit %1%2"},
    {BlattText::BeschraenkterSchuldenabzugDarlehen, "Beschränkter Schuldenabzug %1 % nach § 10 (6) ErbStG für: %2"},
    {BlattText::BeschraenkterSchuldenabzug, "Beschränkter Schuldenabzug %1 % nach §10 (6) ErbStG für: %2"},
    {BlattText::ErbfallkostenBeschraenkt,
     "Bei beschränkter Steuerpflicht sind Erbfallkosten nicht abzugsfähig; Schulden nur, soweit sie mit dem steuerpflichtigen "
     "Inlandsvermögen in wirtschaftlichem Zusammenhang stehen (§ 10 Abs. 6 ErbStG)."},
    {BlattText::AnteiligerAbzugBeschraenkt, "Anteiliger Schuldenabzug %1 % nach § 10 Abs. 6 Satz 3 ErbStG für: %2"},
    {BlattText::ErbfallkostenAnteilig, "Erbfallkosten bei beschränkter Steuerpflicht (§ 10 Abs. 6 Sätze 5 und 6 ErbStG): %1"},
    {BlattText::SchuldenP10Abs6Betrieb, "Schulden und Lasten § 10 Abs. 6 ErbStG des Betriebsvermögens"},
    {BlattText::SchuldenP10Abs6Vermietet, "Schulden und Lasten § 10 Abs. 6 ErbStG des vermieteten Grundvermögens"},
    {BlattText::SchuldenP10Abs6Familienheim, "Schulden und Lasten § 10 Abs. 6 ErbStG des Familienheims"},
    {BlattText::AufteilungTitel, "Nicht zugeordnete Schulden (%1)"},
    {BlattText::AufteilungGruppe, "%1: netto %2"},
    {BlattText::AufteilungNichtAbziehbar, "davon nicht abzugsfähig (%1 %)"},
    {BlattText::AufteilungSumme, "Nicht abzugsfähiger Teil (%1)"},
    {BlattText::VerbindlichkeitenVermaechtnis, "Verbindlichkeiten aus einem Vermächtnis"},
    {BlattText::ForderungenVermaechtnis, "Forderungen aus einem Vermächtnis"},
    {BlattText::SummeForderungenVermaechtnis, "Summe Forderungen aus einem Vermächtnis"},
    {BlattText::KapitalwertBezugFehlt,
     "Der Kapitalwert des wiederkehrenden Bezugs konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben."},
    {BlattText::KapitalwertSonstBezugFehlt,
     "Der Kapitalwert des sonstigen wiederkehrenden Bezugs konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben."},
    {BlattText::KapitalwertVermaechtnisFehlt,
     "Der Kapitalwert des gesondert zu tragende Vermaechtnisses konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre "
     "Angaben."},
    {BlattText::SummeFruehereErwerbe, "Summe der früheren Erwerbe"},
    {BlattText::Zugewinnausgleichsforderung, "Zugewinnausgleichsforderung"},
    {BlattText::SelbstermittelterGegenwartswert, "Selbstermittelter Gegenwartswert - %1: %2"},
    {BlattText::SelbstermittelterKapitalwert, "Selbstermittelter Kapitalwert/Nennwert - %1: %2"},
    {BlattText::PflichtteilGeltendFehlt,
     "In der Anlage Erwerber wurde in Zeile 30 ein sonstiger Erwerb auf Grund eines Pflichtteilsanspruchs erfasst, nicht jedoch der "
     "Zeitpunkt wann dieser geltend gemacht wurde. Bitte prüfen Sie die Eingaben."},
    {BlattText::PflichtteilGeltendFehltZeile35,
     "In der Anlage Erwerber wurde in Zeile 35 ein sonstiger Erwerb auf Grund eines Pflichtteilsanspruchs erfasst, nicht jedoch der "
     "Zeitpunkt wann dieser geltend gemacht wurde. Bitte prüfen Sie die Eingaben."},
    {BlattText::PflichtteilslastTitel, "Pflichtteilslast"},
    {BlattText::AbzugsfaehigePflichtteilslast, "Abzugsfähige Pflichtteilslast"},
    {BlattText::PflegeBegrenzt,
     "Die Zuwendung für Pflege und Unterhalt ist nach § 13 Abs. 1 Nr. 9 ErbStG nur bis %1 steuerfrei; angesetzt ist dieser Betrag "
     "statt %2."},
    {BlattText::P16Abs2Gemindert,
     "Freibetrag bei beschränkter Steuerpflicht nach § 16 Abs. 2 ErbStG (ab 25.06.2017): gemindert um den Anteil des nicht der "
     "beschränkten Steuerpflicht unterliegenden Vermögens"},
    {BlattText::P16Abs2Voll,
     "Freibetrag bei beschränkter Steuerpflicht nach § 16 Abs. 2 ErbStG (ab 25.06.2017): voller Freibetrag, keine Werte nicht der "
     "beschränkten Steuerpflicht unterliegenden Vermögens erfasst"},
    {BlattText::P16Abs2Bis2017,
     "Freibetrag bei beschränkter Steuerpflicht nach § 16 Abs. 2 ErbStG in der bis 24.06.2017 geltenden Fassung"},
    {BlattText::KapitalwertVersorgungFehlt,
     "Der Kapitalwert des Versorgungsbezugs konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben."},
    {BlattText::KleinbetragDM,
     "Die festzusetzende Steuer beträgt nicht mehr als 100,00 DM. Daher ist von Seiten der Finanzverwaltung auf eine Festsetzung der "
     "Erbschaftsteuer abzusehen (§ 22 ErbStG)."},
    {BlattText::ZuEntrichtendeSteuerVorlaeufig, "Zu entrichtende Erbschaftsteuer (vorläufig)"},
    {BlattText::GetrageneSteuerVorlaeufig, "Von einem oder mehreren anderen getragene Erbschaftsteuer (vorläufig)"},
    {BlattText::NegativerVorerwerb, "Früherer Erwerb vom %1 mit negativem Steuerwert bleibt unberücksichtigt (§ 14 Abs. 1 Satz 5 ErbStG)."},
    {BlattText::NegativerVorerwerbOhneDatum,
     "Früherer Erwerb ohne Datum mit negativem Steuerwert bleibt unberücksichtigt (§ 14 Abs. 1 Satz 5 ErbStG)."},
    {BlattText::VorschenkungFreibetrag,
     "Bei Vorschenkungen wird bei der Ermittlung der fiktiven Steuer der damals verbrauchte persönliche Freibetrag abgezogen."},
    {BlattText::AusserhalbFreibetrag,
     "Der außerhalb des 10-Jahreszeitraums verbrauchte Freibetrag wird bei der Ermittlung der fiktiven Steuer vom Freibetrag der "
     "Vorschenkung abgezogen."},
    {BlattText::FiktiveSteuerOhneTarif,
     "Die fiktive Steuer auf frühere Erwerbe (§ 14 ErbStG) kann nicht berechnet werden, da veröffentlichte Steuersätze fehlen; "
     "angerechnet wird nur die damals entrichtete Steuer."},
    {BlattText::VorlaeufigeFiktiveErbSt, "vorläufige Fiktive Erbschaftsteuer"},
    {BlattText::FiktiverEntlastungsbetrag, "fiktiver Entlastungsbetrag"},
    {BlattText::VormalsEntrichteteAusserhalb, "Vormals entrichtete SchenkSt - außerhalb "},
    {BlattText::NurFiktiveSteuerVor2009,
     "Für Erwerbe vor dem 01.01.2009 wird nur die fiktive Steuer auf die früheren Erwerbe abgezogen, nicht die höhere damals "
     "entrichtete Steuer (§ 14 Abs. 1 Satz 2 ErbStG in der bis 31.12.2008 geltenden Fassung)."},
    {BlattText::KorrekturUeberprogression, "Verbliebene Korrektur bei Überprogression"},
    {BlattText::P13cVerzicht, "§ 13c ErbStG wird nicht in Anspruch genommen"},
    {BlattText::GGWGesamterwerbLesefehler,
     "Der Gesamterwerb für die Honorarabrechnung konnte nicht ermittelt werden, weil ein Vermögensgegenstand nicht gelesen werden "
     "konnte (%1). Die Gegenstandswerte der letzten Berechnung bleiben unverändert."},
    {BlattText::GGWFeststellungLesefehler,
     "Die gesondert festgestellten Werte für die Honorarabrechnung konnten nicht ermittelt werden, weil ein Vermögensgegenstand "
     "nicht gelesen werden konnte (%1). Die Gegenstandswerte der letzten Berechnung bleiben unverändert."},
    {BlattText::GGWGesamterwerbKeineZahl,
     "Der Gegenstandswert \"Gesamterwerb\" für die Honorarabrechnung ist keine gültige Zahl. Die Gegenstandswerte der letzten "
     "Berechnung bleiben unverändert."},
    {BlattText::GGWKeineZahl,
     "Der Gegenstandswert \"%1\" für die Honorarabrechnung ist keine gültige Zahl. Die Gegenstandswerte der letzten Berechnung "
     "bleiben unverändert."},
    {BlattText::GGWNichtGespeichert,
     "Die Gegenstandswerte für die Honorarabrechnung konnten nicht gespeichert werden: %1 Die Gegenstandswerte der letzten "
     "Berechnung bleiben unverändert."},
    {BlattText::GGWNichtUebergeben,
     "Die Gegenstandswerte wurden gespeichert, konnten aber nicht an die Honorarabrechnung übergeben werden."},
    {BlattText::VqUnternehmenRegel,
     "Die Quote des Verwaltungsvermögens für das Unternehmensvermögen '%1' beträgt %2 % und übersteigt die zulässige Grenze. Es kann "
     "keine Regelverschonung gewährt werden."},
    {BlattText::VqUnternehmenOption,
     "Die Quote des Verwaltungsvermögens für das Unternehmensvermögen '%1' beträgt %2 % und übersteigt die Grenze der "
     "Optionsverschonung (§ 13a Abs. 8 Nr. 3 ErbStG in der Fassung bis 30.06.2016). Nach dem Wortlaut ist das Vermögen damit nicht "
     "begünstigt: es wird keine Verschonung gewährt, auch keine Regelverschonung."},
    {BlattText::VqBetriebRegel,
     "Die Quote des Verwaltungsvermögens für das Betriebsvermögen '%1' beträgt %2 % und übersteigt die zulässige Grenze. Es kann "
     "keine Regelverschonung gewährt werden."},
    {BlattText::VqBetriebOption,
     "Die Quote des Verwaltungsvermögens für das Betriebsvermögen '%1' beträgt %2 % und übersteigt die Grenze der "
     "Optionsverschonung (§ 13a Abs. 8 Nr. 3 ErbStG in der Fassung bis 30.06.2016). Nach dem Wortlaut ist das Vermögen damit nicht "
     "begünstigt: es wird keine Verschonung gewährt, auch keine Regelverschonung."},
    {BlattText::VqUnternehmenOption2016,
     "Die Quote des Verwaltungsvermögens für das Unternehmensvermögen '%1' beträgt %2 % und übersteigt die Grenze der "
     "Optionsverschonung (§ 13a Abs. 10 Satz 2 ErbStG). Die Optionsverschonung wird nicht gewährt; die Regelverschonung bleibt, "
     "soweit ihre Voraussetzungen erfüllt sind."},
    {BlattText::VqBetriebOption2016,
     "Die Quote des Verwaltungsvermögens für das Betriebsvermögen '%1' beträgt %2 % und übersteigt die Grenze der "
     "Optionsverschonung (§ 13a Abs. 10 Satz 2 ErbStG). Die Optionsverschonung wird nicht gewährt; die Regelverschonung bleibt, "
     "soweit ihre Voraussetzungen erfüllt sind."},
    {BlattText::P13dTitel, "Steuerverschonung gemäß § 13d ErbStG"},
    {BlattText::P13dVerzicht, "§ 13d ErbStG wird nicht in Anspruch genommen"},
    {BlattText::ZusammenhangP13d, "steuerbegünstigtem Vermögen gemäß §13d ErbStG für: "},
    {BlattText::NegativeFlaecheVermietet13d,
     "Grundstück %1: Eine negative Wohnfläche ist nicht zulässig; die Steuerbefreiung nach § 13d ErbStG wird nicht gewährt. Bitte "
     "prüfen Sie die Eingaben."},
    {BlattText::RechtsstandWiderspruch,
     "Der Rechtsstand der Erklärung (%1) widerspricht dem Besteuerungszeitpunkt: Die Steuerbefreiungen für Betriebsvermögen, "
     "land- und forstwirtschaftliches Vermögen und Anteile an Kapitalgesellschaften richten sich nach dem Recht am "
     "Besteuerungszeitpunkt (§ 37 Abs. 12 ErbStG), hier %2. Die Angaben wurden in den Formularen des Rechtsstands erfasst; bitte "
     "prüfen Sie sie nach diesem Recht."},
    {BlattText::BetriebRechtDesStichtags,
     "Betriebsvermögen '%1': Die Angaben wurden im Formular für %2 erfasst. Verwaltungsvermögen, Finanzmittel und Quoten sind "
     "nach dem Recht am Besteuerungszeitpunkt berechnet (§ 37 Abs. 8 und 12 ErbStG), hier %3."},
    {BlattText::VvNichtZurechenbar,
     "Betriebsvermögen '%1': Das Verwaltungsvermögen kann dem Erwerber %2 nicht zugerechnet werden, weil weder ein Anteil erfasst "
     "noch der Wert des Vermögensgegenstands bekannt ist. Es wird keine Verschonung gewährt; das Ergebnis ist vorläufig."},
    {BlattText::VvNachGegenstand,
     "Betriebsvermögen '%1': Für den Erwerber %2 ist kein Anteil am Verwaltungsvermögen erfasst; es wird ihm nach seinem Anteil am "
     "Vermögensgegenstand (%3 %) zugerechnet."},
    {BlattText::KeinWertUnternehmen,
     "Steuerentlastung für Unternehmensvermögen - %1: Es wurde kein 'Wert des erhaltenen Anteils' angegeben."},
    {BlattText::KeinWertUnternehmenHingegeben,
     "Steuerentlastung für Unternehmensvermögen - %1: Es wurde kein 'Wert des erhaltenen Anteils' angegeben. Das hingegebene "
     "Vermögen wird nicht berücksichtigt."},
    {BlattText::KeinWertVermietet,
     "Steuerbefreiung für vermietete Grundstücke - %1: Es wurde kein 'Wert des erhaltenen Anteils' angegeben."},
    {BlattText::KeinWertVermietetHingegeben,
     "Steuerbefreiung für vermietete Grundstücke - %1: Es wurde kein 'Wert des erhaltenen Anteils' angegeben. Das hingegebene "
     "Vermögen wird nicht berücksichtigt."},
    {BlattText::KeinWertFamilienheim, "Steuerbefreiung Familienheim - %1: Es wurde kein 'Wert des erhaltenen Anteils' angegeben."},
    {BlattText::KeinWertFamilienheimHingegeben,
     "Steuerbefreiung Familienheim - %1: Es wurde kein 'Wert des erhaltenen Anteils' angegeben. Das hingegebene Vermögen wird nicht "
     "berücksichtigt."},
    {BlattText::InlaenderBeschraenktBerechnet,
     "Nach den Allgemeinen Angaben hatte der Erblasser %1 im Inland; dann ist der gesamte Vermögensanfall unbeschränkt "
     "steuerpflichtig (§ 2 Abs. 1 Nr. 1 ErbStG). Berechnet ist nach der gewählten beschränkten Steuerpflicht; das Ergebnis ist "
     "vorläufig. Bitte prüfen Sie die Steuerpflicht und die Allgemeinen Angaben."},
    {BlattText::BeteiligungErblasser,
     "Beteiligung des Erblassers: %1. Berechnet werden die Vermögensgegenstände und Schulden, die in den Anlagen erfasst sind; "
     "bitte erfassen Sie die Anteile dort."},
    {BlattText::NacherbfolgeDesErblassers,
     "Der Erblasser war Vorerbe oder Vorvermächtnisnehmer; das der Nacherbfolge unterliegende Vermögen (%1) ist beim Nacherben "
     "nach § 6 Abs. 2 ErbStG zu versteuern%2. Die Berechnung bildet das nicht ab; das Ergebnis ist vorläufig."},
    {BlattText::SchenkungImErbschaftsmodul,
     "Als Erwerbsart ist „Schenkung“ gewählt. Berechnet ist ein Erwerb von Todes wegen (Erbfallkosten, Versorgungsfreibetrag und "
     "Befreiungen des Erbfalls eingeschlossen); das Ergebnis ist vorläufig. Eine Schenkung berechnet das Schenkungsteuermodul."},
    {BlattText::VorwegabschlagOhneKreuz,
     "Betriebsvermögen '%1': Ein Vorwegabschlag von %2 % ist eingetragen, auf der Anlage aber nicht angekreuzt. Angesetzt ist der "
     "eingetragene Satz; bitte prüfen Sie die Anlage."},
    {BlattText::TilgungszinsAbweichend,
     "'%1': Der Zinssatz der Angaben zur Tilgung in Raten (%2 %) weicht vom Zinssatz der Forderung oder Schuld (%3 %) ab. Bewertet "
     "ist mit dem Zinssatz der Forderung oder Schuld; bitte prüfen Sie die Angaben."},
    {BlattText::RestwertNichtBewertet,
     "'%1': Der Restwert der Angaben zur Tilgung in Raten (%2) geht in die Bewertung in Raten nicht ein; der Wert ist vorläufig. "
     "Bitte ermitteln Sie den Gegenwartswert gegebenenfalls selbst."},
    {BlattText::SchuldenSonstigerErwerbGetippt,
     "Anlage Erwerber, Seite 2: Die eingetragenen %1 (%2) weichen von der Summe der erfassten Einträge (%3) ab. Abgezogen werden "
     "die erfassten Einträge; bitte prüfen Sie den Betrag."},
};

// Texts of the string table followed by the request to check the entries (31381), or by the
// text given.
struct MitPruefung {
    // An entry here wins over one of the same id in kEigene, which Text searches only when this
    // table has none. As there, the id must not lie below BlattText::Leer.
    BlattText id;
    // The number of the front part in kTexte, not a BlattText. With a number kTexte does not have,
    // the front part would be empty and only the part behind it would show.
    int ressource;
    // Text joins both parts before it fills the places, so the places of this part are counted
    // together with those of the front part: a %1 in either takes the same argument.
    const char* danach = nullptr;  // none: the request to check
};
// Two examples: AnteileUeber100 gives "Die Summe der Anteile aller Erben übersteigt 100 Prozent."
// followed by " Bitte prüfen Sie die Eingaben.". GegenwartswertManuell with the argument
// "Darlehen" and the further argument "5.000" gives "Selbstermittelter Gegenwartswert - Darlehen:
// 5.000", without the request, since it names its own second part.
constexpr MitPruefung kMitPruefung[] = {
    {BlattText::GegenwartswertManuell, 31355, "%1: %2"},
    {BlattText::KapitalwertManuell, 31357, "%1: %2"},
    {BlattText::AnteileUeber100, 31305},
    {BlattText::AnteileUnter100, 31365},
    {BlattText::VerwandtschaftMehrfach, 31369},
    {BlattText::TestamentOhneGericht, 31371},
    {BlattText::DritterOhneAnschrift, 31373},
    {BlattText::ErbscheinOhneGericht, 31363},
    {BlattText::VorerblasserOhneAngabe, 31375},
    {BlattText::VorerbeOhneAngabe, 31377},
    {BlattText::SchliessfachOhneInstitut, 31379},
    {BlattText::ErbbaurechtEndeFehlt, 31385},
};
}  // namespace

// Finds a text of kTexte by its number, with its places still unfilled. The result is never null,
// so callers can build a std::string from it or add it to one without a test.
const char* Ressourcentext(int id) {
    // Searched from the front, so here the first entry of a number would count, unlike in the two
    // tables Text searches from the end.
    for (const Eintrag& e : kTexte)
        if (e.id == id) return e.text;
    // An unknown number gives the empty text; the line then shows no wording, and nothing else
    // reports it.
    return "";
}

namespace {
// These words both mark and introduce a missing entry: IstFehlendeAngabe recognises them,
// OhneVorsatz cuts them off by their length, and VorlaeufigerWert writes them. The blank at the
// end belongs to the mark. The text of BlattText::FehlendeAngabe begins with the same words, so a
// change here has to be made there as well, or the two kinds of message would read differently.
constexpr std::string_view kFehlendeAngabe = "Fehlende Angabe: ";

// The missing thing itself: without the words "Fehlende Angabe: " and the closing full stop, which
// the line around it brings.
std::string OhneVorsatz(const std::string& was) {
    // The front is cut only when the mark is really there, so another text is not shortened by the
    // mark's length. "Fehlende Angabe: Todestag. " becomes "Todestag": first the mark goes, then
    // the loop takes blanks and full stops from the end in any mixture. The test for an empty
    // string ends the loop when nothing else is left, since back() must not be called on an empty
    // string.
    std::string s = IstFehlendeAngabe(was) ? was.substr(kFehlendeAngabe.size()) : was;
    while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
    // Can be empty, when `was` held only the mark, blanks or full stops; the line around it then
    // shows its own words with nothing between them.
    return s;
}
}  // namespace

// Tells a missing entry of the user from a missing published figure by the wording alone. The
// comparison is exact and from the first character: a blank in front or another spelling makes the
// text count as a missing figure.
bool IstFehlendeAngabe(const std::string& was) { return std::string_view(was).starts_with(kFehlendeAngabe); }

// Words the note for a single value that rests on something missing. With "Todestag" and `angabe`
// set it gives "Fehlende Angabe: Todestag. Der Wert ist vorläufig."; with "Sterbetafel 2030." and
// `angabe` not set it gives "Fehlender veröffentlichter Tabellenwert: Sterbetafel 2030. Der Wert
// ist vorläufig.".
std::string VorlaeufigerWert(const std::string& was, bool angabe) {
    // The mark in the text decides even when the caller did not set `angabe`, so a message passed
    // on from elsewhere keeps its kind.
    const bool eingabe = angabe || IstFehlendeAngabe(was);
    // OhneVorsatz is needed for both kinds: it keeps the mark from standing twice and takes off a
    // closing stop, because the literal behind it brings one. The choice between the two openings
    // yields a string_view, which has to become a std::string before anything can be added to it.
    return std::string(eingabe ? kFehlendeAngabe : "Fehlender veröffentlichter Tabellenwert: ") + OhneVorsatz(was) +
           ". Der Wert ist vorläufig.";
}

// Makes the wording of a line in two steps: it finds the raw text of the id, then copies it once
// while putting `argument` at %1 and the entries of `weitere` at %2 to %9. An id without a text
// gives an empty result, whatever the arguments are.
std::string Text(BlattText id, const std::string& argument, const std::vector<std::string>& weitere) {
    // Free text is handed back as it came, without a search or a copy loop. Its entry "%1" in
    // kEigene would lead to the same result.
    if (id == BlattText::Freitext) return argument;
    // A caller may report whatever is missing as a missing table value; when the argument carries
    // the mark of a missing entry, the text for that is taken instead. "Fehlende Angabe:
    // Todestag." thus reads "Fehlende Angabe: Todestag. Das Ergebnis ist vorläufig ..." and does
    // not speak of a published figure. The call goes only one level deep, because the new id no
    // longer meets this condition.
    if (id == BlattText::FehlenderTabellenwert && IstFehlendeAngabe(argument))
        return Text(BlattText::FehlendeAngabe, OhneVorsatz(argument), weitere);
    // The raw text, still with its places. It stays empty when no table has the id.
    std::string text;
    // The enum is split at Leer: a value below it is itself a number of kTexte, so the value 31230
    // gives "Steuerpflichtiger Erwerb"; the values from Leer on are the program's own texts. A new
    // text for kEigene or kMitPruefung therefore has to be placed at or after Leer in the enum,
    // and one for kTexte before it with its number as value.
    if (static_cast<int>(id) < static_cast<int>(BlattText::Leer)) {
        // For these ids kMitPruefung and kEigene are not searched, even when the number is
        // unknown.
        text = Ressourcentext(static_cast<int>(id));
    } else {
        // The last entry of an id counts, and one with its check before an own text: each table
        // is searched from its end, up to the first entry found (a sheet draws thousands of lines).
        const MitPruefung* mit = nullptr;
        // `k` is unsigned, so it is tested before it is lowered: with 12 entries the body sees 11
        // down to 0, and the loop ends without an index below zero. The second condition stops it
        // at the first hit.
        for (size_t k = std::size(kMitPruefung); k-- > 0 && !mit;)
            if (kMitPruefung[k].id == id) mit = &kMitPruefung[k];
        // A found entry settles the matter, and kEigene is left alone. The front part is made a
        // std::string first, because two plain character pointers cannot be added.
        if (mit)
            text = std::string(Ressourcentext(mit->ressource)) + (mit->danach ? mit->danach : Ressourcentext(31381));
        else
            for (size_t k = std::size(kEigene); k-- > 0;)
                if (kEigene[k].id == id) {
                    // When the loop ends without coming here, the id is in neither table and
                    // `text` stays empty; the arguments are then dropped too, as there is no place
                    // to take them.
                    text = kEigene[k].text;
                    // Without this the loop would run on to the front of the table, and an earlier
                    // entry of the same id would replace the later one that is meant to count.
                    break;
                }
    }
    // One pass over the text, so that an argument holding "%2" is never read as a place.
    std::string out;
    // Only a first estimate to spare allocations: the further arguments are not counted, and the
    // string grows by itself when they need more room.
    out.reserve(text.size() + argument.size());
    // An argument that ends a sentence itself takes the text's full stop after it: one stop.
    auto einsetzen = [&](const std::string& a, size_t& i) {
        // The argument goes straight to the output and is not searched again; its own percent
        // signs therefore stay what they are.
        out += a;
        // `i` comes in on the "%" and is moved to the digit; the ++i of the copy loop then steps
        // behind the place. It is taken by reference for that reason.
        ++i;
        // In "Fehlende Angabe: %1. Das Ergebnis" the argument "Kurs fehlt." would give two stops
        // in a row; `i` is moved onto the text's stop, so that the loop steps over it and "Kurs
        // fehlt. Das Ergebnis" remains. Only a full stop directly behind the place is skipped, and
        // only one. The test for an empty argument has to come first, since back() needs a
        // character.
        if (!a.empty() && a.back() == '.' && i + 1 < text.size() && text[i + 1] == '.') ++i;
    };
    // The text between the places is taken whole.
    for (size_t i = 0; i < text.size(); ++i) {
        // Searching byte by byte is enough for texts with umlauts: in UTF-8 no byte of a longer
        // character equals "%".
        const size_t platz = text.find('%', i);
        if (platz == std::string::npos) {
            // No place is left, so the rest goes over in one piece; a text without any percent
            // sign is copied by this line alone.
            out.append(text, i, std::string::npos);
            break;
        }
        // The piece can be empty, as between the two places of "%1%2"; nothing is added then.
        out.append(text, i, platz - i);
        // From here on `i` stands on the percent sign, which both `einsetzen` and the digit test
        // rely on.
        i = platz;
        // The length is tested first, so a percent sign at the very end is not read past. Only one
        // digit counts: "%10" is the place %1 followed by a 0, and "%0" is no place at all.
        if (i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // Counted from zero: "%1" gives 0, "%2" gives 1 and "%9" gives 8.
            const size_t n = static_cast<size_t>(text[i + 1] - '1');
            if (n == 0) {
                // The first argument is always taken as given. When it is empty, the place
                // disappears and the words around it close up, with whatever blanks they have.
                einsetzen(argument, i);
                // Goes on to the loop's ++i, which leaves the digit or the skipped stop behind;
                // without it the percent sign would be added after the argument.
                continue;
            }
            // %2 takes weitere[0], so the index is one lower than `n`. When too few arguments were
            // given, control falls through: the "%" is put out below and the digit with the next
            // piece, so the reader sees "%2" itself. KeinInlandsvermoegen with only the argument
            // "Haus" ends in "- Haus: %2".
            if (n - 1 < weitere.size()) {
                einsetzen(weitere[n - 1], i);
                continue;
            }
        }
        // A percent sign that is no place, or whose argument is missing, is kept. In "Beschränkter
        // Schuldenabzug %1 % nach" the argument "40" gives "40 % nach": the second sign has a
        // blank behind it and comes through here.
        out += '%';
    }
    return out;
}

// Gives the name of a line format. The names are compared byte by byte in FormatAus, so their
// spelling counts in full: one has an umlaut where others write "Ue", and another contains a
// blank. No two formats may share a name, or FormatAus would return the first of them for both.
const char* FormatName(Zeilenformat f) {
    // Without a default branch, compilers that check switches over an enum can report a format
    // that was added but has no name here.
    switch (f) {
        case Zeilenformat::Standard:
            return "Standard";
        case Zeilenformat::UeberschriftFett:
            // Written with the umlaut, as text 2115 of kTexte has it; Ueberschrift2Fett and the
            // other heading names are written with "Ue".
            return "ÜberschriftFett";
        case Zeilenformat::Ueberschrift2Fett:
            return "Ueberschrift2Fett";
        case Zeilenformat::Seitenumbruch:
            return "Seitenumbruch";
        case Zeilenformat::EinfacheLinie:
            // The blank is part of the name, although the enum value has none; "EinfacheLinie"
            // would not be found by FormatAus.
            return "Einfache Linie";
        case Zeilenformat::OberstrichS3:
            return "OberstrichS3";
        case Zeilenformat::OberstrichS4:
            return "OberstrichS4";
        case Zeilenformat::OberstrichS5:
            return "OberstrichS5";
        case Zeilenformat::FettOberstrichS5:
            return "FettOberstrichS5";
        case Zeilenformat::Ueberschrift1Zentriert:
            return "Ueberschrift1Zentriert";
        case Zeilenformat::UeberschriftFettText:
            return "UeberschriftFettText";
        case Zeilenformat::StandardFett:
            return "StandardFett";
    }
    // Reached only by a value that is none of the cases above, such as a number cast to the enum.
    // It falls back to the plain format, as FormatAus does for a name it does not know.
    return "Standard";
}

// The way back from a name to its format. It asks FormatName for the name of each format in turn,
// so the names are written down in one place only and both directions agree.
Zeilenformat FormatAus(const char* name) {
    // Has to list every format that can be looked up by name. One added to FormatName but not here
    // would have a name and still come back as Standard.
    static const Zeilenformat kAlle[] = {Zeilenformat::Standard,
                                         Zeilenformat::UeberschriftFett,
                                         Zeilenformat::Ueberschrift2Fett,
                                         Zeilenformat::Seitenumbruch,
                                         Zeilenformat::EinfacheLinie,
                                         Zeilenformat::OberstrichS3,
                                         Zeilenformat::OberstrichS4,
                                         Zeilenformat::OberstrichS5,
                                         Zeilenformat::FettOberstrichS5,
                                         Zeilenformat::Ueberschrift1Zentriert,
                                         Zeilenformat::UeberschriftFettText,
                                         Zeilenformat::StandardFett};
    // strcmp must not be given a null pointer; no name counts as the plain format.
    if (!name) return Zeilenformat::Standard;
    // The whole name has to match, capitals and blanks included; a part of a name is not enough.
    for (Zeilenformat f : kAlle)
        if (std::strcmp(FormatName(f), name) == 0) return f;
    // An unknown or empty name is not an error: the line is shown in the plain format. Turning
    // such a name into a format and back therefore gives "Standard" and not the name put in.
    return Zeilenformat::Standard;
}

// An amount that shows its cents only when it has some. The closing line of the tax to pay uses
// it, so that a full euro amount looks like the other amounts, while one with cents is not shown
// rounded.
Zelle Zelle::GeldGenau(double v) {
    // The distance to the nearest full euro decides, and half a cent is the limit, so the small
    // errors of binary fractions do not bring up ",00". 1234.50 is 0.50 away from 1235 and gets
    // two places; 1234.996 is only 0.004 away and gets none. Negative amounts behave alike through
    // fabs. An infinite value or NaN has no such distance and gets no places.
    const bool cent = std::isfinite(v) && std::fabs(v - std::round(v)) >= 0.005;
    // The amount is stored as it came, not rounded; only the number of places to show depends on
    // the test. The text of the cell stays empty, because Darstellung does not use it for an
    // amount.
    return {Art::Betrag, v, cent ? 2 : 0, {}};
}

// The characters shown in the cell, chosen by its kind. Just the members belonging to that kind
// are read: `wert` and `stellen` for amounts and percentages, `text` for words.
std::string Zelle::Darstellung() const {
    switch (art) {
        case Art::Leer:
            // An empty cell still holds its column, so that an amount behind it stands further to
            // the right; it only has nothing to show.
            return std::string();
        case Art::Betrag:
            // The number of places was settled when the cell was made, so GeldGenau's choice
            // between none and two takes effect here.
            return StrmFmt(wert, 1, stellen);
        case Art::Prozent:
            // The value is not multiplied by 100: a rate of 19 % has to be held as 19, not as
            // 0.19. The sign is added here with a blank before it.
            return StrmFmt(wert, 1, stellen) + " %";
        case Art::Text:
            // Shown as it is: the places %1 to %9 are filled by Text alone, so a "%1" in the words
            // of a cell would remain visible.
            return text;
    }
    // Satisfies the compiler for a kind outside the cases; such a cell shows nothing.
    return std::string();
}

// A line with a single amount behind `leer` empty cells. With `leer` = 3, as the credits in
// Anrechnung use it, the line has four cells and the amount stands in the fourth column. The text
// is kept as id and argument and is not worded here.
Blattzeile Betragszeile(BlattText text, int leer, double betrag, Zeilenformat f, std::string argument) {
    Blattzeile z;
    z.text = text;
    // The parameter is the function's own copy, so it can be moved into the line; it must not be
    // read after this.
    z.argument = std::move(argument);
    // A negative count is taken as 0. Cast directly, -1 would become the largest size_t, and the
    // reserve below would fail.
    const size_t n = static_cast<size_t>(leer > 0 ? leer : 0);
    // Room for the empty cells and the amount at once, so the push_back does not move the cells
    // again.
    z.zellen.reserve(n + 1);
    // Creates the empty cells with their default values; it has to come before the amount is
    // added, which otherwise would be the first cell.
    z.zellen.resize(n);
    // For an amount whose cents have to show, the line is built with Zeile and Zelle::GeldGenau
    // instead, as Anrechnung does for the tax to pay.
    z.zellen.push_back(Zelle::Geld(betrag));
    z.format = f;
    return z;
}

// A line of words alone: its cells stay an empty vector, so code that reads them must not expect a
// fixed number of columns. It also serves for lines that matter only by their format, such as the
// page break that ends an acquirer.
Blattzeile Textzeile(BlattText text, Zeilenformat f, std::string argument) {
    Blattzeile z;
    z.text = text;
    // The argument is the %1 of the text; for BlattText::Freitext it is the whole text.
    z.argument = std::move(argument);
    z.format = f;
    return z;
}

// The general form, for lines with several figures or with cells Betragszeile cannot make. The
// position of a cell in the vector is its column, so the caller passes empty cells for the columns
// in front. Four cells with the amount last stand in the same columns as a Betragszeile with
// `leer` = 3. The number of cells is not checked.
Blattzeile Zeile(BlattText text, std::vector<Zelle> zellen, Zeilenformat f, std::string argument) {
    Blattzeile z;
    z.text = text;
    z.argument = std::move(argument);
    // Taken over without a copy, as the vector came by value; a caller that still needs its cells
    // passes a copy.
    z.zellen = std::move(zellen);
    z.format = f;
    return z;
}

}  // namespace steuercalc
