// Encoding and child lookups of the form objects; class registration.
#include "tolvane/StObjects.h"

#include <atomic>
#include <cmath>

namespace {

const PtMetaClass kMetaDim(kClassStFormularDimension, "StFormularDimension", &StFormularDimension::Factory);
const PtMetaClass kMetaVerweis(kClassStFormularVerweisDimension, "StFormularVerweisDimension", &StFormularVerweisDimension::Factory);
const PtMetaClass kMetaVerweisEx(kClassStFormularVerweisDimensionEx, "StFormularVerweisDimensionEx", &StFormularVerweisDimensionEx::Factory);
const PtMetaClass kMetaAlt(kClassStSteuerErklaerungsAlternative, "StSteuerErklaerungsAlternative", &StSteuerErklaerungsAlternative::Factory);
const PtMetaClass kMetaVj(kClassStProjektVj, "StProjektVj", &StProjektVj::Factory);
const PtMetaClass kMetaDatum(kClassStFormularDatum, "StFormularDatum", &StFormularDatumObject::Factory);

constexpr uint8_t kEncodingVersion = 1;

uint32_t FlagKey(FeldTyp t, int i) { return (static_cast<uint32_t>(t) << 24) | (static_cast<uint32_t>(i) & 0xFFFFFF); }

void SaveEntries(OdbWriter& w, const std::vector<std::unique_ptr<StSubObjectMengeEintrag>>& entries) {
    w.Var(entries.size());
    for (const auto& e : entries) {
        w.U8(e ? 1 : 0);
        if (e) e->Elements().Save(w);
    }
}

bool LoadEntries(OdbReader& r, std::vector<std::unique_ptr<StSubObjectMengeEintrag>>& entries, StFormularDimension* owner) {
    size_t n = r.Count();
    entries.clear();
    entries.resize(n);
    for (size_t i = 0; i < n && !r.Failed(); ++i) {
        if (r.U8()) {
            entries[i] = std::make_unique<StSubObjectMengeEintrag>(owner);
            if (!entries[i]->Elements().Load(r)) return false;
        }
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
    if (!std::isfinite(v)) { ++g_NonFiniteRejected; v = 0.0; }
    Put(m_Betrag, i, v);
}

void StFormularDimension::SetProzent(int i, double v) {
    if (!std::isfinite(v)) { ++g_NonFiniteRejected; v = 0.0; }
    Put(m_Prozent, i, v);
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
    auto it = m_Flags.find(FlagKey(t, i));
    if (it == m_Flags.end()) return 0;
    return word == 0 ? it->second.first : it->second.second;
}

void StFormularDimension::SetFlagWord(FeldTyp t, int i, int word, uint16_t v) {
    auto& f = m_Flags[FlagKey(t, i)];
    (word == 0 ? f.first : f.second) = v;
    MarkDirty();
}

void StFormularDimension::Save(OdbWriter& w) const {
    w.U8(kEncodingVersion);
    w.U16(m_wStatus);
    w.I32(m_nDimIndex);
    w.I32(m_nMarker);
    w.Var(m_Int.size());
    for (int v : m_Int) w.I32(v);
    w.Var(m_Long.size());
    for (long v : m_Long) w.I64(v);
    w.Var(m_Str.size());
    for (const auto& v : m_Str) w.Str(v.Str());
    w.Var(m_Date.size());
    for (const auto& v : m_Date) { w.U16(static_cast<uint16_t>(v.GetYear())); w.U8(static_cast<uint8_t>(v.GetMonth())); w.U8(static_cast<uint8_t>(v.GetDay())); }
    w.Var(m_Betrag.size());
    for (double v : m_Betrag) w.F64(v);
    w.Var(m_Prozent.size());
    for (double v : m_Prozent) w.F64(v);
    w.Var(m_Flags.size());
    for (const auto& [k, f] : m_Flags) { w.Var(k); w.U16(f.first); w.U16(f.second); }
    m_Dimensions.Save(w);
    SaveEntries(w, m_SubEntries);
    SaveEntries(w, m_OnDemand.m_Entries);
}

bool StFormularDimension::Load(OdbReader& r) {
    if (r.U8() != kEncodingVersion) return false;
    m_wStatus = r.U16();
    m_nDimIndex = r.I32();
    m_nMarker = r.I32();
    m_Int.resize(r.Count(4));
    for (auto& v : m_Int) v = r.I32();
    m_Long.resize(r.Count(8));
    for (auto& v : m_Long) v = static_cast<long>(r.I64());
    m_Str.resize(r.Count());
    for (auto& v : m_Str) v = PtString(r.Str());
    m_Date.resize(r.Count(4));
    for (auto& v : m_Date) {
        int y = static_cast<int16_t>(r.U16());
        int m = r.U8();
        int d = r.U8();
        v = PtDate(y, m, d);
    }
    m_Betrag.resize(r.Count(8));
    for (auto& v : m_Betrag) v = r.F64();
    m_Prozent.resize(r.Count(8));
    for (auto& v : m_Prozent) v = r.F64();
    size_t nf = r.Count(5);
    m_Flags.clear();
    for (size_t i = 0; i < nf && !r.Failed(); ++i) {
        uint32_t k = static_cast<uint32_t>(r.Var());
        uint16_t a = r.U16();
        uint16_t b = r.U16();
        m_Flags[k] = {a, b};
    }
    if (!m_Dimensions.Load(r)) return false;
    if (!LoadEntries(r, m_SubEntries, this)) return false;
    if (!LoadEntries(r, m_OnDemand.m_Entries, this)) return false;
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

int ST_GetSubObjectMengeEintrag(StFormularDimension* object, StSubObjectMengeEintragOnDemandCSet* set,
                                StSubObjectMengeEintrag*& out, int i, PtBase*) {
    out = nullptr;
    if (!object || !set || i < 0) return -1;
    if (static_cast<size_t>(i) >= set->m_Entries.size()) set->m_Entries.resize(static_cast<size_t>(i) + 1);
    auto& e = set->m_Entries[static_cast<size_t>(i)];
    if (!e) e = std::make_unique<StSubObjectMengeEintrag>(object);
    out = e.get();
    return 0;
}
