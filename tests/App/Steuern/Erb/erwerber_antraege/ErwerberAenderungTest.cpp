// What the acquirer's dialogs change reaches the file when the acquirer form is closed: each
// dialog marks the document modified (a sub-dialog's data also when the applications dialog is
// then cancelled); the main return's estate costs follow the estate-cost list against the lump
// sum of § 10 Abs. 5 Nr. 3 ErbStG; the lists' changes on a storage that fails keep the file as it
// was and are stored whole once it works again.
#include "AuslaendischeERBSNKSt.h"
#include "ERBSNKAktie.h"
#include "ERBSt1.h"
#include "ErwerberFixture.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "QuemAuslaendischeERBStDialog.h"
#include "QuemErbfallkostenDialog.h"
#include "QuemErwerberKnoepfe.h"
#include "QuemFormIds.h"
#include "QuemNacherbschaftDialog.h"
#include "QuemSonstAntraegeDialog.h"
#include "SteuernFormIds.h"
#include "Tabellentest.h"

namespace {
namespace A = FormIds::F4E09;
namespace M = FormIds::F4e1;
namespace P = FormIds::F4e3;
namespace Z = FormIds::F4e409;
namespace K = QuemErwerberKnoepfe;
using E = ERBErben;

// --- the modified mark ---

// One dialog changed through its button, then the form closed and the file opened again.
struct AenderungFall {
    const char* name;
    unsigned knopf;
    std::function<void(E&)> vorher;  // stored before the form opens
    std::function<void(CModalTarget&)> user;
    std::function<void(const E&)> danach;  // in the file opened again
    friend void PrintTo(const AenderungFall& f, std::ostream* os) { *os << f.name; }
};

// The applications dialog: open the sub-dialog `knopf`, then Cancel.
void NurUnterdialog(CModalTarget& t, int knopf, const std::function<void(CNDialog&)>& unter) {
    static std::function<void(CNDialog&)> s_Unter;
    if (auto* d = dynamic_cast<CQuemSonstAntraegeDialog*>(&t)) {
        s_Unter = unter;
        d->ClickItem(knopf);
        d->ClickItem(IDCANCEL);
        return;
    }
    if (auto* d = dynamic_cast<CNDialog*>(&t); d && s_Unter) s_Unter(*d);
}

const AenderungFall kAenderungen[] = {
    {"Mehrfacherwerb", K::SonstigeAntraege, [](E& e) { kvtest::Setze(e.m_bMehrfacherwerb, 1); },
     [](CModalTarget& t) {
         NurUnterdialog(t, A::BtnMehrfacherwerb, [](CNDialog& d) {
             ASSERT_NE(dynamic_cast<CQuemMehrfacherwerbDialog*>(&d), nullptr);
             d.EnterItemText(M::Bezeichnung, "Wohnung Köln");
             d.EnterItemText(M::Datum, "01.03.2012");
             d.EnterItemText(M::Steuerwert, "100.000");
             d.EnterItemText(M::Schulden, "20.000");
             d.ClickItem(IDOK);
         });
     },
     [](const E& e) {
         EXPECT_EQ(e.m_MehrfacherwerbBezeichnung.Str(), "Wohnung Köln");
         EXPECT_EQ(e.m_MehrfacherwerbDatum, PtDate(2012, 3, 1));
         EXPECT_DOUBLE_EQ(e.m_MehrfacherwerbSteuerwert, 100000);
         EXPECT_DOUBLE_EQ(e.m_MehrfacherwerbSchulden, 20000);
     }},
    {"AnwendungP10Abs2", K::SonstigeAntraege, [](E& e) { kvtest::Setze(e.m_bAnwendungP10Abs2, 1); },
     [](CModalTarget& t) {
         NurUnterdialog(t, A::BtnAnwendungP10Abs2, [](CNDialog& d) {
             ASSERT_NE(dynamic_cast<CQuemAnwendungP10Abs2Dialog*>(&d), nullptr);
             d.EnterItemText(Z::Teilwert, "3.500");
             d.ClickItem(IDOK);
         });
     },
     [](const E& e) {
         EXPECT_EQ(kvtest::Wort(e.m_bAnwendungP10Abs2), 1);
         EXPECT_DOUBLE_EQ(e.m_AnwendungP10Abs2Teilwert, 3500);
     }},
    {"ProgressionsvorbehaltVomFormular", K::Progressionsvorbehalt, [](E& e) { kvtest::Setze(e.m_bProgressionsvorbehalt, 1); },
     [](CModalTarget& t) {
         auto& d = dynamic_cast<CQuemProgressionsvorbehaltDialog&>(t);
         d.EnterItemText(P::Bezeichnung, "Haus in Nizza");
         d.EnterItemText(P::Staat, "Frankreich");
         d.EnterItemText(P::Steuerwert, "80.000");
         d.ClickItem(IDOK);
     },
     [](const E& e) {
         EXPECT_EQ(e.m_AuslVermoegenBezeichnung.Str(), "Haus in Nizza");
         EXPECT_EQ(e.m_AuslVermoegenStaat.Str(), "Frankreich");
         EXPECT_DOUBLE_EQ(e.m_AuslVermoegenSteuerwert, 80000);
     }},
    {"Antraege", K::SonstigeAntraege, [](E&) {},
     [](CModalTarget& t) {
         auto& d = dynamic_cast<CQuemSonstAntraegeDialog&>(t);
         d.ClickItem(A::ZuwendungUnterhalt);
         d.EnterItemText(A::ZuwendungUnterhaltWert, "2.000");
         d.ClickItem(A::VerzichtP13aP19a);
         d.ClickItem(IDOK);
     },
     [](const E& e) {
         EXPECT_EQ(kvtest::Wort(e.m_bZuwendungUnterhalt), 1);
         EXPECT_DOUBLE_EQ(e.m_ZuwendungUnterhalt, 2000);
         EXPECT_EQ(kvtest::Wort(e.m_bVerzichtP13aP19a), 1);
     }},
    {"Nacherbschaft", K::Nacherbschaft, [](E&) {},
     [](CModalTarget& t) {
         auto& d = dynamic_cast<CQuemNacherbschaftDialog&>(t);
         d.ChooseItem(15105, 2);  // "Lebenspartner", code 12
         d.ClickItem(19619);
         d.ClickItem(IDOK);
     },
     [](const E& e) {
         EXPECT_EQ(e.m_VerwandVerhaeltnis2, 12);
         EXPECT_EQ(kvtest::Wort(e.m_VersteuerungNach), 16);
     }},
};
class AenderungTest : public ErwerberFixture, public ::testing::WithParamInterface<AenderungFall> {};

KV_TEST_P(AenderungTest, ClosingTheFormStoresWhatTheDialogChanged) {
    const AenderungFall& f = GetParam();
    f.vorher(*m_pErbe);
    Speichere();
    Oeffne(2);
    EXPECT_FALSE(m_pDoc->IsModified());
    Knopf(f.knopf, f.user);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    ASSERT_TRUE(Schliesse());
    auto e = WiederGeoeffnet();
    ASSERT_TRUE(e);
    f.danach(*e);
}
KV_INSTANTIATE_TEST_SUITE_P(Dialoge, AenderungTest, kvtest::ValuesIn(kAenderungen),
                            [](const auto& i) { return std::string(i.param.name); });

// --- the lump sum after the estate-cost list ---

// The main return's funeral-cost item after the acquirer's list closed with OK. Hand working
// (§ 10 Abs. 5 Nr. 3 ErbStG): the item is the lump sum less the costs the acquirers bear
// themselves, or the main return's own costs when they are higher, never below 0. The lump sum
// is 10,300 euro from 2002 on and 20,000 DM before; a date in 2025 still has 10,300 (the
// 15,000 of 2024-12-06 is later law, not applied).
struct PauschFall {
    const char* name;
    PtDate datum;
    unsigned short euro;
    double eigene;    // the main return's funeral costs (m_Bestattungskosten)
    const char* typ;  // typed into the acquirer's list
    double erwartet;  // the item's value
    friend void PrintTo(const PauschFall& f, std::ostream* os) { *os << f.name; }
};
const PauschFall kPausch[] = {
    {"EuroUnterPauschbetrag", PtDate(2017, 2, 1), 1, 0, "3.000", 7300},  // 10,300 - 3,000
    {"EuroUeberPauschbetrag", PtDate(2017, 2, 1), 1, 0, "12.000", 0},    // 10,300 - 12,000 < 0
    {"EigeneKostenHoeher", PtDate(2017, 2, 1), 1, 8000, "3.000", 8000},  // 7,300 < 8,000
    {"DM", PtDate(2001, 6, 30), 0, 0, "5.000", 15000},                   // 20,000 DM - 5,000 DM
    {"Jahr2025", PtDate(2025, 3, 1), 1, 0, "1.000,50", 13999.5},         // tax arising after 31.12.2024: 15,000 - 1,000.50
};
class PauschbetragTest : public ErwerberFixture, public ::testing::WithParamInterface<PauschFall> {};

KV_TEST_P(PauschbetragTest, EstateCostsFollowTheListOnOk) {
    const PauschFall& f = GetParam();
    m_pAlt->m_Besteuerungszeitpunkt = f.datum;
    m_pAlt->m_BetragInEuro = f.euro;
    ERBSt1* st1 = m_pApp->GetERBSt1();
    ASSERT_NE(st1, nullptr);
    st1->m_Bestattungskosten = f.eigene;
    Speichere();
    Oeffne(1);
    static const char* s_Typ;
    s_Typ = f.typ;
    Knopf(K::Erbfallkosten, [](CModalTarget& t) {
        auto& d = dynamic_cast<CQuemErbfallkostenDialog&>(t);
        d.ClickItem(11201);
        ASSERT_TRUE(d.Grid().StoreEditText(1, 1, "Grabpflege"));
        ASSERT_TRUE(d.Grid().StoreEditText(1, 2, s_Typ));
        d.ClickItem(IDOK);
    });
    {
        auto item = st1->m_odErbfallkosten.Fetch();
        ASSERT_TRUE(item);
        EXPECT_NEAR(item->m_Wert, f.erwartet, 0.005);
    }
    ASSERT_TRUE(Schliesse());
    auto e = WiederGeoeffnet();
    ASSERT_TRUE(e);
    auto gespeichert = m_pApp->GetERBSt1()->m_odErbfallkosten.Fetch();
    ASSERT_TRUE(gespeichert);
    EXPECT_NEAR(gespeichert->m_Wert, f.erwartet, 0.005);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PauschbetragTest, kvtest::ValuesIn(kPausch), [](const auto& i) { return std::string(i.param.name); });

// --- the lists' OK on a failing storage ---

enum class Liste { Ausland, Erbfallkosten, Nacherbschaft };
enum class Fehler { Lesen, Speichern };
struct SpeicherFall {
    const char* name;
    Liste liste;
    Fehler fehler;
    const char* meldung;
    friend void PrintTo(const SpeicherFall& f, std::ostream* os) { *os << f.name; }
};
const SpeicherFall kSpeicher[] = {
    {"AuslandLesen", Liste::Ausland, Fehler::Lesen, "Die ausländischen Steuern konnten nicht vollständig gelesen werden"},
    {"AuslandSpeichern", Liste::Ausland, Fehler::Speichern, "Die Anlage Erwerber konnte nicht gespeichert werden"},
    {"ErbfallkostenLesen", Liste::Erbfallkosten, Fehler::Lesen, "Die Erbfallkosten konnten nicht vollständig gelesen werden"},
    {"ErbfallkostenSpeichern", Liste::Erbfallkosten, Fehler::Speichern, "Die Anlage Erwerber konnte nicht gespeichert werden"},
    {"NacherbschaftLesen", Liste::Nacherbschaft, Fehler::Lesen,
     "Die Gegenstände der Nacherbschaft konnten nicht vollständig gelesen werden"},
    {"NacherbschaftSpeichern", Liste::Nacherbschaft, Fehler::Speichern, "Die Anlage Erwerber konnte nicht gespeichert werden"},
};

class SpeicherTest : public ErwerberFixture, public ::testing::WithParamInterface<SpeicherFall> {
protected:
    void SetUp() override {
        // Every database opened from here on goes through the faulty storage.
        m_pFaults = std::make_unique<kvtest::ScopedFaultyStorage>();
        ErwerberFixture::SetUp();
    }
    void TearDown() override {
        ErwerberFixture::TearDown();
        m_pFaults.reset();
    }
    // Three entries A, B, C of the list, stored.
    void Eintraege() {
        for (const char* name : {"A", "B", "C"}) {
            MapBase* m = nullptr;
            switch (GetParam().liste) {
                case Liste::Ausland: {
                    m_pErbe->m_objSetERBAuslaendischeERBSt.CreateNewMap(m, true, false);
                    auto* e = static_cast<AuslaendischeERBSNKSt*>(m);
                    e->m_Bezeichnung = name;
                    e->m_Steuer = 100;
                    break;
                }
                case Liste::Erbfallkosten:
                case Liste::Nacherbschaft: {
                    (GetParam().liste == Liste::Erbfallkosten ? m_pErbe->m_objSetERBErbfallkosten : m_pErbe->m_objSetERBNacherbschaft)
                        .CreateNewMap(m, true, false);
                    auto* k = static_cast<ERBSNKAktie*>(m);
                    k->m_Name = name;
                    k->m_Wert = 100;
                    break;
                }
            }
        }
        m_pErbe->CalcAnrechenbareAuslErbschaftssteuer();
        Speichere();
    }
    std::vector<std::string> Namen(ERBErben& e) {
        std::vector<std::string> out;
        switch (GetParam().liste) {
            case Liste::Ausland:
                EXPECT_EQ(e.m_objSetERBAuslaendischeERBSt.ForEach([&](AuslaendischeERBSNKSt& a) { out.push_back(a.m_Bezeichnung.Str()); }),
                          0);
                break;
            case Liste::Erbfallkosten:
                EXPECT_EQ(e.m_objSetERBErbfallkosten.ForEach([&](ERBSNKAktie& k) { out.push_back(k.m_Name.Str()); }), 0);
                break;
            case Liste::Nacherbschaft:
                EXPECT_EQ(e.m_objSetERBNacherbschaft.ForEach([&](ERBSNKAktie& k) { out.push_back(k.m_Name.Str()); }), 0);
                break;
        }
        return out;
    }
    PtOid OidDesZweiten() {
        MapBase* m = nullptr;
        switch (GetParam().liste) {
            case Liste::Ausland: {
                AuslaendischeERBSNKSt* a = nullptr;
                m_pErbe->m_objSetERBAuslaendischeERBSt.Get(a, 1);
                m_pErbe->m_objSetERBAuslaendischeERBSt.Unget(a);
                m = a;
                break;
            }
            case Liste::Erbfallkosten:
            case Liste::Nacherbschaft: {
                auto& set =
                    GetParam().liste == Liste::Erbfallkosten ? m_pErbe->m_objSetERBErbfallkosten : m_pErbe->m_objSetERBNacherbschaft;
                ERBSNKAktie* k = nullptr;
                set.Get(k, 1);
                set.Unget(k);
                m = k;
                break;
            }
        }
        return m && m->GetObject() ? m->GetObject()->GetOid() : 0;
    }
    unsigned ListenKnopf() const {
        switch (GetParam().liste) {
            case Liste::Ausland:
                return K::Anrechnung;
            case Liste::Erbfallkosten:
                return K::Erbfallkosten;
            case Liste::Nacherbschaft:
                return K::Nacherbschaft;
        }
        return 0;
    }
    // The acquirer of the file opened again, held by its set.
    void Wieder() {
        WiederGeoeffnet();
        ASSERT_NE(m_pAlt, nullptr);
        ASSERT_EQ(m_pAlt->m_objSetERBErben.Get(m_pErbe, 0), 0);
        m_pAlt->m_objSetERBErben.Unget(m_pErbe);
    }
    std::unique_ptr<kvtest::ScopedFaultyStorage> m_pFaults;
};

// The list deletes B and adds D, then OK; on a failing read the list says so, opens only for
// reading and its OK writes nothing; on a failing commit the form's store says so, the file
// keeps its bytes, the form keeps the list's rows, and the store once the storage works again
// writes exactly the rows shown.
KV_TEST_P(SpeicherTest, ListOkOnAFailingStorage) {
    const SpeicherFall& f = GetParam();
    Eintraege();
    const PtOid zweiter = OidDesZweiten();
    ASSERT_NE(zweiter, 0);
    Wieder();
    if (f.fehler == Fehler::Lesen) m_pFaults->FailRecord(zweiter, kOdbIoError);
    const unsigned seite = f.liste == Liste::Nacherbschaft ? 2 : 1;
    Oeffne(static_cast<int>(seite));
    const std::string vorher = Datei();
    m_Ui.m_Shown.clear();
    Knopf(ListenKnopf(), [this](CModalTarget& t) {
        auto* d = dynamic_cast<CNDialog*>(&t);
        ASSERT_NE(d, nullptr);
        CGXGridWnd* grid = nullptr;
        if (auto* a = dynamic_cast<CQuemAuslaendischeERBStDialog*>(d)) grid = &a->Grid();
        if (auto* k = dynamic_cast<CQuemErbfallkostenDialog*>(d)) grid = &k->Grid();
        ASSERT_NE(grid, nullptr);
        if (grid->GetRowCount() >= 2) {
            grid->SelectRange(CGXRange().SetRows(2, 2), true);
            grid->SetCurrentCell(2, 1);
            // "Löschen" asks first; only the messages after its question are looked at below.
            m_Ui.m_Answers = {IDYES};
            d->ClickItem(11202);
            m_Ui.m_Answers.clear();
            if (!m_Ui.m_Shown.empty() && m_Ui.m_Shown.back().find("wirklich gelöscht werden?") != std::string::npos)
                m_Ui.m_Shown.pop_back();
        }
        d->ClickItem(11201);
        grid->StoreEditText(grid->GetRowCount(), 1, "D");
        d->ClickItem(IDOK);
    });
    if (f.fehler == Fehler::Lesen) {
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_NE(m_Ui.m_Shown[0].find(f.meldung), std::string::npos) << m_Ui.m_Shown[0];
        m_pFaults->Clear();
        EXPECT_EQ(Namen(*m_pErbe), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_TRUE(Schliesse());
        EXPECT_TRUE(Datei() == vorher) << "nothing written";
        return;
    }
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_EQ(Namen(*m_pErbe), (std::vector<std::string>{"A", "C", "D"}));
    ASSERT_TRUE(m_pDoc->IsModified());
    // (A new row's record takes its number from a block reserved in the file: the bytes are
    // compared from here on.)
    const std::string nachOk = Datei();
    m_pFaults->Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, 1);
    m_Ui.m_Answers = {IDNO};
    EXPECT_FALSE(m_pDoc->SaveModified());
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown[0].find(f.meldung), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_TRUE(Datei() == nachOk);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(Namen(*m_pErbe), (std::vector<std::string>{"A", "C", "D"}));
    m_pFaults->Clear();
    ASSERT_TRUE(Schliesse());
    Wieder();
    EXPECT_EQ(Namen(*m_pErbe), (std::vector<std::string>{"A", "C", "D"}));
}
KV_INSTANTIATE_TEST_SUITE_P(Listen, SpeicherTest, kvtest::ValuesIn(kSpeicher), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
