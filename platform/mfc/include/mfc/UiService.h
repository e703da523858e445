// The one UI service through which every modal interaction goes: message boxes, modal dialogs
// and file choosers. The desktop program installs a Qt implementation; tests install a scripted
// one whose answers they set; batch jobs run with the batch one, which never waits for anybody.
#pragma once
#include <deque>
#include <string>
#include <vector>

// Message-box styles and answers (the values the module code passes and compares).
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    // What the answers of a question do: every question (Ja/Nein, OK/Abbrechen) says it with one
    // of these, and the answer Enter gives (Vorgabeantwort) is never the one that loses anything.
    MB_JA_ENDGUELTIG = 0x100,  // "Ja" (OK) deletes, discards or overwrites something for good
    MB_NEIN_VERWIRFT = 0x200,  // "Nein" discards what the user typed (the question whether to save it)
    MB_OHNE_VERLUST = 0x400,   // no answer deletes, discards or overwrites anything
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class CModalTarget;  // a dialog model that can be shown modally (see the dialog layer)

class UiService {
public:
    virtual ~UiService() = default;
    // Shows a message; returns the answer (IDOK, IDYES, IDNO, IDCANCEL).
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned style) = 0;
    // Runs a dialog modally; returns its end code (IDOK, IDCANCEL or the dialog's own).
    virtual int RunModal(CModalTarget& dialog) = 0;
    // A question answered with buttons of its own ("Neu laden", "Überschreiben", "Abbrechen"):
    // the index of the button chosen. The last button gives up: it is the default (Enter never
    // decides for the user), Escape and closing choose it, and so does anyone who cannot ask.
    virtual int Auswahl(const std::string& text, const std::string& caption, const std::vector<std::string>& knoepfe);
    // Asks for a file; empty when the user cancels.
    virtual std::string ChooseFile(const std::string& caption, const std::string& filter, bool save) = 0;
    // Asks for a file to write, proposing the name `vorschlag`; a name chosen without one of the
    // filter's endings gets the ending of the filter chosen. Empty when the user cancels.
    virtual std::string ChooseSaveFile(const std::string& caption, const std::string& filter, const std::string& vorschlag);
    // A short note that needs no answer ("Gespeichert."): the desktop program shows it in its
    // status line. Nobody sees it in a batch job.
    virtual void Statusmeldung(const std::string& text) { (void)text; }
    // `datei` with the ending of the filter `gewaehlt` ("Word-Dokument (*.docx)") unless it ends
    // in one of the endings of `filter` already.
    static std::string MitEndung(const std::string& datei, const std::string& filter, const std::string& gewaehlt);

    // The answer Enter gives to a question of `style`, and the answer given where nobody can be
    // asked (offscreen, batch): "Abbrechen" where it is offered (it leaves everything as it
    // was); of "Ja" and "Nein" the one the caller did not name as losing anything ("Nein" when
    // it named none); OK to a message.
    static int Vorgabeantwort(unsigned style);

    static UiService& Get();
    // Installs a service (not owned); nullptr goes back to the batch service.
    static void Set(UiService* service);
};

// Batch jobs: no one to ask. Messages are kept for the job's log; questions get the answer Enter
// would give (Vorgabeantwort), so that nothing is deleted or discarded without a person.
class BatchUi : public UiService {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    int RunModal(CModalTarget&) override { return IDCANCEL; }
    std::string ChooseFile(const std::string&, const std::string&, bool) override { return {}; }
    std::vector<std::string> m_Log;
};

// Tests: answers are queued beforehand; every message shown is recorded.
class ScriptedUi : public UiService {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    int RunModal(CModalTarget& dialog) override;
    int Auswahl(const std::string& text, const std::string& caption, const std::vector<std::string>& knoepfe) override;
    std::string ChooseFile(const std::string&, const std::string&, bool) override;
    std::string ChooseSaveFile(const std::string& caption, const std::string& filter, const std::string& vorschlag) override;
    void Statusmeldung(const std::string& text) override { m_Status.push_back(text); }

    std::deque<int> m_Answers;                               // message-box answers, in order; IDOK when empty
    std::deque<int> m_AuswahlIndex;                          // buttons chosen in Auswahl, by index; the last one when empty
    std::vector<std::vector<std::string>> m_AuswahlKnoepfe;  // the buttons each Auswahl offered
    std::deque<int> m_ModalResults;                          // results of modal dialogs; IDCANCEL when empty
    std::deque<std::string> m_Files;                         // chosen files
    std::deque<int> m_FilterWahl;                            // index of the filter chosen when saving; 0 when empty
    std::vector<std::string> m_Vorschlaege;                  // names proposed when saving
    std::vector<std::string> m_Shown;                        // texts of the messages shown
    std::vector<unsigned> m_Styles;                          // their styles
    std::vector<CModalTarget*> m_Dialogs;                    // dialogs run modally
    std::vector<std::string> m_Status;                       // notes of the status line
    // Called with each modal dialog before its result is taken, so a test can fill it in.
    void (*m_OnModal)(CModalTarget&) = nullptr;
};

// Interface of anything RunModal can show; the dialog layer implements it.
class CModalTarget {
public:
    virtual ~CModalTarget() = default;
    virtual void OnModalStart() {}
    virtual void OnModalEnd(int /*result*/) {}
};
