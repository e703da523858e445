// The gift's relief and exemption annexes as the module offers them: the host's form print
// counts each annex's entries for the gift and prints their pages into its one PDF (an annex the
// gift's law does not know counts none and stops nothing), and the module's commands and work
// ids open the annex windows in the MDI area.
#include "CPalvornP13_1_2009FormView.h"
#include "ERBSNKAktie.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBVermoegensgegenstand.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "HostAuftraege.h"
#include "PalvornAnlageFixture.h"
#include "PalvornBefehlIds.h"
#include "PdfText.h"
#include "Tabellentest.h"
#include "kavrel/SteuerModul.h"
#include "repalt/RepPdfSammlung.h"

namespace {

constexpr const char* kAnlagen[] = {"CPalvornP13ADocument", "CPalvornP13A2009Document", "CPalvornP13A2016Document",
                                    "CPalvornP13C2009Document", "CPalvornP13_1_2009Document"};

class PalvornAnlagenAnbindungTest : public PalvornAnlageTest {
protected:
    // The gift's date, declared on the forms of 2012 or of 7/2016.
    void Datum(const PtDate& datum, bool formulare2016 = false) {
        std::vector<int> liste;
        Alt()->m_SchenkungsDatum = datum;
        Alt()->m_Version = ERBSNKMatchVersion::VersionText(formulare2016 ? ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)
                                                                         : ERBSNKMatchVersion::GetMatchVersion2012(liste));
    }
    void Aktie(const char* name, double anteil, double wert) {
        ERBSNKAktie* a = Alt()->m_objSetERBSNKAktie.AddNew();
        ASSERT_NE(a, nullptr);
        a->m_Name = name;
        a->m_Anteil = anteil;
        a->m_Wert = wert;
    }
    // A plot with the recipient as its only acquirer (100 %).
    ERBSNKBBW2* Grundstueck(const char* ort, double wert, bool vermietet, bool familienheim) {
        ERBSNKBBW2* g = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        EXPECT_EQ(m_pApp->OnNewBBW2(g), 0);
        if (!g) return nullptr;
        g->m_Ort = ort;
        g->m_PLZ = "10115";
        kvtest::Setze(g->m_bGVVermietet, vermietet ? 1 : 0);
        kvtest::Setze(g->m_bGVFamilienheim, familienheim ? 1 : 0);
        if (!g->m_pobjERBSNKBBW1) g->m_pobjERBSNKBBW1 = new ERBSNKBBW1(m_pApp->GetDatabase());
        auto item = g->m_odERBVermoegensgegenstand.Fetch();
        EXPECT_TRUE(item);
        if (item) item->m_Wert = wert;
        auto* e = new ERBSNKErwerber(m_pApp->GetDatabase());
        e->m_Name = "Kind";
        e->m_Vorname = "Anna";
        e->m_AnteilProzent = 100;
        EXPECT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e), 0);
        return g;
    }
    int Index(const std::string& klasse) {
        const CTFormularHandler* h = m_pApp->GetFormularHandler();
        for (int i = 0; h && i < h->GetCount(); ++i)
            if (h->GetAt(i)->m_DocClass == klasse) return i;
        ADD_FAILURE() << klasse << " is not registered";
        return -1;
    }
    // The entries the form print counts for each annex registration, in the order of kAnlagen.
    std::vector<int> Zaehle() {
        std::vector<int> n;
        for (const char* klasse : kAnlagen) {
            std::string fehler;
            n.push_back(m_pApp->DruckeFormular(Index(klasse), nullptr, fehler));
            EXPECT_TRUE(fehler.empty()) << klasse << ": " << fehler;
        }
        return n;
    }
    // The text of the host's form print of the gift.
    std::string Formulardruck(int& eintraege) {
        const std::string pdf = m_Dir + "/formulardruck.pdf";
        std::filesystem::remove(pdf);
        const HostAuftrag a = StarteHostAuftrag(m_pApp, "varnel-job://jk?mandant=4711?prjid=1?vj=0?menuid=44444", pdf);
        EXPECT_EQ(a.m_nRc, kBefehlAusgefuehrt) << a.m_Meldung;
        eintraege = a.m_nEintraege;
        return a.m_nRc == kBefehlAusgefuehrt ? PdfText(pdf) : std::string();
    }
};

// Each row: the gift's date, what it holds, the entries of each annex registration and whether
// the printed PDF holds the relief or the let-property annex. The older relief annex is one per
// recipient and only where the gift holds a favoured record (a 30 % share is over a quarter,
// § 13a Abs. 4 Nr. 3 ErbStG a.F., a 10 % share is not); the let-property exemption exists only from 2009 (§ 13c
// ErbStG): a let plot of 2008 has no page, and under the 2009 law the older annex has none. The
// relief follows the law of the gift's date, not the forms: a 2008 gift declared on the forms of
// 7/2016 has the older annex only.
struct DruckFall {
    int jahr;
    bool formulare2016;
    double anteil;  // of the share holding, 0: none
    bool vermietet;
    std::vector<int> eintraege;
    bool entlastung, befreiung;
};
class PalvornAnlagenFormulardruckTest : public PalvornAnlagenAnbindungTest, public ::testing::WithParamInterface<DruckFall> {};

KV_TEST_P(PalvornAnlagenFormulardruckTest, CountsAndPrintsTheAnnexesOfTheGift) {
    const DruckFall& f = GetParam();
    Datum(f.jahr == 2008 ? PtDate(2008, 6, 1) : PtDate(2013, 3, 1), f.formulare2016);
    if (f.anteil > 0) Aktie("Mehr AG", f.anteil, 30000);
    if (f.vermietet) {
        ASSERT_NE(Grundstueck("Berlin", 100000, true, false), nullptr);
    }
    EXPECT_EQ(Zaehle(), f.eintraege);
    int eintraege = 0;
    const std::string text = Formulardruck(eintraege);
    EXPECT_EQ(text.find("Steuerentlastungen") != std::string::npos, f.entlastung) << text.substr(0, 3000);
    EXPECT_EQ(text.find("Anlage Steuerbefreiung für zu Wohnzwecken vermietete") != std::string::npos, f.befreiung)
        << text.substr(text.size() > 6000 ? text.size() - 6000 : 0);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, PalvornAnlagenFormulardruckTest,
                            kvtest::Values(DruckFall{2008, false, 30, false, {1, 0, 0, 0, 0}, true, false},
                                           DruckFall{2008, true, 30, false, {1, 0, 0, 0, 0}, true, false},
                                           DruckFall{2008, false, 10, false, {0, 0, 0, 0, 0}, false, false},
                                           DruckFall{2008, false, 0, true, {0, 0, 0, 0, 0}, false, false},
                                           DruckFall{2013, false, 0, true, {0, 0, 0, 1, 0}, false, true},
                                           DruckFall{2013, false, 0, false, {0, 0, 0, 0, 0}, false, false}));

// The host's form print of a gift to the spouse whose family home lists two other acquirers
// who applied (the recipient's own row is missing) while that plot is the user's current one:
// each acquirer's pages print, and the run asks nothing and shows no message, least of all one
// naming a form by its internal name. Opening the annex in its window says it once, in the
// words of the menu that opens the determination form.
TEST_F(PalvornAnlagenAnbindungTest, FormPrintOfAFamilyHomeAsksNothing) {
    Datum(PtDate(2013, 3, 1));
    Alt()->m_VerwandVerhaeltnis = 0;
    ERBSNKBBW2* g = Grundstueck("Berlin", 300000, false, true);
    ASSERT_NE(g, nullptr);
    auto& erwerber = g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber;
    auto erste = erwerber.Fetch(0);
    ASSERT_TRUE(erste);
    erste->m_Name = "Ehe";
    erste->m_Vorname = "Berta";
    erste->m_AnteilProzent = 50;
    kvtest::Setze(erste->m_P13_1_Beantragt, 1);
    auto* zweite = new ERBSNKErwerber(m_pApp->GetDatabase());
    zweite->m_Name = "Ehe";
    zweite->m_Vorname = "Carl";
    zweite->m_AnteilProzent = 50;
    kvtest::Setze(zweite->m_P13_1_Beantragt, 1);
    ASSERT_EQ(erwerber.Append(zweite), 0);
    m_pApp->m_pAktBBW2 = g;
    m_pApp->m_pAktBBW1 = g->m_pobjERBSNKBBW1;

    m_Ui.m_Shown.clear();
    int eintraege = 0;
    const std::string text = Formulardruck(eintraege);
    std::string gezeigt;
    for (const std::string& t : m_Ui.m_Shown) gezeigt += t + "\n";
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << gezeigt;
    EXPECT_NE(text.find("Ehe, Berta"), std::string::npos);
    EXPECT_NE(text.find("Ehe, Carl"), std::string::npos);

    // In the window the missing row is said once, whatever the page shown again.
    m_Ui.m_Shown.clear();
    auto* fenster = AnlageFenster<CPalvornP13_1_2009Document, CPalvornP13_1_2009FormView>("CPalvornP13_1_2009Document");
    ASSERT_NE(fenster, nullptr);
    fenster->Ansicht().UpdateData(FALSE);
    fenster->Ansicht().UpdateData(FALSE);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u) << gezeigt;
    EXPECT_EQ(m_Ui.m_Shown[0].find("BBW1"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_NE(m_Ui.m_Shown[0].find("Erfassung › Feststellung des Grundbesitzwerts"), std::string::npos) << m_Ui.m_Shown[0];
}

// The annex commands and work ids: the older relief annex of the recipient opens at once; from
// 2009 the favoured record or the plot is chosen first (the first row, OK) and its annex opens
// for it; work id 1049 opens the counter-performances form; the command again brings the same
// window up. An exemption of a 2008 gift is refused with a message and opens nothing.
struct BefehlFall {
    unsigned id;
    bool arbeitsId;
    int jahr;
    const char* dokument;  // the annex window expected, none when refused
};
class PalvornAnlagenBefehlTest : public PalvornAnlagenAnbindungTest, public ::testing::WithParamInterface<BefehlFall> {
protected:
    int Rufe(const BefehlFall& f) {
        if (!f.arbeitsId) return m_pApp->HandleMainMenu(Client(), nullptr, f.id);
        PtStringCSet params;
        return m_pApp->HandleWorkId(Client(), nullptr, f.id, params);
    }
    CSteuerAnlageFenster* Fenster() {
        QApplication::processEvents();
        const auto liste = m_pMdi->m_Mdi.subWindowList();
        return liste.empty() ? nullptr : dynamic_cast<CSteuerAnlageFenster*>(liste.back()->widget());
    }
};

KV_TEST_P(PalvornAnlagenBefehlTest, OpensTheAnnexWindow) {
    const BefehlFall& f = GetParam();
    Datum(f.jahr == 2008 ? PtDate(2008, 6, 1) : PtDate(2013, 3, 1));
    Aktie("Mehr AG", 30, 30000);
    ERBSNKBBW2* g = Grundstueck("Berlin", 100000, true, true);
    ASSERT_NE(g, nullptr);
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
        ASSERT_FALSE(d.GetZeilen().empty());
        d.ClickItem(IDOK);
    };
    m_Ui.m_Shown.clear();
    EXPECT_EQ(Rufe(f), 0);
    CSteuerAnlageFenster* fenster = Fenster();
    if (!f.dokument) {
        EXPECT_EQ(fenster, nullptr);
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_NE(m_Ui.m_Shown[0].find("erst für Schenkungen ab dem 1.1.2009"), std::string::npos) << m_Ui.m_Shown[0];
        return;
    }
    ASSERT_NE(fenster, nullptr) << (m_Ui.m_Shown.empty() ? std::string() : m_Ui.m_Shown.back());
    EXPECT_STREQ(fenster->Basisdokument().GetRuntimeClassName(), f.dokument);
    if (f.id == 1037 || f.id == 1054 || f.id == 1046) {
        EXPECT_EQ(m_pApp->m_pAktBBW2, g);
    }
    EXPECT_EQ(Rufe(f), 0);
    EXPECT_EQ(Fenster(), fenster);
    EXPECT_EQ(m_pMdi->m_Mdi.subWindowList().size(), 1);
}

KV_INSTANTIATE_TEST_SUITE_P(
    Faelle, PalvornAnlagenBefehlTest,
    kvtest::Values(BefehlFall{PalvornBefehl::Steuerentlastungen, false, 2008, "CPalvornP13ADocument"},
                   BefehlFall{PalvornBefehl::Steuerentlastungen, false, 2013, "CPalvornP13A2009Document"},
                   BefehlFall{1036, true, 2013, "CPalvornP13A2009Document"}, BefehlFall{1037, true, 2013, "CPalvornP13C2009Document"},
                   BefehlFall{1054, true, 2013, "CPalvornP13C2009Document"}, BefehlFall{1046, true, 2013, "CPalvornP13_1_2009Document"},
                   BefehlFall{1049, true, 2013, "CPalvornGegenleistungenUndAuflagenDocument"}, BefehlFall{1037, true, 2008, nullptr}));

// The host's form print against each form's window: the main return, the counter-performances
// form and each relief and exemption annex give the same pages, page for page, as pdftotext reads
// them, and set their words without ligatures.
struct VergleichFall {
    const char* name;
    int jahr;
    bool formulare2016;
    const char* dokument;
    unsigned id;
    bool arbeitsId;
    int seiten;  // pages the form prints for this gift
};
class PalvornFormulardruckVergleichTest : public PalvornAnlagenAnbindungTest, public ::testing::WithParamInterface<VergleichFall> {
protected:
    // The form's window, opened by its command or work id.
    CSteuerAnlageFenster* Oeffne(const VergleichFall& f) {
        PtStringCSet params;
        EXPECT_EQ(f.arbeitsId ? m_pApp->HandleWorkId(Client(), nullptr, f.id, params) : m_pApp->HandleMainMenu(Client(), nullptr, f.id), 0);
        QApplication::processEvents();
        const auto liste = m_pMdi->m_Mdi.subWindowList();
        return liste.empty() ? nullptr : dynamic_cast<CSteuerAnlageFenster*>(liste.back()->widget());
    }
    // The registered form printed as the host's form print prints it, into a collection.
    std::vector<std::string> Stapel(const char* dokument, const std::string& pdf) {
        std::string fehler;
        RepPdfSammlung sammlung(pdf, "Formulardruck");
        EXPECT_TRUE(sammlung.Beginne(fehler)) << fehler;
        PrinterInfo p;
        p.m_Art = PrinterInfo::Sammlung;
        p.m_pSammlung = &sammlung;
        EXPECT_GT(m_pApp->DruckeFormular(Index(dokument), &p, fehler), 0) << fehler;
        EXPECT_TRUE(sammlung.Abschliessen(fehler)) << fehler;
        return PdfSeitentexte(pdf);
    }
};

KV_TEST_P(PalvornFormulardruckVergleichTest, BatchPrintsThePagesTheWindowPrints) {
    const VergleichFall& f = GetParam();
    Datum(f.jahr == 2008 ? PtDate(2008, 6, 1) : PtDate(f.jahr, 3, 1), f.formulare2016);
    Aktie("Mehr AG", 30, 30000);
    ASSERT_NE(Grundstueck("Berlin", 100000, true, true), nullptr);
    m_Ui.m_OnModal = [](CModalTarget& t) {
        if (auto* d = dynamic_cast<ERBSNKAnlageAuswahlDialog*>(&t)) d->ClickItem(IDOK);
    };
    const std::vector<std::string> stapel = Stapel(f.dokument, m_Dir + "/stapel.pdf");
    CSteuerAnlageFenster* fenster = Oeffne(f);
    ASSERT_NE(fenster, nullptr);
    EXPECT_STREQ(fenster->Basisdokument().GetRuntimeClassName(), f.dokument);
    PrinterInfo ziel;
    ziel.m_Art = PrinterInfo::Pdf;
    ziel.m_PdfDatei = m_Dir + "/fenster.pdf";
    std::string fehler;
    ASSERT_EQ(fenster->Drucke(ziel, &fehler), 1) << fehler;
    const std::vector<std::string> gezeigt = PdfSeitentexte(ziel.m_PdfDatei);
    EXPECT_EQ(static_cast<int>(gezeigt.size()), f.seiten);
    ASSERT_EQ(stapel.size(), gezeigt.size());
    for (size_t i = 0; i < stapel.size(); ++i) {
        EXPECT_EQ(stapel[i], gezeigt[i]) << "Seite " << i + 1;
        EXPECT_NE(stapel[i].find("Kein amtlicher Vordruck"), std::string::npos) << "Seite " << i + 1;
        EXPECT_FALSE(HatLigatur(stapel[i])) << stapel[i];
    }
}

KV_INSTANTIATE_TEST_SUITE_P(
    Faelle, PalvornFormulardruckVergleichTest,
    kvtest::Values(VergleichFall{"Mantelbogen", 2013, false, "CPalvornSt1Document", PalvornBefehl::Mantelbogen, false, 4},
                   VergleichFall{"Mantelbogen2016", 2017, true, "CPalvornSt1Document", PalvornBefehl::Mantelbogen, false, 4},
                   VergleichFall{"EntlastungVor2009", 2008, false, "CPalvornP13ADocument", PalvornBefehl::Steuerentlastungen, false, 2},
                   VergleichFall{"Entlastung2009", 2013, false, "CPalvornP13A2009Document", 1036, true, 1},
                   VergleichFall{"Vermietet", 2013, false, "CPalvornP13C2009Document", 1037, true, 1},
                   VergleichFall{"Gegenleistungen", 2013, false, "CPalvornGegenleistungenUndAuflagenDocument", 1049, true, 2}),
    FallName{});

}  // namespace
