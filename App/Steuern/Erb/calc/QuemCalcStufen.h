// The stages of a computation run written as functions of the run's parts (QuemCalcLaufteile.h):
// each reads the input and the results of the stages before it, leaves its own result and writes
// its lines and hints to the sink. The run (QuemCalcLauf.cpp) calls them in order. Internal to the
// computation.
#pragma once
#include "QuemCalcLaufteile.h"
#include "law/ErbStBetraege.h"

namespace quemcalc {

// Figures of the law at the taxation date in the case's currency; a missing one is reported to
// the sink (the result is then provisional) and gives 0 (QuemCalcAbschluss.cpp). The limits of
// § 13 Abs. 1 Nr. 1 ErbStG: household goods of class I, and the other goods (for classes II and
// III all chattels).
double Rechtsbetrag(const steuercalc::Rechtslage& recht, const Hinweissenke& h, law::Groesse g, const PtDate& datum);
double GrenzeHausrat(const steuercalc::Rechtslage& recht, const Hinweissenke& h);
double GrenzeAndere(const steuercalc::Rechtslage& recht, const Hinweissenke& h);

// Closing stages (QuemCalcAbschluss.cpp): the compulsory-portion burden of the acquirer, with
// the detail lists joining the sheet, and the chain of ErwerberSteuer.h over what the earlier
// stages left.
double Pflichtteilslast(const Laufeingabe& in, const Laufergebnis& lauf, Hinweissenke& h);
void Steuer(const Laufeingabe& in, Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& h);

// Earlier acquisitions within ten years, § 14 ErbStG (QuemCalcVorerwerb.cpp): the scan of the
// acquirer's recorded earlier acquisitions, their addition with the fictitious tax; the floor of
// § 14 Abs. 1 Satz 4 on the credit is one of the closing stages.
void ErmittleVorerwerbe(const Laufeingabe& lauf, Erwerberergebnis& st, Hinweissenke& senke);
void FruehereErwerbe(const Laufeingabe& lauf, Erwerberergebnis& st, Hinweissenke& senke);
void BerechnenFiktiveErbSt(const Laufeingabe& lauf, Erwerberergebnis& st, Hinweissenke& senke);

}  // namespace quemcalc
