// The form bases both tax modules share.
#include "SteuerFormBasis.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "Bewertungsform.h"
#include "Bewertungsformen.h"
#include "FinanzamtAuswahl.h"
#include "dervint/Bindung.h"
#include "dervint/Format.h"
#include "dervint/TDX.h"
#include "dolmar/Dolmar.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "mfc/Afx.h"
#include "morvane/TModulDll.h"

// --- CSteuerFormDocument ---

bool CSteuerFormDocument::OnCommand(unsigned id) {
    // The lower bound is tested first so that id - kSeite1 cannot wrap round below zero. With
    // three pages the ids 10902 to 10904 pass and 10904 turns to page 3; with no pages the two
    // tests together refuse every id.
    if (id < kSeite1 || id >= kSeite1 + static_cast<unsigned>(m_Seiten.anzahl)) return false;
    OnSeite(static_cast<int>(id - kSeite1) + 1);
    return true;
}

void CSteuerFormDocument::OnSeite(int page) {
    if (page < 1 || page > m_Seiten.anzahl) return;
    GoToPage(m_Seiten.formular, page);
}

void CSteuerFormDocument::GetDocInfo(CNDocInfo& info) {
    if (m_Seiten.anzahl == 0) return;
    info.SetTitle(m_Seiten.titel);
    for (int i = 1; i <= m_Seiten.anzahl; ++i) info.AddPage("Seite " + std::to_string(i));
}

bool CSteuerFormDocument::SaveModified() {
    if (!*m_Seiten.schliessen) return CTSteuerDocument::SaveModified();
    // m_StoreError goes in by reference: a reason written to it while OnStoreObject runs is the
    // one the message shows. A copy would still hold the text from before the store.
    return SpeichereVorDemSchliessen(m_Seiten.schliessen, m_StoreError);
}

void CSteuerFormView::InitFormularInfo() {
    auto* doc = dynamic_cast<CSteuerFormDocument*>(GetDocument());
    // A document of another class, or one without page details, leaves the form information as it
    // was.
    if (!doc || doc->GetSeitenzahl() == 0) return;
    std::vector<unsigned> seiten;
    for (int i = 0; i < doc->GetSeitenzahl(); ++i) seiten.push_back(CSteuerFormDocument::kSeite1 + static_cast<unsigned>(i));
    SetFormularInfo(seiten);
}

bool CSteuerFormDocument::SpeichereVorDemSchliessen(const std::string& was, const std::string& fehler) {
    if (!IsModified()) return true;
    // Every view hands its entries to the records before OnStoreObject runs, or the store would
    // miss what was typed last. The first view that refuses ends the closing, with nothing stored.
    for (CNFormView* v : GetViews())
        if (!v->UpdateData(TRUE)) return false;  // a refused entry: the user was told, the form stays
    if (OnStoreObject()) return true;
    AfxMessageBox(was + " nicht gespeichert werden: " + fehler +
                      "\n\nDas Fenster bleibt geöffnet, Ihre Eingaben bleiben erhalten. Bitte speichern Sie später noch einmal.",
                  MB_OK | MB_ICONWARNING);
    return false;
}

bool CSteuerFormDocument::SpeichereProjekt(TModulDll& modul, std::string& fehler) {
    if (modul.DoProjektSpeichern(false) == 0) return true;
    fehler = modul.GetStoreErrorText();
    if (fehler.empty()) fehler = "Die Datenbank hat das Speichern abgelehnt.";
    return false;
}

int CSteuerFormDocument::GoToPage(const char* name, int page) {
    if (page == m_nAktSeite) return 0;
    std::string key = name ? name : "";
    // std::toupper is only defined for values of unsigned char, so bytes of umlauts, negative in a
    // signed char, are cast first.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Page 3 of "snk09" gives "SNK09_3,3". The part after the underscore is a single character, so
    // the page must lie between 1 and 9.
    key += "_" + std::string(1, static_cast<char>('0' + page)) + "," + std::to_string(page);
    // The views show the page's data as it turns: the page number must be the new one by then.
    m_nAktSeite = page;
    return ChangePage(key, 1);
}

int CSteuerFormDocument::CloseAnlage(const std::string& name) {
    for (CNMDIChildWnd* frame : NFxGetOpenFrameList()) {
        CNDocument* doc = frame->GetActiveDocument();
        if (frame->GetName() == name && doc) {
            // Closing can change the list of open frames, so the walk ends here instead of going
            // on to the next frame.
            doc->OnCloseDocument();
            return 1;
        }
    }
    return 0;
}

// --- CSteuerFormView ---

int IsNumeric(const PtString& text) {
    const std::string& s = text.Str();
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) ? 1 : 0;
}

// A result of 0 stands for no database, a failed query and no match alike; callers cannot tell
// them apart. With several matches the count is returned, but only the first office is loaded.
long CSteuerFormView::SucheFinanzamt(Finanzamt*& found, const PtString& text, bool nummer) {
    found = nullptr;
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    if (!stamm) return 0;
    // Exact comparisons in the master data: "%" and "_" are letters of a name like any other.
    FinanzamtIndirectCSet hits;
    FinanzamtQuery query;
    if (nummer) {
        query.Setm_FinanzamtsNummer(text, 1);
        if (query.Run(stamm, hits) != 0) return 0;
    } else {
        AdressNameQuery kurz;
        kurz.Setm_KurzName(text, 1);
        query.Setm_pobjAdressName(kurz);
        if (query.Run(stamm, hits) != 0) return 0;
        // The first name line is searched only when no short name matches. A text that is one
        // office's short name and the first name line of three others therefore gives 1, not 4.
        if (hits.GetNum() == 0) {
            FinanzamtQuery zweite;
            AdressNameQuery name1;
            name1.Setm_Name1(text, 1);
            zweite.Setm_pobjAdressName(name1);
            if (zweite.Run(stamm, hits) != 0) return 0;
        }
    }
    if (hits.GetNum() == 0) return 0;
    hits.SetBase(stamm);
    // A first hit that cannot be loaded counts as nothing found, so the caller never gets a count
    // without an attempt at its object having succeeded.
    if (hits.Get(found, 0) != 0) {
        found = nullptr;
        return 0;
    }
    return hits.GetNum();
}

long CSteuerFormView::FindFABezeichnung(Finanzamt*& found, const PtString& text) { return SucheFinanzamt(found, text, false); }
long CSteuerFormView::FindFANumber(Finanzamt*& found, const PtString& number) { return SucheFinanzamt(found, number, true); }

void CSteuerFormView::FinanzamtGetippt(int feld, int wahl, const std::string& bisher) {
    const std::string text = GetFormItemText(feld);
    Finanzamt* fa = nullptr;
    // An empty text counts as numeric and so takes the search by number.
    const long treffer = IsNumeric(PtString(text)) ? FindFANumber(fa, PtString(text)) : FindFABezeichnung(fa, PtString(text));
    if (treffer == 1 && fa) {
        SetzeFinanzamt(fa);
    } else {
        SetFormItemText(feld, bisher);
        // The search text has to be in place before the command runs, because FinanzamtWaehlen
        // reads it when the choice opens.
        m_FinanzamtSuche = text;
        OnCommand(static_cast<unsigned>(wahl));
    }
    // Two or more matches also leave an office in fa although it was not taken, so the release
    // stands outside both branches.
    if (fa) fa->Release(-1, -1);
}

void CSteuerFormView::UebernimmFinanzamt(Finanzamt& fa, PtString& name, PtString& nummer, int feld) {
    PtString name2;
    // Only the first name line reaches the record and the item; the second is read because
    // getNamen delivers both, and is dropped.
    fa.getNamen(name, name2);
    nummer = fa.getFinanzamtsNummer();
    SetFormItemText(feld, name.Str());
}

void CSteuerFormView::FinanzamtWaehlen() {
    const std::string vorgabe = m_FinanzamtSuche;
    // Cleared before the dialog opens, so that even after a cancel the next choice does not start
    // with an old search.
    m_FinanzamtSuche.clear();
    CSteuerFinanzamtAuswahlDlg dlg(GetDolmarTools()->GetStammbase(), vorgabe);
    if (dlg.DoModal() != IDOK) return;
    if (Finanzamt* fa = dlg.TakeFinanzamt()) {
        SetzeFinanzamt(fa);
        // The reference from the dialog ends here: an override of SetzeFinanzamt that wants to
        // keep the object needs a reference of its own.
        fa->Release(-1, -1);
    }
}

void CSteuerFormView::SetResultItem(int id, const double& value) {
    if (!FindItem(id)) return;
    SetFormItemText(id, dervint::FormatZahl(value, 2));
}

void CSteuerFormView::SetResultItem(int id, const PtDate& date) {
    if (!FindItem(id)) return;
    SetFormItemText(id, dervint::FormatDatum(date));
}

int CSteuerFormView::TDX_CheckWithNumber(CDataExchange* pDX, unsigned id, unsigned short& flag) {
    if (!pDX) return 1;
    // A form without this box is no error: 0 is returned and the flag keeps its value.
    if (!FindItem(static_cast<int>(id))) return 0;
    if (pDX->m_bSaveAndValidate) {
        PtString text;
        GetXItemText(static_cast<int>(id), text);
        if (!dervint::ZielHaltbar(pDX, static_cast<int>(id), &flag)) return 1;
        // The write is handed to the exchange as a function that holds flag by reference and the
        // test result by value, so flag must outlive the exchange. Any text counts as set: "1"
        // stores 1, and so does "0".
        pDX->Write([&flag, gesetzt = !text.Str().empty()] { flag = gesetzt ? 1 : 0; });
    } else {
        SetXItemText(static_cast<int>(id), PtString(flag ? "1" : ""));
    }
    return 0;
}

bool CSteuerFormView::ToggleJaNein(unsigned first, unsigned second) {
    bool marked = false;
    GetXItemMark(static_cast<int>(first), marked, 0);
    // Clicking a mark away changes nothing in the pair.
    if (!marked) return false;
    SetXItemMark(static_cast<int>(second), 0, 0);
    EnableFormItem(static_cast<int>(first), 0);
    // The other box is enabled before it gets the focus. As the marked box is now disabled, the
    // answer is changed by clicking the other one, which runs this method with the ids swapped.
    EnableFormItem(static_cast<int>(second), 1);
    SetFocus(static_cast<int>(second));
    return true;
}

// A state with neither bit is treated as the "ja" box but passed on as unmarked, whatever `marked`
// says.
unsigned short CSteuerFormView::CheckState(bool marked, unsigned short state) {
    // `state` names the box: a word with the "nein" bit is the "nein" box, else the "ja" box.
    return static_cast<unsigned short>(Bindung::KlickWort(CTJaNein::Eindeutig, !(state & benvar::JaNein::Nein),
                                                          marked && (state & (benvar::JaNein::Ja | benvar::JaNein::Nein)), 0));
}

std::string CSteuerFormView::AusAnlagen(const char* anlagen) {
    // The way to the valuation form that gives the value; a form not built yet is said as such
    // instead of pointing to a window that does not open.
    const std::string text = std::string("Wird aus den Anlagen ") + anlagen + " übernommen und ist hier nicht einzugeben; ";
    for (const TBewertungsform& f : kBewertungsformen) {
        // Page 2 names the farm annexes in the law's words, the tree in short.
        const bool lafo =
            f.m_nId == ERBSNKBefehl::LaFoGrundbesitzwert && std::string(anlagen) == "land- und forstwirtschaftlicher Grundbesitzwert";
        // The comparison goes through std::string because two char pointers would compare
        // addresses, not texts. An entry whose form bewertungsform::Finde does not know is passed
        // over, which can lead to the closing sentence below the loop.
        if ((std::string(f.m_Baum) != anlagen && !lafo) || !bewertungsform::Finde(f.m_nId)) continue;
        std::string menue;
        // The ampersand marks the menu's access key and has no place in a sentence: "&Datei"
        // becomes "Datei".
        for (const char* c = f.m_Text; *c; ++c)
            if (*c != '&') menue += *c;
        // The shortcut is what follows the tab: "Text\tF5" adds " (F5)", and a text without a tab
        // adds nothing.
        const char* tab = std::strchr(f.m_TextMitTaste, '\t');
        const std::string taste = tab ? std::string(" (") + (tab + 1) + ")" : "";
        return text + "sie werden unter Erfassung › " + menue + taste + " erfasst.";
    }
    return text + "diese Anlagen sind noch nicht verfügbar.";
}

std::string CSteuerFormView::AusAnlagenOderAnzahl(const char* anlagen) {
    return AusAnlagen(anlagen) + " „ja“ gilt, sobald eine Anzahl der Anlagen eingetragen ist.";
}

void CSteuerFormView::NurAnzeige(int ja, int nein, const std::string& hinweis) {
    for (int id : {ja, nein}) {
        if (!FindItem(id)) continue;
        EnableFormItem(id, 0);
        SetFormItemHint(id, hinweis);
    }
}

// --- CSteuerFVBasis ---

int CSteuerFVBasis::DoAction(const char* a, const char* b, CNActionKeyDesc* key) {
    if (key && key->m_nID == static_cast<int>(steuern::kBefehlSpeichern)) {
        OnStore();  // the form's values first; a refused entry is not stored over
        return 1;
    }
    if (key && key->m_nID == static_cast<int>(steuern::kBefehlAuswahl)) {
        // Takes the entries into the records and shows the records again, so that the form
        // displays what was stored from them.
        UpdateData(TRUE);
        UpdateData(FALSE);
        return 1;
    }
    return CTFormView::DoAction(a, b, key);
}

void CSteuerFVBasis::Seek(long offset, int mode) {
    CTDocument* doc = GetTDocument();
    // Mode 0 counts from the first record, 1 from the current one and 2 from the last, as the
    // callers in the class use it. The form is shown anew only when the document did move.
    if (doc && doc->OnSeekObject(offset, mode)) UpdateData(FALSE);
}

void CSteuerFVBasis::OnDelete() {
    CTDocument* doc = GetTDocument();
    // After a deletion the fields still hold the old record's values until they are filled again.
    if (doc && doc->OnDeleteObject()) UpdateData(FALSE);
}

void CSteuerFVBasis::OnStore() {
    if (!UpdateData(TRUE)) return;
    if (CTDocument* doc = GetTDocument()) doc->OnStoreObject();
}
