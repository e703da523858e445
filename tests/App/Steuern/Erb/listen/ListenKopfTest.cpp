// The header of the lists from client, project year and declaration alternative: the label of
// the alternative "Standard", empty office and file reference, the project line, the title with
// the date of death and the header's height in lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "ListenFixture.h"
#include "QuemListenAlternative.h"
#include "QuemListenKopf.h"
#include "Tabellentest.h"

namespace {

struct KopfFall {
    const char* name;
    const char* alternative;
    const char* finanzamt;
    const char* aktenzeichen;
    const char* bez1;
    const char* bez2;
    const char* strasse;
    PtDate listDatum;
    PtDate stichtag;
    const char* titel;    // expected title line
    const char* projekt;  // expected project line ("" none)
    const char* label;    // expected alternative label
    int hoehe;            // 11 + the largest column (left: 1 + project + street + town; right: date, AZ, FA, label)
};

class ListenKopf : public ::testing::TestWithParam<KopfFall> {};

KV_TEST_P(ListenKopf, Fields) {
    const KopfFall& f = GetParam();
    ListKopfQuelle q;
    q.m_bMandant = true;
    q.m_nMandantenNr = 4711;
    q.m_MandantenName = "Muster";
    q.m_bAlternative = true;
    q.m_AlternativeName = f.alternative;
    q.m_Finanzamt = f.finanzamt;
    q.m_Aktenzeichen = f.aktenzeichen;
    q.m_StrasseHausNr = f.strasse;
    q.m_Besteuerungszeitpunkt = f.stichtag;
    q.m_bProjektVj = true;
    q.m_Bezeichnung1 = f.bez1;
    q.m_Bezeichnung2 = f.bez2;
    trListKopfFussInfo info;
    info.m_ListDatum = f.listDatum;
    EXPECT_EQ(FuelleListKopf(info, q, "Erbschaftsteuer", "", 1, 0, nullptr), f.hoehe);
    EXPECT_EQ(info.m_Titel, f.titel);
    EXPECT_EQ(info.m_Alternative, f.label);
    EXPECT_EQ(info.m_Mandant, "4711 Muster");
    EXPECT_EQ(info.m_Seitentext, "Seite %u von %n");
    const std::vector<std::string>& a = info.m_Angaben;
    EXPECT_EQ(a.at(0), f.projekt);
    // Never a bare prefix.
    for (const std::string& s : a) EXPECT_TRUE(s != "FA: " && s != "AZ: ") << s;
    EXPECT_EQ(std::count(a.begin(), a.end(), "FA: " + std::string(f.finanzamt)), *f.finanzamt ? 1 : 0);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, ListenKopf,
                            kvtest::Values(
                                // "Standard" gives no label: the right column has the date, AZ and FA: 11 + 3
                                KopfFall{"Standard", "Standard", "Kusel", "12/3", "Muster", "Erika", "", PtDate(2024, 5, 2),
                                         PtDate(2024, 3, 15), "Erbschaftsteuer zum 15.03.2024", "Muster, Erika", "", 14},
                                // another alternative is named: 11 + 4
                                KopfFall{"Variante", "Variante A", "Kusel", "12/3", "Muster", "", "", PtDate(2024, 5, 2),
                                         PtDate(2024, 3, 15), "Erbschaftsteuer zum 15.03.2024", "Muster", "Variante A", 15},
                                // no office, no file reference, no list date: right column only the label
                                KopfFall{"OhneAmtUndAz", "Variante A", "", "", "Muster", "", "", PtDate(), PtDate(), "Erbschaftsteuer",
                                         "Muster", "Variante A", 13},
                                // an empty first designation: ", " and the second
                                KopfFall{"ErsteBezeichnungLeer", "Standard", "", "", "", "Erika", "Ring 2", PtDate(), PtDate(),
                                         "Erbschaftsteuer", ", Erika", "", 14},
                                // all empty and no list date: the left column's fixed line
                                KopfFall{"AllesLeer", "Standard", "", "", "", "", "", PtDate(), PtDate(), "Erbschaftsteuer", "", "", 12}),
                            [](const auto& i) { return std::string(i.param.name); });

// Without a client nothing is filled; the title with a date and without.
TEST(ListenKopfTitel, NoClientAndTitleWithDate) {
    trListKopfFussInfo info;
    info.m_Titel = "vorher";
    EXPECT_EQ(FuelleListKopf(info, ListKopfQuelle(), "Erbschaftsteuer", "", 1, 0, nullptr), 0);
    EXPECT_EQ(info.m_Titel, "vorher");
    PtString t;
    BuildListKopfTitle(t, "Erbschaftsteuer", PtDate(2024, 3, 15));
    EXPECT_EQ(t.Str(), "Erbschaftsteuer zum 15.03.2024");
    BuildListKopfTitle(t, "Erbschaftsteuer", PtDate());
    EXPECT_EQ(t.Str(), "Erbschaftsteuer");
}

// An alternative by its name: the current one itself, another of the year as a new record that
// the caller deletes, and none for a name that differs only in case or is not there.
TEST_F(ListenTest, AlternativeByExactName) {
    ASSERT_EQ(m_pApp->GetAlternativeObject()->GetAlternativenBez(), PtString("Standard"));
    {
        ERBStErklAlternative variante(m_pApp->GetDatabase());
        variante.m_Aktenzeichen = "V-1";
        variante.StoreMap(1, 0);
        m_pApp->GetMandantenProjektVj()->InsertAlternative(variante.GetObject(), PtString("Variante"));
    }
    int created = -1;
    EXPECT_EQ(GetERBStErklAlternative(m_pApp, PtString("Standard"), created), m_pAlt);
    EXPECT_EQ(created, 0);
    std::unique_ptr<ERBStErklAlternative> v(GetERBStErklAlternative(m_pApp, PtString("Variante"), created));
    EXPECT_EQ(created, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_Aktenzeichen, PtString("V-1"));
    for (const char* name : {"variante", "Variante ", "Andere"}) {
        std::unique_ptr<ERBStErklAlternative> keine(GetERBStErklAlternative(m_pApp, PtString(name), created));
        EXPECT_EQ(keine, nullptr) << name;
    }
}

}  // namespace
