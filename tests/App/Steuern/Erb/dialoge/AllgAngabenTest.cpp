// The general details: the tax office by number, short name or name line, else the selection,
// taken over only with OK; the stored tax identification number kept; marital status as one
// choice; the notice for later dates; the valuations made anew at a changed date of death.
#include <map>
#include <string>
#include <utility>

#include "DialogeFixture.h"
#include "ERBAnteilEx.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBVerteilungsLauf.h"
#include "FinanzamtAuswahl.h"
#include "GespeichertesWort.h"
#include "QuemAllgAngabenDialog.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace AL = FormIds::ER1_AL0;
namespace FAWAHL = FormIds::FAWAHL;

class AllgAngabenTest : public DialogeTest {
protected:
    void SetUp() override {
        DialogeTest::SetUp();
        Amt("2166", "Finanzamt Nord", "FA Nord", "999/999/99999");
        Amt("2167", "Finanzamt Süd", "FA Süd", "99/999/99999");
    }
    void TearDown() override {
        m_pDlg.reset();
        DialogeTest::TearDown();
    }
    CQuemAllgAngabenDialog& Oeffne() {
        m_pDlg = std::make_unique<CQuemAllgAngabenDialog>(m_pDoc.get(), nullptr, m_Format);
        m_pDlg->OnModalStart();
        EXPECT_FALSE(m_pDlg->IsEnded()) << m_pDlg->GetFormError();
        return *m_pDlg;
    }
    MandantenProjektVj* Vj() { return m_pDoc->GetMandantenProjektVj(); }

    std::string m_Format = "999 999 999 999";
    std::unique_ptr<CQuemAllgAngabenDialog> m_pDlg;
};

// Typed into the tax-office field and left; the selection (when it opens) takes `wahl` or is
// cancelled (-1); then OK or Cancel. Afterwards the project year's office and name.
struct FAFall {
    const char* name;
    const char* getippt;
    int wahl;        // row of the selection, -1 cancelled
    bool auswahl;    // the selection opened
    bool ok;         // OK, else Cancel
    const char* nr;  // the project year's office afterwards
    const char* amtsname;
    const char* format;
};
const FAFall kFAFaelle[] = {
    {"bekannteNummer", "2166", -1, false, true, "2166", "Finanzamt Nord", "999/999/99999"},
    {"unbekannteNummerGewaehlt", "9999", 1, true, true, "2167", "Finanzamt Süd", "99/999/99999"},
    {"kurzname", "FA Süd", -1, false, true, "2167", "Finanzamt Süd", "99/999/99999"},
    {"namenszeile", "Finanzamt Nord", -1, false, true, "2166", "Finanzamt Nord", "999/999/99999"},
    // A typed name is compared whole, never as a pattern.
    {"keinTrefferMusterzeichen", "Finanzamt %", -1, true, true, "", "", "999 999 999 999"},
    {"gefundenDannAbbrechen", "2166", -1, false, false, "", "", "999 999 999 999"},
    {"gewaehltDannAbbrechen", "xyz", 0, true, false, "", "", "999 999 999 999"},
};
class FinanzamtTest : public AllgAngabenTest, public ::testing::WithParamInterface<FAFall> {};

KV_TEST_P(FinanzamtTest, OfficeFoundOrChosenIsTakenOverWithOk) {
    const FAFall& f = GetParam();
    static int s_Wahl;
    s_Wahl = f.wahl;
    int offen = 0;
    Als<CSteuerFinanzamtAuswahlDlg>([&](CSteuerFinanzamtAuswahlDlg& d) {
        ++offen;
        if (s_Wahl < 0) return;
        d.ChooseItem(FAWAHL::Liste, s_Wahl);
        d.OnCommand(IDOK);
    });
    auto& d = Oeffne();
    d.EnterItemTextAndLeave(AL::Finanzamt, f.getippt);
    EXPECT_EQ(offen, f.auswahl ? 1 : 0);
    d.OnCommand(f.ok ? IDOK : IDCANCEL);
    EXPECT_EQ(Vj()->GetpobjFinanzamtID().Str(), f.nr);
    EXPECT_EQ(Vj()->Getm_FinanzamtName().Str(), f.amtsname);
    EXPECT_EQ(m_Format, f.format);
    EXPECT_EQ(m_pApp->m_bFinanzamtGeaendert, f.nr[0] ? 1 : 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FinanzamtTest, kvtest::ValuesIn(kFAFaelle), FallName());

// An office whose name record is gone is not offered as an office without a name: the selection
// says the offices cannot be read and offers nothing to choose.
TEST_F(AllgAngabenTest, OfficeWithoutReadableNameIsNotOfferedNameless) {
    Finanzamt* fa = nullptr;
    ASSERT_EQ(GetDolmarTools()->GetFinanzamt(m_pDb.get(), PtString("2167"), fa), 0);
    AdressName* name = nullptr;
    ASSERT_EQ(fa->GetAdressName(name), 0);
    dolmar::Release(fa);
    dolmar::Release(name);
    ASSERT_TRUE(m_pDb->Delete(name).ok());
    ASSERT_TRUE(m_pDb->Commit({}).ok());
    std::string hinweis;
    int offen = 0;
    Als<CSteuerFinanzamtAuswahlDlg>([&](CSteuerFinanzamtAuswahlDlg& d) {
        ++offen;
        hinweis = d.GetFormItemText(FAWAHL::Hinweis);
        d.OnCommand(IDCANCEL);
    });
    auto& d = Oeffne();
    d.EnterItemTextAndLeave(AL::Finanzamt, "9999");
    EXPECT_EQ(offen, 1);
    EXPECT_EQ(hinweis, "Die Finanzämter der Stammdaten können nicht gelesen werden.");
    d.OnCommand(IDCANCEL);
}

// The stored number stays on every opening, whatever the client's person holds; only the
// master-data link replaces it.
TEST_F(AllgAngabenTest, StoredTaxIdIsKept) {
    m_pDoc->GetERBSt1()->m_Identifikationsnummer = "12345678901";
    PersonenMandant* rolle = nullptr;
    if (Client()->GetPersonenMandant(rolle) == 0 && rolle) {
        Person* p = nullptr;
        if (rolle->GetPerson(p) == 0 && p) {
            p->m_SteuerID = "98765432109";
            p->Store();
            p->Release(-1, -1);
        }
        rolle->Release(-1, -1);
    }
    for (int i = 0; i < 2; ++i) {
        auto& d = Oeffne();
        EXPECT_EQ(d.GetFormItemText(AL::IdNr), "12345678901");
        d.OnCommand(i ? IDOK : IDCANCEL);
        EXPECT_EQ(m_pDoc->GetERBSt1()->m_Identifikationsnummer.Str(), "12345678901");
    }
}

// Marital status: one radio group; each choice enables its date and clears the others.
struct StandFall {
    const char* name;
    int vorher;
    int klick;
    bool verheiratet, geschieden, verwitwet, sterbeort;  // enabled after the click
    int nachher;
};
const StandFall kStaende[] = {
    {"ohneAngabeAllesOffen", 0, 0, true, true, true, true, 0},
    {"verheiratetGespeichert", 2, 0, true, false, false, false, 2},
    {"aufVerwitwet", 2, AL::Verwitwet, false, false, true, true, 8},
    {"aufGeschieden", 8, AL::Geschieden, false, true, false, false, 4},
    {"aufLedig", 4, AL::Ledig, false, false, false, false, 1},
    // Each value + 1, a 16, the largest 16-bit word and a word beyond 16 bits (its low half 1,
    // "ledig"): none of the values, so no status is ticked, every date stays open and the word
    // is kept (the computation names it as damaged).
    {"wort3", 3, 0, true, true, true, true, 3},
    {"wort5", 5, 0, true, true, true, true, 5},
    {"wort9", 9, 0, true, true, true, true, 9},
    {"wort16", 16, 0, true, true, true, true, 16},
    {"wortFFFF", 0xFFFF, 0, true, true, true, true, 0xFFFF},
    {"wort10001", 0x10001, 0, true, true, true, true, 0x10001},
    {"wort10001AufVerwitwet", 0x10001, AL::Verwitwet, false, false, true, true, 8},
};
class FamilienstandTest : public AllgAngabenTest, public ::testing::WithParamInterface<StandFall> {};

KV_TEST_P(FamilienstandTest, OneChoiceEnablesItsDates) {
    const StandFall& f = GetParam();
    kvtest::Setze(m_pDoc->GetERBSt1()->m_nFamilienstand, f.vorher);
    m_pDoc->GetERBSt1()->m_VerheiratetSeit = PtDate(1990, 5, 1);
    auto& d = Oeffne();
    if (f.klick) d.ClickItem(f.klick);
    int marken = 0;
    for (int id : {AL::Ledig, AL::Verheiratet, AL::Geschieden, AL::Verwitwet}) marken += d.GetFormItemCheck(id);
    const bool wert = f.nachher == 1 || f.nachher == 2 || f.nachher == 4 || f.nachher == 8;
    EXPECT_EQ(marken, wert ? 1 : 0);
    EXPECT_EQ(d.IsFormItemEnabled(AL::VerheiratetSeit), f.verheiratet);
    EXPECT_EQ(d.IsFormItemEnabled(AL::GeschiedenSeit), f.geschieden);
    EXPECT_EQ(d.IsFormItemEnabled(AL::VerwitwetSeit), f.verwitwet);
    EXPECT_EQ(d.IsFormItemEnabled(AL::SterbeortEhegatte), f.sterbeort);
    EXPECT_EQ(d.GetFormItemCheck(AL::KeinGueterstand), 1);  // no property regime marked
    d.OnCommand(IDOK);
    EXPECT_EQ(kvtest::Wort(m_pDoc->GetERBSt1()->m_nFamilienstand), f.nachher);
    // A cleared date keeps nothing.
    EXPECT_EQ(m_pDoc->GetERBSt1()->m_VerheiratetSeit, f.verheiratet ? PtDate(1990, 5, 1) : PtDate());
    EXPECT_TRUE(m_pDoc->IsModified());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FamilienstandTest, kvtest::ValuesIn(kStaende), FallName());

// The property regime's boxes are single boxes: only a stored 1 is ticked, and "kein Güterstand"
// is ticked whenever none of the four shows ticked (a 16 or 17 from older or damaged files too).
TEST_F(AllgAngabenTest, PropertyRegimeTickedOnlyForOne) {
    const struct {
        unsigned short wort;
        int gesetzlich, kein;
    } faelle[] = {{0, 0, 1}, {1, 1, 0}, {16, 0, 1}, {17, 0, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wort);
        kvtest::Setze(m_pDoc->GetERBSt1()->m_bGesetzlGueterstand, f.wort);
        auto& d = Oeffne();
        EXPECT_EQ(d.GetFormItemCheck(AL::Gesetzlich), f.gesetzlich);
        EXPECT_EQ(d.GetFormItemCheck(AL::KeinGueterstand), f.kein);
        d.OnCommand(IDCANCEL);
    }
}

TEST_F(AllgAngabenTest, LaterDateOfDeathGetsTheNotice) {
    auto& d = Oeffne();
    d.EnterItemTextAndLeave(AL::Todestag, "31.12.2026");
    EXPECT_TRUE(m_Meldungen.empty());
    d.EnterItemTextAndLeave(AL::Todestag, "01.01.2027");
    ASSERT_EQ(m_Meldungen.size(), 1u);
    EXPECT_EQ(m_Meldungen[0].rfind("Mit diesem Modul können nur Steuererklärungen bis zum Stichtag 31.12.2026 erstellt werden.", 0), 0u);
    d.OnCommand(IDOK);  // not blocked: the date is stored
    EXPECT_EQ(Alt()->m_Besteuerungszeitpunkt, PtDate(2027, 1, 1));
}

// An interest-free claim of 10,000 due on 2020-01-01 is discounted at 5.5 % (§ 12 Abs. 3 BewG,
// table 1 of the decree on § 12 Abs. 3 BewG): 2 years 0.898 -> 8,980; 3 years 0.852 -> 8,520.
// Only a changed date of death values it anew.
TEST_F(AllgAngabenTest, ChangedDateOfDeathValuesAnew) {
    Alt()->m_Besteuerungszeitpunkt = PtDate(2018, 1, 1);
    auto* k = new ERBSNKKapFord(m_pApp->GetProjectBase());
    k->m_Bezeichnung = "Darlehen an Nachbarn";
    k->m_Nennbetrag = 10000;
    kvtest::Setze(k->m_bTilgungsart, 1);  // repaid in one sum on the due date
    k->m_Faelligkeit = PtDate(2020, 1, 1);
    ASSERT_EQ(Alt()->m_objSetERBKapFord.Append(k), 0);
    k->Calc(PtDate(2018, 1, 1));
    EXPECT_DOUBLE_EQ(k->m_Wert, 8980.0);

    auto& d = Oeffne();
    d.EnterItemText(AL::Strasse, "Hauptstraße 1");
    d.OnCommand(IDOK);
    EXPECT_FALSE(d.HatNeuBewertet());
    EXPECT_DOUBLE_EQ(k->m_Wert, 8980.0);

    auto& d2 = Oeffne();
    d2.EnterItemText(AL::Todestag, "01.01.2017");
    d2.OnCommand(IDOK);
    EXPECT_TRUE(d2.HatNeuBewertet());
    EXPECT_DOUBLE_EQ(k->m_Wert, 8520.0);
}

// A changed date of death values every claim, loan and other liability anew, and each hands its
// value to its item, divided again among the heirs: each heir is recomputed once for all of them,
// not once per item (ERBErben::AnteileNeuberechnet counts its walks over its shares). 40 of each,
// saved with their items at 0, 4 heirs of a quarter each, date of death 14.9.2023:
//   claim: nominal 1,000, no interest, repaid in one sum on 14.9.2033 (§ 12 Abs. 3 BewG, Anlage
//     Tabelle 1: 10 years 0.585): 585, a share 585 / 4 = 146.25, rounded down 146;
//   loan: nominal 400 at 5 % (between 3 and 9 %: the nominal amount, § 12 Abs. 1 BewG), a share 100;
//   other liability, perpetual, its capital value entered as 100: a share 25.
TEST_F(AllgAngabenTest, ChangedDateOfDeathValuesEveryDebtWithEachHeirRecomputedOnce) {
    ERBStErklAlternative& alt = *Alt();
    alt.m_Besteuerungszeitpunkt = PtDate(2023, 9, 14);
    alt.m_BetragInEuro = 1;
    auto neu = [](auto& set, auto* typ) {
        MapBase* m = nullptr;
        return set.CreateNewMap(m, true, false) == 0 ? static_cast<decltype(typ)>(m) : nullptr;
    };
    constexpr int kErben = 4, kJeArt = 40;
    for (int h = 0; h < kErben; ++h) {
        auto* heir = neu(alt.m_objSetERBErben, static_cast<ERBErben*>(nullptr));
        ASSERT_NE(heir, nullptr);
        heir->m_Name = "Erbe " + std::to_string(h + 1);
        heir->m_nZaehler = 1;
        heir->m_nNenner = kErben;
        heir->m_VerwandVerhaeltnis = 1;
    }
    auto gegenstand = [&](const std::string& name) {
        auto* item = neu(alt.m_objSetERBVermoegensgegenstand, static_cast<ERBVermoegensgegenstand*>(nullptr));
        if (item) item->m_Bezeichnung = name;
        return item;
    };
    for (int i = 0; i < kJeArt; ++i) {
        const std::string nr = std::to_string(i + 1);
        for (ERBSNKKapFordSet* set : {&alt.m_objSetERBKapFord, &alt.m_objSetERBDarlehen}) {
            const bool forderung = set == &alt.m_objSetERBKapFord;
            auto* k = neu(*set, static_cast<ERBSNKKapFord*>(nullptr));
            ERBVermoegensgegenstand* item = gegenstand((forderung ? "Forderung " : "Darlehen ") + nr);
            ASSERT_TRUE(k && item);
            k->m_Bezeichnung = item->m_Bezeichnung;
            kvtest::Setze(k->m_bTilgungsart, 1);
            k->m_Nennbetrag = forderung ? 1000 : 400;
            k->m_Zinssatz = forderung ? 0 : 5;
            k->m_Faelligkeit = forderung ? PtDate(2033, 9, 14) : PtDate(2030, 1, 1);
            k->m_odERBVermoegensgegenstand.SetReference(item);
        }
        auto* v = neu(alt.m_objSetERBSonstVerb, static_cast<ERBSNKWkBezuege*>(nullptr));
        ERBVermoegensgegenstand* item = gegenstand("Verbindlichkeit " + nr);
        ASSERT_TRUE(v && item);
        v->m_Bezeichnung = item->m_Bezeichnung;
        v->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
        v->m_KapitalwertManuell = 100;
        v->m_odERBVermoegensgegenstand.SetReference(item);
    }
    {
        ERBVerteilungsLauf lauf;
        alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
            alt.DivideVGtoErben(&item, &lauf);
            item.Calc(&lauf);
        });
    }
    const long anteile = 3L * kJeArt * kErben;

    std::string fehler;
    const long long vorher = ERBErben::AnteileNeuberechnet();
    EXPECT_EQ(QuemBewerteZumStichtag(&alt, alt.m_Besteuerungszeitpunkt, true, fehler), 0) << fehler;
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    // Once for the claims and debts, once more for the estate-cost item the main return values
    // anew. Item by item it was every heir's shares once per item: 3 × 40 × 480, some 57,000.
    EXPECT_LE(walks, 2 * anteile + 4 * kErben) << "share walks of the heirs' recomputes";

    std::map<std::string, std::pair<double, long>> art;  // share value and count by kind
    alt.m_objSetERBErben.ForEach([&](ERBErben& heir) {
        heir.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
            auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            ASSERT_TRUE(item);
            const std::string name = item->m_Bezeichnung.Str();
            auto& [wert, zahl] = art[name.substr(0, name.find(' '))];
            if (zahl++ == 0) wert = share.m_Anteilwert;
            EXPECT_EQ(share.m_Anteilwert, wert) << name;
        });
    });
    EXPECT_EQ(art["Forderung"], std::make_pair(146.0, long{kJeArt * kErben}));
    EXPECT_EQ(art["Darlehen"], std::make_pair(100.0, long{kJeArt * kErben}));
    EXPECT_EQ(art["Verbindlichkeit"], std::make_pair(25.0, long{kJeArt * kErben}));
}

// The estate-cost item stored with the main return on 31.12.2024 holds the lump sum of 10.300; a
// date of death moved to 1.1.2025 brings 15.000 (§ 10 Abs. 5 ErbStG as of June 2026 with, § 37
// Abs. 21: tax arising after 31.12.2024), and back again. The costs typed in stay as typed.
TEST_F(AllgAngabenTest, ChangedDateOfDeathTakesTheLumpSumOfTheNewDate) {
    Alt()->m_Besteuerungszeitpunkt = PtDate(2024, 12, 31);
    Alt()->m_BetragInEuro = 1;
    ERBSt1* st1 = Alt()->m_pobjERBSt1;
    ASSERT_NE(st1, nullptr);
    st1->m_Bestattungskosten = 8000;
    benvar::Status status;
    ASSERT_EQ(st1->Berechnen(1, PtDate(2024, 12, 31), 0, status), 0) << status.message;
    auto wert = [&] {
        auto item = st1->m_odErbfallkosten.Fetch();
        return item ? item->m_Wert : -1.0;
    };
    ASSERT_DOUBLE_EQ(wert(), 10300.0);

    for (const auto& [getippt, pauschbetrag] : {std::pair{"01.01.2025", 15000.0}, std::pair{"31.12.2024", 10300.0}}) {
        auto& d = Oeffne();
        d.EnterItemText(AL::Todestag, getippt);
        d.OnCommand(IDOK);
        EXPECT_TRUE(d.HatNeuBewertet()) << getippt;
        EXPECT_DOUBLE_EQ(wert(), pauschbetrag) << getippt;
        EXPECT_DOUBLE_EQ(st1->m_Bestattungskosten, 8000.0) << getippt;
    }
}

}  // namespace
