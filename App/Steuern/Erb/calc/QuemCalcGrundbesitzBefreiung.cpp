// Land in the acquisition and its two exemptions under the law from 2009: let residential land,
// valued at 90 % (§ 13c ErbStG 2009, § 13d since 2016), and the family home used by the spouse,
// the partner or a child (§ 13 Abs. 1 Nr. 4b/4c ErbStG, for children up to 200 m²). The land
// records give the favoured values while the acquisition is listed; the relief sequence turns
// them into the exemption lines, with the estate division and the debts of § 10 Abs. 6 ErbStG.
// The arithmetic is in the shared stages (Grundbesitz.h); here the records are read into their
// inputs and the results written where the run keeps them.
#include "BlattRenderer.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "GespeicherteCodes.h"
#include "Grundbesitz.h"
#include "QuemCalcLauf.h"

namespace {

// The deceased's own use: answered "ja", or the reasons that kept him from it given.
bool SelbstGenutzt(const ERBSNKBBW2& g) {
    return antwort::Ja<&ERBSNKBBW2::m_SelbstGenutzt>(g) || !g.m_SelbstNutzung.IsEmpty() || !g.m_SelbstNutzung2.IsEmpty() ||
           !g.m_SelbstNutzung3.IsEmpty() || !g.m_SelbstNutzung4.IsEmpty();
}
// ... not answered at all.
bool SelbstGenutztOffen(const ERBSNKBBW2& g) { return !antwort::Beantwortet<&ERBSNKBBW2::m_SelbstGenutzt>(g) && !SelbstGenutzt(g); }

// Whether the acquirer's part of the family-home annex holds anything: the application, his own
// use and its date, the reasons against it, the division of the estate, the debts. A row made
// when the acquirer was entered holds none of them: nobody has answered the application yet.
bool FamilienheimAngabenLeer(const ERBSNKErwerber& e) {
    for (const PtString* t : {&e.m_P13_1_SelbstNutzung, &e.m_P13_1_SelbstNutzung2, &e.m_P13_1_SelbstNutzung3, &e.m_P13_1_SelbstNutzung4,
                              &e.m_P13_1_SelbstNutzung5, &e.m_P13_1_SchuldenArt, &e.m_P13_1_VermoegensgegenstaendeArt})
        if (!t->IsEmpty()) return false;
    for (const double b : {e.m_P13_1_Schulden, e.m_P13_1_NachlassteilungErhaltenesVermoegen, e.m_P13_1_NachlassteilungHingegebenesVermoegen,
                           e.m_P13_1_WohnflaecheJetztSelbstGenutzt, e.m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen,
                           e.m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen})
        if (b != 0) return false;
    // The division left as the entry was made: not answered, or in an entry of the versions that
    // wrote "nein" as 0 not answered "ja" (there 0 is all a new row held).
    constexpr auto teilung = &ERBSNKErwerber::m_P13_1_Erbanteil;
    const bool teilungLeer = antwort::NullIstNeinIn(e) ? !antwort::Ja<teilung>(e) : !antwort::Beantwortet<teilung>(e);
    return !antwort::Ja<&ERBSNKErwerber::m_P13_1_Beantragt>(e) && teilungLeer && e.m_P13_1_SelbstGenutztDatum.IsEmpty();
}

// The heading of a section in the detail list `liste`, made when the first plot reaches it;
// none without the list.
void Abschnitt(CQuemCalcDocument& d, TLineWithFormatter*& kopf, TDataList* liste, const std::vector<steuercalc::Blattzeile>& zeilen) {
    if (kopf || !liste) return;
    kopf = steuercalc::ZeichneIn(*liste, zeilen, d.m_Formate);
}

// The lines under a section's heading; dropped when there is none (no detail list).
void Unter(CQuemCalcDocument& d, TLineWithFormatter* kopf, const std::vector<steuercalc::Blattzeile>& zeilen) {
    if (kopf) steuercalc::ZeichneUnter(*kopf, zeilen, d.m_Formate);
}

void Hinweise(CQuemCalcDocument& d, const std::vector<steuercalc::Blattzeile>& hinweise) {
    if (!d.m_pHinweise) return;
    for (const steuercalc::Blattzeile& h : hinweise) d.Zeige(d.m_pHinweise, h);
}

void Details(CQuemCalcDocument& d, TDataList* liste, const std::vector<steuercalc::Blattzeile>& zeilen) {
    if (liste) steuercalc::ZeichneIn(*liste, zeilen, d.m_Formate);
}

double BerechnenSteuerbefreiungP13c(const quemcalc::Laufeingabe& ein, quemcalc::Erwerberergebnis& st, quemcalc::Hinweissenke& senke,
                                    ERBSNKBBW2& g, double anteilwert) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    steuercalc::VermietetEingabe in;
    in.recht2009 = recht.optionsrecht;
    in.p13d = recht.recht2016;
    in.drittland = steuercalc::VermietetDrittstaatAusgeschlossen(g.ImDrittstaat(), antwort::Ja<&ERBSNKBBW2::m_DrittstaatAmtshilfe>(g),
                                                                 LawDate(recht.Datum()));
    in.vermietet = antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(g);
    in.anteilwert = anteilwert;
    in.wohnflaeche = g.m_P13cWohnFlaeche;
    in.wohnflaecheVermietet = g.m_WohnflaecheVermietet;
    in.grundstueck = d.m_strText.Str();
    const steuercalc::GrundstueckErgebnis r = steuercalc::VermietetesGrundstueck(in);
    Hinweise(d, r.hinweise);
    if (!r.fehlendeAngabe.empty()) {
        senke.AngabeFehltHinweis(r.fehlendeAngabe);
        st.erwerberVorlaeufig = true;
    }
    if (r.abschnitt) Abschnitt(d, d.m_pKopfzeile13c, d.m_pDetails, steuercalc::KopfVermietet(recht.recht2016));
    Unter(d, d.m_pKopfzeile13c, r.zeilen);
    return r.wert;
}

steuercalc::FamilienheimErgebnis BerechnenSteuerbefreiungP13_1(const quemcalc::Laufeingabe& ein, quemcalc::Erwerberergebnis& st,
                                                               quemcalc::Hinweissenke& senke, ERBSNKBBW2& g, double anteilwert) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    bool zeileGesucht = false;  // the annex was looked through without an ambiguous or unreadable row
    ERBErben& e = *ein.erbe;
    steuercalc::FamilienheimEingabe in;
    in.recht2009 = recht.optionsrecht;
    in.drittland = g.ImDrittstaat();
    if (g.m_pobjERBSNKBBW1) {
        // The heir's own row of the determination: by client number, else name, first name and
        // birthday; an ambiguous row is not taken.
        const ErwerberZuordnung z = g.m_pobjERBSNKBBW1->FindeErwerber({e.m_MandantID, e.m_Name, e.m_Vorname, e.m_Geburtstag});
        if (z.m_Art == ErwerberZuordnung::Lesefehler) d.Lesefehler(z.m_nCode);
        if (z.m_Art == ErwerberZuordnung::Mehrdeutig) d.Hinweis(z.m_Hinweis);
        zeileGesucht = z.m_Art == ErwerberZuordnung::Gefunden || z.m_Art == ErwerberZuordnung::Keiner;
        if (z.m_Art == ErwerberZuordnung::Gefunden) {
            auto eintrag = g.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Fetch(z.m_nIndex);
            if (eintrag.Lesefehler()) d.Lesefehler(eintrag.Code());
            if (!eintrag) zeileGesucht = false;
            if (eintrag) {
                in.erwerberEingetragen = true;
                in.beantragt = antwort::Ja<&ERBSNKErwerber::m_P13_1_Beantragt>(*eintrag);
                in.angabenLeer = FamilienheimAngabenLeer(*eintrag);
                in.flaecheJetzt = eintrag->m_P13_1_WohnflaecheJetztSelbstGenutzt;
                in.schulden = eintrag->m_P13_1_Schulden;
            }
        }
    }
    in.familienheim = antwort::Ja<&ERBSNKBBW2::m_bGVFamilienheim>(g);
    in.selbstGenutzt = SelbstGenutzt(g);
    in.selbstGenutztOffen = SelbstGenutztOffen(g);
    in.anteilwert = anteilwert;
    in.wohnflaeche = g.m_P13cWohnFlaeche;
    in.verwandtschaft = ein.erwerber.verwandtschaft;
    in.grundstueck = d.m_strText.Str();
    if (!g.m_pobjERBSNKBBW1) zeileGesucht = true;
    const steuercalc::FamilienheimErgebnis r = steuercalc::FamilienheimGrundstueck(in);
    Hinweise(d, r.hinweise);
    // Marked as family home in the return, but no annex row for an acquirer who may have the
    // exemption: it is not computed, and the result waits for the annex.
    // Each missing entry of his row leaves his result provisional.
    if ((r.anlageFehlt && zeileGesucht) || r.antragOffen || r.selbstNutzungOffen) st.erwerberVorlaeufig = true;
    const std::string erwerber = ein.erwerber.name + (ein.erwerber.vorname.empty() ? std::string() : ", " + ein.erwerber.vorname);
    if (r.anlageFehlt && zeileGesucht) {
        senke.AngabeFehltHinweis("Anlage Familienheim (§ 13 Abs. 1 Nr. 4b, 4c ErbStG) des Erwerbers " + erwerber + " für das Grundstück " +
                                 in.grundstueck +
                                 ", das in der Erklärung als Familienheim gekennzeichnet ist; die Steuerbefreiung ist nicht "
                                 "berechnet");
    }
    // His row was made when he was entered, and nobody has filled it in since: whichever came
    // first, the acquirer or the plot, the application is still open.
    if (r.antragOffen)
        senke.AngabeFehltHinweis("Antrag auf Steuerbefreiung des Familienheims (§ 13 Abs. 1 Nr. 4b, 4c ErbStG) des Erwerbers " + erwerber +
                                 " für das Grundstück " + in.grundstueck +
                                 ", das in der Erklärung als Familienheim gekennzeichnet ist: seine Zeile in der Anlage Familienheim ist "
                                 "leer, der Antrag nicht beantwortet; die Steuerbefreiung ist nicht berechnet");
    if (r.selbstNutzungOffen)
        senke.AngabeFehltHinweis(
            "Selbstnutzung durch den Erblasser (§ 13 Abs. 1 Nr. 4b, 4c ErbStG) in der Anlage Familienheim für das "
            "Grundstück " +
            in.grundstueck + " (Erwerber " + erwerber + "): nicht beantwortet; die Steuerbefreiung ist nicht berechnet");
    if (r.abschnitt) Abschnitt(d, d.m_pKopfzeile13_1, d.m_pDetails2, steuercalc::KopfFamilienheim());
    Unter(d, d.m_pKopfzeile13_1, r.zeilen);
    return r;
}

}  // namespace

// Rule of the land category for one plot and the acquirer's share (only under the 2009 law and
// for plots not in a third country: § 13 Abs. 1 Nr. 4b/4c, § 13c Abs. 3 Nr. 2 ErbStG 2009).
void quemcalc::GrundbesitzBefreiungen(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke, ERBSNKBBW2& grundstueck,
                                      double anteilwert) {
    Erwerberergebnis::BefreitesGrundstueck g;
    g.wert = anteilwert;
    g.vermietet = BerechnenSteuerbefreiungP13c(ein, st, senke, grundstueck, anteilwert);
    const steuercalc::FamilienheimErgebnis heim = BerechnenSteuerbefreiungP13_1(ein, st, senke, grundstueck, anteilwert);
    g.familienheim = heim.wert;
    st.vermietetWert += g.vermietet;
    st.familienheimWert += g.familienheim;
    const bool befreit = g.vermietet > 0 || g.familienheim > 0;
    // The debts the home's annex row holds; the tying of the debts makes them the home's.
    if (heim.beantragt)
        st.heime.push_back({heim.schuldenHeim, heim.befreit, g.wert, befreit ? static_cast<int>(st.befreiteGrundstuecke.size()) : -1});
    if (befreit) st.befreiteGrundstuecke.push_back(g);
}

double quemcalc::SteuerbefreiungenGrundbesitz(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    // Waived, the let-land relief deducts none of the let land's debts: what the tying left of
    // them stays with the liabilities.
    double vermietet = st.grundschulden.vermietet;
    if (ein.erwerber.verzichtVermietet)
        d.Zeige(d.m_pHinweise,
                steuercalc::Textzeile(ein.recht.recht2016 ? steuercalc::BlattText::P13dVerzicht : steuercalc::BlattText::P13cVerzicht,
                                      steuercalc::Zeilenformat::Standard));
    else
        vermietet = GetSteuerbefreiungVermieteteGV(ein, st, senke);
    GetSteuerbefreiungFamilienheimGV(ein, st, senke);
    return vermietet;
}

double quemcalc::GetSteuerbefreiungVermieteteGV(const Laufeingabe&, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const GrundbesitzSummen& anlage = st.grundAnlagen.vermietet;
    steuercalc::GrundbesitzSummeEingabe in;
    in.wert = st.vermietetWert;
    in.erhalten = anlage.erhalten;
    in.ausgeglichen = anlage.hingegeben;
    in.hingegeben = anlage.hingegebenBeguenstigt;
    in.schulden = st.grundschulden.vermietet;
    in.schuldenHingegeben = anlage.schuldenHingegeben;
    const steuercalc::GrundbesitzSummeErgebnis r = steuercalc::VermietetSumme(in);
    if (in.wert == 0) return r.schulden;
    Unter(d, d.m_pKopfzeile13c, r.abschnitt);
    Hinweise(d, r.hinweise);
    Details(d, d.m_pDetails, r.zeilen);
    st.laufenderErwerb -= r.befreiung;
    st.laufenderErwerb -= r.schuldenAbzug;
    return r.schulden;
}

void quemcalc::GetSteuerbefreiungFamilienheimGV(const Laufeingabe&, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const GrundbesitzSummen& anlage = st.grundAnlagen.familienheim;
    steuercalc::GrundbesitzSummeEingabe in;
    in.wert = st.familienheimWert;
    in.erhalten = anlage.erhalten;
    in.ausgeglichen = anlage.hingegeben;
    in.hingegeben = anlage.hingegebenBeguenstigt;
    in.schulden = st.grundschulden.familienheimAbziehbar;
    const steuercalc::GrundbesitzSummeErgebnis r = steuercalc::FamilienheimSumme(in);
    Unter(d, d.m_pKopfzeile13_1, r.abschnitt);
    Hinweise(d, r.hinweise);
    Details(d, d.m_pDetails2, r.zeilen);
    st.laufenderErwerb -= r.befreiung;
    st.laufenderErwerb -= r.schuldenAbzug;
}
