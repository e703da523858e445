// Building record: member list, construction and initialisation.
#include "ERBSNKGebaeude.h"

#include "ERBSNKGebaeudeTabellen.h"

// Prepares a building after an attach, collects the reports of its valuation and translates its
// type between the 2009 and 2016 lists. AfterExchange clears the working values and fills up the
// special-case lines. Fehlt and Ungueltig record gaps and bad input in flags, counters and
// m_Hinweise. Art2009, Art2016 and ArtZugeordnet build on the decoding in Gebaeudeart and
// Hausausfuehrung and depend on m_ErfassungsListe, which must be set before they are asked.
KV_DEFINE_RECORD(ERBSNKGebaeude, 1, ERBSNKGebaeude_LAYOUT)

void ERBSNKGebaeude::AfterExchange(StDataExchange* ctx) {
    // Other actions stop here, so they neither clear computed values nor add lines.
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (IsNew()) initMembers();
    ResetWorkingValues();
    // Tops up to 20: a stored building with 17 lines gets 3, while a new one that initMembers has
    // just filled gets none.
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
        // Until Append returns 0 the line belongs to this method, so a refused one is deleted and
        // the loop ends with fewer lines than asked for.
        if (m_objSetERBSNKGebaeudeSonderfall.Append(teil) != 0) {
            delete teil;
            return;
        }
    }
}

// Clears the flags and m_Hinweise but leaves the counters in m_FehltMeldung and m_UngueltigMeldung
// running, so compare them with an earlier reading, not with 0.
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

// v.value is returned even when nothing was found; the caller learns of the gap only through what
// Fehlt records.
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

// Counts before Hinweis drops repeats: the same text reported twice gives anzahl 2 but one entry
// in m_Hinweise.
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

// The row limit applies only to the 2009 list; with 2016 or 0 each number that decodes is returned
// as it is.
int ERBSNKGebaeude::Gebaeudeart() const {
    const auto a = wahl::Lies(m_ArtDerBebauung);
    if (!a) return kArtBeschaedigt;
    const int art = static_cast<int>(*a);
    // The 2009 list ends at row 34: a higher number was never one of its types.
    if (m_ErfassungsListe == 2009 && art >= kAnzahlGebaeudearten2009) return kArtBeschaedigt;
    return art;
}

// A damaged type has two causes, told apart by reading the word again: an undecodable word is
// shown as stored, a number beyond the 2009 list as that number.
std::string ERBSNKGebaeude::GebaeudeartText(int art) const {
    if (art != kArtBeschaedigt) return "Gebäudeart " + std::to_string(art);
    if (!wahl::Lies(m_ArtDerBebauung))
        return "Gebäudeart mit dem beschädigten Wert " + wahl::WortText(m_ArtDerBebauung) +
               " (keiner der Einträge der Auswahl, bitte neu wählen)";
    return "Gebäudeart " + std::to_string(wahl::Zahl(m_ArtDerBebauung));  // a number its list does not have
}

bool ERBSNKGebaeude::SetzeGebaeudeart(int art) {
    for (gespeichert::Gebaeudeart e : benvar::WahlWerte<gespeichert::Gebaeudeart>::kWerte)
        if (static_cast<int>(e) == art) {
            m_ArtDerBebauung.Setze(e);
            return true;
        }
    return false;
}

// Only entries of the 2016 list are mapped; 2009 and 0 return the stored number. The sub-type is
// preset to the stored one, so each early return still hands back a matching pair.
int ERBSNKGebaeude::Art2009(int* unterart) const {
    if (unterart) *unterart = Hausausfuehrung();
    const int gespeichert = Gebaeudeart();
    if (m_ErfassungsListe != 2016) return gespeichert;
    int u = 0;
    const int art = Gebaeudeart2009Aus2016(gespeichert, Hausausfuehrung(), u);
    if (art < 0) return gespeichert;
    if (unterart) *unterart = u;
    return art;
}

int ERBSNKGebaeude::Art2016(int* unterart) const {
    if (unterart) *unterart = Hausausfuehrung();
    const int gespeichert = Gebaeudeart();
    if (m_ErfassungsListe != 2009) return gespeichert;
    int u = 0;
    const int art = Gebaeudeart2016Aus2009(gespeichert, Hausausfuehrung(), u);
    // Without a counterpart the stored 2009 number comes back and looks like a mapped one;
    // ArtZugeordnet tells the two apart.
    if (art < 0) return gespeichert;
    if (unterart) *unterart = u;
    return art;
}

bool ERBSNKGebaeude::ArtZugeordnet(bool regeln2016) const {
    int u = 0;
    // A damaged type has no counterpart to look for: the valuation names it as such.
    if (Gebaeudeart() == kArtBeschaedigt) return true;
    // Only an entry from the other list needs the lookup: under the 2016 rules, lists 2016 and 0
    // give true at once, and list 2009 gives true when the mapping is not negative. The sub-type
    // in u is discarded.
    if (regeln2016) return m_ErfassungsListe != 2009 || Gebaeudeart2016Aus2009(Gebaeudeart(), Hausausfuehrung(), u) >= 0;
    return m_ErfassungsListe != 2016 || Gebaeudeart2009Aus2016(Gebaeudeart(), Hausausfuehrung(), u) >= 0;
}
