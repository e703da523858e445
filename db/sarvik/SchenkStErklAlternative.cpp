// The gift declaration alternative: the defaults of a new alternative with its main return record
// and its two person records, its name and the version comparison. Totals are in
// SchenkStErklAlternativeSummen.cpp.
#include "SchenkStErklAlternative.h"

#include "GespeicherteCodes.h"
#include "VersionMatch.h"
#include "law/Rechtsperiode.h"

KV_DEFINE_RECORD(SchenkStErklAlternative, 3, SchenkStErklAlternative_LAYOUT)

void SchenkStErklAlternative::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    // Only a new object gets defaults: loading never overwrites stored values, even zeros.
    if (IsNew()) initMembers();
}

void SchenkStErklAlternative::initMembers() {
    // The yes/no answers of the forms start open: nobody has answered them yet.
    m_BetragInEuro = 1;
    m_nSteuerpflicht.Setze(gespeichert::Steuerpflicht::Unbeschraenkt);
    m_VerwandVerhaeltnis = -1;
    if (!m_pObject) return;
    // A new declaration starts with its main return record and the records of both parties.
    PtBase* db = GetDatabase();
    if (!m_pobjSchenkSt1) m_pobjSchenkSt1 = new SchenkSt1(db);
    if (!m_pobjSchenker) m_pobjSchenker = new SchenkPerson(db);
    if (!m_pobjBeschenkter) m_pobjBeschenkter = new SchenkPerson(db);
}

PtString SchenkStErklAlternative::GetAlternativenBez() const {
    const auto* object = dynamic_cast<const StSteuerErklaerungsAlternative*>(m_pObject);
    return object ? object->GetAlternativenBez() : PtString();
}

int SchenkStErklAlternative::MatchVersion(const std::vector<int>& version) const { return kordavel::CompareVersion(m_Version, version); }
