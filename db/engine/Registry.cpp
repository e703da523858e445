// The registry of record layouts: every record class enters itself when the library loads
// (KV_DEFINE_RECORD), so that generic tests and tools walk all layouts without a list of their own.
#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <sstream>

#include "engine/Record.h"

namespace kordavel {

namespace {

// The list is built on the first call, so a record file's static registration can enter its layout
// before this file's own statics are initialised.
std::vector<LayoutEntry>& Entries() {
    static std::vector<LayoutEntry> entries;
    return entries;
}

const char* KindName(MemberKind k) {
    switch (k) {
        case MemberKind::kINT32:
            return "INT32";
        case MemberKind::kINT16:
            return "INT16";
        case MemberKind::kLONG:
            return "LONG";
        case MemberKind::kSTRING:
            return "STRING";
        case MemberKind::kDATE:
            return "DATE";
        case MemberKind::kBETRAG:
            return "BETRAG";
        case MemberKind::kPROZENT:
            return "PROZENT";
        case MemberKind::kSET:
            return "SET";
        case MemberKind::kSUB:
            return "SUB";
        case MemberKind::kEMB:
            return "EMB";
        case MemberKind::kOD:
            return "OD";
        case MemberKind::kREFSET:
            return "REFSET";
    }
    // Reached only by a value without a case. As the switch has no default, -Wswitch can report a
    // newly added kind.
    return "?";
}

}  // namespace

// Equal texts share one stored copy, so repeated calls add nothing and the pointer outlives the
// caller's string.
const char* KeepName(const std::string& name) {
    static std::mutex mutex;
    static std::deque<std::string> names;  // a deque never moves what it holds
    std::lock_guard<std::mutex> lock(mutex);
    for (const std::string& n : names)
        if (n == name) return n.c_str();
    names.push_back(name);
    return names.back().c_str();
}

// Replaces each `_` in `sub` by the element number and drops spaces: "m_Raten", "[ _ ]" and 2 give
// "m_Raten[2]". An empty `sub` leaves the member name alone.
std::string ElementName(const char* member, const char* sub, int element) {
    std::string name = member;
    for (const char* c = sub; *c; ++c) {
        if (*c == '_')
            name += std::to_string(element);
        else if (*c != ' ')
            name += *c;
    }
    return name;
}

// The returned count serves as initialiser of the static in KV_DEFINE_RECORD_WITH, which is what
// makes the call run at load.
int RegisterLayout(const LayoutEntry& entry) {
    Entries().push_back(entry);
    return static_cast<int>(Entries().size());
}

std::vector<LayoutEntry> Layouts() {
    // Sorts a copy: registration order across source files is not fixed, and sorting by name keeps
    // the dump comparable between builds.
    std::vector<LayoutEntry> out = Entries();
    std::sort(out.begin(), out.end(), [](const LayoutEntry& a, const LayoutEntry& b) { return std::strcmp(a.name, b.name) < 0; });
    return out;
}

// The result points into the shared list, so a later RegisterLayout may invalidate it. An unknown
// name gives null.
const LayoutEntry* FindLayout(const char* name) {
    for (const LayoutEntry& e : Entries())
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

std::string DumpLayouts() {
    std::ostringstream out;
    for (const LayoutEntry& e : Layouts()) {
        const MapLayout& layout = e.layout();
        out << layout.className << " map-kind " << layout.mapKind << '\n';
        for (const MemberDef& d : layout.members) {
            out << layout.className << ' ' << d.name << ' ' << KindName(d.kind) << ' ' << d.index;
            // Only relations and embedded records show a label; a scalar line ends at its index,
            // as in "ERBLaFo m_Finanzamt STRING 1".
            if (!IsScalar(d.kind)) out << " \"" << d.label << '"';
            out << '\n';
        }
    }
    return out.str();
}

}  // namespace kordavel
