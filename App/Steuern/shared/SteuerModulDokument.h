// The document base of a module's forms over its module object `App`: while a form is open its
// document is on the module's list of open documents (the module's refresh of its forms reaches
// it); the module says the client, whether the project is open only for reading and the
// form-version match. Each module instantiates it once (SteuerModulDokumentImpl.h) and adds how
// its records are reached.
#pragma once
#include "SteuerFormBasis.h"

class Mandant;

template <class App>
class CSteuerModulDocument : public CSteuerFormDocument {
public:
    explicit CSteuerModulDocument(App* app);
    ~CSteuerModulDocument() override;

    // The module object the document works with (the running module's; tests may give another).
    App* GetApp() const { return m_pApp; }
    void SetApp(App* app) { m_pApp = app; }
    Mandant* GetMandant() const;
    // The match of the current alternative with the 2012 forms; below 0 for an older layout or
    // without one.
    int MatchVersion() const;
    // Whether the project is open only for reading (another user holds it): nothing of it may be
    // stored.
    bool IsNurLesen() const;

    // Opens on page 1 and puts the document on the module's list of open documents.
    int OnNewDocument() override;
    // Takes the document off the list (then Abgemeldet) before it closes.
    void OnCloseDocument() override;

protected:
    // The closing document has just left the module's list.
    virtual void Abgemeldet() {}

    App* m_pApp;

private:
    bool m_bAngemeldet = false;  // on the module's list of open documents
};
