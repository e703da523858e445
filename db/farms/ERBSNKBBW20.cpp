// Older-law farm record: construction with defaults and use lines, and its valuation (§§ 140-144
// BewG a.F. with the rates of § 142 Abs. 2, the dwelling values of § 143 and the heritable
// building right of § 148), rounded by § 139 BewG: the record reads its lines, dwellings and
// entries into the stages of LaFoBetriebswert.h and LaFoGrundbesitzwertAlt.h and keeps their figures.
#include "ERBSNKBBW20.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>

#include "GespeicherteCodes.h"
#include "LaFoZaehlung.h"
#include "law/Bewertungsschluessel.h"
#include "law/ErbStBetraege.h"
#include "law/GrundbesitzTables.h"
#include "law/Rechtsperiode.h"

KV_DEFINE_RECORD(ERBSNKBBW20, 1, ERBSNKBBW20_LAYOUT)

namespace {
// Kinds of use of the 17 lines of a new farm, in order (kind 10 before 9); the wine uses 3-5
// appear twice, once for each wine-growing area.
constexpr int kNutzungen[17] = {0, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13};
std::atomic<long long> g_Bewertungen{0};
}  // namespace

long long lafo::HofBewertungen() { return g_Bewertungen.load(std::memory_order_relaxed); }

ERBSNKBBW20::ERBSNKBBW20(PtBase* db) : Record(db) {
    if (IsNew()) initMembers();
    Nachladen();
}

ERBSNKBBW20::ERBSNKBBW20(StFormularDimension* object, int created) : Record(object, created) { Nachladen(); }

void ERBSNKBBW20::Init() {
    Record::Init();
    if (IsNew()) initMembers();
    Nachladen();
}

void ERBSNKBBW20::initMembers() {
    // Its yes/no questions start open: nobody has answered them yet.
    m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::Bebaut);
    m_Zaehler = m_Nenner = 1;
    // The embedded heritable building rights are new with the farm: 0 is no answer in them.
    m_objERBSNKErbbaurecht.m_nAntwortStand = antwort::kStandNullIstOffen;
    m_objERBSNKBBW20b.m_objERBSNKErbbaurecht.m_nAntwortStand = antwort::kStandNullIstOffen;
    m_objERBSNKBBW20b.m_nAntwortStand = ERBSNKBBW20b::kStandVerbindungOffen;
    PtBase* db = GetDatabase();
    if (!db) return;
    int weinLinien = 0;
    for (int art : kNutzungen) {
        auto* linie = new ERBSNKNutzungenPacht(db);
        linie->m_nNutzungsart = art;
        if (art >= 3 && art <= 5) linie->m_nWeinbau = weinLinien++ < 3 ? 0 : 1;
        linie->Berechnen();
        m_objSetERBSNKNutzungenPacht.Append(linie);
    }
}

// Every construction: a head when none is held (in memory; stored with the farm), the computed
// values cleared.
void ERBSNKBBW20::Nachladen() {
    if (!m_pobjERBSNKBBW1) {
        if (PtBase* db = GetDatabase()) m_pobjERBSNKBBW1 = new ERBSNKBBW1(db);
    }
    m_Prozentsatz = 20.0;
    for (int i = 0; i < 2; ++i) m_SummeMindestwert[i] = m_SummeGrundbesitzwertWohn[i] = m_ErbbaurechtBasis[i] = m_ErbbaurechtWert[i] = 0;
    m_SummeSchuldenErwerber = 0;
}

namespace {

// One use line as the operating part reads it.
lafo::Nutzungslinie NutzungslinieLesen(const ERBSNKNutzungenPacht& u) {
    lafo::Nutzungslinie l;
    l.art = u.m_nNutzungsart;
    l.eigen = u.m_FlaecheEigenSelbst;
    l.zupacht = u.m_FlaecheZupacht;
    l.verpachtet = u.m_FlaecheVerpachtet;
    l.andere = u.m_FlaecheAndere;
    l.eigenEMZ = u.m_FlaecheEigenSelbstEMZ;
    l.zupachtEMZ = u.m_FlaecheZupachtEMZ;
    l.verpachtetEMZ = u.m_FlaecheVerpachtetEMZ;
    for (size_t i = 0; i < 4; ++i) {
        l.zugepachtet.gesetzt[i] = u.m_bZugepachtet[i] != 0;
        l.zugepachtet.manuell[i] = u.m_ZugepachtetManuell[i];
        l.verpachtetAnteile.gesetzt[i] = u.m_bVerpachtet[i] != 0;
        l.verpachtetAnteile.manuell[i] = u.m_VerpachtetManuell[i];
        l.standard[i] = u.m_ProzentAnteil[i];
    }
    return l;
}

}  // namespace

double ERBSNKBBW20::BerechnenEinzelErtragswert(const ERBSNKNutzungenPacht* u, double satz) {
    return u ? lafo::Einzelertragswert(NutzungslinieLesen(*u), satz) : 0;
}

lafo::BetriebswertEingabe ERBSNKBBW20::BetriebswertLesen() {
    lafo::BetriebswertEingabe e;
    // A leased-out farm or a claimed individual yield value: the operating value as entered; the
    // use lines are not read.
    e.eingegeben = antwort::Ja<&ERBSNKBBW20::m_Verpachtet>(*this) || antwort::Ja<&ERBSNKBBW20::m_Einzelertragswert>(*this);
    e.betriebswert = m_Betriebswert;
    if (e.eingegeben) return e;
    e.weinbaugebiet[0] = m_nWeinbaugebiet[0];
    e.weinbaugebiet[1] = m_nWeinbaugebiet[1];
    e.forst = {m_ForstNutzungSelbst, m_Forstflaeche10ha, m_Fichte60, m_Fichte80, m_Fichte100, m_Buche100, m_Eiche140, m_UebrigeFlaeche};
    e.flaechen = {m_Geringstland, m_Abbauland, m_WeihnachtsbaeumeEigen, m_WeihnachtsbaeumeZupacht, m_Mutterschafe};
    e.einzelertragswerte = {m_BinnenfischereiWert, m_TeichwirtschaftWert,   m_FischzuchtWert,       m_ImkereiWert,
                            m_PilzanbauWert,       m_SaatzuchtWert,         m_BesamungWert,         m_SonstigenutzungWert,
                            m_BrennereiWert,       m_ForellenraeuchWert,    m_SaegewerkWert,        m_KompostierungWert,
                            m_WinzersektWert,      m_SonstNebenbetriebWert, m_GemeinTierhaltungWert};
    // A line read from its object was split as it was read (LiesAus); an open map's line is split
    // again here, since a form may have changed its areas.
    auto linie = [&](ERBSNKNutzungenPacht& u, bool aufgeteilt = false) {
        // Without the shares the leased parts of the line cannot be valued: a value resting on a
        // missing table is no value of the farm.
        const bool anteile = aufgeteilt ? u.m_AnteileFehlen.empty() : u.Berechnen() != 0;
        if (!anteile && m_Lesefehler.ok()) m_Lesefehler = benvar::Status::Error(1, u.m_AnteileFehlen);
        e.linien.push_back(NutzungslinieLesen(u));
    };
    ERBSNKNutzungenPachtSet& set = m_objSetERBSNKNutzungenPacht;
    e.linien.reserve(static_cast<size_t>(std::max(0, set.GetNum())));
    if (set.OwnerGone()) {
        MapSetWalkAll<ERBSNKNutzungenPacht>(set, m_Lesefehler, [&](ERBSNKNutzungenPacht& u, int) { linie(u); });
        return e;
    }
    // Every line counts as in MapSetWalkAll, but each is read where it is: from its open map (a
    // form's, perhaps edited), else from its object into one line made for the walk, so that the
    // computation makes no map for each of a farm's many lines.
    std::optional<ERBSNKNutzungenPacht> gelesen;
    // A stored line without any area is worth 0 whatever its split: only its kind is read (the
    // wine lines' kinds decide the growing area of the lines after them). Without the table of
    // splits every line is read whole, as its missing split fails the value.
    const bool ohneTabellenfehler = law::BewertungsschluesselFehler().empty();
    for (int pos = 0; pos < set.GetNum(); ++pos) {
        MapBase* map = nullptr;
        const StFormularDimension* objekt = nullptr;
        int rc = set.PeekElement(pos, map, objekt);
        if (rc == 0 && map) {
            linie(*static_cast<ERBSNKNutzungenPacht*>(map));
            continue;
        }
        if (rc == 0 && !objekt) continue;  // a marked line
        if (rc == 0) {
            if (int art = 0; ohneTabellenfehler && ERBSNKNutzungenPacht::OhneFlaechen(*objekt, art)) {
                lafo::Nutzungslinie leer;
                leer.art = art;
                e.linien.push_back(leer);
                continue;
            }
            if (!gelesen) gelesen.emplace();
            if (gelesen->LiesAus(*objekt)) {
                linie(*gelesen, true);
                continue;
            }
            // Values the object does not hold in its block: the line's own map reads them.
            const auto u = set.Fetch(pos);
            if (u) linie(*u);
            if (u.Lesefehler() && m_Lesefehler.ok()) m_Lesefehler = u.GetStatus();
            continue;
        }
        if (rc == kMapSetEnde) break;
        if (m_Lesefehler.ok()) m_Lesefehler = set.ReadErrorFor(rc);
    }
    return e;
}

unsigned short ERBSNKBBW20::BerechnenBetriebsteil() {
    m_GrundbesitzwertBetriebsteil = 0;
    m_Lesefehler = benvar::Status::Ok();
    m_Ergebnis.betriebswert = lafo::Betriebswert(BetriebswertLesen());
    m_GrundbesitzwertBetriebsteil = m_Ergebnis.betriebswert.wert;
    return 1;
}

unsigned short ERBSNKBBW20::Berechnen(PtDate& stichtag) {
    g_Bewertungen.fetch_add(1, std::memory_order_relaxed);
    m_Grundbesitzwert = 0;
    m_Ergebnis = {};
    for (int i = 0; i < 2; ++i) m_SummeGrundbesitzwertWohn[i] = m_SummeMindestwert[i] = 0;
    BerechnenBetriebsteil();  // first: it resets m_Lesefehler

    // Every dwelling is valued in the heritable-building-right situation of the embedded one. A
    // room a dwelling could not read is a read error of the farm.
    const int situation = m_objERBSNKBBW20b.m_SonstigeAngaben;
    // A building's open surcharge question decides where it has a value before the surcharge;
    // named with the building's place on the sheet (the farm's own is the first).
    m_ZuschlagOffen.clear();
    m_VerbindungOffen.clear();
    auto wohnung = [&](ERBSNKBBW20b& d, int nummer) {
        // A word that is none of the kinds values no dwelling; the form and the declaration's
        // check name it.
        d.Berechnen(stichtag, wahl::Zahl(m_ArtDesGrundstuecks), situation);
        if (!d.m_Lesefehler.ok() && m_Lesefehler.ok()) m_Lesefehler = d.m_Lesefehler;
        static const char* const kSeite[2] = {"Wohnteil", "Betriebswohnungen"};
        for (int i = 0; i < 2; ++i)
            if (const std::string_view frage = d.ZuschlagFrageOffen(i); !frage.empty() && d.m_WertNachZuschlag[i] > 0)
                m_ZuschlagOffen.push_back("\"" + std::string(frage) + "\" (Einlageblatt land- und forstw. Grundbesitzwert, " +
                                          std::to_string(nummer) + ". Gebäude, Seite \"" + kSeite[i] + "\"; § 146 Abs. 5 BewG a.F.)");
        for (int i = 0; i < 2; ++i)
            if (d.VerbindungOffen(i))
                m_VerbindungOffen.push_back("\"Räumlich mit der Hofstelle verbunden\" (Einlageblatt land- und forstw. Grundbesitzwert, " +
                                            std::to_string(nummer) + ". Gebäude, Seite \"" + kSeite[i] +
                                            "\"; § 143 Abs. 2 und 3 BewG a.F.)");
    };
    MapSetWalkAll<ERBSNKBBW20b>(m_objSetERBSNKBBW20b, m_Lesefehler, [&](ERBSNKBBW20b& d, int pos) {
        wohnung(d, pos + 2);
        for (int i = 0; i < 2; ++i) {
            m_SummeGrundbesitzwertWohn[i] += d.m_GrundbesitzwertWohn[i];
            m_SummeMindestwert[i] += d.m_Mindestwert[i];
        }
    });
    wohnung(m_objERBSNKBBW20b, 1);
    for (int i = 0; i < 2; ++i) {
        m_SummeGrundbesitzwertWohn[i] += m_objERBSNKBBW20b.m_GrundbesitzwertWohn[i];
        m_ErbbaurechtBasis[i] = m_ErbbaurechtWert[i] = m_SummeGrundbesitzwertWohn[i];
    }
    m_GrundbesitzwertWohnteil = m_SummeGrundbesitzwertWohn[0];
    m_GrundbesitzwertBetriebswhg = m_SummeGrundbesitzwertWohn[1];

    // § 148 BewG (2007): the dwelling values split between the right and the encumbered land by
    // the share of the building value that falls to the right.
    const ERBSNKErbbaurecht& r = m_objERBSNKErbbaurecht;
    const law::TableValue anteil = law::GebaeudeanteilErbbaurecht(r.CalcRestlaufzeit(stichtag));
    // A right stored before the stand of its answers keeps its 0 as it always read; in a right
    // made now an open answer is valued as no compensation (§ 148 Abs. 3 Satz 2 BewG a.F.) and
    // named where the split rests on it (a term under 40 years).
    antwort::Antwort entschaedigung = antwort::Lies<&ERBSNKErbbaurecht::m_Entschaedigung>(r);
    const bool offenNeu = entschaedigung == antwort::Antwort::Offen && !antwort::NullIstNeinIn(r);
    if (offenNeu) entschaedigung = antwort::Antwort::Nein;
    m_EntschaedigungOffen = false;
    // A split that rests on the table needs its figure: without it the farm has no value.
    if (entschaedigung != antwort::Antwort::Offen && !anteil.found && m_Lesefehler.ok())
        m_Lesefehler = benvar::Status::Error(1, anteil.missing);
    const double f =
        lafo::GebaeudeanteilRecht({entschaedigung, r.m_Erbbaurechtanteil, r.m_AnteilZaehler, r.m_AnteilNenner, anteil.value / 100});
    if (wahl::Ist(m_ArtDesGrundstuecks, gespeichert::WohnteilArt::ErbbaurechtOderFremderGrund) &&
        law::Ab(law::Periode::Recht2007, stichtag, law::LeeresDatum::AltesRecht)) {
        const bool rechtSeite =
            situation == gespeichert::SonstigeAngaben::Erbbaurecht || situation == gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund;
        const bool landSeite = situation == gespeichert::SonstigeAngaben::ErbbaurechtBelastet ||
                               situation == gespeichert::SonstigeAngaben::FremdesGebaeudeBelastet;
        m_EntschaedigungOffen = offenNeu && (rechtSeite || landSeite) && anteil.found && anteil.value < 100;
        // The building value's share of the whole (§ 148 Abs. 4 Satz 1 BewG a.F.), from the law
        // data: a value resting on a missing figure is no value of the farm.
        const law::TableValue gebaeude =
            law::Gesetzesanteil(law::Groesse::BewGGebaeudewertAnteilErbbaurecht, law::Date{}, law::LeeresDatum::AltesRecht);
        if (!gebaeude.found && m_Lesefehler.ok()) m_Lesefehler = benvar::Status::Error(1, gebaeude.missing);
        for (int i = 0; i < 2; ++i) {
            const lafo::ErbbaurechtAufteilung a =
                lafo::ErbbaurechtAufteilen({rechtSeite, m_SummeGrundbesitzwertWohn[i], m_SummeMindestwert[i], gebaeude.value, f,
                                            entschaedigung, r.m_Erbbaurechtanteil});
            m_ErbbaurechtBasis[i] = a.basis;
            m_ErbbaurechtWert[i] = a.wert;
        }
        m_GrundbesitzwertWohnteil = m_ErbbaurechtWert[0];
        m_GrundbesitzwertBetriebswhg = m_ErbbaurechtWert[1];
    }

    // Property value, rounded down to 500 euros (§ 139 BewG), to 1,000 Deutsche Mark before 2002
    // (an empty date is read as the Deutsche Mark law here).
    m_Grundbesitzwert =
        lafo::GrundbesitzwertAlt(m_GrundbesitzwertWohnteil, m_GrundbesitzwertBetriebswhg, m_GrundbesitzwertBetriebsteil,
                                 m_GrundbesitzwertManuell, law::Vor(law::Periode::Euro, stichtag, law::LeeresDatum::AltesRecht));
    m_Ergebnis.wohnteil = m_GrundbesitzwertWohnteil;
    m_Ergebnis.betriebswohnungen = m_GrundbesitzwertBetriebswhg;
    m_Ergebnis.manuell = m_GrundbesitzwertManuell;
    m_Ergebnis.grundbesitzwert = m_Grundbesitzwert;

    // The acquirers' debts for the farm relief (their farm field, not the business-asset one).
    m_SummeSchuldenErwerber = 0;
    if (ERBSNKBBW1* head = m_pobjERBSNKBBW1)
        MapSetWalkAll<ERBSNKErwerber>(head->m_objSetERBSNKErwerber, m_Lesefehler,
                                      [&](ERBSNKErwerber& a, int) { m_SummeSchuldenErwerber += a.m_P13aSchuldenBBW20; });

    // Estate item; not from a value that lacks a part which could not be read.
    m_QuoteEinzelwirtschaftsgueter = 0;
    if (!m_Lesefehler.ok()) return 1;
    if (auto item = m_odERBVermoegensgegenstand.Fetch(); item.Lesefehler()) {
        m_Lesefehler = erbvg::GegenstandLesefehler(item.GetStatus());
    } else if (item) {
        const double wert = lafo::GegenstandswertAlt({m_Grundbesitzwert, antwort::Ja<&ERBSNKBBW20b::m_GemeinerWert>(m_objERBSNKBBW20b),
                                                      m_objERBSNKBBW20b.m_Verkehrswert, m_GrundbesitzwertManuell, m_Zaehler, m_Nenner});
        m_Lesefehler = erbvg::WertSetzen(*item, wert, m_pVerteilungsLauf);
        if (item->m_Wert != 0) m_QuoteEinzelwirtschaftsgueter = m_P13abGemeinerWertEinzelwirtschaftsgueter / item->m_Wert;
    }
    return 1;
}
