// Shared pieces of the plot valuation: the capitalisation factors of Anlagen 21 and 26 BewG and
// the total useful life by kind of building (Anlage 22). The law of a valuation date comes from
// the law-period service (Rechtsperiode.h): the 2009 law from 2009-01-01, the 2007 law from
// 2007-01-01, the building rules of 2016 (§ 190 BewG and Anlagen 22, 24 and 25 as of 2016, with
// the price index) for valuation dates after 31.12.2015 (§ 205 Abs. 10 BewG); the empty date
// stands for the newest law throughout the plot valuation.
#pragma once

#include "law/Zinssaetze.h"

namespace bbw2 {

// Multiplier (q^n - 1) / (q^n (q - 1)) to two decimals (Anlage 21 BewG); 0 for n <= 0, n at a
// rate of 0.
double Vervielfaeltiger(double zinsProzent, int jahre);
// Discount factor 1 / q^n to four decimals (Anlage 26 BewG); 1 for n <= 0.
double Abzinsungsfaktor(double zinsProzent, int jahre);
// Total useful life of a kind of building 0-35 under the 2009 rules (Anlage 22 BewG); 0 for
// kinds 0, 35 and any kind outside the table.
int Gesamtnutzungsdauer2009(int artDerBebauung);
// The same under the 2016 rules (Anlage 22 BewG as of 2016, by the 2016 type numbers); 0 for a
// type outside the table.
int Gesamtnutzungsdauer2016(int artDerBebauung);

// The kind of plot whose fallback rates (§ 188 Abs. 2, § 193 Abs. 4 BewG 2009) a built-up plot
// of kind `grundstuecksart` (m_Grundstuecksart) and commercial share in percent takes for
// valuation dates 2009 to 2022: houses and condominiums laid out as such (codes 1, 8, 9, 16, 17),
// rental dwellings and other condominiums, mixed use up to and above 50 %, other built-up plots;
// business plots, part ownership, codes without a meaning of their own and kind 0 (never used
// where the method needs a kind) as business plots.
law::Zinsart Zinsart2009(int grundstuecksart, double gewerbeanteil);
// Whether the valuation of a plot with these entries needs its kind (§ 181 BewG): the income
// method of a built-up plot (capitalisation rate and management costs, unless both are entered)
// and, from 2009, the heritable building right and the building on foreign land and the plots
// they burden (the rate of § 193 Abs. 4, unless entered).
bool BrauchtGrundstuecksart(int artDesGrundstuecks, int artDerBewertung, int sonstigeAngaben, bool zinsEingegeben, bool kostenEingegeben,
                            bool erbbauzinsEingegeben);

}  // namespace bbw2
