// The shared opener of the annex windows on the offscreen platform, in the MDI area of a host
// stand-in: a window of the same kind for the same record of the same declaration comes up again,
// another declaration or record gets a window of its own, and a window that cannot be made,
// opened or shown is gone again with the command saying it failed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "ERBSNKBBW2.h"
#include "ERBStErklAlternative.h"
#include "ModulTestHost.h"
#include "SteuerAnlageOeffner.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "ambrel/FormFile.h"
#include "mfc/UiService.h"
#include "morvane/TModulDll.h"

namespace {

// A form with no items: what is tested is the window's way into the MDI area, not a form.
class LeereAnsicht : public CNFormView {
public:
    bool OnInitialUpdate() override { return LoadFormSpec(CNFormSpec{}); }
};

// An annex window over one record; `fehler` says why its form does not open.
class Fenster : public CSteuerAnlageFenster {
public:
    Fenster(const MapBase* satz, std::string fehler = {})
        : CSteuerAnlageFenster(std::make_unique<CSteuerFormDocument>(), std::make_unique<LeereAnsicht>(), "Anlage Test"),
          m_pSatz(satz),
          m_Fehler(std::move(fehler)) {
        Basisdokument().SetTitle("Anlage Test");
    }
    int Drucke(const PrinterInfo&, std::string*) override { return 0; }
    const MapBase* m_pSatz;

protected:
    std::vector<Seite> Seiten() const override { return {{"Seite 1", ""}}; }
    void Blaettere(int) override {}
    std::string OeffnenFehler() override { return m_Fehler; }
    std::string Speicherfehler() const override { return {}; }

private:
    std::string m_Fehler;
};
// Another kind of window over the same records.
class AndereArt : public Fenster {
public:
    using Fenster::Fenster;
};

// A host with an MDI area, as the desktop program has; without it the host shows nothing.
class MdiHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string& title) override {
        if (!m_bMitFlaeche) return false;
        QMdiSubWindow* sub = m_Mdi.addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(QString::fromStdString(title));
        sub->show();
        return true;
    }
    bool m_bMitFlaeche = true;
    QMdiArea m_Mdi;
};

class SteuerAnlageOeffnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiService::Set(&m_Ui);
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/o.kvdb").ok());
        m_pErklaerung1 = std::make_unique<ERBStErklAlternative>(&m_Db);
        m_pErklaerung2 = std::make_unique<ERBStErklAlternative>(&m_Db);
        m_pSatz1 = std::make_unique<ERBSNKBBW2>(&m_Db);
        m_pSatz2 = std::make_unique<ERBSNKBBW2>(&m_Db);
        m_Modul.SetHost(&m_Host);
        m_Host.m_Mdi.show();
    }
    void TearDown() override {
        m_Host.m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_Modul.SetHost(nullptr);
        m_pSatz1.reset();
        m_pSatz2.reset();
        m_pErklaerung1.reset();
        m_pErklaerung2.reset();
        m_Db.Close();
        UiService::Set(nullptr);
    }
    // Opens the window of kind `F` for `satz` of `erklaerung`; `mache` makes a new one.
    template <class F = Fenster>
    int Oeffne(const MapBase* erklaerung, const MapBase* satz, std::function<std::unique_ptr<F>()> mache = {}) {
        if (!mache)
            mache = [this, satz] {
                ++m_nGemacht;
                return std::make_unique<F>(satz);
            };
        return SteuerZeigeAnlageFenster<F>(
            m_Modul, {.m_pErklaerung = erklaerung, .m_pSatz = satz, .m_Zeigt = [](F& f) { return f.m_pSatz; }, .m_Mache = mache});
    }
    std::vector<QWidget*> Gezeigt() {
        std::vector<QWidget*> w;
        for (QMdiSubWindow* sub : m_Host.m_Mdi.subWindowList()) w.push_back(sub->widget());
        return w;
    }
    static size_t Rahmen() { return NFxGetOpenFrameList().size(); }

    kvtest::TempDir m_Dir{"anlageoeffner"};
    PtBase m_Db;
    std::unique_ptr<ERBStErklAlternative> m_pErklaerung1, m_pErklaerung2;
    std::unique_ptr<ERBSNKBBW2> m_pSatz1, m_pSatz2;
    ScriptedUi m_Ui;
    MdiHost m_Host;
    TModulDll m_Modul{0, nullptr};
    int m_nGemacht = 0;
};

TEST_F(SteuerAnlageOeffnerTest, TheSameAnnexTwiceIsOneWindow) {
    ASSERT_NE(m_pSatz1->GetObject()->GetOid(), m_pSatz2->GetObject()->GetOid());
    EXPECT_EQ(Oeffne(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlAusgefuehrt);
    EXPECT_EQ(Oeffne(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlAusgefuehrt);
    EXPECT_EQ(m_nGemacht, 1);
    ASSERT_EQ(Gezeigt().size(), 1u);
    EXPECT_EQ(m_Host.m_Mdi.activeSubWindow(), m_Host.m_Mdi.subWindowList().front());
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

// Who differs from the open window: a new window; each comes up again afterwards.
struct AndererFall {
    const char* name;
    bool andereErklaerung, andererSatz, andereArt;
};
class SteuerAnlageOeffnerAnderer : public SteuerAnlageOeffnerTest, public ::testing::WithParamInterface<AndererFall> {};

KV_TEST_P(SteuerAnlageOeffnerAnderer, AnotherDeclarationRecordOrKindIsAnotherWindow) {
    const AndererFall& f = GetParam();
    ASSERT_EQ(Oeffne(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlAusgefuehrt);
    const MapBase* erklaerung = f.andereErklaerung ? m_pErklaerung2.get() : m_pErklaerung1.get();
    const MapBase* satz = f.andererSatz ? m_pSatz2.get() : m_pSatz1.get();
    auto zweites = [&] { return f.andereArt ? Oeffne<AndereArt>(erklaerung, satz) : Oeffne(erklaerung, satz); };
    EXPECT_EQ(zweites(), kBefehlAusgefuehrt);
    EXPECT_EQ(m_nGemacht, 2);
    ASSERT_EQ(Gezeigt().size(), 2u);
    // Both are found again: nothing new.
    EXPECT_EQ(zweites(), kBefehlAusgefuehrt);
    EXPECT_EQ(Oeffne(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlAusgefuehrt);
    EXPECT_EQ(m_nGemacht, 2);
    EXPECT_EQ(Gezeigt().size(), 2u);
}

const AndererFall kAndere[] = {
    {"AndereErklaerung", true, false, false},
    {"AndererSatz", false, true, false},
    {"AndereArt", false, false, true},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SteuerAnlageOeffnerAnderer, kvtest::ValuesIn(kAndere),
                            [](const ::testing::TestParamInfo<AndererFall>& i) { return std::string(i.param.name); });

// The kind is the window's own: a window of a kind made from another is not taken for that other.
TEST_F(SteuerAnlageOeffnerTest, AWindowOfADerivedKindIsNotTakenForItsBase) {
    EXPECT_EQ(Oeffne<AndereArt>(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlAusgefuehrt);
    EXPECT_EQ(Oeffne(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlAusgefuehrt);
    EXPECT_EQ(m_nGemacht, 2);
    EXPECT_EQ(Gezeigt().size(), 2u);
}

// A window that cannot be made, opened or shown: the command says it failed, the user was told,
// and nothing of the window stays (no window, no frame, nothing found open afterwards).
struct FehlerFall {
    const char* name;
    bool nichtGemacht, oeffnetNicht, ohneFlaeche;
    int ergebnis;
    const char* meldung;
};
class SteuerAnlageOeffnerFehler : public SteuerAnlageOeffnerTest, public ::testing::WithParamInterface<FehlerFall> {};

KV_TEST_P(SteuerAnlageOeffnerFehler, AFailedWindowIsGoneAndReportedAsFailed) {
    const FehlerFall& f = GetParam();
    const size_t rahmen = Rahmen();
    QPointer<Fenster> gemacht;
    m_Host.m_bMitFlaeche = !f.ohneFlaeche;
    const int ergebnis = Oeffne(m_pErklaerung1.get(), m_pSatz1.get(), std::function<std::unique_ptr<Fenster>()>([&] {
                                    if (f.nichtGemacht) return std::unique_ptr<Fenster>();
                                    auto w = std::make_unique<Fenster>(m_pSatz1.get(), f.oeffnetNicht ? "es fehlt etwas." : "");
                                    gemacht = w.get();
                                    return w;
                                }));
    EXPECT_EQ(ergebnis, f.ergebnis);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown.front(), f.meldung);
    EXPECT_TRUE(gemacht.isNull()) << "the half-made window is gone";
    EXPECT_TRUE(Gezeigt().empty());
    EXPECT_EQ(Rahmen(), rahmen);

    // Afterwards the annex opens as if nothing had been.
    m_Host.m_bMitFlaeche = true;
    EXPECT_EQ(Oeffne(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlAusgefuehrt);
    EXPECT_EQ(m_nGemacht, 1);
    EXPECT_EQ(Gezeigt().size(), 1u);
}

const FehlerFall kFehler[] = {
    {"NichtGemacht", true, false, false, kBefehlFehlgeschlagen,
     "Das Formular kann nicht geöffnet werden: sein Fenster konnte nicht angelegt werden."},
    {"OeffnetNicht", false, true, false, kBefehlFehlgeschlagen, "Die Anlage Test kann nicht geöffnet werden: es fehlt etwas."},
    {"OhneMdiFlaeche", false, false, true, kBefehlNichtVerfuegbar, "Diese Funktion ist noch nicht verfügbar."},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SteuerAnlageOeffnerFehler, kvtest::ValuesIn(kFehler),
                            [](const ::testing::TestParamInfo<FehlerFall>& i) { return std::string(i.param.name); });

// A host that has no MDI area at all: the one "not available" answer, nothing made.
TEST_F(SteuerAnlageOeffnerTest, WithoutAHostNothingIsMade) {
    m_Modul.SetHost(nullptr);
    EXPECT_EQ(Oeffne(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlNichtVerfuegbar);
    EXPECT_EQ(m_nGemacht, 0);
    EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{"Diese Funktion ist noch nicht verfügbar."});
}

// A window made only to print (never shown in the MDI area) is not taken for the annex.
TEST_F(SteuerAnlageOeffnerTest, AWindowNotShownIsNotTakenForTheAnnex) {
    Fenster druck(m_pSatz1.get());
    ASSERT_TRUE(druck.Oeffne());
    EXPECT_EQ(Oeffne(m_pErklaerung1.get(), m_pSatz1.get()), kBefehlAusgefuehrt);
    EXPECT_EQ(m_nGemacht, 1);
    EXPECT_EQ(Gezeigt().size(), 1u);
}

}  // namespace
