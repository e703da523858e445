// The demonstration gift (see PalvornDemofall.h). Its tax, worked by hand: 900.000 less the
// usufruct 200.000 = 700.000; with the earlier gift 1.000.000 less 400.000 (§ 16 Abs. 1 Nr. 2
// ErbStG) = 600.000 at 15 % = 90.000; the earlier gift's allowance then used it up, so its
// fictitious tax is 0 and nothing is credited.
#include "PalvornDemofall.h"

#include "MandantenSchenkung.h"
#include "SarvikMengen.h"
#include "SchenkStErklAlternative.h"

namespace palvorncalc {

benvar::Status BaueSchenkungsDemo(SchenkStErklAlternative& alt) {
    if (!alt.m_pobjSchenkSt1 || !alt.m_pobjBeschenkter)
        return benvar::Status::Error(1, "Die Schenkung hat keinen Hauptvordruck oder keinen Beschenkten.");
    alt.m_SchenkungsDatum = PtDate(2015, 6, 1);
    alt.m_BetragInEuro = 1;
    alt.m_VerwandVerhaeltnis = 1;  // Kind
    alt.m_nSteuerpflicht.Setze(gespeichert::Steuerpflicht::Unbeschraenkt);
    alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);  // the recipient bears the tax
    ERBSNKAktie* depot = alt.m_objSetERBSNKAktie.AddNew();
    depot->m_Name = "Wertpapierdepot";
    depot->m_Wert = 800000;
    depot->m_Anteil = 2;
    ERBSNKAktie* konto = alt.m_objSetBankguthaben.AddNew();
    konto->m_Name = "Girokonto";
    konto->m_Wert = 100000;
    // The parents keep the usufruct of the securities; its capital value as determined (§ 14
    // Abs. 1 BewG over the parents' lives).
    ERBSNKWkBezuege* niessbrauch = alt.m_objSetNutzAuflagen.AddNew();
    niessbrauch->m_Bezeichnung = "Nießbrauch der Eltern am Wertpapierdepot";
    niessbrauch->m_KapitalwertManuell = 200000;
    ERBSNKVorschenk* frueher = alt.m_objSetERBSNKVorschenk.AddNew();
    frueher->m_Bezeichnung = "Schenkung Bargeld";
    frueher->m_Erwerb = PtDate(2010, 3, 1);
    frueher->m_Steuerwert = 300000;
    frueher->m_Freibetrag = 300000;
    return benvar::Status();
}

benvar::Status BaueSchenkungsDemo(SchenkStErklAlternative& alt, MandantenSchenkung& schenkung) {
    if (benvar::Status st = BaueSchenkungsDemo(alt); !st.ok()) return st;
    schenkung.m_SchenkerName = "Beispiel";
    schenkung.m_SchenkerVorname = "Eltern";
    schenkung.m_BeschenkterName = "Beispiel";
    schenkung.m_BeschenkterVorname = "Kind";
    schenkung.m_Datum = alt.m_SchenkungsDatum;
    if (sarvik::HaengeObjektAn(schenkung.m_objSetAlternativen, alt.GetObject()) != 0)
        return benvar::Status::Error(1, "Die Erklärung konnte der Schenkung nicht zugeordnet werden.");
    return benvar::Status();
}

}  // namespace palvorncalc
