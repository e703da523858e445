// The e-mail of a job run (see JKEMail.h).
#include "xelortool/JKEMail.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"

extern char** environ;

namespace {

constexpr const char* kCrlf = "\r\n";

JK_Programmstart& Programmstart() {
    static JK_Programmstart start;
    return start;
}

std::string Trimme(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

bool NurAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80 || (c < 0x20 && c != '\t')) return false;
    return true;
}

// "Tue, 15 Dec 2026 14:37:07 +0100": names in English whatever the locale.
std::string Datumskopf() {
    static const char* const kTage[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonate[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char zone[8] = "+0000";
    std::strftime(zone, sizeof zone, "%z", &tm);
    char b[64];
    std::snprintf(b, sizeof b, "%s, %02d %s %04d %02d:%02d:%02d %s", kTage[tm.tm_wday % 7], tm.tm_mday, kMonate[tm.tm_mon % 12],
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec, zone);
    return b;
}

// A token unique to this process and call: boundary and message id.
std::string Kennung() {
    static std::atomic<unsigned> zaehler{0};
    std::ostringstream s;
    s << std::hex << std::time(nullptr) << "." << getpid() << "." << ++zaehler;
    return s.str();
}

bool LeseDatei(const std::string& pfad, std::string& inhalt) {
    std::ifstream in(pfad, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    inhalt = s.str();
    return !in.bad();
}

std::string Absenderkopf(const JK_Nachricht& n) {
    if (n.m_AbsenderName.empty()) return n.m_Absender;
    std::string name = n.m_AbsenderName;
    if (NurAscii(name)) {
        std::string q = "\"";
        for (char c : name) q += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
        name = q + "\"";
    } else {
        name = JK_Kopftext(name);
    }
    return name + " <" + n.m_Absender + ">";
}

std::string Teilkopf(const std::string& grenze, const std::string& art, const std::string& dateiname) {
    std::string k = std::string("--") + grenze + kCrlf + "Content-Type: " + art;
    if (!dateiname.empty()) {
        const std::string name = JK_Kopftext(dateiname);
        k += "; name=\"" + name + "\"" + kCrlf + "Content-Disposition: attachment; filename=\"" + name + "\"";
    }
    return k + kCrlf + "Content-Transfer-Encoding: base64" + kCrlf + kCrlf;
}

// Output of a started program: what it wrote (stdout and stderr) goes into a file of its own.
struct Mitschrift {
    FILE* datei = std::tmpfile();
    ~Mitschrift() {
        if (datei) std::fclose(datei);
    }
    std::string Anfang() const {
        if (!datei) return {};
        std::rewind(datei);
        char b[400];
        const std::size_t n = std::fread(b, 1, sizeof b, datei);
        return Trimme(std::string(b, n));
    }
};

// Writes all of `daten` to `fd`; a reader that went away gives EPIPE instead of a signal.
bool SchreibeAlles(int fd, const std::string& daten) {
    sigset_t pipe, alt;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &alt);
    std::size_t ab = 0;
    bool ok = true;
    while (ab < daten.size()) {
        const ssize_t n = write(fd, daten.data() + ab, daten.size() - ab);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        ab += static_cast<std::size_t>(n);
    }
    if (!ok) {
        const timespec null{};
        sigtimedwait(&pipe, nullptr, &null);  // the pending SIGPIPE of this write
    }
    pthread_sigmask(SIG_SETMASK, &alt, nullptr);
    return ok;
}

// Starts a program that opens something for the user and goes on without waiting for it; it is
// reaped when it ends.
int StarteOhneWarten(const std::vector<std::string>& argv, std::string& fehler) {
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &aktionen, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (rc != 0) {
        fehler = "Das Programm " + argv[0] + " kann nicht gestartet werden: " + benvar::Systemfehler(rc) + ".";
        return -1;
    }
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

int EchterStart(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler, bool warten) {
    if (argv.empty() || argv[0].empty()) {
        fehler = "Es ist kein Programm angegeben.";
        return -1;
    }
    if (!warten) return StarteOhneWarten(argv, fehler);
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) {
        fehler = "Das Programm " + argv[0] + " kann nicht gestartet werden: " + benvar::Systemfehler(errno) + ".";
        return -1;
    }
    Mitschrift mit;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[0], 0);
    if (mit.datei) {
        posix_spawn_file_actions_adddup2(&aktionen, fileno(mit.datei), 1);
        posix_spawn_file_actions_adddup2(&aktionen, fileno(mit.datei), 2);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &aktionen, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[0]);
    if (rc != 0) {
        close(rohr[1]);
        fehler = "Das Programm " + argv[0] + " kann nicht gestartet werden: " + benvar::Systemfehler(rc) + ".";
        return -1;
    }
    const bool geschrieben = SchreibeAlles(rohr[1], eingabe);
    close(rohr[1]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string ausgabe = mit.Anfang();
    const std::string zusatz = ausgabe.empty() ? std::string() : " (" + ausgabe + ")";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && geschrieben) return 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        fehler = "Das Programm " + argv[0] + " endete mit dem Rückgabewert " + std::to_string(WEXITSTATUS(status)) + zusatz + ".";
    else if (WIFSIGNALED(status))
        fehler = "Das Programm " + argv[0] + " wurde durch das Signal " + std::to_string(WTERMSIG(status)) + " beendet" + zusatz + ".";
    else
        fehler = "Das Programm " + argv[0] + " hat die Eingabe nicht vollständig gelesen" + zusatz + ".";
    return -1;
}

}  // namespace

std::string JK_SendDialog::Adresstext() const {
    std::string text = m_Adresse;
    for (const JK_EMailAdresse& a : m_Tabelle)
        if (a.m_bMarkiert) text += (Trimme(text).empty() ? "" : ";") + a.m_Adresse;
    std::string out;
    for (const std::string& a : JK_TeileAdressen(text)) out += (out.empty() ? "" : ";") + a;
    return out;
}

std::string JK_SendDialog::Pruefe() const {
    const std::vector<std::string> an = JK_TeileAdressen(Adresstext());
    if (an.empty()) return "Bitte geben Sie eine E-Mail-Adresse ein oder markieren Sie eine Adresse des Mandanten.";
    for (const std::string& a : an)
        if (!JK_GueltigeAdresse(a)) return "\"" + a + "\" ist keine gültige E-Mail-Adresse.";
    if (m_bAdresseMerken && JK_TeileAdressen(m_Adresse).size() != 1)
        return "Zum Speichern beim Mandanten geben Sie bitte genau eine Adresse ein.";
    return {};
}

std::vector<std::string> JK_TeileAdressen(const std::string& text) {
    std::vector<std::string> out;
    std::string wort;
    auto fertig = [&] {
        wort = Trimme(wort);
        bool schon = false;
        for (const std::string& a : out) schon = schon || a == wort;
        if (!wort.empty() && !schon) out.push_back(wort);
        wort.clear();
    };
    for (char c : text) {
        if (c == ';' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
            fertig();
        else
            wort += c;
    }
    fertig();
    return out;
}

bool JK_GueltigeAdresse(const std::string& adresse) {
    const std::size_t at = adresse.find('@');
    if (at == std::string::npos || at == 0 || adresse.find('@', at + 1) != std::string::npos) return false;
    const std::string domain = adresse.substr(at + 1);
    if (domain.empty() || domain.find('.') == std::string::npos || domain.front() == '.' || domain.back() == '.' ||
        domain.find("..") != std::string::npos)
        return false;
    for (unsigned char c : adresse)
        if (c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == '"' || c == '(' || c == ')' || c == ',' || c == ';' || c == '\\')
            return false;
    return true;
}

std::string JK_Base64(std::string_view daten) {
    std::string roh(4 * ((daten.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(roh.data()), reinterpret_cast<const unsigned char*>(daten.data()),
                                  static_cast<int>(daten.size()));
    roh.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
    std::string out;
    out.reserve(roh.size() + roh.size() / 38 + 2);
    for (std::size_t i = 0; i < roh.size(); i += 76) out += roh.substr(i, 76) + kCrlf;
    return out;
}

std::string JK_Kopftext(const std::string& text) {
    if (NurAscii(text)) return text;
    std::string b = JK_Base64(text);
    std::string flach;
    for (char c : b)
        if (c != '\r' && c != '\n') flach += c;
    return "=?UTF-8?B?" + flach + "?=";
}

std::vector<std::string> JK_ZerlegeBefehl(const std::string& befehl) {
    std::vector<std::string> out;
    std::string wort;
    bool inWort = false, zitat = false;
    for (char c : befehl) {
        if (c == '"') {
            zitat = !zitat;
            inWort = true;
        } else if (!zitat && (c == ' ' || c == '\t')) {
            if (inWort) out.push_back(wort);
            wort.clear();
            inWort = false;
        } else {
            wort += c;
            inWort = true;
        }
    }
    if (inWort) out.push_back(wort);
    return out;
}

int JK_StarteProgramm(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler, bool warten) {
    return EchterStart(argv, eingabe, fehler, warten);
}

void JK_SetzeProgrammstart(JK_Programmstart start) { Programmstart() = std::move(start); }

int JK_Starte(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler, bool warten) {
    if (Programmstart()) return Programmstart()(argv, eingabe, fehler);
    return EchterStart(argv, eingabe, fehler, warten);
}

int JK_BaueNachricht(const JK_Nachricht& n, std::string& mime, std::string& fehler) {
    const std::string kennung = Kennung();
    const std::string grenze = "=_varnel_" + kennung;
    const std::size_t at = n.m_Absender.find('@');
    const std::string domain = at == std::string::npos ? std::string("localhost") : n.m_Absender.substr(at + 1);
    std::string an;
    for (const std::string& a : n.m_An) an += (an.empty() ? "" : ", ") + a;
    std::string m;
    m += "From: " + Absenderkopf(n) + kCrlf;
    m += "To: " + an + kCrlf;
    m += "Subject: " + JK_Kopftext(n.m_Betreff) + kCrlf;
    m += "Date: " + (n.m_Datum.empty() ? Datumskopf() : n.m_Datum) + kCrlf;
    m += "Message-ID: <" + kennung + "@" + domain + ">" + kCrlf;
    m += std::string("MIME-Version: 1.0") + kCrlf;
    m += "Content-Type: multipart/mixed; boundary=\"" + grenze + "\"" + kCrlf + kCrlf;
    m += std::string("This is a multi-part message in MIME format.") + kCrlf;
    m += Teilkopf(grenze, "text/plain; charset=UTF-8", "") + JK_Base64(n.m_Text);
    for (const std::string& datei : n.m_Anhaenge) {
        std::string inhalt;
        if (!LeseDatei(datei, inhalt)) {
            fehler = "Der Anhang " + datei + " kann nicht gelesen werden.";
            return -1;
        }
        const std::string name = std::filesystem::path(datei).filename().string();
        const bool pdf = name.size() > 4 && name.substr(name.size() - 4) == ".pdf";
        m += Teilkopf(grenze, pdf ? "application/pdf" : "application/octet-stream", name) + JK_Base64(inhalt);
    }
    m += "--" + grenze + "--" + kCrlf;
    mime = std::move(m);
    return 0;
}

void JK_EMail::BeginEmail(const std::string& ordner, const std::string& dateiname) {
    m_Ordner = ordner;
    m_Dateiname = dateiname;
    m_Anhaenge.clear();
    m_Nachrichten.clear();
}

void JK_EMail::AddEmailAdresstable(const std::vector<JK_EMailAdresse>& tabelle) {
    const std::vector<std::string> schon = Empfaenger();
    for (const JK_EMailAdresse& a : tabelle) {
        bool dabei = false;
        for (const std::string& s : schon) dabei = dabei || s == a.m_Adresse;
        if (a.m_bMarkiert && !dabei) m_Adressen += (Trimme(m_Adressen).empty() ? "" : ";") + a.m_Adresse;
    }
}

int JK_EMail::SendeEine(const std::vector<std::string>& an, const std::string& datei, std::vector<std::string>& meldungen) {
    JK_Nachricht n{m_Absender, m_AbsenderName, an, m_Betreff, m_Text, m_Anhaenge, {}};
    std::string mime, fehler, liste;
    for (const std::string& a : an) liste += (liste.empty() ? "" : ", ") + a;
    if (JK_BaueNachricht(n, mime, fehler) != 0) {
        meldungen.push_back("Die E-Mail an " + liste + " wurde nicht versandt: " + fehler);
        return -1;
    }
    if (const benvar::Status st = benvar::SchreibeDatei(datei, mime); !st.ok()) {
        meldungen.push_back("Die E-Mail an " + liste + " wurde nicht versandt: die Datei " + datei +
                            " kann nicht geschrieben werden: " + st.message);
        return -1;
    }
    m_Nachrichten.push_back(datei);
    if (m_Programm.empty()) {
        meldungen.push_back("Die E-Mail an " + liste + " wurde nicht versandt, sondern als Datei " + datei +
                            " abgelegt: es ist kein E-Mail-Programm eingestellt ([EMail] Programm in app.ini).");
        return 0;
    }
    // The program takes the usual line ends of this system.
    std::string lf;
    lf.reserve(mime.size());
    for (char c : mime)
        if (c != '\r') lf += c;
    if (JK_Starte(m_Programm, lf, fehler) != 0) {
        meldungen.push_back("Die E-Mail an " + liste + " wurde nicht versandt: " + fehler + " Die Nachricht liegt in " + datei + ".");
        return -1;
    }
    meldungen.push_back("Die E-Mail an " + liste + " wurde an das E-Mail-Programm übergeben.");
    return 0;
}

int JK_EMail::CommitEmail(std::vector<std::string>& meldungen) {
    m_Nachrichten.clear();
    const std::vector<std::string> an = Empfaenger();
    if (an.empty()) {
        meldungen.push_back("Die E-Mail wurde nicht versandt: es ist keine Empfängeradresse angegeben.");
        return -1;
    }
    for (const std::string& a : an) {
        if (JK_GueltigeAdresse(a)) continue;
        meldungen.push_back("Die E-Mail wurde nicht versandt: \"" + a + "\" ist keine gültige E-Mail-Adresse.");
        return -1;
    }
    if (!JK_GueltigeAdresse(m_Absender)) {
        meldungen.push_back(
            "Die E-Mail wurde nicht versandt: für den Absender ist keine gültige E-Mail-Adresse der Kanzlei angegeben (Optionen › "
            "Kanzleiangaben).");
        return -1;
    }
    const std::filesystem::path ordner(m_Ordner);
    int rc = 0;
    if (!m_bSeparat || an.size() == 1) return SendeEine(an, (ordner / (m_Dateiname + ".eml")).string(), meldungen);
    for (std::size_t i = 0; i < an.size(); ++i)
        if (SendeEine({an[i]}, (ordner / (m_Dateiname + "-" + std::to_string(i + 1) + ".eml")).string(), meldungen) != 0) rc = -1;
    return rc;
}
