// The main return record: construction, the cost sums and the value of the funeral-cost item.
#include "ERBSt1.h"

#include <cmath>

#include "law/DauerTables.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"
#include "law/Waehrung.h"

KV_DEFINE_RECORD(ERBSt1, 1, ERBSt1_LAYOUT)

void ERBSt1::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (IsNew()) initMembers();
    BerechnenSummen();
}

namespace erbst1 {

bool IsGetippteNull(double v) { return std::fabs(v - 0.0001) < 0.000001; }

bool ErbfallkostenPauschbetrag(unsigned short bEuro, const PtDate& datum, double& betrag, std::string& fehlt) {
    const law::TableValue v = law::Gesetzesbetrag(law::Groesse::ErbfallkostenPauschbetrag, LawDate(datum), bEuro != 0);
    betrag = v.value;
    fehlt = v.missing;
    return v.found;
}

double ErbfallkostenWert(double summeErbfallkosten, double pauschbetrag, double dAbzug) {
    const double rest = pauschbetrag - dAbzug;
    double wert = rest > summeErbfallkosten ? rest : summeErbfallkosten;
    // The item stands for deductible costs (§ 10 Abs. 5 Nr. 3 ErbStG). Refunds reduce the costs,
    // and what the acquirers bear themselves uses up the lump sum, but neither turns the costs
    // into an acquisition: the item never goes below 0.
    if (!(wert > 0.0)) wert = 0.0;
    return wert;
}

}  // namespace erbst1

namespace {
double OhneGetippteNull(double v) { return erbst1::IsGetippteNull(v) ? 0.0 : v; }
}  // namespace

void ERBSt1::initMembers() {
    // Nobody has answered these questions yet. Their forms once stored "nein" as 0, which the
    // records stored then keep; in a record made now 0 is no answer.
    m_nAntwortStand = antwort::kStandNullIstOffen;
    m_Grabpflegekosten = 0.0;
    m_SummeErbfallkosten = 0.0;
    m_Faelligkeit = PtDate();
}

void ERBSt1::BerechnenSummen(const PtDate& stichtag) {
    // A table that failed its load check gives no multiple: the computation reports that table
    // and marks its result provisional.
    const law::TableValue faktor = law::DauerVervielfaeltiger(law::Dauer::Unbestimmt, LawDate(stichtag), m_nOptionRecht2009 != 0);
    m_Grabpflegekosten = OhneGetippteNull(m_GrabpflegekostenJahr) * faktor.value;
    // Left to right, unrounded; typed zeros count as 0, the capitalised grave care tested again.
    m_SummeErbfallkosten = OhneGetippteNull(m_Grabsteinkosten) + OhneGetippteNull(m_Bestattungskosten) +
                           OhneGetippteNull(m_Grabpflegekosten) + OhneGetippteNull(m_Nachlassregelungskosten) -
                           OhneGetippteNull(m_KostenersatzKrankenkasse);
}

unsigned short ERBSt1::Berechnen(unsigned short bEuro, double dAbzug) {
    benvar::Status status;
    Berechnen(bEuro, dAbzug, status);
    return 1;
}

int ERBSt1::Berechnen(unsigned short bEuro, double dAbzug, benvar::Status& status) {
    // Without a date the currency stands for its own period: the last day of the DM law, or the
    // newest law for euro.
    return Berechnen(bEuro, bEuro ? PtDate() : AlsPtDate(law::LetzterTagVor(law::Periode::Euro)), dAbzug, status);
}

int ERBSt1::Berechnen(unsigned short bEuro, const PtDate& datum, double dAbzug, benvar::Status& status) {
    BerechnenSummen(datum);
    auto item = m_odErbfallkosten.Fetch();
    if (item.Lesefehler()) {
        status = erbvg::GegenstandLesefehler(item.GetStatus());
        return kMapSetLesefehler;
    }
    if (!item) return 0;
    double pauschbetrag = 0;
    std::string fehlt;
    if (!erbst1::ErbfallkostenPauschbetrag(bEuro, datum, pauschbetrag, fehlt)) {
        // Without the lump sum the item's value is not known: it keeps its value.
        status = benvar::Status::Error(kMapSetLesefehler, "Pauschbetrag für Erbfallkosten nicht verfügbar: " + fehlt);
        return kMapSetLesefehler;
    }
    const double wert = erbst1::ErbfallkostenWert(m_SummeErbfallkosten, pauschbetrag, dAbzug);
    // A non-finite amount (from a non-finite `dAbzug` or cost) is never written; the item keeps
    // its value.
    if (std::isfinite(wert)) {
        status = erbvg::WertSetzen(*item, wert);
        if (!status.ok()) return kMapSetLesefehler;  // not stored: the item keeps its value
    }
    item->StoreMap(1, 0);
    return 0;
}
