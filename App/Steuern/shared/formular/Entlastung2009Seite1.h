// Page 1 of the relief annex of the 2009 law (§§ 13a, 13b ErbStG 2009) as both modules' forms
// carry it, also on the forms from 7/2016: the acquirer's debts tied to each favoured asset, the
// farm's figures and the acquirer's share of a corporation. The items have the same ids on every
// form of the annex; the head is AnlageKopf.h's.
#pragma once
#include <string>
#include <vector>

#include "Anlagezeilen.h"

class ERBSNKBBW202009;
class ERBSNKBV2009;
class ERBSNKErwerber;

namespace entlastung2009 {

inline constexpr int kSchuldenLaFo = 23294, kSchuldenBV = 23295, kSchuldenKapG = 19335;
inline constexpr int kAusgangslohnsumme = 20744, kBeschaeftigte = 20745, kVerwaltungsvermoegen = 20644,
                     kVerwaltungsvermoegenEnthalten = 20651;

// The acquirer's debts tied to the farm, the business and the corporation.
const std::vector<anlage::Zeile<ERBSNKErwerber>>& SchuldenZeilen();
// The farm's figures entered on the annex: employees, initial payroll, administrative assets
// and the young part of them.
const std::vector<anlage::Zeile<ERBSNKBBW202009>>& LaFoZeilen();
// The items of the gift's form that name the farm: "Ort, Straße Hausnummer - ", the tax office
// of the farmer's residence, the tax number of the determination, and the share value.
struct LaFoFelder {
    int bezeichnung, finanzamt, steuernummer, anteilwert;
};
// The farm `f` on page 1: its names and the share value `anteilwert` shown (items the form lacks
// show nothing), its figures exchanged.
void TauscheLaFo(CDataExchange* pDX, CSteuerFormView& v, const LaFoFelder& ids, ERBSNKBBW202009& f, double anteilwert);

// The debts can be entered for the asset the annex is for: a farm's (`farm`), a business's
// (`b`, not a corporation), a corporation's (`b` of kind 4) or a share holding's (`aktie`,
// without a business).
void FreigebenSchulden(CNFormBase& view, bool farm, const ERBSNKBV2009* b, bool aktie, bool rw);

// The business is a corporation (kind 4): its debts and share are those of a share holding.
bool IstKapitalgesellschaft(const ERBSNKBV2009& b);

// a × b / c, 0 when c is 0: the form never shows an infinite or undefined number.
double Anteilig(double a, double b, double c);
// The acquirer's percentage of a corporation held through a business: his share `prozent` of
// the holder's share of the part determined.
double KapGProzent(const ERBSNKBV2009& b, double prozent);

// The favoured part of `wert` (a share of a farm valued under the 2009 law): scaled by the
// favoured value against the whole value (the manual one when set), else by the farm part against
// the whole value, then rounded up to whole euros. A whole value of 0 under a part gives 0, and
// `hinweis` says why: never a division by 0.
double BeguenstigterTeil(const ERBSNKBBW202009& f, double wert, std::string& hinweis);

}  // namespace entlastung2009
