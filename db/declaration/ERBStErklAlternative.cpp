// The declaration alternative: construction, the defaults of a new alternative with its main
// return record and its funeral-cost item, and the version comparison. Totals are in
// ERBStErklAlternativeSummen.cpp, the maintenance of heirs and items in
// ERBStErklAlternativePflege.cpp.
#include "ERBStErklAlternative.h"

#include "GespeicherteCodes.h"
#include "VersionMatch.h"
#include "law/Rechtsperiode.h"

KV_DEFINE_RECORD(ERBStErklAlternative, 3, ERBStErklAlternative_LAYOUT)

void ERBStErklAlternative::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    // Only a new object gets defaults: loading never overwrites stored values, even zeros.
    if (IsNew()) initMembers();
    m_bBerechnungRecht2009 = 0;
    // The main return's cost sums capitalise the grave care by the law of the date of death.
    if (m_pobjERBSt1) m_pobjERBSt1->BerechnenSummen(m_Besteuerungszeitpunkt);
}

void ERBStErklAlternative::initMembers() {
    // The yes/no answers of the forms start open: nobody has answered them yet.
    m_BetragInEuro = 1;
    m_nSteuerpflicht.Setze(gespeichert::Steuerpflicht::Unbeschraenkt);
    if (m_pobjERBSt1 || !m_pObject) return;

    // A new declaration starts with its main return record and the funeral-cost item, which
    // begins at the lump sum of § 10 Abs. 5 Nr. 3 ErbStG.
    PtBase* db = GetDatabase();
    m_pobjERBSt1 = new ERBSt1(db);
    auto* kosten = new ERBVermoegensgegenstand(db);
    kosten->m_Bezeichnung = "Erbfallkosten";
    m_objSetERBVermoegensgegenstand.Append(kosten);
    m_pobjERBSt1->m_odErbfallkosten.SetReference(kosten);
    benvar::Status status;
    m_pobjERBSt1->Berechnen(m_BetragInEuro, m_Besteuerungszeitpunkt, 0.0, status);
}

int ERBStErklAlternative::MatchVersion(const std::vector<int>& version) { return kordavel::CompareVersion(m_Version, version); }

bool ERBStErklAlternative::IstRecht2009() const {
    // The 2009 law applies from 2009-01-01 on, and when no taxation date is entered.
    return law::Ab(law::Periode::Recht2009, m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}
