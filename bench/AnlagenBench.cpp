// An estate of many valuation annexes against one of only bank balances: the calculation job on
// a declaration of N bank balances and N plots (each plot its own estate item, divided among every
// heir), against the job on 2N bank balances (KvjobVergleich.h). The job values every plot anew at
// the date and hands its value to its item.
//
// The plots are saved with their items at 0: what the sheet shows of them is what the job valued
// at the date, a heir's share checked against the figures worked out below.
//
//   KV_ANLAGEN_SIZES=200x4,1000x4   sizes to run: N x heirs (default 1000x4,5000x4)
//   KV_ANLAGEN_ROUNDS=N             rounds per size, the median counts (default 3)
//   KV_ANLAGEN_KEEP=1               keep the saved declarations (their paths are printed)
#include <string>
#include <vector>

#include "ERBSNKBBW2.h"
#include "KvjobVergleich.h"

namespace {

using kvbench::Erwartet;
using kvbench::Size;

// The n plots: each a record of the plot list with its own estate item, saved with the item at 0,
// its value entered by hand on the form as heirs × (1,000 + j) € (the value the form hands on, no
// exemption: no family home, not let for housing): a heir's share 1,000 + j (equal quotas), and
// no debts.

Erwartet Rechne(const Size& sz) {
    Erwartet e;
    // The bank balances: 1,000 € + 17.31 € × i (Bankerklaerung.h), a heir's share rounded down.
    for (long long i = 0; i < sz.n; ++i) e.vermoegen += (100000 + 1731 * i) / (100LL * sz.heirs);
    for (long long j = 0; j < sz.n; ++j) e.vermoegen += 1000 + j;
    return e;
}

bool Grundstuecke(const Size& sz, ERBStErklAlternative& alt, std::vector<ERBVermoegensgegenstand*>& items) {
    using kvbench::NewElement;
    for (int j = 0; j < sz.n; ++j) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        auto* plot = item ? NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2) : nullptr;
        if (!plot) return false;
        item->m_Wert = 0;
        item->m_Bezeichnung = "Grundstück " + std::to_string(j + 1);
        plot->m_Ort = item->m_Bezeichnung;
        plot->m_GrundstueckswertManuell = static_cast<double>(sz.heirs) * (1000 + j);
        plot->m_odERBVermoegensgegenstand.SetReference(item);
        items.push_back(item);
    }
    return true;
}

}  // namespace

int main() {
    kvbench::Vergleichsart art;
    art.env = "KV_ANLAGEN";
    art.groessen = "1000x4,5000x4";
    art.ordner = "kvanlagen";
    art.datei = "anlagen";
    art.spalte = "Anlagen";
    art.erklaerung =
        "Guthaben: kvjob auf 2N Bankguthaben; Anlagen: kvjob auf N Bankguthaben und N Grundstücke (je ein "
        "Vermögensgegenstand, auf alle Erben verteilt), die der Lauf zum Stichtag neu bewertet; CPU s: Prozessorzeit des Laufs, "
        "s: seine Dauer (Mediane); Verh.: Anlagen über Guthaben; Prüfung: was das Blatt jedem Erben zeigen muss; Exponent: 1 "
        "linear, 2 quadratisch";
    art.rechne = Rechne;
    art.baue = Grundstuecke;
    return kvbench::Vergleiche(art, KVJOB_PROGRAM);
}
