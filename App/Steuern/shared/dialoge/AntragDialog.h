// The dialogs of tax exemptions and applications, whoever holds them: a binding table over the
// owner's record (T: an acquirer here, a gift alternative in the gift module), marks that switch
// their dependent fields and buttons, and one OK that writes the table, cleans up what a cleared
// mark leaves behind and marks the owner's document modified. Opening writes nothing (the form
// that opens the dialog has written its own fields into the record first); Cancel writes nothing.
#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "DialogUmgebung.h"
#include "SatzTabellenDialog.h"
#include "ambrel/NFormView.h"
#include "dervint/Bindung.h"

// A mark and the controls it switches: enabled while the mark is set (or, `m_bUmgekehrt`, while
// it is clear). `m_bLeeren`: the dependent fields are emptied at every click on the mark, so
// that a switched mark never carries an amount typed for the other state; buttons only follow
// the enabling.
struct CSteuerAntragSchalter {
    int m_nMarke;
    std::vector<int> m_Abhaengige;
    bool m_bLeeren = true;
    bool m_bUmgekehrt = false;
};

template <class T>
class CSteuerAntragDialog : public CTSatzTabellenDialog<T> {
    using Basis = CTSatzTabellenDialog<T>;

public:
    using Satz = T;

    // `ziel`: the record the table binds (none: the dialog opens empty and writes nothing);
    // `dokument`: the document that stores it (marked modified on OK; its views shown again);
    // `umgebung`: the module object's environment, which says whether the record may change.
    CSteuerAntragDialog(const std::string& formFile, CWnd* parent, T* ziel, CNDocument* dokument, std::span<const CTBindung<T>> tabelle,
                        std::span<const CSteuerAntragSchalter> schalter, std::string titel, std::vector<int> weitereIds = {},
                        DialogUmgebung* umgebung = nullptr)
        : Basis(formFile, parent, tabelle, std::move(weitereIds)),
          m_pZiel(ziel),
          m_pDokument(dokument),
          m_pUmgebung(umgebung),
          m_Tabelle(tabelle),
          m_Schalter(schalter),
          m_Titel(std::move(titel)) {
        this->SetDocument(dokument);
    }

    BOOL OnInitDialog() override {
        m_bNurLesen = NurLesen();
        Basis::OnInitDialog();
        this->SetWindowText(m_Titel);
        Schalte();
        if (!m_pZiel || m_bNurLesen)
            for (const CTBindung<T>& b : m_Tabelle) this->EnableFormItem(b.id, 0);
        // A mark the law does not open to the record is never written: it keeps what is stored.
        for (const CSteuerAntragSchalter& s : m_Schalter)
            if (!MarkeOffen(s.m_nMarke)) this->EnableFormItem(s.m_nMarke, 0);
        return 1;
    }

    void OnFormItemClicked(int id) override {
        if (!m_bNurLesen)
            for (const CSteuerAntragSchalter& s : m_Schalter) {
                if (s.m_nMarke != id || !s.m_bLeeren) continue;
                // Emptied on every click; a reversed mark empties its fields only as it locks them.
                if (s.m_bUmgekehrt && !this->GetFormItemCheck(id)) continue;
                for (int a : s.m_Abhaengige)
                    if (IstFeld(a)) this->SetFormItemText(a, "");
            }
        Basis::OnFormItemClicked(id);
        Schalte();
    }

    // Saving: the table; a field its mark locked and emptied is written empty as well, so that
    // the record holds what the dialog shows (a locked field still showing a stored value keeps it).
    void DoDataExchange(CDataExchange* pDX) override {
        Basis::DoDataExchange(pDX);
        T* ziel = m_pZiel;
        if (!ziel || !pDX->m_bSaveAndValidate) return;
        for (const CSteuerAntragSchalter& s : m_Schalter)
            for (int a : s.m_Abhaengige) {
                const CNItemBase* item = this->FindItem(a);
                if (!item || item->m_bEnabled || !IstFeld(a) || !item->m_Text.empty()) continue;
                for (const CTBindung<T>& b : m_Tabelle)
                    if (b.id == a) b.austausch(pDX, this, this->GetFormData(), *ziel);
            }
    }

    // OK: nothing written when a field holds no valid value (the dialog stays open with what was
    // typed, the message says why); else the table, the owner's clean-up, the document marked
    // modified and its views shown again. A read-only project only closes the dialog.
    void OnOK() override {
        if (!m_pZiel || m_bNurLesen) {
            this->EndDialog(IDCANCEL);
            return;
        }
        if (!this->UpdateData(TRUE)) return;
        Bereinige(*m_pZiel);
        if (m_pDokument) m_pDokument->SetModifiedFlag(1);
        UpdateDocViews(0);
        this->EndDialog(IDOK);
    }

    // Every view of the document exchanges its fields in the direction `save`; 0.
    int UpdateDocViews(int save) {
        if (m_pDokument)
            for (CNFormView* v : m_pDokument->GetViews()) v->UpdateData(save);
        return 0;
    }

    T* GetZiel() const { return m_pZiel; }
    CNDocument* GetDokument() const { return m_pDokument; }
    DialogUmgebung* GetUmgebung() const { return m_pUmgebung; }
    bool IstNurLesen() const { return m_bNurLesen; }

protected:
    T* Ziel() override { return m_pZiel; }
    // After the table was written on OK: what the owner clears when a mark is off.
    virtual void Bereinige(T&) {}
    // Whether the record may only be shown (a project another user holds): as the environment says.
    virtual bool NurLesen() const { return m_pUmgebung && m_pUmgebung->IstNurLesen(); }
    // Whether the application of mark `id` is open to the record at all (the law grants it to
    // some persons only): a closed one keeps its dependents locked, a stored mark showing.
    virtual bool MarkeOffen(int) const { return true; }

    // The dependents enabled as their marks stand; read-only, the fields stay locked while the
    // buttons still open their dialogs for reading.
    void Schalte() {
        for (const CSteuerAntragSchalter& s : m_Schalter) {
            const bool an = m_pZiel && MarkeOffen(s.m_nMarke) && (this->GetFormItemCheck(s.m_nMarke) == 1) != s.m_bUmgekehrt;
            for (int a : s.m_Abhaengige) this->EnableFormItem(a, an && !(m_bNurLesen && IstFeld(a)) ? 1 : 0);
        }
    }

private:
    bool IstFeld(int id) const {
        const CNItemBase* item = this->FindItem(id);
        return item && item->GetKind() == CNItemKind::Edit;
    }

    T* m_pZiel;
    CNDocument* m_pDokument;
    DialogUmgebung* m_pUmgebung;  // not owned; none: no environment
    std::span<const CTBindung<T>> m_Tabelle;
    std::span<const CSteuerAntragSchalter> m_Schalter;
    std::string m_Titel;
    bool m_bNurLesen = false;
};

// The dialog of one application, as data: its form, binding table and marks, its title and the
// layer of the form it shows (none: the form's own).
template <class T>
struct CSteuerAntragArt {
    const char* formular;
    std::span<const CTBindung<T>> tabelle;
    std::span<const CSteuerAntragSchalter> schalter;
    const char* titel;
    int ebene = -1;
};

// The dialog of one application of the table row `*art` over the module's dialog Basis (a
// CSteuerAntragDialog of the owner's record).
template <class Basis, const auto* art>
class CSteuerAntragEinzeldialog : public Basis {
public:
    CSteuerAntragEinzeldialog(typename Basis::Satz* ziel, CWnd* parent, CNDocument* dokument = nullptr, DialogUmgebung* umgebung = nullptr)
        : Basis(art->formular, parent, ziel, dokument, art->tabelle, art->schalter, art->titel, {IDOK, IDCANCEL}, umgebung) {}

    BOOL OnInitDialog() override {
        if (art->ebene >= 0) this->SetLayer(art->ebene);
        return Basis::OnInitDialog();
    }
};

// The applications dialog of a record T (Basis: the module's CSteuerAntragDialog<T>) whose
// buttons open the dialogs of the progression reservation (P) and of the multiple acquisition
// (M) on the same record. Either application switched off leaves nothing the computation would
// read: no value of the tax-free foreign assets (`wert`; description and state stay), no date of
// the earlier acquisition (its amounts stay).
template <class T, class Basis, class P, class M>
class CSteuerAntraegeDialog : public Basis {
public:
    CSteuerAntraegeDialog(double T::*wert, const std::string& formFile, CWnd* parent, T* ziel, CNDocument* dokument,
                          std::span<const CTBindung<T>> tabelle, std::span<const CSteuerAntragSchalter> schalter, std::string titel,
                          std::vector<int> weitereIds, DialogUmgebung* umgebung = nullptr)
        : Basis(formFile, parent, ziel, dokument, tabelle, schalter, std::move(titel), std::move(weitereIds), umgebung), m_Wert(wert) {}

    void OnBtnProgressionsvorbehalt() { Oeffne<P>(); }
    void OnBtnMehrfacherwerb() { Oeffne<M>(); }

protected:
    void Bereinige(T& t) override {
        if (!antwort::Ja<&T::m_bProgressionsvorbehalt>(t)) t.*m_Wert = 0;
        if (!antwort::Ja<&T::m_bMehrfacherwerb>(t)) t.m_MehrfacherwerbDatum = PtDate();
        BereinigeWeitere(t);
    }
    // What the module's own applications leave behind.
    virtual void BereinigeWeitere(T&) {}

    template <class D>
    void Oeffne() {
        D dialog(this->GetZiel(), this, this->GetDokument(), this->GetUmgebung());
        dialog.DoModal();
    }

private:
    double T::*m_Wert;
};
