// Typed zeros and the path of running computations of the older-law business valuation.
#include "ERBSNKSt12Rechnen.h"

#include <cmath>
#include <unordered_set>
#include <vector>

namespace bv {

double Betrag(double v) { return std::fabs(v - 0.0001) < 0.000001 ? 0.0 : v; }

namespace {
struct Schritt {
    PtOid oid;
    std::string bezeichnung;
};
// One path per thread: computations run on the thread that holds the declaration.
thread_local std::vector<Schritt> t_Pfad;
thread_local bool t_bKreis = false;
thread_local std::string t_KreisText;
}  // namespace

RechenSchritt::RechenSchritt(PtOid oid, std::string bezeichnung) {
    if (oid == 0) {
        // A record without object holds no links and cannot be part of a cycle.
        m_bBetreten = true;
        return;
    }
    for (size_t i = 0; i < t_Pfad.size(); ++i) {
        if (t_Pfad[i].oid != oid) continue;
        if (!t_bKreis) {
            t_bKreis = true;
            std::string text;
            for (size_t j = i; j < t_Pfad.size(); ++j) text += t_Pfad[j].bezeichnung + " → ";
            t_KreisText = text + bezeichnung;
        }
        return;
    }
    t_Pfad.push_back({oid, std::move(bezeichnung)});
    m_bBetreten = true;
    m_bAufPfad = true;
}

RechenSchritt::~RechenSchritt() {
    if (!m_bAufPfad) return;
    t_Pfad.pop_back();
    if (t_Pfad.empty()) {
        t_bKreis = false;
        t_KreisText.clear();
    }
}

bool RechenSchritt::KreisGemeldet() { return t_bKreis; }

benvar::Status RechenSchritt::KreisStatus() {
    return benvar::Status::Error(kBeteiligungsKreis, "Die Beteiligungen bilden einen Kreis (" + t_KreisText +
                                                         "). Die Bewertung wurde abgebrochen; bitte eine der Verknüpfungen lösen.");
}

namespace {
thread_local std::unordered_set<PtOid> t_Speichern;
}

bool SpeicherSchritt::Beginnen(PtOid oid) { return oid == 0 || t_Speichern.insert(oid).second; }
void SpeicherSchritt::Beenden(PtOid oid) { t_Speichern.erase(oid); }

SpeicherSchritt::SpeicherSchritt(PtOid oid) : m_Oid(oid), m_bBetreten(Beginnen(oid)) {}
SpeicherSchritt::~SpeicherSchritt() {
    if (m_bBetreten && m_Oid != 0) Beenden(m_Oid);
}

}  // namespace bv
