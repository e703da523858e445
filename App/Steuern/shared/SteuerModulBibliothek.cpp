// A tax module library's task and string table, registered when the library object is made and
// again whenever the host initialises the module.
#include "SteuerModulBibliothek.h"

#include "halvex/ERBSNKApp.h"

namespace {
// The texts both modules show alike (made on first use, whichever library object asks first).
const std::map<unsigned, std::string>& GemeinsameTexte() {
    static const std::map<unsigned, std::string> texte = {
        {31222, "siehe Anlageblatt"},
        // Yes/no answers of the main return that existing annexes contradict.
        {31576, "Es sind noch Anlagen Betriebsvermögen vorhanden!"},
        {31577, "Es sind noch Anlagen Grundstückswert vorhanden!"},
        {31589, "Es sind noch Anlagen Anteilsbewertung vorhanden!"},
        {31591, "Es sind noch Anlagen land- und forstwirtschaftlicher Grundbesitzwert vorhanden!"},
        // Prompts of the main return's page commands.
        {10902, "Umblättern zu Seite 1"},
        {10903, "Umblättern zu Seite 2"},
        {10904, "Umblättern zu Seite 3"},
        {10905, "Umblättern zu Seite 4"},
        // A client year held elsewhere.
        {31574, "Das Veranlagungsjahr für den Mandanten ist gesperrt."},
    };
    return texte;
}
}  // namespace

SteuerModulBibliothek::SteuerModulBibliothek(TToolBase::Factory fabrik, const std::map<unsigned, std::string>& texte)
    : m_Task(fabrik), m_Texte(texte) {
    m_Texte.insert(GemeinsameTexte().begin(), GemeinsameTexte().end());  // the module's own stay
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
