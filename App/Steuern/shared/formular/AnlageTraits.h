// The pieces the contracts of the annex views' module traits are written with (the concepts in
// EntlastungAltAnsicht.h, Entlastung2009Person.h, ... ): a constant of exactly the type named, a
// member pointer to the declaration's date, and the form's generated item names.
#pragma once
#include <concepts>
#include <type_traits>

#include "odb/PtDate.h"

namespace anlage {

// A traits constant (`decltype(T::kName)`) of exactly type `W`: an int where a bool is meant
// does not pass.
template <class Glied, class W>
concept Konstante = std::same_as<std::remove_cv_t<Glied>, W>;

template <class M>
struct GliedVon {
    static constexpr bool kDatum = false;
};
template <class S>
struct GliedVon<PtDate S::*> {
    static constexpr bool kDatum = true;
};
// A member pointer to a date (`decltype(T::kStichtag)`), the taxation date of the head.
template <class Glied>
concept DatumGlied = GliedVon<std::remove_cv_t<Glied>>::kDatum;

// The generated names of a form's items (FormIds::<form>::Ids): a type, whose members the view
// names; one the form lacks does not compile.
template <class Ids>
concept FormNamen = std::is_class_v<Ids>;

}  // namespace anlage
