// The valuation questions of "Anlage Grundstückswert" on a plot made now, through the window on
// the offscreen platform with the keyboard: the lower fair market value proven (§ 198 BewG), the
// removal duty of a building on foreign land (§ 195 BewG), the surcharge of the older law
// (§ 146 Abs. 5 BewG a.F.: serves housing alone, more than two dwellings; asked for reference
// dates before 2009), the administrative assistance of a third country (§ 13d Abs. 3 ErbStG) and
// the older-law holder's ground rent left undeducted (§ 148 BewG a.F.; asked before 2007). At
// each reference date a new plot shows each question the date asks open and OK keeps it open;
// "ja" and "nein" chosen with the keyboard are stored as such; a question of another law is not
// on the form, and the window leaves its answer as it was; a plot stored before the stand of its
// answers shows its 0 as it always read it. A lower value entered
// and its proof left open: "Berechnen" names the question and calls the value provisional; "ja"
// takes the lower value into the estate item.
#include <QComboBox>

#include "BewertungsFensterFixture.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "law/Rechtsperiode.h"

// A named namespace: the unity build joins this file with others that have questions of their own.
namespace offene_fragen_fenster {
using antwort::Antwort;
using bewertungsform::FeldId;

// A question of the form by its label, and how the plot's record reads it.
struct Frage {
    const char* label;
    Antwort (*lies)(ERBSNKBBW2&);
    Antwort alteNull;  // what a 0 of a plot stored before the stand of its answers shows
    // The law period from which the question is no longer asked (the valuation no longer reads it).
    law::Periode bis = law::Periode::NachRechtsstand;
    bool GefragtAm(const PtDate& stichtag) const {
        return bis == law::Periode::NachRechtsstand || law::PeriodeAm(stichtag, law::LeeresDatum::NeuesRecht) < bis;
    }
};
const Frage kOffeneFragen[] = {
    {"Niedrigerer gemeiner Wert nachgewiesen (§ 198 BewG)", [](ERBSNKBBW2& p) { return antwort::Lies<&ERBSNKBBW2::m_GemeinerWert>(p); },
     Antwort::Nein},
    {"Gebäude ist bei Ablauf zu beseitigen (§ 195 BewG)",
     [](ERBSNKBBW2& p) { return antwort::Lies<&ERBSNKErbbaurecht::m_Beseitigungspflicht>(p.m_objERBSNKErbbaurecht); }, Antwort::Nein},
    {"Dient ausschließlich Wohnzwecken (Stichtag vor 2009, § 146 Abs. 5 BewG a.F.)",
     [](ERBSNKBBW2& p) { return antwort::Lies<&ERBSNKBBW2::m_Wohnzwecke>(p); }, Antwort::Nein, law::Periode::Recht2009},
    // Read as before: a 0 there never took the surcharge, and says neither.
    {"Mehr als zwei Wohnungen (Stichtag vor 2009, § 146 Abs. 5 BewG a.F.)",
     [](ERBSNKBBW2& p) { return antwort::Lies<&ERBSNKBBW2::m_MehrAls2Wohnungen>(p); }, Antwort::Offen, law::Periode::Recht2009},
    {"Drittstaat leistet Amtshilfe nach OECD-Standard (§ 13d Abs. 3 ErbStG, ab 2025)",
     [](ERBSNKBBW2& p) { return antwort::Lies<&ERBSNKBBW2::m_DrittstaatAmtshilfe>(p); }, Antwort::Nein},
    {"Erbbaurecht ohne Abzug des kapitalisierten Erbbauzinses (Stichtag vor 2007, § 148 BewG a.F.)",
     [](ERBSNKBBW2& p) { return antwort::Lies<&ERBSNKBBW2::m_Erbbaurecht>(p); }, Antwort::Nein, law::Periode::Recht2007},
};

class OffeneFragenFenster : public BewertungsFensterTest {
protected:
    // Whether the plot's form of the declaration's reference date has a field labelled `label`.
    bool AufDemFormular(const char* label) {
        const bewertungsform::Form* form = bewertungsform::Finde(ERBSNKBefehl::Grundstueckswert, *m_pApp);
        EXPECT_NE(form, nullptr);
        if (!form) return false;
        for (const bewertungsform::Seite& s : form->seiten)
            for (const bewertungsform::Feld& f : s.felder)
                if (std::string(f.label) == label) return true;
        return false;
    }
    // The page (1-based) and control id of the field labelled `label` on the plot's form.
    std::pair<int, int> Feld(const char* label) {
        const bewertungsform::Form* form = bewertungsform::Finde(ERBSNKBefehl::Grundstueckswert, *m_pApp);
        EXPECT_NE(form, nullptr);
        if (!form) return {0, 0};
        for (size_t s = 0; s < form->seiten.size(); ++s)
            for (size_t i = 0; i < form->seiten[s].felder.size(); ++i)
                if (std::string(form->seiten[s].felder[i].label) == label)
                    return {static_cast<int>(s) + 1, FeldId(static_cast<int>(s) + 1, static_cast<int>(i))};
        ADD_FAILURE() << "no field " << label;
        return {0, 0};
    }
    // What the choice field shows: its row's text, "" for none.
    std::string Gezeigt(CBewertungsFenster* f, const char* label) {
        const auto [seite, id] = Feld(label);
        Seite(f, seite);
        auto* c = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(id));
        EXPECT_NE(c, nullptr) << label;
        return c && c->currentIndex() >= 0 ? c->currentText().toStdString() : std::string();
    }
    void Antworte(CBewertungsFenster* f, const char* label, const char* text) {
        const auto [seite, id] = Feld(label);
        Seite(f, seite);
        Waehle(f, id, text);
    }
    // The first plot of the declaration as the window left it (OK stored it).
    auto Erstes() { return m_pAlt->m_objSetERBBBW2.Fetch(0); }
    // The same read from the file, the project opened again.
    auto Gespeichert() { return WiederGeoeffnet()->m_objSetERBBBW2.Fetch(0); }
    // A new plot made with "Neu", kind and method as the window offers them, its place typed.
    CBewertungsFenster* NeuesGrundstueck() {
        Erbe("Kind", "Anna", 1, 1, 1);
        EXPECT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundstueckswert);
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        Klicke(f, "Neu");
        Seite(f, 1);
        Tippe(f->Formular(), FeldId(1, 0), "04109");
        Tippe(f->Formular(), FeldId(1, 1), "Leipzig");
        Tippe(f->Formular(), FeldId(1, 2), "Ringstraße");
        Tippe(f->Formular(), FeldId(1, 3), "7");
        return f;
    }
};

// The reference dates: the older law before 2007 (every question), 2008 (the surcharge, not the
// holder's ground rent), 2010 and 2021 (neither).
class OffeneFragenAmStichtag : public OffeneFragenFenster, public ::testing::WithParamInterface<PtDate> {
protected:
    void SetUp() override {
        OffeneFragenFenster::SetUp();
        m_pAlt->m_Besteuerungszeitpunkt = GetParam();
    }
    bool Gefragt(const Frage& q) {
        const bool gefragt = q.GefragtAm(GetParam());
        EXPECT_EQ(AufDemFormular(q.label), gefragt) << q.label << (gefragt ? ": asked, not on the form" : ": not asked, on the form");
        return gefragt;
    }
};

KV_TEST_P(OffeneFragenAmStichtag, ANewPlotShowsEachQuestionOpenAndKeepsTheAnswerChosen) {
    CBewertungsFenster* f = NeuesGrundstueck();
    ASSERT_NE(f, nullptr);
    for (const Frage& q : kOffeneFragen)
        if (Gefragt(q)) {
            EXPECT_EQ(Gezeigt(f, q.label), "") << q.label;
        }
    Klicke(f, "OK");
    {
        auto p = Erstes();
        ASSERT_TRUE(p);
        for (const Frage& q : kOffeneFragen)
            EXPECT_EQ(q.lies(*p), Antwort::Offen) << q.label << ": OK on the untouched form answers nothing";
    }
    for (const char* antwort : {"ja", "nein"}) {
        SCOPED_TRACE(antwort);
        f = Oeffne(ERBSNKBefehl::Grundstueckswert);
        ASSERT_NE(f, nullptr);
        for (const Frage& q : kOffeneFragen)
            if (Gefragt(q)) Antworte(f, q.label, antwort);
        Klicke(f, "OK");
        {
            auto p = Erstes();
            ASSERT_TRUE(p);
            const Antwort soll = std::string(antwort) == "ja" ? Antwort::Ja : Antwort::Nein;
            // A question the date does not ask stays unanswered.
            for (const Frage& q : kOffeneFragen) EXPECT_EQ(q.lies(*p), Gefragt(q) ? soll : Antwort::Offen) << q.label;
        }
        f = Oeffne(ERBSNKBefehl::Grundstueckswert);
        ASSERT_NE(f, nullptr);
        for (const Frage& q : kOffeneFragen)
            if (Gefragt(q)) {
                EXPECT_EQ(Gezeigt(f, q.label), antwort) << q.label;
            }
        Klicke(f, "OK");
    }
    // The file holds the last answers.
    auto p = Gespeichert();
    ASSERT_TRUE(p);
    for (const Frage& q : kOffeneFragen) EXPECT_EQ(q.lies(*p), Gefragt(q) ? Antwort::Nein : Antwort::Offen) << q.label;
}

// A plot stored before the stand of its answers (stand 0, its words 0): the questions read as
// they always did, shown so where the date asks them, and OK untouched writes nothing new into
// them.
KV_TEST_P(OffeneFragenAmStichtag, AnOlderPlotShowsItsZeroAsItAlwaysRead) {
    ERBSNKBBW2* g = GespeichertesGrundstueck(300000);
    ASSERT_NE(g, nullptr);
    g->m_nAntwortStand = antwort::kStandNullIstNein;
    g->m_objERBSNKErbbaurecht.m_nAntwortStand = antwort::kStandNullIstNein;
    for (auto* w : {&g->m_GemeinerWert, &g->m_Wohnzwecke, &g->m_MehrAls2Wohnungen, &g->m_DrittstaatAmtshilfe, &g->m_Erbbaurecht})
        kvtest::Setze(*w, 0);
    kvtest::Setze(g->m_objERBSNKErbbaurecht.m_Beseitigungspflicht, 0);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundstueckswert);
    ASSERT_NE(f, nullptr);
    for (const Frage& q : kOffeneFragen)
        if (Gefragt(q)) {
            EXPECT_EQ(Gezeigt(f, q.label), q.alteNull == Antwort::Nein ? "nein" : "") << q.label;
        }
    Klicke(f, "OK");
    auto p = Gespeichert();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nAntwortStand, antwort::kStandNullIstNein);
    EXPECT_EQ(kvtest::Wort(p->m_GemeinerWert), 0);
    EXPECT_EQ(kvtest::Wort(p->m_objERBSNKErbbaurecht.m_Beseitigungspflicht), 0);
    for (const Frage& q : kOffeneFragen) EXPECT_EQ(q.lies(*p), q.alteNull) << q.label;
    for (auto* w : {&p->m_Wohnzwecke, &p->m_MehrAls2Wohnungen, &p->m_DrittstaatAmtshilfe, &p->m_Erbbaurecht})
        EXPECT_EQ(kvtest::Wort(*w), 0);
}

KV_INSTANTIATE_TEST_SUITE_P(Stichtage, OffeneFragenAmStichtag,
                            kvtest::Values(PtDate(2005, 3, 1), PtDate(2008, 3, 1), PtDate(2010, 3, 1), PtDate(2021, 3, 1)),
                            [](const ::testing::TestParamInfo<PtDate>& i) { return std::to_string(i.param.GetYear()); });

// 1.3.2021, an undeveloped plot of 1.000 m² at a standard land value of 300 EUR/m²: 300.000
// (§ 179 BewG); a fair market value of 250.000 entered on page "Werte". Its proof open: the value
// found, 300.000, named and provisional; "ja": the estate item takes 250.000 (§ 198 BewG).
TEST_F(OffeneFragenFenster, AnOpenProofOfTheLowerValueIsNamedUntilAnswered) {
    CBewertungsFenster* f = NeuesGrundstueck();
    ASSERT_NE(f, nullptr);
    Seite(f, 2);
    Waehle(f, FeldId(2, 0), "unbebautes Grundstück");
    Klicke(f, "UnterNeu");
    Seite(f, 3);
    Tippe(f->Formular(), FeldId(3, 0), "1000");
    Tippe(f->Formular(), FeldId(3, 1), "300");
    const auto [seite, id] = Feld("Nachgewiesener gemeiner Wert (EUR)");
    Seite(f, seite);
    Tippe(f->Formular(), id, "250.000,00");
    Klicke(f, "Berechnen");
    std::string text = f->Ergebnistext();
    EXPECT_NE(text.find("Ermittelter Wert: 300.000,00 EUR (vorläufig)"), std::string::npos) << text;
    EXPECT_NE(text.find("Fehlende Angabe: \"Niedrigerer gemeiner Wert nachgewiesen (§ 198 BewG)\""), std::string::npos) << text;
    auto* plot = static_cast<ERBSNKBBW2*>(f->Satz());
    ASSERT_NE(plot, nullptr);
    EXPECT_DOUBLE_EQ(Gegenstandswert(plot), 300000);
    Antworte(f, "Niedrigerer gemeiner Wert nachgewiesen (§ 198 BewG)", "ja");
    Klicke(f, "Berechnen");
    text = f->Ergebnistext();
    EXPECT_EQ(text.find("vorläufig"), std::string::npos) << text;
    EXPECT_EQ(text.find("Fehlende Angabe"), std::string::npos) << text;
    Klicke(f, "OK");
    auto p = Gespeichert();
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(Gegenstandswert(p.get()), 250000);
}

}  // namespace offene_fragen_fenster
