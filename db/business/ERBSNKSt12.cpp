// Business-asset statement of the older law: the records, the computation of the business-asset
// value at the valuation date (§§ 95, 98a, 109 BewG a.F.: the valuation-law column of the balance
// at the closing date, the business's domestic plots at their determined values, its holdings at
// the values of their own statements and share valuations, then the changes up to the valuation
// date) and the participation search.
#include "ERBSNKSt12.h"

#include <cmath>
#include <unordered_set>
#include <vector>

#include "ERBSNKSt12Rechnen.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeicherteCodes.h"
#include "benvar/CTBetrag.h"

KV_DEFINE_RECORD(ERBSNKSt12Ex, 1, ERBSNKSt12Ex_LAYOUT)
KV_DEFINE_RECORD(ERBSNKSt12, 1, ERBSNKSt12_LAYOUT)

using bv::Betrag;

namespace {
// Amount slot of m_KorGewinnVerlustZ99 and the bit of its second flag word that marks a
// hand-entered corrected profit. Files from before the mark have the word 0: computed.
constexpr int kIndexKorGewinnVerlustZ99 = 102;
constexpr uint16_t kFlagManuell = 0x0001;

// Kinds of plot (m_ArtDesGrundstuecks) and special cases (m_SonstigeAngaben) of a plot annex.
constexpr int kSt12Unbebaut = gespeichert::ArtDesGrundstuecks::Unbebaut;
constexpr int kSt12Bebaut = gespeichert::ArtDesGrundstuecks::Bebaut;
constexpr int kSt12ImBau = gespeichert::ArtDesGrundstuecks::ImZustandDerBebauung;
constexpr int kSt12Sonderfall = gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund;
constexpr int kSonderErbbaurecht = gespeichert::SonstigeAngaben::Erbbaurecht;
constexpr int kSonderFremderGrund = gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund;
constexpr int kSonderBelastet = gespeichert::SonstigeAngaben::ErbbaurechtBelastet;
constexpr int kSonderFremdesGebaeude = gespeichert::SonstigeAngaben::FremdesGebaeudeBelastet;

bool IstLesen(StDataExchange::Action a) {
    return a == StDataExchange::ActionAttach || a == StDataExchange::ActionRefresh || a == StDataExchange::ActionLoadAll;
}

PtOid St12OidOf(const MapBase* m) { return m && m->GetObject() ? m->GetObject()->GetOid() : 0; }

benvar::Status St12Lesefehler(const std::string& was, const benvar::Status& ursache) {
    return benvar::Status::Error(bv::kBeteiligungLesefehler,
                                 was + " konnte nicht gelesen werden; die Bewertung wurde abgebrochen. " + ursache.message);
}

// A link whose cycle check could not read every holding on the way.
benvar::Status NichtPruefbar(const std::string& was, const benvar::Status& suche) {
    return benvar::Status::Error(bv::kBeteiligungLesefehler, was + " kann nicht verknüpft werden: " + suche.message);
}
}  // namespace

bool ERBSNKSt12::BeforeExchange(StDataExchange* ctx) {
    const auto a = ctx->m_Action;
    if (a == StDataExchange::ActionStore && !bv::SpeicherSchritt::Beginnen(this)) return false;  // stored further out
    if ((a == StDataExchange::ActionStore || a == StDataExchange::ActionStoreSets) && GetObject()) {
        const uint16_t w = GetFlagDb(kIndexKorGewinnVerlustZ99, FT_BETRAG, 1);
        const uint16_t neu = m_bManuellKorGewinnVerlustZ99 ? (w | kFlagManuell) : (w & ~kFlagManuell);
        if (neu != w) SetFlagDb(neu, kIndexKorGewinnVerlustZ99, FT_BETRAG, 1);
    }
    return true;
}

void ERBSNKSt12::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action == StDataExchange::ActionStore) bv::SpeicherSchritt::Beenden(this);
    if (!IstLesen(ctx->m_Action)) return;
    m_bManuellKorGewinnVerlustZ99 = (GetFlagDb(kIndexKorGewinnVerlustZ99, FT_BETRAG, 1) & kFlagManuell) ? 1 : 0;
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    PtBase* db = GetDatabase();
    if (!m_pobjERBSNKSt12Ex && db) m_pobjERBSNKSt12Ex = new ERBSNKSt12Ex(db);
    if (!m_pobjERBSNKBBW1 && db) m_pobjERBSNKBBW1 = new ERBSNKBBW1(db);
    Berechnen(PtDate());
}

std::string ERBSNKSt12::Bezeichnung() const {
    return m_Firmenname.IsEmpty() ? std::string("Betriebsvermögen ohne Firmennamen") : "Betriebsvermögen „" + m_Firmenname.Str() + "“";
}

// ---------------------------------------------------------------------------------------------
// Computation

bool ERBSNKSt12::Grundstuecke(benvar::Status& status) {
    m_nAnzahlUnbebautGrundst = m_nAnzahlBebautGrundst = m_nAnzahlBebauung = m_nAnzahlErbbaurecht = m_nAnzahlFremdGrund = 0;
    m_UnbebautGrundstBewG = m_BebautGrundstBewG = m_BebauungBewG = m_ErbbaurechtBewG = m_FremdGrundBewG = 0;
    const int rc = MapSetWalk<ERBSNKBBW2>(m_objSetERBSNKBBW2, [&](ERBSNKBBW2& g) {
        // The business's share in the plot; a missing denominator means the numerator alone,
        // and more than the whole plot is the whole plot.
        double anteil = static_cast<double>(g.m_Zaehler) / static_cast<double>(g.m_Nenner == 0 ? 1 : g.m_Nenner);
        if (anteil > 1) anteil = 1;
        // A proven fair market value counts only where it is the lower one and no value was
        // entered by hand, as for the plot's own item (§ 138 Abs. 4 BewG).
        const bool verkehrswert =
            antwort::Ja<&ERBSNKBBW2::m_GemeinerWert>(g) && g.m_GrundstueckswertManuell == 0 && g.m_Verkehrswert < g.m_Grundstueckswert;
        const double wert = anteil * Betrag(verkehrswert ? g.m_Verkehrswert : g.m_Grundstueckswert);
        if (g.ArtZahl() == kSt12Unbebaut) {
            m_UnbebautGrundstBewG += wert;
            ++m_nAnzahlUnbebautGrundst;
        } else if (g.ArtZahl() == kSt12Bebaut || (g.ArtZahl() == kSt12Sonderfall &&
                                                  (g.SonstigeZahl() == kSonderBelastet || g.SonstigeZahl() == kSonderFremdesGebaeude))) {
            // Land encumbered with a building right, or carrying a building of others, is built-up
            // land of the business; left out here, its value was lost (a plot of the statement is
            // not counted among the land assets).
            m_BebautGrundstBewG += wert;
            ++m_nAnzahlBebautGrundst;
        } else if (g.ArtZahl() == kSt12ImBau) {
            m_BebauungBewG += wert;
            ++m_nAnzahlBebauung;
        } else if (g.ArtZahl() == kSt12Sonderfall && g.SonstigeZahl() == kSonderErbbaurecht) {
            m_ErbbaurechtBewG += wert;
            ++m_nAnzahlErbbaurecht;
        } else if (g.ArtZahl() == kSt12Sonderfall && g.SonstigeZahl() == kSonderFremderGrund) {
            m_FremdGrundBewG += wert;
            ++m_nAnzahlFremdGrund;
        }
    });
    if (rc != 0) {
        status = St12Lesefehler("Ein Grundstück des " + Bezeichnung(), m_objSetERBSNKBBW2.GetReadError());
        return false;
    }
    return true;
}

namespace {
// The value of the item a record feeds: false on a read error, 0 without item.
template <class Rec>
bool St12ItemWert(Rec& rec, double& wert, benvar::Status& status, const std::string& was) {
    const benvar::Status lese = erbvg::WertAusGegenstand(rec.m_odERBVermoegensgegenstand, wert);
    if (lese.ok()) return true;
    status = St12Lesefehler("Der Vermögensgegenstand der " + was, lese);
    return false;
}

// Whether a held record's own computation went through; the cycle note wins over its status.
bool Gerechnet(const MapBase& gehalten, const benvar::Status& eigen, benvar::Status& status) {
    if (bv::RechenSchritt::KreisGemeldet(&gehalten)) {
        status = bv::RechenSchritt::KreisStatus(&gehalten);
        return false;
    }
    if (!eigen.ok()) {
        status = eigen;
        return false;
    }
    return true;
}
}  // namespace

bool ERBSNKSt12::BeteiligungenPersG(const PtDate& datum, benvar::Status& status) {
    if (m_objSetERBSNKSt12PersG.GetNum() == 0) return true;  // an entered value stands
    double summe = 0;
    bool weiter = true;
    MapBase* ringschluss = nullptr;  // the holding that leads back to a statement computed further out
    const int rc = MapSetWalk<ERBSNKSt12>(m_objSetERBSNKSt12PersG, [&](ERBSNKSt12& p) {
        if (!weiter) return;
        const erbvg::ImLauf<ERBSNKSt12> imLauf(p, m_pVerteilungsLauf);
        p.Berechnen(datum);
        if (bv::RechenSchritt::AufPfad(&p)) ringschluss = &p;
        if (!Gerechnet(p, p.GetStatus(), status)) {
            weiter = false;
            return;
        }
        // Stored at once: the holder's value rests on what the held statement now shows.
        p.StoreMap(1, 0);
        double wert = 0;
        if (!St12ItemWert(p, wert, status, p.Bezeichnung())) {
            weiter = false;
            return;
        }
        summe += wert;
    });
    // Kept open, the link would keep the maps of the whole ring alive for ever.
    bv::RingLoslassen(m_objSetERBSNKSt12PersG, ringschluss);
    if (rc != 0) {
        status = St12Lesefehler("Eine Beteiligung des " + Bezeichnung(), m_objSetERBSNKSt12PersG.GetReadError());
        return false;
    }
    if (!weiter) return false;
    m_BeteiligungenBewG = summe;
    return true;
}

bool ERBSNKSt12::AnteileKapG(benvar::Status& status) {
    if (!m_pobjERBSNKSt12Ex) return true;  // an empty statement has no extension yet
    ERBSNKSt18QSet& anteile = m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG;
    if (anteile.GetNum() == 0) return true;  // an entered value stands
    double summe = 0;
    bool weiter = true;
    const int rc = MapSetWalk<ERBSNKSt18>(anteile, [&](ERBSNKSt18& k) {
        if (!weiter) return;
        const erbvg::ImLauf<ERBSNKSt18> imLauf(k, m_pVerteilungsLauf);
        k.Berechnen();
        if (!Gerechnet(k, k.GetStatus(), status)) {
            weiter = false;
            return;
        }
        k.StoreMap(1, 0);
        double wert = 0;
        if (!St12ItemWert(k, wert, status, "Anteilsbewertung „" + k.m_Firmenname.Str() + "“")) {
            weiter = false;
            return;
        }
        summe += wert;
    });
    if (rc != 0) {
        status = St12Lesefehler("Eine Anteilsbewertung des " + Bezeichnung(), anteile.GetReadError());
        return false;
    }
    if (!weiter) return false;
    m_GenussscheineBewG = summe;
    return true;
}

unsigned short ERBSNKSt12::BerechnenS2() {
    m_SummeImmatStBilanz = Betrag(m_FirmenwertStBilanz) + Betrag(m_KonzessionenStBilanz) + Betrag(m_AnzahlungenStBilanz);
    m_SummeImmatBewG = Betrag(m_FirmenwertBewG) + Betrag(m_KonzessionenBewG) + Betrag(m_AnzahlungenBewG);
    m_SummeInlGrundstBewG = m_BebautGrundstBewG + m_UnbebautGrundstBewG + m_BebauungBewG + m_ErbbaurechtBewG + m_FremdGrundBewG;
    m_SummeAusstattungStBilanz = Betrag(m_FahrzeugeStBilanz) + Betrag(m_InventarStBilanz) + Betrag(m_EinbautenStBilanz) +
                                 Betrag(m_SonstigesStBilanz) + Betrag(m_AnlagenStBilanz);
    m_SummeAusstattungBewG =
        Betrag(m_FahrzeugeBewG) + Betrag(m_InventarBewG) + Betrag(m_EinbautenBewG) + Betrag(m_SonstigesBewG) + Betrag(m_AnlagenBewG);
    m_SummeFinanzanlagenStBilanz = Betrag(m_AusleihungenStBilanz) + Betrag(m_GenossenschaftStBilanz);
    m_SummeFinanzanlagenBewG = Betrag(m_BeteiligungenBewG) + Betrag(m_GenussscheineBewG) + Betrag(m_AndereWertpapiereBewG) +
                               Betrag(m_GenossenschaftBewG) + Betrag(m_AusleihungenBewG);
    return 1;
}

unsigned short ERBSNKSt12::BerechnenS3() {
    m_SummeVorraeteStBilanz = Betrag(m_UnfertigeErzStBilanz) + Betrag(m_RohHilfsBStoffeStBilanz) + Betrag(m_WarenStBilanz);
    m_SummeVorraeteBewG = Betrag(m_UnfertigeErzBewG) + Betrag(m_RohHilfsBStoffeBewG) + Betrag(m_WarenBewG);
    m_SummeForderungenStBilanz = Betrag(m_FordUnternehmenStBilanz) + Betrag(m_ForderungLuLStBilanz) + Betrag(m_AnzGrundstueckeStBilanz) +
                                 Betrag(m_UebAnzahlungStBilanz) + Betrag(m_UebForderungStBilanz) + Betrag(m_SteuerAnsprStBilanz);
    m_SummeForderungenBewG = Betrag(m_FordUnternehmenBewG) + Betrag(m_ForderungLuLBewG) + Betrag(m_AnzGrundstueckeBewG) +
                             Betrag(m_UebAnzahlungBewG) + Betrag(m_UebForderungBewG) + Betrag(m_SteuerAnsprBewG);
    // Only the valuation-law column makes the value (§ 98a BewG a.F.).
    m_SummeVermoegenBewG = m_SummeImmatBewG + Betrag(m_AussteinlagenBewG) + Betrag(m_SachanlageLuFBewG) + m_SummeInlGrundstBewG +
                           Betrag(m_AuslandGrundstBewG) + Betrag(m_BodenschaetzeBewG) + Betrag(m_MaschinenBewG) +
                           Betrag(m_VorrichtungenBewG) + m_SummeAusstattungBewG + m_SummeFinanzanlagenBewG + m_SummeVorraeteBewG +
                           m_SummeForderungenBewG + Betrag(m_WertpapiereBewG) + Betrag(m_SchecksBewG) + Betrag(m_RAPUmlaufvermBewG);
    m_SummeSchuldenBewG = Betrag(m_SteuerrueckstBewG) + Betrag(m_RueckstpensBewG) + Betrag(m_SonstRueckstBewG) + Betrag(m_KapschuldenBewG) +
                          Betrag(m_AnzBestellungBewG) + Betrag(m_VerbindlLuLBewG) + Betrag(m_SchuldwechselBewG) +
                          Betrag(m_VerbindlUnternBewG) + Betrag(m_SonstVerbindlBewG) + Betrag(m_RAPSchuldpostBewG) +
                          Betrag(m_WertberpostBewG);
    m_ReinvermoegenBewG = m_SummeVermoegenBewG - m_SummeSchuldenBewG;
    return 1;
}

void ERBSNKSt12::Gewinn(const PtDate& datum) {
    m_KorGewinnVerlust = Betrag(m_BesAufwendungenBV) + Betrag(m_GewinnVerlust) - Betrag(m_GewinnVerlustAV);
    if (!m_bManuellKorGewinnVerlustZ99) {
        // The profit of the part of the year up to the valuation date, pro rata by days of a
        // 360-day year.
        if (m_Abschlusszeitpunkt > PtDate() && datum > PtDate()) m_lAnzahlTage = datum - m_Abschlusszeitpunkt;
        m_KorGewinnVerlustZ99 = CTBetrag(static_cast<double>(m_lAnzahlTage) * m_KorGewinnVerlust / 360).dKaufmaennischRunden(0);
    }
    m_SummeVermveraenderung = Betrag(m_Vermveraenderung) + Betrag(m_KorGewinnVerlustZ99) + Betrag(m_Einlagen) - Betrag(m_Entnahmen) +
                              Betrag(m_Kapitalerhoehung) + Betrag(m_VerdeckteEinlagen) - Betrag(m_Gewinnausschuettungen) -
                              Betrag(m_Kapitalherabsetzungen);
    m_BetriebsvermoegenStichtag = m_SummeVermveraenderung + m_ReinvermoegenBewG;
}

unsigned short ERBSNKSt12::Uebergabe(const PtDate& datum) {
    if (datum == PtDate()) return 1;  // without a valuation date nothing is handed on
    unsigned short ergebnis = 1;
    double wert = m_BetriebsvermoegenStichtag;
    if (m_pobjERBSNKSt13) {
        m_pobjERBSNKSt13->m_Betriebsvermoegen = m_BetriebsvermoegenStichtag;
        ergebnis = m_pobjERBSNKSt13->Berechnen(datum != m_Abschlusszeitpunkt ? 1 : 0) != 0 ? 1 : 0;
        wert = m_pobjERBSNKSt13->m_Anteilwert;
    }
    if (!std::isfinite(wert)) {
        m_Status = benvar::Status::Error(bv::kBeteiligungLesefehler,
                                         "Der Wert des " + Bezeichnung() + " ist keine Zahl; er wurde nicht übernommen.");
        return 0;
    }
    ERBVermoegensgegenstand* item = nullptr;
    const int rc = m_odERBVermoegensgegenstand.Get(item, 0);
    if (rc == kMapSetLesefehler) {
        m_Status = St12Lesefehler("Der Vermögensgegenstand des " + Bezeichnung(), m_odERBVermoegensgegenstand.GetReadError());
        return 0;
    }
    if (rc == 0 && item) {
        item->m_Wert = wert;
        item->Calc(m_pVerteilungsLauf);
        m_odERBVermoegensgegenstand.Unget(item);
    }
    return ergebnis;
}

unsigned short ERBSNKSt12::BerechnenS4(const PtDate& datum) {
    Gewinn(datum);
    return Uebergabe(datum);
}

unsigned short ERBSNKSt12::BerechnenInlBetriebsgrundstuecke() {
    benvar::Status status;
    if (Grundstuecke(status)) return 1;
    m_Status = status;
    return 0;
}

unsigned short ERBSNKSt12::BerechnenBeteiligungPersG(const PtDate& datum) {
    bv::RechenSchritt schritt(this, Bezeichnung());
    benvar::Status status;
    if (schritt.Betreten() && BeteiligungenPersG(datum, status)) return 1;
    m_Status = schritt.Betreten() ? status : bv::RechenSchritt::KreisStatus(this);
    return 0;
}

unsigned short ERBSNKSt12::BerechnenAnteileKapG() {
    bv::RechenSchritt schritt(this, Bezeichnung());
    benvar::Status status;
    if (schritt.Betreten() && AnteileKapG(status)) return 1;
    m_Status = schritt.Betreten() ? status : bv::RechenSchritt::KreisStatus(this);
    return 0;
}

unsigned short ERBSNKSt12::Berechnen(const PtDate& datum) {
    m_Status = benvar::Status::Ok();
    bv::RechenSchritt schritt(this, Bezeichnung());
    if (!schritt.Betreten()) {
        m_Status = bv::RechenSchritt::KreisStatus(this);
        return 0;
    }
    benvar::Status status;
    if (!Grundstuecke(status) || !BeteiligungenPersG(datum, status) || !AnteileKapG(status)) {
        // A value built on a broken chain of holdings is no value: nothing is handed on.
        m_Status = status;
        return 0;
    }
    BerechnenS2();
    BerechnenS3();
    return BerechnenS4(datum);
}

// ---------------------------------------------------------------------------------------------
// Participation search

unsigned short ERBSNKSt12::SearchFor(ERBSNKSt12* ziel, ERBSNKSt18* zielAnteil) {
    const PtOid zielOid = St12OidOf(ziel);
    const PtOid zielAnteilOid = St12OidOf(zielAnteil);
    auto istZiel = [&](ERBSNKSt12* s) { return ziel && (s == ziel || (zielOid != 0 && St12OidOf(s) == zielOid)); };
    auto istZielAnteil = [&](ERBSNKSt18* k) {
        return zielAnteil && (k == zielAnteil || (zielAnteilOid != 0 && St12OidOf(k) == zielAnteilOid));
    };
    if (istZiel(this)) return kGefunden;

    // A holding that cannot be read may be the way to the target: "not found" is then not known.
    // The search goes on along the paths it can read (a target found there is found), and the
    // first failure is kept for the message.
    benvar::Status lesefehler;
    auto merke = [&](const std::string& was, const benvar::Status& ursache) {
        if (!lesefehler.ok()) return;
        lesefehler = benvar::Status::Error(
            bv::kBeteiligungLesefehler,
            was + " konnte nicht gelesen werden; die Prüfung der Beteiligungen blieb unvollständig. " + ursache.message);
    };

    // Breadth first; the maps stay open in the sets of the statements that hold them, which stay
    // open themselves while the search runs. Each statement is queued once.
    // A statement reached a second time (a second path or a cycle) is let go of again by the set
    // that reached it: the maps of a ring of holdings would otherwise keep each other alive.
    std::vector<ERBSNKSt12*> warteschlange{this};
    std::unordered_set<PtOid> gesehen{St12OidOf(this)};
    std::vector<MapBase*> wieder;
    auto einreihen = [&](ERBSNKSt12* s) {
        const PtOid oid = St12OidOf(s);
        if (oid != 0 && !gesehen.insert(oid).second) {
            wieder.push_back(s);
            return;
        }
        warteschlange.push_back(s);
    };
    // The statement searched from and the one whose holdings are walked are in use: their maps
    // go only from a set that does not hold them alone.
    auto loslassen = [&](MapSetCore& set, const ERBSNKSt12* inArbeit) {
        for (MapBase* m : wieder)
            if ((m != this && m != inArbeit) || m->GetLayerRefs() > 1) set.LetGoOf(m);
        wieder.clear();
    };
    for (size_t kopf = 0; kopf < warteschlange.size(); ++kopf) {
        ERBSNKSt12* s = warteschlange[kopf];
        bool gefunden = false;
        const int rcPersG = MapSetWalk<ERBSNKSt12>(s->m_objSetERBSNKSt12PersG, [&](ERBSNKSt12& p) {
            if (gefunden) return;
            if (istZiel(&p))
                gefunden = true;
            else
                einreihen(&p);
        });
        loslassen(s->m_objSetERBSNKSt12PersG, s);
        if (gefunden) return kGefunden;
        if (rcPersG != 0) merke("Eine Beteiligung des " + s->Bezeichnung(), s->m_objSetERBSNKSt12PersG.GetReadError());
        if (!s->m_pobjERBSNKSt12Ex) continue;
        auto& anteile = s->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG;
        const int rcKapG = MapSetWalk<ERBSNKSt18>(anteile, [&](ERBSNKSt18& k) {
            if (gefunden) return;
            if (istZielAnteil(&k)) {
                gefunden = true;
                return;
            }
            ERBSNKSt12* c = nullptr;
            if (k.m_odERBSNKSt12.GetReferenz(c) != 0) {
                // An unreadable company is not "no company".
                merke("Die Vermögensaufstellung der Gesellschaft „" + k.m_Firmenname.Str() + "“", k.m_odERBSNKSt12.GetReadError());
                return;
            }
            if (!c) return;
            if (istZiel(c))
                gefunden = true;
            else
                einreihen(c);
            k.m_odERBSNKSt12.Unget(c);
            loslassen(k.m_odERBSNKSt12, s);
        });
        if (gefunden) return kGefunden;
        if (rcKapG != 0) merke("Eine Anteilsbewertung des " + s->Bezeichnung(), anteile.GetReadError());
    }
    if (!lesefehler.ok()) {
        m_Status = lesefehler;  // the outcome of the last computation gives way to the reason
        return kSucheLesefehler;
    }
    return kNichtGefunden;
}

benvar::Status ERBSNKSt12::PruefeBeteiligung(ERBSNKSt12* beteiligung) {
    if (!beteiligung) return benvar::Status::Ok();
    // A link from this statement to the new one closes a cycle when this statement can be
    // reached from the new one (or is the new one).
    switch (beteiligung->SearchFor(this, nullptr)) {
        case kNichtGefunden:
            return benvar::Status::Ok();
        case kGefunden:
            return benvar::Status::Error(bv::kBeteiligungsKreis,
                                         "Die Beteiligung kann nicht verknüpft werden: " + beteiligung->Bezeichnung() +
                                             " hält über seine Beteiligungen bereits das " + Bezeichnung() + ".");
        default:
            // Whether the link closes a cycle is not known: it is refused as well.
            return NichtPruefbar("Die Beteiligung", beteiligung->GetStatus());
    }
}

benvar::Status ERBSNKSt12::PruefeAnteil(ERBSNKSt18* anteil) {
    if (!anteil) return benvar::Status::Ok();
    ERBSNKSt12* gesellschaft = nullptr;
    benvar::Status ergebnis;
    // A company statement that cannot be read cannot be checked for a cycle: no link then.
    if (anteil->m_odERBSNKSt12.GetReferenz(gesellschaft) != 0)
        return St12Lesefehler("Die Vermögensaufstellung der Gesellschaft „" + anteil->m_Firmenname.Str() + "“",
                              anteil->m_odERBSNKSt12.GetReadError());
    if (gesellschaft) {
        const unsigned short gefunden = gesellschaft->SearchFor(this, nullptr);
        if (gefunden == kSucheLesefehler)
            ergebnis = NichtPruefbar("Die Anteilsbewertung „" + anteil->m_Firmenname.Str() + "“", gesellschaft->GetStatus());
        else if (gefunden == kGefunden)
            ergebnis = benvar::Status::Error(
                bv::kBeteiligungsKreis, "Die Anteilsbewertung „" + anteil->m_Firmenname.Str() +
                                            "“ kann nicht verknüpft werden: die Gesellschaft hält über ihre Beteiligungen bereits das " +
                                            Bezeichnung() + ".");
        anteil->m_odERBSNKSt12.Unget(gesellschaft);
    }
    return ergebnis;
}
