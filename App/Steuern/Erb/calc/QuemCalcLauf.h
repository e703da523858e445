// One computation run of a calculation document: its parts (QuemCalcLaufteile.h: the input read,
// the stage results, the hint sink) and the stages not yet written as functions of their inputs,
// in the order of the run. Internal to the computation.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Entlastungspruefung.h"
#include "Erwerbereingabe.h"
#include "Mehrfacherwerb.h"
#include "QuemCalcDocument.h"
#include "QuemCalcLaufteile.h"
#include "QuemCalcSchuldenStufen.h"
#include "QuemCalcStufen.h"
#include "Rechtslage.h"
#include "Tarifstufe.h"
#include "Verschonung.h"
#include "Vorerwerb.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

class ERBSNKBBW2;
class ERBSNKBV2009;

// The shares of a dependent working set, in set order.
inline std::vector<ERBAnteil*> Elemente(ERBAnteilDSet& set) {
    std::vector<ERBAnteil*> out;
    for (int i = 0; i < set.GetNum(); ++i) {
        ERBAnteil* a = nullptr;
        if (set.Get(a, i) == 0 && a) out.push_back(a);
    }
    return out;
}

namespace quemcalc {
using steuercalc::Mehrfacherwerbsprozent;
}  // namespace quemcalc

struct CQuemCalcLauf : quemcalc::Hinweissenke, quemcalc::Laufeingabe, quemcalc::Laufergebnis, quemcalc::Erwerberergebnis {
    explicit CQuemCalcLauf(CQuemCalcDocument& doc);
    void Run();

    using Schulden13a = quemcalc::Schulden13a;
    // The parts the stages written as functions take.
    quemcalc::Laufeingabe& Eingabe() { return *this; }
    quemcalc::Laufergebnis& Lauf() { return *this; }
    quemcalc::Erwerberergebnis& Stand() { return *this; }
    quemcalc::Hinweissenke& Senke() { return *this; }
};
