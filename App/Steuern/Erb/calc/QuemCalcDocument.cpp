// The calculation document: its named formats, the line-building helpers of the run, the tariff
// of the bound case and the share search.
#include "QuemCalcDocument.h"

#include <cmath>

#include "ERBAnteilEx.h"
#include "ERBSNKMatchVersion.h"
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "kavrel/CTSteuLineFFormatter.h"

int CQuemCalcUmgebung::MatchVersion(const std::vector<int>& list) {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    return alt ? alt->MatchVersion(list) : -1;
}

int CQuemCalcUmgebung::MatchVersion() {
    std::vector<int> list;
    return MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(list));
}

CQuemCalcDocument::CQuemCalcDocument(CQuemCalcUmgebung* umgebung) : m_pUmgebung(umgebung) {
    m_strStandard = quemcalc::Text(2111);
    m_strUeberschriftFett = quemcalc::Text(2115);
    m_strUeberschrift2Fett = quemcalc::Text(2117);
    m_strOberstrichS3 = "OberstrichS3";
    m_strOberstrichS4 = "OberstrichS4";
    m_strOberstrichS5 = "OberstrichS5";
    m_strFettOberstrichS5 = "FettOberstrichS5";

    static const int kFuenf[] = {400, 500, 600, 700, 750, 800};
    static const int kZwei[] = {500, 700, 800};
    static const int kNull[] = {0};
    m_Formate.SetFormat(m_strUeberschriftFett.StrGet(), new CTSteuLineFFormatter(m_strUeberschriftFett.StrGet(), 5, kFuenf));
    m_Formate.SetFormat(m_strStandard.StrGet(), new CTSteuLineFFormatter(m_strStandard.StrGet(), 5, kFuenf, 0, 0));
    m_Formate.SetFormat(m_strUeberschrift2Fett.StrGet(), new TLineFFormatter(m_strUeberschrift2Fett.StrGet(), 2, kZwei));
    m_Formate.SetFormat("Seitenumbruch", new TLineFFormatter("Seitenumbruch", 1, kNull, 0, 0));
    m_Formate.SetFormat("Einfache Linie", new TLineWithLine("Einfache Linie", 1, kNull, 0, 0));
    const PtString* regel[] = {&m_strOberstrichS3, &m_strOberstrichS4, &m_strOberstrichS5};
    for (int i = 0; i < 3; ++i) {
        auto* f = new CTSteuLineFFormatter(regel[i]->StrGet(), 5, kFuenf, 0, 0);
        SetOberstrichCols(f, 2 + i, -1);
        m_Formate.SetFormat(regel[i]->StrGet(), f);
    }
    auto* fett5 = new CTSteuLineFFormatter(m_strFettOberstrichS5.StrGet(), 5, kFuenf);
    SetOberstrichCols(fett5, 4, -1);
    m_Formate.SetFormat(m_strFettOberstrichS5.StrGet(), fett5);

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

TLineWithFormatter* CQuemCalcDocument::NeueZeile(TDataList* liste, const char* format) {
    (void)format;
    m_pLine = new TLineWithFormatter;
    (void)liste;
    return m_pLine;
}

TLineWithFormatter* CQuemCalcDocument::Textzeile(TDataList* liste, const std::string& text, const char* format) {
    TLineWithFormatter* l = NeueZeile(liste, format);
    *l << text;
    if (liste) {
        liste->Add(l);
        l->SetFormatter(m_Formate.GetFormat(format));
    }
    return l;
}

TLineWithFormatter* CQuemCalcDocument::Betragszeile(TDataList* liste, const std::string& text, int leer, double betrag,
                                                    const char* format) {
    TLineWithFormatter* l = NeueZeile(liste, format);
    *l << text;
    for (int i = 0; i < leer; ++i) *l << m_strLeer;
    *l << StrmFmt(betrag, 1, 0);
    liste->Add(l);
    l->SetFormatter(m_Formate.GetFormat(format));
    return l;
}

TLineWithFormatter* CQuemCalcDocument::SubBetragszeile(const std::string& text, double betrag) {
    auto* l = new TLineWithFormatter;
    m_pLine = l;
    *l << text << m_strLeer << m_strLeer << StrmFmt(betrag, 1, 0);
    l->SetFormatter(m_Formate.GetFormat("Standard"));
    if (m_pKopfzeile)
        AppendSubLine(m_pKopfzeile, l);
    else
        m_Berechnung.Add(l);  // no parent line yet: the line stands on the sheet itself
    return l;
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
        ERBAnteil* share = nullptr;
        const int rc = item->m_objSetERBAnteil.Get(share, i);
        if (rc == kMapSetLesefehler) {
            Lesefehler(rc);  // not found is not the answer when a share could not be read
            return -1;
        }
        if (rc != 0 || !share) break;
        ERBErben* h = nullptr;
        bool gehoert = false;
        const int hrc = share->m_pobjERBAnteilEx ? share->m_pobjERBAnteilEx->m_odErben.GetReferenz(h) : 0;
        if (hrc != 0) {
            item->m_objSetERBAnteil.Unget(share);
            Lesefehler(hrc);
            return -1;
        }
        if (h) {
            gehoert = h == erbe || (h->GetObject() && h->GetObject() == erbe->GetObject());
            share->m_pobjERBAnteilEx->m_odErben.Unget(h);
        }
        if (gehoert) {
            out = static_cast<ERBAnteil*>(share->Remember());
            item->m_objSetERBAnteil.Unget(share);
            return 1;
        }
        item->m_objSetERBAnteil.Unget(share);
    }
    return -1;
}

void CQuemCalcDocument::DoCalc() {
    CQuemCalcLauf lauf(*this);
    lauf.Run();
}

std::string CQuemCalcDocument::Fehlertext() const {
    if (m_nLesefehler == 0) return std::string();
    if (m_nLesefehler == kUngueltigerWert)
        return "Die Erklärung enthält Werte, die keine gültige Eingabe sein können (siehe Hinweise): bitte korrigieren.";
    return "Die Erklärung konnte nicht vollständig gelesen werden (Fehler " + std::to_string(m_nLesefehler) + ").";
}
