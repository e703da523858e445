// The person data of a gift's donor and recipient: the form and the relationship list by gift
// date and form version (registered partners under the 2009 law), a relationship no longer allowed
// turned into "sonstiger Erwerber" with a message and back on Cancel, the § 2 Abs. 3 ErbStG marks,
// the client link (a client of the open client database fills the person; linking to A, moving to
// B, a refused move changing nothing), Cancel putting the person record back, and the keyboard
// through the real widgets: the tax number in its office's picture, a number that does not fit it
// refused, and the online platform's client selection in place of the host's.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ERBSNKMatchVersion.h"
#include "GespeichertesWort.h"
#include "PalvornPersonAngabenDialog.h"
#include "SchenkDialogTestUmgebung.h"
#include "SchenkPerson.h"
#include "Tabellentest.h"
#include "ambrel_qt/QtDialogs.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "dolmar/Person.h"
#include "kavrel/Bankverbindung.h"
#include "kavrel/QuoralIntegration.h"

namespace {

using D = CPalvornPersonAngabenDialog;

class PersonTest : public SchenkDialogTest {
protected:
    void SetUp() override {
        SchenkDialogTest::SetUp();
        GetDolmarTools()->SetStammbase(&m_Db);
        m_pS->m_pMandSchenkung = std::make_unique<MandantenSchenkung>(&m_Db);
        Gift().m_MandantenNrEigentuemer = 7;
        Gift().m_SchenkungsNr = 1;
        Gift().m_MandantenNrSchenker = 7;
        Gift().m_BeschenkterName = "Vogel";
        Gift().m_BeschenkterVorname = "Clara";
        Datum(PtDate(2012, 3, 1), true);
        Mandant(100, "Muster", "Max");
        Mandant(101, "Kuhn", "Bernd");
    }
    void TearDown() override {
        m_pFenster.reset();
        m_pDialog.reset();
        QuoralIntegration::SetMandantSelectForm(nullptr);
        kavrel::SetMandantenAuswahlFenster(nullptr);
        GetDolmarTools()->SetStammbase(nullptr);
        SchenkDialogTest::TearDown();
    }
    MandantenSchenkung& Gift() { return *m_pS->m_pMandSchenkung; }
    SchenkPerson& Beschenkter() { return *Schenkung().m_pobjBeschenkter; }
    void Datum(const PtDate& datum, bool formulare2012) {
        Schenkung().m_SchenkungsDatum = datum;
        std::vector<int> l;
        Schenkung().m_Version =
            formulare2012 ? ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2012(l)) : PtString("1.0");
    }
    // A tax office of the master database with its tax-number picture and postcode.
    void Amt(const char* nr, const char* name, const char* bild, const char* plz) {
        auto* f = new Finanzamt(&m_Db);
        f->setFinanzamtsNummer(nr);
        f->SetSteuerNrFormat(bild);
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = name;
        Anschrift* a = n->NewAnschrift(kAnschriftPost);
        a->m_PLZ = plz;
        ASSERT_TRUE(m_Db.Commit({f, n, a}).ok());
        dolmar::Release(a);
        dolmar::Release(n);
    }
    void Mandant(unsigned nr, const char* name, const char* vorname, const char* amt = "", const char* steuerNr = "") {
        ::Mandant* m = dolmar::CreateMandant(&m_Db, nr, name, 0);
        ASSERT_NE(m, nullptr);
        m->Setm_HauptfinanzamtID(amt);
        m->Setm_SteuerNr(steuerNr);
        PersonenMandant* pm = nullptr;
        ASSERT_EQ(m->GetPersonenMandant(pm), 0);
        Person* p = nullptr;
        ASSERT_EQ(pm->GetPerson(p), 0);
        AdressName* n = nullptr;
        ASSERT_EQ(p->GetAdressName(n), 0);
        n->m_Name1 = name;
        n->m_Vorname = vorname;
        p->m_Geburtsdatum = PtDate(1960, 5, 1);
        Anschrift* a = n->NewAnschrift(kAnschriftPrivat);
        a->m_Strasse = "Hauptstr. 1";
        a->m_PLZ = "10115";
        a->m_Ort = "Berlin";
        ASSERT_TRUE(m_Db.Commit({m, pm, p, n, a}).ok());
        for (PtObject* o : {static_cast<PtObject*>(m), static_cast<PtObject*>(pm), static_cast<PtObject*>(p), static_cast<PtObject*>(n),
                            static_cast<PtObject*>(a)})
            dolmar::Release(o);
    }
    std::unique_ptr<D> Oeffne(bool schenker = false) {
        auto d = std::make_unique<D>(*m_pS, nullptr, nullptr, schenker);
        d->OnModalStart();
        EXPECT_TRUE(d->IsOpen()) << d->GetFormError();
        return d;
    }
    // The dialog `d` in its window, made the active one.
    void Zeige(D& d) {
        m_pFenster = std::make_unique<CNQtDialog>(d);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    }
    QLineEdit* Feld(int id) { return m_pFenster->findChild<QLineEdit*>(QString::number(id)); }
    // Types `text` over the field's content and leaves it with Tab.
    void Tippe(int id, const char* text) {
        QLineEdit* e = Feld(id);
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Presses button `id` with the space key.
    void Druecke(int id) {
        auto* b = m_pFenster->findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isEnabled()) << id;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    }
    void Enter() {
        QTest::keyClick(m_pFenster.get(), Qt::Key_Return);
        QApplication::processEvents();
    }
    std::unique_ptr<D> m_pDialog;  // the dialog a window of the fixture is made for
    std::unique_ptr<CNQtDialog> m_pFenster;
};

// A tax number fits a picture when it is empty, or its digits alone or set into the picture; an
// office's picture wants all its digits, the general one (no office) is a frame of twelve.
struct SteuernummerFall {
    const char* nummer;
    const char* bild;
    bool passt;
};
const SteuernummerFall kSteuernummern[] = {
    {"", "999/999/99999", true},
    {"123/456/78901", "999/999/99999", true},
    {"12345678901", "999/999/99999", true},  // stored without the picture's strokes
    {"123/45", "999/999/99999", false},      // five of eleven digits
    {"123/456/789012", "999/999/99999", false},
    {"123-456-78901", "999/999/99999", false},  // another office's strokes
    {"214/5678/9012", "999/9999/9999", true},
    {"21/815/08150", "999/9999/9999", false},
    {"123 456 7", kPalvornSteuernummerMaske, true},
    {"1234567", kPalvornSteuernummerMaske, true},
    {"1234567890123", kPalvornSteuernummerMaske, false},  // thirteen digits
    {"12a", kPalvornSteuernummerMaske, false},
};
TEST(PalvornSteuernummer, FitsThePicture) {
    for (const SteuernummerFall& f : kSteuernummern)
        EXPECT_EQ(PalvornSteuernummerPasst(f.nummer, f.bild), f.passt) << f.nummer << " " << f.bild;
}

// The relationship list: 12 (registered partner) under the 2009 law, 13 (former registered
// partner) under the 2009 law on the 2012 forms; the form follows the same rule.
struct VerwandtschaftFall {
    const char* name;
    PtDate datum;
    bool version2012;
    const char* form;
    bool partner, geschieden;
    friend void PrintTo(const VerwandtschaftFall& f, std::ostream* os) { *os << f.name; }
};
const VerwandtschaftFall kVerwandtschaften[] = {
    {"Vor2009", PtDate(2008, 12, 31), true, "*ERWERB.RRC", false, false},
    {"Ab2009Vordruck2012", PtDate(2009, 1, 1), true, "*SNK_ERWERB12.RRC", true, true},
    {"Ab2009AlteVersion", PtDate(2010, 6, 1), false, "*ERWERB.RRC", true, false},
    {"OhneDatum", PtDate(), true, "*SNK_ERWERB12.RRC", true, true},
};
class VerwandtschaftTest : public PersonTest, public ::testing::WithParamInterface<VerwandtschaftFall> {};
KV_TEST_P(VerwandtschaftTest, RelationshipsByDateAndVersion) {
    const VerwandtschaftFall& f = GetParam();
    Datum(f.datum, f.version2012);
    auto d = Oeffne();
    EXPECT_EQ(d->GetFormular(), f.form);
    EXPECT_EQ(d->GetWindowText(), "Allgemeine Angaben zur Person");
    const auto rows = d->GetListRows(D::kVerwandtschaft);
    auto hat = [&](const char* t) { return std::find(rows.begin(), rows.end(), t) != rows.end(); };
    EXPECT_EQ(hat("Lebenspartner"), f.partner);
    EXPECT_EQ(hat("geschiedener Lebenspartner"), f.geschieden);
    EXPECT_EQ(rows.front(), "");
    EXPECT_EQ(rows.back(), "sonstiger Erwerber");
    EXPECT_TRUE(d->IsFormItemVisible(D::kAntragJa));
    d->OnCommand(IDCANCEL);
    auto s = Oeffne(true);
    EXPECT_FALSE(s->IsFormItemVisible(D::kVerwandtschaft));  // the donor has no relationship
    s->OnCommand(IDCANCEL);
}
KV_INSTANTIATE_TEST_SUITE_P(Listen, VerwandtschaftTest, kvtest::ValuesIn(kVerwandtschaften),
                            [](const auto& i) { return std::string(i.param.name); });

// A registered partner before 2009: the message, "sonstiger Erwerber" shown; Cancel keeps 12.
// The marks exclude each other; OK writes relationship and application (1 yes, 16 no).
TEST_F(PersonTest, RelationshipCorrectionAndApplication) {
    Datum(PtDate(2008, 6, 1), true);
    Schenkung().m_VerwandVerhaeltnis = 12;
    auto d = Oeffne();
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(),
              "Das Verwandschaftsverhältnis 'Lebenspartner' ist für den aktuellen Besteuerungszeitpunkt nicht zulässig. Er wird in das "
              "Verwandschaftsverhältnis 'sonstiger Erwerber' geändert.");
    EXPECT_EQ(d->GetListRows(D::kVerwandtschaft)[static_cast<size_t>(d->GetListSel(D::kVerwandtschaft))], "sonstiger Erwerber");
    d->OnCommand(IDCANCEL);
    EXPECT_EQ(Schenkung().m_VerwandVerhaeltnis, 12);

    Datum(PtDate(2012, 3, 1), true);
    d = Oeffne();
    d->ClickItem(D::kAntragNein);
    d->ClickItem(D::kAntragJa);
    EXPECT_EQ(d->GetFormItemCheck(D::kAntragNein), 0);
    d->ChooseItem(D::kVerwandtschaft, 3);  // "Kind / Stiefkind" after "", "Ehegatte" and "Lebenspartner"
    d->OnCommand(IDOK);
    EXPECT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_nAntragUnbeschraenkt), 1);
    EXPECT_EQ(Schenkung().m_VerwandVerhaeltnis, 1);
    d = Oeffne();
    d->ChooseItem(D::kVerwandtschaft, 0);  // the empty entry keeps the stored code
    d->OnCommand(IDOK);
    EXPECT_EQ(Schenkung().m_VerwandVerhaeltnis, 1);
}

// The application under § 2 Abs. 3 ErbStG is offered only for a gift whose date's law has it
// (tax arising from 14.12.2011 to 24.06.2017). Before, the marks show what is stored, greyed
// (§ 37 Abs. 7 Satz 2 ErbStG lets an earlier gift take it, and the computation does); from
// 25.06.2017 the law has none: neither mark shows, greyed. OK keeps what is stored.
TEST_F(PersonTest, ApplicationOfferedOnlyWhileTheLawHasIt) {
    const struct {
        PtDate datum;
        bool angeboten;
        bool gezeigt;  // the stored "ja" shows
        int danach;    // stored after "Nein" is clicked where offered, from a stored "ja"
    } faelle[] = {
        {PtDate(2011, 12, 13), false, true, 1}, {PtDate(2011, 12, 14), true, true, 16}, {PtDate(2017, 6, 24), true, true, 16},
        {PtDate(2017, 6, 25), false, false, 1}, {PtDate(2023, 5, 5), false, false, 1},  {PtDate(), false, false, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum.IsEmpty() ? std::string("ohne Datum") : std::to_string(f.datum.GetYear()));
        Datum(f.datum, true);
        kvtest::Setze(Schenkung().m_nAntragUnbeschraenkt, 1);
        auto d = Oeffne();
        EXPECT_EQ(d->IsFormItemEnabled(D::kAntragJa), f.angeboten);
        EXPECT_EQ(d->IsFormItemEnabled(D::kAntragNein), f.angeboten);
        EXPECT_EQ(d->GetFormItemCheck(D::kAntragJa), f.gezeigt ? 1 : 0);
        EXPECT_EQ(d->GetFormItemCheck(D::kAntragNein), 0);
        if (f.angeboten) d->ClickItem(D::kAntragNein);
        d->OnCommand(IDOK);
        ASSERT_EQ(d->GetEndCode(), IDOK);
        EXPECT_EQ(kvtest::Wort(Schenkung().m_nAntragUnbeschraenkt), f.danach);
    }
}

// The recipient's application as its one reading gives it (antwort::Lies): a new gift shows it
// open and OK untouched leaves it open; a ticked box is written, no box ticked keeps the word (two
// boxes of an older file, 17, read as no answer, show neither); Abbrechen keeps nothing. Gift of
// 01.03.2012, where the law asks it.
TEST_F(PersonTest, ApplicationShowsTheOneReadingAndWritesOnlyATickedBox) {
    using antwort::Antwort;
    auto lies = [this] { return antwort::Lies<&SchenkStErklAlternative::m_nAntragUnbeschraenkt>(Schenkung()); };
    EXPECT_EQ(lies(), Antwort::Offen) << "a new gift";
    auto d = Oeffne();
    EXPECT_TRUE(d->IsFormItemEnabled(D::kAntragJa));
    EXPECT_EQ(d->GetFormItemCheck(D::kAntragJa), 0);
    EXPECT_EQ(d->GetFormItemCheck(D::kAntragNein), 0);
    d->OnCommand(IDOK);
    ASSERT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(lies(), Antwort::Offen) << "OK untouched answers nothing";
    EXPECT_EQ(kvtest::Wort(Schenkung().m_nAntragUnbeschraenkt), 0);

    const struct {
        const char* name;
        int wort;
        int klick;       // the box clicked, or 0
        bool abbrechen;  // Abbrechen in place of OK
        int ja, nein;    // the boxes shown before the click
        int danach;
    } faelle[] = {
        {"ja", 0, D::kAntragJa, false, 0, 0, 1},
        {"nein", 0, D::kAntragNein, false, 0, 0, 16},
        {"gestellt", 1, 0, false, 1, 0, 1},
        {"nicht gestellt", 16, 0, false, 0, 1, 16},
        {"beide", 17, 0, false, 0, 0, 17},
        {"beide, ja", 17, D::kAntragJa, false, 0, 0, 1},
        {"abgebrochen", 16, D::kAntragJa, true, 0, 1, 16},
        {"Wort 2", 2, 0, false, 0, 0, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::Setze(Schenkung().m_nAntragUnbeschraenkt, f.wort);
        d = Oeffne();
        EXPECT_EQ(d->GetFormItemCheck(D::kAntragJa), f.ja);
        EXPECT_EQ(d->GetFormItemCheck(D::kAntragNein), f.nein);
        if (f.klick) d->ClickItem(f.klick);
        d->OnCommand(f.abbrechen ? IDCANCEL : IDOK);
        EXPECT_EQ(kvtest::Wort(Schenkung().m_nAntragUnbeschraenkt), f.danach);
    }
}

// Linking the recipient to client 100 fills name and address from the client database; OK moves
// the link (none > 100) and names the client in the gift. Moving to 101 next; a refused move
// leaves gift, person and links as they were, with a German message and the dialog open.
TEST_F(PersonTest, ClientLinkMovesWholeOrNotAtAll) {
    auto d = Oeffne();
    d->EnterItemTextAndLeave(D::kMandantNr, "100");
    EXPECT_EQ(d->GetFormItemText(D::kName), "Muster");
    EXPECT_EQ(d->GetFormItemText(D::kStrasse), "Hauptstr. 1");
    EXPECT_FALSE(d->IsFormItemEnabled(D::kStrasse));
    d->OnCommand(IDOK);
    ASSERT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(m_pS->m_Verschoben, (std::vector<std::string>{"0>100"}));
    EXPECT_EQ(Gift().m_MandantenNrBeschenkter, 100);
    EXPECT_EQ(Gift().m_BeschenkterName.Str(), "Muster");
    EXPECT_EQ(Beschenkter().m_Strasse.Str(), "Hauptstr. 1");

    d = Oeffne();
    EXPECT_EQ(d->GetFormItemText(D::kMandantNr), "100");
    d->EnterItemTextAndLeave(D::kMandantNr, "101");
    m_pS->m_VerschiebenFehler = "Das Schenkungsprojekt des Mandanten 101 ist nicht erreichbar.";
    m_Ui.m_Shown.clear();
    d->OnCommand(IDOK);
    EXPECT_FALSE(d->IsEnded());
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown.back().find("nicht erreichbar"), std::string::npos);
    EXPECT_EQ(Gift().m_MandantenNrBeschenkter, 100);
    EXPECT_EQ(Gift().m_BeschenkterName.Str(), "Muster");
    d->OnCommand(IDCANCEL);
    EXPECT_EQ(Beschenkter().m_Strasse.Str(), "Hauptstr. 1");

    m_pS->m_VerschiebenFehler.clear();
    d = Oeffne();
    d->EnterItemTextAndLeave(D::kMandantNr, "101");
    d->OnCommand(IDOK);
    EXPECT_EQ(m_pS->m_Verschoben, (std::vector<std::string>{"0>100", "100>101"}));
    EXPECT_EQ(Gift().m_MandantenNrBeschenkter, 101);
    EXPECT_EQ(Gift().m_BeschenkterName.Str(), "Kuhn");

    // The owner's own party keeps its client.
    auto s = Oeffne(true);
    EXPECT_FALSE(s->IsFormItemEnabled(D::kMandantNr));
    s->OnCommand(IDCANCEL);
}

// A client whose master data hold the name only (no address, birthday or identification
// number): linked, the name is locked, the empty fields stay open and are typed with the
// keyboard, Enter stores them; opened again they stay open and keep what was typed.
TEST_F(PersonTest, EmptyClientFieldsStayOpenForTyping) {
    {
        ::Mandant* m = dolmar::CreateMandant(&m_Db, 103, "Leer", 0);
        ASSERT_NE(m, nullptr);
        PersonenMandant* pm = nullptr;
        ASSERT_EQ(m->GetPersonenMandant(pm), 0);
        Person* p = nullptr;
        ASSERT_EQ(pm->GetPerson(p), 0);
        AdressName* n = nullptr;
        ASSERT_EQ(p->GetAdressName(n), 0);
        n->m_Name1 = "Leer";
        n->m_Vorname = "Lotte";
        ASSERT_TRUE(m_Db.Commit({m, pm, p, n}).ok());
        for (PtObject* o : {static_cast<PtObject*>(m), static_cast<PtObject*>(pm), static_cast<PtObject*>(p), static_cast<PtObject*>(n)})
            dolmar::Release(o);
    }
    // The window made for the dialog goes before the dialog (TearDown).
    m_pDialog = Oeffne();
    D* d = m_pDialog.get();
    Zeige(*d);
    Tippe(D::kMandantNr, "103");
    EXPECT_EQ(Feld(D::kName)->text().toStdString(), "Leer");
    EXPECT_FALSE(Feld(D::kName)->isEnabled());
    EXPECT_FALSE(Feld(D::kVorname)->isEnabled());
    for (int id : {D::kStrasse, D::kPLZ, D::kOrt, D::kPostfach, D::kPLZPostfach, D::kIdNr}) EXPECT_TRUE(Feld(id)->isEnabled()) << id;
    EXPECT_TRUE(d->IsFormItemEnabled(D::kGeburtstag));
    Tippe(D::kStrasse, "Lindenweg 4");
    Tippe(D::kPLZ, "53111");
    Tippe(D::kOrt, "Bonn");
    Enter();
    ASSERT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(Gift().m_MandantenNrBeschenkter, 103);
    EXPECT_EQ(Beschenkter().m_Strasse.Str(), "Lindenweg 4");
    EXPECT_EQ(Beschenkter().m_PLZ.Str(), "53111");
    EXPECT_EQ(Beschenkter().m_Ort.Str(), "Bonn");

    m_pFenster.reset();
    m_pDialog = Oeffne();
    Zeige(*m_pDialog);
    EXPECT_EQ(Feld(D::kStrasse)->text().toStdString(), "Lindenweg 4");
    EXPECT_TRUE(Feld(D::kStrasse)->isEnabled());
    EXPECT_FALSE(Feld(D::kName)->isEnabled());
    m_pDialog->OnCommand(IDCANCEL);
}

// A gift made in the gift choice is linked to its owner's client before its person is filled
// from the client's data (no person chosen yet): the fields the client's taxpayer fills are
// locked as they are once filled; what his data leave empty (post box, identification number)
// stays open.
TEST_F(PersonTest, LinkedDonorNotYetFilledLocksWhatTheClientFills) {
    Gift().m_MandantenNrSchenker = 100;
    Gift().m_SchenkerName = "Muster";
    ASSERT_NE(Schenkung().m_pobjSchenker, nullptr);
    Schenkung().m_pobjSchenker->m_PersonAuswahl = -1;
    m_pDialog = Oeffne(true);
    Zeige(*m_pDialog);
    ASSERT_NE(Feld(D::kName), nullptr);
    EXPECT_EQ(Feld(D::kName)->text().toStdString(), "Muster");
    for (int id : {D::kName, D::kVorname, D::kStrasse, D::kPLZ, D::kOrt}) EXPECT_FALSE(Feld(id)->isEnabled()) << id;
    EXPECT_FALSE(m_pDialog->IsFormItemEnabled(D::kGeburtstag));
    for (int id : {D::kPostfach, D::kPLZPostfach, D::kIdNr}) EXPECT_TRUE(Feld(id)->isEnabled()) << id;
    m_pDialog->OnCommand(IDCANCEL);
}

// Cancel after typing and a client's person: the person record as it was, no move asked for.
TEST_F(PersonTest, CancelPutsBack) {
    Beschenkter().m_Strasse = "Altweg 5";
    auto d = Oeffne();
    d->EnterItemTextAndLeave(D::kMandantNr, "100");
    d->EnterItemText(D::kTelefon, "0221 123");
    d->OnCommand(IDCANCEL);
    EXPECT_EQ(Beschenkter().m_Strasse.Str(), "Altweg 5");
    EXPECT_EQ(Beschenkter().m_Telefon.Str(), "");
    EXPECT_TRUE(m_pS->m_Verschoben.empty());
    EXPECT_EQ(Gift().m_MandantenNrBeschenkter, 0);
}

// Through the widgets: the street typed, Tab, Enter takes it.
TEST_F(PersonTest, KeyboardThroughTheWidgets) {
    auto d = Oeffne();
    CNQtDialog fenster(*d);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    auto* e = fenster.findChild<QLineEdit*>(QString::number(D::kStrasse));
    ASSERT_NE(e, nullptr);
    e->setFocus();
    QTest::keyClicks(e, "Lindenweg 4");
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    fenster.grab().save(QString(KV_ARTEFACTS_DIR) + "/schenkung_person.png");
    QTest::keyClick(&fenster, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(Beschenkter().m_Strasse.Str(), "Lindenweg 4");
}

// The tax number is shown in the picture of the person's office (NRW: 999/9999/9999) with the
// office's postcode. Typed short with the keyboard it is refused with the German message and the
// focus back on it; nothing is taken over. Typed whole, Enter takes it.
TEST_F(PersonTest, TaxNumberInTheOfficesPictureByKeyboard) {
    Amt("5101", "Finanzamt Köln-Altstadt", "999/9999/9999", "50667");
    Beschenkter().m_FinanzamtID = "5101";
    Beschenkter().m_Steuernummer = "21456789012";
    // The window made for the dialog goes before the dialog (TearDown).
    m_pDialog = Oeffne();
    D* d = m_pDialog.get();
    EXPECT_EQ(d->GetMaske(), "999/9999/9999");
    EXPECT_EQ(Beschenkter().m_PLZFinanzamt.Str(), "50667");
    Zeige(*d);
    QLineEdit* nr = Feld(D::kSteuernummer);
    ASSERT_NE(nr, nullptr);
    EXPECT_EQ(nr->text().toStdString(), "214/5678/9012");
    EXPECT_EQ(Feld(D::kPLZFinanzamt)->text().toStdString(), "50667");

    Tippe(D::kSteuernummer, "2145");
    m_Ui.m_Shown.clear();
    Enter();
    EXPECT_FALSE(d->IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0],
              "Die Steuernummer „214/5“ passt nicht zum Finanzamt „Finanzamt Köln-Altstadt“: sie hat dort die Form 999/9999/9999 (jede 9 "
              "eine Ziffer). Es wurde nichts gespeichert.");
    EXPECT_EQ(QApplication::focusWidget(), nr);
    EXPECT_EQ(Beschenkter().m_Steuernummer.Str(), "21456789012");
    EXPECT_TRUE(m_pS->m_Verschoben.empty());

    Tippe(D::kSteuernummer, "21498765432");
    Enter();
    ASSERT_TRUE(d->IsEnded());
    EXPECT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(Beschenkter().m_Steuernummer.Str(), "214/9876/5432");
}

// Inside the online platform the client button opens the platform's selection, never the host's:
// no choice and a number the client database does not know leave the party unlinked with the
// focus on the client number; client 101 chosen fills the person and its office's picture.
TEST_F(PersonTest, PlatformClientSelectionByKeyboard) {
    Amt("5101", "Finanzamt Köln-Altstadt", "999/9999/9999", "50667");
    Mandant(102, "Berg", "Anna", "5101", "214/5678/9012");
    m_pS->m_bEingebettet = true;
    std::vector<unsigned long> antworten = {0, 555, 102};
    int plattform = 0, host = 0;
    QuoralIntegration::SetMandantSelectForm([&](CWnd*, unsigned long& nr) {
        nr = antworten[static_cast<size_t>(plattform++)];
        return nr != 0;
    });
    kavrel::SetMandantenAuswahlFenster([&](CWnd*, PtBase*, unsigned&) {
        ++host;
        return 1;
    });
    // The window made for the dialog goes before the dialog (TearDown).
    m_pDialog = Oeffne();
    D* d = m_pDialog.get();
    Zeige(*d);
    for (int i = 0; i < 2; ++i) {
        Druecke(D::kMandantWahl);
        EXPECT_EQ(d->GetFormItemText(D::kMandantNr), "") << i;
        EXPECT_EQ(QApplication::focusWidget(), Feld(D::kMandantNr)) << i;
    }
    Druecke(D::kMandantWahl);
    EXPECT_EQ(plattform, 3);
    EXPECT_EQ(host, 0);
    EXPECT_EQ(Feld(D::kMandantNr)->text().toStdString(), "102");
    EXPECT_EQ(Feld(D::kName)->text().toStdString(), "Berg");
    EXPECT_EQ(Feld(D::kSteuernummer)->text().toStdString(), "214/5678/9012");
    EXPECT_EQ(d->GetMaske(), "999/9999/9999");
    Enter();
    ASSERT_EQ(d->GetEndCode(), IDOK);
    EXPECT_EQ(Gift().m_MandantenNrBeschenkter, 102);
    EXPECT_EQ(m_pS->m_Verschoben, (std::vector<std::string>{"0>102"}));
}

}  // namespace
