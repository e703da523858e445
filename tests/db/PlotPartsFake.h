// Buildings, land parts and outdoor facilities given directly to a plot's valuation, so that a
// test states the figures the plot's parts deliver and works the plot's value out by hand.
#pragma once
#include <string>
#include <vector>

#include "ERBSNKBBW2Teile.h"

struct FakeGebaeude {
    double jahresmiete = 0;  // average annual rent
    int rnd = 0;             // remaining useful life (2009 and 2016 rules)
    long wohnflaeche = 0;
    double gebaeudeWert = 0;  // older income rules
    double wertanteil = 0;    // value less age reduction (mixed method)
    double sachwert = 0;      // asset value (2009 and 2016 rules)
    double index = 0;         // building-price index
    int art = 0;
    double bodenrichtwert = 0;
    double wertzahlManuell = 0;
    PtDate bezugsfertig{};
    long bebauteFlaeche = 0;
    std::vector<double> sonderfaelle{};
    long nichtwohnflaeche = 0;              // usable area of the rooms not for housing
    bool nutzungAngegeben = false;          // a room says whether it serves housing
    double nichtwohnmiete = 0;              // annual rent of the rooms not for housing (within jahresmiete)
    long ohneAngabeFlaeche = 0;             // area of the rooms that do not say it (within wohnflaeche)
    std::vector<std::string> ohneAngabe{};  // those rooms, as the form names them
};

struct FakeLand {
    double bodenwert = 0;
    long flaeche = 0;
    int korrektur = 0;
};

struct FakeAnlage {
    int art = 0;
    int baujahr = 0;
    double groesse = 0;
};

class PlotPartsFake : public ERBSNKBBW2Teile {
public:
    std::vector<FakeGebaeude> gebaeude;
    std::vector<FakeLand> land;
    std::vector<FakeAnlage> anlagen;
    int preis2009 = 0, preis2016 = 0;  // unit price of every facility kind
    int berechnet = 0;                 // buildings computed

    int GebaeudeAnzahl() override { return static_cast<int>(gebaeude.size()); }
    void GebaeudeBerechnen(int, const PtDate&, law::Periode) override { ++berechnet; }
    double GetAvgJahresmiete2007(int i) override { return gebaeude[i].jahresmiete; }
    int GetRestnutzungsdauer2009(int i, const PtDate&) override { return gebaeude[i].rnd; }
    int GetRestnutzungsdauer2016(int i, const PtDate&) override { return gebaeude[i].rnd; }
    long WohnFlaecheGesamt(int i) override { return gebaeude[i].wohnflaeche; }
    long NichtwohnFlaeche(int i) override { return gebaeude[i].nichtwohnflaeche; }
    bool NutzungAngegeben(int i) override { return gebaeude[i].nutzungAngegeben; }
    double NichtwohnJahresmiete(int i) override { return gebaeude[i].nichtwohnmiete; }
    long OhneNutzungsangabeFlaeche(int i) override { return gebaeude[i].ohneAngabeFlaeche; }
    std::vector<std::string> RaeumeOhneNutzungsangabe(int i) override { return gebaeude[i].ohneAngabe; }
    double GetGebaeudeWert(int i, const PtDate&) override { return gebaeude[i].gebaeudeWert; }
    double GetGebaeudewertanteil(int i, const PtDate&) override { return gebaeude[i].wertanteil; }
    double GetGebaeudeSachwert2009(int i, const PtDate&, const double&, const long&, const PtDate&) override {
        return gebaeude[i].sachwert;
    }
    double GetGebaeudeSachwert2016(int i, const PtDate&, const double&, const long&, const PtDate&) override {
        return gebaeude[i].sachwert;
    }
    double GetBaupreisindex(int i, const PtDate&) override { return gebaeude[i].index; }
    int ArtDerBebauung(int i) override { return i < GebaeudeAnzahl() ? gebaeude[i].art : 0; }
    double Bodenrichtwert(int i) override { return gebaeude[i].bodenrichtwert; }
    double WertzahlManuell(int i) override { return gebaeude[i].wertzahlManuell; }
    PtDate Bezugsfertig(int i) override { return i < GebaeudeAnzahl() ? gebaeude[i].bezugsfertig : PtDate(); }
    long BebauteFlaeche(int i) override { return gebaeude[i].bebauteFlaeche; }
    std::vector<double> SonderfallWerte(int i) override { return gebaeude[i].sonderfaelle; }

    int GrundstueckAnzahl() override { return static_cast<int>(land.size()); }
    void GrundstueckBerechnen(int, const PtDate&) override {}
    double Bodenwert(int i) override { return land[i].bodenwert; }
    double BodenwertUngerundet(int i) override { return land[i].bodenwert; }
    bool BodenwertVonHand(int i) override { return land[i].korrektur == 4; }
    long Grundstuecksflaeche(int i) override { return land[i].flaeche; }

    int AussenanlagenAnzahl() override { return static_cast<int>(anlagen.size()); }
    int AussenanlageArt(int i) override { return anlagen[i].art; }
    int AussenanlageBaujahr(int i) override { return anlagen[i].baujahr; }
    double AussenanlageGroesse(int i) override { return anlagen[i].groesse; }
    int AussenanlagePreis(int, bool regeln2016) override { return regeln2016 ? preis2016 : preis2009; }
};
