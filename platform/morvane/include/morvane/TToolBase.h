// The module-task object: created when the module library loads, it makes the module object of
// the current task with the module's factory and finds it again. A task is a process here.
#pragma once
#include "mfc/Afx.h"

class PtBase;
class TModulDll;

class TToolBase {
public:
    using Factory = TModulDll* (*)(HTASK task, PtBase* database);
    explicit TToolBase(Factory factory) : m_Factory(factory) {}
    TToolBase(const TToolBase&) = delete;
    TToolBase& operator=(const TToolBase&) = delete;

    // Makes the module object of the current task (once) and returns it.
    TModulDll* InitNewTask(PtBase* database);
    // Destroys the module object of the current task; 0.
    int DeinitNewTask();
    TModulDll* LookUpCurrent() const { return m_pCurrent; }

    HINSTANCE m_hInstance = nullptr;

private:
    Factory m_Factory;
    TModulDll* m_pCurrent = nullptr;
};

// Exchange handler of a module object (handed to the host for data exchange with other
// modules).
class TExchangeHandler {
public:
    explicit TExchangeHandler(TModulDll* modul) : m_pModul(modul) {}
    TModulDll* GetModul() const { return m_pModul; }

private:
    TModulDll* m_pModul;
};
