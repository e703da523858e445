// The gift module's traits of the shared annex views keep their contracts: checked when this
// file compiles. A member missing or of another type, or a form without an item the view names,
// stops the build here and where the module's view is made.
#include "CPalvornP13A2009FormView.h"
#include "CPalvornP13A2016FormView.h"
#include "CPalvornP13AFormView.h"
#include "CPalvornP13C2009FormView.h"
#include "CPalvornP13_1_2009FormView.h"

namespace {

static_assert(entlastungalt::EntlastungAltTraits<PalvornEntlastungAlt>);
static_assert(entlastung2009::PersonTraits<PalvornEntlastungPerson>);
static_assert(entlastung2009::SeitenTraits<PalvornEntlastung2009>);
static_assert(Entlastung2009Traits<PalvornEntlastung2009>);
static_assert(entlastung2016::PersonTraits<PalvornEntlastung2016>);
static_assert(Entlastung2016Traits<PalvornEntlastung2016>);
static_assert(Familienheim2009Traits<PalvornFamilienheim2009>);
static_assert(Vermietet2009Traits<PalvornVermietet>);

// A date of the head that is no date, and a deduction mark that is no item, do not pass.
struct StichtagAlsText : PalvornFamilienheim2009 {
    static constexpr auto kStichtag = &SchenkStErklAlternative::m_Finanzamt;
};
static_assert(!Familienheim2009Traits<StichtagAlsText>);
struct AbzugOhneId : PalvornEntlastung2016 {
    static constexpr bool kAbzugsbetrag = true;
};
static_assert(!entlastung2016::PersonTraits<AbzugOhneId>);

}  // namespace
