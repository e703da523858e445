// The acquirer's figures of the relief annex from 7/2016 as both modules' forms show them: the
// administrative assets and financial means of the acquired share with their young parts and
// debts, the same held jointly (the holding's part, "GHV"), the advance deduction and the quota
// of administrative assets. Some field ids are each module's own: the rows are made from them.
#pragma once
#include <vector>

#include "Anlagezeilen.h"

class CNFormBase;
class ERBSNKBV2009;
class ERBSNKErwerber;

namespace entlastung2016 {

// Items with the same ids on both modules' forms of the annex, bound by the rows here (the view
// names them by the form's generated names).
inline constexpr int kVorwegabschlag = 23402, kHoeheVorwegabschlag = 23404;

// § 13a Abs. 9 Satz 4 ErbStG: the advance deduction for family businesses is at most 30 %.
inline constexpr double kHoechstVorwegabschlag = 30;
inline constexpr const char* kUeber30 = "Eine Erfassung über 30% ist nicht zulässig!";
// The advance deduction's rate typed (`wert`, in %), above the maximum: set to it, and true.
inline bool BegrenzeVorwegabschlag(double& wert) {
    if (wert <= kHoechstVorwegabschlag) return false;
    wert = kHoechstVorwegabschlag;
    return true;
}

// The mark of the advance deduction on the acquirer, followed by its rate.
const anlage::Zeile<ERBSNKErwerber>& VorwegabschlagZeile();

// Administrative assets, young administrative assets, financial means, young financial means,
// debts.
struct VerwaltungFelder {
    int verwaltungsvermoegen, jungesVerwaltungsvermoegen, finanzmittel, jungeFinanzmittel, schulden;
};
// The same held jointly, after the value of the share held: the same items on both forms.
struct GHVFelder {
    int wertAnteil, verwaltungsvermoegen, jungesVerwaltungsvermoegen, finanzmittel, jungeFinanzmittel, schulden;
};
inline constexpr GHVFelder kGHV = {23424, 20719, 20739, 23430, 23432, 23373};

// The acquirer's administrative-asset figures on a form with the items `ids`.
std::vector<anlage::Zeile<ERBSNKErwerber>> VerwaltungZeilen(const VerwaltungFelder& ids);
// The advance-deduction mark, the jointly held figures and the deduction's rate.
const std::vector<anlage::Zeile<ERBSNKErwerber>>& VorwegabschlagZeilen();
// The figures the valuation of the business `b` works out for the acquirer, which both tax
// computations take: shown as the valuation leaves them (`AusBewertung`, at load) and not typed,
// so that nothing typed there is silently replaced. Nothing without a business record.
void AusBewertung(ERBSNKErwerber& e, ERBSNKBV2009* b);
// The acquirer's administrative assets and financial means (`ids`) disabled, with a hint where
// they come from.
void SperreVerwaltung(CNFormBase& form, const VerwaltungFelder& ids, const ERBSNKBV2009* b);
// The jointly held figures: a partnership's (`b` of kind 2) come from the valuation as above; a
// corporation (kind 4) has none of its own. Both disabled; nothing for another business or none.
void SperreGHV(CNFormBase& form, const ERBSNKBV2009* b);
// The hint on a field the valuation fills.
inline constexpr const char* kAusBewertung =
    "Wird aus der Anlage Betriebsvermögen (Vermögensaufstellung, Verwaltungsvermögen) für den Erwerber errechnet und ist hier nicht "
    "einzugeben.";
// The quota of administrative assets and financial means in the share value `anteilwert`, in
// percent; a share value of 0 gives no quota, never an infinite one.
double QuoteVerwaltungsvermoegen(const ERBSNKErwerber& e, double anteilwert);

}  // namespace entlastung2016
