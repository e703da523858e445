// Data lists: a flat description of a record's members and relations, in exchange order, that
// the forms and the export use to find fields by name.
#pragma once
#include "benvar/Status.h"
#include "benvar/TPtrList.h"
#include "odb/PtString.h"
#include "tolvane/StObjects.h"

class NamedMap;
struct MapObjectKey;

enum TYP_STDLE {
    STDLE_FELD = 1,
    STDLE_OWNEDSET = 2,
    STDLE_SUBOBJECT = 4,
    STDLE_EMBEDDED = 8,
    STDLE_ONDEMAND = 9,
    STDLE_REFSET = 10,
    STDLE_ENDBLOCK = 11
};

struct SteuernDatenListFieldData {
    void* m_pMember = nullptr;
    FeldTyp m_Typ = FT_STRING;
    uint16_t m_wFlags = 0;
    void Set(void* member, FeldTyp typ, uint16_t flags) {
        m_pMember = member;
        m_Typ = typ;
        m_wFlags = flags;
    }
};

struct SteuernDatenListEntry {
    virtual ~SteuernDatenListEntry() = default;
    int m_nTyp = 0;
    PtString m_Name;
};

struct SteuernDatenListFieldEntry : SteuernDatenListEntry {
    FeldTyp m_FeldTyp = FT_STRING;
    void* m_pMember = nullptr;
    SteuernDatenListFieldData m_Data;
};

struct SteuernDatenListObjectBeziehungEntry : SteuernDatenListEntry {
    PtString m_ChildName;
    PtString m_Label;
    NamedMap* m_pMap = nullptr;
};

struct SteuernDatenListEndBlockEntry : SteuernDatenListEntry {
    SteuernDatenListObjectBeziehungEntry* m_pBlock = nullptr;
};

// The list owns its entries.
class SteuernDatenListe : public TPtrList {
public:
    SteuernDatenListe() = default;
    SteuernDatenListe(const SteuernDatenListe&) = delete;
    SteuernDatenListe& operator=(const SteuernDatenListe&) = delete;
    ~SteuernDatenListe() {
        for (int i = 0; i < GetCount(); ++i) delete static_cast<SteuernDatenListEntry*>(GetAt(i));
    }
    SteuernDatenListEntry* Entry(int i) const { return static_cast<SteuernDatenListEntry*>(GetAt(i)); }

    // A record the listing met but could not read (busy file, I/O error, damaged record). The
    // first one is kept; a list with one is incomplete and must not be shown or exported.
    void SetLesefehler(const benvar::Status& st) {
        if (m_Lesefehler.ok()) m_Lesefehler = st;
    }
    bool HatLesefehler() const { return !m_Lesefehler.ok(); }
    const benvar::Status& GetLesefehler() const { return m_Lesefehler; }
    // Deletes the entries from position `from` on (what a failed listing added).
    void TrimFrom(int from) {
        while (GetCount() > from && from >= 0) {
            delete Entry(GetCount() - 1);
            RemoveAt(GetCount() - 1);
        }
    }

private:
    benvar::Status m_Lesefehler;
};

SteuernDatenListFieldEntry* CreateSteuernDatenListFieldEntry(const PtString& name, void* reserved, FeldTyp typ, bool);
SteuernDatenListObjectBeziehungEntry* CreateSteuernDatenListObjectBeziehungEntry(int typ, const PtString& member, const PtString& child,
                                                                                 const PtString& label, MapObjectKey* key);
SteuernDatenListEndBlockEntry* CreateSteuernDatenListEndBlockEntry(SteuernDatenListObjectBeziehungEntry* block);
inline void DataListAddTail(SteuernDatenListe* list, SteuernDatenListEntry* entry) {
    if (list && entry) list->AddTail(entry);
}
