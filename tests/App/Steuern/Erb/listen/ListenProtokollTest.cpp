// The protocol of the batch print and the dispatch, over every list id 0 to 83 (40 and 83 are
// none), on an empty and on a rich declaration (the demonstration case), under a taxation date
// of 2008, of 2009 and without one: caption, label, content and further entries; every entry
// announced with content prints at least one of its rows, and no other entry prints any.
#include <QRegularExpression>

#include "ERBSNKAktie.h"
#include "FaultyStorage.h"
#include "ListenFixture.h"
#include "QuemBewertung.h"
#include "Tabellentest.h"

namespace {

// Caption under the 2009 law (also without a date) and under the older law; "*": the 7/2016
// form version decides, only that it is not empty is checked. Content and a further entry for
// entry 0 of the rich declaration: its four acquirers Berger, Anna; Berger, Jonas; Berger, Lea;
// Vogt, Maria; two bank balances, a securities account and a tax debt; Anna's widow's pension;
// the earlier gift to Jonas; Maria's other acquisition of 30,000; the house in Leipzig,
// Lindenstraße, whose one print is its valuation sheet (list 39).
struct Liste {
    int id;
    const char* neu;
    const char* alt;
    bool inhalt;   // rich declaration, entry 0
    bool weitere;  // rich declaration, entry 0
};

const std::vector<Liste>& Tabelle() {
    static const std::vector<Liste> t = {
        {0, "Berechnungsprotokoll", "Berechnungsprotokoll", false, false},
        {1, "ERBBeteiligte", "ERBBeteiligte", true, false},
        {2, "Land-/Forstwirt. Vermögen", "Land-/Forstwirt. Vermögen", false, false},
        {3, "Wertpapiere", "Wertpapiere", true, false},
        {4, "Bankguthaben", "Bankguthaben", true, false},
        {5, "Bausparguthaben", "Bausparguthaben", false, false},
        {6, "Steuererstattung", "Steuererstattung", false, false},
        {7, "Kapitalforderungen", "Kapitalforderungen", false, false},
        {8, "Berechnung Kapitalforderungen", "Berechnung Kapitalforderungen", false, false},
        {9, "Sonstige Forderungen", "Sonstige Forderungen", false, false},
        {10, "Zinsen", "Zinsen", false, false},
        {11, "Versicherungen", "Versicherungen", false, false},
        {12, "Wiederkehrende Bezüge", "Wiederkehrende Bezüge", false, false},
        {13, "Berechnung Wiederkehrende Bezüge", "Berechnung Wiederkehrende Bezüge", false, false},
        {14, "Verträge zugunsten Dritter", "Verträge zugunsten Dritter", true, false},  // Anna's pension
        {15, "Darlehen", "Darlehen", false, false},
        {16, "Steuerschulden", "Steuerschulden", true, false},
        {17, "Sonstige Verbindlichkeiten", "Sonstige Verbindlichkeiten", false, false},
        {18, "Berechnung Sonstige Verbindlichkeiten", "Berechnung Sonstige Verbindlichkeiten", false, false},
        {19, "ERBVermächtnisse", "ERBVermächtnisse", true, false},  // Maria's other acquisition
        {20, "Pflichtteilsansprüche", "Pflichtteilsansprüche", false, false},
        {21, "Schenkungen", "Schenkungen", true, false},
        {22, "Versorgungsbezüge", "Versorgungsbezüge", true, true},
        {23, "Berechnung Versorgungsbezüge", "Berechnung Versorgungsbezüge", true, true},  // Anna's pension
        {24, "Ausländische ErbSt", "Ausländische ErbSt", false, true},
        {25, "Ges. zu tragende Schulden Erbanfall", "Ges. zu tragende Schulden Erbanfall", false, true},
        {26, "Ges. zu tragende Erbfallkosten Erbanfall", "Ges. zu tragende Erbfallkosten Erbanfall", false, true},
        {27, "Ges. zu tragende Vermächtnisse Erbanfall", "Ges. zu tragende Vermächtnisse Erbanfall", false, true},
        {28, "Ges. zu tragende Schulden Sonstige", "Ges. zu tragende Schulden Sonstige", false, true},
        {29, "Ges. zu tragende Vermächtnisse Sonstige", "Ges. zu tragende Vermächtnisse Sonstige", false, true},
        {30, "Ges. zu tragende Erbfallkosten Sonstige", "Ges. zu tragende Erbfallkosten Sonstige", false, true},
        {31, "Schenkungen an den Erwerber", "Schenkungen an den Erwerber", false, true},  // the gift is Jonas's
        {32, "Steuerentlastungen §§ 13a, 13b ErbStG", "Steuerentlastungen §§ 13a, 19a ErbStG", false, true},
        {33, "Bemerkungen/Anträge", "Bemerkungen/Anträge", false, true},
        {34, "Betriebsvermögen Erwerber", "Betriebsvermögen Erwerber", false, false},
        {35, "Betriebsvermögen Erwerber", "Anteilsbewertung Erwerber", false, false},
        {36, "Betriebsvermögen Verkäufe", "Anteilsbewertung Verkäufe", false, false},
        {37, "Grundbesitzwert Erwerber", "Grundbesitzwert Erwerber", false, false},
        {38, "Berechnung Bodenwert", "Berechnung Bodenwert", false, false},
        {39, "Berechnung Grundbesitzwert", "Berechnung Grundbesitzwert", true, false},
        {40, "", "", false, false},
        {41, "Grundbesitzwert Erwerber", "Grundbesitzwert Erwerber", false, false},
        {42, "LaFo - Berechnung Grundbesitzwert", "LaFo - Berechnung Grundbesitzwert", false, false},
        {43, "LaFo - Wert des Betriebsteils", "LaFo - Wert des Betriebsteils", false, false},
        {44, "LaFo - Wert des Wohnteils", "LaFo - Wert des Wohnteils", false, false},
        {45, "LaFo - Wert der Betriebswohnung(en)", "LaFo - Wert der Betriebswohnung(en)", false, false},
        {46, "LaFo - Zu- und Verpachtung", "LaFo - Zu- und Verpachtung", false, false},
        {47, "LaFo - Vereinfachte Bewertung", "LaFo - Vereinfachte Bewertung", false, false},
        {48, "LaFo - Wirtschaftsgebäude", "LaFo - Wirtschaftsgebäude", false, false},
        {49, "LaFo - Betriebsmittel", "LaFo - Betriebsmittel", false, false},
        {50, "LaFo - Immaterielle Wirtschaftsgüter", "LaFo - Immaterielle Wirtschaftsgüter", false, false},
        {51, "LaFo - Aufteilung Grundbesitzwert", "LaFo - Aufteilung Grundbesitzwert", false, false},
        {52, "Anlageblatt Substanzwert", "Anlageblatt Betriebsvermögen", false, false},
        {53, "Anlageblatt AUF", "Anlageblatt AUF", false, false},
        {54, "Anlageblatt Betriebsvermögen", "Anlageblatt Anteilsbewertung", false, false},
        {55, "*", "Anlageblatt enthaltene Vermögen", false, false},
        {56, "Anlageblatt verbundene Vermögen", "Anlageblatt verbundene Vermögen", false, false},
        {57, "Anlageblatt junges Verwaltungsvermögen", "Anlageblatt junges Verwaltungsvermögen", false, false},
        {58, "Vermögensgegenstände", "Vermögensgegenstände", true, false},
        {59, "Nachlassverbindlichkeiten", "Nachlassverbindlichkeiten", true, false},  // tax debt, funeral costs
        {60, "Anlage Angaben zu Bedarfswerten", "Anlage Angaben zu Bedarfswerten", false, false},
        {61, "Anlageblatt ausländisches LaFo-Vermögen", "Anlageblatt ausländisches LaFo-Vermögen", false, false},
        {62, "Anlageblatt ausländisches Grundvermögen", "Anlageblatt ausländisches Grundvermögen", false, false},
        {63, "Anlageblatt ausländisches Betriebsvermögen", "Anlageblatt ausländisches Betriebsvermögen", false, false},
        {64, "Anlageblatt Kapitalforderungen", "Anlageblatt Kapitalforderungen", false, false},
        {65, "Anlageblatt Steuererstattungsansprüche", "Anlageblatt Steuererstattungsansprüche", false, false},
        {66, "Anlageblatt Forderungen aus stiller Beteiligung", "Anlageblatt Forderungen aus stiller Beteiligung", false, false},
        {67, "Anlageblatt inländische Zahlungsmittel und Guthaben", "Anlageblatt inländische Zahlungsmittel und Guthaben", false, false},
        {68, "Anlageblatt ausländische Zahlungsmittel und Guthaben", "Anlageblatt ausländische Zahlungsmittel und Guthaben", false, false},
        {69, "Anlageblatt Festverzinsliche Wertpapiere", "Anlageblatt Festverzinsliche Wertpapiere", false, false},
        {70, "Anlageblatt notierte Anteile an Kapitalgesellschaften", "Anlageblatt notierte Anteile an Kapitalgesellschaften", false,
         false},
        {71, "Anlageblatt Investmentzertifikate", "Anlageblatt Investmentzertifikate", false, false},
        {72, "Anlageblatt Geschäftsguthaben bei Genossenschaften", "Anlageblatt Geschäftsguthaben bei Genossenschaften", false, false},
        {73, "Anlageblatt Options- und Bezugsrechte", "Anlageblatt Options- und Bezugsrechte", false, false},
        {74, "Anlageblatt Renten und wiederkehrende Bezüge", "Anlageblatt Renten und wiederkehrende Bezüge", false, false},
        {75, "Anlageblatt Lebens- und Kapitalversicherungen", "Anlageblatt Lebens- und Kapitalversicherungen", false, false},
        {76, "Anlageblatt Edelmetalle, Edelsteine, etc.", "Anlageblatt Edelmetalle, Edelsteine, etc.", false, false},
        {77, "Anlageblatt Kunstgegenstände und Sammlungen", "Anlageblatt Kunstgegenstände und Sammlungen", false, false},
        {78, "Anlageblatt weiteres Vermögen", "Anlageblatt weiteres Vermögen", false, false},
        {79, "Anlageblatt Schulden", "Anlageblatt Schulden", false, false},
        {80, "Anlageblatt Steuerschulden", "Anlageblatt Steuerschulden", false, false},
        {81, "Anlageblatt Lasten aus Renten und wiederkehrenden Nutzungen und Leistungen",
         "Anlageblatt Lasten aus Renten und wiederkehrenden Nutzungen und Leistungen", false, false},
        {82, "Anlage Schulden § 13c", "Anlage Schulden § 13c", false, true},
        {83, "", "", false, false},
    };
    return t;
}

bool IstErwerberliste(int id) { return (id >= 22 && id <= 33) || id == 82; }

struct Lage {
    const char* name;
    bool reich;
    PtDate datum;
};

class Protokoll : public ListenTest, public ::testing::WithParamInterface<Lage> {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        if (GetParam().reich) {
            ASSERT_TRUE(quemcalc::BaueDemofall(*m_pAlt).ok());
            quemcalc::VerteileAlle(*m_pAlt);
        }
        m_pAlt->m_Besteuerungszeitpunkt = GetParam().datum;
    }
};

KV_TEST_P(Protokoll, EveryListId) {
    const Lage& lage = GetParam();
    const bool neu = lage.datum.IsEmpty() || !(lage.datum < PtDate(2009, 1, 1));
    ASSERT_EQ(Tabelle().size(), 84u);
    for (const Liste& l : Tabelle()) {
        SCOPED_TRACE("Liste " + std::to_string(l.id));
        bool berechnung = false;
        EXPECT_EQ(quemdruck::GetTemplate(l.id, berechnung), l.id <= 82);
        EXPECT_EQ(berechnung, l.id == 0);
        CTSBSProtokollInfo info;
        info.m_nListId = l.id;
        const bool weitere = quemdruck::GetCTSBSProtokollInfo(m_pApp, l.id, info);
        const std::string erwartet = neu ? l.neu : l.alt;
        if (erwartet == "*")
            EXPECT_FALSE(info.m_Ueberschrift.empty());
        else
            EXPECT_EQ(info.m_Ueberschrift, erwartet);
        EXPECT_EQ(info.m_bInhalt, lage.reich && l.inhalt);
        EXPECT_EQ(weitere, lage.reich && l.weitere);
        // The plot's lists are labelled by the plot: its head (37) or the plot itself.
        const std::string plot = std::string(l.id == 37 ? "ErbBBW1" : "ErbBBW2") + " - Leipzig, Lindenstraße";
        const std::string label = l.id == 60                               ? "Erb 63"
                                  : lage.reich && IstErwerberliste(l.id)   ? "Erwerber - Berger, Anna"
                                  : lage.reich && l.id >= 37 && l.id <= 39 ? plot
                                                                           : "ErbSt1";
        EXPECT_EQ(info.m_Bezeichnung, label);
    }
}

// Walking the protocol as the batch print does: every entry announced with content prints a
// PDF holding one of its rows; an entry without content prints none of its rows.
KV_TEST_P(Protokoll, AnnouncedEntriesPrintTheirRows) {
    int gedruckt = 0;
    for (int id = 0; id <= 83; ++id) {
        for (int eintrag = 0;; ++eintrag) {
            SCOPED_TRACE("Liste " + std::to_string(id) + ", Eintrag " + std::to_string(eintrag));
            CTSBSProtokollInfo info;
            info.m_nListId = id;
            info.m_nEintrag = eintrag;
            const bool weitere = quemdruck::GetCTSBSProtokollInfo(m_pApp, id, info);
            ListenInhalt inhalt;
            const bool gelesen = SammleListe(id, m_pAlt, eintrag, inhalt);
            EXPECT_TRUE(gelesen) << inhalt.m_Fehler;
            // Every cell filled is a column of the list's table row (and so a cell of its template).
            if (const auto* d = FindeListe(QuemListentabelle(), id))
                for (const std::string& b : listenpruefung::GegenZeile(*d, inhalt)) ADD_FAILURE() << b;
            // A short text of a row, which the PDF holds on one line.
            std::string probe;
            bool zeilen = false;
            for (const ListenTeil& t : inhalt.m_Teile)
                for (const ListenZeile& z : t.m_Zeilen) {
                    zeilen = true;
                    for (const auto& c : z.m_Zellen)
                        if (c.second.size() > 3 && c.second.find('\n') == std::string::npos &&
                            (probe.empty() || c.second.size() < probe.size()))
                            probe = c.second;
                }
            // A plot's valuation sheet is printed from its valuation, not from rows of a list:
            // the house's location stands in it.
            if (quemdruck::IstBewertungsliste(id) && info.m_bInhalt && !zeilen) probe = "Leipzig";
            EXPECT_EQ(info.m_bInhalt, quemdruck::IstGebaut(id) && (zeilen || probe == "Leipzig"));
            if (info.m_bInhalt) {
                const std::string text = Drucke(id, eintrag);
                ASSERT_FALSE(text.empty());
                EXPECT_NE(text.find(probe), std::string::npos) << probe;
                // A column is headed by what it shows, never by its template cell's name.
                EXPECT_EQ(text.find("Spalte"), std::string::npos) << text;
                ++gedruckt;
            }
            if (!weitere) break;
        }
    }
    EXPECT_EQ(gedruckt > 0, GetParam().reich);
}

KV_INSTANTIATE_TEST_SUITE_P(Lagen, Protokoll,
                            kvtest::Values(Lage{"Leer2008", false, PtDate(2008, 12, 31)}, Lage{"Leer2009", false, PtDate(2009, 1, 1)},
                                           Lage{"LeerOhneDatum", false, PtDate()}, Lage{"Reich2008", true, PtDate(2008, 12, 31)},
                                           Lage{"Reich2009", true, PtDate(2009, 1, 1)}, Lage{"ReichOhneDatum", true, PtDate()}),
                            [](const auto& i) { return std::string(i.param.name); });

// Every list id of the table prints; an entry without its record and ids without a list print
// nothing and fail nothing.
TEST_F(ListenTest, DispatchOfEntriesWithoutRecordAndOfNoList) {
    struct {
        int id;
        quemdruck::Druck erwartet;
    } faelle[] = {{0, quemdruck::Druck::Nichts},  {40, quemdruck::Druck::Nichts},  {83, quemdruck::Druck::Nichts},
                  {-1, quemdruck::Druck::Nichts}, {8, quemdruck::Druck::Gedruckt}, {23, quemdruck::Druck::Gedruckt},
                  {34, quemdruck::Druck::Nichts}, {60, quemdruck::Druck::Nichts},  {1, quemdruck::Druck::Gedruckt}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        quemdruck::Druck d = quemdruck::Druck::Fehler;
        std::string fehler;
        Drucke(f.id, 0, &d, &fehler);
        EXPECT_EQ(d, f.erwartet) << fehler;
    }
    for (int id = 1; id <= quemdruck::kLetzteListe; ++id) EXPECT_EQ(quemdruck::IstGebaut(id), id != 40) << id;
}

// A line that is announced but cannot be read when its list prints: the print fails and says
// why; it is never a list that silently lacks the line. The protocol announces the list, so the
// batch print reaches the failure.
TEST_F(ListenTest, UnreadableLineFailsThePrintWithItsReason) {
    quemcalc::NeuerErwerber(*m_pAlt, "Kern", "Ida", 1, 1, 0);
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Depot A", 1000);
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Depot B", 2000);
    quemcalc::VerteileAlle(*m_pAlt);
    PtOid zweite = 0;
    {
        auto z = m_pAlt->m_objSetERBAktien.Fetch(1);
        ASSERT_TRUE(z);
        zweite = z->GetObject()->GetOid();
    }
    m_pAlt->StoreMap(1, 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    faults.FailRecord(zweite, kOdbIoError);
    OpenDb();
    m_pApp = Activated();
    m_pAlt = m_pApp->GetERBStErklAlternative();
    ASSERT_NE(m_pAlt, nullptr);
    ASSERT_EQ(m_pAlt->m_objSetERBAktien.GetNum(), 2);
    CTSBSProtokollInfo info;
    info.m_nListId = 3;
    quemdruck::GetCTSBSProtokollInfo(m_pApp, 3, info);
    EXPECT_TRUE(info.m_bInhalt);
    quemdruck::Druck d = quemdruck::Druck::Gedruckt;
    std::string fehler;
    Drucke(3, 0, &d, &fehler);
    EXPECT_EQ(d, quemdruck::Druck::Fehler);
    EXPECT_NE(fehler.find("konnte nicht gelesen werden"), std::string::npos) << fehler;
    EXPECT_FALSE(std::filesystem::exists(m_LetztePdf));
    CloseApp();
    CloseDb();
}

// A line whose record cannot be read names it as the user knows it: by its number and what it
// is, never by its class or an error number, in one sentence each.
struct Unlesbar {
    const char* name;
    int liste;
    bool erwerber;  // the second of two acquirers, else the second of two lines of `menge`
    OdbError code;
    const char* satz;
    ERBSNKAktieSet ERBStErklAlternative::*menge = &ERBStErklAlternative::m_objSetERBAktien;
    friend void PrintTo(const Unlesbar& u, std::ostream* os) { *os << u.name; }
};

const Unlesbar kUnlesbar[] = {
    {"WertpapiereBeschaedigt", 3, false, kOdbDamaged, "Wertpapiere"},
    {"WertpapiereEinLesefehler", 3, false, kOdbIoError, "Wertpapiere"},
    {"ErwerberBeschaedigt", 1, true, kOdbDamaged, "Erwerber"},
    // A bank balance is a line of the same record class as a securities account.
    {"BankguthabenBeschaedigt", 4, false, kOdbDamaged, "Bankguthaben", &ERBStErklAlternative::m_objSetERBBankguthaben},
};

class UnlesbareZeile : public ListenTest, public ::testing::WithParamInterface<Unlesbar> {};

KV_TEST_P(UnlesbareZeile, NamesTheRecordByNounAndNumber) {
    const Unlesbar& u = GetParam();
    quemcalc::NeuerErwerber(*m_pAlt, "Kern", "Ida", 1, 1, 0);
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Depot A", 1000);
    PtOid zweite = 0;
    if (u.erwerber) {
        quemcalc::NeuerErwerber(*m_pAlt, "Roth", "", 1, 2, 0);
        auto z = m_pAlt->m_objSetERBErben.Fetch(1);
        ASSERT_TRUE(z);
        zweite = z->GetObject()->GetOid();
    } else {
        quemcalc::NeueZeile(*m_pAlt, (*m_pAlt).*u.menge, "Depot B", 2000);
        auto z = ((*m_pAlt).*u.menge).Fetch(u.menge == &ERBStErklAlternative::m_objSetERBAktien ? 1 : 0);
        ASSERT_TRUE(z);
        zweite = z->GetObject()->GetOid();
    }
    quemcalc::VerteileAlle(*m_pAlt);
    m_pAlt->StoreMap(1, 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    faults.FailRecord(zweite, u.code);
    OpenDb();
    m_pApp = Activated();
    m_pAlt = m_pApp->GetERBStErklAlternative();
    ASSERT_NE(m_pAlt, nullptr);
    quemdruck::Druck d = quemdruck::Druck::Gedruckt;
    std::string fehler;
    Drucke(u.liste, 0, &d, &fehler);
    EXPECT_EQ(d, quemdruck::Druck::Fehler);
    EXPECT_NE(fehler.find("Datensatz " + std::to_string(zweite) + " (" + u.satz + ")"), std::string::npos) << fehler;
    EXPECT_NE(fehler.find(OdbStatus(u.code).message), std::string::npos) << fehler;
    for (const char* nie : {"ERB", "StFormular", "Set", "Fehler -", "Fehlercode", ".."})
        EXPECT_EQ(fehler.find(nie), std::string::npos) << nie << " in " << fehler;
    CloseApp();
    CloseDb();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, UnlesbareZeile, kvtest::ValuesIn(kUnlesbar), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
