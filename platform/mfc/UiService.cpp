// The batch and scripted UI services and the current-service switch.
#include "mfc/UiService.h"

#include <algorithm>
#include <cctype>

namespace {
BatchUi g_Batch;
// Not owned: whoever installs a service must reset this before destroying it.
UiService* g_Current = nullptr;
}  // namespace

UiService& UiService::Get() { return g_Current ? *g_Current : g_Batch; }
void UiService::Set(UiService* service) { g_Current = service; }

int UiService::Auswahl(const std::string&, const std::string&, const std::vector<std::string>& knoepfe) {
    // Three buttons give 2; an empty list gives -1, which callers must not use as an index.
    return static_cast<int>(knoepfe.size()) - 1;
}

int UiService::Vorgabeantwort(unsigned style) {
    // The low four bits hold the button set; icon and loss flags lie above them. MB_YESNO |
    // MB_ICONQUESTION | MB_NEIN_VERWIRFT is 0x224, masked to 4, and answers IDYES; with
    // MB_JA_ENDGUELTIG added it answers IDNO.
    switch (style & 0xF) {
        case MB_YESNOCANCEL:
        case MB_OKCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            // "Ja" only where the caller says that "Nein" discards and "Ja" does not lose.
            return (style & MB_NEIN_VERWIRFT) && !(style & MB_JA_ENDGUELTIG) ? IDYES : IDNO;
        default:
            return IDOK;
    }
}

int BatchUi::MessageBox(const std::string& text, const std::string&, unsigned style) {
    m_Log.push_back(text);
    return Vorgabeantwort(style);
}

int ScriptedUi::MessageBox(const std::string& text, const std::string&, unsigned style) {
    m_Shown.push_back(text);
    m_Styles.push_back(style);
    if (m_Answers.empty()) return IDOK;
    int a = m_Answers.front();
    m_Answers.pop_front();
    return a;
}

int ScriptedUi::Auswahl(const std::string& text, const std::string&, const std::vector<std::string>& knoepfe) {
    m_Shown.push_back(text);
    // Auswahl has no style of its own; pushing one keeps m_Styles index for index with m_Shown.
    m_Styles.push_back(MB_ICONQUESTION);
    m_AuswahlKnoepfe.push_back(knoepfe);
    const int letzter = static_cast<int>(knoepfe.size()) - 1;
    if (m_AuswahlIndex.empty()) return letzter;
    const int a = m_AuswahlIndex.front();
    m_AuswahlIndex.pop_front();
    return a;
}

int ScriptedUi::RunModal(CModalTarget& dialog) {
    m_Dialogs.push_back(&dialog);
    dialog.OnModalStart();
    // Runs after OnModalStart, which for a CDialog has already loaded the controls, and before
    // OnModalEnd, whose OK reads them back. The result is taken afterwards, so the callback may
    // still queue it.
    if (m_OnModal) m_OnModal(dialog);
    int r = IDCANCEL;
    if (!m_ModalResults.empty()) {
        r = m_ModalResults.front();
        m_ModalResults.pop_front();
    }
    dialog.OnModalEnd(r);
    return r;
}

namespace {

// The filters of a filter string "Text (*.odt);;Word (*.docx)".
std::vector<std::string> Filterliste(const std::string& filter) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    // `<=` lets an empty filter or a trailing ";;" yield one empty entry. The list therefore has
    // at least one element, which front() and size() - 1 below rely on.
    while (pos <= filter.size()) {
        const std::size_t e = filter.find(";;", pos);
        out.push_back(filter.substr(pos, e == std::string::npos ? std::string::npos : e - pos));
        if (e == std::string::npos) break;
        pos = e + 2;
    }
    return out;
}

// The endings a filter names: "Word (*.docx *.doc)" gives ".docx", ".doc".
std::vector<std::string> Endungen(const std::string& filter) {
    std::vector<std::string> out;
    for (std::size_t pos = filter.find("*."); pos != std::string::npos; pos = filter.find("*.", pos + 2)) {
        // Starts at the dot: in "Word (*.docx *.doc)" pos is 6 and e stops at the blank, 12, so
        // substr(7, 5) gives ".docx".
        std::size_t e = pos + 1;
        while (e < filter.size() && filter[e] != ' ' && filter[e] != ')' && filter[e] != ';') ++e;
        // A bare "*." names no ending and is dropped.
        if (e > pos + 2) out.push_back(filter.substr(pos + 1, e - pos - 1));
    }
    return out;
}

bool EndetAuf(const std::string& s, const std::string& endung) {
    // Something must stand before the ending; this also keeps the subtraction below from wrapping.
    if (s.size() <= endung.size()) return false;
    for (std::size_t i = 0; i < endung.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - endung.size() + i])) !=
            std::tolower(static_cast<unsigned char>(endung[i])))
            return false;
    return true;
}

}  // namespace

std::string UiService::MitEndung(const std::string& datei, const std::string& filter, const std::string& gewaehlt) {
    if (datei.empty()) return datei;
    // Every filter's endings count, not just the chosen one's: with "Text (*.odt);;Word (*.docx)",
    // "a.docx" stays as it is even under Text, while "a" under Word becomes "a.docx".
    for (const std::string& e : Endungen(filter))
        if (EndetAuf(datei, e)) return datei;
    const std::vector<std::string> eigene = Endungen(gewaehlt.empty() ? Filterliste(filter).front() : gewaehlt);
    return eigene.empty() ? datei : datei + eigene.front();
}

std::string UiService::ChooseSaveFile(const std::string& caption, const std::string& filter, const std::string&) {
    // ChooseFile does not report the filter picked, so the empty choice makes MitEndung use the
    // first one.
    return MitEndung(ChooseFile(caption, filter, true), filter, {});
}

std::string ScriptedUi::ChooseSaveFile(const std::string&, const std::string& filter, const std::string& vorschlag) {
    m_Vorschlaege.push_back(vorschlag);
    const std::vector<std::string> filterliste = Filterliste(filter);
    std::size_t wahl = 0;
    if (!m_FilterWahl.empty()) {
        // Clamped before the cast, since a negative index would become a huge one. The choice is
        // used up even if the file queue turns out empty.
        wahl = static_cast<std::size_t>(std::max(0, m_FilterWahl.front()));
        m_FilterWahl.pop_front();
    }
    if (m_Files.empty()) return {};
    std::string f = m_Files.front();
    m_Files.pop_front();
    // An index past the end takes the last filter.
    return MitEndung(f, filter, filterliste[std::min(wahl, filterliste.size() - 1)]);
}

std::string ScriptedUi::ChooseFile(const std::string&, const std::string&, bool) {
    // Shares m_Files with ChooseSaveFile: queue names in the order both are called.
    if (m_Files.empty()) return {};
    std::string f = m_Files.front();
    m_Files.pop_front();
    return f;
}
