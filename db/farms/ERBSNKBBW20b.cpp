// Farm dwelling record: construction, defaults, and the dwelling valuation under the older rules
// (§ 146 BewG a.F.) and the rules from 2007 (§ 146 BewG 2007), with the minimum value of the land
// (§ 146 Abs. 6), the 15 % reduction for a dwelling bound to the farmstead (§ 143 Abs. 3 BewG) and
// the heritable-building-right situations (§§ 148, 148a BewG).
#include "ERBSNKBBW20b.h"

#include <algorithm>
#include <cmath>

#include "ERBSNKRunden.h"
#include "GespeicherteCodes.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"
#include "law/TermSpan.h"

KV_DEFINE_RECORD(ERBSNKBBW20b, 1, ERBSNKBBW20b_LAYOUT)

namespace {
constexpr int kRaeumeNeu = 5;

// The rent of the valuation date counts from 2007 on; an empty date is the newer law here.
bool NeueMiete(const PtDate& stichtag) { return law::Ab(law::Periode::Recht2007, stichtag, law::LeeresDatum::NeuesRecht); }

// § 146 Abs. 5 BewG a.F.: 20 % more for a detached building used only for dwelling, at most two
// flats.
bool Zuschlag(const ERBSNKBBW20b& d, int i) {
    using D = ERBSNKBBW20b;
    return antwort::Lies<&D::m_BaulicheVerbindung>(d, i) == antwort::Antwort::Nein && antwort::Ja<&D::m_Wohnzwecke>(d, i) &&
           antwort::Lies<&D::m_MehrAls2Wohnungen>(d, i) == antwort::Antwort::Nein;
}
}  // namespace

ERBSNKBBW20b::ERBSNKBBW20b(PtBase* db) : Record(db) {
    if (IsNew()) initMembers();
    ResetComputed();
}

ERBSNKBBW20b::ERBSNKBBW20b(StFormularDimension* object, int created) : Record(object, created) { ResetComputed(); }

void ERBSNKBBW20b::Init() {
    Record::Init();
    if (IsNew()) initMembers();
    ResetComputed();
}

void ERBSNKBBW20b::initMembers() {
    // Its yes/no questions start open: nobody has answered them yet.
    m_nAntwortStand = kStandVerbindungOffen;
    m_objERBSNKErbbaurecht.m_nAntwortStand = antwort::kStandNullIstOffen;
    PtBase* db = GetDatabase();
    while (db && m_objSetERBSNKRaum.GetNum() < kRaeumeNeu) {
        auto* raum = new ERBSNKRaum(db);
        raum->StoreMap(1, 0);
        m_objSetERBSNKRaum.Append(raum);
    }
}

bool ERBSNKBBW20b::VerbindungOffen(int i) const {
    return i >= 0 && i < 2 && m_VerbindungEntscheidet[i] &&
           antwort::Lies<&ERBSNKBBW20b::m_RaeumlicheVerbindung>(*this, i) == antwort::Antwort::Offen;
}

bool ERBSNKBBW20b::FlaecheKappbar(int i) const { return m_Bodenrichtwert[i] != 0 && 5 * m_BebauteFlaeche[i] < m_Grundstuecksflaeche[i]; }

const char* ERBSNKBBW20b::ZuschlagFrageOffen(int i) const {
    using antwort::Antwort;
    using D = ERBSNKBBW20b;
    if (antwort::NullIstNeinIn(*this)) return "";
    const Antwort baulich = antwort::Lies<&D::m_BaulicheVerbindung>(*this, i);
    if (baulich == Antwort::Offen) return "Baulich mit den Betriebsgebäuden verbunden";
    if (baulich == Antwort::Ja) return "";
    const Antwort wohnen = antwort::Lies<&D::m_Wohnzwecke>(*this, i);
    if (wohnen == Antwort::Offen) return "Dient ausschließlich Wohnzwecken";
    if (wohnen == Antwort::Nein) return "";
    return antwort::Lies<&D::m_MehrAls2Wohnungen>(*this, i) == Antwort::Offen ? "Mehr als zwei Wohnungen" : "";
}

void ERBSNKBBW20b::ResetComputed() {
    for (int i = 0; i < 2; ++i) {
        m_WertVorAlter[i] = m_AlterswertminderungProzent[i] = m_Alterswertminderung[i] = 0;
        m_WertNachAlter[i] = m_WertNachZuschlag[i] = m_WertNachMindestwert[i] = m_Mindestwert[i] = 0;
        m_AlterGebaeude[i] = 0;
        m_VerbindungEntscheidet[i] = false;
    }
}

unsigned short ERBSNKBBW20b::Berechnen(PtDate& stichtag, int art, int situation) {
    for (int i = 0; i < 2; ++i) {
        m_GrundbesitzwertWohn[i] = m_SummeMiete1[i] = m_SummeMiete2[i] = m_SummeMiete3[i] = 0;
        m_WertNachAlter[i] = m_WertNachZuschlag[i] = m_WertNachMindestwert[i] = 0;
        m_WertNachErmaessigung[i] = m_WertSonderfall[i] = 0;
        m_Fertigstellungsgrad[i] = 0;
        m_VerbindungEntscheidet[i] = false;
        // § 149 Abs. 2 BewG a.F.: the ratio of the costs incurred to the whole costs, not cut to whole
        // percent.
        if (m_HerstellkostenFertig[i] != 0) m_Fertigstellungsgrad[i] = Endlich(m_HerstellkostenBSP[i] / m_HerstellkostenFertig[i] * 100);
    }
    // Rent sums from the rooms: from 2007 the first five rooms belong to the first building and
    // the first year counts (area x rent per square metre); before, the first three rooms with
    // three years of rents.
    // A room that cannot be read is no room without rent and no end of the list: the record
    // notes why, and the rooms after it keep their positions and so their building.
    const bool neu = NeueMiete(stichtag);
    m_Lesefehler = benvar::Status::Ok();
    MapSetWalkAll<ERBSNKRaum>(m_objSetERBSNKRaum, m_Lesefehler, [&](ERBSNKRaum& raum, int pos) {
        const int b = pos > (neu ? 4 : 2) ? 1 : 0;
        if (neu) {
            ERBSNKMietermittlung& j1 = raum.m_objERBSNKMietermittlungJahr1;
            j1.m_MieteA = raum.m_WohnFlaeche * j1.m_MieteF;
            m_SummeMiete1[b] += j1.m_MieteA + j1.m_MieteLEU;
        } else {
            m_SummeMiete1[b] += raum.m_objERBSNKMietermittlungJahr1.m_MieteA;
            m_SummeMiete2[b] += raum.m_objERBSNKMietermittlungJahr2.m_MieteA;
            m_SummeMiete3[b] += raum.m_objERBSNKMietermittlungJahr3.m_MieteA;
        }
    });
    BerechnenKorrektur();

    const bool altesRecht = law::Vor(law::Periode::Recht2007, stichtag, law::LeeresDatum::AltesRecht);
    if (art == gespeichert::ArtDesGrundstuecks::Bebaut) {
        m_GrundbesitzwertWohn[0] = BerechnenErtragswert(stichtag, 0);
        m_GrundbesitzwertWohn[1] = BerechnenErtragswert(stichtag, 1);
    } else if (art == gespeichert::ArtDesGrundstuecks::ImZustandDerBebauung) {
        for (int i = 0; i < 2; ++i) m_GrundbesitzwertWohn[i] = BerechnenInBebauung(stichtag, i);
    } else if (art == gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund) {
        const bool rechtSeite =
            situation == gespeichert::SonstigeAngaben::Erbbaurecht || situation == gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund;
        const bool landSeite = situation == gespeichert::SonstigeAngaben::ErbbaurechtBelastet ||
                               situation == gespeichert::SonstigeAngaben::FremdesGebaeudeBelastet;
        if (altesRecht && rechtSeite) {
            for (int i = 0; i < 2; ++i) m_GrundbesitzwertWohn[i] = BerechnenErbbaurecht(stichtag, i);
        } else if (altesRecht && landSeite) {
            m_GrundbesitzwertWohn[0] = BerechnenErbbaurechtBelastet();
        } else if (rechtSeite || landSeite) {
            for (int i = 0; i < 2; ++i) m_GrundbesitzwertWohn[i] = BerechnenErbbaurechtNeu(stichtag, i);
        }
    }
    for (double& w : m_GrundbesitzwertWohn) w = Endlich(w);
    return 1;
}

void ERBSNKBBW20b::BerechnenKorrektur() {
    for (int i = 0; i < 2; ++i) {
        m_Fehler[i].clear();
        double flaeche = m_Grundstuecksflaeche[i];
        // § 143 Abs. 2 BewG a.F.: joined to the farmstead, land up to five times the built-up
        // area; not answered, the whole plot (valued as not joined).
        if (antwort::Ja<&ERBSNKBBW20b::m_RaeumlicheVerbindung>(*this, i)) flaeche = std::min(5 * m_BebauteFlaeche[i], flaeche);
        double boden = flaeche * m_Bodenrichtwert[i];
        if (m_wKorrektur[i] == 1) {
            // Conversion by floor-area ratios: the coefficient of the valuation guidelines, from
            // the law data.
            if (!m_bUmrechnungskoeff[i] && (m_GFZBewertungsGrdst[i] < 0 || m_GFZRichtwertGrdst[i] < 0)) {
                m_Fehler[i] = "Die Geschossflächenzahl darf nicht negativ sein.";
            } else if (!m_bUmrechnungskoeff[i]) {
                const law::TableValue bewertung = law::GfzUmrechnungskoeffizient(m_GFZBewertungsGrdst[i], law::Date{});
                const law::TableValue richtwert = law::GfzUmrechnungskoeffizient(m_GFZRichtwertGrdst[i], law::Date{});
                m_UKBewertungsGrdst[i] = bewertung.value;
                m_UKRichtwertGrdst[i] = richtwert.value;
                if (!bewertung.found) m_Fehler[i] = bewertung.missing;
            }
            m_UKBewertungsGrdst[i] = TRunden2(m_UKBewertungsGrdst[i]);
            m_UKRichtwertGrdst[i] = TRunden2(m_UKRichtwertGrdst[i]);
            if (m_Fehler[i].empty() && m_UKRichtwertGrdst[i] == 0)
                m_Fehler[i] = "Der Umrechnungskoeffizient des Richtwertgrundstücks darf nicht 0 sein.";
            boden = m_Fehler[i].empty() ? m_Bodenrichtwert[i] * m_UKBewertungsGrdst[i] / m_UKRichtwertGrdst[i] * flaeche : 0;
        } else if (m_wKorrektur[i] == 2) {
            boden = m_UKGrdstGroesse[i] * m_Bodenrichtwert[i] * flaeche;
        }
        // § 146 Abs. 6 BewG a.F.: at least the land value, at 80 % of the standard land value
        // (§ 145 Abs. 3 BewG a.F.); neither paragraph cuts it to whole euros: only the farm's value is
        // rounded, by § 139.
        const law::TableValue anteil = law::Gesetzesanteil(law::Groesse::BewGBodenwertAnteil, law::Date{}, law::LeeresDatum::AltesRecht);
        if (!anteil.found && m_Fehler[i].empty()) m_Fehler[i] = anteil.missing;
        m_Mindestwert[i] = Endlich(boden * anteil.value);
    }
}

double ERBSNKBBW20b::GetAvgJahresmiete(int i) {
    const double s1 = m_SummeMiete1[i];
    const double s2 = m_SummeMiete2[i] != 0 ? m_SummeMiete2[i] : s1;
    const double s3 = m_SummeMiete3[i] != 0 ? m_SummeMiete3[i] : s2;
    const double n = s1 != 0 ? 3 : 2;
    return Endlich((s1 + s2 + s3) / n);  // the mean rent keeps its cents
}

double ERBSNKBBW20b::GetAlterswertminderungBetrag(const PtDate& stichtag, int i) {
    // § 146 Abs. 2 and 4 BewG: 12.5 times the annual rent, less 0.5 % for every year completed since
    // occupation up to the valuation date, at most 25 %.
    const double miete = NeueMiete(stichtag) ? m_SummeMiete1[i] * 12 : GetAvgJahresmiete(i);
    m_WertVorAlter[i] = miete * 12.5;
    const PtDate& bezug = m_Bezugsfertig[i];
    int alter = law::CompletedYears(LawDate(bezug), LawDate(stichtag));
    if (m_bBaumassnahme[i]) alter -= m_VerlaengerungInJahren[i];
    m_AlterGebaeude[i] = std::max(alter, 0);
    m_AlterswertminderungProzent[i] = std::min(m_AlterGebaeude[i] * 0.5, 25.0);
    return Endlich(m_AlterswertminderungProzent[i] * m_WertVorAlter[i] / 100);  // not rounded
}

double ERBSNKBBW20b::GetGebaeudewertanteil(const PtDate& stichtag, int i) {
    m_Alterswertminderung[i] = GetAlterswertminderungBetrag(stichtag, i);
    return std::max(0.0, m_WertVorAlter[i] - m_Alterswertminderung[i]);
}

double ERBSNKBBW20b::BerechnenErtragswert(const PtDate& stichtag, int i) {
    double v = GetGebaeudewertanteil(stichtag, i);
    m_WertNachAlter[i] = m_WertNachZuschlag[i] = v;
    if (Zuschlag(*this, i)) {
        v += 0.2 * v;
        m_WertNachZuschlag[i] = v;
    }
    if (m_Mindestwert[i] > v) v = m_Mindestwert[i];
    m_WertNachMindestwert[i] = m_WertNachErmaessigung[i] = v;
    // The connection decides a value to reduce, or a minimum value whose area it caps.
    if (v != 0 || FlaecheKappbar(i)) m_VerbindungEntscheidet[i] = true;
    // § 143 Abs. 3 BewG: less for a dwelling bound to the farmstead, the reduction not rounded up;
    // not answered, no reduction (valued as not joined).
    if (antwort::Ja<&ERBSNKBBW20b::m_RaeumlicheVerbindung>(*this, i)) {
        const law::TableValue abschlag =
            law::Gesetzesanteil(law::Groesse::BewGAbschlagRaeumlicheVerbindung, law::Date{}, law::LeeresDatum::AltesRecht);
        if (!abschlag.found && m_Fehler[i].empty()) m_Fehler[i] = abschlag.missing;
        m_WertNachErmaessigung[i] = v - abschlag.value * v;
    }
    return m_WertNachErmaessigung[i];
}

double ERBSNKBBW20b::BerechnenInBebauung(const PtDate&, int i) {
    // § 149 BewG a.F.: land value plus 80 % of the value after completion, by degree of completion.
    m_WertNachAlter[i] = m_Mindestwert[i];
    double w = m_Jahresmiete[i] * 12.5;
    m_WertNachZuschlag[i] = m_WertNachMindestwert[i] = w;
    if (Zuschlag(*this, i)) {
        w += 0.2 * w;
        m_WertNachMindestwert[i] = w;
    }
    // § 149 Abs. 2 Satz 2 BewG a.F.: the share counted as building value, from the law data.
    const law::TableValue anteil =
        law::Gesetzesanteil(law::Groesse::BewGGebaeudewertAnteilImBau, law::Date{}, law::LeeresDatum::AltesRecht);
    if (!anteil.found && m_Fehler[i].empty()) m_Fehler[i] = anteil.missing;
    m_WertNachErmaessigung[i] = w * anteil.value * m_Fertigstellungsgrad[i] / 100;
    // The connection caps the area of the land value added here (§ 143 Abs. 2 BewG a.F.).
    if (FlaecheKappbar(i)) m_VerbindungEntscheidet[i] = true;
    m_WertSonderfall[i] = m_WertNachErmaessigung[i] + m_Mindestwert[i];
    // § 149 Abs. 2 Satz 4 BewG a.F.: never more than the plot would be worth once ready, the value
    // of § 146 (a new building, so no age reduction; at least the land value, § 146 Abs. 6).
    const double nachBezugsfertigkeit = std::max(w, m_Mindestwert[i]);
    if (m_WertSonderfall[i] > nachBezugsfertigkeit) m_WertSonderfall[i] = nachBezugsfertigkeit;
    return m_WertSonderfall[i];
}

double ERBSNKBBW20b::BerechnenErbbaurecht(const PtDate& stichtag, int i) {
    // The capitalised ground rent (18.6 times) falls on one building: the first when it has a value.
    const double v = BerechnenErtragswert(stichtag, i);
    m_WertNachErmaessigung[i] = m_WertSonderfall[i] = v;
    if ((i == 0 && m_WertVorAlter[0] != 0) || (i == 1 && m_WertVorAlter[0] == 0)) m_WertSonderfall[i] = v - 18.6 * m_Pachtzinsen;
    return m_WertSonderfall[i];
}

double ERBSNKBBW20b::BerechnenErbbaurechtBelastet() {
    m_WertNachErmaessigung[0] = 18.6 * m_Pachtzinsen;
    m_WertNachErmaessigung[1] = 0;
    return m_WertNachErmaessigung[0];
}

double ERBSNKBBW20b::BerechnenErbbaurechtNeu(const PtDate& stichtag, int i) {
    m_WertSonderfall[i] = BerechnenErtragswert(stichtag, i);
    return m_WertSonderfall[i];
}
