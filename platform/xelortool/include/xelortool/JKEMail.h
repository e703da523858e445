// The e-mail of a job run: the addresses of the send dialog, the message built as a standard
// MIME message (plain text and the run's files as base64 attachments), kept as an .eml file in
// the job's folder and, when a mail program is set, handed to that program by argument vector
// with the message on its standard input. Nothing goes through a shell. A message the program
// did not take is reported, never counted as sent.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exwel/Einstellungen.h"
#include "mfc/UiService.h"

// One address of the client's address table, as the send dialog lists it.
struct JK_EMailAdresse {
    std::string m_Bezeichnung;  // "privat", "Büro", ...
    std::string m_Adresse;
    bool m_bMarkiert = false;  // chosen in the dialog
    bool operator==(const JK_EMailAdresse&) const = default;
};

// The send dialog's model: the address typed, the client's addresses to mark and the choice of
// one mail per address. The desktop shows it as a window; a batch run cancels it.
class JK_SendDialog : public CModalTarget {
public:
    explicit JK_SendDialog(std::vector<JK_EMailAdresse> tabelle) : m_Tabelle(std::move(tabelle)) {}
    int DoModal() { return UiService::Get().RunModal(*this); }
    // The typed address and every marked one, joined by ";" (each once).
    std::string Adresstext() const;
    // Empty when the addresses can be used; otherwise the German reason.
    std::string Pruefe() const;

    std::string m_Adresse;
    bool m_bSeparatEMailPerAdress = false;
    // The typed address is kept in the client's address table.
    bool m_bAdresseMerken = false;
    std::vector<JK_EMailAdresse> m_Tabelle;
};

// "a@b.de; c@d.de, e@f.de" as single addresses, in order, each once, blanks removed.
std::vector<std::string> JK_TeileAdressen(const std::string& text);
// A plain address "name@domain.tld" (no display name, no blanks, no control characters).
bool JK_GueltigeAdresse(const std::string& adresse);
// Base64 with lines of 76 characters ending in CRLF, as MIME wants it.
std::string JK_Base64(std::string_view daten);
// A header text: as it is when plain ASCII, else as RFC 2047 encoded words (UTF-8, base64) of at
// most 75 characters each, separated by blanks (where the header is folded).
std::string JK_Kopftext(const std::string& text);
// A mail program setting ("/usr/sbin/sendmail -t -i") as its argument vector: words split at
// blanks, "..." keeps blanks in a word. Nothing else is interpreted.
std::vector<std::string> JK_ZerlegeBefehl(const std::string& befehl);

// How long a mail program may take by default, in seconds ([EMail] Zeitlimit in app.ini sets it;
// its default and range are declared with the setting).
constexpr int JK_kStandardfrist = 60;
static_assert(exwel::einstellung::EMailZeitlimit.vorgabe == "60", "the default time is the setting's default");
// The longest time the setting may give (an hour); a mail program that takes longer hangs.
constexpr int JK_kLaengsteFrist = exwel::einstellung::EMailZeitlimit.max;
// The setting [EMail] Zeitlimit as written: empty is the default time; a whole number of seconds
// from 1 to JK_kLaengsteFrist is taken. Anything else: false and the German reason.
bool JK_LeseFrist(const std::string& text, int& sekunden, std::string& fehler);

// Runs `argv` (no shell) with `eingabe` on its standard input and waits for it, at most `frist`
// seconds (0: JK_kStandardfrist): 0 when it ended with status 0; otherwise -1 and the German
// reason (with the start of what it wrote). A program past its time is ended. Without `warten`
// (a program that opens a document for the user) 0 once it is started.
int JK_StarteProgramm(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler, bool warten = true,
                      int frist = 0);
// Called now and then while a program is waited for (the desktop lets its window repaint); an
// empty function: nothing.
void JK_SetzeWarten(std::function<void()> warten);
// Tests replace how programs are started (mail program, opening a document); an empty function
// restores the real start.
using JK_Programmstart = std::function<int(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler)>;
void JK_SetzeProgrammstart(JK_Programmstart start);
// The start in force (the real one unless a test replaced it).
int JK_Starte(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler, bool warten = true, int frist = 0);

// One message as it is written.
struct JK_Nachricht {
    std::string m_Absender, m_AbsenderName;
    std::vector<std::string> m_An;
    std::string m_Betreff, m_Text;
    std::vector<std::string> m_Anhaenge;  // files
    std::string m_Datum;                  // "Tue, 15 Dec 2026 14:37:07 +0100"; empty: now
};
// The message in RFC 5322 form with CRLF line ends: 0; -1 and the German reason when an
// attachment cannot be read.
int JK_BaueNachricht(const JK_Nachricht& n, std::string& mime, std::string& fehler);

class JK_EMail {
public:
    // Begins a mail of the run whose files lie in `ordner`; the message files go there too.
    void BeginEmail(const std::string& ordner, const std::string& dateiname = "E-Mail");
    void Setm_bSeparatEMailPerAdress(bool separat) { m_bSeparat = separat; }
    void Setm_EMailAdress(const std::string& adressen) { m_Adressen = adressen; }
    // Adds the marked addresses of the table not named yet.
    void AddEmailAdresstable(const std::vector<JK_EMailAdresse>& tabelle);
    void SetAbsender(const std::string& adresse, const std::string& name) {
        m_Absender = adresse;
        m_AbsenderName = name;
    }
    void SetBetreff(const std::string& betreff) { m_Betreff = betreff; }
    void SetText(const std::string& text) { m_Text = text; }
    // The mail program's argument vector; empty: the messages are only kept as files.
    void SetProgramm(std::vector<std::string> argv) { m_Programm = std::move(argv); }
    // The mail program's time in seconds (0: JK_kStandardfrist); past it, it is ended.
    void SetFrist(int sekunden) { m_nFrist = sekunden; }
    void AddAnhang(const std::string& datei) { m_Anhaenge.push_back(datei); }

    std::vector<std::string> Empfaenger() const { return JK_TeileAdressen(m_Adressen); }
    const std::string& Ordner() const { return m_Ordner; }
    // The message files written by CommitEmail.
    const std::vector<std::string>& Nachrichten() const { return m_Nachrichten; }

    // Builds the messages (one, or one per address), writes each into the folder and hands it
    // to the mail program when one is set. What happened goes to `meldungen`, each failure as
    // such. 0 when every message was written and (with a program) taken; -1 otherwise.
    int CommitEmail(std::vector<std::string>& meldungen);

private:
    int SendeEine(const std::vector<std::string>& an, const std::string& datei, std::vector<std::string>& meldungen);

    std::string m_Ordner, m_Dateiname, m_Adressen, m_Absender, m_AbsenderName, m_Betreff, m_Text;
    bool m_bSeparat = false;
    int m_nFrist = 0;
    std::vector<std::string> m_Programm, m_Anhaenge, m_Nachrichten;
};
