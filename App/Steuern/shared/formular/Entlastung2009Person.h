// The acquirer's answers on the relief annex of the 2009 law (§§ 13a, 13b ErbStG 2009): the
// option of full relief, the deduction amount with the tax office that granted it and a sale
// within the holding period. Both modules' form files name the items alike; the person record
// differs (the heir, the recipient of a gift), and a module traits type names it and the form
// (the contract PersonTraits below).
#pragma once
#include <concepts>
#include <string>
#include <vector>

#include "AnlageTraits.h"
#include "Anlagezeilen.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"
#include "xelortool/FAmtAuswahl.h"

namespace entlastung2009 {

// What the person's part of a module's traits type `T` gives:
//   using Person = ...;                       the record holding the answers
//   using Ids = FormIds::<form>::Ids;         the generated names of the form's items
//   static constexpr double Person::*kVeraeussertAnteil;   the share sold
//   static constexpr PtDate Person::*kReinvestDatum;       the day the sale's proceeds were reinvested
//   static constexpr bool kWahlFolgtAbzug;    the tax-office list button follows the deduction
//   static constexpr PtDate <alternative>::*kStichtag;   the taxation date of the head
template <class T>
concept PersonTraits = requires {
    typename T::Person;
    requires anlage::FormNamen<typename T::Ids>;
    requires anlage::Konstante<decltype(T::kVeraeussertAnteil), double T::Person::*>;
    requires anlage::Konstante<decltype(T::kReinvestDatum), PtDate T::Person::*>;
    requires anlage::Konstante<decltype(T::kWahlFolgtAbzug), bool>;
    requires anlage::DatumGlied<decltype(T::kStichtag)>;
};

// The rows of the answers, in the order the page exchanges them. The deduction amount claimed
// before and the sale: an entry of the versions that wrote "nein" as 0 shows 0 as "nein", an
// entry made since shows neither box until the user answers, and both boxes can be clicked. The
// reinvestment of the sale's proceeds (§ 13a Abs. 5 Sätze 3, 4 ErbStG 2009) is asked after a
// sale only (FreigebenReinvest).
template <PersonTraits T>
const std::vector<anlage::Zeile<typename T::Person>>& PersonZeilen() {
    using P = typename T::Person;
    using anlage::Art;
    static const std::vector<anlage::Zeile<P>> zeilen = [] {
        std::vector<int> abzugFolgen = {T::Ids::AbzugsbetragFinanzamt, T::Ids::AbzugsbetragDatum, T::Ids::AbzugsbetragSteuernummer};
        if (T::kWahlFolgtAbzug) abzugFolgen.push_back(T::Ids::AbzugsbetragFinanzamtWahl);
        return std::vector<anlage::Zeile<P>>{
            {Art::Mark, T::Ids::Optionsverschonung, &P::m_P13abOptionsverschonung},
            Bindung::JaNein<P>(T::Ids::AbzugsbetragJa, T::Ids::AbzugsbetragNein, &P::m_P13abAbzugsbetrag, CTJaNein::NullIstNein)
                .Folgen(abzugFolgen, {T::Ids::AbzugsbetragFinanzamt, T::Ids::AbzugsbetragDatum, T::Ids::AbzugsbetragSteuernummer}),
            Bindung::JaNein<P>(T::Ids::VeraeussertJa, T::Ids::VeraeussertNein, &P::m_P13abVeraeussert, CTJaNein::NullIstNein)
                .Folgen({T::Ids::VeraeussertDatum, T::Ids::VeraeussertAnteil, T::Ids::ReinvestJa, T::Ids::ReinvestNein},
                        {T::Ids::VeraeussertDatum, T::Ids::VeraeussertAnteil, T::Ids::ReinvestDatum}),
            {Art::JaNein,
             T::Ids::ReinvestJa,
             &P::m_P13abVeraeussertReinvest,
             T::Ids::ReinvestNein,
             {T::Ids::ReinvestDatum},
             {T::Ids::ReinvestDatum}},
            {Art::Text, T::Ids::AbzugsbetragFinanzamt, &P::m_P13abAbzugsbetragFinanzamt},
            {Art::Text, T::Ids::AbzugsbetragSteuernummer, &P::m_P13abAbzugsbetragSteuernummer},
            {Art::Datum, T::Ids::AbzugsbetragDatum, &P::m_P13abAbzugsbetragDatum},
            {Art::Datum, T::Ids::VeraeussertDatum, &P::m_P13abVeraeussertDatum},
            {Art::Prozent, T::Ids::VeraeussertAnteil, T::kVeraeussertAnteil},
            {Art::Datum, T::Ids::ReinvestDatum, T::kReinvestDatum},
        };
    }();
    return zeilen;
}

// The follow-ups of the answers: shown (and so printed) and taken back only after their
// question's "ja" (anlage::TauscheMitFolgen).
template <PersonTraits T>
const std::vector<anlage::Folge>& PersonFolgen() {
    static const std::vector<anlage::Folge> folgen = {
        {T::Ids::AbzugsbetragJa, {T::Ids::AbzugsbetragFinanzamt, T::Ids::AbzugsbetragDatum, T::Ids::AbzugsbetragSteuernummer}},
        {T::Ids::VeraeussertJa, {T::Ids::VeraeussertDatum, T::Ids::VeraeussertAnteil, T::Ids::ReinvestJa, T::Ids::ReinvestDatum}},
        {T::Ids::ReinvestJa, {T::Ids::ReinvestDatum}}};
    return folgen;
}

// The reinvestment can be answered only while the sale's "ja" box is ticked, its date only after
// its own "ja" (`rw`: the form can be written).
template <PersonTraits T>
void FreigebenReinvest(CNFormBase& v, const typename T::Person* p, bool rw) {
    const bool verkauft = v.GetFormItemCheck(T::Ids::VeraeussertJa) == 1;
    v.EnableFormItem(T::Ids::ReinvestJa, rw && verkauft);
    v.EnableFormItem(T::Ids::ReinvestNein, rw && verkauft);
    v.EnableFormItem(T::Ids::ReinvestDatum, rw && verkauft && p && v.GetFormItemCheck(T::Ids::ReinvestJa) == 1);
}

// The tax office that granted the deduction amount, `fa`: its number and name into the person's
// members (none: only the form), its name into the item, its tax-number format (a default
// without one) into `format` and the tax number's mask (`T`: the module's traits).
template <class T>
void UebernimmAbzugsFA(CSteuerFormView& v, Finanzamt& fa, typename T::Person* person, std::string& format) {
    PtString name1, name2;
    fa.getNamen(name1, name2);
    if (person) {
        person->m_P13abAbzugsbetragFinanzamtID = fa.getFinanzamtsNummer();
        person->m_P13abAbzugsbetragFinanzamt = name1;
    }
    format = fa.GetSteuerNrFormat().IsEmpty() ? "999 999 999 999" : fa.GetSteuerNrFormat().Str();
    v.SetFormItemMask(T::Ids::AbzugsbetragSteuernummer, format);
    v.SetFormItemText(T::Ids::AbzugsbetragFinanzamt, name1.Str());
}

// The tax-number picture of the office that granted the deduction amount, found by the office
// number stored with `person`; the general picture when none is stored, the office is not found
// or has no picture of its own.
template <class P>
std::string AbzugsFAFormat(const P& person) {
    std::string format = "999 999 999 999";
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    Finanzamt* fa = nullptr;
    if (stamm && !person.m_P13abAbzugsbetragFinanzamtID.IsEmpty() &&
        GetDolmarTools()->GetFinanzamt(stamm, person.m_P13abAbzugsbetragFinanzamtID, fa) == 0 && fa) {
        if (!fa->GetSteuerNrFormat().IsEmpty()) format = fa->GetSteuerNrFormat().Str();
        fa->Release(-1, -1);
    }
    return format;
}

// The office typed as `text`: digits search it by number, other text by name; exactly one found
// is taken (`nimm`). Else the item shows the office kept in the person (`person()`) again (only
// when something was typed), and the list opens with the text as its search (`suche`).
template <class T, class HolePerson, class Nimm>
void AbzugsFAGetippt(CSteuerFormView& v, const std::string& text, HolePerson person, Nimm nimm, std::string& suche) {
    Finanzamt* fa = nullptr;
    const long treffer = IsNumeric(PtString(text)) ? v.FindFANumber(fa, PtString(text)) : v.FindFABezeichnung(fa, PtString(text));
    if (treffer == 1 && fa) {
        nimm(fa);
    } else {
        if (auto* p = person(); p && !text.empty()) v.SetFormItemText(T::Ids::AbzugsbetragFinanzamt, p->m_P13abAbzugsbetragFinanzamt.Str());
        suche = text;
        v.OnCommand(T::Ids::AbzugsbetragFinanzamtWahl);
    }
    if (fa) fa->Release(-1, -1);
}

// The list of tax offices for the deduction amount, opened with the text typed before
// (`vorgabe`, used once and cleared); the office chosen is taken with `nimm`. Nothing opens
// unless `darf` (a declaration to write).
template <class Nimm>
void AbzugsFAAusListe(CSteuerFormView& v, std::string& vorgabe, bool darf, Nimm nimm) {
    const std::string suche = vorgabe;
    vorgabe.clear();
    if (!darf) return;
    Finanzamt* fa = nullptr;
    if (StarteFAmtAuswahl(&v, GetDolmarTools()->GetStammbase(), fa, suche) != kFAmtGewaehlt || !fa) return;
    nimm(fa);
    fa->Release(-1, -1);
}

}  // namespace entlastung2009
