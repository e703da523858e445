// The calculation job on a gift as a separate process: --demo-schenkung builds the gift
// demonstration in its own default database and computes it; a second run and a run naming that
// database compute the stored gift (the kind told by its entry point) with the same sheet; the
// sheet and hints as PDF and the sheet as .odt and .docx under the gift's header. The tax of the
// demonstration, 90.000, is worked by hand in PalvornDemofall.cpp.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Beispieldatenbank.h"
#include "ERBSNKAktie.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "GespeichertesWort.h"
#include "PdfText.h"
#include "Programmlauf.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "dolmar/Datenbankart.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();

namespace {

// One part of a zip container; empty when the file is no zip or lacks the part.
std::string ZipTeil(const std::string& datei, const std::string& name) {
    int code = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) return {};
    std::string daten;
    zip_stat_t st;
    if (zip_stat(z, name.c_str(), 0, &st) == 0) {
        daten.assign(st.size, '\0');
        if (zip_file_t* f = zip_fopen(z, name.c_str(), 0)) {
            zip_fread(f, daten.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return daten;
}

class KvjobSchenkung : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_Daten); }
    kvtest::Programmlauf Starte(const std::vector<std::string>& args) { return kvtest::Starte(KVJOB_PROGRAM, args, m_Daten, m_Dir); }
    // The sheet and the hints, without the line that says whether the database was new.
    static std::string Blatt(const std::string& out) {
        const size_t p = out.find("\nBerechnung\n");
        return p == std::string::npos ? std::string() : out.substr(p);
    }
    kvtest::TempDir m_Tmp{"kvjob"};
    std::string m_Dir = m_Tmp.Path(), m_Daten = m_Dir + "/daten";
};

TEST_F(KvjobSchenkung, DemoUndGespeicherteSchenkung) {
    const kvtest::Programmlauf erst = Starte({"--demo-schenkung"});
    ASSERT_EQ(erst.rc, 0) << erst.err;
    EXPECT_NE(erst.out.find("(neu angelegt)"), std::string::npos);
    EXPECT_NE(erst.out.find("Berechnung der Schenkungsteuer zum 01.06.2015"), std::string::npos) << erst.out;
    const std::string blatt = Blatt(erst.out);
    EXPECT_NE(blatt.find("festzusetzende Schenkungsteuer"), std::string::npos) << blatt;
    EXPECT_NE(blatt.find("90.000"), std::string::npos) << blatt;

    const kvtest::Programmlauf wieder = Starte({"--demo-schenkung"});
    ASSERT_EQ(wieder.rc, 0) << wieder.err;
    EXPECT_NE(wieder.out.find("(vorhanden)"), std::string::npos);
    EXPECT_EQ(Blatt(wieder.out), blatt);

    const kvtest::Programmlauf benannt = Starte({m_Daten + "/kordavel/schenkung.kvdb"});
    ASSERT_EQ(benannt.rc, 0) << benannt.err;
    EXPECT_EQ(Blatt(benannt.out), blatt);

    // The demonstration takes the outputs of any declaration, as its form of a call says.
    const kvtest::Programmlauf dokument = Starte({"--demo-schenkung", "--odt", m_Dir + "/demo.odt"});
    ASSERT_EQ(dokument.rc, 0) << dokument.err;
    EXPECT_NE(ZipTeil(m_Dir + "/demo.odt", "content.xml").find("festzusetzende Schenkungsteuer"), std::string::npos);
}

TEST_F(KvjobSchenkung, PdfUndDokumenteDerSchenkung) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten, true));
    const std::string db = m_Daten + "/kordavel/schenkung.kvdb";
    const kvtest::Programmlauf l =
        Starte({"--pdf", m_Dir + "/s.pdf", "--odt", m_Dir + "/s.odt", "--docx", m_Dir + "/s.docx", "--ausgabe", m_Dir + "/s.txt", db});
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find("Berechnung als PDF geschrieben: " + m_Dir + "/s.pdf"), std::string::npos) << l.out;
    const std::string blatt = PdfText(m_Dir + "/s.pdf");
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(blatt,
                              {"Schenkungsteuer zum 01.06.2015", "Berechnung der Schenkungsteuer zum 01.06.2015", "Wertpapierdepot",
                               "800.000", "festzusetzende Schenkungsteuer", "90.000", "Seite 2 von 2"},
                              &fehlt))
        << fehlt << "\n"
        << blatt;
    EXPECT_EQ(PdfTitel(m_Dir + "/s.pdf"), "Schenkungsteuerberechnung");
    const std::string hinweise = PdfText(m_Dir + "/s-Hinweise.pdf");
    EXPECT_NE(hinweise.find("Hinweise Schenkungsteuerberechnung"), std::string::npos) << hinweise;
    EXPECT_NE(hinweise.find("Vorschenkungen"), std::string::npos) << hinweise;
    for (const auto& [datei, teil] :
         {std::pair<std::string, std::string>{m_Dir + "/s.odt", "content.xml"}, {m_Dir + "/s.docx", "word/document.xml"}}) {
        const std::string inhalt = ZipTeil(datei, teil);
        for (const char* text :
             {"Schenkungsteuerberechnung", "Tag der Schenkung: 01.06.2015", "Wertpapierdepot", "festzusetzende Schenkungsteuer", "90.000"})
            EXPECT_NE(inhalt.find(text), std::string::npos) << datei << ": " << text;
        EXPECT_EQ(inhalt.find("Todestag"), std::string::npos) << datei;
    }
    // The text file, written in parts while the sheet is rendered, holds what the run prints
    // without outputs.
    std::ifstream f(m_Dir + "/s.txt");
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const kvtest::Programmlauf ohne = Starte({db});
    ASSERT_EQ(ohne.rc, 0) << ohne.err;
    EXPECT_FALSE(Blatt(text).empty());
    EXPECT_EQ(Blatt(text), Blatt(ohne.out));
}

// An output that cannot be written leaves none of the run's files.
TEST_F(KvjobSchenkung, FehlgeschlageneAusgabeHinterlaesstNichts) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten, true));
    const kvtest::Programmlauf l =
        Starte({"--pdf", m_Dir + "/s.pdf", "--odt", m_Dir + "/fehlt/s.odt", m_Daten + "/kordavel/schenkung.kvdb"});
    EXPECT_EQ(l.rc, 2) << "refused as a call error: " << l.err;
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/s.pdf"));
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/s-Hinweise.pdf"));
}

TEST_F(KvjobSchenkung, DemoNurInDerStandarddatenbank) {
    const kvtest::Programmlauf l = Starte({"--demo-schenkung", m_Dir + "/andere.kvdb"});
    EXPECT_EQ(l.rc, 2);
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/andere.kvdb"));
}

// The deferral of the older law, stored as the forms store it and computed by the job. The
// demonstration moved to 01.06.2008 without its earlier gift: the child (class I, allowance
// 205.000, tariff of 1997) receives securities 800.000 and an account 100.000; the donor keeps
// the usufruct of ten yearly uses of 30.000 from 01.06.2008 to 01.06.2017, deferred: not deducted
// (§ 25 Abs. 1 Satz 1 ErbStG a.F.); its capital value over ten years (Anlage 9a BewG: 7,745)
// 30.000 × 7,745 = 232.350.
//   with the burden: 900.000 − 205.000 = 695.000 × 19 % = 132.050 (hardship 76.800 + ½ × 183.000
//     = 168.300 is more);
//   without it: 900.000 − 232.350 − 205.000 = 462.650 → 462.600 × 15 % = 69.390;
//   deferred 132.050 − 69.390 = 62.660;
//   redemption discounted to when the burden ends, after the tenth year (§ 25 Abs. 1 Satz 3 a.F.,
//     § 12 Abs. 3 BewG): 1,055^-10 = 0,5854306, not cut to 0,585: 62.660 × 0,5854306 = 36.683,08,
//     rounded up 36.684 (over nine years, 1,055^-9: 38.701; with 0,585: 36.657).
// The same capital value typed by hand gives the same deferral (it is no smaller burden).
class KvjobStundung : public KvjobSchenkung, public ::testing::WithParamInterface<bool> {};
KV_TEST_P(KvjobStundung, DesAltenRechtsAufDasEndeDerLastAbgezinst) {
    const bool getippt = GetParam();
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten, true));
    const std::string pfad = m_Dir + "/s.kvdb";
    std::filesystem::copy_file(m_Daten + "/kordavel/schenkung.kvdb", pfad);
    {
        InitDBDLL();
        PtBase db;
        ASSERT_TRUE(db.Open(pfad, PtBase::kOpenExisting).ok());
        auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelSchenkung));
        ASSERT_NE(obj, nullptr);
        SchenkStErklAlternative alt(obj);
        alt.m_SchenkungsDatum = PtDate(2008, 6, 1);
        ERBSNKVorschenk* frueher = nullptr;
        ASSERT_EQ(alt.m_objSetERBSNKVorschenk.Get(frueher, 0), 0);
        ASSERT_EQ(alt.m_objSetERBSNKVorschenk.Delete(), 0);
        ERBSNKWkBezuege* w = nullptr;
        ASSERT_EQ(alt.m_objSetNutzAuflagen.Get(w, 0), 0);
        ASSERT_NE(w, nullptr);
        w->m_KapitalwertManuell = getippt ? 232350 : 0;
        kvtest::Setze(w->m_bStundung, 1);
        w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
        w->m_nAnzahlRaten = 1;
        w->m_HoeheDerRate = 30000;
        w->m_NaechsteRate = PtDate(2008, 6, 1);
        w->m_LetzteRate = PtDate(2017, 6, 1);
        // The form keeps the usufructuary as the burden's first person.
        ERBSNKWkBezuegePerson* p = nullptr;
        if (w->m_objSetERBSNKWkBezuegePerson.GetNum() > 0)
            ASSERT_EQ(w->m_objSetERBSNKWkBezuegePerson.Get(p, 0), 0);
        else
            p = w->m_objSetERBSNKWkBezuegePerson.AddNew();
        ASSERT_NE(p, nullptr);
        p->m_Name = "Vater";
        p->m_nRolle = 1;
        p->StoreMap(1, 0);
        w->StoreMap(1, 0);
        alt.StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        GetGlobalStoreList()->Clear();
        db.Close();
    }
    const kvtest::Programmlauf l = Starte({pfad});
    ASSERT_EQ(l.rc, 0) << l.err;
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(l.out,
                              {"festzusetzende Schenkungsteuer", "132.050", "Summe der Kapitalwerte", "-232.350",
                               "zinslos zu stundende Steuer", "62.660", "0,58543", "Summe sofort fällige Ablösungsbeträge", "36.684"},
                              &fehlt))
        << fehlt << "\n"
        << l.out;
}
KV_INSTANTIATE_TEST_SUITE_P(Kapitalwert, KvjobStundung, ::testing::Bool(),
                            [](const auto& i) { return std::string(i.param ? "Getippt" : "Berechnet"); });

// § 19 Abs. 2 ErbStG follows its mark in the job as in the window (the same stored gift, worked
// by hand in tests/App/Steuern/Snk/calc/PalvornCalcDocumentTest.cpp): the demonstration gift with
// 100.000 of exempt foreign assets typed behind the button; ticked: rate 19 %, 600.000 × 19 %
// = 114.000; cleared: 600.000 × 15 % = 90.000 and the value named.
class KvjobProgression : public KvjobSchenkung, public ::testing::WithParamInterface<bool> {};
KV_TEST_P(KvjobProgression, FolgtDerMarke) {
    const bool markiert = GetParam();
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten, true));
    const std::string pfad = m_Dir + "/s.kvdb";
    std::filesystem::copy_file(m_Daten + "/kordavel/schenkung.kvdb", pfad);
    {
        InitDBDLL();
        PtBase db;
        ASSERT_TRUE(db.Open(pfad, PtBase::kOpenExisting).ok());
        auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelSchenkung));
        ASSERT_NE(obj, nullptr);
        SchenkStErklAlternative alt(obj);
        kvtest::Setze(alt.m_bProgressionsvorbehalt, markiert ? 1 : 0);
        alt.m_SteuerfreiProgression = 100000;
        alt.StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        GetGlobalStoreList()->Clear();
        db.Close();
    }
    const kvtest::Programmlauf l = Starte({pfad});
    ASSERT_EQ(l.rc, 0) << l.err;
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(l.out, {"festzusetzende Schenkungsteuer", markiert ? "114.000" : "90.000"}, &fehlt)) << fehlt << "\n"
                                                                                                                   << l.out;
    EXPECT_EQ(l.out.find("steuerfreier Erwerb (Progressionsvorbehalt)") != std::string::npos, markiert) << l.out;
    EXPECT_EQ(l.out.find("Steuerfreies Auslandsvermögen von 100.000 Euro ist eingetragen") != std::string::npos, !markiert) << l.out;
}
KV_INSTANTIATE_TEST_SUITE_P(Marke, KvjobProgression, ::testing::Bool(),
                            [](const auto& i) { return std::string(i.param ? "Markiert" : "Geloescht"); });

}  // namespace

namespace {

// A gift whose stored values no entry can hold (an amount beyond ±999.999.999.999,99, a negative
// amount where no entry can be negative, a date that is no calendar date) is refused as the
// inheritance run refuses such values: "Ungültiger Wert: ..." naming the field as the form labels
// it, no result, exit status 2, the file as it was.
struct UngueltigerFall {
    const char* name;
    std::function<void(SchenkStErklAlternative&)> setze;
    const char* meldung;
    friend void PrintTo(const UngueltigerFall& f, std::ostream* os) { *os << f.name; }
};

void Depot(SchenkStErklAlternative& alt, double wert) {
    alt.m_objSetERBSNKAktie.ForEach([&](ERBSNKAktie& a) {
        a.m_Wert = wert;
        a.StoreMap(0, 0);
    });
}

// A bank balance of the gift with the value `wert` (a line of the securities' record class).
void NeuesKonto(SchenkStErklAlternative& alt, double wert) {
    MapBase* m = nullptr;
    ASSERT_EQ(alt.m_objSetBankguthaben.CreateNewMap(m, true, false), 0);
    auto* konto = static_cast<ERBSNKAktie*>(m);
    konto->m_Name = "Girokonto";
    konto->m_Wert = wert;
    konto->StoreMap(1, 0);
}

// An earlier gift of the year before with the tax value `steuerwert`.
void Vorschenkung(SchenkStErklAlternative& alt, double steuerwert) {
    auto* v = new ERBSNKVorschenk(alt.GetDatabase());
    v->m_Bezeichnung = "Geld";
    v->m_Erwerb = PtDate(2014, 3, 1);
    v->m_Steuerwert = steuerwert;
    alt.m_objSetERBSNKVorschenk.Append(v);
    v->StoreMap(1, 0);
    v->Forget();
}

const UngueltigerFall kUngueltig[] = {
    {"DepotUeberDemBetragsbereich", [](SchenkStErklAlternative& a) { Depot(a, 1e15); }, "Wertpapiere (Nummer "},
    {"Depot1e308", [](SchenkStErklAlternative& a) { Depot(a, 1e308); }, "Steuerwert: der Wert"},
    {"DepotNegativ", [](SchenkStErklAlternative& a) { Depot(a, -5); }, "Steuerwert: der Wert -5,00 ist negativ"},
    // named by its list, not by the securities' record class it shares
    {"BankguthabenNegativ", [](SchenkStErklAlternative& a) { NeuesKonto(a, -5); }, "Bankguthaben (Nummer "},
    {"ErwerbsnebenkostenNegativ", [](SchenkStErklAlternative& a) { a.m_Erwerbsnebenkosten = -100; },
     "Erwerbsnebenkosten: der Wert -100,00 ist negativ"},
    // page 2's parts and values no entry can make negative either
    {"VermietetNegativ", [](SchenkStErklAlternative& a) { a.m_GVWertVermietet = -200000; },
     "Grundbesitz im Inland: davon vermietet zu Wohnzwecken: der Wert -200.000,00 ist negativ"},
    {"WesentlicheBeteiligungenNegativ", [](SchenkStErklAlternative& a) { a.m_WesentlicheBeteiligungenWert = -1; },
     "wesentliche Beteiligungen: der Wert -1,00 ist negativ"},
    {"VorschenkungSteuerwertNegativ", [](SchenkStErklAlternative& a) { Vorschenkung(a, -5); },
     "Steuerwert der Zuwendung: der Wert -5,00 ist negativ"},
    {"Schenkungstag31Februar", [](SchenkStErklAlternative& a) { a.m_SchenkungsDatum = PtDate(2015, 2, 31); },
     "Tag der Schenkung: das Datum 31.02.2015 ist kein Kalenderdatum"},
    // stored values no form field shows: described, never by their member
    {"SummeDerAktienUeberDemBetragsbereich", [](SchenkStErklAlternative& a) { a.m_SummeAktien = 1e15; },
     "gespeicherte Summe (berechnet): der Wert 1.000.000.000.000.000,00 liegt außerhalb des Betragsbereichs"},
    {"BuchwertklauselUeberDemBetragsbereich", [](SchenkStErklAlternative& a) { a.m_BuchwertklauselWert = 1e15; }, "Schenkung (Nummer "},
};

class KvjobSchenkungUngueltig : public KvjobSchenkung, public ::testing::WithParamInterface<UngueltigerFall> {};

KV_TEST_P(KvjobSchenkungUngueltig, WirdMitDerBezeichnungDesFormularsAbgewiesen) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten, true));
    const std::string pfad = m_Dir + "/s.kvdb";
    std::filesystem::copy_file(m_Daten + "/kordavel/schenkung.kvdb", pfad);
    {
        InitDBDLL();
        PtBase db;
        ASSERT_TRUE(db.Open(pfad, PtBase::kOpenExisting).ok());
        auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelSchenkung));
        ASSERT_NE(obj, nullptr);
        SchenkStErklAlternative alt(obj);
        GetParam().setze(alt);
        alt.StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        db.Close();
    }
    const std::string vorher = kvtest::LiesDatei(pfad);
    const kvtest::Programmlauf l = Starte({pfad});
    EXPECT_EQ(l.rc, 2) << l.err;
    EXPECT_NE(l.err.find("Ungültiger Wert: "), std::string::npos) << l.err;
    EXPECT_NE(l.err.find(GetParam().meldung), std::string::npos) << l.err;
    for (const char* intern : {"ERBSNKAktie", "m_Wert", "SchenkStErklAlternative", "m_"})
        EXPECT_EQ(l.err.find(intern), std::string::npos) << l.err;
    EXPECT_EQ(l.out.find("festzusetzende Schenkungsteuer"), std::string::npos) << l.out;
    EXPECT_TRUE(kvtest::LiesDatei(pfad) == vorher) << "the job wrote nothing";
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, KvjobSchenkungUngueltig, kvtest::ValuesIn(kUngueltig),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
