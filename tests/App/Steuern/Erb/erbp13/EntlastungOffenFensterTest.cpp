// The sale within the holding period, the deduction amount claimed before and the reinvestment
// of a sale's proceeds, worked through the relief annexes of the 2009 and the 2016 law in their
// windows on the offscreen platform: the user answers with the keyboard (or leaves the questions
// untouched) and saves with Ctrl+S; the file opened again is read through the declared reading
// and computed. An heir made now shows the questions open; one of the versions that wrote "nein"
// as 0 shows and reads its 0 as "nein".
#include <QTabBar>
#include <cctype>

#include "AnlageFensterFixture.h"
#include "CQuemP13A2016FormView.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBV2009.h"
#include "QuemBefehlIds.h"
#include "QuemCalcDocument.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "SteuerAnlageFenster.h"
#include "Tabellentest.h"

namespace entlastung_offen_fenster {
namespace E16 = FormIds::ERB_ENTLASTUNG16_1;
namespace E12 = FormIds::ERB_ENTLASTUNG12_1;
using benvar::JaNein::Antwort;

// What the user does with a question: nothing, or ticks its "ja" or its "nein" box.
enum class Tut { Nichts, Ja, Nein };

// A child (class I, allowance 400.000) inherits a sole business of 1.000.000 (favoured, as
// typed in the main return) and an account of 600.000; § 10 Abs. 5 Nr. 3: 10.300.
//   relief kept: 85 % = 850.000, rest 150.000, deduction amount 150.000 (§ 13a Abs. 2): business
//     0; 600.000 − 10.300 − 400.000 = 189.700 at 11 % = 20.867.
//   deduction amount barred (claimed on 01.01.2015, § 13a Abs. 2 Satz 3): 150.000 + 600.000 −
//     10.300 − 400.000 = 339.700 at 15 % = 50.955 (§ 19 Abs. 3: 33.000 + 39.700 / 2 = 52.850,
//     higher).
//   2009 law, death 30.06.2009, all sold on 01.07.2012 (three full years of five): the relief cut
//     pro rata temporis by (5 − 3) / 5 × 850.000 = 340.000 to 510.000, the deduction amount lost:
//     490.000 + 600.000 − 10.300 − 400.000 = 679.700 at 19 % = 129.143 (§ 19 Abs. 3: 90.000 +
//     79.700 / 2 = 129.850, higher); reinvested on 20.12.2012, within six months (§ 13a Abs. 5
//     Sätze 3, 4 ErbStG 2009): nothing taken back, 20.867.
struct FensterFall {
    const char* name;
    bool recht2016;  // the 2016 annex (death 01.03.2018), else the 2009 annex (death 30.06.2009)
    bool alt;        // the heir stored by the versions that wrote "nein" as 0, both words 0
    Tut abzug, verkauf, reinvest;
    Antwort abzugGelesen, verkaufGelesen;
    const char* steuer;
    bool verkaufGenannt, abzugGenannt, reinvestGenannt;
};
const FensterFall kFensterFaelle[] = {
    {"Neu2016Unberuehrt", true, false, Tut::Nichts, Tut::Nichts, Tut::Nichts, Antwort::Offen, Antwort::Offen, "20.867", true, true, false},
    {"Neu2016NeinNein", true, false, Tut::Nein, Tut::Nein, Tut::Nichts, Antwort::Nein, Antwort::Nein, "20.867", false, false, false},
    {"Neu2016AbzugJa", true, false, Tut::Ja, Tut::Nein, Tut::Nichts, Antwort::Ja, Antwort::Nein, "50.955", false, false, false},
    {"Alt2016NullIstNein", true, true, Tut::Nichts, Tut::Nichts, Tut::Nichts, Antwort::Nein, Antwort::Nein, "20.867", false, false, false},
    {"Neu2009Unberuehrt", false, false, Tut::Nichts, Tut::Nichts, Tut::Nichts, Antwort::Offen, Antwort::Offen, "20.867", true, true, false},
    {"Neu2009NeinNein", false, false, Tut::Nein, Tut::Nein, Tut::Nichts, Antwort::Nein, Antwort::Nein, "20.867", false, false, false},
    {"Neu2009VerkauftReinvestOffen", false, false, Tut::Nein, Tut::Ja, Tut::Nichts, Antwort::Nein, Antwort::Ja, "129.143", false, false,
     true},
    {"Neu2009VerkauftReinvestJa", false, false, Tut::Nein, Tut::Ja, Tut::Ja, Antwort::Nein, Antwort::Ja, "20.867", false, false, false},
    {"Neu2009VerkauftReinvestNein", false, false, Tut::Nein, Tut::Ja, Tut::Nein, Antwort::Nein, Antwort::Ja, "129.143", false, false,
     false},
    {"Alt2009NullIstNein", false, true, Tut::Nichts, Tut::Nichts, Tut::Nichts, Antwort::Nein, Antwort::Nein, "20.867", false, false, false},
};

// The ids of the questions on the annex of each law.
struct Ids {
    int abzugJa, abzugNein, abzugDatum, verkaufJa, verkaufNein, verkaufDatum, anteil, reinvestJa, reinvestNein, reinvestDatum, seite;
};
constexpr Ids kIds2016 = {E16::Abzugsbetrag,
                          E16::AbzugsbetragNein,
                          E16::AbzugsbetragDatum,
                          E16::VeraeussertJa,
                          E16::VeraeussertNein,
                          E16::VeraeussertDatum,
                          0,
                          E16::ReinvestJa,
                          E16::ReinvestNein,
                          E16::ReinvestDatum,
                          3};
constexpr Ids kIds2009 = {E12::AbzugsbetragJa,
                          E12::AbzugsbetragNein,
                          E12::AbzugsbetragDatum,
                          E12::VeraeussertJa,
                          E12::VeraeussertNein,
                          E12::VeraeussertDatum,
                          E12::VeraeussertAnteil,
                          E12::ReinvestJa,
                          E12::ReinvestNein,
                          E12::ReinvestDatum,
                          2};

// Every choice before the window takes the first row offered.
void ErsteZeile(CModalTarget& t) {
    if (auto* d = dynamic_cast<ERBSNKAnlageAuswahlDialog*>(&t)) {
        d->ChooseItem(20010, 0);
        d->ClickItem(IDOK);
    } else if (auto* e = dynamic_cast<CQuemErwerberAuswahlDialog*>(&t)) {
        e->Grid().ClickCell(1, 1);
        e->ClickItem(FormIds::F4F::Auswaehlen);
    }
}

class EntlastungOffenFenster : public AnlageFensterTest, public ::testing::WithParamInterface<FensterFall> {
protected:
    // The user ticks the box `id` with the keyboard: focus, Space.
    void Kreuze(CNFormWidget* form, int id) {
        QWidget* w = form->ItemWidget(id);
        ASSERT_TRUE(w && w->isEnabled()) << id;
        w->setFocus();
        Taste(Qt::Key_Space);
    }
    void Tue(CNFormWidget* form, Tut was, int ja, int nein) {
        if (was == Tut::Ja) Kreuze(form, ja);
        if (was == Tut::Nein) Kreuze(form, nein);
    }
};

KV_TEST_P(EntlastungOffenFenster, AnsweredOrLeftOpenThroughTheWindow) {
    const FensterFall& f = GetParam();
    const Ids& id = f.recht2016 ? kIds2016 : kIds2009;
    m_pAlt->m_Besteuerungszeitpunkt = f.recht2016 ? PtDate(2018, 3, 1) : PtDate(2009, 6, 30);
    m_pAlt->m_Version = f.recht2016 ? "4.0.80.0" : "3.7.91.0";
    ERBErben* h = Erbe("Kind", "Anna", 1, 1, 1);
    if (f.alt) h->m_nAntwortStand = antwort::kStandNullIstNein;
    MapBase* m = nullptr;
    ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<ERBSNKBV2009*>(m);
    b->m_Firmenname = "Muster KG";
    b->m_Ort = "Hannover";
    b->m_Version = m_pAlt->m_Version;
    quemcalc::VerteileAlle(*m_pAlt);
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!m_pApp->EnumErwerber(pos, e) || !e) break;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
    }
    // The favoured business as typed in the main return, and the account.
    ERBSt1& st1 = *m_pAlt->m_pobjERBSt1;
    st1.m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(*m_pAlt, st1.m_odBVInland, "Betriebsvermögen", 1000000);
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBBankguthaben, "Girokonto", 600000);
    quemcalc::VerteileAlle(*m_pAlt);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);

    m_Ui.m_OnModal = &ErsteZeile;
    auto* fenster = Befehl<CSteuerAnlageFenster>(QuemBefehl::Steuerentlastungen);
    ASSERT_NE(fenster, nullptr);
    CNFormWidget* form = fenster->Formular();
    form->setFocus();
    for (int s = 1; s < id.seite; ++s) Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(fenster->Seitenleiste()->currentIndex(), id.seite - 1);
    const CNFormBase& v = form->Form();
    // Shown as stored: an heir made now neither box, an older one's 0 as "nein".
    EXPECT_EQ(v.GetFormItemCheck(id.abzugJa), 0);
    EXPECT_EQ(v.GetFormItemCheck(id.abzugNein), f.alt ? 1 : 0);
    EXPECT_EQ(v.GetFormItemCheck(id.verkaufJa), 0);
    EXPECT_EQ(v.GetFormItemCheck(id.verkaufNein), f.alt ? 1 : 0);
    // The reinvestment is asked only after a sale.
    EXPECT_FALSE(v.IsFormItemEnabled(id.reinvestJa));
    Tue(form, f.abzug, id.abzugJa, id.abzugNein);
    if (f.abzug == Tut::Ja) Tippe(form, id.abzugDatum, "01.01.2015");
    Tue(form, f.verkauf, id.verkaufJa, id.verkaufNein);
    if (f.verkauf == Tut::Ja) {
        Tippe(form, id.verkaufDatum, "01.07.2012");
        if (id.anteil) Tippe(form, id.anteil, "100");
        EXPECT_TRUE(v.IsFormItemEnabled(id.reinvestJa));
        EXPECT_TRUE(v.IsFormItemEnabled(id.reinvestNein));
        Tue(form, f.reinvest, id.reinvestJa, id.reinvestNein);
        if (f.reinvest == Tut::Ja) Tippe(form, id.reinvestDatum, "20.12.2012");
    }
    form->setFocus();
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(fenster->Basisdokument().IsModified());

    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    {
        auto erbe = alt->m_objSetERBErben.Fetch(0);
        ASSERT_TRUE(erbe);
        EXPECT_EQ(antwort::Lies<&ERBErben::m_P13abAbzugsbetrag>(*erbe), f.abzugGelesen);
        EXPECT_EQ(antwort::Lies<&ERBErben::m_P13abVeraeussert>(*erbe), f.verkaufGelesen);
    }
    CQuemCalcAlternativeUmgebung hier(alt);
    CQuemCalcDocument doc(&hier);
    doc.DoCalc();
    std::string blatt = doc.SheetText(true);
    doc.HinweisTextAn(blatt);
    std::string text;  // one line per hint: the sheet wraps long ones
    for (char c : blatt)
        if (!(std::isspace(static_cast<unsigned char>(c)) && (text.empty() || text.back() == ' ')))
            text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    const std::string absatz = f.recht2016 ? "6" : "5";
    EXPECT_NE(text.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << blatt;
    EXPECT_NE(text.find(f.steuer), std::string::npos) << blatt;
    EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, f.verkaufGenannt || f.abzugGenannt || f.reinvestGenannt) << blatt;
    EXPECT_EQ(text.find("Fehlende Angabe: Veräußerung begünstigten Vermögens innerhalb der Behaltensfrist (§ 13a Abs. " + absatz +
                        " ErbStG)") != std::string::npos,
              f.verkaufGenannt)
        << blatt;
    EXPECT_EQ(text.find("Fehlende Angabe: Abzugsbetrag für einen Erwerb von derselben Person") != std::string::npos, f.abzugGenannt)
        << blatt;
    EXPECT_EQ(
        text.find("Fehlende Angabe: Veräußerungserlös reinvestiert (§ 13a Abs. " + absatz + " Sätze 3, 4 ErbStG)") != std::string::npos,
        f.reinvestGenannt)
        << blatt;
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, EntlastungOffenFenster, kvtest::ValuesIn(kFensterFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace entlastung_offen_fenster
