// Simplified capitalised-earnings valuation of one business (§§ 199-203 BewG): three financial
// years (ERBSNKEW2009Wj), the average of their operating results, the annual yield that is
// capitalised, the base rate of the valuation year, the capitalisation factor, the assets added
// separately (§ 200 Abs. 2-4 BewG) and the resulting value m_Ertragswert. The record lives as the
// sub-record m_pobjERBSNKEW2009 of the business-asset record ERBSNKBV2009.
#pragma once
#include <string>

#include "ERBSNKEW2009Wj.h"
#include "engine/Record.h"
#include "odb/PtDate.h"

KV_DECLARE_COMPANIONS(ERBSNKEW2009)

// Written to disk: int 0, texts 0-1, amounts 0-9, percent 0, date 0; the three years at dimension
// numbers 1-3. The user's choice of the factor 13.75 (int 0) is kept and shown, but decides
// nothing: the valuation date does.
#define ERBSNKEW2009_LAYOUT(F, R, E)               \
    F(INT16, m_bKapitalisierungsfaktor2016, 0)     \
    F(STRING, m_Finanzamt, 0)                      \
    F(STRING, m_Steuernummer, 1)                   \
    F(BETRAG, m_Durchschnittsertrag, 0)            \
    F(BETRAG, m_AvgBetriebsergebnis, 1)            \
    F(BETRAG, m_ZukunftJahresertrag, 2)            \
    F(BETRAG, m_AnsatzJahresertrag, 3)             \
    F(BETRAG, m_NBetriebsnotwVermoegen, 4)         \
    F(BETRAG, m_NBetriebsnotwVermoegenSchulden, 5) \
    F(BETRAG, m_BetriebsnotwBeteiligungen, 6)      \
    F(BETRAG, m_Wirtschaftsgueter, 7)              \
    F(BETRAG, m_WirtschaftsgueterSchulden, 8)      \
    F(BETRAG, m_Ertragswert, 9)                    \
    F(PROZENT, m_Basiszins, 0)                     \
    F(DATE, m_Besteuerungszeitpunkt, 0)            \
    E(EMB, m_objERBSNKEW2009Wj, [_], 3, 1, "ERBSNKEW2009Wj")

class ERBSNKEW2009 : public kordavel::Record<ERBSNKEW2009> {
public:
    using Record::Record;

    // The base rate of the valuation year (§ 203 Abs. 2 BewG 2009), and the valuation date
    // (m_Besteuerungszeitpunkt) that the next Berechnen capitalises for. For valuation dates after
    // 31.12.2015, and without a date, the law fixes the factor 13.75 and no rate is needed: the
    // rate becomes 0. A year before 2009 has no published rate: the last published one (1.1 % of
    // 2016) stands in, m_HinweisBasiszins says so and m_FehlenderTabellenwert names the gap;
    // m_HinweisKapitalisierungsfaktor as PruefeBasiszins gives it. Stores nothing.
    void SetBasiszins(const PtDate& valuationDate);
    // What a value capitalised for `valuationDate` rests on: `fehlt` names the published figure
    // we lack (the base rate of a year before 2009, the first year of the published rates; the
    // option cases of Art. 3 ErbStRG), `hinweis` says that the record's choice of the factor 13.75
    // does not apply to a valuation date before 1.1.2016 (§ 205 Abs. 11 BewG). Both empty when
    // nothing is to be said.
    void PruefeBasiszins(const PtDate& valuationDate, std::string& fehlt, std::string& hinweis) const;
    // A German hint when the base rate held here is not the one published for the valuation
    // year (2009 to 2015); empty when it is, or when none applies.
    std::string BasiszinsAbweichung(const PtDate& valuationDate) const;
    // Whether the factor 13.75 applies at `valuationDate`: every valuation date after 31.12.2015
    // (§ 203 Abs. 1 BewG as amended in 2016, § 205 Abs. 11 BewG) and the empty date (the newest
    // law), whatever m_bKapitalisierungsfaktor2016 says.
    static bool Faktor2016Gilt(const PtDate& valuationDate);
    // Average, annual yield, rate, factor and m_Ertragswert for the valuation date
    // m_Besteuerungszeitpunkt; `version2012`: the declaration uses the 2012 form or a later one
    // (a negative average is then capitalised). Stores nothing.
    // 1; 0 when no factor could be formed (rate not above 0, or a published figure missing):
    // then m_Ertragswert keeps its value and m_Hinweis says why.
    unsigned short Berechnen(bool version2012);
    // The same for `valuationDate`, which becomes the record's valuation date.
    unsigned short Berechnen(bool version2012, const PtDate& valuationDate);

    // Hooks: the member list is on from the attach; an attached record starts with its working
    // results at 0 (the stored m_Ertragswert stands until Berechnen runs).
    bool BeforeExchange(StDataExchange* ctx);
    void AfterExchange(StDataExchange* ctx);

    // The three financial years, bound to dimension numbers 1-3 by the attach.
    ERBSNKEW2009Wj m_objERBSNKEW2009Wj[3];

    // Working results, never stored: rate (percent points), factor, capitalised yield (whole
    // euros) and the separately added assets of the last computation.
    double m_Kapitalisierungszinssatz = 0;
    double m_Kapitalisierungsfaktor = 0;
    double m_KapitalisierterJahresertrag = 0;
    double m_GesondertAnzusetzendeWerte = 0;
    // What the last SetBasiszins, and the last Berechnen, could not do as the law asks (German);
    // empty when nothing is to be said.
    std::string m_HinweisBasiszins;
    std::string m_Hinweis;
    // Of the last SetBasiszins (see PruefeBasiszins): the published figure the base rate lacks,
    // and the note on the user's choice of the factor 13.75.
    std::string m_FehlenderTabellenwert;
    std::string m_HinweisKapitalisierungsfaktor;

private:
    void ResetArbeitswerte();

public:
    KV_MEMBERS(ERBSNKEW2009_LAYOUT)
};
