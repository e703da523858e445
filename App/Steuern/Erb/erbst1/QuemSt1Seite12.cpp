// Pages 1 and 2 of the main return: the deceased, the tax office, will and certificate, the
// acquirers; the estate by category with the counts and values of the annexes, the lists of
// securities, balances and claims, and the values typed by hand that become estate items.
#include <iterator>
#include <memory>
#include <optional>

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSNKKapFord.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "QuemFormIds.h"
#include "QuemSt1Folgewerte.h"
#include "QuemSt1FormView.h"
#include "St1Gegenstand.h"
#include "St1Listen.h"
#include "St1Seite2.h"
#include "St1Zeilen.h"
#include "dervint/Bindung.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"
#include "kavrel/CTDocument.h"
#include "tolvane/StFormularDatum.h"

namespace {
namespace F = FormIds::ERB_MB12_1;
namespace FA = FormIds::ERB_1;
using A = ERBStErklAlternative;
using st1liste::Eintrag;

using Sicht12 = CQuemSt1FormView;
using Zeile1 = st1zeilen::Zeile<Sicht12, ERBSt1>;
using Zeile1Alt = st1zeilen::Zeile<Sicht12, A>;

// Page 1, main return record: typed both directions, then what the general-details dialog edits
// (shown only), the pairs of will, certificate and safe deposit (0 is "nein") and of the third
// party (1 yes, 16 no), and the names of the earlier testators, open with their marks.
const Zeile1 kSeite1[] = {
    st1zeilen::Text<Sicht12, ERBSt1>(F::Anschrift, &ERBSt1::m_Anschrift),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Standesamt, &ERBSt1::m_Standesamt),
    st1zeilen::Text<Sicht12, ERBSt1>(F::NachlassBesitzer, &ERBSt1::m_NachlassBesitzer),
    st1zeilen::Text<Sicht12, ERBSt1>(F::DritterAnschrift, &ERBSt1::m_DritterAnschrift),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Vollstrecker, &ERBSt1::m_bVollstrecker, 1)),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Nachlasspfleger, &ERBSt1::m_bNachlasspfleger, 1)),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Nachlassverwalter, &ERBSt1::m_bNachlassverwalter, 1)),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Testamentgericht, &ERBSt1::m_Testamentgericht),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Erbscheingericht, &ERBSt1::m_Erbscheingericht),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Erbengemeinschaft, &ERBSt1::m_Erbengemeinschaft, 1)),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Guetergemeinschaft, &ERBSt1::m_Guetergemeinschaft, 1)),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Vorerblasser1, &ERBSt1::m_Vorerblasser1),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Vorerbe, &ERBSt1::m_Vorerbe, 1)),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Vorvermaechtnis, &ERBSt1::m_Vorvermaechtnis, 1)),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Vorerblasser2, &ERBSt1::m_Vorerblasser2),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Geldinstitut, &ERBSt1::m_Geldinstitut),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Schliessfachwert, &ERBSt1::m_Schliessfachwert),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Identifikationsnummer, &ERBSt1::m_Identifikationsnummer).Zeigen(),
    st1zeilen::Text<Sicht12, ERBSt1>(F::Nationalitaet, &ERBSt1::m_Nationalitaet).Zeigen(),
    st1zeilen::Text<Sicht12, ERBSt1>(F::SterbeortEhegatte, &ERBSt1::m_SterbeortEhegatte).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Datum<ERBSt1>(F::VerheiratetSeit, &ERBSt1::m_VerheiratetSeit)).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Datum<ERBSt1>(F::VerwitwetSeit, &ERBSt1::m_VerwitwetSeit)).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Wahl<ERBSt1>(F::Ledig, &ERBSt1::m_nFamilienstand, gespeichert::Familienstand::Ledig)).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Wahl<ERBSt1>(F::Verheiratet, &ERBSt1::m_nFamilienstand, gespeichert::Familienstand::Verheiratet))
        .Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Wahl<ERBSt1>(F::Verwitwet, &ERBSt1::m_nFamilienstand, gespeichert::Familienstand::Verwitwet))
        .Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Wahl<ERBSt1>(F::Geschieden, &ERBSt1::m_nFamilienstand, gespeichert::Familienstand::Geschieden))
        .Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Wohnsitz, &ERBSt1::m_bWohnsitzInDeutschland, 1)).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Aufenthalt, &ERBSt1::m_bAufenthalt, 1)).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::GesetzlGueterstand, &ERBSt1::m_bGesetzlGueterstand, 1)).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::VertraglGueterstand, &ERBSt1::m_bVertraglGueterstand, 1)).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::Gueterstand13FGB, &ERBSt1::m_bGueterstand13FGB, 1)).Zeigen(),
    st1zeilen::Gebunden<Sicht12>(Bindung::Mark<ERBSt1>(F::GueterstandAusl, &ERBSt1::m_bGueterstandAusl, 1)).Zeigen(),
    st1zeilen::OffenMit<Sicht12, ERBSt1>(F::Vorerblasser1, antwort::Ja<&ERBSt1::m_Erbengemeinschaft>,
                                         antwort::Ja<&ERBSt1::m_Guetergemeinschaft>),
    st1zeilen::OffenMit<Sicht12, ERBSt1>(F::Vorerblasser2, antwort::Ja<&ERBSt1::m_Vorerbe>, antwort::Ja<&ERBSt1::m_Vorvermaechtnis>),
};
// The questions about the declaration: page 1 (after the rows above), and page 3 (waiver of
// exemptions, discounted present value: shown from their words, 1 yes, 16 no).
const Zeile1 kFragenS1[] = {
    st1zeilen::JaNeinFolgen<Sicht12, ERBSt1>(F::TestamentJa, F::TestamentNein, &ERBSt1::m_bTestament, st1zeilen::Wort::NullIstNein,
                                             {F::Testamentgericht}),
    st1zeilen::JaNeinFolgen<Sicht12, ERBSt1>(F::ErbscheinJa, F::ErbscheinNein, &ERBSt1::m_bErbschein, st1zeilen::Wort::NullIstNein,
                                             {F::Erbscheingericht}),
    st1zeilen::JaNeinFolgen<Sicht12, ERBSt1>(F::SchliessfachJa, F::SchliessfachNein, &ERBSt1::m_bSchliessfach, st1zeilen::Wort::NullIstNein,
                                             {F::Geldinstitut, F::Schliessfachwert}),
    st1zeilen::JaNeinFolgen<Sicht12, ERBSt1>(F::DritterJa, F::DritterNein, &ERBSt1::m_bDritter, st1zeilen::Wort::Eindeutig,
                                             {F::DritterAnschrift}),
};
const Zeile1 kFragenS3[] = {
    st1zeilen::JaNeinKlick<Sicht12, ERBSt1>(F::VerzichtJa, F::VerzichtNein, &ERBSt1::m_VerzichtSteuerfrei),
    st1zeilen::JaNeinKlick<Sicht12, ERBSt1>(F::BarwertJa, F::BarwertNein, &ERBSt1::m_AbgezinsterBarwert),
};
// Page 2, the values and counts carried from the annexes (typed over by hand on the older layouts):
// values of farms, land, business, shares and third-country shares, counts after them.
const st1seite2::Folgefelder kSeite2Felder = {{F::LaFoInlandWert, F::GVInlandWert, F::BVInlandWert, F::KapAnteilWert, F::KapDrittWert},
                                              {F::GVInlandAnzahl, F::BVInlandAnzahl, F::KapAnteilAnzahl, F::KapDrittAnzahl}};
// Page 2, the answers of the categories the older layouts ask.
const st1seite2::Fragen kSeite2Fragen = {{F::LaFoInlandJa, F::LaFoInlandNein}, {F::LaFoAuslandJa, F::LaFoAuslandNein},
                                         {F::GVInlandJa, F::GVInlandNein},     {F::GVAuslandJa, F::GVAuslandNein},
                                         {F::BVInlandJa, F::BVInlandNein},     {F::BVAuslandJa, F::BVAuslandNein},
                                         {F::KapAnteilJa, F::KapAnteilNein}};
// Foreign assets: the item typed for them, or the annexes' value.
const auto kAusland = st1seite2::Auslandszeilen<ERBSt1, A>(
    {{F::LaFoAuslandText, F::LaFoAuslandWert}, {F::GVAuslandText, F::GVAuslandWert}, {F::BVAuslandText, F::BVAuslandWert}});
// Page 2 as the shared exchange fills it; only the count of farms keeps the typed zero here.
const st1seite2::Seite2<ERBSt1, A, 1> kSeite2 = {
    {F::Aktie1BLZ, F::Aktie2BLZ, F::Aktie3BLZ, F::Bank1BLZ, F::Bank2BLZ, F::Bank3BLZ},
    kSeite2Felder,
    {{{F::LaFoInlandAnzahl, &ERBSt1::m_LaFoInlandAnzahl, &ERBSt1::m_bManuellLaFoInlandAnzahl, &St1Folgewerte::laFoAnzahl}}},
    kAusland};

std::string Zahl(long v) { return std::to_string(v); }

const std::vector<std::vector<int>> kAktienZeilen = {{F::Aktie1Name, F::Aktie1Institut, F::Aktie1BLZ, F::Aktie1Wert},
                                                     {F::Aktie2Name, F::Aktie2Institut, F::Aktie2BLZ, F::Aktie2Wert},
                                                     {F::Aktie3Name, F::Aktie3Institut, F::Aktie3BLZ, F::Aktie3Wert}};
const std::vector<std::vector<int>> kBankZeilen = {{F::Bank1Name, F::Bank1Institut, F::Bank1BLZ, F::Bank1Wert},
                                                   {F::Bank2Name, F::Bank2Institut, F::Bank2BLZ, F::Bank2Wert},
                                                   {F::Bank3Name, F::Bank3Institut, F::Bank3BLZ, F::Bank3Wert}};
const int kErwerberZeilen[8][2] = {{F::Erwerber1Nr, F::Erwerber1Name}, {F::Erwerber2Nr, F::Erwerber2Name},
                                   {F::Erwerber3Nr, F::Erwerber3Name}, {F::Erwerber4Nr, F::Erwerber4Name},
                                   {F::Erwerber5Nr, F::Erwerber5Name}, {F::Erwerber6Nr, F::Erwerber6Name},
                                   {F::Erwerber7Nr, F::Erwerber7Name}, {F::Erwerber8Nr, F::Erwerber8Name}};

Eintrag AktieZeile(ERBSNKAktie& a, bool blz) {
    Eintrag e;
    e.m_Texte = {a.m_Name.Str(), a.m_Geldinstitut.Str()};
    if (blz) e.m_Texte.push_back(a.m_Bankleitzahl.Str());
    e.m_Wert = a.m_Wert;
    return e;
}

}  // namespace

// --- page 1 ---

std::span<const st1zeilen::Zeile<CQuemSt1FormView, ERBSt1>> CQuemSt1FormView::FragenS1() { return kFragenS1; }
std::span<const st1zeilen::Zeile<CQuemSt1FormView, ERBSt1>> CQuemSt1FormView::FragenS3() { return kFragenS3; }

void CQuemSt1FormView::ExchangeS1(CDataExchange* pDX, CQuemSt1Document* doc) {
    // The office and file number typed, the address shown (the general-details dialog edits
    // it), then the deceased and the acquirers.
    static const Zeile1Alt kSeite1Alt[] = {
        st1zeilen::Text<Sicht12, A>(F::Finanzamt, &A::m_Finanzamt),
        st1zeilen::Text<Sicht12, A>(F::Aktenzeichen, &A::m_Aktenzeichen),
        st1zeilen::Text<Sicht12, A>(F::Strasse, &A::m_StrasseHausNr).Zeigen(),
        st1zeilen::Text<Sicht12, A>(F::PLZ, &A::m_PLZ).Zeigen(),
        st1zeilen::Text<Sicht12, A>(F::Ort, &A::m_Ort).Zeigen(),
        st1zeilen::AusAnlage<Sicht12, A>(&Sicht12::ZeigeS1Erblasser),
        st1zeilen::AusAnlage<Sicht12, A>(&Sicht12::ZeigeS1Erwerber),
    };
    const bool neu = doc->GetLayout() == St1Layout::Layout2012;
    if (ERBSt1* st1 = doc->GetERBSt1()) {
        st1zeilen::Tausche<Sicht12, ERBSt1>(pDX, *this, kSeite1, *st1, neu);
        st1zeilen::Tausche<Sicht12, ERBSt1>(pDX, *this, kFragenS1, *st1, neu);
    }
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) st1zeilen::Tausche<Sicht12, A>(pDX, *this, kSeite1Alt, *alt, neu);
}

void CQuemSt1FormView::ZeigeS1Erblasser(ERBStErklAlternative& alt, bool) {
    CQuemSt1Document* doc = GetSt1Document();
    const PtDate& tod = alt.m_Besteuerungszeitpunkt;
    ZeigeText(F::TodTag, tod.IsEmpty() ? "" : Zahl(tod.GetDay()));
    ZeigeText(F::TodMonat, tod.IsEmpty() ? "" : Zahl(tod.GetMonth()));
    ZeigeText(F::TodJahr, tod.IsEmpty() ? "" : Zahl(tod.GetYear()));
    if (!tod.IsEmpty() && !quem::Recht2009(&alt) && FindItem(FA::BetragInEuro))
        SetXItemText(FA::BetragInEuro, PtString(alt.m_BetragInEuro ? "1" : ""));
    // The deceased's name as the project year holds it; the older form adds the birth date.
    std::string name;
    if (MandantenProjektVj* vj = doc ? doc->GetMandantenProjektVj() : nullptr) {
        name = vj->Getm_MandantName().Str();
        if (!vj->Getm_TitelVorname().Str().empty()) name += ", " + vj->Getm_TitelVorname().Str();
    }
    const std::string geburt = dervint::FormatDatum(alt.m_Geburtstag);
    if (doc && doc->GetLayout() == St1Layout::Alt) name += ", " + geburt;
    ZeigeText(F::ErblasserName, name);
    ZeigeText(FA::Geburtsdatum, geburt);
}

void CQuemSt1FormView::ZeigeS1Erwerber(ERBStErklAlternative& alt, bool) {
    // The acquirers: eight rows, more than eight go to an annex sheet.
    const int n = alt.m_objSetERBErben.GetNum();
    for (const auto& z : kErwerberZeilen) {
        Leere(z[0]);
        Leere(z[1]);
    }
    if (n > 8) {
        ZeigeText(kErwerberZeilen[0][1], Anlageblatt());
        return;
    }
    for (int i = 0; i < n; ++i) {
        auto erbe = alt.m_objSetERBErben.Fetch(i);
        if (erbe.Lesefehler()) {
            Unvollstaendig("Erwerber");
            continue;
        }
        if (!erbe || (erbe->m_Name.Str().empty() && erbe->m_Vorname.Str().empty())) continue;
        std::string text = erbe->m_Name.Str();
        if (!erbe->m_Vorname.Str().empty()) text += ", " + erbe->m_Vorname.Str();
        ZeigeText(kErwerberZeilen[i][0], Zahl(i + 1));
        ZeigeText(kErwerberZeilen[i][1], dervint::Sichtbar(text));
    }
}

void CQuemSt1FormView::ExchangeS1Finanzamt(CDataExchange* pDX, CQuemSt1Document* doc) {
    if (!pDX || !doc) return;
    MaskPictEdit(this, F::Steuernummer, m_SteuerNrFormat);
    MandantenProjektVj* vj = doc->GetMandantenProjektVj();
    if (!vj) return;
    // The number is the exchange's own copy: a saving exchange writes the field into it when it
    // commits, also when the project is read-only and the copy goes nowhere.
    PtString& nr = pDX->Halte(vj->Getm_SteuerNr());
    if (!pDX->m_bSaveAndValidate) _TDX_Text(pDX, F::FinanzamtProjekt, pDX->Halte(vj->Getm_FinanzamtName()), GetFormData(), this);
    _TDX_Text(pDX, F::Steuernummer, nr, GetFormData(), this);
    if (pDX->m_bSaveAndValidate && !IsReadOnly())
        pDX->Write([vj, n = &nr] {
            if (vj->Getm_SteuerNr() != *n) vj->Setm_SteuerNr(*n);
        });
}

void CQuemSt1FormView::ExchangeKanzleiangaben(CDataExchange* pDX, CQuemSt1Document* doc) {
    if (!pDX->m_bSaveAndValidate && doc->GetMandant())
        SetXItemText(F::Kanzleistempel, ERBMainApp::kModulArt, doc->GetMandant()->Getm_MandantenNr(), 1);
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative())
        ExchangeFormularDatum(pDX, alt->m_FormularDatum, F::Tagesdatum, F::Formulardatum);
}

// --- page 2 ---

void CQuemSt1FormView::ExchangeS2(CDataExchange* pDX, CQuemSt1Document* doc) {
    st1seite2::TauscheSeite2(*this, pDX, doc->GetERBStErklAlternative(), doc->GetERBSt1(), doc->GetLayout(), kSeite2,
                             &QuemBerechneFolgewerte);
}

bool CQuemSt1FormView::AuslandNichtLesbar(int, int) {
    // The line shows the annexes' value; the page names it incomplete.
    Unvollstaendig("Auslandsvermögen");
    return false;
}

void CQuemSt1FormView::ZeigeS2Listen(ERBStErklAlternative& alt) {
    // Category marks: yes when the set has entries.
    auto marke = [this](int ja, int nein, bool voll) {
        SetFormItemCheck(ja, voll ? 1 : 0);
        SetFormItemCheck(nein, voll ? 0 : 1);
        NurAnzeige(ja, nein, kAusListe);
    };
    marke(F::AktienJa, F::AktienNein, alt.m_objSetERBAktien.GetNum() > 0);
    marke(F::BankJa, F::BankNein, alt.m_objSetERBBankguthaben.GetNum() > 0);
    marke(F::BausparJa, F::BausparNein, alt.m_objSetERBBausparguthaben.GetNum() > 0);
    marke(F::SteuererstattungJa, F::SteuererstattungNein, alt.m_objSetERBSteuererstattung.GetNum() > 0);
    marke(F::KapFordJa, F::KapFordNein, alt.m_objSetERBKapFord.GetNum() > 0);
    marke(F::SonstFordJa, F::SonstFordNein, alt.m_objSetERBSonstFord.GetNum() > 0);
    // The lists.
    const std::string blatt = Anlageblatt();
    auto liste = [&](auto& set, const char* name, const std::vector<std::vector<int>>& zeilen, bool summeImUeberlauf, int summe,
                     auto zeile) {
        std::vector<Eintrag> e;
        using Rec = std::remove_pointer_t<decltype(set.Fetch(0).get())>;
        if (!st1liste::Sammle<Rec>(set, true, e, zeile)) Unvollstaendig(name);
        const double s = st1liste::Summe(e);
        st1liste::Zeige(*this, zeilen, e, blatt, summeImUeberlauf ? s : 0.0);
        if (summe) ZeigeText(summe, st1liste::Betrag(s));
    };
    liste(alt.m_objSetERBAktien, "Wertpapiere", kAktienZeilen, false, F::AktienSumme, [](ERBSNKAktie& a) { return AktieZeile(a, true); });
    liste(alt.m_objSetERBBankguthaben, "Guthaben", kBankZeilen, false, F::BankSumme, [](ERBSNKAktie& a) { return AktieZeile(a, true); });
    liste(alt.m_objSetERBBausparguthaben, "Bausparguthaben", {{F::Bauspar1Name, F::Bauspar1Institut, F::Bauspar1Wert}}, true, 0,
          [](ERBSNKAktie& a) { return AktieZeile(a, false); });
    liste(alt.m_objSetERBSteuererstattung, "Steuererstattungen",
          {{F::Erstattung1Name, F::Erstattung1Institut, F::Erstattung1BLZ, F::Erstattung1Wert}}, true, 0,
          [](ERBSNKAktie& a) { return AktieZeile(a, true); });
    liste(alt.m_objSetERBKapFord, "Kapitalforderungen", {{F::KapFord1Name, F::KapFord1Schuldner, F::KapFord1Wert}}, true, 0,
          [](ERBSNKKapFord& k) {
              std::string schuldner = k.m_Schuldnername.Str();
              if (k.m_Nennbetrag != 0.0 || k.m_Zinssatz != 0.0)
                  schuldner += ", " + StrmFmt(k.m_Nennbetrag, 1, 0) + ", " + StrmFmt(k.m_Zinssatz, 1, 2) + "%";
              return Eintrag{{k.m_Bezeichnung.Str(), schuldner}, k.m_Wert};
          });
    liste(alt.m_objSetERBSonstFord, "Sonstige Forderungen", {{F::SonstFord1Name, F::SonstFord1Institut, F::SonstFord1Wert}}, true, 0,
          [](ERBSNKAktie& a) { return AktieZeile(a, false); });
}

void CQuemSt1FormView::SpeichereS2(CDataExchange* pDX, ERBStErklAlternative& alt, ERBSt1& st1, St1Layout layout) {
    const bool neu = layout == St1Layout::Layout2012;
    ERBStErklAlternative* a = &alt;
    ERBSt1* s = &st1;
    // A count or value typed and saved before the field was left counts as typed all the same.
    if (!IsReadOnly()) {
        for (int id : {F::LaFoInlandAnzahl, F::GVInlandAnzahl, F::BVInlandAnzahl, F::KapAnteilAnzahl, F::LaFoInlandWert, F::GVInlandWert,
                       F::BVInlandWert, F::KapAnteilWert, F::BVAuslandWert}) {
            const CNItemBase* item = FindItem(id);
            if (!item || !item->m_bEnabled || (item->m_bLoaded && item->m_Text == item->m_LoadedText)) continue;
            OnFeldVerlassen(id);
        }
    }
    st1seite2::TauscheGetippte(pDX, *this, kSeite2Felder, st1, alt, QuemSt1FolgeZiele());
    if (const CNItemBase* item = FindItem(F::LaFoInlandAnzahl); item && item->m_bEnabled)
        _TDX_BetragNullMap(pDX, F::LaFoInlandAnzahl, st1.m_LaFoInlandAnzahl, &st1, GetFormData(), this, true);  // a count: never below 0
    if (IsReadOnly()) return;
    // The answers of the older layouts from their boxes (the 2012 form's follow the counts).
    if (!neu) st1seite2::TauscheFragen(pDX, *this, kSeite2Fragen, alt);
    // What the page carries from the annexes, once the counts and values just typed are written.
    pDX->Write([a, s, layout] { QuemSchreibeFolgewerte(*s, *a, layout); });
    // The estate items run after the exchange's writes, so that they see the values just typed.
    if (!neu) pDX->Write([this, a, s] { SpeichereS2Gegenstaende(*a, *s); });
    SpeichereS2Ausland(pDX, alt, st1, neu);
}

void CQuemSt1FormView::SpeichereS2Gegenstaende(ERBStErklAlternative& alt, ERBSt1& st1) {
    // § 13c ErbStG (since 2009): let residential property counts at 90 %; there is no such
    // reduction under the older law.
    double gv = alt.m_GVWertInlandManuell;
    if (quem::Recht2009(&alt) && alt.m_GVWertVermietet != 0.0) gv -= 0.1 * alt.m_GVWertVermietet;
    if (st1.m_bManuellLaFoInlandWert)
        ExchangeVermoegensgegenstand(&alt, st1.m_odLaFoInland, alt.m_LaFoWertInlandManuell, "Inländisches LaFo-Vermögen");
    if (st1.m_bManuellGVInlandWert) ExchangeVermoegensgegenstand(&alt, st1.m_odGVInland, gv, "Inländisches Grundvermögen");
    if (st1.m_bManuellBVInlandWert)
        ExchangeVermoegensgegenstand(&alt, st1.m_odBVInland, alt.m_BVWertInlandManuell, "Inländisches Betriebsvermögen");
    if (st1.m_bManuellKAPAnteilWert)
        ExchangeVermoegensgegenstand(&alt, st1.m_odKAPAnteil, alt.m_KapAnteilwertManuell, "Anteile an Kapitalgesellschaften");
}

void CQuemSt1FormView::SpeichereS2Ausland(CDataExchange* pDX, ERBStErklAlternative& alt, ERBSt1& st1, bool neu) {
    // Farm and land abroad take their amount on the older layouts; business assets the amount
    // typed by hand only.
    const bool mitBetrag[] = {!neu, !neu, st1.m_bManuellBVWertDrittstaaten != 0};
    ERBStErklAlternative* a = &alt;
    for (size_t i = 0; i < std::size(kAusland); ++i) {
        const auto& l = kAusland[i];
        const std::string text = GetFormItemText(l.text);
        double wert = 0.0;
        const std::string betrag = GetFormItemText(l.betrag);
        if (mitBetrag[i] && !betrag.empty() && !dervint::ParseZahl(betrag, wert)) {
            pDX->Fail(l.betrag, "Die Eingabe „" + betrag + "“ ist keine gültige Zahl. Der gespeicherte Wert bleibt unverändert.");
            continue;
        }
        if (mitBetrag[i] && betrag == st1liste::Betrag(alt.*l.wert) && !(st1.*l.od).Fetch()) wert = 0.0;  // the annexes' value shown
        pDX->Write([this, a, od = &(st1.*l.od), wert, text] { ExchangeVermoegensgegenstand(a, *od, wert, text, true); });
    }
}

int CQuemSt1FormView::ExchangeVermoegensgegenstand(ERBStErklAlternative* alt, ERBVermoegensgegenstandQOnDemand& od, double value,
                                                   const std::string& name, bool nameGetippt) {
    if (!alt) return -1;
    auto entferne = [alt](ERBVermoegensgegenstand& item) {
        const std::string bez = item.m_Bezeichnung.Str();
        if (alt->RemoveERBVermoegensgegenstand(&item) != 0) {
            AfxMessageBox("Der Vermögensgegenstand „" + bez + "“ konnte nicht entfernt werden.", MB_OK | MB_ICONWARNING);
            return -1;
        }
        AfxMessageBox("Der Vermögensgegenstand „" + bez + "“ wurde mit seinen Anteilen an die Erwerber entfernt, weil sein Wert leer ist.",
                      MB_OK | MB_ICONINFORMATION);
        return 0;
    };
    auto setze = [this, alt, &od, &name, nameGetippt](ERBVermoegensgegenstand* item, double wert) {
        ERBVermoegensgegenstand* neu = nullptr;
        if (!item) {
            CQuemDocument* doc = GetQuemDocument();
            neu = st1gegenstand::Neu<ERBVermoegensgegenstand>(doc ? doc->GetProjectBase() : nullptr, name);
            if (!neu) return -1;
            neu->m_Bezeichnung = name;
            alt->DivideVGtoErben(neu);
            alt->m_objSetERBVermoegensgegenstand.Append(neu);
            od.SetReference(neu);
            item = neu;
        }
        item->m_Wert = wert;
        // A new value keeps the item's own name (a jewellery item stays "Schmuck").
        if (nameGetippt || item->m_Bezeichnung.Str().empty()) item->m_Bezeichnung = name;
        item->Calc();
        alt->DivideVGtoErben(item);
        item->StoreMap(1, 0);
        if (neu) neu->Forget();  // the set holds it
        return 0;
    };
    return st1gegenstand::Folge(od, value, name, entferne, setze);
}
