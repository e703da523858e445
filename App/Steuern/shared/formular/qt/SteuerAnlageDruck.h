// Printing a relief or exemption annex: one page set per print entry of the annex (a plot and
// an acquirer or heir), each page with its values on A4 and the footer "Kein amtlicher
// Vordruck", to a printer, the preview or a PDF file. Asks nothing, so the batch prints the
// same way.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SteuerFormBasis.h"
#include "halvex/ERBSNKApp.h"
#include "repalt/Repalt.h"

struct SteuerAnlageDruckErgebnis {
    int m_nEintraege = 0;                 // print entries prepared
    int m_nSeiten = 0;                    // pages printed
    std::vector<std::string> m_Hinweise;  // for the print protocol: what was left out and why
};

// The module's current choices of the valuation records (plot and its head, 2009 business and
// farm, share), the same after a print as before it: printing binds each entry's record itself.
// Leere(): the print starts from none chosen, so none of them is taken by it.
class SteuerAuswahlBleibt {
public:
    explicit SteuerAuswahlBleibt(ERBSNKApp& app)
        : m_App(app),
          m_BBW2(app.m_pAktBBW2),
          m_BBW1(app.m_pAktBBW1),
          m_BV(app.m_pAktBV2009),
          m_LaFo(app.m_pAktBBW202009),
          m_Aktie(app.m_pAktAktie) {}
    ~SteuerAuswahlBleibt() { Setze(m_BBW2, m_BBW1, m_BV, m_LaFo, m_Aktie); }
    SteuerAuswahlBleibt(const SteuerAuswahlBleibt&) = delete;
    SteuerAuswahlBleibt& operator=(const SteuerAuswahlBleibt&) = delete;

    void Leere() { Setze(nullptr, nullptr, nullptr, nullptr, nullptr); }

private:
    void Setze(ERBSNKBBW2* bbw2, ERBSNKBBW1* bbw1, ERBSNKBV2009* bv, ERBSNKBBW202009* lafo, ERBSNKAktie* aktie) {
        m_App.m_pAktBBW2 = bbw2;
        m_App.m_pAktBBW1 = bbw1;
        m_App.m_pAktBV2009 = bv;
        m_App.m_pAktBBW202009 = lafo;
        m_App.m_pAktAktie = aktie;
    }

    ERBSNKApp& m_App;
    ERBSNKBBW2* m_BBW2;
    ERBSNKBBW1* m_BBW1;
    ERBSNKBV2009* m_BV;
    ERBSNKBBW202009* m_LaFo;
    ERBSNKAktie* m_Aktie;
};

// Prints every entry that `doc` names (GetDocPageInfo), setting each one with `setzeEintrag`
// before its pages (PrtSetupPage per page). 1 when printed, 0 with `fehler` (nothing printed
// when the entries are incomplete, or when there is none).
int SteuerDruckeAnlage(CSteuerFormDocument& doc, CSteuerFormView& view, const std::function<void(int)>& setzeEintrag,
                       const PrinterInfo& ziel, std::string* fehler, SteuerAnlageDruckErgebnis* ergebnis = nullptr);

// The batch print of one form a module registered, without a window and without asking anything.
// Without printer: the number of entries of form `D`, with its print notes (one a line) in
// `fehler`. With one: its entries printed into `ziel` by view `V`, their number; a form without
// entries prints nothing (0). -1 with the German reason in `fehler` when the form cannot be opened
// (`ohneErklaerung` names what is not open) or printed.
template <class D, class V, class App>
int SteuerDruckeFormular(App* app, PrinterInfo* ziel, std::string& fehler, const char* ohneErklaerung) {
    auto doc = std::make_unique<D>();
    doc->SetApp(app);
    // Made for the print only: the document tells the user nothing on the way.
    if constexpr (requires { doc->SetNurDruck(true); }) doc->SetNurDruck(true);
    if (!ziel) {
        CNPageInfo info;
        doc->GetDocPageInfo(info);
        if (!info.m_Fehler.empty()) {
            fehler = info.m_Fehler;
            return -1;
        }
        fehler.clear();
        for (const std::string& h : info.m_Hinweise) fehler += (fehler.empty() ? "" : "\n") + h;
        return static_cast<int>(info.m_Eintraege.size());
    }
    if (!doc->OnNewDocument()) {
        fehler = std::string("Das Formular kann nicht geöffnet werden: es ist keine ") + ohneErklaerung + " geöffnet.";
        return -1;
    }
    auto view = std::make_unique<V>();
    view->SetDocument(doc.get());
    int rc = -1;
    if (!view->OnInitialUpdate()) {
        fehler = "Das Formular kann nicht geöffnet werden: " + view->GetFormError();
    } else {
        SteuerAnlageDruckErgebnis ergebnis;
        D* d = doc.get();
        // The annexes step through their print entries; a form of one entry has none to set.
        const auto setze = [d](int i) {
            if constexpr (requires { d->m_nDruckInstanz; }) d->m_nDruckInstanz = i;
        };
        if (SteuerDruckeAnlage(*d, *view, setze, *ziel, &fehler, &ergebnis) == 1) {
            rc = ergebnis.m_nEintraege;
            fehler.clear();
        } else if (ergebnis.m_nEintraege == 0 && fehler.rfind("Es gibt nichts zu drucken", 0) == 0) {
            fehler.clear();
            rc = 0;
        }
    }
    view->SetDocument(nullptr);
    view.reset();
    doc->OnCloseDocument();
    return rc;
}
