// The business assets of a gift (see PalvornCalcBetrieb.h). The reading walks, in this order:
// the statements of the 2009 law (gifts from 2009 or undated, by the relief rules of the date) or those of the older law, the
// category total, the business typed on the main return, the typed relief values of a gift before
// 2009, the foreign business, the excess profit share of a partnership and the acquisition on
// withdrawal from a company.
#include "PalvornCalcBetrieb.h"

#include <algorithm>
#include <cmath>

#include "ERBSNKBV2009.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt13.h"
#include "GespeicherteCodes.h"
#include "PalvornRecht.h"
#include "SchenkStErklAlternative.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"
#include "mfc/Trace.h"

namespace palvorncalc {
namespace {

using steuercalc::BlattText;
using steuercalc::Zeilenformat;

double Ab(double v) { return CTBetrag(v).dAbRunden(0); }
double BetriebAuf(double v) { return CTBetrag(v).dAufRunden(0); }

// The first `n` characters of a UTF-8 text.
std::string ErsteZeichen(const std::string& text, size_t n) {
    size_t zeichen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && zeichen++ == n) return text.substr(0, i);
    return text;
}

}  // namespace

BetriebErgebnis Betrieb2009(const BetriebAngabe& a, Betriebsregeln regeln, const steuercalc::Verwaltungsgrenzen& regel,
                            const steuercalc::Verwaltungsgrenzen& hinweis, const PtDate& datum, bool option, bool verzicht) {
    BetriebErgebnis r;
    auto text = [&r](const std::string& t) { r.Hinweis(BlattText::Freitext, t); };
    const bool kapGOhne = a.kapitalgesellschaft && !a.kapGOption;
    if (a.mitZeile) {
        const double v = Ab(a.wert);
        r.zeile = true;
        r.posten = {ErsteZeichen(a.text, 80), v, 0, Spalten::Steuerwert};
        const bool qualifiziert = steuercalc::QuoteBeguenstigt(regel, a.quote, option);
        if (regeln != Betriebsregeln::Juli2016) {
            // § 13b Abs. 2 ErbStG 2009: the whole part is favoured within the quotas; its young
            // administrative assets are not (Satz 3), in the part the recipient holds.
            if (qualifiziert && !kapGOhne && !a.drittstaat) {
                r.beguenstigt = true;
                r.beguenstigtWert = v;
                if (a.postenwert != 0) r.jungesVerwaltung = Ab(a.jungesVerwaltungsvermoegen * v / a.postenwert);
            }
        } else {
            TraceInformation("Quote Verwaltungsvermögen {0}%", StrmFmt(a.quoteGesamt * 100, 2, 1));
            if (qualifiziert && !kapGOhne && !a.drittstaat) {
                // § 13b Abs. 2, 6 and 7 ErbStG 2016: the favoured value is the part less the net
                // administrative assets; the advance deduction (§ 13a Abs. 9) is taken from it, for
                // a partnership on its joint property's figures.
                const ERBSNKErwerber::Verwaltungsanteil& f = a.verwaltung;
                const double b =
                    ERBSNKBV2009::BerechnenBeguenstigtesVermoegen(v, f.verwaltungsvermoegen, f.finanzmittel, f.jungesVerwaltungsvermoegen,
                                                                  f.jungeFinanzmittel, f.schulden, f.verbleibendeFinanzmittel);
                double basis = std::max(0.0, b);
                if (a.personengesellschaft) {
                    const double rest = ERBSNKBV2009::BerechnenVerbleibenderWertDerFinanzmittel(f.finanzmittelGHV, f.jungeFinanzmittelGHV,
                                                                                                f.schuldenGHV, f.wertAnteilGHV, a.sockel);
                    basis = ERBSNKBV2009::BerechnenBeguenstigtesVermoegen(f.wertAnteilGHV, f.verwaltungsvermoegenGHV, f.finanzmittelGHV,
                                                                          f.jungesVerwaltungsvermoegenGHV, f.jungeFinanzmittelGHV,
                                                                          f.schuldenGHV, rest);
                }
                r.vorwegabschlag = std::max(0.0, BetriebAuf(basis * a.vorwegProzent / 100));
                r.beguenstigtWert = std::max(0.0, b - r.vorwegabschlag);
                r.beguenstigt = true;
            }
        }
    }

    if (a.personengesellschaft && a.ohneGewinnverteilung) {
        text("Anlage Betriebsvermögen - " + a.firma + ":");
        text(
            "Bei Beteiligung an einer Personengesellschaften muss in Z. 51 der maßgebende Gewinnverteilungsschlüssel angegeben "
            "werden.");
    }
    if (a.mitSubstanzwert) {
        if (a.abschluss.IsEmpty())
            text("Anlage Ermittlung des Substanzwerts - " + a.firma + ": Es wurde kein Abschlusszeitpunkt eingetragen.");
        else if (!datum.IsEmpty() && datum < a.abschluss)
            text("Anlage Ermittlung des Substanzwerts - " + a.firma + ": Der Abschlusszeitpunkt liegt nach dem Besteuerungszeitpunkt.");
    }
    if (!verzicht && kapGOhne) {
        text("Anlage Betriebsvermögen - " + a.firma + ":");
        text(
            "Es kann keine Verschonung gewährt werden, da weder die Mindestbeteiligung gegeben noch die Voraussetzung für eine "
            "Poolvereinbarung erfüllt sind.");
    }
    // The hints on the quota, with the limits of the forms' law: nothing favoured from 90 % (2016)
    // or above 50 % (2009); the optional relief above 20 % (2016, of the group) or 10 % (2009).
    if (hinweis.fehlt.empty()) {
        const bool aelter = regeln == Betriebsregeln::Aelter;
        const bool ueber =
            hinweis.recht2016 ? steuercalc::QuoteMindestens(a.quote, hinweis.grenze) : steuercalc::QuoteUeber(a.quote, hinweis.grenze);
        const double optionsquote = hinweis.recht2016 && !aelter ? a.quoteGesamt : a.quote;
        const bool ueberOption = steuercalc::QuoteUeber(optionsquote, hinweis.grenzeOption);
        const std::string name = a.firma + ", " + a.ort;
        if (ueber) {
            r.quotenflag = true;
            r.Hinweis(BlattText::VqBetriebRegel, name, steuercalc::QuoteProzentText(a.quote, hinweis.grenze));
        } else if (ueberOption) {
            r.quotenflag = true;
            // Under the 2016 law only the option fails (§ 13a Abs. 10 Satz 2 ErbStG); under the
            // 2009 law the business is then not favoured at all.
            if (option && regel.recht2016) {
                r.optionEntfaellt = true;
                r.Hinweis(BlattText::VqBetriebOption2016, name, steuercalc::QuoteProzentText(optionsquote, hinweis.grenzeOption));
            } else if (option) {
                r.Hinweis(BlattText::VqBetriebOption, name, steuercalc::QuoteProzentText(optionsquote, hinweis.grenzeOption));
            }
        }
    }
    return r;
}

HandwertErgebnis Handwert13a(const Handwert& h, const std::string& hinweis) {
    HandwertErgebnis r;
    if (h.getippt > h.berechnet) r.Hinweis(BlattText::Freitext, hinweis);
    r.beguenstigt = h.getippt;
    return r;
}

AusscheidenErgebnis Ausscheiden(const AusscheidenAngabe& a) {
    AusscheidenErgebnis r;
    const double gesellschaft = a.betriebsvermoegen + a.uebriges;
    if (gesellschaft != 0) r.zeilen.push_back({"Erwerb bei Ausscheiden aus einer Gesellschaft", gesellschaft, gesellschaft});
    if (a.anteile != 0) r.zeilen.push_back({"Erwerb bei Ausscheiden - Anteile an Kapitalgesellschaften", a.anteile, a.anteile});
    if (std::fabs(a.gezeigt - gesellschaft) >= 0.005)
        r.Hinweis(BlattText::Freitext, "Der Erwerb bei Ausscheiden eines Gesellschafters steht auf dem Mantelbogen mit " +
                                           StrmFmt(a.gezeigt, 1, 2) + ", die Angaben zum Ausscheiden ergeben " +
                                           StrmFmt(gesellschaft, 1, 2) +
                                           ". Gerechnet ist mit den Angaben zum Ausscheiden; bitte öffnen und bestätigen Sie sie.");
    return r;
}

namespace {

// The recipient's share of a statement: the first acquirer named like him; its percentage, else
// its fraction, else the whole. No current recipient or none named like him: the whole.
struct Anteil {
    bool treffer = false;
    double faktor = 1.0;
    ERBSNKErwerber* erwerber = nullptr;
};
Anteil AnteilIn(ERBSNKErwerberSet& set, const std::string& name, const std::string& vorname, int& rc) {
    Anteil a;
    if (name.empty() && vorname.empty()) return a;
    const int code = set.ForEach([&](ERBSNKErwerber& w) {
        if (a.treffer || w.m_Name.Str() != name || w.m_Vorname.Str() != vorname) return;
        a.treffer = true;
        a.erwerber = &w;
        if (w.m_AnteilProzent != 0)
            a.faktor = w.m_AnteilProzent / 100.0;
        else if (w.m_AnteilNenner != 0)
            a.faktor = static_cast<double>(w.m_AnteilZaehler) / static_cast<double>(w.m_AnteilNenner);
    });
    if (code != 0 && rc == 0) rc = code;
    return a;
}

struct BetriebsLeser {
    SchenkStErklAlternative& alt;
    const std::string& name;
    const std::string& vorname;
    BetriebeLesen& r;
    int rc = 0;

    void Fehler(int code) {
        if (code != 0 && rc == 0) rc = code;
    }
    void Text(const std::string& t) { r.hinweise.push_back(steuercalc::Textzeile(BlattText::Freitext, Zeilenformat::Standard, t)); }
    void Zeige(const steuercalc::Beitrag& b) { r.hinweise.insert(r.hinweise.end(), b.hinweise.begin(), b.hinweise.end()); }

    void Statements2009(bool beschraenkt);
    void StatementsAlt(const steuercalc::Rechtslage& recht);
};

}  // namespace

Betriebsregeln RegelnDerSchenkung(const SchenkStErklAlternative& alt) {
    std::vector<int> liste;
    const int version = alt.MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste));
    if (palvorn::Entlastung2016(&alt, version == 0)) return Betriebsregeln::Juli2016;
    // A dated gift not under the 2016 law is under the 2009 law, limits included.
    return !alt.m_SchenkungsDatum.IsEmpty() || version < 0 ? Betriebsregeln::Aelter : Betriebsregeln::Aelter2016Grenzen;
}

Verwaltungsregeln VerwaltungsregelnDerSchenkung(const SchenkStErklAlternative& alt) {
    if (RegelnDerSchenkung(alt) == Betriebsregeln::Juli2016) return Verwaltungsregeln::Recht2016;
    if (alt.m_SchenkungsDatum.IsEmpty()) return Verwaltungsregeln::Finanzmittel2013;
    return ERBSNKBV2009::RegelnIn(law::PeriodeAm(alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht));
}

namespace {

void BetriebsLeser::Statements2009(bool beschraenkt) {
    SchenkSt1& st1 = *alt.m_pobjSchenkSt1;
    SchenkPerson* person = alt.m_pobjBeschenkter;
    const bool option = person && antwort::Ja<&SchenkPerson::m_P13abOptionsverschonung>(*person);
    const Betriebsregeln regeln = RegelnDerSchenkung(alt);
    const steuercalc::Verwaltungsgrenzen g2009 = steuercalc::VerwaltungsgrenzenDesRechts(false);
    const steuercalc::Verwaltungsgrenzen g2016 = steuercalc::VerwaltungsgrenzenDesRechts(true);
    const steuercalc::Verwaltungsgrenzen& regel = regeln == Betriebsregeln::Juli2016 ? g2016 : g2009;
    const steuercalc::Verwaltungsgrenzen& hinweis = regeln == Betriebsregeln::Aelter ? g2009 : g2016;
    if (!regel.fehlt.empty()) r.fehlt = regel.fehlt;
    const Verwaltungsregeln verwaltungsregeln = VerwaltungsregelnDerSchenkung(alt);
    Fehler(alt.m_objSetERBSNKBV2009.ForEach([&](ERBSNKBV2009& b) {
        if (rc != 0) return;
        // The figures of the relief rules of the gift date, whatever form the record was typed on.
        if (b.SetzeRegeln(verwaltungsregeln)) b.BerechnenOhneWeitergabe();
        const bool kapG = b.IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft);
        const bool dritt = b.SitzImDrittstaat();
        // A business typed by hand on the main return is listed there.
        if (kapG ? st1.m_bManuellKAPAnteilWert != 0 : dritt ? st1.m_bManuellBVWertDrittstaaten != 0 : st1.m_bManuellBVInlandWert != 0)
            return;
        BetriebAngabe a;
        a.firma = b.m_Firmenname.Str();
        a.ort = b.m_Ort.Str();
        a.kapitalgesellschaft = kapG;
        a.personengesellschaft = b.IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft);
        a.drittstaat = dritt;
        a.kapGOption = antwort::Ja<&ERBSNKBV2009::m_KapGBeguenstigtOption>(b);
        a.quote = b.m_QuoteVerwverm;
        a.quoteGesamt = b.m_QuoteVerwvermGesamt;
        a.sockel = antwort::Ja<&ERBSNKBV2009::m_P13abSockelbetrag>(b);
        a.ohneGewinnverteilung = b.m_PersGNenner == 0;
        a.mitSubstanzwert = b.m_pobjERBSNKSW2009 != nullptr;
        if (b.m_pobjERBSNKSW2009) a.abschluss = b.m_pobjERBSNKSW2009->m_Abschlusszeitpunkt;
        // Under limited liability a business seated in a third country is no domestic asset
        // (§ 121 BewG): it is not listed.
        if (b.m_bIsLinkedToERBSNKSW2009 == 0 && !(beschraenkt && dritt)) {
            auto item = b.m_odERBVermoegensgegenstand.Fetch();
            Fehler(item.Code());
            if (item) {
                a.mitZeile = true;
                a.postenwert = item->m_Wert;
                a.wert = item->m_Wert;
                a.text = "Betriebsvermögen - " + a.firma;
                const Anteil an = AnteilIn(b.m_objERBSNKBBW1.m_objSetERBSNKErwerber, name, vorname, rc);
                a.wert *= an.faktor;
                if (an.treffer) {
                    ERBSNKErwerber& w = *an.erwerber;
                    if (kapG && b.m_pobjERBSNKSW2009 && b.m_pobjERBSNKSW2009->m_Substanzwert < b.m_AnzusGemeinerWert) {
                        a.wert += w.m_KapGPaketzuschlag;
                        if (w.m_KapGPaketzuschlag != 0) a.text += " (incl. Paketzuschlag)";
                    }
                    const steuercalc::Vorwegabschlagsangabe v = steuercalc::VorwegabschlagDerAnlage(
                        antwort::Ja<&ERBSNKErwerber::m_P13abVorwegabschlag>(w), w.m_P13abHoeheVorwegabschlag);
                    a.vorwegProzent = v.prozent;
                    if (!v.fehlt.empty()) r.fehlt = v.fehlt;
                    if (v.ohneKreuz) r.hinweise.push_back(steuercalc::VorwegabschlagOhneKreuzHinweis(a.firma + ", " + a.ort, v.prozent));
                    if (v.ohneSatz) r.angabeFehlt = steuercalc::VorwegabschlagOhneSatz(a.firma + ", " + a.ort);
                    if (person) {
                        if (!dritt && steuercalc::QuoteBeguenstigt(g2009, a.quote, option))
                            r.schuldenProduktiv += w.m_P13aSchuldenBV2009 + w.m_P13aKapSchulden;
                        r.teilungErhalten += w.m_P13abNachlassteilungErhaltenesVermoegen;
                        r.teilungAusgeglichen +=
                            std::min<double>(w.m_P13abNachlassteilungHingegebenesVermoegen, w.m_P13abNachlassteilungErhaltenesVermoegen);
                    }
                }
                // The recipient bears the administrative assets in the part of the business he
                // receives (§ 13b Abs. 2 Satz 1, Abs. 6 and 7 ErbStG 2016).
                a.verwaltung = ERBSNKErwerber::VerwaltungsvermoegenAnteil(b, an.faktor);
                double jung = b.m_SummeJungesVerwverm;
                if (!a.personengesellschaft) {
                    const double inhaber = b.m_InhaberNenner != 0          ? static_cast<double>(b.m_InhaberZaehler) / b.m_InhaberNenner
                                           : b.m_InhaberBeteiligungvH != 0 ? b.m_InhaberBeteiligungvH / 100.0
                                                                           : 1.0;
                    const ERBSNKBBW1& kopf = b.m_objERBSNKBBW1;
                    const double kopfteil = kopf.m_Nenner != 0 ? static_cast<double>(kopf.m_Zaehler) / static_cast<double>(kopf.m_Nenner)
                                            : kopf.m_AnteilProzent != 0 ? kopf.m_AnteilProzent / 100.0
                                                                        : 1.0;
                    jung *= inhaber * kopfteil;
                }
                a.jungesVerwaltungsvermoegen = jung;
            }
        }
        const BetriebErgebnis e = Betrieb2009(a, regeln, regel, hinweis, alt.m_SchenkungsDatum, option,
                                              antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13aP19a>(alt));
        if (e.zeile) r.zeilen.push_back(e.posten);
        if (e.beguenstigt) {
            r.produktivVorhanden = true;
            (kapG ? r.beguenstigtKapG : r.beguenstigtBV) += e.beguenstigtWert;
        }
        r.vorwegabschlag += e.vorwegabschlag;
        r.jungesVerwaltungsvermoegen += e.jungesVerwaltung;
        r.quotenflag = r.quotenflag || e.quotenflag;
        r.optionEntfaellt = r.optionEntfaellt || e.optionEntfaellt;
        Zeige(e);
    }));
}

void BetriebsLeser::StatementsAlt(const steuercalc::Rechtslage& recht) {
    // From 2007 the acquirers are those of the head record; before, the statement's own.
    const bool kopfErwerber = recht.Ab(law::Periode::Recht2007);
    Fehler(alt.m_objSetERBSNKSt12.ForEach([&](ERBSNKSt12& s) {
        if (rc != 0) return;
        const std::string firma = s.m_Firmenname.Str();
        if (s.m_bIsLinkedToERBSNKSt12 == 0 && s.m_bIsLinkedToERBSNKSt18 == 0) {
            auto item = s.m_odERBVermoegensgegenstand.Fetch();
            Fehler(item.Code());
            if (item) {
                double v = item->m_Wert;
                if (kopfErwerber) {
                    if (s.m_pobjERBSNKBBW1) v *= AnteilIn(s.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber, name, vorname, rc).faktor;
                } else {
                    v *= AnteilIn(s.m_objSetERBSNKErwerber, name, vorname, rc).faktor;
                }
                v = Ab(v);
                r.produktivVorhanden = true;
                r.beguenstigtBV += v;
                r.zeilen.push_back({"Betriebsvermögen - " + firma, v, 0, Spalten::Steuerwert});
            }
        }
        if (s.m_Abschlusszeitpunkt.IsEmpty())
            Text("Anlage Betriebsvermögen - " + firma + ": Es wurde kein Abschlusszeitpunkt eingetragen.");
        else if (recht.Datum() < s.m_Abschlusszeitpunkt)
            Text("Anlage Betriebsvermögen - " + firma + ": Der Abschlusszeitpunkt liegt nach dem Besteuerungszeitpunkt.");
        if (s.m_pobjERBSNKSt13 && (s.m_pobjERBSNKSt13->m_Zaehler == 0 || s.m_pobjERBSNKSt13->m_Nenner == 0))
            Text("Anlage AUF - " + firma + ": Es wurde kein maßgebender Gewinnverteilungsschlüssel erfasst.");
    }));
}

}  // namespace

BetriebeLesen LiesBetriebe(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname, bool beschraenkt,
                           const steuercalc::Rechtslage& recht) {
    BetriebeLesen r;
    BetriebsLeser l{alt, name, vorname, r};
    const bool vor2009 = !recht.Datum().IsEmpty() && recht.Vor(law::Periode::Recht2009);
    SchenkSt1* st1 = alt.m_pobjSchenkSt1;
    if (st1) {
        if (!vor2009)
            l.Statements2009(beschraenkt);
        else if (st1->m_bManuellBVInlandWert == 0)
            l.StatementsAlt(recht);
        // The category total; a gift before 2009 may carry the declaration's own total, which
        // replaces the shown total and its market value (the listed values stay the tax value).
        double summe = 0;
        for (const Vermoegensposten& p : r.zeilen) summe += p.steuerwert;
        if (vor2009 && alt.m_BVWertVor2009 != 0) summe = alt.m_BVWertVor2009;
        if (summe != 0) r.zeilen.push_back({"Betriebsvermögen", 0, summe, Spalten::Verkehrswert});
        if (st1->m_bManuellBVInlandWert != 0) {
            auto item = st1->m_odBVManuell.Fetch();
            l.Fehler(item.Code());
            if (item) {
                r.produktivVorhanden = true;
                r.beguenstigtBV += item->m_Wert;
                r.zeilen.push_back({item->m_Bezeichnung.Str(), item->m_Wert, item->m_Wert});
            }
        }
    }
    // The relief values typed by hand for a gift before 2009 (§ 13a ErbStG a.F.); a value typed in
    // the column of 85 % is favoured as well (a gift has no choice of the 2009 rules).
    SchenkPerson* person = alt.m_pobjBeschenkter;
    if (vor2009 && person && person->m_bManuelleErfassung != 0) {
        const HandwertErgebnis h = Handwert13a({r.beguenstigtBV, person->m_P13aBVWert + person->m_P13aBVWert85},
                                               "Das in der Zeile 9 der 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' manuell erfaßte "
                                               "Betriebsvermögen ist höher als das in der Zeile 43 des Mantelbogens.");
        l.Zeige(h);
        r.produktivVorhanden = true;
        r.beguenstigtBV = h.beguenstigt;
    }
    if (st1 && !beschraenkt) {
        auto item = st1->m_odBVAusland.Fetch();
        l.Fehler(item.Code());
        if (item) r.zeilen.push_back({item->m_Bezeichnung.Str(), item->m_Wert, item->m_Wert});
    }
    // The excess profit share of a partnership (§ 7 Abs. 2 ErbStG), at its capital value.
    if (alt.m_GewinnbeteiligungBetrag != 0 || alt.m_GewinnbeteiligungKapitalwert != 0)
        r.zeilen.push_back(
            {"Überhöhte Gewinnbeteiligung bei PersG", alt.m_GewinnbeteiligungKapitalwert, alt.m_GewinnbeteiligungKapitalwert});
    // The acquisition on withdrawal from a company (§ 7 Abs. 7 ErbStG), from the amounts typed:
    // its business and share parts are favoured unless the relief values were typed by hand.
    const AusscheidenErgebnis aus =
        Ausscheiden({alt.m_ErwerbAusscheidenPersG, alt.m_dAusscheidenBetrag2, alt.m_ErwerbAusscheidenKapG, alt.m_ErwerbBeiAusscheiden});
    l.Zeige(aus);
    r.zeilen.insert(r.zeilen.end(), aus.zeilen.begin(), aus.zeilen.end());
    if (!aus.zeilen.empty() && !(person && person->m_bManuelleErfassung != 0)) {
        r.beguenstigtBV += alt.m_ErwerbAusscheidenPersG;
        r.beguenstigtKapG += alt.m_ErwerbAusscheidenKapG;
        if (alt.m_ErwerbAusscheidenPersG + alt.m_ErwerbAusscheidenKapG != 0) r.produktivVorhanden = true;
    }
    if (l.rc != 0) r.status = benvar::Status::Error(l.rc, "Ein Datensatz des Betriebsvermögens konnte nicht gelesen werden.");
    return r;
}

}  // namespace palvorncalc
