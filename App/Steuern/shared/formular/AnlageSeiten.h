// The page steps of an annex whose form follows the declaration's form version. The document:
// its pages are those its doc info lists, turned in the form GetSeitenName() names, and the page
// of a print entry is set up as "NAME_n,n". The view: opens in the form its document names and
// turns the pages by the page commands.
#pragma once
#include <string>
#include <utility>

#include "ambrel/NFormView.h"

template <class B>
class AnlageSeitenDokument : public B {
public:
    using B::B;

    // The page name of the form in force ("SNK_VERMIETET12").
    virtual const char* GetSeitenName() const = 0;

    // The print name of page `page` of the form in force ("SNK_VERMIETET12_1,1").
    std::string PrintPage(int page) const {
        return std::string(GetSeitenName()) + "_" + std::string(1, static_cast<char>('0' + page)) + "," + std::to_string(page);
    }

    // Turns to page `page`; nothing for a page the doc info does not list.
    void OnSeite(int page) override {
        CNDocInfo info;
        this->GetDocInfo(info);
        if (page < 1 || page > static_cast<int>(info.m_Seiten.size())) return;
        this->GoToPage(GetSeitenName(), page);
    }
    void OnSeite1() { OnSeite(1); }
    void OnSeite2() { OnSeite(2); }

    // The commands of pages 1 and 2 turn to them; true when `id` is one.
    bool OnCommand(unsigned id) {
        if (id != B::kSeite1 && id != B::kSeite2) return false;
        OnSeite(id == B::kSeite1 ? 1 : 2);
        return true;
    }

    // Sets up print page m_nDruckSeite of the record bound now.
    virtual int DoSeitenwechsel() {
        const int seite = this->m_nDruckSeite + 1;
        this->m_nAktSeite = seite;
        return this->ChangePage(PrintPage(seite), 1);
    }
};

// The view of such an annex over module view `B` and annex document `D`: it opens in the form
// the document names (read-only when the declaration is) at the document's page; a page command
// first takes the page's values (a value refused keeps the page), then turns the page; each
// change marks the document modified.
template <class B, class D>
class AnlageSeitenAnsicht : public B {
public:
    // `seiten`: how many page commands from D::kSeite1 on.
    template <class... A>
    explicit AnlageSeitenAnsicht(unsigned seiten, A&&... basis) : B(std::forward<A>(basis)...) {
        for (unsigned id = D::kSeite1; id < D::kSeite1 + seiten; ++id)
            this->OnCmd(id, [this, id] {
                D* doc = GetAnlageDocument();
                if (!doc || (!this->IsReadOnly() && !this->UpdateData(TRUE))) return;
                if (doc->OnCommand(id)) NachSeitenwechsel();
            });
    }

    D* GetAnlageDocument() const { return dynamic_cast<D*>(this->GetDocument()); }

    bool OnInitialUpdate() override {
        D* doc = GetAnlageDocument();
        if (doc) {
            this->SetFormFileName(doc->GetFormFile());
            if (doc->IsNurLesen()) this->SetReadOnly(true);
        }
        const bool ok = B::OnInitialUpdate();
        if (ok && doc) {
            this->SetPage(doc->m_nAktSeite);
            NachSeitenwechsel();
        }
        return ok;
    }

    void OnEditChange(int /*id*/) override {
        if (this->IsReadOnly()) return;
        if (D* doc = GetAnlageDocument()) doc->UserModified(1);
    }

protected:
    // After the view opened at a page or turned to one (the enabled states of the page shown).
    virtual void NachSeitenwechsel() {}
};
