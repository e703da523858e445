// The calculation document: its named formats, the line-building helpers of the run, the tariff
// of the bound case and the share search.
#include "QuemCalcDocument.h"

#include <algorithm>
#include <cmath>

#include "BlattRenderer.h"
#include "ERBAnteilEx.h"
#include "ERBSNKMatchVersion.h"
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "QuemCalcZeilen.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "morvane/TModulDll.h"
#include "tolvane/NurGelesenerSchritt.h"

int CQuemCalcUmgebung::MatchVersion(const std::vector<int>& list) {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    return alt ? alt->MatchVersion(list) : -1;
}

int CQuemCalcUmgebung::MatchVersion() {
    std::vector<int> list;
    return MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(list));
}

CQuemCalcDocument::CQuemCalcDocument(CQuemCalcUmgebung* umgebung) : SteuerBlattListen(m_Berechnung, m_Hinweise), m_pUmgebung(umgebung) {
    m_strStandard = quemcalc::Text(2111);
    m_strUeberschriftFett = quemcalc::Text(2115);
    m_strUeberschrift2Fett = quemcalc::Text(2117);
    m_strOberstrichS3 = "OberstrichS3";
    m_strOberstrichS4 = "OberstrichS4";
    m_strOberstrichS5 = "OberstrichS5";
    m_strFettOberstrichS5 = "FettOberstrichS5";

    m_pAlt = m_pUmgebung ? m_pUmgebung->GetERBStErklAlternative() : nullptr;
    if (m_pAlt) {
        m_pWertgrenzen = erbst::WaehleWertgrenzen(Stichtag());
        m_strWaehrung = m_pWertgrenzen && m_pWertgrenzen->tabelle == erbst::Tabelle::DM ? "DM" : "Euro";
    }
    m_strLeer = "";
}

CQuemCalcDocument::~CQuemCalcDocument() = default;

erbst::Stichtag CQuemCalcDocument::Stichtag() const {
    erbst::Stichtag s;
    s.vorhanden = m_pAlt != nullptr;
    if (m_pAlt) {
        s.datum = m_pAlt->m_Besteuerungszeitpunkt;
        s.euro = m_pAlt->m_BetragInEuro != 0;
        s.optionRecht2009 = m_pAlt->m_bBerechnungRecht2009;
    }
    return s;
}

int CQuemCalcDocument::GetSteuerklasse(int v) const { return erbst::GetSteuerklasse(v); }
double CQuemCalcDocument::GetFreibetrag(int v) const { return erbst::GetFreibetrag(Stichtag(), v); }
int CQuemCalcDocument::GetWertgrenze(double b) const { return erbst::GetWertgrenze(Stichtag(), m_pWertgrenzen, b); }
double CQuemCalcDocument::GetSteuersatz(double b, int k) const { return erbst::GetSteuersatz(Stichtag(), m_pWertgrenzen, b, k); }
bool CQuemCalcDocument::Haerteausgleich(double b, int k) const { return erbst::Haerteausgleich(Stichtag(), m_pWertgrenzen, b, k); }
int CQuemCalcDocument::GetZeitraum(const PtDate& datum) const { return erbst::GetZeitraum(Stichtag(), datum); }

double CQuemCalcDocument::TAbrunden(double betrag) { return CTBetrag(betrag).dAbRunden(0); }
double CQuemCalcDocument::TAufrunden(double betrag) { return CTBetrag(betrag).dAufRunden(0); }

TLineWithFormatter* CQuemCalcDocument::Zeige(TDataList* liste, const steuercalc::Blattzeile& z) {
    m_pLine = steuercalc::Zeichne(z, m_Formate);
    if (liste) liste->Add(m_pLine);
    return m_pLine;
}

void CQuemCalcDocument::Zeige(const steuercalc::Beitrag& b) {
    for (const steuercalc::Blattzeile& z : b.zeilen) Zeige(m_pBerechnung, z);
    for (const steuercalc::Blattzeile& h : b.hinweise) Zeige(m_pHinweise, h);
}

TLineWithFormatter* CQuemCalcDocument::Textzeile(TDataList* liste, const std::string& text, const char* format) {
    if (!liste) {
        // A line kept by the caller without a list: no format, as it always was.
        m_pLine = new TLineWithFormatter;
        *m_pLine << text;
        return m_pLine;
    }
    return Zeige(liste, steuercalc::Textzeile(steuercalc::BlattText::Freitext, steuercalc::FormatAus(format), text));
}

TLineWithFormatter* CQuemCalcDocument::Betragszeile(TDataList* liste, const std::string& text, int leer, double betrag,
                                                    const char* format) {
    // The amount after `leer` empty cells (at most four on this sheet).
    steuercalc::Zelle zellen[8];
    const size_t n = static_cast<size_t>(std::clamp(leer, 0, 7));
    zellen[n] = steuercalc::Zelle::Geld(betrag);
    m_pLine = steuercalc::ZeichneZeile(text, zellen, n + 1, steuercalc::FormatAus(format), m_Formate);
    if (liste) liste->Add(m_pLine);
    return m_pLine;
}

TLineWithFormatter* CQuemCalcDocument::SubBetragszeile(const std::string& text, double betrag) {
    const steuercalc::Zelle zellen[3] = {steuercalc::Zelle::Nichts(), steuercalc::Zelle::Nichts(), steuercalc::Zelle::Geld(betrag)};
    m_pLine = steuercalc::ZeichneZeile(text, zellen, 3, steuercalc::Zeilenformat::Standard, m_Formate);
    if (m_pKopfzeile)
        AppendSubLine(m_pKopfzeile, m_pLine);
    else
        m_Berechnung.Add(m_pLine);  // no parent line yet: the line stands on the sheet itself
    return m_pLine;
}

void CQuemCalcDocument::Hinweis(const std::string& text, const char* format) {
    if (!m_pHinweise) return;
    Textzeile(m_pHinweise, text, format ? format : "Standard");
}

std::string CQuemCalcDocument::Betragstext(double betrag) const { return StrmFmt(betrag, 1, 0) + " " + m_strWaehrung.Str(); }

void CQuemCalcDocument::Vorlaeufig(const std::string& was) {
    m_bVorlaeufig = true;
    for (const std::string& f : m_Fehlwerte)
        if (f == was) return;
    m_Fehlwerte.push_back(was);
}

void CQuemCalcDocument::DruckeUeberschrift(int id) {
    Textzeile(m_pBerechnung, " ", "ÜberschriftFett");
    Textzeile(m_pBerechnung, quemcalc::Text(id), "ÜberschriftFett");
}

void CQuemCalcDocument::AppendSubLine(TLineWithFormatter* parent, TLineWithFormatter* child) {
    if (!parent || !child) return;
    child->SetParent(parent);
    parent->AppendSub(child);
}

int CQuemCalcDocument::SearchforErbanteil(ERBErben* erbe, ERBVermoegensgegenstand* item, ERBAnteil*& out) {
    if (!erbe || !item) return -1;
    for (int i = 0;; ++i) {
        auto share = item->m_objSetERBAnteil.Fetch(i);
        if (share.Lesefehler()) {
            Lesefehler(share.Code());  // not found is not the answer when a share could not be read
            return -1;
        }
        if (!share) break;
        if (!share->m_pobjERBAnteilEx) continue;
        auto h = quemcalc::Halte(*this, share->m_pobjERBAnteilEx->m_odErben);
        if (h.Lesefehler()) return -1;
        if (h && (h.get() == erbe || (h->GetObject() && h->GetObject() == erbe->GetObject()))) {
            out = static_cast<ERBAnteil*>(share->Remember());
            return 1;
        }
    }
    return -1;
}

void CQuemCalcDocument::DoCalc() {
    // Over a declaration that is only read, the run's valuations and divisions store their values
    // in the records and queue them: taken back at its end (declared first, it ends after the
    // run's division pass). The sheet and the forms show what the run computed.
    NurGelesenerSchritt nurGelesen(m_pUmgebung && m_pUmgebung->NurGelesen());
    CQuemCalcLauf lauf(*this);
    lauf.Run();
}

std::string CQuemCalcDocument::Fehlertext() const {
    if (m_nLesefehler == 0) return std::string();
    if (m_nLesefehler == kUngueltigerWert)
        return "Die Erklärung enthält Werte, die keine gültige Eingabe sein können (siehe Hinweise): bitte korrigieren.";
    // The cause in words where the code says more than that a record could not be read.
    const std::string ursache = TModulDll::Ursache(m_nLesefehler);
    return "Die Erklärung konnte nicht vollständig gelesen werden." + (ursache.empty() ? std::string() : " " + ursache);
}
