// The gift tax computation against loading: a gift of 10.000 asset lines, 2.000 claims and
// debts, 500 burdens and 100 earlier gifts is built and saved; reopened, it is loaded from its
// file, then computed with the sheet rendered as text. The figure to read is the ratio of
// computation to load printed at the end.
//
//   KV_SCHENKUNG_GROESSE=10000   asset lines (claims and debts a fifth, burdens a twentieth)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PalvornCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();

namespace {
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
}  // namespace

int main() {
    InitDBDLL();
    const char* env = std::getenv("KV_SCHENKUNG_GROESSE");
    const int zeilen = env && std::atoi(env) > 0 ? std::atoi(env) : 10000;
    const int forderungen = zeilen / 5, lasten = zeilen / 20, vorerwerbe = 100;
    const std::string path = (std::filesystem::temp_directory_path() / ("kvschenkung" + std::to_string(getpid()) + ".kvdb")).string();
    std::filesystem::remove(path);
    GetGlobalStoreList()->Clear();
    auto t = Clock::now();
    {
        PtBase db;
        if (!db.Open(path).ok()) return 1;
        SchenkStErklAlternative alt(&db);
        alt.m_SchenkungsDatum = PtDate(2015, 6, 1);
        alt.m_BetragInEuro = 1;
        alt.m_VerwandVerhaeltnis = 1;
        alt.m_pobjSchenkSt1->m_SteuerTraeger = 2;  // the donor bears the tax: two passes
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
        alt.StoreMap(1, 0);
        db.SetRoot("schenkung", alt.GetObject());
        if (!GetGlobalStoreList()->Store().ok()) std::fprintf(stderr, "Speichern fehlgeschlagen\n");
        db.Close();
    }
    GetGlobalStoreList()->Clear();
    const double aufbau = Since(t);

    t = Clock::now();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return 1;
    double laden = 0, rechnen = 0, steuer = 0;
    size_t blatt = 0;
    {
        SchenkStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("schenkung")));
        alt.LoadAllMap();
        // Loading means every record read, as the inheritance bench reads its shares and items.
        double summe = 0;
        for (ERBSNKAktieSet* set : {&alt.m_objSetBankguthaben})
            if (set->ForEach([&](ERBSNKAktie& a) { summe += a.m_Wert; }) != 0) return 1;
        for (ERBSNKKapFordSet* set : {&alt.m_objSetKapForderungen, &alt.m_objSetUebernVerb})
            if (set->ForEach([&](ERBSNKKapFord& k) { summe += k.m_WertManuell; }) != 0) return 1;
        if (alt.m_objSetNutzAuflagen.ForEach([&](ERBSNKWkBezuege& w) { summe += w.m_KapitalwertManuell; }) != 0) return 1;
        if (alt.m_objSetERBSNKVorschenk.ForEach([&](ERBSNKVorschenk& v) { summe += v.m_Steuerwert; }) != 0) return 1;
        laden = Since(t);
        if (summe < 0) return 1;
        t = Clock::now();
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        const std::string text = doc.SheetText(true) + doc.HinweisText();
        rechnen = Since(t);
        blatt = text.size();
        steuer = doc.Ergebnis().steuer;
        GetGlobalStoreList()->Clear();
    }
    db.Close();
    std::filesystem::remove(path);
    std::printf("%-8s %8s %10s %10s %10s %14s %10s %14s\n", "Zeilen", "Aufbau s", "Laden s", "Rechnen s", "Rechnen/Laden", "Blatt KB",
                "Steuer", "");
    std::printf("%-8d %8.2f %10.2f %10.2f %10.2f %14zu %10.0f\n", zeilen, aufbau, laden, rechnen, laden > 0 ? rechnen / laden : 0.0,
                blatt / 1024, steuer);
    return 0;
}
