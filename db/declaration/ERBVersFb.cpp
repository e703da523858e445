// Pension entitlement record and its capital value (§§ 13, 14 BewG with Anlage 9a): a fixed
// term reads the annuity table, a lifelong entitlement the § 14 Abs. 1 multipliers of its
// persons, an indefinite or perpetual one the multiple of § 13 Abs. 2 BewG (9.3 and 18.6, before
// 2009 9 and 18); a minimum term raises the
// multiplier, a maximum term caps it (§ 13 Abs. 1 Satz 2 BewG); the result is discounted at
// 5.5 % to the next instalment and rounded down to whole euros.
#include "ERBVersFb.h"

#include <atomic>
#include <cmath>
#include <optional>

#include "law/DauerTables.h"
#include "law/FactorTables.h"
#include "law/LifeTables.h"
#include "law/Rechtsperiode.h"
#include "law/Rounding.h"
#include "law/TermSpan.h"

KV_DEFINE_RECORD(ERBVersFb, 1, ERBVersFb_LAYOUT)

namespace {

// Span from `from` to `to` in instalments a year `perYear`, counted up (every begun period of a
// term) or down (only full periods of the discount). A span that ends before it starts counts
// as none: a term already over adds nothing, and a negative year count must not read the table's
// last entry.
law::Span InstalmentSpan(const PtDate& from, const PtDate& to, int perYear, law::CountRounding rounding) {
    law::Span span = law::TermSpan(LawDate(from), LawDate(to));
    if (span.years < 0) return {};
    const double count = law::InstalmentCount(span, perYear, rounding);
    if (count <= 0) return {};
    return law::SpanFromInstalments(count, perYear);
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

std::atomic<long long> g_PersonenGelesen{0};

}  // namespace

long long ERBVersFb::PersonenGelesen() { return g_PersonenGelesen.load(std::memory_order_relaxed); }

double ERBVersFb::GetVervielfaeltiger(short years, short months, short days) { return law::Vervielfaeltiger(years, months, days); }

double ERBVersFb::GetAbzinsung(short years, short months, short days) { return law::Abzinsung(years, months, days); }

void ERBVersFb::Calc(PtDate valuationDate, ERBErben* /*heir*/) {
    m_CalcFehler.clear();
    m_Lesefehler = benvar::Status::Ok();
    const double kapitalwertVorher = m_Kapitalwert, multiplikatorVorher = m_Multiplikator;
    m_Multiplikator = 0;

    // A value fixed by the user, or else a lump sum, is the capital value as it stands.
    if (m_KapitalwertManuell != 0) {
        m_Kapitalwert = m_KapitalwertManuell;
        return;
    }
    if (m_Einmalbetrag != 0) {
        m_Kapitalwert = m_Einmalbetrag;
        return;
    }

    const int perYear = m_nAnzahlRaten;
    auto termFactor = [&](const PtDate& from, const PtDate& to) {
        const law::Span s = InstalmentSpan(from, to, perYear, law::CountRounding::Up);
        return law::Vervielfaeltiger(s.years, s.months, s.days);
    };

    // Base multiplier of the duration kind; none for a kind not (yet) chosen.
    bool haveBase = true;
    double m = 0;
    const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(m_wLaufzeit);
    if (!laufzeit) {
        m_CalcFehler = "Laufzeit des Bezugs (gespeicherter Wert " + wahl::WortText(m_wLaufzeit) +
                       " ist beschädigt: weder lebenslänglich noch Zeitrente, unbestimmt oder immerwährend)";
        m_Kapitalwert = 0;
        return;
    }
    switch (*laufzeit) {
        case kLebenslang:
            haveBase = LifelongFactor(valuationDate, m);
            break;
        case kZeitrente:
            m = termFactor(m_NaechsteRate, m_LetzteRate);
            break;
        case kUnbestimmt:
        case kImmerwaehrend: {
            // § 13 Abs. 2 BewG in the version of the valuation date.
            const law::Dauer dauer = *laufzeit == kImmerwaehrend ? law::Dauer::Immerwaehrend : law::Dauer::Unbestimmt;
            const law::TableValue v = law::DauerVervielfaeltiger(dauer, LawDate(valuationDate), m_nOptionRecht2009 != 0);
            if (!v.found) m_CalcFehler = v.missing;
            m = v.value;
            break;
        }
        default:
            // Without a duration kind there is no value; leaving the old one would discount it
            // again on every call.
            m_Kapitalwert = 0;
            return;
    }
    if (!m_Lesefehler.ok()) {
        // A person that cannot be read may be the one whose death ends the entitlement: no
        // value is made from the others.
        m_Kapitalwert = kapitalwertVorher;
        m_Multiplikator = multiplikatorVorher;
        return;
    }
    if (!m_CalcFehler.empty()) {
        m_Kapitalwert = 0;
        return;
    }

    if (*laufzeit != kImmerwaehrend) {
        // A guaranteed minimum term raises the multiplier; a lifelong entitlement without
        // persons is valued by its minimum term alone.
        if (antwort::Ja<&ERBVersFb::m_bMindestlaufzeit>(*this)) {
            const double min = termFactor(valuationDate, m_MindestlaufzeitBis);
            if (!haveBase || min > m) m = min;
            haveBase = true;
        }
        // A maximum term limits it: the benefit ends at the latest then (§ 13 Abs. 1 BewG; for a
        // lifelong benefit, the lower of the two values).
        if (antwort::Ja<&ERBVersFb::m_bHoechstlaufzeit>(*this) && haveBase) {
            const double max = termFactor(valuationDate, m_HoechstlaufzeitBis);
            if (max < m) m = max;
        }
    }
    m_Multiplikator = haveBase ? m : 0;
    double value = Finite(m_Jahreswert * m_Multiplikator);

    // Discount to the next instalment; only full instalment periods count.
    const law::Span d = InstalmentSpan(valuationDate, m_NaechsteRate, perYear, law::CountRounding::Down);
    if (d.years > 0 || d.months > 0 || d.days > 0) value *= law::Abzinsung(d.years, d.months, d.days);

    m_Kapitalwert = Finite(ERBSNK_my_floor(value));
}

std::string ERBVersFb::FehlenderTabellenwert(PtDate valuationDate) {
    // Only the persons' § 14 multipliers can be missing: the other factors come from formulas.
    if (m_KapitalwertManuell != 0 || m_Einmalbetrag != 0 || !wahl::Ist(m_wLaufzeit, kLebenslang)) return {};
    const law::Date day = LawDate(valuationDate);
    m_Lesefehler = benvar::Status::Ok();
    for (int i = 0;; ++i) {
        ERBSNKWkBezuegePerson* p = nullptr;
        if (!NaechstePerson(i, p)) break;
        if (!p) continue;
        const bool male = p->m_bGeschlecht == 0;
        const int age = law::CompletedAge(LawDate(p->m_Geburtstag), day);
        GibZurueck(p);
        const law::TableValue v = law::LifelongMultiplier(day, male, age, m_nOptionRecht2009 != 0);
        if (!v.found) return v.missing;
    }
    return {};
}

void ERBVersFb::GibZurueck(ERBSNKWkBezuegePerson* p) {
    if (!m_bPersonenEntwurf) m_objSetERBSNKWkBezuegePerson.Unget(p);
}

bool ERBVersFb::NaechstePerson(int i, ERBSNKWkBezuegePerson*& p) {
    if (m_bPersonenEntwurf) {
        p = i >= 0 && static_cast<size_t>(i) < m_PersonenEntwurf.size() ? m_PersonenEntwurf[static_cast<size_t>(i)] : nullptr;
        return p != nullptr;
    }
    const int rc = m_objSetERBSNKWkBezuegePerson.Get(p, i);
    if (rc == 0) {
        g_PersonenGelesen.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    p = nullptr;
    if (rc != kMapSetEnde) m_Lesefehler = m_objSetERBSNKWkBezuegePerson.ReadErrorFor(rc);
    return false;
}

bool ERBVersFb::LifelongFactor(PtDate valuationDate, double& out) {
    const law::Date day = LawDate(valuationDate);
    bool any = false;
    for (int i = 0;; ++i) {
        ERBSNKWkBezuegePerson* p = nullptr;
        if (!NaechstePerson(i, p)) {
            if (!m_Lesefehler.ok()) return false;
            break;
        }
        if (!p) continue;  // marked for deletion
        const bool male = p->m_bGeschlecht == 0;
        const int age = law::CompletedAge(LawDate(p->m_Geburtstag), day);
        GibZurueck(p);

        const law::TableValue v = law::LifelongMultiplier(day, male, age, m_nOptionRecht2009 != 0);
        if (!v.found) {
            m_CalcFehler = v.missing;
            return false;
        }
        // With several persons, the first death (smallest) or the last (largest) ends it; a
        // stored word that says neither is named, not read as either.
        const std::optional<gespeichert::Bezugsende> ende = wahl::Lies(m_bBezugsende);
        if (any && !ende) {
            m_CalcFehler = "Ende des Bezugs (gespeicherter Wert " + wahl::WortText(m_bBezugsende) +
                           " ist beschädigt: weder Tod des Erstversterbenden noch des Letztversterbenden)";
            return false;
        }
        if (!any)
            out = v.value;
        else if (*ende == gespeichert::Bezugsende::ErsterTod && v.value < out)
            out = v.value;
        else if (*ende == gespeichert::Bezugsende::LetzterTod && v.value > out)
            out = v.value;
        any = true;
    }
    return any;
}
