// The plot valuation's stages: plain figures in, plain figures out, so that each step can be
// checked against the law by itself. The methods themselves stay with the record.
#include "ERBSNKBBW2Stufen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ERBSNKBBW2Bewertung.h"
#include "ERBSNKRunden.h"
#include "GespeicherteCodes.h"

namespace bbw2 {

Recht RechtFuer(law::Periode periode) {
    Recht r;
    r.periode = periode;
    r.r2009 = periode >= law::Periode::Recht2009;
    r.r2007 = !r.r2009 && periode >= law::Periode::Recht2007;
    r.regeln2016 = periode >= law::Periode::Bewertung2016;
    r.regeln2023 = periode >= law::Periode::Bewertung2023;
    return r;
}

double Fertigstellungsgrad(double kostenBisStichtag, double kostenFertig) {
    if (kostenFertig == 0) return 0;
    return Endlich(kostenBisStichtag / kostenFertig * 100);
}

void GebaeudeSumme::Hinzu(const GebaeudeZeile& g) {
    jahresmiete += g.jahresmiete;
    gewichtet += g.restnutzungsdauer * g.jahresmiete;
    wohnflaeche += g.wohnflaeche;
    nichtwohnflaeche += g.nichtwohnflaeche;
    nichtwohnmiete += g.nichtwohnmiete;
    nutzungAngegeben = nutzungAngegeben || g.nutzungAngegeben;
    ohneAngabeFlaeche += g.ohneAngabeFlaeche;
    ohneAngabe.insert(ohneAngabe.end(), g.ohneAngabe.begin(), g.ohneAngabe.end());
    ++anzahl;
    restnutzungSumme += g.restnutzungsdauer;
}

int GebaeudeSumme::Restnutzungsdauer() const {
    if (jahresmiete == 0) return 0;
    return static_cast<int>(TAbRunden(gewichtet / jahresmiete));
}

int GebaeudeSumme::RestnutzungsdauerUngewichtet() const { return anzahl > 0 ? restnutzungSumme / anzahl : 0; }

namespace {
std::string Zahl(double v, int stellen) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", stellen, v);
    // German digits: a comma before the decimals, points between the thousands.
    std::string s = text;
    const size_t komma = s.find('.');
    std::string ganz = s.substr(0, komma), rest = komma == std::string::npos ? "" : "," + s.substr(komma + 1);
    const bool minus = !ganz.empty() && ganz[0] == '-';
    if (minus) ganz.erase(0, 1);
    for (int i = static_cast<int>(ganz.size()) - 3; i > 0; i -= 3) ganz.insert(static_cast<size_t>(i), ".");
    return (minus ? "-" : "") + ganz + rest;
}
constexpr double kCent = 0.005;
}  // namespace

Nutzung NutzungBestimmen(const NutzungEingabe& e) {
    Nutzung n;
    // Rooms without answer were counted as housing, as before the question existed; where the
    // kind of plot leaves the use open they are neither.
    n.wohnflaeche = e.wohnflaecheRaeume - (e.gemischtOderGeschaeft ? e.ohneAngabeFlaeche : 0);
    if (e.gemischtOderGeschaeft) n.ohneAngabe = e.ohneAngabe;

    n.flaeche = e.flaecheWerte > 0 ? e.flaecheWerte : e.flaecheRaeume;
    n.flaecheVonWerte = e.flaecheWerte > 0 && std::abs(e.flaecheWerte - e.flaecheRaeume) >= 0.5;
    if (e.flaecheWerte > 0 && e.flaecheRaeume > 0 && n.flaecheVonWerte)
        n.widersprueche.push_back("Nutzfläche der Nichtwohnnutzung widersprüchlich: Seite \"Werte\" " + Zahl(e.flaecheWerte, 0) +
                                  " m², Räume \"nicht zu Wohnzwecken\" (Einlageblatt Grundstückswert, Seite \"Wohnung/Raum\") " +
                                  Zahl(e.flaecheRaeume, 0) +
                                  " m²; angesetzt die der Seite \"Werte\". Bitte eine der beiden Angaben berichtigen; der "
                                  "Grundstückswert ist vorläufig.");

    n.miete = e.mieteWerte > 0 ? e.mieteWerte : e.mieteRaeume;
    n.mieteVonWerte = e.mieteWerte > 0 && std::abs(e.mieteWerte - e.mieteRaeume) >= kCent;
    if (e.mieteWerte > 0 && e.mieteRaeume > 0 && n.mieteVonWerte)
        n.widersprueche.push_back("Rohertrag der Nichtwohnnutzung widersprüchlich: Seite \"Werte\" " + Zahl(e.mieteWerte, 2) +
                                  " EUR, Miete der Räume \"nicht zu Wohnzwecken\" (Einlageblatt Grundstückswert, Seite \"Miete\") " +
                                  Zahl(e.mieteRaeume, 2) +
                                  " EUR im Jahr; angesetzt der der Seite \"Werte\". Bitte eine der beiden Angaben berichtigen; der "
                                  "Grundstückswert ist vorläufig.");
    n.anteilAusFlaechen = (e.raeumeAngegeben || e.flaecheWerte > 0) && n.wohnflaeche + n.flaeche > 0;
    // The rooms' gross rent holds their rooms of other use; the page's rent stands in their place.
    n.rohertragZuschlag = n.miete - e.mieteRaeume;
    n.mieteBekannt = n.miete > 0 || (e.raeumeAngegeben && e.ohneAngabe.empty());
    // Other use with an area bears a rent, the usual one where none is agreed (§ 186 Abs. 2):
    // none anywhere is an entry missing, never a rent of 0.
    if (n.mieteBekannt && n.miete == 0 && n.flaeche > 0)
        n.ohneMiete = "Fehlende Angabe: Rohertrag der Nichtwohnnutzung. " + Zahl(n.flaeche, 0) +
                      " m² dienen nicht Wohnzwecken, ohne Miete: bitte bei den Räumen \"nicht zu Wohnzwecken\" "
                      "(Einlageblatt Grundstückswert, Seite \"Miete\") oder auf der Seite \"Werte\" (\"Rohertrag der "
                      "Nichtwohnnutzung\") angeben (§ 186 BewG); der Grundstückswert ist vorläufig.";
    return n;
}

Zinssaetze MitEingegebenenZinssaetzen(Zinssaetze gesetz, double liegenschaftEingegeben, double erbbaurechtEingegeben) {
    if (erbbaurechtEingegeben != 0) gesetz.erbbaurecht = erbbaurechtEingegeben;
    if (liegenschaftEingegeben != 0) gesetz.liegenschaft = liegenschaftEingegeben;
    return gesetz;
}

void BodenSumme::Hinzu(const BodenZeile& b) {
    bodenwert += b.bodenwert;
    if (b.manuell) manuell += b.bodenwert;
    flaeche += b.flaeche;
    if (b.flaeche != 0) {
        const double jeQm = b.ungerundet / b.flaeche;
        if (jeQm > richtwertMax) richtwertMax = jeQm;
    }
}

double BodenwertWohnteilLuF(double bodenwert, long flaeche, double wohnteilFlaeche) {
    if (wohnteilFlaeche > 0 && flaeche > 5 * wohnteilFlaeche) return Endlich(5 * wohnteilFlaeche * bodenwert / flaeche);
    return bodenwert;
}

namespace {

Verfahren BebautesVerfahren(const VerfahrenEingabe& e) {
    namespace B = gespeichert::ArtDerBewertung;
    switch (e.artDerBewertung) {
        case B::Ertragswert:
            return e.recht.r2009 ? Verfahren::Ertragswert2009 : Verfahren::ErtragswertAlt;
        case B::Sonderfall:
            return Verfahren::Sonderfall;
        case B::Mischverfahren:
            // The mixed method ends with 2001; an empty date is the 2009 law here as everywhere,
            // so it takes the special-case method.
            return e.recht.periode >= law::Periode::Euro ? Verfahren::Sonderfall : Verfahren::Mischverfahren;
        case B::Vergleichswert:
            return Verfahren::Vergleichswert;
        case B::Sachwert:
            return e.recht.regeln2016 ? Verfahren::Sachwert2016 : Verfahren::Sachwert2009;
        default:
            return Verfahren::Keins;  // OhneVervielfaeltiger and unknown methods add nothing
    }
}

// The right and the plots it burdens: one row per case, the method by the law of the valuation
// date. Before 2009 the building on foreign land is valued as a heritable building right, and the
// land carrying it as encumbered land.
struct RechtVerfahrenZeile {
    int sonstigeAngaben;
    Verfahren ab2023, ab2009, ab2007, davor;
};
constexpr RechtVerfahrenZeile kRechtVerfahren[] = {
    {gespeichert::SonstigeAngaben::Erbbaurecht, Verfahren::Erbbaurecht2023, Verfahren::Erbbaurecht2009, Verfahren::Erbbaurecht2007,
     Verfahren::ErbbaurechtAlt},
    {gespeichert::SonstigeAngaben::GebaeudeAufFremdemGrund, Verfahren::FremderGrund2023, Verfahren::FremderGrund2009,
     Verfahren::Erbbaurecht2007, Verfahren::ErbbaurechtAlt},
    {gespeichert::SonstigeAngaben::ErbbaurechtBelastet, Verfahren::Erbbaugrundstueck2023, Verfahren::ErbbaurechtBelastet2009,
     Verfahren::ErbbaurechtBelastet2007, Verfahren::ErbbaurechtBelastetAlt},
    {gespeichert::SonstigeAngaben::FremdesGebaeudeBelastet, Verfahren::FremdesGebaeude2023, Verfahren::FremdesGebaeude2009,
     Verfahren::ErbbaurechtBelastet2007, Verfahren::ErbbaurechtBelastetAlt},
};

Verfahren RechtVerfahren(const VerfahrenEingabe& e) {
    const Recht& r = e.recht;
    for (const RechtVerfahrenZeile& z : kRechtVerfahren)
        if (z.sonstigeAngaben == e.sonstigeAngaben) return r.regeln2023 ? z.ab2023 : r.r2009 ? z.ab2009 : r.r2007 ? z.ab2007 : z.davor;
    return Verfahren::Keins;
}

}  // namespace

Verfahren VerfahrenWaehlen(const VerfahrenEingabe& e) {
    namespace A = gespeichert::ArtDesGrundstuecks;
    // Without the kind of plot the method finds no value: any kind assumed would take the rates
    // of another kind.
    if (e.ohneGrundstuecksart) return Verfahren::Keins;
    switch (e.artDesGrundstuecks) {
        case A::Unbebaut:
            return Verfahren::Unbebaut;
        case A::Bebaut:
            return BebautesVerfahren(e);
        case A::ImZustandDerBebauung:
            return e.recht.r2009 ? Verfahren::InBebauung2009 : Verfahren::InBebauungAlt;
        case A::ErbbaurechtOderFremderGrund:
            return RechtVerfahren(e);
        default:
            return Verfahren::Keins;
    }
}

bool BodenwertZu70Prozent(const VerfahrenEingabe& e) {
    namespace A = gespeichert::ArtDesGrundstuecks;
    namespace B = gespeichert::ArtDerBewertung;
    if (e.ohneGrundstuecksart) return false;
    if (e.artDesGrundstuecks == A::Bebaut) return e.artDerBewertung == B::Sonderfall || e.artDerBewertung == B::Mischverfahren;
    return e.artDesGrundstuecks == A::ErbbaurechtOderFremderGrund && e.artDerBewertung == B::Sonderfall;
}

double Grundstueckswert(double berechnet, double manuell, const Recht& recht) {
    double einheit = 1;
    if (!recht.r2009) einheit = recht.periode >= law::Periode::Euro ? 500 : 1000;
    const double wert = TAbRundenAuf(manuell != 0 ? manuell : berechnet, einheit);
    if (recht.regeln2023 && manuell == 0 && wert < 0) return 0;
    return wert;
}

double WertFuerGegenstand(const GegenstandEingabe& e) {
    double wert = e.grundstueckswert;
    // A proven lower fair market value (§ 198 BewG) counts only without a hand-entered value.
    if (e.gemeinerWertNachgewiesen && e.manuell == 0 && e.berechnet > e.verkehrswert) wert = e.verkehrswert;
    // The value is found for the whole plot and divided by the shares (§ 3 BewG); the shares are
    // not cut again, and the estate item divides to whole euros itself.
    if (e.plot.nenner != 0) wert = wert * e.plot.zaehler / e.plot.nenner;
    if (e.mitKopf) {
        if (e.kopf.nenner != 0)
            wert = e.kopf.zaehler * wert / e.kopf.nenner;
        else if (e.kopf.prozent != 0)
            wert = e.kopf.prozent * wert / 100;
    }
    // A plot is never a debt of the estate: a value below 0 (a ground rent above the land-value
    // interest) reaches the item as 0.
    if (wert < 0) wert = 0;
    return Endlich(wert);
}

Aufteilung2023 RohertragAufteilen2023(const Aufteilung2023Eingabe& e) {
    Aufteilung2023 a;
    double nichtwohnen = e.nichtwohnenEingegeben;
    if (nichtwohnen == 0) nichtwohnen = e.nichtwohnmieteRaeume;
    if (nichtwohnen == 0 && e.nichtwohnenBekannt) {
        // every room says its use and none is of other use: all housing
    } else if (nichtwohnen == 0 && e.gemischtGenutzt && e.gewerbeanteil > 0) {
        nichtwohnen = e.rohertrag * e.gewerbeanteil / 100;
        a.nachGewerbeanteil = true;
    } else if (nichtwohnen == 0 && e.geschaeftsgrundstueck) {
        nichtwohnen = e.rohertrag;
    }
    a.nichtwohnen = std::clamp(nichtwohnen, 0.0, e.rohertrag);
    a.wohnen = e.rohertrag - a.nichtwohnen;
    return a;
}

Kosten2023 Bewirtschaftungskosten2023(const Kosten2023Eingabe& e) {
    Kosten2023 k;
    const law::Bewirtschaftungsbetraege& b = e.betraege;
    k.kosten = e.garagen * b.instandhaltungGarage;
    if (e.aufteilung.wohnen > 0) {
        if (e.wohnungen <= 0) k.fehlend.push_back("Anzahl der Wohnungen für die Verwaltungskosten (Anlage 23 BewG) nicht angegeben");
        if (e.wohnflaeche <= 0) k.fehlend.push_back("Wohnfläche für die Instandhaltungskosten (Anlage 23 BewG) nicht angegeben");
        k.kosten += std::max(e.wohnungen, 0) * b.verwaltungWohnung + e.garagen * b.verwaltungGarage + e.wohnflaeche * b.instandhaltungQm +
                    e.aufteilung.wohnen * law::kMietausfallWohnen / 100;
    }
    if (e.aufteilung.nichtwohnen > 0) {
        // The area entered on the page, else that of the rooms marked not for housing.
        const double flaeche = e.nutzflaecheNichtwohnen > 0 ? e.nutzflaecheNichtwohnen : e.nichtwohnflaecheRaeume;
        if (flaeche <= 0) k.fehlend.push_back("Nutzfläche für die Instandhaltungskosten (Anlage 23 BewG) nicht angegeben");
        k.kosten += e.aufteilung.nichtwohnen * (law::kVerwaltungNichtwohnen + law::kMietausfallNichtwohnen) / 100 +
                    flaeche * b.instandhaltungQm * law::InstandhaltungsanteilNichtwohnen(e.gruppeAnlage24);
    }
    return k;
}

BodenwertanteilErbbaurecht BodenwertanteilErbbaurecht2009(double bodenwert, double zinsProzent, double erbbauzins, int restlaufzeit) {
    const double zins = bodenwert * zinsProzent / 100;
    BodenwertanteilErbbaurecht b;
    b.vervielfaeltiger = Vervielfaeltiger(zinsProzent, restlaufzeit);
    b.anteil = b.vervielfaeltiger * (zins - erbbauzins);
    return b;
}

double GebaeudewertanteilEnde2009(double gebaeudewertEnde, double zinsProzent, int restlaufzeit, double entschaedigterAnteil) {
    return Abzinsungsfaktor(zinsProzent, restlaufzeit) * gebaeudewertEnde * (1.0 - entschaedigterAnteil);
}

Erbbaugrundstueck Erbbaugrundstueck2009(double bodenwert, double zinsProzent, double erbbauzins, int restlaufzeit) {
    Erbbaugrundstueck e;
    e.abzinsung = Abzinsungsfaktor(zinsProzent, restlaufzeit);
    e.boden = e.abzinsung * bodenwert;
    e.zinsen = Vervielfaeltiger(zinsProzent, restlaufzeit) * erbbauzins;
    e.summe = e.boden + e.zinsen;
    return e;
}

}  // namespace bbw2
