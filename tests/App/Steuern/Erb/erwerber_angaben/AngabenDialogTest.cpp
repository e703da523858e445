// The acquirer details sheet over a client database of host doubles: a person client with
// spouse, one without, a company client, their accounts and main tax office. What each person
// choice copies; the client number typed (0, the same, unknown with the selection scripted or
// cancelled, known); opening copies nothing and Cancel puts everything back; the relationship
// list by date and version; the § 2 Abs. 3 ErbStG marks; the bank choices; the IBAN formed from
// bank code and account number and confirmed; a new name carried into the legacies on OK only;
// the sheet in its widgets by keyboard, with a screenshot.
//
// Longer on purpose: one sheet, and every case needs the same client database of host doubles.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "DialogTestUmgebung.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "QuemErwerberAngabenDialog.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "dolmar/Person.h"
#include "kavrel/Bankverbindung.h"
#include "kavrel/Firmenstandort.h"

namespace {

using D = CQuemErwerberAngabenDialog;
using P1 = CQuemErwerberAngabenPage1;
using P2 = CSteuerBankverbindungPage;

class Angaben : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        Alt().m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
        Alt().m_Version = "4.0.80.0";
        m_pErbe = Erbe("Vogel", "Clara");
        m_pErbe->m_Strasse = "Altweg 5";
        m_pErbe->m_PLZ = "50667";
        m_pErbe->m_Ort = "Köln";
        m_pErbe->m_VerwandVerhaeltnis = 1;
        GetDolmarTools()->SetStammbase(&m_Db);
        Amt("2166", "Finanzamt Nord", "10179");
        PersonMandant(100, true);
        PersonMandant(101, false);
        FirmenMandant(200, true);
        FirmenMandant(201, false);
        ASSERT_TRUE(kavrel::LegeBankAn(&m_Db, {"37040044", "Commerzbank Köln", "COBADEFFXXX"}).ok());
        Konto(100, kKontoPerson, "532013000", "DE89370400440532013000", "");
        Konto(200, kKontoFirma, "111222333", "DE02370400440111222333", "Muster GmbH Treuhand");
        Alt().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        kavrel::SetMandantenAuswahlFenster(nullptr);
        kavrel::SetBankenAuswahlFenster(nullptr);
        GetDolmarTools()->SetStammbase(nullptr);
        DialogTest::TearDown();
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    ERBErben* Erbe(const char* name, const char* vorname) {
        MapBase* m = nullptr;
        Alt().m_objSetERBErben.CreateNewMap(m, true, false);
        auto* e = static_cast<ERBErben*>(m);
        e->m_Name = name;
        e->m_Vorname = vorname;
        return e;
    }
    void Amt(const char* nr, const char* name, const char* plz) {
        auto* f = new Finanzamt(&m_Db);
        f->setFinanzamtsNummer(nr);
        f->SetSteuerNrFormat("999/999/99999");
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = name;
        Anschrift* a = n->NewAnschrift(kAnschriftPost);
        a->m_PLZ = plz;
        ASSERT_TRUE(m_Db.Commit({f, n, a}).ok());
        dolmar::Release(a);
        dolmar::Release(n);
    }
    // Dr. Max Muster, Hauptstr. 1, 10115 Berlin, born 1960-05-01; with `ehe` his wife Erika
    // (no address of her own, born 1962-03-04). Main office 2166, tax number 21/815/08150.
    void PersonMandant(unsigned nr, bool ehe) {
        Mandant* m = dolmar::CreateMandant(&m_Db, nr, "Muster", 0);
        ASSERT_NE(m, nullptr);
        m->Setm_SteuerNr("21/815/08150");
        if (nr == 100) m->Setm_HauptfinanzamtID("2166");
        PersonenMandant* pm = nullptr;
        ASSERT_EQ(m->GetPersonenMandant(pm), 0);
        Person* p = nullptr;
        ASSERT_EQ(pm->GetPerson(p), 0);
        AdressName* n = nullptr;
        ASSERT_EQ(p->GetAdressName(n), 0);
        n->m_Name1 = "Muster";
        n->m_Vorname = "Max";
        p->m_Titel = "Dr.";
        p->m_Geburtsdatum = PtDate(1960, 5, 1);
        p->m_SteuerID = "12345678901";
        Anschrift* a = n->NewAnschrift(kAnschriftPrivat);
        a->m_Strasse = "Hauptstr. 1";
        a->m_PLZ = "10115";
        a->m_Ort = "Berlin";
        std::vector<PtObject*> neu = {m, pm, p, n, a};
        if (ehe) {
            auto* e = new PersonenMandant(&m_Db);
            auto* ep = new Person(&m_Db);
            auto* en = new AdressName(&m_Db);
            en->m_Name1 = "Muster";
            en->m_Vorname = "Erika";
            ep->SetAdressName(en);
            ep->m_Geburtsdatum = PtDate(1962, 3, 4);
            ep->m_SteuerID = "98765432109";
            e->SetPerson(ep);
            pm->SetEhepartner(e);
            neu.insert(neu.end(), {e, ep, en});
        }
        ASSERT_TRUE(m_Db.Commit(neu).ok());
        for (PtObject* o : {static_cast<PtObject*>(m), static_cast<PtObject*>(pm), static_cast<PtObject*>(p), static_cast<PtObject*>(n),
                            static_cast<PtObject*>(a)})
            dolmar::Release(o);
    }
    // Muster GmbH; with `sitz` a branch entered first (its address must not be taken) and the
    // seat, whose postal address comes before its business address Industriestr. 7, 50825 Köln.
    void FirmenMandant(unsigned nr, bool sitz) {
        Mandant* m = dolmar::CreateMandant(&m_Db, nr, "Muster GmbH", 1);
        ASSERT_NE(m, nullptr);
        m->Setm_SteuerNr("21/999/00001");
        ASSERT_TRUE(m_Db.Commit({m}).ok());
        dolmar::Release(m);
        if (!sitz) return;
        kavrel::StandortDaten filiale{1, "Muster GmbH", "Filiale Bonn", {{kAnschriftGeschaeft, "Nebenweg 1", "", "53111", "Bonn", ""}}};
        kavrel::StandortDaten seat{kStandortSitz,
                                   "Muster GmbH",
                                   "Handel und Verwaltung",
                                   {{kAnschriftPost, "Postweg 9", "", "50999", "Köln", ""},
                                    {kAnschriftGeschaeft, "Industriestr. 7", "100200", "50825", "Köln", "50800"}}};
        ASSERT_TRUE(kavrel::LegeStandortAn(&m_Db, nr, filiale).ok());
        ASSERT_TRUE(kavrel::LegeStandortAn(&m_Db, nr, seat).ok());
    }
    void Konto(unsigned nr, int wer, const char* konto, const char* iban, const char* inhaber) {
        kavrel::KontoDaten k;
        k.blz = "37040044";
        k.kontonummer = konto;
        k.iban = iban;
        k.bic = "COBADEFFXXX";
        k.abwInhaber = inhaber;
        ASSERT_TRUE(kavrel::LegeKontoAn(&m_Db, nr, wer, k).ok());
    }
    D& Oeffne(ERBErben* erbe = nullptr) {
        m_pDlg = std::make_unique<D>(nullptr, nullptr, erbe ? erbe : m_pErbe, nullptr, m_pU.get());
        m_pDlg->OnModalStart();
        EXPECT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        return *m_pDlg;
    }
    P1& Seite1() { return *dynamic_cast<P1*>(m_pDlg->Page(0)); }
    P2& Seite2() {
        m_pDlg->Sheet().SetActivePage(1);
        return *dynamic_cast<P2*>(m_pDlg->Page(1));
    }

    ERBErben* m_pErbe = nullptr;
    std::unique_ptr<D> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
};

// The client typed, then the person chosen: what reaches the acquirer after OK.
struct PersonFall {
    const char* name;
    const char* nummer;
    int eintrag;  // -1: the first entry as linking chose it
    std::vector<std::string> eintraege;
    const char *nachname, *vorname, *strasse, *plz, *idNr, *iban, *inhaber, *finanzamt, *steuernummer;
    PtDate geburtstag;
    friend void PrintTo(const PersonFall& f, std::ostream* os) { *os << f.name; }
};
const PersonFall kPersonen[] = {
    {"Steuerpflichtiger",
     "100",
     -1,
     {"Steuerpflichtiger", "Ehegatte"},
     "Muster",
     "Dr. Max",
     "Hauptstr. 1",
     "10115",
     "12345678901",
     "DE89370400440532013000",
     "",
     "Finanzamt Nord",
     "21/815/08150",
     PtDate(1960, 5, 1)},
    // The spouse has no address: the acquirer's street stays; the taxpayer's account is taken.
    {"Ehegatte",
     "100",
     1,
     {"Steuerpflichtiger", "Ehegatte"},
     "Muster",
     "Erika",
     "Hauptstr. 1",
     "10115",
     "98765432109",
     "DE89370400440532013000",
     "",
     "Finanzamt Nord",
     "21/815/08150",
     PtDate(1962, 3, 4)},
    // Without main office the office is emptied; without account the bank details too.
    {"OhneEhegatteOhneAmt",
     "101",
     -1,
     {"Steuerpflichtiger"},
     "Muster",
     "Dr. Max",
     "Hauptstr. 1",
     "10115",
     "12345678901",
     "",
     "",
     "",
     "21/815/08150",
     PtDate(1960, 5, 1)},
    // A company: the seat's name lines and business address, no birthday, the company's
    // account with its differing holder.
    {"Firma",
     "200",
     -1,
     {"Firma"},
     "Muster GmbH",
     "Handel und Verwaltung",
     "Industriestr. 7",
     "50825",
     "",
     "DE02370400440111222333",
     "Muster GmbH Treuhand",
     "",
     "21/999/00001",
     PtDate()},
    // A company without seat: the client's name, and the acquirer keeps the address it has.
    {"FirmaOhneSitz", "201", -1, {"Firma"}, "Muster GmbH", "", "Altweg 5", "50667", "", "", "", "", "21/999/00001", PtDate()},
};
class AngabenPerson : public Angaben, public ::testing::WithParamInterface<PersonFall> {};
KV_TEST_P(AngabenPerson, ChoiceCopiesItsPerson) {
    const PersonFall& f = GetParam();
    m_pErbe->m_Geburtstag = PtDate(1970, 1, 1);
    D& d = Oeffne();
    EXPECT_TRUE(d.GetListRows(D::kPerson).empty());
    d.EnterItemTextAndLeave(D::kMandantNr, f.nummer);
    EXPECT_EQ(d.GetListRows(D::kPerson), f.eintraege);
    EXPECT_EQ(d.MandantFlag(), 1);
    EXPECT_FALSE(Seite1().IsFormItemEnabled(P1::kName)) << "a linked client's address is locked";
    if (f.eintrag >= 0) d.ChooseItem(D::kPerson, f.eintrag);
    d.ClickItem(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    const ERBErben& e = *m_pErbe;
    EXPECT_EQ(e.m_MandantID, std::stol(f.nummer));
    EXPECT_EQ(e.m_Mandtyp, f.eintrag < 0 ? 0 : f.eintrag);
    EXPECT_EQ(e.m_Name.Str(), f.nachname);
    EXPECT_EQ(e.m_Vorname.Str(), f.vorname);
    EXPECT_EQ(e.m_Strasse.Str(), f.strasse);
    EXPECT_EQ(e.m_PLZ.Str(), f.plz);
    if (std::string(f.name) == "Firma") {
        EXPECT_EQ(e.m_Postfach.Str(), "100200");
        EXPECT_EQ(e.m_PLZPostfach.Str(), "50800");
    }
    EXPECT_EQ(e.m_Identifikationsnummer.Str(), f.idNr);
    EXPECT_EQ(e.m_IBAN.Str(), f.iban);
    EXPECT_EQ(e.m_Kontoinhaber.Str(), f.inhaber);
    EXPECT_EQ(e.m_Finanzamt.Str(), f.finanzamt);
    EXPECT_EQ(e.m_Steuernummer.Str(), f.steuernummer);
    EXPECT_TRUE(e.m_Geburtstag == f.geburtstag);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AngabenPerson, kvtest::ValuesIn(kPersonen), [](const auto& i) { return std::string(i.param.name); });

// A linked client's person locks the fields its data fill; a field they leave empty stays open
// for typing: the spouse has no address of her own, the company without seat no first name
// line and no address, a company no identification number (tax-office page); a birthday a
// company cannot have stays locked empty.
struct SperreFall {
    const char* name;
    const char* nummer;
    int eintrag;  // -1: the first entry as linking chose it
    std::vector<int> gesperrt, frei;
    bool idNrFrei;
    friend void PrintTo(const SperreFall& f, std::ostream* os) { *os << f.name; }
};
const SperreFall kSperren[] = {
    {"Steuerpflichtiger",
     "100",
     -1,
     {P1::kName, P1::kVorname, P1::kStrasse, P1::kPLZ, P1::kOrt, P1::kGeburtstag},
     {P1::kPostfach, P1::kPLZPostfach},
     false},
    {"EhegatteOhneAnschrift",
     "100",
     1,
     {P1::kName, P1::kVorname, P1::kGeburtstag},
     {P1::kStrasse, P1::kPLZ, P1::kOrt, P1::kPostfach, P1::kPLZPostfach},
     false},
    {"FirmaMitSitz",
     "200",
     -1,
     {P1::kName, P1::kVorname, P1::kStrasse, P1::kPLZ, P1::kOrt, P1::kPostfach, P1::kPLZPostfach, P1::kGeburtstag},
     {},
     true},
    {"FirmaOhneSitz",
     "201",
     -1,
     {P1::kName, P1::kGeburtstag},
     {P1::kVorname, P1::kStrasse, P1::kPLZ, P1::kOrt, P1::kPostfach, P1::kPLZPostfach},
     true},
};
class AngabenSperre : public Angaben, public ::testing::WithParamInterface<SperreFall> {};
KV_TEST_P(AngabenSperre, OnlyTheFieldsTheClientFills) {
    const SperreFall& f = GetParam();
    D& d = Oeffne();
    d.EnterItemTextAndLeave(D::kMandantNr, f.nummer);
    if (f.eintrag >= 0) d.ChooseItem(D::kPerson, f.eintrag);
    for (int id : f.gesperrt) EXPECT_FALSE(Seite1().IsFormItemEnabled(id)) << id;
    for (int id : f.frei) EXPECT_TRUE(Seite1().IsFormItemEnabled(id)) << id;
    d.Sheet().SetActivePage(2);
    auto* amt = dynamic_cast<CSteuerFinanzamtPage*>(d.Page(2));
    ASSERT_NE(amt, nullptr);
    EXPECT_EQ(amt->IsFormItemEnabled(CSteuerFinanzamtPage::kIdNr) != 0, f.idNrFrei);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AngabenSperre, kvtest::ValuesIn(kSperren), [](const auto& i) { return std::string(i.param.name); });

// In the widgets: an acquirer linked to the company without seat gets its street typed (the
// client has none), Enter presses OK and the street is stored; the name stays locked.
TEST_F(Angaben, EmptyClientAddressTypedByKeyboard) {
    m_pErbe->m_MandantID = 201;
    m_pErbe->m_Mandtyp = 0;
    Oeffne();
    EXPECT_EQ(m_pDlg->MandantFlag(), 1);
    m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
    m_pFenster->show();
    QApplication::setActiveWindow(m_pFenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    auto sichtbar = [&](int id) {
        QLineEdit* feld = nullptr;
        for (auto* e : m_pFenster->findChildren<QLineEdit*>(QString::number(id)))
            if (e->isVisible()) feld = e;
        return feld;
    };
    QLineEdit* name = sichtbar(P1::kName);
    QLineEdit* strasse = sichtbar(P1::kStrasse);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(strasse, nullptr);
    EXPECT_FALSE(name->isEnabled());
    ASSERT_TRUE(strasse->isEnabled());
    strasse->setFocus();
    strasse->selectAll();
    QTest::keyClicks(strasse, "Werkstr. 3");
    QTest::keyClick(strasse, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(m_pErbe->m_Strasse.Str(), "Werkstr. 3");
    EXPECT_EQ(m_pErbe->m_MandantID, 201);
}

// Opening for a linked client copies nothing (the stored tax number and office stay), a
// stored choice the client does not offer shows no selection, and Cancel after linking another
// client and typing puts every member back, the client number included.
TEST_F(Angaben, OpeningCopiesNothingAndCancelPutsEverythingBack) {
    m_pErbe->m_MandantID = 101;
    m_pErbe->m_Mandtyp = 1;  // "Ehegatte", which client 101 has not
    m_pErbe->m_Steuernummer = "99/999/99999";
    m_pErbe->m_Finanzamt = "Finanzamt West";
    D& d = Oeffne();
    EXPECT_EQ(d.GetListRows(D::kPerson), std::vector<std::string>{"Steuerpflichtiger"});
    EXPECT_EQ(d.GetListSel(D::kPerson), -1);
    EXPECT_EQ(m_pErbe->m_Steuernummer.Str(), "99/999/99999");
    EXPECT_EQ(m_pErbe->m_Finanzamt.Str(), "Finanzamt West");
    d.EnterItemTextAndLeave(D::kMandantNr, "100");
    EXPECT_EQ(m_pErbe->m_Name.Str(), "Muster");
    Seite1().EnterItemText(P1::kZaehler, "1");
    d.ClickItem(IDCANCEL);
    EXPECT_EQ(m_pErbe->m_MandantID, 101);
    EXPECT_EQ(m_pErbe->m_Mandtyp, 1);
    EXPECT_EQ(m_pErbe->m_Name.Str(), "Vogel");
    EXPECT_EQ(m_pErbe->m_Steuernummer.Str(), "99/999/99999");
    EXPECT_EQ(m_pErbe->m_Finanzamt.Str(), "Finanzamt West");
    EXPECT_EQ(m_pErbe->m_nZaehler, 0);
}

// The client number typed: 0 unlinks (the copied data stay), the same number does nothing, an
// unknown one opens the client selection (scripted: it chooses client 101, or nothing).
TEST_F(Angaben, ClientNumberTyped) {
    D& d = Oeffne();
    d.EnterItemTextAndLeave(D::kMandantNr, "100");
    m_pErbe->m_Vorname = "anders";
    d.EnterItemTextAndLeave(D::kMandantNr, "100");
    EXPECT_EQ(m_pErbe->m_Vorname.Str(), "anders") << "the same number copies nothing again";
    d.EnterItemTextAndLeave(D::kMandantNr, "0");
    EXPECT_TRUE(d.GetListRows(D::kPerson).empty());
    EXPECT_EQ(d.MandantFlag(), 0);
    EXPECT_TRUE(Seite1().IsFormItemEnabled(P1::kName));
    EXPECT_EQ(m_pErbe->m_Name.Str(), "Muster");
    int gefragt = 0;
    unsigned antwort = 0;
    kavrel::SetMandantenAuswahlFenster([&](CWnd*, PtBase*, unsigned& nr) {
        ++gefragt;
        nr = antwort;
        return antwort ? 0 : 1;
    });
    d.EnterItemTextAndLeave(D::kMandantNr, "555");
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(d.GetListRows(D::kPerson).empty()) << "nothing chosen: nothing linked";
    EXPECT_EQ(d.GetFormItemText(D::kMandantNr), "555");
    antwort = 101;
    d.EnterItemTextAndLeave(D::kMandantNr, "556");
    EXPECT_EQ(gefragt, 2);
    EXPECT_EQ(d.GetFormItemText(D::kMandantNr), "101");
    EXPECT_EQ(d.GetListRows(D::kPerson), std::vector<std::string>{"Steuerpflichtiger"});
    d.ClickItem(IDOK);
    EXPECT_EQ(m_pErbe->m_MandantID, 101);
}

// The relationship list by taxation date and program version, the code forced on opening and
// the code stored after OK without touching the list. Stored code 12 or 13 each time.
struct VerwandtFall {
    const char* name;
    PtDate datum;
    const char* version;
    int gespeichert;
    bool mit12, mit13;
    bool erzwungen;  // the message and code 11
    int danach;
    friend void PrintTo(const VerwandtFall& f, std::ostream* os) { *os << f.name; }
};
const VerwandtFall kVerwandt[] = {
    {"Am20061231", PtDate(2006, 12, 31), "4.0.0.0", 12, false, false, true, 11},
    {"Am20061231Code13", PtDate(2006, 12, 31), "4.0.0.0", 13, false, false, true, 11},
    {"Am20070101", PtDate(2007, 1, 1), "4.0.0.0", 12, true, false, false, 12},
    // 13 not offered before 2009: no selection, the code stays.
    {"Am20080630", PtDate(2008, 6, 30), "4.0.0.0", 13, true, false, false, 13},
    {"Am20090101", PtDate(2009, 1, 1), "4.0.0.0", 13, true, true, false, 13},
    {"Am20090101AlteVersion", PtDate(2009, 1, 1), "3.2.1.9", 13, true, false, false, 13},
    // An empty date is the 2009 law in both steps: nothing forced, 12 and 13 offered.
    {"OhneDatum", PtDate(), "3.2.2.0", 13, true, true, false, 13},
    {"OhneDatumAlteVersion", PtDate(), "3.0.0.0", 12, true, false, false, 12},
};
class AngabenVerwandt : public Angaben, public ::testing::WithParamInterface<VerwandtFall> {};
KV_TEST_P(AngabenVerwandt, ListByDateAndVersion) {
    const VerwandtFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.datum;
    Alt().m_Version = f.version;
    m_pErbe->m_VerwandVerhaeltnis = f.gespeichert;
    m_Ui.m_Shown.clear();
    D& d = Oeffne();
    const auto rows = Seite1().GetListRows(P1::kVerwandtschaft);
    auto hat = [&](const char* t) { return std::find(rows.begin(), rows.end(), t) != rows.end(); };
    EXPECT_EQ(hat("Lebenspartner"), f.mit12);
    EXPECT_EQ(hat("geschiedener Lebenspartner"), f.mit13);
    EXPECT_EQ(rows.back(), "sonstiger Erwerber");
    if (f.erzwungen) {
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0], std::string("Das Verwandschaftsverhältnis '") +
                                       (f.gespeichert == 12 ? "Lebenspartner" : "geschiedener Lebenspartner") +
                                       "' ist für den aktuellen Besteuerungszeitpunkt nicht zulässig. Er wird in das "
                                       "Verwandschaftsverhältnis 'sonstiger Erwerber' geändert.");
    } else {
        EXPECT_TRUE(m_Ui.m_Shown.empty());
    }
    d.ClickItem(IDOK);
    EXPECT_EQ(m_pErbe->m_VerwandVerhaeltnis, f.danach);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AngabenVerwandt, kvtest::ValuesIn(kVerwandt), [](const auto& i) { return std::string(i.param.name); });

// § 2 Abs. 3 ErbStG, in an acquirer stored by the forms that kept the application inversely
// (answer stand 0: 1 = limited, no application; 0 = applied): unlimited liability (1) or not x
// stored word x clicks x date of death -> marks shown, offered or not, and the word stored.
// The law has the application for tax arising from 14.12.2011 to 24.06.2017 only; before it the
// marks show what is stored (taken under § 37 Abs. 7 Satz 2 ErbStG), greyed; from 25.06.2017 the
// law has none and neither mark shows; saving keeps what is stored.
struct AntragFall {
    const char* name;
    int steuerpflicht;
    unsigned short beschraenkt;
    std::vector<int> klicks;
    int ja, nein;
    unsigned short danach;
    PtDate datum = PtDate(2017, 2, 1);
    bool angeboten = true;
    friend void PrintTo(const AntragFall& f, std::ostream* os) { *os << f.name; }
};
const AntragFall kAntrag[] = {
    {"BeschraenktGestellt", 2, 0, {}, 1, 0, 0},
    {"BeschraenktNichtGestellt", 2, 1, {}, 0, 1, 1},
    {"JaGeklickt", 2, 1, {P1::kAntragJa}, 1, 0, 0},
    {"NeinGeklickt", 2, 0, {P1::kAntragNein}, 0, 1, 1},
    // Unlimited liability: nothing shown or offered, and saving keeps what is stored (the form
    // answers nothing for the user).
    {"Unbeschraenkt", 1, 0, {}, 0, 0, 0, PtDate(2017, 2, 1), false},
    {"UnbeschraenktEins", 1, 1, {}, 0, 0, 1, PtDate(2017, 2, 1), false},
    {"LetzterTag", 2, 1, {P1::kAntragJa}, 1, 0, 0, PtDate(2017, 6, 24), true},
    {"ErsterTag", 2, 1, {P1::kAntragJa}, 1, 0, 0, PtDate(2011, 12, 14), true},
    {"NachDerAufhebung", 2, 1, {}, 0, 0, 1, PtDate(2017, 6, 25), false},
    {"Erbfall2023", 2, 1, {}, 0, 0, 1, PtDate(2023, 9, 14), false},
    {"Erbfall2023Gestellt", 2, 0, {}, 0, 0, 0, PtDate(2023, 9, 14), false},
    // Taken for an earlier acquisition (§ 37 Abs. 7 Satz 2 ErbStG): shown, kept, not offered.
    {"VorDerEinfuehrungGestellt", 2, 0, {}, 1, 0, 0, PtDate(2010, 5, 5), false},
};
class AngabenAntrag : public Angaben, public ::testing::WithParamInterface<AntragFall> {};
KV_TEST_P(AngabenAntrag, MarksAgainstTheTaxLiability) {
    const AntragFall& f = GetParam();
    kvtest::Setze(Alt().m_nSteuerpflicht, f.steuerpflicht);
    Alt().m_Besteuerungszeitpunkt = f.datum;
    m_pErbe->m_nAntwortStand = antwort::kStandNullIstNein;
    kvtest::Setze(m_pErbe->m_bBeschraenkt, f.beschraenkt);
    Oeffne();
    EXPECT_EQ(Seite1().IsFormItemEnabled(P1::kAntragJa), f.angeboten);
    EXPECT_EQ(Seite1().IsFormItemEnabled(P1::kAntragNein), f.angeboten);
    for (int id : f.klicks) Seite1().ClickItem(id);
    EXPECT_EQ(Seite1().GetFormItemCheck(P1::kAntragJa), f.ja);
    EXPECT_EQ(Seite1().GetFormItemCheck(P1::kAntragNein), f.nein);
    m_pDlg->ClickItem(IDOK);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bBeschraenkt), f.danach);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AngabenAntrag, kvtest::ValuesIn(kAntrag), [](const auto& i) { return std::string(i.param.name); });

// The stored application as the dialog shows it, by the acquirer's answer stand: in a record of
// the forms that kept it inversely (stand 0, and 1, stored before the application had words of
// its own) 0 is the application made and 1 none; an acquirer made now (stand 2) holds 0 until
// the user ticks a box, and then 0x41 (made) or 0x4B (none). Any other word is damaged: no box
// ticked, and OK untouched keeps it for the sheet to name. The boxes are ticked in the window by
// the keyboard (space on the box, Enter for OK). Limited liability, death on 01.02.2017: the
// application is offered.
struct AntragWortFall {
    const char* name;
    int stand;
    int wort;
    int taste;          // the box ticked by the keyboard, or 0
    erben::Antrag vor;  // the one reading before the dialog
    int ja, nein;       // the boxes shown (after the key)
    int danach;         // the word after OK
};
using A = erben::Antrag;
const AntragWortFall kAntragWorte[] = {
    {"AltNull", 0, 0, 0, A::Gestellt, 1, 0, 0},
    {"AltEins", 0, 1, 0, A::KeinAntrag, 0, 1, 1},
    {"AltEinsJaGetippt", 0, 1, P1::kAntragJa, A::KeinAntrag, 1, 0, 0},
    {"AltNullNeinGetippt", 0, 0, P1::kAntragNein, A::Gestellt, 0, 1, 1},
    {"Stand1Null", 1, 0, 0, A::Gestellt, 1, 0, 0},
    {"Stand1Eins", 1, 1, 0, A::KeinAntrag, 0, 1, 1},
    {"NeuUnberuehrt", 2, 0, 0, A::Offen, 0, 0, 0},
    {"NeuJaGetippt", 2, 0, P1::kAntragJa, A::Offen, 1, 0, 0x41},
    {"NeuNeinGetippt", 2, 0, P1::kAntragNein, A::Offen, 0, 1, 0x4B},
    {"NeuGestellt", 2, 0x41, 0, A::Gestellt, 1, 0, 0x41},
    {"NeuKeinAntrag", 2, 0x4B, 0, A::KeinAntrag, 0, 1, 0x4B},
    {"AltZwei", 0, 2, 0, A::Beschaedigt, 0, 0, 2},
    {"AltSechzehn", 0, 16, 0, A::Beschaedigt, 0, 0, 16},
    {"AltWort0xFFFF", 0, 0xFFFF, 0, A::Beschaedigt, 0, 0, 0xFFFF},
    {"AltNeuesWort", 0, 0x41, 0, A::Beschaedigt, 0, 0, 0x41},
    {"NeuEins", 2, 1, 0, A::Beschaedigt, 0, 0, 1},
    {"NeuZwei", 2, 2, 0, A::Beschaedigt, 0, 0, 2},
    {"NeuSechzehn", 2, 16, 0, A::Beschaedigt, 0, 0, 16},
    {"NeuWort0xFFFF", 2, 0xFFFF, 0, A::Beschaedigt, 0, 0, 0xFFFF},
    {"NeuZweiJaGetippt", 2, 2, P1::kAntragJa, A::Beschaedigt, 1, 0, 0x41},
    {"AltSechzehnNeinGetippt", 0, 16, P1::kAntragNein, A::Beschaedigt, 0, 1, 1},
};
class AngabenAntragWort : public Angaben, public ::testing::WithParamInterface<AntragWortFall> {};
KV_TEST_P(AngabenAntragWort, TheBoxesShowTheOneReading) {
    const AntragWortFall& f = GetParam();
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    Alt().m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
    m_pErbe->m_nAntwortStand = f.stand;
    kvtest::Setze(m_pErbe->m_bBeschraenkt, f.wort);
    EXPECT_EQ(erben::LiesAntrag(*m_pErbe), f.vor);
    Oeffne();
    m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
    m_pFenster->show();
    QApplication::setActiveWindow(m_pFenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    auto kaestchen = [&](int id) {
        QAbstractButton* b = nullptr;
        for (auto* k : m_pFenster->findChildren<QAbstractButton*>(QString::number(id)))
            if (k->isVisible()) b = k;
        return b;
    };
    QAbstractButton* ja = kaestchen(P1::kAntragJa);
    QAbstractButton* nein = kaestchen(P1::kAntragNein);
    ASSERT_NE(ja, nullptr);
    ASSERT_NE(nein, nullptr);
    QWidget* fokus = ja;
    if (f.taste != 0) {
        QAbstractButton* b = kaestchen(f.taste);
        ASSERT_TRUE(b->isEnabled());
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
        fokus = b;
    }
    EXPECT_EQ(Seite1().GetFormItemCheck(P1::kAntragJa), f.ja);
    EXPECT_EQ(Seite1().GetFormItemCheck(P1::kAntragNein), f.nein);
    EXPECT_EQ(ja->isChecked(), f.ja == 1);
    EXPECT_EQ(nein->isChecked(), f.nein == 1);
    fokus->setFocus();
    QTest::keyClick(fokus, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bBeschraenkt), f.danach);
    EXPECT_EQ(m_pErbe->m_nAntwortStand, f.stand) << "the stand goes with the words";
}
KV_INSTANTIATE_TEST_SUITE_P(Worte, AngabenAntragWort, kvtest::ValuesIn(kAntragWorte),
                            [](const auto& i) { return std::string(i.param.name); });

// An acquirer made now shows the question open: neither box ticked, and OK untouched answers
// nothing.
TEST_F(Angaben, ANewAcquirerLeavesTheApplicationOpen) {
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    Alt().m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
    EXPECT_EQ(erben::LiesAntrag(*m_pErbe), erben::Antrag::Offen);
    EXPECT_EQ(m_pErbe->m_nAntwortStand, ERBErben::kStandAntragOffen);
    Oeffne();
    EXPECT_EQ(Seite1().GetFormItemCheck(P1::kAntragJa), 0);
    EXPECT_EQ(Seite1().GetFormItemCheck(P1::kAntragNein), 0);
    m_pDlg->ClickItem(IDOK);
    EXPECT_EQ(erben::LiesAntrag(*m_pErbe), erben::Antrag::Offen);
}

// The IBAN from a German bank code and account number (the published example 37040044 /
// 532013000 -> DE89 3704 0044 0532 0130 00), confirmed by the user; a bank code of seven
// digits is refused with its reason; a foreign BIC forms none.
TEST_F(Angaben, IbanFormedAndConfirmed) {
    Oeffne();
    P2& p = Seite2();
    p.EnterItemText(P2::kBIC, "COBADEFFXXX");
    p.EnterItemText(P2::kBLZ, "37040044");
    m_Ui.m_Answers = {IDYES};
    m_Ui.m_Shown.clear();
    p.EnterItemTextAndLeave(P2::kKonto, "532013000");
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("DE89 3704 0044 0532 0130 00"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(p.GetFormItemText(P2::kIBAN), "DE89370400440532013000");
    EXPECT_EQ(m_pErbe->m_IBAN.Str(), "DE89370400440532013000");
    m_Ui.m_Shown.clear();
    p.EnterItemText(P2::kBLZ, "3704004");
    p.EnterItemTextAndLeave(P2::kKonto, "532013001");
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("Die IBAN konnte aus folgendem Grund nicht berechnet werden:\n\n", 0), 0u) << m_Ui.m_Shown[0];
    EXPECT_NE(m_Ui.m_Shown[0].find("Bankleitzahl"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(p.GetFormItemText(P2::kIBAN), "DE89370400440532013000") << "the field keeps its text";
    m_Ui.m_Shown.clear();
    p.EnterItemText(P2::kBIC, "BKAUATWWXXX");
    p.EnterItemText(P2::kBLZ, "37040044");
    p.EnterItemTextAndLeave(P2::kKonto, "532013002");
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << "an Austrian bank: no computation";
}

// Leaving the account number without typing: with an IBAN there is nothing to propose; with
// the IBAN empty the IBAN of bank code and account number is proposed in a Yes/No box (No keeps
// the field empty, Yes takes it). Then the same in the widgets: Tab out of the account field.
TEST_F(Angaben, LeavingTheAccountUnchangedProposesAMissingIban) {
    m_pErbe->m_SwiftBIC = "COBADEFFXXX";
    m_pErbe->m_BLZ = "37040044";
    m_pErbe->m_Kontonummer = "532013000";
    m_pErbe->m_IBAN = "DE89370400440532013000";
    Oeffne();
    P2& p = Seite2();
    m_Ui.m_Shown.clear();
    p.LeaveItem(P2::kKonto);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << "an IBAN is there";
    p.EnterItemTextAndLeave(P2::kIBAN, "");
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << "the IBAN field is no account number";
    for (const int antwort : {IDNO, IDYES}) {
        m_Ui.m_Answers = {antwort};
        m_Ui.m_Shown.clear();
        p.LeaveItem(P2::kKonto);
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_NE(m_Ui.m_Shown[0].find("DE89 3704 0044 0532 0130 00"), std::string::npos) << m_Ui.m_Shown[0];
        EXPECT_EQ(p.GetFormItemText(P2::kIBAN), antwort == IDYES ? "DE89370400440532013000" : "");
    }
    EXPECT_EQ(m_pErbe->m_IBAN.Str(), "DE89370400440532013000");

    m_pErbe->m_IBAN = "";
    Oeffne();
    Seite2();
    m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
    m_pFenster->show();
    QApplication::setActiveWindow(m_pFenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    QLineEdit* konto = nullptr;
    for (auto* e : m_pFenster->findChildren<QLineEdit*>(QString::number(P2::kKonto)))
        if (e->isVisible()) konto = e;
    ASSERT_NE(konto, nullptr);
    konto->setFocus();
    QApplication::processEvents();
    m_Ui.m_Answers = {IDYES};
    m_Ui.m_Shown.clear();
    QTest::keyClick(konto, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_pErbe->m_IBAN.Str(), "DE89370400440532013000");
}

// Bank details: a linked client's account choice (a row, or OK without one: bank data emptied,
// the holder kept); without client the bank directory fills bank code and name only.
TEST_F(Angaben, BankChoices) {
    m_pErbe->m_Kontoinhaber = "Clara Vogel";
    D& d = Oeffne();
    d.EnterItemTextAndLeave(D::kMandantNr, "100");
    int zeile = 0;
    s_User = [&](CModalTarget& t) {
        auto* a = dynamic_cast<CTBankverbindungDialog*>(&t);
        if (!a) return;
        a->SetListSel(CTBankverbindungDialog::kListe, zeile);
        a->ClickItem(IDOK);
    };
    P2& p = Seite2();
    m_pErbe->m_IBAN = "";
    p.ClickItem(P2::kBankWahl);
    EXPECT_EQ(m_pErbe->m_IBAN.Str(), "DE89370400440532013000");
    EXPECT_EQ(m_pErbe->m_Bankverbindung.Str(), "Commerzbank Köln");
    EXPECT_EQ(p.GetFormItemText(P2::kKonto), "532013000");
    zeile = -1;
    p.ClickItem(P2::kBankWahl);
    EXPECT_EQ(m_pErbe->m_IBAN.Str(), "");
    EXPECT_EQ(m_pErbe->m_BLZ.Str(), "");
    EXPECT_EQ(m_pErbe->m_Kontoinhaber.Str(), "Clara Vogel");
    s_User = nullptr;
    d.EnterItemTextAndLeave(D::kMandantNr, "0");
    m_pErbe->m_Kontonummer = "4711";
    m_pErbe->m_IBAN = "DE00";
    p.UpdateData(FALSE);
    kavrel::SetBankenAuswahlFenster([](CWnd*, PtBase*, kavrel::BankDaten& b) {
        b = {"10020030", "Testbank Berlin", ""};
        return 0;
    });
    p.ClickItem(P2::kBankWahl);
    EXPECT_EQ(m_pErbe->m_BLZ.Str(), "10020030");
    EXPECT_EQ(m_pErbe->m_Bankverbindung.Str(), "Testbank Berlin");
    EXPECT_EQ(m_pErbe->m_Kontonummer.Str(), "4711");
    EXPECT_EQ(m_pErbe->m_IBAN.Str(), "DE00");
}

// Renaming: Clara is named in two legacies (one of each of Anna's sets). OK carries the new
// name into both and says so; the sub-legacies Clara bears keep their total. Cancel renames
// nothing.
TEST_F(Angaben, RenameReachesTheLegaciesOnOkOnly) {
    ERBErben* anna = Erbe("Berg", "Anna");
    for (auto* set : {&anna->m_objSetERBErwerberWkBezuege, &anna->m_objSetERBErwerberWkBezuegeSonst}) {
        MapBase* m = nullptr;
        set->CreateNewMap(m, true, false);
        auto* b = static_cast<ERBSNKWkBezuege*>(m);
        b->m_Bezeichnung = "Rente";
        b->m_Schuldner = "Vogel, Clara";
        b->m_Kapitalwert = 1000;
    }
    auto schuldner = [&] {
        std::vector<std::string> out;
        for (auto* set : {&anna->m_objSetERBErwerberWkBezuege, &anna->m_objSetERBErwerberWkBezuegeSonst})
            set->ForEach([&](ERBSNKWkBezuege& b) { out.push_back(b.m_Schuldner.Str()); });
        return out;
    };
    ASSERT_EQ(m_pErbe->CalcUntervermaechtnis(&Alt()), 0);
    const double vorher = m_pErbe->m_ErwerbUntervermaechtnis;
    for (const bool ok : {false, true}) {
        D& d = Oeffne();
        Seite1().EnterItemText(P1::kName, "Vogel-Lang");
        m_Ui.m_Shown.clear();
        d.ClickItem(ok ? IDOK : IDCANCEL);
        if (!ok) {
            EXPECT_EQ(m_pErbe->m_Name.Str(), "Vogel");
            EXPECT_EQ(schuldner(), (std::vector<std::string>{"Vogel, Clara", "Vogel, Clara"}));
            EXPECT_TRUE(m_Ui.m_Shown.empty());
            continue;
        }
        EXPECT_EQ(m_pErbe->m_Name.Str(), "Vogel-Lang");
        EXPECT_EQ(schuldner(), (std::vector<std::string>{"Vogel-Lang, Clara", "Vogel-Lang, Clara"}));
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_NE(m_Ui.m_Shown[0].find("2 Vermächtnisse"), std::string::npos) << m_Ui.m_Shown[0];
        ASSERT_EQ(m_pErbe->CalcUntervermaechtnis(&Alt()), 0);
        EXPECT_DOUBLE_EQ(m_pErbe->m_ErwerbUntervermaechtnis, vorher);
    }
}

// In the widgets: the first name typed into its field on the address page, Enter presses OK.
// Screenshot of the sheet for review.
TEST_F(Angaben, KeyboardAndScreenshot) {
    m_pErbe->m_MandantID = 100;
    Oeffne();
    m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
    m_pFenster->show();
    QApplication::setActiveWindow(m_pFenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    QDir().mkpath(KV_ARTEFACTS_DIR);
    EXPECT_TRUE(m_pFenster->grab().save(QString(KV_ARTEFACTS_DIR) + "/angaben_person.png"));
    QLineEdit* telefon = nullptr;
    for (auto* e : m_pFenster->findChildren<QLineEdit*>(QString::number(P1::kTelefon)))
        if (e->isVisible()) telefon = e;
    ASSERT_NE(telefon, nullptr);
    telefon->setFocus();
    QTest::keyClicks(telefon, "0221 123456");
    QTest::keyClick(telefon, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(m_pErbe->m_Telefon.Str(), "0221 123456");
}

}  // namespace

namespace {

// OK without an edit of the quota leaves the estate items alone; with the quota typed (1/2)
// the acquirer gets its share by quota in each item: 1/2 = 50 %.
TEST_F(Angaben, EditedQuotaDividesTheItemsOnOk) {
    MapBase* m = nullptr;
    Alt().m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
    auto* haus = static_cast<ERBVermoegensgegenstand*>(m);
    haus->m_Bezeichnung = "Haus";
    haus->m_Wert = 80000;
    Alt().DivideVGtoErben(haus);
    auto anteile = [&] {
        std::vector<double> out;
        m_pErbe->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            auto v = s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            if (v && v->m_Bezeichnung == PtString("Haus")) out.push_back(s.m_Anteilprozent);
        });
        return out;
    };
    Oeffne().ClickItem(IDOK);
    EXPECT_EQ(m_pDlg->QuoteFlag(), 0);
    EXPECT_TRUE(anteile().empty());
    D& d = Oeffne();
    Seite1().EnterItemText(P1::kZaehler, "1");
    Seite1().EnterItemText(P1::kNenner, "2");
    EXPECT_EQ(d.QuoteFlag(), 1);
    d.ClickItem(IDOK);
    EXPECT_EQ(m_pErbe->m_nZaehler, 1);
    EXPECT_EQ(m_pErbe->m_nNenner, 2);
    EXPECT_EQ(anteile(), std::vector<double>{50.0});
}

}  // namespace

namespace {

// Storage faults under OK: Anna's share in the house cannot be read, so an edited quota of
// Clara's cannot reach the shares. OK then changes nothing, neither an item read before the
// house nor her new name: the legacy Anna left naming "Vogel, Clara" keeps that name. Once the share can be read again the same OK
// carries out both.
class AngabenFehler : public Angaben {
protected:
    void SetUp() override {
        m_pFaults = std::make_unique<kvtest::ScopedFaultyStorage>();
        Angaben::SetUp();
    }
    void TearDown() override {
        Angaben::TearDown();
        m_pFaults.reset();
    }
    // Opens the file again (nothing of it in memory).
    void WiederOeffnen() {
        const PtOid alt = m_pU->m_Alternativen[0]->GetOid();
        m_pDlg.reset();
        m_pU->Waehle(nullptr);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Dir + "/erklaerung.kvdb").ok());
        PtObject* o = nullptr;
        ASSERT_TRUE(m_Db.Fetch(alt, o).ok());
        auto* a = dynamic_cast<StSteuerErklaerungsAlternative*>(o);
        ASSERT_NE(a, nullptr);
        m_pU->m_Alternativen = {a};
        m_pU->m_Namen = {{a, "Standard"}};
        m_pU->Waehle(a);
    }
    // The acquirer at `i`, held for the rest of the test.
    ERBErben* Halte(int i) {
        ERBErben* e = nullptr;
        EXPECT_EQ(Alt().m_objSetERBErben.Get(e, i), 0);
        return e;
    }
    std::unique_ptr<kvtest::ScopedFaultyStorage> m_pFaults;
};

TEST_F(AngabenFehler, QuotaNotCarriedOutRenamesNothing) {
    ERBErben* anna = Erbe("Berg", "Anna");
    anna->m_nZaehler = 1;
    anna->m_nNenner = 1;
    MapBase* m = nullptr;
    anna->m_objSetERBErwerberWkBezuege.CreateNewMap(m, true, false);
    auto* rente = static_cast<ERBSNKWkBezuege*>(m);
    rente->m_Bezeichnung = "Rente";
    rente->m_Schuldner = "Vogel, Clara";
    rente->m_Kapitalwert = 1000;
    Alt().m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
    auto* haus = static_cast<ERBVermoegensgegenstand*>(m);
    haus->m_Bezeichnung = "Haus";
    haus->m_Wert = 80000;
    Alt().DivideVGtoErben(haus);
    PtOid annasAnteil = 0;
    anna->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) { annasAnteil = s.GetObject()->GetOid(); });
    ASSERT_NE(annasAnteil, 0);
    Alt().StoreMap(1, 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    WiederOeffnen();
    ERBErben* clara = Halte(0);
    anna = Halte(1);
    ASSERT_EQ(clara->m_Name.Str(), "Vogel");
    auto schuldner = [&] {
        std::vector<std::string> out;
        anna->m_objSetERBErwerberWkBezuege.ForEach([&](ERBSNKWkBezuege& b) { out.push_back(b.m_Schuldner.Str()); });
        return out;
    };
    // Clara's shares: item and percent.
    auto claras = [&] {
        std::vector<std::string> out;
        clara->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            auto v = s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            out.push_back((v ? v->m_Bezeichnung.Str() : "?") + " " + std::to_string(s.m_Anteilprozent));
        });
        return out;
    };

    m_pFaults->FailRecord(annasAnteil, kOdbIoError);
    D& d = Oeffne(clara);
    Seite1().EnterItemText(P1::kName, "Vogel-Lang");
    Seite1().EnterItemText(P1::kZaehler, "1");
    Seite1().EnterItemText(P1::kNenner, "2");
    m_Ui.m_Shown.clear();
    d.ClickItem(IDOK);
    EXPECT_FALSE(d.IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("nicht übernommen"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(schuldner(), std::vector<std::string>{"Vogel, Clara"}) << "the name went nowhere while the quota did not";
    EXPECT_TRUE(claras().empty()) << "no item divided by the new quota";

    m_pFaults->Clear();
    m_Ui.m_Shown.clear();
    d.ClickItem(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(schuldner(), std::vector<std::string>{"Vogel-Lang, Clara"});
    // 1/2 of every item (the main return's estate costs and the house): 50 %.
    EXPECT_EQ(claras(), (std::vector<std::string>{"Erbfallkosten 50.000000", "Haus 50.000000"}));
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Ein Vermächtnis"), std::string::npos) << m_Ui.m_Shown[0];
}

}  // namespace
