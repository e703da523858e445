// The e-mail of a job run (see JKEMail.h).
#include "xelortool/JKEMail.h"

#include <fcntl.h>
#include <idn2.h>
#include <openssl/evp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"

// Builds MIME mails, stores each as a file and hands it to an external mail program over its
// standard input. JK_EMail::CommitEmail checks recipients and sender, then SendeEine has
// JK_BaueNachricht build the message, writes the file and passes the text to JK_Starte, which uses
// EchterStart unless another starter was set. BeginEmail has to come first, since it sets folder
// and file name and empties the attachments. The starter and the wait function are static objects
// shared by the whole process. Results reach the user as German sentences in meldungen or fehler.
extern char** environ;

namespace {

constexpr const char* kCrlf = "\r\n";

// An empty function means that no replacement is set; JK_Starte then starts the program itself.
JK_Programmstart& Programmstart() {
    static JK_Programmstart start;
    return start;
}

std::function<void()>& Wartefunktion() {
    static std::function<void()> warten;
    return warten;
}

// While a program is waited for: what the caller does meanwhile (a window repaints).
void Warten() {
    if (Wartefunktion()) Wartefunktion()();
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

// The text as valid UTF-8: a byte that starts no well-formed character (a name typed in another
// encoding) becomes U+FFFD, so that the label "UTF-8" of an encoded word is true.
std::string GueltigesUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Stays 0 for bytes that cannot start a character: 0x80 to 0xC1 and 0xF5 to 0xFF.
        std::size_t n = 0;
        unsigned untere = 0x80, obere = 0xBF;  // allowed range of the second byte (no overlong form, no surrogate)
        if (c < 0x80)
            n = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            n = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            if (c == 0xE0) untere = 0xA0;
            if (c == 0xED) obere = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (c == 0xF0) untere = 0x90;
            if (c == 0xF4) obere = 0x8F;
        }
        bool gut = n > 0 && i + n <= s.size();
        for (std::size_t k = 1; gut && k < n; ++k) {
            const unsigned char f = static_cast<unsigned char>(s[i + k]);
            // Only the second byte has the narrowed range, later ones just need the top bits 10.
            // E0 80 80 fails because 0x80 lies below 0xA0.
            gut = k == 1 ? (f >= untere && f <= obere) : (f & 0xC0) == 0x80;
        }
        if (gut) {
            out.append(s, i, n);
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so that a good character right after the bad one is kept:
            // E4 72 becomes U+FFFD and "r".
            ++i;
        }
    }
    return out;
}

// Plain ASCII whose words all fit on a folded header line (a word longer than that could only
// stand on an overlong line; encoded words can be split).
bool SchlichterKopftext(const std::string& s) {
    if (!NurAscii(s)) return false;
    std::size_t wort = 0;
    for (char c : s) {
        wort = (c == ' ' || c == '\t') ? 0 : wort + 1;
        // 66 leaves room for the field name: "Subject:", a blank and 66 characters make 75, below
        // the 78 that Gefaltet aims for.
        if (wort > 66) return false;
    }
    return true;
}

// An address as it goes into a header: an international domain in its ASCII form (IDNA 2008);
// false when the domain is no valid domain name.
bool AsciiAdresse(const std::string& adresse, std::string& out) {
    const std::size_t at = adresse.rfind('@');
    if (at == std::string::npos) return false;
    const std::string domain = adresse.substr(at + 1);
    if (NurAscii(domain)) {
        out = adresse;
        return true;
    }
    char* ascii = nullptr;
    const int rc = idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NONTRANSITIONAL | IDN2_NFC_INPUT);
    if (rc != IDN2_OK || !ascii) {
        idn2_free(ascii);
        return false;
    }
    // The string was allocated by libidn2, so it is copied into out first and then released with
    // idn2_free.
    out = adresse.substr(0, at + 1) + ascii;
    idn2_free(ascii);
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
    // std::hex stays in force for the stream, so process number and counter are hexadecimal too.
    // The counter separates calls within the same second, and being atomic it does so across
    // threads as well.
    s << std::hex << std::time(nullptr) << "." << getpid() << "." << ++zaehler;
    return s.str();
}

bool LeseDatei(const std::string& pfad, std::string& inhalt) {
    std::ifstream in(pfad, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    // An empty file makes this insertion fail on s, not on in, so it still counts as read, with
    // empty content.
    s << in.rdbuf();
    inhalt = s.str();
    return !in.bad();
}

// A header line folded as RFC 5322 asks: at blanks, so that no line is longer than 78 characters
// where the words allow it; the continuation lines start with a blank.
std::string Gefaltet(const std::string& name, const std::string& wert) {
    std::string out = name + ":", zeile = out;
    std::size_t pos = 0;
    while (pos <= wert.size()) {
        std::size_t ende = wert.find(' ', pos);
        if (ende == std::string::npos) ende = wert.size();
        const std::string wort = wert.substr(pos, ende - pos);
        // zeile only measures the current line. A line of 70 characters and a word of 10 make 81
        // with the blank, so the word starts a new line. The second condition prevents a fold
        // right after the field name, which would leave a first line without text.
        if (zeile.size() + 1 + wort.size() > 78 && zeile.size() > name.size() + 1) {
            out += kCrlf;
            zeile.clear();
        }
        out += " " + wort;
        zeile += " " + wort;
        pos = ende + 1;
    }
    return out + kCrlf;
}

// A value of a MIME parameter (RFC 2045, 2231): quoted when it is plain printable ASCII without
// quote or backslash; otherwise as UTF-8 in percent form, in parts of at most 60 characters
// ("filename*0*=UTF-8''..."), so that no character of the name can end the parameter.
std::string Parameter(const std::string& attribut, const std::string& wert) {
    bool schlicht = !wert.empty();
    for (unsigned char c : wert) schlicht = schlicht && c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    if (schlicht) {
        const std::string p = attribut + "=\"" + wert + "\"";
        // The leading semicolon is part of the result, so it can be appended straight to a header;
        // a parameter over 60 characters gets a continuation line of its own.
        return p.size() > 60 ? std::string(";") + kCrlf + " " + p : "; " + p;
    }
    static const char* const kHex = "0123456789ABCDEF";
    std::vector<std::string> teile(1, "UTF-8''");
    for (unsigned char c : wert) {
        std::string zeichen;
        if ((c < 0x80 && std::isalnum(c)) || std::string_view("!#$&+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos)
            zeichen = std::string(1, static_cast<char>(c));
        else
            zeichen = {'%', kHex[c >> 4], kHex[c & 15]};
        // zeichen is added whole, so a percent triple is never cut in two. The file name ä.pdf
        // becomes filename*0*=UTF-8''%C3%A4.pdf; the charset prefix stands in part 0 alone.
        if (teile.back().size() + zeichen.size() > 60) teile.emplace_back();
        teile.back() += zeichen;
    }
    std::string out;
    for (std::size_t i = 0; i < teile.size(); ++i)
        out += std::string(";") + kCrlf + " " + attribut + "*" + std::to_string(i) + "*=" + teile[i];
    return out;
}

std::string Absenderkopf(const JK_Nachricht& n, const std::string& absender) {
    if (n.m_AbsenderName.empty()) return absender;
    std::string name = GueltigesUtf8(n.m_AbsenderName);
    // A plain name becomes a quoted string with quote and backslash escaped. Any other becomes
    // encoded words, which must stand outside quotes, since they are not decoded inside them (RFC
    // 2047).
    if (SchlichterKopftext(name)) {
        std::string q = "\"";
        for (char c : name) q += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
        name = q + "\"";
    } else {
        name = JK_Kopftext(name);
    }
    return name + " <" + absender + ">";
}

// The result ends with the blank line that closes the header of the part, so the base64 text must
// follow at once. An empty dateiname leaves out name and disposition, as for the message text.
std::string Teilkopf(const std::string& grenze, const std::string& art, const std::string& dateiname) {
    std::string k = std::string("--") + grenze + kCrlf + "Content-Type: " + art;
    if (!dateiname.empty())
        k += Parameter("name", dateiname) + kCrlf + "Content-Disposition: attachment" + Parameter("filename", dateiname);
    return k + kCrlf + "Content-Transfer-Encoding: base64" + kCrlf + kCrlf;
}

// Output of a started program: what it wrote (stdout and stderr) goes into a file of its own.
struct Mitschrift {
    // Null when tmpfile fails; the program then keeps the caller's own output and Anfang returns
    // nothing. The object owns the FILE and must not be copied, or it would be closed twice.
    FILE* datei = std::tmpfile();
    ~Mitschrift() {
        if (datei) std::fclose(datei);
    }
    std::string Anfang() const {
        if (!datei) return {};
        // The program writes through a duplicate of this descriptor, which shares the file
        // position, so reading starts by going back. Call this only after the program has ended,
        // as moving the position would disturb its writing.
        std::rewind(datei);
        char b[400];
        const std::size_t n = std::fread(b, 1, sizeof b, datei);
        return Trimme(std::string(b, n));
    }
};

// Starts a program that opens something for the user and goes on without waiting for it; it is
// reaped when it ends.
int StarteOhneWarten(const std::vector<std::string>& argv, std::string& fehler) {
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    // The pointers refer to the strings of argv, which must live until posix_spawnp returns; the
    // list has to end with a null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc and not errno goes into the message.
    const int rc = posix_spawnp(&pid, args[0], &aktionen, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (rc != 0) {
        fehler = "Das Programm " + argv[0] + " kann nicht gestartet werden: " + benvar::Systemfehler(rc) + ".";
        return -1;
    }
    // Without waitpid the ended program would stay as a zombie. The thread is detached and has its
    // own copy of pid, since this function returns at once.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

// Ends a program that passed its time: its whole process group (a mail program may have
// started helpers of its own), asked first, then forced.
void BeendeGruppe(pid_t pid, int& status) {
    // The negative pid addresses the group, which exists because EchterStart starts the program
    // with process group 0, making its pid the group id. The rounds below give it about a second,
    // 20 times 50 ms, before SIGKILL.
    kill(-pid, SIGTERM);
    for (int i = 0; i < 20; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return;
        usleep(50 * 1000);
    }
    kill(-pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Runs the program in one polling loop that feeds the input, watches for the end and keeps the
// deadline, all in the calling thread. Returns 0 only for exit value 0 with the whole input
// written, otherwise -1 with a text in fehler. Without warten neither eingabe nor frist is used,
// and 0 just means that the program was started.
int EchterStart(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler, bool warten, int frist) {
    if (argv.empty() || argv[0].empty()) {
        fehler = "Es ist kein Programm angegeben.";
        return -1;
    }
    if (!warten) return StarteOhneWarten(argv, fehler);
    int rohr[2];
    // Close-on-exec keeps the writing end out of the program; holding a copy itself, it would
    // never see the end of its input.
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
    // A group of its own, so that a program past its time is ended with what it started.
    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attribute, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &aktionen, &attribute, args.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    posix_spawnattr_destroy(&attribute);
    // The parent must give up the reading end, otherwise a write after the program has gone would
    // not fail with EPIPE.
    close(rohr[0]);
    if (rc != 0) {
        close(rohr[1]);
        fehler = "Das Programm " + argv[0] + " kann nicht gestartet werden: " + benvar::Systemfehler(rc) + ".";
        return -1;
    }
    // The message goes in as far as the program reads it, while its end and the time are
    // watched: a program that never reads or never ends cannot hold the run. A reader that went
    // away gives EPIPE instead of a signal.
    fcntl(rohr[1], F_SETFL, fcntl(rohr[1], F_GETFL) | O_NONBLOCK);
    // Blocked only after the start, since the program would inherit the mask, and only for this
    // thread; alt keeps the former mask.
    sigset_t sigpipe, alt;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe, &alt);
    // steady_clock does not jump when the system time is set. A frist of 0 or less means
    // JK_kStandardfrist.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(frist > 0 ? frist : JK_kStandardfrist);
    std::size_t ab = 0;
    int fd = rohr[1], status = 0;
    bool geschrieben = eingabe.empty(), beendet = false, abgelaufen = false, pipeFehler = false;
    // With no input the pipe is closed at once, so that the program sees the end. An fd of -1
    // marks it as closed and prevents a second close.
    if (geschrieben) close(std::exchange(fd, -1));
    while (!beendet) {
        const pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) {
            beendet = true;
            break;
        }
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt >= ende) {
            abgelaufen = true;
            break;
        }
        Warten();
        const int rest = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(ende - jetzt).count());
        // Waiting at most 50 ms per round keeps the wait function running and notices the end of
        // the program soon; near the deadline it is less.
        const int schritt = std::min(rest, 50);
        if (fd >= 0) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, schritt) > 0) {
                // A write may take only part: if the pipe accepts 65536 of 100000 bytes, ab
                // becomes 65536 and a later round offers the remaining 34464. EINTR and EAGAIN
                // leave ab unchanged and are tried again. When the reader is gone, poll reports
                // the descriptor too and write ends in EPIPE.
                const ssize_t n = write(fd, eingabe.data() + ab, eingabe.size() - ab);
                if (n > 0) ab += static_cast<std::size_t>(n);
                if (n < 0 && errno != EINTR && errno != EAGAIN) pipeFehler = true;
                if (ab == eingabe.size() || pipeFehler) {
                    geschrieben = !pipeFehler;
                    // Closing is what tells a program that reads to the end that the message is
                    // complete.
                    close(std::exchange(fd, -1));
                }
            }
        } else {
            poll(nullptr, 0, std::min(schritt, 20));
        }
    }
    if (fd >= 0) close(fd);
    if (abgelaufen) BeendeGruppe(pid, status);
    const timespec null{};
    // Must run before the old mask is restored: a SIGPIPE left pending would be delivered then,
    // and its default action ends the whole process.
    while (sigtimedwait(&sigpipe, nullptr, &null) > 0) {
    }  // the pending SIGPIPE of a write to a reader that went away
    pthread_sigmask(SIG_SETMASK, &alt, nullptr);
    const std::string ausgabe = mit.Anfang();
    const std::string zusatz = ausgabe.empty() ? std::string() : " (" + ausgabe + ")";
    if (abgelaufen) {
        const int sekunden = frist > 0 ? frist : JK_kStandardfrist;
        fehler = "Das Programm " + argv[0] + " ist nach " + std::to_string(sekunden) + (sekunden == 1 ? " Sekunde" : " Sekunden") +
                 " nicht fertig geworden und wurde abgebrochen" + zusatz + ".";
        return -1;
    }
    // geschrieben says that everything went into the pipe, so a program that ends with 0 before
    // all of it could be written counts as failed.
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

// Typed addresses come first, then the marked ones of the table; JK_TeileAdressen then removes
// duplicates and any mix of separators. Typed "a, b" with b marked gives "a;b".
std::string JK_SendDialog::Adresstext() const {
    std::string text = m_Adresse;
    for (const JK_EMailAdresse& a : m_Tabelle)
        if (a.m_bMarkiert) text += (Trimme(text).empty() ? "" : ";") + a.m_Adresse;
    std::string out;
    for (const std::string& a : JK_TeileAdressen(text)) out += (out.empty() ? "" : ";") + a;
    return out;
}

// An empty result means that the input can be used; otherwise it is the first problem found, as
// text for the user.
std::string JK_SendDialog::Pruefe() const {
    const std::vector<std::string> an = JK_TeileAdressen(Adresstext());
    if (an.empty()) return "Bitte geben Sie eine E-Mail-Adresse ein oder markieren Sie eine Adresse des Mandanten.";
    for (const std::string& a : an)
        if (!JK_GueltigeAdresse(a)) return "\"" + a + "\" ist keine gültige E-Mail-Adresse.";
    if (m_bAdresseMerken && JK_TeileAdressen(m_Adresse).size() != 1)
        return "Zum Speichern beim Mandanten geben Sie bitte genau eine Adresse ein.";
    return {};
}

// Keeps the order of first appearance and compares exactly, including case: "b; a,,b" gives b and
// a. Empty pieces between separators are dropped.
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
    // An international domain must have an ASCII form, as it is written into the header.
    std::string ascii;
    if (!AsciiAdresse(adresse, ascii)) return false;
    // These characters have a meaning in address headers or would break the line; a comma, for
    // one, would split one recipient into two in the To line.
    for (unsigned char c : adresse)
        if (c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == '"' || c == '(' || c == ')' || c == ',' || c == ';' || c == '\\' ||
            c == ':' || c == '[' || c == ']')
            return false;
    return true;
}

std::string JK_Base64(std::string_view daten) {
    // Four characters for every three bytes begun, plus one for the null that EVP_EncodeBlock
    // writes and the resize cuts off. 100 bytes give 4 * 34 = 136 characters, so lines of 76 and
    // 60.
    std::string roh(4 * ((daten.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(roh.data()), reinterpret_cast<const unsigned char*>(daten.data()),
                                  static_cast<int>(daten.size()));
    roh.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
    std::string out;
    out.reserve(roh.size() + roh.size() / 38 + 2);
    for (std::size_t i = 0; i < roh.size(); i += 76) out += roh.substr(i, 76) + kCrlf;
    return out;
}

std::string JK_Kopftext(const std::string& roh) {
    const std::string text = GueltigesUtf8(roh);
    if (SchlichterKopftext(text)) return text;
    // Encoded words of at most 75 characters (RFC 2047), short enough to follow a header name on
    // its line: 39 bytes of text each, never a
    // character split between two.
    std::string out;
    for (std::size_t ab = 0; ab < text.size();) {
        // 39 bytes become 52 base64 characters, with the 12 of the frame 64; after "Subject: "
        // that makes 73.
        std::size_t bis = std::min(text.size(), ab + 39);
        while (bis < text.size() && bis > ab + 1 && (static_cast<unsigned char>(text[bis]) & 0xC0) == 0x80) --bis;
        std::string flach;
        for (char c : JK_Base64(std::string_view(text).substr(ab, bis - ab)))
            if (c != '\r' && c != '\n') flach += c;
        out += (out.empty() ? "" : " ") + std::string("=?UTF-8?B?") + flach + "?=";
        ab = bis;
    }
    return out;
}

// An empty setting is valid and means the standard time; on failure sekunden keeps its value. A
// sign or a blank inside the number is refused, and the limit of four characters keeps n from
// overflowing.
bool JK_LeseFrist(const std::string& text, int& sekunden, std::string& fehler) {
    const std::string t = Trimme(text);
    if (t.empty()) {
        sekunden = JK_kStandardfrist;
        return true;
    }
    int n = 0;
    bool ziffern = t.size() <= 4;
    for (char c : t) {
        ziffern = ziffern && c >= '0' && c <= '9';
        if (ziffern) n = n * 10 + (c - '0');
    }
    if (!ziffern || n < exwel::einstellung::EMailZeitlimit.min || n > JK_kLaengsteFrist) {
        fehler = "Die Einstellung Zeitlimit \"" + t + "\" ([EMail] Zeitlimit in app.ini) ist keine ganze Zahl von Sekunden von " +
                 std::to_string(exwel::einstellung::EMailZeitlimit.min) + " bis " + std::to_string(JK_kLaengsteFrist) + ".";
        return false;
    }
    sekunden = n;
    return true;
}

// A quote only switches the mode and does not end the word, so a"b c"d is the one word ab cd, and
// "" gives an empty argument. There is no escape character, and an unclosed quote reaches to the
// end.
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

int JK_StarteProgramm(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler, bool warten, int frist) {
    return EchterStart(argv, eingabe, fehler, warten, frist);
}

void JK_SetzeWarten(std::function<void()> warten) { Wartefunktion() = std::move(warten); }

void JK_SetzeProgrammstart(JK_Programmstart start) { Programmstart() = std::move(start); }

int JK_Starte(const std::vector<std::string>& argv, const std::string& eingabe, std::string& fehler, bool warten, int frist) {
    // A replacement decides alone: warten and frist are not passed to it. JK_StarteProgramm
    // bypasses it.
    if (Programmstart()) return Programmstart()(argv, eingabe, fehler);
    return EchterStart(argv, eingabe, fehler, warten, frist);
}

// mime is written only at the end, so it is unchanged on failure. The bodies are base64, whose
// alphabet has no underscore, so the boundary cannot occur in them.
int JK_BaueNachricht(const JK_Nachricht& n, std::string& mime, std::string& fehler) {
    const std::string kennung = Kennung();
    const std::string grenze = "=_varnel_" + kennung;
    std::string absender = n.m_Absender, an;
    // An empty sender passes here and leads to localhost in the message id; CommitEmail refuses it
    // beforehand.
    if (!absender.empty() && !AsciiAdresse(n.m_Absender, absender)) {
        fehler = "\"" + n.m_Absender + "\" ist keine gültige E-Mail-Adresse.";
        return -1;
    }
    for (const std::string& a : n.m_An) {
        std::string ascii;
        if (!AsciiAdresse(a, ascii)) {
            fehler = "\"" + a + "\" ist keine gültige E-Mail-Adresse.";
            return -1;
        }
        an += (an.empty() ? "" : ", ") + ascii;
    }
    const std::size_t at = absender.find('@');
    const std::string domain = at == std::string::npos ? std::string("localhost") : absender.substr(at + 1);
    std::string m;
    m += Gefaltet("From", Absenderkopf(n, absender));
    m += Gefaltet("To", an);
    m += Gefaltet("Subject", JK_Kopftext(n.m_Betreff));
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
        // The comparison respects case, so a name ending in .PDF goes out as
        // application/octet-stream.
        const bool pdf = name.size() > 4 && name.substr(name.size() - 4) == ".pdf";
        m += Teilkopf(grenze, pdf ? "application/pdf" : "application/octet-stream", name) + JK_Base64(inhalt);
    }
    m += "--" + grenze + "--" + kCrlf;
    mime = std::move(m);
    return 0;
}

// Recipients, sender, subject and text stay as they are; attachments have to be added after this
// call.
void JK_EMail::BeginEmail(const std::string& ordner, const std::string& dateiname) {
    m_Ordner = ordner;
    m_Dateiname = dateiname;
    m_Anhaenge.clear();
    m_Nachrichten.clear();
}

// Marked entries are appended unless they were among the recipients on entry; the test with Trimme
// avoids a leading separator.
void JK_EMail::AddEmailAdresstable(const std::vector<JK_EMailAdresse>& tabelle) {
    const std::vector<std::string> schon = Empfaenger();
    for (const JK_EMailAdresse& a : tabelle) {
        bool dabei = false;
        for (const std::string& s : schon) dabei = dabei || s == a.m_Adresse;
        if (a.m_bMarkiert && !dabei) m_Adressen += (Trimme(m_Adressen).empty() ? "" : ";") + a.m_Adresse;
    }
}

// The file is written before the program starts, so the message is still there when sending fails.
// Returns 0 also when no program is set and the file alone is the result; meldungen gets one
// sentence either way.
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
    // Only the program gets LF line ends, the file keeps CRLF. The bodies are base64, so no CR of
    // their content is lost.
    for (char c : mime)
        if (c != '\r') lf += c;
    if (JK_Starte(m_Programm, lf, fehler, true, m_nFrist) != 0) {
        meldungen.push_back("Die E-Mail an " + liste + " wurde nicht versandt: " + fehler + " Die Nachricht liegt in " + datei + ".");
        return -1;
    }
    meldungen.push_back("Die E-Mail an " + liste + " wurde an das E-Mail-Programm übergeben.");
    return 0;
}

// The recipients and the sender are checked before the first message is built, so one wrong
// address stops the whole sending instead of a part of it. meldungen is added to, not cleared.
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
    // A failed message does not stop the rest, but one failure is enough for -1. With the file
    // name Brief, two recipients give Brief-1.eml and Brief-2.eml, while a single one gets
    // Brief.eml above.
    for (std::size_t i = 0; i < an.size(); ++i)
        if (SendeEine({an[i]}, (ordner / (m_Dateiname + "-" + std::to_string(i + 1) + ".eml")).string(), meldungen) != 0) rc = -1;
    return rc;
}
