// The figures a valuation shows after "Berechnen", each bound to fields of the result struct its
// computation gives, so a figure can only show what the method applied found (never a working
// member that means something else under another method).
#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace bewertungsform {

// One field of result struct R: its path in R ("regel.summen.mindestwert"), how it is read and
// how it is set (the table tests set each field alone). Made only by BF_ERGEBNIS, so a path R does
// not have, or one that is not an amount, does not compile.
template <class R>
struct Ergebnisfeld {
    const char* pfad;
    double (*lies)(const R&);
    void (*setze)(R&, double);
};

// One figure row: its German caption and the result fields it adds up (mostly one).
template <class R>
struct Kennzahl {
    const char* text;
    std::vector<Ergebnisfeld<R>> felder;
    int stellen = 2;  // decimals shown (0 for years and areas)
    double Wert(const R& r) const {
        double summe = 0;
        for (const Ergebnisfeld<R>& f : felder) summe += f.lies(r);
        return summe;
    }
};

// The rows of `zahlen` over result `r` as (caption, value); rows of value 0 are left out, as
// the window shows only the steps that found something.
template <class R>
std::vector<std::pair<std::string, double>> Kennzahlwerte(const std::vector<Kennzahl<R>>& zahlen, const R& r) {
    std::vector<std::pair<std::string, double>> werte;
    for (const Kennzahl<R>& k : zahlen)
        if (const double w = k.Wert(r); w != 0) werte.emplace_back(k.text, w);
    return werte;
}

// A result field a figure reads: an amount, nothing else.
template <class T>
constexpr double Betragsfeld(const T& feld) {
    static_assert(std::is_same_v<T, double>, "Eine Kennzahl liest nur Betragsfelder.");
    return feld;
}

}  // namespace bewertungsform

// Binds a figure to field `pfad` (a member, or a member of a member: "summen.boden") of result
// struct `R`.
// clang-format off
#define BF_ERGEBNIS(R, pfad)                                                                       \
    ::bewertungsform::Ergebnisfeld<R>{                                                             \
        #pfad, [](const R& r) { return ::bewertungsform::Betragsfeld(r.pfad); },                   \
        [](R& r, double w) { r.pfad = w; }}
// clang-format on
