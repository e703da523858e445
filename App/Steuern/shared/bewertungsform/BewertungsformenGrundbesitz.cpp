// The valuation forms of land and buildings: the plots of the alternative as the kind of record
// chosen, and the field tables of their forms.
#include <string>

#include "Bewertungsform.h"
#include "ERBSNKBBW2.h"
#include "HalvexBefehlIds.h"
#include "KapForderungDialog.h"
#include "dervint/Format.h"
#include "halvex/ERBSNKApp.h"

namespace bewertungsform {
namespace {

// --- the plots of the alternative ---

ERBSNKBBW2& Plot(MapBase& m) { return static_cast<ERBSNKBBW2&>(m); }

int PlotAnzahl(ERBSNKApp& app) {
    ERBSNKBBW2Set* set = app.GetERBSNKBBW2Set();
    return set ? set->GetNum() : 0;
}

MapBase* PlotHolen(ERBSNKApp& app, int i, std::string& fehler) {
    ERBSNKBBW2Set* set = app.GetERBSNKBBW2Set();
    ERBSNKBBW2* plot = nullptr;
    const int rc = set ? set->Get(plot, i) : kMapSetEnde;
    if (rc == 0 && plot) return plot;
    fehler = rc == 0 || rc == kMapSetEnde ? "Das Grundstück ist nicht mehr vorhanden." : set->ReadErrorFor(rc).message;
    return nullptr;
}

void PlotGeben(ERBSNKApp& app, MapBase* m) {
    if (ERBSNKBBW2Set* set = app.GetERBSNKBBW2Set(); set && m) set->Unget(&Plot(*m));
}

std::string PlotZeile(MapBase& m, int i) {
    ERBSNKBBW2& p = Plot(m);
    std::string lage = p.m_Strasse.Str();
    if (!p.m_Hausnummer.IsEmpty()) lage += (lage.empty() ? "" : " ") + p.m_Hausnummer.Str();
    std::string ort = p.m_PLZ.Str();
    if (!p.m_Ort.IsEmpty()) ort += (ort.empty() ? "" : " ") + p.m_Ort.Str();
    if (!ort.empty()) lage = lage.empty() ? ort : ort + ", " + lage;
    return std::to_string(i + 1) + ". Grundstück" + (lage.empty() ? "" : ": " + lage);
}

int PlotNeu(ERBSNKApp& app, MapBase*& neu) {
    ERBSNKBBW2* plot = nullptr;
    const int rc = app.OnNewBBW2(plot);
    neu = plot;
    return rc;
}

int PlotLoeschen(ERBSNKApp& app, int i, CRuntimeClass* kind) { return app.OnDeleteBBW2(i, kind); }
int PlotSpeichern(ERBSNKApp& app, MapBase& m) { return app.OnStoreBBW2(&Plot(m)); }
void PlotBerechnen(MapBase& m, PtDate& stichtag) { Plot(m).Berechnen(stichtag); }

void Schritt(Ergebnis& e, const char* was, double wert, int stellen = 2) {
    if (wert != 0) e.schritte.emplace_back(was, dervint::FormatZahl(wert, stellen));
}

Ergebnis PlotErgebnis(MapBase& m) {
    ERBSNKBBW2& p = Plot(m);
    Ergebnis e;
    e.wert = dervint::FormatZahl(p.m_Grundstueckswert, 2) + " EUR";
    Schritt(e, "Bodenwert", p.m_BodenwertGesamt);
    Schritt(e, "Grundstücksfläche (m²)", p.m_GrundstuecksflaecheGesamt, 0);
    Schritt(e, "Jahresmiete", p.m_JahresmieteGesamt);
    Schritt(e, "Liegenschaftszinssatz (%)", p.m_Liegenschaftszinssatz);
    Schritt(e, "Restnutzungsdauer (Jahre)", p.m_Restnutzungsdauer, 0);
    Schritt(e, "Vervielfältiger", p.m_Vervielfaeltiger);
    Schritt(e, "Wertzahl", p.m_WertzahlCalc);
    Schritt(e, "Außenanlagen", p.m_Aussenanlagenwert);
    Schritt(e, "Errechneter Grundstückswert", p.m_GrundstueckswertCalc);
    Schritt(e, "Grundstückswert (Eingabe)", p.m_GrundstueckswertManuell);
    double anteil = 0;
    if (erbvg::WertAusGegenstand(p.m_odERBVermoegensgegenstand, anteil).ok())
        e.schritte.emplace_back("Wert des Vermögensgegenstands (Anteil)", dervint::FormatZahl(anteil, 2));
    if (!p.m_FehlenderTabellenwert.empty()) {
        e.vorlaeufig = true;
        e.hinweise.push_back(p.m_FehlenderTabellenwert);
    }
    if (!p.m_UngueltigeGebaeudeangabe.empty()) e.hinweise.push_back(p.m_UngueltigeGebaeudeangabe);
    if (!p.m_Lesefehler.ok()) e.hinweise.push_back(p.m_Lesefehler.message);
    return e;
}

void PlotZeigen(ERBSNKApp& app, MapBase* m) {
    app.m_pAktBBW2 = m ? &Plot(*m) : nullptr;
    app.m_pAktBBW1 = m ? Plot(*m).m_pobjERBSNKBBW1 : nullptr;
}

void PlotVerwerfen(MapBase& m) { SteuerVerwerfe(m, Plot(m).m_odERBVermoegensgegenstand); }

const Satzart kGrundstueck = {"Grundstück", "das Grundstück", PlotAnzahl,    PlotHolen,    PlotGeben,  PlotZeile,    PlotNeu,
                              PlotLoeschen, PlotSpeichern,    PlotBerechnen, PlotErgebnis, PlotZeigen, PlotVerwerfen};

// --- the parts of a plot the pages show ---

MapBase* Kopf(MapBase& w, int) { return Plot(w).m_pobjERBSNKBBW1; }
const Teil kKopf = {"ERBSNKBBW1", Kopf};

// --- "Feststellung des Grundbesitzwerts": the head of the determination ---

const Form kFeststellung = {
    ERBSNKBefehl::Grundbesitzwert,
    "Feststellung des Grundbesitzwerts",
    &kGrundstueck,
    nullptr,
    {
        {"Feststellung",
         &kKopf,
         {
             {"m_Finanzamt", "Finanzamt", Art::Text},
             {"m_Aktenzeichen", "Aktenzeichen", Art::Text},
             {"m_EinheitswertAktenzeichen", "Einheitswert-Aktenzeichen", Art::Text},
             {"m_Bezeichnung", "Gegenstand der Feststellung", Art::Text},
             {"m_Zaehler", "Anteil am Grundbesitz: Zähler", Art::Zahl},
             {"m_Nenner", "Anteil am Grundbesitz: Nenner", Art::Zahl},
             {"m_AnteilProzent", "Anteil am Grundbesitz in %", Art::Prozent},
         }},
        {"Erklärende Person",
         &kKopf,
         {
             {"m_Name", "Name", Art::Text},
             {"m_Vorname", "Vorname", Art::Text},
             {"m_Geburtstag", "Geburtsdatum", Art::Datum},
             {"m_StrasseHausNr", "Straße, Hausnummer", Art::Text},
             {"m_PLZ", "Postleitzahl", Art::Text},
             {"m_Ort", "Ort", Art::Text},
             {"m_Wohnsitzfinanzamt", "Wohnsitzfinanzamt", Art::Text},
             {"m_Steuernummer", "Steuernummer", Art::Text},
             {"m_Identifikationsnummer", "Identifikationsnummer", Art::Text},
         }},
        {"Empfangsbevollmächtigter",
         &kKopf,
         {
             {"m_EBVName", "Name", Art::Text},
             {"m_EBVVorname", "Vorname", Art::Text},
             {"m_EBVStrasse", "Straße, Hausnummer", Art::Text},
             {"m_EBVPLZ", "Postleitzahl", Art::Text},
             {"m_EBVOrt", "Ort", Art::Text},
             {"m_EBVPostfach", "Postfach", Art::Text},
             {"m_EBVPLZPostfach", "Postleitzahl des Postfachs", Art::Text},
             {"m_EBVTelefon", "Telefon", Art::Text},
         }},
        {"Erbengemeinschaft",
         &kKopf,
         {
             {"m_Erbengemeinschaft", "Bezeichnung der Erbengemeinschaft", Art::Text},
             {"m_ErbengemeinschaftName1", "Beteiligter 1", Art::Text},
             {"m_ErbengemeinschaftName2", "Beteiligter 2", Art::Text},
             {"m_ErbengemeinschaftName3", "Beteiligter 3", Art::Text},
             {"m_ErbengemeinschaftName4", "Beteiligter 4", Art::Text},
             {"m_ErbengemeinschaftName5", "Beteiligter 5", Art::Text},
             {"m_ErbengemEBVName", "Empfangsbevollmächtigter: Name", Art::Text},
             {"m_ErbengemEBVStrasseHausNr", "Empfangsbevollmächtigter: Straße, Hausnummer", Art::Text},
             {"m_ErbengemEBVPLZ", "Empfangsbevollmächtigter: Postleitzahl", Art::Text},
             {"m_ErbengemEBVOrt", "Empfangsbevollmächtigter: Ort", Art::Text},
             {"m_ErbengemEBVTelefon", "Empfangsbevollmächtigter: Telefon", Art::Text},
         }},
    },
};

}  // namespace

const std::vector<const Form*>& GrundbesitzFormen() {
    static const std::vector<const Form*> formen = {&kFeststellung};
    return formen;
}

}  // namespace bewertungsform
