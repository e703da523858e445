// The gift's valuation table against the templates as the module loads them from the build tree
// and against the print ids the host and its commands ask for: every printout under each law
// fills cells its template has, every template the print asks for is a row's, and every id the
// host walks has at most one row in the list table or the valuation table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Bewertungsform.h"
#include "Bewertungsleser.h"
#include "ListenTabellePruefung.h"
#include "PalvornBewertung.h"
#include "PalvornFixture.h"
#include "PalvornListen.h"
#include "SchenkStErklAlternative.h"

namespace {

using Ansicht = ListenDefinition<int>;

// Whether the printout fills the common valuation template (a record's heading and notes have
// rows of their own there), not a list's template.
bool AufBewertungsvorlage(const BewertungsDefinition& d) {
    return std::any_of(d.m_Spalten.begin(), d.m_Spalten.end(), [](const ListenSpalte& s) { return s.m_Objekt == "Abschnitt"; });
}

// Each valuation printout under each law, and before the euro where it prints on a template of
// its own then, as a row of a list table: caption, template, the cells it fills.
std::vector<Ansicht> Ansichten() {
    std::vector<Ansicht> a;
    for (const BewertungsDefinition& d : palvorndruck::SchenkBewertungstabelle()) {
        for (const BewertungsSeite* s : {&d.m_Neu, &d.m_Alt})
            a.push_back({d.m_nId, s->m_Titel, s->m_Vorlage, ListenArt::Eine, d.m_Spalten});
        if (d.m_VorlageVorEuro) a.push_back({d.m_nId, d.m_Alt.m_Titel, d.m_VorlageVorEuro, ListenArt::Eine, d.m_Spalten});
    }
    return a;
}

// Every printout of the gift prints on the common valuation template: under its own name where
// that is a file of the template folder, else the common one is registered under the name (as
// the print registers it). Every row of the template is filled, every cell a row fills is there.
TEST(SchenkBewertungstabelle, JedeZeilePasstZuIhrerVorlage) {
    const std::filesystem::path ordner = palvorndruck::SchenkVorlagenOrdner();
    ASSERT_FALSE(ordner.empty());
    ASSERT_TRUE(std::filesystem::is_regular_file(ordner / "ERBBewertung.rpt")) << ordner;
    for (const BewertungsDefinition& d : palvorndruck::SchenkBewertungstabelle()) EXPECT_TRUE(AufBewertungsvorlage(d)) << d.m_nId;
    for (const std::string& name : palvorndruck::SchenkBewertungsVorlagen()) palvorndruck::RegistriereAnnexVorlage(name);
    const std::vector<Ansicht> ansichten = Ansichten();
    EXPECT_EQ(ansichten.size(), 2 * palvorndruck::SchenkBewertungstabelle().size() + 1) << "one row with a template before the euro";
    for (const std::string& b : listenpruefung::GegenVorlagen(ansichten)) ADD_FAILURE() << b;
}

// What a row says it prints fits what it reads: a valuation sheet or the lines of a statement
// need the set whose record the entry names; a label of its own only for a single entry; the
// relief law and the net-asset-value caption only for a business of the 2009 law.
// Both modules read a row's side through the one reader: the 2009 law's from 1.1.2009 on, for an
// empty date and with no declaration open (the newest law, as the row declares its side m_Neu);
// the older law's before. The gift's printouts used to have a reading of their own beside the
// forms' one, which takes no gift as the older law; the printouts keep the newest law, as the
// inheritance's always did.
TEST(SchenkBewertungstabelle, DieSeiteKommtAusDemEinenLeser) {
    const PtDate leer, alt(2008, 12, 31), neu(2009, 1, 1), dm(2001, 12, 31);
    for (const BewertungsDefinition& d : palvorndruck::SchenkBewertungstabelle()) {
        EXPECT_EQ(&bewertungsleser::Seite(d, nullptr), &d.m_Neu) << d.m_nId;
        EXPECT_EQ(&bewertungsleser::Seite(d, &leer), &d.m_Neu) << d.m_nId;
        EXPECT_EQ(&bewertungsleser::Seite(d, &neu), &d.m_Neu) << d.m_nId;
        EXPECT_EQ(&bewertungsleser::Seite(d, &alt), &d.m_Alt) << d.m_nId;
        EXPECT_EQ(palvorndruck::SchenkBewertungsVorlage(d.m_nId, nullptr), std::string(d.m_Neu.m_Vorlage)) << d.m_nId;
        // The template before the euro only with a date before it.
        EXPECT_EQ(bewertungsleser::Vorlage(d, &dm), std::string(d.m_VorlageVorEuro ? d.m_VorlageVorEuro : d.m_Alt.m_Vorlage)) << d.m_nId;
        EXPECT_EQ(bewertungsleser::Vorlage(d, nullptr), std::string(d.m_Neu.m_Vorlage)) << d.m_nId;
    }
    // Row 21: a business of the 2009 law without a gift, a share valuation of the older law before.
    EXPECT_EQ(palvorndruck::SchenkBewertungsVorlage(21, nullptr), "ERBSt12Erwerber");
}

TEST(SchenkBewertungstabelle, InhaltUndSatzPassenZusammen) {
    for (const BewertungsDefinition& d : palvorndruck::SchenkBewertungstabelle()) {
        SCOPED_TRACE(d.m_nId);
        for (const BewertungsSeite* s : {&d.m_Neu, &d.m_Alt}) {
            EXPECT_NE(std::string(s->m_Titel), "");
            if (s->m_Inhalt == BewertungsInhalt::Blatt) EXPECT_NE(s->m_Satz, BewertungsSatz::Keiner);
            EXPECT_EQ(s->m_Inhalt == BewertungsInhalt::Zeilen, s->m_Satz == BewertungsSatz::BBW70);
            EXPECT_EQ(s->m_Inhalt == BewertungsInhalt::Zeilen, d.m_Zeilen != nullptr);
            EXPECT_EQ(s->m_Satz == BewertungsSatz::Keiner, std::string(s->m_Eintrag).empty());
            EXPECT_EQ(s->m_Satz == BewertungsSatz::Keiner, d.m_Bezeichnung != nullptr);
            if (s->m_Entlastung != BewertungsEntlastung::Immer) {
                EXPECT_EQ(s->m_Inhalt, BewertungsInhalt::Blatt);
                EXPECT_EQ(s->m_Satz, BewertungsSatz::BV2009);
            }
        }
        if (d.m_TitelSubstanzwert) EXPECT_EQ(d.m_Neu.m_Satz, BewertungsSatz::BV2009);
    }
}

using SchenkDruckids = PalvornTest;

// The ids the host asks for, each with at most one row: the form print walks 0 to the highest id
// of the tables (0 is the computation protocol, 26 is unused), the annex sheets walk 20 to 67 but
// the relief list 42, a list of the list table; a valuation form's print prints the printout of
// its caption under either law.
TEST_F(SchenkDruckids, JedeIdDesHostsHatHoechstensEineZeile) {
    PalvornSkript::s_Aktion = Wahl::Neu;
    Activated();
    ASSERT_NE(m_pApp, nullptr);
    const auto& listen = palvorndruck::SchenkListentabelle();
    const auto& bewertungen = palvorndruck::SchenkBewertungstabelle();
    bool berechnung = false;
    EXPECT_TRUE(m_pApp->GetTemplate(berechnung, 0));
    EXPECT_TRUE(berechnung);
    int hoechste = 0;
    for (const auto& d : listen) hoechste = std::max(hoechste, d.m_nId);
    for (const auto& d : bewertungen) hoechste = std::max(hoechste, d.m_nId);
    EXPECT_EQ(hoechste, 67);
    std::set<int> ohneZeile;
    for (int id = 1; id <= hoechste + 1; ++id) {
        SCOPED_TRACE(id);
        const bool liste = palvorndruck::IstSchenkListe(id), bewertung = palvorndruck::IstSchenkBewertung(id);
        EXPECT_FALSE(liste && bewertung);
        EXPECT_EQ(std::count_if(bewertungen.begin(), bewertungen.end(), [&](const auto& d) { return d.m_nId == id; }), bewertung ? 1 : 0);
        EXPECT_EQ(m_pApp->GetTemplate(berechnung, id), liste || bewertung);
        EXPECT_FALSE(berechnung);
        if (!liste && !bewertung) ohneZeile.insert(id);
        if (id >= 20 && id <= 67 && id != 42 && id != 26) EXPECT_TRUE(bewertung);
        if (id < 20) EXPECT_FALSE(bewertung);
    }
    EXPECT_EQ(ohneZeile, (std::set<int>{26, hoechste + 1}));
    int gedruckt = 0;
    for (const bewertungsform::Form* f : bewertungsform::AlleFormen()) {
        if (!f->art || !f->art->druckliste) continue;
        const std::string titel = f->art->druckliste;
        EXPECT_TRUE(std::any_of(bewertungen.begin(), bewertungen.end(),
                                [&](const BewertungsDefinition& d) { return titel == d.m_Neu.m_Titel && titel == d.m_Alt.m_Titel; }))
            << f->titel << ": " << titel;
        ++gedruckt;
    }
    EXPECT_GT(gedruckt, 0);
}

// The templates the print asks for, over the gift's dates (before the euro, the older law, the
// 2009 law, none), are exactly those the rows name.
TEST_F(SchenkDruckids, DerDruckNimmtDieVorlagenDerZeilen) {
    PalvornSkript::s_Aktion = Wahl::Neu;
    Activated();
    SchenkStErklAlternative* alt = m_pApp->GetSchenkStErklAlternative();
    ASSERT_NE(alt, nullptr);
    const std::vector<std::string> v = palvorndruck::SchenkBewertungsVorlagen();
    const std::set<std::string> namen(v.begin(), v.end());
    std::set<std::string> gefragt;
    for (const PtDate& datum : {PtDate(1999, 6, 30), PtDate(2008, 6, 30), PtDate(2014, 6, 30), PtDate()}) {
        alt->m_SchenkungsDatum = datum;
        for (const BewertungsDefinition& d : palvorndruck::SchenkBewertungstabelle()) {
            const std::string vorlage = palvorndruck::SchenkBewertungsVorlage(d.m_nId, alt);
            EXPECT_TRUE(namen.count(vorlage)) << d.m_nId << ": " << vorlage;
            gefragt.insert(vorlage);
        }
    }
    EXPECT_EQ(gefragt, namen);
    EXPECT_EQ(palvorndruck::SchenkBewertungsVorlage(25, nullptr), "ERBBBW2Berechnung");
    EXPECT_EQ(palvorndruck::SchenkBewertungsVorlage(42, nullptr), "") << "the relief list is a list of its own";
}

}  // namespace
