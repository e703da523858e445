// Commands on clients and projects say what they did and act on what they name: a new
// inheritance project for a client who has one opens that one unchanged; a client or a project
// is deleted from the file menu or the client tree's context menu after a question that Enter
// answers "Nein"; the window a command is about comes to the front. Driven through the real
// widgets offscreen.
#include <sys/wait.h>
#include <unistd.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTreeWidget>
#include <optional>
#include <set>

#include "Demo.h"
#include "Durchgang.h"
#include "FaultyStorage.h"
#include "Mandantloeschung.h"
#include "QuemFormIds.h"
#include "Verwaist.h"
#include "dolmar/Abrechnungsposition.h"
#include "dolmar/ProjektGGW.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;

class VarnelMandantTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }
    // A client with an inheritance project, saved.
    Mandant* MitProjekt(unsigned nr, const char* name) {
        Mandant* m = m_pW->NeuerMandant(nr, name);
        EXPECT_TRUE(m && m_pW->NeuesProjekt(m) && m_pW->Speichern());
        m_Ui.m_Unerwartet.clear();  // the new project's questions, answered with their defaults
        return m;
    }
    // The clients' rows of the tree, as the user reads them.
    std::vector<std::string> Mandanten() const {
        std::vector<std::string> out;
        for (int i = 0; i < m_pW->GetMandantenbaum()->topLevelItemCount(); ++i)
            out.push_back(m_pW->GetMandantenbaum()->topLevelItem(i)->text(0).toStdString());
        return out;
    }
    QTreeWidgetItem* Zeile(const char* text) const {
        for (int i = 0; i < m_pW->GetMandantenbaum()->topLevelItemCount(); ++i)
            if (m_pW->GetMandantenbaum()->topLevelItem(i)->text(0).toStdString() == text) return m_pW->GetMandantenbaum()->topLevelItem(i);
        return nullptr;
    }
    // The next question shown as the user sees it, answered with `taste` (Enter, or the J of "&Ja").
    void FrageMit(Qt::Key taste, std::string* text) {
        m_Ui.m_bStumm = false;
        BeiQtDialog([this, taste, text](QDialog& d) {
            if (auto* box = qobject_cast<QMessageBox*>(&d)) *text = box->text().toStdString();
            if (taste == Qt::Key_J)
                QTest::keyClick(&d, Qt::Key_J, Qt::AltModifier);
            else
                QTest::keyClick(&d, taste);
            m_Ui.m_bStumm = true;
        });
    }
    // An entry of the client tree's context menu on `zeile`, chosen.
    void Kontextmenue(QTreeWidgetItem* zeile, const char* eintrag) {
        QTreeWidget* baum = m_pW->GetMandantenbaum();
        const QPoint ort = baum->visualItemRect(zeile).center();
        QTimer::singleShot(50, [eintrag] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menue, nullptr);
            for (QAction* a : menue->actions())
                if (a->text() == QString::fromUtf8(eintrag)) {
                    menue->setActiveAction(a);
                    QTest::keyClick(menue, Qt::Key_Return);
                    return;
                }
            ADD_FAILURE() << "no entry " << eintrag;
            menue->close();
        });
        emit baum->customContextMenuRequested(ort);
        QApplication::processEvents();
    }
    std::string Status() const { return m_pW->statusBar()->currentMessage().toStdString(); }

    std::unique_ptr<MainWindow> m_pW;
};

// The client's declaration keeps its tax office and its master-data link, and the line says that
// the project was there already.
TEST_F(VarnelMandantTest, NewProjectForAClientWhoHasOneOpensItUnchanged) {
    Mandant* m = MitProjekt(4711, "Erblasser Muster");
    ASSERT_NE(m, nullptr);
    MandantenProjekt* projekt = nullptr;
    ASSERT_TRUE(m_pW->ErbschaftProjekt(m, projekt).ok());
    ASSERT_NE(projekt, nullptr);
    // The user switched the master-data link on; a new project must leave it so.
    MandantenProjektVj* vj = nullptr;
    {
        PtObject* o = nullptr;
        ASSERT_TRUE(m_Db.Fetch(projekt->GetProjektVjSet().GetOidAt(0), o).ok());
        vj = dynamic_cast<MandantenProjektVj*>(o);
        ASSERT_NE(vj, nullptr);
        vj->Setm_bStammdatenabgleich(1);
        vj->MarkDirty();
        GetGlobalStoreList()->Append(vj);
        ASSERT_TRUE(m_pW->Speichern());
    }
    const int projekte = m->GetProjektSet().GetNum();
    m_Ui.m_Shown.clear();
    m_Ui.m_Unerwartet.clear();
    QAction* neu = Menueeintrag(*m_pW, "&Datei", "Neues &Erbschaftsteuer-Projekt");
    ASSERT_NE(neu, nullptr);
    neu->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Status(), "Mandant 4711 Erblasser Muster: hat schon ein Erbschaftsteuer-Projekt; es wurde geöffnet, kein neues angelegt.");
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(m->GetProjektSet().GetNum(), projekte);
    EXPECT_EQ(vj->Getm_bStammdatenabgleich(), 1);
    ASSERT_TRUE(m_pW->Speichern());
    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
    PtObject* o = nullptr;
    ASSERT_TRUE(zweite.Fetch(vj->GetOid(), o).ok());
    auto* gelesen = dynamic_cast<MandantenProjektVj*>(o);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->Getm_bStammdatenabgleich(), 1) << "the master-data link was switched off";
}

// Enter on the question deletes nothing; "Ja" deletes the client with his projects of both
// modules, and the file no longer holds him.
TEST_F(VarnelMandantTest, ClientDeletedFromTheFileMenuAfterTheQuestion) {
    Mandant* m = MitProjekt(4711, "Erblasser Muster");
    ASSERT_NE(m, nullptr);
    // A gift of his as well: the gift choice's "Neu", the client as donor, the legal state offered.
    Dann([](QDialog& d) { Klicke(&d, 11201); });
    Dann([](QDialog& d) {
        Klicke(&d, 14303);
        Klicke(&d, 1);
    });
    Dann([](QDialog& d) { Klicke(&d, 1); });
    ASSERT_TRUE(m_pW->AktiviereSchenkung(m));
    ASSERT_TRUE(m_pW->Speichern());
    ASSERT_EQ(m->GetProjektSet().GetNum(), 2);
    ASSERT_NE(MitProjekt(4712, "Andere Mandantin"), nullptr);
    m_pW->GetMandantenbaum()->setCurrentItem(Zeile("4711 - Erblasser Muster"));
    QAction* loeschen = Menueeintrag(*m_pW, "&Datei", "&Mandant löschen...");
    ASSERT_NE(loeschen, nullptr);

    std::string frage;
    FrageMit(Qt::Key_Return, &frage);
    loeschen->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frage,
              "Soll der Mandant 4711 Erblasser Muster mit allen seinen Projekten (Erbschaftsteuer und Schenkungsteuer) wirklich gelöscht "
              "werden?\nDas Löschen kann nicht rückgängig gemacht werden.");
    EXPECT_EQ(Mandanten(), (std::vector<std::string>{"4711 - Erblasser Muster", "4712 - Andere Mandantin"}));
    EXPECT_EQ(Status(), "Nichts gelöscht.");

    m_pW->GetMandantenbaum()->setCurrentItem(Zeile("4711 - Erblasser Muster"));
    FrageMit(Qt::Key_J, &frage);
    loeschen->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Mandanten(), (std::vector<std::string>{"4712 - Andere Mandantin"}));
    EXPECT_EQ(Status(), "Mandant 4711 Erblasser Muster gelöscht.");
    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
    EXPECT_EQ(dolmar::FindMandant(&zweite, 4711), nullptr);
    Mandant* andere = dolmar::FindMandant(&zweite, 4712);
    ASSERT_NE(andere, nullptr);
    EXPECT_EQ(andere->GetProjektSet().GetNum(), 1);
    andere->Release();
}

// The context menu of the inheritance row deletes that project only; the client stays.
TEST_F(VarnelMandantTest, ProjectDeletedFromTheClientTreesContextMenu) {
    Mandant* m = MitProjekt(4711, "Erblasser Muster");
    ASSERT_NE(m, nullptr);
    QTreeWidgetItem* mandant = Zeile("4711 - Erblasser Muster");
    ASSERT_NE(mandant, nullptr);
    QTreeWidgetItem* erb = nullptr;
    for (int i = 0; i < mandant->childCount(); ++i)
        if (mandant->child(i)->text(0) == "Erbschaftsteuer") erb = mandant->child(i);
    ASSERT_NE(erb, nullptr);
    std::string frage;
    FrageMit(Qt::Key_Return, &frage);
    Kontextmenue(erb, "Erbschaftsteuer-Projekt löschen...");
    EXPECT_EQ(frage,
              "Soll das Erbschaftsteuer-Projekt des Mandant 4711 Erblasser Muster wirklich gelöscht werden?\nDas Löschen kann "
              "nicht rückgängig gemacht werden.");
    MandantenProjekt* projekt = nullptr;
    ASSERT_TRUE(m_pW->ErbschaftProjekt(m, projekt).ok());
    EXPECT_NE(projekt, nullptr) << "Enter deleted the project";

    mandant = Zeile("4711 - Erblasser Muster");
    erb = mandant->child(0);
    FrageMit(Qt::Key_J, &frage);
    Kontextmenue(erb, "Erbschaftsteuer-Projekt löschen...");
    EXPECT_EQ(Status(), "Mandant 4711 Erblasser Muster: Erbschaftsteuer-Projekt gelöscht.");
    EXPECT_EQ(Mandanten(), (std::vector<std::string>{"4711 - Erblasser Muster"}));
    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
    Mandant* gelesen = dolmar::FindMandant(&zweite, 4711);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->GetProjektSet().GetNum(), 0);
    gelesen->Release();
}

// Another process deletes the open project under this one, as a program that does not ask for
// its lock would: saving then says so, writes nothing for a project no client reaches, and is
// not reported as done.
TEST_F(VarnelMandantTest, SaveIntoAProjectDeletedElsewhereSaysSo) {
    Mandant* m = MitProjekt(4711, "Erblasser Muster");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m_pW->GetAktMandant(), m);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        PtBase db;
        if (!db.Open(m_Pfad, PtBase::kOpenExisting).ok()) _exit(2);
        Mandant* anderer = dolmar::FindMandant(&db, 4711);
        if (!anderer || anderer->GetProjektSet().GetNum() != 1) _exit(3);
        const PtOid oid = anderer->GetProjektSet().GetOidAt(0);
        PtObject* o = nullptr;
        if (!db.Fetch(oid, o).ok() || !db.Delete(o).ok()) _exit(4);
        anderer->GetProjektSet().RemoveOid(oid);
        anderer->MarkDirty();
        _exit(db.Commit({anderer}).ok() ? 0 : 5);
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    m_Ui.m_Shown.clear();
    Menueeintrag(*m_pW, "&Datei", "&Speichern")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{"Die Änderungen konnten nicht gespeichert werden:\nDas Projekt wurde an einem anderen "
                                                     "Arbeitsplatz gelöscht; es wird nichts gespeichert.\nDie Eingaben bleiben in den "
                                                     "geöffneten Fenstern, bis das Programm beendet wird.\n\nDie Änderungen bleiben "
                                                     "erhalten, solange das Programm läuft."});
    EXPECT_EQ(Status(), "Nicht gespeichert.");
    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
    Mandant* gelesen = dolmar::FindMandant(&zweite, 4711);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->GetProjektSet().GetNum(), 0);
    gelesen->Release();
}

// Every record id in the file, read by a database of its own.
std::set<PtOid> Satznummern(const std::string& pfad) {
    std::set<PtOid> out;
    PtBase db;
    if (!db.Open(pfad, PtBase::kOpenExisting, true).ok()) return out;
    bool geht = false;
    db.GetStorage()->ScanObjects(
        1, [&](PtOid oid, uint16_t, const char*, size_t) { return out.insert(oid), true; }, geht);
    return out;
}

// The client's deletion is written in one save, or nothing of it is: a save that fails leaves him
// whole, without a gift project made to be deleted, and says so; the deletion that goes through
// leaves nothing of him (no project year, fee-basis value or billing position), and no record that
// no client reaches.
TEST_F(VarnelMandantTest, ADeletionIsWholeOrNotDoneAndMakesNothingToDelete) {
    ASSERT_NE(MitProjekt(4712, "Andere Mandantin"), nullptr);
    const std::set<PtOid> ohneIhn = Satznummern(m_Pfad);
    Mandant* m = MitProjekt(4711, "Erblasser Muster");
    ASSERT_NE(m, nullptr);
    {
        // The fee-basis values his computation keeps, and a billing position of his.
        MandantenProjekt* projekt = nullptr;
        ASSERT_TRUE(m_pW->ErbschaftProjekt(m, projekt).ok());
        ASSERT_NE(projekt, nullptr);
        PtObject* o = nullptr;
        ASSERT_TRUE(m_Db.Fetch(projekt->GetProjektVjSet().GetOidAt(0), o).ok());
        std::vector<dolmar::GGWWert> werte(2);
        werte[0].art = 70;
        werte[1].art = 71;
        werte[1].nummer = 1;
        ASSERT_EQ(dolmar::ErsetzeProjektGGWs(dynamic_cast<MandantenProjektVj*>(o), werte), 0);
        dolmar::AbrechnungsWert pos;
        pos.taetigkeit = "Erbschaftsteuererklärung";
        ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(m, {pos}).ok());
    }
    // The file opened again through the storage seam, nobody's project open.
    m_pW->BeendeModul();
    m_pW.reset();
    std::optional<kvtest::ScopedFaultyStorage> naht(std::in_place);
    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());
    // Only this window's database goes through the seam; the file read by others is read as it is.
    kvtest::StorageFaults& faults = naht->Faults();  // kept by the storage of the database
    naht.reset();
    m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
    m_Ui.SetParent(m_pW.get());
    m_pW->show();
    ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
    const std::set<PtOid> mitIhm = Satznummern(m_Pfad);
    ASSERT_GT(mitIhm.size(), ohneIhn.size() + 3);

    // Only the deletion's save removes records: it fails there.
    faults.Fail(kvtest::StorageOp::kRemove, kOdbDiskFull, 0, kvtest::StorageFaults::kAlways);
    m_pW->GetMandantenbaum()->setCurrentItem(Zeile("4711 - Erblasser Muster"));
    m_Ui.m_Shown.clear();
    m_Ui.m_Antworten = {IDYES};
    Menueeintrag(*m_pW, "&Datei", "&Mandant löschen...")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 2u);
    EXPECT_EQ(m_Ui.m_Shown[1].rfind("Der Mandant 4711 Erblasser Muster konnte nicht gelöscht werden:\n", 0), 0u) << m_Ui.m_Shown[1];
    EXPECT_EQ(Status(), "Nichts gelöscht.");
    EXPECT_EQ(Satznummern(m_Pfad), mitIhm) << "a failed deletion changed the file";
    EXPECT_EQ(Mandanten(), (std::vector<std::string>{"4712 - Andere Mandantin", "4711 - Erblasser Muster"}));

    // The same deletion with the disk free again: he is gone with everything of his.
    faults.Clear();
    m_pW->GetMandantenbaum()->setCurrentItem(Zeile("4711 - Erblasser Muster"));
    m_Ui.m_Shown.clear();
    m_Ui.m_Antworten = {IDYES};
    Menueeintrag(*m_pW, "&Datei", "&Mandant löschen...")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(Status(), "Mandant 4711 Erblasser Muster gelöscht.");
    EXPECT_EQ(Mandanten(), (std::vector<std::string>{"4712 - Andere Mandantin"}));
    EXPECT_EQ(Satznummern(m_Pfad), ohneIhn);
    const kvtest::Verwaiste v = kvtest::VerwaisteDatensaetze(m_Pfad);
    EXPECT_TRUE(v.gelesen && v.n.empty()) << v.Text();
}

// Another workstation deletes a client this window shows but does not hold (the same deletion
// as this program's, a process of its own). Whatever the user does with him next is told that he
// is gone, and nothing is made or written for him: the file holds no record no client reaches.
// Activating the window shows the tree as the file holds it.
TEST_F(VarnelMandantTest, AClientDeletedAtAnotherWorkstationIsGoneHereToo) {
    struct Fall {
        const char* name;
        bool geoeffnet;       // the client was opened first (he has no inheritance project yet)
        const char* eintrag;  // the entry of the file menu chosen afterwards; none: his row double-clicked
        bool meldung;         // a message says that he is gone (else only the tree shows it)
    };
    const Fall faelle[] = {
        {"DoubleClickOnHisRow", false, nullptr, true},
        {"GiftProjectOfTheOpenClient", true, "Schen&kungsteuer-Projekt öffnen", true},
        {"NewInheritanceProjectOfTheOpenClient", true, "Neues &Erbschaftsteuer-Projekt", true},
        {"WindowActivated", false, "", false},
    };
    ASSERT_NE(MitProjekt(4712, "Andere Mandantin"), nullptr);
    unsigned nummer = 4800;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ++nummer;
        const std::string name = "Mandant " + std::to_string(nummer);
        const std::string zeile = std::to_string(nummer) + " - " + name;
        ASSERT_NE(m_pW->NeuerMandant(nummer, name), nullptr);
        if (f.geoeffnet) {
            emit m_pW->GetMandantenbaum()->itemActivated(Zeile(zeile.c_str()), 0);
            QApplication::processEvents();
            ASSERT_NE(m_pW->GetAktMandant(), nullptr);
            ASSERT_EQ(m_pW->GetAktMandant()->Getm_MandantenNr(), nummer);
            EXPECT_EQ(Status(), "Der Mandant hat noch kein Erbschaftsteuer-Projekt (Datei, Neues Erbschaftsteuer-Projekt).");
        }
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            PtBase db;
            if (!db.Open(m_Pfad, PtBase::kOpenExisting).ok()) _exit(2);
            _exit(kvtest::LoescheMandant(db, nummer) == 0 ? 0 : 3);
        }
        int status = -1;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        ASSERT_NE(Zeile(zeile.c_str()), nullptr) << "the tree followed before the window was activated";

        m_Ui.m_Shown.clear();
        m_Ui.m_Unerwartet.clear();
        if (!f.eintrag) {
            emit m_pW->GetMandantenbaum()->itemActivated(Zeile(zeile.c_str()), 0);
        } else if (*f.eintrag) {
            QAction* a = Menueeintrag(*m_pW, "&Datei", f.eintrag);
            ASSERT_NE(a, nullptr);
            a->trigger();
        } else {
            QApplication::setActiveWindow(nullptr);
            QApplication::processEvents();
            QApplication::setActiveWindow(m_pW.get());
        }
        QApplication::processEvents();
        QApplication::processEvents();
        if (f.meldung) {
            const std::string wer = f.eintrag ? "Mandant " + std::to_string(nummer) + " " + name : "Mandant " + zeile;
            EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{"Der " + wer +
                                                             " wurde inzwischen an einem anderen Arbeitsplatz gelöscht.\nEs wird nichts "
                                                             "geöffnet, angelegt oder gespeichert."});
        } else {
            EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        }
        EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
        EXPECT_EQ(Zeile(zeile.c_str()), nullptr) << "the tree still shows him";
        EXPECT_NE(Zeile("4712 - Andere Mandantin"), nullptr);
        EXPECT_TRUE(m_pW->GetAktMandant() == nullptr || m_pW->GetAktMandant()->Getm_MandantenNr() != nummer);
        // A save now writes nothing for him and is not reported as done for him.
        Menueeintrag(*m_pW, "&Datei", "&Speichern")->trigger();
        QApplication::processEvents();
        PtBase zweite;
        ASSERT_TRUE(zweite.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
        EXPECT_EQ(dolmar::FindMandant(&zweite, nummer), nullptr);
        const kvtest::Verwaiste v = kvtest::VerwaisteDatensaetze(m_Pfad);
        EXPECT_TRUE(v.gelesen && v.n.empty()) << v.Text();
    }
}

// Ctrl+B typed in the main return with the calculation window open behind it brings the
// recomputed sheet to the front and says so.
TEST_F(VarnelMandantTest, CtrlBBringsTheCalculationWindowToTheFront) {
    ASSERT_TRUE(OeffneDemo(*m_pW));
    Menueeintrag(*m_pW, "A&uswertung", "&Berechnung")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_pW->GetMdiArea()->activeSubWindow()->windowTitle().toStdString(), "Berechnung");
    Menueeintrag(*m_pW, "&Erfassung", "&Mantelbogen")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* form = m_pW->GetMdiArea()->activeSubWindow();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->windowTitle().toStdString(), "Berechnung");
    m_pW->statusBar()->clearMessage();
    QLineEdit* feld = Kind<QLineEdit>(form->widget(), MB::Steuernummer);
    ASSERT_NE(feld, nullptr);
    QApplication::setActiveWindow(m_pW.get());
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_B, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_NE(m_pW->GetMdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(m_pW->GetMdiArea()->activeSubWindow()->windowTitle().toStdString(), "Berechnung");
    EXPECT_EQ(Status(), "Berechnung neu berechnet.");
}

// The file choice of the form print cancelled: no warning box, the status line says that nothing
// was printed (as the calculation window's PDF cancelled says nothing alarming either).
TEST_F(VarnelMandantTest, FormPrintWithTheFileChoiceCancelledShowsNoWarning) {
    ASSERT_TRUE(OeffneDemo(*m_pW));
    m_Ui.m_SpeicherDatei.clear();  // the chooser cancelled
    m_Ui.m_Shown.clear();
    QAction* druck = Menueeintrag(*m_pW, "&Druck", "&Formulare");
    ASSERT_NE(druck, nullptr);
    druck->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(Status(), "Der Druck wurde abgebrochen: es wurde keine Datei gewählt.");
}

// Ctrl+G with the calculation window in front opens the plot form in front of it, also when the
// form is open already behind the calculation.
class VarnelStrgGTest : public VarnelMandantTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VarnelStrgGTest, OpensThePlotFormInFrontOfTheCalculation) {
    ASSERT_TRUE(OeffneDemo(*m_pW));
    if (GetParam()) {
        QAction* g = Menueeintrag(*m_pW, "&Erfassung", "Anlage &Grundstückswert");
        ASSERT_NE(g, nullptr);
        g->trigger();
        QApplication::processEvents();
    }
    Menueeintrag(*m_pW, "A&uswertung", "&Berechnung")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* berechnung = m_pW->GetMdiArea()->activeSubWindow();
    ASSERT_NE(berechnung, nullptr);
    ASSERT_EQ(berechnung->windowTitle().toStdString(), "Berechnung");
    QApplication::setActiveWindow(m_pW.get());
    berechnung->widget()->setFocus();
    QWidget* fokus = QApplication::focusWidget() ? QApplication::focusWidget() : berechnung->widget();
    QTest::keyClick(fokus, Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    QMdiSubWindow* vorn = m_pW->GetMdiArea()->activeSubWindow();
    ASSERT_NE(vorn, nullptr);
    EXPECT_EQ(vorn->windowTitle().toStdString().rfind("Anlage Grundstückswert", 0), 0u) << vorn->windowTitle().toStdString();
    const QList<QMdiSubWindow*> reihe = m_pW->GetMdiArea()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_FALSE(reihe.isEmpty());
    EXPECT_EQ(reihe.back(), vorn) << "the window in front is not the one on top";
}

INSTANTIATE_TEST_SUITE_P(Fenster, VarnelStrgGTest, ::testing::Bool());

}  // namespace

// The demo holds no favoured asset (its securities account is no holding of more than a quarter):
// the form print names no relief annex, whose menu entry is greyed, as left out.
TEST_F(VarnelMandantTest, FormPrintOfTheDemoNamesNoReliefAnnexItCannotOpen) {
    ASSERT_TRUE(OeffneDemo(*m_pW));
    m_Ui.m_SpeicherDatei = m_Dir + "/formulare.pdf";
    m_Ui.m_Shown.clear();
    Menueeintrag(*m_pW, "&Druck", "&Formulare")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("gedruckt"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(m_Ui.m_Shown[0].find("Steuerentlastung"), std::string::npos) << m_Ui.m_Shown[0];
    QAction* anlage = Menueeintrag(*m_pW, "&Erfassung", "Anlage S&teuerentlastungen");
    ASSERT_NE(anlage, nullptr);
    EXPECT_FALSE(anlage->isEnabled());
}
