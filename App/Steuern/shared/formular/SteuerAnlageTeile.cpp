// The shared parts of the exemption annexes of a plot.
#include "SteuerAnlageTeile.h"

#include <cmath>
#include <cstring>

#include "Bewertungsformen.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "halvex/ERBSNKApp.h"
#include "mfc/UiService.h"

namespace steueranlage {

// Supplies the small rules that the annexes' documents, views and windows share. Nearly all of it
// is free functions working on the arguments and records handed in; only Einmalmeldungen keeps
// state, the keys of the notes already told. DarfFragen is the common gate: both the notes and the
// takeover of acquirers ask it before they show or record anything. The living area functions work
// together through m_bP13cWohnFlaecheManuell: the typed value sets or clears it, and
// UebernimmWohnflaeche overwrites the area only while it is 0.
void EinesVermoegen(ERBSNKBBW202009*& farm, ERBSNKBV2009*& business, ERBSNKAktie*& aktie) {
    if (farm) business = nullptr;
    if (farm || business) aktie = nullptr;
}

MapBase* Vermoegen(ERBSNKBBW202009* farm, ERBSNKBV2009* business, ERBSNKAktie* aktie) {
    if (farm) return farm;
    if (business) return business;
    return aktie;
}

// Each part is appended independently, so the title names a single record only if the caller has
// reduced the three to one, as EinesVermoegen does. With none given it ends after "titel - ".
std::string VermoegenTitel(const std::string& titel, const ERBSNKBBW202009* farm, const ERBSNKBV2009* business, const ERBSNKAktie* aktie) {
    std::string s = titel + " - ";
    if (farm) s += farm->m_Ort.Str() + ", " + farm->m_Strasse.Str() + " " + farm->m_Hausnummer.Str() + " - ";
    if (business) s += business->m_Firmenname.Str() + ", " + business->m_Ort.Str();
    if (aktie) s += aktie->m_Name.Str();
    return s;
}

std::string PersonName(const PtString& name, const PtString& vorname) {
    std::string s = name.StrGet();
    if (!vorname.IsEmpty()) s += std::string(", ") + vorname.StrGet();
    return s;
}

std::string GrundstueckLabel(const ERBSNKBBW2& g) {
    std::string s = g.m_Ort.StrGet();
    if (!g.m_Strasse.IsEmpty()) s += std::string(", ") + g.m_Strasse.StrGet() + " " + g.m_Hausnummer.StrGet();
    return s;
}

std::string Anschrift(const ERBSNKBBW2& g) {
    std::string s = g.m_Strasse.Str();
    if (!g.m_Hausnummer.IsEmpty()) s += " " + g.m_Hausnummer.Str();
    if (!s.empty()) s += ", ";
    return s + g.m_PLZ.Str() + " " + g.m_Ort.Str();
}

void UebernimmWohnflaeche(ERBSNKBBW2& g) {
    // A total of 0 counts as not entered and leaves the area alone. With a total of 120 the area
    // becomes 120, but an area of 95 typed by hand stays 95.
    if (g.m_bP13cWohnFlaecheManuell == 0 && g.m_WohnflaecheGesamt > 0) g.m_P13cWohnFlaeche = g.m_WohnflaecheGesamt;
}

std::string OhneErwerberHinweis(const std::string& was, int erwerberDerErklaerung) {
    if (erwerberDerErklaerung == 0) return was + ": die Erklärung hat keinen Erwerber, die Anlage wird nicht gedruckt.";
    return was +
           ": diesem Vermögen ist noch kein Erwerber zugeordnet (die Erwerber des Mantelbogens lassen sich beim Öffnen der "
           "Anlage übernehmen), die Anlage wird nicht gedruckt.";
}

HingegebenZeilen Hingegeben(double gesamt, double beguenstigt, const char* davon) {
    HingegebenZeilen z;
    if (gesamt != 0) {
        z.text2 = "gesamt";
        z.wert2 = StrmFmt(gesamt, 1, 0);
    }
    if (beguenstigt != 0) {
        // The total moves up before its line is overwritten. With 150000 and 40000, line one gets
        // the total and line two the 40000; with 0 and 40000 the copied texts are empty and only
        // line two is filled.
        z.text1 = z.text2;
        z.wert1 = z.wert2;
        z.text2 = davon;
        z.wert2 = StrmFmt(beguenstigt, 1, 0);
    }
    return z;
}

std::vector<ErwerberKnopf> ErwerberKnoepfe(bool eingebettet) {
    return {{kAuswaehlen, eingebettet ? 1001u : 10001u, "Auswählen", "Auswahl eines Erwerber", true},
            {kErster, eingebettet ? 1295u : 10583u, "Erster", "Gehe zum ersten Erwerber", false},
            {kVorheriger, eingebettet ? 1298u : 10586u, "Vorheriger", "Gehe zum vorherigen Erwerber", false},
            {kNaechster, eingebettet ? 1297u : 10585u, "Nächster", "Gehe zum nächsten Erwerber", false},
            {kLetzter, eingebettet ? 1296u : 10584u, "Letzter", "Gehe zum letzten Erwerber", false}};
}

// Of three acquirers, position 0 enables only next and last, position 1 all four, position 2 only
// first and previous. The select button is hidden with the others, but its enabled state is not
// touched here.
void SetzeErwerberKnoepfe(std::vector<ErwerberKnopf>& knoepfe, int position, int anzahl) {
    const bool sichtbar = anzahl > 1;
    for (ErwerberKnopf& k : knoepfe) {
        k.m_bSichtbar = sichtbar;
        if (k.m_nId == kErster || k.m_nId == kVorheriger) k.m_bAktiv = position > 0;
        if (k.m_nId == kNaechster || k.m_nId == kLetzter) k.m_bAktiv = position < anzahl - 1;
    }
}

// The batch run is recognised by the type of the UI service in place, so callers pass only whether
// they are printing.
bool DarfFragen(bool druck) { return !druck && !dynamic_cast<BatchUi*>(&UiService::Get()); }

bool Einmalmeldungen::Melden(const std::string& schluessel, bool druck) {
    // Tested before the key is stored: a note held back during a print is not marked as told and
    // can still appear on screen later.
    if (m_bNurDruck || !DarfFragen(druck)) return false;
    return m_Gemeldet.insert(schluessel).second;
}

std::string ErwerberNichtImGrundstueck(const std::string& wer, const std::string& grundstueck) {
    // The menu entry of the determination form, without its access key, and its short key.
    std::string weg = "Erfassung › ";
    // The path is read from the table of forms, so the wording here follows a change of the
    // caption or short key there. A text such as "Wert\tF5" would add " (F5)".
    for (const TBewertungsform& f : kBewertungsformen) {
        if (f.m_nId != ERBSNKBefehl::Grundbesitzwert) continue;
        for (const char* c = f.m_Text; *c; ++c)
            if (*c != '&') weg += *c;
        const char* tab = std::strchr(f.m_TextMitTaste, '\t');
        if (tab) weg += std::string(" (") + (tab + 1) + ")";
    }
    return wer + " ist nicht unter den Erwerbern des Grundstücks „" + grundstueck + "“ erfasst. Bitte übernehmen Sie die Erwerber unter " +
           weg + ".";
}

Uebernahme ErwerberUebernehmen(ERBSNKApp* app, ERBSNKBBW1& head, bool druck) {
    // A missing app and a moment when no question may be asked give the same result; the head is
    // untouched in both cases.
    if (!app || !DarfFragen(druck)) return Uebernahme::NichtGefragt;
    if (AfxMessageBox(kFrageUebernahme, MB_YESNO | MB_ICONQUESTION | MB_OHNE_VERLUST) != IDYES) return Uebernahme::Abgelehnt;
    // All acquirers are made first and appended together; none made leaves the set as it was.
    std::vector<ERBSNKErwerber*> neu;
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!app->EnumErwerber(pos, e) || !e) break;
        neu.push_back(e);
    }
    if (neu.empty()) return Uebernahme::Fehler;
    double summe = 0;
    for (ERBSNKErwerber* e : neu) summe += e->m_AnteilProzent;
    // The share is now held as a percentage, for example 50 + 25 + 25 = 100, so the fraction is
    // cleared along with it. The set is not tested for being empty: a second call would append the
    // acquirers again.
    head.m_AnteilProzent = summe;
    head.m_Zaehler = 0;
    head.m_Nenner = 0;
    for (ERBSNKErwerber* e : neu) head.m_objSetERBSNKErwerber.Append(e);
    return Uebernahme::Uebernommen;
}

// With a total of 120, a typed 95.5 sets `manuell` to 1, while 120.0004 leaves it 0. Text that is
// no finite number changes neither `wert` nor `manuell`.
bool WohnflaecheGetippt(const std::string& text, double gesamt, double& wert, unsigned short& manuell) {
    if (text.empty()) {
        manuell = 0;
        return false;
    }
    double v = 0;
    if (!dervint::ParseZahl(text, v) || !std::isfinite(v)) return false;
    wert = v;
    manuell = std::fabs(v - gesamt) >= 0.001 ? 1 : 0;
    return true;
}

bool WohnflaecheVerlassen(CNFormBase& form, int id, ERBSNKBBW2& plot) {
    double wert = 0;
    const std::string text = form.GetFormItemText(id);
    // The plot's own flag is passed by reference, so an emptied item has already cleared it when
    // false comes back, and the area follows the total again.
    if (WohnflaecheGetippt(text, plot.m_WohnflaecheGesamt, wert, plot.m_bP13cWohnFlaecheManuell)) {
        plot.m_P13cWohnFlaeche = wert;
        return true;
    }
    if (text.empty()) {
        plot.m_P13cWohnFlaeche = plot.m_WohnflaecheGesamt;
        // As the row shows it: without decimals when whole.
        form.SetFormItemText(id, plot.m_WohnflaecheGesamt == 0.0 ? std::string() : dervint::FormatZahlKurz(plot.m_WohnflaecheGesamt, 0, 2));
    }
    return false;
}

}  // namespace steueranlage
