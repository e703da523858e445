// Recurring benefits: the record, its sets and the capital value of §§ 13-16 BewG.
// Fixed terms read BewG Anlage 9a, lives the § 14 Abs. 1 BewG tables of the valuation date's
// period; the yearly value is capped at the used asset's value / 18.6 (§ 16 BewG).
#include "ERBSNKWkBezuege.h"

#include <algorithm>
#include <cmath>

#include "ERBAlterPerson.h"
#include "benvar/CTBetrag.h"
#include "law/DauerTables.h"
#include "law/FactorTables.h"
#include "law/LifeTables.h"
#include "law/Rechtsperiode.h"
#include "law/Rounding.h"
#include "law/TermSpan.h"

KV_DEFINE_RECORD(ERBSNKWkBezuege, 1, ERBSNKWkBezuege_LAYOUT)

void ERBSNKWkBezuege::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    ClearComputed();
}

namespace {

constexpr double kTypedZero = 0.0001;

double BezuegeFinite(double x) { return std::isfinite(x) ? x : 0.0; }
bool IsMale(unsigned short geschlecht) { return geschlecht == ERBSNKWkBezuegePerson::kMaennlich; }

// A span counted in instalment periods (a term counts begun periods, a deferral full ones) and
// converted back. Without instalments a year (nothing to count in) the span itself is the term.
law::Span InPeriods(const law::Span& s, int perYear, law::CountRounding r, double* count = nullptr) {
    if (perYear <= 0) {
        if (count) *count = s.InYears() > 0 ? 1 : 0;
        return s;
    }
    const double c = law::InstalmentCount(s, perYear, r);
    if (count) *count = c;
    return law::SpanFromInstalments(c, perYear);
}

}  // namespace

void ERBSNKWkBezuege::ClearComputed() {
    m_MultiplikatorPerson1 = m_MultiplikatorPerson2 = 0;
    m_KapitalwertBasis = 0;
    m_JahreswertUeber = 0;
    m_JahreswertAngesetzt = 0;
    m_KapitalwertVorAufschub = 0;
    m_FaktorAufschub = 1;
    m_bJahreswertUeberGetippteNull = 0;
    m_bTabellenwertFehlt = m_bAngabeFehlt = false;
    m_TabellenHinweis.clear();
}

void ERBSNKWkBezuege::NoteMissing(const std::string& what) {
    if (!m_bTabellenwertFehlt) m_TabellenHinweis = what;
    m_bTabellenwertFehlt = true;
}

void ERBSNKWkBezuege::NoteMissingEntry(const std::string& what) {
    if (!m_bTabellenwertFehlt) m_bAngabeFehlt = true;
    NoteMissing(what);
}

double ERBSNKWkBezuege::GetVervielfaeltiger(short jahre, short monate, short tage) { return law::Vervielfaeltiger(jahre, monate, tage); }

double ERBSNKWkBezuege::GetAbzinsung(short jahre, short monate, short tage) { return law::Abzinsung(jahre, monate, tage); }

int ERBSNKWkBezuege::GetERBSNKWkBezuegePerson(unsigned index, ERBSNKWkBezuegePerson*& person) {
    person = nullptr;
    const int i = static_cast<int>(std::min(index, 0x7FFFFFFFu));
    for (;;) {
        const int r = m_objSetERBSNKWkBezuegePerson.Get(person, i);
        if (r == 0 && !person) {
            // A person marked as deleted: remove it and look at what moved up.
            if (m_objSetERBSNKWkBezuegePerson.Delete() != 0) return -1;
            continue;
        }
        if (r == 0) {
            // The view stays shared with the set (which frees it); only the object ref is given back.
            person->Remember();
            m_objSetERBSNKWkBezuegePerson.Unget(person);
            return 0;
        }
        if (i < m_objSetERBSNKWkBezuegePerson.GetNum()) return r;
        MapBase* neu = nullptr;
        if (m_objSetERBSNKWkBezuegePerson.CreateNewMap(neu, true, true) != 0 || !neu) return r;
        person = static_cast<ERBSNKWkBezuegePerson*>(neu);
        return -2005;
    }
}

void ERBSNKWkBezuege::Calc(const PtDate& stichtag, ERBVerteilungsLauf* lauf) {
    Bewerte(stichtag);
    if (!m_Lesefehler.ok()) return;  // a person could not be read: the item keeps its value

    // Typed-zero flag of the survivor's yearly value, kept under its own name in the member list.
    if (ValidMemberList()) {
        MapFlags flags;
        flags.m_wFlags[0] = m_bJahreswertUeberGetippteNull ? kMemberFlagGetippteNull : 0;
        AddFlags(StDataExchange::ActionRefresh, GetMemberList(), flags, 0, "m_JahreswertUeber", &m_JahreswertUeber, FT_BETRAG);
    }

    // 9. The value enters the estate through the referenced item.
    m_Lesefehler = erbvg::WertInGegenstand(m_odERBVermoegensgegenstand, m_Kapitalwert, lauf);
}

void ERBSNKWkBezuege::PruefeFehlwert(const PtDate& stichtag) {
    const double kapitalwert = m_Kapitalwert, multiplikator = m_Multiplikator, maximalwert = m_Maximalwert;
    const PtString name = m_NamePersonLebensdauer;
    Bewerte(stichtag);
    m_Kapitalwert = kapitalwert;
    m_Multiplikator = multiplikator;
    m_Maximalwert = maximalwert;
    m_NamePersonLebensdauer = name;
}

void ERBSNKWkBezuege::Bewerte(const PtDate& stichtag) {
    ClearComputed();
    m_Lesefehler = benvar::Status::Ok();
    const double kapitalwertVorher = m_Kapitalwert, multiplikatorVorher = m_Multiplikator;
    m_Multiplikator = 0;
    m_NamePersonLebensdauer = "";

    if (m_KapitalwertManuell != 0) {
        // A capital value typed by hand is the whole of it, also for the persons' shares a
        // deferral is reckoned on.
        m_Kapitalwert = m_KapitalwertManuell;
        m_KapitalwertBasis = m_KapitalwertManuell;
    } else {
        const law::Date st = LawDate(stichtag);
        const int a = m_nAnzahlRaten;

        // 3. Base multiplier by the kind of term; a damaged word names no kind and gives none.
        const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(m_wLaufzeit);
        if (!laufzeit)
            NoteMissingEntry("Laufzeit des Bezugs (gespeicherter Wert " + wahl::WortText(m_wLaufzeit) +
                             " ist beschädigt: weder lebenslänglich noch befristet, unbestimmt oder immerwährend)");
        switch (laufzeit.value_or(gespeichert::Laufzeit::Offen)) {
            case kBefristet: {
                // Without the term's dates there is no multiplier (an empty date would count from
                // the year 0 and give the perpetual 18.6): reported, the value stays 0.
                law::Span term;
                if (!RatenLaufzeit(term)) break;
                const law::Span s = InPeriods(term, a, law::CountRounding::Up);
                const double f = GetVervielfaeltiger(s.years, s.months, s.days);
                if (f > 0) m_Multiplikator = f;
                break;
            }
            case kLebenslang:
                MultiplikatorLebenslang(stichtag);
                if (!m_Lesefehler.ok()) {
                    // A person that cannot be read may be the one whose death ends the benefit:
                    // no value is made from the others, and the item keeps its value.
                    m_Kapitalwert = kapitalwertVorher;
                    m_Multiplikator = multiplikatorVorher;
                    return;
                }
                break;
            case kUnbestimmt:
            case kImmerwaehrend: {
                // § 13 Abs. 2 BewG in the version of the valuation date.
                const law::Dauer dauer = *laufzeit == kImmerwaehrend ? law::Dauer::Immerwaehrend : law::Dauer::Unbestimmt;
                const law::TableValue v = law::DauerVervielfaeltiger(dauer, st, m_nOptionRecht2009 != 0);
                if (v.found)
                    m_Multiplikator = v.value;
                else
                    NoteMissing(v.missing);
                break;
            }
            default:
                break;
        }

        // 4. Minimum term (§ 14 Abs. 1 with § 13 Abs. 1 BewG): the fixed-term multiplier when higher.
        if (antwort::Ja<&ERBSNKWkBezuege::m_bMindestlaufzeit>(*this)) {
            const double f = TermMultiplier(st, m_MindestlaufzeitBis, a);
            if (f > m_Multiplikator) {
                m_Multiplikator = f;
                // Raises each person's multiplier to the minimum; never lowers one.
                if (f > m_MultiplikatorPerson1) m_MultiplikatorPerson1 = f;
                if (f > m_MultiplikatorPerson2) m_MultiplikatorPerson2 = f;
            }
        }
        // 5. Maximum term (§ 13 Abs. 1 Satz 2 BewG): no multiplier above the fixed-term one.
        if (antwort::Ja<&ERBSNKWkBezuege::m_bHoechstlaufzeit>(*this)) {
            const double f = TermMultiplier(st, m_HoechstlaufzeitBis, a);
            m_Multiplikator = std::min(m_Multiplikator, f);
            m_MultiplikatorPerson1 = std::min(m_MultiplikatorPerson1, f);
            m_MultiplikatorPerson2 = std::min(m_MultiplikatorPerson2, f);
        }

        // 6. Yearly value and the § 16 BewG cap.
        const bool jTyped = m_JahreswertManuell != 0 || GetGetippteNullFlag("m_JahreswertManuell") != 0;
        double j = 0;
        if (jTyped) {
            j = m_JahreswertManuell == kTypedZero ? 0 : m_JahreswertManuell;
        } else {
            j = a * m_HoeheDerRate;
            if (m_Gesamtflaeche != 0) j = j * m_FlaecheBelastet / m_Gesamtflaeche;
        }
        // § 16 BewG: at most the asset's value divided by 18.6. Rounded down to the cent, never
        // up, so that 18.6 yearly values never exceed the value of the asset they burden.
        m_Maximalwert = BezuegeFinite(CTBetrag(m_WGSteuerwert / 18.6).dAbRunden(2));
        if (m_Maximalwert != 0 && (j > m_Maximalwert || j == 0)) j = m_Maximalwert;
        m_JahreswertAngesetzt = j;

        // 7. Capital value, and the survivor's part when the benefit continues to the survivor.
        m_Kapitalwert = m_Multiplikator * j;
        m_KapitalwertBasis = m_Kapitalwert;
        // Two lives: a stored word that says neither death is named, and only the common part
        // up to the first death is valued, never the survivor's part on a guess.
        if (m_MultiplikatorPerson2 != 0 && !wahl::Lies(m_bBezugsende))
            NoteMissingEntry("Ende des Bezugs (gespeicherter Wert " + wahl::WortText(m_bBezugsende) +
                             " ist beschädigt: weder Tod des Erstversterbenden noch des Letztversterbenden); angesetzt ist nur der "
                             "gemeinsame Teil");
        if (wahl::Ist(m_bBezugsende, gespeichert::Bezugsende::LetzterTod)) {
            double u = 0;
            if (GetGetippteNullFlag("m_JahreswertUeberManuell") != 0) {
                u = m_JahreswertUeberManuell == kTypedZero ? 0 : m_JahreswertUeberManuell;
                m_bJahreswertUeberGetippteNull = 1;
            } else if (m_JahreswertUeberManuell != 0) {
                u = m_JahreswertUeberManuell;
            } else {
                u = m_JahreswertManuell == kTypedZero ? 0 : m_JahreswertManuell;
                m_bJahreswertUeberGetippteNull = GetGetippteNullFlag("m_JahreswertManuell");
            }
            if (m_Maximalwert != 0 && (u > m_Maximalwert || u == 0)) u = m_Maximalwert;
            m_JahreswertUeber = u;
            const double diff = std::fabs(m_MultiplikatorPerson1 - m_MultiplikatorPerson2);
            if (m_MultiplikatorPerson2 != 0 && diff != 0) m_Kapitalwert += diff * u;
        }

        // 8. Rounding, and the deferral until the first instalment (§ 12 Abs. 3 BewG).
        m_Kapitalwert = CTBetrag(BezuegeFinite(m_Kapitalwert)).dKaufmaennischRunden(0);
        m_KapitalwertVorAufschub = m_Kapitalwert;
        const law::Span aufschub = law::TermSpan(st, LawDate(m_NaechsteRate));
        double p = 0;
        const law::Span ps = InPeriods(aufschub, a, law::CountRounding::Down, &p);
        if (p > 0 && !m_NaechsteRate.IsEmpty()) {
            m_FaktorAufschub = GetAbzinsung(ps.years, ps.months, ps.days);
            m_Kapitalwert = m_FaktorAufschub * m_Kapitalwert;
        }
        m_Kapitalwert = CTBetrag(BezuegeFinite(m_Kapitalwert)).dAbRunden(0);
        m_KapitalwertBasis = CTBetrag(BezuegeFinite(m_KapitalwertBasis)).dAbRunden(0);
    }
    m_Kapitalwert = BezuegeFinite(m_Kapitalwert);
    m_Multiplikator = BezuegeFinite(m_Multiplikator);
}

// The span from the next to the last instalment; false (reported) when a date is missing or the
// last instalment lies before the next.
bool ERBSNKWkBezuege::RatenLaufzeit(law::Span& term) {
    const std::string ohneLaufzeit = "; die Laufzeit der befristeten Leistung ist nicht bestimmbar";
    const bool ohneNaechste = m_NaechsteRate.IsEmpty(), ohneLetzte = m_LetzteRate.IsEmpty();
    if (ohneNaechste || ohneLetzte) {
        const char* was = ohneNaechste && ohneLetzte ? "der nächsten und der letzten Rate"
                          : ohneNaechste             ? "der nächsten Rate"
                                                     : "der letzten Rate";
        NoteMissingEntry(std::string("Datum ") + was + ohneLaufzeit);
        return false;
    }
    term = law::TermSpan(LawDate(m_NaechsteRate), LawDate(m_LetzteRate));
    if (term.years < 0) {
        NoteMissingEntry("gültige Ratendaten (die letzte Rate liegt vor der nächsten)" + ohneLaufzeit);
        return false;
    }
    return true;
}

// Anlage 9a multiplier for the term from the valuation date to `bis`; 0 once `bis` has passed.
double ERBSNKWkBezuege::TermMultiplier(const law::Date& stichtag, const PtDate& bis, int perYear) {
    law::Span s = law::TermSpan(stichtag, LawDate(bis));
    if (s.years < 0) s = {};
    const law::Span t = InPeriods(s, perYear, law::CountRounding::Up);
    return GetVervielfaeltiger(t.years, t.months, t.days);
}

// § 14 Abs. 1 BewG multiplier of one person, or 0 (reported) when it cannot be read.
double ERBSNKWkBezuege::PersonMultiplier(const PtDate& stichtag, const ERBSNKWkBezuegePerson& p) {
    if (stichtag.IsEmpty() || p.m_Geburtstag.IsEmpty()) {
        NoteMissing("Person '" + p.m_Name.Str() + "': Geburtstag oder Stichtag fehlt");
        return 0;
    }
    // Completed age; a birthday after the valuation date counts as age 0, not as the oldest age.
    const int age = std::min(law::CompletedAge(LawDate(p.m_Geburtstag), LawDate(stichtag)), 100);
    const law::TableValue v = law::LifelongMultiplier(LawDate(stichtag), IsMale(p.m_bGeschlecht), age, m_nOptionRecht2009 != 0);
    if (!v.found) {
        NoteMissing(v.missing);
        return 0;
    }
    return v.value;
}

// For life: the lower multiplier of at most two persons (the benefit ends with the first
// death), or for a benefit continuing to the survivor the person with the higher one is named.
void ERBSNKWkBezuege::MultiplikatorLebenslang(const PtDate& stichtag) {
    int visited = 0;
    const bool entwurf = m_bPersonenEntwurf;
    for (int i = 0; i < 2; ++i) {
        ERBSNKWkBezuegePerson* p = nullptr;
        if (entwurf) {
            p = m_pPersonenEntwurf[i];
        } else {
            const int rc = m_objSetERBSNKWkBezuegePerson.Get(p, i);
            if (rc == kMapSetEnde) break;
            if (rc != 0) {
                m_Lesefehler = m_objSetERBSNKWkBezuegePerson.ReadErrorFor(rc);
                return;
            }
        }
        if (!p) break;
        const double m = PersonMultiplier(stichtag, *p);
        if (i == 0) {
            m_NamePersonLebensdauer = p->m_Name;
            m_Multiplikator = m;
        } else {
            m_MultiplikatorPerson1 = m_Multiplikator;
            m_MultiplikatorPerson2 = m;
            const bool nameLower = wahl::Ist(m_bBezugsende, gespeichert::Bezugsende::ErsterTod) && m < m_Multiplikator;
            const bool nameHigher = wahl::Ist(m_bBezugsende, gespeichert::Bezugsende::LetzterTod) && m > m_Multiplikator;
            if (m != 0 && (nameLower || nameHigher)) m_NamePersonLebensdauer = p->m_Name;
            if (m != 0 && m < m_Multiplikator) m_Multiplikator = m;
        }
        if (!entwurf) m_objSetERBSNKWkBezuegePerson.Unget(p);
        ++visited;
    }
    if (visited == 0 && m_Alter > 0) {
        // An older record holding only the age: the person who has that age on the valuation
        // date, of the sex the record's flag gives (its coding is the inverse of a person's).
        if (stichtag.IsEmpty()) {
            NoteMissing("Lebenslange Leistung: Stichtag fehlt");
            return;
        }
        const PtDate geburtstag = ERBGeburtstagAusAlter(m_Alter, stichtag);
        const int age = std::min(law::CompletedAge(LawDate(geburtstag), LawDate(stichtag)), 100);
        const law::TableValue v =
            law::LifelongMultiplier(LawDate(stichtag), IsMale(ERBGeschlechtAusAlterSatz(m_bGeschlecht)), age, m_nOptionRecht2009 != 0);
        if (v.found)
            m_Multiplikator = v.value;
        else
            NoteMissing(v.missing);
        return;
    }
    if (visited == 0) NoteMissing("Lebenslange Leistung ohne Person: kein Vervielfältiger");
}

unsigned short ERBSNKWkBezuege::GetBarwert(double& betrag, const PtDate& stichtag, const ERBSNKWkBezuegePerson* person) {
    m_bTabellenwertFehlt = m_bAngabeFehlt = false;
    m_TabellenHinweis.clear();
    const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(m_wLaufzeit);
    if (!laufzeit) {
        NoteMissingEntry("Laufzeit des Bezugs (gespeicherter Wert " + wahl::WortText(m_wLaufzeit) + " ist beschädigt)");
        return 0;
    }
    switch (*laufzeit) {
        case kLebenslang: {
            if (!person) {
                NoteMissing("Lebenslange Leistung ohne Person: keine Lebenserwartung");
                return 0;
            }
            if (person->m_Geburtstag.IsEmpty()) {
                NoteMissing("Person '" + person->m_Name.Str() + "': Geburtstag fehlt");
                return 0;
            }
            const int age = law::CompletedAge(LawDate(person->m_Geburtstag), LawDate(stichtag));
            const bool male = IsMale(person->m_bGeschlecht);
            int years = 0, months = 0;
            if (law::Vor(law::Periode::Recht2009, stichtag, law::LeeresDatum::AltesRecht) && m_nOptionRecht2009 == 0) {
                const law::TableValue v = law::WholeYearLifeExpectancy(male, age);
                if (!v.found) {
                    NoteMissing(v.missing);
                    return 0;
                }
                years = static_cast<int>(v.value);
            } else {
                const law::TableValue v = law::LifeExpectancy(LawDate(stichtag), male, std::min(age, 100), m_nOptionRecht2009 != 0);
                if (!v.found) {
                    NoteMissing(v.missing);
                    return 0;
                }
                years = static_cast<int>(v.value);
                months = static_cast<int>((v.value - years) * 12);
            }
            if (!wahl::Ist(m_bBezugsende, gespeichert::Bezugsende::LetzterTod) || years > 0 || months > 0)
                betrag = BezuegeFinite(betrag * law::AbzinsungGenau(years, months, 0));
            return 1;
        }
        case kBefristet: {
            // The burden ends with the period of its last use: the term its capital value counts
            // (ten yearly uses are ten years, not the nine from the first to the last).
            law::Span term;
            if (!RatenLaufzeit(term)) return 0;
            const law::Span s = InPeriods(term, m_nAnzahlRaten, law::CountRounding::Up);
            betrag = BezuegeFinite(betrag * law::AbzinsungGenau(s.years, s.months, s.days));
            return 1;
        }
        case kUnbestimmt:
        case kImmerwaehrend:
            return 0;
        default:
            return 1;
    }
}
