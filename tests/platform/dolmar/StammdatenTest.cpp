// The inheritance module's master-data exchange in both directions: names and title, tax id,
// birth date, private address, marital status and tax offices between the client database
// and the declaration, and what a new session reads back.
#include <memory>
#include <vector>

#include "DolmarTestDb.h"
#include "ERBMainAppStammdaten.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

using namespace ErbStammdaten;

class StammdatenTest : public DolmarTestDb {
protected:
    void SetUp() override {
        DolmarTestDb::SetUp();
        AddAmt("2166", "Finanzamt Kusel-Landstuhl");
        AddAmt("9143", "Finanzamt München für Körperschaften");
        m_pMandant = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
        ASSERT_NE(m_pMandant, nullptr);
        Activate(1);
    }
    void TearDown() override {
        Deactivate();
        DolmarTestDb::TearDown();
    }

    void AddAmt(const char* nr, const char* name) {
        auto* f = new Finanzamt(m_Stamm.get());
        f->setFinanzamtsNummer(nr);
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = name;
        ASSERT_EQ(f->Store(), 0);
        dolmar::Release(n);
    }

    void Activate(int create) {
        ASSERT_EQ(dolmar::FindOrCreateMandantVj(m_pMandant, 0, create, m_pVj), 0);
        ASSERT_EQ(dolmar::FindOrCreateProjekt(m_pMandant, 19, create, m_pProjekt), 0);
        ASSERT_EQ(dolmar::FindOrCreateProjektVj(m_pProjekt, m_pVj, 0, create, m_pPvj), 0);
        ASSERT_EQ(dolmar::FindOrCreateAlternative(m_pPvj, "Standard", create, m_pAltObj), 0);
        m_pAlt = std::make_unique<ERBStErklAlternative>(m_pAltObj);
        if (m_pAlt->IsNew()) {
            m_pAlt->StoreMap(1, 0);
            Save();
        }
        ASSERT_EQ(m_pMandant->GetPersonenMandant(m_pRolle), 0);
    }
    void Deactivate() {
        m_pAlt.reset();
        dolmar::Release(m_pAltObj);
        PtUnlockObject(m_pPvj, kWrite);
        PtUnlockObject(m_pProjekt, kRead);
        PtUnlockObject(m_pVj, kRead);
        for (PtObject* o : std::initializer_list<PtObject*>{m_pPvj, m_pProjekt, m_pVj, m_pRolle}) dolmar::Release(o);
        m_pPvj = nullptr;
        m_pProjekt = nullptr;
        m_pVj = nullptr;
        m_pRolle = nullptr;
        m_pAltObj = nullptr;
    }
    // A new session: the project save, both databases reopened, the client activated again.
    void NewSession() {
        Save();
        Commit();
        Deactivate();
        dolmar::Release(m_pMandant);
        Reopen();
        m_pMandant = dolmar::FindMandant(m_Projekt.get(), 4711);
        ASSERT_NE(m_pMandant, nullptr);
        Activate(0);
    }
    void Save() { ASSERT_TRUE(GetGlobalStoreList()->Store().ok()); }
    // The module's object list, written with the project save.
    void Commit() {
        for (PtObject* o : m_Liste) ASSERT_TRUE(o->GetBase()->Commit({o}).ok());
        m_Liste.clear();
    }

    ERBStammdatenKontext Kontext() {
        ERBStammdatenKontext k;
        k.m_pMandant = m_pMandant;
        k.m_pPersonenMandant = m_pRolle;
        k.m_pProjektVj = m_pPvj;
        k.m_pAlternative = m_pAlt.get();
        k.m_pStammBase = m_Stamm.get();
        k.m_AppendObjectList = [this](PtObject* o) { m_Liste.push_back(o); };
        return k;
    }

    // The client's person data as the client database holds them.
    void SetPerson(const char* name, const char* vorname, const char* titel, const char* status, PtDate seit) {
        Person* p = nullptr;
        ASSERT_EQ(m_pRolle->GetPerson(p), 0);
        AdressName* n = nullptr;
        ASSERT_EQ(p->GetAdressName(n), 0);
        n->m_Name1 = name;
        n->m_Vorname = vorname;
        p->m_Titel = titel;
        p->m_Geburtsdatum = PtDate(1948, 2, 29);
        p->m_SteuerID = "12345678901";
        Anschrift* a = nullptr;
        if (n->seekAnschrift(kAnschriftPrivat, a) != 0) a = n->NewAnschrift(kAnschriftPrivat);
        a->m_Strasse = "Hauptstraße 5";
        a->m_PLZ = "66869";
        a->m_Ort = "Kusel";
        Anschrift* post = n->NewAnschrift(kAnschriftPost);
        post->m_Strasse = "Postfach 12";
        m_pRolle->m_Familienstand = status;
        m_pRolle->m_FamilienstandDatum = seit;
        for (DolmarObject* o : std::initializer_list<DolmarObject*>{a, post, n, p, m_pRolle}) {
            o->MarkDirty();
            ASSERT_EQ(o->Store(), 0);
        }
        for (PtObject* o : std::initializer_list<PtObject*>{a, post, n, p}) dolmar::Release(o);
    }

    Mandant* m_pMandant = nullptr;
    MandantVj* m_pVj = nullptr;
    MandantenProjekt* m_pProjekt = nullptr;
    MandantenProjektVj* m_pPvj = nullptr;
    StSteuerErklaerungsAlternative* m_pAltObj = nullptr;
    std::unique_ptr<ERBStErklAlternative> m_pAlt;
    PersonenMandant* m_pRolle = nullptr;
    std::vector<PtObject*> m_Liste;
};

// Master data into the declaration, by marital status. A status the client database does not
// write ("Verheiratet", empty) leaves the family status code alone; the three dates are
// cleared in every case.
TEST_F(StammdatenTest, BasisToDeclarationPersonByMaritalStatus) {
    const PtDate seit(1975, 6, 14);
    struct Fall {
        const char* status;
        int vorher;
        int nachher;
        int datum;  // which date takes the status date: 0 none, 1 married, 2 divorced, 3 widowed
    } faelle[] = {
        {"ledig", 8, 1, 0},     {"verheiratet", 1, 2, 1}, {"geschieden", 1, 4, 2},
        {"verwitwet", 1, 8, 3}, {"Verheiratet", 8, 8, 0}, {"", 4, 4, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.status);
        SetPerson("Muster", "Erika", "Dr.", f.status, seit);
        ERBSt1* st1 = m_pAlt->m_pobjERBSt1;
        ASSERT_NE(st1, nullptr);
        kvtest::Setze(st1->m_nFamilienstand, f.vorher);
        st1->m_VerheiratetSeit = st1->m_GeschiedenSeit = st1->m_VerwitwetSeit = PtDate(1960, 1, 1);

        EXPECT_EQ(CopyBasisToERBPersonenMandant(Kontext()), 0);
        NewSession();  // what was stored, not what is in memory

        st1 = m_pAlt->m_pobjERBSt1;
        ASSERT_NE(st1, nullptr);
        EXPECT_EQ(kvtest::Wort(st1->m_nFamilienstand), f.nachher);
        EXPECT_EQ(st1->m_VerheiratetSeit, f.datum == 1 ? seit : PtDate());
        EXPECT_EQ(st1->m_GeschiedenSeit, f.datum == 2 ? seit : PtDate());
        EXPECT_EQ(st1->m_VerwitwetSeit, f.datum == 3 ? seit : PtDate());
        EXPECT_EQ(st1->m_Identifikationsnummer, "12345678901");
        EXPECT_EQ(m_pAlt->m_Geburtstag, PtDate(1948, 2, 29));
        // The private address (type 1), not the postal one.
        EXPECT_EQ(m_pAlt->m_StrasseHausNr, "Hauptstraße 5");
        EXPECT_EQ(m_pAlt->m_PLZ, "66869");
        EXPECT_EQ(m_pAlt->m_Ort, "Kusel");
        EXPECT_EQ(m_pPvj->Getm_MandantName(), "Muster");
        EXPECT_EQ(m_pPvj->Getm_TitelVorname(), "Dr. Erika");
    }
}

// Title and first name: one blank between them only when both are there.
TEST_F(StammdatenTest, TitleAndFirstNameIntoTheProjectYear) {
    struct Fall {
        const char* titel;
        const char* vorname;
        const char* erwartet;
    } faelle[] = {{"Dr.", "Erika", "Dr. Erika"}, {"", "Erika", "Erika"}, {"Dr.", "", "Dr."}, {"", "", ""}};
    for (const Fall& f : faelle) {
        SetPerson("Muster", f.vorname, f.titel, "ledig", PtDate());
        EXPECT_EQ(CopyBasisToERBPersonenMandant(Kontext()), 0);
        EXPECT_EQ(m_pPvj->Getm_TitelVorname(), f.erwartet) << f.titel << "|" << f.vorname;
    }
    // Without person record, project year or alternative nothing happens.
    ERBStammdatenKontext k = Kontext();
    k.m_pAlternative = nullptr;
    m_pPvj->Setm_MandantName("unverändert");
    EXPECT_EQ(CopyBasisToERBPersonenMandant(k), 0);
    EXPECT_EQ(m_pPvj->Getm_MandantName(), "unverändert");
}

// Tax offices into the declaration: the main office fills the project year and the
// declaration; a deviating inheritance and gift tax office wins in the declaration.
TEST_F(StammdatenTest, BasisToDeclarationTaxOffice) {
    struct Fall {
        const char* haupt;
        const char* abweichend;
        const char* altName;
        const char* altId;
        const char* pvjId;
        const char* pvjName;
        const char* pvjSteuerNr;
    } faelle[] = {
        {"2166", "", "Finanzamt Kusel-Landstuhl", "2166", "2166", "Finanzamt Kusel-Landstuhl", "37/123/45678"},
        {"2166", "9143", "Finanzamt München für Körperschaften", "9143", "2166", "Finanzamt Kusel-Landstuhl", "37/123/45678"},
        {"", "9143", "Finanzamt München für Körperschaften", "9143", "", "vorher", "vorher"},
        // Offices that are not in the master database: the fields keep their values, except the
        // project year's office reference, which is cleared first.
        {"7777", "8888", "Altes Amt", "1111", "", "vorher", "vorher"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.haupt) + "/" + f.abweichend);
        m_pMandant->Setm_HauptfinanzamtID(f.haupt);
        m_pMandant->SetAbwErbStFinanzamtID(f.abweichend);
        m_pMandant->Setm_SteuerNr("37/123/45678");
        m_pPvj->Setm_FinanzamtName("vorher");
        m_pPvj->Setm_SteuerNr("vorher");
        Finanzamt* alt = nullptr;
        ASSERT_EQ(GetDolmarTools()->GetFinanzamt(m_Stamm.get(), "9143", alt), 0);
        m_pPvj->SetpobjFinanzamt(alt);
        dolmar::Release(alt);
        m_pAlt->m_Finanzamt = "Altes Amt";
        m_pAlt->m_FinanzamtID = "1111";

        EXPECT_EQ(CopyBasisToERBFinanzamt(Kontext()), 0);
        NewSession();

        EXPECT_EQ(m_pAlt->m_Finanzamt, f.altName);
        EXPECT_EQ(m_pAlt->m_FinanzamtID, f.altId);
        EXPECT_EQ(m_pPvj->GetpobjFinanzamtID(), f.pvjId);
        EXPECT_EQ(m_pPvj->Getm_FinanzamtName(), f.pvjName);
        EXPECT_EQ(m_pPvj->Getm_SteuerNr(), f.pvjSteuerNr);
    }
    ERBStammdatenKontext k = Kontext();
    k.m_pMandant = nullptr;
    EXPECT_EQ(CopyBasisToERBFinanzamt(k), 1);
    k = Kontext();
    k.m_pProjektVj = nullptr;
    EXPECT_EQ(CopyBasisToERBFinanzamt(k), 1);
}

TEST(StammdatenTitelTest, FirstNameWithoutTitle) {
    struct Fall {
        const char* text;
        const char* titel;
        const char* erwartet;
    } faelle[] = {
        {"Dr. Erika", "Dr.", "Erika"},
        {"Erika Dr.", "Dr.", "Erika"},
        {"Erika", "Dr.", "Erika"},  // a title that does not occur leaves the text alone
        {"Prof. Dr. Hans", "Dr.", "Prof. Hans"},
        {"Dr.", "Dr.", ""},
        {"", "Dr.", ""},
        {"Dr. Erika", "", "Dr. Erika"},
        {"Dipl.-Ing. Jürgen", "Dipl.-Ing.", "Jürgen"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(VornameOhneTitel(f.text, f.titel), f.erwartet) << f.text;
}

// The marital status handed back: later rules win, a placeholder date becomes empty.
TEST_F(StammdatenTest, MaritalStatusForTheMasterData) {
    const PtDate leer, platzhalter(-1, -1, -1);
    struct Fall {
        PtDate verheiratet, geschieden, verwitwet;
        const char* text;
        PtDate datum;
    } faelle[] = {
        {leer, leer, leer, "ledig", leer},
        {PtDate(1990, 5, 12), leer, leer, "verheiratet", PtDate(1990, 5, 12)},
        {platzhalter, leer, leer, "verheiratet", leer},
        {PtDate(1990, 5, 12), PtDate(2001, 3, 1), leer, "geschieden", PtDate(2001, 3, 1)},
        {PtDate(1990, 5, 12), PtDate(2001, 3, 1), PtDate(2010, 8, 8), "verwitwet", PtDate(2010, 8, 8)},
        {leer, leer, PtDate(2010, 8, 8), "verwitwet", PtDate(2010, 8, 8)},
        {leer, platzhalter, leer, "geschieden", leer},
    };
    ERBSt1* st1 = m_pAlt->m_pobjERBSt1;
    ASSERT_NE(st1, nullptr);
    for (const Fall& f : faelle) {
        st1->m_VerheiratetSeit = f.verheiratet;
        st1->m_GeschiedenSeit = f.geschieden;
        st1->m_VerwitwetSeit = f.verwitwet;
        PtString text;
        PtDate datum(1900, 1, 1);
        EXPECT_EQ(GetFamStand(m_pAlt.get(), text, datum), 0);
        EXPECT_EQ(text, f.text);
        EXPECT_EQ(datum, f.datum) << f.text;
    }
    PtString text;
    PtDate datum;
    EXPECT_EQ(GetFamStand(nullptr, text, datum), -1);
}

// The declaration back into the master data, read in a new session; a marriage date kept as
// the placeholder reaches the master data as an empty date.
TEST_F(StammdatenTest, DeclarationToBasisPerson) {
    SetPerson("Alt", "Alte", "Dr.", "ledig", PtDate());
    struct Fall {
        PtDate verheiratet;
        const char* status;
        PtDate datum;
    } faelle[] = {
        {PtDate(1990, 5, 12), "verheiratet", PtDate(1990, 5, 12)},
        {PtDate(-1, -1, -1), "verheiratet", PtDate()},
        {PtDate(), "ledig", PtDate()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.status);
        m_pPvj->Setm_MandantName("Muster-Schmitt");
        m_pPvj->Setm_TitelVorname("Dr. Erika");
        m_pAlt->m_StrasseHausNr = "Am Markt 1";
        m_pAlt->m_PLZ = "80331";
        m_pAlt->m_Ort = "München";
        m_pAlt->m_Geburtstag = PtDate(1950, 1, 31);
        m_pAlt->m_pobjERBSt1->m_Identifikationsnummer = "98765432109";
        m_pAlt->m_pobjERBSt1->m_VerheiratetSeit = f.verheiratet;
        m_pRolle->m_FamilienstandDatum2 = PtDate(2000, 1, 1);

        EXPECT_EQ(CopyERBToBasisPersonenMandant(Kontext()), 0);
        NewSession();

        Person* p = nullptr;
        ASSERT_EQ(m_pRolle->GetPerson(p), 0);
        AdressName* n = nullptr;
        ASSERT_EQ(p->GetAdressName(n), 0);
        EXPECT_EQ(n->m_Name1, "Muster-Schmitt");
        EXPECT_EQ(n->m_Vorname, "Erika");
        EXPECT_EQ(p->m_Geburtsdatum, PtDate(1950, 1, 31));
        EXPECT_EQ(p->m_SteuerID, "98765432109");
        Anschrift* a = nullptr;
        ASSERT_EQ(n->seekAnschrift(kAnschriftPrivat, a), 0);
        EXPECT_EQ(a->m_Strasse, "Am Markt 1");
        EXPECT_EQ(a->m_PLZ, "80331");
        EXPECT_EQ(a->m_Ort, "München");
        // The postal address stays as it was; one private address, not a second one.
        EXPECT_EQ(n->GetAnschriftSet().GetNum(), 2);
        EXPECT_EQ(m_pRolle->m_Familienstand, f.status);
        EXPECT_EQ(m_pRolle->m_FamilienstandDatum, f.datum);
        EXPECT_EQ(m_pRolle->m_FamilienstandDatum2, PtDate());
        for (PtObject* o : std::initializer_list<PtObject*>{a, n, p}) dolmar::Release(o);
    }
}

// A person record without person: person, name and private address are made.
TEST_F(StammdatenTest, DeclarationToBasisMakesMissingPerson) {
    auto* rolle = new PersonenMandant(m_Projekt.get());
    ASSERT_EQ(rolle->Store(), 0);
    dolmar::Release(m_pRolle);
    m_pRolle = rolle;
    rolle->AddRef();
    m_pPvj->Setm_MandantName("Neu");
    m_pPvj->Setm_TitelVorname("Anna");
    m_pAlt->m_Ort = "Trier";
    EXPECT_EQ(CopyERBToBasisPersonenMandant(Kontext()), 0);
    Commit();
    PtString name, vorname, s, pf, plz, ort, land, zusatz;
    rolle->getNamen(name, vorname);
    EXPECT_EQ(name, "Neu");
    EXPECT_EQ(vorname, "Anna");
    EXPECT_EQ(rolle->getAnschrift(kAnschriftPrivat, s, pf, plz, ort, land, zusatz), 0);
    EXPECT_EQ(ort, "Trier");
    Person* p = nullptr;
    ASSERT_EQ(rolle->GetPerson(p), 0);
    AdressName* n = nullptr;
    ASSERT_EQ(p->GetAdressName(n), 0);
    EXPECT_EQ(n->GetPersonOid(), p->GetOid());  // linked back to the person
    EXPECT_TRUE(p->IsWritten());
    dolmar::Release(n);
    dolmar::Release(p);
}

// Tax offices back to the client: the declaration's office replaces a deviating office only
// where the client has one (a number other than 0); the project year's office becomes the
// main office with the project year's tax number.
TEST_F(StammdatenTest, DeclarationToBasisTaxOffice) {
    struct Fall {
        const char* abwVorher;
        const char* altId;
        const char* pvjId;
        const char* abwNachher;
        const char* hauptNachher;
        const char* steuerNrNachher;
    } faelle[] = {
        {"9143", "2166", "9143", "2166", "9143", "143/999/00001"},
        {"", "2166", "9143", "", "9143", "143/999/00001"},
        {"0", "2166", "", "0", "alt", "alt"},
        {"9143", "7777", "", "9143", "alt", "alt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.abwVorher) + "/" + f.altId + "/" + f.pvjId);
        m_pMandant->SetAbwErbStFinanzamtID(f.abwVorher);
        m_pMandant->Setm_HauptfinanzamtID("alt");
        m_pMandant->Setm_SteuerNr("alt");
        m_pAlt->m_FinanzamtID = f.altId;
        Finanzamt* fa = nullptr;
        GetDolmarTools()->GetFinanzamt(m_Stamm.get(), f.pvjId, fa);
        m_pPvj->SetpobjFinanzamt(fa);
        dolmar::Release(fa);
        m_pPvj->Setm_SteuerNr("143/999/00001");

        EXPECT_EQ(CopyERBToBasisFinanzamt(Kontext()), 0);
        NewSession();

        EXPECT_EQ(m_pMandant->GetAbwErbStFinanzamtID(), f.abwNachher);
        EXPECT_EQ(m_pMandant->Getm_HauptfinanzamtID(), f.hauptNachher);
        EXPECT_EQ(m_pMandant->Getm_SteuerNr(), f.steuerNrNachher);
    }
}

// There and back: the master data arrive unchanged after a round through the declaration.
TEST_F(StammdatenTest, RoundTripKeepsTheMasterData) {
    SetPerson("Muster", "Erika", "Dr.", "verwitwet", PtDate(2011, 11, 11));
    m_pMandant->Setm_HauptfinanzamtID("2166");
    m_pMandant->SetAbwErbStFinanzamtID("9143");
    m_pMandant->Setm_SteuerNr("37/123/45678");
    ASSERT_EQ(CopyBasisToERBPersonenMandant(Kontext()), 0);
    ASSERT_EQ(CopyBasisToERBFinanzamt(Kontext()), 0);
    ASSERT_EQ(CopyERBToBasisPersonenMandant(Kontext()), 0);
    ASSERT_EQ(CopyERBToBasisFinanzamt(Kontext()), 0);
    NewSession();
    PtString name, vorname, s, pf, plz, ort, land, zusatz;
    m_pRolle->getNamen(name, vorname);
    EXPECT_EQ(name, "Muster");
    EXPECT_EQ(vorname, "Erika");
    m_pRolle->getAnschrift(kAnschriftPrivat, s, pf, plz, ort, land, zusatz);
    EXPECT_EQ(s, "Hauptstraße 5");
    EXPECT_EQ(plz, "66869");
    EXPECT_EQ(ort, "Kusel");
    EXPECT_EQ(m_pRolle->m_Familienstand, "verwitwet");
    EXPECT_EQ(m_pRolle->m_FamilienstandDatum, PtDate(2011, 11, 11));
    EXPECT_EQ(m_pMandant->Getm_HauptfinanzamtID(), "2166");
    EXPECT_EQ(m_pMandant->GetAbwErbStFinanzamtID(), "9143");
    EXPECT_EQ(m_pMandant->Getm_SteuerNr(), "37/123/45678");
}

// The spouse for the benefit dialogs.
TEST_F(StammdatenTest, SpouseForTheBenefitDialogs) {
    struct Fall {
        int art;
        bool partner;
        const char* vorname;
        const char* plz;
        const char* ort;
        bool gefunden;
        const char* name;
        const char* anschrift;
    } faelle[] = {
        {0, true, "Max", "66869", "Kusel", true, "Muster, Max", "Hauptstraße 5, 66869 Kusel"},
        {2, true, "", "", "", true, "Muster", "Hauptstraße 5"},
        {0, true, "", "", "Kusel", true, "Muster", "Hauptstraße 5,  Kusel"},
        {1, true, "Max", "66869", "Kusel", false, "vorher", "vorher"},
        {0, false, "Max", "66869", "Kusel", false, "vorher", "vorher"},
    };
    unsigned nr = 9000;
    for (const Fall& f : faelle) {
        Mandant* m = dolmar::CreateMandant(m_Projekt.get(), nr++, "Muster", f.art);
        auto* rolle = new PersonenMandant(m_Projekt.get());
        if (f.art == 1) {
            m->SetPersonenMandant(rolle);  // a company with a person part all the same
        }
        PersonenMandant* eigen = nullptr;
        ASSERT_EQ(m->GetPersonenMandant(eigen), 0);
        auto* partner = new PersonenMandant(m_Projekt.get());
        auto* person = new Person(m_Projekt.get());
        auto* name = new AdressName(m_Projekt.get());
        name->m_Name1 = "Muster";
        name->m_Vorname = f.vorname;
        Anschrift* a = name->NewAnschrift(kAnschriftPrivat);
        a->m_Strasse = "Hauptstraße 5";
        a->m_PLZ = f.plz;
        a->m_Ort = f.ort;
        person->SetAdressName(name);
        person->m_Geburtsdatum = PtDate(1947, 7, 1);
        partner->SetPerson(person);
        if (f.partner) eigen->SetEhepartner(partner);
        ASSERT_EQ(eigen->Store(), 0);
        ASSERT_EQ(partner->Store(), 0);

        PtString n = "vorher", adr = "vorher";
        PtDate d;
        EXPECT_EQ(GetEhegatte(m, n, adr, d), f.gefunden);
        EXPECT_EQ(n, f.name);
        EXPECT_EQ(adr, f.anschrift);
        EXPECT_EQ(d, f.gefunden ? PtDate(1947, 7, 1) : PtDate());
        for (PtObject* o : std::initializer_list<PtObject*>{a, eigen, m}) dolmar::Release(o);
    }
}

// The client's person, its name or its private address cannot be read at the moment of the
// exchange (a busy file, an I/O error). That record is not missing: the exchange stops with
// the read error, in either direction, and a new session finds both sides as they were (no new
// person beside the old one, no emptied names or address in the declaration).
enum class Teil { Person, Name, Anschrift };
struct LesefehlerFall {
    const char* name;
    Teil teil;
    bool zurBasis;  // the declaration into the master data, else the other way
};
const LesefehlerFall kLesefehlerFaelle[] = {
    {"PersonZurBasis", Teil::Person, true},       {"NameZurBasis", Teil::Name, true},
    {"AnschriftZurBasis", Teil::Anschrift, true}, {"PersonZurErklaerung", Teil::Person, false},
    {"NameZurErklaerung", Teil::Name, false},     {"AnschriftZurErklaerung", Teil::Anschrift, false},
};
class StammdatenLesefehlerTest : public StammdatenTest, public ::testing::WithParamInterface<LesefehlerFall> {
protected:
    kvtest::ScopedFaultyStorage m_Faults;  // made before SetUp opens the databases
};

KV_TEST_P(StammdatenLesefehlerTest, ChangesNothing) {
    const LesefehlerFall& f = GetParam();
    SetPerson("Muster", "Erika", "Dr.", "ledig", PtDate());
    ASSERT_EQ(CopyBasisToERBPersonenMandant(Kontext()), 0);
    NewSession();
    PtOid ids[3] = {};
    {
        Person* p = nullptr;
        ASSERT_EQ(m_pRolle->GetPerson(p), 0);
        AdressName* n = nullptr;
        ASSERT_EQ(p->GetAdressName(n), 0);
        Anschrift* a = nullptr;
        ASSERT_EQ(n->seekAnschrift(kAnschriftPrivat, a), 0);
        ids[0] = p->GetOid();
        ids[1] = n->GetOid();
        ids[2] = a->GetOid();
        for (PtObject* o : std::initializer_list<PtObject*>{a, n, p}) dolmar::Release(o);
    }
    NewSession();  // nothing of the person in memory

    // The declaration's data differ from the master data, so that either direction would change
    // something.
    m_pPvj->Setm_MandantName("Beispiel");
    m_pAlt->m_StrasseHausNr = "Am Markt 1";
    m_pAlt->m_Ort = "Landstuhl";
    m_pAlt->StoreMap(0, 0);
    m_Liste.push_back(m_pPvj);
    NewSession();
    m_Faults.FailRecord(ids[static_cast<int>(f.teil)], kOdbIoError);
    benvar::Status fehler;
    const int rc = f.zurBasis ? CopyERBToBasisPersonenMandant(Kontext(), &fehler) : CopyBasisToERBPersonenMandant(Kontext(), &fehler);
    EXPECT_EQ(rc, kLesefehler);
    EXPECT_FALSE(fehler.ok());
    EXPECT_TRUE(m_Liste.empty());
    m_Faults.Clear();
    NewSession();

    // The master data: the same person with title and both addresses, name and street unchanged.
    Person* p = nullptr;
    ASSERT_EQ(m_pRolle->GetPerson(p), 0);
    EXPECT_EQ(p->GetOid(), ids[0]);
    EXPECT_EQ(p->m_Titel, "Dr.");
    AdressName* n = nullptr;
    ASSERT_EQ(p->GetAdressName(n), 0);
    EXPECT_EQ(n->GetOid(), ids[1]);
    EXPECT_EQ(n->m_Name1, "Muster");
    EXPECT_EQ(n->GetAnschriftSet().GetNum(), 2);
    PtString strasse, postfach, plz, ort, land, zusatz;
    EXPECT_EQ(m_pRolle->getAnschrift(kAnschriftPrivat, strasse, postfach, plz, ort, land, zusatz), 0);
    EXPECT_EQ(strasse, "Hauptstraße 5");
    // The declaration keeps its own values.
    EXPECT_EQ(m_pPvj->Getm_MandantName(), "Beispiel");
    EXPECT_EQ(m_pAlt->m_StrasseHausNr, "Am Markt 1");
    EXPECT_EQ(m_pAlt->m_Ort, "Landstuhl");
    dolmar::Release(n);
    dolmar::Release(p);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, StammdatenLesefehlerTest, kvtest::ValuesIn(kLesefehlerFaelle),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
