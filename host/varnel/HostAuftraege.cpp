// The host's job runner for the print jobs: the protocol walk of the module's lists and, for the
// form print, the forms the module registered, into one PDF (the report engine's collection);
// the calculation job through the module's own job manager; the fee jobs with the host's fee
// billing (Honorar.h).
#include "HostAuftraege.h"

#include <QApplication>
#include <QDate>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "HonorarDialoge.h"
#include "dolmar/Mandant.h"
#include "kavrel/CTSBSProtokollInfo.h"
#include "kavrel/SteuJob.h"
#include "kavrel/SteuJobHonorar.h"
#include "kavrel/SteuerModul.h"
#include "mfc/Afx.h"
#include "mfc/UiService.h"
#include "morvane/TModulDll.h"
#include "repalt/RepPdfSammlung.h"
#include "repalt/Repalt.h"
#include "xelortool/JKEMail.h"

namespace {

// The value of `schluessel` ("menuid=") in a job address; empty without it.
std::string Wert(const std::string& url, const std::string& schluessel) {
    const size_t pos = url.find(schluessel);
    if (pos == std::string::npos) return {};
    const size_t ab = pos + schluessel.size();
    return url.substr(ab, url.find('?', ab) - ab);
}

constexpr int kLetzteListe = 82;

// The module kind of the gift module: its annexes of the separate valuations are ids 20 to 67,
// among which id 42 is its own relief list, printed with the form print.
constexpr int kModulArtSchenkung = dolmar::kProjektartSchenkung;

// Whether the annex sheets of module kind `art` take list `id`, and their range.
struct Anlagenbereich {
    int von, bis;
    bool (*ohne)(int id);
};
Anlagenbereich AnlagenDerArt(int art) {
    if (art == kModulArtSchenkung) return {20, 67, [](int id) { return id == 42; }};
    // The inheritance module: the overviews of the estate's assets and liabilities lie among the
    // valuation ids but are lists of the estate, printed with the form print.
    return {34, 81, [](int id) { return id == 58 || id == 59; }};
}

// What the calculation job gives out, by the ending of the file chosen: the sheet as PDF, the
// sheet for the word processor (.odt, .docx; the page's control 18451), or the PDF files by
// e-mail (.eml: the send dialog follows, the message is kept under the name chosen).
struct Berechnungsart {
    const char* m_Endung;
    unsigned m_nFlags;
    bool m_bTextverarbeitung;
};
constexpr Berechnungsart kBerechnungsarten[] = {
    {".pdf", kJKDatei, false}, {".odt", 0, true}, {".docx", 0, true}, {".eml", kJKEMail, false}};

const Berechnungsart& BerechnungsartVon(const std::string& datei) {
    std::string endung = std::filesystem::path(datei).extension().string();
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Berechnungsart& b : kBerechnungsarten)
        if (endung == b.m_Endung) return b;
    return kBerechnungsarten[0];
}

// While a mail program takes the message, the window keeps painting and its timers run; what the
// user types waits until the job is done (the job belongs to the window, which must not start a
// second one meanwhile).
struct FensterBleibtWach {
    FensterBleibtWach() {
        JK_SetzeWarten([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    ~FensterBleibtWach() { JK_SetzeWarten({}); }
};

// The calculation job: the module's manager of the job "berechnung" computes and writes the sheet
// as PDF into the file chosen here (the job's file selection), or as document for the word
// processor, or sends the PDF files by e-mail. Done only when what it was to give out is there.
HostAuftrag Berechnungsauftrag(TModulDll* modul, const std::string& url, const std::string& datei) {
    HostAuftrag a;
    auto* steuer = dynamic_cast<SteuerModul*>(modul);
    std::unique_ptr<CTSteuJKFactory> fabrik = steuer ? steuer->GetJobFactory(url) : nullptr;
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    CTSteuJKPropManager* manager = fabrik ? fabrik->getPropManager(&item) : nullptr;
    if (!manager) {
        a.m_nRc = kBefehlNichtVerfuegbar;
        a.m_Meldung = "Diese Funktion ist noch nicht verfügbar.";
        return a;
    }
    a.m_Datei = datei.empty() ? UiService::Get().ChooseSaveFile("Berechnung ausgeben",
                                                                "PDF-Dateien (*.pdf);;OpenDocument-Text (*.odt);;Word-Dokument (*.docx);;"
                                                                "E-Mail mit den PDF-Dateien (*.eml)",
                                                                "Berechnung.pdf")
                              : datei;
    if (a.m_Datei.empty()) {
        a.m_nRc = kBefehlFehlgeschlagen;
        a.m_Meldung = "Die Berechnung wurde abgebrochen: es wurde keine Datei gewählt.";
        a.m_bAbgebrochen = true;
        return a;
    }
    std::error_code ec;
    const std::filesystem::path ziel = std::filesystem::absolute(a.m_Datei, ec);
    a.m_Datei = ec ? a.m_Datei : ziel.lexically_normal().string();
    const Berechnungsart& art = BerechnungsartVon(a.m_Datei);
    JK_JobStartParam p;
    p.m_nFlags = art.m_nFlags;
    p.m_Ausgabeordner = std::filesystem::path(a.m_Datei).parent_path().string();
    if (art.m_bTextverarbeitung) manager->SetzeSeitenwert(18451, 1);
    auto fehlgeschlagen = [&](const std::string& was) {
        a.m_nRc = kBefehlFehlgeschlagen;
        a.m_Meldung = was;
        for (const std::string& m : p.m_Meldungen) a.m_Meldung += "\n" + m;
        a.m_Datei.clear();
        return a;
    };
    // A file of an earlier run is no output of this one: the job wrote it when it changed.
    const auto stand = [&] {
        std::error_code e;
        const auto t = std::filesystem::last_write_time(a.m_Datei, e);
        return e ? std::filesystem::file_time_type::min() : t;
    };
    const auto vorher = stand();
    if (manager->PreStartJob(p) != 0) return fehlgeschlagen("Die Berechnung wurde nicht gestartet.");
    // The sheet (or the message) goes into the chosen file (what the job's file selection
    // confirms).
    auto paare = LeseDateiPaare(p.m_Ausgabedateien);
    for (auto& [titel, pfad] : paare)
        if (titel == "Berechnung" && art.m_nFlags != kJKEMail) pfad = a.m_Datei;
    if (art.m_nFlags == kJKEMail) paare.emplace_back("E-Mail", a.m_Datei);
    p.m_Ausgabedateien = SchreibeDateiPaare(paare);
    manager->StartJob(p);
    {
        const FensterBleibtWach wach;
        manager->PostStartJob(p);
    }
    const auto nachher = stand();
    // A mail sent one per address has a message file each, none of them the chosen name.
    const bool gesendet = std::any_of(p.m_Ausgaben.begin(), p.m_Ausgaben.end(),
                                      [](const std::string& d) { return std::filesystem::path(d).extension() == ".eml"; });
    const bool geschrieben = art.m_nFlags == kJKEMail ? gesendet : nachher != std::filesystem::file_time_type::min() && nachher != vorher;
    if (p.m_bFehlgeschlagen || !geschrieben) return fehlgeschlagen("Die Berechnung wurde nicht ausgegeben.");
    a.m_nEintraege = 1;
    a.m_Meldung = art.m_nFlags == kJKEMail ? std::string() : "Die Berechnung wurde in die Datei " + a.m_Datei + " geschrieben.";
    for (const std::string& m : p.m_Meldungen) a.m_Meldung += (a.m_Meldung.empty() ? "" : "\n") + m;
    return a;
}

// The fee jobs: the fee-basis values of the module's declaration become billing positions of the
// client, shown for changes before they are written; or the fee proposal for the declaration.
HostAuftrag Honorarauftrag(TModulDll* modul, const std::string& url, const std::string& job) {
    HostAuftrag a;
    auto* steuer = dynamic_cast<SteuerModul*>(modul);
    std::unique_ptr<CTSteuJKFactory> fabrik = steuer ? steuer->GetJobFactory(url) : nullptr;
    BOXMLItem item("auswertung");
    item.SetParam("name", job);
    auto* manager = dynamic_cast<CTSteuJKHonorarPropManager*>(fabrik ? fabrik->getPropManager(&item) : nullptr);
    if (!manager) {
        a.m_nRc = kBefehlNichtVerfuegbar;
        a.m_Meldung = "Die Honorarschreibung wird von diesem Modul nicht angeboten.";
        return a;
    }
    auto fehlgeschlagen = [&](const std::string& meldung) {
        a.m_nRc = kBefehlFehlgeschlagen;
        a.m_Meldung = meldung;
        return a;
    };
    Mandant* mandant = modul->GetMandant();
    if (!mandant) return fehlgeschlagen("Bitte wählen Sie zuerst einen Mandanten.");
    std::vector<TGegenstandswert> werte;
    std::string fehler;
    if (manager->GetGegenstandswerte(werte, fehler) != 0) return fehlgeschlagen(fehler);
    QWidget* fenster = QApplication::activeWindow();
    const QDate h = QDate::currentDate();
    const PtDate heute(h.year(), h.month(), h.day());
    const std::string titel = "Mandant " + std::to_string(mandant->Getm_MandantenNr()) + " " + mandant->Getm_Name().Str();
    if (job == "gebuehrenvorschlag") {
        GebuehrenvorschlagDialog dlg(fenster, mandant, manager->GetStBVVNummer(), werte.front(), heute);
        dlg.exec();
        return a;
    }
    std::vector<dolmar::AbrechnungsWert> liste;
    if (const benvar::Status st = dolmar::LiesAbrechnungspositionen(mandant, liste); !st.ok())
        return fehlgeschlagen("Die Abrechnungspositionen können nicht gelesen werden: " + st.message);
    const HonorarUebernahme u = UebernimmGegenstandswerte(liste, werte, manager->GetStBVVNummer(), heute);
    AbrechnungspositionenDialog dlg(fenster, mandant, liste, titel);
    // Abbrechen is the user's own choice: nothing was asked to be saved, so nothing is said.
    if (dlg.exec() != QDialog::Accepted) return a;
    a.m_nEintraege = u.neu + u.aktualisiert;
    a.m_Meldung = std::to_string(u.neu) + (u.neu == 1 ? " Abrechnungsposition wurde" : " Abrechnungspositionen wurden") + " angelegt, " +
                  std::to_string(u.aktualisiert) + " im Gegenstandswert aktualisiert.";
    return a;
}

}  // namespace

HostAuftrag StarteHostAuftrag(TModulDll* modul, const std::string& url, const std::string& datei) {
    const std::string menu = Wert(url, "menuid=");
    char* ende = nullptr;
    const unsigned long menuId = menu.empty() ? 0 : std::strtoul(menu.c_str(), &ende, 10);
    return StarteHostJob(modul, modul && ende && *ende == 0 ? modul->GetJobIdViaMenuId(menuId) : std::string(), url, datei);
}

HostAuftrag StarteHostJob(TModulDll* modul, const std::string& job, const std::string& url, const std::string& datei) {
    HostAuftrag a;
    int von = 0, bis = kLetzteListe;
    bool (*ohne)(int) = [](int) { return false; };
    std::string titel;
    if (job == "berechnung") return Berechnungsauftrag(modul, url, datei);
    if (job == "uebergabe gegenstandswerte" || job == "gebuehrenvorschlag") return Honorarauftrag(modul, url, job);
    if (job == "formulardruck") {
        titel = "Formulardruck";
    } else if (job == "anlageblaetterauswahl") {
        // The annex sheets of the separate valuations.
        const Anlagenbereich b = AnlagenDerArt(modul->GetModulArt());
        von = b.von;
        bis = b.bis;
        ohne = b.ohne;
        titel = "Anlageblätter";
    } else {
        a.m_nRc = kBefehlNichtVerfuegbar;
        a.m_Meldung = "Diese Funktion ist noch nicht verfügbar.";
        return a;
    }
    // The entries with content, as the module's protocol announces them.
    std::vector<CTSBSProtokollInfo> eintraege;
    // The lists the calculation template prints (the computation protocol): with the form print
    // the forms and the tax they lead to are in one file.
    std::vector<int> vorlagen;
    for (int id = von; id <= bis; ++id) {
        if (ohne(id)) continue;
        bool berechnung = false;
        if (!modul->GetTemplate(berechnung, id)) continue;
        if (berechnung) {
            if (job == "formulardruck") vorlagen.push_back(id);
            continue;
        }
        for (int eintrag = 0;; ++eintrag) {
            CTSBSProtokollInfo info;
            info.m_nListId = id;
            info.m_nEintrag = eintrag;
            const bool weitere = modul->GetCTSBSProtokollInfo(id, info);
            if (info.m_bInhalt) eintraege.push_back(info);
            if (!weitere) break;
        }
    }
    // The forms the module registered, with entries: printed after the lists (the form print).
    std::vector<int> formulare;
    std::string hinweise;  // what the forms leave out and why, for the job's message
    if (job == "formulardruck") {
        for (int i = 0; i < modul->GetFormularAnzahl(); ++i) {
            std::string fehler;
            const int n = modul->DruckeFormular(i, nullptr, fehler);
            if (n < 0) {
                a.m_nRc = kBefehlFehlgeschlagen;
                a.m_Meldung = "Die Formulare können nicht gedruckt werden: " + fehler;
                return a;
            }
            if (n > 0) formulare.push_back(i);
            if (!fehler.empty()) hinweise += "\n" + fehler;
        }
    }
    if (eintraege.empty() && formulare.empty()) {
        a.m_Meldung = "Es gibt keine Liste mit Inhalt: es wurde nichts gedruckt." + hinweise;
        return a;
    }
    a.m_Datei =
        datei.empty() ? UiService::Get().ChooseSaveFile(titel + " als PDF speichern", "PDF-Dateien (*.pdf)", titel + ".pdf") : datei;
    if (a.m_Datei.empty()) {
        a.m_nRc = kBefehlFehlgeschlagen;
        a.m_Meldung = "Der Druck wurde abgebrochen: es wurde keine Datei gewählt.";
        a.m_bAbgebrochen = true;
        return a;
    }
    RepPdfSammlung sammlung(a.m_Datei, titel);
    std::string fehler;
    // A failed step leaves the collection unfinished: no file is left and nothing counts.
    auto fehlgeschlagen = [&](const std::string& meldung) {
        a.m_nRc = kBefehlFehlgeschlagen;
        a.m_Meldung = meldung;
        a.m_Datei.clear();
        a.m_nEintraege = 0;
        return a;
    };
    auto inDieSammlung = [&] {
        PrinterInfo p;
        p.m_Art = PrinterInfo::Sammlung;
        p.m_pSammlung = &sammlung;
        p.m_DocName = titel;
        return p;
    };
    if (!sammlung.Beginne(fehler)) return fehlgeschlagen(fehler);
    for (int id : vorlagen) {
        PrinterInfo p = inDieSammlung();
        const int n = modul->DruckeVorlage(id, p, fehler);
        if (n < 0) return fehlgeschlagen("Der Druck ist fehlgeschlagen: " + fehler);
        a.m_nEintraege += n;
    }
    for (CTSBSProtokollInfo& info : eintraege) {
        info.m_ListTitel = info.m_Ueberschrift;
        PrinterInfo p = inDieSammlung();
        if (!modul->PrintWindow(false, info, p))
            return fehlgeschlagen("Der Druck ist fehlgeschlagen: " + info.m_Ueberschrift + " (" + info.m_Bezeichnung + "): " +
                                  (info.m_Meldung.empty() ? std::string("Die Liste konnte nicht gedruckt werden.") : info.m_Meldung));
        ++a.m_nEintraege;
    }
    for (int i : formulare) {
        PrinterInfo p = inDieSammlung();
        const int n = modul->DruckeFormular(i, &p, fehler);
        if (n < 0) return fehlgeschlagen("Der Druck ist fehlgeschlagen: " + fehler);
        a.m_nEintraege += n;
    }
    if (!sammlung.Abschliessen(fehler)) return fehlgeschlagen(fehler);
    a.m_Meldung = std::to_string(a.m_nEintraege) + (a.m_nEintraege == 1 ? " Eintrag wurde" : " Einträge wurden") + " in die Datei " +
                  a.m_Datei + " gedruckt." + hinweise;
    return a;
}
