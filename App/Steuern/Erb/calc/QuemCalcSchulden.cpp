// Liabilities, legacies and other acquisitions of an acquirer: the share of the estate
// liabilities (§ 10 Abs. 5 ErbStG) with the limits of § 10 Abs. 6, the claims and burdens from
// legacies, the other acquisitions recorded on the acquirer and what he bears by himself.
#include <algorithm>
#include <cmath>

#include "ERBAnteilEx.h"
#include "ERBSNKAktie.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"

namespace {

const char* Fragment(int code) {
    switch (code) {
        case 1:
            return "steuerbegünstigtem Vermögen gemäß §§13a, 13b ErbStG für: ";
        case 2:
            return "steuerbegünstigtem Vermögen gemäß §13c ErbStG für: ";
        case 3:
            return "steuerfreiem Vermögen gemäß § 13 Abs. 1 ErbStG für: ";
        default:
            return "";
    }
}

std::string Kuerzen(const PtString& text, int zeichen) { return text.Left(zeichen).Str(); }

// The share's item, none without one; an item that cannot be read fails the run.
kordavel::Hold<ERBVermoegensgegenstand, kordavel::RecordRef<ERBVermoegensgegenstand, QRefMapOnDemand>> ItemVon(CQuemCalcLauf& l,
                                                                                                               ERBAnteil* a) {
    if (!a || !a->m_pobjERBAnteilEx) return {};
    return l.Referenz(a->m_pobjERBAnteilEx->m_odVermoegensgegenstand);
}

// The debts and legacies an acquirer bears are taken at their stored values. Whether such a value
// rests on a missing figure is not stored with it: the record is valued at the date only to learn
// that (its stored figures stay as they are), and the acquirer's result is then provisional.
void FehlwertDesGespeichertenWerts(CQuemCalcLauf& l, ERBSNKKapFord& k) {
    k.PruefeFehlwert(l.s.datum);
    if (!k.m_bTabellenwertFehlt) return;
    l.Bewertungsluecke(k.m_bAngabeFehlt, k.m_TabellenHinweis, k.m_Bezeichnung.Str());
    l.erwerberVorlaeufig = true;
}
void FehlwertDesGespeichertenWerts(CQuemCalcLauf& l, ERBSNKWkBezuege& w) {
    w.m_nOptionRecht2009 = l.s.optionRecht2009 != 0 ? 1 : 0;  // not stored with the benefit
    w.PruefeFehlwert(l.s.datum);
    if (!w.m_Lesefehler.ok()) l.d.Lesefehler(kMapSetLesefehler);  // a person could not be read
    if (!w.m_bTabellenwertFehlt) return;
    l.Bewertungsluecke(w.m_bAngabeFehlt, w.m_TabellenHinweis, w.m_Bezeichnung.Str());
    l.erwerberVorlaeufig = true;
}

}  // namespace

void CQuemCalcLauf::Nachlassverbindlichkeiten() {
    ERBErben& e = *erbe;
    // § 6 ErbStG is not computed: the acquirer's tax cannot be final where one is entered.
    if (e.m_objSetERBNacherbschaft.GetNum() > 0) {
        d.Hinweis(
            "Die Abbildung einer Vor- bzw. Nacherbschaft wird mit dem aktuellen Programmstand noch nicht "
            "unterstützt. Die Eingabe kann somit im Bescheid vom Finanzamt zu einer Abweichung der Berechnung "
            "führen.");
        d.m_bVorlaeufig = true;
        nacherbschaftOffen = true;
        erwerberVorlaeufig = true;
    }
    const bool quote = HatQuote();
    if (quote) {
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31280), 3, d.m_Vermoegenswerte, "ÜberschriftFett");
        d.Textzeile(d.m_pBerechnung, " ", "Standard");
        d.m_pKopfzeile = d.Textzeile(d.m_pBerechnung, quemcalc::Text(31278), "ÜberschriftFett");
    }
    const bool unbeschraenkt = alt->m_nSteuerpflicht == 1 || !beschraenkt;

    enum Art { Darlehen, Steuerschuld, Sonstige, Erbfallkosten };
    auto posten = [&](Art art, ERBVermoegensgegenstand* item, int code, const PtString& bezeichnung) {
        ERBAnteil* share = AnteilAn(item);
        if (!share) return;
        const double r = share->m_Anteilwert;
        const bool begrenztAlt =
            e.m_bVerzichtP13aP19a == 0 && ((e.m_bVerzichtLaFo == 0 && code == 1) || (e.m_bVerzichtKapital == 0 && code == 2));
        const bool darlehenArt = art == Darlehen || art == Sonstige;
        if (e.m_nNenner == 0) {
            d.m_AnteileB.Append(share);
            if (darlehenArt && ((datumsrecht && code == 0) || (!datumsrecht && begrenztAlt))) begrenzt.push_back(share);
        } else {
            const double q = CQuemCalcDocument::TAbrunden(e.m_nZaehler * item->m_Wert / e.m_nNenner);
            double v = r;
            if (share->m_SonstigerErwerb != 0 || r < q) {
                d.m_AnteileB.Append(share);
                v = q;
            } else if (r > q) {
                d.m_AnteileA.Append(share);
                v = q;
            }
            std::string text = item->m_Bezeichnung.Str();
            if (darlehenArt && datumsrecht) {
                if (code != 0)
                    d.Hinweis(std::string(art == Darlehen ? "Darlehensschulden in Zusammenhang mit "
                                                          : "Sonstige Verbindlichkeiten in Zusammenhang mit ") +
                              Fragment(code) + bezeichnung.Str());
            } else if (darlehenArt) {
                if (begrenztAlt) {
                    v *= d.m_SchuldenFaktor;
                    d.Hinweis("Beschränkter Schuldenabzug " + StrmFmt(d.m_SchuldenFaktor * 100, 1, 2) +
                              (art == Darlehen ? " % nach § 10 (6) ErbStG für: " : " % nach §10 (6) ErbStG für: ") +
                              item->m_Bezeichnung.Str());
                }
                if (art == Sonstige && item->m_Bezeichnung.Len() < 25) text += " - " + bezeichnung.Str();
            }
            d.SubBetragszeile(text, v);
            d.m_Nachlassverbindlichkeiten += v;
            if (art == Erbfallkosten) erbfallkostenAnteil = v;
        }
        d.m_SchuldenAnteilwerte += r;
    };
    Walk<ERBSNKKapFord>(alt->m_objSetERBDarlehen, [&](ERBSNKKapFord& k) {
        auto item = Referenz(k.m_odERBVermoegensgegenstand);
        if (!item) return;
        posten(Darlehen, item.get(), k.m_nSchuldenzusammenhang, k.m_Bezeichnung);
    });
    Walk<ERBSNKAktie>(alt->m_objSetERBSteuerschulden, [&](ERBSNKAktie& a) {
        auto item = Referenz(a.m_odERBVermoegensgegenstand);
        if (!item) return;
        posten(Steuerschuld, item.get(), 0, a.m_Name);
    });
    Walk<ERBSNKWkBezuege>(alt->m_objSetERBSonstVerb, [&](ERBSNKWkBezuege& w) {
        auto item = Referenz(w.m_odERBVermoegensgegenstand);
        if (!item) return;
        posten(Sonstige, item.get(), w.m_nSchuldenzusammenhang, w.m_Bezeichnung);
    });
    if (st1) {
        if (auto item = Referenz(st1->m_odErbfallkosten)) {
            // § 10 Abs. 6 Satz 2 ErbStG: under limited liability only debts connected with the
            // taxed domestic assets count; the costs of the estate as a whole do not.
            if (unbeschraenkt)
                posten(Erbfallkosten, item.get(), 0, item->m_Bezeichnung);
            else
                d.Hinweis(
                    "Bei beschränkter Steuerpflicht sind Erbfallkosten nicht abzugsfähig; Schulden nur, soweit "
                    "sie mit dem steuerpflichtigen Inlandsvermögen in wirtschaftlichem Zusammenhang stehen "
                    "(§ 10 Abs. 6 ErbStG).");
        }
    }
    if (!quote) return;

    if (optionsrecht) {
        auto zeile = [&](const char* text, double betrag) {
            if (betrag == 0) return;
            d.SubBetragszeile(text, -betrag);
            d.m_Nachlassverbindlichkeiten -= betrag;
        };
        zeile("Schulden und Lasten § 10 Abs. 6 ErbStG des Betriebsvermögens", schulden13a.bbw20 + schulden13a.bv2009 + schulden13a.kap);
        zeile("Schulden und Lasten § 10 Abs. 6 ErbStG des vermieteten Grundvermögens", e.m_SummeP13cSchulden);
        zeile("Schulden und Lasten § 10 Abs. 6 ErbStG des Familienheims", familienheimSchulden);
    }
    if (d.m_AnteileA.GetNum() > 0) {
        auto* l = new TLineWithFormatter;
        *l << "Verbindlichkeiten aus einem Vermächtnis";
        l->SetFormatter(d.m_Formate.GetFormat("Standard"));
        d.AppendSubLine(d.m_pKopfzeile, l);
        for (ERBAnteil* a : Elemente(d.m_AnteileA)) {
            if (a->m_Anteilwert < 0) continue;
            auto item = ItemVon(*this, a);
            if (!item) continue;
            const double q = e.m_nZaehler * item->m_Wert / e.m_nNenner;
            const double betrag = a->m_SonstigerErwerb == 0 ? std::fabs(a->m_Anteilwert - q) : q;
            d.SubBetragszeile(Kuerzen(item->m_Bezeichnung, 80), betrag);
            d.m_Nachlassverbindlichkeiten += betrag;
        }
    }
    // Compulsory portions under the older law; under the option law the compulsory-portion
    // burden deducts them, so that a case before 2009 with the option never deducts them twice.
    if (summePflichtteil != 0 && law::Vor(law::Periode::Recht2009, s.datum, law::LeeresDatum::NeuesRecht) && !optionsrecht) {
        const double p = e.m_nZaehler * summePflichtteil / e.m_nNenner;
        d.SubBetragszeile(quemcalc::Text(31292), p);
        d.m_Nachlassverbindlichkeiten += p;
    }
    if (summeAnderer != 0) {
        const double o = e.m_nZaehler * summeAnderer / e.m_nNenner;
        d.SubBetragszeile(quemcalc::Text(31294), o);
        d.m_Nachlassverbindlichkeiten += o;
    }
    d.m_Erwerb -= d.m_Nachlassverbindlichkeiten;
    d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31284), 3, -d.m_Nachlassverbindlichkeiten, "ÜberschriftFett");
}

void CQuemCalcLauf::Vermaechtnisse() {
    ERBErben& e = *erbe;
    if (HatQuote()) {
        double c = 0;
        if (d.m_AnteileB.GetNum() > 0) {
            d.Textzeile(d.m_pBerechnung, " ", "Standard");
            d.m_pKopfzeile = d.Textzeile(d.m_pBerechnung, "Forderungen aus einem Vermächtnis", "ÜberschriftFett");
        }
        for (ERBAnteil* a : Elemente(d.m_AnteileB)) {
            auto item = ItemVon(*this, a);
            if (!item) continue;
            const double q = e.m_nZaehler * item->m_Wert / e.m_nNenner;
            const double betrag = a->m_SonstigerErwerb == 0 ? std::fabs(a->m_Anteilwert - q) : q;
            d.SubBetragszeile(Kuerzen(item->m_Bezeichnung, 80), betrag);
            c += betrag;
        }
        if (d.m_AnteileB.GetNum() > 0) {
            d.Betragszeile(d.m_pBerechnung, "Summe Forderungen aus einem Vermächtnis", 3, c, "ÜberschriftFett");
            d.m_Erwerb += c;
        }
    }

    double l = 0;
    bool kopfOffen = true, geschrieben = false;
    auto kopf = [&] {
        geschrieben = true;
        if (!kopfOffen) return;
        kopfOffen = false;
        d.Textzeile(d.m_pBerechnung, " ", "Standard");
        d.Textzeile(d.m_pBerechnung, quemcalc::Text(31290), "ÜberschriftFett");
        d.m_pKopfzeile = d.Textzeile(d.m_pBerechnung, quemcalc::Text(31282), "ÜberschriftFett");
        *d.m_pKopfzeile << d.m_strLeer;
    };
    for (ERBAnteil* a : Elemente(d.m_AnteileA)) {
        if (a->m_SonstigerErwerb == 0) continue;
        auto item = ItemVon(*this, a);
        if (!item) continue;
        kopf();
        d.SubBetragszeile(Kuerzen(item->m_Bezeichnung, 80), a->m_Anteilwert);
        l += a->m_SonstigerErwerb;
    }
    for (ERBAnteil* a : Elemente(d.m_AnteileB)) {
        if (a->m_SonstigerErwerb == 0) continue;
        auto item = ItemVon(*this, a);
        if (!item) continue;
        double x = a->m_SonstigerErwerb;
        if (std::find(begrenzt.begin(), begrenzt.end(), a) != begrenzt.end()) {
            x *= d.m_SchuldenFaktor;
            d.Hinweis("Beschränkter Schuldenabzug " + StrmFmt(d.m_SchuldenFaktor * 100, 1, 2) +
                      " % nach §10 (6) ErbStG für: " + item->m_Bezeichnung.Str());
        }
        kopf();
        l -= x;
        d.SubBetragszeile(item->m_Bezeichnung.Str(), -x);
    }
    std::string schluessel = e.m_Name.Str();
    if (!e.m_Vorname.IsEmpty()) schluessel += ", " + e.m_Vorname.Str();
    if (!schluessel.empty()) {
        Walk<ERBErben>(alt->m_objSetERBErben, [&](ERBErben& anderer) {
            auto walk = [&](ERBSNKWkBezuegeSet& set, const char* fehlt) {
                Walk<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& w) {
                    if (w.m_Schuldner.Str() != schluessel) return;
                    kopf();
                    d.SubBetragszeile(w.m_Bezeichnung.Str(), w.m_Kapitalwert);
                    l += w.m_Kapitalwert;
                    if (w.m_Multiplikator == 0) d.Hinweis(fehlt);
                    FehlwertDesGespeichertenWerts(*this, w);
                });
            };
            walk(anderer.m_objSetERBErwerberWkBezuege,
                 "Der Kapitalwert des wiederkehrenden Bezugs konnte nicht ermittelt werden. Bitte vervollständigen Sie "
                 "Ihre Angaben.");
            walk(anderer.m_objSetERBErwerberWkBezuegeSonst,
                 "Der Kapitalwert des sonstigen wiederkehrenden Bezugs konnte nicht ermittelt werden. Bitte "
                 "vervollständigen Sie Ihre Angaben.");
        });
    }
    d.m_Erwerb += l;
    // Earlier acquisitions: their summary lines come with the § 14 stage (m_nVorerwerbe stays 0).
    if (d.m_nVorerwerbe != 0) {
        if (d.m_nVorerwerbStatus == 1 && d.m_AusserhalbSteuerwert != 0) {
            d.Betragszeile(d.m_pDetails, "Summe der früheren Erwerbe", 1, d.m_AusserhalbSteuerwert + d.m_VorerwerbWert, "Standard");
            d.Betragszeile(d.m_pDetails, quemcalc::Text(31258), 1, d.m_AusserhalbSteuerwert, "Standard");
        }
        d.Betragszeile(d.m_pDetails, quemcalc::Text(31257), 3, d.m_VorerwerbWert, "ÜberschriftFett");
    }
    if (geschrieben) {
        if (e.m_nZaehler == 0 && e.m_nNenner == 0) l -= d.m_Nachlassverbindlichkeiten;
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31286), 3, l, "ÜberschriftFett");
    }
}

void CQuemCalcLauf::SonstigeErwerbe() {
    ERBErben& e = *erbe;
    auto zeile = [&](const std::string& text, double betrag) { d.Betragszeile(d.m_pBerechnung, text, 3, betrag, "ÜberschriftFett"); };
    if (e.m_ErwerbZugDritter != 0) {
        d.m_Erwerb += e.m_ErwerbZugDritter;
        zeile(quemcalc::Text(31307), e.m_ErwerbZugDritter);
    }
    if (e.m_ErwerbPflichtteil != 0) {
        d.m_Erwerb += e.m_ErwerbPflichtteil;
        zeile(quemcalc::Text(31292), e.m_ErwerbPflichtteil);
        if (e.m_PflichtteilGeltend.IsEmpty()) {
            std::string text = quemcalc::Text(31383);
            if (d.m_pUmgebung->MatchVersion() >= 0) std::replace(text.begin(), text.end(), '0', '5');
            d.Hinweis(text + quemcalc::Text(31381));
        }
    }
    if (e.m_ErwerbAnderer != 0) {
        d.m_Erwerb += e.m_ErwerbAnderer;
        zeile(quemcalc::Text(31294), e.m_ErwerbAnderer);
    }

    double g = d.m_Erwerb + d.m_Nachlassverbindlichkeiten;
    double quote;
    if (law::Vor(law::Periode::Entlastung2002, s.datum, law::LeeresDatum::NeuesRecht)) {
        quote = g != 0 ? (produktiv + d.m_VorerwerbP19ASteuerbeg) / g : 1.0;
    } else {
        g -= d.m_VorerwerbWert;
        quote = g != 0 ? (produktiv - verschonung.optionsverschonungsabschlag - verschonung.verschonungsabschlag - verschonung.abzugsbetrag) / g : 1.0;
    }
    produktivQuote = std::isfinite(quote) ? CQuemCalcDocument::TAufrunden(quote * 10000) / 10000 : 1.0;
    schuldenSumme = d.m_SchuldenAnteilwerte;

    const bool begrenztAlt = e.m_bVerzichtP13aP19a == 0;
    auto schuld = [&](int code, double v, const PtString& bez, const char* verbindung) {
        if (datumsrecht) {
            if (code == 0) {
                d.Betragszeile(d.m_pBerechnung, bez.Str(), 3, -v, "ÜberschriftFett");
                d.m_Nachlassverbindlichkeiten += v;
                d.m_Erwerb -= v;
            } else {
                // Connected with favoured or exempt assets: the relief stages limit it.
                d.Hinweis(std::string(verbindung) + Fragment(code) + bez.Str());
            }
            return;
        }
        schuldenSumme += v;
        if (begrenztAlt && ((e.m_bVerzichtLaFo == 0 && code == 1) || (e.m_bVerzichtKapital == 0 && code == 2))) {
            v *= d.m_SchuldenFaktor;
            d.Hinweis("Beschränkter Schuldenabzug " + StrmFmt(d.m_SchuldenFaktor * 100, 1, 2) + " % nach §10 (6) ErbStG für: " + bez.Str());
        }
        d.m_Erwerb -= v;
        d.Betragszeile(d.m_pBerechnung, bez.Str(), 3, -v, "ÜberschriftFett");
    };
    auto schulden = [&](ERBSNKKapFordSet& set, const char* verbindung) {
        Walk<ERBSNKKapFord>(set, [&](ERBSNKKapFord& k) {
            schuld(k.m_nSchuldenzusammenhang, k.m_Wert, k.m_Bezeichnung, verbindung);
            if (k.m_WertManuell != 0)
                d.Hinweis(std::string(quemcalc::Text(31355)) + k.m_Bezeichnung.Str() + ": " + d.Betragstext(k.m_WertManuell));
            FehlwertDesGespeichertenWerts(*this, k);
        });
    };
    auto vermaechtnisse = [&](ERBSNKWkBezuegeSet& set, const char* verbindung) {
        Walk<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& w) {
            schuld(w.m_nSchuldenzusammenhang, w.m_Kapitalwert, w.m_Bezeichnung, verbindung);
            if (w.m_KapitalwertManuell != 0)
                d.Hinweis(std::string(quemcalc::Text(31357)) + w.m_Bezeichnung.Str() + ": " + d.Betragstext(w.m_KapitalwertManuell));
            if (w.m_Multiplikator == 0)
                d.Hinweis(
                    "Der Kapitalwert des gesondert zu tragende Vermaechtnisses konnte nicht ermittelt werden. "
                    "Bitte vervollständigen Sie Ihre Angaben.");
            FehlwertDesGespeichertenWerts(*this, w);
        });
    };
    schulden(e.m_objSetERBSchuldenSonst, "Schulden (Sonstiger Erwerb) in Zusammenhang mit ");
    vermaechtnisse(e.m_objSetERBErwerberWkBezuegeSonst, "Gesondert zu tragende Vermächtnisse in Zusammenhang mit ");
    if (e.m_ErwerbErbfallkostenGes != 0) {
        d.m_Erwerb -= e.m_ErwerbErbfallkostenGes;
        schuldenSumme += e.m_ErwerbErbfallkostenGes;
        zeile(quemcalc::Text(31323), -e.m_ErwerbErbfallkostenGes);
    }
    if (klasse == 1)
        d.m_Hausrat += e.m_ErwerbHausrat;
    else
        d.m_AndereGegenstaende += e.m_ErwerbHausrat;
    d.m_AndereGegenstaende += e.m_ErwerbSonstGegenstaende;

    schulden(e.m_objSetERBSchulden, "Schulden (Erbanfall) in Zusammenhang mit ");
    Walk<ERBSNKAktie>(e.m_objSetERBErbfallkosten, [&](ERBSNKAktie& a) {
        d.m_Erwerb -= a.m_Wert;
        schuldenSumme += a.m_Wert;
        zeile(a.m_Name.Str(), -a.m_Wert);
    });
    vermaechtnisse(e.m_objSetERBErwerberWkBezuege, "Gesondert zu tragende Vermaechtnisse in Zusammenhang mit ");
    if (e.m_Zugewinnausgleich != 0) {
        d.m_Erwerb -= e.m_Zugewinnausgleich;
        zeile("Zugewinnausgleichsforderung", -e.m_Zugewinnausgleich);
    }
}
