// The acquirer's figures of the 2016 relief annex on the forms of both modules.
#include "Entlastung2016Felder.h"

#include "ERBSNKErwerber.h"
#include "ambrel/NFormView.h"
#include "dervint/TDX.h"

namespace entlastung2016 {

const anlage::Zeile<ERBSNKErwerber>& VorwegabschlagZeile() {
    static const anlage::Zeile<ERBSNKErwerber> zeile{
        anlage::Art::Ja, kVorwegabschlag, &ERBSNKErwerber::m_P13abVorwegabschlag, 0, {kHoeheVorwegabschlag}, {kHoeheVorwegabschlag}};
    return zeile;
}

void TauscheVerwaltung(CDataExchange* pDX, CNFormView& form, const VerwaltungFelder& ids, ERBSNKErwerber& e) {
    const std::pair<int, double ERBSNKErwerber::*> felder[] = {
        {ids.verwaltungsvermoegen, &ERBSNKErwerber::m_P13abVerwaltungsvermoegen},
        {ids.jungesVerwaltungsvermoegen, &ERBSNKErwerber::m_P13abJungesVerwaltungsvermoegen},
        {ids.finanzmittel, &ERBSNKErwerber::m_P13abFinanzmittel},
        {ids.jungeFinanzmittel, &ERBSNKErwerber::m_P13abJungeFinanzmittel},
        {ids.schulden, &ERBSNKErwerber::m_P13abVerwvermSchulden}};
    for (const auto& [id, member] : felder) _TDX_Betrag(pDX, id, e.*member, form.GetFormData(), &form);
}

void TauscheVorwegabschlag(CDataExchange* pDX, CNFormView& form, int vorweg, const GHVFelder& ghv, int hoehe, ERBSNKErwerber& e) {
    _TDX_Mark(pDX, vorweg, e.m_P13abVorwegabschlag, static_cast<unsigned short>(1), form.GetFormData(), &form);
    const std::pair<int, double ERBSNKErwerber::*> felder[] = {
        {ghv.wertAnteil, &ERBSNKErwerber::m_P13abWertAnteilGHV},
        {ghv.verwaltungsvermoegen, &ERBSNKErwerber::m_P13abVerwaltungsvermoegenGHV},
        {ghv.jungesVerwaltungsvermoegen, &ERBSNKErwerber::m_P13abJungesVerwaltungsvermoegenGHV},
        {ghv.finanzmittel, &ERBSNKErwerber::m_P13abFinanzmittelGHV},
        {ghv.jungeFinanzmittel, &ERBSNKErwerber::m_P13abJungeFinanzmittelGHV},
        {ghv.schulden, &ERBSNKErwerber::m_P13abSchuldenGHV}};
    for (const auto& [id, member] : felder) _TDX_Betrag(pDX, id, e.*member, form.GetFormData(), &form);
    _TDX_Prozent(pDX, hoehe, e.m_P13abHoeheVorwegabschlag, form.GetFormData(), &form);
}

void SperreGHV(CNFormBase& form, const GHVFelder& ghv) {
    for (int id :
         {ghv.wertAnteil, ghv.verwaltungsvermoegen, ghv.jungesVerwaltungsvermoegen, ghv.finanzmittel, ghv.jungeFinanzmittel, ghv.schulden})
        form.EnableFormItem(id, 0);
}

double QuoteVerwaltungsvermoegen(const ERBSNKErwerber& e, double anteilwert) {
    return anteilwert != 0 ? (e.m_P13abFinanzmittel + e.m_P13abVerwaltungsvermoegen) / anteilwert * 100 : 0.0;
}

}  // namespace entlastung2016
