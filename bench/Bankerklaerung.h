// What the job benches share: the saved declaration a user builds (every item a bank balance of
// the main return, divided among all heirs) and a program run with an argument vector whose
// output is read block by block, and an amount of its sheet.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "dolmar/Datenbankart.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace kvbench {

template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

// What a bench adds to the declaration before it is divided: further records with their items,
// appended to `items` (each is divided among every heir with the rest). False when it could not.
using Zusatz = std::function<bool(ERBStErklAlternative&, std::vector<ERBVermoegensgegenstand*>& items)>;

// The declaration as a user makes it, in `alt`: heirs of equal quota, every item a bank balance
// of the main return (a line of the list with its estate item), and what `zusatz` adds, divided
// among every heir and computed. False when a record could not be made.
inline bool FuelleBankerklaerung(ERBStErklAlternative& alt, int items, int heirs, const Zusatz& zusatz = {}) {
    alt.m_Besteuerungszeitpunkt = PtDate(2024, 3, 15);
    for (int h = 0; h < heirs; ++h) {
        auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
        if (!heir) return false;
        heir->m_Name = "Erbe " + std::to_string(h + 1);
        heir->m_nZaehler = 1;
        heir->m_nNenner = heirs;
        heir->m_VerwandVerhaeltnis = 1;
    }
    std::vector<ERBVermoegensgegenstand*> liste;
    for (int i = 0; i < items; ++i) {
        auto* line = NewElement<ERBSNKAktie>(alt.m_objSetERBBankguthaben);
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        if (!line || !item) return false;
        line->m_Name = "Konto " + std::to_string(i + 1);
        line->m_Wert = 1000.0 + 17.31 * i;
        item->m_Bezeichnung = line->m_Name;
        item->m_Wert = line->m_Wert;
        line->m_odERBVermoegensgegenstand.SetReference(item);
        liste.push_back(item);
    }
    if (zusatz && !zusatz(alt, liste)) return false;
    ERBVerteilungsLauf lauf;
    for (ERBVermoegensgegenstand* item : liste) {
        alt.DivideVGtoErben(item, &lauf);
        item->Calc(&lauf);
    }
    return true;
}

// The declaration of FuelleBankerklaerung saved into a declaration database at `path`.
inline bool BaueBankerklaerung(int items, int heirs, const std::string& path, const Zusatz& zusatz = {}) {
    GetGlobalStoreList()->Clear();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenOrCreate, false, dolmar::kArtErklaerung).ok()) return false;
    ERBStErklAlternative alt(&db);
    if (!FuelleBankerklaerung(alt, items, heirs, zusatz)) return false;
    alt.StoreMap(1, 0);
    db.SetNewRoot(dolmar::kWurzelErklaerung, alt.GetObject());
    const bool ok = GetGlobalStoreList()->Store().ok();
    db.Close();
    return ok;
}

// An amount of the sheet ("1.234.567" or "1.234.567,89"), whole euros; -1 when there is none.
inline long long Betrag(const std::string& line) {
    const size_t end = line.find_last_not_of(' ');
    if (end == std::string::npos) return -1;
    const size_t start = line.find_last_of(' ', end);
    std::string digits;
    for (char c : line.substr(start + 1, end - start)) {
        if (c == ',') break;
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '.' && c != '-')
            return -1;
    }
    return digits.empty() ? -1 : std::atoll(digits.c_str());
}

// Runs a program with an argument vector (no shell: a file name goes to it as it is) and hands
// what it prints to `lies`, block by block. False when it could not be started or failed.
inline bool Programm(const std::vector<std::string>& args, const std::function<void(std::string_view)>& lies) {
    int rohr[2];
    if (pipe(rohr) != 0) return false;
    std::fflush(stdout);  // else the child's copy of the buffer is printed twice
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(rohr[1], STDOUT_FILENO);
        close(rohr[0]);
        close(rohr[1]);
        if (!std::freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(rohr[1]);
    if (pid < 0) {
        close(rohr[0]);
        return false;
    }
    char buf[1 << 16];
    for (ssize_t n; (n = read(rohr[0], buf, sizeof buf)) > 0;) lies(std::string_view(buf, static_cast<size_t>(n)));
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace kvbench
