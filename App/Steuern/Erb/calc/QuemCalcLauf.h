// One computation run of a calculation document: its parts (QuemCalcLaufteile.h: the input read,
// the stage results, the hint sink), which it hands to the stages (QuemCalcStufen.h) in the order
// of the run. Internal to the computation.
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

// The run holds its parts as members and hands each stage the ones it names.
struct CQuemCalcLauf {
public:
    explicit CQuemCalcLauf(CQuemCalcDocument& doc);
    void Run();

private:
    quemcalc::Laufeingabe ein;
    quemcalc::Laufergebnis lauf;
    quemcalc::Erwerberergebnis st;
    quemcalc::Hinweissenke senke;
};
