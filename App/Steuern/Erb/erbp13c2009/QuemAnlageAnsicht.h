// What the views of the relief and exemption annexes share: the division of the estate of the
// acquirer shown (inherited share yes/no, what was received, the assets given away), the steps
// through the acquirers or heirs, the page buttons and, on the annexes of a plot, the living
// area typed by hand.
#pragma once
#include <string>

#include "AnlageSeiten.h"
#include "ERBSNKErwerber.h"
#include "QuemAnlageDokument.h"
#include "QuemFormBasis.h"

namespace quemanlage {
// The acquirer's fields of the division of the estate on one annex.
struct Teilungsfelder {
    decltype(ERBSNKErwerber::m_P13cErbanteil) ERBSNKErwerber::*m_Erbanteil;
    decltype(ERBSNKErwerber::m_P13cNachlassteilungErhaltenesVermoegen) ERBSNKErwerber::*m_Erhalten;
    decltype(ERBSNKErwerber::m_P13cVermoegensgegenstaendeArt) ERBSNKErwerber::*m_Art;
    decltype(ERBSNKErwerber::m_P13cNachlassteilungHingegebenesVermoegen) ERBSNKErwerber::*m_Hingegeben;
    decltype(ERBSNKErwerber::m_P13cNachlassteilungHingegebenesVermoegen) ERBSNKErwerber::*m_Beguenstigt;
    decltype(ERBSNKErwerber::m_P13cNachlassteilungHingegebenesVermoegen) ERBSNKErwerber::*m_Schulden;
};
}  // namespace quemanlage

class CQuemAnlageFormView : public AnlageSeitenAnsicht<CQuemFormView, CQuemAnlageDocument> {
public:
    bool OnInitialUpdate() override;
    void OnFeldVerlassen(int id) override;
    void Init() { m_SteuerNrFormat = "999 999 999 999"; }

    virtual void EnableFormItemErwerber() = 0;
    // The page's own exchange runs first; a page whose heir cannot be read takes nothing back.
    void DoDataExchange(CDataExchange* pDX) override;
    // The living area typed (item 22355): a value other than the plot's total is kept as typed;
    // an empty item brings the total back.
    void ChangeWohnFlaecheManuell();
    void OnErbanteilJa();
    void OnErbanteilNein();
    void OnVermoegensgegenstaende();
    void GeheZu(int position);

protected:
    // `seiten`: how many page buttons from 10902 on; `titel`: the window's title.
    CQuemAnlageFormView(const char* formFile, const quemanlage::Teilungsfelder& felder, unsigned seiten, const char* titel);

    // The lines of the assets given away of the acquirer shown.
    void ZeigeHingegeben(CQuemAnlageDocument* doc, const char* davon);
    void Zeige(CDataExchange* pDX, int id, const std::string& text);
    // Inherited share, what was received and its kind under acquisition by inheritance; else
    // the lines are emptied.
    void ExchangeErbanteil(CDataExchange* pDX, ERBSNKErwerber* e, bool erbanfall);
    // Whether the acquirer's division mark is ticked (its word 1, as its box shows it).
    bool Geteilt(const ERBSNKErwerber& e) const;
    // The division's items open under acquisition by inheritance, what was received only with
    // an inherited share.
    void FreigebenTeilung(ERBSNKErwerber* e, bool an);
    // Between setting the position and showing it (the family home frees its items first).
    virtual void VorDemZeigen() {}
    void NachSeitenwechsel() override {
        EnableFormItemErwerber();
        MeldeErbeFehler();
    }
    // The heir of the page shown cannot be read: said once per position and reason while the
    // window is open, never in a print.
    void MeldeErbeFehler();

private:
    quemanlage::Teilungsfelder m_Felder;
    std::string m_Titel;
};
