// An estate with many debts and claims against one of only bank balances: the calculation job on
// a declaration of N bank balances and N claims, loans and other liabilities (each its own estate
// item, divided among every heir), against the job on 2N bank balances (KvjobVergleich.h). The
// job values every claim and debt anew at the date and hands its value to its item.
//
// The debts and claims are saved with their items at 0: what the sheet shows of them is what the
// job valued at the date, a heir's share of the assets (balances and claims) and of the debts
// (loans and liabilities) checked against the figures worked out below.
//
//   KV_SCHULDEN_SIZES=200x5,2000x5   sizes to run: N x heirs (default 500x5,2000x5)
//   KV_SCHULDEN_ROUNDS=N             rounds per size, the median counts (default 3)
//   KV_SCHULDEN_KEEP=1               keep the saved declarations (their paths are printed), for a
//                                    timing or profile of kvjob on its own
#include <string>
#include <vector>

#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "KvjobVergleich.h"

namespace {

using kvbench::Erwartet;
using kvbench::Size;

// The n debts and claims, in turn: a claim, a loan tied to no single asset, an other liability.
// Each is a record of its list with its own estate item, saved with the item at 0. Their
// values at the date, and each heir's share of them (equal quotas, rounded down to whole euros):
//   claim j (j % 3 == 0): nominal 1,000 × heirs × (10 + j % 50) €, no interest, repaid in one sum
//     ten years after the date: § 12 Abs. 3 BewG, Anlage (Tabelle 1 zu § 12 Abs. 3), 10 years:
//     factor 0.585, value 585 × heirs × (10 + j % 50), a heir's share 585 × (10 + j % 50);
//   loan j (j % 3 == 1): nominal heirs × (400 + j) € at 5 %, due 1.1.2030: between 3 and 9 %
//     the nominal amount (§ 12 Abs. 1 BewG), a heir's share 400 + j;
//   other liability j (j % 3 == 2): perpetual, its capital value entered as heirs × (100 + j) €,
//     a heir's share 100 + j.
Erwartet Rechne(const Size& sz) {
    Erwartet e;
    // The bank balances: 1,000 € + 17.31 € × i (Bankerklaerung.h), a heir's share rounded down.
    for (long long i = 0; i < sz.n; ++i) e.vermoegen += (100000 + 1731 * i) / (100LL * sz.heirs);
    for (long long j = 0; j < sz.n; ++j) {
        if (j % 3 == 0) e.vermoegen += 585 * (10 + j % 50);
        if (j % 3 == 1) e.schulden += 400 + j;
        if (j % 3 == 2) e.schulden += 100 + j;
    }
    return e;
}

bool SchuldenUndForderungen(const Size& sz, ERBStErklAlternative& alt, std::vector<ERBVermoegensgegenstand*>& items) {
    using kvbench::NewElement;
    const double h = sz.heirs;
    for (int j = 0; j < sz.n; ++j) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        if (!item) return false;
        item->m_Wert = 0;
        if (j % 3 == 2) {
            auto* v = NewElement<ERBSNKWkBezuege>(alt.m_objSetERBSonstVerb);
            if (!v) return false;
            v->m_Bezeichnung = "Verbindlichkeit " + std::to_string(j + 1);
            v->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
            v->m_KapitalwertManuell = h * (100 + j);
            v->m_odERBVermoegensgegenstand.SetReference(item);
            item->m_Bezeichnung = v->m_Bezeichnung;
        } else {
            const bool forderung = j % 3 == 0;
            auto* k = NewElement<ERBSNKKapFord>(forderung ? alt.m_objSetERBKapFord : alt.m_objSetERBDarlehen);
            if (!k) return false;
            k->m_Bezeichnung = (forderung ? "Forderung " : "Darlehen ") + std::to_string(j + 1);
            k->m_bTilgungsart.Setze(gespeichert::Tilgungsart::InEinerSumme);
            k->m_nSchuldenzusammenhang = 0;
            k->m_Nennbetrag = forderung ? 1000.0 * h * (10 + j % 50) : h * (400 + j);
            k->m_Zinssatz = forderung ? 0 : 5;
            k->m_Faelligkeit = forderung ? PtDate(2034, 3, 15) : PtDate(2030, 1, 1);
            k->m_odERBVermoegensgegenstand.SetReference(item);
            item->m_Bezeichnung = k->m_Bezeichnung;
        }
        items.push_back(item);
    }
    return true;
}

}  // namespace

int main() {
    kvbench::Vergleichsart art;
    art.env = "KV_SCHULDEN";
    art.groessen = "500x5,2000x5";
    art.ordner = "kvschulden";
    art.datei = "schulden";
    art.spalte = "Schulden";
    art.erklaerung =
        "Guthaben: kvjob auf 2N Bankguthaben; Schulden: kvjob auf N Bankguthaben und N Forderungen, Darlehen und sonstige "
        "Verbindlichkeiten (je ein Vermögensgegenstand, auf alle Erben verteilt), die der Lauf zum Stichtag neu bewertet; "
        "CPU s: Prozessorzeit des Laufs, s: seine Dauer (Mediane); Verh.: Schulden über Guthaben; Prüfung: was das Blatt jedem "
        "Erben zeigen muss; Exponent: 1 linear, 2 quadratisch";
    art.rechne = Rechne;
    art.baue = SchuldenUndForderungen;
    return kvbench::Vergleiche(art, KVJOB_PROGRAM);
}
