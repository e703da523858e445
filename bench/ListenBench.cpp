// Printing the lists against loading: a declaration of N securities lines and M acquirers, each
// acquirer with K separately borne costs of the estate, is built and saved; in the same run the
// project is opened again (the load), then the securities list is printed to one PDF and the
// per-acquirer list of those costs to one PDF per acquirer, and the overview of all assets of the
// estate to one PDF. The figures to read are the ratios of printing to load in the table printed
// at the end.
//
//   KV_LISTEN_SIZES=1000x10,10000x50   sizes to run (lines x acquirers; default 10000x50)
//   KV_LISTEN_KOSTEN=20                costs per acquirer (default 20)
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBStErklAlternative.h"
#include "QuemCalcAufbau.h"
#include "QuemDruck.h"
#include "dolmar/Dolmar.h"
#include "morvane/TModulHost.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" TModulDll* CreateERB(HTASK task, PtBase* database);

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The host as far as opening a project and printing need it.
class StillerHost : public TModulHost {
public:
    void SetModuleMenu(const TMenuResource&) override {}
    void SetToolbar(const std::string&, const std::vector<unsigned>&) override {}
    void RemoveToolbar(const std::string&) override {}
    void SetAlternativeText(const std::string&) override {}
    void ResetProjektTree() override {}
    int StarteGlobalJob(const std::string&, int) override { return 0; }
    int StartLMView(PtBase*) override { return 0; }
    PtBase* GetStammBase() override { return m_pStamm; }
    CWnd* GetActiveWindow() override { return nullptr; }
    void SendAppMessage(TAppMessage* message) override { delete message; }
    PtBase* m_pStamm = nullptr;
};

struct Row {
    int lines = 0, heirs = 0, kosten = 0;
    double load = 0, wertpapiere = 0, erwerber = 0, uebersicht = 0;
    int seiten = 0;
    bool ok = true;
};

// Opens the client's project; the module object or none.
ERBMainApp* Oeffne(PtBase& db, StillerHost& host) {
    auto* app = static_cast<ERBMainApp*>(CreateERB(getpid(), &db));
    app->SetHost(&host);
    Mandant* m = dolmar::FindMandant(&db, 4711);
    if (m) m->Release();
    app->ActivateProjekt2(m, nullptr, nullptr);
    return app;
}

bool Drucke(ERBMainApp* app, int id, int eintrag, const std::string& pdf) {
    CTSBSProtokollInfo info;
    info.m_nListId = id;
    info.m_nEintrag = eintrag;
    PrinterInfo p;
    p.m_PdfDatei = pdf;
    std::string fehler;
    if (quemdruck::DruckeEintrag(app, info, p, fehler) != quemdruck::Druck::Gedruckt) {
        std::fprintf(stderr, "Liste %d/%d: %s\n", id, eintrag, fehler.c_str());
        return false;
    }
    return true;
}

void Run(Row& row) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kvlisten" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "mandanten.kvdb").string();
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    StillerHost host;
    {
        GetGlobalStoreList()->Clear();
        PtBase db;
        if (!db.Open(path).ok()) return;
        host.m_pStamm = &db;
        GetDolmarTools()->SetStammbase(&db);
        if (Mandant* m = dolmar::CreateMandant(&db, 4711, "Muster")) m->Release();
        ERBMainApp* app = Oeffne(db, host);
        ERBStErklAlternative* alt = app->GetERBStErklAlternative();
        if (!alt) {
            row.ok = false;
        } else {
            alt->m_Besteuerungszeitpunkt = PtDate(2023, 9, 14);
            for (int h = 0; h < row.heirs; ++h) {
                ERBErben* e = quemcalc::NeuerErwerber(*alt, "Erbe", std::to_string(h + 1).c_str(), 1, row.heirs, h == 0 ? 0 : 1);
                for (int k = 0; k < row.kosten; ++k) {
                    MapBase* m = nullptr;
                    if (e->m_objSetERBErbfallkosten.CreateNewMap(m, true, false) == 0 && m)
                        static_cast<ERBSNKAktie*>(m)->m_Name = "Kosten " + std::to_string(k + 1);
                }
            }
            for (int i = 0; i < row.lines; ++i)
                quemcalc::NeueZeile(*alt, alt->m_objSetERBAktien, ("Depot " + std::to_string(i + 1)).c_str(), 1000.0 + 17.31 * i);
            quemcalc::VerteileAlle(*alt);
            alt->StoreMap(1, 0);
            row.ok = app->DoProjektSpeichern(true) == 0;
        }
        delete app;
        GetGlobalStoreList()->Forget(&db);
        PtUnlockAll(&db);
        GetDolmarTools()->SetStammbase(nullptr);
        db.Close();
    }
    if (!row.ok) return;
    GetGlobalStoreList()->Clear();
    PtBase db;
    if (!db.Open(path).ok()) return;
    host.m_pStamm = &db;
    GetDolmarTools()->SetStammbase(&db);
    auto t = Clock::now();
    ERBMainApp* app = Oeffne(db, host);
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    if (alt) alt->LoadAllMap();
    row.load = Since(t);

    t = Clock::now();
    row.ok = alt && Drucke(app, 3, 0, (dir / "wertpapiere.pdf").string());
    row.wertpapiere = Since(t);
    t = Clock::now();
    for (int h = 0; row.ok && h < row.heirs; ++h) row.ok = Drucke(app, 26, h, (dir / ("erwerber" + std::to_string(h) + ".pdf")).string());
    row.erwerber = Since(t);
    t = Clock::now();
    row.ok = row.ok && Drucke(app, 58, 0, (dir / "vermoegen.pdf").string());
    row.uebersicht = Since(t);

    delete app;
    GetGlobalStoreList()->Forget(&db);
    PtUnlockAll(&db);
    GetDolmarTools()->SetStammbase(nullptr);
    db.Close();
    fs::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    const char* env = std::getenv("KV_LISTEN_SIZES");
    const char* kosten = std::getenv("KV_LISTEN_KOSTEN");
    std::stringstream ss(env && *env ? env : "10000x50");
    std::vector<Row> rows;
    for (std::string part; std::getline(ss, part, ',');) {
        Row r;
        r.kosten = kosten && *kosten ? std::atoi(kosten) : 20;
        if (std::sscanf(part.c_str(), "%dx%d", &r.lines, &r.heirs) != 2 || r.lines <= 0 || r.heirs <= 0) continue;
        Run(r);
        rows.push_back(r);
    }
    std::printf("\n%-12s %8s %12s %10s %14s %10s %12s %10s %s\n", "Größe", "Laden s", "Wertpap. s", "/Laden", "je Erwerber s", "/Laden",
                "Vermögen s", "/Laden", "");
    for (const Row& r : rows)
        std::printf("%5dx%-6d %8.2f %12.2f %10.2f %14.2f %10.2f %12.2f %10.2f %s\n", r.lines, r.heirs, r.load, r.wertpapiere,
                    r.load > 0 ? r.wertpapiere / r.load : 0.0, r.erwerber, r.load > 0 ? r.erwerber / r.load : 0.0, r.uebersicht,
                    r.load > 0 ? r.uebersicht / r.load : 0.0, r.ok ? "" : "FEHLER");
    return 0;
}
