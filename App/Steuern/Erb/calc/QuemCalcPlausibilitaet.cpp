// The plausibility hints written before the first acquirer, and the recomputation of the claims,
// benefits and valuation annexes at the taxation date that goes with them: the main return's
// entries, claims and benefits valued by hand or not at all, the business statements, the plots
// of land, the farms under both laws.
#include <functional>
#include <string>
#include <unordered_set>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKEW2009.h"
#include "ERBSNKErbbaurecht.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKNutzungenPacht.h"
#include "ERBSNKRaum.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt12Rechnen.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "GespeicherteCodes.h"
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "QuemCalcZeilen.h"
#include "law/Rechtsperiode.h"

namespace {
const char* S() { return quemcalc::Text(31381); }

std::string Ersetze(std::string text, const std::string& was, const std::string& durch) {
    for (size_t p = 0; (p = text.find(was, p)) != std::string::npos; p += durch.size()) text.replace(p, was.size(), durch);
    return text;
}

// An amount the user entered, or typed as 0 on purpose (the member's typed-zero flag).
bool EingegebenOderNull(MapBase& rec, const double& wert) { return wert != 0 || rec.GetGetippteNullFlag(&wert) != 0; }
}  // namespace

void CQuemCalcLauf::Plausibilitaet() {
    if (s.datum.IsEmpty()) {
        d.Hinweis(quemcalc::Text(31325), "ÜberschriftFett");
        // Decided once for the whole run: without a date of death the law in force since 2010
        // is applied in every stage.
        d.Hinweis("Ohne Todestag wird die Steuer nach dem ab 2010 geltenden Recht berechnet.", "ÜberschriftFett");
    }
    if (s.optionRecht2009 == 1) d.Hinweis("Berechnung wurde nach neuem Recht mit alten Freibeträgen durchgeführt", "ÜberschriftFett");
    if (anteilSumme - 100 > 0.001)
        d.Hinweis(std::string(quemcalc::Text(31305)) + S(), "ÜberschriftFett");
    else if (anteilSumme - 100 < -0.001)
        d.Hinweis(std::string(quemcalc::Text(31365)) + S(), "ÜberschriftFett");
    std::string wort;
    if (ehegatten >= 2) wort = "mehr als einmal 'Ehegatte'";
    if (partner >= 2) wort = "mehr als einmal 'Lebenspartner'";
    if (ehegatten >= 1 && partner >= 1) wort = "sowohl 'Ehegatte' als auch 'Lebenspartner'";
    if (!wort.empty()) d.Hinweis(Ersetze(quemcalc::Text(31369), "%1", wort) + S(), "ÜberschriftFett");

    if (st1) {
        if (st1->m_bTestament && st1->m_Testamentgericht.IsEmpty()) d.Hinweis(std::string(quemcalc::Text(31371)) + S());
        if ((st1->m_bVollstrecker || st1->m_bNachlasspfleger || st1->m_bNachlassverwalter) && st1->m_DritterAnschrift.IsEmpty()) {
            const char* wer = st1->m_bVollstrecker      ? "Testamentvollstrecker"
                              : st1->m_bNachlasspfleger ? "Nachlasspfleger"
                                                        : "Nachlassverwalter";
            d.Hinweis(Ersetze(quemcalc::Text(31373), "%1", wer) + S());
        }
        if (st1->m_bErbschein && st1->m_Erbscheingericht.IsEmpty()) d.Hinweis(std::string(quemcalc::Text(31363)) + S());
        if ((st1->m_Erbengemeinschaft || st1->m_Guetergemeinschaft) && st1->m_Vorerblasser1.IsEmpty())
            d.Hinweis(
                Ersetze(quemcalc::Text(31375), "%1", st1->m_Erbengemeinschaft ? "Erbengemeinschaft" : "fortgesetzer Gütergemeinschaft") +
                S());
        if ((st1->m_Vorerbe || st1->m_Vorvermaechtnis) && st1->m_Vorerblasser2.IsEmpty())
            d.Hinweis(Ersetze(quemcalc::Text(31377), "%1", st1->m_Vorerbe ? "Vorerbe" : "Vorvermächtnisnehmer") + S());
        if (st1->m_bSchliessfach && st1->m_Geldinstitut.IsEmpty()) d.Hinweis(std::string(quemcalc::Text(31379)) + S());
    }

    HinweiseBetriebsvermoegen2009Vorab();

    // Claims, loans, recurring benefits and other liabilities are valued anew at the date.
    auto kapFord = [&](ERBSNKKapFordSet& set) {
        Walk<ERBSNKKapFord>(set, [&](ERBSNKKapFord& k) {
            k.Calc(s.datum);
            if (!k.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // its item could not be read
            if (k.m_WertManuell != 0)
                d.Hinweis(std::string(quemcalc::Text(31355)) + k.m_Bezeichnung.Str() + ": " + d.Betragstext(k.m_WertManuell));
            if (k.m_bTabellenwertFehlt) {
                Bewertungsluecke(k.m_bAngabeFehlt, k.m_TabellenHinweis, k.m_Bezeichnung.Str());
                laufVorlaeufig = true;
            }
        });
    };
    auto wkBezuege = [&](ERBSNKWkBezuegeSet& set, const char* fehlt) {
        Walk<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& w) {
            // A lifelong benefit under the declaration's choice of the 2009 law takes that
            // law's table; the flag is not stored with the benefit.
            w.m_nOptionRecht2009 = s.optionRecht2009 != 0 ? 1 : 0;
            w.Calc(s.datum);
            if (!w.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // its item could not be read
            if (w.m_KapitalwertManuell != 0)
                d.Hinweis(std::string(quemcalc::Text(31357)) + w.m_Bezeichnung.Str() + ": " + d.Betragstext(w.m_KapitalwertManuell));
            else if (w.m_Multiplikator == 0)
                d.Hinweis(fehlt);
            if (w.m_bTabellenwertFehlt) {
                Bewertungsluecke(w.m_bAngabeFehlt, w.m_TabellenHinweis, w.m_Bezeichnung.Str());
                laufVorlaeufig = true;
            }
        });
    };
    kapFord(alt->m_objSetERBKapFord);
    wkBezuege(alt->m_objSetERBWkBezuege,
              "Der Kapitalwert der Rente/ des wiederkehrenden Bezugs konnte nicht ermittelt werden. Bitte "
              "vervollständigen Sie Ihre Angaben.");
    kapFord(alt->m_objSetERBDarlehen);
    wkBezuege(alt->m_objSetERBSonstVerb,
              "Der Kapitalwert der sonstigen Verbindlichkeiten konnte nicht ermittelt werden. Bitte vervollständigen "
              "Sie Ihre Angaben.");

    HinweiseBetriebsvermoegen2009Fassung2016();

    // The annexes are valued anew at the date in the order in which they read each other: the
    // plots first, whose values the business statements and the 2009 business annexes take over;
    // then under the 2009 law the business annexes of that law, otherwise the older
    // business-asset statements; the share valuations, which read their company's statement,
    // after them; the farms last. The plots' hints keep their place after the business hints.
    BewerteGrundstuecke();
    if (datumsrecht)
        HinweiseBetriebsvermoegen2009();
    else
        BewerteVermoegensaufstellungen();
    Walk<ERBSNKSt18>(alt->m_objSetERBSt18, [&](ERBSNKSt18& st18) {
        if (st18.Berechnen() == 0) BewertungGestoppt(st18.GetStatus());
    });

    HinweiseGrundstuecke();
    HinweiseLaFo2009();
    if (s.optionRecht2009 == 0) HinweiseLaFoAlt();
}

// Whether the alternative holds business annexes of the 2009 law.
bool CQuemCalcLauf::HatBetriebsvermoegen2009() {
    bool da = false;
    Walk<ERBSNKBV2009>(alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009&) { da = true; });
    return da;
}

// The payroll condition of the 2009 relief (§ 13a Abs. 1 ErbStG) is not checked.
void CQuemCalcLauf::HinweiseBetriebsvermoegen2009Vorab() {
    if (HatBetriebsvermoegen2009()) d.Hinweis(quemcalc::Text(31212));
}

// The business annexes of a declaration on the forms of July 2016 or later follow the 2016
// amendment (a later form version keeps its rules, as in the relief stages).
void CQuemCalcLauf::HinweiseBetriebsvermoegen2009Fassung2016() {
    if (!version7_2016 || !HatBetriebsvermoegen2009()) return;
    d.Hinweis(
        "Die Änderungen im Rahmen des „Gesetz zur Anpassung der Erbschaftsteuer- und Schenkungsteuergesetzes an die "
        "Rechtsprechung des Bundesverfassungsgerichs“ (BGBl. I S. 2464; 2016) wurden eingearbeitet.");
    d.Hinweis("Die Berechnung erfolgt auf Grundlage des koordinierten Ländererlasses vom 22. Juni 2017.");
    d.Hinweis(
        "Etwaige Anpassungen aufgrund des Erscheinens der noch zu veröffentlichenden Richtlinien werden wir zu späterer Zeit "
        "einarbeiten. Dies wirkt sich dann auch auf die bisherige Berechnung aus.");
    d.Hinweis("Die Formulare zur Deklaration zur Bewertung von Betriebsvermögen finden Sie im neuen Steuermodul.");
}

// The business annexes of the 2009 law, valued anew: the capitalised earnings value where the
// valuation reads it (with what its base rate rests on), the business, a net asset value whose
// computation stopped, the base-value rule and a negative capitalised earnings value.
void CQuemCalcLauf::HinweiseBetriebsvermoegen2009() {
    const bool ab2012 = d.m_pUmgebung->MatchVersion() >= 0;
    Walk<ERBSNKBV2009>(alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009& b) {
        const std::string firma = b.m_Firmenname.Str();
        // Forms before July 2016 take the capitalised earnings value as the value of the
        // business (method 1024, or an appraisal by that method); later forms have it entered.
        const bool liestErtragswert =
            b.m_pobjERBSNKEW2009 && b.MatchFormular_7_2016() < 0 &&
            (b.m_ArtDerErmittlung == 1024 || (b.m_ArtDerErmittlung == 512 && (b.m_GutachtenErmittlung & 1024) != 0));
        if (liestErtragswert) {
            ERBSNKEW2009& ew = *b.m_pobjERBSNKEW2009;
            // The base rate follows the valuation date. A record whose rate was never set holds
            // 0, which no year published: it takes the rate of its valuation year here. After
            // 31.12.2015 the factor 13.75 needs no rate.
            if (ew.m_Basiszins == 0 && !law::Ab(law::Periode::Bewertung2016, s.datum, law::LeeresDatum::NeuesRecht)) {
                ew.SetBasiszins(s.datum);
                if (!ew.m_HinweisBasiszins.empty()) d.Hinweis("Betriebsvermögen '" + firma + "': " + ew.m_HinweisBasiszins);
            }
            if (const std::string abweichung = ew.BasiszinsAbweichung(s.datum); !abweichung.empty())
                d.Hinweis("Betriebsvermögen '" + firma + "': " + abweichung);
            if (ew.Berechnen(ab2012, s.datum) == 0)
                BewertungAbgebrochen("Betriebsvermögen '" + firma + "': " + ew.m_Hinweis +
                                     " Angesetzt ist der zuletzt gespeicherte Ertragswert; das Ergebnis ist vorläufig.");
            std::string fehlt, hinweis;
            ew.PruefeBasiszins(s.datum, fehlt, hinweis);
            if (!fehlt.empty()) {
                FehlwertHinweis(fehlt + " (Betriebsvermögen " + firma + ")");
                laufVorlaeufig = true;
            }
            if (!hinweis.empty()) d.Hinweis("Betriebsvermögen '" + firma + "': " + hinweis);
        }
        // An estate item or share that cannot be read fails the run like every other read.
        if (b.Berechnen() == 0) d.Lesefehler(b.m_Lesefehler.code);
        // The valuation reads the last results of its net asset value: when that computation
        // stopped (holdings in a loop, a link that could not be read), they are not this
        // business's net asset value.
        if (b.m_pobjERBSNKSW2009 && !b.m_pobjERBSNKSW2009->GetBerechnungsStatus().ok())
            BewertungAbgebrochen("Der Substanzwert des Betriebsvermögens '" + firma +
                                 "' wurde nicht vollständig berechnet: " + b.m_pobjERBSNKSW2009->GetBerechnungsStatus().message +
                                 " Die Bewertung verwendet den zuletzt ermittelten Substanzwert; das Ergebnis ist vorläufig.");
        if (b.m_objERBSNKBasiswert.m_bBasiswertregelung)
            d.Hinweis(
                "Die Anwendung der Basiswertregelung wurde ausgewählt. Der dort erfasste Wert wird für die Berechnung, unabhängig von "
                "weiteren Formulareingaben, zur Berechnung herangezogen. Lediglich das Verwaltungsvermögen wird berücksichtigt. Bitte "
                "prüfen und ergänzen Sie gegebenenfalls Ihre Eingabe.");
        if (b.m_pobjERBSNKEW2009 && b.m_pobjERBSNKEW2009->m_Ertragswert < 0)
            d.Hinweis("Der Ertragswert des Betriebsvermögens '" + b.m_Firmenname.Str() +
                      "' ist negativ. Dieser negative Wert kann nur unter engen Voraussetzungen berücksichtigungsfähig sein. Bitte "
                      "prüfen Sie die Rechtslage und korrigieren Sie ggf. den Wert.");
    });
}

// Such a computation handed nothing on: its item keeps the value stored last, which is no value
// at this date.
void CQuemCalcLauf::BewertungGestoppt(const benvar::Status& status) {
    if (status.ok()) return;
    if (status.code == bv::kBeteiligungLesefehler) {
        d.Hinweis(status.message);
        d.Lesefehler(kMapSetLesefehler);
        return;
    }
    BewertungAbgebrochen(status.message + " Angesetzt ist der zuletzt gespeicherte Wert; das Ergebnis ist vorläufig.");
}

// The older-law business statements valued anew at the date. A statement values the statements
// and share valuations it holds itself, but a share valuation only reads its company's statement:
// the companies reached through a statement are valued before it. Each statement once; a circle
// of holdings is reported by the statements' own computation.
void CQuemCalcLauf::BewerteVermoegensaufstellungen() {
    std::unordered_set<const void*> gesehen;
    std::function<void(ERBSNKSt12&)> bewerte = [&](ERBSNKSt12& st12) {
        const void* schluessel = st12.GetObject() ? static_cast<const void*>(st12.GetObject()) : &st12;
        if (!gesehen.insert(schluessel).second) return;
        Walk<ERBSNKSt12>(st12.m_objSetERBSNKSt12PersG, [&](ERBSNKSt12& gehalten) { bewerte(gehalten); });
        if (st12.m_pobjERBSNKSt12Ex)
            Walk<ERBSNKSt18>(st12.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, [&](ERBSNKSt18& anteil) {
                if (auto firma = Referenz(anteil.m_odERBSNKSt12)) {
                    bewerte(*firma);
                }
            });
        if (st12.Berechnen(s.datum) == 0) BewertungGestoppt(st12.GetStatus());
    };
    Walk<ERBSNKSt12>(alt->m_objSetERBSt12, [&](ERBSNKSt12& st12) { bewerte(st12); });
}

// Every plot valued anew at the date; what could not be read fails the run.
void CQuemCalcLauf::BewerteGrundstuecke() {
    Walk<ERBSNKBBW2>(alt->m_objSetERBBBW2, [&](ERBSNKBBW2& p) {
        PtDate datum = s.datum;
        p.Berechnen(datum);
        if (!p.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // a part or its item could not be read
    });
}

// The hints on the plots, from their entries and from the values BewerteGrundstuecke gave them.
void CQuemCalcLauf::HinweiseGrundstuecke() {
    bool mischverfahren = false;
    Walk<ERBSNKBBW2>(alt->m_objSetERBBBW2, [&](ERBSNKBBW2& p) {
        if (d.HatLesefehler()) return;
        const std::string ortStrasse = p.m_Ort.Str() + " " + p.m_Strasse.Str();
        const std::string g = "Für das Gebäude " + ortStrasse;
        const std::string l = "Grundstück " + ortStrasse;
        auto gebaeude = quemcalc::HalteErstes<ERBSNKGebaeude>(d, p.m_objSetERBSNKGebaeude);
        if (gebaeude.Lesefehler()) return;
        const int art = p.m_ArtDesGrundstuecks;
        const int bewertung = p.m_ArtDerBewertung;

        if (p.m_GemeinerWert != 0 && p.m_Verkehrswert == 0)
            d.Hinweis(g +
                      " wurde der Ansatz des niedrigeren gemeinen Werts in Zeile 107 der beantragt, jedoch kein Wert erfasst. Bitte "
                      "korrigieren Sie die Eingabe.");
        if (p.m_Verkehrswert > p.m_GrundstueckswertCalc) {
            d.Hinweis(g +
                      " ist der niedrigere gemeine Wert lt. Zeile 107 größer als der Grundbesitzwert des Grundstücks, daher wird der "
                      "Grundbesitzwert verwendet.");
            d.Hinweis(
                "Wenn Sie die Berücksichtigung des Wert lt. Zeile 107 wünschen, erfassen Sie diesen bitte zusätzlich in den "
                "Stammdaten zu diesem Objekt unter \"selbst ermittelter Grundstückswert\".");
        }
        if (p.m_GrundstueckswertManuell == 0 && gebaeude) {
            if ((bewertung == gespeichert::ArtDerBewertung::Ertragswert || bewertung == gespeichert::ArtDerBewertung::Sachwert) &&
                art == gespeichert::ArtDesGrundstuecks::Bebaut && gebaeude->m_ArtDerBebauung == 0)
                d.Hinweis(g + " wurde die Art der Bebauung nicht erfaßt.");
            if (gebaeude->m_Bezugsfertig.IsEmpty() &&
                (art == gespeichert::ArtDesGrundstuecks::Bebaut || art == gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund))
                d.Hinweis(g + " wurde kein Datum der Bezugsfertigkeit erfaßt.");
            if (bewertung == gespeichert::ArtDerBewertung::Sachwert && gebaeude->m_ArtDerBebauung == 2)
                d.Hinweis("Für Mietwohngrundstücke ist das Ertragswertverfahren zu verwenden.");
            if (bewertung == gespeichert::ArtDerBewertung::Sachwert &&
                law::PeriodeAm(s.datum, law::LeeresDatum::AltesRecht) == law::Periode::Recht2007) {
                if (auto raum = quemcalc::HalteErstes<ERBSNKRaum>(d, gebaeude->m_objSetERBSNKRaum)) {
                    if (raum->m_Ausstattung == 0 && gebaeude->m_ArtDerBebauung < 33)
                        d.Hinweis(g + " wurde kein Ausstattungsstandard festgelegt.");
                }
            }
        }
        if (art == gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund) {
            ERBSNKErbbaurecht& eb = p.m_objERBSNKErbbaurecht;
            if (eb.m_ErbbaurechtEndetAm.IsEmpty() && (p.m_SonstigeAngaben == gespeichert::SonstigeAngaben::Erbbaurecht ||
                                                      p.m_SonstigeAngaben == gespeichert::SonstigeAngaben::ErbbaurechtBelastet)) {
                std::string text = quemcalc::Text(31385);
                if (datumsrecht) text = Ersetze(text, "89", "93");
                d.Hinweis(text + S());
            }
            // The whole date decides (a right that ended in the months before the death of the same
            // year has ended too); an unknown date of death cannot tell.
            if (eb.m_ErbbaurechtEndetAm.GetYear() != 0 && !s.datum.IsEmpty() && eb.m_ErbbaurechtEndetAm < s.datum)
                d.Hinweis(g + " endet das Erbbaurecht vor dem Besteuerungszeitpunkt.");
            if ((eb.m_Entschaedigung == 1 && eb.m_Erbbaurechtanteil > 0 && eb.m_Erbbaurechtanteil < 100) ||
                (eb.m_AnteilNenner != 0 && eb.m_AnteilZaehler / eb.m_AnteilNenner < 1)) {
                d.Hinweis(
                    "Mit dem aktuellen Programmstand wird der zu berücksichtigende Gebäudewertanteil (bzw. der vom "
                    "Gebäudeertragswert am Bewertungsstichtag");
                d.Hinweis(
                    "abgezinste entschädigungslos übergehende Teil des Gebäudeertragswerts beim Erbbaurecht) nicht in allen "
                    "Fällen richtig berechnet. Bitte prüfen Sie die Berechnung.");
            }
        }

        // The building flag of the plot-type check.
        bool gebaeudeFlag = false;
        if (art == gespeichert::ArtDesGrundstuecks::Unbebaut && gebaeude)
            gebaeudeFlag = gebaeude->m_Bezugsfertig.GetYear() > 0 || gebaeude->m_ZeitpunktErwerb > PtDate();
        gebaeude.Reset();

        if (!p.m_FehlenderTabellenwert.empty()) {
            FehlwertHinweis(p.m_FehlenderTabellenwert + " (" + l + ")");
            laufVorlaeufig = true;
        }
        if (!p.m_UngueltigeGebaeudeangabe.empty())
            d.Hinweis("Ein Gebäude kann nicht bewertet werden und zählt nicht mit: " + p.m_UngueltigeGebaeudeangabe + " (" + l +
                      "). Bitte prüfen Sie die Eingaben.");

        if (p.m_GrundstueckswertManuell != 0)
            d.Hinweis("Selbst ermittelter Grundstückswert - " + ortStrasse + ": " + d.Betragstext(p.m_GrundstueckswertManuell));
        Walk<ERBSNKGrundstueck>(p.m_objSetERBSNKGrundstueck, [&](ERBSNKGrundstueck& teil) {
            if (teil.m_wKorrektur == 4)
                d.Hinweis("Selbst ermittelter Bodenrichtwert - " + ortStrasse + ": " + d.Betragstext(teil.m_BodenrichtwertManuell));
        });

        // Does the kind of plot fit what was entered? One hint at most: the first step that
        // finds a misfit decides.
        const auto passtNicht = [&] {
            if (art != 256) {
                if (p.m_HerstellkostenBSP != 0 || p.m_HerstellkostenFertig != 0 || p.m_Fertigstellungsgrad != 0) return true;
                if (art != gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund && p.m_SonstigeAngaben != 0) return true;
            } else if (p.m_SonstigeAngaben != 0) {
                return true;
            }
            if (bewertung != 16) return p.m_Ansatz != 0;
            return gebaeudeFlag;
        };
        if (passtNicht())
            d.Hinweis(l + ": Die gewählte Grundstücksart stimmt nicht mit Ihren Eingaben in der Anlage Grundstückswert überein.");

        int gebaeudeAnzahl = 0;
        Walk<ERBSNKGebaeude>(p.m_objSetERBSNKGebaeude, [&](ERBSNKGebaeude&) { ++gebaeudeAnzahl; });
        if (gebaeudeAnzahl >= 2) d.Hinweis(l + ": Zur Anlage Grundstückswert ist ein Einlageblatt angelegt.");

        if (bewertung == gespeichert::ArtDerBewertung::Mischverfahren && art != gespeichert::ArtDesGrundstuecks::Unbebaut)
            mischverfahren = true;
    });
    // Without a date of death the newest law applies, and so the special-case valuation.
    if (mischverfahren && law::Ab(law::Periode::Euro, s.datum, law::LeeresDatum::NeuesRecht))
        d.Hinweis(
            "Aufgrund der Richtlinienänderung bei der Grundstücksbewertung wird das bisherige Mischverfahren durch die "
            "Bewertung in Sonderfällen ersetzt.");
}

void CQuemCalcLauf::HinweiseLaFo2009() {
    const bool ab2012 = d.m_pUmgebung->MatchVersion() >= 0;
    Walk<ERBSNKBBW202009>(alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f) {
        PtDate datum = s.datum;
        f.Berechnen(datum, ab2012);
        const std::string ortStrasse = f.m_Ort.Str() + " " + f.m_Strasse.Str();
        if (!f.m_FehlendeDaten.empty()) {
            FehlwertHinweis(f.m_FehlendeDaten + " (Betrieb der Land- und Forstwirtschaft " + ortStrasse + ")");
            laufVorlaeufig = true;
        }
        const std::string fText =
            "Eine Aufteilung der gesellschaftsrechtlichen Beteiligung des land- und forstwirtschaftlicher Betriebs " + ortStrasse;
        const bool schluessel = f.m_GesellschafterNenner != 0 || f.m_GesellschafterBeteiligungvH != 0;
        if (f.m_GrundbesitzwertManuell != 0)
            d.Hinweis("Selbst ermittelter land- und forstwirtschaftlicher Grundbesitzwert - " + ortStrasse + ": " +
                      d.Betragstext(f.m_GrundbesitzwertManuell));
        else if (!schluessel && f.m_Gesamthandseigentum != 0)
            d.Hinweis(fText + " ist nicht möglich, weil kein Aufteilungsmaßstab erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile 234");
        else if (schluessel && f.m_Gesamthandseigentum == 0)
            d.Hinweis(fText + " ist nicht möglich, weil kein Gesamthandseigentum erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile 236");
        else if (schluessel && f.m_VerhaeltnisBesatzkapital == 0)
            d.Hinweis(fText +
                      " ist nicht möglich, weil kein Verhältnis des Besatzkapitals erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile "
                      "240");
    });
}

void CQuemCalcLauf::HinweiseLaFoAlt() {
    bool ende = false;  // after the hint on single yield values no further farm is examined
    Walk<ERBSNKBBW20>(alt->m_objSetERBBBW20, [&](ERBSNKBBW20& f) {
        if (ende) return;
        PtDate datum = s.datum;
        f.Berechnen(datum);
        if (!f.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // a part or its item could not be read
        if (f.m_GrundbesitzwertManuell != 0)
            d.Hinweis("Selbst ermittelter land- und forstwirtschaftlicher Grundbesitzwert - " + f.m_Ort.Str() + " " + f.m_Strasse.Str() +
                      ": " + d.Betragstext(f.m_GrundbesitzwertManuell));
        if (EingegebenOderNull(f, f.m_Betriebswert)) {
            Walk<ERBSNKNutzungenPacht>(f.m_objSetERBSNKNutzungenPacht, [&](ERBSNKNutzungenPacht& n) {
                if (ende || n.m_nNutzungsart != 13) return;
                // Every farm has a fruit-growing line; one without any area is no small area.
                const double flaeche = n.m_FlaecheVerpachtet + n.m_FlaecheEigenSelbst + n.m_FlaecheZupacht;
                if (flaeche > 0 && flaeche < 10)
                    d.Hinweis(
                        "Die Flächen für Obstbau unterschreiten die maximale Größe von 10 Ar. Diese Bagatellflächen müssen dem Teil "
                        "landwirtschaftliche Nutzung zugerechnet werden.");
                if (EingegebenOderNull(n, n.m_FlaecheEigenSelbstEMZ) || EingegebenOderNull(n, n.m_FlaecheVerpachtetEMZ) ||
                    EingegebenOderNull(n, n.m_FlaecheZupachtEMZ)) {
                    d.Hinweis(
                        "Sie haben einen Einzelertragswert für den gesammten Betriebsteil und zusätzlich Einzelertragswerte für "
                        "weitere Nutzungen erfasst. Bitte überpruefen Sie Ihre Eintragungen");
                    ende = true;
                }
            });
        }
        if (f.m_GewerbTierhaltung == 1)
            d.Hinweis(
                "Sie haben angegeben, dass gewerbliche Tierhaltung vorliegt. Bitte überprüfen Sie, ob eine Anlage "
                "Betriebsvermögen auszufüllen ist.");
        if (f.m_GebaeudeAndereZwecke == 1)
            d.Hinweis(
                "Sie haben angegeben, dass Gebäude(-teile) zu anderen Zwecken genutzt werden. Bitte überprüfen Sie, ob eine "
                "Anlage Grundstückswert auszufüllen ist.");
    });
}
