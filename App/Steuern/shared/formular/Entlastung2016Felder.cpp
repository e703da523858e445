// The acquirer's figures of the 2016 relief annex on the forms of both modules, as binding rows.
#include "Entlastung2016Felder.h"

#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ambrel/NFormView.h"

namespace entlastung2016 {

// Built once on first call and returned by reference: the click on the mark and the page's table
// both read this one row, so they cannot disagree. The rate's id stands in both lists, as the item
// that follows the mark and as the one emptied without it.
const anlage::Zeile<ERBSNKErwerber>& VorwegabschlagZeile() {
    static const anlage::Zeile<ERBSNKErwerber> zeile{
        anlage::Art::Mark, kVorwegabschlag, &ERBSNKErwerber::m_P13abVorwegabschlag, 0, {kHoeheVorwegabschlag}, {kHoeheVorwegabschlag}};
    return zeile;
}

// Returned by value because the ids differ per form; the view keeps its own table in a static.
std::vector<anlage::Zeile<ERBSNKErwerber>> VerwaltungZeilen(const VerwaltungFelder& ids) {
    using anlage::Art;
    using E = ERBSNKErwerber;
    return {
        {Art::Betrag, ids.verwaltungsvermoegen, &E::m_P13abVerwaltungsvermoegen},
        {Art::Betrag, ids.jungesVerwaltungsvermoegen, &E::m_P13abJungesVerwaltungsvermoegen},
        {Art::Betrag, ids.finanzmittel, &E::m_P13abFinanzmittel},
        {Art::Betrag, ids.jungeFinanzmittel, &E::m_P13abJungeFinanzmittel},
        {Art::Betrag, ids.schulden, &E::m_P13abVerwvermSchulden},
    };
}

const std::vector<anlage::Zeile<ERBSNKErwerber>>& VorwegabschlagZeilen() {
    using anlage::Art;
    using E = ERBSNKErwerber;
    // The rate needs its own Prozent row here: the mark's row binds only the mark and merely names
    // the rate's item.
    static const std::vector<anlage::Zeile<E>> zeilen = {
        VorwegabschlagZeile(),
        {Art::Betrag, kGHV.wertAnteil, &E::m_P13abWertAnteilGHV},
        {Art::Betrag, kGHV.verwaltungsvermoegen, &E::m_P13abVerwaltungsvermoegenGHV},
        {Art::Betrag, kGHV.jungesVerwaltungsvermoegen, &E::m_P13abJungesVerwaltungsvermoegenGHV},
        {Art::Betrag, kGHV.finanzmittel, &E::m_P13abFinanzmittelGHV},
        {Art::Betrag, kGHV.jungeFinanzmittel, &E::m_P13abJungeFinanzmittelGHV},
        {Art::Betrag, kGHV.schulden, &E::m_P13abSchuldenGHV},
        {Art::Prozent, kHoeheVorwegabschlag, &E::m_P13abHoeheVorwegabschlag},
    };
    return zeilen;
}

void AusBewertung(ERBSNKErwerber& e, ERBSNKBV2009* b) {
    // Without a business record the figures stored on the acquirer stay as they are.
    if (b) e.CalcVerwaltungsvermoegen_7_2016(b);
}

void SperreVerwaltung(CNFormBase& form, const VerwaltungFelder& ids, const ERBSNKBV2009* b) {
    if (!b) return;
    // This only locks; nothing here enables the items again once a business record is gone.
    for (int id : {ids.verwaltungsvermoegen, ids.jungesVerwaltungsvermoegen, ids.finanzmittel, ids.jungeFinanzmittel, ids.schulden}) {
        form.EnableFormItem(id, 0);
        form.SetFormItemHint(id, kAusBewertung);
    }
}

void SperreGHV(CNFormBase& form, const ERBSNKBV2009* b) {
    if (!b || (!b->IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft) &&
               !b->IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)))
        return;
    for (int id : {kGHV.wertAnteil, kGHV.verwaltungsvermoegen, kGHV.jungesVerwaltungsvermoegen, kGHV.finanzmittel, kGHV.jungeFinanzmittel,
                   kGHV.schulden}) {
        form.EnableFormItem(id, 0);
        // Only a partnership gets the hint, since a corporation's locked items are not filled by
        // the valuation.
        if (b->IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) form.SetFormItemHint(id, kAusBewertung);
    }
}

double QuoteVerwaltungsvermoegen(const ERBSNKErwerber& e, double anteilwert) {
    // Young parts are not added and debts not deducted: 50000 financial means plus 150000 assets
    // on a share of 800000 give 25. The result is not capped, so 300000 on 200000 gives 150.
    return anteilwert != 0 ? (e.m_P13abFinanzmittel + e.m_P13abVerwaltungsvermoegen) / anteilwert * 100 : 0.0;
}

}  // namespace entlastung2016
