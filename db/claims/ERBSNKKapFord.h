// Capital claim or debt (§ 12 BewG): valued at its nominal amount, discounted when interest-free,
// and reduced or raised by the capitalised interest difference when its rate lies below 3 % or
// above 9 % for more than three years; repaid in one sum or in instalments (ERBSNKKapWAng).
// The value is handed to the estate item the record references.
#pragma once
#include <string>

#include "ERBSNKKapWAng.h"
#include "ERBVermoegensgegenstand.h"
#include "engine/Record.h"
#include "odb/PtDate.h"

KV_DECLARE_COMPANIONS(ERBSNKKapFord)

// Written to disk: order and typed indices are the storage format; int slots 0 and 2 are reserved.
// m_WGBezeichnung: the asset a debt burdens, as the user names it (a loan of the estate); empty
// when none is named, as in every record stored before it was added. Listed after the other
// values, which keep their places.
#define ERBSNKKapFord_LAYOUT(F, R, E)                                                                           \
    F(WAHL16_TILGUNGSART, m_bTilgungsart, 1)                                                                    \
    F(INT32, m_nSchuldenzusammenhang, 3)                                                                        \
    F(STRING, m_Bezeichnung, 0)                                                                                 \
    F(STRING, m_Schuldnername, 1)                                                                               \
    F(STRING, m_Anschrift, 2)                                                                                   \
    F(BETRAG, m_Nennbetrag, 0)                                                                                  \
    F(BETRAG, m_NichtGutgeschrZinsen, 1)                                                                        \
    F(BETRAG, m_WertManuell, 2)                                                                                 \
    F(BETRAG, m_Wert, 3)                                                                                        \
    F(BETRAG, m_Zinsverlust, 4)                                                                                 \
    F(BETRAG, m_Zinsgewinn, 5)                                                                                  \
    F(BETRAG, m_Verkehrswert, 6)                                                                                \
    F(DATE, m_Faelligkeit, 0)                                                                                   \
    F(PROZENT, m_Zinssatz, 0)                                                                                   \
    F(STRING, m_WGBezeichnung, 3)                                                                               \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odERBVermoegensgegenstand, 0, "ERBVermoegensgegenstandQOnDemand") \
    R(EMB, ERBSNKKapWAng, m_objERBSNKKapWAng, 0, "ERBSNKKapWAng")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKKapFord_NUR_INFORMATION(I) \
    I(m_NichtGutgeschrZinsen, "interest not yet credited, for the tax office; the claim is valued from its nominal amount")

class ERBSNKKapFord : public kordavel::Record<ERBSNKKapFord> {
public:
    using Record::Record;

    // Values the claim on `stichtag` and hands the value to the referenced estate item (within the
    // pass `lauf` when given: erbvg::WertSetzen).
    virtual void Calc(PtDate stichtag, ERBVerteilungsLauf* lauf = nullptr);
    // Values the claim on `stichtag` only to learn whether that value rests on a missing figure
    // (m_bTabellenwertFehlt, m_TabellenHinweis and the computed members are set as by Calc); the
    // stored figures and the estate item keep what they hold. For a claim whose stored value is
    // taken as it stands.
    void PruefeFehlwert(PtDate stichtag);
    // Why the last computation could not hand its value to the estate item (the item could not
    // be read: the item then keeps its value); ok when it could. Not stored.
    benvar::Status m_Lesefehler;

    // What the instalment terms of a claim repaid in instalments hold beside its valuation: a rate
    // of their own that is not the claim's (the claim's rate is the one valued, § 12 BewG), and a
    // residual value, which the valuation in instalments does not take (a value typed by hand
    // stands instead of the valuation, and then nothing is left out).
    struct Ratenangaben {
        bool zinsAbweichend = false;
        bool restwertNichtBewertet = false;
    };
    Ratenangaben PruefeRatenangaben() const;

    // Unrounded annuity term in years; 0 when the payment cannot repay the claim.
    double CalcAnnuitaet(PtDate stichtag);

    // Anlage 9a, repayment multipliers and discount factors for a term (3 decimals).
    double GetVervielfaeltiger(short jahre, short monate, short tage);
    double GetMultiplikatorBarwert(short jahre, short monate, short tage);
    double GetAbzinsung(short jahre, short monate, short tage);

    // Computed by Calc, not stored; the calculation pages show them.
    short m_nLaufzeitJahre = 0, m_nLaufzeitMonate = 0, m_nLaufzeitTage = 0;
    short m_nAufschubJahre = 0, m_nAufschubMonate = 0, m_nAufschubTage = 0;
    double m_Faktor = 0;
    double m_FaktorAufschub = 0;
    double m_ZinsdifferenzTilgung = 0;
    double m_ZinsdifferenzAufschub = 0;
    // Which valuation the value came from (§ 12 BewG): kNennwert (nominal or entered value),
    // kUnverzinslich (discounted or interest-free instalments), kNiedrigverzinslich (interest
    // loss below 3 %), kHochverzinslich (interest gain above 9 %).
    unsigned short m_nBewertung = 0;
    static constexpr unsigned short kNennwert = 0, kUnverzinslich = 1, kNiedrigverzinslich = 2, kHochverzinslich = 3;

    // Set by Calc when a published table value it needed is not available: the interest
    // difference is then left out (the value stays nominal) and this names the table and key.
    // Also set, naming the entry, when an entry the value needs is missing: an instalment date
    // (no term can be counted: nothing is discounted, the value stays nominal), or the nominal
    // amount of equal instalments where no interest difference derives it (the value stays 0).
    bool m_bTabellenwertFehlt = false;
    std::string m_TabellenHinweis;
    // m_TabellenHinweis names a missing entry, not a table value.
    bool m_bAngabeFehlt = false;

private:
    void ClearComputed();
    void Bewerte(PtDate stichtag);
    void CalcRaten(PtDate stichtag);
    void NoteMissing(const std::string& what);
    void NoteMissingEntry(const std::string& what);

    KV_MEMBERS(ERBSNKKapFord_LAYOUT)
};
