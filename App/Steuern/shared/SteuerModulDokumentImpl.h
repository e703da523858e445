// The members of CSteuerModulDocument; included by the one source file of each module that
// instantiates it for its module object.
#pragma once
#include "SteuerModulDokument.h"

template <class App>
CSteuerModulDocument<App>::CSteuerModulDocument(App* app) : m_pApp(app) {
    // Makes the module's resources the current ones from the moment its document exists.
    if (m_pApp) m_pApp->SetToLocalResource();
}

template <class App>
CSteuerModulDocument<App>::~CSteuerModulDocument() {
    // Covers a document destroyed without OnCloseDocument, which would leave a dangling pointer on
    // the list. Abgemeldet is not called here: in a destructor a derived class's override is no
    // longer reached.
    if (m_bAngemeldet && m_pApp) m_pApp->RemoveDocument(this);
}

template <class App>
Mandant* CSteuerModulDocument<App>::GetMandant() const {
    return m_pApp ? m_pApp->GetMandant() : nullptr;
}

template <class App>
int CSteuerModulDocument<App>::MatchVersion() const {
    return m_pApp ? m_pApp->MatchVersion() : -1;
}

template <class App>
bool CSteuerModulDocument<App>::IsNurLesen() const {
    return m_pApp && m_pApp->IsProjektReadOnly();
}

template <class App>
int CSteuerModulDocument<App>::OnNewDocument() {
    m_nAktSeite = 1;
    // The flag keeps a second call from listing the document twice.
    if (m_pApp && !m_bAngemeldet) {
        m_pApp->AddDocument(this);
        m_bAngemeldet = true;
    }
    return CSteuerFormDocument::OnNewDocument() ? 1 : 0;
}

template <class App>
void CSteuerModulDocument<App>::OnCloseDocument() {
    if (m_bAngemeldet && m_pApp) {
        m_pApp->RemoveDocument(this);
        m_bAngemeldet = false;
        // Runs before the base class closes the document, since that may destroy the object.
        Abgemeldet();
    }
    CSteuerFormDocument::OnCloseDocument();
}
