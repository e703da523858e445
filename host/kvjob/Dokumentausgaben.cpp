// The checks and the e-mail of the job's file outputs; the writing itself is in the output library
// (Druckausgaben.cpp), which the job opens only for a run that asks for a file.
#include "Dokumentausgaben.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "exwel/Settings.h"
#include "xelortool/JKEMail.h"

namespace kvjob {

namespace fs = std::filesystem;

bool GleicheDatei(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    auto normal = [](const std::string& name) {
        std::error_code fehler;
        const fs::path absolut = fs::absolute(name, fehler);
        const fs::path p = fehler ? fs::path() : fs::weakly_canonical(absolut, fehler);
        return fehler ? fs::path() : p;
    };
    const fs::path pa = normal(a);
    return !pa.empty() && pa == normal(b);
}

std::string KeineDatei(const std::string& ziel) {
    // What it is, once: the kind the file system tells.
    struct stat sb {};
    const char* was = stat(ziel.c_str(), &sb) != 0                 ? "nicht lesbar"
                      : S_ISFIFO(sb.st_mode)                       ? "eine Pipe"
                      : S_ISSOCK(sb.st_mode)                       ? "ein Socket"
                      : S_ISCHR(sb.st_mode) || S_ISBLK(sb.st_mode) ? "ein Gerät"
                                                                   : "keine Datei";
    return ziel + " ist keine gewöhnliche Datei, sondern " + was + ", und wird nicht ersetzt.";
}

std::string HinweisPdf(const std::string& pdf) {
    const fs::path p(pdf);
    return (p.parent_path() / (p.stem().string() + "-Hinweise" + p.extension().string())).string();
}

namespace {

// --email needs the PDF it sends and addresses that can be used.
std::string PruefeEMail(const Dokumentziele& ziele) {
    if (ziele.m_EMail.empty()) return {};
    if (ziele.m_Pdf.empty()) return "--email braucht --pdf: die E-Mail hängt die PDF-Dateien der Berechnung an.";
    for (const std::string& a : JK_TeileAdressen(ziele.m_EMail))
        if (!JK_GueltigeAdresse(a)) return "\"" + a + "\" ist keine gültige E-Mail-Adresse.";
    if (JK_TeileAdressen(ziele.m_EMail).empty()) return "--email braucht eine E-Mail-Adresse.";
    // The sender is checked with the recipients: a mail refused for it after the computation
    // would have cost the whole run.
    const exwel::Settings einstellungen("varnel");
    // Settings that cannot be read are named as such: their sender would only seem missing.
    if (!einstellungen.LeseFehler().empty()) return einstellungen.LeseFehler();
    int frist = 0;
    if (std::string fehler; !JK_LeseFrist(einstellungen.Text(exwel::einstellung::EMailZeitlimit), frist, fehler)) return fehler;
    if (!JK_GueltigeAdresse(einstellungen.Text(exwel::einstellung::KanzleiEMail)))
        return "Für den Absender ist keine gültige E-Mail-Adresse der Kanzlei angegeben ([Kanzlei] EMail in app.ini).";
    return {};
}

}  // namespace

std::string EMailDatei(const std::string& pdf) { return fs::path(pdf).replace_extension(".eml").string(); }

int SendeEMail(const Dokumentziele& ziele, const std::string& titel, std::vector<std::string>& meldungen) {
    if (ziele.m_EMail.empty()) return 0;
    const exwel::Settings einstellungen("varnel");
    const fs::path nachricht(EMailDatei(ziele.m_Pdf));
    JK_EMail mail;
    mail.BeginEmail(nachricht.parent_path().empty() ? std::string(".") : nachricht.parent_path().string(), nachricht.stem().string());
    mail.Setm_EMailAdress(ziele.m_EMail);
    mail.SetAbsender(einstellungen.Text(exwel::einstellung::KanzleiEMail), einstellungen.Text(exwel::einstellung::KanzleiName));
    mail.SetBetreff(titel);
    mail.SetText("Sehr geehrte Damen und Herren,\n\nanbei erhalten Sie die " + titel + " als PDF-Datei.\n\nMit freundlichen Grüßen\n" +
                 einstellungen.Text(exwel::einstellung::KanzleiName) + "\n");
    mail.SetProgramm(JK_ZerlegeBefehl(einstellungen.Text(exwel::einstellung::EMailProgramm)));
    int frist = JK_kStandardfrist;
    std::string fristfehler;
    JK_LeseFrist(einstellungen.Text(exwel::einstellung::EMailZeitlimit), frist, fristfehler);  // checked before the run
    mail.SetFrist(frist);
    mail.AddAnhang(ziele.m_Pdf);
    mail.AddAnhang(HinweisPdf(ziele.m_Pdf));
    std::vector<std::string> was;
    const int rc = mail.CommitEmail(was);
    for (const std::string& w : was) {
        if (rc != 0)
            std::fprintf(stderr, "%s\n", w.c_str());
        else
            meldungen.push_back(w);
    }
    return rc == 0 ? 0 : 1;
}

std::string PruefeDokumentziele(const Dokumentziele& ziele, const std::string& datenbank, const std::string& ausgabe) {
    // A PDF named ".odt" would be opened by the office suite and found broken: each output's name
    // says what it holds (in any case: ".PDF" is a PDF).
    auto klein = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const auto& [datei, endung] : {std::pair{ziele.m_Pdf, ".pdf"}, {ziele.m_Odt, ".odt"}, {ziele.m_Docx, ".docx"}})
        if (!datei.empty() && klein(fs::path(datei).extension().string()) != endung)
            return "Der Dateiname " + datei + " braucht die Endung " + endung + ".";
    if (const std::string grund = PruefeEMail(ziele); !grund.empty()) return grund;
    std::vector<std::string> dateien;
    if (!ziele.m_Pdf.empty()) {
        dateien.push_back(ziele.m_Pdf);
        dateien.push_back(HinweisPdf(ziele.m_Pdf));
        if (!ziele.m_EMail.empty()) dateien.push_back(EMailDatei(ziele.m_Pdf));
    }
    if (!ziele.m_Odt.empty()) dateien.push_back(ziele.m_Odt);
    if (!ziele.m_Docx.empty()) dateien.push_back(ziele.m_Docx);
    for (const std::string& d : dateien) {
        std::error_code ec;
        const fs::path ordner = fs::path(d).parent_path();
        if (!ordner.empty() && !fs::is_directory(ordner, ec)) return "Den Ordner " + ordner.string() + " für " + d + " gibt es nicht.";
        if (fs::is_directory(d, ec)) return d + " ist ein Ordner.";
        if (fs::exists(d, ec) && !fs::is_regular_file(d, ec)) return KeineDatei(d);
        if (GleicheDatei(d, datenbank)) return "Die Ausgabe " + d + " darf nicht die Datenbank überschreiben.";
    }
    // Two outputs of one run in one file: the later would replace the earlier after it had been
    // reported as written.
    if (!ausgabe.empty()) dateien.push_back(ausgabe);
    for (std::size_t i = 0; i < dateien.size(); ++i)
        for (std::size_t k = i + 1; k < dateien.size(); ++k)
            if (GleicheDatei(dateien[i], dateien[k]))
                return "Die Ausgaben " + dateien[i] + " und " + dateien[k] + " sind dieselbe Datei; jede Ausgabe braucht eine eigene.";
    return {};
}

std::vector<std::string> Ausgabedateien(const Dokumentziele& ziele, const std::string& ausgabe) {
    std::vector<std::string> dateien;
    if (!ziele.m_Pdf.empty()) {
        dateien.push_back(ziele.m_Pdf);
        dateien.push_back(HinweisPdf(ziele.m_Pdf));
    }
    for (const std::string& d : {ziele.m_Odt, ziele.m_Docx, ausgabe})
        if (!d.empty()) dateien.push_back(d);
    return dateien;
}

}  // namespace kvjob
