// The shared input hints on plots and farms (see Eingabehinweise.h).
#include "Eingabehinweise.h"

#include <string_view>
#include <utility>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKErbbaurecht.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKNutzungenPacht.h"
#include "ERBSNKRaum.h"
#include "GespeicherteCodes.h"
#include "dervint/StrmFmt.h"

namespace steuercalc {
namespace {

// "1.234 Euro": an amount entered by hand, as the hints name it.
std::string Betragstext(double betrag, const std::string& waehrung) { return StrmFmt(betrag, 1, 0) + " " + waehrung; }

// An amount the user entered, or typed as 0 on purpose (the member's typed-zero flag).
bool EingegebenOderNull(MapBase& rec, const double& wert) { return wert != 0 || rec.GetGetippteNullFlag(&wert) != 0; }

benvar::Status Fehler(int rc) {
    return rc == 0 ? benvar::Status() : benvar::Status::Error(rc, "Ein Datensatz konnte nicht gelesen werden.");
}

// What the plot's first building lacks for the valuation method chosen (only while the value is
// computed, not entered by hand).
void GebaeudeHinweise(const GrundstueckHinweisEingabe& e, GrundstueckHinweisErgebnis& r) {
    namespace g = gespeichert;
    const std::string& os = e.ortStrasse;
    const int art = e.art;
    const int bewertung = e.bewertung;
    const bool ertragOderSach = bewertung == g::ArtDerBewertung::Ertragswert || bewertung == g::ArtDerBewertung::Sachwert;
    // 0 is the code of a building whose kind was not entered (both type tables).
    if (ertragOderSach && art == g::ArtDesGrundstuecks::Bebaut && e.artDerBebauung == g::ArtDerBebauung2009::Keine)
        r.Hinweis(BlattText::ArtDerBebauungFehlt, os);
    // The date of readiness only where the method counts the building's age: a flat valued by
    // comparison (§ 183 BewG) takes its value from comparable sales, without it.
    if (e.bezugsfertigLeer && bewertung != g::ArtDerBewertung::Vergleichswert &&
        (art == g::ArtDesGrundstuecks::Bebaut || art == g::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund))
        r.Hinweis(BlattText::BezugsfertigkeitFehlt, os);
    // The rental residential property is row 2 of the 2009 type table; the 2016 table gives
    // that row to the two-family house (ArtDerBebauung2016::FreistehendesZweifamilienhaus).
    if (bewertung == g::ArtDerBewertung::Sachwert && e.artDerBebauung == g::ArtDerBebauung2009::Mietwohngrundstueck)
        r.Hinweis(BlattText::MietwohnErtragswert);
    // The standard level is asked of the 2007 rules' residential kinds, the rows below the
    // garages of the 2009 table; it is typed with the first flat, so a building without any
    // has none either.
    if (bewertung == g::ArtDerBewertung::Sachwert && e.sachwert2007 && (!e.mitRaum || e.ausstattung == 0) && e.artDerBebauung >= 0 &&
        e.artDerBebauung < g::ArtDerBebauung2009::KleingarageFreistehend)
        r.Hinweis(BlattText::AusstattungFehlt, os);
}

// The heritable building right of a plot of that kind: its end, and the building's share.
void ErbbaurechtHinweise(const GrundstueckHinweisEingabe& e, GrundstueckHinweisErgebnis& r) {
    namespace g = gespeichert;
    if (e.erbbaurechtEndeLeer &&
        (e.sonstigeAngaben == g::SonstigeAngaben::Erbbaurecht || e.sonstigeAngaben == g::SonstigeAngaben::ErbbaurechtBelastet))
        r.Hinweis(e.recht2009 ? BlattText::ErbbaurechtEndeFehlt2009 : BlattText::ErbbaurechtEndeFehlt);
    if (e.erbbaurechtEndeVorStichtag) r.Hinweis(BlattText::ErbbaurechtEndetVorStichtag, e.ortStrasse);
    if (e.gebaeudewertanteilUngenau) {
        r.Hinweis(BlattText::GebaeudewertanteilUngenau);
        r.Hinweis(BlattText::GebaeudewertanteilUngenau2);
    }
}

// Does the kind of plot fit what was entered? One hint at most: the first step that finds a
// misfit decides.
bool ArtPasstNichtZurEingabe(const GrundstueckHinweisEingabe& e) {
    namespace g = gespeichert;
    const int art = e.art;
    if (art != g::ArtDesGrundstuecks::ImZustandDerBebauung) {
        if (e.herstellkostenBSP != 0 || e.herstellkostenFertig != 0 || e.fertigstellungsgrad != 0) return true;
        if (art != g::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund && e.sonstigeAngaben != 0) return true;
    } else if (e.sonstigeAngaben != 0) {
        return true;
    }
    if (e.bewertung != g::ArtDerBewertung::Sonderfall) return e.ansatz != 0;
    // A dated building on land entered as not built-up.
    return art == g::ArtDesGrundstuecks::Unbebaut && e.mitGebaeude && e.gebaeudeDatiert;
}

}  // namespace

GrundstueckHinweisErgebnis GrundstueckHinweise(const GrundstueckHinweisEingabe& e) {
    namespace g = gespeichert;
    GrundstueckHinweisErgebnis r;
    const std::string& os = e.ortStrasse;

    if (e.gemeinerWert && e.verkehrswert == 0) r.Hinweis(BlattText::GemeinerWertOhneWert, os);
    if (e.verkehrswert > e.grundstueckswertCalc) {
        r.Hinweis(BlattText::VerkehrswertUeberGrundbesitzwert, os);
        r.Hinweis(BlattText::VerkehrswertSelbstErmittelt);
    }
    if (e.grundstueckswertManuell == 0 && e.mitGebaeude) GebaeudeHinweise(e, r);
    if (e.art == g::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund) ErbbaurechtHinweise(e, r);

    r.fehlwert = e.fehlenderTabellenwert.empty() ? std::string() : e.fehlenderTabellenwert + " (Grundstück " + os + ")";
    r.fehlwertStelle = r.hinweise.size();
    if (!e.ungueltigeGebaeudeangabe.empty()) r.Hinweis(BlattText::GebaeudeUngueltig, {e.ungueltigeGebaeudeangabe, os});

    if (e.grundstueckswertManuell != 0)
        r.Hinweis(BlattText::GrundstueckswertManuell, {os, Betragstext(e.grundstueckswertManuell, e.waehrung)});
    for (double w : e.bodenrichtwerteManuell) r.Hinweis(BlattText::BodenrichtwertManuell, {os, Betragstext(w, e.waehrung)});

    if (ArtPasstNichtZurEingabe(e)) r.Hinweis(BlattText::GrundstuecksartPasstNicht, os);
    if (e.gebaeude >= 2) r.Hinweis(BlattText::Einlageblatt, os);

    r.mischverfahren = e.bewertung == g::ArtDerBewertung::Mischverfahren && e.art != g::ArtDesGrundstuecks::Unbebaut;
    return r;
}

Beitrag MischverfahrenHinweis(bool mischverfahren, bool abEuro) {
    Beitrag b;
    if (mischverfahren && abEuro) b.Hinweis(BlattText::Mischverfahren);
    return b;
}

Beitrag LaFo2009Hinweise(const LaFo2009HinweisEingabe& e) {
    Beitrag b;
    const bool schluessel = e.gesellschafterNenner != 0 || e.gesellschafterBeteiligungvH != 0;
    if (e.grundbesitzwertManuell != 0)
        b.Hinweis(BlattText::LaFoGrundbesitzwertManuell, {e.ortStrasse, Betragstext(e.grundbesitzwertManuell, e.waehrung)});
    else if (!schluessel && e.gesamthandseigentum != 0)
        b.Hinweis(BlattText::LaFoOhneAufteilungsmassstab, e.ortStrasse);
    else if (schluessel && e.gesamthandseigentum == 0)
        b.Hinweis(BlattText::LaFoOhneGesamthand, e.ortStrasse);
    else if (schluessel && e.verhaeltnisBesatzkapital == 0)
        b.Hinweis(BlattText::LaFoOhneBesatzkapital, e.ortStrasse);
    return b;
}

LaFoAltHinweisErgebnis LaFoAltHinweise(const LaFoAltHinweisEingabe& e) {
    LaFoAltHinweisErgebnis r;
    if (e.grundbesitzwertManuell != 0)
        r.Hinweis(BlattText::LaFoGrundbesitzwertManuell, {e.ortStrasse, Betragstext(e.grundbesitzwertManuell, e.waehrung)});
    if (e.betriebswert) {
        for (const LaFoAltNutzung& n : e.nutzungen) {
            if (r.ende) break;
            if (n.nutzungsart != 13) continue;  // fruit growing
            // Every farm has a fruit-growing line; one without any area is no small area.
            if (n.flaeche > 0 && n.flaeche < 10) r.Hinweis(BlattText::ObstbauBagatell);
            if (n.einzelertragswerte) {
                r.Hinweis(BlattText::EinzelertragswerteDoppelt);
                r.ende = true;
            }
        }
    }
    if (e.gewerblicheTierhaltung) r.Hinweis(BlattText::GewerblicheTierhaltung);
    if (e.gebaeudeAndereZwecke) r.Hinweis(BlattText::GebaeudeAndereZwecke);
    // The texts are put together only for a question left open: most farms have none.
    auto offen = [&](bool ist, std::string_view frage, std::string_view folge) {
        if (!ist) return;
        std::string text(frage);
        text += " in der Anlage Land- und Forstwirtschaft für den Betrieb ";
        text += e.ortStrasse;
        text += ": nicht beantwortet; ";
        text += folge;
        r.fehlendeAngaben.push_back(std::move(text));
    };
    constexpr std::string_view nutzungen = "der Betriebswert ist aus den Nutzungen berechnet";
    offen(e.verpachtetOffen, "Betrieb verpachtet", nutzungen);
    offen(e.einzelertragswertOffen, "Einzelertragswert für den Betriebsteil (§ 142 Abs. 3 BewG a.F.)", nutzungen);
    offen(e.gewerblicheTierhaltungOffen, "Gewerbliche Tierhaltung (§ 51 BewG)", "der Betrieb ist ohne sie bewertet");
    offen(e.gebaeudeAndereZweckeOffen, "Gebäude(-teile) zu anderen Zwecken genutzt", "sie sind im Betrieb bewertet");
    offen(e.wohnteilGemeinerWertOffen, "Niedrigerer gemeiner Wert des Wohnteils nachgewiesen (§ 138 Abs. 4 BewG a.F.)",
          "der Wohnteil ist mit seinem Grundbesitzwert angesetzt");
    for (const std::string& frage : e.wohnZuschlagOffen) offen(true, frage, "der Zuschlag von 20 % ist nicht angesetzt");
    for (const std::string& frage : e.wohnVerbindungOffen) offen(true, frage, ERBSNKBBW20b::kVerbindungOffenFolge);
    offen(e.entschaedigungOffen, "\"Gebäude wird bei Ablauf entschädigt\" (Seite \"Erbbaurecht\"; § 148 Abs. 3 BewG a.F.)",
          "das Gebäude ist als nicht entschädigt auf Erbbaurecht und belastetes Grundstück verteilt");
    return r;
}

benvar::Status LiesGrundstueckHinweisEingabe(ERBSNKBBW2& p, const PtDate& datum, GrundstueckHinweisEingabe& e) {
    e.ortStrasse = p.m_Ort.Str() + " " + p.m_Strasse.Str();
    e.art = p.ArtZahl();
    e.bewertung = p.BewertungZahl();
    e.gemeinerWert = antwort::Ja<&ERBSNKBBW2::m_GemeinerWert>(p);
    e.verkehrswert = p.m_Verkehrswert;
    e.grundstueckswertCalc = p.m_GrundstueckswertCalc;
    e.grundstueckswertManuell = p.m_GrundstueckswertManuell;
    {
        auto gebaeude = p.m_objSetERBSNKGebaeude.Fetch(0);
        if (gebaeude.Lesefehler()) return gebaeude.GetStatus();
        if (gebaeude) {
            e.mitGebaeude = true;
            e.artDerBebauung = gebaeude->Gebaeudeart();
            e.bezugsfertigLeer = gebaeude->m_Bezugsfertig.IsEmpty();
            e.gebaeudeDatiert = gebaeude->m_Bezugsfertig.GetYear() > 0 || gebaeude->m_ZeitpunktErwerb > PtDate();
            // The first room is read only where its standard level is asked.
            if (e.grundstueckswertManuell == 0 && e.bewertung == gespeichert::ArtDerBewertung::Sachwert && e.sachwert2007) {
                auto raum = gebaeude->m_objSetERBSNKRaum.Fetch(0);
                if (raum.Lesefehler()) return raum.GetStatus();
                if (raum) {
                    e.mitRaum = true;
                    e.ausstattung = raum->m_Ausstattung;
                }
            }
        }
    }
    if (e.art == gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund) {
        const ERBSNKErbbaurecht& eb = p.m_objERBSNKErbbaurecht;
        e.erbbaurechtEndeLeer = eb.m_ErbbaurechtEndetAm.IsEmpty() && !eb.IstImmerwaehrend();  // a perpetual right has no end
        // The whole date decides (a right that ended in the months before the taxation date of
        // the same year has ended too); an unknown date cannot tell.
        e.erbbaurechtEndeVorStichtag = eb.m_ErbbaurechtEndetAm.GetYear() != 0 && !datum.IsEmpty() && eb.m_ErbbaurechtEndetAm < datum;
        e.gebaeudewertanteilUngenau =
            (antwort::Ja<&ERBSNKErbbaurecht::m_Entschaedigung>(eb) && eb.m_Erbbaurechtanteil > 0 && eb.m_Erbbaurechtanteil < 100) ||
            (eb.m_AnteilNenner != 0 && eb.m_AnteilZaehler / eb.m_AnteilNenner < 1);
    }
    e.sonstigeAngaben = p.SonstigeZahl();
    e.fehlenderTabellenwert = p.m_FehlenderTabellenwert;
    e.ungueltigeGebaeudeangabe = p.m_UngueltigeGebaeudeangabe;
    e.herstellkostenBSP = p.m_HerstellkostenBSP;
    e.herstellkostenFertig = p.m_HerstellkostenFertig;
    e.fertigstellungsgrad = p.m_Fertigstellungsgrad;
    e.ansatz = p.m_Ansatz;
    int rc = p.m_objSetERBSNKGrundstueck.ForEach([&](ERBSNKGrundstueck& teil) {
        if (wahl::Ist(teil.m_wKorrektur, gespeichert::Bodenwertermittlung::VonHand))
            e.bodenrichtwerteManuell.push_back(teil.m_BodenrichtwertManuell);
    });
    if (rc == 0) rc = p.m_objSetERBSNKGebaeude.ForEach([&](ERBSNKGebaeude&) { ++e.gebaeude; });
    return Fehler(rc);
}

void LiesLaFo2009HinweisEingabe(ERBSNKBBW202009& f, LaFo2009HinweisEingabe& e) {
    e.ortStrasse = f.m_Ort.Str() + " " + f.m_Strasse.Str();
    e.grundbesitzwertManuell = f.m_GrundbesitzwertManuell;
    e.gesellschafterNenner = f.m_GesellschafterNenner;
    e.gesellschafterBeteiligungvH = f.m_GesellschafterBeteiligungvH;
    e.gesamthandseigentum = f.m_Gesamthandseigentum;
    e.verhaeltnisBesatzkapital = f.m_VerhaeltnisBesatzkapital;
}

benvar::Status LiesLaFoAltHinweisEingabe(ERBSNKBBW20& f, LaFoAltHinweisEingabe& e) {
    e.ortStrasse = f.m_Ort.Str() + " " + f.m_Strasse.Str();
    e.grundbesitzwertManuell = f.m_GrundbesitzwertManuell;
    e.betriebswert = EingegebenOderNull(f, f.m_Betriebswert);
    int rc = 0;
    if (e.betriebswert) {
        rc = f.m_objSetERBSNKNutzungenPacht.ForEach([&](ERBSNKNutzungenPacht& n) {
            e.nutzungen.push_back({n.m_nNutzungsart, n.m_FlaecheVerpachtet + n.m_FlaecheEigenSelbst + n.m_FlaecheZupacht,
                                   EingegebenOderNull(n, n.m_FlaecheEigenSelbstEMZ) || EingegebenOderNull(n, n.m_FlaecheVerpachtetEMZ) ||
                                       EingegebenOderNull(n, n.m_FlaecheZupachtEMZ)});
        });
    }
    e.gewerblicheTierhaltung = antwort::Ja<&ERBSNKBBW20::m_GewerbTierhaltung>(f);
    e.gebaeudeAndereZwecke = antwort::Ja<&ERBSNKBBW20::m_GebaeudeAndereZwecke>(f);
    // A value typed by hand is the user's valuation: the form's questions decide nothing then.
    if (f.m_GrundbesitzwertManuell != 0) return Fehler(rc);
    // Let out or valued by a single yield value: either "ja" decides, else each open one is named
    // (the valuation reads both, ERBSNKBBW20::BetriebswertLesen).
    if (!antwort::Ja<&ERBSNKBBW20::m_Verpachtet>(f) && !antwort::Ja<&ERBSNKBBW20::m_Einzelertragswert>(f)) {
        e.verpachtetOffen = !antwort::Beantwortet<&ERBSNKBBW20::m_Verpachtet>(f);
        e.einzelertragswertOffen = !antwort::Beantwortet<&ERBSNKBBW20::m_Einzelertragswert>(f);
    }
    e.gewerblicheTierhaltungOffen = !antwort::Beantwortet<&ERBSNKBBW20::m_GewerbTierhaltung>(f);
    e.gebaeudeAndereZweckeOffen = !antwort::Beantwortet<&ERBSNKBBW20::m_GebaeudeAndereZwecke>(f);
    // The dwellings' fair market value decides only where one below the value is typed and no
    // value is typed by hand (lafo::GegenstandswertAlt).
    const ERBSNKBBW20b& wohnteil = f.m_objERBSNKBBW20b;
    e.wohnteilGemeinerWertOffen = wohnteil.m_Verkehrswert != 0 && wohnteil.m_Verkehrswert < f.m_Grundbesitzwert &&
                                  !antwort::Beantwortet<&ERBSNKBBW20b::m_GemeinerWert>(wohnteil);
    e.wohnZuschlagOffen = f.m_ZuschlagOffen;
    e.wohnVerbindungOffen = f.m_VerbindungOffen;
    e.entschaedigungOffen = f.m_EntschaedigungOffen;
    return Fehler(rc);
}

}  // namespace steuercalc
