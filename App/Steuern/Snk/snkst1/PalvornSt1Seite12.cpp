// Pages 1 and 2 of the main gift return: tax office, file number and gift date, donor and
// recipient, their relationship, who bears the tax, the bank account, the firm that made the
// return; the gift by asset category with the counts and values of the annexes, the foreign
// assets, the lists of securities and balances and the values typed by hand that become asset
// lines.
#include "ERBSNKAktie.h"
#include "MandantenSchenkung.h"
#include "PalvornFormIds.h"
#include "PalvornSt1Folgewerte.h"
#include "PalvornSt1FormView.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "St1Listen.h"
#include "St1Seite2.h"
#include "St1Zeilen.h"
#include "Wertpruefung.h"
#include "dervint/Bindung.h"
#include "dervint/Format.h"
#include "dervint/TDX.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "engine/Wahl.h"
#include "law/Rechtsperiode.h"

namespace {
namespace F = FormIds::SNK_MB12_1;
namespace FA = FormIds::SNK_1;
using A = SchenkStErklAlternative;

const int kSchenkerIds[12] = {F::SchenkerStrasse,      F::SchenkerGeburtstag, F::SchenkerNationalitaet, F::SchenkerPLZPostfach,
                              F::SchenkerPostfach,     F::SchenkerPLZ,        F::SchenkerOrt,           F::SchenkerTelefon,
                              F::SchenkerPLZFinanzamt, F::SchenkerFinanzamt,  F::SchenkerSteuernummer,  F::SchenkerIdNr};
const int kBeschenkterIds[12] = {F::BeschenkterStrasse,     F::BeschenkterGeburtstag,   F::BeschenkterNationalitaet,
                                 F::BeschenkterPLZPostfach, F::BeschenkterPostfach,     F::BeschenkterPLZ,
                                 F::BeschenkterOrt,         F::BeschenkterTelefon,      F::BeschenkterPLZFinanzamt,
                                 F::BeschenkterFinanzamt,   F::BeschenkterSteuernummer, F::BeschenkterIdNr};

// "Name, Vorname" of a person, the comma only with a first name.
std::string NameVorname(const PtString& name, const PtString& vorname) {
    return name.Str() + (vorname.IsEmpty() ? "" : ", " + vorname.Str());
}

// The parts of a text, each with its lead only when it is not empty.
std::string Teile(std::initializer_list<std::pair<const char*, const PtString*>> teile) {
    std::string t;
    for (const auto& [vor, text] : teile)
        if (!text->IsEmpty()) t += vor + text->Str();
    return t;
}

// Exchanges an amount, a count or a text both ways; an item the form shows disabled (the
// answer is no, or the value is computed) is never written back.
bool Schreibbar(CDataExchange* pDX, CNFormBase& form, int id) {
    const CNItemBase* item = form.FindItem(id);
    return item && (!pDX->m_bSaveAndValidate || item->m_bEnabled);
}

std::string Seite12SieheAnlageblatt() {
    CString text;
    if (!text.LoadString(31222)) return "siehe Anlageblatt";
    return text;
}

// Page 2: the amounts typed, both directions.
const CTBindung<A> kSeite2Betraege[] = {
    Bindung::Betrag<A>(F::LaFoWertVor2009, &A::m_LaFoWertVor2009),
    Bindung::Betrag<A>(F::GVWertVermietet, &A::m_GVWertVermietet),
    Bindung::Betrag<A>(F::GVWertVor2009, &A::m_GVWertVor2009),
    // The market values of the farm and land values typed here (the older returns only).
    Bindung::Betrag<A>(FA::LaFoVerkehrswert, &A::m_LaFoVerkehrswert),
    Bindung::Betrag<A>(FA::GVVerkehrswert, &A::m_GVVerkehrswert),
    Bindung::Betrag<A>(F::BVWertVor2009, &A::m_BVWertVor2009),
    Bindung::Betrag<A>(F::BuchwertklauselWert, &A::m_BuchwertklauselWert),
    Bindung::Betrag<A>(F::GewinnKapitalwert, &A::m_GewinnbeteiligungKapitalwert),
    Bindung::Betrag<A>(F::WesentlicheBeteiligungen, &A::m_WesentlicheBeteiligungenWert),
};
// Page 2's amounts both ways; on saving, a negative entry in an amount no entry can make negative
// (the check of stored values knows which: the let part, a market value, a holding's value) is
// refused as on every other amount field of the return.
void TauscheSeite2Betraege(CDataExchange* pDX, CPalvornSt1FormView& form, A& alt) {
    for (const CTBindung<A>& b : kSeite2Betraege) {
        const CNItemBase* item = form.FindItem(b.id);
        if (pDX->m_bSaveAndValidate && item && !item->m_bEnabled) continue;
        if (double* betrag = pDX->m_bSaveAndValidate ? st1zeilen::BetragAbNull(b, alt) : nullptr)
            _TDX_BetragAbNull(pDX, b.id, *betrag, form.GetFormData(), &form);
        else
            b.austausch(pDX, &form, form.GetFormData(), alt);
    }
}
// Page 2: the category values the user may type over (saving; shown from the values computed
// for the page); the numbers of annexes are exchanged with their flags below.
const st1seite2::Folgefelder kSeite2Felder = {{F::LaFoWert, F::GVWert, F::BVWert, F::KapAnteilwert, F::KapDrittWert}, {}};
// Page 2: the numbers of annexes, with the flag of a number typed by hand (none: always the
// annexes') and the count computed for the page.
const std::array<st1seite2::Anzahlfeld<SchenkSt1>, 5> kSeite2Anzahlen = {
    {{F::LaFoAnzahl, &SchenkSt1::m_LaFoAnlagenAnzahl, &SchenkSt1::m_bManuellLaFoInlandAnzahl, &St1Folgewerte::laFoAnzahl},
     {F::BVAnzahl, &SchenkSt1::m_BVAnlagenAnzahl, &SchenkSt1::m_bManuellBVInlandAnzahl, &St1Folgewerte::bvAnzahl},
     {F::GVAnzahl, &SchenkSt1::m_GVAnlagenAnzahl, &SchenkSt1::m_bManuellGVInlandAnzahl, &St1Folgewerte::gvAnzahl},
     {F::KapAnteilAnzahl, &SchenkSt1::m_KAPAnlagenAnzahl, &SchenkSt1::m_bManuellKAPAnteilAnzahl, &St1Folgewerte::kapAnzahl},
     {F::KapDrittAnzahl, &SchenkSt1::m_KAPDrittstaatenAnlagenAnzahl, nullptr, &St1Folgewerte::kapDrittAnzahl}}};
// Page 2: the answers the older forms ask, those of the asset categories and the gift's own two
// (book-value clause, profit share).
const st1seite2::Fragen kSeite2Fragen = {{F::LaFoInlandJa, F::LaFoInlandNein}, {F::LaFoAuslandJa, F::LaFoAuslandNein},
                                         {F::GVInlandJa, F::GVInlandNein},     {F::GVAuslandJa, F::GVAuslandNein},
                                         {F::BVInlandJa, F::BVInlandNein},     {F::BVAuslandJa, F::BVAuslandNein},
                                         {F::KapAnteilJa, F::KapAnteilNein}};
const CTBindung<A> kSeite2Schenkungsfragen[] = {Bindung::JaNein<A>(F::BuchwertJa, F::BuchwertNein, &A::m_Buchwertklausel),
                                                Bindung::JaNein<A>(F::GewinnJa, F::GewinnNein, &A::m_Gewinnbeteiligung)};

// The foreign farm, land and business assets: a typed line, or the annexes' value.
const auto kAusland = st1seite2::Auslandszeilen<SchenkSt1, A>(
    {{F::LaFoAuslandText, F::LaFoAuslandWert}, {F::GVAuslandText, F::GVAuslandWert}, {F::BVAuslandText, F::BVAuslandWert}});
// Page 2 as the shared exchange fills it.
const st1seite2::Seite2<SchenkSt1, A, 5> kSeite2 = {
    {F::Aktie1BLZ, F::Aktie2BLZ, F::Aktie3BLZ, F::Bank1BLZ, F::Bank2BLZ, F::Bank3BLZ}, kSeite2Felder, kSeite2Anzahlen, kAusland};

}  // namespace

std::string CPalvornSt1FormView::VerwandtschaftText(int v) {
    static const char* const kTexte[] = {
        "Ehegatte",      "Kind / Stiefkind",          "Abkömmling d. verst. Kindes", "Abkömmling d. lebend. Kindes",
        "(Vor-)Eltern",  "Bruder / Schwester",        "Kind v. Bruder/Schwester",    "Stiefmutter / -vater",
        "Schwiegerkind", "Schwiegermutter / -vater",  "geschiedener Ehegatte",       "sonstiger Erwerber",
        "Lebenspartner", "geschiedener Lebenspartner"};
    return v >= 0 && v < static_cast<int>(std::size(kTexte)) ? kTexte[v] : "";
}

void CPalvornSt1FormView::Paar(int ja, int nein, bool voll) {
    SetFormItemCheck(ja, voll ? 1 : 0);
    SetFormItemCheck(nein, voll ? 0 : 1);
}

// --- page 1 ---

void CPalvornSt1FormView::ExchangeS1(CDataExchange* pDX, CPalvornSt1Document* doc) {
    using V = CPalvornSt1FormView;
    using st1zeilen::Eigen;
    // The gift: office, file number and date typed (written back whatever their state; a date
    // the exchange refuses never reaches the record, any valid date is taken: one after the law
    // known here is computed under the last known law, marked "vorläufig"), the currency of the
    // older law, the two persons, the application for unlimited liability, the relationship and
    // the earlier gifts, shown only.
    static const st1zeilen::Zeile<V, A> kSeite1Alt[] = {
        st1zeilen::Text<V, A>(F::Finanzamt, &A::m_Finanzamt).AuchGesperrt(),
        st1zeilen::Text<V, A>(F::Aktenzeichen, &A::m_Aktenzeichen).AuchGesperrt(),
        st1zeilen::Datum<V, A>(F::Schenkungsdatum, &A::m_SchenkungsDatum).AuchGesperrt(),
        Eigen<V, A>([](CDataExchange* pDX, V& v, A& alt, bool) { v.TauscheS1Euro(pDX, alt); }),
        Eigen<V, A>([](CDataExchange* pDX, V& v, A& alt, bool) {
            v.ExchangeSchenkPerson(pDX, kSchenkerIds, alt.m_pobjSchenker);
            v.ExchangeSchenkPerson(pDX, kBeschenkterIds, alt.m_pobjBeschenkter);
        }).Zeigen(),
        // Only where the recipient is not liable without limit anyway (§ 2 Abs. 3 ErbStG) and the
        // law of the gift's date takes an application (up to 24.06.2017), as its one reading gives it.
        Eigen<V, A>([](CDataExchange*, V& v, A& alt, bool) {
            const std::optional<gespeichert::Steuerpflicht> pflicht = wahl::Lies(alt.m_nSteuerpflicht);
            const bool beschraenkt =
                (pflicht == gespeichert::Steuerpflicht::Beschraenkt || pflicht == gespeichert::Steuerpflicht::ErweitertBeschraenkt) &&
                law::AntragUnbeschraenktMoeglich(alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
            const antwort::Antwort antrag = antwort::Lies<&A::m_nAntragUnbeschraenkt>(alt);
            v.SetFormItemCheck(F::AntragUnbeschraenktJa, beschraenkt && antrag == antwort::Antwort::Ja ? 1 : 0);
            v.SetFormItemCheck(F::AntragUnbeschraenktNein, beschraenkt && antrag == antwort::Antwort::Nein ? 1 : 0);
        })
            .Zeigen()
            .NurNeu(),
        Eigen<V, A>([](CDataExchange*, V& v, A& alt, bool) {
            v.ZeigeText(F::Verwandtschaft, VerwandtschaftText(alt.m_VerwandVerhaeltnis));
        }).Zeigen(),
        st1zeilen::Anzahl<V, A>(F::VorerwerbeJa, F::VorerwerbeNein, &A::m_objSetERBSNKVorschenk,
                                "Ergibt sich aus den früheren Erwerben; Einträge über „Vorschenkungen ...“ auf Seite 4."),
    };
    // The return: the free text, the bank account and the creditable foreign tax (shown only),
    // who bears the tax.
    static const st1zeilen::Zeile<V, SchenkSt1> kSeite1St1[] = {
        st1zeilen::Text<V, SchenkSt1>(F::Freitext, &SchenkSt1::m_FreitextS1).AuchGesperrt(),
        Eigen<V, SchenkSt1>([](CDataExchange*, V& v, SchenkSt1& st1, bool neu) { v.ZeigeS1Bank(st1, neu); }).Zeigen(),
        Eigen<V, SchenkSt1>([](CDataExchange*, V& v, SchenkSt1& st1, bool) {
            v.SetResultItem(F::AnrechenbareSteuer, st1.m_AnrechenbareAuslSteuer);
        }).Zeigen(),
        Eigen<V, SchenkSt1>([](CDataExchange* pDX, V& v, SchenkSt1& st1, bool) { v.TauscheS1Traeger(pDX, st1); }),
    };
    const bool neu = Form2012();
    if (MandantenSchenkung* s = doc->GetMandantenSchenkung(); s && !pDX->m_bSaveAndValidate) {
        ZeigeText(F::SchenkerName, NameVorname(s->m_SchenkerName, s->m_SchenkerVorname));
        ZeigeText(F::BeschenkterName, NameVorname(s->m_BeschenkterName, s->m_BeschenkterVorname));
    }
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative()) st1zeilen::Tausche<V, A>(pDX, *this, kSeite1Alt, *alt, neu);
    if (SchenkSt1* st1 = doc->GetSchenkSt1()) st1zeilen::Tausche<V, SchenkSt1>(pDX, *this, kSeite1St1, *st1, neu);
}

void CPalvornSt1FormView::TauscheS1Euro(CDataExchange* pDX, SchenkStErklAlternative& alt) {
    if (palvorn::Recht2009(&alt) || !FindItem(FA::BetragInEuro)) return;
    // The exchange's own copy: the mark's write lands in it when the exchange commits, and the
    // write after it hands on what the mark stored there.
    unsigned short& euro = pDX->Halte(static_cast<unsigned short>(alt.m_BetragInEuro));
    TDX_CheckWithNumber(pDX, FA::BetragInEuro, euro);
    if (pDX->m_bSaveAndValidate) pDX->Write([a = &alt, e = &euro] { a->m_BetragInEuro = *e; });
}

void CPalvornSt1FormView::ZeigeS1Bank(SchenkSt1& st1, bool neu) {
    // One line on the older forms, split on the 2012 form; IBAN and BIC from form version
    // 3.7.90.0 on, account number and bank code before.
    if (!neu) {
        ZeigeText(
            F::Kontoinhaber,
            Teile({{"", &st1.m_Kontoinhaber}, {", ", &st1.m_Bankverbindung}, {", KtoNr. ", &st1.m_Kontonummer}, {", BLZ ", &st1.m_BLZ}}));
        return;
    }
    ZeigeText(F::Kontoinhaber, st1.m_Kontoinhaber.Str());
    ZeigeText(F::Geldinstitut, st1.m_Bankverbindung.Str());
    SchenkStErklAlternative* alt = Alt();
    const bool iban = alt && alt->MatchVersion({3, 7, 90, 0}) >= 0;
    ZeigeText(F::BIC, (iban ? st1.m_BIC : st1.m_BLZ).Str());
    ZeigeText(F::IBAN, (iban ? st1.m_IBAN : st1.m_Kontonummer).Str());
}

void CPalvornSt1FormView::TauscheS1Traeger(CDataExchange* pDX, SchenkSt1& st1) {
    // Who bears the tax: exactly the three marks, each its bit of the stored choice. A damaged
    // word ticks none and stays until a box is ticked.
    using gespeichert::SteuerTraeger;
    const int ids[] = {F::TraegerErwerber, F::TraegerSchenker, F::TraegerDritter};
    const SteuerTraeger boxen[] = {SteuerTraeger::Beschenkter, SteuerTraeger::Schenker, SteuerTraeger::Dritter};
    const std::optional<SteuerTraeger> stand = wahl::Lies(st1.m_SteuerTraeger);
    if (!pDX->m_bSaveAndValidate) {
        for (int i = 0; i < 3; ++i) SetFormItemCheck(ids[i], stand && gespeichert::Traegt(*stand, boxen[i]) ? 1 : 0);
        return;
    }
    int wert = 0;
    for (int i = 0; i < 3; ++i)
        if (GetFormItemCheck(ids[i])) wert |= static_cast<int>(boxen[i]);
    if (!stand && wert == 0) return;
    pDX->Write([s = &st1, wert] { s->m_SteuerTraeger.Setze(static_cast<SteuerTraeger>(wert)); });
}

void CPalvornSt1FormView::ExchangeSchenkPerson(CDataExchange*, const int ids[12], SchenkPerson* p) {
    if (!p) return;
    // The tax office of the person's number gives the tax-number format and its name and
    // postcode; an office not found leaves the stored ones and the usual format.
    std::string maske = "999 999 999 999";
    if (!p->m_FinanzamtID.IsEmpty()) {
        Finanzamt* fa = nullptr;
        if (FindFANumber(fa, p->m_FinanzamtID) >= 1 && fa) {
            maske = fa->GetSteuerNrFormat().Str();
            if (maske.empty()) maske = "999 999 999 999";
            PtString name1, name2, strasse, postfach, plz, ort, land, zusatz;
            fa->getNamen(name1, name2);
            p->m_Finanzamt = name1;
            if (fa->getAnschrift(2, strasse, postfach, plz, ort, land, zusatz) == 0) p->m_PLZFinanzamt = plz;
        }
        if (fa) fa->Release(-1, -1);
    }
    MaskPictEdit(this, ids[10], maske);
    const std::string texte[12] = {p->m_Strasse.Str(),       dervint::FormatDatum(p->m_Geburtstag),
                                   p->m_Nationalitaet.Str(), p->m_PLZPostfach.Str(),
                                   p->m_Postfach.Str(),      p->m_PLZ.Str(),
                                   p->m_Ort.Str(),           p->m_Telefon.Str(),
                                   p->m_PLZFinanzamt.Str(),  p->m_Finanzamt.Str(),
                                   p->m_Steuernummer.Str(),  p->m_Identifikationsnummer.Str()};
    for (int i = 0; i < 12; ++i) ZeigeText(ids[i], texte[i]);
}

void CPalvornSt1FormView::ExchangeKanzleiangaben(CDataExchange* pDX, CPalvornSt1Document* doc) {
    if (!pDX->m_bSaveAndValidate && doc->GetMandant())
        SetXItemText(F::Kanzleistempel, SchenkMainApp::kModulArt, doc->GetMandant()->Getm_MandantenNr(), 1);
    SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative();
    if (!alt) return;
    const std::pair<int, PtString A::*> felder[] = {{F::EBVName, &A::m_EBVName},         {F::EBVStrasse, &A::m_EBVStrasse},
                                                    {F::EBVPLZ, &A::m_EBVPLZ},           {F::EBVOrt, &A::m_EBVOrt},
                                                    {F::EBVPostfach, &A::m_EBVPostfach}, {F::EBVPLZPostfach, &A::m_EBVPLZPostfach},
                                                    {F::EBVTelefon, &A::m_EBVTelefon}};
    for (const auto& [id, member] : felder) _TDX_Text(pDX, id, alt->*member, GetFormData(), this);
    ExchangeFormularDatum(pDX, alt->m_FormularDatum, F::Tagesdatum, F::Formulardatum);
}

// --- page 2 ---

void CPalvornSt1FormView::ExchangeS2(CDataExchange* pDX, CPalvornSt1Document* doc) {
    st1seite2::TauscheSeite2(*this, pDX, doc->GetSchenkStErklAlternative(), doc->GetSchenkSt1(), doc->GetLayout(), kSeite2,
                             &PalvornBerechneFolgewerte);
}

void CPalvornSt1FormView::ZeigeS2Eigene(CDataExchange* pDX, SchenkStErklAlternative& alt) {
    TauscheSeite2Betraege(pDX, *this, alt);
    _TDX_BetragNullMap(pDX, F::GewinnBetrag, alt.m_GewinnbeteiligungBetrag, &alt, GetFormData(), this,
                       steuercalc::NieNegativ(alt, &alt.m_GewinnbeteiligungBetrag));
}

bool CPalvornSt1FormView::AuslandNichtLesbar(int text, int betrag) {
    // The line says so instead of showing a value.
    ZeigeText(text, "nicht lesbar");
    ZeigeText(betrag, "");
    return true;
}

void CPalvornSt1FormView::ZeigeS2Listen(SchenkStErklAlternative& alt) {
    // The lists of securities and of balances: three rows each.
    Paar(F::AktienJa, F::AktienNein, alt.m_objSetERBSNKAktie.GetNum() > 0);
    Paar(F::BankJa, F::BankNein, alt.m_objSetBankguthaben.GetNum() > 0);
    NurAnzeige(F::AktienJa, F::AktienNein, kAusListe);
    NurAnzeige(F::BankJa, F::BankNein, kAusListe);
    auto liste = [&](ERBSNKAktieSet& set, const std::vector<std::vector<int>>& zeilen, int summe) {
        std::vector<st1liste::Eintrag> e;
        const bool ganz = st1liste::Sammle<ERBSNKAktie>(set, false, e, [](ERBSNKAktie& a) {
            return st1liste::Eintrag{{a.m_Name.Str(), a.m_Geldinstitut.Str(), a.m_Bankleitzahl.Str()}, a.m_Wert};
        });
        st1liste::Zeige(*this, zeilen, e, Seite12SieheAnlageblatt(), 0.0);
        // A list that met an unreadable record has no total to show.
        ZeigeText(summe, ganz ? dervint::FormatZahl(st1liste::Summe(e), 2) : "nicht lesbar");
    };
    liste(alt.m_objSetERBSNKAktie,
          {{F::Aktie1Name, F::Aktie1Institut, F::Aktie1BLZ, F::Aktie1Wert},
           {F::Aktie2Name, F::Aktie2Institut, F::Aktie2BLZ, F::Aktie2Wert},
           {F::Aktie3Name, F::Aktie3Institut, F::Aktie3BLZ, F::Aktie3Wert}},
          F::AktienSumme);
    liste(alt.m_objSetBankguthaben,
          {{F::Bank1Name, F::Bank1Institut, F::Bank1BLZ, F::Bank1Wert},
           {F::Bank2Name, F::Bank2Institut, F::Bank2BLZ, F::Bank2Wert},
           {F::Bank3Name, F::Bank3Institut, F::Bank3BLZ, F::Bank3Wert}},
          F::BankSumme);
}

void CPalvornSt1FormView::SpeichereS2(CDataExchange* pDX, SchenkStErklAlternative& alt, SchenkSt1& st1, SnkSt1Layout layout) {
    const bool neu = layout == SnkSt1Layout::Layout2012;
    // A count or value typed and saved before the field was left counts as typed all the same.
    if (!IsReadOnly()) {
        for (int id : {F::LaFoAnzahl, F::GVAnzahl, F::BVAnzahl, F::KapAnteilAnzahl, F::LaFoWert, F::GVWert, F::BVWert, F::BVAuslandWert,
                       F::KapAnteilwert}) {
            const CNItemBase* item = FindItem(id);
            if (!item || !item->m_bEnabled || (item->m_bLoaded && item->m_Text == item->m_LoadedText)) continue;
            OnFeldVerlassen(id);
        }
    }
    // B. The amounts and the counts typed.
    TauscheSeite2Betraege(pDX, *this, alt);
    st1seite2::TauscheGetippte(pDX, *this, kSeite2Felder, st1, alt, PalvornSt1FolgeZiele());
    if (Schreibbar(pDX, *this, F::GewinnBetrag))
        _TDX_BetragNullMap(pDX, F::GewinnBetrag, alt.m_GewinnbeteiligungBetrag, &alt, GetFormData(), this,
                           steuercalc::NieNegativ(alt, &alt.m_GewinnbeteiligungBetrag));
    // A number of annexes is never below 0: a negative one typed is refused, the number kept.
    for (const auto& a : kSeite2Anzahlen)
        if (Schreibbar(pDX, *this, a.id)) _TDX_BetragNullMap(pDX, a.id, st1.*a.member, &st1, GetFormData(), this, true);
    if (IsReadOnly()) return;
    SchenkStErklAlternative* pa = &alt;
    SchenkSt1* ps = &st1;
    // C. The answers of the older forms from their boxes (the 2012 form's follow the counts),
    // and what the page carries from the annexes, once the counts and values just typed are
    // written.
    if (!neu) {
        st1seite2::TauscheFragen(pDX, *this, kSeite2Fragen, alt);
        Bindung::Tausche(pDX, *this, kSeite2Schenkungsfragen, alt);
    }
    pDX->Write([pa, ps, layout] { PalvornSchreibeFolgewerte(*ps, *pa, layout); });
    // The domestic values typed by hand stand as asset lines, after the writes above so that
    // they see the values just typed.
    if (!neu) pDX->Write([this, pa, ps] { SpeichereS2Gegenstaende(*pa, *ps); });
    SpeichereS2Ausland(pDX, alt, st1, neu);
}

void CPalvornSt1FormView::SpeichereS2Gegenstaende(SchenkStErklAlternative& alt, SchenkSt1& st1) {
    // The land as typed: the relief of its let residential part is worked out by the computation,
    // as a line of its own.
    const double gv = alt.m_GVWert;
    if (st1.m_bManuellLaFoInlandWert) ExchangeVermoegensgegenstand(st1.m_odLaFoManuell, alt.m_LaFoWert, "Inländisches LaFo-Vermögen");
    if (st1.m_bManuellGVInlandWert) ExchangeVermoegensgegenstand(st1.m_odGVManuell, gv, "Inländisches Grundvermögen");
    if (st1.m_bManuellBVInlandWert) ExchangeVermoegensgegenstand(st1.m_odBVManuell, alt.m_BVWert, "Inländisches Betriebsvermögen");
    if (st1.m_bManuellKAPAnteilWert)
        ExchangeVermoegensgegenstand(st1.m_odKapAnteilManuell, alt.m_KapWert, "Anteile an Kapitalgesellschaften");
}

void CPalvornSt1FormView::SpeichereS2Ausland(CDataExchange* pDX, SchenkStErklAlternative& alt, SchenkSt1& st1, bool neu) {
    // The foreign lines follow what was typed: farm and land with their value on the older
    // forms and removed on the 2012 form, business assets with the value typed by hand only.
    const bool mitBetrag[3] = {!neu, !neu, st1.m_bManuellBVWertDrittstaaten != 0};
    for (int i = 0; i < 3; ++i) {
        const auto& a = kAusland[i];
        if (!FindItem(a.betrag)) continue;
        const std::string text = GetFormItemText(a.text);
        const std::string betrag = GetFormItemText(a.betrag);
        double wert = 0.0;
        if (mitBetrag[i] && !betrag.empty() && !dervint::ParseZahl(betrag, wert)) {
            pDX->Fail(a.betrag, "Die Eingabe „" + betrag + "“ ist keine gültige Zahl. Der gespeicherte Wert bleibt unverändert.");
            continue;
        }
        if (!mitBetrag[i]) wert = 0.0;
        // The annexes' value shown without a line of its own is no typed value.
        if (mitBetrag[i] && betrag == st1liste::Betrag(alt.*a.wert) && text == (alt.*a.wert != 0.0 ? a.anlage : "")) {
            auto item = (st1.*a.od).Fetch();
            if (!item && !item.Lesefehler()) continue;
        }
        pDX->Write([this, od = &(st1.*a.od), wert, text] { ExchangeVermoegensgegenstand(*od, wert, text, true); });
    }
}
