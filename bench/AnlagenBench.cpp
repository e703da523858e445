// Valuation annexes against bank balances, in this process: the computation of a declaration of
// N bank balances and N plots, farms or businesses (each its own estate item, divided among every
// heir) against that of 2N bank balances, the same number of items and shares, side by side in one
// run. Two paths: the desktop's (the module activated on a client's project, the computation its
// commands start) and the batch job's (the declaration file opened as the job opens it, the job's
// computation with its notes on the law). Only the computation is timed (the processor time of its thread), on a freshly opened
// declaration; every run's sheet is checked against the figures worked out below.
//
//   KV_ANLAGEN_SIZES=200x4,1000x4   sizes to run: N x heirs (default 1000x4,5000x4)
//   KV_ANLAGEN_ROUNDS=N             rounds per size and path, the median counts (default 3)
//   KV_ANLAGEN_ARTEN=Höfe,Betriebe  only these kinds (default: Grundstücke, Höfe, Betriebe)
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Bankerklaerung.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBV2009.h"
#include "QuemCalcDocument.h"
#include "QuemFixture.h"
#include "Rechtshinweise.h"

namespace {

// The processor time of this thread: the computation runs on it alone, and on a shared machine
// its wall time holds the time other programs had the processor.
double Prozessorzeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

using kvbench::NewElement;
using kvbench::Zusatz;

struct Size {
    int n = 0, heirs = 0;
};

std::vector<Size> Sizes() {
    const char* env = std::getenv("KV_ANLAGEN_SIZES");
    std::stringstream ss(env && *env ? env : "1000x4,5000x4");
    std::vector<Size> out;
    for (std::string part; std::getline(ss, part, ',');) {
        Size s;
        if (std::sscanf(part.c_str(), "%dx%d", &s.n, &s.heirs) == 2 && s.n > 0 && s.heirs > 0) out.push_back(s);
    }
    return out;
}

int Rounds() {
    const char* env = std::getenv("KV_ANLAGEN_ROUNDS");
    return std::max(1, env && *env ? std::atoi(env) : 3);
}

// A kind of annex: its records with their items, and a heir's share of the value of record j.
// Every value is entered by hand on the form as heirs × the share, so that it is the value the
// form hands on to its item (equal quotas, no exemption, no relief on the item's value):
//   plot: its land value entered (no family home, not let for housing): a share 1,000 + j;
//   farm of the older law: its land value entered as a multiple of 500 EUR (§ 139 BewG rounds
//     down to full 500 EUR: it stays), a share 500 × (j + 2);
//   business of the 2009 law under the base-value rule (§ 151 Abs. 3 BewG): its base value, a
//     share 1,000 + 2 × j.
struct Art {
    const char* name;
    long long (*anteil)(long long j);
    std::function<bool(ERBStErklAlternative&, int n, int heirs, std::vector<ERBVermoegensgegenstand*>&)> baue;
};

ERBVermoegensgegenstand* Gegenstand(ERBStErklAlternative& alt, const std::string& name, std::vector<ERBVermoegensgegenstand*>& items) {
    auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    if (!item) return nullptr;
    item->m_Wert = 0;
    item->m_Bezeichnung = name;
    items.push_back(item);
    return item;
}

const std::vector<Art>& Arten() {
    static const std::vector<Art> arten = {
        {"Grundstücke", [](long long j) { return 1000 + j; },
         [](ERBStErklAlternative& alt, int n, int heirs, std::vector<ERBVermoegensgegenstand*>& items) {
             for (int j = 0; j < n; ++j) {
                 auto* plot = NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2);
                 auto* item = plot ? Gegenstand(alt, "Grundstück " + std::to_string(j + 1), items) : nullptr;
                 if (!item) return false;
                 plot->m_Ort = item->m_Bezeichnung;
                 plot->m_GrundstueckswertManuell = static_cast<double>(heirs) * (1000 + j);
                 plot->m_odERBVermoegensgegenstand.SetReference(item);
             }
             return true;
         }},
        {"Höfe", [](long long j) { return 500 * (j + 2); },
         [](ERBStErklAlternative& alt, int n, int heirs, std::vector<ERBVermoegensgegenstand*>& items) {
             for (int j = 0; j < n; ++j) {
                 auto* hof = NewElement<ERBSNKBBW20>(alt.m_objSetERBBBW20);
                 auto* item = hof ? Gegenstand(alt, "Hof " + std::to_string(j + 1), items) : nullptr;
                 if (!item) return false;
                 hof->m_GrundbesitzwertManuell = static_cast<double>(heirs) * 500 * (j + 2);
                 hof->m_odERBVermoegensgegenstand.SetReference(item);
             }
             return true;
         }},
        {"Betriebe", [](long long j) { return 1000 + 2 * j; },
         [](ERBStErklAlternative& alt, int n, int heirs, std::vector<ERBVermoegensgegenstand*>& items) {
             for (int j = 0; j < n; ++j) {
                 auto* betrieb = NewElement<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009);
                 auto* item = betrieb ? Gegenstand(alt, "Betrieb " + std::to_string(j + 1), items) : nullptr;
                 if (!item) return false;
                 betrieb->m_Firmenname = item->m_Bezeichnung;
                 betrieb->m_objERBSNKBasiswert.m_bBasiswertregelung.SetzeJa();
                 betrieb->m_objERBSNKBasiswert.m_Basiswert = static_cast<double>(heirs) * (1000 + 2 * j);
                 betrieb->m_odERBVermoegensgegenstand.SetReference(item);
             }
             return true;
         }},
    };
    return arten;
}

// A heir's share of the assets: the bank balances, 1,000 € + 17.31 € × i (Bankerklaerung.h),
// each share rounded down to whole euros on the sheet, and the annexes' shares.
long long Vermoegen(int balances, const Size& sz, const Art* art) {
    long long summe = 0;
    for (long long i = 0; i < balances; ++i) summe += (100000 + 1731 * i) / (100LL * sz.heirs);
    if (art)
        for (long long j = 0; j < sz.n; ++j) summe += art->anteil(j);
    return summe;
}

// Every heir's assets line of the sheet must show `erwartet`; empty when it does.
std::string Pruefe(const std::string& blatt, int heirs, long long erwartet) {
    std::stringstream ss(blatt);
    const std::string vermoegen = "Anteiliger Wert der hinterlassenen Vermögenswerte";
    int gefunden = 0;
    for (std::string line; std::getline(ss, line);) {
        if (line.compare(0, vermoegen.size(), vermoegen) != 0) continue;
        const long long betrag = kvbench::Betrag(line);
        if (betrag != erwartet) return "Vermögenswerte " + std::to_string(betrag) + " statt " + std::to_string(erwartet);
        ++gefunden;
    }
    return gefunden == heirs ? std::string() : std::to_string(gefunden) + " Erben mit Vermögenswerten statt " + std::to_string(heirs);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.empty() ? 0 : v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

class AnlagenBench : public QuemTest {
protected:
    std::string Datei(const std::string& name) const { return m_Dir + "/" + name + ".kvdb"; }

    // The declaration in a client database, as the desktop saves it.
    void BaueMandant(const std::string& path, int balances, int heirs, const Zusatz& zusatz) {
        CloseApp();
        CloseDb();
        m_Path = path;
        std::filesystem::remove(m_Path);
        OpenDb();
        Mandant* m = dolmar::CreateMandant(m_pDb.get(), 4711, "Muster");
        ASSERT_NE(m, nullptr);
        m->Release();
        ERBStErklAlternative* alt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(alt, nullptr);
        ASSERT_TRUE(kvbench::FuelleBankerklaerung(*alt, balances, heirs, zusatz));
        ASSERT_EQ(alt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CloseApp();
        CloseDb();
    }

    // The desktop: the client's project activated, the computation its commands start; seconds
    // of the computation, its sheet in `blatt`.
    double Desktop(const std::string& path, std::string& blatt) {
        m_Path = path;
        GetGlobalStoreList()->Clear();
        OpenDb();
        double s = -1;
        if (ERBMainApp* app = Activated(); app && app->GetERBStErklAlternative()) {
            const double t = Prozessorzeit();
            CQuemCalcDocument doc(app->GetCalcUmgebung());
            doc.DoCalc();
            s = Prozessorzeit() - t;
            blatt = doc.HatLesefehler() ? doc.Fehlertext() : doc.SheetText(true);
        }
        CloseApp();
        CloseDb();
        return s;
    }

    // The batch job: the declaration file opened, the job's computation with its notes on the law.
    static double Job(const std::string& path, std::string& blatt) {
        GetGlobalStoreList()->Clear();
        PtBase db;
        if (!db.Open(path, PtBase::kOpenExisting).ok()) return -1;
        auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelErklaerung));
        double s = -1;
        if (obj) {
            ERBStErklAlternative alt(obj);
            const double t = Prozessorzeit();
            CQuemCalcAlternativeUmgebung umgebung(&alt);
            CQuemCalcDocument doc(&umgebung);
            const std::vector<std::string> hinweise = kvjob::HinweiseUndBerechnung(alt, doc);
            s = Prozessorzeit() - t;
            blatt = doc.HatLesefehler() ? doc.Fehlertext() : doc.SheetText(true);
            GetGlobalStoreList()->Clear();
        }
        db.Close();
        return s;
    }
};

TEST_F(AnlagenBench, AnnexesAgainstBankBalances) {
    const int rounds = Rounds();
    std::printf("\n%-10s %-12s %11s %11s %7s %11s %11s %7s  %s\n", "Größe", "Art", "Desktop G s", "Desktop A s", "Verh.", "Job G s",
                "Job A s", "Verh.", "Prüfung");
    for (const Size& sz : Sizes()) {
        const std::string label = std::to_string(sz.n) + "x" + std::to_string(sz.heirs);
        // The bank balances alone, and each kind beside N balances, in both kinds of file.
        struct Erklaerung {
            const Art* art;
            std::string mandant, datei;
            long long erwartet;
            std::vector<double> desktop, job;
        };
        std::vector<Erklaerung> erklaerungen;
        erklaerungen.push_back({nullptr, Datei("m-guthaben"), Datei("e-guthaben"), Vermoegen(2 * sz.n, sz, nullptr), {}, {}});
        BaueMandant(erklaerungen.back().mandant, 2 * sz.n, sz.heirs, {});
        ASSERT_TRUE(kvbench::BaueBankerklaerung(2 * sz.n, sz.heirs, erklaerungen.back().datei));
        const char* nur = std::getenv("KV_ANLAGEN_ARTEN");
        for (const Art& art : Arten()) {
            if (nur && *nur && std::string(nur).find(art.name) == std::string::npos) continue;
            const Zusatz zusatz = [&](ERBStErklAlternative& alt, std::vector<ERBVermoegensgegenstand*>& items) {
                return art.baue(alt, sz.n, sz.heirs, items);
            };
            erklaerungen.push_back(
                {&art, Datei(std::string("m-") + art.name), Datei(std::string("e-") + art.name), Vermoegen(sz.n, sz, &art), {}, {}});
            BaueMandant(erklaerungen.back().mandant, sz.n, sz.heirs, zusatz);
            ASSERT_TRUE(kvbench::BaueBankerklaerung(sz.n, sz.heirs, erklaerungen.back().datei, zusatz));
        }
        // A computation on each path first, not counted: the first in the process also reads the
        // law's tables and brings the code in.
        {
            std::string blatt;
            ASSERT_GT(Desktop(erklaerungen[0].mandant, blatt), 0);
            ASSERT_GT(Job(erklaerungen[0].datei, blatt), 0);
        }
        // Round by round every declaration on both paths, the order turned each round.
        for (int r = 0; r < rounds; ++r) {
            for (size_t k = 0; k < erklaerungen.size(); ++k) {
                Erklaerung& e = erklaerungen[r % 2 ? erklaerungen.size() - 1 - k : k];
                std::string blatt;
                const double d = Desktop(e.mandant, blatt);
                ASSERT_GT(d, 0);
                ASSERT_EQ(Pruefe(blatt, sz.heirs, e.erwartet), "") << "Desktop, " << (e.art ? e.art->name : "Guthaben");
                e.desktop.push_back(d);
                const double j = Job(e.datei, blatt);
                ASSERT_GT(j, 0);
                ASSERT_EQ(Pruefe(blatt, sz.heirs, e.erwartet), "") << "Job, " << (e.art ? e.art->name : "Guthaben");
                e.job.push_back(j);
            }
        }
        const double gd = Median(erklaerungen[0].desktop), gj = Median(erklaerungen[0].job);
        for (size_t k = 1; k < erklaerungen.size(); ++k) {
            const Erklaerung& e = erklaerungen[k];
            const double ad = Median(e.desktop), aj = Median(e.job);
            std::printf("%-10s %-12s %11.3f %11.3f %7.2f %11.3f %11.3f %7.2f  %d Erben: je %lld € Vermögenswerte\n", label.c_str(),
                        e.art->name, gd, ad, ad / std::max(gd, 1e-9), gj, aj, aj / std::max(gj, 1e-9), sz.heirs, e.erwartet);
        }
        for (const Erklaerung& e : erklaerungen) {
            std::filesystem::remove(e.mandant);
            std::filesystem::remove(e.datei);
        }
    }
    std::printf(
        "\nG: 2N Bankguthaben; A: N Bankguthaben und N Anlagen der Art (je ein Vermögensgegenstand, auf alle Erben verteilt), die die "
        "Berechnung zum Stichtag neu bewertet; Desktop: die Berechnung des Moduls auf dem aktivierten Projekt eines Mandanten; Job: die "
        "Berechnung des Berechnungsjobs mit seinen Hinweisen auf der geöffneten Erklärungsdatei; s: Prozessorsekunden der Berechnung "
        "allein "
        "(Median), in diesem Prozess; Verh.: A über G; Prüfung: was das Blatt jedem Erben zeigt\n");
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
