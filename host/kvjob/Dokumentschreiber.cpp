// The documents library of the calculation job: an inheritance's sheet as .odt and .docx, written
// in a thread of their own while the job renders its text (Dokumentfaden). No Qt: the job opens
// it (Ausgabenbibliothek.cpp) for a run that asks for a document, and a run without a PDF loads
// neither Qt nor the printing support. Also built into the output library, whose PDF run uses
// the same header.
#include "Dokumentschreiber.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <thread>

#include "ERBStErklAlternative.h"
#include "QuemCalcDocument.h"
#include "QuemDokument.h"
#include "exwel/Settings.h"

namespace kvjob {

namespace {

std::string HeutigesDatum() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[16];
    std::strftime(b, sizeof b, "%d.%m.%Y", &tm);
    return b;
}

}  // namespace

SteuerDokumentKopf ErbDokumentkopf(CQuemCalcDocument& doc, ERBStErklAlternative& alt, const std::string& alternative) {
    SteuerDokumentKopf kopf = QuemErmittleKopf(nullptr, nullptr, &alt, HeutigesDatum());
    kopf.m_Alternative = alternative;
    kopf.m_Kanzlei = exwel::Settings("varnel").Text(exwel::einstellung::KanzleiName);
    kopf.m_Waehrung = doc.m_strWaehrung.StrGet();
    return kopf;
}

int SchreibeErbDokumente(const Dokumentziele& ziele, const TDataList& blatt, const SteuerDokumentKopf& kopf,
                         std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf) {
    for (const std::string& datei : {ziele.m_Odt, ziele.m_Docx}) {
        if (datei.empty()) continue;
        std::string fehler;
        if (SteuerSchreibeDokument(blatt, true, kopf, datei, &fehler, lauf) != 0) {
            std::fprintf(stderr, "%s\n", fehler.c_str());
            return 1;
        }
        meldungen.push_back("Berechnung als Dokument geschrieben: " + datei);
    }
    return 0;
}

namespace {

// The documents written in a thread of their own: the header is read on the caller's thread,
// which alone reads the database; the thread only reads the computed sheet.
struct Dokumentlauf {
    std::thread faden;
    int rc = 1;
    std::vector<std::string> meldungen;
};

int BeginneDokumente(Ausgabeauftrag& a) {
    auto lauf = std::make_unique<Dokumentlauf>();
    Dokumentlauf* l = lauf.get();
    const SteuerDokumentKopf kopf = ErbDokumentkopf(*a.m_pDoc, *a.m_pAlt, *a.m_pAlternative);
    l->faden = std::thread([l, ziele = *a.m_pZiele, &blatt = a.m_pDoc->m_Berechnung, kopf, ausgaben = a.m_pLauf] {
        try {
            l->rc = SchreibeErbDokumente(ziele, blatt, kopf, l->meldungen, ausgaben);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Die Dokumente können nicht geschrieben werden: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "Die Dokumente können nicht geschrieben werden.\n");
        }
    });
    a.m_pFaden = lauf.release();
    return 0;
}

int BeendeDokumente(Ausgabeauftrag& a) {
    std::unique_ptr<Dokumentlauf> l(static_cast<Dokumentlauf*>(a.m_pFaden));
    if (!l) return 1;
    l->faden.join();
    if (a.m_pMeldungen) a.m_pMeldungen->insert(a.m_pMeldungen->end(), l->meldungen.begin(), l->meldungen.end());
    return l->rc;
}

}  // namespace

}  // namespace kvjob

// The entry point of the documents library: the two steps of Dokumentfaden. No exception leaves
// it: one that would is reported and counts as a failed output.
extern "C" __attribute__((visibility("default"))) int kvjob_SchreibeDokumente(kvjob::Ausgabeauftrag* auftrag) {
    if (!auftrag || auftrag->m_nVersion != kvjob::Ausgabeauftrag::kVersion) return 1;
    try {
        if (auftrag->m_Schritt == kvjob::Ausgabeauftrag::kDokumenteBeenden) return kvjob::BeendeDokumente(*auftrag);
        if (auftrag->m_Schritt == kvjob::Ausgabeauftrag::kDokumenteBeginnen && auftrag->m_pDoc && auftrag->m_pAlt &&
            auftrag->m_pAlternative && auftrag->m_pZiele)
            return kvjob::BeginneDokumente(*auftrag);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Die Dokumente können nicht geschrieben werden: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Die Dokumente können nicht geschrieben werden.\n");
    }
    return 1;
}
