// The acquirer's entries read once into the plain input of the stages (see Erwerbereingabe.h).
#include "AuslaendischeERBSNKSt.h"
#include "ERBErben.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVersFb.h"
#include "ErbStTarif.h"
#include "Erwerbereingabe.h"
#include "law/Rechtsperiode.h"

namespace quemcalc {

namespace {

// The pension entitlements valued anew at the taxation date, and the maximum allowance of § 17
// ErbStG kept with the acquirer (its maximum and the allowance left).
void LeseVersorgung(ERBErben& e, ERBStErklAlternative& alt, const steuercalc::Rechtslage& recht, ErwerberEingabe::Versorgung& v,
                    int& lesefehler) {
    // Keeps the first non-zero code and ignores later ones: after 5 and then 7, lesefehler stays
    // 5. No step is cut short by an error, so the remaining entitlements are still handled and the
    // caller has to look at the code before relying on v.
    auto fehler = [&](int rc) {
        if (rc != 0 && lesefehler == 0) lesefehler = rc;
    };
    // Three steps whose order matters: each entitlement is valued at the taxation date, then the
    // allowance is calculated, and only then does a second pass collect the results. Collected in
    // this first pass, the capital values would be taken before the allowance calculation had run.
    fehler(e.m_objSetERBVersFb.ForEach([&](ERBVersFb& vfb) {
        vfb.m_nOptionRecht2009 = recht.stichtag.optionRecht2009 != 0 ? 1 : 0;  // not stored with the entitlement
        vfb.Calc(recht.Datum(), &e);
        // An unreadable person is recorded but does not end the pass; the entitlement is still
        // tested for completeness below, so it can leave both a code and an entry in v.fehlt.
        if (!vfb.m_Lesefehler.ok()) fehler(kMapSetLesefehler);  // a person could not be read
        if (!vfb.CalcVollstaendig()) v.fehlt.push_back(vfb.GetCalcFehler());
    }));
    fehler(e.CalcVersorgungsfreibetrag(&alt));
    // An entitlement with multiplier 0 is counted, yet its capital value is still listed, so
    // kapitalwerte has one entry for each entitlement visited.
    fehler(e.m_objSetERBVersFb.ForEach([&](ERBVersFb& vfb) {
        v.kapitalwerte.push_back(vfb.m_Kapitalwert);
        if (vfb.m_Multiplikator == 0) ++v.ohneKapitalwert;
    }));
    v.hoechstbetrag = e.m_MaxFreibetrag;
    v.freibetrag = e.m_Versorgungsfreibetrag;
}

}  // namespace

// Takes over the stored fields of one acquirer and returns them by value. The pension entitlements
// and foreign taxes are not filled here; LeseBezuegeUndAuslandsteuern adds them to the same
// structure, because they need the law in force and can report a read error.
ErwerberEingabe LeseErwerber(ERBErben& e, const ERBStErklAlternative& alt, bool beschraenkt, int ordinal) {
    ErwerberEingabe in;
    in.ordinal = ordinal;
    in.name = e.m_Name.Str();
    in.vorname = e.m_Vorname.Str();
    in.verwandtschaft = e.m_VerwandVerhaeltnis;
    in.klasse = erbst::GetSteuerklasse(e.m_VerwandVerhaeltnis);
    in.zaehler = e.m_nZaehler;
    in.nenner = e.m_nNenner;
    in.beschraenkt = beschraenkt;
    in.nationalitaet = e.m_Nationalitaet.Str();
    if (alt.m_pobjERBSt1) in.nationalitaetErblasser = alt.m_pobjERBSt1->m_Nationalitaet.Str();
    // A damaged liability word is none of the three (the plausibility stage names it).
    const std::optional<gespeichert::Steuerpflicht> pflicht = wahl::Lies(alt.m_nSteuerpflicht);
    // An empty optional equals no value, so with a damaged word beschraenkt alone decides here,
    // while the limited allowance below is refused. With beschraenkt true, a damaged word gives
    // false for both; the word Beschraenkt gives false here and true below.
    in.auslandZaehlt = pflicht == gespeichert::Steuerpflicht::Unbeschraenkt || !beschraenkt;
    in.beschraenkterFreibetrag =
        (pflicht == gespeichert::Steuerpflicht::Beschraenkt || pflicht == gespeichert::Steuerpflicht::ErweitertBeschraenkt) && beschraenkt;
    in.euroBetraege = alt.m_BetragInEuro != 0;
    in.auslandsvermoegen = e.m_AuslVermoegenSteuerwert;
    in.progressionsvorbehalt = antwort::Ja<&ERBErben::m_bProgressionsvorbehalt>(e);
    in.nacherbschaft = e.m_objSetERBNacherbschaft.GetNum() > 0;

    // The reference writes straight into in. Amounts are copied whatever the answer, so an amount
    // can stand beside a flag that is false; whoever uses it must look at the flag too.
    SteuerbefreiungenEingabe& b = in.befreiungen;
    b.erwerbP1969BGB = antwort::Ja<&ERBErben::m_bErwerbP1969BGB>(e);
    b.schuldenbefreiung = antwort::Ja<&ERBErben::m_bSchuldenbefreiung>(e);
    b.unterhalt = antwort::Ja<&ERBErben::m_bZuwendungUnterhalt>(e);
    b.pflege = antwort::Ja<&ERBErben::m_bZuwendungPflege>(e);
    b.rueckerwerb = antwort::Ja<&ERBErben::m_bRueckerwerb>(e);
    b.sonstige = antwort::Ja<&ERBErben::m_bSonstSteuerbefreiung>(e);
    b.betragP1969BGB = e.m_ErwerbP1969BGB;
    b.betragSchuldenbefreiung = e.m_Schuldenbefreiung;
    b.betragUnterhalt = e.m_ZuwendungUnterhalt;
    b.betragPflege = e.m_ZuwendungPflege;
    b.betragRueckerwerb = e.m_Rueckerwerb;
    b.sonstige1 = e.m_SonstSteuerbefreiung1;
    b.sonstige2 = e.m_SonstSteuerbefreiung2;
    b.sonstige1Text = e.m_SonstSteuerbefreiung1Text.Str();
    b.sonstige2Text = e.m_SonstSteuerbefreiung2Text.Str();

    in.getragen = antwort::Ja<&ERBErben::m_bAnwendungP10Abs2>(e);
    in.getragenKomplett = antwort::Ja<&ERBErben::m_bAnwendungP10Abs2Komplett>(e);
    in.getragenTeilwert = e.m_AnwendungP10Abs2Teilwert;

    in.verzichtP13aP19a = antwort::Ja<&ERBErben::m_bVerzichtP13aP19a>(e);
    in.verzichtLaFo = antwort::Ja<&ERBErben::m_bVerzichtLaFo>(e);
    in.verzichtKapital = antwort::Ja<&ERBErben::m_bVerzichtKapital>(e);
    in.verzichtVermietet = antwort::Ja<&ERBErben::m_bVerzichtP13c>(e);
    in.option = antwort::Ja<&ERBErben::m_P13abOptionsverschonung>(e);
    in.freibetragZugeordnet = antwort::Ja<&ERBErben::m_bFreibetrag>(e);
    in.freibetragZugerechnet = e.m_FreibetragZugerechnet;
    in.p13aFreibetragVerbraucht = antwort::Ja<&ERBErben::m_bP13Freibetrag>(e);
    // Here any non-zero value counts as set, unlike the neighbouring answers, which go through
    // antwort::Ja.
    in.manuelleErfassung = e.m_P13abManuelleErfassung != 0;
    in.schwellenwert = e.m_P13abSchwellenwertWert;
    in.schwellenwertDatum = e.m_P13abSchwellenwertDatum;
    in.abschmelzung = antwort::Ja<&ERBErben::m_P13cAbschmelzung>(e);
    in.veraeussert = antwort::Ja<&ERBErben::m_P13abVeraeussert>(e);
    // What follows the sale is read only after its "ja", the reinvestment's date only after the
    // reinvestment's: an answer left behind by an earlier "ja" says nothing.
    if (in.veraeussert) {
        in.veraeussertDatum = e.m_P13abVeraeussertDatum;
        in.veraeussertAnteil = e.m_P13abVeraeussertAnteil;
        // Kept as the full answer rather than a bool, since VerkaufVon hands it on to the sale
        // stage unchanged.
        in.reinvestiert = antwort::Lies<&ERBErben::m_P13abVeraeussertReinvest>(e);
        if (in.reinvestiert == antwort::Antwort::Ja) in.reinvestiertDatum = e.m_P13abVeraeussertDatumReinvest;
    }
    // veraeussert is false both for "nein" and for no answer; this flag tells the two apart.
    // abzugsbetragOffen does the same for the deduction amount.
    in.veraeussertOffen = !antwort::Beantwortet<&ERBErben::m_P13abVeraeussert>(e);
    in.abzugsbetragInAnspruch = antwort::Ja<&ERBErben::m_P13abAbzugsbetrag>(e);
    // The date the earlier deduction amount was granted, read only after its "ja".
    if (in.abzugsbetragInAnspruch) in.abzugsbetragDatum = e.m_P13abAbzugsbetragDatum;
    in.abzugsbetragOffen = !antwort::Beantwortet<&ERBErben::m_P13abAbzugsbetrag>(e);

    in.zugDritter = e.m_ErwerbZugDritter;
    in.pflichtteil = e.m_ErwerbPflichtteil;
    in.pflichtteilOhneDatum = e.m_PflichtteilGeltend.IsEmpty();
    in.anderer = e.m_ErwerbAnderer;
    in.erbfallkostenSonstGetippt = e.m_ErwerbErbfallkostenGes;
    in.hausratSonst = e.m_ErwerbHausrat;
    in.andereSonst = e.m_ErwerbSonstGegenstaende;
    in.schuldenSonstGetippt = e.m_ErwerbSchulden;
    in.verbindlichkeitenSonstGetippt = e.m_ErwerbVerbindlichkeiten;
    in.zugewinnausgleich = e.m_Zugewinnausgleich;
    in.zugewinngemeinschaft = antwort::Lies<&ERBErben::m_bZugewinngemeinschaft>(e);

    ErwerberEingabe::Mehrfacherwerb& m = in.mehrfacherwerb;
    m.datum = e.m_MehrfacherwerbDatum;
    m.steuerwert = e.m_MehrfacherwerbSteuerwert;
    m.schulden = e.m_MehrfacherwerbSchulden;
    m.steuerbefreiung = e.m_MehrfacherwerbSteuerbefreiung;
    m.steuerwertVormals = e.m_MehrfacherwerbSteuerwertVormals;
    m.schuldenNichtBeguenstigt = e.m_MehrfacherwerbSchuldenNBeguenstigt;
    m.steuer = e.m_MehrfacherwerbERBSt;

    in.vorauszahlung = e.m_Vorauszahlung;
    return in;
}

// Clears both parts first, so a repeated call on the same input does not append entries twice.
// Returns 0 or the first error code; after an error, in holds whatever could be read.
int LeseBezuegeUndAuslandsteuern(ERBErben& e, ERBStErklAlternative& alt, const steuercalc::Rechtslage& recht, ErwerberEingabe& in) {
    int lesefehler = 0;
    in.versorgung = {};
    in.ausland.clear();
    LeseVersorgung(e, alt, recht, in.versorgung, lesefehler);
    const int rc = e.m_objSetERBAuslaendischeERBSt.ForEach([&](AuslaendischeERBSNKSt& a) { in.ausland.push_back({a.m_Wert, a.m_Steuer}); });
    // An error from the entitlements takes precedence over one from the foreign taxes, which are
    // read in either case.
    if (rc != 0 && lesefehler == 0) lesefehler = rc;
    return lesefehler;
}

// The check must come first, because its flag decides whether Calc runs at all for this date.
void BewerteAmStichtag(ERBSNKKapFord& k, const PtDate& datum, ERBVerteilungsLauf* lauf) {
    k.PruefeFehlwert(datum);
    if (!k.m_bTabellenwertFehlt) k.Calc(datum, lauf);
}

void BewerteAmStichtag(ERBSNKWkBezuege& w, const PtDate& datum, bool option2009, ERBVerteilungsLauf* lauf) {
    // Set before the check and the calculation, so that both work with the option of the current
    // run.
    w.m_nOptionRecht2009 = option2009 ? 1 : 0;  // not stored with the benefit
    w.PruefeFehlwert(datum);
    // Besides a missing table value, a read error of the benefit also prevents the calculation.
    if (!w.m_bTabellenwertFehlt && w.m_Lesefehler.ok()) w.Calc(datum, lauf);
}

// Relies on LeseErwerber having left the sale and reinvestment fields at their defaults without a
// "ja", so no leftover date reaches the stage.
steuercalc::VerkaufErgebnis VerkaufVon(const ErwerberEingabe& e, const PtDate& stichtag) {
    return steuercalc::Verkauf(
        {LawDate(stichtag), e.veraeussert, LawDate(e.veraeussertDatum), e.reinvestiert, LawDate(e.reinvestiertDatum)});
}

}  // namespace quemcalc
