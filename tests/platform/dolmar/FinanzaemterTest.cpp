// The tax offices of the master database as the user keeps them: added, changed, refused with the
// reason (and nothing written), deleted, and read back by a new session in number order; the
// declarations find an office added here by its number.
#include "DolmarTestDb.h"
#include "FaultyStorage.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzaemter.h"
#include "dolmar/Finanzamt.h"

namespace {

using dolmar::FinanzamtAngaben;

class FinanzaemterTest : public DolmarTestDb {
protected:
    std::vector<FinanzamtAngaben> Alle() {
        std::vector<FinanzamtAngaben> l;
        EXPECT_TRUE(dolmar::LiesFinanzaemter(m_Stamm.get(), l).ok());
        return l;
    }
};

TEST_F(FinanzaemterTest, AnlegenAendernLoeschenUndNeuLesen) {
    EXPECT_TRUE(Alle().empty());
    FinanzamtAngaben kusel{0, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"};
    FinanzamtAngaben berlin{0, "1113", "Finanzamt Charlottenburg", "", "Bismarckstr. 48", "10627", "Berlin"};
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), kusel).ok());
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), berlin).ok());
    EXPECT_NE(kusel.oid, 0);
    Reopen();
    EXPECT_EQ(Alle(), (std::vector<FinanzamtAngaben>{berlin, kusel}));
    // The declarations find it by its number, with its address.
    Finanzamt* fa = nullptr;
    ASSERT_EQ(GetDolmarTools()->GetFinanzamt(m_Stamm.get(), PtString("2166"), fa), 0);
    PtString strasse, postfach, plz, ort, land, zusatz;
    EXPECT_EQ(fa->getAnschrift(kAnschriftPost, strasse, postfach, plz, ort, land, zusatz), 0);
    EXPECT_EQ(ort.Str(), "Kusel");
    dolmar::Release(fa);

    kusel.name2 = "Dienststelle Landstuhl";
    kusel.strasse = "Kaiserstr. 49";
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), kusel).ok());
    Reopen();
    EXPECT_EQ(Alle(), (std::vector<FinanzamtAngaben>{berlin, kusel}));

    ASSERT_TRUE(dolmar::LoescheFinanzamt(m_Stamm.get(), berlin.oid).ok());
    Reopen();
    EXPECT_EQ(Alle(), (std::vector<FinanzamtAngaben>{kusel}));
}

TEST_F(FinanzaemterTest, FalscheAngabenWerdenGenanntUndNichtsGeschrieben) {
    FinanzamtAngaben da{0, "2166", "Finanzamt Kusel-Landstuhl", "", "", "", ""};
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), da).ok());
    const struct {
        FinanzamtAngaben a;
        const char* meldung;
    } faelle[] = {
        {{0, "216", "Kurz", "", "", "", ""}, "Die Nummer des Finanzamts hat vier Ziffern."},
        {{0, "21a6", "Buchstabe", "", "", "", ""}, "Die Nummer des Finanzamts hat vier Ziffern."},
        {{0, "3001", "", "", "", "", ""}, "Bitte geben Sie den Namen des Finanzamts ein."},
        {{0, "3001", "Amt", "", "", "1234", ""}, "Die Postleitzahl hat fünf Ziffern."},
        {{0, "3001", "Amt\tX", "", "", "", ""}, "Das Feld \"Name\" enthält ein Steuerzeichen."},
        {{0, "2166", "Zweites Amt", "", "", "", ""}, "Die Nummer 2166 hat schon ein anderes Finanzamt der Stammdaten."},
    };
    for (const auto& f : faelle) {
        FinanzamtAngaben a = f.a;
        const benvar::Status st = dolmar::SchreibeFinanzamt(m_Stamm.get(), a);
        EXPECT_FALSE(st.ok()) << f.meldung;
        EXPECT_EQ(st.message, f.meldung);
        EXPECT_EQ(a.oid, 0);
    }
    Reopen();
    EXPECT_EQ(Alle(), (std::vector<FinanzamtAngaben>{da}));
    // The office keeps its own number when it is changed.
    da.name = "Finanzamt Kusel";
    EXPECT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), da).ok());
}

// Another program holds the file: the offices are not unreadable, the file is busy, and that is
// what the user is told (adding one, listing them); nothing is written.
TEST_F(FinanzaemterTest, BusyFileIsNamedAsBusy) {
    FinanzamtAngaben kusel{0, "2166", "Finanzamt Kusel-Landstuhl", "", "", "", ""};
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), kusel).ok());
    for (OdbError code : {kOdbBusy, kOdbLockConflict})
        for (kvtest::StorageOp op : {kvtest::StorageOp::kList, kvtest::StorageOp::kRead}) {
            SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(static_cast<int>(op)));
            kvtest::ScopedFaultyStorage faults;
            Reopen();
            faults.Fail(op, code, 0, kvtest::StorageFaults::kAlways);
            FinanzamtAngaben berlin{0, "1113", "Finanzamt Charlottenburg", "", "", "", ""};
            const benvar::Status neu = dolmar::SchreibeFinanzamt(m_Stamm.get(), berlin);
            EXPECT_FALSE(neu.ok());
            EXPECT_NE(neu.message.find("wird gerade von einem anderen Programm benutzt; das Finanzamt wurde nicht gespeichert."),
                      std::string::npos)
                << neu.message;
            std::vector<FinanzamtAngaben> l;
            const benvar::Status liste = dolmar::LiesFinanzaemter(m_Stamm.get(), l);
            EXPECT_FALSE(liste.ok());
            EXPECT_NE(liste.message.find("wird gerade von einem anderen Programm benutzt"), std::string::npos) << liste.message;
            EXPECT_TRUE(l.empty());
            faults.Clear();
            Reopen();
            EXPECT_EQ(Alle(), (std::vector<FinanzamtAngaben>{kusel}));
        }
}

// An office whose name record or address record cannot be read is named unreadable, by its
// number, never listed as an office without a name or address; the readable offices are listed
// all the same. Changing it is refused, as a new record would lose the stored one.
TEST_F(FinanzaemterTest, UnreadableNameRecordIsNamedUnreadable) {
    FinanzamtAngaben kusel{0, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"};
    FinanzamtAngaben berlin{0, "1113", "Finanzamt Charlottenburg", "", "", "", ""};
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), kusel).ok());
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), berlin).ok());
    Finanzamt* fa = dolmar::Fetch<Finanzamt>(m_Stamm.get(), kusel.oid);
    ASSERT_NE(fa, nullptr);
    AdressName* adresse = nullptr;
    ASSERT_EQ(fa->GetAdressName(adresse), 0);
    Anschrift* anschrift = nullptr;
    ASSERT_EQ(adresse->seekAnschrift(kAnschriftPost, anschrift), 0);
    const PtOid name = adresse->GetOid(), post = anschrift->GetOid();
    dolmar::Release(anschrift);
    dolmar::Release(adresse);
    dolmar::Release(fa);
    struct Fall {
        const char* was;
        PtOid satz;
        FinanzamtAngaben gelesen;  // as the list shows it
    };
    const std::string ohneName = "Das Finanzamt 2166 der Stammdaten kann nicht gelesen werden: sein Name und seine Anschrift fehlen",
                      ohneAnschrift =
                          "Die Anschrift des Finanzamts 2166 Finanzamt Kusel-Landstuhl der Stammdaten kann nicht gelesen werden";
    const Fall faelle[] = {
        {"name record", name, {kusel.oid, "2166", "", "", "", "", "", ohneName}},
        {"address record", post, {kusel.oid, "2166", "Finanzamt Kusel-Landstuhl", "", "", "", "", ohneAnschrift}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        kvtest::ScopedFaultyStorage faults;
        Reopen();
        faults.FailRecord(f.satz, kOdbDamaged);
        std::vector<FinanzamtAngaben> l;
        const benvar::Status liste = dolmar::LiesFinanzaemter(m_Stamm.get(), l);
        EXPECT_EQ(liste.code, dolmar::kStammdatenBeschaedigt);
        EXPECT_EQ(liste.message, f.gelesen.unlesbar + ".");
        EXPECT_EQ(l, (std::vector<FinanzamtAngaben>{berlin, f.gelesen}));
        FinanzamtAngaben einzeln;
        EXPECT_EQ(dolmar::LiesFinanzamt(m_Stamm.get(), kusel.oid, einzeln).code, dolmar::kStammdatenBeschaedigt);
        EXPECT_EQ(einzeln, f.gelesen);
        FinanzamtAngaben geaendert = kusel;
        geaendert.ort = "Landstuhl";
        const benvar::Status st = dolmar::SchreibeFinanzamt(m_Stamm.get(), geaendert);
        EXPECT_FALSE(st.ok());
        EXPECT_EQ(st.message, f.gelesen.unlesbar + "; es wurde nicht geändert.");
    }
    Reopen();
    EXPECT_EQ(Alle(), (std::vector<FinanzamtAngaben>{berlin, kusel}));
}

// An office whose own record is damaged is left out and named by its record number; it hides
// none of the others.
TEST_F(FinanzaemterTest, DamagedOfficeRecordHidesNoOtherOffice) {
    FinanzamtAngaben kusel{0, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"};
    FinanzamtAngaben berlin{0, "1113", "Finanzamt Charlottenburg", "", "", "", ""};
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), kusel).ok());
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), berlin).ok());
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    faults.FailRecord(kusel.oid, kOdbDamaged);
    std::vector<FinanzamtAngaben> l;
    const benvar::Status liste = dolmar::LiesFinanzaemter(m_Stamm.get(), l);
    EXPECT_EQ(liste.code, dolmar::kStammdatenBeschaedigt);
    EXPECT_EQ(liste.message, "Ein Finanzamt der Stammdaten (Datensatz " + std::to_string(kusel.oid) +
                                 ") kann nicht gelesen werden; es fehlt in der Liste.");
    EXPECT_EQ(l, (std::vector<FinanzamtAngaben>{berlin}));
}

}  // namespace
