// What the plot valuation asks of the records a plot owns: its buildings, land parts and outdoor
// facilities, each by its position in the plot's set. The plot's own sets answer by default; the
// valuation itself only sees this view, so it reads the same whether the parts come from the file
// or are given directly.
#pragma once
#include <string>
#include <vector>

#include "law/LawPeriod.h"
#include "odb/PtDate.h"

class ERBSNKBBW2Teile {
public:
    virtual ~ERBSNKBBW2Teile() = default;

    // Buildings, in set order.
    virtual int GebaeudeAnzahl() = 0;
    // The building computes itself under the law of `recht`: the 2009 law, the 2007 law or older.
    virtual void GebaeudeBerechnen(int i, const PtDate& stichtag, law::Periode recht) = 0;
    virtual double GetAvgJahresmiete2007(int i) = 0;
    virtual int GetRestnutzungsdauer2009(int i, const PtDate& stichtag) = 0;
    virtual int GetRestnutzungsdauer2016(int i, const PtDate& stichtag) = 0;
    virtual long WohnFlaecheGesamt(int i) = 0;
    // Usable area of the building's rooms not for housing.
    virtual long NichtwohnFlaeche(int) { return 0; }
    // Annual rent of those rooms (the rent the building's rent applies, unrounded).
    virtual double NichtwohnJahresmiete(int) { return 0; }
    // Whether a room of the building says whether it serves housing ("Dient Wohnzwecken"); rooms
    // stored before the choice existed do not.
    virtual bool NutzungAngegeben(int) { return false; }
    // Rooms with an area or a rent that do not say whether they serve housing, named as the
    // building choice of the form shows them ("1.3 Wohnung/Raum: EG Laden"), and their area,
    // which WohnFlaecheGesamt holds too.
    virtual std::vector<std::string> RaeumeOhneNutzungsangabe(int) { return {}; }
    virtual long OhneNutzungsangabeFlaeche(int) { return 0; }
    virtual double GetGebaeudeWert(int i, const PtDate& stichtag) = 0;
    virtual double GetGebaeudewertanteil(int i, const PtDate& stichtag) = 0;
    virtual double GetGebaeudeSachwert2009(int i, const PtDate& stichtag, const double& bodenwert, const long& bebauteFlaeche,
                                           const PtDate& zweitesDatum) = 0;
    // Ages by `stichtag`, the price index by `indexStichtag`.
    virtual double GetGebaeudeSachwert2016(int i, const PtDate& stichtag, const double& bodenwert, const long& bebauteFlaeche,
                                           const PtDate& indexStichtag) = 0;
    virtual double GetBaupreisindex(int i, const PtDate& stichtag) = 0;
    virtual int ArtDerBebauung(int i) = 0;
    // The type as the list of the rules `regeln2016` numbers it (entries of the other form's list
    // mapped by meaning), and whether it has a counterpart there with its caption as entered.
    // Parts given directly are entered in the list of the rules asked.
    virtual int ArtNachRegeln(int i, bool /*regeln2016*/) { return ArtDerBebauung(i); }
    virtual bool ArtZugeordnet(int /*i*/, bool /*regeln2016*/) { return true; }
    virtual std::string ArtBezeichnung(int /*i*/) { return {}; }
    virtual double Bodenrichtwert(int i) = 0;
    virtual double WertzahlManuell(int i) = 0;
    virtual PtDate Bezugsfertig(int i) = 0;
    virtual long BebauteFlaeche(int i) = 0;
    // m_GebaeudewertBZP of the building's special cases, in set order.
    virtual std::vector<double> SonderfallWerte(int i) = 0;

    // Land parts, in set order; computed before they are read.
    virtual int GrundstueckAnzahl() = 0;
    virtual void GrundstueckBerechnen(int i, const PtDate& stichtag) = 0;
    virtual double Bodenwert(int i) = 0;
    virtual double BodenwertUngerundet(int i) = 0;
    // Whether the land value of part i is one the user determined (its choice read as declared).
    virtual bool BodenwertVonHand(int i) = 0;
    virtual long Grundstuecksflaeche(int i) = 0;

    // Outdoor facilities, in set order, with the unit prices of their kind (whole euros; the
    // 2009 and the 2016 price column of the outdoor-facility price table).
    virtual int AussenanlagenAnzahl() = 0;
    virtual int AussenanlageArt(int i) = 0;
    virtual int AussenanlageBaujahr(int i) = 0;
    virtual double AussenanlageGroesse(int i) = 0;
    virtual int AussenanlagePreis(int art, bool regeln2016) = 0;
};
