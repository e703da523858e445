// Member-list entries for the elements of array members. Each element is a member of its own:
// stored under its own typed index and listed, queried and imported under its own name
// ("m_AnteilNenner[1]", "m_BucheKlasse[2][10]").
#pragma once
#include <array>
#include <string>
#include <utility>

#include "engine/MapLayout.h"

namespace kordavel {

// A name that lives as long as the process (layouts keep plain character pointers).
const char* KeepName(const std::string& name);

template <class C, auto M, int I>
void* Element1(MapBase& m) {
    return &(static_cast<C&>(m).*M)[I];
}

template <class C, auto M, int Cols, int N>
void* Element2(MapBase& m) {
    return &(static_cast<C&>(m).*M)[N / Cols][N % Cols];
}

using ElementAccess = void* (*)(MapBase&);

template <class C, auto M, int... I>
std::array<ElementAccess, sizeof...(I)> Elements1(std::integer_sequence<int, I...>) {
    return {&Element1<C, M, I>...};
}

// Accessors of a Rows x Cols array, row by row: element [r][c] at r * Cols + c.
template <class C, auto M, int Cols, int... N>
std::array<ElementAccess, sizeof...(N)> Elements2(std::integer_sequence<int, N...>) {
    return {&Element2<C, M, Cols, N>...};
}

inline MemberDef ElementDef(MemberKind kind, const std::string& name, int index, ElementAccess access) {
    MemberDef d{kind, KeepName(name), index, ""};
    d.scalar = access;
    return d;
}

// Arrays of embedded records: element I of the array member M of C, listed as "name[I]" at its
// dimension number (`index`) under `label`, like a single embedded record.
template <class C, auto M, int I>
MapBase* EmbeddedElement(MapBase& m) {
    return &(static_cast<C&>(m).*M)[I];
}

inline MemberDef EmbeddedElementDef(const std::string& name, int index, const char* label, MapBase* (*access)(MapBase&)) {
    MemberDef d{MemberKind::kEMB, KeepName(name), index, label};
    d.embedded = access;
    return d;
}

}  // namespace kordavel
