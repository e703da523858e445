// Encoding and child lookups of the form objects; class registration.
// Over 800 lines: the members of the form dimension, most of them short accessors of one encoding.
#include "tolvane/StObjects.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "benvar/CTBetrag.h"
#include "odb/LeereDatensaetze.h"
#include "odb/LoadArena.h"
#include "tolvane/MapBase.h"
#include "tolvane/StFlaggen.h"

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

// A plain form record whose stored arrays hold only zeros and empty texts, with no flag, no
// child, no owned set and no reference (the encoding of Save below): as a load would make it,
// it holds nothing a check could find and owns nothing. Only the plain class: the others add
// their own parts. Counts above one byte are left to the load.
bool NichtsHaltend(uint16_t cls, const char* data, size_t size) {
    if (cls != kClassStFormularDimension) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* const end = p + size;
    constexpr size_t kKopf = 1 + 2 + 4 + 4;  // version, status, dimension index, marker
    if (size < kKopf + 10 || p[0] != kEncodingVersion) return false;
    // Its last four bytes are the counts of flags, children, owned sets and references, all 0:
    // most records that hold something are told apart here, without a look at their values.
    if ((p[size - 1] | p[size - 2] | p[size - 3] | p[size - 4]) != 0) return false;
    p += kKopf;
    // Eight bytes at a time: a record that holds something mostly shows it within its first words.
    auto alleNull = [&](size_t n) {
        if (static_cast<size_t>(end - p) < n) return false;
        const unsigned char* q = p;
        p += n;
        for (; n >= 8; n -= 8, q += 8) {
            uint64_t w;
            std::memcpy(&w, q, 8);
            if (w != 0) return false;
        }
        for (; n > 0; --n)
            if (*q++ != 0) return false;
        return true;
    };
    // Ints, longs, texts (each its length 0), dates, amounts, percentages.
    for (const size_t width : {4, 8, 1, 4, 8, 8}) {
        if (p == end || *p >= 0x80) return false;
        const size_t n = *p++;
        if (!alleNull(n * width)) return false;
    }
    // No flag, no child dimension, no owned set, no reference: four counts of 0, and the end.
    return alleNull(4) && p == end;
}
const bool kNichtsHaltend = (odb::SetzeNichtsHaltend(&NichtsHaltend), true);

uint32_t FlagKey(FeldTyp t, int i) { return (static_cast<uint32_t>(t) << 24) | (static_cast<uint32_t>(i) & 0xFFFFFF); }

uint64_t DateBits(const PtDate& d) {
    return static_cast<uint64_t>(static_cast<uint16_t>(d.GetYear())) | (static_cast<uint64_t>(d.GetMonth() & 0xFF) << 16) |
           (static_cast<uint64_t>(d.GetDay() & 0xFF) << 24);
}
PtDate DateFromBits(uint64_t v) {
    return PtDate(static_cast<int16_t>(v & 0xFFFF), static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 24) & 0xFF));
}
// A month past 12 or a day past 31 is no date in any calendar: what holds one was damaged.
bool ImpossibleDate(const PtDate& d) { return d.GetMonth() > 12 || d.GetDay() > 31; }

}  // namespace

std::atomic<long> g_NonFiniteRejected{0};

long StNonFiniteRejected() { return g_NonFiniteRejected.load(); }

namespace {
std::atomic<long> g_FlagsDecoded{0};

// A loaded record's member flags stay as the file holds them (each a key in 7-bit groups and
// two words) behind its values, in the slots' room: a record of a form holds a flag for each of
// its members, hundreds for a farm, which a computation never asks for. Marked in the block's
// flag count; the kept bytes follow their length (four bytes).
constexpr uint32_t kFlagsKept = 0x80000000u;

template <class B>
bool FlagsKept(const B* b) {
    return b && (b->nFlags & kFlagsKept) != 0;
}
template <class B>
uint32_t KeptFlagCount(const B* b) {
    return b->nFlags & ~kFlagsKept;
}
template <class B>
const char* KeptFlagBytes(const B* b, uint32_t& length) {
    const char* at = reinterpret_cast<const char*>(b->Slots() + b->nValues);
    std::memcpy(&length, at, sizeof length);
    return at + sizeof length;
}
// The slots the flags take: one each, or the room of the kept bytes.
template <class B>
size_t FlagSlots(const B* b) {
    if (!FlagsKept(b)) return b->nFlags;
    uint32_t length = 0;
    KeptFlagBytes(b, length);
    return (sizeof(uint32_t) + length + sizeof(*b->Slots()) - 1) / sizeof(*b->Slots());
}
// Hands each kept flag to `fn(key, word0, word1)` in stored order, as a load read them before
// (the key cut to 32 bits), until `fn` returns true. The bytes were checked when they were kept.
template <class B, class Fn>
void ForEachKeptFlag(const B* b, Fn fn) {
    uint32_t length = 0;
    const char* p = KeptFlagBytes(b, length);
    const uint32_t count = KeptFlagCount(b);
    uint32_t k = 0;
    while (k < count) {
        uint64_t key = 0;
        // A key of up to four bytes (nearly all) from one word: each flag has its key and its two
        // words, so four bytes are always there to read.
        uint32_t four;
        std::memcpy(&four, p, sizeof four);
        const uint32_t stop = std::endian::native == std::endian::little ? ~four & 0x80808080u : 0;
        if (stop) {
            const int last = std::countr_zero(stop) >> 3;
            const uint32_t v = last == 3 ? four : four & ((1u << (8 * (last + 1))) - 1);
            key = (v & 0x7Fu) | ((v >> 1) & 0x3F80u) | ((v >> 2) & 0x1FC000u) | ((v >> 3) & 0xFE00000u);
            p += last + 1;
        } else {
            for (int shift = 0;; shift += 7) {
                const auto x = static_cast<uint8_t>(*p++);
                if (shift < 64) key |= static_cast<uint64_t>(x & 0x7F) << shift;
                if (!(x & 0x80)) break;
            }
        }
        uint16_t lo, hi;
        std::memcpy(&lo, p, 2);
        std::memcpy(&hi, p + 2, 2);
        p += 4;
        ++k;
        if (fn(static_cast<uint32_t>(key), lo, hi)) break;
    }
    g_FlagsDecoded.fetch_add(static_cast<long>(k), std::memory_order_relaxed);
}
}  // namespace

long StFlagsDecoded() { return g_FlagsDecoded.load(); }

namespace {
// What every way of writing a value keeps (the setters, a store's batch, a tool's arrays): an
// infinite or NaN amount or percentage as 0, and an impossible date as the empty one, so that no
// record is written that would read as damaged. The amounts are counted, so that a faulty
// computation shows up in the tests instead of in a declaration.
double KeptAmount(double v) {
    if (std::isfinite(v)) return v;
    ++g_NonFiniteRejected;
    return 0.0;
}
PtDate KeptDate(const PtDate& d) { return ImpossibleDate(d) ? PtDate() : d; }
}  // namespace

void StSubObjectMengeEintrag::MarkChanged() {
    m_bChanged = true;
    if (m_pOwner) m_pOwner->MarkDirty();
}

StFormularDimension::~StFormularDimension() {
    LoseMaps();
    FreeValues();
    FreeRelations();
}

void StFormularDimension::LoseMaps() {
    if (!m_Shared) return;
    if (!SharedList()) {
        auto* one = reinterpret_cast<MapBase*>(m_Shared);
        m_Shared = 0;
        one->ObjectGone();
        return;
    }
    std::vector<void*> maps;
    ForEachShared([&](void* m) { maps.push_back(m); });
    ClearShared();
    for (void* m : maps) static_cast<MapBase*>(m)->ObjectGone();
}

// ---- values ----

double StFormularDimension::AsDouble(uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

uint64_t StFormularDimension::DoubleBits(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Small blocks are made to measure (most records hold a handful of values), larger ones grow by
// doubling; a store of all of a record's values at once makes its block to measure as well.
size_t StFormularDimension::BlockCapacity(size_t n) { return n <= 4 ? n : std::bit_ceil(n); }

// The slots the block has room for: the allocator knows the size of a block from the heap, so
// the block need not record it; one from a load arena was made to measure.
size_t StFormularDimension::BlockRoom(const ValueBlock* b) const {
    if (BlockInArena()) return b->nValues + FlagSlots(b);
    return (malloc_usable_size(const_cast<ValueBlock*>(b)) - sizeof(ValueBlock)) / sizeof(Slot);
}

void StFormularDimension::FreeBlock(ValueBlock* b) const {
    if (!BlockInArena()) {
        std::free(b);
        return;
    }
    // The arena hands the room out again while the file is open (it was made to measure).
    if (PtBase* base = GetBase()) base->GiveBack(b, sizeof(ValueBlock) + (b->nValues + FlagSlots(b)) * sizeof(Slot));
}

void StFormularDimension::ReleaseString(const Slot& s) const {
    if ((s.key >> 29) == kStr) delete reinterpret_cast<PtString*>(static_cast<uintptr_t>(SlotValue(s)));
}

void StFormularDimension::FreeValues() {
    if (ValueSets* v = Expanded()) {
        delete v;
    } else if (ValueBlock* b = Block()) {
        for (uint32_t k = 0; k < b->nValues; ++k) ReleaseString(b->Slots()[k]);
        FreeBlock(b);
    }
    m_Values = 0;
}

OdbLoadArena* StFormularDimension::BlockArena() {
    PtBase* base = GetBase();
    return InArena() && base ? &base->LoadArena() : nullptr;
}

StFormularDimension::ValueBlock* StFormularDimension::Reserve(size_t extra) {
    ValueBlock* b = Block();
    if (FlagsKept(b)) {
        // A value or a flag is added: the flags a load kept as stored are read out into slots of
        // their own first, in a block with room for the rest.
        const size_t nValues = b->nValues;
        const size_t nFlags = KeptFlagCount(b);
        const size_t cap = BlockCapacity(nValues + nFlags + extra);
        auto* grown = static_cast<ValueBlock*>(std::malloc(sizeof(ValueBlock) + cap * sizeof(Slot)));
        if (!grown) throw std::bad_alloc();
        std::memcpy(static_cast<void*>(grown), b, sizeof(ValueBlock) + nValues * sizeof(Slot));
        Slot* out = grown->Slots() + nValues;
        ForEachKeptFlag(b, [&out](uint32_t key, uint16_t lo, uint16_t hi) {
            *out++ = Slot{key, lo, hi};
            return false;
        });
        grown->nValues = static_cast<uint32_t>(nValues);
        grown->nFlags = static_cast<uint32_t>(nFlags);
        FreeBlock(b);  // its texts live on in the new block
        m_Values = reinterpret_cast<uintptr_t>(grown);
        return grown;
    }
    const size_t n = b ? b->nValues + b->nFlags : 0;
    if (b && n + extra <= BlockRoom(b)) return b;
    if (!b) {
        // An object of an arena has its block made to measure there.
        if (OdbLoadArena* arena = BlockArena()) {
            auto* made = static_cast<ValueBlock*>(arena->Allocate(sizeof(ValueBlock) + extra * sizeof(Slot)));
            made->nValues = 0;
            made->nFlags = 0;
            m_Values = reinterpret_cast<uintptr_t>(made) | kInArena;
            return made;
        }
    }
    const size_t cap = BlockCapacity(n + extra);
    auto* grown = static_cast<ValueBlock*>(std::malloc(sizeof(ValueBlock) + cap * sizeof(Slot)));
    if (!grown) throw std::bad_alloc();
    if (b) {
        std::memcpy(static_cast<void*>(grown), b, sizeof(ValueBlock) + n * sizeof(Slot));
        FreeBlock(b);
    } else {
        grown->nValues = 0;
        grown->nFlags = 0;
    }
    m_Values = reinterpret_cast<uintptr_t>(grown);
    return grown;
}

const StFormularDimension::Slot* StFormularDimension::FindSlot(uint32_t key) const {
    const ValueBlock* b = Block();
    if (!b) return nullptr;
    const Slot* first = b->Slots();
    const Slot* last = first + b->nValues;
    const Slot* it = std::lower_bound(first, last, key, [](const Slot& s, uint32_t k) { return s.key < k; });
    return (it != last && it->key == key) ? it : nullptr;
}

uint64_t StFormularDimension::GetRaw(SlotKind k, int i) const {
    if (i < 0 || static_cast<uint32_t>(i) > kMaxSlotIndex) return 0;
    if (ValueSets* v = Expanded()) {
        const size_t n = static_cast<size_t>(i);
        switch (k) {
            case kInt:
                return n < v->m_Int.m_Items.size() ? static_cast<uint64_t>(static_cast<int64_t>(v->m_Int.m_Items[n])) : 0;
            case kLong:
                return n < v->m_Long.m_Items.size() ? static_cast<uint64_t>(static_cast<int64_t>(v->m_Long.m_Items[n])) : 0;
            case kBetrag:
                return n < v->m_Betrag.m_Items.size() ? DoubleBits(v->m_Betrag.m_Items[n]) : 0;
            case kProzent:
                return n < v->m_Prozent.m_Items.size() ? DoubleBits(v->m_Prozent.m_Items[n]) : 0;
            default:
                return 0;
        }
    }
    const Slot* s = FindSlot(SlotKey(k, i));
    return s ? SlotValue(*s) : 0;
}

void StFormularDimension::PutRaw(SlotKind k, int i, uint64_t v) {
    if (i < 0 || static_cast<uint32_t>(i) > kMaxSlotIndex) return;
    if (ValueSets* e = Expanded()) {
        auto put = [i](auto& items, auto value) {
            const size_t n = static_cast<size_t>(i);
            if (n >= items.size()) items.resize(n + 1);
            items[n] = value;
        };
        switch (k) {
            case kInt:
                put(e->m_Int.m_Items, static_cast<int>(static_cast<int64_t>(v)));
                break;
            case kLong:
                put(e->m_Long.m_Items, static_cast<long>(static_cast<int64_t>(v)));
                break;
            case kBetrag:
                put(e->m_Betrag.m_Items, AsDouble(v));
                break;
            case kProzent:
                put(e->m_Prozent.m_Items, AsDouble(v));
                break;
            default:
                break;
        }
        MarkDirty();
        return;
    }
    const uint32_t key = SlotKey(k, i);
    ValueBlock* b = Block();
    if (b) {
        Slot* first = b->Slots();
        Slot* last = first + b->nValues;
        Slot* it = std::lower_bound(first, last, key, [](const Slot& s, uint32_t x) { return s.key < x; });
        if (it != last && it->key == key) {
            SetSlotValue(*it, v);
            MarkDirty();
            return;
        }
    }
    b = Reserve(1);
    Slot* first = b->Slots();
    Slot* last = first + b->nValues;
    Slot* it = std::lower_bound(first, last, key, [](const Slot& s, uint32_t x) { return s.key < x; });
    // Records write their slots in index order: mostly this appends to the values and moves
    // only the flags behind them.
    std::memmove(it + 1, it, static_cast<size_t>(last + FlagSlots(b) - it) * sizeof(Slot));
    it->key = key;
    SetSlotValue(*it, v);
    ++b->nValues;
    MarkDirty();
}

PtString StFormularDimension::GetString(int i) const {
    if (i < 0) return PtString();
    if (ValueSets* v = Expanded())
        return static_cast<size_t>(i) < v->m_Str.m_Items.size() ? v->m_Str.m_Items[static_cast<size_t>(i)] : PtString();
    if (static_cast<uint32_t>(i) > kMaxSlotIndex) return PtString();
    const Slot* s = FindSlot(SlotKey(kStr, i));
    return s ? *reinterpret_cast<const PtString*>(static_cast<uintptr_t>(SlotValue(*s))) : PtString();
}

void StFormularDimension::SetString(int i, const PtString& value) {
    if (i < 0 || static_cast<uint32_t>(i) > kMaxSlotIndex) return;
    if (ValueSets* v = Expanded()) {
        auto& items = v->m_Str.m_Items;
        if (static_cast<size_t>(i) >= items.size()) items.resize(static_cast<size_t>(i) + 1);
        items[static_cast<size_t>(i)] = value;
        MarkDirty();
        return;
    }
    if (const Slot* s = FindSlot(SlotKey(kStr, i))) {
        *reinterpret_cast<PtString*>(static_cast<uintptr_t>(SlotValue(*s))) = value;
        MarkDirty();
        return;
    }
    auto text = std::make_unique<PtString>(value);
    PutRaw(kStr, i, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text.get())));
    text.release();
}

PtDate StFormularDimension::GetDate(int i) const {
    if (i < 0) return PtDate();
    if (ValueSets* v = Expanded())
        return static_cast<size_t>(i) < v->m_Date.m_Items.size() ? v->m_Date.m_Items[static_cast<size_t>(i)] : PtDate();
    if (static_cast<uint32_t>(i) > kMaxSlotIndex) return PtDate();
    const Slot* s = FindSlot(SlotKey(kDate, i));
    return s ? DateFromBits(SlotValue(*s)) : PtDate();
}

void StFormularDimension::SetDate(int i, const PtDate& date) {
    const PtDate value = KeptDate(date);
    if (ValueSets* v = Expanded()) {
        if (i < 0) return;
        auto& items = v->m_Date.m_Items;
        if (static_cast<size_t>(i) >= items.size()) items.resize(static_cast<size_t>(i) + 1);
        items[static_cast<size_t>(i)] = value;
        MarkDirty();
        return;
    }
    PutRaw(kDate, i, DateBits(value));
}

void StFormularDimension::SetBetrag(int i, double v) { PutRaw(kBetrag, i, DoubleBits(KeptAmount(v))); }

void StFormularDimension::SetProzent(int i, double v) { PutRaw(kProzent, i, DoubleBits(KeptAmount(v))); }

uint64_t StFormularDimension::DateValue(const PtDate& d) { return DateBits(d); }
PtDate StFormularDimension::DateOfValue(uint64_t bits) { return DateFromBits(bits); }

bool StFormularDimension::GetValues(ValueRead* reads, size_t n) const {
    if (Expanded()) return false;
    const ValueBlock* b = Block();
    const Slot* first = b ? b->Slots() : nullptr;
    const Slot* last = first ? first + b->nValues : nullptr;
    const Slot* at = first;  // where the last read stopped: reads in slot order only move on
    uint32_t lastKey = 0;
    if (!first) {
        // No value is held: every read finds nothing.
        for (size_t k = 0; k < n; ++k) {
            reads[k].bits = 0;
            reads[k].text = nullptr;
            reads[k].found = false;
        }
        return true;
    }
    for (size_t k = 0; k < n; ++k) {
        ValueRead& r = reads[k];
        r.bits = 0;
        r.text = nullptr;
        r.found = false;
        if (static_cast<uint32_t>(r.index) > kMaxSlotIndex || r.kind >= kSlotKinds) [[unlikely]]
            continue;  // a negative index too
        const uint32_t key = SlotKey(r.kind, r.index);
        if (key < lastKey) [[unlikely]]
            at = first;
        lastKey = key;
        // Most of a record's values are zeros without a slot: the next slot lies beyond the
        // read, or none is left. One comparison answers those.
        if (at == last || at->key > key) continue;
        if (at->key < key) {
            // A few steps on from the last read; a search where the slot lies farther.
            for (int step = 0; at != last && at->key < key; ++step, ++at)
                if (step == 8) {
                    at = std::lower_bound(at, last, key, [](const Slot& s, uint32_t x) { return s.key < x; });
                    break;
                }
            if (at == last || at->key != key) continue;
        }
        r.found = true;
        r.bits = SlotValue(*at);
        if (r.kind == kStr) r.text = reinterpret_cast<const PtString*>(static_cast<uintptr_t>(r.bits));
    }
    return true;
}

void StFormularDimension::SetValues(ValueWrite* writes, size_t n) {
    // Out of range is ignored, and values are kept, as by the setters.
    size_t kept = 0;
    for (size_t k = 0; k < n; ++k) {
        ValueWrite w = writes[k];
        if (w.index < 0 || static_cast<uint32_t>(w.index) > kMaxSlotIndex || w.kind >= kSlotKinds) continue;
        if (w.kind == kBetrag || w.kind == kProzent) w.bits = DoubleBits(KeptAmount(AsDouble(w.bits)));
        if (w.kind == kDate) w.bits = DateBits(KeptDate(DateFromBits(w.bits)));
        writes[kept++] = w;
    }
    n = kept;
    if (n == 0) return;
    if (Expanded()) {
        for (size_t k = 0; k < n; ++k) {
            const ValueWrite& w = writes[k];
            if (w.kind == kStr)
                SetString(w.index, *w.text);
            else if (w.kind == kDate)
                SetDate(w.index, DateFromBits(w.bits));
            else
                PutRaw(w.kind, w.index, w.bits);
        }
        return;
    }
    // In slot order; of two writes of one slot the later one stays. Records list their members
    // mostly in that order already, so the insertion sort hardly moves anything.
    auto key = [](const ValueWrite& w) { return SlotKey(w.kind, w.index); };
    for (size_t k = 1; k < n; ++k) {
        const ValueWrite w = writes[k];
        size_t j = k;
        while (j > 0 && key(writes[j - 1]) > key(w)) {
            writes[j] = writes[j - 1];
            --j;
        }
        writes[j] = w;
    }
    size_t unique = 0;
    for (size_t k = 0; k < n; ++k) {
        if (unique > 0 && key(writes[unique - 1]) == key(writes[k]))
            writes[unique - 1] = writes[k];
        else
            writes[unique++] = writes[k];
    }
    n = unique;

    ValueBlock* b = Block();
    const size_t nValues = b ? b->nValues : 0;
    // The flags move with the values as they lie (kept as stored or in slots).
    const size_t nFlags = b ? FlagSlots(b) : 0;
    const uint32_t flagWord = b ? b->nFlags : 0;
    Slot* slots = b ? b->Slots() : nullptr;
    // The writes whose slot is missing.
    size_t missing = 0;
    for (size_t k = 0, s = 0; k < n; ++k) {
        const uint32_t x = key(writes[k]);
        while (s < nValues && slots[s].key < x) ++s;
        if (s == nValues || slots[s].key != x) ++missing;
    }
    auto write = [](Slot& slot, const ValueWrite& w) {
        if (w.kind == kStr)
            *reinterpret_cast<PtString*>(static_cast<uintptr_t>(SlotValue(slot))) = *w.text;
        else
            SetSlotValue(slot, w.bits);
    };
    if (missing == 0) {
        for (size_t k = 0, s = 0; k < n; ++k) {
            while (slots[s].key < key(writes[k])) ++s;
            write(slots[s], writes[k]);
        }
        MarkDirty();
        return;
    }
    const size_t total = nValues + missing + nFlags;
    OdbLoadArena* arena = b ? nullptr : BlockArena();
    auto* grown = static_cast<ValueBlock*>(arena ? arena->Allocate(sizeof(ValueBlock) + total * sizeof(Slot))
                                                 : std::malloc(sizeof(ValueBlock) + total * sizeof(Slot)));
    if (!grown) throw std::bad_alloc();
    Slot* out = grown->Slots();
    size_t s = 0, o = 0;
    try {
        for (size_t k = 0; k < n; ++k) {
            const ValueWrite& w = writes[k];
            const uint32_t x = key(w);
            while (s < nValues && slots[s].key < x) out[o++] = slots[s++];
            if (s < nValues && slots[s].key == x) {
                out[o] = slots[s++];
                write(out[o], w);
            } else {
                out[o].key = x;
                SetSlotValue(out[o], w.kind == kStr ? static_cast<uint64_t>(reinterpret_cast<uintptr_t>(new PtString(*w.text))) : w.bits);
            }
            ++o;
        }
    } catch (...) {
        // A text that could not be made: the texts of the new slots go, the block stays as it was.
        for (size_t k = 0; k < o; ++k) {
            if ((out[k].key >> 29) != kStr) continue;
            const Slot* first = slots;
            const Slot* last = slots + nValues;
            const Slot* it = std::lower_bound(first, last, out[k].key, [](const Slot& a, uint32_t x) { return a.key < x; });
            if (it == last || it->key != out[k].key) ReleaseString(out[k]);
        }
        if (!arena) std::free(grown);
        throw;
    }
    while (s < nValues) out[o++] = slots[s++];
    if (nFlags) std::memcpy(static_cast<void*>(out + o), slots + nValues, nFlags * sizeof(Slot));
    grown->nValues = static_cast<uint32_t>(o);
    grown->nFlags = flagWord;
    if (b) FreeBlock(b);  // its texts live on in the new block
    m_Values = reinterpret_cast<uintptr_t>(grown) | (arena ? kInArena : 0);
    MarkDirty();
}

uint16_t StFormularDimension::GetFlagWord(FeldTyp t, int i, int word) const {
    const int key = static_cast<int>(FlagKey(t, i));
    if (ValueSets* v = Expanded()) {
        const auto& f = v->m_FlagWords.m_Items;
        for (size_t k = 0; k + 2 < f.size(); k += 3)
            if (f[k] == key) return static_cast<uint16_t>(f[k + 1 + (word ? 1 : 0)]);
        return 0;
    }
    const ValueBlock* b = Block();
    if (!b) return 0;
    if (FlagsKept(b)) {
        // The first flag of the key, as among slots.
        uint16_t value = 0;
        ForEachKeptFlag(b, [&](uint32_t k, uint16_t lo, uint16_t hi) {
            if (k != static_cast<uint32_t>(key)) return false;
            value = word ? hi : lo;
            return true;
        });
        return value;
    }
    const Slot* flags = b->Slots() + b->nValues;
    for (uint32_t k = 0; k < b->nFlags; ++k)
        if (flags[k].key == static_cast<uint32_t>(key)) return static_cast<uint16_t>(word ? flags[k].hi : flags[k].lo);
    return 0;
}

void StFormularDimension::GetFlagWords(FlagRead* reads, size_t n) const {
    // The flags held, by key (the first of equal keys first, as GetFlagWord finds it). A block's
    // flags are looked at where they lie; copies (on the stack for a record's handful) are made
    // only for the arrays of an expanded object and for a sort.
    Slot local[64];
    std::vector<Slot> spill;
    Slot* copy = local;
    auto room = [&](size_t total) {
        if (total > std::size(local)) {
            spill.resize(total);
            copy = spill.data();
        }
    };
    const Slot* held = nullptr;
    size_t count = 0;
    if (ValueSets* v = Expanded()) {
        const auto& f = v->m_FlagWords.m_Items;
        room(f.size() / 3);
        for (size_t k = 0; k + 2 < f.size(); k += 3)
            copy[count++] = {static_cast<uint32_t>(f[k]), static_cast<uint32_t>(f[k + 1]), static_cast<uint32_t>(f[k + 2])};
        held = copy;
    } else if (const ValueBlock* b = Block(); FlagsKept(b)) {
        room(KeptFlagCount(b));
        ForEachKeptFlag(b, [&](uint32_t key, uint16_t lo, uint16_t hi) {
            copy[count++] = Slot{key, lo, hi};
            return false;
        });
        held = copy;
    } else if (b) {
        held = b->Slots() + b->nValues;
        count = b->nFlags;
    }
    // A store writes one flag per member in the members' order: where the object holds just
    // those, each read finds its flag at its own place. Only where every key is a different one
    // (no earlier flag of the same key to find first).
    if (count == n) {
        uint64_t seen[8] = {};
        size_t r = 0;
        for (; r < n; ++r) {
            const uint32_t key = FlagKey(reads[r].typ, reads[r].index);
            const uint32_t typ = key >> 24, index = key & 0xFFFFFF;
            if (held[r].key != key || typ >= std::size(seen) || index >= 64 || ((seen[typ] >> index) & 1) != 0) break;
            seen[typ] |= uint64_t{1} << index;
        }
        if (r == n) {
            for (r = 0; r < n; ++r) {
                reads[r].words[0] = static_cast<uint16_t>(held[r].lo);
                reads[r].words[1] = static_cast<uint16_t>(held[r].hi);
            }
            return;
        }
    }
    // Else by key, the first of equal keys first, in a copy: the object's own order stays.
    if (held != copy) {
        room(count);
        if (count) std::memcpy(static_cast<void*>(copy), held, count * sizeof(Slot));
    }
    std::stable_sort(copy, copy + count, [](const Slot& x, const Slot& y) { return x.key < y.key; });
    for (size_t r = 0; r < n; ++r) {
        const uint32_t key = FlagKey(reads[r].typ, reads[r].index);
        const Slot* it = std::lower_bound(copy, copy + count, key, [](const Slot& h, uint32_t k) { return h.key < k; });
        const bool found = it != copy + count && it->key == key;
        reads[r].words[0] = found ? static_cast<uint16_t>(it->lo) : 0;
        reads[r].words[1] = found ? static_cast<uint16_t>(it->hi) : 0;
    }
}

void StFormularDimension::SetFlagWord(FeldTyp t, int i, int word, uint16_t value) {
    const int key = static_cast<int>(FlagKey(t, i));
    if (ValueSets* v = Expanded()) {
        auto& f = v->m_FlagWords.m_Items;
        size_t k = 0;
        while (k + 2 < f.size() && f[k] != key) k += 3;
        if (k + 2 >= f.size()) {
            f.insert(f.end(), {key, 0, 0});
            k = f.size() - 3;
        }
        f[k + 1 + (word ? 1 : 0)] = value;
        MarkDirty();
        return;
    }
    ValueBlock* b = Block();
    if (FlagsKept(b)) b = Reserve(1);  // the flags in slots of their own, with room for one more
    Slot* found = nullptr;
    if (b) {
        Slot* flags = b->Slots() + b->nValues;
        for (uint32_t k = 0; k < b->nFlags && !found; ++k)
            if (flags[k].key == static_cast<uint32_t>(key)) found = &flags[k];
    }
    if (!found) {
        b = Reserve(1);
        found = b->Slots() + b->nValues + b->nFlags;
        *found = Slot{static_cast<uint32_t>(key), 0, 0};
        ++b->nFlags;
    }
    (word ? found->hi : found->lo) = value;
    MarkDirty();
}

void StFormularDimension::ClearFlags() {
    if (ValueSets* v = Expanded())
        v->m_FlagWords.Clear();
    else if (ValueBlock* b = Block())
        b->nFlags = 0;
    MarkDirty();
}

StFormularDimension::ValueSets& StFormularDimension::Expand() {
    if (ValueSets* v = Expanded()) return *v;
    auto sets = std::make_unique<ValueSets>();
    if (const ValueBlock* b = Block()) {
        for (uint32_t k = 0; k < b->nValues; ++k) {
            const Slot& s = b->Slots()[k];
            const size_t i = s.key & kMaxSlotIndex;
            const uint64_t v = SlotValue(s);
            auto put = [i](auto& items, auto value) {
                if (i >= items.size()) items.resize(i + 1);
                items[i] = value;
            };
            switch (s.key >> 29) {
                case kInt:
                    put(sets->m_Int.m_Items, static_cast<int>(static_cast<int64_t>(v)));
                    break;
                case kLong:
                    put(sets->m_Long.m_Items, static_cast<long>(static_cast<int64_t>(v)));
                    break;
                case kStr:
                    put(sets->m_Str.m_Items, *reinterpret_cast<const PtString*>(static_cast<uintptr_t>(v)));
                    break;
                case kDate:
                    put(sets->m_Date.m_Items, DateFromBits(v));
                    break;
                case kBetrag:
                    put(sets->m_Betrag.m_Items, AsDouble(v));
                    break;
                case kProzent:
                    put(sets->m_Prozent.m_Items, AsDouble(v));
                    break;
                default:
                    break;
            }
        }
        auto& words = sets->m_FlagWords.m_Items;
        if (FlagsKept(b)) {
            ForEachKeptFlag(b, [&words](uint32_t key, uint16_t lo, uint16_t hi) {
                words.insert(words.end(), {static_cast<int>(key), static_cast<int>(lo), static_cast<int>(hi)});
                return false;
            });
        } else {
            const Slot* flags = b->Slots() + b->nValues;
            for (uint32_t k = 0; k < b->nFlags; ++k)
                words.insert(words.end(), {static_cast<int>(flags[k].key), static_cast<int>(flags[k].lo), static_cast<int>(flags[k].hi)});
        }
    }
    FreeValues();
    m_Values = reinterpret_cast<uintptr_t>(sets.release()) | 1;
    return *Expanded();
}

namespace {
bool GueltigeZahl(double x, bool betrag) { return std::isfinite(x) && (!betrag || IstBetragImBereich(x)); }
bool GueltigesDatum(const PtDate& d) { return d.IsEmpty() || (d.GetYear() >= 1 && d.IsValid()); }
}  // namespace

bool StFormularDimension::FindeUngueltigenWert(UngueltigerWert& out) const {
    auto zahl = [&](SlotKind k, int i, double x) {
        if (GueltigeZahl(x, k == kBetrag)) return false;
        out = UngueltigerWert{k, i, x, PtDate()};
        return true;
    };
    auto datum = [&](int i, const PtDate& d) {
        if (GueltigesDatum(d)) return false;
        out = UngueltigerWert{kDate, i, 0, d};
        return true;
    };
    if (const ValueSets* v = Expanded()) {
        for (size_t i = 0; i < v->m_Date.m_Items.size(); ++i)
            if (datum(static_cast<int>(i), v->m_Date.m_Items[i])) return true;
        for (size_t i = 0; i < v->m_Betrag.m_Items.size(); ++i)
            if (zahl(kBetrag, static_cast<int>(i), v->m_Betrag.m_Items[i])) return true;
        for (size_t i = 0; i < v->m_Prozent.m_Items.size(); ++i)
            if (zahl(kProzent, static_cast<int>(i), v->m_Prozent.m_Items[i])) return true;
        return false;
    }
    const ValueBlock* b = Block();
    if (!b) return false;
    // Slots lie by kind, then index; a value without a slot is zero, which is valid. Most objects
    // hold a handful of slots: a plain walk, each number read here (AsDouble is a call of the
    // library's interface, this check runs for every object in memory).
    for (const Slot* s = b->Slots(); s != b->Slots() + b->nValues; ++s) {
        const auto kind = static_cast<SlotKind>(s->key >> 29);
        if (kind == kDate) {
            if (SlotValue(*s) != 0 && datum(static_cast<int>(s->key & kMaxSlotIndex), DateFromBits(SlotValue(*s)))) return true;
        } else if (kind == kBetrag || kind == kProzent) {
            double x;
            const uint64_t bits = SlotValue(*s);
            std::memcpy(&x, &bits, sizeof x);
            // An amount in the amount range is a finite number; a percentage only needs to be one.
            if (kind == kBetrag ? !(x >= -kBetragMax && x <= kBetragMax) : !std::isfinite(x))
                return zahl(kind, static_cast<int>(s->key & kMaxSlotIndex), x);
        }
    }
    return false;
}

std::unordered_set<PtOid> StErreichbareObjekte(PtBase& db, const PtObject& root) {
    std::unordered_set<PtOid> reached{root.GetOid()};
    std::vector<PtOid> queue{root.GetOid()}, next;
    while (!queue.empty()) {
        const PtOid oid = queue.back();
        queue.pop_back();
        const auto* d = dynamic_cast<const StFormularDimension*>(db.FindInMemory(oid));
        if (!d) continue;
        next.clear();
        d->CollectReferenced(next);
        for (PtOid n : next)
            if (reached.insert(n).second) queue.push_back(n);
    }
    return reached;
}

std::vector<StUngueltigesObjekt> StUngueltigeWerte(PtBase& db, const PtObject* root, size_t max) {
    std::vector<StUngueltigesObjekt> found;
    if (!root || max == 0) return found;
    // One pass over what is in memory first: nearly always nothing is found and no walk is needed.
    db.ForEachObject([&](PtObject* o) {
        const StFormularDimension* d = AsDimension(o);
        StFormularDimension::UngueltigerWert w;
        if (d && d->FindeUngueltigenWert(w)) found.push_back({o->GetOid(), o->GetClassId(), w});
    });
    if (found.empty()) return found;
    // Keep those the root reaches: another declaration in the same file is not this one's.
    const std::unordered_set<PtOid> reached = StErreichbareObjekte(db, *root);
    std::erase_if(found, [&](const StUngueltigesObjekt& u) { return !reached.count(u.oid); });
    if (found.size() > max) found.resize(max);
    return found;
}

void StFormularDimension::SaveValues(OdbWriter& w) const {
    if (const ValueSets* v = Expanded()) {
        w.Var(v->m_Int.m_Items.size());
        for (int x : v->m_Int.m_Items) w.I32(x);
        w.Var(v->m_Long.m_Items.size());
        for (long x : v->m_Long.m_Items) w.I64(x);
        w.Var(v->m_Str.m_Items.size());
        for (const auto& x : v->m_Str.m_Items) w.Str(x.Str());
        w.Var(v->m_Date.m_Items.size());
        // A tool writes the arrays directly, past the setters: its values are kept as theirs.
        for (const auto& date : v->m_Date.m_Items) {
            const PtDate x = KeptDate(date);
            w.U16(static_cast<uint16_t>(x.GetYear()));
            w.U8(static_cast<uint8_t>(x.GetMonth()));
            w.U8(static_cast<uint8_t>(x.GetDay()));
        }
        w.Var(v->m_Betrag.m_Items.size());
        for (double x : v->m_Betrag.m_Items) w.F64(KeptAmount(x));
        w.Var(v->m_Prozent.m_Items.size());
        for (double x : v->m_Prozent.m_Items) w.F64(KeptAmount(x));
        const auto& f = v->m_FlagWords.m_Items;
        w.Var(f.size() / 3);
        for (size_t k = 0; k + 2 < f.size(); k += 3) {
            w.Var(static_cast<uint32_t>(f[k]));
            w.U16(static_cast<uint16_t>(f[k + 1]));
            w.U16(static_cast<uint16_t>(f[k + 2]));
        }
        return;
    }
    const ValueBlock* b = Block();
    const Slot* s = b ? b->Slots() : nullptr;
    const Slot* end = b ? s + b->nValues : nullptr;
    for (uint32_t kind = 0; kind < kSlotKinds; ++kind) {
        // The kind's slots lie together, in index order; the array runs to the last of them
        // and holds zeros where no slot is.
        const Slot* from = s;
        while (s != end && (s->key >> 29) == kind) ++s;
        const size_t length = s == from ? 0 : static_cast<size_t>((s - 1)->key & kMaxSlotIndex) + 1;
        w.Var(length);
        const Slot* next = from;
        for (size_t i = 0; i < length; ++i) {
            uint64_t v = 0;
            if (next != s && (next->key & kMaxSlotIndex) == i) v = SlotValue(*next++);
            switch (kind) {
                case kInt:
                    w.I32(static_cast<int32_t>(static_cast<int64_t>(v)));
                    break;
                case kLong:
                    w.I64(static_cast<int64_t>(v));
                    break;
                case kStr:
                    w.Str(v ? reinterpret_cast<const PtString*>(static_cast<uintptr_t>(v))->Str() : std::string());
                    break;
                case kDate:
                    w.U16(static_cast<uint16_t>(v & 0xFFFF));
                    w.U8(static_cast<uint8_t>((v >> 16) & 0xFF));
                    w.U8(static_cast<uint8_t>((v >> 24) & 0xFF));
                    break;
                default:
                    w.F64(AsDouble(v));
                    break;
            }
        }
    }
    if (FlagsKept(b)) {
        // Written as a save of the flags read into slots writes them.
        w.Var(KeptFlagCount(b));
        ForEachKeptFlag(b, [&w](uint32_t key, uint16_t lo, uint16_t hi) {
            w.Var(key);
            w.U16(lo);
            w.U16(hi);
            return false;
        });
        return;
    }
    const uint32_t nFlags = b ? b->nFlags : 0;
    w.Var(nFlags);
    for (uint32_t k = 0; k < nFlags; ++k) {
        const Slot& f = b->Slots()[b->nValues + k];
        w.Var(f.key);
        w.U16(static_cast<uint16_t>(f.lo));
        w.U16(static_cast<uint16_t>(f.hi));
    }
}

bool StFormularDimension::LoadValues(OdbReader& r) {
    if (ValueSets* v = Expanded()) {
        // Arrays a tool holds by address are filled again in place.
        v->m_Int.m_Items.resize(r.Count(4));
        for (auto& x : v->m_Int.m_Items) x = r.I32();
        v->m_Long.m_Items.resize(r.Count(8));
        for (auto& x : v->m_Long.m_Items) x = static_cast<long>(r.I64());
        v->m_Str.m_Items.resize(r.Count());
        for (auto& x : v->m_Str.m_Items) x = PtString(r.Str());
        v->m_Date.m_Items.resize(r.Count(4));
        for (auto& x : v->m_Date.m_Items) {
            int y = static_cast<int16_t>(r.U16());
            int m = r.U8();
            int d = r.U8();
            x = PtDate(y, m, d);
            if (ImpossibleDate(x)) return false;
        }
        v->m_Betrag.m_Items.resize(r.Count(8));
        for (auto& x : v->m_Betrag.m_Items) x = r.F64();
        v->m_Prozent.m_Items.resize(r.Count(8));
        for (auto& x : v->m_Prozent.m_Items) x = r.F64();
        // No amount or percentage is ever written infinite or NaN: such a value is damage.
        for (const auto* items : {&v->m_Betrag.m_Items, &v->m_Prozent.m_Items})
            for (double x : *items)
                if (!std::isfinite(x)) return false;
        size_t nf = r.Count(5);
        auto& f = v->m_FlagWords.m_Items;
        f.clear();
        for (size_t i = 0; i < nf && !r.Failed(); ++i) {
            int k = static_cast<int>(r.Var());
            int a = r.U16();
            int b = r.U16();
            f.insert(f.end(), {k, a, b});
        }
        return !r.Failed();
    }
    if (m_Values) FreeValues();  // a record read anew; one just made has none
    // Read into scratch slots first: the counts say how long each array is, not how many of
    // its values are zeros that need no slot. A record's slots stay on the stack: a farm's use
    // line or a form's record has a flag for each of its members, some dozens.
    struct Scratch {
        Slot local[128];
        std::unique_ptr<Slot[]> spill;  // filled as it is read: no zeros written first
        Slot* at = local;
        size_t n = 0;
        size_t room = std::size(local);
        // Slots below this are values; the flags behind them are numbers, whatever their keys
        // say (a damaged key can read as a text's).
        size_t values = SIZE_MAX;
        void Add(const Slot& s) {
            if (n == room) [[unlikely]]
                Room(2 * room);
            at[n++] = s;
        }
        // Room for `total` slots in all: a record's hundreds of flags are placed once.
        void Room(size_t total) {
            if (total <= room) return;
            std::unique_ptr<Slot[]> more(new Slot[total]);
            std::memcpy(static_cast<void*>(more.get()), at, n * sizeof(Slot));
            spill = std::move(more);
            at = spill.get();
            room = total;
        }
        ~Scratch() {
            // Texts of a load that failed half-way are not owned by any block yet.
            for (size_t i = 0; i < std::min(n, values); ++i)
                if ((at[i].key >> 29) == kStr) delete reinterpret_cast<PtString*>(static_cast<uintptr_t>(SlotValue(at[i])));
        }
    } slots;
    auto add = [&slots](uint32_t kind, size_t i, uint64_t v) {
        Slot s{SlotKey(static_cast<SlotKind>(kind), static_cast<int>(i)), 0, 0};
        SetSlotValue(s, v);
        slots.Add(s);
    };
    for (uint32_t kind = 0; kind < kSlotKinds; ++kind) {
        {
            // Most of a record's arrays are empty: their count is one zero byte.
            size_t left = 0;
            const char* at = r.Rest(left);
            if (left != 0 && *at == 0) {
                r.Take(1);
                continue;
            }
        }
        const size_t width = kind == kStr ? 1 : (kind == kInt || kind == kDate) ? 4 : 8;
        const size_t n = r.Count(width);
        if (r.Failed() || n > static_cast<size_t>(kMaxSlotIndex) + 1) return false;
        if (n == 0) continue;
        if (kind == kStr) {
            for (size_t i = 0; i < n; ++i) {
                // Read in place: only a text that gets a slot is copied. A length below 128 is
                // one byte, read here; a longer one as the reader reads numbers.
                std::string_view text;
                size_t left = 0;
                const char* at = r.Rest(left);
                const auto length = left != 0 ? static_cast<uint8_t>(*at) : uint8_t{0x80};
                if (length < 0x80 && length < left) {
                    text = std::string_view(at + 1, length);
                    r.Take(size_t{1} + length);
                } else {
                    text = r.StrView();
                }
                if (r.Failed()) return false;
                // A zero below the last index needs no slot; the last one gives the length.
                if (text.empty() && i + 1 != n) continue;
                add(kind, i, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(new PtString(std::string(text)))));
            }
            continue;
        }
        // Values of fixed width: the count was checked against the bytes left, so they are read
        // in place.
        const char* p = r.Take(n * width);
        if (!p) return false;
        // One loop per kind, so that no value asks which kind it is.
        const auto read = [&]<SlotKind K>() -> bool {
            for (size_t i = 0; i < n; ++i, p += width) {
                uint64_t v = 0;
                if constexpr (K == kInt || K == kDate) {
                    int32_t x;
                    std::memcpy(&x, p, 4);
                    // A date's year, month and day lie as a number's bytes would.
                    v = K == kInt ? static_cast<uint64_t>(static_cast<int64_t>(x)) : static_cast<uint64_t>(static_cast<uint32_t>(x));
                    if constexpr (K == kDate)
                        if (ImpossibleDate(DateFromBits(v))) return false;
                } else {
                    std::memcpy(&v, p, 8);
                    // No amount or percentage is ever written infinite or NaN: such a value is damage.
                    if constexpr (K == kBetrag || K == kProzent)
                        if (!std::isfinite(std::bit_cast<double>(v))) return false;
                }
                if (v == 0 && i + 1 != n) continue;
                add(K, i, v);
            }
            return true;
        };
        bool ok = true;
        switch (kind) {
            case kInt:
                ok = read.template operator()<kInt>();
                break;
            case kLong:
                ok = read.template operator()<kLong>();
                break;
            case kDate:
                ok = read.template operator()<kDate>();
                break;
            case kBetrag:
                ok = read.template operator()<kBetrag>();
                break;
            case kProzent:
                ok = read.template operator()<kProzent>();
                break;
            default:
                break;  // texts are read above
        }
        if (!ok) return false;
    }
    const size_t nValues = slots.n;
    slots.values = nValues;
    const size_t nf = r.Count(5);
    if (r.Failed()) return false;
    // Each flag is its key (a number in 7-bit groups) and its two words. They are kept as they
    // are stored (kFlagsKept): here only their end is found, each checked as the reader would
    // read it. While the longest a flag can take is left, no byte needs a check of its own.
    constexpr size_t kLongestKey = 10, kLongestFlag = kLongestKey + 4;
    size_t left = 0;
    const char* const from = r.Rest(left);
    const char* const end = from + left;
    const char* p = from;
    size_t i = 0;
    const char* const safeEnd = left >= kLongestFlag ? end - kLongestFlag : nullptr;
    for (; i < nf && safeEnd && p <= safeEnd; ++i) {
        // A member's key (field type << 24 | index) takes four bytes, a small one one or two:
        // its last byte is the first of the four without the high bit.
        uint32_t four;
        std::memcpy(&four, p, sizeof four);
        if constexpr (std::endian::native == std::endian::little) {
            if (const uint32_t last = ~four & 0x80808080u) {
                p += static_cast<size_t>(std::countr_zero(last) >> 3) + 1 + 4;
                continue;
            }
        }
        size_t len = 0;
        while (len < kLongestKey && (static_cast<uint8_t>(p[len]) & 0x80)) ++len;
        if (len == kLongestKey) return false;  // no number is that long
        p += len + 1 + 4;
    }
    for (; i < nf; ++i) {
        size_t len = 0;
        while (p + len < end && len < kLongestKey && (static_cast<uint8_t>(p[len]) & 0x80)) ++len;
        if (p + len == end || len == kLongestKey) return false;  // the key runs past the end, or is no number
        if (end - (p + len + 1) < 4) return false;               // its words are not all there
        p += len + 1 + 4;
    }
    const size_t bytes = static_cast<size_t>(p - from);
    r.Skip(bytes);
    if (r.Failed() || nf >= kFlagsKept || bytes > UINT32_MAX - sizeof(uint32_t)) return false;
    const size_t flagSlots = nf == 0 ? 0 : (sizeof(uint32_t) + bytes + sizeof(Slot) - 1) / sizeof(Slot);
    if (nValues + flagSlots > 0) {
        ValueBlock* b = Reserve(nValues + flagSlots);
        if (nValues) std::memcpy(static_cast<void*>(b->Slots()), slots.at, nValues * sizeof(Slot));
        b->nValues = static_cast<uint32_t>(nValues);
        b->nFlags = 0;
        if (nf > 0) {
            char* kept = reinterpret_cast<char*>(b->Slots() + nValues);
            const auto length = static_cast<uint32_t>(bytes);
            std::memcpy(kept, &length, sizeof length);
            std::memcpy(kept + sizeof length, from, bytes);
            b->nFlags = kFlagsKept | static_cast<uint32_t>(nf);
        }
    }
    slots.n = 0;  // the block owns the texts now
    return true;
}

// ---- entries ----

StFormularDimension::RelBlock* StFormularDimension::NewRelBlock(size_t room, RelBlock* next) {
    const size_t bytes = sizeof(RelBlock) + room * sizeof(StSubObjectMengeEintrag) + (next ? sizeof(RelBlock*) : 0);
    // An object of an arena takes its blocks from there.
    OdbLoadArena* arena = BlockArena();
    void* raw = arena ? arena->Allocate(bytes) : std::malloc(bytes);
    if (!raw) throw std::bad_alloc();
    auto* b = new (raw) RelBlock();
    b->cap = static_cast<uint16_t>(room | (arena ? RelBlock::kInArena : 0));
    if (next) {
        b->cap |= RelBlock::kLinked;
        b->Link() = next;
    }
    return b;
}

StFormularDimension::RelBlock& StFormularDimension::Rel(size_t hint) {
    if (!m_pRel) m_pRel = NewRelBlock(std::min<size_t>(hint, RelBlock::kMaxRoom), nullptr);
    return *m_pRel;
}

void StFormularDimension::ReserveEntries(size_t n) {
    if (!m_pRel && n > 0) m_pRel = NewRelBlock(std::min<size_t>(n, RelBlock::kMaxRoom), nullptr);
}

StFormularDimension::EntryUse StFormularDimension::GetEntryUse() const {
    EntryUse use;
    for (RelBlock* b = m_pRel; b; b = b->Next()) {
        ++use.blocks;
        use.entries += b->count;
        use.room += b->Room();
    }
    return use;
}

StSubObjectMengeEintrag* StFormularDimension::FindEntry(EntryKind k, int i) const {
    for (RelBlock* b = m_pRel; b; b = b->Next())
        for (uint16_t n = 0; n < b->count; ++n) {
            StSubObjectMengeEintrag& e = b->Entries()[n];
            if (e.m_nKind == k && e.m_nIndex == i) return &e;
        }
    return nullptr;
}

StSubObjectMengeEintrag* StFormularDimension::MakeEntry(EntryKind k, int i, size_t hint) {
    Rel(hint);
    RelBlock* b = m_pRel;
    while (b && b->count == b->Room()) b = b->Next();
    if (!b) {
        // Full blocks stay where they are (their entries are bound); a new one goes in front,
        // takes over the stored lengths and links to them.
        size_t total = 0;
        for (RelBlock* x = m_pRel; x; x = x->Next()) total += x->count;
        const size_t room = std::min<size_t>(std::max<size_t>({hint, total, 2}), RelBlock::kMaxRoom);
        b = NewRelBlock(room, m_pRel);
        b->len[0] = m_pRel->len[0];
        b->len[1] = m_pRel->len[1];
        m_pRel = b;
    }
    auto* e = new (&b->Entries()[b->count]) StSubObjectMengeEintrag(this);
    ++b->count;
    e->m_nKind = k;
    e->m_nIndex = static_cast<uint16_t>(i);
    if (k != kChildren && i >= m_pRel->len[k]) m_pRel->len[k] = static_cast<uint16_t>(i + 1);
    return e;
}

int StFormularDimension::GetEntry(EntryKind k, StSubObjectMengeEintrag*& out, int i) {
    out = nullptr;
    if (i < 0 || i >= kMaxEntries - 1) return -1;
    out = FindEntry(k, i);
    if (!out) out = MakeEntry(k, i);
    return 0;
}

void StFormularDimension::FreeRelations() {
    for (RelBlock* b = m_pRel; b;) {
        RelBlock* next = b->Next();
        for (uint16_t n = 0; n < b->count; ++n) b->Entries()[n].~StSubObjectMengeEintrag();
        const bool inArena = b->cap & RelBlock::kInArena;
        const size_t bytes =
            sizeof(RelBlock) + b->Room() * sizeof(StSubObjectMengeEintrag) + ((b->cap & RelBlock::kLinked) ? sizeof(RelBlock*) : 0);
        b->~RelBlock();
        if (!inArena)
            std::free(b);
        else if (PtBase* base = GetBase())
            base->GiveBack(b, bytes);
        b = next;
    }
    m_pRel = nullptr;
}

PtObjectSet& StFormularDimension::GetDimensionSet() {
    StSubObjectMengeEintrag* e = FindEntry(kChildren, 0);
    if (!e) e = MakeEntry(kChildren, 0);
    return e->Elements();
}

void StFormularDimension::SaveEntries(OdbWriter& w, size_t n, StSubObjectMengeEintrag* const* byIndex) {
    w.Var(n);
    for (size_t i = 0; i < n; ++i) {
        w.U8(byIndex[i] ? 1 : 0);
        if (byIndex[i]) byIndex[i]->Elements().Save(w);
    }
}

// Entries already in memory are filled again in place (sets are bound to them), so that an
// object read anew from the file keeps every binding valid.
bool StFormularDimension::LoadEntries(OdbReader& r, EntryKind k) {
    const size_t n = r.Count();
    if (n >= static_cast<size_t>(kMaxEntries)) return false;
    if (n == 0 && !m_pRel) return !r.Failed();  // none stored and none in memory to empty
    for (size_t i = 0; i < n && !r.Failed(); ++i) {
        const bool present = r.U8() != 0;
        StSubObjectMengeEintrag* e = FindEntry(k, static_cast<int>(i));
        if (present) {
            if (!e) e = MakeEntry(k, static_cast<int>(i), n - i);
            if (!e->Elements().Load(r)) return false;
        } else if (e) {
            e->Elements().Clear();
        }
    }
    if (r.Failed()) return false;
    if (n > 0 && n > Rel(0).len[k]) Rel(0).len[k] = static_cast<uint16_t>(n);
    // Entries beyond what the file holds stay, empty.
    ForEachEntry([&](StSubObjectMengeEintrag& e) {
        if (e.m_nKind != k) return;
        if (e.m_nIndex >= n) e.Elements().Clear();
        e.ClearChanged();
    });
    return true;
}

void StFormularDimension::AddShared(void* map) {
    if (!m_Shared) {
        m_Shared = reinterpret_cast<uintptr_t>(map);
        return;
    }
    std::vector<void*>* many = SharedList();
    if (!many) {
        many = new std::vector<void*>{reinterpret_cast<void*>(m_Shared)};
        m_Shared = reinterpret_cast<uintptr_t>(many) | 1;
    }
    many->push_back(map);
}

void StFormularDimension::RemoveShared(void* map) {
    std::vector<void*>* many = SharedList();
    if (!many) {
        if (reinterpret_cast<void*>(m_Shared) == map) m_Shared = 0;
        return;
    }
    for (size_t i = 0; i < many->size(); ++i)
        if ((*many)[i] == map) {
            many->erase(many->begin() + static_cast<long>(i));
            break;
        }
    if (many->size() <= 1) {
        m_Shared = many->empty() ? 0 : reinterpret_cast<uintptr_t>(many->front());
        delete many;
    }
}

void StFormularDimension::ClearShared() {
    delete SharedList();
    m_Shared = 0;
}

// ---- the object ----

int StFormularDimension::GetDimension(StFormularDimension*& out, int i) {
    out = nullptr;
    StSubObjectMengeEintrag* children = FindEntry(kChildren, 0);
    if (!children) return -1;
    PtBase* db = GetBase();
    if (!db) return -1;
    const PtObjectSet& dims = children->Elements();
    bool unreadable = false;
    for (int k = 0; k < dims.GetNum(); ++k) {
        const PtOid oid = dims.GetOidAt(k);
        PtObject* object = nullptr;
        if (!oid) continue;
        if (!db->FetchNoting(oid, object).ok()) {
            unreadable = true;  // its index is not known: it may be the child asked for
            continue;
        }
        auto* child = AsDimension(object);
        if (child && child->GetDimensionIndex() == i) {
            child->AddRef();
            out = child;
            return 0;
        }
    }
    return unreadable ? kMapSetLesefehler : -1;
}

int StFormularDimension::GetSubObjectMengeEintrag(StSubObjectMengeEintrag*& out, int i) { return GetEntry(kOwned, out, i); }

int StFormularDimension::GetOnDemandEintrag(StSubObjectMengeEintrag*& out, int i) { return GetEntry(kOnDemand, out, i); }

void* StFormularDimension::MemberAddress(const PtMember& m) {
    const std::string& n = m.m_Name;
    if (n == "m_wStatus") return &m_wStatus;
    if (n == "m_nDimIndex") return &m_nDimIndex;
    if (n == "m_nMarker") return &m_nMarker;
    if (n == "m_Int") return &Expand().m_Int;
    if (n == "m_Long") return &Expand().m_Long;
    if (n == "m_Str") return &Expand().m_Str;
    if (n == "m_Date") return &Expand().m_Date;
    if (n == "m_Betrag") return &Expand().m_Betrag;
    if (n == "m_Prozent") return &Expand().m_Prozent;
    if (n == "m_FlagWords") return &Expand().m_FlagWords;
    if (n == "m_Dimensions") return &GetDimensionSet();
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
        return GetOnDemandEintrag(e, i) == 0 ? &e->Elements() : nullptr;
    }
    return nullptr;
}

void StFormularDimension::Save(OdbWriter& w) const {
    w.U8(kEncodingVersion);
    w.U16(m_wStatus);
    w.I32(m_nDimIndex);
    w.I32(m_nMarker);
    SaveValues(w);
    // One walk over the entry blocks finds the children and both numbered lists, in index
    // order; a missing index is written as absent.
    const StSubObjectMengeEintrag* children = nullptr;
    const size_t nOwned = m_pRel ? m_pRel->len[kOwned] : 0;
    const size_t nOnDemand = m_pRel ? m_pRel->len[kOnDemand] : 0;
    StSubObjectMengeEintrag* small[2 * kDescribedEntries] = {};
    std::vector<StSubObjectMengeEintrag*> large;
    StSubObjectMengeEintrag** owned = small;
    StSubObjectMengeEintrag** onDemand = small + kDescribedEntries;
    if (nOwned > kDescribedEntries || nOnDemand > kDescribedEntries) {
        large.assign(nOwned + nOnDemand, nullptr);
        owned = large.data();
        onDemand = large.data() + nOwned;
    }
    ForEachEntry([&](StSubObjectMengeEintrag& e) {
        if (e.m_nKind == kChildren) {
            if (!children && e.m_nIndex == 0) children = &e;
        } else if (e.m_nKind == kOwned) {
            if (e.m_nIndex < nOwned) owned[e.m_nIndex] = &e;
        } else if (e.m_nKind == kOnDemand) {
            if (e.m_nIndex < nOnDemand) onDemand[e.m_nIndex] = &e;
        }
    });
    if (children)
        children->Elements().Save(w);
    else
        PtObjectSet().Save(w);
    SaveEntries(w, nOwned, owned);
    SaveEntries(w, nOnDemand, onDemand);
    SaveExtra(w);
}

void StFormularDimension::PrefetchParts() const {
    __builtin_prefetch(reinterpret_cast<const void*>(m_Values & ~(uintptr_t{1} | kInArena)));
    __builtin_prefetch(m_pRel);
}

PtOid StFormularDimension::FirstChildOid() const {
    const StSubObjectMengeEintrag* children = FindEntry(kChildren, 0);
    return children ? children->Elements().GetOidAt(0) : 0;
}

PtOid StFormularDimension::FirstOnDemandOid(int i) const {
    const StSubObjectMengeEintrag* entry = i >= 0 ? FindEntry(kOnDemand, i) : nullptr;
    return entry ? entry->Elements().GetOidAt(0) : 0;
}

bool StFormularDimension::Load(OdbReader& r) {
    if (r.U8() != kEncodingVersion) return false;
    m_wStatus = r.U16();
    m_nDimIndex = r.I32();
    m_nMarker = r.I32();
    if (!LoadValues(r)) return false;
    {
        // The child dimensions: kept in an entry only when there are any (or one is bound).
        StSubObjectMengeEintrag* children = FindEntry(kChildren, 0);
        if (children) {
            if (!children->Elements().Load(r)) return false;
        } else {
            PtObjectSet dims;
            if (!dims.Load(r)) return false;
            if (dims.GetNum() > 0) MakeEntry(kChildren, 0)->Elements() = std::move(dims);
        }
    }
    if (!LoadEntries(r, kOwned)) return false;
    if (!LoadEntries(r, kOnDemand)) return false;
    if (!LoadExtra(r)) return false;
    return !r.Failed() && r.AtEnd();
}

void StFormularDimension::CollectOwned(std::vector<PtOid>& out) const {
    if (const StSubObjectMengeEintrag* children = FindEntry(kChildren, 0))
        out.insert(out.end(), children->Elements().Oids().begin(), children->Elements().Oids().end());
    // Owned sets in index order, as they are stored.
    const size_t n = m_pRel ? m_pRel->len[kOwned] : 0;
    for (size_t i = 0; i < n; ++i)
        if (const StSubObjectMengeEintrag* e = FindEntry(kOwned, static_cast<int>(i)))
            out.insert(out.end(), e->Elements().Oids().begin(), e->Elements().Oids().end());
}

void StFormularDimension::CollectReferenced(std::vector<PtOid>& out) const {
    CollectOwned(out);
    const size_t n = m_pRel ? m_pRel->len[kOnDemand] : 0;
    for (size_t i = 0; i < n; ++i)
        if (const StSubObjectMengeEintrag* e = FindEntry(kOnDemand, static_cast<int>(i)))
            out.insert(out.end(), e->Elements().Oids().begin(), e->Elements().Oids().end());
}

void* StSteuerErklaerungsAlternative::MemberAddress(const PtMember& m) {
    if (m.m_Name == "m_AlternativenBez") return &m_AlternativenBez;
    return StFormularDimension::MemberAddress(m);
}

int ST_GetSubObjectMengeEintrag(StFormularDimension* object, StSubObjectMengeEintragOnDemandCSet* set, StSubObjectMengeEintrag*& out, int i,
                                PtBase*) {
    out = nullptr;
    if (!object || !set || i < 0) return -1;
    return object->GetOnDemandEintrag(out, i);
}
