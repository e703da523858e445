#include "SteuerModulBibliothek.h"

#include "halvex/ERBSNKApp.h"

SteuerModulBibliothek::SteuerModulBibliothek(TToolBase::Factory fabrik, const std::map<unsigned, std::string>& texte)
    : m_Task(fabrik), m_Texte(texte) {
    m_Task.m_hInstance = &m_Instanz;
    CResourceTable::Register(&m_Instanz, &m_Texte);
}

SteuerModulBibliothek::~SteuerModulBibliothek() { CResourceTable::Unregister(&m_Instanz); }

TModulDll* SteuerModulBibliothek::Init(PtBase* database, void (*vorher)()) {
    try {
        CResourceTable::Register(&m_Instanz, &m_Texte);
        HalvexInit();
        if (vorher) vorher();
        return m_Task.InitNewTask(database);
    } catch (...) {
        return nullptr;
    }
}

int SteuerModulBibliothek::DeInit(void (*vorher)()) {
    try {
        if (vorher) vorher();
        return m_Task.DeinitNewTask();
    } catch (...) {
        return -1;
    }
}
