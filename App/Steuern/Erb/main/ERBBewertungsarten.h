// The valuation kinds of the shared table (Bewertungsarten.h) as the inheritance declaration
// holds them: per kind the alternative's set and its totals as operations of the inheritance
// alternative, and the same rows without their record types for walks over all kinds.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "Bewertungsarten.h"
#include "ERBStErklAlternative.h"

// A total of the inheritance alternative (CalcBVWertInland, ...).
using BewertungsSumme = int (ERBStErklAlternative::*)();

constexpr BewertungsSumme ErbSumme(BewertungsSummeArt art) {
    switch (art) {
        case BewertungsSummeArt::BV:
            return &ERBStErklAlternative::CalcBVWertInland;
        case BewertungsSummeArt::GV:
            return &ERBStErklAlternative::CalcGVWertInland;
        case BewertungsSummeArt::KapAnteil:
            return &ERBStErklAlternative::CalcKapAnteilwert;
        case BewertungsSummeArt::LaFo:
            break;
    }
    return &ERBStErklAlternative::CalcLaFoWertInland;
}

template <std::size_t N>
constexpr std::array<BewertungsSumme, N> ErbSummen(const std::array<BewertungsSummeArt, N>& arten) {
    std::array<BewertungsSumme, N> summen{};
    for (std::size_t i = 0; i < N; ++i) summen[i] = ErbSumme(arten[i]);
    return summen;
}

// One row per kind: the shared row with the inheritance alternative's set and totals.
template <class R>
struct BewertungsartTraits;

#define ERB_BEWERTUNGSART_SET(R, SET)                                                                \
    template <>                                                                                      \
    struct BewertungsartTraits<R> : BewertungsartGemein<R> {                                         \
        static constexpr const char* kSetName = #SET;                                                \
        static constexpr auto kSet = &ERBStErklAlternative::SET;                                     \
        static constexpr auto kSummen = ErbSummen(BewertungsartGemein<R>::kSummenArten);             \
        static constexpr auto kLoeschSummen = ErbSummen(BewertungsartGemein<R>::kLoeschSummenArten); \
    };
ERB_BEWERTUNGSART_SET(ERBSNKSt12, m_objSetERBSt12)
ERB_BEWERTUNGSART_SET(ERBSNKSt18, m_objSetERBSt18)
ERB_BEWERTUNGSART_SET(ERBSNKBBW2, m_objSetERBBBW2)
ERB_BEWERTUNGSART_SET(ERBSNKBBW20, m_objSetERBBBW20)
ERB_BEWERTUNGSART_SET(ERBSNKBBW202009, m_objSetERBSNKBBW202009)
ERB_BEWERTUNGSART_SET(ERBSNKBBW70, m_objSetERBSNKBBW70)
ERB_BEWERTUNGSART_SET(ERBSNKBV2009, m_objSetERBSNKBV2009)
#undef ERB_BEWERTUNGSART_SET

// The same rows without their record types, for walks over all kinds (tables, checks).
struct BewertungsartZeile {
    Bewertungsart art;
    const char* name;
    const char* klasse;
    const char* set;
    const char* gegenstand;
    std::vector<const char*> verknuepfung;
    std::vector<BewertungsSumme> summen, loeschSummen;
    bool verbindbar;  // whether the kind has a link hook
    BewertungsartTexte texte;
    MapSet* (*setVon)(ERBStErklAlternative&);
    // The i-th link flag of a record of the kind, as the hooks reach it.
    unsigned short* (*verknuepfungVon)(MapBase&, std::size_t i);
    // Where the shared layer keeps the record its form shows.
    const void* (*gezeigtVon)(const ERBSNKApp&);
};

template <class R>
BewertungsartZeile ZeileVon() {
    using T = BewertungsartTraits<R>;
    BewertungsartZeile z{};
    z.art = T::kArt;
    z.name = T::kName;
    z.klasse = T::kKlasse;
    z.set = T::kSetName;
    z.gegenstand = T::kGegenstand;
    z.verknuepfung.assign(T::kVerknuepfungName.begin(), T::kVerknuepfungName.end());
    z.summen.assign(T::kSummen.begin(), T::kSummen.end());
    z.loeschSummen.assign(T::kLoeschSummen.begin(), T::kLoeschSummen.end());
    constexpr bool verbindbar = requires { T::kVerbindung; };
    z.verbindbar = verbindbar;
    z.texte = T::kTexte;
    z.setVon = [](ERBStErklAlternative& alt) -> MapSet* { return &(alt.*T::kSet); };
    z.verknuepfungVon = [](MapBase& rec, std::size_t i) -> unsigned short* {
        if constexpr (T::kVerknuepfung.size() == 0) {
            return nullptr;
        } else {
            return i < T::kVerknuepfung.size() ? &(static_cast<R&>(rec).*T::kVerknuepfung[i]) : nullptr;
        }
    };
    z.gezeigtVon = [](const ERBSNKApp& app) -> const void* { return &(app.*T::kGezeigt); };
    return z;
}

// Every row, in the order of Bewertungsart.
inline std::vector<BewertungsartZeile> Bewertungsarten() {
    std::vector<BewertungsartZeile> zeilen;
    AlleBewertungsarten::FuerJede([&]<class R>() { zeilen.push_back(ZeileVon<R>()); });
    return zeilen;
}
