// Business assets valued under the 2009 law with its 2016 amendments (§§ 11, 95-109, 199-203
// BewG; §§ 13a, 13b ErbStG): one sole business, one interest in a partnership or one holding in
// a corporation. The record holds the company's and the holder's data, how the fair value is found
// and the values entered for each way, the partnership and corporation figures, the payroll of
// five financial years, the administrative assets and financial means of the relief rules and the
// form version it was entered under; it embeds the head of the separate determination, four
// columns of administrative-asset lines and the base-value rule, holds the capitalised-earnings
// and the net-asset-value records when there are any, owns the share sales and the young
// administrative assets and refers to the estate item that receives its value.
//
// The valuation (ERBSNKBV2009Berechnen.cpp) derives the value by method, the partner's or the
// holding's part, the administrative assets, financial means, quotas and payroll, and hands the
// value to the estate item and the acquirers. The form-version rules and the relief deduction are
// in ERBSNKBV2009Version.cpp.
#pragma once
#include <optional>
#include <string>

#include "ERBSNKBBW1.h"
#include "ERBSNKBV2009Fwd.h"
#include "ERBSNKBasiswert.h"
#include "ERBSNKEW2009.h"
#include "ERBSNKJungesVerwVermoegen.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKVerkauf.h"
#include "ERBSNKVerwVerm.h"
#include "ERBVermoegensgegenstand.h"
#include "engine/Record.h"
#include "law/LawPeriod.h"
#include "odb/PtDate.h"

// Written to disk: kinds, typed indices, dimension and entry numbers and labels are the storage
// format. The exchange runs ints, texts, amounts, percents and the date each in ascending index
// order, then the relations. Int index 21, text indexes 14-20 and amount index 4 are reserved:
// never written, never read. The four administrative-asset columns m_objERBSNKVerwVerm[0..3] sit
// at dimensions 2, 3, 4 and 6 (the head at 5, the base-value rule at 7).
#define ERBSNKBV2009_LAYOUT(F, R, E)                                                                            \
    F(INT32, m_InhaberZaehler, 0)                                                                               \
    F(INT32, m_InhaberNenner, 1)                                                                                \
    F(WAHL32_ARTDESUNTERNEHMENS, m_ArtDesUnternehmens, 2)                                                       \
    F(INT32, m_GutachtenErmittlung, 3)                                                                          \
    F(WAHL32_ERMITTLUNGBETRIEB, m_ArtDerErmittlung, 4)                                                          \
    F(INT16, m_bGrundstBVGVZuzuordnen, 5)                                                                       \
    F(INT16, m_bVerkaeufe, 6)                                                                                   \
    F(INT16, m_bGutachtenBeigefuegt, 7)                                                                         \
    F(INT16, m_bGutachtenGWGewerbebetrieb, 8)                                                                   \
    F(INT16, m_bGutachtenGWKapitalges, 9)                                                                       \
    F(INT16, m_bVereinfachtesErtragswertverfahren, 10)                                                          \
    F(INT16, m_bSubstanzwertverfahren, 11)                                                                      \
    F(INT16, m_bAnzusGemeinerwert, 12)                                                                          \
    F(INT32, m_PersGZaehler, 13)                                                                                \
    F(INT32, m_PersGNenner, 14)                                                                                 \
    F(INT32, m_Ueber10Beschaeftigte, 15)                                                                        \
    F(WAHL32_SITZ, m_SitzDesUnternehmens, 16)                                                                   \
    F(INT16, m_bIsLinkedToERBSNKSW2009, 17)                                                                     \
    F(INT32, m_bNennkapital, 18)                                                                                \
    F(INT32, m_bAusAnteile, 19)                                                                                 \
    F(MARK32, m_KapGBeguenstigtOption, 20)                                                                      \
    F(INT16, m_GVinBVundGV, 22)                                                                                 \
    F(INT16, m_BVinDrittland, 23)                                                                               \
    E(INT32, m_Wirtschaftsjahr, [_], 5, 24)                                                                     \
    F(MARK16, m_P13abSockelbetrag, 29)                                                                          \
    F(STRING, m_Firmenname, 0)                                                                                  \
    F(STRING, m_Telefon, 1)                                                                                     \
    F(STRING, m_StrasseHausnummer, 2)                                                                           \
    F(STRING, m_PLZ, 3)                                                                                         \
    F(STRING, m_Ort, 4)                                                                                         \
    F(STRING, m_Finanzamt, 5)                                                                                   \
    F(STRING, m_Steuernummer, 6)                                                                                \
    F(STRING, m_InhaberName, 7)                                                                                 \
    F(STRING, m_InhaberVorname, 8)                                                                              \
    F(STRING, m_InhaberStrasseHausnummer, 9)                                                                    \
    F(STRING, m_InhaberPLZ, 10)                                                                                 \
    F(STRING, m_InhaberOrt, 11)                                                                                 \
    F(STRING, m_InhaberFinanzamt, 12)                                                                           \
    F(STRING, m_InhaberSteuernummer, 13)                                                                        \
    F(STRING, m_Bemerkungen, 21)                                                                                \
    F(STRING, m_Gutachter, 22)                                                                                  \
    F(STRING, m_PersGBezeichnung, 23)                                                                           \
    F(STRING, m_KapGBezeichnung, 24)                                                                            \
    F(STRING, m_Bemerkungen2, 25)                                                                               \
    F(STRING, m_Version, 26)                                                                                    \
    F(BETRAG, m_VerkaufGWGewerbebetrieb, 0)                                                                     \
    F(BETRAG, m_VerkaufGWKapitalges, 1)                                                                         \
    F(BETRAG, m_GutachtenGWGewerbebetrieb, 2)                                                                   \
    F(BETRAG, m_GutachtenGWKapitalges, 3)                                                                       \
    F(BETRAG, m_WertSondervermoegenGut, 5)                                                                      \
    F(BETRAG, m_AnzusGemeinerWert, 6)                                                                           \
    F(BETRAG, m_VerkaufGWPersonenges, 7)                                                                        \
    F(BETRAG, m_PersGSumKapitalkonten, 8)                                                                       \
    F(BETRAG, m_PersGKapitalkonto, 9)                                                                           \
    F(BETRAG, m_Nennkapital, 10)                                                                                \
    F(BETRAG, m_Eingezahlt, 11)                                                                                 \
    F(BETRAG, m_EigeneAnteile, 12)                                                                              \
    F(BETRAG, m_Beteiligung, 13)                                                                                \
    F(BETRAG, m_BeteiligungEin, 14)                                                                             \
    F(BETRAG, m_KapGPaketzuschlag, 15)                                                                          \
    F(BETRAG, m_AnzahlBeschaeftigte, 16)                                                                        \
    F(BETRAG, m_Ausgangslohnsumme, 17)                                                                          \
    F(BETRAG, m_PersGBetWert, 18)                                                                               \
    F(BETRAG, m_PersGLohnsummen, 19)                                                                            \
    F(BETRAG, m_KapGBetWert, 20)                                                                                \
    F(BETRAG, m_GutachtenGWOhneSonderBV, 21)                                                                    \
    F(BETRAG, m_GemeinerWertNiessbrauch, 22)                                                                    \
    F(BETRAG, m_SubstanzwertErwAnteil, 23)                                                                      \
    F(BETRAG, m_KapGLohnsummen, 24)                                                                             \
    F(BETRAG, m_BVinDrittlandWert, 25)                                                                          \
    F(BETRAG, m_PersGAnzahlBeschaeftigte, 26)                                                                   \
    F(BETRAG, m_KapGAnzahlBeschaeftigte, 27)                                                                    \
    E(BETRAG, m_LoehneUndGehaelterWj, [_], 5, 28)                                                               \
    F(BETRAG, m_Zahlungsmittel, 33)                                                                             \
    F(BETRAG, m_VerwvermSchulden, 34)                                                                           \
    F(BETRAG, m_VerwvermEinlagen, 35)                                                                           \
    F(BETRAG, m_VerwvermEntnahmen, 36)                                                                          \
    F(BETRAG, m_JungesVerwvermoegen, 37)                                                                        \
    F(BETRAG, m_ZahlungsmittelSBV, 38)                                                                          \
    F(BETRAG, m_VerwvermSchuldenSBV, 39)                                                                        \
    F(BETRAG, m_FinanzmittelSBVGes, 40)                                                                         \
    F(BETRAG, m_EinlagenGesamthandsverm, 41)                                                                    \
    F(BETRAG, m_EntnahmenGesamthandsverm, 42)                                                                   \
    F(BETRAG, m_VerwvermFinanzmittel, 43)                                                                       \
    F(BETRAG, m_VerwvermFinanzmittel2, 44)                                                                      \
    F(BETRAG, m_VerwvermFinanzmittelVerbleibend, 45)                                                            \
    F(BETRAG, m_JungesVerwvermoegen2, 46)                                                                       \
    F(PROZENT, m_InhaberBeteiligungvH, 0)                                                                       \
    F(PROZENT, m_BeteiligungvH, 1)                                                                              \
    F(PROZENT, m_PersGUmfangBet, 2)                                                                             \
    F(PROZENT, m_KapGUmfangBet, 3)                                                                              \
    F(DATE, m_Besteuerungszeitpunkt, 0)                                                                         \
    R(SUB, ERBSNKEW2009, m_pobjERBSNKEW2009, 0, "ERBSNKEW2009")                                                 \
    R(SUB, ERBSNKSW2009, m_pobjERBSNKSW2009, 1, "ERBSNKSW2009")                                                 \
    E(EMB, m_objERBSNKVerwVerm, [_], 3, 2, "ERBSNKVerwVerm")                                                    \
    R(EMB, ERBSNKBBW1, m_objERBSNKBBW1, 5, "ERBSNKBBW1")                                                        \
    E(EMB, m_objERBSNKVerwVerm, [3], 1, 6, "ERBSNKVerwVerm")                                                    \
    R(EMB, ERBSNKBasiswert, m_objERBSNKBasiswert, 7, "ERBSNKBasiswert")                                         \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand") \
    R(SET, ERBSNKVerkaufSet, m_objSetERBSNKVerkauf, 1, "ERBSNKVerkaufSet")                                      \
    R(SET, ERBSNKJungesVerwVermoegenSet, m_objSetERBSNKJungesVerwVermoegen, 2, "ERBSNKJungesVerwVermoegenSet")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKBV2009_NUR_INFORMATION(I)                                                          \
    I(m_Gutachter, "who or which office, for the tax office; printed on the form")               \
    I(m_Ausgangslohnsumme, "payroll rule not computed, the sheet says so; printed on the annex") \
    I(m_Steuernummer, "who or which office, for the tax office; printed on the form")

// The rules of § 13b ErbStG for administrative assets and financial means: the 2009 law, which
// knows no financial means; the financial means of the AmtshilfeRLUmsG (§ 13b Abs. 2 Satz 2
// Nr. 4a a.F.: cash and claims less debts, above 20 % of the business value) for tax arising after
// 6.6.2013 (§ 37 Abs. 8 ErbStG); the law of 4.11.2016 (§ 13b Abs. 2-4, 6-8: the gross quota, the
// debts set off once in the remaining value, the 15 % base) for tax arising after 30.6.2016 (§ 37
// Abs. 12 ErbStG). Held in memory only.
enum class Verwaltungsregeln { Recht2009, Finanzmittel2013, Recht2016 };

class ERBSNKBV2009 : public kordavel::Record<ERBSNKBV2009> {
public:
    // Whether the business has its seat or management in a third country: the bit of that value
    // (older words combine bits; such a word is named as damaged by the declaration's check).
    // Whether the business is of kind `art` (m_ArtDesUnternehmens); a word that is none of the
    // kinds is none of them, which the form and the declaration's check name.
    bool IstArt(gespeichert::ArtDesUnternehmens::Code art) const { return wahl::Ist(m_ArtDesUnternehmens, art); }
    bool SitzImDrittstaat() const { return wahl::MitBit(m_SitzDesUnternehmens, gespeichert::SitzDesUnternehmens::Drittstaat); }
    using Record::Record;

    // Attach hook: the defaults of a new object, then the working results of the valuation;
    // loading hands nothing on and writes nothing.
    void AfterExchange(StDataExchange* ctx);
    // The defaults of a new record: kind 1 (sole business), method 1 (sales), domestic seat,
    // head share 1/1.
    void initMembers();

    // Form version of the record against the 2012 form (3.7.91.0) and the July-2016 form
    // (4.0.80.0): -1 older or no version, 0 this form, 1 newer.
    int MatchFormular2012();
    int MatchFormular_7_2016();

    // The relief rules of the law period `p` (an acquisition's date read by law/LawPeriod.h).
    static Verwaltungsregeln RegelnIn(law::Periode p);
    // The rules the record's form was made for: the 2009 law before the 2012 form, the financial
    // means of 2013 on the 2012 form, the 2016 law from the July-2016 form on.
    Verwaltungsregeln RegelnDerForm();
    // The rules the valuation applies: those of the date of the tax once a tax computation set
    // them, else those of the form. The entries are the same on every form; only the rules
    // applied to them follow the date.
    Verwaltungsregeln Regeln();
    // Sets the rules of the date of the tax; true when they differ from those applied so far
    // (the record is then to be computed again).
    bool SetzeRegeln(Verwaltungsregeln r);
    // Whether the record holds entries that the rules treat differently: cash, claims, debts,
    // deposits and withdrawals, young financial means.
    bool HatFinanzmittelAngaben() const;
    // The law of the rules, for the hints ("das Recht bis 06.06.2013", ...).
    static std::string RechtText(Verwaltungsregeln r);

    // ---- valuation (ERBSNKBV2009Berechnen.cpp); every step returns 1
    // The whole valuation: pages 2 to 4, the value handed to the estate item (whose shares are
    // divided again) and the acquirers' figures. Changes members in memory; the caller stores.
    // 0 when the estate item or its shares could not be read (m_Lesefehler says why; the item
    // keeps its value), else 1.
    virtual unsigned short Berechnen();
    // The same without the estate item: for views and printouts, which must not change the
    // item's value nor its stored shares. Loading a record runs it.
    unsigned short BerechnenOhneWeitergabe();
    unsigned short BerechnenS2();       // page 2: the value of the business
    unsigned short BerechnenS3PersG();  // page 3: a partnership interest
    unsigned short BerechnenS3KapG();   // page 3: a corporation holding
    unsigned short BerechnenS4();       // page 4: administrative assets, means, quotas, payroll
    unsigned short BerechnenVerwaltungsvermoegenFinanzmittel();
    unsigned short BerechnenSumVerwaltungsvermoegen();
    unsigned short BerechnenS4PersG();
    unsigned short BerechnenQuoteVerwverm();
    unsigned short BerechnenSumAnzahlBeschaeftigte();
    unsigned short BerechnenLohnsummen();
    // Young-asset lines into columns 0 and 1 (forms before July 2016); not part of Berechnen. 1
    // done, 0 when an entry could not be read (the lines keep their values).
    unsigned short BerechnenJungesVerwVermoegen();
    unsigned short BerechnenErwerber();

    // Remaining value of the financial means F less the young financial means J, less the debts
    // S, less 15 % of the business value W when `sockel` (§ 13b Abs. 4 Nr. 5 ErbStG 2016); not
    // below 0.
    static double BerechnenVerbleibenderWertDerFinanzmittel(const double& F, const double& J, const double& S, const double& W,
                                                            bool sockel);
    // Favoured assets of an acquired value W with administrative assets A, financial means F,
    // young administrative assets JA, young financial means JF, debts S and the remaining value
    // of financial means R (§ 13b Abs. 6 and 7 ErbStG 2016). Not rounded.
    static double BerechnenBeguenstigtesVermoegen(const double& W, const double& A, const double& F, const double& JA, const double& JF,
                                                  const double& S, const double& R);

    // ---- working results of the valuation: never stored, 0 until the first computation
    double m_GutachtenGWMitSonderBV = 0, m_MindestwertErwAnteil = 0, m_PersGWertVorgabe = 0, m_WertAnteilErwerber = 0;
    double m_PersGRestbetrag = 0, m_PersGAnteilRestbetrag = 0, m_PersGWertAnteil = 0, m_PersGWertAnteilErwerber = 0, m_PersGWertGesamt = 0;
    double m_KapGKapital = 0, m_KapGNennbetragBeteiligung = 0, m_KapGWertBeteiligung = 0, m_KapGWertJe100 = 0, m_KapGWertGesamt = 0;
    double m_SchuldenGesamt = 0, m_FinanzmittelSBV = 0, m_FinanzmittelGHVAnteil = 0, m_FinanzmittelGHVErwerber = 0;
    double m_JungeFinanzmittelGHV = 0, m_JungeFinanzmittelGHVAnteil = 0, m_JungeFinanzmittelGHVErwerber = 0;
    double m_QuoteFinanzmittelSBV = 0, m_JungeFinanzmittelSBV = 0, m_FinanzmittelSockel = 0;
    double m_VerbleibenderWertFinanzmittel = 0, m_SummeVerwvermFinanzmittel = 0, m_SummeVerwvermGesamt = 0, m_SummeJungesVerwverm = 0;
    double m_PersGVerwverm = 0, m_PersGJungesVerwverm = 0;
    double m_QuoteVerwverm = 0, m_QuoteVerwvermGesamt = 0, m_QuoteBezugswert = 0;
    double m_SummeAnzahlBeschaeftigte = 0, m_SummeLoehne = 0, m_DurchschnittLoehne = 0, m_SummeSchuldenErwerber = 0;
    // Why the last Berechnen could not hand its value to the estate item (ok when it could).
    benvar::Status m_Lesefehler;

    // ---- array members (stored by the E lines of the list above)
    int m_Wirtschaftsjahr[5]{};          // int 24-28: the five financial years of the payroll
    double m_LoehneUndGehaelterWj[5]{};  // amount 28-32: wages and salaries of those years
    // Administrative assets of the business (of a partnership: of its joint assets), of the
    // partner's special business assets, young administrative assets of the business and of the
    // special business assets.
    ERBSNKVerwVerm m_objERBSNKVerwVerm[4];

private:
    unsigned short BerechnenIntern(bool weitergeben);
    // Before the 2012 form and without rules of a date the record computes its column sums only.
    bool NurSpaltensummen();
    // The young financial means of a sole business or corporation (of a partnership: of the
    // acquirer), 0 under the 2009 law, which has no financial means.
    double JungeFinanzmittel();
    double JungeFinanzmittel2();
    std::optional<Verwaltungsregeln> m_RegelnDesStichtags;
    double KopfAnteil(double x) const;
    double GesellschafterAnteil(double x) const;
    bool GetippteNull(const double& member);
    void SetzeGetippteNull(const double& member, bool on);

public:
    // Opening computes the valuation: its results are derived, not read as stored.
    static constexpr bool kLoadDerives = true;

    // The division pass the valuation hands its value on within, while a walk over many records
    // sets it (erbvg::ImLauf); none: the item is divided on its own. Not stored.
    ERBVerteilungsLauf* m_pVerteilungsLauf = nullptr;

    KV_MEMBERS(ERBSNKBV2009_LAYOUT)
};

// The single marks among the members, stored 1 when ticked; any other word ticks nothing, on the
// form and in the computation alike (db/engine/Antwort.h).
#define ERBSNKBV2009_ANTWORTEN(A, K)                                                                      \
    A(K, m_P13abSockelbetrag, Mark, Nein)     /* the base amount of 15 % of § 13b Abs. 4 Nr. 5 ErbStG */ \
    A(K, m_KapGBeguenstigtOption, Mark, Nein) /* a share above 25 % or a pooling agreement (§ 13b Abs. 1 Nr. 3 ErbStG) */
KV_ANTWORTEN(ERBSNKBV2009, ERBSNKBV2009_ANTWORTEN)

// The part of a business value that stays taxable after the relief deduction of the 2009 law
// (§ 13a Abs. 1 and 2 ErbStG 2009): `art` 1 full relief, 2 relief of 85 % with the sliding
// deduction of 150000 (both from data/law/erbst_betraege.csv), any other value no relief;
// `ausgenommen` is the part that takes no part in the relief. Writes `steuerpflichtig`; 0, or
// kVerschonungOhneGesetzeswert (nothing written) when a figure of the law is not available.
constexpr int kVerschonungOhneGesetzeswert = -2083;
int CalcVerschonungsabschlag(const double& wert, const double& ausgenommen, int art, double& steuerpflichtig);
