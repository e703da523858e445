// The inheritance module's traits of the shared annex views keep their contracts: checked when
// this file compiles. A member missing or of another type, or a form without an item the view
// names, stops the build here and where the module's view is made.
#include "CQuemP13A2009FormView.h"
#include "CQuemP13A2016FormView.h"
#include "CQuemP13AFormView.h"
#include "CQuemP13C2009FormView.h"
#include "CQuemP13_1_2009FormView.h"

namespace {

static_assert(entlastungalt::EntlastungAltTraits<QuemEntlastungAlt>);
static_assert(entlastung2009::PersonTraits<QuemEntlastungPerson>);
static_assert(entlastung2009::SeitenTraits<QuemEntlastung2009>);
static_assert(Entlastung2009Traits<QuemEntlastung2009>);
static_assert(entlastung2016::PersonTraits<QuemEntlastung2016>);
static_assert(Entlastung2016Traits<QuemEntlastung2016>);
static_assert(Familienheim2009Traits<QuemFamilienheim2009>);
static_assert(Vermietet2009Traits<QuemVermietet>);

// A member of another type does not pass: a number where a yes/no is meant, the share sold as a
// member of another record, a form's names missing.
struct HinweiseAlsZahl : QuemEntlastungAlt {
    static constexpr int kHinweise = 0;
};
static_assert(!entlastungalt::EntlastungAltTraits<HinweiseAlsZahl>);
struct AnteilFremd : QuemEntlastungPerson {
    static constexpr double ERBSNKErwerber::*kVeraeussertAnteil = nullptr;
};
static_assert(!entlastung2009::PersonTraits<AnteilFremd>);
struct OhneFormular : QuemVermietet {
    using Ids = int;
};
static_assert(!Vermietet2009Traits<OhneFormular>);

}  // namespace
