// One building standing on a built-up plot (ERBSNKBBW2): description, areas, dates, garages and
// parking, building type and standard features, the rent totals of the older, the 2007 and the 2009
// rent rules, and hand-entered inputs of the asset value. Owns its rooms (with their yearly rents)
// and its special-case building parts. Its computations:
//   rents and the older-law building value (§§ 146, 147 BewG a.F.; § 186 BewG)  ERBSNKGebaeudeMiete.cpp
//   asset value under the 2009 rules (§§ 189, 190 BewG 2009)                      ERBSNKGebaeudeSachwert2009.cpp
//   asset value under the 2016 rules with the price index (§ 190 BewG 2016), and from
//   2023 with the age-reduction factor of § 190 Abs. 6 BewG as of 2023       ERBSNKGebaeudeSachwert2016.cpp
#pragma once
#include <string>
#include <vector>

#include "ERBSNKGebaeudeSonderfall.h"
#include "ERBSNKRaum.h"
#include "engine/Record.h"
#include "law/ErbStBetraege.h"

KV_DECLARE_COMPANIONS(ERBSNKGebaeude)

// Written to disk: order and typed indices are the storage format. The twelve standard features
// m_Ausstattung[0..11] (integer slots 18..29, stored under the names "m_Ausstattung[0]" ...) are
// the E line.
#define ERBSNKGebaeude_LAYOUT(F, R, E)                            \
    F(STRING, m_Bezeichnung, 0)                                   \
    F(INT16, m_bBaumassnahme, 0)                                  \
    F(INT32, m_Lageplan, 1)                                       \
    F(INT32, m_VerlaengerungInJahren, 2)                          \
    F(INT32, m_MietermittlungMonate, 3)                           \
    F(INT16, m_KeineAbweichung2, 4)                               \
    F(INT16, m_KeineAbweichung3, 5)                               \
    F(INT16, m_bStellplatzmieteEnthalten, 6)                      \
    F(INT16, m_bUntermietverhaeltnis, 7)                          \
    F(INT32, m_AnzGaragen, 8)                                     \
    F(INT32, m_AnzStellplaetze, 9)                                \
    F(WAHL32_GEBAEUDEART, m_ArtDerBebauung, 10)                   \
    F(WAHL32_HAUSAUSFUEHRUNG, m_Gebaeudeart, 11)                  \
    F(MARK16, m_Abbruchverpflichtung, 12)                         \
    F(INT32, m_Modernisierung, 13)                                \
    F(INT32, m_Garagenflaeche, 14)                                \
    F(INT32, m_Carportflaeche, 15)                                \
    F(INT32, m_GaragenBaujahr, 16)                                \
    F(INT32, m_CarportBaujahr, 17)                                \
    E(WAHL32_STANDARDSTUFE, m_Ausstattung, [_], 12, 18)           \
    F(INT32, m_AnzTiefgaragen, 30)                                \
    F(INT32, m_AnzCarports, 31)                                   \
    F(INT32, m_Tiefgaragenflaeche, 32)                            \
    F(INT32, m_TiefgaragenBaujahr, 33)                            \
    F(INT32, m_ArtDesEFH, 34)                                     \
    F(INT32, m_Stellplaetzeflaeche, 35)                           \
    F(INT32, m_AnzHochgaragen, 36)                                \
    F(INT32, m_Hochgaragenflaeche, 37)                            \
    F(INT32, m_HochgaragenBaujahr, 38)                            \
    F(INT32, m_AnzNfzgaragen, 39)                                 \
    F(INT32, m_Nfzgaragenflaeche, 40)                             \
    F(INT32, m_NfzgaragenBaujahr, 41)                             \
    F(INT32, m_GaragenStufe, 42)                                  \
    F(INT32, m_HochgaragenStufe, 43)                              \
    F(INT32, m_TiefgaragenStufe, 44)                              \
    F(INT32, m_NfzgaragenStufe, 45)                               \
    F(INT32, m_Unterkellert, 46)                                  \
    F(INT32, m_Flachdach, 47)                                     \
    F(INT32, m_DachAusgebaut, 48)                                 \
    F(BETRAG, m_Bodenrichtwert, 0)                                \
    F(BETRAG, m_SummeMieteF1, 1)                                  \
    F(BETRAG, m_SummeMieteA1, 2)                                  \
    F(BETRAG, m_SummeMieteLEU1, 3)                                \
    F(BETRAG, m_SummeMieteF2, 4)                                  \
    F(BETRAG, m_SummeMieteA2, 5)                                  \
    F(BETRAG, m_SummeMieteLEU2, 6)                                \
    F(BETRAG, m_SummeMieteF3, 7)                                  \
    F(BETRAG, m_SummeMieteA3, 8)                                  \
    F(BETRAG, m_SummeMieteLEU3, 9)                                \
    F(BETRAG, m_GaragenMonatsmiete, 10)                           \
    F(BETRAG, m_GaragenMiete, 11)                                 \
    F(BETRAG, m_StellplaetzeMonatsmiete, 12)                      \
    F(BETRAG, m_StellplaetzeMiete, 13)                            \
    F(BETRAG, m_AvgMonatsmiete, 14)                               \
    F(BETRAG, m_RegelherstellungskostenManuell, 15)               \
    F(BETRAG, m_WertzahlManuell, 16)                              \
    F(BETRAG, m_TiefgaragenMiete, 17)                             \
    F(BETRAG, m_CarportsMiete, 18)                                \
    F(BETRAG, m_RegelherstellungskostenTiefgarageManuell, 19)     \
    F(BETRAG, m_TiefgaragenMonatsmiete, 20)                       \
    F(BETRAG, m_CarportsMonatsmiete, 21)                          \
    F(BETRAG, m_NfzgaragenMonatsmiete, 22)                        \
    F(BETRAG, m_NfzgaragenMiete, 23)                              \
    F(BETRAG, m_RegelherstellungskostenGarageManuell, 24)         \
    F(BETRAG, m_RegelherstellungskostenHochgarageManuell, 25)     \
    F(BETRAG, m_RegelherstellungskostenNfzgarageManuell, 26)      \
    F(DATE, m_Bezugsfertig, 0)                                    \
    F(DATE, m_AbschlussBaumassnahme, 1)                           \
    F(DATE, m_LetzteModernisierung, 2)                            \
    F(DATE, m_ZeitpunktErwerb, 3)                                 \
    F(DATE, m_Abbruchzeitpunkt, 4)                                \
    F(LONG, m_BebauteFlaeche, 0)                                  \
    F(LONG, m_WohnFlaeche, 1)                                     \
    F(LONG, m_WohnFlaecheGesamt, 2)                               \
    R(SET, ERBSNKRaumSet, m_objSetERBSNKRaum, 0, "ERBSNKRaumSet") \
    R(SET, ERBSNKGebaeudeSonderfallSet, m_objSetERBSNKGebaeudeSonderfall, 1, "ERBSNKGebaeudeSetSonderfall")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKGebaeude_NUR_INFORMATION(I)                                                \
    I(m_AnzGaragen, "a count for the tax office; garages are taken by area and rent")    \
    I(m_AnzStellplaetze, "a count for the tax office; parking spaces are taken by rent") \
    I(m_LetzteModernisierung, "the date, for the tax office; a modernisation is taken by its points")

class ERBSNKGebaeude : public kordavel::Record<ERBSNKGebaeude, FormularDimensionMapBase, StFormularDimension> {
public:
    static constexpr int kSonderfaelle = 20;  // special-case lines every building holds

    // Without an object (bound later) the working values hold what an attach gives them.
    using Record::Record;

    // After every attach: a new building gets 20 special-case lines (each stored at once) and no
    // flat or room, each of which the user adds; the working values are reset; the special-case set
    // is topped up to 20. A stored building keeps the rooms it has, empty ones of older files too.
    void AfterExchange(StDataExchange* ctx);

    // ---- rents and older-law value (ERBSNKGebaeudeMiete.cpp) ----
    unsigned short Berechnen(const PtDate& stichtag);      // older rules: sums of months x rents
    unsigned short Berechnen2007(const PtDate& stichtag);  // § 146 Abs. 2 BewG 2007: usual vs agreed rent
    unsigned short Berechnen2009(const PtDate& stichtag);  // § 186 Abs. 2 BewG: 80 % .. 120 % band
    // Converts the year-1 rent records of the rooms from the older layout to that of the 2007 rules;
    // a room already in the 2007 layout is left as it is, so a second run changes nothing.
    void ConvertOldFormsTo2007();
    double GetAvgJahresmiete();
    double GetAvgJahresmiete2007();
    double GetAlterswertminderungBetrag(const PtDate& stichtag);
    double GetGebaeudeWert(const PtDate& stichtag);
    double GetGebaeudewertanteil(const PtDate& stichtag);

    // ---- asset value, 2009 rules (ERBSNKGebaeudeSachwert2009.cpp) ----
    int ErmittleRegelherstellungskosten(const PtDate& tabellenStichtag);
    void CalcRegelherstellungskosten(const double (*gruppe)[3], int klasse);
    int Modernisierungsmassnahme();
    long GetGesamtnutzungsdauer2009(const PtDate& stichtag);
    int GetRestnutzungsdauer2009(const PtDate& stichtag);
    int GetNeueRestnutzungsdauer(int variante);
    int GetVerschiebungGebaeudeAlter(int variante);
    double GetGebaeudeSachwert2009(const PtDate& stichtag, const double& bodenwert, const long& bebauteFlaecheGesamt,
                                   const PtDate& tabellenStichtag);
    void GetGebaeudeartenIndex(PtString& code);
    // Construction-year class of Anlage 24 (2009): 0 up to 1945 ... 5 from 2000.
    static int Baujahrgruppe(int jahr);

    // ---- asset value, 2016 rules (ERBSNKGebaeudeSachwert2016.cpp) ----
    int ErmittleRegelherstellungskosten2016();
    void CalcAndSetGewichteteRegelherstellungskosten2016(const double* zeile, double& ergebnis);
    void CalcAndSetRegelherstellungskosten2016NichtWohnen(const double* zeile, double& ergebnis);
    void CalcAndSetRegelherstellungskosten2016(const double* zeile, double& ergebnis);
    void CalcRegelherstellungskosten2016(const double* zeile, double& ergebnis);
    void SetRegelherstellungskosten2016(const double* zeile);
    double GetBaupreisindex(const PtDate& stichtag, int art);
    double GetBaupreisindex(const PtDate& stichtag) { return GetBaupreisindex(stichtag, Art2016()); }
    int Modernisierungsmassnahme2016();
    int GetRestnutzungsdauer2016(const PtDate& stichtag);
    int GetNeueRestnutzungsdauer2016(int variante);
    int GetVerschiebungGebaeudeAlter2016(int variante);
    double GetGebaeudeSachwert2016(const PtDate& stichtag, const double& bodenwert, const long& bebauteFlaecheGesamt) {
        return GetGebaeudeSachwert2016(stichtag, bodenwert, bebauteFlaecheGesamt, stichtag);
    }
    // Ages by `stichtag`, the price index by `indexStichtag` (the building at the end of a
    // heritable building right is valued at the costs of the valuation date).
    double GetGebaeudeSachwert2016(const PtDate& stichtag, const double& bodenwert, const long& bebauteFlaecheGesamt,
                                   const PtDate& indexStichtag);
    void GetGebaeudeartenIndex2016(PtString& code);
    // Valuation dates from 2023 (§ 190 Abs. 6 BewG as of the JStG 2022): `wert` after the age
    // reduction by the factor remaining life / total life.
    static double NachAlter2023(double wert, int alter, int leben, double mindestAnteil, int bisAbbruch);

    KV_TYPE_WAHL32_STANDARDSTUFE m_Ausstattung[12]{};  // stored element by element (the E line)

    // ---- the list the type numbers were entered in (never stored) ----
    // 2016 or 2009: the plot's form version says which list m_ArtDerBebauung and m_Gebaeudeart
    // number; 0: the list of the rules asked (a building on its own). The computations of the
    // other rules read the type through the mapping by meaning (ERBSNKGebaeudeTabellen.h); a type
    // without a counterpart is read by its stored number, and ArtZugeordnet says so.
    int m_ErfassungsListe = 0;
    // The stored type's number (m_ArtDerBebauung; 0 none chosen yet); kArtBeschaedigt when the
    // word is none of the types, or a number the list it was entered in does not have: no row of
    // any table, which the valuation, the form and the declaration's check name.
    static constexpr int kArtBeschaedigt = -1;
    int Gebaeudeart() const;
    // How a valuation message names type `art` (as Art2009 or Art2016 give it): by its number, a
    // damaged word by the word stored.
    std::string GebaeudeartText(int art) const;
    // Sets type number `art`; false, setting nothing, for a number that is no type.
    bool SetzeGebaeudeart(int art);
    int Art2009(int* unterart = nullptr) const;
    // The storeys and roof of a house (m_Gebaeudeart, 1 to 12); 0 when none is chosen or the word
    // is none of them, which the form and the declaration's check name.
    int Hausausfuehrung() const;
    int Art2016(int* unterart = nullptr) const;
    // Whether the stored type has a counterpart in the list of the rules `regeln2016` names
    // (always for entries in that list).
    bool ArtZugeordnet(bool regeln2016) const;

    // ---- working values: never stored, reset by Init, overwritten by each computation ----
    int m_AlterJahre = 0;
    double m_AlterswertminderungProzent = 0;
    double m_Vervielfaeltiger = 12.5;
    double m_VervielfaeltigerMindestwert = 9.375;
    double m_AusgangswertMiete = 0;
    double m_AlterswertminderungBetrag = 0;
    double m_WertNachAlterswertminderung = 0;
    double m_Mindestwert = 0;
    double m_Gebaeudewert = 0;
    // standard levels: counts and (2016) weights of the features coded 4, 256, 16, 1, 2
    int m_AnzStufe1 = 0, m_AnzStufe2 = 0, m_AnzStufe3 = 0, m_AnzStufe4 = 0, m_AnzStufe5 = 0;
    double m_GewichtStufe1 = 0, m_GewichtStufe2 = 0, m_GewichtStufe3 = 0, m_GewichtStufe4 = 0, m_GewichtStufe5 = 0;
    int m_AnzMerkmale = 0;
    double m_Regelherstellungskosten = 0;
    double m_RegelherstellungskostenStufe1 = 0, m_RegelherstellungskostenStufe2 = 0, m_RegelherstellungskostenStufe3 = 0;
    double m_RegelherstellungskostenStufe4 = 0, m_RegelherstellungskostenStufe5 = 0;
    double m_RegelherstellungskostenGarage = 0, m_RegelherstellungskostenHochgarage = 0;
    double m_RegelherstellungskostenTiefgarage = 0, m_RegelherstellungskostenNfzgarage = 0;
    int m_Gesamtnutzungsdauer = 0;
    double m_Bodenwertanteil = 0;
    int m_AlterGarage = 0, m_AlterHochgarage = 0, m_AlterTiefgarage = 0, m_AlterNfzgarage = 0, m_AlterCarport = 0;
    int m_GesamtnutzungsdauerGarage = 0, m_GesamtnutzungsdauerHochgarage = 0, m_GesamtnutzungsdauerTiefgarage = 0;
    int m_GesamtnutzungsdauerNfzgarage = 0, m_GesamtnutzungsdauerCarport = 0;

    // Set by the asset-value computations: a published table value was not available (the part
    // it belongs to is then left without a rate) or a code lies outside its table (refused, no
    // rate). m_Hinweise lists both, and the substitutions made (a later year's price index).
    bool m_bTabellenwertFehlt = false;
    bool m_bEingabeUngueltig = false;
    std::vector<std::string> m_Hinweise;
    // Every such report counts, with its text, also one listed before: whoever asks the building
    // one question sees whether that question met a gap, whatever earlier ones left in the flags.
    struct Meldung {
        unsigned anzahl = 0;
        std::string text;
    };
    Meldung m_FehltMeldung, m_UngueltigMeldung;
    // The asset value needs the standard level of the building's features: without any the
    // building has no cost and so no value, which is named instead of counted as 0.
    static constexpr const char* kOhneAusstattung =
        "Fehlende Angabe: Ausstattungsbogen des Gebäudes (Seite \"Standardmerkmale\": Standardstufe der Merkmale). "
        "Ohne ihn hat das Gebäude keinen Sachwert; der Grundstückswert ist vorläufig.";
    // The standard cost is per m² of gross floor area: without the area the building has no
    // asset value either.
    static constexpr const char* kOhneBruttoGrundflaeche =
        "Fehlende Angabe: Brutto-Grundfläche des Gebäudes (Einlageblatt Grundstückswert, Seite \"Gebäude\": "
        "\"Brutto-Grundfläche (m²)\"). Ohne sie hat das Gebäude keinen Sachwert; der Grundstückswert ist vorläufig.";
    // A room that could not be read: the rents summed without it are no rents of the building.
    // Counted like the reports above; the reason of the last one stays.
    // Usable area of the rooms not for housing, from the last rent computation (not stored).
    long m_NichtwohnFlaeche = 0;
    // Monthly rent applied to those rooms, from the last rent computation (not stored).
    double m_NichtwohnMonatsmiete = 0;
    // Whether a room of the last rent computation says whether it serves housing (not stored).
    bool m_NutzungAngegeben = false;
    // Rooms of the last rent computation with an area or a rent that do not say whether they
    // serve housing: their positions in the room set (from 0) with their location text, and their
    // area, which m_WohnFlaecheGesamt holds too (not stored). On a plot whose kind leaves the use
    // open (mixed use, business) the plot counts them as neither and names them.
    struct RaumOhneAngabe {
        int position = 0;
        std::string lage;
    };
    std::vector<RaumOhneAngabe> m_RaeumeOhneNutzungsangabe;
    long m_OhneNutzungsangabeFlaeche = 0;
    unsigned m_nLesefehler = 0;
    benvar::Status m_Lesefehler;

    // Last: the guard after the members (see engine/Record.h).
    KV_MEMBERS(ERBSNKGebaeude_LAYOUT)

protected:
    // Adds 20 special-case lines, without the newness test.
    void initMembers();

private:
    void ResetWorkingValues();
    void AddSonderfaelle(int count);
    void Hinweis(const std::string& text);
    void Fehlt(const std::string& text);
    // A percentage of the valuation law under the rules starting at `regeln`, as a fraction; a
    // missing one is noted as a missing table value.
    double Anteil(law::Groesse g, const law::Date& regeln);
    void Ungueltig(const std::string& text);
    // Demolition obligation with a date (the only form that shortens lives).
    bool AbbruchMitDatum() const;
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBSNKGebaeude_ANTWORTEN(A, K) A(K, m_Abbruchverpflichtung, Mark, Nein) /* an obligation to demolish */
KV_ANTWORTEN(ERBSNKGebaeude, ERBSNKGebaeude_ANTWORTEN)

inline bool ERBSNKGebaeude::AbbruchMitDatum() const {
    return antwort::Ja<&ERBSNKGebaeude::m_Abbruchverpflichtung>(*this) && !m_Abbruchzeitpunkt.IsEmpty();
}
