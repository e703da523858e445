// Frame of the record library: the task table in which a host registers the processes that use
// the library. The task handle is the process id (the Linux counterpart of the process handle).
#pragma once
#include <sys/types.h>

using HTASK = pid_t;

class TKordavelTask {
public:
    explicit TKordavelTask(HTASK task) : m_hTask(task) {}
    ~TKordavelTask() {}
    HTASK GetTask() const { return m_hTask; }

private:
    HTASK m_hTask;
};

class TKordavelDLL {
public:
    TKordavelDLL() : m_ppEntries(nullptr), m_nCapacity(0), m_hModule(nullptr) {}
    ~TKordavelDLL() {}

    void InitNewTask();
    void DeinitNewTask();
    TKordavelTask* LookUpCurrent();

    int GetCapacity() const { return m_nCapacity; }
    TKordavelTask* GetEntry(int slot) const { return (slot >= 0 && slot < m_nCapacity) ? m_ppEntries[slot] : nullptr; }

private:
    TKordavelTask** m_ppEntries;
    int m_nCapacity;
    void* m_hModule;  // kept for the layout of the table; nothing reads it
};

// The library's one task table.
TKordavelDLL& GetKordavelDLL();

extern "C" {
int InitDBDLL();
int DeInitDBDLL();
}
