// Page 2 of the acquirer annex: the other acquisitions and the reversionary inheritance (newer
// forms), the deductions of other acquisitions, the recipient of the assessment (the firm's
// stamp on request), the remarks and applications, and the earlier gifts of this acquirer.
#include <cstdlib>

#include "Blatt.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "ERBVorschenk.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberFormView.h"
#include "QuemFormIds.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"
#include "kavrel/KanzleiStempel.h"

namespace {
namespace EW = FormIds::ERWERBER16_1;
namespace F09 = FormIds::ERWERBER09_1;  // the fourth gift row is on the older forms only

// The remark lines of the form, in order.
constexpr int kBemerkungen[] = {EW::Bemerkung1, EW::Bemerkung2, EW::Bemerkung3, EW::Bemerkung4,
                                EW::Bemerkung5, EW::Bemerkung6, EW::Bemerkung7};
// The gift rows: tax number, date, description, tax office, value.
const std::vector<std::vector<int>> kSchenkungen = {
    {EW::Schenkung1Az, EW::Schenkung1Datum, EW::Schenkung1Text, EW::Schenkung1Finanzamt, EW::Schenkung1Wert},
    {EW::Schenkung2Az, EW::Schenkung2Datum, EW::Schenkung2Text, EW::Schenkung2Finanzamt, EW::Schenkung2Wert},
    {EW::Schenkung3Az, EW::Schenkung3Datum, EW::Schenkung3Text, EW::Schenkung3Finanzamt, EW::Schenkung3Wert},
    {F09::Schenkung4Az, F09::Schenkung4Datum, F09::Schenkung4Text, F09::Schenkung4Finanzamt, F09::Schenkung4Wert}};
constexpr int kAntragNr[] = {EW::AntragP2Abs3Nr1, EW::AntragP2Abs3Nr2, EW::AntragP2Abs3Nr3};
// The first line number of the gift rows on the official form: an application names its row.
constexpr int kErsteSchenkungszeile = 50;

// An amount in a remark line: grouped, no decimals.
std::string Wert(double v) { return StrmFmt(v, 1, 0); }
std::string Text(int id) { return steuercalc::Ressourcentext(id); }

bool Numerisch(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }
// Whether the earlier gift `g` was made to the heir `e`.
bool GabeAn(ERBVorschenk& g, ERBErben& e) {
    const StSubObjectMengeEintrag* ref = g.m_odERBErben.GetEintrag();
    return ref && e.GetObject() && ref->Elements().GetOidAt(0) == e.GetObject()->GetOid();
}
}  // namespace

void CQuemErwerberFormView::ExchangeS2(CDataExchange* pDX, CQuemErwerberDocument* doc) {
    ERBErben* e = doc->GetERBErben();
    if (!e) return;
    const ErwerberForm form = doc->GetForm();
    const bool neu = form == ErwerberForm::Erwerber12 || form == ErwerberForm::Erwerber16;
    if (neu) {
        ExchangeSonstigeErwerbe(pDX, doc);
        if (!pDX->m_bSaveAndValidate) ExchangeNacherbschaft(doc);
    }
    _TDX_Betrag(pDX, EW::ErwerbSchulden, e->m_ErwerbSchulden, GetFormData(), this);
    _TDX_Betrag(pDX, EW::ErwerbVerbindlichkeiten, e->m_ErwerbVerbindlichkeiten, GetFormData(), this);
    _TDX_Betrag(pDX, EW::ErwerbErbfallkosten, e->m_ErwerbErbfallkostenGes, GetFormData(), this);
    _TDX_Betrag(pDX, EW::ErwerbHausrat, e->m_ErwerbHausrat, GetFormData(), this);
    _TDX_Betrag(pDX, EW::ErwerbSonstGegenstaende, e->m_ErwerbSonstGegenstaende, GetFormData(), this);
    // The recipient of the assessment: on this page the ids of the acquirer's address on page 1
    // name the recipient's fields (the form model addresses the items of the page shown).
    _TDX_Text(pDX, EW::EBVName, e->m_EBVName, GetFormData(), this);
    _TDX_Text(pDX, EW::EBVStrasse, e->m_EBVStrasse, GetFormData(), this);
    _TDX_Text(pDX, EW::EBVPLZ, e->m_EBVPLZ, GetFormData(), this);
    _TDX_Text(pDX, EW::EBVOrt, e->m_EBVOrt, GetFormData(), this);
    _TDX_Text(pDX, EW::EBVPLZFinanzamt, e->m_EBVPLZFinanzamt, GetFormData(), this);
    _TDX_Text(pDX, EW::EBVPostfach, e->m_EBVPostfach, GetFormData(), this);
    _TDX_Text(pDX, EW::EBVPLZPostfach, e->m_EBVPLZPostfach, GetFormData(), this);
    _TDX_Text(pDX, EW::EBVTelefon, e->m_EBVTelefon, GetFormData(), this);
    if (pDX->m_bSaveAndValidate) return;
    ExchangeS2Bemerkungen(doc);
    ExchangeS2Schenkungen(doc);
}

void CQuemErwerberFormView::ExchangeNacherbschaft(CQuemErwerberDocument* doc) {
    ERBErben* e = doc->GetERBErben();
    // The value of the reversionary inheritance is the sum of its items; a list that cannot be
    // read keeps the value stored and says so.
    double summe = 0.0;
    if (e->m_objSetERBNacherbschaft.ForEach([&](ERBSNKAktie& a) {
            if (!dervint::IsGetippteNull(a.m_Wert)) summe += a.m_Wert;
        }) == 0)
        e->m_ErwerbNacherbschaft = summe;
    else if (FindItem(quem::kKopfzeile))
        SetFormItemText(quem::kKopfzeile, "Achtung: unvollständig, ein Eintrag der Nacherbschaft kann nicht gelesen werden");
    SetResultItem(EW::ErwerbNacherbschaft, e->m_ErwerbNacherbschaft);
    if (FindItem(EW::Verwandtschaft2)) SetFormItemText(EW::Verwandtschaft2, VerwandtschaftText(e->m_VerwandVerhaeltnis2));
    // Each box its bit of the stored word.
    const CTJaNeinMarken nach = Bindung::Marken(CTJaNein::Paar, e->m_VersteuerungNach);
    SetFormItemCheck(EW::VersteuerungNachJa, nach.ja);
    SetFormItemCheck(EW::VersteuerungNachNein, nach.nein);
    NurAnzeige(EW::VersteuerungNachJa, EW::VersteuerungNachNein, "Wird unter „Nacherbschaft ...“ eingetragen.");
    SetFormItemHint(EW::ErwerbNacherbschaft, "Summe der Gegenstände unter „Nacherbschaft ...“.");
}

std::vector<std::string> CQuemErwerberFormView::BrichUm(const std::string& text, size_t zeichen, size_t hoechstens) {
    std::vector<std::string> zeilen;
    if (zeichen == 0) return zeilen;
    size_t start = 0;
    while (start <= text.size() && zeilen.size() < hoechstens) {
        const size_t ende = text.find('\n', start);
        std::string absatz = text.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
        if (!absatz.empty() && absatz.back() == '\r') absatz.pop_back();
        // A paragraph goes into lines of at most `zeichen` characters (UTF-8 continuation bytes
        // do not count), broken at the last blank that fits, else where the line is full.
        do {
            size_t n = 0, schnitt = 0, blank = std::string::npos;
            while (schnitt < absatz.size()) {
                if ((static_cast<unsigned char>(absatz[schnitt]) & 0xC0) != 0x80) {
                    if (n == zeichen) break;
                    ++n;
                }
                if (absatz[schnitt] == ' ') blank = schnitt;
                ++schnitt;
            }
            if (schnitt < absatz.size() && absatz[schnitt] != ' ' && blank != std::string::npos && blank > 0) schnitt = blank;
            zeilen.push_back(absatz.substr(0, schnitt));
            absatz.erase(0, schnitt);
            if (!absatz.empty() && absatz.front() == ' ') absatz.erase(0, 1);
        } while (!absatz.empty() && zeilen.size() < hoechstens);
        if (ende == std::string::npos) break;
        start = ende + 1;
    }
    return zeilen;
}

CQuemErwerberFormView::Bemerkungen CQuemErwerberFormView::BaueBemerkungen(const ERBErben& e, size_t platz) const {
    Bemerkungen b;
    auto art = [&](bool gesetzt, bool immer, std::string zeile) {
        if (!gesetzt) return;
        ++b.m_nGezaehlt;
        if (immer || b.m_Zeilen.size() < platz) b.m_Zeilen.push_back(std::move(zeile));
    };
    // The exemptions of § 13 Abs. 1 Nr. 4, 5 and 12 ErbStG always take their line.
    art(antwort::Ja<&ERBErben::m_bErwerbP1969BGB>(e), true, Text(31309) + "  Wert: " + Wert(e.m_ErwerbP1969BGB));
    art(antwort::Ja<&ERBErben::m_bSchuldenbefreiung>(e), true, Text(31311) + "  Wert: " + Wert(e.m_Schuldenbefreiung));
    art(antwort::Ja<&ERBErben::m_bZuwendungUnterhalt>(e), true, Text(31312) + "  Wert: " + Wert(e.m_ZuwendungUnterhalt));
    art(antwort::Ja<&ERBErben::m_bZuwendungPflege>(e), false, Text(31313) + "  Wert: " + Wert(e.m_ZuwendungPflege));
    art(antwort::Ja<&ERBErben::m_bRueckerwerb>(e), false, Text(31315) + "  Wert: " + Wert(e.m_Rueckerwerb));
    std::string sonst = e.m_SonstSteuerbefreiung1Text.Str() + "  Wert: " + Wert(e.m_SonstSteuerbefreiung1);
    if (e.m_SonstSteuerbefreiung2 != 0.0)
        sonst += "  " + e.m_SonstSteuerbefreiung2Text.Str() + "  Wert: " + Wert(e.m_SonstSteuerbefreiung2);
    art(antwort::Ja<&ERBErben::m_bSonstSteuerbefreiung>(e), false, sonst);
    art(antwort::Ja<&ERBErben::m_bProgressionsvorbehalt>(e), false,
        Text(31274) + " \n" + e.m_AuslVermoegenBezeichnung.Str() + "  Staat: " + e.m_AuslVermoegenStaat.Str() +
            "  Wert: " + Wert(e.m_AuslVermoegenSteuerwert));
    art(antwort::Ja<&ERBErben::m_bMehrfacherwerb>(e), false,
        Text(31272) + " \n" + e.m_MehrfacherwerbBezeichnung.Str() + "  Datum: " + dervint::FormatDatum(e.m_MehrfacherwerbDatum) +
            "  Steuerwert: " + Wert(e.m_MehrfacherwerbSteuerwert) + "  ErbSt: " + Wert(e.m_MehrfacherwerbERBSt));
    art(!e.m_VorauszahlungText.IsEmpty() || e.m_Vorauszahlung != 0.0, false,
        e.m_VorauszahlungText.Str() + "  Betrag: " + Wert(e.m_Vorauszahlung));
    if (!e.m_Notiz.IsEmpty() && b.m_Zeilen.size() < platz) {
        // The note fills the room left, in lines as wide as the remark field it starts in; a
        // note longer than that room goes to the annex sheet like every other remark.
        const int feld = b.m_Zeilen.empty() ? EW::Bemerkung1 : EW::Bemerkung2;
        const CNItemBase* item = FindItem(feld);
        const size_t zeichen = item ? static_cast<size_t>(std::max(1, item->Spec().m_W / 4)) : 100;
        for (std::string& z : BrichUm(e.m_Notiz.Str(), zeichen, 100)) {
            ++b.m_nGezaehlt;
            if (b.m_Zeilen.size() < platz) b.m_Zeilen.push_back(std::move(z));
        }
    }
    return b;
}

void CQuemErwerberFormView::ExchangeS2Bemerkungen(CQuemErwerberDocument* doc) {
    ERBErben* e = doc->GetERBErben();
    const ErwerberForm form = doc->GetForm();
    const size_t platz = form == ErwerberForm::Alt ? 3 : form == ErwerberForm::Erwerber09 ? 4 : 7;
    Bemerkungen b = BaueBemerkungen(*e, platz);
    if (static_cast<size_t>(b.m_nGezaehlt) > platz) b.m_Zeilen = {Anlageblatt()};
    for (size_t i = 0; i < platz && i < std::size(kBemerkungen); ++i) {
        if (!FindItem(kBemerkungen[i])) continue;
        // A remark built of two parts shows them in one line of the form.
        std::string z = i < b.m_Zeilen.size() ? b.m_Zeilen[i] : std::string();
        for (size_t p = z.find(" \n"); p != std::string::npos; p = z.find(" \n")) z.replace(p, 2, "  ");
        SetFormItemText(kBemerkungen[i], dervint::Sichtbar(z));
    }
}

void CQuemErwerberFormView::ExchangeS2Schenkungen(CQuemErwerberDocument* doc) {
    for (int id : kAntragNr)
        if (FindItem(id)) SetFormItemText(id, "");
    ERBStErklAlternative* alt = doc->GetERBStErklAlternative();
    if (!alt) return;
    const ErwerberForm form = doc->GetForm();
    const size_t platz = (form == ErwerberForm::Alt || form == ErwerberForm::Erwerber09) ? 4 : 3;
    const Vorerwerbe v = ZeigeSchenkungszeilen(doc, *alt, platz);
    if (static_cast<size_t>(v.m_nGaben) > platz) {
        for (const auto& reihe : kSchenkungen)
            for (int id : reihe)
                if (FindItem(id)) SetFormItemText(id, "");
        SetFormItemText(EW::Schenkung1Text, Anlageblatt());
    }
    SetFormItemCheck(EW::VorerwerbJa, v.m_nGaben > 0);
    SetFormItemCheck(EW::VorerwerbNein, v.m_nGaben == 0);
    NurAnzeige(EW::VorerwerbJa, EW::VorerwerbNein, "Ergibt sich aus den Schenkungen; Einträge über „Schenkungen ...“.");
    // "nein" only when every earlier gift answers it "nein": an application left open on one of
    // them, or a form version that does not ask it, ticks neither box.
    SetFormItemCheck(EW::AntragP2Abs3Nein, v.m_bGefragt && v.m_nGaben > 0 && !v.m_bAntrag && !v.m_bOffen);
    SetFormItemCheck(EW::AntragP2Abs3Ja, v.m_bGefragt && v.m_nGaben > 0 && v.m_bAntrag);
    NurAnzeige(EW::AntragP2Abs3Ja, EW::AntragP2Abs3Nein, "Wird bei der einzelnen Schenkung unter „Schenkungen ...“ beantragt.");
    if (!v.m_bGanz && FindItem(quem::kKopfzeile))
        SetFormItemText(quem::kKopfzeile, "Achtung: unvollständig, eine Schenkung kann nicht gelesen werden");
}

CQuemErwerberFormView::Vorerwerbe CQuemErwerberFormView::ZeigeSchenkungszeilen(CQuemErwerberDocument* doc, ERBStErklAlternative& alt,
                                                                               size_t platz) {
    ERBErben* e = doc->GetERBErben();
    // The application of § 2 Abs. 3 ErbStG is not asked on the forms from 7/2016 on: the answer
    // stored is ignored for display and never changed here.
    std::vector<int> liste;
    const bool ohneAntrag = doc->GetApp() && doc->GetApp()->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)) >= 0;
    Vorerwerbe v;
    v.m_bGefragt = !ohneAntrag;
    size_t zeile = 0, antraege = 0;
    const int n = alt.m_objSetERBVorschenk.GetNum();
    for (int i = 0; i < n; ++i) {
        auto g = alt.m_objSetERBVorschenk.Fetch(i);
        if (g.Lesefehler()) {
            v.m_bGanz = false;
            v.m_bOffen = true;
            continue;
        }
        if (!g || !GabeAn(*g, *e)) continue;
        ++v.m_nGaben;
        const antwort::Antwort antrag = antwort::Lies<&ERBVorschenk::m_AntragP2Abs3>(*g);
        if (antrag != antwort::Antwort::Ja && antrag != antwort::Antwort::Nein) v.m_bOffen = true;
        if (zeile >= platz) {
            v.m_bAntrag = v.m_bAntrag || (!ohneAntrag && antrag == antwort::Antwort::Ja);
            continue;
        }
        ExchangeVorschenkung(kSchenkungen[zeile], g.get());
        if (!ohneAntrag && antrag == antwort::Antwort::Ja) {
            if (antraege < std::size(kAntragNr) && FindItem(kAntragNr[antraege]))
                SetFormItemText(kAntragNr[antraege], std::to_string(kErsteSchenkungszeile + static_cast<int>(zeile)));
            ++antraege;
            v.m_bAntrag = true;
        }
        ++zeile;
    }
    for (size_t r = zeile; r < kSchenkungen.size(); ++r) ExchangeVorschenkung(kSchenkungen[r], nullptr);
    return v;
}

void CQuemErwerberFormView::ExchangeVorschenkung(const std::vector<int>& reihe, ERBVorschenk* gabe) {
    if (!FindItem(reihe[0])) return;  // a row the form version lacks
    std::string maske = "999 999 999 999";
    std::string finanzamt;
    if (gabe && Numerisch(gabe->m_FinanzamtID.Str())) {
        PtBase* stamm = GetDolmarTools()->GetStammbase();
        Finanzamt* fa = nullptr;
        if (stamm && GetDolmarTools()->GetFinanzamt(stamm, gabe->m_FinanzamtID, fa) == 0 && fa) {
            if (!fa->GetSteuerNrFormat().Str().empty()) maske = fa->GetSteuerNrFormat().Str();
            PtString n1, n2;
            fa->getNamen(n1, n2);
            gabe->m_FinanzamtName = n1;  // transient: the name shown, never stored
            finanzamt = n1.Str();
            fa->Release(-1, -1);
        }
    }
    MaskPictEdit(this, reihe[0], maske);
    SetFormItemText(reihe[0], gabe ? gabe->m_Aktenzeichen.Str() : "");
    SetFormItemText(reihe[1], gabe ? dervint::FormatDatum(gabe->m_Erwerb) : "");
    SetFormItemText(reihe[2], gabe ? dervint::Sichtbar(gabe->m_Bezeichnung.Str()) : "");
    SetFormItemText(reihe[3], dervint::Sichtbar(finanzamt));
    SetFormItemText(reihe[4], gabe && gabe->m_Steuerwert != 0.0 ? Wert(gabe->m_Steuerwert) + " €" : "");
}

void CQuemErwerberFormView::OnClickedEBVKanzlei() {
    CQuemErwerberDocument* doc = GetErwerberDocument();
    if (IsReadOnly() || !doc || !doc->GetERBErben() || doc->m_nAktSeite != 2) return;
    TKanzleiStempel stempel;
    const unsigned mandant = doc->GetMandant() ? doc->GetMandant()->Getm_MandantenNr() : 0;
    if (TKanzleiStempelKoordinator::GetStempel(ERBMainApp::kModulArt, mandant, stempel) != 0) {
        AfxMessageBox(kOhneKanzleiStempel, MB_OK | MB_ICONINFORMATION);
        return;
    }
    SetFormItemText(EW::EBVName, stempel.Name());
    SetFormItemText(EW::EBVStrasse, stempel.m_Strasse);
    SetFormItemText(EW::EBVPLZ, stempel.m_PLZ);
    SetFormItemText(EW::EBVOrt, stempel.m_Ort);
    SetFormItemText(EW::EBVPLZFinanzamt, "");
    SetFormItemText(EW::EBVPostfach, "");
    SetFormItemText(EW::EBVPLZPostfach, "");
    SetFormItemText(EW::EBVTelefon, stempel.m_Telefon);
    // The values reach the acquirer when the page is stored; until then the form is changed.
    doc->UserModified(1);
}
