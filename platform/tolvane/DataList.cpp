// Makers of data-list entries; the form date's exchange.
#include "tolvane/DataList.h"

#include "tolvane/StFormularDatum.h"

// Builds the entries of a data list and exchanges a form date's two members, m_Datum and m_Text,
// with its object. The three makers only fill in a fresh heap entry, ignore their unnamed
// parameters and keep no pointer to it. MapDataExchange is the centre: InitEmbedded runs it to
// load the members, and a data-list run appends one entry for each member, date first.
SteuernDatenListFieldEntry* CreateSteuernDatenListFieldEntry(const PtString& name, void*, FeldTyp typ, bool) {
    auto* e = new SteuernDatenListFieldEntry();
    e->m_nTyp = STDLE_FELD;
    e->m_Name = name;
    e->m_FeldTyp = typ;
    return e;
}

SteuernDatenListObjectBeziehungEntry* CreateSteuernDatenListObjectBeziehungEntry(int typ, const PtString& member, const PtString& child,
                                                                                 const PtString& label, MapObjectKey*) {
    auto* e = new SteuernDatenListObjectBeziehungEntry();
    e->m_nTyp = typ;
    e->m_Name = member;
    e->m_ChildName = child;
    e->m_Label = label;
    return e;
}

SteuernDatenListEndBlockEntry* CreateSteuernDatenListEndBlockEntry(SteuernDatenListObjectBeziehungEntry* block) {
    auto* e = new SteuernDatenListEndBlockEntry();
    e->m_nTyp = STDLE_ENDBLOCK;
    e->m_pBlock = block;
    return e;
}

void StFormularDatum::InitEmbedded() {
    StDataExchange ctx(0, StDataExchange::ActionAttach);
    MapDataExchange(&ctx);
}

bool StFormularDatum::MatchesStored() {
    // CleanOverSavedObject must come first: it is false without an object, so the slot reads after
    // it never go through a null m_pObject.
    return CleanOverSavedObject() && StFormularDimension::DateValue(m_pObject->GetDate(0)) == StFormularDimension::DateValue(m_Datum) &&
           m_pObject->GetString(0) == m_Text;
}

int StFormularDatum::MapDataExchange(StDataExchange* ctx) {
    if (!m_pObject) return -1;
    // Both calls use index 0 without clashing because slots are counted per type. They move values
    // only on load and store actions.
    ExchPtDate(ctx, 0, m_Datum);
    ExchPtString(ctx, 0, m_Text);
    if (ctx->m_Action == StDataExchange::ActionDataList && GetCurrentDatenListe()) {
        auto* d = CreateSteuernDatenListFieldEntry("m_Datum", nullptr, FT_DATUM, false);
        // A names-only list gets no addresses. Otherwise m_pMember points into this map and is
        // valid only while the map lives.
        if (!IsNamesOnly()) {
            d->m_pMember = &m_Datum;
            d->m_Data.Set(&m_Datum, FT_DATUM, 0);
        }
        DataListAddTail(GetCurrentDatenListe(), d);
        auto* t = CreateSteuernDatenListFieldEntry("m_Text", nullptr, FT_STRING, false);
        if (!IsNamesOnly()) {
            t->m_pMember = &m_Text;
            t->m_Data.Set(&m_Text, FT_STRING, 0);
        }
        DataListAddTail(GetCurrentDatenListe(), t);
    }
    return 0;
}
