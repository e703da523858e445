// Codes that the records store in their option members and that the valuations and the
// computation compare. They are written to disk: every value here is part of the file format and
// never changes; a new meaning is a new value. Each namespace is named for the member that
// stores its codes.
#pragma once
#include <array>

#include "benvar/JaNein.h"
#include "benvar/Wahl.h"

namespace gespeichert {

// m_ArtDesGrundstuecks (ERBSNKBBW2, ERBSNKBBW20): the kind of plot.
namespace ArtDesGrundstuecks {
enum Code : int {
    Unbebaut = 1,                        // land value only
    Bebaut = 16,                         // method by m_ArtDerBewertung
    ImZustandDerBebauung = 256,          // building under construction
    ErbbaurechtOderFremderGrund = 4096,  // case by m_SonstigeAngaben
};
}  // namespace ArtDesGrundstuecks

// m_ArtDerBewertung (ERBSNKBBW2, ERBSNKBBW20): the valuation method of a built-up plot.
namespace ArtDerBewertung {
enum Code : int {
    Ertragswert = 1,
    Vergleichswert = 2,
    Sachwert = 4,
    Sonderfall = 16,
    Mischverfahren = 256,         // up to 31.12.2001, the special-case method afterwards
    OhneVervielfaeltiger = 4096,  // the 2009 income method with the multiplier 1
};
}  // namespace ArtDerBewertung

// m_SonstigeAngaben (ERBSNKBBW2): the situation of a heritable building right.
namespace SonstigeAngaben {
enum Code : int {
    Offen = 0,                        // not chosen (a new plot); no case of a right
    Erbbaurecht = 4096,               // holder's side
    ErbbaurechtBelastet = 8192,       // land encumbered with the right (landowner's side)
    GebaeudeAufFremdemGrund = 16384,  // building owner's side
    FremdesGebaeudeBelastet = 32768,  // land carrying another's building (landowner's side)
};
}  // namespace SonstigeAngaben

// m_ArtDesUnternehmens (ERBSNKBV2009, ERBSNKSt13): the kind of business. Read as bits where a
// caller tests for the corporation (6 counts as one).
namespace ArtDesUnternehmens {
enum Code : int {
    Gewerbebetrieb = 1,
    Personengesellschaft = 2,
    Kapitalgesellschaft = 4,
};
}  // namespace ArtDesUnternehmens

// m_LageDesGrundstuecks (ERBSNKBBW2), m_LageDesBetriebs (farms, businesses), m_SitzDesUnternehmens
// (businesses): bits of the location.
namespace Lage {
enum Code : int {
    Drittstaat = 2,  // in a third country
};
}  // namespace Lage

// m_Ausstattung[i] (ERBSNKGebaeude): the standard level of a building feature, 1 the simplest.
namespace Ausstattung {
enum Code : int {
    Stufe1 = 4,
    Stufe2 = 256,
    Stufe3 = 16,
    Stufe4 = 1,
    Stufe5 = 2,
};
}  // namespace Ausstattung

// m_Grundstuecksart (ERBSNKBBW2): the kind of built-up plot (§ 181 Abs. 1 BewG). 1 to 4 are the
// building kinds 1 to 4 of the 2009 type table (ArtDerBebauung2009); 32 comes from part ownership
// (Eigentum); 5 and 6 are the business plot and the other built-up plot the form offers.
namespace Grundstuecksart {
enum Code : int {
    Offen = 0,  // not chosen (a new plot), nor derived from a building or the ownership
    NichtGesetzt = Offen,
    EinUndZweifamilienhaus = 1,
    Mietwohngrundstueck = 2,
    Wohnungseigentum = 3,
    GemischtGenutzt = 4,
    Geschaeftsgrundstueck = 5,
    SonstigesBebautes = 6,
    // Codes the capitalisation rate reads like the one- and two-family house (3 %); the member
    // tables give them no meaning of their own and no form offers them, but files may hold them.
    WieEinfamilienhaus8 = 8,
    WieEinfamilienhaus9 = 9,
    WieEinfamilienhaus16 = 16,
    WieEinfamilienhaus17 = 17,
    Teileigentum = 32,
};
}  // namespace Grundstuecksart

// m_Eigentum (ERBSNKBBW2): the kind of ownership, where it decides the kind of built-up plot.
namespace Eigentum {
enum Code : int {
    Wohnungseigentum = 16,  // a dwelling: the plot is a condominium
    Teileigentum = 32,      // part ownership of other rooms
};
}  // namespace Eigentum

// m_ArtDerBebauung (ERBSNKGebaeude) under the 2009 rules: the row of the 2009 building-type table
// (ERBSNKGebaeudeTabellen.h), named where the valuation compares it.
namespace ArtDerBebauung2009 {
enum Code : int {
    Keine = 0,  // not entered; the valuation counts it as condominium
    EinUndZweifamilienhaus = 1,
    Mietwohngrundstueck = 2,
    Wohnungseigentum = 3,
    GemischtGenutzt = 4,
    Verwaltungsgebaeude = 8,
    Tiefgarage = 22,
    KleingarageFreistehend = 33,
    Carport = 34,
};
}  // namespace ArtDerBebauung2009

// m_ArtDerBebauung (ERBSNKGebaeude) under the 2016 rules: the row of the 2016 building-type table,
// named where the valuation compares it.
namespace ArtDerBebauung2016 {
enum Code : int {
    Keine = 0,  // not entered; the valuation counts it as condominium
    FreistehendesEinfamilienhaus = 1,
    FreistehendesZweifamilienhaus = 2,
    DoppelhausReihenendhaus = 3,
    Reihenmittelhaus = 4,
    Wohnungseigentum = 6,
    GemischtGenutzt = 7,  // the last residential type (Anlage 24 Teil II 1.01 to 5.1)
};
}  // namespace ArtDerBebauung2016

// m_ArtDesBetriebs (ERBSNKBBW202009): how the farm part of a 2009-law farm is valued. The member
// tables name the method each code selects, not a kind behind it.
namespace ArtDesBetriebs {
enum Code : int {
    Offen = 0,                         // not chosen (a record of an older version)
    Regelverfahren = 1,                // earnings and minimum value; the default of a new record
    Regelverfahren2 = 2,               // the same method
    VereinfachtesVerfahren = 4,        // per-hectare values
    VereinfachtOhneBeguenstigung = 8,  // per-hectare values; no favoured part
};
}  // namespace ArtDesBetriebs

// Yes/no option members (m_Wohnzwecke, m_MehrAls2Wohnungen, m_BaulicheVerbindung, m_GemeinerWert,
// m_Entschaedigung, ...): 1 for yes, 16 for no (the default of a new record). The form layer's
// yes/no pairs write the same word: its codes are defined once below both.
namespace JaNein = benvar::JaNein;

}  // namespace gespeichert

// Choices stored in one word (benvar::Gewaehlt): their values, written to disk. A word that is
// none of them is damaged and read as no choice (db/engine/Wahl.h).
namespace gespeichert {

// m_bBezugsende (ERBSNKWkBezuege, ERBVersFb): whose death ends a benefit on two lives.
enum class Bezugsende : int {
    ErsterTod = 0,   // the first death: the smaller multiplier (§ 14 Abs. 1 BewG)
    LetzterTod = 1,  // the last death: the larger multiplier
};
// m_bTilgungsart (ERBSNKKapFord): how a claim or debt is repaid.
enum class Tilgungsart : int {
    InRaten = 0,       // by instalments (ERBSNKKapWAng)
    InEinerSumme = 1,  // in one sum at its due date
};
// m_nFamilienstand (ERBSt1): the deceased's marital status; 0 is no answer yet (a new record).
enum class Familienstand : int {
    Offen = 0,
    Ledig = 1,
    Verheiratet = 2,
    Geschieden = 4,
    Verwitwet = 8,
};
// m_nSteuerpflicht (ERBStErklAlternative, SchenkStErklAlternative): the liability of § 2 ErbStG.
enum class Steuerpflicht : int {
    Unbeschraenkt = 1,         // § 2 Abs. 1 Nr. 1 ErbStG
    Beschraenkt = 2,           // § 2 Abs. 1 Nr. 3 ErbStG
    ErweitertBeschraenkt = 4,  // § 4 AStG
};
// m_bErbschaftSchenkung (ERBStErklAlternative): the kind of acquisition the declaration is for.
enum class Erwerbsart : int {
    Erbschaft = 0,
    Schenkung = 1,
};
// m_nJaehrlicheVersteuerung (ERBSNKWkBezuege): a benefit taxed by its annual value (§ 23 ErbStG),
// and how the tax at once on the rest is set against it.
enum class JaehrlicheVersteuerung : int {
    Keine = 0,       // taxed at once by its capital value
    Aufzehrung = 1,  // annual value; the allowance is consumed first
    Kuerzung = 16,   // annual value, reduced by the part the allowance covers
};

// m_LageDesBetriebs (ERBSNKBBW202009): where the farm lies.
enum class LageDesBetriebs : int {
    Offen = 0,  // not answered (a record of an older version; a new record takes 1)
    Inland = 1,
    Drittstaat = 2,
    EuEwr = 4,  // another member state of the EU or the EEA
};
// m_Bundesland (ERBSNKBBW202009): the federal state whose published figures the farm takes, in
// the order of the region lists (law::LaFoRegionsnamen).
enum class Bundesland : int {
    Offen = 0,
    BadenWuerttemberg = 1,
    Bayern = 2,
    Berlin = 3,
    Brandenburg = 4,
    Bremen = 5,
    Hamburg = 6,
    Hessen = 7,
    MecklenburgVorpommern = 8,
    Niedersachsen = 9,
    NordrheinWestfalen = 10,
    RheinlandPfalz = 11,
    Saarland = 12,
    Sachsen = 13,
    SachsenAnhalt = 14,
    SchleswigHolstein = 15,
    Thueringen = 16,
};
// m_SitzDesUnternehmens (ERBSNKBV2009): the seat or management of the business.
enum class SitzDesUnternehmens : int {
    Offen = 0,        // not answered (a record of an older version; a new record takes 1)
    InlandEuEwr = 1,  // in Germany, the EU or the EEA
    Drittstaat = 2,
};
// m_ArtDerErmittlung (ERBSNKBV2009): how the common value of the business is found.
enum class ErmittlungBetrieb : int {
    Offen = 0,                    // not answered (a record of an older version; a new record takes 1)
    Verkaeufe = 1,                // from sales (§ 11 Abs. 2 Satz 2 BewG)
    Gutachten = 512,              // an expert opinion or another usual method
    Ertragswertverfahren = 1024,  // the simplified income method (§§ 199-203 BewG)
};
// m_ArtDerErmittlung (ERBSNKSt18): how the common value of an unlisted share is found.
enum class ErmittlungAnteil : int {
    Offen = 0,           // not answered (a record of an older version; a new record takes 1)
    GemeinerWert = 1,    // a stated common value per 100 (m_GemeinerWertZ27)
    Kapitalbetrag = 16,  // at a capital amount (m_bAnsatz)
    Stuttgart = 256,     // by the asset-and-earnings method (before 2009)
};
// m_bAnsatz (ERBSNKSt18): which capital a share valued at a capital amount takes.
enum class AnsatzKapital : int {
    Offen = 0,
    Eingezahlt = 1,    // the paid-in capital
    Nennkapital = 16,  // the nominal capital
};
// m_wKorrektur (ERBSNKGrundstueck): how the land value of a land part is found. 0 is an answer:
// the standard land value times the area, unchanged.
enum class Bodenwertermittlung : int {
    RichtwertMalFlaeche = 0,
    Geschossflaechenzahl = 1,  // converted by the floor-area ratio
    Grundstuecksgroesse = 2,   // converted by the plot size
    VonHand = 4,               // a land value the user determined
};
// m_Gebaeudeart (ERBSNKGebaeude): the storeys and roof of a house, the last digits of its type's
// code in Anlage 24 Teil II BewG.
enum class Hausausfuehrung : int {
    Offen = 0,
    KellerErdDachAusgebaut = 1,
    KellerErdDachNichtAusgebaut = 2,
    KellerErdFlachdach = 3,
    KellerErdOberDachAusgebaut = 4,
    KellerErdOberDachNichtAusgebaut = 5,
    KellerErdOberFlachdach = 6,
    ErdDachAusgebaut = 7,
    ErdDachNichtAusgebaut = 8,
    ErdFlachdach = 9,
    ErdOberDachAusgebaut = 10,
    ErdOberDachNichtAusgebaut = 11,
    ErdOberFlachdach = 12,
};

// m_wLaufzeit (ERBSNKWkBezuege, ERBVersFb): the kind of term of a benefit, one of four radios;
// 0 none chosen yet.
enum class Laufzeit : int {
    Offen = 0,
    Lebenslang = 0x1,
    Befristet = 0x10,
    Unbestimmt = 0x100,
    Immerwaehrend = 0x1000,
};
// m_SteuerTraeger (SchenkSt1): who bears the gift tax, three boxes stored as one bit each (1 the
// recipient, 2 the donor, 4 a third party); 0 none ticked yet. Every combination of the three is
// a value; a word with any other bit is damaged.
enum class SteuerTraeger : int {
    Keiner = 0,
    Beschenkter = 1,
    Schenker = 2,
    BeschenkterUndSchenker = 3,
    Dritter = 4,
    BeschenkterUndDritter = 5,
    SchenkerUndDritter = 6,
    Alle = 7,
};
// m_bBeschraenkt (ERBErben): the application under § 2 Abs. 3 ErbStG to be treated as under
// unlimited liability. The forms before the acquirer's answer stand kStandAntragOffen stored it
// inversely, 0 the application made, 1 none, and put 0 into every new acquirer: in their records
// 0 cannot mean "not answered", and those files keep their bytes and meaning. A record made
// since stores two words of its own, which no older form wrote, so that 0 there is the question
// still open. Read only through erben::Antrag (ERBErben.h), which knows the stand.
enum class AntragWort : int {
    Null = 0,           // older record: the application made; a record made now: not answered
    Eins = 1,           // older record: no application
    Gestellt = 0x41,    // a record made now: the application made
    KeinAntrag = 0x4B,  // a record made now: no application
};

// Whether the box of `wer` (Beschenkter, Schenker or Dritter) is ticked in the value `t`.
constexpr bool Traegt(SteuerTraeger t, SteuerTraeger wer) { return (static_cast<int>(t) & static_cast<int>(wer)) != 0; }

}  // namespace gespeichert

template <>
struct benvar::WahlWerte<gespeichert::ArtDesBetriebs::Code> {
    using E = gespeichert::ArtDesBetriebs::Code;
    static constexpr E kWerte[] = {E::Offen, E::Regelverfahren, E::Regelverfahren2, E::VereinfachtesVerfahren,
                                   E::VereinfachtOhneBeguenstigung};
};
template <>
struct benvar::WahlWerte<gespeichert::LageDesBetriebs> {
    using E = gespeichert::LageDesBetriebs;
    static constexpr E kWerte[] = {E::Offen, E::Inland, E::Drittstaat, E::EuEwr};
};
template <>
struct benvar::WahlWerte<gespeichert::Bundesland> {
    using E = gespeichert::Bundesland;
    static constexpr E kWerte[] = {E::Offen,
                                   E::BadenWuerttemberg,
                                   E::Bayern,
                                   E::Berlin,
                                   E::Brandenburg,
                                   E::Bremen,
                                   E::Hamburg,
                                   E::Hessen,
                                   E::MecklenburgVorpommern,
                                   E::Niedersachsen,
                                   E::NordrheinWestfalen,
                                   E::RheinlandPfalz,
                                   E::Saarland,
                                   E::Sachsen,
                                   E::SachsenAnhalt,
                                   E::SchleswigHolstein,
                                   E::Thueringen};
};
template <>
struct benvar::WahlWerte<gespeichert::SitzDesUnternehmens> {
    using E = gespeichert::SitzDesUnternehmens;
    static constexpr E kWerte[] = {E::Offen, E::InlandEuEwr, E::Drittstaat};
};
template <>
struct benvar::WahlWerte<gespeichert::ErmittlungBetrieb> {
    using E = gespeichert::ErmittlungBetrieb;
    static constexpr E kWerte[] = {E::Offen, E::Verkaeufe, E::Gutachten, E::Ertragswertverfahren};
};
template <>
struct benvar::WahlWerte<gespeichert::ErmittlungAnteil> {
    using E = gespeichert::ErmittlungAnteil;
    static constexpr E kWerte[] = {E::Offen, E::GemeinerWert, E::Kapitalbetrag, E::Stuttgart};
};
template <>
struct benvar::WahlWerte<gespeichert::AnsatzKapital> {
    using E = gespeichert::AnsatzKapital;
    static constexpr E kWerte[] = {E::Offen, E::Eingezahlt, E::Nennkapital};
};
template <>
struct benvar::WahlWerte<gespeichert::Bodenwertermittlung> {
    using E = gespeichert::Bodenwertermittlung;
    static constexpr E kWerte[] = {E::RichtwertMalFlaeche, E::Geschossflaechenzahl, E::Grundstuecksgroesse, E::VonHand};
};
template <>
struct benvar::WahlWerte<gespeichert::Hausausfuehrung> {
    using E = gespeichert::Hausausfuehrung;
    static constexpr E kWerte[] = {E::Offen,
                                   E::KellerErdDachAusgebaut,
                                   E::KellerErdDachNichtAusgebaut,
                                   E::KellerErdFlachdach,
                                   E::KellerErdOberDachAusgebaut,
                                   E::KellerErdOberDachNichtAusgebaut,
                                   E::KellerErdOberFlachdach,
                                   E::ErdDachAusgebaut,
                                   E::ErdDachNichtAusgebaut,
                                   E::ErdFlachdach,
                                   E::ErdOberDachAusgebaut,
                                   E::ErdOberDachNichtAusgebaut,
                                   E::ErdOberFlachdach};
};

template <>
struct benvar::WahlWerte<gespeichert::SteuerTraeger> {
    using T = gespeichert::SteuerTraeger;
    static constexpr T kWerte[] = {T::Keiner,  T::Beschenkter,           T::Schenker,           T::BeschenkterUndSchenker,
                                   T::Dritter, T::BeschenkterUndDritter, T::SchenkerUndDritter, T::Alle};
};
template <>
struct benvar::WahlWerte<gespeichert::AntragWort> {
    using T = gespeichert::AntragWort;
    static constexpr T kWerte[] = {T::Null, T::Eins, T::Gestellt, T::KeinAntrag};
};
// The application's word means what the record's stand says (0 is the application made in an
// older record, the question open in a new one): read by erben::LiesAntrag and written by
// erben::SetzeAntrag alone, never by a radio, a form row or the exchange by layout.
template <>
struct benvar::NurUeberEigeneLeser<gespeichert::AntragWort> : std::true_type {};
template <>
struct benvar::WahlWerte<gespeichert::Laufzeit> {
    using T = gespeichert::Laufzeit;
    static constexpr T kWerte[] = {T::Offen, T::Lebenslang, T::Befristet, T::Unbestimmt, T::Immerwaehrend};
};
template <>
struct benvar::WahlWerte<gespeichert::Bezugsende> {
    static constexpr gespeichert::Bezugsende kWerte[] = {gespeichert::Bezugsende::ErsterTod, gespeichert::Bezugsende::LetzterTod};
};
template <>
struct benvar::WahlWerte<gespeichert::Tilgungsart> {
    static constexpr gespeichert::Tilgungsart kWerte[] = {gespeichert::Tilgungsart::InRaten, gespeichert::Tilgungsart::InEinerSumme};
};
template <>
struct benvar::WahlWerte<gespeichert::Familienstand> {
    static constexpr gespeichert::Familienstand kWerte[] = {gespeichert::Familienstand::Offen, gespeichert::Familienstand::Ledig,
                                                            gespeichert::Familienstand::Verheiratet, gespeichert::Familienstand::Geschieden,
                                                            gespeichert::Familienstand::Verwitwet};
};
template <>
struct benvar::WahlWerte<gespeichert::Steuerpflicht> {
    static constexpr gespeichert::Steuerpflicht kWerte[] = {gespeichert::Steuerpflicht::Unbeschraenkt,
                                                            gespeichert::Steuerpflicht::Beschraenkt,
                                                            gespeichert::Steuerpflicht::ErweitertBeschraenkt};
};
template <>
struct benvar::WahlWerte<gespeichert::Erwerbsart> {
    static constexpr gespeichert::Erwerbsart kWerte[] = {gespeichert::Erwerbsart::Erbschaft, gespeichert::Erwerbsart::Schenkung};
};
template <>
struct benvar::WahlWerte<gespeichert::JaehrlicheVersteuerung> {
    static constexpr gespeichert::JaehrlicheVersteuerung kWerte[] = {gespeichert::JaehrlicheVersteuerung::Keine,
                                                                     gespeichert::JaehrlicheVersteuerung::Aufzehrung,
                                                                     gespeichert::JaehrlicheVersteuerung::Kuerzung};
};

// Choices of the plot valuation record (ERBSNKBBW2), each stored in one word: their values, read
// through db/engine/Wahl.h. A word that is none of them is damaged.
namespace gespeichert {
// m_LageDesGrundstuecks: where the plot lies. A new plot takes 1.
enum class LageDesGrundstuecks : int {
    Offen = 0,  // not answered (a record no form wrote; a new plot takes 1)
    InlandEuEwr = 1,
    Drittstaat = 2,
};
// m_ArtDesGrundstuecks of the plot: its kind, which chooses the case of its valuation (the codes
// of ArtDesGrundstuecks). A new plot takes 1, the undeveloped plot.
enum class Grundstuecksfall : int {
    Unbebaut = ArtDesGrundstuecks::Unbebaut,
    Bebaut = ArtDesGrundstuecks::Bebaut,
    ImZustandDerBebauung = ArtDesGrundstuecks::ImZustandDerBebauung,
    ErbbaurechtOderFremderGrund = ArtDesGrundstuecks::ErbbaurechtOderFremderGrund,
};
}  // namespace gespeichert

template <>
struct benvar::WahlWerte<gespeichert::LageDesGrundstuecks> {
    using E = gespeichert::LageDesGrundstuecks;
    static constexpr E kWerte[] = {E::Offen, E::InlandEuEwr, E::Drittstaat};
};
template <>
struct benvar::WahlWerte<gespeichert::Grundstuecksfall> {
    using E = gespeichert::Grundstuecksfall;
    static constexpr E kWerte[] = {E::Unbebaut, E::Bebaut, E::ImZustandDerBebauung, E::ErbbaurechtOderFremderGrund};
};
// m_ArtDerBewertung (ERBSNKBBW2): every method a file may hold; a new plot takes 1.
template <>
struct benvar::WahlWerte<gespeichert::ArtDerBewertung::Code> {
    using E = gespeichert::ArtDerBewertung::Code;
    static constexpr E kWerte[] = {E::Ertragswert, E::Vergleichswert, E::Sachwert,
                                   E::Sonderfall,  E::Mischverfahren, E::OhneVervielfaeltiger};
};
// m_SonstigeAngaben (ERBSNKBBW2): open, or the side of the right or the building on foreign land.
template <>
struct benvar::WahlWerte<gespeichert::SonstigeAngaben::Code> {
    using E = gespeichert::SonstigeAngaben::Code;
    static constexpr E kWerte[] = {E::Offen, E::Erbbaurecht, E::ErbbaurechtBelastet, E::GebaeudeAufFremdemGrund,
                                   E::FremdesGebaeudeBelastet};
};
// m_Grundstuecksart (ERBSNKBBW2): open, the kinds of § 181 Abs. 1 BewG and the older codes.
template <>
struct benvar::WahlWerte<gespeichert::Grundstuecksart::Code> {
    using E = gespeichert::Grundstuecksart::Code;
    static constexpr E kWerte[] = {E::Offen,
                                   E::EinUndZweifamilienhaus,
                                   E::Mietwohngrundstueck,
                                   E::Wohnungseigentum,
                                   E::GemischtGenutzt,
                                   E::Geschaeftsgrundstueck,
                                   E::SonstigesBebautes,
                                   E::WieEinfamilienhaus8,
                                   E::WieEinfamilienhaus9,
                                   E::WieEinfamilienhaus16,
                                   E::WieEinfamilienhaus17,
                                   E::Teileigentum};
};

// --- Choices of the plot's buildings and outdoor facilities, the business's kind and the older
// farm's dwelling part (benvar::Gewaehlt, read through engine/Wahl.h).
namespace gespeichert {

// m_Art (ERBSNKAussenAnlagen): the kind of outdoor facility, the row of the table of their costs
// per unit (ERBSNKGebaeudeTabellen.h, kAussenanlagen, in this order); 0 none chosen yet.
enum class Aussenanlage : int {
    Offen = 0,
    MauerZiegel115Bis1m = 1,
    MauerZiegel115Bis2m = 2,
    MauerZiegel115Ueber2m = 3,
    MauerZiegel24Bis1m = 4,
    MauerZiegel24Bis2m = 5,
    MauerZiegel24Ueber2m = 6,
    MauerZiegel365Bis1m = 7,
    MauerZiegel365Bis2m = 8,
    MauerZiegel365Ueber2m = 9,
    MauerBetonBis1m = 10,
    MauerBetonBis2m = 11,
    MauerBetonUeber2m = 12,
    MauerNatursteinBis1m = 13,
    MauerNatursteinBis2m = 14,
    MauerNatursteinUeber2m = 15,
    WegWassergebunden = 16,
    WegBetonplatten = 17,
    WegSonstigePlatten = 18,
    WegAsphaltBeton = 19,
    WegPflaster = 20,
    WegBruchsteinplatten = 21,
    Freitreppe = 22,
    Rampe = 23,
    StuetzmauerBeton = 24,
    StuetzmauerBruchstein = 25,
    StuetzmauerWerkstein = 26,
    SchwimmbeckenEinfach = 27,
    SchwimmbeckenNormal = 28,
    SchwimmbeckenGehoben = 29,
};
// m_ArtDerBebauung (ERBSNKGebaeude): the building type, the number of its row in the
// building-type table of the rules the building was entered by (the plot's form version: the 2009
// table has rows 1 to 34, the 2016 table rows 1 to 46; ERBSNKGebaeudeTabellen.h names them, and
// ArtDerBebauung2009 and ArtDerBebauung2016 above the rows the valuation compares). 0 none
// chosen yet; a number its table does not have is no value of the building (ERBSNKGebaeude::
// Gebaeudeart).
enum class Gebaeudeart : int {
    Offen = 0,
    Nr1 = 1,
    Nr2 = 2,
    Nr3 = 3,
    Nr4 = 4,
    Nr5 = 5,
    Nr6 = 6,
    Nr7 = 7,
    Nr8 = 8,
    Nr9 = 9,
    Nr10 = 10,
    Nr11 = 11,
    Nr12 = 12,
    Nr13 = 13,
    Nr14 = 14,
    Nr15 = 15,
    Nr16 = 16,
    Nr17 = 17,
    Nr18 = 18,
    Nr19 = 19,
    Nr20 = 20,
    Nr21 = 21,
    Nr22 = 22,
    Nr23 = 23,
    Nr24 = 24,
    Nr25 = 25,
    Nr26 = 26,
    Nr27 = 27,
    Nr28 = 28,
    Nr29 = 29,
    Nr30 = 30,
    Nr31 = 31,
    Nr32 = 32,
    Nr33 = 33,
    Nr34 = 34,
    Nr35 = 35,
    Nr36 = 36,
    Nr37 = 37,
    Nr38 = 38,
    Nr39 = 39,
    Nr40 = 40,
    Nr41 = 41,
    Nr42 = 42,
    Nr43 = 43,
    Nr44 = 44,
    Nr45 = 45,
    Nr46 = 46,
};
inline constexpr int kGebaeudeartenHoechste = 46;
// m_Ausstattung[i] (ERBSNKGebaeude): the standard level of feature i of Anlage 24 Teil III BewG,
// the words of Ausstattung above; 0 the feature not rated yet.
enum class Standardstufe : int {
    Offen = 0,
    Stufe1 = Ausstattung::Stufe1,
    Stufe2 = Ausstattung::Stufe2,
    Stufe3 = Ausstattung::Stufe3,
    Stufe4 = Ausstattung::Stufe4,
    Stufe5 = Ausstattung::Stufe5,
};
// m_ArtDesGrundstuecks (ERBSNKBBW20): the kind of the older farm's dwelling part, the words of
// ArtDesGrundstuecks above. A farm's dwellings stand on its land: an undeveloped plot is none of
// its values. A new farm takes the built-up plot.
enum class WohnteilArt : int {
    Bebaut = ArtDesGrundstuecks::Bebaut,
    ImZustandDerBebauung = ArtDesGrundstuecks::ImZustandDerBebauung,
    ErbbaurechtOderFremderGrund = ArtDesGrundstuecks::ErbbaurechtOderFremderGrund,
};

}  // namespace gespeichert

// m_ArtDesUnternehmens (ERBSNKBV2009): one of the three kinds; a word combining them is none.
template <>
struct benvar::WahlWerte<gespeichert::ArtDesUnternehmens::Code> {
    using E = gespeichert::ArtDesUnternehmens::Code;
    static constexpr E kWerte[] = {E::Gewerbebetrieb, E::Personengesellschaft, E::Kapitalgesellschaft};
};
template <>
struct benvar::WahlWerte<gespeichert::Aussenanlage> {
    using E = gespeichert::Aussenanlage;
    static constexpr std::array<E, 30> kWerte = [] {
        std::array<E, 30> w{};
        for (int i = 0; i < 30; ++i) w[static_cast<size_t>(i)] = static_cast<E>(i);
        return w;
    }();
};
template <>
struct benvar::WahlWerte<gespeichert::Gebaeudeart> {
    using E = gespeichert::Gebaeudeart;
    static constexpr std::array<E, gespeichert::kGebaeudeartenHoechste + 1> kWerte = [] {
        std::array<E, gespeichert::kGebaeudeartenHoechste + 1> w{};
        for (int i = 0; i <= gespeichert::kGebaeudeartenHoechste; ++i) w[static_cast<size_t>(i)] = static_cast<E>(i);
        return w;
    }();
};
template <>
struct benvar::WahlWerte<gespeichert::Standardstufe> {
    using E = gespeichert::Standardstufe;
    static constexpr E kWerte[] = {E::Offen, E::Stufe1, E::Stufe2, E::Stufe3, E::Stufe4, E::Stufe5};
};
template <>
struct benvar::WahlWerte<gespeichert::WohnteilArt> {
    using E = gespeichert::WohnteilArt;
    static constexpr E kWerte[] = {E::Bebaut, E::ImZustandDerBebauung, E::ErbbaurechtOderFremderGrund};
};
// --- end of the plot's buildings, outdoor facilities, business kind and older farm dwelling
