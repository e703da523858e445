// The gift's annex pages in their widgets: a let plot whose acquirers lack the recipient warns
// and shows no share value, a let or family-home plot without acquirers gets a print note
// instead of a page, and the relief pages enable the items that follow a stored answer as soon
// as they are opened, as a click on that answer does.
#include <QCheckBox>

#include "CPalvornP13A2009FormView.h"
#include "CPalvornP13A2016FormView.h"
#include "CPalvornP13C2009FormView.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "PalvornAnlageFixture.h"
#include "PalvornFormIds.h"
#include "ambrel_qt/FormWidget.h"

namespace {
namespace V = FormIds::SNKVERMIETET_1;
namespace F = FormIds::SNKENTLASTUNG_1;
namespace G = FormIds::SNK_ENTLASTUNG16_1;

class PalvornAnlagenSeitenTest : public PalvornAnlageTest {
protected:
    // The gift's date and its forms: 2013 on the forms of 2012, or 2017 on those of 7/2016.
    void Version(bool ab2016) {
        std::vector<int> liste;
        Alt()->m_SchenkungsDatum = ab2016 ? PtDate(2017, 3, 1) : PtDate(2013, 3, 1);
        Alt()->m_Version = ERBSNKMatchVersion::VersionText(ab2016 ? ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)
                                                                  : ERBSNKMatchVersion::GetMatchVersion2012(liste));
    }
    ERBSNKBBW2* Grundstueck(const char* ort, const char* strasse, double wert, bool vermietet, bool familienheim) {
        ERBSNKBBW2* g = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        EXPECT_EQ(m_pApp->OnNewBBW2(g), 0);
        if (!g) return nullptr;
        g->m_Ort = ort;
        g->m_Strasse = strasse;
        g->m_Hausnummer = "1";
        g->m_PLZ = "10115";
        kvtest::Setze(g->m_bGVVermietet, vermietet ? 1 : 0);
        kvtest::Setze(g->m_bGVFamilienheim, familienheim ? 1 : 0);
        if (!g->m_pobjERBSNKBBW1) g->m_pobjERBSNKBBW1 = new ERBSNKBBW1(m_pApp->GetDatabase());
        auto item = g->m_odERBVermoegensgegenstand.Fetch();
        EXPECT_TRUE(item);
        if (item) item->m_Wert = wert;
        return g;
    }
    static ERBSNKErwerber* Erwerber(PtBase* db, const char* name, const char* vorname, double prozent) {
        auto* e = new ERBSNKErwerber(db);
        e->m_Name = name;
        e->m_Vorname = vorname;
        e->m_AnteilProzent = prozent;
        return e;
    }
    int Index(const std::string& klasse) {
        const CTFormularHandler* h = m_pApp->GetFormularHandler();
        for (int i = 0; h && i < h->GetCount(); ++i)
            if (h->GetAt(i)->m_DocClass == klasse) return i;
        ADD_FAILURE() << klasse << " is not registered";
        return -1;
    }
};

// A let plot of 250.000 whose only acquirer is someone else: the page warns once in the words of
// the family-home annex, shows the recipient nowhere and no share value (250.000 is the whole
// plot's value, no share of the recipient's).
TEST_F(PalvornAnlagenSeitenTest, LetPlotWithoutTheRecipientWarnsAndShowsNoShareValue) {
    Version(false);
    ERBSNKBBW2* g = Grundstueck("Kiel", "Hafen", 250000, true, false);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Dritter", "", 100)), 0);
    m_pApp->m_pAktBBW2 = g;
    m_Ui.m_Shown.clear();
    auto* w = AnlageFenster<CPalvornP13C2009Document, CPalvornP13C2009FormView>("CPalvornP13C2009Document");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0],
              "Der Beschenkte „Kind, Anna“ ist nicht unter den Erwerbern des Grundstücks „Kiel, Hafen 1“ erfasst. Bitte übernehmen Sie "
              "die Erwerber unter Erfassung › Feststellung des Grundbesitzwerts.");
    EXPECT_EQ(w->Ansicht().GetFormItemText(V::Anteilwert), "");
    EXPECT_EQ(w->Ansicht().GetFormItemText(V::Name), "");
    // Shown again (the page stored and loaded), the warning is not repeated.
    ASSERT_TRUE(w->Ansicht().UpdateData(TRUE));
    w->Ansicht().UpdateData(FALSE);
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(w->Ansicht().GetFormItemText(V::Anteilwert), "");
    w->Dokument().SetModifiedFlag(0);
}

// The batch print without printer counts the pages and names what it leaves out: a let plot
// and a family home without any acquirer get no page but a note each (the gift has its
// recipient, so the note points to taking the acquirers over); a let plot with the recipient
// gets its page and no note.
TEST_F(PalvornAnlagenSeitenTest, PlotsWithoutAcquirersGetAPrintNote) {
    Version(false);
    Alt()->m_VerwandVerhaeltnis = 0;
    ERBSNKBBW2* mit = Grundstueck("Berlin", "Hauptstr", 100000, true, false);
    ERBSNKBBW2* ohne = Grundstueck("Kiel", "Hafen", 70000, true, false);
    ERBSNKBBW2* heim = Grundstueck("Bonn", "Rheinweg", 90000, false, true);
    ASSERT_TRUE(mit && ohne && heim);
    ASSERT_EQ(mit->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", "Anna", 100)), 0);
    const struct {
        const char* klasse;
        int eintraege;
        const char* hinweis;
    } faelle[] = {
        {"CPalvornP13C2009Document", 1,
         "Vermietetes Grundstück Kiel, Hafen 1: diesem Vermögen ist noch kein Erwerber zugeordnet (die Erwerber des Mantelbogens "
         "lassen sich beim Öffnen der Anlage übernehmen), die Anlage wird nicht gedruckt."},
        {"CPalvornP13_1_2009Document", 0,
         "Familienheim Bonn, Rheinweg 1: diesem Vermögen ist noch kein Erwerber zugeordnet (die Erwerber des Mantelbogens lassen "
         "sich beim Öffnen der Anlage übernehmen), die Anlage wird nicht gedruckt."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.klasse);
        std::string fehler;
        EXPECT_EQ(m_pApp->DruckeFormular(Index(f.klasse), nullptr, fehler), f.eintraege);
        EXPECT_EQ(fehler, f.hinweis);
    }
    // Counting asks nothing and adds no acquirer.
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_EQ(ohne->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum(), 0);
}

// Page 1 of the relief annex opened with the recipient's stored answer on the deduction amount
// (0 not answered, 1 "ja", 16 "nein"): the office, its list button and the tax number can be
// used only after "ja"; "ja" can be clicked unless it is the answer, "nein" always (a question a
// record made now leaves open is answered "nein" by its box).
// The same on the 2012 layout and on that of 7/2016; then "ja" by keyboard opens the office.
TEST_F(PalvornAnlagenSeitenTest, ReliefPageOneEnablesByTheStoredAnswerWhenOpened) {
    static_assert(F::AbzugsbetragJa == G::AbzugsbetragJa && F::AbzugsbetragNein == G::AbzugsbetragNein &&
                  F::AbzugsbetragFinanzamt == G::AbzugsbetragFinanzamt && F::AbzugsbetragSteuernummer == G::AbzugsbetragSteuernummer &&
                  F::AbzugsbetragFinanzamtWahl == G::AbzugsbetragFinanzamtWahl && F::VeraeussertJa == G::VeraeussertJa &&
                  F::VeraeussertNein == G::VeraeussertNein);
    const struct {
        bool ab2016;
        unsigned short antwort;
        bool ja, nein, folgen;
    } faelle[] = {{false, 0, true, true, false}, {false, 1, false, true, true}, {false, 16, true, true, false},
                  {true, 0, true, true, false},  {true, 1, false, true, true},  {true, 16, true, true, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ab2016) + " " + std::to_string(f.antwort));
        Schliesse();
        Version(f.ab2016);
        ERBSNKBV2009* b = new ERBSNKBV2009(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewBetriebsvermoegen(b), 0);
        b->m_Firmenname = "Meier KG";
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(Erwerber(m_pApp->GetDatabase(), "Kind", "Anna", 100));
        m_pApp->m_pAktBV2009 = b;
        kvtest::Setze(Person()->m_P13abAbzugsbetrag, f.antwort);
        Person()->m_P13abAbzugsbetragFinanzamt = f.antwort == 1 ? "Kiel-Nord" : "";
        kvtest::Setze(Person()->m_P13abVeraeussert, f.antwort);
        CSteuerFormView* v = nullptr;
        CNDocument* d = nullptr;
        QWidget* formular = nullptr;
        if (f.ab2016) {
            auto* w = AnlageFenster<CPalvornP13A2016Document, CPalvornP13A2016FormView>("CPalvornP13A2016Document");
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->Dokument().m_nAktSeite, 1);
            v = &w->Ansicht(), d = &w->Dokument(), formular = w->Formular();
        } else {
            auto* w = AnlageFenster<CPalvornP13A2009Document, CPalvornP13A2009FormView>("CPalvornP13A2009Document");
            ASSERT_NE(w, nullptr);
            v = &w->Ansicht(), d = &w->Dokument(), formular = w->Formular();
        }
        EXPECT_EQ(v->IsFormItemEnabled(G::AbzugsbetragJa), f.ja);
        EXPECT_EQ(v->IsFormItemEnabled(G::AbzugsbetragNein), f.nein);
        for (int id : {G::AbzugsbetragFinanzamt, G::AbzugsbetragFinanzamtWahl, G::AbzugsbetragSteuernummer})
            EXPECT_EQ(v->IsFormItemEnabled(id), f.folgen) << id;
        EXPECT_EQ(v->IsFormItemEnabled(G::VeraeussertJa), f.ja);
        EXPECT_EQ(v->IsFormItemEnabled(G::VeraeussertNein), f.nein);
        if (f.antwort == 16) {
            auto* ja = formular->findChild<QCheckBox*>(QString::number(G::AbzugsbetragJa));
            ASSERT_NE(ja, nullptr);
            ja->setFocus();
            Taste(Qt::Key_Space);
            EXPECT_EQ(kvtest::Wort(Person()->m_P13abAbzugsbetrag), 1);
            EXPECT_TRUE(v->IsFormItemEnabled(G::AbzugsbetragFinanzamt));
            EXPECT_TRUE(v->IsFormItemEnabled(G::AbzugsbetragNein));
        }
        d->SetModifiedFlag(0);
    }
}

}  // namespace
