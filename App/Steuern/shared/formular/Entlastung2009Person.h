// The acquirer's answers on the relief annex of the 2009 law (§§ 13a, 13b ErbStG 2009): the
// option of full relief, the deduction amount with the tax office that granted it and a sale
// within the holding period. Both modules' form files give them the same control ids; the person
// record differs (the heir, the recipient of a gift), and a module traits type names it:
//   using Person = ...;                       the record holding the answers
//   static constexpr anlage::Art kPaar;       how its yes/no pairs are shown (JaNein, JaNeinOffen)
//   static constexpr double Person::*kVeraeussertAnteil;   the share sold
//   static constexpr bool kWahlFolgtAbzug;    the tax-office list button follows the deduction
//   static constexpr PtDate <alternative>::*kStichtag;   the taxation date of the head
#pragma once
#include <string>
#include <vector>

#include "Anlagezeilen.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"
#include "xelortool/FAmtAuswahl.h"

namespace entlastung2009 {

inline constexpr int kOptionsverschonung = 20743;
inline constexpr int kAbzugsbetragJa = 20760, kAbzugsbetragNein = 20761, kAbzugsbetragFinanzamt = 20762, kAbzugsbetragFinanzamtWahl = 10522,
                     kAbzugsbetragDatum = 20763, kAbzugsbetragSteuernummer = 20764;
inline constexpr int kVeraeussertJa = 20770, kVeraeussertNein = 20771, kVeraeussertDatum = 20773, kVeraeussertAnteil = 20774;

// The rows of the answers, in the order the page exchanges them.
template <class T>
const std::vector<anlage::Zeile<typename T::Person>>& PersonZeilen() {
    using P = typename T::Person;
    using anlage::Art;
    static const std::vector<anlage::Zeile<P>> zeilen = [] {
        std::vector<int> abzugFolgen = {kAbzugsbetragNein, kAbzugsbetragFinanzamt, kAbzugsbetragDatum, kAbzugsbetragSteuernummer};
        if (T::kWahlFolgtAbzug) abzugFolgen.push_back(kAbzugsbetragFinanzamtWahl);
        return std::vector<anlage::Zeile<P>>{
            {Art::Mark, kOptionsverschonung, &P::m_P13abOptionsverschonung},
            {T::kPaar,
             kAbzugsbetragJa,
             &P::m_P13abAbzugsbetrag,
             kAbzugsbetragNein,
             abzugFolgen,
             {kAbzugsbetragFinanzamt, kAbzugsbetragDatum, kAbzugsbetragSteuernummer}},
            {T::kPaar,
             kVeraeussertJa,
             &P::m_P13abVeraeussert,
             kVeraeussertNein,
             {kVeraeussertNein, kVeraeussertDatum, kVeraeussertAnteil},
             {kVeraeussertDatum, kVeraeussertAnteil}},
            {Art::Text, kAbzugsbetragFinanzamt, &P::m_P13abAbzugsbetragFinanzamt},
            {Art::Text, kAbzugsbetragSteuernummer, &P::m_P13abAbzugsbetragSteuernummer},
            {Art::Datum, kAbzugsbetragDatum, &P::m_P13abAbzugsbetragDatum},
            {Art::Datum, kVeraeussertDatum, &P::m_P13abVeraeussertDatum},
            {Art::Prozent, kVeraeussertAnteil, T::kVeraeussertAnteil},
        };
    }();
    return zeilen;
}

// The tax office that granted the deduction amount, `fa`: its number and name into the person's
// members (none: only the form), its name into the item, its tax-number format (a default
// without one) into `format` and the tax number's mask.
template <class P>
void UebernimmAbzugsFA(CSteuerFormView& v, Finanzamt& fa, P* person, std::string& format) {
    PtString name1, name2;
    fa.getNamen(name1, name2);
    if (person) {
        person->m_P13abAbzugsbetragFinanzamtID = fa.getFinanzamtsNummer();
        person->m_P13abAbzugsbetragFinanzamt = name1;
    }
    format = fa.GetSteuerNrFormat().IsEmpty() ? "999 999 999 999" : fa.GetSteuerNrFormat().Str();
    v.SetFormItemMask(kAbzugsbetragSteuernummer, format);
    v.SetFormItemText(kAbzugsbetragFinanzamt, name1.Str());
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
template <class HolePerson, class Nimm>
void AbzugsFAGetippt(CSteuerFormView& v, const std::string& text, HolePerson person, Nimm nimm, std::string& suche) {
    Finanzamt* fa = nullptr;
    const long treffer = IsNumeric(PtString(text)) ? v.FindFANumber(fa, PtString(text)) : v.FindFABezeichnung(fa, PtString(text));
    if (treffer == 1 && fa) {
        nimm(fa);
    } else {
        if (auto* p = person(); p && !text.empty()) v.SetFormItemText(kAbzugsbetragFinanzamt, p->m_P13abAbzugsbetragFinanzamt.Str());
        suche = text;
        v.OnCommand(kAbzugsbetragFinanzamtWahl);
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
