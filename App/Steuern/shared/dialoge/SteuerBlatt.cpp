// The sheet frame and the helpers the estate item sheets share.
#include "SteuerBlatt.h"

#include <algorithm>
#include <memory>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "Wertpruefung.h"
#include "dervint/Format.h"

// Frames a tab sheet inside a dialog and supplies the helpers its sheets share for heirs,
// contracts, amounts and display texts. The frame builds the sheet in item 20000; its exchange
// validates through that sheet when saving and goes back to page 0 when loading. The heir list is
// read first, and the contract helpers then speak in positions of that list, so the same list has
// to be used for finding a contract and for applying it. Amounts travel with a flag that tells a
// typed 0 from an empty entry.
int CSteuerBlattDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() == kBlatt) return m_Sheet.CreateItem(item);
    return CTDialog::CreateItem(item);
}

void CSteuerBlattDialog::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) {
        if (!m_Sheet.UpdateData(TRUE)) pDX->Fail(kBlatt);
        return;
    }
    // Without pages there is no tab 0 to enable or to activate.
    if (m_Sheet.GetPageCount() == 0) return;
    m_Sheet.GetTabControl()->SetEnableTab(0, 1);
    m_Sheet.SetActivePage(0);
}

void CSteuerBlattDialog::AddPages(std::initializer_list<CNPropertyPage*> pages) { AddPages(std::vector<CNPropertyPage*>(pages)); }

void CSteuerBlattDialog::AddPages(const std::vector<CNPropertyPage*>& pages) {
    for (CNPropertyPage* p : pages) m_Sheet.AddPage(p);
    m_Sheet.SetActivePage(0);
}

SteuerErbenListe SteuerLiesErben(ERBStErklAlternative* alt) {
    SteuerErbenListe out;
    if (!alt) return out;
    out.rc = alt->m_objSetERBErben.ForEach([&](ERBErben& e) {
        std::string s = e.m_Name.Str();
        if (!e.m_Vorname.Str().empty()) s += ", " + e.m_Vorname.Str();
        out.objekte.push_back(e.GetObject());
        out.namen.push_back(s);
    });
    // A failed read drops the heirs already collected, so no position can refer to half a list; rc
    // stays set for the caller.
    if (out.rc != 0) out.objekte.clear(), out.namen.clear();
    return out;
}

// Follows the chain item, share 0, its extension, heir; a missing link anywhere gives -1. Heirs
// are compared by object, so two heirs of the same name stay distinct.
int SteuerDritterPosition(ERBVermoegensgegenstand* item, const SteuerErbenListe& erben) {
    if (!item || !item->m_bVertragZugDritter) return -1;
    auto share = item->m_objSetERBAnteil.Fetch(0);
    if (!share || !share->m_pobjERBAnteilEx) return -1;
    auto heir = share->m_pobjERBAnteilEx->m_odErben.Fetch();
    if (!heir) return -1;
    const auto at = std::find(erben.objekte.begin(), erben.objekte.end(), heir->GetObject());
    return at == erben.objekte.end() ? -1 : static_cast<int>(at - erben.objekte.begin());
}

void SteuerWendeVertragAn(ERBVermoegensgegenstand& item, ERBStErklAlternative& alt, int position, const SteuerErbenListe& erben) {
    // Also -1 when the contract names an heir outside the list; choosing a listed heir then counts
    // as a change.
    const int vorher = SteuerDritterPosition(&item, erben);
    if (position >= 0 && static_cast<size_t>(position) < erben.objekte.size()) {
        if (item.m_bVertragZugDritter && vorher == position) return;  // the same heir: unchanged
        auto heir = alt.m_objSetERBErben.Fetch(position);
        // Positions are those of the heirs read when the sheet opened: only the same heir counts.
        if (!heir || heir->GetObject() != erben.objekte[static_cast<size_t>(position)]) return;
        item.m_bVertragZugDritter = 1;
        item.DoVertragZugDritter(heir.get());
        return;
    }
    if (item.m_bVertragZugDritter == 1) {
        item.m_bVertragZugDritter = 0;
        // A non-zero result puts the flag back, so the item goes on reporting the contract that
        // could not be removed.
        if (item.RemoveVertragZugDritter(&alt) != 0) item.m_bVertragZugDritter = 1;
    }
}

void SteuerTdxBetragNull(CDataExchange* pDX, int id, MapBase& record, double& value, const char* name, CNFormBase* form) {
    // The flag is held by the exchange and not in a local variable, because the write handed over
    // at the end keeps a pointer to it.
    unsigned short& flag = pDX->Halte<unsigned short>(record.GetGetippteNullFlag(name));
    // An amount the record never holds below 0 (as the check of stored values knows it) refuses
    // a negative entry.
    const char* klasse = record.GetMapClassNameText();
    if (klasse && steuercalc::NieNegativ(klasse, name))
        _TDX_BetragNullAbNull(pDX, id, value, flag, nullptr, form);
    else
        _TDX_BetragNull(pDX, id, value, flag, nullptr, form);
    // The lambda holds the record by reference and the name as a bare pointer: both must stay
    // valid until the exchange has run it.
    if (pDX->m_bSaveAndValidate) pDX->Write([&record, name, f = &flag] { record.SetGetippteNullFlag(name, *f ? 1 : 0); });
}

void SteuerZeigeBetrag(CNFormBase& form, int id, double value, bool getippteNull) {
    // A 0 without the flag gives an empty text; a 0 with the flag is formatted like any other
    // amount.
    form.SetFormItemText(id, value == 0 && !getippteNull ? std::string() : dervint::FormatZahl(value, 2));
}

void SteuerZeigeFaktor(CNFormBase& form, int id, double value) {
    form.SetFormItemText(id, value == 0 ? std::string() : dervint::FormatZahlKurz(value, 1, 4));
}

void SteuerZeigeZahl(CNFormBase& form, int id, int value) { form.SetFormItemText(id, std::to_string(value)); }

void SteuerZeigeHinweis(CNFormBase& form, int id, bool fehlt, bool angabe, const std::string& hinweis) {
    if (!fehlt) {
        form.SetFormItemText(id, "");
        return;
    }
    form.SetFormItemText(id, std::string(angabe ? "Vorläufig, eine Angabe fehlt: " : "Vorläufig, ein Tabellenwert fehlt: ") + hinweis);
}
