// The page steps of an annex document whose form follows the declaration's form version: its
// pages are those its doc info lists, turned in the form GetSeitenName() names, and the page of
// a print entry is set up as "NAME_n,n". `B` is the module's document base; the annex names its
// form and lists its pages.
#pragma once
#include <string>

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
