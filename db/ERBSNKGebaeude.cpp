// Building record: member list, construction and initialisation.
#include "ERBSNKGebaeude.h"

#include <utility>

// Assembles the building's member list by hand, because twelve of its members are elements of one
// array, and bases locating, exchange and registration on that single list. Construction attaches
// first, then gives a new record its rooms and special-case parts, and resets the working values.
// Fehlt and Ungueltig each raise their own flag and share the note list of Hinweis;
// ResetWorkingValues clears all three.
KV_DEFINE_COMPANIONS(ERBSNKGebaeude)

namespace {

// The index is a template argument, so each array element gets its own function that needs only
// the record. The cast is valid only for an ERBSNKGebaeude.
template <int I>
void* AusstattungAddr(MapBase& m) {
    return &static_cast<ERBSNKGebaeude&>(m).m_Ausstattung[I];
}

template <int... I>
void AddAusstattung(std::vector<kordavel::MemberDef>& members, std::integer_sequence<int, I...>) {
    static const char* const kNames[] = {"m_Ausstattung[0]", "m_Ausstattung[1]", "m_Ausstattung[2]",  "m_Ausstattung[3]",
                                         "m_Ausstattung[4]", "m_Ausstattung[5]", "m_Ausstattung[6]",  "m_Ausstattung[7]",
                                         "m_Ausstattung[8]", "m_Ausstattung[9]", "m_Ausstattung[10]", "m_Ausstattung[11]"};
    (
        [&] {
            // The indices run from 18 to 29, so m_Ausstattung[5] gets 23. They belong to the
            // storage format, as in the other layouts, and must not be shifted.
            kordavel::MemberDef d{kordavel::MemberKind::kINT32, kNames[I], 18 + I, ""};
            d.scalar = &AusstattungAddr<I>;
            members.push_back(d);
        }(),
        ...);
}

}  // namespace

const kordavel::MapLayout& ERBSNKGebaeude::Layout() {
    using Self = ERBSNKGebaeude;
    // Built on the first call and shared by all buildings afterwards. The order is part A, the
    // twelve array elements, then part B; new members must not disturb it.
    static const kordavel::MapLayout layout = [] {
        kordavel::MapLayout l{"ERBSNKGebaeude", 1, {ERBSNKGebaeude_LAYOUT_A(KV_DEF_F, KV_DEF_R)}};
        AddAusstattung(l.members, std::make_integer_sequence<int, 12>{});
        const std::vector<kordavel::MemberDef> rest{ERBSNKGebaeude_LAYOUT_B(KV_DEF_F, KV_DEF_R)};
        l.members.insert(l.members.end(), rest.begin(), rest.end());
        return l;
    }();
    return layout;
}
PtString ERBSNKGebaeude::GetMapClassName() { return "ERBSNKGebaeude"; }
int ERBSNKGebaeude::GetMapKind() { return 1; }
bool ERBSNKGebaeude::LocateMember(const char* name, const void* address, int& index, FeldTyp& typ) {
    return kordavel::Locate(*this, Layout(), name, address, index, typ);
}
int ERBSNKGebaeude::MapDataExchange(StDataExchange* ctx) { return kordavel::Exchange(*this, Layout(), ctx); }
// The pointer only selects the overload and is never read, so a null pointer will do.
const kordavel::MapLayout& KvLayoutOf(ERBSNKGebaeude*) { return ERBSNKGebaeude::Layout(); }

// The building keeps its own constructors (its Init fills the sets); it enters the registry by hand.
static const int kRegistered =
    kordavel::RegisterLayout({"ERBSNKGebaeude", 1, &ERBSNKGebaeude::Layout, [](PtBase* db) -> MapBase* { return new ERBSNKGebaeude(db); },
                              [](StFormularDimension* o) -> MapBase* { return new ERBSNKGebaeude(o, 1); }});

ERBSNKGebaeude::ERBSNKGebaeude(PtBase* db) : FormularDimensionMapBase(new StFormularDimension(db), 0) { Init(); }

ERBSNKGebaeude::ERBSNKGebaeude(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKGebaeude::~ERBSNKGebaeude() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKGebaeude::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    // Comes after the attach pass, because the loops below rely on the sets' current counts.
    if (IsNew()) {
        AddRooms();
        AddSonderfaelle(kSonderfaelle);
    }
    ResetWorkingValues();
    // Tops up a wrapped record that holds too few parts: with two present, kSonderfaelle - 2 are
    // added. Surplus parts are left alone.
    if (GetObject() && m_objSetERBSNKGebaeudeSonderfall.GetNum() < kSonderfaelle)
        AddSonderfaelle(kSonderfaelle - m_objSetERBSNKGebaeudeSonderfall.GetNum());
}

void ERBSNKGebaeude::initMembers() {
    AddRooms();
    AddSonderfaelle(kSonderfaelle);
}

void ERBSNKGebaeude::AddRooms() {
    PtBase* db = GetDatabase();
    if (!db) return;
    // The set is counted again on each turn, so calling this on a partly filled building adds only
    // the rooms still lacking.
    while (m_objSetERBSNKRaum.GetNum() < kRaeumeNeu) {
        auto* raum = new ERBSNKRaum(db);
        raum->StoreMap(1, 0);
        // A non-zero result means the set did not take the room, so it is deleted here. Returning
        // also keeps the loop from running forever on a count that no longer rises.
        if (m_objSetERBSNKRaum.Append(raum) != 0) {
            delete raum;
            return;
        }
    }
}

// Appends count parts whatever the set already holds, unlike AddRooms; a caller that wants to top
// up passes the difference, as Init does. Without a database nothing is added.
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
    // These two start from non-zero values, and 9.375 is exactly three quarters of 12.5.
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

// Texts are compared in full, so a repeated note appears once, at the place where it was first
// raised.
void ERBSNKGebaeude::Hinweis(const std::string& text) {
    for (const auto& h : m_Hinweise)
        if (h == text) return;
    m_Hinweise.push_back(text);
}

// The flag is set even if the text is already listed.
void ERBSNKGebaeude::Fehlt(const std::string& text) {
    m_bTabellenwertFehlt = true;
    Hinweis(text);
}

// Has its own flag, so invalid input can be told apart from a missing table value although both
// share one list.
void ERBSNKGebaeude::Ungueltig(const std::string& text) {
    m_bEingabeUngueltig = true;
    Hinweis(text);
}
