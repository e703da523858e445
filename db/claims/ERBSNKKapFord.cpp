// Capital claims and debts: the record, its sets and the valuation of § 12 BewG.
// Terms are read from the tables with whole years interpolated by 30-day months and 360-day
// years; an interest difference is capitalised only for rates below 3 % or above 9 % and terms
// of more than three whole years (R B 12.1 ErbStR).
#include "ERBSNKKapFord.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "benvar/CTBetrag.h"
#include "law/CapitalClaimTables.h"
#include "law/FactorTables.h"
#include "law/Rechtsperiode.h"
#include "law/Rounding.h"
#include "law/TermSpan.h"

KV_DEFINE_RECORD(ERBSNKKapFord, 1, ERBSNKKapFord_LAYOUT)

namespace {

double KapFordFinite(double x) { return std::isfinite(x) ? x : 0.0; }
double Round3(double x) { return ERBSNK_my_floor(x * 1000.0 + 0.5) / 1000.0; }
double KapFordKaufmaennisch(double x) { return CTBetrag(x).dKaufmaennischRunden(0); }

// Far beyond any table; keeps a year count within the computed members' range.
constexpr int kJahreHoechstens = 30000;

constexpr const char* kOhneLaufzeit = "; die Laufzeit der Raten ist nicht bestimmbar, angesetzt ist der Nennbetrag";

// Which date of an instalment term is missing, in words; empty when both are given.
std::string FehlendesRatendatum(const PtDate& naechste, const PtDate& letzte) {
    if (naechste.IsEmpty() && letzte.IsEmpty()) return std::string("Datum der nächsten und der letzten Rate") + kOhneLaufzeit;
    if (naechste.IsEmpty()) return std::string("Datum der nächsten Rate") + kOhneLaufzeit;
    if (letzte.IsEmpty()) return std::string("Datum der letzten Rate") + kOhneLaufzeit;
    return {};
}

void Put(const law::Span& s, short& y, short& m, short& d) {
    y = static_cast<short>(s.years);
    m = static_cast<short>(s.months);
    d = static_cast<short>(s.days);
}

}  // namespace

void ERBSNKKapFord::ClearComputed() {
    m_nLaufzeitJahre = m_nLaufzeitMonate = m_nLaufzeitTage = 0;
    m_nAufschubJahre = m_nAufschubMonate = m_nAufschubTage = 0;
    m_Faktor = m_FaktorAufschub = 0;
    m_ZinsdifferenzTilgung = m_ZinsdifferenzAufschub = 0;
    m_nBewertung = kNennwert;
    m_bTabellenwertFehlt = m_bAngabeFehlt = false;
    m_TabellenHinweis.clear();
}

void ERBSNKKapFord::NoteMissing(const std::string& what) {
    if (!m_bTabellenwertFehlt) m_TabellenHinweis = what;
    m_bTabellenwertFehlt = true;
}

void ERBSNKKapFord::NoteMissingEntry(const std::string& what) {
    if (!m_bTabellenwertFehlt) m_bAngabeFehlt = true;
    NoteMissing(what);
}

double ERBSNKKapFord::GetVervielfaeltiger(short jahre, short monate, short tage) {
    // A negative year count falls to the last row, as an unsigned index would.
    return law::Vervielfaeltiger(jahre, monate, tage);
}

double ERBSNKKapFord::GetMultiplikatorBarwert(short jahre, short monate, short tage) {
    const law::TableValue v = law::MultiplikatorBarwert(jahre, monate, tage);
    if (!v.found) {
        NoteMissing(v.missing);
        return 0;
    }
    return v.value;
}

double ERBSNKKapFord::GetAbzinsung(short jahre, short monate, short tage) { return law::AbzinsungKapitalforderung(jahre, monate, tage); }

ERBSNKKapFord::Ratenangaben ERBSNKKapFord::PruefeRatenangaben() const {
    Ratenangaben r;
    if (!wahl::Ist(m_bTilgungsart, gespeichert::Tilgungsart::InRaten)) return r;  // the instalment terms are used by instalments only
    const ERBSNKKapWAng& w = m_objERBSNKKapWAng;
    r.zinsAbweichend = w.m_Tilgungszins != 0 && std::abs(w.m_Tilgungszins - m_Zinssatz) > 1e-9;
    r.restwertNichtBewertet = w.m_Restwert != 0 && m_WertManuell == 0;
    return r;
}

double ERBSNKKapFord::CalcAnnuitaet(PtDate) {
    const ERBSNKKapWAng& w = m_objERBSNKKapWAng;
    const double i = m_Zinssatz;
    const double r = w.m_nAnzahlRaten * w.m_HoeheDerRate;
    if (i == 0 || r == 0) return 0;
    const double v = KapFordKaufmaennisch(1000.0 / (1.0 + i / 100.0)) / 1000.0;
    const double arg = 1.0 - (1.0 - v * v) * m_Nennbetrag / (2.0 * r * v);
    if (!(arg > 0) || v <= 0 || v == 1.0) return 0;  // the payment never repays the claim
    return KapFordFinite(std::log(arg) / std::log(v));
}

namespace {

// One cell of an annuity table, or none (reported) when the table lacks it.
bool Cell(law::ZinsTabelle t, int row, int column, double& out, std::string& missing) {
    const law::TableValue v = law::ZinsdifferenzAnnuitaet(t, row, column);
    if (!v.found) {
        missing = v.missing;
        return false;
    }
    out = v.value;
    return true;
}

}  // namespace

void ERBSNKKapFord::Calc(PtDate stichtag, ERBVerteilungsLauf* lauf) {
    Bewerte(stichtag);
    m_Lesefehler = erbvg::WertInGegenstand(m_odERBVermoegensgegenstand, m_Wert, lauf);
}

void ERBSNKKapFord::PruefeFehlwert(PtDate stichtag) {
    const double wert = m_Wert, nennbetrag = m_Nennbetrag, verlust = m_Zinsverlust, gewinn = m_Zinsgewinn;
    Bewerte(stichtag);
    m_Wert = wert;
    m_Nennbetrag = nennbetrag;
    m_Zinsverlust = verlust;
    m_Zinsgewinn = gewinn;
}

void ERBSNKKapFord::Bewerte(PtDate stichtag) {
    ClearComputed();
    m_Wert = m_Nennbetrag;
    m_Zinsverlust = m_Zinsgewinn = 0;

    const double i = m_Zinssatz;
    const std::optional<gespeichert::Tilgungsart> tilgung = wahl::Lies(m_bTilgungsart);
    if (m_WertManuell != 0) {
        m_Wert = m_WertManuell;
    } else if (!tilgung) {
        // A stored word that is neither "in einer Summe" nor "in Raten": named, never read as either.
        NoteMissingEntry("die Tilgungsart (gespeicherter Wert " + wahl::WortText(m_bTilgungsart) +
                         " ist beschädigt: weder in einer Summe noch in Raten); angesetzt ist der Nennwert");
    } else if (*tilgung == gespeichert::Tilgungsart::InEinerSumme) {
        // Repaid in one sum on the due date: the term runs from the valuation date to the due
        // date as the law counts it (a claim due ten years later runs ten years, not a day more).
        // A term of more than 101 years keeps its length: Anlage 9a gives it 18.6, the discount
        // 1.055^-n goes on (§ 12 Abs. 3, § 13 Abs. 1 BewG).
        law::Span s = law::SpanToDueDate(LawDate(stichtag), LawDate(m_Faelligkeit));
        s.years = std::min(s.years, kJahreHoechstens);
        if (stichtag > m_Faelligkeit) s.years = s.months = 0;
        Put(s, m_nLaufzeitJahre, m_nLaufzeitMonate, m_nLaufzeitTage);
        const double n = m_Nennbetrag;
        // § 12 Abs. 3 BewG discounts only a term of more than one year.
        const bool mehrAlsEinJahr = m_nLaufzeitJahre > 1 || (m_nLaufzeitJahre == 1 && (m_nLaufzeitMonate > 0 || m_nLaufzeitTage > 0));
        if (i == 0 && mehrAlsEinJahr) {
            // § 12 Abs. 3 BewG: interest-free claim, discounted at 5.5 %.
            m_nBewertung = kUnverzinslich;
            m_Faktor = GetAbzinsung(m_nLaufzeitJahre, m_nLaufzeitMonate, m_nLaufzeitTage);
            m_Wert = m_Faktor * n;
        } else if (i < 3 && m_nLaufzeitJahre > 3) {
            m_nBewertung = kNiedrigverzinslich;
            m_Faktor = GetVervielfaeltiger(m_nLaufzeitJahre, m_nLaufzeitMonate, m_nLaufzeitTage);
            m_Zinsverlust = (3 - i) * n / 100 * m_Faktor;
            m_ZinsdifferenzTilgung = m_Zinsverlust;
            m_Wert = n - m_Zinsverlust;
        } else if (i > 9 && m_nLaufzeitJahre > 3) {
            m_nBewertung = kHochverzinslich;
            m_Faktor = GetVervielfaeltiger(m_nLaufzeitJahre, m_nLaufzeitMonate, m_nLaufzeitTage);
            m_Zinsgewinn = (i - 9) * n / 100 * m_Faktor;
            m_ZinsdifferenzTilgung = m_Zinsgewinn;
            m_Wert = n + m_Zinsgewinn;
        }
    } else {
        CalcRaten(stichtag);
    }

    m_Wert = KapFordFinite(KapFordKaufmaennisch(KapFordFinite(m_Wert)));
    m_Zinsverlust = KapFordFinite(m_Zinsverlust);
    m_Zinsgewinn = KapFordFinite(m_Zinsgewinn);
    m_Nennbetrag = KapFordFinite(m_Nennbetrag);
}

// Repaid in instalments: equal repayment instalments or annuities (R B 12.1 Abs. 2 ErbStR,
// tables 1 to 3 of the published valuation tables for capital claims).
void ERBSNKKapFord::CalcRaten(PtDate stichtag) {
    const ERBSNKKapWAng& w = m_objERBSNKKapWAng;
    const int a = w.m_nAnzahlRaten;
    const double h = w.m_HoeheDerRate;
    const double i = m_Zinssatz;
    const bool annuitaet = antwort::Ja<&ERBSNKKapWAng::m_bAnnuitaet>(w);
    if (a <= 0) return;  // no instalment period: the claim keeps its nominal amount

    // a. Term.
    double count = 0;
    double k = 0;     // annuity term in years, one decimal
    double hi = 0;    // half-percent step above the rate
    double lo = 0;    // half-percent step at or below the rate
    double frac = 0;  // rate beyond `lo`
    if (!annuitaet) {
        // The term runs from the next to the last instalment. Without either date there is no
        // term to count (an empty date would count from the year 0): nothing is valued from it,
        // the nominal amount stays and the gap is reported.
        const std::string fehlt = FehlendesRatendatum(w.m_NaechsteRate, w.m_LetzteRate);
        if (!fehlt.empty()) {
            NoteMissingEntry(fehlt);
            return;
        }
        const law::Span s = law::TermSpan(LawDate(w.m_NaechsteRate), LawDate(w.m_LetzteRate), law::DayCap::Capped);
        if (s.years < 0) {
            NoteMissingEntry(std::string("gültige Ratendaten (die letzte Rate liegt vor der nächsten)") + kOhneLaufzeit);
            return;
        }
        count = law::InstalmentCount(s, a, law::CountRounding::Up);
        Put(law::SpanFromInstalments(count, a), m_nLaufzeitJahre, m_nLaufzeitMonate, m_nLaufzeitTage);
    } else {
        const double n = CalcAnnuitaet(stichtag);
        k = ERBSNK_my_floor(n * 10 + 0.5) / 10;
        m_nLaufzeitJahre = static_cast<short>(std::min(ERBSNK_my_floor(k), 30000.0));
        hi = ERBSNK_my_floor((i + 0.5) * 2) * 0.5;
        lo = hi - 0.5;
        frac = i - lo;
        if (std::fabs(frac) < 1e-9) frac = 0;
    }

    // b. Deferral until the next instalment: only full periods count.
    double p = 0;
    if (!w.m_NaechsteRate.IsEmpty()) {
        const law::Span s = law::TermSpan(LawDate(stichtag), LawDate(w.m_NaechsteRate), law::DayCap::Capped);
        p = law::InstalmentCount(s, a, law::CountRounding::Down);
        if (p > 0) Put(law::SpanFromInstalments(p, a), m_nAufschubJahre, m_nAufschubMonate, m_nAufschubTage);
    }

    double n = m_Nennbetrag;
    // c. Interest-free equal instalments: the sum of the discounted instalments (§ 13 Abs. 1 BewG).
    if (i == 0 && m_nLaufzeitJahre > 0 && !annuitaet) {
        m_nBewertung = kUnverzinslich;
        m_Faktor = GetVervielfaeltiger(m_nLaufzeitJahre, m_nLaufzeitMonate, m_nLaufzeitTage);
        m_Wert = a * h * m_Faktor;
        if (p > 0) {
            m_FaktorAufschub = GetAbzinsung(m_nAufschubJahre, m_nAufschubMonate, m_nAufschubTage);
            m_Wert = m_FaktorAufschub * m_Wert;
        }
        return;
    }

    const bool low = i < 3 && m_nLaufzeitJahre > 3;
    const bool high = i > 9 && m_nLaufzeitJahre > 3;
    if (!low && !high) {
        // 3 % to 9 %, or at most three years: the nominal amount stays. Equal instalments without
        // one keep the entered 0, which is not the claim's value: that is reported.
        if (!annuitaet && n == 0 && count > 0) NoteMissingEntry("Nennbetrag der Ratentilgung; angesetzt ist der Wert 0");
        return;
    }
    const double diff = low ? 3 - i : i - 9;
    m_nBewertung = low ? kNiedrigverzinslich : kHochverzinslich;

    // d./e. Interest difference D of the repayment phase.
    double d = 0;
    if (!annuitaet) {
        // Without an entered nominal amount it is the sum of the instalments, also when the
        // interest difference is left out below for a missing table value.
        if (n == 0) {
            n = count * h;
            m_Nennbetrag = n;
            m_Wert = n;
        }
        m_Faktor = GetMultiplikatorBarwert(m_nLaufzeitJahre, m_nLaufzeitMonate, m_nLaufzeitTage);
        if (m_bTabellenwertFehlt) return;
        d = diff * n / 100 * m_Faktor;
    } else if (m_nLaufzeitJahre < 100) {
        const law::ZinsTabelle t = low ? law::ZinsTabelle::Niedrig : law::ZinsTabelle::Hoch;
        const double base = low ? 0 : 9;  // column c reads the rate base + (c + 1) / 2
        const int y = m_nLaufzeitJahre;
        std::string missing;
        double value = 0;
        if (frac == 0) {
            const int c = static_cast<int>(2 * (i - base) - 1);
            double t0 = 0, t1 = 0;
            if (!Cell(t, y, c, t0, missing) || !Cell(t, y + 1, c, t1, missing)) {
                NoteMissing(missing);
                return;
            }
            value = t0 - (t0 - t1) * (k - y);
        } else {
            // Between two rate columns: interpolate each row by the rate, then by the term.
            const int c = static_cast<int>(2 * (lo - base) - 1);
            double va = 0, vb = 0;
            for (int row : {y, y + 1}) {
                double x0 = 0, x1 = 0;
                if (!Cell(t, row, c, x0, missing) || !Cell(t, row, c + 1, x1, missing)) {
                    NoteMissing(missing);
                    return;
                }
                (row == y ? va : vb) = Round3(x0 - 2 * (x0 - x1) * frac);
            }
            value = va - (k - y) * (va - vb);
        }
        m_Faktor = Round3(value);
        d = a * h * m_Faktor;
    }
    m_ZinsdifferenzTilgung = d;
    double total = d;
    if (p > 0) {
        m_Faktor = GetAbzinsung(m_nAufschubJahre, m_nAufschubMonate, m_nAufschubTage);
        m_FaktorAufschub = GetVervielfaeltiger(m_nAufschubJahre, m_nAufschubMonate, m_nAufschubTage);
        m_ZinsdifferenzTilgung = d * m_Faktor;
        m_ZinsdifferenzAufschub = diff * n / 100 * m_FaktorAufschub;
        total = m_ZinsdifferenzTilgung + m_ZinsdifferenzAufschub;
    }
    if (low) {
        m_Zinsverlust = total;
        m_Wert = n - total;
    } else {
        m_Zinsgewinn = total;
        m_Wert = n + total;
    }
}
