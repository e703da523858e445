// The rows of "Anlage Grundstückswert" that hold only in some law periods are asked exactly where
// the valuation reads their member: for every law period (its first day as the declaration's
// reference date) the form the window opens shows a row over the member when, and only when, a
// plot whose value the member decides comes out otherwise with the member's other answer. Every
// row bounded by a period has its case here, so that a row bounded later is held to its reading.
#include <map>
#include <set>

#include "../../../../db/PlotPartsFake.h"
#include "BewertungsFensterFixture.h"
#include "ERBSNKBBW2.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "KennzahlenGrundbesitz.h"
#include "law/LawPeriod.h"
#include "law/Rechtsperiode.h"

// A named namespace: the unity build joins this file with others that have cases of their own.
namespace zeitraum_zeilen {
namespace G = gespeichert;

constexpr int kJa = 1, kNein = 16;  // the stored words of "ja" and "nein"

// What a plot's valuation shows the user: the value, the notes and every figure of its steps.
std::string Fingerabdruck(ERBSNKBBW2& p) {
    std::string s = std::to_string(p.m_Grundstueckswert) + "|" + p.m_FehlenderTabellenwert;
    const bbw2::Ergebnis& r = p.m_Ergebnis;
    std::vector<const std::vector<bewertungsform::Kennzahl<bbw2::Ergebnis>>*> listen = {
        &bewertungsform::PlotBodenKennzahlen(), &bewertungsform::PlotRechtKennzahlen(), &bewertungsform::PlotWertKennzahlen()};
    for (auto* v : bewertungsform::PlotAlleVerfahrensKennzahlen()) listen.push_back(v);
    for (auto* liste : listen)
        for (const auto& k : *liste) s += "|" + std::to_string(k.Wert(r));
    return s;
}

// The plots: a house by the income method (the older rules read its building value, the 2009
// rules its rent), a mixed-use plot, a house by the asset value, and a heritable building right
// of the holder or the owner of the land on the let house.
void Ertragswert(ERBSNKBBW2& p, PlotPartsFake& t, int grundstuecksart) {
    t.gebaeude = {FakeGebaeude{.jahresmiete = 12000,
                               .rnd = 40,
                               .wohnflaeche = 150,
                               .gebaeudeWert = 112500,
                               .art = 1,
                               .bezugsfertig = PtDate(1985, 1, 1),
                               .bebauteFlaeche = 200}};
    t.land = {FakeLand{50000, 500}};
    kvtest::Setze(p.m_ArtDesGrundstuecks, G::ArtDesGrundstuecks::Bebaut);
    kvtest::Setze(p.m_ArtDerBewertung, G::ArtDerBewertung::Ertragswert);
    kvtest::Setze(p.m_Grundstuecksart, grundstuecksart);
}
void Haus(ERBSNKBBW2& p, PlotPartsFake& t) { Ertragswert(p, t, G::Grundstuecksart::EinUndZweifamilienhaus); }
void Mietwohnhaus(ERBSNKBBW2& p, PlotPartsFake& t) { Ertragswert(p, t, G::Grundstuecksart::Mietwohngrundstueck); }
void Gemischt(ERBSNKBBW2& p, PlotPartsFake& t) { Ertragswert(p, t, G::Grundstuecksart::GemischtGenutzt); }
void Sachwert(ERBSNKBBW2& p, PlotPartsFake& t) {
    Haus(p, t);
    t.gebaeude[0].sachwert = 200000;
    t.gebaeude[0].index = 1.5;
    kvtest::Setze(p.m_ArtDerBewertung, G::ArtDerBewertung::Sachwert);
}
void Recht(ERBSNKBBW2& p, PlotPartsFake& t, int fall) {
    Mietwohnhaus(p, t);
    kvtest::Setze(p.m_ArtDesGrundstuecks, G::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
    kvtest::Setze(p.m_SonstigeAngaben, fall);
    kvtest::Setze(p.m_Wohnzwecke, kNein);
    p.m_Pachtzinsen = 1000;
    ERBSNKErbbaurecht& r = p.m_objERBSNKErbbaurecht;
    r.m_ErbbaurechtEndetAm = PtDate(2060, 1, 1);
    r.m_Erbbauzins = 1000;
    kvtest::Setze(r.m_Entschaedigung, kJa);
    kvtest::Setze(r.m_Beseitigungspflicht, kNein);
}
void Inhaber(ERBSNKBBW2& p, PlotPartsFake& t) { Recht(p, t, G::SonstigeAngaben::Erbbaurecht); }
void Eigentuemer(ERBSNKBBW2& p, PlotPartsFake& t) { Recht(p, t, G::SonstigeAngaben::ErbbaurechtBelastet); }

// A row's member (as the form binds it), a plot its answer decides where it is read, and its two
// answers (variante 0 and 1).
struct Lesefall {
    const char* klasse;
    const char* member;
    void (*plot)(ERBSNKBBW2&, PlotPartsFake&);
    void (*setze)(ERBSNKBBW2&, int variante);
};
const Lesefall kZeitraumFaelle[] = {
    // § 146 Abs. 5 BewG a.F.: the surcharge of a house that serves housing alone with at most
    // two dwellings.
    {"ERBSNKBBW2", "m_Wohnzwecke", Haus,
     [](ERBSNKBBW2& p, int v) {
         kvtest::Setze(p.m_MehrAls2Wohnungen, kNein);
         kvtest::Setze(p.m_Wohnzwecke, v ? kJa : kNein);
     }},
    {"ERBSNKBBW2", "m_MehrAls2Wohnungen", Haus,
     [](ERBSNKBBW2& p, int v) {
         kvtest::Setze(p.m_Wohnzwecke, kJa);
         kvtest::Setze(p.m_MehrAls2Wohnungen, v ? kJa : kNein);
     }},
    // § 148 BewG a.F.: the holder's ground rent left undeducted.
    {"ERBSNKBBW2", "m_Erbbaurecht", Inhaber, [](ERBSNKBBW2& p, int v) { kvtest::Setze(p.m_Erbbaurecht, v ? kJa : kNein); }},
    // The use other than housing (the commercial share of a mixed-use plot, the gross rent).
    {"ERBSNKBBW2", "m_NutzflaecheNichtwohnen", Gemischt, [](ERBSNKBBW2& p, int v) { p.m_NutzflaecheNichtwohnen = v ? 120 : 30; }},
    {"ERBSNKBBW2", "m_RohertragNichtwohnen", Mietwohnhaus, [](ERBSNKBBW2& p, int v) { p.m_RohertragNichtwohnen = v ? 6000 : 0; }},
    // The rates entered in place of the law's, from 2023 the valuation board's.
    {"ERBSNKBBW2", "m_BodenwertzinssatzManuell", Mietwohnhaus, [](ERBSNKBBW2& p, int v) { p.m_BodenwertzinssatzManuell = v ? 4.0 : 0; }},
    {"ERBSNKErbbaurecht", "m_LiegenschaftsZinssatzManuell", Eigentuemer,
     [](ERBSNKBBW2& p, int v) { p.m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell = v ? 4.0 : 0; }},
    // The asset value's ratio, from 2023 the board's factor; the board's regional factor.
    {"ERBSNKBBW2", "m_Sachwertfaktor", Sachwert, [](ERBSNKBBW2& p, int v) { p.m_Sachwertfaktor = v ? 0.7 : 0; }},
    {"ERBSNKBBW2", "m_Regionalfaktor", Sachwert, [](ERBSNKBBW2& p, int v) { p.m_Regionalfaktor = v ? 1.2 : 0; }},
    // The reference date of the board's data, with the board's rate entered (and the costs, so
    // that no table figure is named before the data's age).
    {"ERBSNKBBW2", "m_GutachterDatenStichtag", Mietwohnhaus,
     [](ERBSNKBBW2& p, int v) {
         p.m_BodenwertzinssatzManuell = 3.0;
         p.m_Bewirtschaftungskosten = 2000;
         p.m_GutachterDatenStichtag = v ? PtDate(1990, 1, 1) : PtDate();
     }},
    // Anlage 23: the management costs by dwellings.
    {"ERBSNKBBW2", "m_AnzWohnungen", Mietwohnhaus, [](ERBSNKBBW2& p, int v) { p.m_AnzWohnungen = v ? 4 : 1; }},
    // The board's coefficients and factors of the right, and the perpetual right.
    {"ERBSNKErbbaurecht", "m_Erbbaurechtskoeffizient", Inhaber,
     [](ERBSNKBBW2& p, int v) { p.m_objERBSNKErbbaurecht.m_Erbbaurechtskoeffizient = v ? 0.85 : 0; }},
    {"ERBSNKErbbaurecht", "m_Erbbaurechtsfaktor", Inhaber,
     [](ERBSNKBBW2& p, int v) { p.m_objERBSNKErbbaurecht.m_Erbbaurechtsfaktor = v ? 0.85 : 0; }},
    {"ERBSNKErbbaurecht", "m_Erbbaugrundstueckskoeffizient", Eigentuemer,
     [](ERBSNKBBW2& p, int v) { p.m_objERBSNKErbbaurecht.m_Erbbaugrundstueckskoeffizient = v ? 0.85 : 0; }},
    {"ERBSNKErbbaurecht", "m_Erbbaugrundstuecksfaktor", Eigentuemer,
     [](ERBSNKBBW2& p, int v) { p.m_objERBSNKErbbaurecht.m_Erbbaugrundstuecksfaktor = v ? 0.85 : 0; }},
    {"ERBSNKErbbaurecht", "m_Immerwaehrend", Inhaber,
     [](ERBSNKBBW2& p, int v) { kvtest::Setze(p.m_objERBSNKErbbaurecht.m_Immerwaehrend, v ? kJa : kNein); }},
};

// The first day of every law period (before 1996 a day of 1995), and the last days before the
// plot's law changes in 2007, 2009 and 2023.
std::vector<std::pair<law::Periode, PtDate>> Perioden() {
    std::vector<std::pair<law::Periode, PtDate>> v = {{law::Periode::Vor1996, PtDate(1995, 3, 1)},
                                                      {law::Periode::Ab2004, PtDate(2006, 12, 31)},
                                                      {law::Periode::Recht2007, PtDate(2008, 12, 31)},
                                                      {law::Periode::Schulden2020, PtDate(2022, 12, 31)}};
    for (const law::Rechtswechsel& w : law::kRechtswechsel) v.emplace_back(w.periode, PtDate(w.ab.year, w.ab.month, w.ab.day));
    for (const auto& [periode, tag] : v) EXPECT_EQ(law::PeriodeAm(tag, law::LeeresDatum::NeuesRecht), periode) << tag.GetYear();
    return v;
}

// Whether the valuation at `stichtag` reads the member of case `f`: its two answers value the
// plot otherwise.
bool Liest(const Lesefall& f, const PtDate& stichtag) {
    std::string ergebnis[2];
    for (int v = 0; v < 2; ++v) {
        PlotPartsFake teile;
        ERBSNKBBW2 plot;
        plot.SetTeile(&teile);
        plot.m_nAntwortStand = antwort::kStandNullIstOffen;
        plot.m_objERBSNKErbbaurecht.m_nAntwortStand = antwort::kStandNullIstOffen;
        f.plot(plot, teile);
        f.setze(plot, v);
        PtDate d = stichtag;
        plot.Berechnen(d);
        ergebnis[v] = Fingerabdruck(plot);
    }
    return ergebnis[0] != ergebnis[1];
}

using Zeile = std::pair<std::string, std::string>;  // record class, member
Zeile ZeileVon(const bewertungsform::Seite& s, const bewertungsform::Feld& f) { return {s.teil->klasse, f.member.name}; }

class ZeitraumZeilen : public BewertungsFensterTest {
protected:
    // The members the plot's form shows at `stichtag`.
    std::set<Zeile> Gezeigt(const PtDate& stichtag) {
        m_pAlt->m_Besteuerungszeitpunkt = stichtag;
        std::set<Zeile> z;
        const bewertungsform::Form* form = bewertungsform::Finde(ERBSNKBefehl::Grundstueckswert, *m_pApp);
        EXPECT_NE(form, nullptr) << stichtag.GetYear();
        if (!form) return z;
        for (const bewertungsform::Seite& s : form->seiten)
            for (const bewertungsform::Feld& f : s.felder) z.insert(ZeileVon(s, f));
        return z;
    }
};

// The plot's form of each period shows each row of the plot's forms that holds in the period.
TEST_F(ZeitraumZeilen, EachPeriodsPlotFormHasTheRowsOfItsPeriod) {
    for (const auto& [periode, stichtag] : Perioden()) {
        SCOPED_TRACE(std::to_string(stichtag.GetYear()) + "-" + std::to_string(stichtag.GetMonth()));
        const std::set<Zeile> gezeigt = Gezeigt(stichtag);
        for (const bewertungsform::Form* form : bewertungsform::AlleFormen()) {
            if (form->befehl != ERBSNKBefehl::Grundstueckswert) continue;
            for (const bewertungsform::Seite& s : form->seiten)
                for (const bewertungsform::Feld& f : s.felder)
                    if (bewertungsform::Gilt(f, periode)) {
                        EXPECT_TRUE(gezeigt.count(ZeileVon(s, f))) << f.label;
                    }
        }
    }
}

// Every row bounded by a law period is asked where the valuation reads its member, and only there.
TEST_F(ZeitraumZeilen, ABoundedRowIsAskedExactlyWhereTheValuationReadsIt) {
    std::set<Zeile> begrenzt;
    for (const bewertungsform::Form* form : bewertungsform::AlleFormen())
        for (const bewertungsform::Seite& s : form->seiten)
            for (const bewertungsform::Feld& f : s.felder)
                if (f.ab != law::Periode::Vor1996 || f.bis != law::Periode::NachRechtsstand) begrenzt.insert(ZeileVon(s, f));
    std::set<Zeile> mitFall;
    for (const Lesefall& f : kZeitraumFaelle) mitFall.insert({f.klasse, f.member});
    for (const Zeile& z : begrenzt) EXPECT_TRUE(mitFall.count(z)) << z.first << "::" << z.second << ": a bounded row without its case";
    std::map<int, std::set<Zeile>> gezeigt;
    const auto perioden = Perioden();
    for (size_t i = 0; i < perioden.size(); ++i) gezeigt[static_cast<int>(i)] = Gezeigt(perioden[i].second);
    for (const Lesefall& f : kZeitraumFaelle) {
        SCOPED_TRACE(std::string(f.klasse) + "::" + f.member);
        bool jeGelesen = false;
        for (size_t i = 0; i < perioden.size(); ++i) {
            const PtDate& stichtag = perioden[i].second;
            const bool liest = Liest(f, stichtag);
            jeGelesen = jeGelesen || liest;
            EXPECT_EQ(gezeigt[static_cast<int>(i)].count({f.klasse, f.member}) == 1, liest)
                << "reference date " << stichtag.GetDay() << "." << stichtag.GetMonth() << "." << stichtag.GetYear()
                << (liest ? ": read, not asked" : ": asked, not read");
        }
        EXPECT_TRUE(jeGelesen) << "the case's plot does not show its member read in any period";
    }
}

}  // namespace zeitraum_zeilen
