// The e-mail of a job run: the message read back (headers, text, attachments byte for byte),
// the addresses of the send dialog, one mail per address, and the hand-over to a mail program
// that takes the message, refuses it or cannot be started.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "xelortool/JKEMail.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Dekodiere(std::string b64) {
    std::string rein;
    for (char c : b64)
        if (c != '\r' && c != '\n') rein += c;
    std::string out(rein.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(rein.data()),
                                  static_cast<int>(rein.size()));
    out.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
    std::size_t pad = 0;
    for (std::size_t i = rein.size(); i > 0 && rein[i - 1] == '='; --i) ++pad;
    out.resize(out.size() - pad);
    return out;
}

// A message read back: its headers and its parts (headers, decoded body).
struct Teil {
    std::map<std::string, std::string> kopf;
    std::string inhalt;
};
struct Gelesen {
    std::map<std::string, std::string> kopf;
    std::vector<Teil> teile;
};

std::map<std::string, std::string> Kopfzeilen(const std::string& block) {
    std::map<std::string, std::string> k;
    std::istringstream in(block);
    std::string zeile, name;
    while (std::getline(in, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty()) continue;
        if ((zeile[0] == ' ' || zeile[0] == '\t') && !name.empty()) {
            k[name] += zeile;
            continue;
        }
        const std::size_t dp = zeile.find(':');
        name = zeile.substr(0, dp);
        k[name] = zeile.substr(dp + 2);
    }
    return k;
}

Gelesen LiesNachricht(const std::string& mime) {
    Gelesen g;
    const std::size_t ende = mime.find("\r\n\r\n");
    g.kopf = Kopfzeilen(mime.substr(0, ende));
    const std::string art = g.kopf["Content-Type"];
    const std::size_t b = art.find("boundary=\"");
    const std::string grenze = "--" + art.substr(b + 10, art.find('"', b + 10) - b - 10);
    std::size_t pos = mime.find(grenze + "\r\n", ende);
    while (pos != std::string::npos) {
        const std::size_t start = pos + grenze.size() + 2;
        const std::size_t naechste = mime.find("\r\n" + grenze, start);
        const std::string roh = mime.substr(start, naechste - start);
        const std::size_t leer = roh.find("\r\n\r\n");
        g.teile.push_back({Kopfzeilen(roh.substr(0, leer)), Dekodiere(roh.substr(leer + 4))});
        pos = mime.compare(naechste + 2, grenze.size() + 4, grenze + "--\r\n") == 0 ? std::string::npos : naechste + 2;
    }
    return g;
}

// A process that still runs: there, and no zombie waiting for a parent that went (the state
// after the name in /proc/<pid>/stat). A signal takes a moment to arrive.
bool Laeuft(int pid) {
    for (int i = 0; i < 100; ++i) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string zeile;
        if (!std::getline(stat, zeile)) return false;
        const std::size_t klammer = zeile.rfind(')');
        if (klammer == std::string::npos || klammer + 2 >= zeile.size() || zeile[klammer + 2] == 'Z') return false;
        usleep(20 * 1000);
    }
    return true;
}

class JKEMail : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = (fs::temp_directory_path() / ("jkemail_" + std::to_string(getpid()))).string();
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        m_Pdf = m_Dir + "/Berechnung.pdf";
        std::string binaer = "%PDF-1.4\n";
        for (int i = 0; i < 300; ++i) binaer += static_cast<char>(i % 256);
        std::ofstream(m_Pdf, std::ios::binary) << binaer;
        m_PdfInhalt = binaer;
    }
    void TearDown() override {
        JK_SetzeProgrammstart({});
        fs::remove_all(m_Dir);
    }
    JK_EMail Mail(const std::string& an) {
        JK_EMail m;
        m.BeginEmail(m_Dir, "Berechnung");
        m.Setm_EMailAdress(an);
        m.SetAbsender("kanzlei@beispiel.de", "Kanzlei Müller & Söhne");
        m.SetBetreff("Erbschaftsteuerberechnung Müller");
        m.SetText("Sehr geehrte Damen und Herren,\nanbei die Berechnung.\n");
        m.AddAnhang(m_Pdf);
        return m;
    }
    std::string m_Dir, m_Pdf, m_PdfInhalt;
};

TEST_F(JKEMail, TheMessageReadsBackWithItsHeadersTextAndAttachment) {
    JK_EMail m = Mail("erbe@beispiel.de; zweiter@beispiel.de");
    std::vector<std::string> meldungen;
    ASSERT_EQ(m.CommitEmail(meldungen), 0);
    ASSERT_EQ(m.Nachrichten(), (std::vector<std::string>{m_Dir + "/Berechnung.eml"}));
    const std::string mime = Lies(m_Dir + "/Berechnung.eml");
    // Every line ends in CRLF and none is longer than the standard allows.
    std::size_t zeilen = 0;
    for (std::size_t a = 0, e; (e = mime.find('\n', a)) != std::string::npos; a = e + 1, ++zeilen) {
        ASSERT_GT(e, a);
        EXPECT_EQ(mime[e - 1], '\r');
        EXPECT_LE(e - a, 78u);
    }
    EXPECT_GT(zeilen, 10u);
    const Gelesen g = LiesNachricht(mime);
    EXPECT_EQ(g.kopf.at("From"), "=?UTF-8?B?" + std::string("S2FuemxlaSBNw7xsbGVyICYgU8O2aG5l") + "?= <kanzlei@beispiel.de>");
    EXPECT_EQ(g.kopf.at("To"), "erbe@beispiel.de, zweiter@beispiel.de");
    EXPECT_EQ(Dekodiere(g.kopf.at("Subject").substr(10, g.kopf.at("Subject").size() - 12)), "Erbschaftsteuerberechnung Müller");
    EXPECT_EQ(g.kopf.at("MIME-Version"), "1.0");
    EXPECT_NE(g.kopf.at("Message-ID").find("@beispiel.de>"), std::string::npos);
    EXPECT_EQ(g.kopf.at("Date").size(), std::string("Tue, 15 Dec 2026 14:37:07 +0100").size()) << g.kopf.at("Date");
    ASSERT_EQ(g.teile.size(), 2u);
    EXPECT_EQ(g.teile[0].kopf.at("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(g.teile[0].inhalt, "Sehr geehrte Damen und Herren,\nanbei die Berechnung.\n");
    EXPECT_EQ(g.teile[1].kopf.at("Content-Type"), "application/pdf; name=\"Berechnung.pdf\"");
    EXPECT_EQ(g.teile[1].kopf.at("Content-Disposition"), "attachment; filename=\"Berechnung.pdf\"");
    EXPECT_EQ(g.teile[1].kopf.at("Content-Transfer-Encoding"), "base64");
    EXPECT_EQ(g.teile[1].inhalt, m_PdfInhalt);
    // Without a mail program the message is kept, and the run says it was not sent.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("wurde nicht versandt, sondern als Datei " + m_Dir + "/Berechnung.eml abgelegt"), std::string::npos)
        << meldungen[0];
}

TEST_F(JKEMail, OneMailPerAddressWhenChosen) {
    JK_EMail m = Mail("a@beispiel.de");
    m.Setm_bSeparatEMailPerAdress(true);
    m.AddEmailAdresstable({{"Büro", "b@beispiel.de", true}, {"privat", "nicht@beispiel.de", false}, {"doppelt", "a@beispiel.de", true}});
    EXPECT_EQ(m.Empfaenger(), (std::vector<std::string>{"a@beispiel.de", "b@beispiel.de"}));
    std::vector<std::string> meldungen;
    ASSERT_EQ(m.CommitEmail(meldungen), 0);
    ASSERT_EQ(m.Nachrichten(), (std::vector<std::string>{m_Dir + "/Berechnung-1.eml", m_Dir + "/Berechnung-2.eml"}));
    EXPECT_EQ(LiesNachricht(Lies(m.Nachrichten()[0])).kopf.at("To"), "a@beispiel.de");
    EXPECT_EQ(LiesNachricht(Lies(m.Nachrichten()[1])).kopf.at("To"), "b@beispiel.de");
}

// The mail program gets the message on its standard input, started without a shell; one that
// fails or cannot be started leaves the message as a file and the run says it was not sent.
TEST_F(JKEMail, TheMailProgramTakesOrRefusesTheMessage) {
    struct Fall {
        const char* was;
        std::vector<std::string> programm;
        int rc;
        const char* meldung;
    };
    const std::string angekommen = m_Dir + "/angekommen.txt";
    const Fall faelle[] = {
        {"takes it", {"/usr/bin/tee", angekommen}, 0, "wurde an das E-Mail-Programm übergeben."},
        {"refuses it", {"/bin/false"}, -1, "wurde nicht versandt: Das Programm /bin/false endete mit dem Rückgabewert 1."},
        {"is not there",
         {"/nicht/da/sendmail", "-t"},
         -1,
         "wurde nicht versandt: Das Programm /nicht/da/sendmail kann nicht gestartet werden"},
        {"a word with a blank through a quote", JK_ZerlegeBefehl("/usr/bin/tee \"" + m_Dir + "/mit leer.txt\""), 0, "übergeben."},
    };
    for (const Fall& f : faelle) {
        fs::remove(angekommen);
        JK_EMail m = Mail("erbe@beispiel.de");
        m.SetProgramm(f.programm);
        std::vector<std::string> meldungen;
        EXPECT_EQ(m.CommitEmail(meldungen), f.rc) << f.was;
        ASSERT_EQ(meldungen.size(), 1u) << f.was;
        EXPECT_NE(meldungen[0].find(f.meldung), std::string::npos) << f.was << ": " << meldungen[0];
        EXPECT_TRUE(fs::exists(m_Dir + "/Berechnung.eml")) << f.was;
    }
    // What the program got is the message with the system's line ends.
    std::string eml = Lies(m_Dir + "/Berechnung.eml"), lf;
    for (char c : eml)
        if (c != '\r') lf += c;
    EXPECT_EQ(Lies(m_Dir + "/mit leer.txt").substr(0, 40), lf.substr(0, 40));
    EXPECT_EQ(LiesNachricht(eml).teile.at(1).inhalt, m_PdfInhalt);
}

TEST_F(JKEMail, NothingIsSentWithoutUsableAddresses) {
    struct Fall {
        const char* an;
        const char* absender;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"", "kanzlei@beispiel.de", "es ist keine Empfängeradresse angegeben."},
        {"erbe@beispiel", "kanzlei@beispiel.de", "\"erbe@beispiel\" ist keine gültige E-Mail-Adresse."},
        {"erbe@beispiel.de", "", "für den Absender ist keine gültige E-Mail-Adresse der Kanzlei angegeben"},
    };
    for (const Fall& f : faelle) {
        JK_EMail m = Mail(f.an);
        m.SetAbsender(f.absender, "");
        int gestartet = 0;
        JK_SetzeProgrammstart([&](const std::vector<std::string>&, const std::string&, std::string&) { return ++gestartet, 0; });
        m.SetProgramm({"/usr/sbin/sendmail", "-t", "-i"});
        std::vector<std::string> meldungen;
        EXPECT_EQ(m.CommitEmail(meldungen), -1) << f.an;
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find(f.meldung), std::string::npos) << meldungen[0];
        EXPECT_EQ(gestartet, 0);
        EXPECT_FALSE(fs::exists(m_Dir + "/Berechnung.eml"));
    }
}

// A mail program that never ends, or never reads its message, is ended past its time (set short
// here); the message stays as a file and the run says so. Its whole process group goes.
TEST_F(JKEMail, AMailProgramPastItsTimeIsEndedAndTheMessageKept) {
    // A message larger than a pipe holds: a program that reads nothing cannot take it whole.
    std::string gross;
    for (int i = 0; i < 400000; ++i) gross += static_cast<char>('A' + i % 26);
    std::ofstream(m_Dir + "/Anlage.bin", std::ios::binary) << gross;
    struct Fall {
        const char* was;
        const char* skript;
    };
    const Fall faelle[] = {
        {"reads, then never ends", "cat >/dev/null\nsleep 1000 &\necho $! > \"$1\"\nwait\n"},
        {"never reads", "sleep 1000 &\necho $! > \"$1\"\nwait\n"},
    };
    for (const Fall& f : faelle) {
        const std::string skript = m_Dir + "/mailer.sh", kind = m_Dir + "/kind.pid";
        std::ofstream(skript) << "#!/bin/sh\n" << f.skript;
        fs::permissions(skript, fs::perms::owner_all);
        fs::remove(kind);
        JK_EMail m = Mail("erbe@beispiel.de");
        m.AddAnhang(m_Dir + "/Anlage.bin");
        m.SetProgramm({skript, kind});
        m.SetFrist(1);
        std::vector<std::string> meldungen;
        EXPECT_EQ(m.CommitEmail(meldungen), -1) << f.was;
        ASSERT_EQ(meldungen.size(), 1u) << f.was;
        EXPECT_EQ(meldungen[0], "Die E-Mail an erbe@beispiel.de wurde nicht versandt: Das Programm " + skript +
                                    " ist nach 1 Sekunde nicht fertig geworden und wurde abgebrochen. Die Nachricht liegt in " + m_Dir +
                                    "/Berechnung.eml.")
            << f.was;
        EXPECT_EQ(LiesNachricht(Lies(m_Dir + "/Berechnung.eml")).teile.at(2).inhalt, gross) << f.was;
        // What the program started went with it.
        std::ifstream pid(kind);
        int nr = 0;
        ASSERT_TRUE(pid >> nr) << f.was;
        EXPECT_FALSE(Laeuft(nr)) << f.was;
    }
}

// The time comes from the caller; a program that takes its message in time is not hurried.
TEST_F(JKEMail, AProgramWithinItsTimeIsWaitedFor) {
    const std::string skript = m_Dir + "/mailer.sh";
    std::ofstream(skript) << "#!/bin/sh\nsleep 1\ncat > \"$1\"\n";
    fs::permissions(skript, fs::perms::owner_all);
    JK_EMail m = Mail("erbe@beispiel.de");
    m.SetProgramm({skript, m_Dir + "/angekommen.txt"});
    m.SetFrist(30);
    int gewartet = 0;
    JK_SetzeWarten([&] { ++gewartet; });
    std::vector<std::string> meldungen;
    EXPECT_EQ(m.CommitEmail(meldungen), 0) << meldungen.at(0);
    JK_SetzeWarten({});
    EXPECT_GT(gewartet, 1) << "the caller's waiting was called while the program ran";
    std::string lf;
    for (char c : Lies(m_Dir + "/Berechnung.eml"))
        if (c != '\r') lf += c;
    EXPECT_EQ(Lies(m_Dir + "/angekommen.txt"), lf);
}

// An address that would add a header or a group (":"), or a domain literal, is refused.
TEST(JKEMailAdresse, ColonsAndBracketsAreRefused) {
    for (const char* a : {"Bcc:x@y.de", "x@y.de:z", "a@[1.2.3.4]", "gruppe:a@b.de;"}) EXPECT_FALSE(JK_GueltigeAdresse(a)) << a;
    EXPECT_TRUE(JK_GueltigeAdresse("erbe.muster+post@beispiel.de"));
}

// Every header line of a long subject, many recipients and odd file names stays within 78
// characters, each encoded word within 75; the subject and the file names read back whole, a
// quote in a file name included (RFC 2231 parameter).
TEST_F(JKEMail, LongHeadersAreFoldedAndOddFileNamesEncoded) {
    const std::string quote = m_Dir + "/Bericht \"Erbe\" Müller-Lüdenscheidt Ü.pdf";
    std::ofstream(quote, std::ios::binary) << "%PDF-1.4\n";
    std::string an, betreff = "Erbschaftsteuerberechnung für die Erbengemeinschaft Müller, Schäfer, Öztürk und Weiß – Stand Dezember";
    for (int i = 1; i <= 8; ++i) an += "empfaenger" + std::to_string(i) + "@beispiel.de;";
    JK_Nachricht n{"kanzlei@beispiel.de", "Kanzlei Müller & Söhne",         JK_TeileAdressen(an), betreff, "Text",
                   {m_Pdf, quote},        "Tue, 15 Dec 2026 14:37:07 +0100"};
    std::string mime, fehler;
    ASSERT_EQ(JK_BaueNachricht(n, mime, fehler), 0) << fehler;
    const std::string kopf = mime.substr(0, mime.find("\r\n\r\n"));
    std::istringstream zeilen(mime);
    std::string zeile;
    while (std::getline(zeilen, zeile)) EXPECT_LE(zeile.size(), 79u) << zeile;  // 78 and the CR
    for (std::size_t p = mime.find("=?UTF-8?"); p != std::string::npos; p = mime.find("=?UTF-8?", p + 2))
        EXPECT_LE(mime.find("?=", p + 10) + 2 - p, 75u) << mime.substr(p, 80);
    // The subject: its encoded words decoded and joined (the blanks between them belong to the fold).
    std::string subject = LiesNachricht(mime).kopf.at("Subject"), gelesen;
    std::istringstream woerter(subject);
    std::string wort;
    while (woerter >> wort) gelesen += Dekodiere(wort.substr(10, wort.size() - 12));
    EXPECT_EQ(gelesen, betreff);
    EXPECT_NE(kopf.find("empfaenger8@beispiel.de"), std::string::npos);
    // The file name in parts of percent form, read back.
    const Gelesen g = LiesNachricht(mime);
    const std::string dispo = g.teile.at(2).kopf.at("Content-Disposition");
    EXPECT_EQ(dispo.find("filename=\""), std::string::npos) << dispo;
    std::string name;
    for (std::size_t p = dispo.find("filename*"); p != std::string::npos; p = dispo.find("filename*", p + 1)) {
        const std::size_t gleich = dispo.find("*=", p) + 2, ende = dispo.find(';', gleich);
        name += dispo.substr(gleich, ende == std::string::npos ? std::string::npos : ende - gleich);
    }
    ASSERT_EQ(name.rfind("UTF-8''", 0), 0u) << dispo;
    std::string klar;
    for (std::size_t i = 7; i < name.size(); ++i) {
        if (name[i] == '%') {
            klar += static_cast<char>(std::stoi(name.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            klar += name[i];
        }
    }
    EXPECT_EQ(klar, fs::path(quote).filename().string());
    EXPECT_EQ(g.teile.at(2).inhalt, "%PDF-1.4\n");
    EXPECT_EQ(g.teile.at(1).kopf.at("Content-Disposition"), "attachment; filename=\"Berechnung.pdf\"");
}

TEST(JKSendDialog, TypedAndMarkedAddressesJoinedAndChecked) {
    JK_SendDialog d({{"Büro", "buero@beispiel.de", true}, {"privat", "privat@beispiel.de", false}});
    EXPECT_EQ(d.Adresstext(), "buero@beispiel.de");
    d.m_Adresse = " neu@beispiel.de ";
    EXPECT_EQ(d.Adresstext(), "neu@beispiel.de;buero@beispiel.de");
    EXPECT_EQ(d.Pruefe(), "");
    d.m_Adresse = "kein-at";
    EXPECT_EQ(d.Pruefe(), "\"kein-at\" ist keine gültige E-Mail-Adresse.");
    d.m_Adresse.clear();
    d.m_Tabelle[0].m_bMarkiert = false;
    EXPECT_EQ(d.Pruefe(), "Bitte geben Sie eine E-Mail-Adresse ein oder markieren Sie eine Adresse des Mandanten.");
    EXPECT_EQ(JK_ZerlegeBefehl("/usr/sbin/sendmail -t  -i"), (std::vector<std::string>{"/usr/sbin/sendmail", "-t", "-i"}));
    EXPECT_EQ(JK_Base64("Müller"), "TcO8bGxlcg==\r\n");
}

}  // namespace

namespace {

// The words of a header of encoded words, decoded and joined (the blanks between them belong to
// the fold).
std::string Worte(const std::string& kopf) {
    std::string gelesen, wort;
    std::istringstream woerter(kopf);
    while (woerter >> wort) {
        EXPECT_EQ(wort.rfind("=?UTF-8?B?", 0), 0u) << wort;
        gelesen += Dekodiere(wort.substr(10, wort.size() - 12));
    }
    return gelesen;
}

// Sender names that no header line could hold as they are (one word of 2,000 characters), or
// that are not UTF-8 (a name typed in Latin-1), become encoded words that fold within 78
// characters and read back as valid UTF-8; an international domain goes into From, To and the
// message id in its ASCII form, and a domain without one is refused.
TEST_F(JKEMail, HeadersStayShortValidAndAscii) {
    struct Fall {
        std::string name;     // the office's name
        std::string gelesen;  // the name as the receiver reads it
    };
    const std::string lang(2000, 'K');
    for (const Fall& f : {Fall{lang, lang}, Fall{"Kanzlei M\xFCller", "Kanzlei M\xEF\xBF\xBDller"},
                          Fall{"Kanzlei \xC3\x28 Sch\xC3\xA4"
                               "fer",
                               "Kanzlei \xEF\xBF\xBD( Sch\xC3\xA4"
                               "fer"}}) {
        SCOPED_TRACE(f.name.substr(0, 40));
        JK_Nachricht n{"kanzlei@beispiel.de", f.name, {"erbe@beispiel.de"}, f.name, "Text", {}, "Tue, 15 Dec 2026 14:37:07 +0100"};
        std::string mime, fehler;
        ASSERT_EQ(JK_BaueNachricht(n, mime, fehler), 0) << fehler;
        std::istringstream zeilen(mime);
        std::string zeile;
        while (std::getline(zeilen, zeile)) EXPECT_LE(zeile.size(), 79u) << zeile.substr(0, 100);
        const Gelesen g = LiesNachricht(mime);
        const std::string from = g.kopf.at("From");
        ASSERT_NE(from.find(" <kanzlei@beispiel.de>"), std::string::npos) << from.substr(0, 100);
        EXPECT_EQ(Worte(from.substr(0, from.find(" <kanzlei@"))), f.gelesen);
        EXPECT_EQ(Worte(g.kopf.at("Subject")), f.gelesen);
    }
    JK_Nachricht n{"kanzlei@büro-müller.de", "Kanzlei", {"erbe@müller.de", "zweiter@beispiel.de"}, "Betreff", "Text", {}, ""};
    std::string mime, fehler;
    ASSERT_EQ(JK_BaueNachricht(n, mime, fehler), 0) << fehler;
    const Gelesen g = LiesNachricht(mime);
    EXPECT_EQ(g.kopf.at("To"), "erbe@xn--mller-kva.de, zweiter@beispiel.de");
    EXPECT_EQ(g.kopf.at("From"), "\"Kanzlei\" <kanzlei@xn--bro-mller-q9ae.de>");
    EXPECT_NE(g.kopf.at("Message-ID").find("@xn--bro-mller-q9ae.de>"), std::string::npos);
    EXPECT_TRUE(JK_GueltigeAdresse("erbe@müller.de"));
    EXPECT_FALSE(JK_GueltigeAdresse("erbe@m\xFCller.de"));  // no UTF-8: no domain name
    n.m_An = {"erbe@m\xFCller.de"};
    EXPECT_EQ(JK_BaueNachricht(n, mime, fehler), -1);
    EXPECT_NE(fehler.find("ist keine gültige E-Mail-Adresse"), std::string::npos) << fehler;
}

}  // namespace

namespace {

// [EMail] Zeitlimit: whole seconds from 1 to an hour; anything else is named, never read as the
// default or as 68 years.
TEST(JKEMailFrist, TakesWholeSecondsFromOneToAnHour) {
    struct Fall {
        const char* text;
        bool gut;
        int sekunden;
    };
    for (const Fall& f : {Fall{"", true, 60}, Fall{" 30 ", true, 30}, Fall{"1", true, 1}, Fall{"3600", true, 3600}, Fall{"0", false, 0},
                          Fall{"3601", false, 0}, Fall{"2147483647", false, 0}, Fall{"-5", false, 0}, Fall{"30s", false, 0},
                          Fall{"1,5", false, 0}, Fall{"zehn", false, 0}}) {
        SCOPED_TRACE(f.text);
        int s = -1;
        std::string fehler;
        EXPECT_EQ(JK_LeseFrist(f.text, s, fehler), f.gut);
        if (f.gut) {
            EXPECT_EQ(s, f.sekunden);
        } else {
            EXPECT_NE(fehler.find("[EMail] Zeitlimit in app.ini"), std::string::npos) << fehler;
            EXPECT_NE(fehler.find("von 1 bis 3600"), std::string::npos) << fehler;
        }
    }
}

}  // namespace
