// Building record: member list, construction and initialisation.
#include "ERBSNKGebaeude.h"

#include "ERBSNKGebaeudeTabellen.h"

KV_DEFINE_RECORD(ERBSNKGebaeude, 1, ERBSNKGebaeude_LAYOUT)

void ERBSNKGebaeude::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (IsNew()) initMembers();
    ResetWorkingValues();
    if (m_objSetERBSNKGebaeudeSonderfall.GetNum() < kSonderfaelle)
        AddSonderfaelle(kSonderfaelle - m_objSetERBSNKGebaeudeSonderfall.GetNum());
}

// No rooms: a flat is one the user adds ("Neue Wohnung"), never an empty row he did not make.
void ERBSNKGebaeude::initMembers() { AddSonderfaelle(kSonderfaelle); }

void ERBSNKGebaeude::AddSonderfaelle(int count) {
    PtBase* db = GetDatabase();
    if (!db) return;
    for (int i = 0; i < count; ++i) {
        auto* teil = new ERBSNKGebaeudeSonderfall(db);
        teil->StoreMap(1, 0);
        if (m_objSetERBSNKGebaeudeSonderfall.Append(teil) != 0) {
            delete teil;
            return;
        }
    }
}

void ERBSNKGebaeude::ResetWorkingValues() {
    m_AlterJahre = 0;
    m_AlterswertminderungProzent = 0;
    m_Vervielfaeltiger = 12.5;
    m_VervielfaeltigerMindestwert = 9.375;
    m_AusgangswertMiete = m_AlterswertminderungBetrag = m_WertNachAlterswertminderung = m_Mindestwert = m_Gebaeudewert = 0;
    m_AnzStufe1 = m_AnzStufe2 = m_AnzStufe3 = m_AnzStufe4 = m_AnzStufe5 = 0;
    m_GewichtStufe1 = m_GewichtStufe2 = m_GewichtStufe3 = m_GewichtStufe4 = m_GewichtStufe5 = 0;
    m_AnzMerkmale = 0;
    m_Regelherstellungskosten = 0;
    m_RegelherstellungskostenStufe1 = m_RegelherstellungskostenStufe2 = m_RegelherstellungskostenStufe3 = 0;
    m_RegelherstellungskostenStufe4 = m_RegelherstellungskostenStufe5 = 0;
    m_RegelherstellungskostenGarage = m_RegelherstellungskostenHochgarage = 0;
    m_RegelherstellungskostenTiefgarage = m_RegelherstellungskostenNfzgarage = 0;
    m_Gesamtnutzungsdauer = 0;
    m_Bodenwertanteil = 0;
    m_AlterGarage = m_AlterHochgarage = m_AlterTiefgarage = m_AlterNfzgarage = m_AlterCarport = 0;
    m_GesamtnutzungsdauerGarage = m_GesamtnutzungsdauerHochgarage = m_GesamtnutzungsdauerTiefgarage = 0;
    m_GesamtnutzungsdauerNfzgarage = m_GesamtnutzungsdauerCarport = 0;
    m_bTabellenwertFehlt = false;
    m_bEingabeUngueltig = false;
    m_Hinweise.clear();
}

double ERBSNKGebaeude::Anteil(law::Groesse g, const law::Date& regeln) {
    const law::TableValue v = law::Gesetzesanteil(g, regeln);
    if (!v.found) Fehlt(v.missing);
    return v.value;
}

void ERBSNKGebaeude::Hinweis(const std::string& text) {
    for (const auto& h : m_Hinweise)
        if (h == text) return;
    m_Hinweise.push_back(text);
}

void ERBSNKGebaeude::Fehlt(const std::string& text) {
    m_bTabellenwertFehlt = true;
    ++m_FehltMeldung.anzahl;
    m_FehltMeldung.text = text;
    Hinweis(text);
}

void ERBSNKGebaeude::Ungueltig(const std::string& text) {
    m_bEingabeUngueltig = true;
    ++m_UngueltigMeldung.anzahl;
    m_UngueltigMeldung.text = text;
    Hinweis(text);
}

int ERBSNKGebaeude::Hausausfuehrung() const {
    const auto a = wahl::Lies(m_Gebaeudeart);
    return a ? static_cast<int>(*a) : 0;
}

int ERBSNKGebaeude::Art2009(int* unterart) const {
    if (unterart) *unterart = Hausausfuehrung();
    if (m_ErfassungsListe != 2016) return m_ArtDerBebauung;
    int u = 0;
    const int art = Gebaeudeart2009Aus2016(m_ArtDerBebauung, Hausausfuehrung(), u);
    if (art < 0) return m_ArtDerBebauung;
    if (unterart) *unterart = u;
    return art;
}

int ERBSNKGebaeude::Art2016(int* unterart) const {
    if (unterart) *unterart = Hausausfuehrung();
    if (m_ErfassungsListe != 2009) return m_ArtDerBebauung;
    int u = 0;
    const int art = Gebaeudeart2016Aus2009(m_ArtDerBebauung, Hausausfuehrung(), u);
    if (art < 0) return m_ArtDerBebauung;
    if (unterart) *unterart = u;
    return art;
}

bool ERBSNKGebaeude::ArtZugeordnet(bool regeln2016) const {
    int u = 0;
    if (regeln2016) return m_ErfassungsListe != 2009 || Gebaeudeart2016Aus2009(m_ArtDerBebauung, Hausausfuehrung(), u) >= 0;
    return m_ErfassungsListe != 2016 || Gebaeudeart2009Aus2016(m_ArtDerBebauung, Hausausfuehrung(), u) >= 0;
}
