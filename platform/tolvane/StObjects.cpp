// Encoding and child lookups of the form objects; class registration.
#include "tolvane/StObjects.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

namespace {

PtMember Base(const char* name, int typeId) {
    PtMember m;
    m.m_Name = name;
    m.m_Kind = PtMember::BaseType;
    m.m_TypeId = typeId;
    return m;
}
PtMember Values(const char* name, const char* containerType, int typeId) {
    PtMember m;
    m.m_Name = name;
    m.m_Kind = PtMember::Container;
    m.m_ContainerType = containerType;
    m.m_ElementKind = PtMember::ElemBaseType;
    m.m_TypeId = typeId;
    return m;
}
PtMember Objects(const std::string& name, PtMember::ElementKind kind) {
    PtMember m;
    m.m_Name = name;
    m.m_Kind = PtMember::Container;
    m.m_ContainerType = "PtObjectSet";
    m.m_ElementKind = kind;
    m.m_RefClass = "StFormularDimension";
    return m;
}

std::vector<PtMember> DimensionMembers() {
    std::vector<PtMember> v = {
        Base("m_wStatus", PtMember::TWord),
        Base("m_nDimIndex", PtMember::TInt),
        Base("m_nMarker", PtMember::TInt),
        Values("m_Int", "intCSet", PtMember::TInt),
        Values("m_Long", "longCSet", PtMember::TLong),
        Values("m_Str", "PtStringCSet", PtMember::TString),
        Values("m_Date", "PtDateCSet", PtMember::TDate),
        Values("m_Betrag", "doubleCSet", PtMember::TDouble),
        Values("m_Prozent", "doubleCSet", PtMember::TDouble),
        Values("m_FlagWords", "intCSet", PtMember::TInt),
        Objects("m_Dimensions", PtMember::ElemPersistent),
    };
    for (int i = 0; i < StFormularDimension::kDescribedEntries; ++i)
        v.push_back(Objects("m_SubObjectMengeEintrag" + std::to_string(i), PtMember::ElemPersistent));
    return v;
}

std::vector<PtMember> ReferenceMembers() {
    std::vector<PtMember> v;
    for (int i = 0; i < StFormularDimension::kDescribedEntries; ++i)
        v.push_back(Objects("m_OnDemandEintrag" + std::to_string(i), PtMember::ElemOnDemand));
    return v;
}

const PtMetaClass kMetaDim(kClassStFormularDimension, "StFormularDimension", &StFormularDimension::Factory, &PtMetaClass::Root(),
                           DimensionMembers());
const PtMetaClass kMetaVerweis(kClassStFormularVerweisDimension, "StFormularVerweisDimension", &StFormularVerweisDimension::Factory,
                               &kMetaDim, ReferenceMembers());
const PtMetaClass kMetaVerweisEx(kClassStFormularVerweisDimensionEx, "StFormularVerweisDimensionEx", &StFormularVerweisDimensionEx::Factory,
                                 &kMetaVerweis);
const PtMetaClass kMetaAlt(kClassStSteuerErklaerungsAlternative, "StSteuerErklaerungsAlternative", &StSteuerErklaerungsAlternative::Factory,
                           &kMetaDim, {Base("m_AlternativenBez", PtMember::TString)});
const PtMetaClass kMetaVj(kClassStProjektVj, "StProjektVj", &StProjektVj::Factory, &kMetaDim);
const PtMetaClass kMetaDatum(kClassStFormularDatum, "StFormularDatum", &StFormularDatumObject::Factory, &kMetaDim);

constexpr uint8_t kEncodingVersion = 1;

uint32_t FlagKey(FeldTyp t, int i) { return (static_cast<uint32_t>(t) << 24) | (static_cast<uint32_t>(i) & 0xFFFFFF); }

void SaveEntries(OdbWriter& w, const std::vector<std::unique_ptr<StSubObjectMengeEintrag>>& entries) {
    w.Var(entries.size());
    for (const auto& e : entries) {
        w.U8(e ? 1 : 0);
        if (e) e->Elements().Save(w);
    }
}

// Entries already in memory are filled again in place (sets are bound to them), so that an
// object read anew from the file keeps every binding valid.
bool LoadEntries(OdbReader& r, std::vector<std::unique_ptr<StSubObjectMengeEintrag>>& entries, StFormularDimension* owner) {
    size_t n = r.Count();
    if (entries.size() < n) entries.resize(n);
    for (size_t i = 0; i < entries.size() && !r.Failed(); ++i) {
        bool present = i < n && r.U8();
        if (present) {
            if (!entries[i]) entries[i] = std::make_unique<StSubObjectMengeEintrag>(owner);
            if (!entries[i]->Elements().Load(r)) return false;
        } else if (entries[i]) {
            entries[i]->Elements().Clear();
        }
        if (entries[i]) entries[i]->ClearChanged();
    }
    return !r.Failed();
}

}  // namespace

std::atomic<long> g_NonFiniteRejected{0};

long StNonFiniteRejected() { return g_NonFiniteRejected.load(); }

void StSubObjectMengeEintrag::MarkChanged() {
    m_bChanged = true;
    if (m_pOwner) m_pOwner->MarkDirty();
}

// The one guard against infinite or NaN amounts reaching the file: such a value is stored as 0
// and counted, so that a faulty computation shows up in the tests instead of in a declaration.
void StFormularDimension::SetBetrag(int i, double v) {
    if (!std::isfinite(v)) {
        ++g_NonFiniteRejected;
        v = 0.0;
    }
    Put(Values().m_Betrag.m_Items, i, v);
}

void StFormularDimension::SetProzent(int i, double v) {
    if (!std::isfinite(v)) {
        ++g_NonFiniteRejected;
        v = 0.0;
    }
    Put(Values().m_Prozent.m_Items, i, v);
}

int StFormularDimension::GetDimension(StFormularDimension*& out, int i) {
    out = nullptr;
    PtBase* db = GetBase();
    for (int k = 0; k < m_Dimensions.GetNum(); ++k) {
        auto* child = dynamic_cast<StFormularDimension*>(m_Dimensions.Get(db, k));
        if (child && child->GetDimensionIndex() == i) {
            child->AddRef();
            out = child;
            return 0;
        }
    }
    return -1;
}

int StFormularDimension::GetSubObjectMengeEintrag(StSubObjectMengeEintrag*& out, int i) {
    out = nullptr;
    if (i < 0) return -1;
    if (static_cast<size_t>(i) >= m_SubEntries.size()) m_SubEntries.resize(static_cast<size_t>(i) + 1);
    auto& e = m_SubEntries[static_cast<size_t>(i)];
    if (!e) e = std::make_unique<StSubObjectMengeEintrag>(this);
    out = e.get();
    return 0;
}

uint16_t StFormularDimension::GetFlagWord(FeldTyp t, int i, int word) const {
    if (!m_pValues) return 0;
    const auto& f = m_pValues->m_FlagWords.m_Items;
    const int key = static_cast<int>(FlagKey(t, i));
    for (size_t k = 0; k + 2 < f.size(); k += 3)
        if (f[k] == key) return static_cast<uint16_t>(f[k + 1 + (word ? 1 : 0)]);
    return 0;
}

void StFormularDimension::SetFlagWord(FeldTyp t, int i, int word, uint16_t v) {
    auto& f = Values().m_FlagWords.m_Items;
    const int key = static_cast<int>(FlagKey(t, i));
    size_t k = 0;
    while (k + 2 < f.size() && f[k] != key) k += 3;
    if (k + 2 >= f.size()) {
        f.insert(f.end(), {key, 0, 0});
        k = f.size() - 3;
    }
    f[k + 1 + (word ? 1 : 0)] = v;
    MarkDirty();
}

void* StFormularDimension::MemberAddress(const PtMember& m) {
    const std::string& n = m.m_Name;
    if (n == "m_wStatus") return &m_wStatus;
    if (n == "m_nDimIndex") return &m_nDimIndex;
    if (n == "m_nMarker") return &m_nMarker;
    if (n == "m_Int") return &Values().m_Int;
    if (n == "m_Long") return &Values().m_Long;
    if (n == "m_Str") return &Values().m_Str;
    if (n == "m_Date") return &Values().m_Date;
    if (n == "m_Betrag") return &Values().m_Betrag;
    if (n == "m_Prozent") return &Values().m_Prozent;
    if (n == "m_FlagWords") return &Values().m_FlagWords;
    if (n == "m_Dimensions") return &m_Dimensions;
    auto numbered = [&n](const char* prefix, int& index) {
        size_t len = std::strlen(prefix);
        if (n.compare(0, len, prefix) != 0) return false;
        index = std::atoi(n.c_str() + len);
        return true;
    };
    int i = 0;
    if (numbered("m_SubObjectMengeEintrag", i)) {
        StSubObjectMengeEintrag* e = nullptr;
        return GetSubObjectMengeEintrag(e, i) == 0 ? &e->Elements() : nullptr;
    }
    if (numbered("m_OnDemandEintrag", i) && GetOnDemandCSet()) {
        StSubObjectMengeEintrag* e = nullptr;
        return ST_GetSubObjectMengeEintrag(this, GetOnDemandCSet(), e, i, GetBase()) == 0 ? &e->Elements() : nullptr;
    }
    return nullptr;
}

void StFormularDimension::Save(OdbWriter& w) const {
    static const ValueSets kNone;
    const ValueSets& v = m_pValues ? *m_pValues : kNone;
    w.U8(kEncodingVersion);
    w.U16(m_wStatus);
    w.I32(m_nDimIndex);
    w.I32(m_nMarker);
    w.Var(v.m_Int.m_Items.size());
    for (int x : v.m_Int.m_Items) w.I32(x);
    w.Var(v.m_Long.m_Items.size());
    for (long x : v.m_Long.m_Items) w.I64(x);
    w.Var(v.m_Str.m_Items.size());
    for (const auto& x : v.m_Str.m_Items) w.Str(x.Str());
    w.Var(v.m_Date.m_Items.size());
    for (const auto& x : v.m_Date.m_Items) {
        w.U16(static_cast<uint16_t>(x.GetYear()));
        w.U8(static_cast<uint8_t>(x.GetMonth()));
        w.U8(static_cast<uint8_t>(x.GetDay()));
    }
    w.Var(v.m_Betrag.m_Items.size());
    for (double x : v.m_Betrag.m_Items) w.F64(x);
    w.Var(v.m_Prozent.m_Items.size());
    for (double x : v.m_Prozent.m_Items) w.F64(x);
    const auto& f = v.m_FlagWords.m_Items;
    w.Var(f.size() / 3);
    for (size_t k = 0; k + 2 < f.size(); k += 3) {
        w.Var(static_cast<uint32_t>(f[k]));
        w.U16(static_cast<uint16_t>(f[k + 1]));
        w.U16(static_cast<uint16_t>(f[k + 2]));
    }
    m_Dimensions.Save(w);
    SaveEntries(w, m_SubEntries);
    SaveEntries(w, m_OnDemand.m_Entries);
    SaveExtra(w);
}

bool StFormularDimension::Load(OdbReader& r) {
    if (r.U8() != kEncodingVersion) return false;
    m_wStatus = r.U16();
    m_nDimIndex = r.I32();
    m_nMarker = r.I32();
    // The value arrays are made only when a count is not 0 (or they exist already: an object
    // read anew is filled again in place).
    auto array = [this](auto ValueSets::*set, size_t n) -> auto* {
        using Items = decltype((std::declval<ValueSets&>().*set).m_Items);
        if (n == 0 && !m_pValues) return static_cast<std::remove_reference_t<Items>*>(nullptr);
        auto& items = (Values().*set).m_Items;
        items.resize(n);
        return &items;
    };
    if (auto* a = array(&ValueSets::m_Int, r.Count(4)))
        for (auto& x : *a) x = r.I32();
    if (auto* a = array(&ValueSets::m_Long, r.Count(8)))
        for (auto& x : *a) x = static_cast<long>(r.I64());
    if (auto* a = array(&ValueSets::m_Str, r.Count()))
        for (auto& x : *a) x = PtString(r.Str());
    if (auto* a = array(&ValueSets::m_Date, r.Count(4)))
        for (auto& x : *a) {
            int y = static_cast<int16_t>(r.U16());
            int m = r.U8();
            int d = r.U8();
            x = PtDate(y, m, d);
        }
    if (auto* a = array(&ValueSets::m_Betrag, r.Count(8)))
        for (auto& x : *a) x = r.F64();
    if (auto* a = array(&ValueSets::m_Prozent, r.Count(8)))
        for (auto& x : *a) x = r.F64();
    size_t nf = r.Count(5);
    if (m_pValues) m_pValues->m_FlagWords.Clear();
    if (nf) {
        auto& f = Values().m_FlagWords.m_Items;
        f.reserve(3 * nf);
        for (size_t i = 0; i < nf && !r.Failed(); ++i) {
            int k = static_cast<int>(r.Var());
            int a = r.U16();
            int b = r.U16();
            f.insert(f.end(), {k, a, b});
        }
    }
    if (!m_Dimensions.Load(r)) return false;
    if (!LoadEntries(r, m_SubEntries, this)) return false;
    if (!LoadEntries(r, m_OnDemand.m_Entries, this)) return false;
    if (!LoadExtra(r)) return false;
    return !r.Failed() && r.AtEnd();
}

void StFormularDimension::CollectOwned(std::vector<PtOid>& out) const {
    out.insert(out.end(), m_Dimensions.Oids().begin(), m_Dimensions.Oids().end());
    for (const auto& e : m_SubEntries)
        if (e) out.insert(out.end(), e->Elements().Oids().begin(), e->Elements().Oids().end());
}

void StFormularDimension::CollectReferenced(std::vector<PtOid>& out) const {
    CollectOwned(out);
    for (const auto& e : m_OnDemand.m_Entries)
        if (e) out.insert(out.end(), e->Elements().Oids().begin(), e->Elements().Oids().end());
}

void* StSteuerErklaerungsAlternative::MemberAddress(const PtMember& m) {
    if (m.m_Name == "m_AlternativenBez") return &m_AlternativenBez;
    return StFormularDimension::MemberAddress(m);
}

int ST_GetSubObjectMengeEintrag(StFormularDimension* object, StSubObjectMengeEintragOnDemandCSet* set, StSubObjectMengeEintrag*& out, int i,
                                PtBase*) {
    out = nullptr;
    if (!object || !set || i < 0) return -1;
    if (static_cast<size_t>(i) >= set->m_Entries.size()) set->m_Entries.resize(static_cast<size_t>(i) + 1);
    auto& e = set->m_Entries[static_cast<size_t>(i)];
    if (!e) e = std::make_unique<StSubObjectMengeEintrag>(object);
    out = e.get();
    return 0;
}
