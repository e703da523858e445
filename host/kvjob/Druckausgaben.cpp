// The output library of the calculation job: the sheet and the hints as PDF through the report
// engine, and a gift's documents. It alone brings in Qt and the printing support; the job opens it
// (Ausgabenbibliothek.cpp) only for a run that asks for a PDF or a gift's document. An
// inheritance's documents come from the documents library (Dokumentschreiber.cpp) without Qt.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "Dokumentausgaben.h"
#include "Dokumentschreiber.h"
#include "ERBStErklAlternative.h"
#include "PalvornCalcFrame.h"
#include "PalvornDokument.h"
#include "QuemCalcDocument.h"
#include "QuemCalcFrame.h"
#include "SchenkStErklAlternative.h"

namespace kvjob {

namespace {

// The application the sheet and the hints are printed in, made once for both when the program has
// none (the job has no display: Qt's offscreen platform). Making and ending one, and finding the
// fonts again in a new one, costs more than the hints' whole printing.
std::unique_ptr<QGuiApplication> Anwendung() {
    if (QCoreApplication::instance()) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kvjob";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Sheet and hints printed through the shared print functions (on Qt's offscreen platform: the
// job has no display).
bool SchreibePdf(const std::string& datei, CQuemCalcDocument& doc, const std::string& alternative, const SteuerDokumentKopf& kopf,
                 std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf) {
    CQuemCalcDienste dienste;
    dienste.m_AlternativenName = [alternative] { return alternative; };
    dienste.m_Fallangaben = [kopf] { return SteuerKopfAngaben(kopf, false); };
    const std::unique_ptr<QGuiApplication> anwendung = Anwendung();
    for (const auto& [ziel, blatt] : {std::pair{datei, true}, {HinweisPdf(datei), false}}) {
        std::string fehler;
        if (QuemSchreibePdf(doc, !blatt, ziel, PtDate(), dienste, &fehler, lauf) != 1) {
            if (fehler.find(ziel) != std::string::npos)  // the reason already names the file
                std::fprintf(stderr, "%s\n", fehler.c_str());
            else
                std::fprintf(stderr, "Die PDF-Datei %s kann nicht geschrieben werden%s%s\n", ziel.c_str(), fehler.empty() ? "." : ": ",
                             fehler.c_str());
            return false;
        }
        meldungen.push_back(std::string(blatt ? "Berechnung" : "Hinweise") + " als PDF geschrieben: " + ziel);
    }
    return true;
}

int Schreibe(const Dokumentziele& ziele, CQuemCalcDocument& doc, ERBStErklAlternative& alt, const std::string& alternative,
             std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf) {
    const SteuerDokumentKopf kopf = ErbDokumentkopf(doc, alt, alternative);
    // After a failure the run's files are given up anyway: the rest is not written.
    if (!ziele.m_Pdf.empty() && !SchreibePdf(ziele.m_Pdf, doc, alternative, kopf, meldungen, lauf)) return 1;
    return SchreibeErbDokumente(ziele, doc.m_Berechnung, kopf, meldungen, lauf);
}

// A gift: the sheet and hints as PDF under the gift's header (layout "SNKBerechnung"), the full
// sheet as document. The job's database holds the alternative only: client and gift fields stay
// blank.
int SchreibeSchenkung(const Dokumentziele& ziele, CPalvornCalcDocument& doc, SchenkStErklAlternative& alt,
                      std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf) {
    const PalvornKopfQuelle quelle = PalvornLeseKopf(nullptr, nullptr, &alt);
    if (!ziele.m_Pdf.empty()) {
        const CSteuCalcDienste dienste = PalvornCalcDienste([quelle] { return quelle; });
        const std::unique_ptr<QGuiApplication> anwendung = Anwendung();
        for (const auto& [ziel, blatt] : {std::pair{ziele.m_Pdf, true}, {HinweisPdf(ziele.m_Pdf), false}}) {
            std::string fehler;
            if (PalvornSchreibePdf(doc, !blatt, ziel, PtDate(), dienste, &fehler, lauf) != 1) {
                if (fehler.find(ziel) != std::string::npos)
                    std::fprintf(stderr, "%s\n", fehler.c_str());
                else
                    std::fprintf(stderr, "Die PDF-Datei %s kann nicht geschrieben werden%s%s\n", ziel.c_str(), fehler.empty() ? "." : ": ",
                                 fehler.c_str());
                return 1;
            }
            meldungen.push_back(std::string(blatt ? "Berechnung" : "Hinweise") + " als PDF geschrieben: " + ziel);
        }
    }
    for (const std::string& datei : {ziele.m_Odt, ziele.m_Docx}) {
        if (datei.empty()) continue;
        std::string fehler;
        if (PalvornSchreibeDokument(doc.m_listBerechnung, true, quelle, datei, &fehler, lauf) != 0) {
            std::fprintf(stderr, "%s\n", fehler.c_str());
            return 1;
        }
        meldungen.push_back("Berechnung als Dokument geschrieben: " + datei);
    }
    return 0;
}

}  // namespace

}  // namespace kvjob

// The entry point the job looks up. No exception leaves it: one that would is reported and
// counts as a failed output.
extern "C" __attribute__((visibility("default"))) int kvjob_SchreibeAusgaben(kvjob::Ausgabeauftrag* auftrag) {
    if (!auftrag || auftrag->m_nVersion != kvjob::Ausgabeauftrag::kVersion) return 1;
    try {
        if (auftrag->m_Schritt != kvjob::Ausgabeauftrag::kAlles) return 1;  // the documents library's steps
        if (auftrag->m_pSchenkDoc && auftrag->m_pSchenkAlt)
            return kvjob::SchreibeSchenkung(*auftrag->m_pZiele, *auftrag->m_pSchenkDoc, *auftrag->m_pSchenkAlt, *auftrag->m_pMeldungen,
                                            auftrag->m_pLauf);
        if (!auftrag->m_pDoc || !auftrag->m_pAlt || !auftrag->m_pAlternative) return 1;
        return kvjob::Schreibe(*auftrag->m_pZiele, *auftrag->m_pDoc, *auftrag->m_pAlt, *auftrag->m_pAlternative, *auftrag->m_pMeldungen,
                               auftrag->m_pLauf);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Die Ausgaben können nicht geschrieben werden: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Die Ausgaben können nicht geschrieben werden.\n");
    }
    return 1;
}
