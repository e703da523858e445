// Billing positions of a client and their one-transaction save.
#include "dolmar/Abrechnungsposition.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Codec.h"
#include "dolmar/Mandant.h"
#include "dolmar/Stammdatenstand.h"

using namespace dolmar;

namespace {
const PtMetaClass kMetaAbrechnungsposition(kClassAbrechnungsposition, "Abrechnungsposition", &Abrechnungsposition::Factory);
}

Abrechnungsposition::Abrechnungsposition() : DolmarObject(kClassAbrechnungsposition) {}

// The order of the writes is the stored format: Load() reads the fields back in the same order, so
// a change here needs the same change there. The optional m_Entgelte comes last, behind a flag
// byte, because a record may also end before it.
void Abrechnungsposition::Save(OdbWriter& w) const {
    w.U8(kFormat);
    Put(w, m_Datum);
    Put(w, m_Taetigkeit);
    // An infinite or NaN amount is stored as 0, so that the record holds finite numbers only.
    w.F64(std::isfinite(m_Gegenstandswert) ? m_Gegenstandswert : 0.0);
    w.F64(std::isfinite(m_Gebuehr) ? m_Gebuehr : 0.0);
    Put(w, m_Bearbeiter);
    Put(w, m_Herkunft);
    Put(w, m_Mandant);
    // 1 announces one more F64, 0 ends the record. A value that is set but not finite counts as
    // absent: with NaN in m_Entgelte the flag is 0 and Load() leaves the field unset.
    w.U8(m_Entgelte && std::isfinite(*m_Entgelte) ? 1 : 0);
    if (m_Entgelte && std::isfinite(*m_Entgelte)) w.F64(*m_Entgelte);
}

bool Abrechnungsposition::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    Get(r, m_Datum);
    Get(r, m_Taetigkeit);
    m_Gegenstandswert = r.F64();
    m_Gebuehr = r.F64();
    Get(r, m_Bearbeiter);
    Get(r, m_Herkunft);
    Get(r, m_Mandant);
    // Reset first, so that an object loaded again doesn't keep an earlier value when the record
    // ends after the client or has the flag 0.
    m_Entgelte.reset();
    if (!r.Failed() && !r.AtEnd()) {
        const uint8_t mitEntgelten = r.U8();
        // Save() writes only 0 or 1; with another value the bytes are not this layout and the load
        // fails.
        if (mitEntgelten > 1) return false;
        if (mitEntgelten) m_Entgelte = r.F64();
    }
    return !r.Failed();
}

// A position does not own its client.
void Abrechnungsposition::CollectReferenced(std::vector<PtOid>&) const {}

namespace dolmar {

namespace {

// The client's stored positions, with holds taken; an error and none when one cannot be read.
benvar::Status Positionen(Mandant* mandant, std::vector<Abrechnungsposition*>& out) {
    out.clear();
    PtBase* db = mandant ? mandant->GetBase() : nullptr;
    if (!db) return benvar::Status::Error(-1, "Kein Mandant");
    std::vector<PtOid> oids;
    benvar::Status st = db->ListObjects(kClassAbrechnungsposition, oids);
    // The first failing fetch ends the loop through st. Objects of other clients, and null
    // results, are passed over without an error.
    for (size_t i = 0; st.ok() && i < oids.size(); ++i) {
        PtObject* o = nullptr;
        st = db->Fetch(oids[i], o);
        auto* p = dynamic_cast<Abrechnungsposition*>(o);
        if (st.ok() && p && p->m_Mandant.GetOid() == mandant->GetOid()) {
            // One hold per entry of `out`: the caller has to give each back with Release().
            p->AddRef();
            out.push_back(p);
        }
    }
    // A partial list would look like a complete one to the callers, so the holds taken so far go
    // back and `out` is empty.
    if (!st.ok()) {
        for (Abrechnungsposition* p : out) Release(p);
        out.clear();
    }
    return st;
}

// NaN, infinite and negative amounts are refused, 0 is allowed. An unset entgelte is valid; when
// set, it follows the same rule.
bool Gueltig(const AbrechnungsWert& w) {
    return std::isfinite(w.gegenstandswert) && std::isfinite(w.gebuehr) && w.gegenstandswert >= 0 && w.gebuehr >= 0 &&
           (!w.entgelte || (std::isfinite(*w.entgelte) && *w.entgelte >= 0));
}

// Copies the values but neither the oid nor the client; a new position needs m_Mandant set
// separately. The save also uses it to put old values back.
void Uebertrage(const AbrechnungsWert& w, Abrechnungsposition& p) {
    p.m_Datum = w.datum;
    p.m_Taetigkeit = w.taetigkeit;
    p.m_Gegenstandswert = w.gegenstandswert;
    p.m_Gebuehr = w.gebuehr;
    p.m_Bearbeiter = w.bearbeiter;
    p.m_Herkunft = w.herkunft;
    p.m_Entgelte = w.entgelte;
}

// The values are given by position, so their order has to match the member order of
// AbrechnungsWert.
AbrechnungsWert Wert(const Abrechnungsposition& p) {
    return {p.GetOid(),           p.m_Datum,          p.m_Taetigkeit.Str(), p.m_Gegenstandswert, p.m_Gebuehr,
            p.m_Bearbeiter.Str(), p.m_Herkunft.Str(), p.m_Entgelte};
}

}  // namespace

// Gives copies, so the caller holds no database objects afterwards. On an error `out` stays empty;
// a null client passes the refresh and gets its error from Positionen().
benvar::Status LiesAbrechnungspositionen(Mandant* mandant, std::vector<AbrechnungsWert>& out) {
    out.clear();
    // What is stored now, other users' saves included.
    if (PtBase* db = mandant ? mandant->GetBase() : nullptr)
        if (benvar::Status st = db->Refresh(); !st.ok()) return st;
    std::vector<Abrechnungsposition*> gelesen;
    const benvar::Status st = Positionen(mandant, gelesen);
    for (Abrechnungsposition* p : gelesen) {
        out.push_back(Wert(*p));
        Release(p);
    }
    // By date, and within one date by oid: oids 9 and 4 on the same day come out as 4, 9, which
    // keeps the order the same from one read to the next.
    std::stable_sort(out.begin(), out.end(), [](const AbrechnungsWert& a, const AbrechnungsWert& b) {
        return a.datum != b.datum ? a.datum < b.datum : a.oid < b.oid;
    });
    return st;
}

// `liste` is the complete new state: oid 0 adds a position, a known oid changes it, and a stored
// position missing from `liste` is deleted. `gelesen` is what the caller read before editing; when
// null, the comparison with the stored state is left out.
benvar::Status SchreibeAbrechnungspositionen(Mandant* mandant, const std::vector<AbrechnungsWert>& liste,
                                             const std::vector<AbrechnungsWert>* gelesen) {
    PtBase* db = mandant ? mandant->GetBase() : nullptr;
    if (!db) return benvar::Status::Error(-1, "Kein Mandant");
    if (db->IsReadOnly())
        return benvar::Status::Error(
            kOdbReadOnly, "Die Mandantendatenbank ist nur zum Lesen geöffnet; die Abrechnungspositionen wurden nicht gespeichert.");
    // Check and write are one step for every other save of master data.
    const StammdatenSperre sperre(db);
    if (!sperre.Status().ok()) return sperre.Status();
    if (mandant->IsDeleted())
        return benvar::Status::Error(kStammdatenGeloescht, "Der Mandant wurde inzwischen von einem anderen Benutzer gelöscht.");
    if (gelesen) {
        std::vector<AbrechnungsWert> jetzt;
        if (benvar::Status st = LiesAbrechnungspositionen(mandant, jetzt); !st.ok()) return st;
        // Both sides are sorted by oid before comparing, as the order in which the caller keeps
        // its rows is no change.
        std::vector<AbrechnungsWert> vorher = *gelesen;
        const auto nachId = [](const AbrechnungsWert& a, const AbrechnungsWert& b) { return a.oid < b.oid; };
        std::sort(vorher.begin(), vorher.end(), nachId);
        std::sort(jetzt.begin(), jetzt.end(), nachId);
        if (jetzt != vorher) {
            int geaendert = 0, geloescht = 0, neu = 0;
            for (const AbrechnungsWert& g : *gelesen) {
                const auto it = std::find_if(jetzt.begin(), jetzt.end(), [&](const AbrechnungsWert& j) { return j.oid == g.oid; });
                if (it == jetzt.end())
                    ++geloescht;
                else if (!(*it == g))
                    ++geaendert;
            }
            for (const AbrechnungsWert& j : jetzt)
                if (std::none_of(gelesen->begin(), gelesen->end(), [&](const AbrechnungsWert& g) { return g.oid == j.oid; })) ++neu;
            std::string was;
            // Builds the bracketed part of the message and leaves out zero counts: 2 changed, 0
            // deleted and 1 new give "2 Positionen geändert, 1 Position hinzugefügt".
            auto zaehle = [&](int n, const char* text) {
                if (n == 0) return;
                was += (was.empty() ? "" : ", ") + std::to_string(n) + (n == 1 ? " Position " : " Positionen ") + text;
            };
            zaehle(geaendert, "geändert");
            zaehle(geloescht, "gelöscht");
            zaehle(neu, "hinzugefügt");
            return benvar::Status::Error(kStammdatenGeaendert,
                                         "Die Abrechnungspositionen wurden inzwischen von einem anderen Benutzer geändert (" + was + ").");
        }
    }
    std::vector<Abrechnungsposition*> alte;
    benvar::Status st = Positionen(mandant, alte);
    if (!st.ok()) return st;
    // Has to run on each way out from here on. Entries set to null in the delete step have already
    // given their hold back.
    auto freigeben = [&] {
        for (Abrechnungsposition* p : alte)
            if (p) Release(p);
    };
    // The whole list is checked before the first object is touched, so a refusal here has nothing
    // to take back.
    for (const AbrechnungsWert& w : liste) {
        const bool bekannt = std::any_of(alte.begin(), alte.end(), [&](Abrechnungsposition* p) { return p->GetOid() == w.oid; });
        if (w.oid != 0 && !bekannt) {
            PtObject* o = nullptr;
            // A fetch that succeeds without an object means the position is gone, which gets its
            // own message. An oid that exists but isn't among this client's positions falls
            // through to the general error below.
            if (db->Fetch(w.oid, o).ok() && !o) {
                freigeben();
                return benvar::Status::Error(kStammdatenGeloescht,
                                             "Eine Abrechnungsposition wurde inzwischen von einem anderen Benutzer gelöscht.");
            }
        }
        if (!Gueltig(w) || (w.oid != 0 && !bekannt)) {
            freigeben();
            return benvar::Status::Error(-1, "Eine Abrechnungsposition ist ungültig oder gehört nicht zu diesem Mandanten.");
        }
    }
    // What was stored before: changed in memory only after the checks; taken back on failure.
    std::vector<std::pair<Abrechnungsposition*, AbrechnungsWert>> vorher;
    std::vector<PtObject*> schreiben, geloescht;
    // By reference, so that the exchange below clears the entry in `alte` itself and freigeben()
    // doesn't release it a second time.
    for (Abrechnungsposition*& p : alte) {
        const auto it = std::find_if(liste.begin(), liste.end(), [&](const AbrechnungsWert& w) { return w.oid == p->GetOid(); });
        if (it == liste.end()) {
            // The hold goes back before the delete, as with every deleted object.
            Abrechnungsposition* weg = std::exchange(p, nullptr);
            Release(weg);
            // After one failed delete no further one is tried. The loop still runs on, and st then
            // skips the commit and leads to the rollback.
            if (st.ok()) st = db->Delete(weg);
            if (st.ok()) geloescht.push_back(weg);
            continue;
        }
        // The old values have to be copied before Uebertrage() overwrites them.
        vorher.push_back({p, Wert(*p)});
        Uebertrage(*it, *p);
        schreiben.push_back(p);
    }
    std::vector<PtObject*> neu;
    for (const AbrechnungsWert& w : liste) {
        if (w.oid != 0) continue;
        auto* p = new Abrechnungsposition(db);
        Uebertrage(w, *p);
        // Positionen() finds a client's positions by this reference; without it the new one would
        // not show up in the next read.
        p->m_Mandant.Set(mandant);
        neu.push_back(p);
        schreiben.push_back(p);
    }
    if (st.ok()) st = db->Commit(schreiben);
    // Memory goes back to the state before the save: deleted positions return, changed ones get
    // their old values, and the newly created objects are removed.
    if (!st.ok()) {
        db->Undelete(geloescht);
        for (auto& [p, w] : vorher) Uebertrage(w, *p);
        for (PtObject* p : neu) db->Delete(p);
    }
    // Only now, since the rollback still writes through the pointers in `vorher`, which these
    // holds cover.
    freigeben();
    return st;
}

}  // namespace dolmar
