// The large gift of the gift benchmarks: 10.000 asset lines (KV_SCHENKUNG_GROESSE), a fifth as
// many claims and debts, a twentieth as many burdens and 100 earlier gifts, built and saved into a
// new file (in a process of its own, so that the load that follows finds the heap of a program
// just started); and its loading, every record read.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SchenkStErklAlternative.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace bench {

inline int SchenkungsZeilen() {
    const char* env = std::getenv("KV_SCHENKUNG_GROESSE");
    return env && std::atoi(env) > 0 ? std::atoi(env) : 10000;
}

// Fills `alt` with the gift's records.
inline void FuelleSchenkung(SchenkStErklAlternative& alt, int zeilen) {
    const int forderungen = zeilen / 5, lasten = zeilen / 20, vorerwerbe = 100;
    alt.m_SchenkungsDatum = PtDate(2015, 6, 1);
    alt.m_BetragInEuro = 1;
    alt.m_VerwandVerhaeltnis = 1;
    alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Schenker);  // the donor bears the tax: two passes
    for (int i = 0; i < zeilen; ++i) {
        ERBSNKAktie* a = alt.m_objSetBankguthaben.AddNew();
        a->m_Name = ("Konto " + std::to_string(i + 1)).c_str();
        a->m_Wert = 1000.0 + 17.31 * i;
    }
    for (int i = 0; i < forderungen; ++i) {
        ERBSNKKapFord* k = (i % 2 ? alt.m_objSetUebernVerb : alt.m_objSetKapForderungen).AddNew();
        k->m_Bezeichnung = ("Forderung " + std::to_string(i + 1)).c_str();
        k->m_WertManuell = 500.0 + i;
    }
    for (int i = 0; i < lasten; ++i) {
        ERBSNKWkBezuege* w = alt.m_objSetNutzAuflagen.AddNew();
        w->m_Bezeichnung = ("Auflage " + std::to_string(i + 1)).c_str();
        w->m_KapitalwertManuell = 100.0 + i;
    }
    for (int i = 0; i < vorerwerbe; ++i) {
        ERBSNKVorschenk* v = alt.m_objSetERBSNKVorschenk.AddNew();
        v->m_Erwerb = PtDate(2006 + i % 9, 1 + i % 12, 1);
        v->m_Steuerwert = 1000.0 * (i + 1);
        v->m_Freibetrag = 1000.0;
    }
}

// Builds the gift into the new file `path`; false when that fails.
inline bool BaueSchenkung(const std::string& path, int zeilen) {
    bool gespeichert = false;
    {
        PtBase db;
        if (!db.Open(path).ok()) return false;
        SchenkStErklAlternative alt(&db);
        FuelleSchenkung(alt, zeilen);
        alt.StoreMap(1, 0);
        db.SetRoot("schenkung", alt.GetObject());
        gespeichert = GetGlobalStoreList()->Store().ok();
        if (!gespeichert) std::fprintf(stderr, "Speichern fehlgeschlagen\n");
        db.Close();
    }
    GetGlobalStoreList()->Clear();
    return gespeichert;
}

// Builds the gift as BaueSchenkung does, in a child process: the process that loads it then reads
// into a fresh heap, as a user's program does, and not into the pages the build has just freed
// (which makes a load several times faster than any user sees it). False when the build fails.
inline bool BaueSchenkungImKind(const std::string& path, int zeilen) {
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind < 0) return false;
    if (kind == 0) _exit(BaueSchenkung(path, zeilen) ? 0 : 1);
    int status = 0;
    if (waitpid(kind, &status, 0) != kind) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Loading means every record read, as the inheritance bench reads its shares and items. False
// when a record cannot be read.
inline bool LadeSchenkung(SchenkStErklAlternative& alt) {
    alt.LoadAllMap();
    double summe = 0;
    if (alt.m_objSetBankguthaben.ForEach([&](ERBSNKAktie& a) { summe += a.m_Wert; }) != 0) return false;
    for (ERBSNKKapFordSet* set : {&alt.m_objSetKapForderungen, &alt.m_objSetUebernVerb})
        if (set->ForEach([&](ERBSNKKapFord& k) { summe += k.m_WertManuell; }) != 0) return false;
    if (alt.m_objSetNutzAuflagen.ForEach([&](ERBSNKWkBezuege& w) { summe += w.m_KapitalwertManuell; }) != 0) return false;
    if (alt.m_objSetERBSNKVorschenk.ForEach([&](ERBSNKVorschenk& v) { summe += v.m_Steuerwert; }) != 0) return false;
    return summe >= 0;
}

}  // namespace bench
