// Net-asset-value computation (§ 11 Abs. 2 Satz 3 BewG, the form's pages 2 to 4): domestic
// business land and the holdings at the values of their estate items, the page sums, the result
// carried forward from the closing date to the valuation date pro rata by days of a 360-day year,
// and the special business assets of a partner.
#include <cmath>

#include "ERBSNKBV2009.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12Rechnen.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeicherteCodes.h"
#include "benvar/CTBetrag.h"

namespace {

// Kinds of plot (m_ArtDesGrundstuecks) and special cases of kind 4096 (m_SonstigeAngaben).
constexpr int kUnbebaut = gespeichert::ArtDesGrundstuecks::Unbebaut;
constexpr int kBebaut = gespeichert::ArtDesGrundstuecks::Bebaut;
constexpr int kImBau = gespeichert::ArtDesGrundstuecks::ImZustandDerBebauung;
constexpr int kSonderfall = gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund;

benvar::Status Lesefehler(const std::string& was, const benvar::Status& ursache) {
    return benvar::Status::Error(bv::kBeteiligungLesefehler,
                                 was + " konnte nicht gelesen werden; die Berechnung wurde abgebrochen. " + ursache.message);
}

// The value of the estate item a linked record feeds, taken unchanged: false on a read error, 0
// without item.
template <class Rec>
bool ItemWert(Rec& rec, double& wert, benvar::Status& status, const std::string& was) {
    const benvar::Status lese = erbvg::WertAusGegenstand(rec.m_odERBVermoegensgegenstand, wert);
    if (lese.ok()) return true;
    status = Lesefehler("Der Vermögensgegenstand " + was, lese);
    return false;
}

std::string Grundstueck(const ERBSNKBBW2& g) { return "des Grundstücks „" + g.m_Firmenname1.Str() + "“"; }

std::string Betrieb(const ERBSNKBV2009& b) { return "des Betriebsvermögens „" + b.m_Firmenname.Str() + "“"; }

// One level deep: the held record's own valuation, which reads the last results of its own net
// asset value. False, with the reason, when it could not hand its value to its estate item.
bool Bewerten(ERBSNKBV2009& b, benvar::Status& status) {
    if (b.Berechnen() != 0) return true;
    status = Lesefehler("Der Vermögensgegenstand " + Betrieb(b), b.m_Lesefehler);
    return false;
}

}  // namespace

unsigned short ERBSNKSW2009::Schritt(bool (ERBSNKSW2009::*step)(benvar::Status&)) {
    m_Status = benvar::Status::Ok();
    bv::RechenSchritt schritt(this, Bezeichnung());
    if (!schritt.Betreten()) {
        m_BerechnungsStatus = m_Status = bv::RechenSchritt::KreisStatus(this);
        return 0;
    }
    benvar::Status status;
    if ((this->*step)(status)) return 1;
    m_BerechnungsStatus = m_Status = status;
    return 0;
}

unsigned short ERBSNKSW2009::Berechnen(PtDate& valuationDate) {
    m_Status = benvar::Status::Ok();
    bv::RechenSchritt schritt(this, Bezeichnung());
    if (!schritt.Betreten()) {
        // Reached again while it is being computed further out: the holdings form a loop.
        m_BerechnungsStatus = m_Status = bv::RechenSchritt::KreisStatus(this);
        return 0;
    }
    benvar::Status status;
    if (!Grundstuecke(status) || !BeteiligungenPersG(status) || !AnteileKapG(status)) {
        // A value built on a link that could not be read, or on a loop, is no value: the steps
        // from here on keep their last results.
        m_BerechnungsStatus = m_Status = status;
        return 0;
    }
    m_BerechnungsStatus = benvar::Status::Ok();
    BerechnenS2();
    BerechnenS3();
    BerechnenS4(valuationDate);
    return 1;
}

bool ERBSNKSW2009::Grundstuecke(benvar::Status& status) {
    int anzahl[5] = {0, 0, 0, 0, 0};
    double summe[5] = {0, 0, 0, 0, 0};
    bool weiter = true;
    const int rc = MapSetWalk<ERBSNKBBW2>(m_objSetERBSNKBBW2, [&](ERBSNKBBW2& g) {
        if (!weiter) return;
        int zeile = -1;
        if (g.ArtZahl() == kUnbebaut)
            zeile = 0;
        else if (g.ArtZahl() == kBebaut)
            zeile = 1;
        else if (g.ArtZahl() == kImBau)
            zeile = 2;
        else if (g.ArtZahl() == kSonderfall && (g.SonstigeZahl() == gespeichert::SonstigeAngaben::Erbbaurecht ||
                                                g.SonstigeZahl() == gespeichert::SonstigeAngaben::ErbbaurechtBelastet))
            zeile = 3;  // heritable building rights
        else if (g.ArtZahl() == kSonderfall && (g.SonstigeZahl() == gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund ||
                                                g.SonstigeZahl() == gespeichert::SonstigeAngaben::FremdesGebaeudeBelastet))
            zeile = 4;  // buildings on land of others
        if (zeile < 0) return;
        double wert = 0;
        if (!ItemWert(g, wert, status, Grundstueck(g))) {
            weiter = false;
            return;
        }
        ++anzahl[zeile];
        summe[zeile] += wert;
    });
    if (rc != 0) {
        status = Lesefehler("Ein Betriebsgrundstück des " + Bezeichnung(), m_objSetERBSNKBBW2.GetReadError());
        return false;
    }
    if (!weiter) return false;
    int* zaehler[5] = {&m_AnzUnbebautGrundst, &m_AnzBebautGrundst, &m_AnzBebauung, &m_AnzErbbaurecht, &m_AnzFremdGrund};
    double* zeilen[5] = {&m_UnbebautGrundstBewG, &m_BebautGrundstBewG, &m_BebauungBewG, &m_ErbbaurechtBewG, &m_FremdGrundBewG};
    for (int i = 0; i < 5; ++i) {
        *zaehler[i] = anzahl[i];
        // A line without a linked plot of its kind keeps the entered value.
        if (anzahl[i] > 0) *zeilen[i] = summe[i];
    }
    return true;
}

bool ERBSNKSW2009::GrundstueckeSBV(benvar::Status& status) {
    if (m_objSetERBSNKBBW2SBV.GetNum() == 0) return true;  // an entered value stands
    double summe = 0;
    bool weiter = true;
    const int rc = MapSetWalk<ERBSNKBBW2>(m_objSetERBSNKBBW2SBV, [&](ERBSNKBBW2& g) {
        if (!weiter) return;
        double wert = 0;
        if (!ItemWert(g, wert, status, Grundstueck(g))) {
            weiter = false;
            return;
        }
        summe += wert;
    });
    if (rc != 0) {
        status = Lesefehler("Ein Grundstück im Sonderbetriebsvermögen des " + Bezeichnung(), m_objSetERBSNKBBW2SBV.GetReadError());
        return false;
    }
    if (!weiter) return false;
    m_SBVGrundstuecke = summe;
    return true;
}

unsigned short ERBSNKSW2009::BerechnenInlBetriebsgrundstuecke() { return Schritt(&ERBSNKSW2009::Grundstuecke); }

unsigned short ERBSNKSW2009::BerechnenGrundstueckeSBV() { return Schritt(&ERBSNKSW2009::GrundstueckeSBV); }

bool ERBSNKSW2009::Beteiligungen(ERBSNKBV2009QSet& set, double& zeile, const char* art, benvar::Status& status) {
    if (set.GetNum() == 0) return true;  // an entered value stands
    double summe = 0;
    bool weiter = true;
    auto kreis = [&] {
        if (!bv::RechenSchritt::KreisGemeldet(this)) return false;
        status = bv::RechenSchritt::KreisStatus(this);
        weiter = false;
        return true;
    };
    const int rc = MapSetWalk<ERBSNKBV2009>(set, [&](ERBSNKBV2009& b) {
        // Fetching a record may build it anew, and with it its own net asset value, whose first
        // computation then meets a loop of holdings.
        if (!weiter || kreis()) return;
        // Opening a record writes nothing: the holding counts at its item's value as last
        // stored, and only a computation asked for values it anew.
        if (!m_bBeimLaden) {
            const bool bewertet = Bewerten(b, status);
            if (kreis()) return;
            if (!bewertet) {
                weiter = false;
                return;
            }
            // Stored at once: the holder's value rests on what the held record now shows.
            b.StoreMap(1, 0);
        }
        double wert = 0;
        if (!ItemWert(b, wert, status, Betrieb(b))) {
            weiter = false;
            return;
        }
        summe += wert;
    });
    if (rc != 0) {
        status = Lesefehler(std::string(art) + " des " + Bezeichnung(), set.GetReadError());
        return false;
    }
    if (!weiter) return false;
    if (!std::isfinite(summe)) {
        status = benvar::Status::Error(bv::kBeteiligungLesefehler, std::string(art) + " des " + Bezeichnung() +
                                                                       " ergibt keinen endlichen Wert; die Berechnung wurde abgebrochen.");
        return false;
    }
    zeile = summe;
    return true;
}

bool ERBSNKSW2009::BeteiligungenPersG(benvar::Status& status) {
    return Beteiligungen(m_objSetERBSNKBV2009PersG, m_BeteiligungenBewG, "Eine Beteiligung an einer Personengesellschaft", status);
}

bool ERBSNKSW2009::AnteileKapG(benvar::Status& status) {
    return Beteiligungen(m_objSetERBSNKBV2009KapG, m_GenussscheineBewG, "Ein Anteil an einer Kapitalgesellschaft", status);
}

bool ERBSNKSW2009::BeteiligungenSBV(benvar::Status& status) {
    return Beteiligungen(m_objSetERBSNKBV2009SBV, m_SBVBeteiligungen, "Eine Beteiligung im Sonderbetriebsvermögen", status);
}

unsigned short ERBSNKSW2009::BerechnenBeteiligungPersG() { return Schritt(&ERBSNKSW2009::BeteiligungenPersG); }

unsigned short ERBSNKSW2009::BerechnenAnteileKapG() { return Schritt(&ERBSNKSW2009::AnteileKapG); }

unsigned short ERBSNKSW2009::BerechnenBeteiligungenSBV() { return Schritt(&ERBSNKSW2009::BeteiligungenSBV); }

unsigned short ERBSNKSW2009::BerechnenS2() {
    m_SummeImmateriellStBilanz = m_FirmenwertStBilanz + m_KonzessionenStBilanz + m_AnzahlungenStBilanz;
    m_SummeImmateriellBewG = m_FirmenwertBewG + m_KonzessionenBewG + m_AnzahlungenBewG;
    m_SummeGrundbesitzStBilanz = m_UnbebautGrundstStBilanz + m_SachanlageLuFStBilanz + m_BebautGrundstStBilanz + m_BebauungStBilanz +
                                 m_ErbbaurechtStBilanz + m_FremdGrundStBilanz;
    m_SummeGrundbesitzBewG =
        m_UnbebautGrundstBewG + m_SachanlageLuFBewG + m_BebautGrundstBewG + m_BebauungBewG + m_ErbbaurechtBewG + m_FremdGrundBewG;
    m_SummeAusstattungStBilanz = m_FahrzeugeStBilanz + m_InventarStBilanz + m_EinbautenStBilanz + m_SonstigesStBilanz + m_AnlagenStBilanz;
    m_SummeAusstattungBewG = m_FahrzeugeBewG + m_InventarBewG + m_EinbautenBewG + m_SonstigesBewG + m_AnlagenBewG;
    m_SummeFinanzanlagenStBilanz =
        m_GenussscheineStBilanz + m_BeteiligungenStBilanz + m_AndereWertpapiereStBilanz + m_GenossenschaftStBilanz + m_AusleihungenStBilanz;
    m_SummeFinanzanlagenBewG =
        m_GenussscheineBewG + m_BeteiligungenBewG + m_AndereWertpapiereBewG + m_GenossenschaftBewG + m_AusleihungenBewG;
    return 1;
}

unsigned short ERBSNKSW2009::BerechnenS3() {
    m_SummeVorraeteStBilanz = m_UnfertigeErzStBilanz + m_RohHilfsBStoffeStBilanz + m_WarenStBilanz;
    m_SummeVorraeteBewG = m_UnfertigeErzBewG + m_RohHilfsBStoffeBewG + m_WarenBewG;
    m_SummeForderungenStBilanz = m_FordUnternehmenStBilanz + m_ForderungLuLStBilanz + m_AnzGrundstueckeStBilanz + m_UebAnzahlungStBilanz +
                                 m_UebForderungStBilanz + m_SteuerAnsprStBilanz;
    m_SummeForderungenBewG =
        m_FordUnternehmenBewG + m_ForderungLuLBewG + m_AnzGrundstueckeBewG + m_UebAnzahlungBewG + m_UebForderungBewG + m_SteuerAnsprBewG;
    m_SummeAktivaStBilanz = m_SummeImmateriellStBilanz + m_AussteinlagenStBilanz + m_SummeGrundbesitzStBilanz + m_AuslandGrundstStBilanz +
                            m_BodenschaetzeStBilanz + m_MaschinenStBilanz + m_VorrichtungenStBilanz + m_SummeAusstattungStBilanz +
                            m_SummeFinanzanlagenStBilanz + m_SummeVorraeteStBilanz + m_SummeForderungenStBilanz + m_WertpapiereStBilanz +
                            m_SchecksStBilanz + m_RAPUmlaufvermStBilanz;
    m_SummeAktivaBewG = m_SummeImmateriellBewG + m_AussteinlagenBewG + m_SummeGrundbesitzBewG + m_AuslandGrundstBewG + m_BodenschaetzeBewG +
                        m_MaschinenBewG + m_VorrichtungenBewG + m_SummeAusstattungBewG + m_SummeFinanzanlagenBewG + m_SummeVorraeteBewG +
                        m_SummeForderungenBewG + m_WertpapiereBewG + m_SchecksBewG + m_RAPUmlaufvermBewG;
    m_SummeSchuldenStBilanz = m_SteuerrueckstStBilanz + m_RueckstpensStBilanz + m_SonstRueckstStBilanz + m_KapschuldenStBilanz +
                              m_AnzBestellungStBilanz + m_VerbindlLuLStBilanz + m_SchuldwechselStBilanz + m_VerbindlUnternStBilanz +
                              m_SonstVerbindlStBilanz + m_RAPSchuldpostStBilanz + m_WertberpostStBilanz;
    m_SummeSchuldenBewG = m_SteuerrueckstBewG + m_RueckstpensBewG + m_SonstRueckstBewG + m_KapschuldenBewG + m_AnzBestellungBewG +
                          m_VerbindlLuLBewG + m_SchuldwechselBewG + m_VerbindlUnternBewG + m_SonstVerbindlBewG + m_RAPSchuldpostBewG +
                          m_WertberpostBewG;
    // The tax-balance column gets no net figure: only the valuation-law column makes the value.
    m_ReinvermoegenBewG = m_SummeAktivaBewG - m_SummeSchuldenBewG;
    return 1;
}

unsigned short ERBSNKSW2009::BerechnenS4(PtDate& valuationDate) {
    m_KorGewinnVerlustJahr = m_BesAufwendungenBV + m_GewinnVerlust - m_GewinnVerlustAV;
    if (!m_bManuellKorGewinnVerlustZ99) {
        // The result of the part of the year up to the valuation date, pro rata by days of a
        // 360-day year; a valuation date before the closing date gives a negative count.
        if (m_Abschlusszeitpunkt > PtDate() && valuationDate > PtDate()) {
            const long tage = valuationDate - m_Abschlusszeitpunkt;
            m_lAnzahlTage = tage > 360 ? 360 : tage;
        }
        m_KorGewinnVerlustZ99 = TRunden(static_cast<double>(m_lAnzahlTage) * m_KorGewinnVerlustJahr / 360);
    }
    m_SummeKapitalbewegungen = m_Einlagen + m_Vermveraenderung - m_Entnahmen + m_Kapitalerhoehung + m_VerdeckteEinlagen -
                               m_Gewinnausschuettungen - m_Kapitalherabsetzungen;
    m_Substanzwert = m_ReinvermoegenBewG + m_KorGewinnVerlustZ99 + m_SummeKapitalbewegungen;
    BerechnenSBV();
    return 1;
}

unsigned short ERBSNKSW2009::BerechnenSBV() {
    m_WertSondervermoegen = m_SBVBeteiligungen + m_SBVGrundstuecke + m_SBVUebrigeWG - m_SBVVerbindlichkeiten - m_SBVUebrigeSchulden;
    return 1;
}
