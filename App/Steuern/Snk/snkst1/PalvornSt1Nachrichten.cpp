// The main gift return's answers to the document messages of the module: page 1 shown again
// after client or firm data changed, and the annex counts of page 2 after annexes were made or
// deleted while the form is open.
#include "PalvornFormIds.h"
#include "PalvornSt1FormView.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "St1Seite2.h"
#include "kavrel/CTDocument.h"

namespace {
namespace F = FormIds::SNK_MB12_1;

// A count item, its count in the main return record and the flag that the user typed it.
struct Zaehler {
    int id;
    double SchenkSt1::*anzahl;
    unsigned short SchenkSt1::*getippt;
};
// The counts the refresh moves: farms, business assets and land (not the shares).
const Zaehler kZaehler[] = {{F::LaFoAnzahl, &SchenkSt1::m_LaFoAnlagenAnzahl, &SchenkSt1::m_bManuellLaFoInlandAnzahl},
                            {F::BVAnzahl, &SchenkSt1::m_BVAnlagenAnzahl, &SchenkSt1::m_bManuellBVInlandAnzahl},
                            {F::GVAnzahl, &SchenkSt1::m_GVAnlagenAnzahl, &SchenkSt1::m_bManuellGVInlandAnzahl}};
}  // namespace

void CPalvornSt1FormView::OnUpdate(CNFormView* sender, long hint, void* object) {
    CPalvornSt1Document* doc = GetSt1Document();
    auto* msg = static_cast<CTDocMsg*>(object);
    if (!hint || !msg || !doc) return CPalvornFormView::OnUpdate(sender, hint, object);
    switch (msg->m_nKind) {
        case 3:
            if (doc->m_nAktSeite == 1) UpdateData(FALSE);
            return;
        case 13:
            return;
        case 15: {
            SchenkSt1* st1 = doc->GetSchenkSt1();
            if (msg->m_nSubKind != 1 || !st1 || !Alt()) return;
            // Shown as page 2 shows them; a count typed by hand stays, and so does every other
            // entry of the page.
            CDataExchange dx(this, FALSE);
            for (const Zaehler& z : kZaehler) {
                if (st1->*z.getippt || !FindItem(z.id)) continue;
                st1->*z.anzahl = AnzahlAnlagen(z.id);
                _TDX_BetragNullMap(&dx, z.id, st1->*z.anzahl, st1, GetFormData(), this);
                st1seite2::OhneNachkommastellen(*this, z.id);
            }
            dx.Commit();
            return;
        }
        default:
            CPalvornFormView::OnUpdate(sender, hint, object);
    }
}
