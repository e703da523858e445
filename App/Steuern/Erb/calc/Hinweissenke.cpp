// The sink of a computation run's lines and hints (QuemCalcLaufteile.h): hints through the one
// renderer, the marks of a provisional result with their reasons, and the failure of a run that
// met a value no entry can hold.
#include "ERBSNKSt12Rechnen.h"
#include "QuemCalcLaufteile.h"
#include "tolvane/StObjects.h"

namespace quemcalc {

void Hinweissenke::Hinweis(steuercalc::BlattText t, std::vector<std::string> argumente, steuercalc::Zeilenformat f) const {
    steuercalc::Beitrag b;
    b.Hinweis(t, std::move(argumente), f);
    d.Zeige(b);
}

void Hinweissenke::Hinweis(steuercalc::BlattText t, const std::string& argument) {
    if (d.m_pHinweise) d.Zeige(d.m_pHinweise, steuercalc::Textzeile(t, steuercalc::Zeilenformat::Standard, argument));
}

// A hint shown once in the run however many records lead to it.
void Hinweissenke::HinweisEinmal(steuercalc::BlattText t, const std::string& argument) const {
    const steuercalc::Blattzeile z = steuercalc::Textzeile(t, steuercalc::Zeilenformat::Standard, argument);
    const std::string text = z.Beschriftung();
    for (int i = 0; i < d.m_Hinweise.GetCount(); ++i)
        if (d.m_Hinweise.Get(i) && d.m_Hinweise.Get(i)->GetCol(0) == text) return;
    d.Zeige(d.m_pHinweise, z);
}

void Hinweissenke::FehlwertHinweis(const std::string& tabelle) const {
    HinweisEinmal(steuercalc::BlattText::FehlenderTabellenwert, tabelle);
    d.Vorlaeufig(tabelle);
}

void Hinweissenke::UngueltigerWert(const std::string& text) {
    d.m_UngueltigeWerte.push_back(text);
    d.Lesefehler(CQuemCalcDocument::kUngueltigerWert);
}

// Whatever left the result provisional before the first acquirer (a missing entry, a missing
// published figure, a later law, a stopped valuation) lies under every acquirer's figures.
void Hinweissenke::Erwerberstufen(Erwerberergebnis* st) {
    if (!erwerberlauf && d.m_bVorlaeufig) laufVorlaeufig = true;
    erwerberlauf = true;
    if (st) st->erwerberVorlaeufig = laufVorlaeufig;
}

// A missing entry named before the walk over the acquirers is one the valuation of an annex
// needed, and every acquirer's estate holds that value: each acquirer's tax is provisional. Named
// within an acquirer's stages, the stage marks his own result; named after the walk (the closing
// check of values), the stage that read its record has marked its acquirer.
void Hinweissenke::AngabeFehltHinweis(const std::string& was) {
    HinweisEinmal(steuercalc::BlattText::FehlendeAngabe, was);
    d.m_bVorlaeufig = true;
    angabeFehlt = true;
    if (!erwerberlauf) laufVorlaeufig = true;
}

void Hinweissenke::Bewertungsluecke(bool angabe, const std::string& was, const std::string& bezeichnung) {
    const std::string text = was + " (" + bezeichnung + ")";
    if (angabe)
        AngabeFehltHinweis(text);
    else
        FehlwertHinweis(text);
}

void Hinweissenke::NacherbschaftOffen() {
    d.Zeige(d.m_pHinweise, steuercalc::Textzeile(steuercalc::BlattText::NacherbschaftOffen, steuercalc::Zeilenformat::Standard));
    d.m_bVorlaeufig = true;
    nacherbschaftOffen = true;
}

void Hinweissenke::SteuerpflichtWidersprochen() {
    d.m_bVorlaeufig = laufVorlaeufig = true;
    steuerpflichtWiderspruch = true;
}

void Hinweissenke::NacherbfolgeDesErblassersOffen() {
    d.m_bVorlaeufig = laufVorlaeufig = true;
    nacherbschaftOffen = true;
}

void Hinweissenke::SchenkungGewaehlt() {
    d.m_bVorlaeufig = laufVorlaeufig = true;
    schenkungGewaehlt = true;
}

void Hinweissenke::TeilNichtBewertet(steuercalc::BlattText t, std::vector<std::string> argumente) {
    Hinweis(t, std::move(argumente));
    d.m_bVorlaeufig = laufVorlaeufig = true;
    teilNichtBewertet = true;
}

void Hinweissenke::Abgebrochen() {
    d.m_bVorlaeufig = true;
    bewertungAbgebrochen = true;
}

void Hinweissenke::BewertungAbgebrochen(steuercalc::BlattText t, std::vector<std::string> argumente) {
    Hinweis(t, std::move(argumente));
    d.m_bVorlaeufig = true;
    laufVorlaeufig = true;
    bewertungAbgebrochen = true;
}

// Such a computation handed nothing on: its item keeps the value stored last, which is no value
// at this date.
void Hinweissenke::BewertungGestoppt(const benvar::Status& status) {
    if (status.ok()) return;
    if (status.code == bv::kBeteiligungLesefehler) {
        Hinweis(steuercalc::BlattText::Meldung, {status.message});
        d.Lesefehler(kMapSetLesefehler);
        return;
    }
    BewertungAbgebrochen(steuercalc::BlattText::WertZuletztGespeichert, {status.message});
}

void Hinweissenke::ZeigeDetails(const steuercalc::Beitrag& b) {
    if (d.m_pDetails) {
        for (const steuercalc::Blattzeile& z : b.zeilen) {
            TLineWithFormatter* l = d.Zeige(d.m_pDetails, z);
            if (!z.unter.empty()) d.m_pKopfzeile = l;
        }
    }
    if (d.m_pHinweise)
        for (const steuercalc::Blattzeile& h : b.hinweise) d.Zeige(d.m_pHinweise, h);
}

}  // namespace quemcalc
