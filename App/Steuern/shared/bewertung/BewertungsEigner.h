// What the owners of a declaration in both modules (BewertungsHooks.h) have alike: the module
// object and declaration types, the declaration's reference date and share valuations given as
// its members, and its set of each valued kind, which each module names for its declaration in
// BewertungsSet<Erklaerung, R>.
#pragma once

// `kSet`: the member of declaration `Erklaerung` that holds the records of kind `R`.
template <class Erklaerung, class R>
struct BewertungsSet;

template <auto Member>
struct BewertungsSetVon {
    static constexpr auto kSet = Member;
};

// `kDatum` and `kAktien`: the declaration's members that hold the reference date and the share
// valuations.
template <class AppT, class ErklaerungT, auto kDatum, auto kAktien>
struct TBewertungsEigner {
    using App = AppT;
    using Erklaerung = ErklaerungT;

    static auto Datum(Erklaerung& alt) { return alt.*kDatum; }
    static auto& AktieSet(Erklaerung& alt) { return alt.*kAktien; }
    template <class R>
    static auto& Set(Erklaerung& alt) {
        return alt.*BewertungsSet<Erklaerung, R>::kSet;
    }
};
