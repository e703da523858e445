// Task table of the record library. A Windows library entry point has no counterpart in a
// shared object on Linux; static initialisation does its work, so there is none here.
#include "TKordavelDLL.h"

#include <unistd.h>

#include <new>

namespace {
TKordavelDLL g_Table;  // never freed: the table lives as long as the process
HTASK CurrentTask() { return getpid(); }
}  // namespace

TKordavelDLL& GetKordavelDLL() { return g_Table; }

void TKordavelDLL::InitNewTask() {
    HTASK h = CurrentTask();
    if (h == 0) return;
    for (int i = 0; i < m_nCapacity; ++i)
        if (m_ppEntries[i] && m_ppEntries[i]->GetTask() == h) return;  // registered already
    for (int i = 0; i < m_nCapacity; ++i) {
        if (!m_ppEntries[i]) {
            m_ppEntries[i] = new (std::nothrow) TKordavelTask(h);
            return;
        }
    }
    auto** grown = new (std::nothrow) TKordavelTask*[static_cast<size_t>(m_nCapacity) + 4]();
    if (!grown) return;
    for (int i = 0; i < m_nCapacity; ++i) grown[i] = m_ppEntries[i];
    delete[] m_ppEntries;
    m_ppEntries = grown;
    m_ppEntries[m_nCapacity] = new (std::nothrow) TKordavelTask(h);
    m_nCapacity += 4;
}

void TKordavelDLL::DeinitNewTask() {
    HTASK h = CurrentTask();
    if (h == 0) return;
    for (int i = 0; i < m_nCapacity; ++i) {
        if (m_ppEntries[i] && m_ppEntries[i]->GetTask() == h) {
            delete m_ppEntries[i];
            m_ppEntries[i] = nullptr;
        }
    }
}

TKordavelTask* TKordavelDLL::LookUpCurrent() {
    HTASK h = CurrentTask();
    if (h == 0 || m_nCapacity == 0) return nullptr;
    for (int i = 0; i < m_nCapacity; ++i)
        if (m_ppEntries[i] && m_ppEntries[i]->GetTask() == h) return m_ppEntries[i];
    return nullptr;
}

extern "C" {
__attribute__((visibility("default"))) int InitDBDLL() {
    g_Table.InitNewTask();
    return 0;
}
__attribute__((visibility("default"))) int DeInitDBDLL() {
    g_Table.DeinitNewTask();
    return 0;
}
}
