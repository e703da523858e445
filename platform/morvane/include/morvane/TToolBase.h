// The module-task object: created when the module library loads, it makes the module object of
// the current task with the module's factory and finds it again. A task is a process here.
#pragma once
#include <string>
#include <vector>

#include "mfc/Afx.h"

class PtBase;
class PtObject;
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

// One of the two clients of a client data exchange.
struct TExchangeMandant {
    int m_nMandantenNr = 0;
    std::string m_Name, m_Vorname;
};

// One object of a client data exchange: its class identifier in the object database (the
// module's persistent class identifiers), the source object and the copy made of it.
struct TExchangeObjekt {
    int m_nKlasse = 0;
    PtObject* m_pQuelle = nullptr;
    PtObject* m_pKopie = nullptr;
};

// What one exchange copies: the objects in the order they were copied, in one database.
struct TExchangeCopy {
    PtBase* m_pDb = nullptr;
    std::vector<TExchangeObjekt> m_Objekte;
};

// Exchange handler of a module object (handed to the host for data exchange with other
// modules). The host drives every module's handler through one exchange: BeginExchange with
// the two clients, Prepare with what is copied, then for each copied object Resolve and, where
// the handler claimed it, Correct; FreeObject for each; EndExchange. The base corrects nothing.
class TExchangeHandler {
public:
    // Bit of Resolve's result: this handler corrects the copy of the object.
    static constexpr int kKorrigiert = 2;

    explicit TExchangeHandler(TModulDll* modul) : m_pModul(modul) {}
    virtual ~TExchangeHandler() = default;
    TExchangeHandler(const TExchangeHandler&) = delete;
    TExchangeHandler& operator=(const TExchangeHandler&) = delete;
    TModulDll* GetModul() const { return m_pModul; }

    // Keeps the source and the target client; 0.
    virtual int BeginExchange(const TExchangeMandant& quelle, const TExchangeMandant& ziel) {
        m_Quelle = quelle;
        m_Ziel = ziel;
        return 0;
    }
    virtual int EndExchange() { return 0; }
    virtual int Prepare(TExchangeCopy* copy) {
        (void)copy;
        return 0;
    }
    // 1: the object is copied as it is; a handler adds kKorrigiert for the objects it corrects.
    virtual int Resolve(PtBase* db, const TExchangeObjekt& objekt) {
        (void)db;
        (void)objekt;
        return 1;
    }
    // Corrects the copy after the copy; 0, or the code of the failure.
    virtual int Correct(PtBase* db, TExchangeObjekt& objekt) {
        (void)db;
        (void)objekt;
        return 0;
    }
    // The exchange is done with the object; 0.
    virtual int FreeObject(TExchangeObjekt& objekt) {
        (void)objekt;
        return 0;
    }

    const TExchangeMandant& GetQuelle() const { return m_Quelle; }
    const TExchangeMandant& GetZiel() const { return m_Ziel; }

private:
    TModulDll* m_pModul;
    TExchangeMandant m_Quelle, m_Ziel;
};
